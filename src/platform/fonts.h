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
// program's texts give it), bold when asked.
QFont ProgramFont(const QString& family, int pixelHeight, bool bold = false);
// The same with smoothed edges, for the small bold texts of the object lists: the substitutes' bold faces
// drawn without smoothing at 11 pixels double their strokes, so that "1.000" reads like "1.0000".
QFont SmoothProgramFont(const QString& family, int pixelHeight, bool bold = false);

}  // namespace kv
