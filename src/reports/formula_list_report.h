// The saved-formula list reports of the report object: a centred title over one formula per row, the
// rows read from the calling window's formula list box while the report runs.
#pragma once

#include <QString>
#include <functional>

#include "reports/print_modes.h"

namespace kv {

inline constexpr int kFormulasIIPrintMode = 0;  // "Mathematical functions II"
inline constexpr int kFormulasIPrintMode = 1;   // "Mathematical functions I"

QString ExplicitFormulaListTitle();  // "Saved formulae in explicit form"

// The row of a saved-formula list mode: Rep_1 with a page header 40 high whose centred title is
// `title()`, every other header and detail label off but the column-1 cell, which prints each item of
// `box` after a blank. A box that is gone prints no rows.
PrintModeRow SavedFormulaListMode(int mode, ListBoxSource box, std::function<QString()> title);

// Registers that row (replacing one of the same mode).
void RegisterSavedFormulaListMode(int mode, ListBoxSource box, std::function<QString()> title);

}  // namespace kv
