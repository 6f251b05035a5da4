#pragma once
// The log panel below the pages: time-stamped status texts, warnings and errors coloured by level,
// the last 5,000 lines, with "copy" and "open log file".
#include <QWidget>
#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace qv::ui {

class LogPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxLines = 5000;
    explicit LogPanel(QWidget *parent = nullptr);

    // level: 'I' information, 'W' warning, 'E' error. `stamp` "yyyy-MM-dd HH:mm:ss.zzz" or empty (now).
    void addLine(char level, const QString &text, const QString &stamp = {});
    int lineCount() const;
    QString text() const;
    QPushButton *copyButton() const { return copy_; }
    QPushButton *openButton() const { return open_; }
    // Opens the log file in the desktop's viewer; tests put in their own.
    std::function<void(const QString &path)> openFile;

private:
    QPlainTextEdit *view_ = nullptr;
    QPushButton *copy_ = nullptr;
    QPushButton *open_ = nullptr;
    QString lastText_;
};

} // namespace qv::ui
