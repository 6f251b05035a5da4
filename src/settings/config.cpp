#include "settings/config.h"

#include "core/store.h"
#include "core/log.h"
#include "core/translations.h"

#include <QtEndian>
#include <cmath>
#include <cstring>

namespace qv::config {
namespace {

constexpr qint64 kMsPerDay = 86400000;
const QList<int> kBasicSpecials{2, 10, 12, 21, 22}; // Swift, Violent, Will, Intangible, Seal

std::optional<int> asInt(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool: return v.toInt();
    case QMetaType::QString: {
        bool ok = false;
        const int i = v.toString().trimmed().toInt(&ok);
        if (ok)
            return i;
        break;
    }
    default: break;
    }
    return std::nullopt;
}

std::optional<QString> asString(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    return std::nullopt;
}

// Time of day as the fraction of a day: a double (written by us), its text (how the INI file
// reads it back) or the 8 raw bytes of the registry's binary value.
std::optional<QTime> asTime(const QVariant &v)
{
    double d = 0;
    bool ok = false;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
        d = v.toDouble();
        ok = true;
        break;
    case QMetaType::QString: d = v.toString().trimmed().toDouble(&ok); break;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        if (b.size() == 8) {
            const quint64 bits = qFromLittleEndian<quint64>(b.constData());
            std::memcpy(&d, &bits, sizeof d);
            ok = true;
        }
        break;
    }
    default: break;
    }
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    // A date-time value carries the date in its whole part; only the time of day counts.
    const double frac = d - std::floor(d);
    const qint64 ms = std::min<qint64>(std::llround(frac * kMsPerDay), kMsPerDay - 1);
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
}

double timeToDayFraction(const QTime &t)
{
    return (t.isValid() ? t.msecsSinceStartOfDay() : 0) / double(kMsPerDay);
}

Ctl ctl(const QString &name) { return *findControl(name); }

void setGrade(Settings &s, const QString &cb, const QString &edt, int grade, int qty)
{
    s.setIndex(ctl(cb), grade);
    s.setNumber(ctl(edt), qty);
}

} // namespace

QString configsPath() { return QStringLiteral("Software/Quorvantix/Configs"); }
QString profilePath(const QString &slot) { return configsPath() + '/' + slot; }

bool isUsableSlot(const QString &slot)
{
    if (slot.trimmed().isEmpty() || slot.size() > 200)
        return false;
    // Format characters (right-to-left overrides, zero-width joiners) would make two names look
    // alike or a name look like another.
    for (const char32_t c : slot.toUcs4())
        if (c == '/' || c == '\\' || QChar::category(c) == QChar::Other_Control || QChar::category(c) == QChar::Other_Format)
            return false;
    return true;
}

bool profileExists(const QString &slot)
{
    if (!isUsableSlot(slot))
        return false;
    return !store::childKeys(profilePath(slot)).isEmpty();
}

QString profileName(const QString &instancia, const QString &dispositivo)
{
    return instancia.isEmpty() ? dispositivo : instancia;
}

void SaveConfig(const Settings &settings, const QString &slot)
{
    if (!isUsableSlot(slot)) {
        log::warning(QString("settings not saved: \"%1\" cannot name a profile").arg(slot));
        return;
    }
    const QString base = profilePath(slot) + '/';
    for (const auto &c : controlCatalogue()) {
        const QString key = base + c.objectName();
        switch (c.kind) {
        case CtlKind::Check:
        case CtlKind::RadioButton: store::setValue(key, settings.checked(c.id) ? 1 : 0); break;
        case CtlKind::Combo:
        case CtlKind::ComboEx:
        case CtlKind::RadioGroup: store::setValue(key, settings.index(c.id)); break;
        case CtlKind::Edit: store::setValue(key, settings.text(c.id)); break;
        case CtlKind::Spin: store::setValue(key, settings.number(c.id)); break;
        case CtlKind::Time: store::setValue(key, timeToDayFraction(settings.time(c.id))); break;
        }
    }
    for (SpecialList list : {SpecialList::Runes, SpecialList::Grinds, SpecialList::Gems})
        for (int i = 0; i < Settings::kSpecialCount; ++i)
            store::setValue(base + Settings::specialValueName(list, i), settings.special(list, i) ? 1 : 0);
    for (int i = 0; i < Settings::kLeaderCount; ++i)
        store::setValue(base + "Leader" + QString::number(i + 1), settings.leader(i) ? 1 : 0);
    for (int i = 0; i <= 2; ++i)
        store::remove(base + "listnomes" + QString::number(i));
    const QStringList names = settings.inviteNames();
    for (int i = 0; i < names.size(); ++i)
        store::setValue(base + "listnomes" + QString::number(i), names.at(i));
    const QStringList recent = settings.recentNames();
    for (int i = 0; i < recent.size() && i < Settings::kRecentNamesStored; ++i)
        store::setValue(base + "NomesRecentes" + QString::number(i), recent.at(i));
    store::sync();
}

