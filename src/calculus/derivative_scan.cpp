#include "calculus/derivative_scan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <QSet>

#include "core/decimal_separator.h"
#include "core/numerics/difference_quotients.h"
#include "core/numerics/numeric.h"
#include "core/formula/formula.h"
#include "core/number_text.h"
#include "core/significant_text.h"

namespace kv {

namespace {

// F at x with the undefined state of this evaluation or-ed into `bad`.
Extended At(const AnalysedFunction& f, Extended x, bool& bad) {
  FormulaError = false;
  const Extended y = f(x);
  bad = bad || FormulaError || !std::isfinite(y);
  return y;
}

// F at x as it comes, undefined points included (their value is the engine's 0).
Extended Raw(const AnalysedFunction& f, Extended x) {
  FormulaError = false;
  return f(x);
}

// The forward second difference quotient of the tests, with step k.
Extended ForwardCurvature(const AnalysedFunction& f, Extended x, Extended k) {
  const Extended y0 = Raw(f, x), y1 = Raw(f, x + k), y2 = Raw(f, x + 2 * k);
  return ((y2 - y1) - (y1 - y0)) / k / k;
}

// The same towards smaller x.
Extended BackwardCurvature(const AnalysedFunction& f, Extended x, Extended k) {
  const Extended y0 = Raw(f, x), y1 = Raw(f, x - k), y2 = Raw(f, x - 2 * k);
  return ((y2 - y1) - (y1 - y0)) / k / k;
}


SymmetryKind JudgeSymmetry(const AnalysedFunction& f, Extended from, Extended to, Extended h, const ScanPoll& poll) {
  const long long last = static_cast<long long>(std::floor((to - from) / h + 1e-9L));
  bool even = true, odd = true;
  int compared = 0;
  for (long long i = 0; i <= last && (even || odd); ++i) {
    if (poll && (i & 255) == 0 && poll()) break;
    const Extended x = from + Extended(i) * h;
    bool badA = false, badB = false;
    const Extended a = At(f, -x, badA), b = At(f, x, badB);
    if (badA && badB) continue;
    if (badA || badB) return SymmetryKind::Asymmetrical;  // defined on one side only
    ++compared;
    const Extended tolerance = 1e-9L * std::max(std::fabs(a), std::fabs(b));
    if (!(std::fabs(a - b) <= tolerance)) even = false;
    if (!(std::fabs(a + b) <= tolerance)) odd = false;
  }
  if (compared == 0) return SymmetryKind::Asymmetrical;
  if (odd) return SymmetryKind::Odd;
  return even ? SymmetryKind::Even : SymmetryKind::Asymmetrical;
}

class Scan {
 public:
  Scan(const AnalysedFunction& f, Extended h, const DerivativeScanOptions& options, DerivativeScanResult& result)
      : f_(f), h_(h), options_(options), r_(result) {}

  // A zero (or pole) of the zero scan of f.
  void ZeroOrPole(Extended r, Extended fr, bool pole) {
    if (pole) Pole(r);
    else Zero(r, fr);
  }

  // A root of f' or f'': a pole when |f| grows without bound at it; dropped when a pole of f lies just
  // beside it, within a few steps of the difference quotients.
  void Root(int order, Extended r) {
    // The quotient's step spans the pole, so that its sign change lies up to a few steps beside it.
    const Extended scale = std::max<Extended>(1, std::fabs(r));
    const Extended quotientStep = order == 1 ? 1e-6L * scale : 1e-4L * std::sqrt(std::sqrt(scale));
    if (BehaviourBeside(f_, r, h_) == NearbyBehaviour::GrowsWithoutBound) {
      const Extended reach = std::min(4 * quotientStep, h_ / 2);
      const Extended pole = PoleNear(r, reach);
      // poles_ ascends: the nearest listed poles lie on either side of the place it would take.
      const auto next = std::lower_bound(poles_.begin(), poles_.end(), pole);
      if (next != poles_.end() && std::fabs(*next - pole) <= reach) return;
      if (next != poles_.begin() && std::fabs(*std::prev(next) - pole) <= reach) return;
      Pole(pole);
      return;
    }
    // Where f is undefined, or the difference quotient changes its sign through infinity (its step
    // spans a pole of f, or f oscillates faster than the step resolves), there is no extremum or
    // inflection point.
    bool undefined = false;
    At(f_, r, undefined);
    FormulaError = false;
    if (undefined) return;
    // Sampled from within a fraction of the quotient's own step, which a pole of f lies a step beside.
    const RootFunction quotient = [this, order](Extended x) { return DerivativeSearchValue(f_, order, x); };
    if (BehaviourBeside(quotient, r, std::min(h_, quotientStep / 2)) == NearbyBehaviour::GrowsWithoutBound) return;
    if (PoleBeside(f_, r, h_, 3e-4L * std::sqrt(std::sqrt(std::max<Extended>(1, std::fabs(r)))))) return;
    if (order == 1) Extremum(r);
    if (order == 2) Inflection(r);
  }

