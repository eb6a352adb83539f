// Affine maps of the plane: the figure and its image, the map from the fields or a standard preset,
// the chain of up to ten composed maps, the list lines and the "*.abb" figure files.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>

#include "graph2d/graph_state.h"  // AffineTransformCount

namespace kv {

inline constexpr int kAffinePointMax = 12;
inline constexpr int kAffineStepMax = 10;
inline constexpr int kAffineRotationPreset = 10;  // "Rotation about origin (45°)"

using AffinePoints = std::array<double, kAffinePointMax>;  // index 0 is point A

// ---- The single map --------------------------------------------------------------------------------

extern AffinePoints AffinePointX, AffinePointY;  // the figure
extern AffinePoints AffineImageX, AffineImageY;  // its image
extern std::array<double, 4> AffineMatrix;       // a11, a21, a12, a22
extern std::array<double, 2> AffineVector;       // b1, b2
extern quint8 AffinePointCount;                  // 1 to 12
extern bool AffineCalculationOk;
extern bool AffineGraphActive;     // the graph window is shown for either window
extern bool AffineGraphSingleMap;  // ... for the affine maps window (one map)
extern quint8 MultipleExampleNumber;

// ---- The chain -------------------------------------------------------------------------------------

extern quint8 PerformedSteps;  // 0 to 10
// 0 to PerformedSteps; the graph settings know it as AffineTransformCount.
inline quint8& ShownStep = AffineTransformCount;
extern std::array<double, 6> MatrixT1, MatrixT2;  // a11, a21, a12, a22, b1, b2
extern std::array<double, 6> ProductT1T2;         // r11, r21, r12, r22, r13, r23
extern AffinePoints OriginalPointX, OriginalPointY;  // the figure at step 1
extern std::array<AffinePoints, kAffineStepMax> StepImageX, StepImageY;  // [step - 1][point]

// ---- Presets and the map ---------------------------------------------------------------------------

struct AffinePreset {
  QString name;
  std::array<QString, 6> fields;  // a11, a12, a21, a22, b1, b2 as the fields show them
};
// The eleven standard transformations in list order.
const std::array<AffinePreset, 11>& AffinePresets();
// Whether the six field texts a11, a12, a21, a22, b1, b2 still give standard transformation `preset`
// (a print names a selected standard transformation only while the fields hold it).
bool AffineFieldsHoldPreset(const std::array<QString, 6>& fields, int preset);

// The map from the six field values a11, a12, a21, a22, b1, b2; in rotation mode the four matrix fields
// are angles in degrees (a11 = cos, a12 = sin, a21 = sin, a22 = cos). Stored as AffineMatrix, AffineVector.
struct AffineMapValues {
  std::array<double, 4> matrix{};  // a11, a21, a12, a22
  std::array<double, 2> vector{};
};
AffineMapValues AffineMapFromFields(const std::array<double, 6>& fields, bool rotationMode);

// The first point (0-based) that a later point within the first `count` repeats exactly.
std::optional<int> RepeatedAffinePoint(const AffinePoints& x, const AffinePoints& y, int count);
// Images of all twelve points under the map.
void MapAffinePoints(const AffineMapValues& map, const AffinePoints& x, const AffinePoints& y,
                     AffinePoints& imageX, AffinePoints& imageY);

// The point letter "A".."L" of point `index` (0-based).
QString AffinePointLetter(int index);
// The size of the terms of (x, y)'s image under `map`: what rounding noise in the image is measured against.
double AffineTermSize(const AffineMapValues& map, double x, double y);
// "Point A (0.500/0.500) -> Point A´ (2.500/0.500)"; `imageMark` follows the second letter. An image keeps
// four significant digits where three decimals would not (0.001·0.001 is no 0.000), unless it lies within
// the rounding noise of terms of size `termSize`.
QString AffinePointLine(int index, double x, double y, double imageX, double imageY, double termSize = 0,
                        const QString& imageMark = QStringLiteral("\u00B4"));
// The argument of message 117: "[x / y]".
QString AffineRepeatedPointArgument(double x, double y);

// ---- The chain -------------------------------------------------------------------------------------

// T1·T2 in homogeneous coordinates (T2 acts first); arguments and result a11, a21, a12, a22, b1, b2.
std::array<double, 6> ComposeAffineMaps(const std::array<double, 6>& t1, const std::array<double, 6>& t2);

// Whether another step may be performed (fewer than ten so far).
inline bool AffineStepAllowed() { return PerformedSteps < kAffineStepMax; }

// The texts of one map's six fields in row order: a11, a12, b1, a21, a22, b2.
using AffineRowTexts = std::array<QString, 6>;
// Values a11, a21, a12, a22, b1, b2 of the six fields' values in row order.
std::array<double, 6> AffineMapFromRows(const std::array<double, 6>& rows);

// Performs the next step with T1 and T2 on the current figure: counts it, stores the product, the figure
// after it and, at step 1, the figure as origin; appends its lines to the two lists. Needs
// AffineStepAllowed().
void PerformAffineStep(const AffineRowTexts& t1Rows, const std::array<double, 6>& t1,
                       const AffineRowTexts& t2Rows, const std::array<double, 6>& t2,
                       QStringList& transformations, QStringList& coordinates);

// The enabled states of "&back" and "&forward".
struct AffineStepButtons {
  bool back = false;
  bool forward = false;
};
AffineStepButtons AffineStepBack();
AffineStepButtons AffineStepForward();
// Forgets every step.
void ClearAffineSteps();

// ---- Files -----------------------------------------------------------------------------------------

inline constexpr int kAffineFileLines = 25;
// The values the number fields' mask "#99999,999" holds.
inline constexpr double kAffineFieldLowest = -99999.999, kAffineFieldHighest = 999999.999;

// `value` rounded to the fields' three decimals, or nothing when the fields cannot hold it.
std::optional<double> AffineFieldValue(double value);

// The 25 lines of a figure file from the 24 point values (x of A..L, then y of A..L) and the count; nothing,
// with the index of the point that failed, when a value is one the fields cannot hold.
std::optional<QStringList> AffineFileText(const std::array<double, 24>& points, int count, int* badPoint = nullptr);

struct AffineFigure {
  std::array<QString, 24> points;  // texts in the locale's separator
  int count = 0;
};
// A figure file's lines checked whole: 25 lines (blank lines after them ignored), 24 numbers in either
// separator that the fields can hold once rounded to their decimals, and a whole count from 1 to 12;
// nothing for any other file.
std::optional<AffineFigure> ParseAffineFile(const QStringList& lines);

}  // namespace kv
