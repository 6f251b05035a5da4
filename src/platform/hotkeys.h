#pragma once
// System-wide hot keys. Linux: XGrabKey on the root window through a connection of our own, read
// by a socket notifier, so the keys work while another program (the emulator) has the focus. Where
// there is no X11 display, or another program holds a key, the keys that could not be taken are
// reported and the rest of the program works without them.
#include <QList>
#include <QObject>
#include <QString>
#include <memory>

namespace qv {

struct HotKey {
    int id = 0;
    QString key; // "Alt+F5"
};

// The run keys: id 1 Alt+F5 (start), 2 Alt+F6 (pause), 3 Alt+F7 (continue), 4 Alt+F8 (stop),
// 5 Alt+F9 (hide / restore).
QList<HotKey> runHotKeys();

class GlobalHotKeys : public QObject {
    Q_OBJECT
public:
    explicit GlobalHotKeys(QObject *parent = nullptr);
    ~GlobalHotKeys() override;

    // Takes the keys ("Alt+F5" ... "Alt+F12", modifiers Alt/Ctrl/Shift). Returns true when every
    // key was taken; otherwise problem() says which were not and why. Keys already held are
    // released first, so calling it again re-registers.
    bool registerKeys(const QList<HotKey> &keys);
    void unregisterAll();
    bool active() const;
    QString problem() const { return problem_; }

Q_SIGNALS:
    void activated(int id);

private:
    struct X11;
    std::unique_ptr<X11> x_;
    QString problem_;
};

} // namespace qv
