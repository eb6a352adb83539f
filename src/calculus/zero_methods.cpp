#include "calculus/zero_methods.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/number_text.h"
#include "core/numerics/difference_quotients.h"
#include "core/numerics/root_search.h"

namespace kv {

namespace {

const QString kAborted = QStringLiteral("Calculation aborted");
// A step this short leaves the six shown decimals of an iterate as they are.
constexpr Extended kSettled = 5e-8L;

// Whether the iterates have settled to their six shown decimals: the last two steps are short, and so
// is what is left of a run that goes on shrinking its steps at the rate of those two (a run that
// crawls, such as regula falsi with a fixed end, settles only when that rest is short too).
class Settling {
 public:
  bool After(Extended step) {
    const Extended s = std::fabs(step);
    const Extended rate = previous_ > 0 ? s / previous_ : 1;
    const Extended before = previous_;
    previous_ = s;
    // A step of zero after a long one is a stall (a secant through a far point), not a settled zero.
    if (s == 0) return before <= kSettled;
    // Two short steps in a row: a short step after a long one may be a secant's accident.
    if (!(s <= kSettled) || !(before <= kSettled) || !(rate < 0.9L)) return false;
    return s * rate / (1 - rate) <= kSettled;
  }

 private:
  Extended previous_ = std::numeric_limits<Extended>::infinity();
};

// The work list of one run: numbered lines with the rule that an iterate whose compared text equals
// the last listed one is left out.
class IterateList {
 public:
  explicit IterateList(int firstNumberOffset) : offset_(firstNumberOffset) {}

  // Lists (x, y) unless its compared text (y, or x when `compareX`) equals the last listed one's.
  bool Add(Extended x, Extended y, bool compareX = false) {
    const QString xt = IterateText(x), yt = IterateText(y);
    hasLast_ = true;
    lastX_ = x;
    lastY_ = y;
    lastNumber_ = NextNumber();
    lastListedNow_ = false;
    if (compareX ? xt == lastListedX_ : yt == lastListed_) return false;
    lastListedNow_ = true;
    lastListed_ = compareX ? xt : yt;
    lastListedX_ = xt;
    lastListedY_ = y;
    lines_ << Numbered(NextNumber(), xt, yt);
    xTexts_ << xt;
    yTexts_ << yt;
    return true;
  }
  static QString Numbered(int number, const QString& xt, const QString& yt) {
    return IntegerText(number) + QLatin1Char('\t') + xt + QLatin1Char('\t') + yt;
  }
  int size() const { return int(lines_.size()); }
  // The number the next work line takes.
  int NextNumber() const { return int(lines_.size()) + offset_; }
  // The last iterate offered to the list, listed or not (the seed where none was), and its number (the
  // one its line has or would have had).
  bool HasLast() const { return hasLast_; }
  int LastNumber() const { return lastNumber_; }
  bool LastWasListed() const { return lastListedNow_; }
  Extended LastX() const { return lastX_; }
  Extended LastY() const { return lastY_; }
  Extended LastListedY() const { return lastListedY_; }
  const QStringList& Lines() const { return lines_; }
  void Seed(Extended x, Extended y) {  // the caller's line 1, listed before the work lines
    const QString xt = IterateText(x), yt = IterateText(y);
    lastListed_ = yt;
    lastListedX_ = xt;
    lastListedY_ = y;
    seed_ = Numbered(1, xt, yt);
    lastNumber_ = 1;
    lastListedNow_ = true;
    hasLast_ = true;
    lastX_ = x;
    lastY_ = y;
    xTexts_ << xt;
    yTexts_ << yt;
  }

  // The list: the seed line and the work lines up to `limit` lines, "Calculation aborted" for the rest.
  ZeroMethodRun Copy(int limit) const {
    ZeroMethodRun run;
    QStringList all = lines_;
    if (!seed_.isEmpty()) all.prepend(seed_);
    for (int i = 0; i < all.size(); ++i) {
      if (i >= limit) {
        run.lines << kAborted;
        break;
      }
      run.lines << all[i];
    }
    run.xTexts = xTexts_;
    run.yTexts = yTexts_;
    return run;
  }

