// The fonts the program's texts name ("MS Sans Serif", "Arial", "Symbol", ...) mapped once to fonts
// a Linux desktop has.
#pragma once

#include <QFont>
#include <QString>

namespace kv {

// Registers the substitutions with Qt, so a QFont of a named family finds an installed one.
// Called once at start; calling it again does nothing.
void InstallFontSubstitutions();

// A font of `family` at `pixelHeight` pixels (the character height without internal leading, as the
// program's texts give it), bold when asked. Every text of the program is drawn in such a font, without
// smoothing, as the layers that combine pixels by AND and XOR need.
QFont ProgramFont(const QString& family, int pixelHeight, bool bold = false);

// The face a printed page uses for `family`: smoothed on paper, the faces with the widths of the fonts
// the page layouts were made for (Liberation's); other families as they are.
QString PrintFamily(const QString& family);

}  // namespace kv
