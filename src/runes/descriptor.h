#pragma once
// The text forms in which a rune or an artifact read from the screen is handed to the judges.
// They are read by character position, so the field widths are part of the format:
//   rune:      Tipo<set 2>Raridade<rarity 1>Slot<slot 1>Star<star 1>Main<main 2>{Sub<line><stat><value 2+>}
//   power-up:  Tipo<set 2>Slot<slot 1>Main<main 2>
//   artifact:  Tipo<type 1>Raridade<rarity 1>Main<main 1>{Sub<line><code 2>}
// Readers write "X"/"XX" for a mark they could not recognise and "0"/"00" for one that read as zero.
#include <QList>
#include <QString>
#include <optional>

namespace qv {

enum class MarkState {
    Valid,      // a code that has a filter column
    Unreadable, // "X" / "XX"
    Zero,       // "0" / "00"
    Invalid,    // anything else (an OCR letter where a digit belongs, a code out of range)
};

struct RuneSubEntry {
    int line = 0;    // 1..4, position of the substat line from the top
    int stat = 0;    // stat digit (1..8 for judged substats)
    QString value;   // at least two digits; "00" when the value was not recognised
    int number() const { return value.toInt(); }
};

struct RuneDescriptor {
    QString set = QStringLiteral("XX"); // two characters
    QString rarity = QStringLiteral("X");
    QString slot = QStringLiteral("X");
    QString star = QStringLiteral("5");
    QString main = QStringLiteral("XX"); // two characters
    QList<RuneSubEntry> subs;            // in line order

    QString toString() const;
    // Parses by position. Returns nullopt (and a reason) when the fixed literals or a substat entry
    // are not where they belong; field contents are not judged here (see the *State functions).
    static std::optional<RuneDescriptor> parse(const QString &text, QString *error = nullptr);

    MarkState setState() const;
    MarkState rarityState() const;
    MarkState slotState() const;
    MarkState starState() const;
    MarkState mainState() const;
    // The entry of a substat line, nullptr when the line is not in the descriptor.
    const RuneSubEntry *line(int lineNumber) const;
};

// Two-digit code text: 1 -> "01".
QString twoDigits(int code);
// A substat value as the readers write it: at least two digits, zero-padded.
QString subValueText(int value);

struct PowerUpDescriptor {
    QString set = QStringLiteral("XX");
    QString slot = QStringLiteral("X");
    QString main = QStringLiteral("XX");

    QString toString() const;
    static std::optional<PowerUpDescriptor> parse(const QString &text, QString *error = nullptr);
    MarkState setState() const;
    MarkState slotState() const;
    MarkState mainState() const;
};

struct ArtifactSubEntry {
    int line = 0;
    QString code; // two digits 01..40
};

struct ArtifactDescriptor {
    QString type = QStringLiteral("X");
    QString rarity = QStringLiteral("X");
    QString main = QStringLiteral("X");
    QList<ArtifactSubEntry> subs;

    QString toString() const;
    static std::optional<ArtifactDescriptor> parse(const QString &text, QString *error = nullptr);
};

} // namespace qv
