#include "calculus/zero_methods.h"

#include <cmath>

#include "core/decimal_separator.h"
#include "core/formula.h"
#include "core/number_text.h"
#include "core/root_search.h"

namespace kv {

namespace {

const QString kAborted = QStringLiteral("Calculation aborted");

// The work list of one run: numbered lines with the rule that an iterate whose compared text equals
// the last listed one is left out.
class IterateList {
 public:
  explicit IterateList(int firstNumberOffset) : offset_(firstNumberOffset) {}

  // Lists (x, y) unless its compared text (y, or x when `compareX`) equals the last listed one.
  bool Add(Extended x, Extended y, bool compareX = false) {
    const QString xt = IterateText(x), yt = IterateText(y);
    const QString compared = compareX ? xt : yt;
    if (compared == lastListed_) return false;
    lastListed_ = compared;
    lastListedY_ = y;
    lines_ << Numbered(lines_.size() + offset_, xt, yt);
    xTexts_ << xt;
    yTexts_ << yt;
    return true;
  }
  void Note(const QString& text) { lines_ << text; }
  static QString Numbered(int number, const QString& xt, const QString& yt) {
    return IntegerText(number) + QLatin1Char('\t') + xt + QLatin1Char('\t') + yt;
  }
  int size() const { return int(lines_.size()); }
  Extended LastListedY() const { return lastListedY_; }
  const QStringList& Lines() const { return lines_; }
  void Seed(Extended x, Extended y) {  // the caller's line 1, listed before the work lines
    const QString xt = IterateText(x), yt = IterateText(y);
    lastListed_ = yt;
    lastListedY_ = y;
    seed_ = Numbered(1, xt, yt);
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
  QString lastListed_;
  Extended lastListedY_ = 0;
  QString seed_;
  QStringList lines_, xTexts_, yTexts_;
};

// Evaluation errors inside a method's loop give the engine's 0, and the iteration goes on.
Extended Value(const ZeroFunction& f, Extended x) {
  const Extended y = f(x);
  FormulaError = false;
  return y;
}

ZeroMethodRun Newton(const ZeroFunction& f, Extended x1, int n) {
  constexpr Extended h = 1e-6L, tolerance = 1e-6L;
  IterateList list(1);
  list.Add(x1, Value(f, x1));
  Extended x = x1;
  bool derivativeZero = false;
  for (int count = 0;; ++count) {
    const Extended y = Value(f, x);
    list.Add(x, y);
    if (ReadsZero(IterateText(y)) || count >= n) break;
    const Extended d = (Value(f, x + h) - y) / h;
    if (std::fabs(d) <= 1e-6L) derivativeZero = true;
    if (derivativeZero && std::fabs(list.LastListedY()) > 0.1L) {
      list.Note(kAborted);
      list.Note(QString::fromUtf8("Derivation f\u00b4(x)= 0"));
      break;
    }
    const Extended step = y / d;
    if (!std::isfinite(step)) break;  // an arithmetic fault ends the run with what it listed
    x -= step;
    if (std::fabs(step) <= tolerance) break;
  }
  ZeroMethodRun run = list.Copy(n + 1);
  if (run.lines.size() > n - 1) run.lines << QStringLiteral("Iteration method does not converge ");
  return run;
}

ZeroMethodRun Bisection(const ZeroFunction& f, Extended x1, Extended x2, Extended f1, int n) {
  constexpr Extended tolerance = 1e-6L;
  IterateList list(2);
  list.Seed(x1, f1);
  Extended a = x1, b = x2, fa = f1, m = a, fm = fa;
  for (;;) {
    m = (a + b) / 2;
    fm = Value(f, m);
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
    if (std::fabs(b - a) <= tolerance) break;
  }
  ZeroMethodRun run = list.Copy(n + 1);
  run.lines << IterateList::Numbered(list.size() + 2, IterateText(m), IterateText(fm));
  return run;
}

ZeroMethodRun RegulaFalsi(const ZeroFunction& f, Extended x1, Extended x2, Extended f1, Extended f2, int n) {
  constexpr Extended tolerance = 1e-6L;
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
  for (int count = 0; std::fabs(fa) > tolerance && std::fabs(fb) > tolerance; ++count) {
    const Extended c = a - fa * (b - a) / (fb - fa);
    if (!std::isfinite(c)) break;
    const Extended fc = Value(f, c);
    list.Add(c, fc);
    const Extended fbBefore = fb, faBefore = fa;
    if (fbBefore * fc >= 0) {
      b = c;
      fb = fc;
    }
    if (faBefore * fc >= 0) {
      a = c;
      fa = fc;
    }
    if (ReadsZero(IterateText(fc)) || count + 1 > n - 2) break;
  }
  ZeroMethodRun run = list.Copy(n + 1);
  if (run.lines.size() == n) run.lines << kAborted;
  return run;
}

ZeroMethodRun Secant(const ZeroFunction& f, Extended x1, Extended x2, Extended f1, int n) {
  constexpr Extended tolerance = 0.001L;
  IterateList list(2);
  list.Seed(x1, f1);
  Extended x0 = x1, xa = x2;
  for (int count = 1;; ++count) {
    const Extended y0 = Value(f, x0);
    Extended y1 = Value(f, xa);
    if (std::fabs(y1 - y0) < tolerance) y1 += tolerance;
    const Extended xb = (x0 * y1 - xa * y0) / (y1 - y0);
    if (!std::isfinite(xb)) break;
    const Extended yb = Value(f, xb);
    list.Add(xb, yb);
    x0 = xa;
    xa = xb;
    if (ReadsZero(IterateText(yb)) || count >= n || std::fabs(xa - x0) < tolerance) break;
  }
  return list.Copy(n);
}

ZeroMethodRun Brent(const ZeroFunction& f, Extended x1, Extended x2, Extended f1, Extended f2, int n) {
  IterateList list(1);
  FindRootBrentFromEnds(
      [&f](Extended x) { return Value(f, x); }, x1, f1, false, x2, f2, false, 1e-8L, n,
      [&list](Extended b, Extended fb) {
        list.Add(b, fb, true);
        return !ReadsZero(IterateText(fb));
      });
  return list.Copy(n);
}

}  // namespace

QStringList ZeroMethodCaptions() {
  return {QStringLiteral("Newton method"), QStringLiteral("Bisections method"), QStringLiteral("Regula falsi"),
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
