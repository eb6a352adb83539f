#include "space/details/plane_details.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/decimal_separator.h"
#include "core/exact_rationals.h"
#include "core/number_text.h"
#include "space/space_number_text.h"
#include "space/vector_algebra.h"

namespace kv {

namespace {

// A typed or shown number: blanks are passed over (a mask leaves them); a lone separator (an empty
// mask) reads as 0.
std::optional<Extended> PlaneTextNumber(const QString& text) {
  QString t = text;
  t.remove(u' ');
  if (t == QString(DecimalSeparatorChar())) return Extended(0);
  // With all its digits: the differences of points far out keep the digits a 64-bit float would lose.
  return ExtendedFromText(t);
}

bool ReadPlaneNumbers(const QStringList& texts, int count, Extended* out) {
  if (texts.size() < count) return false;
  for (int i = 0; i < count; ++i) {
    const std::optional<Extended> v = PlaneTextNumber(texts[i]);
    if (!v) return false;
    out[i] = *v;
  }
  return true;
}

QString PlaneZeroText(PlaneDetailPass pass) {
  return pass == PlaneDetailPass::Display ? QStringLiteral("0") + DecimalSeparatorChar() + QStringLiteral("000")
                                          : QStringLiteral("0");
}

QString PlaneOneText(PlaneDetailPass pass) {
  return pass == PlaneDetailPass::Display ? QStringLiteral("1") + DecimalSeparatorChar() + QStringLiteral("000")
                                          : QStringLiteral("1");
}

// The term of X - r on one axis: "X - " and the number's text, or "X + " and the text without its
// minus sign; the sign is taken from the value (a negative value shown as a zero keeps its text).
QString PointTerm(QChar axis, Extended value, const QString& text) {
  const QString t = text.trimmed();
  if (value < 0 && t.startsWith(u'-')) return QString(axis) + QStringLiteral(" + ") + t.mid(1);
  return QString(axis) + QStringLiteral(" - ") + t;
}

const char* const kPointLabels[3] = {"Lbl_X1", "Lbl_Y1", "Lbl_Z1"};
const char* const kFirstLabels[3] = {"Lbl_X2", "Lbl_Y2", "Lbl_Z2"};
const char* const kSecondLabels[3] = {"Lbl_X3", "Lbl_Y3", "Lbl_Z3"};
const char* const kNormalFormLabels[3] = {"Lbl_NX", "Lbl_NY", "Lbl_NZ"};
const char* const kTermLabels[3] = {"Lbl_RX", "Lbl_RY", "Lbl_RZ"};
const char* const kAxisLabels[3] = {"Lbl_SX", "Lbl_SY", "Lbl_SZ"};
const char* const kNormalLabels[3] = {"Lbl_NormX", "Lbl_NormY", "Lbl_NormZ"};
const char* const kThreePointLabels[3][3] = {
    {"Lbl_A_X", "Lbl_A_Y", "Lbl_A_Z"}, {"Lbl_B_X", "Lbl_B_Y", "Lbl_B_Z"}, {"Lbl_C_X", "Lbl_C_Y", "Lbl_C_Z"}};

void PutText(PlaneDetailSet& set, const char* name, const QString& text) { set.texts.insert(QString::fromLatin1(name), text); }

Extended LabelNumber(const PlaneDetailSet& set, const char* name) {
  return PlaneTextNumber(set.texts.value(QString::fromLatin1(name))).value_or(0);
}

void WriteTerms(PlaneDetailSet& set, PlaneDetailPass pass, const Extended r[3], const QString shown[3]) {
  static const QChar axes[3] = {u'X', u'Y', u'Z'};
  for (int i = 0; i < 3; ++i) {
    const QString t = pass == PlaneDetailPass::Display ? shown[i] : PlaneDetailNumber(pass, r[i]);
    PutText(set, kTermLabels[i], PointTerm(axes[i], r[i], t));
  }
}

void WriteDistance(PlaneDetailSet& set, PlaneDetailPass pass, Extended distance) {
  PutText(set, "Lbl_Ursprung", QStringLiteral("d = ") + PlaneDetailNumber(pass, distance));
}

// The point and the two directions of a coordinate form: the case follows a and c compared with zero.
PlanePointDirections WriteCoordinateCase(PlaneDetailSet& set, PlaneDetailPass pass) {
  const Extended a = set.a, b = set.b, c = set.c, d = set.d;
  const QString zero = PlaneZeroText(pass), one = PlaneOneText(pass);
  const auto n = [pass](Extended x) { return PlaneDetailNumber(pass, x); };
  PlanePointDirections pd{};
  Extended* p = pd.data();
  Extended* u = p + 3;
  Extended* v = p + 6;
  if (a != 0) {
    p[0] = d / a, u[0] = -b / a, u[1] = 1, v[0] = -c / a, v[2] = 1;
  } else if (c != 0) {
    p[2] = d / c, u[0] = 1, u[2] = -a / c, v[1] = 1, v[2] = -b / c;
  } else {
    p[1] = d / b, u[0] = 1, u[1] = -a / b, v[1] = -c / b, v[2] = 1;
  }
  // The case computes one coordinate of each vector; the others are written as 0 and 1.
  const int computed = a != 0 ? 0 : c != 0 ? 2 : 1;
  const auto text = [&](Extended x, int i) { return i == computed ? n(x) : x == 1 ? one : zero; };
  for (int i = 0; i < 3; ++i) {
    PutText(set, kPointLabels[i], text(p[i], i));
    PutText(set, kFirstLabels[i], text(u[i], i));
    PutText(set, kSecondLabels[i], text(v[i], i));
  }
  return pd;
}

std::array<double, 3> PlaneCross(const Extended u[3], const Extended v[3]) {
  return {double(u[1] * v[2] - u[2] * v[1]), double(u[2] * v[0] - u[0] * v[2]), double(u[0] * v[1] - u[1] * v[0])};
}

using ExactNormal = std::array<mpq_class, 3>;

ExactNormal ExactCross(const std::array<mpq_class, 6>& q) {
  return {q[1] * q[5] - q[2] * q[4], q[2] * q[3] - q[0] * q[5], q[0] * q[4] - q[1] * q[3]};
}

// u × v of typed directions on their thousandths, exactly (far out the extended products round by more
// than the cross product is: 999999.999·999999.997 − 999999.998² = −0.000001); none for other numbers.
std::optional<ExactNormal> TypedPlaneCross(const Extended u[3], const Extended v[3]) {
  std::array<mpq_class, 6> q;
  for (int i = 0; i < 3; ++i) {
    const std::optional<mpq_class> a = TypedThousandths(u[i]), b = TypedThousandths(v[i]);
    if (!a || !b) return std::nullopt;
    q[std::size_t(i)] = *a, q[std::size_t(3 + i)] = *b;
  }
  return ExactCross(q);
}

// (P2 − P1) × (P3 − P1) of typed points, exactly; none when one coordinate is no typed number.
std::optional<ExactNormal> TypedThreePointCross(const Extended v[9]) {
  std::array<mpq_class, 9> p;
  for (int i = 0; i < 9; ++i) {
    const std::optional<mpq_class> x = TypedThousandths(v[i]);
    if (!x) return std::nullopt;
    p[std::size_t(i)] = *x;
  }
  std::array<mpq_class, 6> q;
  for (std::size_t i = 0; i < 3; ++i) q[i] = p[3 + i] - p[i], q[3 + i] = p[6 + i] - p[i];
  return ExactCross(q);
}

// r · n of typed numbers, exactly; none when one of them is no typed number.
std::optional<mpq_class> TypedDot(const Extended r[3], const Extended n[3]) {
  mpq_class sum = 0;
  for (int i = 0; i < 3; ++i) {
    const std::optional<mpq_class> a = TypedThousandths(r[i]), b = TypedThousandths(n[i]);
    if (!a || !b) return std::nullopt;
    sum += *a * *b;
  }
  return sum;
}

Vector3 ExtendedNormal(const ExactNormal& n) {
  return {ExtendedOfRational(n[0]), ExtendedOfRational(n[1]), ExtendedOfRational(n[2])};
}

std::array<double, 3> DoubleNormal(const ExactNormal& n) {
  const Vector3 e = ExtendedNormal(n);
  return {double(e[0]), double(e[1]), double(e[2])};
}

Extended ProductSum(const Extended r[3], const std::array<double, 3>& n) {
  return Extended(double(r[0] * n[0])) + Extended(double(r[1] * n[1])) + Extended(double(r[2] * n[2]));
}

// |r·n|/|n|, a plane through the origin at 0: the products of typed numbers leave a remainder of their
// rounding, not a distance.
Extended OriginDistance(const Extended r[3], const std::array<double, 3>& n, Extended length) {
  const Extended far = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
  return WithoutInputRemainder(std::fabs(ProductSum(r, n)) / length, far);
}

// The rounding a component of u × w carries when u = P2 − P1 and w = P3 − P1 are differences of the
// typed coordinates, each read in extended precision and each difference stored as a 64-bit float:
// every component of u and w is off by a few extended ulps of the largest coordinate and by a 64-bit
// ulp of its own, each product by a 64-bit ulp.
Extended ThreePointNormalNoise(const Extended v[9], const Extended u[3], const Extended w[3]) {
  Extended largest = 0;
  for (int i = 0; i < 9; ++i) largest = std::max(largest, std::fabs(v[i]));
  const Extended lu = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
  const Extended lw = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
  return 4 * Extended(LDBL_EPSILON) * 2 * largest * (lu + lw) + 4 * Extended(DBL_EPSILON) * lu * lw;
}

// The coefficients a, b, c of the set, a rounding remainder beside the largest as 0 (an exact normal has
// none): the point, the directions and the axis points divide by them.
void SetCoefficients(PlaneDetailSet& set, Extended a, Extended b, Extended c, bool exact = false) {
  const Vector3 n = exact ? Vector3{a, b, c} : WithoutRoundingNoise({a, b, c});
  set.a = n[0], set.b = n[1], set.c = n[2];
}

// The point-direction form with its normal: normal-form texts, coefficients, distance and the right
// side read back from the point texts; the equation and axis points last.
void FinishWithNormal(PlaneDetailSet& set, PlaneDetailPass pass, const Extended r[3], const QString shownR[3],
                      const std::array<double, 3>& normal, Extended normalNoise = 0,
                      const std::optional<ExactNormal>& exactNormal = std::nullopt) {
  const Vector3 clean = WithoutRoundingNoise({normal[0], normal[1], normal[2]}, normalNoise);
  const std::array<double, 3> n{double(clean[0]), double(clean[1]), double(clean[2])};
  // An exact normal keeps every component and all its digits: it has no rounding remainder.
  const Vector3 kept = exactNormal ? ExtendedNormal(*exactNormal) : Vector3{n[0], n[1], n[2]};
  for (int i = 0; i < 3; ++i) PutText(set, kNormalFormLabels[i], PlaneDetailNumber(pass, kept[std::size_t(i)]));
  WriteTerms(set, pass, r, shownR);
  SetCoefficients(set, kept[0], kept[1], kept[2], exactNormal.has_value());
  const Extended length = std::sqrt(kept[0] * kept[0] + kept[1] * kept[1] + kept[2] * kept[2]);
  const Extended x = LabelNumber(set, "Lbl_X1"), y = LabelNumber(set, "Lbl_Y1"), z = LabelNumber(set, "Lbl_Z1");
  if (exactNormal) {
    // With the point as shown, exactly: a plane through the origin, or parallel to an axis it holds,
    // has d = 0 and no remainder of the products.
    const ExactNormal& e = *exactNormal;
    set.d = ExtendedOfRational(RationalOfExtended(x) * e[0] + RationalOfExtended(y) * e[1] + RationalOfExtended(z) * e[2]);
    WriteDistance(set, pass, WithoutInputRemainder(std::fabs(set.d) / length, std::sqrt(x * x + y * y + z * z)));
  } else {
    WriteDistance(set, pass, double(OriginDistance(r, n, length)));
    set.d = double((x * n[0] + y * n[1]) + z * n[2]);
  }
  EquationAndAxisTexts(set, pass);
}

// "3E015", "6E-006": the display's exponent has three digits at least.
QString WithThreeExponentDigits(const QString& fixed) {
  const qsizetype e = fixed.indexOf(u'E');
  if (e < 0) return fixed;
  QString exponent = fixed.mid(e + 1);
  const bool negative = exponent.startsWith(u'-');
  if (negative || exponent.startsWith(u'+')) exponent.remove(0, 1);
  while (exponent.size() < 3) exponent.prepend(u'0');
  return fixed.left(e + 1) + (negative ? QStringLiteral("-") : QString()) + exponent;
}

}  // namespace

QString PlaneDisplayText(Extended x) { return WithThreeExponentDigits(WithFourDigits(UnpaddedFixedText(x, 3, 10), x)); }

QString PlaneDetailNumber(PlaneDetailPass pass, Extended x) {
  return pass == PlaneDetailPass::Display ? PlaneDisplayText(x) : SpaceResultText(x);
}

QString NoAxisPointText(int axis) {
  return QStringLiteral("No intersection point with %1-axis").arg(QChar(u'x' + axis));
}

QString AxisInPlaneText(int axis) { return QStringLiteral("The %1-axis lies in the plane").arg(QChar(u'x' + axis)); }

const QStringList& PlaneDetailLabelNames() {
  static const QStringList names = [] {
    QStringList n;
    for (const auto& row : kThreePointLabels)
      for (const char* name : row) n << QString::fromLatin1(name);
    for (const auto* group : {kPointLabels, kFirstLabels, kSecondLabels, kNormalFormLabels, kTermLabels, kAxisLabels})
      for (int i = 0; i < 3; ++i) n << QString::fromLatin1(group[i]);
    n << QStringLiteral("Lbl_Formel") << QStringLiteral("Lbl_Ursprung");
    for (const char* name : kNormalLabels) n << QString::fromLatin1(name);
    n << QStringLiteral("Lbl_Betrag_Norm");
    return n;
  }();
  return names;
}

void EquationAndAxisTexts(PlaneDetailSet& set, PlaneDetailPass pass) {
  const auto n = [pass](Extended x) { return PlaneDetailNumber(pass, x); };
  // The operator before b and c follows the sign of the number as shown.
  const auto term = [](const QString& shown, const char* letter) {
    return QStringLiteral(" * ") + QString::fromLatin1(letter) + (shown.startsWith(u'-') ? QStringLiteral(" ") : QStringLiteral(" + "));
  };
  const Extended size = std::max({std::fabs(set.a), std::fabs(set.b), std::fabs(set.c)});
  QStringList texts = EquationNumberTexts({set.a, set.b, set.c, set.d}, n, size);
  if (pass == PlaneDetailPass::Display)
    for (QString& t : texts) t = WithThreeExponentDigits(t);
  const QString &a = texts[0], &b = texts[1], &c = texts[2];
  PutText(set, "Lbl_Formel", a + term(b, "X") + b + term(c, "Y") + c + QStringLiteral(" * Z = ") + texts[3]);
  const QString zero = PlaneZeroText(pass);
  const Extended divisors[3] = {set.a, set.b, set.c};
  for (int axis = 0; axis < 3; ++axis) {
    const Extended q = divisors[axis] != 0 ? Extended(double(set.d / divisors[axis])) : Extended(NAN);
    if (!std::isfinite(q)) {
      // A 0 coefficient with d = 0 (0/0): every point of the axis is in the plane.
      PutText(set, kAxisLabels[axis], set.d == 0 && divisors[axis] == 0 ? AxisInPlaneText(axis) : NoAxisPointText(axis));
      continue;
    }
    QString coords[3] = {zero, zero, zero};
    coords[axis] = n(q);
    PutText(set, kAxisLabels[axis], "(" + coords[0] + "/" + coords[1] + "/" + coords[2] + ")");
  }
}

void DeriveThreePointsAndNormal(PlaneDetailSet& set, PlaneDetailPass pass, const PlanePointDirections& pd,
                                const QStringList* typedPoints) {
  const auto n = [pass](Extended x) { return PlaneDetailNumber(pass, x); };
  if (typedPoints) {
    for (int p = 0; p < 3; ++p)
      for (int i = 0; i < 3; ++i)
        PutText(set, kThreePointLabels[p][i], n(PlaneTextNumber(typedPoints->value(3 * p + i)).value_or(0)));
  } else {
    // From the numbers, rounded once: the sum of two rounded texts can be off in the last digit.
    for (int i = 0; i < 3; ++i) {
      const Extended r = pd[size_t(i)];
      const QString shown = set.texts.value(QString::fromLatin1(kPointLabels[i]));
      PutText(set, kThreePointLabels[0][i], pass == PlaneDetailPass::Display ? shown.trimmed() : n(r));
      PutText(set, kThreePointLabels[1][i], n(r + pd[size_t(3 + i)]));
      PutText(set, kThreePointLabels[2][i], n(r + pd[size_t(6 + i)]));
    }
  }
  if (pass == PlaneDetailPass::SecondLegend) {
    for (int i = 0; i < 3; ++i) PutText(set, kNormalLabels[i], n(LabelNumber(set, kNormalFormLabels[i])));
    return;
  }
  PutText(set, "Lbl_NormX", n(set.a));
  PutText(set, "Lbl_NormY", n(set.b));
  PutText(set, "Lbl_NormZ", n(set.c));
  if (pass == PlaneDetailPass::Display)
    PutText(set, "Lbl_Betrag_Norm", n(std::sqrt(set.a * set.a + set.b * set.b + set.c * set.c)));
}

std::optional<PlaneDetailSet> NormalFormDetails(const QStringList& texts, PlaneDetailPass pass) {
  Extended v[6];
  if (!ReadPlaneNumbers(texts, 6, v)) return std::nullopt;
  const Extended* r = v;
  const Extended* nv = v + 3;
  if (nv[0] == 0 && nv[1] == 0 && nv[2] == 0) return std::nullopt;
  PlaneDetailSet set;
  for (int i = 0; i < 3; ++i)
    PutText(set, kNormalFormLabels[i], pass == PlaneDetailPass::Display ? texts[3 + i] : PlaneDetailNumber(pass, nv[i]));
  const QString shown[3] = {texts[0], texts[1], texts[2]};
  WriteTerms(set, pass, r, shown);
  SetCoefficients(set, nv[0], nv[1], nv[2]);
  set.d = double(r[0] * nv[0] + r[1] * nv[1] + r[2] * nv[2]);
  // Of typed numbers exactly: a plane that holds an axis has d = 0, not the remainder of the products.
  if (const std::optional<mpq_class> exact = TypedDot(r, nv)) set.d = double(ExtendedOfRational(*exact));
  EquationAndAxisTexts(set, pass);
  const PlanePointDirections pd = WriteCoordinateCase(set, pass);
  const std::array<double, 3> n{double(nv[0]), double(nv[1]), double(nv[2])};
  const Extended length = std::sqrt(nv[0] * nv[0] + nv[1] * nv[1] + nv[2] * nv[2]);
  WriteDistance(set, pass, double(OriginDistance(r, n, length)));
  DeriveThreePointsAndNormal(set, pass, pd);
  return set;
}

std::optional<PlaneDetailSet> PointDirectionDetails(const QStringList& texts, PlaneDetailPass pass) {
  Extended v[9];
  QStringList stripped = texts;
  if (pass != PlaneDetailPass::Display)
    for (QString& t : stripped) t.remove(u' ');
  if (!ReadPlaneNumbers(stripped, 9, v)) return std::nullopt;
  const std::optional<ExactNormal> exactNormal = TypedPlaneCross(v + 3, v + 6);
  const std::array<double, 3> n = exactNormal ? DoubleNormal(*exactNormal) : PlaneCross(v + 3, v + 6);
  if (n[0] == 0 && n[1] == 0 && n[2] == 0) return std::nullopt;
  PlaneDetailSet set;
  const char* const* groups[3] = {kPointLabels, kFirstLabels, kSecondLabels};
  for (int g = 0; g < 3; ++g)
    for (int i = 0; i < 3; ++i)
      PutText(set, groups[g][i], pass == PlaneDetailPass::Display ? texts[3 * g + i] : PlaneDetailNumber(pass, v[3 * g + i]));
  const QString shown[3] = {texts[0], texts[1], texts[2]};
  FinishWithNormal(set, pass, v, shown, n, 0, exactNormal);
  PlanePointDirections pd;
  std::copy(v, v + 9, pd.begin());
  DeriveThreePointsAndNormal(set, pass, pd);
  return set;
}

std::optional<PlaneDetailSet> ThreePointDetails(const QStringList& texts, PlaneDetailPass pass) {
  Extended v[9];
  if (!ReadPlaneNumbers(texts, 9, v)) return std::nullopt;
  Extended u[3], w[3];
  for (int i = 0; i < 3; ++i) u[i] = double(v[3 + i] - v[i]), w[i] = double(v[6 + i] - v[i]);
  // Typed points lie on one line only when exactly so, and span their plane with the exact normal.
  const std::optional<ExactNormal> exactNormal = TypedThreePointCross(v);
  const std::array<double, 3> n = exactNormal ? DoubleNormal(*exactNormal) : PlaneCross(u, w);
  if (n[0] == 0 && n[1] == 0 && n[2] == 0) return std::nullopt;
  PlaneDetailSet set;
  for (int i = 0; i < 3; ++i) {
    PutText(set, kPointLabels[i], pass == PlaneDetailPass::Display ? texts[i] : PlaneDetailNumber(pass, v[i]));
    PutText(set, kFirstLabels[i], PlaneDetailNumber(pass, u[i]));
    PutText(set, kSecondLabels[i], PlaneDetailNumber(pass, w[i]));
  }
  const QString shown[3] = {texts[0], texts[1], texts[2]};
  FinishWithNormal(set, pass, v, shown, n, ThreePointNormalNoise(v, u, w), exactNormal);
  DeriveThreePointsAndNormal(set, pass, {v[0], v[1], v[2], u[0], u[1], u[2], w[0], w[1], w[2]}, &texts);
  return set;
}

std::optional<PlaneDetailSet> CoordinateFormDetails(const std::array<Extended, 4>& abcd, PlaneDetailPass pass) {
  if (abcd[0] == 0 && abcd[1] == 0 && abcd[2] == 0) return std::nullopt;
  PlaneDetailSet set;
  SetCoefficients(set, abcd[0], abcd[1], abcd[2]);
  set.d = abcd[3];
  EquationAndAxisTexts(set, pass);
  const PlanePointDirections pd = WriteCoordinateCase(set, pass);
  // The normal form's vector is built from the directions as shown.
  Extended u[3], v[3], p[3];
  QString shownP[3];
  for (int i = 0; i < 3; ++i) {
    u[i] = LabelNumber(set, kFirstLabels[i]);
    v[i] = LabelNumber(set, kSecondLabels[i]);
    p[i] = LabelNumber(set, kPointLabels[i]);
    shownP[i] = set.texts.value(QString::fromLatin1(kPointLabels[i]));
  }
  const std::array<double, 3> n = PlaneCross(u, v);
  for (int i = 0; i < 3; ++i) PutText(set, kNormalFormLabels[i], PlaneDetailNumber(pass, n[i]));
  WriteTerms(set, pass, p, shownP);
  // The distance of the exact plane, not of its rounded point.
  const Extended length = std::sqrt(set.a * set.a + set.b * set.b + set.c * set.c);
  WriteDistance(set, pass, double(std::fabs(set.d) / length));
  DeriveThreePointsAndNormal(set, pass, pd);
  return set;
}

std::optional<PlaneDetailSet> CoordinateFormDetails(const QStringList& texts, PlaneDetailPass pass) {
  Extended v[4];
  if (!ReadPlaneNumbers(texts, 4, v)) return std::nullopt;
  return CoordinateFormDetails(std::array<Extended, 4>{v[0], v[1], v[2], v[3]}, pass);
}

}  // namespace kv
