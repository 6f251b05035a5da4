#pragma once
// The catalogue of the main window's input controls whose values are the user's settings. One
// table (controls.def) gives every control's name, kind, page, group, caption key, items, range
// and state at creation; the Settings model, the save/load routines, the window's pages and the
// command line are all built from it.
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

namespace qv {

enum class CtlKind { Check, Combo, ComboEx, RadioGroup, RadioButton, Edit, Spin, Time };

// Compile-time control names: Ctl::chkMagicShop, Ctl::rgClicks, ...
enum class Ctl : int {
#define QV_CTL(name, kind, page, group, tag, caption, items, min, max, initial) name,
#include "settings/controls.def"
#undef QV_CTL
};

struct ControlInfo {
    Ctl id;
    const char *name;
    CtlKind kind;
    const char *page;    // object name of the page, "tabConfigs/tsGeral" for a settings page
    const char *group;   // box on the page; radio buttons of one group exclude each other
    int tag;             // translation key of the caption, 0 = fixed caption
    const char *caption; // caption at creation (English)
    const char *items;   // list entries separated by '|'
    int min, max;        // spins: range; edits: max > 0 means digits only
    const char *initial; // state at creation

    QString objectName() const { return QString::fromLatin1(name); }
    QStringList itemList() const;
    bool isIndexKind() const { return kind == CtlKind::Combo || kind == CtlKind::ComboEx || kind == CtlKind::RadioGroup; }
    bool isBoolKind() const { return kind == CtlKind::Check || kind == CtlKind::RadioButton; }
    bool digitsOnly() const { return kind == CtlKind::Edit && max > 0; }
};

// Every control in window order (the order in which values are saved and loaded).
std::span<const ControlInfo> controlCatalogue();
const ControlInfo &controlInfo(Ctl id);
std::optional<Ctl> findControl(const QString &name);
int controlCount();
const char *kindName(CtlKind kind);

} // namespace qv
