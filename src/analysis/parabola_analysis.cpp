#include "analysis/parabola_analysis.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "core/significant_text.h"

namespace kv {

namespace {

// The steps of one case in order: once a value is not finite as a 64-bit float (the readers of the
// value lists and the graph window read them so), no later step stores anything.
class Steps {
 public:
  bool Store(Extended& target, Extended value) {
    if (failed_) return false;
    if (!(std::fabs(value) <= DBL_MAX)) {
      failed_ = true;
      return false;
    }
    target = value;
    return true;
  }
 private:
  bool failed_ = false;
};

// Bounds of the errors of the zeros and common points: the typed decimals are read as 64-bit floats, so
// a value far out (a common point's y near 1E13) holds fewer decimals than its text would show.
struct ValueErrors {
  Extended zero1[2] = {0, 0}, zero2[2] = {0, 0};  // function 1's zeros, function 2's
  Extended x1 = 0, y1 = 0, x2 = 0, y2 = 0;        // the common points
};

// The error bound of -c/b or (c2 - c1)/(b1 - b2) of decimals read as 64-bit floats (n at most
// `nSum`, d at most `dSum` in magnitude before the difference).
Extended QuotientError(Extended quotient, Extended nSum, Extended n, Extended dSum, Extended d) {
  const Extended u = DBL_EPSILON / 2;  // a decimal read as a 64-bit float
  const Extended rn = n != 0 ? u * nSum / std::fabs(n) : 0, rd = u * dSum / std::fabs(d);
  return std::fabs(quotient) * (rn + rd + 4 * LDBL_EPSILON);
}

// The discriminant (p/2)² − q of p = (b2 − b1)/(a2 − a1) and q = (c2 − c1)/(a2 − a1), 0 when it lies
// within the rounding of the coefficients (each read as a 64-bit float, off by half an ulp): a tangent
// whose coefficients are decimals touches its parabola although the rounded numbers miss by 1E-15.
Extended Discriminant(Extended p, Extended q, Extended aSum, Extended bSum, Extended cSum, Extended aDiff) {
  const Extended d = (p / 2) * (p / 2) - q;
  if (!std::isfinite(d)) return d;
  const Extended u = DBL_EPSILON;
  const Extended dp = u * (bSum + std::fabs(p) * aSum) / std::fabs(aDiff);
  const Extended dq = u * (cSum + std::fabs(q) * aSum) / std::fabs(aDiff);
  const Extended noise = 4 * (std::fabs(p / 2) * dp + dq) + 16 * LDBL_EPSILON * ((p / 2) * (p / 2) + std::fabs(q));
  return std::fabs(d) <= noise ? Extended(0) : d;
}

// The error bounds of the two zeros QuadraticZeros gives of x² + p·x + q (the sums and aDiff as for
// Discriminant): p's and the root's error in the farther zero, that and q's in the nearer one.
std::pair<Extended, Extended> QuadraticZeroErrors(Extended p, Extended q, Extended d, std::pair<Extended, Extended> zeros,
                                                  Extended aSum, Extended bSum, Extended cSum, Extended aDiff) {
  const Extended u = DBL_EPSILON / 2;  // a decimal read as a 64-bit float
  const Extended dp = u * (bSum + std::fabs(p) * aSum) / std::fabs(aDiff);
  const Extended dq = u * (cSum + std::fabs(q) * aSum) / std::fabs(aDiff);
  const Extended noise = std::fabs(p / 2) * dp + dq + 4 * LDBL_EPSILON * ((p / 2) * (p / 2) + std::fabs(q));
  const Extended root = std::sqrt(d);
  const Extended rootError = root > 0 ? std::min(std::sqrt(noise), noise / root) : std::sqrt(noise);
  const Extended rounding = 8 * LDBL_EPSILON;
  if (root == 0 || p == 0) {
    const Extended e = dp / 2 + rootError;
    return {e + rounding * std::fabs(zeros.first), e + rounding * std::fabs(zeros.second)};
  }
  const bool firstNear = p > 0;
  const Extended far = firstNear ? zeros.second : zeros.first, near = firstNear ? zeros.first : zeros.second;
  const Extended farError = dp / 2 + rootError + rounding * std::fabs(far);
  const Extended nearError = std::fabs(far) > 0 ? (dq + std::fabs(near) * farError) / std::fabs(far) +
                                                      rounding * std::fabs(near)
                                                : __builtin_infl();
  return firstNear ? std::pair{nearError, farError} : std::pair{farError, nearError};
}

// The zeros -p/2 + root and -p/2 - root of x² + p·x + q: the one farther from 0 as the sum, the other
// from Vieta's q = z1·z2, so that a small zero beside a large one keeps its digits (the difference gave
// 0 for the -1.0000001E-7 of 0.001X² + 9999.999X + 0.001 beside its -9999999).
std::pair<Extended, Extended> QuadraticZeros(Extended p, Extended q, Extended root) {
  if (root == 0 || p == 0) return {-p / 2 + root, -p / 2 - root};
  const Extended far = p > 0 ? -p / 2 - root : -p / 2 + root;
  const Extended near = q / far;
  return p > 0 ? std::pair{near, far} : std::pair{far, near};
}

struct FunctionSlots {
  Extended *zero1, *zero2, *vertexX, *vertexY, *discriminant;
  bool *valid1, *valid2;
};

void AnalyseParabola(Steps& steps, Extended a, Extended b, Extended c, const FunctionSlots& f, Extended* errors) {
  Extended p = 0, q = 0;
  const bool ok = steps.Store(p, b / a) && steps.Store(q, c / a) &&
                  steps.Store(*f.discriminant, Discriminant(p, q, std::fabs(a), std::fabs(b), std::fabs(c), a)) &&
                  steps.Store(*f.vertexX, -b / (2 * a)) &&
                  // A double zero is the vertex: its value is the rounding of the terms.
                  steps.Store(*f.vertexY, *f.discriminant == 0 ? Extended(0)
                                                                : a * *f.vertexX * *f.vertexX + b * *f.vertexX + c);
  if (ok && *f.discriminant >= 0) {
    const auto zeros = QuadraticZeros(p, q, std::sqrt(*f.discriminant));
    const auto [error1, error2] = QuadraticZeroErrors(p, q, *f.discriminant, zeros, std::fabs(a), std::fabs(b),
                                                      std::fabs(c), a);
    errors[0] = error1;
    errors[1] = error2;
    if (steps.Store(*f.zero1, zeros.first) && steps.Store(*f.zero2, zeros.second)) return;
  }
  *f.valid1 = *f.valid2 = false;
}

void AnalyseLine(Steps& steps, Extended b, Extended c, Extended& zero, Extended* errors) {
  if (steps.Store(zero, b != 0 ? -c / b : -c) && b != 0)
    errors[0] = QuotientError(zero, std::fabs(c), c, std::fabs(b), b);
}

// The error bound of y = a·x² + b·x + c at x, whose error is xError, for coefficients read as 64-bit floats.
Extended ValueError(Extended a, Extended b, Extended c, Extended x, Extended xError) {
  const Extended ax = std::fabs(x) + xError;
  const Extended terms = std::fabs(a) * ax * ax + std::fabs(b) * ax + std::fabs(c);
  return (std::fabs(2 * a * x + b) + std::fabs(a) * xError) * xError + (DBL_EPSILON / 2 + 8 * LDBL_EPSILON) * terms;
}

// The common points of y = a1 x² + b1 x + c1 and y = a2 x² + b2 x + c2 with a1 ≠ a2, on function 2.
void IntersectQuadratic(Steps& steps, const ParabolaCoefficients& k, ParabolaAnalysis& r, ValueErrors& e) {
  const auto [a1, b1, c1, a2, b2, c2] = k;
  Extended p = 0, q = 0, s = 0;
  const bool ok = steps.Store(p, (b2 - b1) / (a2 - a1)) && steps.Store(q, (c2 - c1) / (a2 - a1)) &&
                  steps.Store(s, Discriminant(p, q, std::fabs(a1) + std::fabs(a2), std::fabs(b1) + std::fabs(b2),
                                              std::fabs(c1) + std::fabs(c2), a2 - a1));
  if (ok && s >= 0) {
    const auto xs = QuadraticZeros(p, q, std::sqrt(s));
    const auto [x1, x2] = xs;
    const auto on2 = [a2 = a2, b2 = b2, c2 = c2](Extended x) { return a2 * x * x + b2 * x + c2; };
    const auto errors = QuadraticZeroErrors(p, q, s, xs, std::fabs(a1) + std::fabs(a2), std::fabs(b1) + std::fabs(b2),
                                            std::fabs(c1) + std::fabs(c2), a2 - a1);
    e.x1 = errors.first;
    e.x2 = errors.second;
    e.y1 = ValueError(a2, b2, c2, x1, e.x1);
    e.y2 = ValueError(a2, b2, c2, x2, e.x2);
    if (steps.Store(r.IntersectionX1, x1) && steps.Store(r.IntersectionX2, x2) &&
        steps.Store(r.IntersectionY1, on2(r.IntersectionX1)) && steps.Store(r.IntersectionY2, on2(r.IntersectionX2)))
      return;
  }
  r.CutValid1 = r.CutValid2 = false;
}

void Compute(const ParabolaCoefficients& k, ParabolaAnalysis& r, ValueErrors& e) {
  const auto [a1, b1, c1, a2, b2, c2] = k;
  Steps steps;
  const FunctionSlots f1{&r.Function1Zero1, &r.Function1Zero2, &r.Vertex1X,   &r.Vertex1Y,
                         &r.Discriminant1,  &r.ZeroValid1A,    &r.ZeroValid1B};
  const FunctionSlots f2{&r.Function2Zero1, &r.Function2Zero2, &r.Vertex2X,   &r.Vertex2Y,
                         &r.Discriminant2,  &r.ZeroValid2A,    &r.ZeroValid2B};
  switch (r.kind) {
    case ParabolaCase::A:
      AnalyseParabola(steps, a1, b1, c1, f1, e.zero1);
      AnalyseParabola(steps, a2, b2, c2, f2, e.zero2);
      if (a1 != a2) {
        IntersectQuadratic(steps, k, r, e);
      } else if (b1 != b2) {
        r.CutValid1 = false;
        if (!(steps.Store(r.IntersectionX1, (c2 - c1) / (b1 - b2)) &&
              steps.Store(r.IntersectionY1, a1 * r.IntersectionX1 * r.IntersectionX1 + b1 * r.IntersectionX1 + c1)))
          r.CutValid2 = false;
        e.x1 = QuotientError(r.IntersectionX1, std::fabs(c1) + std::fabs(c2), c2 - c1, std::fabs(b1) + std::fabs(b2),
                             b1 - b2);
        e.y1 = ValueError(a1, b1, c1, r.IntersectionX1, e.x1);
      } else {
        r.CutValid1 = r.CutValid2 = false;
      }
      break;
    case ParabolaCase::B:
      AnalyseLine(steps, b1, c1, r.Function1Zero1, e.zero1);
      AnalyseParabola(steps, a2, b2, c2, f2, e.zero2);
      IntersectQuadratic(steps, k, r, e);
      break;
    case ParabolaCase::C:
      AnalyseParabola(steps, a1, b1, c1, f1, e.zero1);
      AnalyseLine(steps, b2, c2, r.Function2Zero1, e.zero2);
      IntersectQuadratic(steps, k, r, e);
      break;
    case ParabolaCase::D:
      AnalyseLine(steps, b1, c1, r.Function1Zero1, e.zero1);
      AnalyseLine(steps, b2, c2, r.Function2Zero1, e.zero2);
      if (b1 != b2 && !(steps.Store(r.IntersectionX1, (c2 - c1) / (b1 - b2)) &&
                        steps.Store(r.IntersectionY1, b1 * r.IntersectionX1 + c1)))
        r.CutValid1 = r.CutValid2 = false;
      if (b1 != b2) {
        e.x1 = QuotientError(r.IntersectionX1, std::fabs(c1) + std::fabs(c2), c2 - c1, std::fabs(b1) + std::fabs(b2),
                             b1 - b2);
        e.y1 = ValueError(0, b1, c1, r.IntersectionX1, e.x1);
      }
      break;
  }
}

// ---- The report ------------------------------------------------------------------------------------------

struct Writer {
  ParabolaAnalysis& r;
  const ParabolaCoefficients& k;
  const ValueErrors& e;

