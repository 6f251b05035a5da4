// The simulated phone's ADB framing: bytes arriving in arbitrary pieces are cut into messages or
// refused; nothing reads past the buffer and an encoded message reads back the same.
#include "adbmessage.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace qv::sim;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // The first byte chooses the piece size, so messages split across reads are covered too.
    const qsizetype piece = size ? 1 + data[0] % 64 : 1;
    AdbFrameReader reader(1u << 16);
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        reader.append(bytes.mid(at, piece));
        AdbMessage m;
        AdbFrameReader::Status s;
        while ((s = reader.next(m)) == AdbFrameReader::Status::Message) {
            AdbFrameReader again;
            again.append(encodeMessage(m));
            AdbMessage back;
            if (again.next(back) != AdbFrameReader::Status::Message || back.command != m.command || back.arg0 != m.arg0 ||
                back.arg1 != m.arg1 || back.data != m.data)
                abort();
            (void)commandName(m.command);
        }
        if (s == AdbFrameReader::Status::Error)
            return 0; // the connection would be dropped here
    }
    return 0;
}
