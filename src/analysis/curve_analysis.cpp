#include "analysis/curve_analysis.h"

#include <cmath>

#include "core/number_text.h"
#include "core/root_search.h"

namespace kv {

namespace {

constexpr Extended kTolerance = 1e-10L;
constexpr int kIterationLimit = 50;

// The point texts of the analysis lists.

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
      if (order_ == 1 && Interpolation() && out_.extrema.isEmpty()) out_.extrema << QStringLiteral("None extrema were found ");
    }
    if (out_.zeros.isEmpty()) out_.zeros << QStringLiteral("None zeros were found ");
    if (Interpolation() && out_.extrema.isEmpty()) out_.extrema << QStringLiteral("None extrema were found ");
    if (out_.inflection.isEmpty()) out_.inflection << QStringLiteral("None inflection points were found ");
    return std::move(out_);
  }

 private:
  bool Interpolation() const { return in_.member == CurveAnalysisMember::Interpolation; }

  // The analysed function.
  Extended F(Extended x) const { return PolynomialValue6(in_.numerator, x); }

  // The objective of the current pass: the function, or its forward difference quotient of the first
  // or second order. The quotients are polynomials again; their coefficients are formed once per pass,
  // so rounding noise of differences of nearly equal values cannot fake sign changes.
  void PrepareObjective() {
    const Coefficients6& c = in_.numerator;
    objective_ = {};
    if (order_ == 0) {
      objective_ = c;
      return;
    }
    // Index 5 - i holds the coefficient of x^i.
    const auto coefficient = [&c](int power) { return c[std::size_t(5 - power)]; };
    const Extended binomial[6][6] = {{1}, {1, 1}, {1, 2, 1}, {1, 3, 3, 1}, {1, 4, 6, 4, 1}, {1, 5, 10, 10, 5, 1}};
    if (order_ == 1) {
      constexpr Extended h = 5e-9L;
      for (int j = 0; j < 5; ++j) {
        Extended sum = 0;
        for (int i = 5; i > j; --i) sum += coefficient(i) * binomial[i][j] * std::pow(h, Extended(i - j - 1));
        objective_[std::size_t(5 - j)] = sum;
      }
      return;
    }
    const Extended k = Interpolation() ? 1e-5L : 5e-6L;
    for (int j = 0; j < 4; ++j) {
      Extended sum = 0;
      for (int i = 5; i >= j + 2; --i)
        sum += coefficient(i) * binomial[i][j] * std::pow(k, Extended(i - j - 2)) * (std::pow(2.0L, Extended(i - j)) - 2);
      objective_[std::size_t(5 - j)] = sum;
    }
  }

  Extended Objective(Extended x) const {
    const Extended y = PolynomialValue6(objective_, x);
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
    long long count = 0;
    while (r <= x2) {
      q = q + h;
      r = q + h;
      const Extended fr = Objective(r);
      ++out_.subintervals;
      if (SignsDiffer(fq, fr) && std::isfinite(fq) && std::isfinite(fr)) {
        const RootSearchResult found =
            FindRootBrentFromEnds(objective, q, fq, false, r, fr, false, kTolerance, kIterationLimit, {}, options);
        if (found.status == kRootFound && found.iterations >= 1) Process(found.root);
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

  void Process(Extended s) {
    if (Steep(s)) return;
    const Extended d = AnalysisScanStep(in_.fineness);  // the neighbour distance equals the step
    switch (order_) {
      case 0: {
        const QString x = FormatFixed5(s);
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
        constexpr Extended m = 5e-5L;
        const Extended P = (F(s + 2 * m) - F(s + m) - (F(s + m) - w)) / m / m;
        const Extended L = F(s - d), R = F(s + d);
        const bool below = w < L && w < R, above = w > L && w > R;
        if (!below && !above) return;
        const bool minimum = P != 0 ? P > 0 : below;
        const QString line = (minimum ? QStringLiteral("   Min  ( ") : QStringLiteral("   Max  ( ")) + FormatFixed5(s) +
                             QStringLiteral(" / ") + FormatFixed5(w) + QStringLiteral(" )");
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
        if (Add(out_.inflection, QStringLiteral("   ( ") + FormatFixed5(s) + QStringLiteral(" / ") + FormatFixed5(y) +
                                     QStringLiteral(" )"))) {
          out_.points.inflectionX << ShortText(s);
          out_.points.inflectionY << ShortText(y);
        }
        break;
      }
    }
  }

  // A point where the function is steep: a pole of the interpolation member (listed once), dropped
  // in the polynomial member.
  bool Steep(Extended s) {
    const Extended slope = Interpolation() ? (F(s + 2e-5L) - F(s + 1e-5L)) / 1e-5L : (F(s + 5e-6L) - F(s)) / 5e-6L;
    if (!(std::fabs(slope) >= 10000)) return false;
    if (!Interpolation()) return true;
    const QString t3 = FixedText(s, 3, 10);
    for (const QString& z : std::as_const(out_.zeroAbscissas))
      if (FixedText(NumberFromText(z).value_or(0), 3, 10) == t3) return true;
    if (Add(out_.zeros, QStringLiteral(" Pole : ") + FormatFixed5(s))) out_.zeroAbscissas << ShortText(s);
    return true;
  }

  const CurveAnalysisInput& in_;
  CurveAnalysisResult out_;
  int order_ = 0;
  Coefficients6 objective_{};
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
