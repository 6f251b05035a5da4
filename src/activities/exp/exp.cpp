#include "activities/exp/exp.h"

#include "activities/common/battlescreens.h"
#include "activities/common/dropsteps.h"
#include "activities/common/refill.h"
#include "activities/common/repeatbattle.h"
#include "activities/common/rewards.h"
#include "activities/exp/assets.h"
#include "core/runstate.h"
#include "engine/bot.h"
#include "engine/guards.h"
#include "engine/watchdog.h"
#include "settings/settings.h"
#include "settings/tdm.h"

#include <QHash>

namespace qv {

using namespace kit;

using namespace expfarm::assets;

namespace {

const QString kPathTimer = QStringLiteral("tmCaminhoExp");
const QString kRunTimer = QStringLiteral("tmExpRun");
const QString kChestTimer = QStringLiteral("tmExpChest");

const Ctl kScenBoxes[3] = {Ctl::chkscen1, Ctl::chkscen2, Ctl::chkscen3};
const Ctl kDgBoxes[4] = {Ctl::chkdg1, Ctl::chkdg2, Ctl::chkdg3, Ctl::chkdg4};
const Ctl kGradeBoxes[6] = {Ctl::chkExp1S, Ctl::chkExp2S, Ctl::chkExp3S, Ctl::chkExp4S, Ctl::chkExp5S, Ctl::chkExp6S};

const char *const kEmptySlotImages[4] = {"SlotVazio.bmp", "SlotVaziob.bmp", "SlotVazioc.bmp", "SlotVaziod.bmp"};
const char *const kStarColours[4] = {"Branca", "Amarela", "Vermelha", "Laranja"};

// Searches keep only a pointer to their file name: the names built from numbers live here.
const char *keep(const QString &name)
{
    static QHash<QString, QByteArray> names;
    auto it = names.find(name);
    if (it == names.end())
        it = names.insert(name, name.toLatin1());
    return it->constData();
}

TemplateSearch named(const QString &file, int tolerance, const QRect &area)
{
    return TemplateSearch{keep(file), tolerance, area};
}

QString gradeMark(int grade, int colour)
{
    return QStringLiteral("Exp-%1Star%2.bmp").arg(grade).arg(QLatin1String(kStarColours[colour]));
}

QRect corners(int x1, int y1, int x2, int y2) { return searchRect(x1, y1, x2, y2); }

} // namespace

// --- Pure parts -----------------------------------------------------------------------------------

namespace expfarm {

QPoint storagePoint(int n)
{
    static const int xs[8] = {277, 386, 489, 584, 693, 790, 897, 1001};
    static const int ys[4] = {231, 336, 442, 543};
    if (n < 1 || n > 32)
        return {};
    return {xs[(n - 1) % 8], ys[(n - 1) / 8]};
}

QPoint worldMapPoint(int index)
{
    static const QPoint taps[13] = {{326, 370}, {530, 288}, {738, 336}, {771, 115}, {1030, 239}, {1113, 384}, {1242, 606},
                                    {87, 602},  {203, 417}, {389, 163}, {594, 131}, {829, 187}, {1003, 337}};
    return index >= 4 && index <= 16 ? taps[index - 4] : QPoint();
}

QString worldMapSide(int index) { return index <= 10 ? QStringLiteral("E") : QStringLiteral("D"); }

int slotCount(bool cairos) { return cairos ? 5 : 4; }

SlotGeometry slotGeometry(bool cairos, int slot)
{
    static const SlotGeometry scenario[4] = {
        {corners(271, 138, 377, 166), corners(338, 218, 375, 242)},
        {corners(140, 209, 246, 236), corners(206, 288, 244, 312)},
        {corners(401, 209, 508, 236), corners(468, 286, 504, 312)},
        {corners(270, 279, 377, 305), corners(337, 357, 375, 382)},
    };
    static const SlotGeometry cairosSlots[5] = {
        {corners(141, 139, 250, 166), corners(207, 217, 244, 243)},
        {corners(271, 139, 377, 167), corners(337, 217, 374, 243)},
        {corners(402, 139, 507, 166), corners(469, 217, 504, 243)},
        {corners(206, 278, 312, 306), corners(272, 356, 309, 382)},
        {corners(336, 278, 441, 306), corners(402, 356, 439, 382)},
    };
    if (slot < 1 || slot > slotCount(cairos))
        return {};
    return cairos ? cairosSlots[slot - 1] : scenario[slot - 1];
}

QRect emptySlotRect(bool cairos, int flag)
{
    static const QRect c[5] = {corners(183, 156, 203, 170), corners(314, 157, 335, 172), corners(444, 156, 464, 170),
                               corners(247, 295, 267, 311), corners(380, 296, 398, 311)};
    static const QRect s[4] = {corners(313, 155, 334, 171), corners(184, 226, 203, 241), corners(445, 226, 464, 242),
                               corners(314, 296, 333, 311)};
    if (flag < 0 || flag >= slotCount(cairos))
        return {};
    return cairos ? c[flag] : s[flag];
}

QRect maxLevelRect(int flag)
{
    static const QRect r[5] = {corners(330, 425, 480, 479), corners(590, 420, 743, 478), corners(853, 420, 1006, 477),
                               corners(333, 511, 480, 561), corners(593, 511, 743, 557)};
    return flag >= 0 && flag < 5 ? r[flag] : QRect();
}

QString maxLevelImage(int grade)
{
    return grade >= 1 && grade <= 6 ? QStringLiteral("Exp-Lv%1.bmp").arg(10 + 5 * grade) : QString();
}

bool replaceSlot(std::optional<int> grade, bool maxLevelSeen, bool gradeTicked, bool gradeEnabled)
{
    if (!grade)
        return false;
    return maxLevelSeen || (!gradeTicked && gradeEnabled);
}

namespace {
void cascade(Settings &s, const Ctl *boxes, int count)
{
    int highest = -1;
    for (int i = 0; i < count; ++i)
        if (s.checked(boxes[i]))
            highest = i;
    for (int i = 0; i < count; ++i) {
        if (i < highest)
            s.setChecked(boxes[i], true);
        s.setEnabled(boxes[i], i >= highest);
    }
}
} // namespace

void applyReplaceBoxes(Settings &s)
{
    cascade(s, kDgBoxes, 4);
    cascade(s, kScenBoxes, 3);
}

void applySourceRules(Settings &s)
{
    const bool storage = s.index(Ctl::cbExpOrigemMobs) == 1;
    s.setEnabled(Ctl::rgOrder, storage);
    for (Ctl c : kGradeBoxes)
        s.setEnabled(c, !storage);
    const bool rep = s.checked(Ctl::chkRep);
    s.setEnabled(Ctl::rgRepFinish, rep);
    s.setEnabled(Ctl::rgRepStorage, rep);
    // Without the representative the farmer always comes from this storage position (MudaFarmer).
    s.setEnabled(Ctl::edtStorage, !rep || s.checked(Ctl::rgRepStorage));
    const int index = s.index(Ctl::cbExp);
    const bool cairosLayout = index >= 0 && index <= 3;
    for (Ctl c : kDgBoxes)
        s.setVisible(c, cairosLayout);
    for (Ctl c : kScenBoxes)
        s.setVisible(c, !cairosLayout);
}

} // namespace expfarm

namespace expfarm::assets {

TemplateSearch repeatRunsFought(int n)
{
    return named(QStringLiteral("AutoFarm-Run-%1.bmp").arg(qBound(1, n, 10)), 30, corners(208, 158, 245, 191));
}

QList<TemplateSearch> all()
{
    QList<TemplateSearch> out{
        kHome, kBackMap, kBatalha, kTelaRefil, kSlotsFull, kRepeatPrep, kRepeatReplay, kEndRepeat, kChoiceWorldMap,
        kChoiceDimension, kInventorySpace, kExpLevel, kCloseOffer, kClosePurchaseItem, kClosePurchaseItemYes,
        kPredator, kLeaderSkill, kExpStartYes, kExpPrepare, kReplayDG, kReplayDGb, kReplayDG0, kDefeated,
        kClosePurchase, kPlayAuto, kOkHalloween, kRun, kRunb, kSellRune1, kSellRune2, kYesSellRune, kYesSellGrind,
        kBeastBatalha, kEndRep1, kEndRep2, kMonsterStorage, kMonsterStorageb, kStorage, kStorLevel, kStorGrade,
        kOkMonsterStorage, kEndInventory, kEndStorage, kEndStorageb, kOk2SameMonster, kOkRainbowmon, kOkRainbowmon2,
    };
    for (int level = 1; level <= 3; ++level)
        out << named(QStringLiteral("ExpLv%1.bmp").arg(level), 60, corners(1084, 122, 1189, 148));
    for (const bool cairos : {false, true}) {
        for (int f = 0; f < slotCount(cairos); ++f)
            for (const char *img : kEmptySlotImages)
                out << named(QString::fromLatin1(img), 30, emptySlotRect(cairos, f));
        for (int slot = 2; slot <= slotCount(cairos); ++slot) {
            const SlotGeometry g = slotGeometry(cairos, slot);
            for (int grade = 1; grade <= 6; ++grade) {
                for (int c = 0; c < 4; ++c)
                    out << named(gradeMark(grade, c), 60, g.star);
                out << named(maxLevelImage(grade), 60, g.level);
            }
        }
    }
    for (int f = 0; f < 5; ++f)
        out << named(QStringLiteral("MaxLevel.bmp"), 70, maxLevelRect(f));
    out << named(QStringLiteral("Exp-SlotVazioStorage.bmp"), 20, corners(241, 186, 311, 256));
    out << named(QStringLiteral("Exp-MobSelecionado.bmp"), 50, corners(115, 480, 190, 560));
    out << named(QStringLiteral("Exp-SlotMobVazio.bmp"), 10, corners(115, 480, 190, 560));
    return out;
}

} // namespace expfarm::assets

// --- The line-up ----------------------------------------------------------------------------------

bool Exp::cairos(Bot &bot) const
{
    return bot.activePage() == Tab::Dungeons || expUsesDungeonTimers(bot.settings().index(Ctl::cbExp));
}

void Exp::VerificaSlotsVazios(Bot &bot)
{
    bot.showStatus(ptOrEn(QStringLiteral("Checando Slots vazios..."), QStringLiteral("Checking empty Slots...")));
    const bool c = cairos(bot);
    const int n = expfarm::slotCount(c);
    for (bool &f : SlotVazio)
        f = false;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0) {
            bot.wait(300);
            bot.capture();
        }
        bool all = true;
        for (int f = 0; f < n; ++f) {
            if (SlotVazio[f])
                continue;
            for (const char *img : kEmptySlotImages)
                if (bot.sees(named(QString::fromLatin1(img), 30, expfarm::emptySlotRect(c, f)))) {
                    SlotVazio[f] = true;
                    break;
                }
            all = all && SlotVazio[f];
        }
        if (all)
            break;
    }
}