 private:
  int offset_;
  QString lastListed_, lastListedX_;
  Extended lastListedY_ = 0;
  QString seed_;
  QStringList lines_, xTexts_, yTexts_;
  bool hasLast_ = false, lastListedNow_ = false;
  int lastNumber_ = 0;
  Extended lastX_ = 0, lastY_ = 0;
};

constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();

// f(x), or nothing where the formula engine reports an error or the value is not finite.
std::optional<Extended> Defined(const ZeroFunction& f, Extended x) {
  FormulaError = false;
  const Extended y = f(x);
  const bool undefined = FormulaError || !std::isfinite(y);
  FormulaError = false;
  if (undefined) return std::nullopt;
  return y;
}

// The values of one run. An undefined value is no zero (the engine's 0 there made 1/X on [-0.5, 1]
// end at its pole): the first x where f is undefined is kept, the value is NaN, and the run ends there.
// The stretch about a last iterate where f's values are within their rounding noise.
struct NoiseZone {
  Extended lo = 0, hi = 0;
  bool signChange = false;  // f stands clear of the noise with opposite signs beyond the two ends
  bool bounded = true;      // false: f stays within its noise as far as the search went
  Extended noise = 0;       // of f's values at the iterate
};

class Evaluation {
 public:
  explicit Evaluation(const ZeroFunction& f) : f_(f) {}
  Extended operator()(Extended x) {
    const std::optional<Extended> y = Defined(f_, x);
    if (y) return *y;
    if (!undefinedAt_) undefinedAt_ = x;
    return kNaN;
  }
  // f(x) where it is defined, without ending the run elsewhere.
  std::optional<Extended> IfDefined(Extended x) const { return Defined(f_, x); }
  bool Undefined() const { return undefinedAt_.has_value(); }
  // The line that ends a run at an undefined value.
  QString UndefinedNote() const { return QStringLiteral("Function not defined at x = ") + IterateText(*undefinedAt_); }

  // Where f's values about x lie within their rounding noise (SQRT(X^2+1)-X-0.000001 near 500000, whose
  // values cancel all but a few digits): the stretch of x, found by stepping out until f stands clear of
  // its noise, over which the sign a run follows was noise. Nothing where f at half a unit of the
  // sixth decimal either side of x stands clear.
  std::optional<NoiseZone> NoiseZoneAround(Extended x) const {
    constexpr Extended kHalfUnit = 5e-7L;
    const std::optional<Extended> left = Defined(f_, x - kHalfUnit), right = Defined(f_, x + kHalfUnit);
    if (!left || !right) return std::nullopt;
    NoiseZone zone;
    zone.noise = RoundingNoise(f_, x);
    if (!(zone.noise > 0) || std::min(std::fabs(*left), std::fabs(*right)) > 3 * zone.noise) return std::nullopt;
    // Noise that rounds to a few levels (a cancellation by the last digit of x) reaches beyond three
    // times its scatter: the stretch ends where f is clear of six times it.
    const Extended level = 6 * zone.noise;
    int signs[2] = {0, 0};
    Extended reach[2] = {0, 0};
    for (int s = 0; s < 2; ++s) {
      const Extended side = s == 0 ? -1 : 1;
      const auto clear = [&](Extended h) -> std::optional<bool> {
        const std::optional<Extended> v = Defined(f_, x + side * h);
        if (!v) return std::nullopt;
        return std::fabs(*v) > level;
      };
      Extended inside = 0, h = kHalfUnit;
      bool found = false, edge = false;
      for (int i = 0; i < 100; ++i, h *= 2) {
        const std::optional<bool> here = clear(h);
        edge = !here;
        if (edge) break;  // the edge of f's domain
        // Clear here and twice and four times as far: a single value clear of it may be noise too.
        if (*here && clear(2 * h).value_or(false) && clear(4 * h).value_or(false)) {
          found = true;
          break;
        }
        inside = h;
      }
      if (!found) {
        if (inside == 0) return std::nullopt;
        if (!edge) zone.bounded = false;  // f never stands clear: no stretch to name
        reach[s] = inside;
        continue;
      }
      for (int i = 0; i < 16; ++i) {
        const Extended m = (inside + h) / 2;
        if (clear(m).value_or(false))
          h = m;
        else
          inside = m;
      }
      reach[s] = h;
      signs[s] = *Defined(f_, x + side * h) < 0 ? -1 : 1;
    }
    zone.lo = x - reach[0];
    zone.hi = x + reach[1];
    zone.signChange = signs[0] != 0 && signs[1] != 0 && signs[0] != signs[1];
    return zone;
  }

