#include "analysis/curve_analysis.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/number_text.h"
#include "core/numerics/root_search.h"
#include "core/significant_text.h"

namespace kv {

namespace {

constexpr Extended kTolerance = 1e-10L;
constexpr int kIterationLimit = 50;

// The point texts of the analysis lists.

// Five decimals, or where they would keep fewer than four significant digits the digits `error` leaves
// certain (the minimum of X^3-0.000003*X lies at 0.001, its value is -2E-9, not 0); a value within its
// error stays as five decimals show it (0 where they do).
QString PointCoordinateText(Extended x, Extended error) {
  const QString fixed = FormatFixed5(x);
  if (KeepsFourSignificantDigits(x, 5)) return fixed;
  const int digits = CertainDigits(x, error, 6);
  return digits < 1 ? fixed : ShortText(x, digits);
}

class Analyser {
 public:
  explicit Analyser(const CurveAnalysisInput& input) : in_(input) {}

  CurveAnalysisResult Run() {
    const Extended h = AnalysisScanStep(in_.fineness);
    for (order_ = 0; order_ <= 2; ++order_) {
      PrepareObjective();
      if (!Scan(h)) {
        out_.stopped = true;
        return std::move(out_);
      }
      if (order_ == 1 && Interpolation() && out_.extrema.isEmpty()) out_.extrema << QStringLiteral("No extrema were found ");
    }
    if (out_.zeros.isEmpty()) out_.zeros << QStringLiteral("No zeros were found ");
    if (Interpolation() && out_.extrema.isEmpty()) out_.extrema << QStringLiteral("No extrema were found ");
    if (out_.inflection.isEmpty()) out_.inflection << QStringLiteral("No inflection points were found ");
    return std::move(out_);
  }

 private:
  bool Interpolation() const { return in_.member == CurveAnalysisMember::Interpolation; }

  // The analysed function.
  Extended F(Extended x) const { return PolynomialValue6(in_.numerator, x - in_.centre); }
  // The search's resolution at x, and the error of a value there: the rounding of its terms and what
  // the position's resolution moves it by.
  static Extended PositionError(Extended x) { return 10 * kTolerance * std::max<Extended>(1, std::fabs(x)); }
  Extended ValueError(Extended x) const {
    Extended terms = 0, power = 1;
    for (int i = 5; i >= 0; --i, power *= std::fabs(x - in_.centre)) terms += std::fabs(in_.numerator[std::size_t(i)]) * power;
    const Extended dx = PositionError(x);
    return 1e-16L * terms + std::fabs(PolynomialValue6(Derivative(in_.numerator, 1), x - in_.centre)) * dx +
           std::fabs(PolynomialValue6(Derivative(in_.numerator, 2), x - in_.centre)) * dx * dx;
  }
  QString PointText(Extended x, Extended y) const {
    return PointCoordinateText(x, PositionError(x)) + QStringLiteral(" / ") + PointCoordinateText(y, ValueError(x));
  }

  // The objective of the current pass: the function, or its first or second derivative, whose
  // coefficients come from the function's (a difference quotient would shift the roots by its step).
  void PrepareObjective() {
    objective_ = Derivative(in_.numerator, order_);
    processed_.clear();
  }

  // The derivative of order j ≥ order_ at x; the objective itself at order_.
  Extended Level(int j, Extended x) const {
    return j == order_ ? Objective(x) : PolynomialValue6(Derivative(in_.numerator, j), x - in_.centre);
  }

  // The sign changes of the derivative of order j in [a, c]: it is monotone between the roots of the
  // next derivative, so each piece between them holds one sign change at most. Two roots closer than
  // a step, between scan points of one sign, are found so.
  std::vector<Extended> SignChangesIn(int j, Extended a, Extended c) const {
    const Coefficients6 d = Derivative(in_.numerator, j);
    if (std::all_of(d.begin(), d.end() - 1, [](Extended v) { return v == 0; })) return {};  // a constant
    std::vector<Extended> ends{a};
    for (Extended s : SignChangesIn(j + 1, a, c)) ends.push_back(s);
    ends.push_back(c);
    const RootFunction g = [this, j](Extended x) { return Level(j, x); };
    RootSearchOptions options;
    options.convergeOnBestValue = true;
    options.evaluateRoot = false;
    std::vector<Extended> roots;
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
      const Extended u = ends[i], v = ends[i + 1], gu = g(u), gv = g(v);
      if (!((gu < 0 && gv > 0) || (gu > 0 && gv < 0))) continue;
      const RootSearchResult r = FindRootBrentFromEnds(g, u, gu, false, v, gv, false, kTolerance, kIterationLimit, {}, options);
      if (r.status == kRootFound) roots.push_back(r.root);
    }
    return roots;
  }