 private:
  bool AtGap(Extended r, Extended uncertainty) const {
    return std::any_of(options_.gaps.begin(), options_.gaps.end(), [&](Extended g) {
      return std::fabs(r - g) <= std::max(1e-7L * std::max<Extended>(1, std::fabs(g)), uncertainty);
    });
  }

  // Where |f| is greatest within reach of r (undefined counts as infinite): the pole beside r.
  Extended PoleNear(Extended r, Extended reach) const {
    const auto size = [this](Extended x) {
      bool undefined = false;
      const Extended y = At(f_, x, undefined);
      FormulaError = false;
      return undefined ? std::numeric_limits<Extended>::infinity() : std::fabs(y);
    };
    const Extended pole = GoldenSectionPeak(size, r - reach, r + reach, 1e-15L * std::max<Extended>(1, std::fabs(r)));
    // A pole that grows less than r's neighbourhood: keep r.
    return size(pole) >= size(r) ? pole : r;
  }

  void Pole(Extended r) {
    const QString p = FixedText(r, 3, 10);
    if (listedPlaces_.contains(p)) return;
    const QString entry = QStringLiteral(" Pole: ") + FormatFixed5(r);
    QStringList& list = options_.polesWithZeros ? r_.zeroEntries : r_.poleEntries;
    if (poleEntries_.contains(entry)) return;
    list << entry;
    poleEntries_.insert(entry);
    listedPlaces_.insert(p);
    poles_.insert(std::upper_bound(poles_.begin(), poles_.end(), r), r);
    r_.points.polesX << ShortText(r);
    if (options_.polesWithZeros) {
      r_.zerosPolesX << ShortText(r);
      entryZeroX_.push_back(std::nullopt);
    }
  }

  void Zero(Extended r, Extended fr) {
    const QString t = ScanRootText(r);
    if (t == QLatin1String("0") && !(std::fabs(fr) < 1e-7L)) return;
    // The same zero found twice, or twice within the rounding of its place; two zeros that differ are
    // both listed, even where their texts agree.
    const Extended uncertainty = ZeroUncertainty(f_, r, h_);
    if (AtGap(r, uncertainty)) return;
    for (std::size_t i = 0; i < zeros_.size(); ++i) {
      if (std::fabs(zeros_[i] - r) <= std::max({1e-9L * std::max<Extended>(1, std::fabs(r)), uncertainty, zeroUncertainty_[i]}))
        return;
    }
    // The rounding of f hides the place of a multiple zero beyond the shown digits.
    const QString entry = QStringLiteral("   ( ") + t + QStringLiteral(" / 0 )") +
                          (uncertainty >= kUncertainRootPlace ? QString::fromLatin1(kUncertainZeroNote) : QString());
    // A zero found beside another one after it goes before the zeros of greater x.
    const auto entryAt = std::find_if(entryZeroX_.begin(), entryZeroX_.end(),
                                      [r](const std::optional<Extended>& x) { return x && *x > r; });
    const qsizetype at = entryAt - entryZeroX_.begin();
    entryZeroX_.insert(entryAt, r);
    r_.zeroEntries.insert(at, entry);
    r_.zerosPolesX.insert(at, ShortText(r));
    const auto zeroAt = std::upper_bound(zeros_.begin(), zeros_.end(), r);
    const qsizetype point = zeroAt - zeros_.begin();
    zeroUncertainty_.insert(zeroUncertainty_.begin() + point, uncertainty);
    zeros_.insert(zeroAt, r);
    listedPlaces_.insert(FixedText(r, 3, 10));
    r_.points.zerosX.insert(point, ShortText(r));
    r_.points.zerosY.insert(point, QStringLiteral("0"));
  }

