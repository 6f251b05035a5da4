#include "settings/settings.h"

#include <QRegularExpression>
#include <algorithm>

namespace qv {
namespace {

// Radio buttons exclude the others of their group on their page.
const std::vector<Ctl> &radioSiblings(Ctl id)
{
    static const std::vector<std::vector<Ctl>> table = [] {
        std::vector<std::vector<Ctl>> t(controlCount());
        const auto cat = controlCatalogue();
        for (const auto &a : cat) {
            if (a.kind != CtlKind::RadioButton)
                continue;
            for (const auto &b : cat)
                if (b.kind == CtlKind::RadioButton && b.id != a.id && qstrcmp(a.page, b.page) == 0
                    && qstrcmp(a.group, b.group) == 0)
                    t[static_cast<int>(a.id)].push_back(b.id);
        }
        return t;
    }();
    return table[static_cast<int>(id)];
}

QTime parseTime(const QString &s)
{
    for (const char *fmt : {"HH:mm:ss", "H:mm:ss", "HH:mm", "H:mm"}) {
        const QTime t = QTime::fromString(s, QString::fromLatin1(fmt));
        if (t.isValid())
            return t;
    }
    return {};
}

int listIndex(SpecialList list) { return static_cast<int>(list); }

} // namespace

Settings::Settings(QObject *parent) : QObject(parent)
{
    resetToCreation();
}

void Settings::resetToCreation()
{
    beginUpdate();
    states_.assign(controlCount(), State{});
    for (const auto &c : controlCatalogue()) {
        State &s = st(c.id);
        const QString init = QString::fromUtf8(c.initial);
        s.items = c.itemList();
        switch (c.kind) {
        case CtlKind::Check:
        case CtlKind::RadioButton: s.on = init == "1"; break;
        case CtlKind::Combo:
        case CtlKind::ComboEx:
        case CtlKind::RadioGroup: s.index = init.toInt(); break;
        case CtlKind::Edit: s.text = init; break;
        case CtlKind::Spin: s.number = init.toInt(); break;
        case CtlKind::Time: s.time = parseTime(init); break;
        }
    }
    elements_.clear();
    for (auto &l : specials_)
        l.assign(kSpecialCount, false);
    leaders_.assign(kLeaderCount, false);
    listNomes_.clear();
    recentNames_.clear();
    for (const auto &c : controlCatalogue())
        Q_EMIT valueChanged(c.id);
    Q_EMIT listsChanged();
    endUpdate();
}

// ---- values

bool Settings::checked(Ctl id) const { return st(id).on; }
int Settings::index(Ctl id) const { return st(id).index; }
QString Settings::text(Ctl id) const { return st(id).text; }
int Settings::number(Ctl id) const { return st(id).number; }
QTime Settings::time(Ctl id) const { return st(id).time; }

QString Settings::currentItem(Ctl id) const
{
    const State &s = st(id);
    return s.index >= 0 && s.index < s.items.size() ? s.items.at(s.index) : QString();
}

void Settings::setChecked(Ctl id, bool on)
{
    State &s = st(id);
    if (s.on == on)
        return;
    s.on = on;
    if (on && controlInfo(id).kind == CtlKind::RadioButton) {
        for (Ctl other : radioSiblings(id))
            if (st(other).on) {
                st(other).on = false;
                Q_EMIT valueChanged(other);
            }
    }
    changedValue(id);
}

void Settings::setIndex(Ctl id, int index)
{
    State &s = st(id);
    // A list refuses an index it does not have and is left without a selection.
    if (index < -1 || index >= s.items.size())
        index = -1;
    if (s.index == index)
        return;
    s.index = index;
    changedValue(id);
}

void Settings::setText(Ctl id, const QString &text)
{
    State &s = st(id);
    if (s.text == text)
        return;
    s.text = text;
    changedValue(id);
}

void Settings::setNumber(Ctl id, int value)
{
    const ControlInfo &c = controlInfo(id);
    if (c.max > c.min)
        value = std::clamp(value, c.min, c.max);
    State &s = st(id);
    if (s.number == value)
        return;
    s.number = value;
    changedValue(id);
}

void Settings::setTime(Ctl id, const QTime &time)
{
    State &s = st(id);
    const QTime t = time.isValid() ? QTime(time.hour(), time.minute(), time.second()) : QTime(0, 0);
    if (s.time == t)
        return;
    s.time = t;
    changedValue(id);
}

void Settings::changedValue(Ctl id)
{
    Q_EMIT valueChanged(id);
    if (batch_ > 0 || inRules_)
        return;
    beginUpdate();
    userEffects(id);
    endUpdate();
}

// What a click on a control does to other values while the user works the window. Loading
// sets values without these effects, exactly as the window's load did.
void Settings::userEffects(Ctl id)
{
    switch (id) {
    case Ctl::chkGatewayRift:
        if (checked(id))
            for (Ctl c : {Ctl::chkTwoTeams, Ctl::chkRiftChangeTeam, Ctl::chkOciosidade})
                setChecked(c, false);
        break;
    case Ctl::chkAutoBJ5:
        if (checked(id))
            setChecked(Ctl::chkRaidRepeat, true);
        break;
    case Ctl::chkManageSkill:
        if (checked(id))
            setChecked(Ctl::chkManageSkillBJ5, false);
        break;
    case Ctl::chkManageSkillBJ5:
        if (checked(id))
            setChecked(Ctl::chkManageSkill, false);
        break;
    case Ctl::cbModeReroll:
        if (index(id) == 0)
            setChecked(Ctl::chkScrollsAniversario, true);
        break;
    default:
        break;
    }
}

// ---- state

QStringList Settings::items(Ctl id) const { return st(id).items; }

void Settings::setItems(Ctl id, const QStringList &items)
{
    State &s = st(id);
    if (s.items == items)
        return;
    s.items = items;
    Q_EMIT stateChanged(id);
    if (s.index >= items.size()) {
        s.index = -1;
        Q_EMIT valueChanged(id);
    }
}

bool Settings::enabled(Ctl id) const { return st(id).enabled; }
bool Settings::visible(Ctl id) const { return st(id).visible; }
void Settings::setEnabled(Ctl id, bool on) { setState(id, on, st(id).visible); }
void Settings::setVisible(Ctl id, bool on) { setState(id, st(id).enabled, on); }

void Settings::setState(Ctl id, bool enabled, bool visible)
{
    State &s = st(id);
    if (s.enabled == enabled && s.visible == visible)
        return;
    s.enabled = enabled;
    s.visible = visible;
    Q_EMIT stateChanged(id);
}

bool Settings::elementEnabled(const QString &name) const { return elements_.value(name).enabled; }
bool Settings::elementVisible(const QString &name) const { return elements_.value(name).visible; }

void Settings::setElement(const QString &name, bool enabled, bool visible)
{
    const auto it = elements_.constFind(name);
    if (it != elements_.cend() && it->enabled == enabled && it->visible == visible)
        return;
    elements_.insert(name, Element{enabled, visible});
    Q_EMIT elementChanged(name);
}

void Settings::forceChecked(Ctl id, bool on)
{
    if (st(id).on != on)
        setChecked(id, on);
}

void Settings::beginUpdate() { ++batch_; }

void Settings::endUpdate()
{
    if (batch_ > 0 && --batch_ == 0)
        applyDependentRules();
}

void Settings::applyDependentRules()
{
    if (inRules_)
        return;
    inRules_ = true;
    // Values that follow from others (a later replace slot ticks the earlier ones; the reroll's
    // anniversary scrolls rule out keeping chosen 4-star monsters; "Fast" uses those scrolls).
    const Ctl dg[] = {Ctl::chkdg1, Ctl::chkdg2, Ctl::chkdg3, Ctl::chkdg4};
    const Ctl scen[] = {Ctl::chkscen1, Ctl::chkscen2, Ctl::chkscen3};
    auto cascade = [this](const Ctl *boxes, int n) {
        bool later = false;
        for (int i = n - 1; i >= 0; --i) {
            if (later)
                forceChecked(boxes[i], true);
            setEnabledRule(boxes[i], !later);
            later = later || checked(boxes[i]);
        }
    };
    cascade(dg, 4);
    cascade(scen, 3);
    if (index(Ctl::cbModeReroll) == 0)
        forceChecked(Ctl::chkScrollsAniversario, true);
    if (checked(Ctl::chkScrollsAniversario) && checked(Ctl::rbSaveNat4))
        setChecked(Ctl::rbResetNat4, true);

    // Stand-by options only for "Standby".
    const bool standby = index(Ctl::rgFinish) == 2;
    for (Ctl c : {Ctl::cbStandBy, Ctl::chkStandBy, Ctl::chkMonitor})
        setEnabledRule(c, standby);
    // Magic shop items.
    const bool shop = checked(Ctl::chkMagicShop);
    setElement("gpMagicShop", shop, true);
    for (Ctl c : {Ctl::chkMS, Ctl::chkUS, Ctl::chkLS, Ctl::chkLD, Ctl::chkFood, Ctl::chkStone})
        setEnabledRule(c, shop);
    // TOA prepared teams.
    const bool teams = checked(Ctl::chkUseTeams);
    for (Ctl c : {Ctl::chkTeam1, Ctl::chkTeam2, Ctl::chkTeam3, Ctl::chkTeam4, Ctl::cbTimeAtual})
        setEnabledRule(c, teams);
    // Scheduling pickers.
    setEnabledRule(Ctl::timeLiga, checked(Ctl::chkAgendamentoLigar));
    setEnabledRule(Ctl::timeDesliga, checked(Ctl::chkAgendamentoDesligar));
    // Red frames of the "AutoFarm:" boxes.
    setElement("retGateway", true, checked(Ctl::chkGatewayDungeon));
    setElement("retGatewayBeasts", true, checked(Ctl::chkGatewayBeasts));
    setElement("retGatewayDim", true, checked(Ctl::chkGatewayDim));
    setElement("RetGatewayRift", true, checked(Ctl::chkGatewayRift));
    // Dungeons: artifact rarity only without AutoFarm, power-up choices only with it.
    const bool dungeonFarm = checked(Ctl::chkGatewayDungeon);
    setState(Ctl::cbRaridadeArtefato, true, !dungeonFarm);
    for (const auto &c : controlCatalogue())
        if (qstrcmp(c.page, "tabDungeons") == 0 && QByteArray(c.group).startsWith("Power-up"))
            setEnabledRule(c.id, dungeonFarm);
    // Rift raid: leader skills, idle minutes, party kind, AutoFarm.
    const bool riftFarm = checked(Ctl::chkGatewayRift);
    setElement("chkRiftLider", checked(Ctl::chkManageSkill), true);
    const bool bj5 = checked(Ctl::chkManageSkillBJ5);
    for (Ctl c : {Ctl::chkLiderBJCRFire, Ctl::chkLiderBJCRAll, Ctl::chkLiderBJAtkFire, Ctl::cbLiderBJ1,
                  Ctl::cbLiderBJ2, Ctl::cbLiderBJ3})
        setEnabledRule(c, bj5);
    setEnabledRule(Ctl::chkTwoTeams, !riftFarm);
    setEnabledRule(Ctl::chkRiftChangeTeam, !riftFarm);
    setEnabledRule(Ctl::chkOciosidade, !riftFarm);
    setState(Ctl::cbOciosidade, checked(Ctl::chkOciosidade) && !riftFarm, checked(Ctl::chkOciosidade));
    const bool privateRoom = checked(Ctl::rPrivado);
    setState(Ctl::radioModo, true, privateRoom);
    setElement("listNomes", index(Ctl::radioModo) == 1, privateRoom);
    setElement("btnAddNome", listNomes_.size() < kMaxInviteNames, privateRoom);
    setState(Ctl::edtRoomTitle, true, !privateRoom);
    setState(Ctl::chkAutoBJ5, true, !privateRoom);
    // EXP: where replacement monsters come from.
    const int origin = index(Ctl::cbExpOrigemMobs);
    setEnabledRule(Ctl::rgOrder, origin == 1);
    setElement("gbGrade", origin == 0, true);
    for (Ctl c : {Ctl::chkExp1S, Ctl::chkExp2S, Ctl::chkExp3S, Ctl::chkExp4S, Ctl::chkExp5S, Ctl::chkExp6S})
        setEnabledRule(c, origin == 0);
    // EXP: a Cairos dungeon's line-up has five slots, a scenario's four, so only the replace boxes of
    // the chosen location's line-up are shown (the run reads only those). Kept here rather than in
    // the page's click rules so a loaded profile or a task's location shows the right set too.
    const int location = index(Ctl::cbExp);
    const bool cairos = location >= 0 && location <= 3;
    for (Ctl c : dg)
        setState(c, st(c).enabled, cairos);
    for (Ctl c : scen)
        setState(c, st(c).enabled, !cairos);
    setElement("gbReplaceCairos", true, cairos);
    setElement("gbReplacescenario", true, !cairos);
    // What happens when the friend's representative is used up applies only with it; the storage
    // position gives the farmer without the representative, or after it with "From Storage".
    const bool rep = checked(Ctl::chkRep);
    setEnabledRule(Ctl::rgRepFinish, rep);
    setEnabledRule(Ctl::rgRepStorage, rep);
    const bool storageFarmer = !rep || checked(Ctl::rgRepStorage);
    setEnabledRule(Ctl::edtStorage, storageFarmer);
    setElement("btnOpenStorage", storageFarmer, true);
    // Arena.
    const bool combo = checked(Ctl::chkComboSkill);
    for (Ctl c : {Ctl::cbAction1, Ctl::cbAction2, Ctl::cbAction3, Ctl::cbAction4, Ctl::cbAction5, Ctl::cbAction6,
                  Ctl::cbTarget1, Ctl::cbTarget2, Ctl::cbTarget3, Ctl::cbTarget4, Ctl::cbTarget5, Ctl::cbTarget6})
        setEnabledRule(c, combo);
    setEnabledRule(Ctl::cbArenaTime, checked(Ctl::chkPlayArena));
    setEnabledRule(Ctl::cbMobsDefFarm, checked(Ctl::chkDefFarm));
    setEnabledRule(Ctl::chkContarFarm, checked(Ctl::chkDefFarm));
    setEnabledRule(Ctl::chkAtacarAmir, checked(Ctl::chkArenaRival));
    // Power-up page: the fixed target list only with "Fixed configuration".
    setEnabledRule(Ctl::cbUpRuna, checked(Ctl::rbConfigFixo));
    // Reroll result choices.
    const bool again = checked(Ctl::rbResetAgain);
    setEnabledRule(Ctl::rbPararNat4, again);
    setEnabledRule(Ctl::rbResetNat4, again);
    setEnabledRule(Ctl::edtResets, again);
    setEnabledRule(Ctl::rbSaveNat4, again && !checked(Ctl::chkScrollsAniversario));
    setEnabledRule(Ctl::chkScrollsAniversario, index(Ctl::cbModeReroll) != 0);
    const bool pick = enabled(Ctl::rbSaveNat4) && checked(Ctl::rbSaveNat4);
    for (Ctl c : {Ctl::chkRRKinki, Ctl::chkRRMartina, Ctl::chkRRLeah, Ctl::chkRRTablo, Ctl::chkRRMolly,
                  Ctl::chkRRIris, Ctl::chkRRAmarna, Ctl::chkRRLiebli})
        setEnabledRule(c, pick);
    // Click modes 2 and 3 use the ADB time window.
    const int clicks = index(Ctl::rgClicks);
    const bool adbHours = clicks == 2 || clicks == 3;
    setElement("gpHorariosADB", adbHours, true);
    setEnabledRule(Ctl::tmDesligaADB, adbHours);
    setEnabledRule(Ctl::tmLigaADB, adbHours);
    inRules_ = false;
}

// ---- hand-stored lists

const QStringList &Settings::specialSetNames()
{
    static const QStringList names{"Energy",   "Guard",   "Swift",  "Blade",        "Rage",    "Focus",
                                   "Endure",   "Fatal",   "Despair", "Vampire",     "Violent", "Nemesis",
                                   "Will",     "Shield",  "Revenge", "Destroy",     "Fight",   "Determination",
                                   "Enhance",  "Accurracy", "Tolerancy", "Intangible", "Seal"};
    return names;
}

const QStringList &Settings::leaderNames()
{
    static const QStringList names{"Res", "Def", "Crit", "Atk", "Spd", "HP"};
    return names;
}

QString Settings::specialValueName(SpecialList list, int i)
{
    static const char *prefix[] = {"TipoRune", "Tipo", "TipoGem"};
    return QString::fromLatin1(prefix[listIndex(list)]) + QString::number(i + 1);
}

bool Settings::special(SpecialList list, int i) const
{
    const auto &l = specials_[listIndex(list)];
    return i >= 0 && i < static_cast<int>(l.size()) && l[i];
}

void Settings::setSpecial(SpecialList list, int i, bool on)
{
    auto &l = specials_[listIndex(list)];
    if (i < 0 || i >= static_cast<int>(l.size()) || l[i] == on)
        return;
    l[i] = on;
    Q_EMIT listsChanged();
}

void Settings::setSpecials(SpecialList list, const QList<int> &ticked)
{
    auto &l = specials_[listIndex(list)];
    for (int i = 0; i < kSpecialCount; ++i)
        l[i] = ticked.contains(i);
    Q_EMIT listsChanged();
}

bool Settings::leader(int i) const { return i >= 0 && i < kLeaderCount && leaders_[i]; }

void Settings::setLeader(int i, bool on)
{
    if (i < 0 || i >= kLeaderCount || leaders_[i] == on)
        return;
    leaders_[i] = on;
    Q_EMIT listsChanged();
}

void Settings::setInviteNames(const QStringList &names)
{
    listNomes_ = names.mid(0, kMaxInviteNames);
    Q_EMIT listsChanged();
    if (batch_ == 0)
        applyDependentRules();
}

void Settings::setRecentNames(const QStringList &names)
{
    recentNames_ = names;
    Q_EMIT listsChanged();
}

void Settings::appendRecentNames(const QStringList &names)
{
    for (const QString &n : names)
        if (!recentNames_.contains(n, Qt::CaseInsensitive))
            recentNames_ << n;
    Q_EMIT listsChanged();
}

// ---- text form

QString Settings::valueText(Ctl id) const
{
    const State &s = st(id);
    switch (controlInfo(id).kind) {
    case CtlKind::Check:
    case CtlKind::RadioButton: return s.on ? QStringLiteral("1") : QStringLiteral("0");
    case CtlKind::Combo:
    case CtlKind::ComboEx:
    case CtlKind::RadioGroup: return QString::number(s.index);
    case CtlKind::Edit: return s.text;
    case CtlKind::Spin: return QString::number(s.number);
    case CtlKind::Time: return s.time.toString("HH:mm:ss");
    }
    return {};
}

bool Settings::setFromText(const QString &name, const QString &value, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QString v = value.trimmed();
    auto parseTick = [&](bool *on) {
        if (v == "1" || v.compare("true", Qt::CaseInsensitive) == 0)
            *on = true;
        else if (v == "0" || v.compare("false", Qt::CaseInsensitive) == 0)
            *on = false;
        else
            return false;
        return true;
    };

    static const QRegularExpression handStored("^(TipoRune|TipoGem|Tipo|Leader)(\\d+)$");
    const auto m = handStored.match(name);
    if (m.hasMatch()) {
        const int n = m.captured(2).toInt();
        const bool isLeader = m.captured(1) == "Leader";
        const int count = isLeader ? kLeaderCount : kSpecialCount;
        if (n < 1 || n > count)
            return fail(QString("unknown setting: %1").arg(name));
        bool on = false;
        if (!parseTick(&on))
            return fail(QString("%1 takes 1 or 0, not \"%2\"").arg(name, value));
        if (isLeader)
            setLeader(n - 1, on);
        else
            setSpecial(m.captured(1) == "TipoRune" ? SpecialList::Runes
                       : m.captured(1) == "Tipo"   ? SpecialList::Grinds
                                                   : SpecialList::Gems,
                       n - 1, on);
        return true;
    }

    const auto id = findControl(name);
    if (!id)
        return fail(QString("unknown setting: %1").arg(name));
    const ControlInfo &c = controlInfo(*id);
    switch (c.kind) {
    case CtlKind::Check:
    case CtlKind::RadioButton: {
        bool on = false;
        if (!parseTick(&on))
            return fail(QString("%1 takes 1 or 0, not \"%2\"").arg(name, value));
        setChecked(*id, on);
        return true;
    }
    case CtlKind::Combo:
    case CtlKind::ComboEx:
    case CtlKind::RadioGroup: {
        bool ok = false;
        const int i = v.toInt(&ok);
        const int count = items(*id).size();
        if (!ok || i < -1 || i >= count)
            return fail(QString("%1 takes an item index from -1 to %2, not \"%3\"").arg(name).arg(count - 1).arg(value));
        setIndex(*id, i);
        return true;
    }
    case CtlKind::Edit: {
        if (c.digitsOnly()) {
            static const QRegularExpression digits("^\\d+$");
            // A number too large for 64 bits parses as "not a number", never as 0.
            bool ok = false;
            const qlonglong n = v.toLongLong(&ok);
            if (!digits.match(v).hasMatch() || !ok || n > c.max)
                return fail(QString("%1 takes a whole number from 0 to %2, not \"%3\"").arg(name).arg(c.max).arg(value));
            setText(*id, QString::number(n));
            return true;
        }
        if (value.contains('\n') || value.contains('\r'))
            return fail(QString("%1 takes a single line of text").arg(name));
        setText(*id, value);
        return true;
    }
    case CtlKind::Spin: {
        bool ok = false;
        const int n = v.toInt(&ok);
        if (!ok || n < c.min || n > c.max)
            return fail(QString("%1 takes a number from %2 to %3, not \"%4\"").arg(name).arg(c.min).arg(c.max).arg(value));
        setNumber(*id, n);
        return true;
    }
    case CtlKind::Time: {
        const QTime t = parseTime(v);
        if (!t.isValid())
            return fail(QString("%1 takes a time of day HH:MM or HH:MM:SS, not \"%2\"").arg(name, value));
        setTime(*id, t);
        return true;
    }
    }
    return fail(QString("unknown setting: %1").arg(name));
}

} // namespace qv
