#include "syncservice.h"

#include "adbmessage.h"

namespace qv::sim {

QByteArray SyncSession::fail(const QString &message)
{
    const QByteArray m = message.toUtf8();
    QByteArray out("FAIL");
    appendLe32(out, quint32(m.size()));
    out.append(m);
    return out;
}

QByteArray SyncSession::feed(const QByteArray &bytes)
{
    QByteArray out;
    buf_.append(bytes);
    while (!finished_ && buf_.size() >= 8) {
        const QByteArray id = buf_.left(4);
        const quint32 len = readLe32(buf_.constData() + 4);
        // DONE carries a time stamp, QUIT nothing: only requests with a payload use the length as a size.
        const bool hasPayload = id == "STAT" || id == "SEND" || id == "RECV" || id == "DATA" || id == "LIST";
        if (hasPayload && len > (id == "DATA" ? kMaxChunk : 4096u)) {
            out += fail(QStringLiteral("sync request too large"));
            finished_ = true;
            break;
        }
        const qsizetype need = 8 + (hasPayload ? qsizetype(len) : 0);
        if (buf_.size() < need)
            break;
        const QByteArray payload = hasPayload ? buf_.mid(8, len) : buf_.mid(4, 4);
        buf_.remove(0, need);
        out += handle(id, payload);
    }
    return out;
}

QByteArray SyncSession::handle(const QByteArray &id, const QByteArray &payload)
{
    QByteArray out;
    if (id == "STAT") {
        const QString path = QString::fromUtf8(payload);
        out = "STAT";
        if (const FileStore::File *f = fs_->file(path)) {
            appendLe32(out, f->mode);
            appendLe32(out, quint32(f->data.size()));
            appendLe32(out, f->mtime);
        } else if (fs_->isDirectory(path)) {
            appendLe32(out, 040755);
            appendLe32(out, 4096);
            appendLe32(out, 0);
        } else {
            appendLe32(out, 0);
            appendLe32(out, 0);
            appendLe32(out, 0);
        }
        return out;
    }
    if (id == "LIST") {
        const QString dir = QString::fromUtf8(payload);
        for (const QString &name : fs_->list(dir)) {
            const QString full = FileStore::normalise(dir + u'/' + name);
            const FileStore::File *f = fs_->file(full);
            const QByteArray n = name.toUtf8();
            out += "DENT";
            appendLe32(out, f ? f->mode : 040755);
            appendLe32(out, f ? quint32(f->data.size()) : 4096);
            appendLe32(out, f ? f->mtime : 0);
            appendLe32(out, quint32(n.size()));
            out += n;
        }
        out += "DONE";
        for (int i = 0; i < 4; ++i)
            appendLe32(out, 0);
        return out;
    }
    if (id == "SEND") {
        // "path,mode"
        const QString spec = QString::fromUtf8(payload);
        const qsizetype comma = spec.lastIndexOf(u',');
        sendPath_ = comma < 0 ? spec : spec.left(comma);
        bool ok = false;
        sendMode_ = comma < 0 ? 0644 : spec.mid(comma + 1).toUInt(&ok);
        if (!ok)
            sendMode_ = 0644;
        sendData_.clear();
        sendTooBig_ = false;
        receiving_ = true;
        return out;
    }
    if (id == "DATA") {
        if (!receiving_) {
            finished_ = true;
            return fail(QStringLiteral("DATA without SEND"));
        }
        if (sendData_.size() + payload.size() > FileStore::kMaxTotal)
            sendTooBig_ = true;
        else
            sendData_.append(payload);
        return out;
    }
    if (id == "DONE") {
        if (!receiving_) {
            finished_ = true;
            return fail(QStringLiteral("DONE without SEND"));
        }
        receiving_ = false;
        QString error;
        if (sendTooBig_)
            return fail(QStringLiteral("%1: No space left on device").arg(sendPath_));
        if (!fs_->write(sendPath_, sendData_, sendMode_, readLe32(payload.constData()), &error))
            return fail(error);
        sendData_.clear();
        out = "OKAY";
        appendLe32(out, 0);
        return out;
    }
    if (id == "RECV") {
        const QString path = QString::fromUtf8(payload);
        const FileStore::File *f = fs_->file(path);
        if (!f)
            return fail(QStringLiteral("open failed: No such file or directory"));
        for (qsizetype pos = 0; pos < f->data.size(); pos += kMaxChunk) {
            const QByteArray chunk = f->data.mid(pos, kMaxChunk);
            out += "DATA";
            appendLe32(out, quint32(chunk.size()));
            out += chunk;
        }
        out += "DONE";
        appendLe32(out, 0);
        return out;
    }
    if (id == "QUIT") {
        finished_ = true;
        return out;
    }
    finished_ = true;
    return fail(QStringLiteral("unknown sync request"));
}

} // namespace qv::sim