  // Process, once for each root of the pass.
  void ProcessOnce(Extended s) {
    const auto same = [s](Extended q) { return std::fabs(q - s) <= 1e-9L * std::max<Extended>(1, std::fabs(s)); };
    if (std::any_of(processed_.begin(), processed_.end(), same)) return;
    processed_.push_back(s);
    Process(s);
  }

  // Index 5 - i holds the coefficient of x^i.
  static Coefficients6 Derivative(const Coefficients6& c, int order) {
    Coefficients6 d = c;
    for (int n = 0; n < order; ++n) {
      Coefficients6 next{};
      for (int power = 1; power <= 5; ++power) next[std::size_t(5 - (power - 1))] = Extended(power) * d[std::size_t(5 - power)];
      d = next;
    }
    return d;
  }

  Extended Objective(Extended x) const {
    const Extended y = PolynomialValue6(objective_, x - in_.centre);
    return order_ == 0 && !Interpolation() ? y - 1e-25L : y;
  }

  static bool SignsDiffer(Extended a, Extended b) { return !((a > 0 && b > 0) || (a < 0 && b < 0)); }

  // One pass over the range; false when the stop question ended it.
  bool Scan(Extended h) {
    const Extended x2 = in_.to;
    Extended q = in_.from, r = in_.from;
    if (!(r <= x2)) return true;
    const RootFunction objective = [this](Extended x) { return Objective(x); };
    RootSearchOptions options;
    options.convergeOnBestValue = true;
    options.evaluateRoot = false;
    // Each subinterval starts where the previous one ended (q + h is computed the same way as the
    // previous r), so the value at its left end is the previous right end's.
    Extended fq = Objective(q + h);
    // The first step, from `from` on, and a root right on a subinterval end, which Brent's search
    // takes as found before its first estimate.
    const auto onEnd = [](Extended v) { return std::fabs(v) < 1e-20L; };  // the search's own test
    const Extended fFrom = Objective(q);
    if (onEnd(fFrom)) ProcessOnce(q);
    if (onEnd(fq) && q + h <= x2) ProcessOnce(q + h);
    if (!onEnd(fFrom) && !onEnd(fq) && SignsDiffer(fFrom, fq) && std::isfinite(fFrom) && std::isfinite(fq)) {
      const RootSearchResult found =
          FindRootBrentFromEnds(objective, q, fFrom, false, q + h, fq, false, kTolerance, kIterationLimit, {}, options);
      if (found.status == kRootFound && found.iterations >= 1) ProcessOnce(found.root);
    }
    long long count = 0;
    Extended p = in_.from, fp = fFrom;  // the scan point before q
    while (r <= x2) {
      q = q + h;
      r = q + h;
      const Extended fr = Objective(r);
      ++out_.subintervals;
      // |f| least at q between p and r: two sign changes may lie closer than a step.
      if (std::isfinite(fp) && std::isfinite(fq) && std::isfinite(fr) && std::fabs(fq) <= std::fabs(fp) &&
          std::fabs(fq) < std::fabs(fr)) {
        for (Extended s : SignChangesIn(order_, p, r))
          if (s <= x2) ProcessOnce(s);
      }
      p = q;
      fp = fq;
      if (SignsDiffer(fq, fr) && std::isfinite(fq) && std::isfinite(fr)) {
        // A root on an end (exactly 0, or the shifted objective's -1e-25) is a sign change too.
        if (onEnd(fq)) ProcessOnce(q);
        if (onEnd(fr) && r <= x2) ProcessOnce(r);
        const RootSearchResult found =
            FindRootBrentFromEnds(objective, q, fq, false, r, fr, false, kTolerance, kIterationLimit, {}, options);
        if (found.status == kRootFound && found.iterations >= 1) ProcessOnce(found.root);
      }
      fq = fr;
      if (++count == kAnalysisPollInterval) {
        count = 0;
        if (in_.stop && in_.stop()) return false;
      }
    }
    return true;
  }

  static bool Add(QStringList& box, const QString& line) {
    if (box.contains(line)) return false;
    box << line;
    return true;
  }