  // f at an extremum keeps its significant digits; a value within the rounding of f beside it (1 + |f|
  // to the precision, times 1000, or the rounding measured there) or within what the point's tolerance
  // moves it (f''·tol²) is 0.
  static QString ExtremumValueText(Extended y, Extended c2, Extended yl, Extended yr, Extended rounding) {
    const Extended noise = std::max(1000 * std::numeric_limits<Extended>::epsilon() * (1 + std::fabs(yl) + std::fabs(yr)),
                                    3 * rounding) +
                           std::fabs(c2) * kScanTolerance * kScanTolerance;
    return std::fabs(y) <= noise ? QStringLiteral("0") : Fixed5SignificantText(y);
  }

  void Extremum(Extended rIn) {
    const std::optional<Place> place = RoundingPlace(1, rIn);
    if (!place) return;
    // Sign changes of the rounding inside one stretch are one extremum.
    for (const Place& listed : extrema_)
      if (std::fabs(listed.x - place->x) <= std::max(listed.half, place->half)) return;
    const Extended r = place->x;
    if (AtGap(r, place->half)) return;
    const Extended y = Raw(f_, r);
    // Inside a stretch of rounding the curvature and the values a step away are rounding too: the shape
    // is read beyond the stretch.
    const Extended c2 = place->uncertain ? 0 : ForwardCurvature(f_, r, 5e-5L);
    const Extended away = place->uncertain ? place->half + h_ : h_;
    const Extended yl = Raw(f_, r - away), yr = Raw(f_, r + away);
    const bool minimumShape = yl > y && yr > y;
    const bool maximumShape = yl < y && yr < y;
    if (!minimumShape && !maximumShape) return;
    const bool maximum = c2 != 0 ? c2 < 0 : maximumShape;
    if (options_.skipMinimumArtefact && !maximum && c2 > 0 && r >= 9.31321e-11L && r <= 9.31323e-11L) return;
    const QString entry = (maximum ? QStringLiteral("   Max  ( ") : QStringLiteral("   Min  ( ")) + ScanRootText(r) +
                          QStringLiteral(" / ") + ExtremumValueText(y, c2, yl, yr, place->rounding) + QStringLiteral(" )") +
                          (place->uncertain ? QString::fromLatin1(kUncertainZeroNote) : QString());
    if (extremumEntries_.contains(entry)) return;
    extremumEntries_.insert(entry);
    extrema_.push_back(*place);
    r_.extremumEntries << entry;
    AnalysisPointLists& p = r_.points;
    p.extremaX << ShortText(r);
    p.extremaY << ShortText(y);
    (maximum ? p.maximaX : p.minimaX) << ShortText(r);
    (maximum ? p.maximaY : p.minimaY) << ShortText(y);
  }

  // Where f' (order 1) or f'' (order 2) lies within the rounding of its quotient about its root r (a
  // root of high order: the minimum of (X-2)^8+1, the inflection point of (X-2)^7), any place of that
  // stretch is as good as r: its middle, and whether it is wider than the digits shown. None where the
  // derivative reads as rounding over many scan steps: no sign change of it can be told there.
  struct Place {
    Extended x, half;  // the middle of the stretch and its half width
    bool uncertain;
    Extended rounding;  // of f's values there
  };
  std::optional<Place> RoundingPlace(int order, Extended r) const {
    const Extended scale = std::max<Extended>(1, std::fabs(r));
    volatile Extended up = r + (order == 1 ? 1e-6L * scale : 1e-4L * std::sqrt(std::sqrt(scale)));
    const Extended k = up - r;
    const AnalysedFunction& f = f_;
    const DifferencedFunction g = [&f](Extended x) { return Raw(f, x); };
    const Extended rounding = std::max(3 * RoundingNoise(g, r), 1.1e-19L * (1 + std::fabs(Raw(f_, r))));
    // The quotient's own rounding is about rounding/k (f'), 2.5·rounding/k² (f''): far above it counts.
    const Extended threshold = order == 1 ? 12 * rounding / k : 40 * rounding / (k * k);
    FormulaError = false;
    const auto within = [&](Extended x) {
      const Extended q = DerivativeSearchValue(f_, order, x);
      const bool bad = FormulaError;
      FormulaError = false;
      return !bad && std::fabs(q) <= threshold;
    };
    Extended reach[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
      const Extended sign = side == 0 ? -1 : 1;
      Extended inside = 0, d = 1e-9L * scale;
      while (d <= 64 * h_ && within(r + sign * d)) {
        inside = d;
        d *= 2;
      }
      if (d > 64 * h_) return std::nullopt;
      for (int i = 0; i < 30 && d - inside > 1e-3L * d; ++i) {
        const Extended mid = (inside + d) / 2;
        (within(r + sign * mid) ? inside : d) = mid;
      }
      reach[side] = inside;
    }
    const Extended half = (reach[0] + reach[1]) / 2;
    if (half < kUncertainRootPlace) return Place{r, half, false, rounding};
    return Place{r + (reach[1] - reach[0]) / 2, half, true, rounding};
  }
  std::optional<Place> InflectionPlace(Extended r) const { return RoundingPlace(2, r); }

