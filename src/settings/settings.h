#pragma once
// The user's settings: the state of every catalogued control of the main window (value, item
// list, enabled, visible) plus the lists stored by hand (special sets, leader skills, invite
// names). The engine reads it, the window binds its widgets to it, the store loads and saves it.
// Dependent-control rules (what is enabled or shown because of what) live here too, so they
// hold whether or not a window exists.
#include "settings/controls.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTime>
#include <vector>

namespace qv {

// The three 23-entry tick lists of rune sets and their stored value names.
enum class SpecialList {
    Runes,  // chkListRuneEspeciais, "TipoRune"n: special sets of the fixed rune filter
    Grinds, // chkRiftEspeciais, "Tipo"n: special sets for grinds
    Gems,   // chkBeastsEspeciais, "TipoGem"n: special sets for gems
};

class Settings : public QObject {
    Q_OBJECT
public:
    static constexpr int kSpecialCount = 23;
    static constexpr int kLeaderCount = 6;
    static constexpr int kMaxInviteNames = 2;
    static constexpr int kRecentNamesStored = 10;

    explicit Settings(QObject *parent = nullptr);

    // Values by kind: tick boxes and radio buttons; lists and radio groups (-1 = none); edits;
    // spins; time pickers. Setters clamp like the window's controls do and emit valueChanged.
    bool checked(Ctl id) const;
    int index(Ctl id) const;
    QString text(Ctl id) const;
    int number(Ctl id) const;
    QTime time(Ctl id) const;
    void setChecked(Ctl id, bool on);
    void setIndex(Ctl id, int index);
    void setText(Ctl id, const QString &text);
    void setNumber(Ctl id, int value);
    void setTime(Ctl id, const QTime &time);
    // Text of the selected item ("" when none).
    QString currentItem(Ctl id) const;

    QStringList items(Ctl id) const;
    // Replaces a list's items; the selection stays when it is still a valid index.
    void setItems(Ctl id, const QStringList &items);
    bool enabled(Ctl id) const;
    bool visible(Ctl id) const;
    void setEnabled(Ctl id, bool on);
    void setVisible(Ctl id, bool on);
    // Window parts that are not stored but follow the rules: "gpMagicShop", "retGateway",
    // "retGatewayBeasts", "retGatewayDim", "RetGatewayRift", "chkRiftLider", "listNomes",
    // "btnAddNome", "gbGrade", "gpHorariosADB". Unknown names are enabled and visible.
    bool elementEnabled(const QString &name) const;
    bool elementVisible(const QString &name) const;

    // Hand-stored lists.
    bool special(SpecialList list, int i) const; // i = 0..22
    void setSpecial(SpecialList list, int i, bool on);
    void setSpecials(SpecialList list, const QList<int> &ticked); // exactly these ticked
    bool leader(int i) const;                                     // i = 0..5: Res Def Crit Atk Spd HP
    void setLeader(int i, bool on);
    QStringList inviteNames() const { return listNomes_; }        // listNomes, at most 2
    void setInviteNames(const QStringList &names);
    QStringList recentNames() const { return recentNames_; }      // NomesRecentes, newest first
    void setRecentNames(const QStringList &names);
    // Appends names that are not in the list yet (compared without letter case).
    void appendRecentNames(const QStringList &names);
    static const QStringList &specialSetNames();
    static const QStringList &leaderNames();
    static QString specialValueName(SpecialList list, int i); // "TipoRune1" ... "TipoGem23"

    // One control's value as text: ticks 1/0, list index, edit text, spin number, time HH:MM:SS.
    QString valueText(Ctl id) const;
    // Sets a control (or a hand-stored tick "TipoRune"n, "Tipo"n, "TipoGem"n, "Leader"n) from
    // text. Refuses an unknown name or a value outside the control's range, with the reason.
    bool setFromText(const QString &name, const QString &value, QString *error);

    // Every control back to its state at creation, lists cleared.
    void resetToCreation();
    // Batch changes (loading): rules and click effects wait until the outermost endUpdate().
    void beginUpdate();
    void endUpdate();
    bool updating() const { return batch_ > 0; }
    // Recomputes the enabled/visible state of every rule-governed control and element.
    void applyDependentRules();

Q_SIGNALS:
    void valueChanged(qv::Ctl id);
    void stateChanged(qv::Ctl id); // items, enabled or visible
    void elementChanged(const QString &name);
    void listsChanged();           // special sets, leaders, invite or recent names

private:
    struct State {
        bool on = false;
        int index = -1;
        int number = 0;
        QString text;
        QTime time;
        QStringList items;
        bool enabled = true;
        bool visible = true;
    };
    struct Element {
        bool enabled = true;
        bool visible = true;
    };
    State &st(Ctl id) { return states_[static_cast<int>(id)]; }
    const State &st(Ctl id) const { return states_[static_cast<int>(id)]; }
    void userEffects(Ctl id);
    void changedValue(Ctl id);
    void setState(Ctl id, bool enabled, bool visible);
    void setEnabledRule(Ctl id, bool on) { setState(id, on, st(id).visible); }
    void setElement(const QString &name, bool enabled, bool visible);
    void forceChecked(Ctl id, bool on);

    std::vector<State> states_;
    QHash<QString, Element> elements_;
    std::vector<bool> specials_[3];
    std::vector<bool> leaders_;
    QStringList listNomes_;
    QStringList recentNames_;
    int batch_ = 0;
    bool inRules_ = false;
};

} // namespace qv