void Exp::VerificaUpados(Bot &bot)
{
    for (bool &f : SlotUpado)
        f = false;
    bot.wait(3000);
    bot.capture();
    if (bot.sees(kReplayDG) || bot.sees(kReplayDGb))
        return;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt > 0) {
            bot.waitAdb();
            bot.capture();
        }
        for (int f = 0; f < expfarm::kSlots; ++f)
            if (!SlotUpado[f] && bot.sees(named(QStringLiteral("MaxLevel.bmp"), 70, expfarm::maxLevelRect(f))))
                SlotUpado[f] = true;
    }
}

int Exp::TrocaUpados(Bot &bot)
{
    Settings &s = bot.settings();
    const bool c = cairos(bot);
    int count = 0;
    for (int slot = 2; slot <= expfarm::slotCount(c); ++slot) {
        const Ctl box = c ? kDgBoxes[slot - 2] : kScenBoxes[slot - 2];
        if (!s.checked(box))
            continue;
        const expfarm::SlotGeometry g = expfarm::slotGeometry(c, slot);
        std::optional<int> grade;
        for (int gr = 6; gr >= 1 && !grade; --gr)
            for (int colour = 0; colour < 4; ++colour)
                if (bot.sees(named(gradeMark(gr, colour), 60, g.star))) {
                    grade = gr;
                    break;
                }
        const bool maxed = grade && bot.sees(named(expfarm::maxLevelImage(*grade), 60, g.level));
        const Ctl gradeBox = grade ? kGradeBoxes[*grade - 1] : kGradeBoxes[0];
        if (expfarm::replaceSlot(grade, maxed, s.checked(gradeBox), s.enabled(gradeBox))) {
            const QPoint p = g.click();
            bot.input().ClicaMouseSimples(p.x(), p.y());
            bot.wait(300);
            ++count;
        }
    }
    return count;
}

