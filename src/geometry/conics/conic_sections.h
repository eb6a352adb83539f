// The calculation of the conic sections with midpoint formula: the conic read from its page and fields
// (or the demonstration points), its characteristic values, the curve points, tangents, normals and
// curvature at an analysis position, and the intersection points with a straight line. The result is
// the label texts in the order the window writes them and the values the painters draw from.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>

#include "core/types.h"

namespace kv {

enum class ConicKind : quint8 { Hyperbola, Ellipse, Parabola };

// The pages by the number of their tab sheet (TabSheet1 … TabSheet6).
inline constexpr int kHyperbolaExplicitSheet = 1;
inline constexpr int kEllipseExplicitSheet = 2;
inline constexpr int kHyperbolaParametricSheet = 3;
inline constexpr int kEllipseParametricSheet = 4;
inline constexpr int kParabolaExplicitSheet = 5;
inline constexpr int kParabolaParametricSheet = 6;

ConicKind KindOfSheet(int sheet);
bool ParametricSheet(int sheet);
// "no hyperbola", "no ellipse", "no parabola": the argument of message 121.
QString NoConicText(ConicKind kind);

// The numbers of the window's fields, as the window read them.
struct ConicFieldValues {
  Extended a = 0, b = 0, zahl = 0;                // Ed_A, Ed_B, Ed_Zahl
  Extended slope = 0, intercept = 0;              // Ed_Ger_X, Ed_Ger_B
  Extended p1x = 0, p1y = 0, p2x = 0, p2y = 0;    // Ed_P1X (also the analysis position), Ed_P1Y, Ed_P2X, Ed_P2Y
  Extended c = 0, d = 0;                          // Ed_C, Ed_D: the centre or vertex in axis-parallel position
  QString p1xText;                                // Ed_P1X as typed, blanks removed: named when it has no point
};
using ConicField = Extended ConicFieldValues::*;

// What a running demonstration gives instead of the fields.
struct ConicDemoValues {
  quint8 number = 0;                // the running demonstration; 0 none
  std::array<double, 4> x{}, y{};   // the first four demonstration points
  bool parabola = false;            // the panel's "Parabola" (horizontal) is checked (Rb_Parabel)
  bool parabolaVertical = false;    // the panel's "Parabola vertical" is checked
  int slopePosition = 0;            // the panel's slope scroll bar, -100 to 100
};

struct ConicInput {
  int mode = 0;         // 0: with a straight line, 1: at an analysis position
  int sheet = kHyperbolaExplicitSheet;
  int orientation = 1;  // the checked parabola button Rb_Parab1 … Rb_Parab4
  bool twoPoint = false;  // the straight line by two points (Rb_Zweipkt), else by slope and intercept
  ConicFieldValues fields;
  ConicDemoValues demo;
  // The conic in axis-parallel position: its centre or vertex is (Ed_C, Ed_D), and the analysis runs
  // at u = x0 - C with the feet on the centre line y = D (mode 1 only).
  bool axisParallel = false;
};

// The conic as read: working values and characteristic values.
struct ConicValues {
  ConicKind kind = ConicKind::Hyperbola;
  Extended A = 0, B = 0, Z = 0;  // as typed; the parametric pages give a², b² and 1
  Extended fieldA = 0, fieldB = 0;  // the two fields of a parametric page
  Extended a2 = 0, b2 = 0;       // A·Z and B·Z
  Extended halfA = 0, halfB = 0, param = 0, linearEcc = 0, numericEcc = 0;
  Extended p = 0;                // the signed parameter of the parabola
  Extended t = 0;                // the factor of the parametric parabola
  bool vertical = false;         // the parabola X^2 = 2pY
  // The hyperbola X²/a² - Y²/b² = -1 (A·Z and B·Z both negative): it opens along y, its vertices
  // (0/±b) and foci (0/±e) on the y-axis; a stays the half-axis along x.
  bool opensAlongY = false;
};

// The values a run leaves for the Graph step and the painters; they keep what a run does not write.
struct ConicLinesState {
  QStringList pointsX, pointsY;
  double halfAxisA = 0, halfAxisB = 0;
  quint8 opensAlongY = 0;  // the hyperbola of the last run opens along y
  double slope = 0, intercept = 0;
  quint8 inputRejected = 0;
  double asymptoteSlope1 = 0, asymptoteSlope2 = 0;
  double asymptoteShiftX = 0, asymptoteShiftY = 0;
  quint8 verticalLine = 0;
  quint8 analysisDefined = 0;
  quint8 tangentVertical = 0;
  quint8 normalVertical = 0;
  // [0] the level of an axis-parallel normal, [1], [2] slope and intercept of tangent 1, [3], [4] of
  // tangent 2, [5] … [8] of the two normals.
  std::array<double, 9> pointLines{};
  // P1.x, F.x, P1.y, F.y, P2.x, P2.y: the two curve points and the foot of their tangents (normals).
  std::array<double, 6> tangentPath{}, normalPath{};
};

// One write to a result label, in the order of the run.
struct ConicLabelWrite {
  enum Kind : quint8 { Text, Show, Hide };
  QString label;
  Kind kind = Text;
  QString text;
};

struct ConicResult {
  bool rejected = false;
  int message = 0;        // a catalogue message to show (121), 0 none
  QString messageArg;
  ConicValues values;
  QList<ConicLabelWrite> writes;

