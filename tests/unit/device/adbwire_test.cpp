// The adb host protocol's framing and the raw screenshot header, fed in pieces of every size; and
// the client against a scripted server that answers in pieces, wrongly, or not at all.
#include "device/adb/client.h"
#include "device/adb/framing.h"
#include "device/adb/rawpicture.h"

#include <QtEndian>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace qv;
using adbwire::ReplyParser;

namespace {

// Feeds `bytes` split at every position (and byte by byte); all must reach the same end.
template <typename Check>
void everySplit(const QByteArray &bytes, bool withPayload, Check check)
{
    for (int cut = 0; cut <= bytes.size(); ++cut) {
        ReplyParser p(withPayload);
        p.feed(bytes.left(cut));
        p.feed(bytes.mid(cut));
        check(p);
    }
    ReplyParser p(withPayload);
    for (char c : bytes)
        p.feed(QByteArray(1, c));
    check(p);
}

} // namespace

TEST(AdbWire, RequestsCarryTheirLengthInFourHexDigits)
{
    EXPECT_EQ(adbwire::encodeRequest("host:version"), QByteArray("000chost:version"));
    EXPECT_EQ(adbwire::encodeRequest(QByteArray(0x1ab, 'x')).left(4), QByteArray("01ab"));
    EXPECT_TRUE(adbwire::encodeRequest(QByteArray(0x10000, 'x')).isEmpty());
}

TEST(AdbWire, AnswersSplitAnywhereReadTheSame)
{
    everySplit("OKAY0006device", true, [](const ReplyParser &p) {
        ASSERT_EQ(p.state(), ReplyParser::State::Okay);
        EXPECT_EQ(p.payload(), "device");
        EXPECT_TRUE(p.rest().isEmpty());
    });
    // A stream's first bytes may come in the same read as its OKAY.
    everySplit("OKAY\x89PNG", false, [](const ReplyParser &p) {
        ASSERT_EQ(p.state(), ReplyParser::State::Okay);
        EXPECT_EQ(p.rest(), "\x89PNG");
    });
    everySplit("FAIL0016device 'x:1' not found", false, [](const ReplyParser &p) {
        ASSERT_EQ(p.state(), ReplyParser::State::Failed);
        EXPECT_EQ(p.message(), "device 'x:1' not found");
    });
    ReplyParser partial(true);
    EXPECT_EQ(partial.feed("OKAY0010short"), ReplyParser::State::Pending);
}

TEST(AdbWire, BadWordsAndLengthsAreMalformed)
{
    for (const QByteArray bad : {QByteArray("OKAX0000"), QByteArray("OKAY00g1abc"), QByteArray("FAIL-001x"),
                                 QByteArray("okay0000")}) {
        ReplyParser p(true);
        EXPECT_EQ(p.feed(bad), ReplyParser::State::Malformed) << bad.constData();
        EXPECT_FALSE(p.message().isEmpty());
    }
}

TEST(AdbWire, ShellPacketsSplitAnywhere)
{
    auto packet = [](char id, const QByteArray &data) {
        QByteArray b(1, id);
        char len[4];
        qToLittleEndian<quint32>(quint32(data.size()), len);
        return b + QByteArray(len, 4) + data;
    };
    const QByteArray all = packet(1, "out1 ") + packet(2, "err") + packet(1, "out2") + packet(3, QByteArray(1, 7));
    for (int cut = 0; cut <= all.size(); ++cut) {
        adbwire::ShellV2Parser p;
        ASSERT_TRUE(p.feed(all.left(cut)));
        ASSERT_TRUE(p.feed(all.mid(cut)));
        EXPECT_EQ(p.out, "out1 out2");
        EXPECT_EQ(p.err, "err");
        EXPECT_EQ(p.exitCode, 7);
    }
    adbwire::ShellV2Parser cut;
    cut.feed(all.left(all.size() - 1));
    EXPECT_FALSE(cut.exited());
    adbwire::ShellV2Parser huge;
    EXPECT_FALSE(huge.feed(QByteArray("\x01\xff\xff\xff\xff", 5)));
}

namespace {

QByteArray rawPicture(quint32 w, quint32 h, quint32 format, bool colourSpace, qint64 pixelBytes = -1)
{
    QByteArray b;
    auto le = [&b](quint32 v) {
        char c[4];
        qToLittleEndian(v, c);
        b.append(c, 4);
    };
    le(w);
    le(h);
    le(format);
    if (colourSpace)
        le(1);
    b.append(QByteArray(pixelBytes < 0 ? qint64(w) * h * 4 : pixelBytes, '\x7f'));
    return b;
}

struct RawCase {
    const char *name;
    QByteArray data;
    rawpicture::Check expected;
    int version;
};

class RawHeader : public ::testing::TestWithParam<RawCase> {};

} // namespace