  // Whether |f| = `value` a distance `wide` from x stands clear of the rounding noise of f's values beside x,
  // measured far enough away that its samples do not reach across x (where a jump would count as noise).
  bool ClearOfNoise(Extended x, Extended value) const {
    const Extended far = std::max<Extended>(1e-4L, 3e-5L * std::fabs(x));
    const Extended around = std::max(RoundingNoise(f_, x - far), RoundingNoise(f_, x + far));
    return value > 3 * around;
  }

  // Whether the values a distance h either side of x grow as a pole's do, not as rounding noise that grows
  // towards x ((E^X-1-X)/X^2 near 0): each stands clear of the scatter of f over a hundredth of h beside it
  // (from sixth differences, which a pole's smooth values leave tiny).
  bool GrowsClearOfNoise(Extended x, Extended h) const {
    for (const Extended side : {-1.0L, 1.0L}) {
      const Extended at = x + side * h;
      const std::optional<Extended> value = Defined(f_, at);
      if (!value) return false;
      Extended scatter = 0;
      for (const Extended ratio : {0.01L, 0.01618L}) {
        const Extended step = ratio * h;
        Extended sixth = 0, binomial = 1;
        for (int k = 0; k <= 6; ++k) {
          const std::optional<Extended> v = Defined(f_, at + side * Extended(k) * step);
          if (!v) return false;
          sixth += (k % 2 == 0 ? 1 : -1) * binomial * *v;
          binomial = binomial * Extended(6 - k) / Extended(k + 1);
        }
        scatter = std::max(scatter, std::fabs(sixth) / std::sqrt(924.0L));  // 924 = C(12, 6)
      }
      if (!(std::fabs(*value) > 6 * scatter)) return false;
    }
    return true;
  }

  // Whether a run that ended at x, with a value that does not read zero, met a zero there: the largest
  // |f| a distance h either side falls as h shrinks from 1e-4 to 1e-7 (by 0.006 at a simple zero x
  // settled to 5e-7; still by 0.6 for ABS(X)^0.1). Where it grows, the sign changes at a pole (1/X,
  // TAN at pi/2); where it stays, at a jump, unless those values are rounding noise. Returns the note for
  // a pole or a jump.
  std::optional<QString> NoZeroNote(Extended x, Extended y) const {
    if (ReadsZero(IterateText(y))) return std::nullopt;
    const auto largest = [this, x](Extended h) -> std::optional<Extended> {
      const std::optional<Extended> left = Defined(f_, x - h), right = Defined(f_, x + h);
      if (!left || !right) return std::nullopt;
      return std::max(std::fabs(*left), std::fabs(*right));
    };
    const std::optional<Extended> wide = largest(1e-4L), narrow = largest(1e-7L);
    if (!wide || !narrow || *narrow < 0.9L * *wide || !ClearOfNoise(x, *wide)) return std::nullopt;
    if (*narrow > 2 * *wide) {
      if (!GrowsClearOfNoise(x, 1e-7L)) return std::nullopt;
      return QStringLiteral("No zero: f has a pole at x = ") + IterateText(x);
    }
    return QStringLiteral("No zero: f jumps at x = ") + IterateText(x);
  }