int Exp::emptyTickedSlots(Bot &bot) const
{
    Settings &s = bot.settings();
    const bool c = cairos(bot);
    int n = 0;
    for (int slot = 2; slot <= expfarm::slotCount(c); ++slot)
        if (SlotVazio[slot - 1] && s.checked(c ? kDgBoxes[slot - 2] : kScenBoxes[slot - 2]))
            ++n;
    return n;
}

bool Exp::wantedSlotEmpty(Bot &bot) const
{
    Settings &s = bot.settings();
    return (s.checked(Ctl::chkRep) && SlotVazio[0]) || (s.checked(Ctl::chkscen1) && SlotVazio[1])
           || (s.checked(Ctl::chkscen2) && SlotVazio[2]) || (s.checked(Ctl::chkscen3) && SlotVazio[3]);
}

void Exp::MudaFarmer(Bot &bot)
{
    if (!bot.tapIfFound(kMonsterStorage))
        bot.tapIfFound(kMonsterStorageb);
    bot.wait(1000);
    bot.capture();
    if (bot.sees(kStorage)) {
        const QPoint p = expfarm::storagePoint(bot.settings().number(Ctl::edtStorage));
        if (hit(p))
            bot.input().ClicaMouseSimples(p.x(), p.y());
        bot.wait(500);
        bot.capture();
    }
    if (bot.tapIfFound(kOkMonsterStorage))
        SlotVazio[0] = false;
}