  // The label's text and visibility after the writes; nothing when the run did not touch it.
  std::optional<QString> Text(const QString& label) const;
  std::optional<bool> Visible(const QString& label) const;
};

// The infinity sign of an infinite length.
QString InfinityText();
// The first asymptote y = m·(x - C) + D as the axis-parallel window shows it; the second is the same
// text with "Y = -" in place of the leading "Y = ".
QString AsymptoteText(Extended m, Extended c, Extended d);
// The line y = k·x + d as the labels show it, small coefficients with their significant digits; an
// intercept within the rounding noise of terms of size dScale is 0.
QString LineEquationText(Extended k, Extended d, Extended dScale = 0);
// prefix, x, "/", y, ")"; a coordinate that is not 0 keeps four significant digits unless it is the
// rounding noise of a point of that size or of `scale`.
QString PointText(const QString& prefix, Extended x, Extended y, Extended scale = 0);

// The fields a run of `input` takes its numbers from, in the order the window reads them; none while a
// demonstration gives the numbers.
QList<ConicField> ConicFieldsRead(const ConicInput& input);
// The conic of the active page.
ConicValues ReadConic(const ConicInput& input);

// The whole run of "&Calculate": the input checks, then mode 1 (the analysis position) or mode 0 (the
// intersection with the straight line). `state` is changed as the run goes; a run that is rejected for a value with no
// real result leaves it as it was but for the rejected flag.
ConicResult CalculateConic(const ConicInput& input, ConicLinesState& state);

// ---- The graph ----------------------------------------------------------------------------------

// What the terms of the graph are made of.
struct ConicGraphInput {
  int mode = 0;
  int sheet = kHyperbolaExplicitSheet;
  int orientation = 1;
  double halfA = 0, halfB = 0;  // the half-axes of the last run
  bool opensAlongY = false;     // the hyperbola of the last run opens along y
  Extended p = 0;               // the number in Ed_Zahl
  QString tText;                // the text of Ed_B
  // The window in axis-parallel position: the centre's offsets (the numbers of Ed_C and Ed_D, written as
  // their texts) are joined to the terms, and its explicit parabola opens by the sign of p.
  bool axisParallel = false;
  Extended c = 0, d = 0;
  QString cText, dText;
};

// An offset joined to a term: "+" and the trimmed text for a positive value, the trimmed text for a
// negative one, nothing for 0.
QString JoinedOffset(Extended value, const QString& text);

// A number of a term, plain decimals (a formula reads no exponent): 5, or more for five significant digits
// of a small value (0.00012340).
QString GraphNumberText(Extended x);
// The terms in K of the conic's curves, the x term and then the y term of each curve (two curves for the
// hyperbola, one per branch).
QStringList ConicGraphTerms(const ConicGraphInput& input);

}  // namespace kv
