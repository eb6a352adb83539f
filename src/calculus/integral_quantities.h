// The integral quantities of "Integrals": areas, volumes of rotation, curve lengths, surface area, first
// moments and centre of mass of one function, of the region between two functions and of a polar curve;
// the same quantities of a parametric curve (the 3D integrals window); the Simpson frame the sums and the
// integration methods share; and the lines of the result lists.
//
// Every integral is right to the decimals shown: the composite Simpson rule starts at the step count
// asked for and doubles it (up to 16 times) while Simpson on all nodes and on every second node still
// differ by more than a quarter unit of the last decimal, in total and added block by block (so that the
// errors of an odd integrand over a range symmetric about 0 cannot cancel). Where an integral does not
// settle, the range is searched for points inside where a slope grows without bound (X^(1/3) and
// LN(ABS(X)) at 0) or jumps (ABS(X^2-1) at -1 and 1), and the parts between them are integrated with those
// points as their ends; where there is none, the range is split around the blocks that differ most (a
// sharp peak), so that they get steps of their own, unless the formula is undefined at the roundest number
// inside them (SIN(1/X) at 0), where the range is split instead; an integrand that grows like 1/d or
// faster towards an end (at the distance d; taken by its mean size where it oscillates) has a divergent
// integral, and one that still does not settle is
// marked as not certain to the decimals shown. Integrands with an absolute value are taken
// piece by piece: a double strip where the inner expression changes sign is split at its zeros and
// each piece is integrated by 5-point Gauss-Legendre. The 16 steps at each end are integrated by the
// double-exponential rule, which reads no value at the end itself, so that a slope that is infinite at
// an end (SQRT(X) at 0) gives the right length, surface and volume. Derivatives are centred differences
// that stay inside the range. A formula that has no value on a whole stretch of the explicit range (SQRT(X)
// left of 0), not only at single points, has no integral: the result names the stretch instead.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/types.h"