void Exp::RolaStorage(Bot &bot)
{
    RunState &rs = bot.state();
    int seen = 0;
    for (int i = 0; i < 120 && !rs.Stoped; ++i) {
        rs.TempoParado = 0;
        const int x = 250 + bot.input().Random(750);
        bot.input().ArrastarADB(x, 570, x, 175);
        bot.waitAdb();
        bot.wait(1000);
        bot.capture();
        seen = bot.sees(kEndStorage) || bot.sees(kEndStorageb) ? seen + 1 : 0;
        if (seen >= 2)
            break;
    }
}

void Exp::RolaInventoryD(Bot &bot)
{
    RunState &rs = bot.state();
    for (int i = 0; i < 50 && !rs.Stoped; ++i) {
        rs.TempoParado = 0;
        if (bot.sees(kEndInventory))
            break;
        const int y = 476 + bot.input().Random(50);
        bot.input().ArrastarADB(865, y, 152, y);
        bot.waitAdb();
        bot.capture();
    }
}

void Exp::RolaInventoryE(Bot &bot)
{
    const int y = 476 + bot.input().Random(50);
    bot.input().ArrastarADB(170, y, 820, y);
}

void Exp::AdicionaMobs(Bot &bot, int n)
{
    static const int ys[4] = {498, 393, 290, 186};
    static const int xs[8] = {974, 867, 761, 657, 552, 448, 344, 241};
    bot.capture();
    int added = 0;
    for (int y : ys)
        for (int x : xs) {
            if (added >= n || bot.state().Stoped)
                break;
            if (bot.sees(named(QStringLiteral("Exp-SlotVazioStorage.bmp"), 20, QRect(x, y, 70, 70))))
                continue;
            // The point is already spread over the cell; the plain tap adds no second offset
            // (the last picture's size would carry it into the next cell: another monster, or none).
            bot.plainTap(x + bot.input().Random(70), y + bot.input().Random(70));
            bot.wait(500);
            bot.capture();
            // The same monster is already in the line-up: confirmed and not counted.
            if (bot.sees(kOk2SameMonster))
                bot.tapFixed(638, 435);
            else
                ++added;
        }
    bot.tapIfFound(kSlotsFull);
    bot.tapIfFound(kOkMonsterStorage);
}

void Exp::AdicionaMobsInventory(Bot &bot, int n, int &column)
{
    static const int xs[7] = {764, 655, 547, 440, 331, 223, 115};
    for (int i = 0; i < n && !bot.state().Stoped; ++i) {
        bot.tapFixed(xs[column - 1], 460 + bot.input().Random(40));
        bot.wait(500);
        bot.capture();
        bot.tapIfFound(kSlotsFull);
        if (++column > 7) {
            if (bot.sees(kMonsterStorage) || bot.sees(kMonsterStorageb)) {
                // Nothing left in the inventory: the activity ends.
                bot.timers().setTag(kRunTimer, expfarm::kFinishingTag);
                return;
            }
            RolaInventoryE(bot);
            bot.capture();
            column = 1;
        }
    }
}

void Exp::AdicionaMobsInventoryDungeon(Bot &bot, int n, int &column, bool &skipUpper)
{
    static const int xs[7] = {764, 655, 547, 440, 331, 223, 115};
    int added = 0;
    while (added < n && !bot.state().Stoped) {
        const int x = xs[column - 1];
        for (int y : {585, 480}) {
            if (added >= n)
                break;
            if (y == 480 && skipUpper) {
                skipUpper = false;
                continue;
            }
            const QRect cell(x, y, 75, 80);
            if (bot.sees(named(QStringLiteral("Exp-MobSelecionado.bmp"), 50, cell))
                || bot.sees(named(QStringLiteral("Exp-SlotMobVazio.bmp"), 10, cell)))
                continue;
            bot.tapFixed(x, y);
            bot.wait(500);
            bot.capture();
            ++added;
            skipUpper = y == 480;
            bot.tapIfFound(kSlotsFull);
        }
        if (++column > 7) {
            if (bot.sees(kMonsterStorage) || bot.sees(kMonsterStorageb)) {
                bot.timers().setTag(kRunTimer, expfarm::kFinishingTag);
                return;
            }
            RolaInventoryE(bot);
            bot.capture();
            column = 1;
        }
    }
}

