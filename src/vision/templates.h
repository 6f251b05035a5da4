#pragma once
// Decoded templates, cached by path. A cached entry is used only while the file keeps the size
// and modification time it had when it was read, so replacing a picture takes effect at the next
// search, just as if every search read the file.
#include "vision/matcher.h"

#include <QHash>
#include <QString>
#include <memory>

namespace qv {

class TemplateCache {
public:
    // The template at `path`, or null when the file is missing or is not a picture (then `error`
    // gets a short reason).
    std::shared_ptr<const Template> get(const QString &path, QString *error = nullptr);
    void clear() { entries_.clear(); }
    int size() const { return int(entries_.size()); }

private:
    struct Entry {
        std::shared_ptr<const Template> tpl;
        qint64 bytes = -1;
        qint64 mtimeNs = -1;
    };
    QHash<QString, Entry> entries_;
};

} // namespace qv
