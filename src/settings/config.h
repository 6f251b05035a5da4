#pragma once
// Saving and loading the settings record of a profile in the store, the built-in defaults, the
// profile choice at start-up and the ten numbered places.
//
// Store layout (key paths and value names are what earlier versions wrote and must stay):
//   Software/Quorvantix/Configs/<profile or place>/<control name>   one value per control:
//     ticks and radio buttons int 1/0, lists and radio groups int item index (-1 none), edits
//     string, spins int, time pickers double (fraction of a day)
//   .../TipoRune<n>, Tipo<n>, TipoGem<n> (n 1..23), Leader<n> (n 1..6)   int 1/0
//   .../listnomes<i> (i 0..1), NomesRecentes<i> (i 0..9)                 string
#include "settings/settings.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace qv::config {

QString configsPath();                     // "Software/Quorvantix/Configs"
QString profilePath(const QString &slot);  // configsPath() + "/" + slot
// A profile or place name is used as one key of the store: empty names and names with key
// separators or control characters are refused.
bool isUsableSlot(const QString &slot);
bool profileExists(const QString &slot);   // the key holds at least one value
// The profile of a session: the instance name when set, else the device.
QString profileName(const QString &instancia, const QString &dispositivo);

void SaveConfig(const Settings &settings, const QString &slot);

enum class LoadMode {
    Window,   // as the window loads: missing special-set ticks are written back to the store
    ReadOnly, // nothing is written (command-line dump)
};
struct LoadReport {
    bool opened = true;     // false: the slot name was unusable, nothing was read
    QStringList skipped;    // values of the wrong type, skipped (also logged)
    QString recovered;      // set when an unreadable settings file was put aside
};
LoadReport LoadConfig(Settings &settings, const QString &slot, LoadMode mode = LoadMode::Window);

// The built-in defaults on top of the current state.
void CarregarPadrao(Settings &settings);
// The "Load basic settings" values of the Rift Raid, Beasts and Dimension pages (without saving).
void applyBasicRiftGrinds(Settings &settings);
void applyBasicBeastGems(Settings &settings);
void applyBasicDimension(Settings &settings);

// Chooses and loads the profile after the start-up dialog: the instance's own profile when it
// exists; a new instance profile starts as a copy of the device's profile (or the defaults);
// without an instance the device's profile. Returns the profile name and, in `message`, a text
// for the user when the settings file had to be put aside.
QString chooseAndLoadProfile(Settings &settings, const QString &instancia, const QString &dispositivo,
                             QString *message = nullptr);

// ---- numbered places 0..9 ("Save settings" / "Load settings")
enum class PlaceText { SavePrompt, LoadPrompt, SaveRefused, LoadRefused, NotFound };
// Fixed texts in the language of `idioma`: "PT", "EN", "ES", anything else Korean.
QString placeText(PlaceText which, const QString &idioma);
// The place named by an answer: its digits ("a5" -> "5", "05" -> "05"); nothing when no digit
// is left or the digits read above 9.
std::optional<QString> parsePlace(const QString &answer);

struct PlaceResult {
    bool ok = false;     // true: information message; false: error message, nothing changed
    QString place;
    QString message;
};
PlaceResult savePlace(const Settings &settings, const QString &answer, const QString &idioma);
// Loads the place and makes it the profile's own (saved as `profile`).
PlaceResult loadPlace(Settings &settings, const QString &answer, const QString &profile, const QString &idioma);

} // namespace qv::config