  // A value keeps its significant digits unless it is the rounding of terms of magnitude `scale`
  // (a zero of X^2-1000X+0.001 is 1E-6, not 0).
  static QString Number(Extended x, Extended scale = 0) { return ResultNumberOrSignificantText(x, scale); }
  // Number(x, scale) where its five decimals are within `error`; else the most decimals whose text stands
  // for every value within the error, without trailing zeros (a y near 1E13 has one or two), or the
  // digits the error leaves certain.
  static QString Number(Extended x, Extended scale, Extended error) {
    if (!(error >= 0)) return CertainShortText(x, error);
    if (2 * error <= 0.00001L) return Number(x, scale);
    for (int decimals = std::clamp(int(std::floor(-std::log10(2 * error))), 0, 5); decimals >= 0; --decimals) {
      QString text = FixedText(x, decimals, 18);
      if (text.contains(u'E') || !Vouched(text, x, error)) continue;
      if (text.contains(DecimalSeparatorChar())) {
        while (text.endsWith(u'0')) text.chop(1);
        if (text.endsWith(DecimalSeparatorChar())) text.chop(1);
      }
      return text;
    }
    return CertainShortText(x, error);
  }
  // The size of the terms at x of the function a common point's y was computed on (the second where
  // the quadratic gave two points, else the first): its rounding, not the other function's terms.
  Extended TermsAt(Extended x, bool second) const {
    const Extended ax = std::fabs(x);
    const std::size_t f = second ? 3 : 0;
    return std::fabs(k[f]) * ax * ax + std::fabs(k[f + 1]) * ax + std::fabs(k[f + 2]);
  }