LoadReport LoadConfig(Settings &settings, const QString &slot, LoadMode mode)
{
    LoadReport report;
    report.recovered = store::recoverIfCorrupt();
    if (!isUsableSlot(slot)) {
        log::warning(QString("settings not loaded: \"%1\" cannot name a profile").arg(slot));
        report.opened = false;
        settings.applyDependentRules();
        return report;
    }
    store::sync(); // pick up what other running copies wrote
    const QString base = profilePath(slot) + '/';
    auto skip = [&](const QString &name, const char *expected) {
        report.skipped << name;
        log::warning(QString("settings \"%1\": the stored value %2 is not %3; it was skipped")
                         .arg(slot, name, QString::fromLatin1(expected)));
    };

    settings.beginUpdate();
    // No version ever writes "cbSubs5Star", so the defaults always come first and each stored
    // value then replaces its default.
    if (!store::contains(base + "cbSubs5Star"))
        CarregarPadrao(settings);

    for (const auto &c : controlCatalogue()) {
        const QString key = base + c.objectName();
        if (!store::contains(key))
            continue;
        const QVariant v = store::value(key);
        switch (c.kind) {
        case CtlKind::Check:
        case CtlKind::RadioButton:
            if (const auto i = asInt(v))
                settings.setChecked(c.id, *i != 0);
            else
                skip(c.objectName(), "a whole number");
            break;
        case CtlKind::Combo:
        case CtlKind::ComboEx:
        case CtlKind::RadioGroup:
            if (const auto i = asInt(v))
                settings.setIndex(c.id, *i);
            else
                skip(c.objectName(), "an item index");
            break;
        case CtlKind::Edit:
            if (const auto s = asString(v))
                settings.setText(c.id, *s);
            else
                skip(c.objectName(), "a text");
            break;
        case CtlKind::Spin:
            if (const auto i = asInt(v))
                settings.setNumber(c.id, *i);
            else
                skip(c.objectName(), "a whole number");
            break;
        case CtlKind::Time:
            if (const auto t = asTime(v))
                settings.setTime(c.id, *t);
            else
                skip(c.objectName(), "a time of day");
            break;
        }
    }

    QStringList invite;
    for (int i = 0; i < Settings::kMaxInviteNames; ++i) {
        const QString key = base + "listnomes" + QString::number(i);
        if (!store::contains(key))
            continue;
        if (const auto s = asString(store::value(key)))
            invite << *s;
        else
            skip("listnomes" + QString::number(i), "a text");
    }
    settings.setInviteNames(invite);

    QStringList recent;
    for (int i = 0; i < Settings::kRecentNamesStored; ++i) {
        const QString key = base + "NomesRecentes" + QString::number(i);
        if (!store::contains(key))
            continue;
        if (const auto s = asString(store::value(key)))
            recent << *s;
        else
            skip("NomesRecentes" + QString::number(i), "a text");
    }
    settings.appendRecentNames(recent);

    bool wrote = false;
    for (SpecialList list : {SpecialList::Runes, SpecialList::Grinds, SpecialList::Gems}) {
        for (int i = 0; i < Settings::kSpecialCount; ++i) {
            const QString name = Settings::specialValueName(list, i);
            const QString key = base + name;
            if (store::contains(key)) {
                if (const auto v = asInt(store::value(key)))
                    settings.setSpecial(list, i, *v != 0);
                else
                    skip(name, "a whole number");
                continue;
            }
            const bool on = kBasicSpecials.contains(i);
            settings.setSpecial(list, i, on);
            if (mode == LoadMode::Window) {
                store::setValue(key, on ? 1 : 0);
                wrote = true;
            }
        }
    }
    for (int i = 0; i < Settings::kLeaderCount; ++i) {
        const QString name = "Leader" + QString::number(i + 1);
        const QString key = base + name;
        if (store::contains(key)) {
            if (const auto v = asInt(store::value(key)))
                settings.setLeader(i, *v != 0);
            else
                skip(name, "a whole number");
            continue;
        }
        settings.setLeader(i, true);
        if (mode == LoadMode::Window) {
            store::setValue(key, 1);
            wrote = true;
        }
    }

    if (settings.index(Ctl::cbRaridadeArtefato) < 0)
        settings.setIndex(Ctl::cbRaridadeArtefato, 0);
    settings.endUpdate(); // dependent controls
    if (wrote)
        store::sync();
    return report;
}

