// Pieces the algebra windows share: the top panel, the menu bar, the print menu, the affine maps' worked examples.
#pragma once

#include <QString>
#include <Qt>
#include <array>
#include <functional>

#include "frames/window_parts.h"
#include "platform/widget_declarations.h"

namespace kv {

class NamedActions;

// The menu bar "bsSkinMainMenuBar1" of `owner` at the top of `root`.
QMenuBar* NewAlgebraMenuBar(QWidget* owner, QLayout* root);
// "&Print" (Drucken2): "Print preview" and a separator when `preview` is given, then the copy and print items.
QMenu* AddAlgebraPrintMenu(QWidget* owner, NamedActions& items, QMenuBar* bar, std::function<void()> preview = {});
// "Copy to clipboard" and "Print window" of `owner`.
void AddCopyAndPrintWindowItems(QWidget* owner, NamedActions& items, QMenu* print);

// The menu "Beispiele1" of the affine maps: "Example &1 numerically" … "&3", a separator and "Example &1
// graphically" … "&4" (named `graphicalNames`); `numeric` gets 1 to 3, `graphical` its item and 1 to 4.
QMenu* AddAffineExamplesMenu(QWidget* owner, NamedActions& items, QMenuBar* bar, const QString& caption,
                             const std::array<const char*, 4>& graphicalNames, std::function<void(int number)> numeric,
                             std::function<void(QAction* item, int number)> graphical);

}  // namespace kv
