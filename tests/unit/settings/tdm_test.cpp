#include "core/clock.h"
#include "core/runstate.h"
#include "settings/tdm.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace qv;

struct Derivation {
    const char *device, *file, *portaEmulador, *porta, *vedir;
};

TEST(SessionRecord, DerivesFileNameAndPortsFromTheAddress)
{
    const Derivation cases[] = {
        {"127.0.0.1:62001", "127.0.0.1-62001", "62001", "12001", "22001"},
        {"emulator-5554", "emulator-5554", "5554", "15554", "25554"},
        {"127.0.0.1:5555", "127.0.0.1-5555", "5555", "15555", "25555"},
        {"localhost:5565", "localhost-5565", "5565", "15565", "25565"},
        {"127.0.0.1:53000", "127.0.0.1-53000", "53000", "13000", "23000"},
        {"[::1]:5555", "[--1]-5555", "5555", "15555", "25555"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.device);
        Tdm s;
        s.setDevice(c.device);
        EXPECT_EQ(s.Dispositivo, c.device);
        EXPECT_EQ(s.DispositivoFile, c.file);
        EXPECT_EQ(s.PortaEmulador, c.portaEmulador);
        EXPECT_EQ(s.Porta, c.porta);
        EXPECT_EQ(s.PortaVedirEvedudi, c.vedir);
    }
}

TEST(SessionRecord, SerialWithoutPortDigitsStillGetsValidStablePorts)
{
    // A USB phone: the plain rule would give "-P 158M1".
    for (const QString &serial : QStringList{"R58M12ABCDE", "127.0.0.1:555", "ZY22"}) {
        SCOPED_TRACE(serial.toStdString());
        const DeviceDerivation a = deriveFromDevice(serial);
        bool ok = false;
        const int porta = a.Porta.toInt(&ok);
        ASSERT_TRUE(ok);
        EXPECT_GE(porta, 10000);
        EXPECT_LE(porta, 19999);
        EXPECT_EQ(a.PortaVedirEvedudi.mid(1), a.Porta.mid(1));
        EXPECT_EQ(deriveFromDevice(serial).Porta, a.Porta); // same every run
    }
    EXPECT_NE(deriveFromDevice("R58M12ABCDE").Porta, deriveFromDevice("R58M12ABCDF").Porta);
}

TEST(SessionRecord, ProfileIsTheInstanceElseTheDevice)
{
    Tdm s;
    s.setDevice("127.0.0.1:5555");
    EXPECT_EQ(s.profileName(), "127.0.0.1:5555");
    EXPECT_EQ(s.profileFileName(), "127.0.0.1-5555");
    s.setDevice("127.0.0.1:5555", "Pie64");
    EXPECT_EQ(s.profileName(), "Pie64");
    EXPECT_EQ(s.profileFileName(), "Pie64");
    EXPECT_EQ(Tdm::programVersion().count('.'), 2);
}

TEST(ModuleIndex, CaptionsFollowThePageOrder)
{
    ASSERT_EQ(moduleCaptions().size(), ModuloCount);
    EXPECT_EQ(moduleCaptions().at(ModDungeons), "Dungeons");
    EXPECT_EQ(moduleCaptions().at(ModEXP), "EXP");
    EXPECT_EQ(moduleCaptions().at(ModTasks), "Tasks");
    EXPECT_EQ(moduleCaptions().at(ModFilterSettings), "Filter Settings");
    EXPECT_EQ(modulePageNames().at(ModPowerUp), "tbRunas");
    ASSERT_EQ(configPageCaptions().size(), 9);
    EXPECT_EQ(configPageCaptions().at(CfgClicks), "Clicks");
}

TEST(PointTables, FixedPoints)
{
    SetaPontosGlobais();
    const PontosGlobais &p = pontosGlobais();
    EXPECT_EQ(p.R[0], QPoint(368, 278));
    EXPECT_EQ(p.R[7], QPoint(807, 407));
    EXPECT_EQ(p.Runa[0], QPoint(590, 420));
    EXPECT_EQ(p.Runa[15], QPoint(1180, 504));
    EXPECT_EQ(p.Runa[23], QPoint(1180, 587));
    EXPECT_EQ(p.Runa[24], QPoint(580, 668));
    EXPECT_EQ(p.Runa[31], QPoint(1170, 668));
    EXPECT_EQ(p.PointRTA[0], QPoint(97, 643));
    EXPECT_EQ(p.PointRTA[1], QPoint(209, 541));
    EXPECT_EQ(p.PointRTA[2], QPoint(209, 643));
    EXPECT_EQ(p.PointRTA[3], QPoint(320, 540));
    EXPECT_EQ(p.PointRTA[14], QPoint(850, 643));
    EXPECT_EQ(p.RiftPlace, (std::array<int, 3>{21, 436, 852}));
}

