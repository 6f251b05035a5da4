#pragma once
// The adb server's host protocol on the wire, without any socket: a request is its length as four
// hexadecimal digits and then its text; the server answers "OKAY", or "FAIL" with a
// length-prefixed message, and some requests add one length-prefixed payload after the "OKAY".
// The parsers take bytes as they arrive, in pieces of any size.
#include <QByteArray>
#include <QString>

namespace qv::adbwire {

// The request as it goes on the wire; empty when it is too long for four hex digits.
QByteArray encodeRequest(const QByteArray &request);

// One answer: the status word, and the payload when the request has one.
class ReplyParser {
public:
    enum class State { Pending, Okay, Failed, Malformed };
    explicit ReplyParser(bool withPayload = false) : withPayload_(withPayload) {}

    // Takes more bytes; returns the state reached. Bytes after a finished answer stay in rest().
    State feed(const QByteArray &bytes);
    State state() const { return state_; }
    // OKAY's payload, or FAIL's message; for Malformed, what was wrong.
    const QByteArray &payload() const { return payload_; }
    QString message() const { return QString::fromUtf8(payload_); }
    // Bytes that came after the answer (the start of a service's stream).
    const QByteArray &rest() const { return rest_; }

private:
    State fail(const char *why);

    bool withPayload_;
    State state_ = State::Pending;
    QByteArray buf_, payload_, rest_;
    bool failing_ = false;
};

// The shell service's second protocol: packets of one id byte, a little-endian 32-bit length and
// the data (1 standard output, 2 standard error, 3 exit code).
class ShellV2Parser {
public:
    // False when a packet is malformed (too long a length).
    bool feed(const QByteArray &bytes);
    QByteArray out, err;
    int exitCode = -1; // -1 until the exit packet arrives
    bool exited() const { return exitCode >= 0; }
    bool malformed() const { return malformed_; }

private:
    QByteArray buf_;
    bool malformed_ = false;
};

// Four hex digits, -1 when they are not.
int parseHex4(const char *p);

} // namespace qv::adbwire
