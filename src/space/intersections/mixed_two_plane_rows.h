// What the three windows of two planes in different forms share: the boxes of a plane in normal form,
// in point-direction form and as an equation, their one set of layouts, and the plane helpers their
// rows are made of.
#pragma once

#include "space/intersections/two_plane_window.h"

namespace kv {

// Plane `plane` (1, 2) in normal form with its point in Ed_<point> … and its normal in Ed_<point + 3> ….
PlaneBoxRow MixedNormalBox(int plane, int point);
// Plane `plane` in point-direction form: point, first and second direction from Ed_<first> on.
PlaneBoxRow MixedPointDirectionBox(int plane, int first);
// Plane `plane` as the equation a·X + b·Y + c·Z = d in Ed_<first> … Ed_<first + 3>.
PlaneBoxRow MixedEquationBox(int plane, int first);

// The one set of layouts of the mixed windows.
const std::array<TwoPlaneLayout, 8>& MixedTwoPlaneLayouts();

// The frame row of a mixed window: CommonTwoPlaneRow with the fields in tab order, the layout names
// (the boxes and Ed_1 … Ed_<fieldCount>), the box, details items and presets of all three windows.
TwoPlaneRow MixedTwoPlaneRow(const QString& windowClass, const QString& caption, int printMode, int sceneCode,
                             const QStringList& tabOrder, int fieldCount);

// The equation a, b, c, d in Ed_<first> … Ed_<first + 3>.
std::array<Extended, 4> MixedEquation(const TwoPlaneValues& values, int first);
// a, b and c not all 0.
bool EquationDefined(const std::array<Extended, 4>& abcd);
// The normal n in Ed_<first> … is not the zero vector.
bool NormalDefined(const TwoPlaneValues& values, int first);
// The directions in Ed_<first> … and Ed_<first + 3> … span a plane.
bool DirectionsDefined(const TwoPlaneValues& values, int first);

// The field texts Ed_<first> … Ed_<first + count - 1> of the open window `windowClass`.
QStringList MixedPlaneTexts(const QString& windowClass, int first, int count);

}  // namespace kv