void Exp::TrocarMobs(Bot &bot)
{
    RunState &rs = bot.state();
    Settings &s = bot.settings();
    VerificaSlotsVazios(bot);
    bot.showStatus(ptOrEn(QString::fromUtf8("Verificando se há necessidade de trocar mobs..."),
                          QStringLiteral("Checking if need to change mobs...")));
    bot.capture();
    int n = TrocaUpados(bot);
    if (n > 0 && s.checked(Ctl::chkLevelMaximo)) {
        rs.AutoFarmAberto = false;
        rs.ModuloGuardado = Tab::None;
        bot.watchdog().VoltarInicio();
        return;
    }
    rs.VarGeral += n;
    bot.stats().AtualizarStatus();
    n += emptyTickedSlots(bot);
    const bool scenario = !cairos(bot);
    if (s.checked(Ctl::chkRep) && scenario && !SlotVazio[0]) {
        bot.tapFixed(312, 186);
        bot.wait(500);
        SlotVazio[0] = true;
    }
    if (SlotVazio[0]) {
        if (s.checked(Ctl::chkRep)) {
            bot.tapFixed(69, 616);
            bot.wait(1000);
            bot.capture();
            if (bot.sees(kEndRep1) || bot.sees(kEndRep2)) {
                // The friend's representative is no longer available.
                bot.tapFixed(565, 409);
                s.setChecked(Ctl::chkRep, false);
                if (s.checked(Ctl::rgRepFinish)) {
                    bot.timers().setTag(kRunTimer, expfarm::kFinishingTag);
                    rs.ModuloGuardado = Tab::None;
                    // The run's reason when no task follows: more than "the task list is done".
                    bot.noteActivityEnd(QStringLiteral("rep-ended"),
                                        QStringLiteral("Stopped: the friend's representative can no longer be used"));
                    bot.watchdog().VoltarInicio();
                    return;
                }
                MudaFarmer(bot);
            } else {
                SlotVazio[0] = false;
            }
        } else {
            MudaFarmer(bot);
        }
    }
    if (n <= 0)
        return;
    if (s.index(Ctl::cbExpOrigemMobs) == 1) {
        bot.showStatus(ptOrEn(QStringLiteral("Pegando mobs no armazenamento..."), QStringLiteral("Getting mobs from storage...")));
        bot.wait(1000);
        bot.capture();
        if (!bot.tapIfFound(kMonsterStorage))
            bot.tapIfFound(kMonsterStorageb);
        bot.wait(1000);
        bot.capture();
        if (!bot.sees(kStorage))
            return;
        if (s.index(Ctl::rgOrder) == 1 && !bot.sees(kStorLevel)) {
            bot.tapFixed(389, 145);
            bot.tapFixed(391, 280);
        } else if (s.index(Ctl::rgOrder) == 0 && !bot.sees(kStorGrade)) {
            bot.tapFixed(389, 145);
            bot.tapFixed(396, 215);
        }
        RolaStorage(bot);
        AdicionaMobs(bot, n);
        return;
    }
    bot.capture();
    RolaInventoryD(bot);
    int column = 1;
    bool skipUpper = false;
    while (n > 0 && !rs.Stoped) {
        if (scenario)
            AdicionaMobsInventory(bot, n, column);
        else
            AdicionaMobsInventoryDungeon(bot, n, column, skipUpper);
        if (bot.timers().tag(kRunTimer) == expfarm::kFinishingTag)
            return;
        bot.capture();
        n = TrocaUpados(bot);
        bot.wait(500);
        if (n <= 2) {
            bot.capture();
            n = 0;
            VerificaSlotsVazios(bot);
            n += emptyTickedSlots(bot);
        }
    }
}

// --- The steps ------------------------------------------------------------------------------------

void Exp::walkAgain(Bot &bot)
{
    if (bot.activePage() == Tab::EXP)
        bot.timers().enable(kPathTimer);
}

