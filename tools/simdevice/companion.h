#pragma once
// The built-in companion service reached through forwarded tcp: streams. It reads text lines
// "tap X Y" and "swipe X1 Y1 X2 Y2 MS" (CR LF or LF) and answers nothing.
#include "game.h"

#include <QByteArray>

namespace qv::sim {

class CompanionSession {
public:
    explicit CompanionSession(Game *game) : game_(game) {}
    void feed(const QByteArray &bytes);
    // Parses one line; false for anything that is not a well-formed command.
    static bool parse(const QByteArray &line, QList<int> *numbers, bool *isTap);

    static constexpr qsizetype kMaxLine = 1024;

private:
    void line(const QByteArray &l);
    Game *game_;
    QByteArray buf_;
};

} // namespace qv::sim
