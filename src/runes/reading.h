#pragma once
// Rune readers: turn a rune shown by the game into a rune descriptor (runes/descriptor.h).
//  - VerificaRuna: the single-drop panel after a battle or a craft, by templates only;
//  - RastreiaRuna: the rune detail of the repeat-battle result list, title by OCR;
//  - RastreiaRunaInventario: the rune inventory's detail panel, by OCR;
//  - the power-up result panel and the inventory panel reads used by the power-up loop.
// Readers never fail: what they cannot recognise becomes the descriptor's marks ("X", "XX", "0",
// "00", an empty text). They work on the caller's current screenshot through RuneScreen and read
// text through an OcrSource (the process engine in the program, a scripted one in tests).
#include "runes/ocr.h"
#include "runes/ocrpolicy.h"
#include "vision/manifest.h"
#include "vision/screen.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace qv {

// What the readers need from the running engine.
struct RuneScreen {
    explicit RuneScreen(Screen &s) : screen(s) {}

    Screen &screen;                                      // template searches, fixed taps (ClicaMouseFixo)
    std::function<void(const QString &)> status;        // status bar, first panel
    // Called when a title matched no set keyword (set 11 by default) outside test mode: leaves a
    // picture for whoever wants to see what was misread.
    std::function<void()> unreadableTitle;
    int page = 0;          // active module index (3 Beasts, 6 Dimension)
    bool crafting = false; // a craft runs (the craft timer's tag is 1)
    int craftKind = 0;     // `TipoCraft`: 0, 3 or 6
    bool worldBoss = false; // `ExecutandoWorldBoss`
    bool testMode = false;  // `EhTeste`: no picture of an unreadable title

    // `FatorBeast`: the craft panel shows the rune 45 px higher, except during the world boss.
    int fatorBeast() const { return crafting && !worldBoss ? 45 : 0; }

    // The engine's view: its screen, status, page, craft timer tag, world boss flag and test mode.
    // The craft kind is the craft unit's to set.
};

// The power-up result panel's substat lines (present ones only hold text).
struct PowerUpPanelLines {
    bool fixedPresent = false;
    QString fixedLine;
    std::array<bool, 4> present{};
    std::array<QString, 4> lines;
};

// The inventory panel's substats for a sale decision.
struct InventoryPanelLines {
    QString fixedLine;
    std::array<QString, 4> lines;
    bool regrouped = false; // grouped values were switched off and the lines read again
};

class RuneReader {
public:
    RuneReader(RuneScreen screen, OcrSource &ocr) : s_(std::move(screen)), ocr_(ocr) {}

    QString VerificaRuna();
    QString RastreiaRuna();
    QString RastreiaRunaInventario();
    QString TituloRunaInventario();
    QString TituloRunaResults();
    QString MainStatusRunaUpada();      // "Main" + two digits
    QString MainStatusRunaInventario(); // "Main" + two digits
    // Star grade of the inventory panel as a number 6..1; 7 when no star template matched.
    int EstrelasRunaInventario();
    // Substat lines of the power-up result panel, with the progress shown in the status bar.
    PowerUpPanelLines SubstatusRunaUpada();
    // Fixed substat and lines of the inventory panel; taps the grouped-values switch when needed.
    InventoryPanelLines SubstatusRunaInventario();

private:
    bool sees(const TemplateSearch &t) const;
    QPoint find(const TemplateSearch &t) const;
    void titleChecked(const QString &title) const;
    void status(const QString &text) const;
    QString rarityTemplateReader() const;
    std::array<QString, 4> inventoryLines();

    RuneScreen s_;
    OcrSource &ocr_;
};

// Adds the readers' searches to the template manifest (once; later calls do nothing). It runs at
// start-up of every program that links the readers; a program that never calls a reader may call
// it to list them anyway.
bool registerRuneReadingSearches();

} // namespace qv