void CarregarPadrao(Settings &settings)
{
    settings.beginUpdate();
    for (Ctl c : {Ctl::cbDungeons, Ctl::cbElements, Ctl::cbRiftRaidElement, Ctl::cbExp, Ctl::cbDimension,
                  Ctl::cbRaridadeArtefato})
        settings.setIndex(c, 0);
    settings.setIndex(Ctl::cbCPU, 2);
    settings.setSpecials(SpecialList::Runes, kBasicSpecials);
    applyBasicBeastGems(settings);
    applyBasicRiftGrinds(settings);
    // The Dimension page's grade lists would otherwise start blank, and a blank list sells every
    // grind and gem of its stat.
    applyBasicDimension(settings);
    settings.endUpdate();
}

void applyBasicRiftGrinds(Settings &settings)
{
    settings.beginUpdate();
    settings.setSpecials(SpecialList::Grinds, kBasicSpecials);
    for (int n = 1; n <= 7; ++n) {
        const QString s = QString::number(n);
        setGrade(settings, "cb1RN" + s, "edt1RN" + s, n == 1 ? 1 : n <= 4 ? 2 : 3, n <= 4 ? 9 : 2);
        setGrade(settings, "cb1RE" + s, "edt1RE" + s, n <= 4 ? 1 : 3, n <= 4 ? 0 : 3);
    }
    settings.endUpdate();
}

void applyBasicBeastGems(Settings &settings)
{
    settings.beginUpdate();
    settings.setSpecials(SpecialList::Gems, kBasicSpecials);
    for (int n = 1; n <= 11; ++n) {
        const QString s = QString::number(n);
        const bool flat = n >= 5 && n <= 7;
        const int grade = flat ? 3 : 2;
        const int normalQty = n == 1 ? 0 : n <= 4 ? 7 : flat ? 2 : 5;
        const int specialQty = n <= 4 ? 0 : flat ? 3 : 8;
        setGrade(settings, "cb2BN" + s, "edt2BN" + s, grade, normalQty);
        setGrade(settings, "cb2BE" + s, "edt2BE" + s, grade, specialQty);
    }
    settings.endUpdate();
}

void applyBasicDimension(Settings &settings)
{
    settings.beginUpdate();
    for (int n = 1; n <= 7; ++n) {
        const QString s = QString::number(n);
        setGrade(settings, "cb1D" + s, "edt1D" + s, n == 1 ? 1 : n <= 4 ? 2 : 3, n <= 4 ? 9 : 3);
    }
    for (int n = 1; n <= 11; ++n) {
        const QString s = QString::number(n);
        const bool flat = n >= 5 && n <= 7;
        setGrade(settings, "cb2D" + s, "edt2D" + s, n <= 4 ? 1 : flat ? 3 : 2, flat ? 3 : 9);
    }
    settings.endUpdate();
}