void Exp::runAgain(Bot &bot)
{
    if (bot.activePage() == Tab::EXP)
        bot.timers().enable(kRunTimer);
}

// Leaves the result screen through (x, y); `forget` also drops the saved module, so the task list
// does not bring EXP back.
void Exp::leave(Bot &bot, int x, int y, bool forget)
{
    RunState &rs = bot.state();
    rs.AutoFarmAberto = false;
    bot.tapFixed(x, y);
    bot.timers().setTag(kRunTimer, 0);
    if (forget && !rs.ExecutandoDailyQuest)
        rs.ModuloGuardado = Tab::None;
    bot.watchdog().VoltarInicio();
}

void Exp::pathStep(Bot &bot)
{
    RunState &rs = bot.state();
    Settings &s = bot.settings();
    const int index = s.index(Ctl::cbExp);
    if (!beginStep(bot, kPathTimer, StepRole::Path, 60, s.currentItem(Ctl::cbExp)))
        return;
    bot.tapIfFound(kSlotsFull);
    if (bot.sees(kHome))
        rs.AutoFarmAberto = false;
    if (bot.sees(kRepeatPrep)) {
        VerificaRepeatBattlex30(bot);
        rs.SlotAutoFarm = 1;
        rs.AutoFarmAberto = true;
        bot.timers().enable(kRunTimer);
        return;
    }
    if (s.checked(Ctl::chkGatewayExp) && !rs.AutoFarmAberto) {
        AbreAutoFarm(bot);
        walkAgain(bot);
        return;
    }
    const int level = s.index(Ctl::cbExpLevel);
    if (rs.AutoFarmAberto) {
        if (bot.sees(kEndRepeat) || bot.sees(kRepeatReplay)) {
            bot.timers().enable(kRunTimer);
            return;
        }
        if (bot.sees(kChoiceWorldMap))
            bot.tapFixed(877, 252);
        if (bot.sees(kChoiceDimension))
            bot.tapFixed(908, 156);
    } else {
        bot.tapIfFound(kHome);
        if (bot.sees(kBatalha)) {
            bot.timers().enable(kRunTimer);
            return;
        }
        if (bot.sees(kBackMap) && bot.input().ArrastarTela(expfarm::worldMapSide(index))) {
            const QPoint p = expfarm::worldMapPoint(index);
            if (hit(p))
                bot.tapFixed(p.x(), p.y());
            bot.wait(1000);
            bot.capture();
        }
        if (bot.sees(named(QStringLiteral("ExpLv%1.bmp").arg(level + 1), 60, corners(1084, 122, 1189, 148)))) {
            bot.tapFixed(1174, 251);
        } else if (bot.tapIfFound(kExpLevel)) {
            static const QPoint levels[3] = {{1123, 241}, {1129, 340}, {1113, 438}};
            bot.wait(500);
            const QPoint p = levels[qBound(0, level, 2)];
            bot.tapFixed(p.x(), p.y());
        }
    }
    bot.tapIfFound(kCloseOffer);
    if (bot.tapIfFound(kClosePurchaseItem)) {
        bot.wait(5000);
        bot.capture();
        bot.tapIfFound(kClosePurchaseItemYes);
    }
    const QPoint refill = bot.find(kTelaRefil);
    if (hit(refill) && PreRefil(bot, refill) == RefillOutcome::WentHome)
        return;
    if (afterFreezeEnds(bot))
        return;
    if (bot.sees(kPredator))
        bot.tapFixed(642, 489);
    walkAgain(bot);
}

void Exp::runStep(Bot &bot)
{
    // The line-up work waits with the event loop running; a second step inside the first would
    // count the same battle twice.
    const kit::ReentryGuard once(inStep_);
    if (!once)
        return;
    bot.timers().disable(kChestTimer);
    if (!beginStep(bot, kRunTimer, StepRole::Run, 69, bot.settings().currentItem(Ctl::cbExp)))
        return;
    const QPoint refill = bot.find(kTelaRefil);
    if (hit(refill) && bot.timers().tag(kRunTimer) == 0 && PreRefil(bot, refill) == RefillOutcome::WentHome)
        return;
    answerBattleScreen(bot, BattleScreen::LevelUp);
    if (afterFreezeEnds(bot))
        return;
    if (bot.state().AutoFarmAberto)
        runRepeat(bot);
    else
        runSingle(bot);
}