  // The root of f'' near r by secant steps on the extrapolated second derivative, which the scan's short
  // quotient shifts by its truncation ((X-2)^13*(X+3) at -16/7 by 6.5e-9, so that f there is off by 1.25);
  // and whether f's value there is known to the five decimals shown, given the error left in the place.
  std::pair<Extended, bool> PolishedInflection(Extended r) const {
    const AnalysedFunction& f = f_;
    const DifferencedFunction g = [&f](Extended x) { return Raw(f, x); };
    const Extended scale = std::max<Extended>(1, std::fabs(r));
    const auto second = [&g](Extended x) { return EstimateDerivative(g, 2, x); };
    Extended x0 = r, x1 = r + 1e-7L * scale;
    DerivativeEstimate d0 = second(x0), d1 = second(x1);
    FormulaError = false;
    if (!d0.defined || !d1.defined) return {r, false};
    for (int i = 0; i < 12 && d1.value != d0.value; ++i) {
      const Extended x2 = x1 - d1.value * (x1 - x0) / (d1.value - d0.value);
      if (!std::isfinite(x2) || std::fabs(x2 - r) > h_) return {r, false};
      x0 = x1;
      d0 = d1;
      x1 = x2;
      d1 = second(x1);
      FormulaError = false;
      if (!d1.defined) return {r, false};
      if (std::fabs(x1 - x0) <= 1e-16L * scale) break;
    }
    const Extended third = (d1.value - d0.value) / (x1 - x0);
    const DerivativeEstimate slope = EstimateDerivative(g, 1, x1);
    FormulaError = false;
    const Extended placeError = std::isfinite(third) && third != 0 ? d1.error / std::fabs(third) : 0;
    const bool valueUncertain = slope.defined && 10 * std::fabs(slope.value) * placeError > 5e-6L;
    return {x1, valueUncertain};
  }

  void Inflection(Extended rIn) {
    const std::optional<Place> place = InflectionPlace(rIn);
    if (!place) return;
    // Sign changes of the rounding inside one stretch are one inflection point.
    for (const Place& listed : inflections_)
      if (std::fabs(listed.x - place->x) <= std::max(listed.half, place->half)) return;
    const auto [r, valueUncertain] = place->uncertain ? std::pair{place->x, false} : PolishedInflection(place->x);
    if (AtGap(r, place->half)) return;
    const bool uncertain = place->uncertain || valueUncertain;
    constexpr Extended k = 5e-4L;
    // The curvature beside r counts from 1e-6 on, or from far above the rounding of f in the quotient
    // (four values of 1 + |f| to half the precision, or the rounding measured at r, over k²). Where it is below that a scan step
    // away (an inflection point of high order, (X-2)^9, or a step finer than the rounding of f lets it
    // show), it is read up to 32 steps away.
    bool opposite = false;
    for (Extended d = h_; d <= 32 * h_ && !opposite; d *= 2) {
      const Extended cl = BackwardCurvature(f_, r - d, k);
      const Extended cr = ForwardCurvature(f_, r + d, k);
      Extended least = 1e-6L;
      if (d > h_) {
        const Extended largest = std::max({std::fabs(Raw(f_, r - d - 2 * k)), std::fabs(Raw(f_, r - d)),
                                           std::fabs(Raw(f_, r + d)), std::fabs(Raw(f_, r + d + 2 * k))});
        least = std::min(least, 1000 * std::max(2.2e-19L * (1 + largest), place->rounding) / (k * k));
      }
      const bool counts = std::fabs(cl) > least && std::fabs(cr) > least;
      if (counts) {
        opposite = (cl < 0 && cr > 0) || (cl > 0 && cr < 0);
        if (!opposite) return;
      }
    }
    if (!opposite) return;
    const Extended y = Raw(f_, r);
    const QString entry = QStringLiteral("   ( ") + FormatFixed5(r) + QStringLiteral(" / ") + FormatFixed5(y) +
                          QStringLiteral(" )") + (uncertain ? QString::fromLatin1(kUncertainZeroNote) : QString());
    if (inflectionEntries_.contains(entry)) return;
    inflectionEntries_.insert(entry);
    inflections_.push_back(*place);
    r_.inflectionEntries << entry;
    r_.points.inflectionX << ShortText(r);
    r_.points.inflectionY << ShortText(y);
  }