namespace kv {

// Asked between the steps of a long calculation (the window processes its messages there); true stops
// the calculation.
using CalculationPoll = std::function<bool()>;

// What the calculus windows run at every step of a calculation before they process their messages;
// empty unless a test presses a key there. Returns the hook it replaces.
using CalculationStepHook = std::function<void()>;
CalculationStepHook SetCalculationStepHook(CalculationStepHook hook);
void RunCalculationStepHook();

// Values of a formula at many points: y[i] the value and undefined[i] 0, or y[i] 0 and undefined[i] 1
// where the formula is undefined (as EvaluateFormulaMany gives them).
using FormulaValues = std::function<void(const QString& formula, std::span<const Extended> x, std::span<Extended> y,
                                         std::span<std::uint8_t> undefined)>;
// EvaluateFormulaMany with K = 0 and the angles of RadianMode.
FormulaValues StandardFormulaValues();

// How far an integral's value can be trusted: right to the decimals shown; not certain to them (the
// refinement stopped before the digits settled); or infinite, the integral diverges.
enum class IntegralState : std::uint8_t { Settled, Unsettled, Divergent };

// A stretch [from, to] of a range on which a formula has no value (SQRT(X) on -1 ... 0), as opposed to
// single points where it is undefined (SIN(X)/X at 0), which the integrals treat as gaps.
struct UndefinedStretch {
  Extended from = 0, to = 0;
};
// The stretches of [from, to] where the formula is undefined at two neighbouring nodes or more of 4096
// steps (the first 8), their inner ends found by bisection between a defined and an undefined value.
std::vector<UndefinedStretch> UndefinedStretches(const QString& formula, Extended from, Extended to,
                                                 const FormulaValues& values = {});
// "f(x) is undefined on -5 ... 0" (and " and 1 ... 2", the first three, ", ..." after them) with the name
// given, the ends rounded to 10 significant digits of the range; empty for no stretch.
QString UndefinedStretchNote(const QString& name, const std::vector<UndefinedStretch>& stretches);
// What a value reads in place of its number over a range with such a stretch; the result list names the
// stretch in a line of its own (the note after a blank), below the range it was calculated over.
inline constexpr char kIntegralNotDefinedText[] = "not defined";

// The step of the centred differences: their error, f''' / 6 times its square, stays below the digits shown
// for a slope as fast as that of SIN(40*X), and far above the rounding of extended values.
inline constexpr Extended kDerivativeStep = 1e-6L;

// A zero of f in [a, b] whose end values fa and fb have opposite signs (FindRootBrent, absolute
// tolerance `tolerance`); an end when one of the values is 0.
Extended RefineZero(const std::function<Extended(Extended)>& f, Extended a, Extended fa, Extended b, Extended fb,
                    Extended tolerance = 1e-12L);

// ---- Simpson frame -------------------------------------------------------------------------------

// A spike beside a pole: the node's magnitude exceeds 1000 times that of each neighbour it has.
bool JumpNode(std::span<const Extended> values, std::size_t i);

// The integral of a formula over [from, to] by the rule of the explicit integrals (CalculateAreaIntegral)
// from `steps` steps (lowered to even), right to `decimals` decimals or marked by its state; and the check
// of the nodes at that step count.
struct SimpsonResult {
  bool aborted = false;
  Extended value = 0;
  int steps = 0;  // the step count used
  // Of the nodes at the step count asked for: values that were undefined, whether two neighbouring
  // values have opposite signs, whether a value is below 0.
  int undefinedCount = 0;
  bool signChange = false;
  bool negative = false;
  IntegralState state = IntegralState::Settled;  // of the value
  // Not empty where f is undefined on a stretch of the range (UndefinedStretchNote): value is then 0.
  QString undefinedNote;
};
SimpsonResult SimpsonIntegral(const QString& formula, Extended from, Extended to, int steps, int decimals,
                              const CalculationPoll& poll = {}, const FormulaValues& values = {});

// ---- Integrals of functions of x -----------------------------------------------------------------

struct ExplicitIntegrals {
  bool twoFunctions = false;
  Extended areaAbsolute = 0, areaOriented = 0;  // A(a), A(o) (two functions: the integral of f1 − f2)
  Extended volumeX = 0, volumeY = 0;            // V(x), V(y)
  Extended length1 = 0, length2 = 0;            // s, or s1 and s2
  Extended surface = 0;                         // A(x), one function only
  Extended momentX = 0, momentY = 0;            // M(x), M(y)
  // The estimated errors of A(o) and A(a), V(x), V(y), s or s1, A(x) or s2, M(x), M(y).
  Extended areaError = 0, volumeXError = 0, volumeYError = 0, length1Error = 0, otherError = 0, momentXError = 0,
           momentYError = 0;
  bool centreShown = false;                     // no function changes sign, A(o) divides, nothing diverges
  Extended centreX = 0, centreY = 0;
  int steps = 0;  // the step counts used, added over the parts of the range
  IntegralState areaState{}, volumeXState{}, volumeYState{}, length1State{}, length2State{}, surfaceState{},
      momentXState{}, momentYState{}, centreState{};
  // Not empty where a function is undefined on a stretch of the range ("f(x) is undefined on -5 ... 0",
  // f1(x) and f2(x) for two): no quantity is calculated, each reads kIntegralNotDefinedText.
  QString undefinedNote;
};

// One function when one of f1 and f2 is empty (the other one is taken), two when both are given.
// Nothing when the poll stopped the calculation.
std::optional<ExplicitIntegrals> CalculateExplicitIntegrals(const QString& f1, const QString& f2, Extended from,
                                                            Extended to, int steps, const CalculationPoll& poll = {},
                                                            const FormulaValues& values = {});

// The oriented and the absolute area of one formula over [from, to] by the rule of the explicit integrals,
// right to `decimals` decimals (or marked so).
struct AreaIntegral {
  bool aborted = false;
  Extended oriented = 0, absolute = 0;
  IntegralState state = IntegralState::Settled;
  int steps = 0;
  QString undefinedNote;  // f is undefined on a stretch of the range: no area (UndefinedStretchNote)
};
AreaIntegral CalculateAreaIntegral(const QString& formula, Extended from, Extended to, int steps, int decimals,
                                   const CalculationPoll& poll = {}, const FormulaValues& values = {});

// The lines of the explicit result list; the range texts are the fields' texts without blanks.
QStringList ExplicitResultLines(const ExplicitIntegrals& r, const QString& fromText, const QString& toText);

// ---- Integrals of a polar curve ------------------------------------------------------------------

struct PolarIntegrals {
  Extended area = 0;
  Extended volumeX = 0, volumeY = 0;
  Extended length = 0;
  Extended surface = 0;
  int steps = 0;
  IntegralState areaState{}, volumeXState{}, volumeYState{}, lengthState{}, surfaceState{};
  // Bounds of the errors, which let a small value show the digits it is sure of.
  Extended areaError = -1, volumeXError = -1, volumeYError = -1, lengthError = -1, surfaceError = -1;
  QString undefinedNote;  // r(w) is undefined on a stretch of the range: nothing calculated (as explicit)
};

// r = f(w) given with the letter X, w from `from` to `to`. A closed curve counts its solids once, and so do
// the two halves of an open curve that are mirror images across an axis (as the parametric curves).
std::optional<PolarIntegrals> CalculatePolarIntegrals(const QString& r, Extended from, Extended to, int steps,
                                                      const CalculationPoll& poll = {},
                                                      const FormulaValues& values = {});
QStringList PolarResultLines(const PolarIntegrals& r, const QString& fromText, const QString& toText);

// ---- Integrals of a parametric curve -------------------------------------------------------------

struct ParametricIntegrals {
  Extended volumeX = 0, volumeY = 0;  // π ∫ y² |x'|, π ∫ x² |y'|
  Extended length = 0;                // ∫ √(x'² + y'²)
  Extended surface = 0;               // 2π ∫ |y| √(x'² + y'²)
  int steps = 0;
  IntegralState volumeXState{}, volumeYState{}, lengthState{}, surfaceState{};
  // Bounds of the errors, which let a small value show the digits it is sure of.
  Extended volumeXError = -1, volumeYError = -1, lengthError = -1, surfaceError = -1;
  QString undefinedNote;  // x(k) or y(k) is undefined on a stretch of the range: nothing calculated
};

// x = fx(t) and y = fy(t) given with the letter X, t from `from` to `to`.
std::optional<ParametricIntegrals> CalculateParametricIntegrals(const QString& fx, const QString& fy, Extended from,
                                                                Extended to, int steps, const CalculationPoll& poll = {},
                                                                const FormulaValues& values = {});

// A value after its label: the fixed text with 3 decimals, or "OVERFLOW" when |v| reaches `limit`; a
// divergent integral reads kDivergentText, and a value that did not settle is followed by kUnsettledNote.
// Given its estimated error (not negative), a small value that 3 decimals would show with fewer than four
// significant digits keeps the digits that error leaves certain (at most 6); one within its error keeps
// the fixed text.
QString IntegralValueText(Extended v, Extended limit, IntegralState state = IntegralState::Settled,
                          Extended error = -1);
inline constexpr char kDivergentText[] = "DIVERGENT (infinite)";
inline constexpr char kUnsettledNote[] = "   (not certain to the digits shown)";

}  // namespace kv