TEST(DataHelpers, LimpaNumeros)
{
    const std::pair<const char *, const char *> cases[] = {
        {"a5", "5"}, {"05", "05"}, {"emulator-5554", "5554"}, {"1.234,5 x", "12345"}, {"", ""}, {"abc", ""},
        {"١٢3", "3"}, // only 0-9 count
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(LimpaNumeros(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(DataHelpers, LabelVertical)
{
    EXPECT_EQ(LabelVertical("Gems"), "G\ne\nm\ns\n");
    EXPECT_EQ(LabelVertical(""), "");
    EXPECT_EQ(LabelVertical(QString::fromUtf8("룬😀")), QString::fromUtf8("룬\n😀\n"));
}

TEST(DataHelpers, ProcessoExisteFindsThisProcessInAnyCase)
{
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_TRUE(ProcessoExiste(self));
    EXPECT_TRUE(ProcessoExiste(self.toUpper()));
    EXPECT_FALSE(ProcessoExiste("Bluestacks-not-running-here.exe"));
    EXPECT_FALSE(ProcessoExiste(""));
}

class GameClocks : public ::testing::Test {
protected:
    void TearDown() override { Clock::reset(); }
    void at(const char *zone, QDate d, QTime t)
    {
        Clock::setZone(QTimeZone(QByteArray(zone)));
        Clock::setFixed(QDateTime(d, t));
    }
};

TEST_F(GameClocks, ZoneOffsetTable)
{
    const std::pair<const char *, int> cases[] = {
        {"America/Sao_Paulo", -4}, {"UTC", -1},         {"Asia/Kolkata", 4},
        {"America/St_Johns", -4},  {"Asia/Seoul", 8},   {"Europe/Berlin", 0},
    };
    for (const auto &[zone, z] : cases) {
        // Berlin in July: daylight saving is left out.
        at(zone, QDate(2026, 7, 1), QTime(12, 0));
        EXPECT_EQ(GetTimeZone(), z) << zone;
    }
}

TEST_F(GameClocks, UtcMinusThreeExample)
{
    at("America/Sao_Paulo", QDate(2026, 3, 10), QTime(12, 30));
    EXPECT_EQ(GetDateSW(), QDateTime(QDate(2026, 3, 10), QTime(8, 30)));
    EXPECT_EQ(GetDateDailyQuest(), QDateTime(QDate(2026, 3, 10), QTime(5, 30)));
    // 08:30 on 10 March minus 14 days is 24 February.
    EXPECT_EQ(GetMonthTOA(), 2);
}

TEST_F(GameClocks, DatesCrossMidnightAndYear)
{
    at("America/Sao_Paulo", QDate(2026, 1, 1), QTime(2, 0));
    EXPECT_EQ(GetDateSW(), QDateTime(QDate(2025, 12, 31), QTime(22, 0)));
    EXPECT_EQ(GetDateDailyQuest(), QDateTime(QDate(2025, 12, 31), QTime(19, 0)));
    EXPECT_EQ(GetMonthTOA(), 12);
    at("America/Sao_Paulo", QDate(2026, 3, 15), QTime(3, 59));
    EXPECT_EQ(GetMonthTOA(), 2); // 14 March 23:59 minus 14 days
    at("America/Sao_Paulo", QDate(2026, 3, 15), QTime(4, 0));
    EXPECT_EQ(GetMonthTOA(), 3);
}

TEST(RunStateReset, WindowShowValues)
{
    RunState s;
    s.Stoped = false;
    s.Starting = true;
    s.EhTeste = true;
    s.ModuloGuardado = 7;
    s.tmPrincipal = "tmDungeonRun";
    s.TimersLigados = {"tmMain"};
    s.UsarMouse = true;
    s.PararQuorvantix = true;
    s.UltimaImagem = "X.bmp";
    s.ContadorPNG = 40;
    s.lista = {"a"};
    s.Prepare = true;
    resetRunStateAtWindowShow(s, "/data/img/");
    EXPECT_TRUE(s.Stoped);
    EXPECT_FALSE(s.Starting);
    EXPECT_TRUE(s.EhTeste); // from the command line, kept
    EXPECT_EQ(s.ModuloGuardado, 0);
    EXPECT_TRUE(s.tmPrincipal.isEmpty());
    EXPECT_TRUE(s.TimersLigados.isEmpty());
    EXPECT_FALSE(s.UsarMouse);
    EXPECT_FALSE(s.PararQuorvantix);
    EXPECT_EQ(s.ImgDir, "/data/img/");
    EXPECT_EQ(s.UltimaImagem, "SemImagem.bmp");
    EXPECT_EQ(s.ContadorPNG, 1);
    EXPECT_TRUE(s.lista.isEmpty());
    EXPECT_FALSE(s.Prepare);
    s = RunState{};
}
