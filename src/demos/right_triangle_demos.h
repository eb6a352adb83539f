// The theorems of the right triangle on the semicircle figure: Pythagoras (2), the height formula (4)
// and Euclid's theorem (5).
#pragma once

#include "graph2d/demonstration_table.h"

class QWidget;

namespace kv {

class Canvas;

// The maroon letters a, b, h, q and p at the middles of BC, AC, FC, AF and FB, when the panel's
// "Sides" box is checked.
void DrawSideLetters(Canvas& canvas, const QWidget* panel, double r, double x0, double h);

void InstallRightTriangleDemonstrations();

}  // namespace kv