  void Line(const QString& text = QString()) { r.report << text; }
  // A report line that also goes, without its leading blank, into `list`.
  void Listed(QStringList& list, const QString& text) {
    r.report << QLatin1Char(' ') + text;
    list << text;
  }
  // The zeros and common points keep their digits: QuadraticZeros leaves no rounding of a difference.
  void Point(const QString& name, Extended x, Extended y, Extended xError, Extended yError, bool onSecond = false) {
    Listed(r.IntersectionTexts, QStringLiteral("Intersection point: ") + name + QLatin1Char('(') + Number(x, 0, xError) +
                                    QStringLiteral(" / ") + Number(y, TermsAt(x, onSecond), yError) + QLatin1Char(')'));
    r.IntersectionXValues << ShortText(x);
    r.IntersectionYValues << ShortText(y);
  }
  void YAxisPoint(QStringList& list, Extended c) {
    Listed(list, QStringLiteral("Intersection point with y-axis: IP(0 / ") + Number(c) + QLatin1Char(')'));
  }

  void ParabolaBlock(int function, Extended a, Extended b, Extended c, const QString& equation) {
    const bool first = function == 1;
    const Extended vertexX = first ? r.Vertex1X : r.Vertex2X;
    const Extended vertexTerms = std::fabs(a) * vertexX * vertexX + std::fabs(b * vertexX) + std::fabs(c);
    const Extended half = b / (2 * a);
    QStringList& list = first ? r.Function1Texts : r.Function2Texts;
    Line(QStringLiteral(" Type: Parabola"));
    Line(QStringLiteral(" Equation: Y = ") + equation);
    // The coefficients are read as 64-bit floats: the vertex's height and the discriminant of a flat
    // parabola far out (0.001X² + 99999.999X: -2.5E12) hold fewer than five decimals.
    const Extended read = DBL_EPSILON / 2 + 8 * LDBL_EPSILON;
    const Extended discriminantTerms = half * half + std::fabs(c / a);
    Listed(list, QStringLiteral("Vertex point: V(") + Number(vertexX, 0, 3 * read * std::fabs(vertexX)) +
                     QStringLiteral(" / ") +
                     Number(first ? r.Vertex1Y : r.Vertex2Y, vertexTerms, 3 * read * vertexTerms) + QLatin1Char(')'));
    Listed(list, QStringLiteral("Discriminant: D= ") + Number(first ? r.Discriminant1 : r.Discriminant2,
                                                              discriminantTerms, 4 * read * discriminantTerms));
    const bool zeros = first ? r.ZeroValid1A && r.ZeroValid1B : r.ZeroValid2A && r.ZeroValid2B;
    if (zeros) {
      const Extended z1 = first ? r.Function1Zero1 : r.Function2Zero1;
      const Extended z2 = first ? r.Function1Zero2 : r.Function2Zero2;
      const Extended* errors = first ? e.zero1 : e.zero2;
      Listed(list, QStringLiteral("Zeros: Z1(") + Number(z1, 0, errors[0]) + QStringLiteral(" / 0) , Z2(") +
                       Number(z2, 0, errors[1]) + QStringLiteral(" / 0)"));
      r.ZeroXValues << ShortText(z1) << ShortText(z2);
    } else {
      Line(r.kind == ParabolaCase::B ? QStringLiteral(" No zero") : QStringLiteral(" No zeros"));
    }
    YAxisPoint(list, c);
    Line(a > 0 ? QStringLiteral(" Opened upwards") : QStringLiteral(" Opened downwards"));
  }

