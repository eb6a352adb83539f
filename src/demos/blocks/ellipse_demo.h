// Demonstration 13, "Ellipse": an ellipse about the origin whose four vertices the user drags, with its
// centre, foci, axes and values.
#pragma once

#include <QString>

#include "graph2d/demonstration_table.h"

namespace kv {

inline constexpr int kEllipseHelpContext = 30008;

struct EllipseDemoValues {
  double a = 0, b = 0;  // half axes along x and y
  double e = 0;         // linear eccentricity
  double eta = 0;       // numerical eccentricity
  double p = 0;         // half parameter
  double area = 0, perimeter = 0;
  bool fociOnY = false;  // taller than wide: the foci lie on the y axis
};
// The values of the ellipse with the half axes a and b; the foci lie on the longer axis.
EllipseDemoValues EllipseMeasures(double a, double b);
// The numerical eccentricity as the value line writes it: three decimals, or where an eta below 1 reads
// 1.000 there, the decimals up to the first that is not a 9 (0.99992 of the half axes 8 and 0.1); below 0.1
// its six significant digits (0.000632456 of the half axes 5 and 4.999999).
QString EccentricityText(double eta);

void DrawEllipseDemonstration();
void InstallEllipseDemonstration();

}  // namespace kv
