/*
 * Solves two angle problems from field texts, leaving it to the caller to show the resulting texts
 * or message. Both turn the texts into whole thousandths of a degree, look up which fields are
 * given in a table, check the values and derive the remaining angles. The triangle solver goes
 * through its three interior angles, the circle solver through phi; typed fields keep their own
 * text.
 */
#include "geometry/circle_angles.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/number_text.h"
#include "core/text_files.h"

namespace kv {

namespace {

using C = AngleClass;

constexpr qint64 kFull = 180000;     // 180° in thousandths
constexpr qint64 kRight = 90000;     // 90°
constexpr qint64 kAcuteMost = 89999;  // 89.999°
constexpr qint64 kStraightMost = 179999;

// A given text in thousandths of a degree; nothing for a text that is no number.
std::optional<qint64> Thousandths(const QString& text) {
  const std::optional<double> value = NumberFromText(StripBlanks(text));
  if (!value) return std::nullopt;
  // Whole thousandths make the later sums and comparisons exact; rounding takes up the binary
  // error of a decimal such as 12.345.
  return qint64(std::llround(*value * 1000.0));
}

QString AngleText(qint64 thousandths) { return ShortText(Extended(thousandths) / 1000.0L, 15); }

bool Interior(AngleClass c) { return c == C::Gamma || c == C::Alpha || c == C::Beta; }

// The interior angle a field of this class fixes when it shows `value`.
qint64 FixedAngle(AngleClass c, qint64 value) { return Interior(c) ? value : kFull - value; }

AngleClass FixedClass(AngleClass c) {
  if (c == C::ExteriorA) return C::Alpha;
  if (c == C::ExteriorB) return C::Beta;
  return c;
}

}  // namespace

const std::array<AngleClass, kTriangleAngleFields>& TriangleFieldClasses() {
  static const std::array<AngleClass, kTriangleAngleFields> classes = {
      C::Gamma, C::Beta,      C::Alpha, C::Alpha,     C::Beta,      C::Gamma,     C::ExteriorA,
      C::Alpha, C::Alpha,     C::ExteriorA, C::Beta,  C::ExteriorB, C::ExteriorB, C::Beta};
  return classes;
}

// Each pair fixes two different interior angles, so the third follows from 180°. The exterior
// fields 7, 10, 12 and 13 are paired with Ed_1 alone. Order matters: the earliest pair wins when
// more fields are given, and its position plus 1 is reported as the result's pair.
const std::array<std::pair<int, int>, 36>& TriangleFieldPairs() {
  static const std::array<std::pair<int, int>, 36> pairs = {{
      {1, 2},  {1, 3},  {1, 4},  {1, 5},  {1, 7},  {1, 8},  {1, 9},  {1, 10}, {1, 11},
      {1, 12}, {1, 13}, {1, 14}, {2, 3},  {2, 4},  {2, 6},  {2, 8},  {2, 9},  {3, 5},
      {3, 6},  {3, 11}, {3, 14}, {4, 5},  {4, 6},  {4, 11}, {4, 14}, {5, 6},  {5, 8},
      {5, 9},  {6, 8},  {6, 9},  {6, 11}, {6, 14}, {8, 11}, {8, 14}, {9, 11}, {9, 14},
  }};
  return pairs;
}

bool AngleTextGiven(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

TriangleAngleResult SolveAngleTriangle(const std::array<QString, kTriangleAngleFields>& texts, bool fromGraphButton) {
  TriangleAngleResult result;
  std::array<bool, kTriangleAngleFields> given{};
  int count = 0;
  for (int i = 0; i < kTriangleAngleFields; ++i) count += (given[std::size_t(i)] = AngleTextGiven(texts[std::size_t(i)]));
  // The graph button skips this limit; with all 14 fields filled, the search below then takes Ed_1
  // and Ed_2.
  if (!fromGraphButton && count > 2) {
    result.message = 96;
    result.messageArgs = {QStringLiteral("2")};
    return result;
  }
  const auto& pairs = TriangleFieldPairs();
  int pairIndex = -1;
  for (int p = 0; p < int(pairs.size()) && pairIndex < 0; ++p)
    if (given[std::size_t(pairs[std::size_t(p)].first - 1)] && given[std::size_t(pairs[std::size_t(p)].second - 1)])
      pairIndex = p;
  if (pairIndex < 0) {
    result.message = 101;
    return result;
  }
  const std::size_t first = std::size_t(pairs[std::size_t(pairIndex)].first - 1);
  const std::size_t second = std::size_t(pairs[std::size_t(pairIndex)].second - 1);
  const std::optional<qint64> a = Thousandths(texts[first]);
  const std::optional<qint64> b = Thousandths(texts[second]);
  if (!a || !b) {
    result.message = 101;
    return result;
  }
  const auto& classes = TriangleFieldClasses();
  const AngleClass classA = classes[first], classB = classes[second];
  // Ed_1 = 60 and Ed_7 = 130 give gamma 60000 and alpha 180000 - 130000 = 50000, which leaves
  // 70000 for beta.
  const qint64 fixedA = FixedAngle(classA, *a), fixedB = FixedAngle(classB, *b);
  // An exterior angle of 180° or more fixes an interior angle of zero or less, which the sum test
  // alone could let pass.
  const bool exteriorTooWide = (!Interior(classA) && *a > kStraightMost) || (!Interior(classB) && *b > kStraightMost);
  if (exteriorTooWide || fixedA + fixedB > kStraightMost) {
    result.message = 97;
    return result;
  }

  std::array<std::optional<qint64>, 3> angles;  // gamma, alpha, beta
  // The slot is the enum value, so Gamma, Alpha and Beta must stay the first three enumerators in
  // this order.
  const auto slot = [](AngleClass c) { return std::size_t(FixedClass(c)); };
  angles[slot(classA)] = fixedA;
  angles[slot(classB)] = fixedB;
  for (std::optional<qint64>& angle : angles)
    if (!angle) angle = kFull - fixedA - fixedB;
  const qint64 gamma = *angles[0], alpha = *angles[1], beta = *angles[2];

  result.pair = pairIndex + 1;
  // The sum test has left the third angle at least 0.001°, so what is caught here is a typed
  // interior angle of zero or below.
  if (gamma <= 0 || alpha <= 0 || beta <= 0) {
    result.outcome = AngleOutcome::Impossible;
    result.texts[first] = texts[first];
    result.texts[second] = texts[second];
    return result;
  }
  for (std::size_t i = 0; i < std::size_t(kTriangleAngleFields); ++i) {
    const AngleClass c = classes[i];
    if (c == classA) {
      result.texts[i] = StripBlanks(texts[first]);
    } else if (c == classB) {
      result.texts[i] = StripBlanks(texts[second]);
    } else {
      qint64 value = 0;
      switch (c) {
        case C::Gamma: value = gamma; break;
        case C::Alpha: value = alpha; break;
        case C::Beta: value = beta; break;
        case C::ExteriorA: value = kFull - alpha; break;
        case C::ExteriorB: value = kFull - beta; break;
      }
      result.texts[i] = AngleText(value);
    }
  }
  // Put back after the loop, which has written these two fields without their blanks.
  result.texts[first] = texts[first];
  result.texts[second] = texts[second];
  result.outcome = AngleOutcome::Solved;
  return result;
}

namespace {

enum CircleField { Phi = 0, Mu = 1, Tau = 2, Rho = 3 };

// A row for one given field names it as both first and second, which marks that there is no
// agreement to test.
struct CircleCase {
  unsigned given;  // bits of the given fields
  // The agreement of two given angles: x·first + y·second = sum (thousandths), when the case has two.
  int first, second;
  qint64 x, y, sum;
  // phi in thousandths from the two given values.
  qint64 (*phi)(qint64 firstValue, qint64 secondValue);
};

constexpr unsigned Bit(CircleField f) { return 1u << unsigned(f); }

qint64 FirstValue(qint64 v, qint64) { return v; }
// The halving is exact: mu = 2 tau is checked before phi is taken, so mu is even here.
qint64 HalfOfFirst(qint64 v, qint64) { return v / 2; }

// A row's position plus 1 is the reported caseNumber, so moving a row renumbers the cases.
const CircleCase kCircleCases[] = {
    {Bit(Phi), Phi, Phi, 0, 0, 0, FirstValue},
    {Bit(Tau), Tau, Tau, 0, 0, 0, FirstValue},
    {Bit(Phi) | Bit(Mu), Phi, Mu, 2, -1, 0, FirstValue},
    {Bit(Phi) | Bit(Tau), Phi, Tau, 1, -1, 0, FirstValue},
    {Bit(Phi) | Bit(Rho), Phi, Rho, 1, 1, kRight, FirstValue},
    // The chord-tangent angle equals half the centre angle; a typed pair that disagrees is refused.
    {Bit(Mu) | Bit(Tau), Mu, Tau, 1, -2, 0, HalfOfFirst},
    {Bit(Tau) | Bit(Rho), Tau, Rho, 1, 1, kRight, FirstValue},
};

}  // namespace

CircleAngleResult SolveCircleAngles(const std::array<QString, kCircleAngleFields>& texts) {
  CircleAngleResult result;
  unsigned given = 0;
  std::array<qint64, kCircleAngleFields> values{};
  for (int i = 0; i < kCircleAngleFields; ++i) {
    if (!AngleTextGiven(texts[std::size_t(i)])) continue;
    const std::optional<qint64> v = Thousandths(texts[std::size_t(i)]);
    if (!v) return result;
    given |= 1u << unsigned(i);
    values[std::size_t(i)] = *v;
  }
  const CircleCase* match = nullptr;
  // The set of given fields must match a row exactly: mu alone, rho alone or three fields find
  // none and stay unsolved.
  for (const CircleCase& c : kCircleCases)
    if (c.given == given) {
      match = &c;
      break;
    }
  if (!match) return result;
  for (int i = 0; i < kCircleAngleFields; ++i) {
    if (!(given & (1u << unsigned(i)))) continue;
    const qint64 most = i == Mu ? kStraightMost : kAcuteMost;
    if (values[std::size_t(i)] > most || values[std::size_t(i)] <= 0) return result;
  }
  const qint64 a = values[std::size_t(match->first)], b = values[std::size_t(match->second)];
  // There is no tolerance: phi 30 with mu 60 passes as 2 · 30000 - 60000 = 0, while mu 60.001
  // leaves -1 and is refused.
  if (match->first != match->second && match->x * a + match->y * b != match->sum) return result;

  const qint64 phi = match->phi(a, b);
  // With phi = 30° the four angles are 30°, 60°, 30° and 60°.
  const std::array<qint64, kCircleAngleFields> angles = {phi, 2 * phi, phi, kRight - phi};
  for (int i = 0; i < kCircleAngleFields; ++i)
    result.texts[std::size_t(i)] =
        (given & (1u << unsigned(i))) ? texts[std::size_t(i)] : AngleText(angles[std::size_t(i)]);
  result.caseNumber = int(match - kCircleCases) + 1;
  result.solved = true;
  return result;
}

}  // namespace kv