void Exp::runRepeat(Bot &bot)
{
    RunState &rs = bot.state();
    Settings &s = bot.settings();
    if (bot.sees(kRepeatPrep)) {
        VerificaRepeatBattlex30(bot);
        VerificaSlotsVazios(bot);
        TrocarMobs(bot);
        bot.capture();
        if (const Match m = bot.find(kRepeatPrep)) {
            VerificaRepeatBattlex30(bot);
            rs.SlotAutoFarm = 1;
            rs.AutoFarmAberto = true;
            rs.AutoFarmAtual = bot.activePage();
            bot.tapFound(m.pos);
            bot.wait(1000);
            bot.capture();
            if (!rs.ExecutandoDailyQuest && ExecutaSegundoPlano(bot))
                return;
        }
    }
    answerBattleScreen(bot, BattleScreen::DontShowAgain);
    if (bot.sees(kLeaderSkill))
        bot.tapIfFound(kExpStartYes);
    if (!bot.tapIfFound(kOkRainbowmon))
        bot.tapIfFound(kOkRainbowmon2);
    // The repeat battle is cut short once it has fought the runs still to go (its counter shows
    // them), so it never fights more battles than the count asks for.
    const int runs = s.number(Ctl::edtExpRuns);
    if ((runs <= 0 || (runs <= 10 && bot.sees(repeatRunsFought(runs)))) && bot.tapIfFound(kEndRepeat)) {
        rs.TempoParado = 0;
        bot.wait(5000);
        answerBattleScreen(bot, BattleScreen::ConfirmEndRepeat);
    }
    if (findBattleScreen(bot, BattleScreen::RepeatRunning)) {
        if (s.checked(Ctl::chkRepeatBattlex30) || !ProcessaFimAutoFarm(bot, rs.SlotAutoFarm)) {
            rs.TempoParado = 0;
            bot.wait(5000);
        } else {
            ++rs.SlotAutoFarm;
        }
    }
    answerBattleScreen(bot, BattleScreen::SiegePopup);
    answerBattleScreen(bot, BattleScreen::DefeatBanner);
    if (bot.sees(kRepeatReplay)) {
        rs.TempoParado = 0;
        AutoFarmRuns(bot);
        for (; rs.SlotAutoFarm <= 40 && !rs.Stoped; ++rs.SlotAutoFarm)
            if (!ProcessaFimAutoFarm(bot, rs.SlotAutoFarm))
                break;
        if (s.number(Ctl::edtExpRuns) > 0) {
            if (interruptPending(bot) || bot.sees(kInventorySpace)) {
                leave(bot, 1187, 89, false);
                return;
            }
            bot.tapIfFound(kRepeatReplay);
            for (int i = 0; i < 20 && !rs.Stoped; ++i) {
                bot.wait(1000);
                bot.capture();
                if (!bot.tapIfFound(kRepeatReplay))
                    break;
            }
        } else {
            leave(bot, 1187, 89, true);
            return;
        }
    }
    runAgain(bot);
}

bool Exp::startBattle(Bot &bot)
{
    RunState &rs = bot.state();
    VerificaSlotsVazios(bot);
    if (bot.timers().tag(kRunTimer) == expfarm::kFinishingTag) {
        rs.AutoFarmAberto = false;
        bot.timers().setTag(kRunTimer, 0);
        bot.watchdog().VoltarInicio();
        return false;
    }
    if (rs.Prepare || wantedSlotEmpty(bot)) {
        TrocarMobs(bot);
        if (bot.timers().tag(kRunTimer) == expfarm::kFinishingTag) {
            rs.AutoFarmAberto = false;
            bot.timers().setTag(kRunTimer, 0);
            bot.watchdog().VoltarInicio();
            return false;
        }
        if (bot.activePage() != Tab::EXP)
            return false; // TrocarMobs went home
        rs.Prepare = false;
        bot.capture();
    }
    if (const Match start = bot.find(kBatalha)) {
        bot.tapFound(start.pos);
        rs.Contar = true;
        bot.wait(1000);
        bot.capture();
    }
    answerBattleScreen(bot, BattleScreen::DontShowAgain);
    if (bot.sees(kLeaderSkill))
        bot.tapIfFound(kExpStartYes);
    return true;
}