  // Where the sign change a bracket [a, b] holds (fa its value at a) is a pole: the note that says so, found
  // by halving the bracket to the place of the change (regula falsi ends beside a pole it cannot pass).
  std::optional<QString> PoleInBracketNote(Extended a, Extended b, Extended fa) const {
    for (int i = 0; i < 200; ++i) {
      const Extended m = (a + b) / 2;
      if (m == a || m == b) break;
      const std::optional<Extended> fm = Defined(f_, m);
      if (!fm) {  // on the pole itself
        a = b = m;
        break;
      }
      if (*fm == 0) return std::nullopt;
      if ((*fm < 0) != (fa < 0)) {
        b = m;
      } else {
        a = m;
        fa = *fm;
      }
    }
    const Extended x = (a + b) / 2;
    const auto largest = [this, x](Extended h) -> std::optional<Extended> {
      const std::optional<Extended> left = Defined(f_, x - h), right = Defined(f_, x + h);
      if (!left || !right) return std::nullopt;
      return std::max(std::fabs(*left), std::fabs(*right));
    };
    const std::optional<Extended> wide = largest(1e-4L), narrow = largest(1e-7L);
    if (!wide || !narrow || !(*narrow > 2 * *wide) || !ClearOfNoise(x, *wide) || !GrowsClearOfNoise(x, 1e-7L))
      return std::nullopt;
    return QStringLiteral("No zero: f has a pole at x = ") + IterateText(x);
  }

