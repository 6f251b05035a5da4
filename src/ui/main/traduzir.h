#pragma once
// Applies the numbered texts to a window's widgets by their "tag" property (the entry number):
//   buttons and tick boxes: caption from the first text, hint from the second when there is one
//   labels, group boxes, radio buttons, tab pages: caption
//   radio groups: caption, and the items from the remaining texts with the selection kept
//   edit fields: placeholder text from the first text
// Any window can use it (main window, start-up dialog, editors).
#include <QString>

class QWidget;

namespace qv::ui {

constexpr const char *kTagProperty = "tag";

// Translates `root` and every widget below it into `language` ("PT", "EN", "ES", "KO"; any
// other code reads the Korean texts).
void translateWidgetTree(QWidget *root, const QString &language);

} // namespace qv::ui