  const AnalysedFunction& f_;
  Extended h_;
  const DerivativeScanOptions& options_;
  DerivativeScanResult& r_;
  std::vector<Extended> zeros_, poles_;  // both ascending
  std::vector<Place> extrema_, inflections_;
  // The entries listed so far, and the places of the zeros and poles to 3 decimals: a scan over a wide
  // range lists thousands, and each new one is looked up here.
  QSet<QString> listedPlaces_, poleEntries_, extremumEntries_, inflectionEntries_;
  std::vector<Extended> zeroUncertainty_;  // ZeroUncertainty of each of zeros_
  // The x of each zero entry, empty for a pole listed among them.
  std::vector<std::optional<Extended>> entryZeroX_;
};

}  // namespace

AnalysedFunction FormulaFunction(const QString& formula) {
  return [formula](Extended x) {
    BracketCountValid = 0;
    return EvaluateFormulaPrecise(formula, 0, x);
  };
}

Extended DerivativeSearchValue(const AnalysedFunction& f, int order, Extended x) {
  if (order <= 0) return f(x);
  bool bad = false;
  Extended value = 0;
  if (order == 1) {
    const Extended d = 1e-6L * std::max<Extended>(1, std::fabs(x));
    const Extended up = x + d, down = x - d;
    value = (At(f, up, bad) - At(f, down, bad)) / (up - down);
  } else {
    // The truncation error k^2 f(4)/12 must stay below the digits of the inflection points far from 0
    // as well, while the rounding of f (about eps |x f'|) over k^2 stays small. The step is taken as
    // the arguments represent it, so that the offsets are exact.
    volatile Extended up = x + 1e-4L * std::sqrt(std::sqrt(std::max<Extended>(1, std::fabs(x))));
    const Extended k = up - x;
    const Extended yUp = At(f, x + k, bad), mid = At(f, x, bad), yDown = At(f, x - k, bad);
    value = (yUp - 2 * mid + yDown) / (k * k);
  }
  FormulaError = bad || !std::isfinite(value);
  return FormulaError ? 0 : value;
}

QString SymmetryText(SymmetryKind kind) {
  switch (kind) {
    case SymmetryKind::Even:
      return QStringLiteral("Even");
    case SymmetryKind::Odd:
      return QStringLiteral("Odd");
    case SymmetryKind::Asymmetrical:
      break;
  }
  return QStringLiteral("Asymmetrical");
}

DerivativeScanResult ScanDerivatives(const AnalysedFunction& f, Extended from, Extended to, Extended h,
                                     const DerivativeScanOptions& options, const ScanPoll& poll) {
  DerivativeScanResult result;
  Scan scan(f, h, options, result);
  for (int order = 0; order <= 2; ++order) {
    if (options.scanStarts) options.scanStarts(order);
    const RootFunction g = [&f, order](Extended x) { return DerivativeSearchValue(f, order, x); };
    const bool done =
        order == 0 ? ScanZeros(
                         f, from, to, h, [&scan](Extended r, Extended fr, bool pole) { scan.ZeroOrPole(r, fr, pole); }, poll)
                   : ScanRoots(
                         g, from, to, h, [&scan, order](Extended r, Extended) { scan.Root(order, r); }, poll);
    if (!done) return result;
    if (order == 0 && options.symmetry) result.symmetry = JudgeSymmetry(f, from, to, h, poll);
    result.scansDone = order + 1;
  }
  return result;
}

namespace {

// The digits of a value: Fixed5SignificantText, with no more significant digits than its absolute
// error leaves certain; a value within its error is 0.
QString CertainText(Extended v, Extended error) {
  if (!std::isfinite(v)) return Fixed5SignificantText(v);
  error += 4 * std::numeric_limits<Extended>::epsilon() * std::fabs(v);
  if (std::fabs(v) <= error) return QStringLiteral("0");
  const QString text = Fixed5SignificantText(v);
  int shown = 0;
  bool leading = true;
  for (QChar c : text) {
    if (c == u'E') break;
    if (!c.isDigit() || (leading && c == u'0')) continue;
    leading = false;
    ++shown;
  }
  const int certain = int(std::floor(std::log10(std::fabs(v) / error)));
  return shown <= certain ? text : ShortText(v, std::clamp(certain, 1, 18));
}

}  // namespace

PointAnalysis AnalysePointOf(const AnalysedFunction& f, Extended x0, Extended positionError, const ValueErrorBound& bound) {
  const Extended y0 = Raw(f, x0);
  // The slope as the tangent windows take it: both sides checked, so that a cusp (SQRT(ABS(X)) at 0) has
  // none and a smooth point beside a kink keeps its own.
  const SlopeEstimate slope = EstimateSlope(f, x0, bound);
  const DerivativeEstimate second = EstimateCheckedDerivative(f, 2, x0, bound);
  // A derivative within a few times its estimated error is 0 (a flat tangent, a straight line).
  const Extended e2 = second.error, e1 = slope.slope.error;
  const Extended m =
      std::fabs(slope.slope.value) <= 4 * (e1 + std::fabs(second.value) * positionError) ? 0 : slope.slope.value;
  const Extended c2 = std::fabs(second.value) <= 4 * e2 ? 0 : second.value;
  const bool slopeKnown = slope.kind == SlopeKind::Defined;
  const bool curvatureKnown = slopeKnown && second.defined;
  FormulaError = false;
  PointAnalysis a;
  if (!slopeKnown) {
    a.slope = a.curvature = QString::fromLatin1(slope.kind == SlopeKind::Uncertain ? kNotCertainText : kNotDefinedText);
    a.centre = QStringLiteral(" ");
    return a;
  }
  if (!curvatureKnown || c2 == 0) {
    a.curvature = curvatureKnown ? QStringLiteral("0") : QString::fromLatin1(kNotDefinedText);
    a.centre = QStringLiteral(" ");
  } else {
    // k = f''/(1 + f'^2)^1.5, M = (x0 - T, y0 + R) with T = (1 + f'^2) f'/f'' and R = (1 + f'^2)/f''; the
    // errors carried over from those of f' and f''.
    const Extended q = 1 + m * m, r2 = e2 / std::fabs(c2);
    const Extended curvature = c2 / std::pow(q, Extended(1.5));
    const Extended T = q * m / c2, R = q / c2;
    a.curvature = CertainText(curvature, std::fabs(curvature) * (r2 + 3 * std::fabs(m) * e1 / q));
    a.curvatureKind = curvature < 0 ? QStringLiteral("concave") : QStringLiteral("convex");
    const Extended eps = std::numeric_limits<Extended>::epsilon();
    const QString xm = CertainText(x0 - T, (1 + 3 * m * m) / std::fabs(c2) * e1 + std::fabs(T) * r2 + 4 * eps * std::fabs(x0));
    const QString ym = CertainText(y0 + R, 2 * std::fabs(m / c2) * e1 + std::fabs(R) * r2 + 4 * eps * std::fabs(y0));
    a.centre = QStringLiteral("M ( ") + xm + QStringLiteral(" / ") + ym + QStringLiteral(" )");
  }
  a.slope = CertainText(m, e1);
  const QString ms = a.slope;
  const QString ns = CertainText(y0 - m * x0, e1 * std::fabs(x0) + 4 * std::numeric_limits<Extended>::epsilon() * (std::fabs(y0) + std::fabs(m * x0)));
  const bool flat = ms == QLatin1String("0");
  if (ns == QLatin1String("0")) {
    a.tangent = flat ? QStringLiteral("Y = 0") : QStringLiteral("Y = ") + ms + QStringLiteral("*X");
  } else if (ns.startsWith(u'-')) {
    a.tangent = flat ? QStringLiteral("Y = ") + ns : QStringLiteral("Y = ") + ms + QStringLiteral("*X") + ns;
  } else {
    a.tangent = flat ? QStringLiteral("Y = ") + ns : QStringLiteral("Y = ") + ms + QStringLiteral("*X+") + ns;
  }
  return a;
}

QString PoleCoordinateText(Extended x) {
  const QString text = FormatFixed5(x);
  // Rounded to four decimals, not cut: a pole at 2.66667 is at 2.6667.
  return text.contains(DecimalSeparatorChar()) ? FixedText(x, 4, 18) : text;
}

}  // namespace kv