void Exp::runSingle(Bot &bot)
{
    RunState &rs = bot.state();
    Settings &s = bot.settings();
    const bool finishing = bot.timers().tag(kRunTimer) == expfarm::kFinishingTag;
    if (bot.sees(kBatalha)) {
        if (!startBattle(bot))
            return;
        runAgain(bot);
        return;
    }
    if (bot.sees(kExpPrepare)) {
        bot.input().HumanizarTempo();
        rs.Prepare = true;
        if (interruptPending(bot) || finishing) {
            leave(bot, 1053, 584, false);
            return;
        }
        bot.tapFixed(760, 576);
        bot.wait(1000);
        runAgain(bot);
        return;
    }
    Match replay = bot.find(kReplayDG);
    if (!replay)
        replay = bot.find(kReplayDGb);
    if (replay) {
        bot.input().HumanizarTempo();
        if (finishing) {
            leave(bot, 1053, 584, true);
            return;
        }
        if (interruptPending(bot)) {
            leave(bot, 1053, 584, false);
            return;
        }
        if (rs.Prepare) {
            bot.tapFixed(760, 576);
        } else {
            bot.tapFound(replay.pos);
            rs.Contar = true;
        }
        runAgain(bot);
        return;
    }
    if (const Match replay0 = bot.find(kReplayDG0)) {
        bot.input().HumanizarTempo();
        if (interruptPending(bot)) {
            leave(bot, 1053, 584, false);
            return;
        }
        if (finishing) {
            leave(bot, 726, 451, false);
            return;
        }
        if (rs.Prepare) {
            bot.tapFixed(760, 576);
        } else {
            bot.tapFound(replay0.pos);
            rs.Contar = true;
        }
        runAgain(bot);
        return;
    }
    if (const Match victory = findBattleScreen(bot, BattleScreen::Victory)) {
        VerificaUpados(bot);
        bot.input().HumanizarTempo();
        rs.Prepare = (SlotUpado[0] && s.checked(Ctl::chkRep)) || SlotUpado[1] || SlotUpado[2] || SlotUpado[3];
        // Each started battle counts once, however often its victory screen is seen.
        if (rs.Contar) {
            rs.Contar = false;
            if (countVictoryScreen(rs)) {
                const ExpRuns r = useExpRun(s.number(Ctl::edtExpRuns));
                s.setNumber(Ctl::edtExpRuns, r.runs);
                if (r.finishing)
                    bot.timers().setTag(kRunTimer, expfarm::kFinishingTag);
            }
            bot.stats().AtualizarStatus();
        }
        bot.tapFound(victory.pos);
        bot.wait(1000);
        bot.capture();
        if (!bot.sees(kDefeated)) {
            bot.tapFound(victory.pos);
            bot.timers().enable(kChestTimer);
            return;
        }
        runAgain(bot);
        return;
    }
    if (const Match noRevive = findBattleScreen(bot, BattleScreen::ReviveOffer)) {
        bot.tapFound(noRevive.pos);
        if (rs.Contar) {
            rs.Contar = false;
            int runs = s.number(Ctl::edtExpRuns);
            bool done = false;
            countDefeatNoRevive(rs, true, runs, done);
            s.setNumber(Ctl::edtExpRuns, runs);
            if (done)
                bot.timers().setTag(kRunTimer, expfarm::kFinishingTag);
            bot.stats().AtualizarStatus();
        }
    }
    bot.tapIfFound(kClosePurchase);
    bot.tapIfFound(kPlayAuto);
    bot.tapIfFound(kOkHalloween);
    if (bot.sees(kRun) || bot.sees(kRunb))
        rs.TempoParado = 0;
    ReceberRecompensa(bot);
    runAgain(bot);
}

void Exp::chestStep(Bot &bot)
{
    bot.timers().disable(kRunTimer);
    if (!beginStep(bot, kChestTimer, StepRole::Chest, 67))
        return;
    RunState &rs = bot.state();
    Match sell = bot.find(kSellRune1);
    if (!sell)
        sell = bot.find(kSellRune2);
    if (sell) {
        // Experience farming keeps nothing it drops.
        bot.tapFound(sell.pos);
        bot.wait(1000);
        bot.capture();
        if (bot.tapIfFound(kYesSellRune))
            ++rs.RunaVend;
        bot.tapIfFound(kYesSellGrind);
        ReceberRecompensa(bot);
        bot.stats().AtualizarStatus();
        bot.timers().enable(kRunTimer);
        return;
    }
    if (ReceberRecompensa(bot) || bot.sees(kReplayDG) || bot.sees(kReplayDGb) || bot.sees(kBeastBatalha)) {
        bot.timers().enable(kRunTimer);
        return;
    }
    for (int i = 0; i < 2; ++i) {
        if (!answerBattleScreen(bot, BattleScreen::Victory))
            break;
        bot.wait(1000);
        bot.capture();
    }
    if (bot.activePage() == Tab::EXP)
        bot.timers().enable(kChestTimer);
}

} // namespace qv