  void LineBlock(int function, Extended b, Extended c, const QString& equation) {
    const bool first = function == 1;
    QStringList& list = first ? r.Function1Texts : r.Function2Texts;
    Line(QStringLiteral(" Type: Straight line"));
    Line(QStringLiteral(" Equation: Y = ") + equation);
    if (b != 0) {
      const Extended x0 = first ? r.Function1Zero1 : r.Function2Zero1;
      const QString at = Number(x0, 0, (first ? e.zero1 : e.zero2)[0]) + QStringLiteral(" / 0)");
      QString reportName = QStringLiteral("Z1(");
      QString listName = reportName;
      if (r.kind == ParabolaCase::D) {
        reportName = first ? QStringLiteral("Z(") : QStringLiteral("N(");
        listName = QStringLiteral("Z(");
      }
      Line(QStringLiteral(" Zero: ") + reportName + at);
      list << QStringLiteral("Zero: ") + listName + at;
      r.ZeroXValues << ShortText(x0);
    } else {
      Line(r.kind == ParabolaCase::B ? QStringLiteral(" Line has none zero")
                                     : QStringLiteral(" Straight line has none zero"));
    }
    YAxisPoint(list, c);
  }

  void Points() {
    if (r.CutValid1 && r.CutValid2) {
      Point(QStringLiteral("IP1"), r.IntersectionX1, r.IntersectionY1, e.x1, e.y1, true);
      if (r.IntersectionX1 != r.IntersectionX2 || r.IntersectionY1 != r.IntersectionY2)
        Point(QStringLiteral("IP2"), r.IntersectionX2, r.IntersectionY2, e.x2, e.y2, true);
    } else if (r.CutValid1 != r.CutValid2) {
      Point(QStringLiteral("IP"), r.IntersectionX1, r.IntersectionY1, e.x1, e.y1);
    } else {
      Line(QStringLiteral(" No intersection points"));
    }
  }