  // A zero found by the extremum pass, put among the zeros in the order of x.
  void AddTouchingZero(Extended s) {
    const QString line = QStringLiteral("   ( ") + ScanRootText(s) + QStringLiteral(" / 0 )");
    if (out_.zeros.contains(line)) return;
    qsizetype at = 0;
    while (at < out_.points.zerosX.size() && NumberFromText(out_.points.zerosX[at]).value_or(0) < s) ++at;
    out_.zeros.insert(at, line);
    out_.points.zerosX.insert(at, ShortText(s));
    out_.points.zerosY.insert(at, QStringLiteral("0"));
    if (Interpolation()) out_.zeroAbscissas.insert(at, ShortText(s));
  }

  void Process(Extended s) {
    const Extended d = AnalysisScanStep(in_.fineness);  // the neighbour distance equals the step
    switch (order_) {
      case 0: {
        const QString x = ScanRootText(s);
        if (x != QLatin1String("0") || std::fabs(F(s)) < 1e-7L) {
          if (Add(out_.zeros, QStringLiteral("   ( ") + x + QStringLiteral(" / 0") + QStringLiteral(" )"))) {
            out_.points.zerosX << ShortText(s);
            out_.points.zerosY << QStringLiteral("0");
            if (Interpolation()) out_.zeroAbscissas << ShortText(s);
          }
        }
        break;
      }
      case 1: {
        const Extended w = F(s);
        const Extended P = PolynomialValue6(Derivative(in_.numerator, 2), s - in_.centre);
        // Neighbours a step away; where another point lies closer than that, nearer ones.
        Extended L = 0, R = 0;
        bool below = false, above = false;
        for (Extended near = d; near >= 1e-7L * std::max<Extended>(1, std::fabs(s)) && !below && !above; near /= 10) {
          L = F(s - near);
          R = F(s + near);
          below = w < L && w < R;
          above = w > L && w > R;
        }
        if (!below && !above) return;
        // Where f touches 0 without changing its sign, the zero scan saw no zero: a zero of even order.
        if (std::fabs(w) <= 1e-9L * std::max(std::fabs(L), std::fabs(R)) && FormatFixed5(w) == QLatin1String("0"))
          AddTouchingZero(s);
        const bool minimum = P != 0 ? P > 0 : below;
        const QString line =
            (minimum ? QStringLiteral("   Min  ( ") : QStringLiteral("   Max  ( ")) + PointText(s, w) + QStringLiteral(" )");
        if (Add(out_.extrema, line)) {
          (minimum ? out_.points.minimaX : out_.points.maximaX) << ShortText(s);
          (minimum ? out_.points.minimaY : out_.points.maximaY) << ShortText(w);
        }
        out_.points.extremaX << ShortText(s);
        out_.points.extremaY << ShortText(w);
        break;
      }
      default: {
        constexpr Extended k = 5e-4L;
        const Extended u = s - d, v = s + d;
        const Extended B = (F(u - 2 * k) - F(u - k) - (F(u - k) - F(u))) / k / k;
        const Extended C = (F(v + 2 * k) - F(v + k) - (F(v + k) - F(v))) / k / k;
        const bool opposite = (B < 0 && C > 0) || (C < 0 && B > 0);
        if (!opposite || !(std::fabs(B) > 1e-6L) || !(std::fabs(C) > 1e-6L)) return;
        const Extended y = F(s);
        if (Add(out_.inflection, QStringLiteral("   ( ") + PointText(s, y) + QStringLiteral(" )"))) {
          out_.points.inflectionX << ShortText(s);
          out_.points.inflectionY << ShortText(y);
        }
        break;
      }
    }
  }

  const CurveAnalysisInput& in_;
  CurveAnalysisResult out_;
  int order_ = 0;
  Coefficients6 objective_{};
  std::vector<Extended> processed_;  // the roots the pass has processed
};

}  // namespace

Extended AnalysisScanStep(int fineness) {
  switch (fineness) {
    case 1:
      return 0.05L;
    case 2:
      return 0.01L;
    case 3:
      return 0.005L;
    default:
      return 0.1L;
  }
}

Extended PolynomialValue6(const Coefficients6& c, Extended x) {
  return ((((c[0] * x + c[1]) * x + c[2]) * x + c[3]) * x + c[4]) * x + c[5];
}

CurveAnalysisResult AnalyseCurve(const CurveAnalysisInput& input) { return Analyser(input).Run(); }

}  // namespace kv