QString chooseAndLoadProfile(Settings &settings, const QString &instancia, const QString &dispositivo,
                             QString *message)
{
    const QString recovered = store::recoverIfCorrupt();
    if (message)
        *message = recovered;
    if (instancia.isEmpty()) {
        LoadConfig(settings, dispositivo);
        return dispositivo;
    }
    if (profileExists(instancia)) {
        LoadConfig(settings, instancia);
    } else {
        // A new instance starts from the device's settings, or from the defaults.
        if (profileExists(dispositivo))
            LoadConfig(settings, dispositivo);
        else
            CarregarPadrao(settings);
        SaveConfig(settings, instancia);
    }
    return instancia;
}

QString placeText(PlaceText which, const QString &idioma)
{
    const QString lang = idioma.toUpper();
    const int col = lang == "EN" ? 0 : lang == "PT" ? 1 : lang == "ES" ? 2 : 3;
    static const char *const texts[5][4] = {
        {"Choose a place between 0 and 9 where all program settings will be saved:",
         "Escolha um lugar entre 0 e 9 onde firarão salvos todas configurações do programa:",
         "Elija un lugar entre 0 y 9 donde se guardarán todas las configuraciones del programa:",
         "모든 프로그램 설정이 저장 될 0에서 9 사이의 장소를 선택하십시오:"},
        {"Choose a place between 0 and 9 where the program settings were previously saved:",
         "Escolha um lugar entre 0 e 9 onde previamente foram salvos as configurações do programa:",
         "Elija un lugar entre 0 y 9 donde la configuración del programa se guardó previamente:",
         "프로그램 설정이 이전에 저장된 0에서 9 사이의 장소를 선택하십시오:"},
        {"Enter a number between 0 and 9. The settings have not been saved.",
         "Digite um número entre 0 e 9. As configurações não foram salvas.",
         "Ingrese un número entre 0 y 9. La configuración no se ha guardado.",
         "0에서 9 사이의 숫자를 입력하십시오. 설정이 저장되지 않았습니다."},
        {"Enter a number between 0 and 9. The settings have not been loaded.",
         "Digite um número entre 0 e 9. As configurações não foram carregadas.",
         "Ingrese un número entre 0 y 9. La configuración no se ha cargado.",
         "0에서 9 사이의 숫자를 입력하십시오. 설정이로드되지 않았습니다."},
        {"No settings found in place ", "Não foram encontradas configurações no lugar ",
         "No se encontraron configuraciones en el lugar ", "장소에 설정이 없습니다 "},
    };
    return QString::fromUtf8(texts[static_cast<int>(which)][col]);
}

std::optional<QString> parsePlace(const QString &answer)
{
    QString digits;
    for (const QChar c : answer)
        if (c >= '0' && c <= '9')
            digits += c;
    if (digits.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qlonglong n = digits.toLongLong(&ok);
    if (!ok || n > 9)
        return std::nullopt;
    return digits; // "05" and "5" are different places
}

PlaceResult savePlace(const Settings &settings, const QString &answer, const QString &idioma)
{
    const auto place = parsePlace(answer);
    if (!place)
        return {false, {}, placeText(PlaceText::SaveRefused, idioma)};
    SaveConfig(settings, *place);
    return {true, *place, Translations::instance().text(150, idioma) + *place};
}

PlaceResult loadPlace(Settings &settings, const QString &answer, const QString &profile, const QString &idioma)
{
    const auto place = parsePlace(answer);
    if (!place)
        return {false, {}, placeText(PlaceText::LoadRefused, idioma)};
    if (!profileExists(*place))
        return {false, *place, placeText(PlaceText::NotFound, idioma) + *place};
    LoadConfig(settings, *place);
    SaveConfig(settings, profile);
    return {true, *place, Translations::instance().text(151, idioma)};
}

} // namespace qv::config
