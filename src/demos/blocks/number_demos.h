// The number demonstrations: the square root spiral (36), addition and subtraction on the number line
// (37), simple and compound interest (52), the digit zoom of a square root (53) or a fraction (54)
// and the roots of unity (55).
#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "core/types.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/view_transform.h"

namespace kv {

// The outer corners P1 .. Pn of the spiral's triangles: Pk lies at the distance √(k + 2) from the
// origin, its triangle's angle at the origin added to those before, starting at 45°.
std::vector<QPointF> SpiralPoints(int n);
// The equal-scaled view that the spiral of n steps opens on: its triangles, its arc and its points with
// a margin, in a drawing `aspect` times as high as wide (the view is square; the drawing shows its
// upper part), its edges on multiples of a round tenth of its width.
ViewEdges SpiralView(int n, double aspect);

// Simple interest I = n·K·p/100 and the compound balance A = K·(1 + p/100)^n.
struct InterestResult {
  Extended simple = 0, compound = 0;
};
InterestResult InterestValues(Extended capital, Extended ratePercent, Extended years);
// The simple interest and the compounded balance to the cent, for a capital and a rate in tenths (as the
// bars set them): exact for whole years up to 2000, where the extended power cannot tell a cent within
// its roundings of a half (61.2 at 12.7 % over 160 years is 12433058855.76499906); else from `v`.
struct InterestTexts {
  QString simple, compound;
};
InterestTexts InterestCentTexts(int capitalTenths, int rateTenths, Extended years, const InterestResult& v);

// One scale of the digit zoom: the value on the scale (0 to 10 below the top one), its integer part
// and the text of the number cut after the decimal shown (empty on the top scale).
struct DigitZoomRow {
  Extended value = 0;
  int digit = 0;
  QString truncated;
};
// The four scales for the number v0 from decimal s - 1 on (0: the number itself), read from its fixed
// text with 18 digits, in the decimal separator of the setting.
std::array<DigitZoomRow, 4> DigitZoomRows(Extended v0, int s);

// "z0 = 1.000", "z1 = -0.500+0.866j", ...: the n roots of unity with 3 decimals; an imaginary part
// that reads zero is left out.
QStringList UnitRootLines(int n);

// The blocks of 36, 37 and 52 to 55 and the panels of the number, distribution and vector
// demonstrations.
void RegisterNumberDemonstrations();

}  // namespace kv