 private:
  const ZeroFunction& f_;
  std::optional<Extended> undefinedAt_;
};

// The text of v with as many of six decimals as every value from lo to hi shares: the digits that are
// certain where the value may lie anywhere between them.
QString SharedDigitsText(Extended v, Extended lo, Extended hi, int* decimals = nullptr) {
  int d = 6;
  while (d > 0 && FixedText(lo, d) != FixedText(hi, d)) --d;
  if (decimals) *decimals = d;
  return FixedText(v, d);
}

// lo rounded down and hi up to `decimals` decimals, as "lo to hi".
QString OutwardRangeText(Extended lo, Extended hi, int decimals) {
  const Extended scale = std::pow(10.0L, Extended(decimals));
  return FixedText(std::floor(lo * scale) / scale, decimals) + QStringLiteral(" to ") +
         FixedText(std::ceil(hi * scale) / scale, decimals);
}

// How a run ended, for the lines after its list.
struct RunEnd {
  bool settled = false;  // its digits settled (at a zero, or at a pole or jump the notes then name)
  Extended x = 0, y = 0;  // the last iterate made and its value
  QStringList words;      // the method's closing lines ("Calculation aborted", ...), after that iterate
  std::optional<QString> note;  // a note the method found itself (a pole in its bracket)
};

// The index of the last numbered line of a list, or -1.
qsizetype LastNumberedLine(const QStringList& lines) {
  for (qsizetype i = lines.size() - 1; i >= 0; --i)
    if (lines[i].contains(QLatin1Char('\t'))) return i;
  return -1;
}

// The end of a run: the note where it met an undefined value (the methods add none of their own closing
// lines then). Otherwise a run that stopped unsettled shows its last iterate when the list does not (its
// value read as the last listed one's, or the copy limit cut it), then the method's words; and the last
// iterate in f's rounding noise shows only its certain digits, with a note of the stretch where the sign
// is noise. A settled last iterate that is a pole or a jump rather than a zero gets its note.
ZeroMethodRun Finish(ZeroMethodRun run, const Evaluation& value, const IterateList& list, const RunEnd& end) {
  if (value.Undefined()) {
    run.lines << value.UndefinedNote();
    return run;
  }
  std::optional<QString> note = end.note;
  if (!note && end.settled) note = value.NoZeroNote(end.x, end.y);
  std::optional<NoiseZone> zone;
  if (!note && list.HasLast()) zone = value.NoiseZoneAround(end.x);
  int decimals = 6;
  QString xText = IterateText(end.x), yText = IterateText(end.y);
  if (zone && !zone->bounded) {
    note = QStringLiteral("Not certain to the digits shown: f is lost in its rounding noise near x = ") + xText;
    zone.reset();
  }
  if (zone) {
    xText = SharedDigitsText(end.x, zone->lo, zone->hi, &decimals);
    yText = SharedDigitsText(end.y, end.y - 3 * zone->noise, end.y + 3 * zone->noise);
  }
  const qsizetype last = LastNumberedLine(run.lines);
  const bool shown = last >= 0 && run.lines[last].section(QLatin1Char('\t'), 1, 1) == IterateText(end.x);
  if (list.HasLast() && !end.settled && !shown) {
    run.lines << IterateList::Numbered(list.LastNumber(), xText, yText);
    if (!list.LastWasListed()) {
      run.xTexts << xText;
      run.yTexts << yText;
    } else if (!run.xTexts.isEmpty()) {  // listed, then cut by the copy limit
      run.xTexts.last() = xText;
      run.yTexts.last() = yText;
    }
  } else if (zone && last >= 0) {
    const QStringList parts = run.lines[last].split(QLatin1Char('\t'));
    if (!run.xTexts.isEmpty() && run.xTexts.last() == parts.value(1) && run.yTexts.last() == parts.value(2)) {
      run.xTexts.last() = xText;
      run.yTexts.last() = yText;
    }
    run.lines[last] = parts.value(0) + QLatin1Char('\t') + xText + QLatin1Char('\t') + yText;
  }
  for (const QString& word : end.words)
    if (word != kAborted || !run.lines.contains(kAborted)) run.lines << word;
  if (note) {
    run.lines << *note;
  } else if (zone) {
    const QString range = OutwardRangeText(zone->lo, zone->hi, std::min(decimals + 1, 6));
    // Two lines, each short enough for the list's width.
    run.lines << (zone->signChange ? QStringLiteral("Not certain beyond the digits shown:")
                                   : QStringLiteral("Not certain whether f has a zero:"))
              << QStringLiteral("Sign of f is noise from ") + range;
  }
  return run;
}

const QString kNotConverging = QStringLiteral("Iteration method does not converge ");

ZeroMethodRun Newton(const ZeroFunction& f, Extended x1, int n) {
  Evaluation Value(f);
  IterateList list(1);
  list.Add(x1, Value(x1));
  Extended x = x1, y = 0;
  bool derivativeZero = false, ended = false;  // ended: settled, at an exact zero or stopped with a note
  bool settled = false;
  RunEnd end;
  Settling settling;
  // Steps that have grown one after the other: the run is leaving the zero (ARCTAN from 1.5).
  Extended lastStep = 0;
  int growing = 0;
  const QStringList derivativeWords = {kAborted, QString::fromUtf8("Derivation f\u00b4(x)= 0")};
  for (int count = 0;; ++count) {
    y = Value(x);
    if (Value.Undefined()) break;
    list.Add(x, y);
    ended = y == 0;
    if (ended || count >= n) break;
    // A centred quotient whose step follows x down to 1e-9, so that a flat zero near 0 keeps its pace.
    const Extended h = 1e-6L * std::max<Extended>(std::fabs(x), 1e-3L);
    // At the edge of the domain (SQRT(X+1) at -1) the quotient takes the side where f is defined.
    const std::optional<Extended> right = Value.IfDefined(x + h), left = Value.IfDefined(x - h);
    Extended d = 0;
    if (right && left)
      d = (*right - *left) / (2 * h);
    else if (right)
      d = (*right - y) / h;
    else if (left)
      d = (y - *left) / h;
    else
      Value(x + h);  // undefined on both sides: the run ends there
    if (Value.Undefined()) break;
    if (std::fabs(d) <= 1e-6L) derivativeZero = true;
    if (derivativeZero && std::fabs(list.LastListedY()) > 0.1L) {
      // A slope that has shrunk because the steps ran away is no zero slope.
      end.words = growing >= 2 ? QStringList{kNotConverging} : derivativeWords;
      ended = true;
      break;
    }
    const Extended step = y / d;
    if (!std::isfinite(step)) {  // an arithmetic fault ends the run with what it listed
      if (d == 0) {
        end.words = derivativeWords;
        ended = true;
      }
      break;
    }
    growing = lastStep > 0 && std::fabs(step) > lastStep ? growing + 1 : 0;
    lastStep = std::fabs(step);
    x -= step;
    if (settling.After(step)) {
      y = Value(x);
      if (Value.Undefined()) break;
      list.Add(x, y, true);  // the iterate whose digits have settled ends the list
      ended = settled = true;
      break;
    }
  }
  ZeroMethodRun run = list.Copy(n + 1);
  end.settled = settled;
  end.x = list.LastX();
  end.y = list.LastY();
  if ((run.lines.size() + end.words.size() > n - 1 || !ended) && !end.words.contains(kNotConverging))
    end.words << kNotConverging;
  return Finish(run, Value, list, end);
}

ZeroMethodRun Bisection(const ZeroFunction& f, Extended x1, Extended x2, Extended f1, int n) {
  constexpr Extended tolerance = 1e-6L;
  Evaluation Value(f);
  IterateList list(2);
  list.Seed(x1, f1);
  Extended a = x1, b = x2, fa = f1, m = a, fm = fa;
  for (;;) {
    m = (a + b) / 2;
    fm = Value(m);
    if (Value.Undefined()) break;
    list.Add(m, fm);
    const Extended product = fm * fa;
    // A value that reads zero is not listed again, but the interval still narrows to the tolerance:
    // on a flat function the value reads zero well before x is that close.
    if (product == 0) break;
    if (product < 0) {
      b = m;
    } else {
      a = m;
      fa = fm;
    }
    // Until both ends read as the midpoint does (or the interval is at rounding level, a zero right
    // between two six-decimal texts).
    if ((IterateText(a) == IterateText(b) && std::fabs(b - a) <= tolerance) || std::fabs(b - a) <= 1e-12L) break;
  }
  ZeroMethodRun run = list.Copy(n + 1);
  RunEnd end;
  end.settled = fm != 0;
  end.x = m;
  end.y = fm;
  if (!Value.Undefined()) run.lines << IterateList::Numbered(list.size() + 2, IterateText(m), IterateText(fm));
  return Finish(run, Value, list, end);
}

ZeroMethodRun RegulaFalsi(const ZeroFunction& f, Extended x1, Extended x2, Extended f1, Extended f2, int n) {
  Evaluation Value(f);
  IterateList list(2);
  list.Seed(x1, f1);
  Extended a = x1, b = x2, fa = f1, fb = f2;
  if (fa == 0) {
    b = a;
    fb = fa;
  }
  if (fb == 0) {
    a = b;
    fa = fb;
  }
  Extended previous = x1, c = x1, fc = f1;
  Settling settling;
  bool ended = fa == 0 || fb == 0;  // settled or at an exact zero
  bool settled = false;
  for (int count = 0; fa != 0 && fb != 0; ++count) {
    c = a - fa * (b - a) / (fb - fa);
    if (!std::isfinite(c)) break;
    fc = Value(c);
    if (Value.Undefined()) break;
    settled = settling.After(c - previous);
    previous = c;
    list.Add(c, fc, settled);
    const Extended fbBefore = fb, faBefore = fa;
    if (fbBefore * fc >= 0) {
      b = c;
      fb = fc;
    }
    if (faBefore * fc >= 0) {
      a = c;
      fa = fc;
    }
    ended = fc == 0 || settled;
    if (ended || count + 1 > n - 2) break;
  }
  ZeroMethodRun run = list.Copy(n + 1);
  RunEnd end;
  end.settled = settled && fc != 0;
  end.x = list.LastX();
  end.y = list.LastY();
  if (run.lines.size() == n || (!ended && run.lines.value(run.lines.size() - 1) != kAborted)) end.words << kAborted;
  if (!Value.Undefined() && !settled && fa != 0 && fb != 0 && (fa < 0) != (fb < 0))
    end.note = Value.PoleInBracketNote(a, b, fa);
  return Finish(run, Value, list, end);
}

ZeroMethodRun Secant(const ZeroFunction& f, Extended x1, Extended x2, Extended f1, int n) {
  Evaluation Value(f);
  IterateList list(2);
  list.Seed(x1, f1);
  Extended x0 = x1, xa = x2, xb = x1, yb = f1;
  Settling settling;
  bool ended = false;  // settled or at an exact zero
  bool settled = false;
  for (int count = 1;; ++count) {
    const Extended y0 = Value(x0);
    const Extended y1 = Value(xa);
    if (Value.Undefined()) break;
    if (y1 == y0) break;  // a horizontal secant meets no axis
    xb = (x0 * y1 - xa * y0) / (y1 - y0);
    if (!std::isfinite(xb)) break;
    yb = Value(xb);
    if (Value.Undefined()) break;
    settled = settling.After(xb - xa);
    list.Add(xb, yb, settled);
    x0 = xa;
    xa = xb;
    ended = yb == 0 || settled;
    if (ended || count >= n) break;
  }
  ZeroMethodRun run = list.Copy(n);
  RunEnd end;
  end.settled = settled && yb != 0;
  end.x = list.LastX();
  end.y = list.LastY();
  if (!ended && run.lines.value(run.lines.size() - 1) != kAborted) end.words << kAborted;
  return Finish(run, Value, list, end);
}

ZeroMethodRun Brent(const ZeroFunction& f, Extended x1, Extended x2, Extended f1, Extended f2, int n) {
  Evaluation Value(f);
  IterateList list(1);
  // An undefined value is NaN, which ends the search before it is listed.
  RootSearchOptions options;
  options.evaluateRoot = false;
  // The listed digits decide, not a small value: (X-2)^5 is below 1e-20 from 1.9999 to 2.0001.
  options.valueStop = 0;
  const RootSearchResult result = FindRootBrentFromEnds(
      [&Value](Extended x) { return Value(x); }, x1, f1, false, x2, f2, false, 1e-8L, n,
      [&](Extended b, Extended fb) {
        list.Add(b, fb, true);
        return fb != 0;
      },
      options);
  RunEnd end;
  end.x = list.HasLast() ? list.LastX() : x1;
  end.y = list.HasLast() ? list.LastY() : f1;
  if (result.status == kRootFound && result.iterations > 0 && !Value.Undefined()) {
    // The search ends on the better of its last two points, which need not be the last one listed.
    end.x = result.root;
    end.y = Value(end.x);
    end.settled = !Value.Undefined();
    return Finish(list.Copy(n), Value, list, end);
  }
  ZeroMethodRun run = list.Copy(n);
  // Stopped by the step limit before its digits settled, as the other methods say.
  if (result.status == kRootIterationLimit && !Value.Undefined() && run.lines.value(run.lines.size() - 1) != kAborted)
    end.words << kAborted;
  return Finish(run, Value, list, end);
}

}  // namespace

QStringList ZeroMethodCaptions() {
  return {QStringLiteral("Newton method"), QStringLiteral("Bisection method"), QStringLiteral("Regula falsi"),
          QStringLiteral("Secant method"), QStringLiteral("Brent method")};
}

QString IterateText(Extended v) { return FixedText(v, 6); }

bool ReadsZero(const QString& text) {
  const QString zero = QStringLiteral("0") + DecimalSeparatorChar() + QStringLiteral("000000");
  return text == zero || text == QLatin1Char('-') + zero;
}

ZeroMethodRun RunZeroMethod(ZeroMethod method, const ZeroFunction& f, Extended x1, Extended x2, int maxSteps) {
  ZeroMethodRun run;
  FormulaError = false;
  const Extended f0 = f(x1);
  const bool undefined0 = FormulaError || !std::isfinite(f0);
  FormulaError = false;
  const Extended f1 = f(x2);
  const bool undefined1 = FormulaError || !std::isfinite(f1);
  FormulaError = false;
  if (undefined0) run.lines << QStringLiteral("Function not defined at x0");
  if (undefined1) run.lines << QStringLiteral("Function not defined at x1");
  if (undefined0 || undefined1) return run;
  if (!((f0 > 0 && f1 < 0) || (f0 < 0 && f1 > 0))) {
    run.lines << QStringLiteral("No sign change");
    return run;
  }
  switch (method) {
    case ZeroMethod::Newton:
      return Newton(f, x1, maxSteps);
    case ZeroMethod::Bisection:
      return Bisection(f, x1, x2, f0, maxSteps);
    case ZeroMethod::RegulaFalsi:
      return RegulaFalsi(f, x1, x2, f0, f1, maxSteps);
    case ZeroMethod::Secant:
      return Secant(f, x1, x2, f0, maxSteps);
    case ZeroMethod::Brent:
      return Brent(f, x1, x2, f0, f1, maxSteps);
  }
  return run;
}

}  // namespace kv
