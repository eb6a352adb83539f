// One plane of space converted into every form the details window shows: the point-direction form,
// the normal form, the coordinate equation, the points on the axes, the distance from the origin, the
// three points and the normal vector with its length. One conversion per form in which a window holds
// its plane; each takes the typed texts and the pass (the display texts the user and the print sheet
// read, or the legend texts the 3D picture reads) and returns the complete set of texts.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "core/types.h"

namespace kv {

// Display: three decimals (see PlaneDisplayText). Legend: FormatResultNumber with zero shown.
// SecondLegend: the legend format for the second plane of a two-plane window, whose normal vector is
// taken from its normal form rather than its coordinate form.
enum class PlaneDetailPass { Display, Legend, SecondLegend };

// Fixed notation with three decimals and at most 10 significant digits, fewer decimals where those end
// before the third (577350268.6, not 577350268.600; more decimals, or 6E-006, where a value that is not
// 0 would keep fewer than four significant digits), the locale's separator, no
// sign on a value that rounds to zero; from 10^10 on "3E015" (three exponent digits at least).
QString PlaneDisplayText(Extended x);
// The number text of a pass.
QString PlaneDetailNumber(PlaneDetailPass pass, Extended x);

// The texts of one conversion, keyed by the names of the display labels ("Lbl_X1", "Lbl_Formel"), and
// the plane's coordinate form a x + b y + c z = d.
struct PlaneDetailSet {
  QHash<QString, QString> texts;
  Extended a = 0, b = 0, c = 0, d = 0;
};

// The value labels of a set by their display names; the legend labels append "Graph", the second
// legend labels "Graph2".
const QStringList& PlaneDetailLabelNames();

// The conversions. Each is empty when a text is no number or the values define no plane.
// Normal form: r then n (six texts).
std::optional<PlaneDetailSet> NormalFormDetails(const QStringList& texts, PlaneDetailPass pass);
// Point-direction form: r, a, b (nine texts).
std::optional<PlaneDetailSet> PointDirectionDetails(const QStringList& texts, PlaneDetailPass pass);
// Coordinate form: a, b, c, d (four texts or four numbers).
std::optional<PlaneDetailSet> CoordinateFormDetails(const QStringList& texts, PlaneDetailPass pass);
std::optional<PlaneDetailSet> CoordinateFormDetails(const std::array<Extended, 4>& abcd, PlaneDetailPass pass);
// Three points P1, P2, P3 (nine texts); the three-point group shows the typed points.
std::optional<PlaneDetailSet> ThreePointDetails(const QStringList& texts, PlaneDetailPass pass);

// The coordinate equation and the three axis points of the set's a, b, c, d.
void EquationAndAxisTexts(PlaneDetailSet& set, PlaneDetailPass pass);
// The point r and the directions u and v of a plane's point-direction form, in this order.
using PlanePointDirections = std::array<Extended, 9>;

// The three points (r, r + u and r + v of the point-direction form, each rounded once, or the nine typed
// texts of three points when given) and the normal vector (with its length in the display pass).
void DeriveThreePointsAndNormal(PlaneDetailSet& set, PlaneDetailPass pass, const PlanePointDirections& pointDirections,
                                const QStringList* typedPoints = nullptr);

// "No intersection point with x-axis" (axis 0, 1, 2 for x, y, z).
QString NoAxisPointText(int axis);
// "The x-axis lies in the plane": its coefficient and d are 0.
QString AxisInPlaneText(int axis);

}  // namespace kv