TEST_P(RawHeader, ChecksLayoutFormatAndSize)
{
    rawpicture::Header h;
    QString why;
    EXPECT_EQ(rawpicture::inspect(GetParam().data, &h, &why), GetParam().expected) << why.toStdString();
    if (GetParam().expected == rawpicture::Check::Ok) {
        EXPECT_EQ(h.version, GetParam().version);
        EXPECT_EQ(h.headerSize, GetParam().version == 1 ? 16 : 12);
        EXPECT_EQ(h.width, 8u);
    } else {
        EXPECT_FALSE(why.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RawHeader,
    ::testing::Values(RawCase{"v1_rgba", rawPicture(8, 4, 1, true), rawpicture::Check::Ok, 1},
                      RawCase{"v0_rgbx", rawPicture(8, 4, 2, false), rawpicture::Check::Ok, 0},
                      RawCase{"rgb565", rawPicture(8, 4, 4, true, 8 * 4 * 2), rawpicture::Check::UnknownFormat, -1},
                      RawCase{"unknown_format_cut", rawPicture(8, 4, 4, true, 8 * 4 * 2 - 1), rawpicture::Check::WrongSize, -1},
                      RawCase{"cut_short", rawPicture(8, 4, 1, false, 8 * 4 * 4 - 5), rawpicture::Check::CutShort, -1},
                      RawCase{"header_only_part", QByteArray("\x08\0\0\0\x04", 5), rawpicture::Check::CutShort, -1},
                      RawCase{"too_long", rawPicture(8, 4, 1, true, 8 * 4 * 4 + 3), rawpicture::Check::WrongSize, -1},
                      RawCase{"zero_width", rawPicture(0, 4, 1, false, 0), rawpicture::Check::WrongSize, -1},
                      RawCase{"absurd_height", rawPicture(8, 0x7fffffff, 1, false, 0), rawpicture::Check::WrongSize, -1}),
    [](const ::testing::TestParamInfo<RawCase> &i) { return std::string(i.param.name); });

namespace {

// A one-connection server on a thread of its own: reads what the client sends, then writes the
// scripted answer in the given pieces with a pause between them (or keeps silent).
class ScriptedServer {
public:
    explicit ScriptedServer(QList<QByteArray> pieces) : pieces_(std::move(pieces))
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::listen(fd_, 1);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr *>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] {
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0)
                return;
            char buf[512];
            const ssize_t n = ::read(c, buf, sizeof buf);
            received_ = QByteArray(buf, n > 0 ? int(n) : 0);
            for (const QByteArray &p : pieces_) {
                ::usleep(20000);
                (void)::write(c, p.constData(), size_t(p.size()));
            }
            ::usleep(pieces_.isEmpty() ? 600000 : 0);
            ::close(c);
        });
    }
    ~ScriptedServer()
    {
        thread_.join();
        ::close(fd_);
    }
    quint16 port() const { return port_; }
    QByteArray received_;

private:
    QList<QByteArray> pieces_;
    int fd_ = -1;
    quint16 port_ = 0;
    std::thread thread_;
};

} // namespace

TEST(AdbClientWire, ReadsAnswersThatArriveInPieces)
{
    ScriptedServer server({"OK", "AY00", "0", "7emulator"});
    AdbClient client(Adb(QString::number(server.port())));
    const AdbResult r = client.host("version", 5000);
    EXPECT_TRUE(r.ok()) << r.err.constData();
    EXPECT_EQ(r.out, "emulato"); // exactly the announced length
}

TEST(AdbClientWire, FailuresAndSilenceAreTheCallersFailures)
{
    {
        ScriptedServer server({"FAIL000fno such service"});
        const AdbResult r = AdbClient(Adb(QString::number(server.port()))).host("nonsense", 5000);
        EXPECT_TRUE(r.started);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.err, "no such service");
    }
    {
        ScriptedServer server({"OKAY00zz"});
        const AdbResult r = AdbClient(Adb(QString::number(server.port()))).host("devices", 5000);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.err.contains("hex"));
    }
    {
        ScriptedServer server({}); // never answers
        const AdbResult r = AdbClient(Adb(QString::number(server.port()))).host("devices", 300);
        EXPECT_TRUE(r.started);
        EXPECT_TRUE(r.timedOut);
        EXPECT_FALSE(r.ok());
    }
}