  void IntersectionHead() {
    Line();
    Line();
    Line(QStringLiteral("INTERSECTION POINTS OF BOTH FUNCTIONS"));
    Line();
  }
};

void WriteReport(const ParabolaCoefficients& k, const QString& equation1, const QString& equation2,
                 const ValueErrors& e, ParabolaAnalysis& r) {
  const auto [a1, b1, c1, a2, b2, c2] = k;
  Writer w{r, k, e};
  const bool lines = r.kind == ParabolaCase::D;
  const bool line1 = r.kind == ParabolaCase::B || lines;
  const bool line2 = r.kind == ParabolaCase::C || lines;
  w.Line(QStringLiteral("FUNCTION ANALYSIS - FUNCTION 1"));
  w.Line();
  if (!line1)
    w.ParabolaBlock(1, a1, b1, c1, equation1);
  else if (r.undefinedFunction == 1)
    w.Line(QStringLiteral(" Function not defined"));
  else
    w.LineBlock(1, b1, c1, equation1);
  w.Line();
  w.Line();
  w.Line(QStringLiteral("FUNCTION ANALYSIS - FUNCTION 2"));
  w.Line();
  if (!line2)
    w.ParabolaBlock(2, a2, b2, c2, equation2);
  else if (r.undefinedFunction == 2)
    w.Line(QStringLiteral(" Function not defined"));
  else
    w.LineBlock(2, b2, c2, equation2);

  if (r.kind == ParabolaCase::A) {
    w.Line();
    w.Line();
    if (r.identical) {
      w.Listed(r.IntersectionTexts, QStringLiteral("Parabolas are congruent "));
      return;
    }
    w.Line(QStringLiteral("INTERSECTION POINTS OF BOTH FUNCTIONS"));
    w.Line();
    w.Points();
    return;
  }
  if (r.undefinedFunction != 0) return;
  w.IntersectionHead();
  if (!lines) {
    w.Points();
  } else if (r.identical) {
    w.Listed(r.IntersectionTexts, QStringLiteral("Straight lines are congruent "));
  } else if (b1 != b2) {
    if (r.CutValid1)
      w.Point(QStringLiteral("IP"), r.IntersectionX1, r.IntersectionY1, e.x1, e.y1);
    else
      w.Line(QStringLiteral(" No intersection points"));
  } else {
    w.Line(QStringLiteral(" Straight lines are parallel"));
  }
}

// ---- Equation texts --------------------------------------------------------------------------------------

struct FieldNumber {
  QString text;  // TrimDecimals of the trimmed text
  Extended value = 0;
};

FieldNumber ReadField(const QString& fieldText) {
  const QString trimmed = fieldText.trimmed();
  // For the equation's text as typed only; the window's field reader refuses such a field as a coefficient.
  return {TrimDecimals(trimmed), NumberFromText(trimmed).value_or(0)};
}

QString SignedPart(const FieldNumber& n) {
  if (n.value > 0) return QLatin1Char('+') + n.text;
  if (n.value < 0) return n.text;
  return QString();
}

}  // namespace

quint8 UndefinedFunction(const ParabolaCoefficients& c) {
  const bool none1 = c[0] == 0 && c[1] == 0 && c[2] == 0;
  const bool none2 = c[3] == 0 && c[4] == 0 && c[5] == 0;
  if (none1 && !none2) return 1;
  if (none2 && !none1) return 2;
  return 0;
}

ParabolaAnalysis AnalyseParabolas(const ParabolaCoefficients& c, const QString& equation1,
                                  const QString& equation2) {
  ParabolaAnalysis r;
  r.identical = c[0] == c[3] && c[1] == c[4] && c[2] == c[5];
  r.undefinedFunction = UndefinedFunction(c);
  if (c[0] != 0)
    r.kind = c[3] != 0 ? ParabolaCase::A : ParabolaCase::C;
  else
    r.kind = c[3] != 0 ? ParabolaCase::B : ParabolaCase::D;
  ValueErrors errors;
  Compute(c, r, errors);
  WriteReport(c, equation1, equation2, errors, r);
  return r;
}

std::optional<std::array<Extended, 3>> QuadraticCoefficients(QuadraticForm form, const QString& aText,
                                                             const QString& bText, const QString& cText,
                                                             QString* badText) {
  const auto value = [badText](const QString& text) -> std::optional<Extended> {
    const std::optional<double> v = NumberFromText(text.trimmed());
    if (!v && badText) *badText = text.trimmed();
    return v ? std::optional<Extended>(*v) : std::nullopt;
  };
  std::optional<Extended> a = 1;
  if (form == QuadraticForm::General && !(a = value(aText))) return std::nullopt;
  const std::optional<Extended> b = value(bText);
  if (!b) return std::nullopt;
  const std::optional<Extended> c = value(cText);
  if (!c) return std::nullopt;
  if (form == QuadraticForm::Vertex) return std::array<Extended, 3>{1, 2 * *b, *b * *b + *c};
  return std::array<Extended, 3>{*a, *b, *c};
}

QString QuadraticEquationText(QuadraticForm form, const QString& aText, const QString& bText,
                              const QString& cText) {
  const FieldNumber a = ReadField(aText), b = ReadField(bText), c = ReadField(cText);
  const QString constant = SignedPart(c);
  if (form == QuadraticForm::Vertex)
    return QStringLiteral("(X") + (b.value >= 0 ? QLatin1Char('+') + b.text : b.text) + QStringLiteral(")^2") +
           constant;
  QString square;
  if (form == QuadraticForm::Normal)
    square = QStringLiteral("1");
  else if (a.value != 0)
    square = a.text;
  const QString linear = SignedPart(b);
  QString text;
  if (square == u"1")
    text = QStringLiteral("X^2");
  else if (!square.isEmpty())
    text = square + QStringLiteral("*X^2");
  if (linear == u"+1")
    text += QStringLiteral("+X");
  else if (!linear.isEmpty())
    text += linear + QStringLiteral("*X");
  text += constant;
  if (text.startsWith(u'+')) text.remove(0, 1);
  return text;
}

}  // namespace kv
