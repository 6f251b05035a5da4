#pragma once
// The "sync:" service behind adb push and pull. Requests may straddle WRTE boundaries, so bytes
// are buffered until a whole request is there.
#include "filestore.h"

#include <QByteArray>

namespace qv::sim {

class SyncSession {
public:
    explicit SyncSession(FileStore *fs) : fs_(fs) {}
    // Feeds bytes from the host; returns the bytes to send back.
    QByteArray feed(const QByteArray &bytes);
    bool finished() const { return finished_; } // QUIT seen or a protocol error: close the stream

    static constexpr quint32 kMaxChunk = 64 * 1024;

private:
    QByteArray handle(const QByteArray &id, const QByteArray &payload);
    static QByteArray fail(const QString &message);

    FileStore *fs_;
    QByteArray buf_;
    bool finished_ = false;
    // An upload in progress (after SEND, until DONE).
    bool receiving_ = false;
    QString sendPath_;
    quint32 sendMode_ = 0644;
    QByteArray sendData_;
    bool sendTooBig_ = false;
};

} // namespace qv::sim
