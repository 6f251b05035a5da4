#include "runes/descriptor.h"

namespace qv {
namespace {

bool allDigits(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

MarkState mark(const QString &field, int width, int low, int high)
{
    if (field.size() != width)
        return MarkState::Invalid;
    if (field == QString(width, QLatin1Char('X')))
        return MarkState::Unreadable;
    if (field == QString(width, QLatin1Char('0')))
        return MarkState::Zero;
    if (!allDigits(field))
        return MarkState::Invalid;
    const int code = field.toInt();
    return code >= low && code <= high ? MarkState::Valid : MarkState::Invalid;
}

bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// 1-based position `pos` must hold `literal`.
bool expect(const QString &text, int pos, const char *literal, QString *error)
{
    const QLatin1String lit(literal);
    if (text.mid(pos - 1, lit.size()) != lit)
        return fail(error, QStringLiteral("expected \"%1\" at position %2").arg(lit).arg(pos));
    return true;
}

// Entries "Sub<line><...>" from `from` (0-based) to the end; each body is handed to `take`.
template <typename Take>
bool splitSubs(const QString &text, int from, QString *error, Take take)
{
    const QString rest = text.mid(from);
    if (rest.isEmpty())
        return true;
    if (!rest.startsWith(QLatin1String("Sub")))
        return fail(error, QStringLiteral("expected \"Sub\" at position %1").arg(from + 1));
    const QStringList bodies = rest.mid(3).split(QLatin1String("Sub"));
    if (bodies.size() > 4)
        return fail(error, QStringLiteral("more than four substat entries"));
    for (const QString &body : bodies)
        if (!take(body))
            return false;
    return true;
}

} // namespace

QString twoDigits(int code) { return QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0')); }
QString subValueText(int value) { return twoDigits(value); }

QString RuneDescriptor::toString() const
{
    QString s = QStringLiteral("Tipo") + set + QStringLiteral("Raridade") + rarity + QStringLiteral("Slot") +
                slot + QStringLiteral("Star") + star + QStringLiteral("Main") + main;
    for (const RuneSubEntry &e : subs)
        s += QStringLiteral("Sub%1%2").arg(e.line).arg(e.stat) + e.value;
    return s;
}

std::optional<RuneDescriptor> RuneDescriptor::parse(const QString &text, QString *error)
{
    if (text.size() < 31) {
        fail(error, QStringLiteral("too short for a rune descriptor (%1 characters, at least 31)").arg(text.size()));
        return std::nullopt;
    }
    if (!expect(text, 1, "Tipo", error) || !expect(text, 7, "Raridade", error) || !expect(text, 16, "Slot", error) ||
        !expect(text, 21, "Star", error) || !expect(text, 26, "Main", error))
        return std::nullopt;
    RuneDescriptor d;
    d.set = text.mid(4, 2);
    d.rarity = text.mid(14, 1);
    d.slot = text.mid(19, 1);
    d.star = text.mid(24, 1);
    d.main = text.mid(29, 2);
    const bool ok = splitSubs(text, 31, error, [&](const QString &body) {
        // <line digit><stat digit><value of two or more digits>
        if (body.size() < 4 || !allDigits(body))
            return fail(error, QStringLiteral("malformed substat entry \"Sub%1\"").arg(body));
        const int line = body.mid(0, 1).toInt();
        if (line < 1 || line > 4)
            return fail(error, QStringLiteral("substat line %1 outside 1..4").arg(line));
        for (const RuneSubEntry &e : d.subs)
            if (e.line >= line)
                return fail(error, QStringLiteral("substat lines out of order"));
        d.subs.append({line, body.mid(1, 1).toInt(), body.mid(2)});
        return true;
    });
    if (!ok)
        return std::nullopt;
    return d;
}

MarkState RuneDescriptor::setState() const { return mark(set, 2, 1, 23); }
MarkState RuneDescriptor::rarityState() const { return mark(rarity, 1, 1, 3); }
MarkState RuneDescriptor::slotState() const { return mark(slot, 1, 1, 6); }
MarkState RuneDescriptor::starState() const { return mark(star, 1, 5, 6); }
MarkState RuneDescriptor::mainState() const { return mark(main, 2, 1, 11); }

const RuneSubEntry *RuneDescriptor::line(int lineNumber) const
{
    for (const RuneSubEntry &e : subs)
        if (e.line == lineNumber)
            return &e;
    return nullptr;
}

QString PowerUpDescriptor::toString() const
{
    return QStringLiteral("Tipo") + set + QStringLiteral("Slot") + slot + QStringLiteral("Main") + main;
}

std::optional<PowerUpDescriptor> PowerUpDescriptor::parse(const QString &text, QString *error)
{
    if (text.size() != 17) {
        fail(error, QStringLiteral("a power-up descriptor has 17 characters, not %1").arg(text.size()));
        return std::nullopt;
    }
    if (!expect(text, 1, "Tipo", error) || !expect(text, 7, "Slot", error) || !expect(text, 12, "Main", error))
        return std::nullopt;
    PowerUpDescriptor d;
    d.set = text.mid(4, 2);
    d.slot = text.mid(10, 1);
    d.main = text.mid(15, 2);
    return d;
}

MarkState PowerUpDescriptor::setState() const { return mark(set, 2, 1, 23); }
MarkState PowerUpDescriptor::slotState() const { return mark(slot, 1, 1, 6); }
MarkState PowerUpDescriptor::mainState() const { return mark(main, 2, 1, 11); }

QString ArtifactDescriptor::toString() const
{
    QString s = QStringLiteral("Tipo") + type + QStringLiteral("Raridade") + rarity + QStringLiteral("Main") + main;
    for (const ArtifactSubEntry &e : subs)
        s += QStringLiteral("Sub%1").arg(e.line) + e.code;
    return s;
}

std::optional<ArtifactDescriptor> ArtifactDescriptor::parse(const QString &text, QString *error)
{
    if (text.size() < 19) {
        fail(error, QStringLiteral("too short for an artifact descriptor (%1 characters, at least 19)").arg(text.size()));
        return std::nullopt;
    }
    if (!expect(text, 1, "Tipo", error) || !expect(text, 6, "Raridade", error) || !expect(text, 15, "Main", error))
        return std::nullopt;
    ArtifactDescriptor d;
    d.type = text.mid(4, 1);
    d.rarity = text.mid(13, 1);
    d.main = text.mid(18, 1);
    const bool ok = splitSubs(text, 19, error, [&](const QString &body) {
        if (body.size() != 3 || !allDigits(body))
            return fail(error, QStringLiteral("malformed artifact substat entry \"Sub%1\"").arg(body));
        d.subs.append({body.mid(0, 1).toInt(), body.mid(1)});
        return true;
    });
    if (!ok)
        return std::nullopt;
    return d;
}

} // namespace qv
