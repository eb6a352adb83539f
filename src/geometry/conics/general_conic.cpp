#include "geometry/conics/general_conic.h"

#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "core/exact_rationals.h"
#include "core/number_text.h"
#include "core/significant_text.h"

namespace kv {

namespace {

constexpr Extended kDegrees = 180 / std::numbers::pi_v<Extended>;

constexpr Extended kEpsilon = std::numeric_limits<Extended>::epsilon();

// A coefficient of an equation: 3 decimals, or its significant digits where they would read 0 or lose
// them, so that a term that is not 0 never reads 0.
QString Coefficient(Extended x) { return FixedSignificantText(x, 3, 10); }
QString Signed(Extended x) { return x >= 0 ? u'+' + Coefficient(x) : Coefficient(x); }
// A summary value: 4 decimals, or the significant digits of a small one.
QString Measure(Extended x) { return FixedSignificantText(x, 4, 10); }
// The summary's rows: the label padded to its width, the number.
QString Summary(const char* label, int width, const QString& value) {
  return QString::fromUtf8(label).leftJustified(width, u' ') + value;
}

// p - q, or 0 where the difference lies within the rounding of the products p and q.
Extended Difference(Extended p, Extended q) {
  const Extended d = p - q;
  return std::fabs(d) <= 8 * kEpsilon * (std::fabs(p) + std::fabs(q)) ? 0 : d;
}

// The six coefficients as typed, whole thousandths, exactly; none where one is no such number.
std::optional<std::array<mpq_class, 6>> TypedCoefficients(const std::array<Extended, 6>& values) {
  std::array<mpq_class, 6> exact;
  for (std::size_t i = 0; i < 6; ++i) {
    const Extended x = values[i];
    if (!(std::fabs(x) < 1e12L)) return std::nullopt;
    const Extended k = std::nearbyint(x * 1000);
    if (double(k / 1000) != double(x)) return std::nullopt;
    exact[i] = mpq_class(mpz_class(static_cast<long>(k)), mpz_class(1000));
    exact[i].canonicalize();
  }
  return exact;
}

// The eigenvalues (S ± w) / 2 of the quadratic part, the smaller in size as the product Σ over the larger,
// so that a small one keeps its digits.
void Eigenvalues(GeneralConicAnalysis& r, Extended S) {
  r.lambda1 = (S + r.w) / 2;
  r.lambda2 = (S - r.w) / 2;
  if (S > 0 && r.lambda1 != 0) r.lambda2 = r.sigma / r.lambda1;
  if (S < 0 && r.lambda2 != 0) r.lambda1 = r.sigma / r.lambda2;
}

// The linear coefficients turned by the angle with cosine g and sine s; a part within the rounding is 0.
void TurnLinearPart(GeneralConicAnalysis& r, Extended g, Extended s) {
  r.dPrime = Difference(g * r.d, -s * r.e);
  r.ePrime = Difference(g * r.e, s * r.d);
}

void Add(QStringList& lines, const char* text, Extended value) {
  lines << QString::fromLatin1(text) + ShortText(value);
}

// The list's coefficient rows, the turning angle and the two invariants.
void AddCoefficients(QStringList& lines, const GeneralConicAnalysis& r, Extended phi) {
  Add(lines, "a ", r.a);
  Add(lines, "b ", r.b);
  Add(lines, "c ", r.c);
  Add(lines, "d ", r.d);
  Add(lines, "e ", r.e);
  Add(lines, "f ", r.f);
  lines << QString();
  Add(lines, "Phi ", phi);
  Add(lines, "Delta ", r.det);
  Add(lines, "Sigma ", r.sigma);
}

// An ellipse-type equation with Det 0: its one real point is the centre.
GeneralConicAnalysis SinglePoint(GeneralConicAnalysis& r) {
  const Extended a = r.a, b = r.b, c = r.c, d = r.d, e = r.e, f = r.f;
  r.valid = true;
  r.type = GeneralConicType::SinglePoint;
  r.centreX = Difference(b * e, c * d) / r.sigma;
  r.centreY = Difference(b * d, a * e) / r.sigma;
  const auto point = [](Extended x) { return TrimDecimals(FixedSignificantText(x, 4, 15)); };
  r.typeText += QStringLiteral(": only the point (") + point(r.centreX) + QStringLiteral(" / ") +
                point(r.centreY) + u')';
  const Extended q0 = a - c;
  r.w = std::sqrt(4 * b * b + q0 * q0);
  Eigenvalues(r, a + c);
  TurnLinearPart(r, std::cos(r.phi / kDegrees), std::sin(r.phi / kDegrees));
  r.equation = Coefficient(r.lambda1) + QStringLiteral("*X^2") + Signed(r.lambda2) + QStringLiteral("*Y^2") +
               Signed(2 * r.dPrime) + QStringLiteral("*X") + Signed(2 * r.ePrime) + QStringLiteral("*Y") +
               Signed(f) + QStringLiteral(" = 0");
  QStringList& lines = r.lines;
  AddCoefficients(lines, r, r.phi);
  lines << QString();
  lines << Summary("Point", 35, u'(' + Measure(r.centreX) + QStringLiteral(" / ") + Measure(r.centreY) + u')');
  r.terms = GeneralConicTerms(r);
  return r;
}

}  // namespace

GeneralConicAnalysis AnalyseGeneralConic(Extended A, Extended B, Extended C, Extended D, Extended E, Extended F) {
  GeneralConicAnalysis r;
  const Extended a = A, b = B / 2, c = C, d = D / 2, e = E / 2, f = F;
  r.a = a;
  r.b = b;
  r.c = c;
  r.d = d;
  r.e = e;
  r.f = f;
  const Extended largest =
      std::max({std::fabs(a), std::fabs(b), std::fabs(c), std::fabs(d), std::fabs(e), std::fabs(f)});
  // The principal axis is that of λ1, the larger eigenvalue.
  const Extended q0 = a - c;
  Extended phi = std::atan2(2 * b, q0) * kDegrees / 2;
  if (phi < 0) phi += 180;
  r.phi = phi;
  r.det = a * c * f + b * e * d + d * b * e - d * c * d - a * e * e - b * b * f;
  r.sigma = Difference(a * c, b * b);
  // Zero within the rounding of the coefficients; for coefficients as typed, exactly 0: a hyperbola
  // whose Σ is -2.5E-7 against coefficients of 50000 is no parabola.
  bool degenerate = largest == 0 || std::fabs(r.det) <= 1e-12L * largest * largest * largest;
  bool parabola = std::fabs(r.sigma) <= 1e-12L * largest * largest;
  bool round = false;
  const auto exact = TypedCoefficients({A, B, C, D, E, F});
  if (exact) {
    const mpq_class ea = (*exact)[0], eb = (*exact)[1] / 2, ec = (*exact)[2], ed = (*exact)[3] / 2,
                    ee = (*exact)[4] / 2, ef = (*exact)[5];
    const mpq_class det = ea * ec * ef + 2 * eb * ee * ed - ed * ec * ed - ea * ee * ee - eb * eb * ef;
    const mpq_class sigma = ea * ec - eb * eb;
    r.det = ExtendedOfRational(det);
    r.sigma = ExtendedOfRational(sigma);
    degenerate = sgn(det) == 0;
    parabola = sgn(sigma) == 0;
    round = sgn(eb) == 0 && ea == ec;
  }
  if (degenerate) {
    r.typeText = QStringLiteral("Degenerate conic section");
    if (exact ? r.sigma > 0 : r.sigma > 1e-12L * largest * largest) return SinglePoint(r);
    r.message = QString::fromUtf8("No calculation for degenerate conic sections ");
    return r;
  }
  r.valid = true;
  const Extended S = a + c;
  r.w = std::sqrt(4 * b * b + q0 * q0);
  Eigenvalues(r, S);
  // A parabola is turned to the axis of its one eigenvalue A + C.
  const Extended turn = parabola && S < 0 ? phi + 90 : phi;
  const Extended gamma = std::cos(turn / kDegrees), sigma = std::sin(turn / kDegrees);
  TurnLinearPart(r, gamma, sigma);

  QStringList& lines = r.lines;
  if (parabola) {
    const Extended rad = phi / kDegrees;
    const Extended u1 = std::cos(rad), v1 = std::sin(rad), u2 = std::sin(rad), v2 = std::cos(rad);
    const Extended xq = u1 * u1 * a + 2 * b * u1 * u2 + u2 * u2 * c;
    const Extended yq = v1 * v1 * a - 2 * b * v1 * v2 + v2 * v2 * c;
    const Extended xl = 2 * d * u1 + 2 * e * u2;
    const Extended yl = 2 * e * v2 - 2 * d * v1;
    Add(lines, "u1 ", u1);
    Add(lines, "v1 ", v1);
    Add(lines, "u2 ", u2);
    Add(lines, "v2 ", v2);
    Add(lines, "xquad_Par ", xq);
    Add(lines, "yquad_Par ", yq);
    Add(lines, "x_Par ", xl);
    Add(lines, "y_Par ", yl);
    Add(lines, "f_Par ", f);
    lines << QString();
  }
  AddCoefficients(lines, r, phi);
  Add(lines, "Det ", r.w);
  lines << QString();
  Add(lines, "at ", r.lambda1);
  Add(lines, "ct ", r.lambda2);
  Add(lines, "dt ", r.dPrime);
  Add(lines, "et ", r.ePrime);
  lines << QString();

  if (parabola) {
    // λX² + 2d'X + 2e'Y + f = 0 is Y - Yv = P·(X - Xv)² about its vertex.
    const Extended lambda = S;
    const Extended xv = -r.dPrime / lambda;
    const Extended yv = (r.dPrime * r.dPrime / lambda - f) / (2 * r.ePrime);
    const Extended P = -lambda / (2 * r.ePrime);
    r.type = GeneralConicType::Parabola;
    r.typeText = QStringLiteral("Parabola");
    r.equation = Coefficient(lambda) + QStringLiteral("*X^2") + Signed(2 * r.dPrime) + QStringLiteral("*X") +
                 Signed(2 * r.ePrime) + QStringLiteral("*Y") + Signed(f) + QStringLiteral(" = 0");
    r.centreX = xv * gamma - yv * sigma;
    r.centreY = xv * sigma + yv * gamma;
    r.p2 = 2 * std::fabs(r.ePrime) / std::fabs(lambda);
    r.eps = 1;
    lines << QStringLiteral("Vertex (x / y) ") + ShortText(r.centreX) + QStringLiteral(" / ") + ShortText(r.centreY);
    Add(lines, "param ", r.p2);
    lines << QStringLiteral("numecc 1");
    lines << Summary("Angle of rotation", 36, Measure(turn));
    lines << Summary("Vertex", 35,
                     u'(' + Measure(r.centreX) + QStringLiteral(" / ") + Measure(r.centreY) + u')');
    lines << Summary("Numerical eccentricity", 30, Measure(1));
    lines << Summary("Parameter 2p", 30, Measure(r.p2));
    r.termFactorY = P;
    r.terms = GeneralConicTerms(r);
    r.angle = turn;
    return r;
  }

  // A central conic.
  r.centreX = Difference(b * e, c * d) / r.sigma;
  r.centreY = Difference(b * d, a * e) / r.sigma;
  r.k = (r.det / r.sigma) / (r.lambda1 * r.lambda2);
  const Extended ka = r.k * r.lambda2, kb = r.k * r.lambda1;
  // λ1·X² + λ2·Y² = -Det/Σ has no real point when the right side has the sign opposite to both eigenvalues.
  if (r.sigma > 0 && kb > 0) {
    r.valid = false;
    r.type = GeneralConicType::NoRealPoints;
    r.typeText = QString::fromUtf8("Imaginary ellipse (no real points)");
    r.message = QString::fromUtf8("No real points: the equation describes an imaginary ellipse");
    lines.clear();
    return r;
  }
  r.halfA = std::sqrt(std::fabs(ka));
  r.halfB = std::sqrt(std::fabs(kb));
  r.signedHalfA = ka < 0 ? -r.halfA : r.halfA;
  r.signedHalfB = kb < 0 ? -r.halfB : r.halfB;
  const Extended ha = r.halfA, hb = r.halfB;
  // ε and the latus rectum 2p = 2·(other half-axis)²/(main half-axis) go with the axis the foci lie on: the
  // hyperbola's opening axis (that of λ1, half-axis ha, when k > 0), the ellipse's major axis.
  if (r.sigma < 0) {
    const Extended main = r.k > 0 ? ha : hb, other = r.k > 0 ? hb : ha;
    r.el = std::sqrt(hb * hb + ha * ha);
    r.eps = r.el / main;
    r.p2 = 2 * other * other / main;
  } else {
    const Extended major = std::max(ha, hb), minor = std::min(ha, hb);
    r.el = std::sqrt(major * major - minor * minor);
    r.eps = r.el / major;
    r.p2 = 2 * minor * minor / major;
  }
  r.equation = Coefficient(r.lambda1) + QStringLiteral("*X^2") + Signed(r.lambda2) + QStringLiteral("*Y^2") +
               Signed(2 * r.dPrime) + QStringLiteral("*X") + Signed(2 * r.ePrime) + QStringLiteral("*Y") + Signed(f) +
               QStringLiteral(" = 0");
  if (r.sigma > 0) {
    const bool circle = exact ? round : r.w <= 1e-12L * largest;
    r.type = circle ? GeneralConicType::Circle : GeneralConicType::Ellipse;
    r.typeText = circle ? QStringLiteral("Circle") : QStringLiteral("Ellipse");
    r.termFactorX = r.signedHalfA;
    r.termFactorY = r.signedHalfB;
    r.angle = phi;
  } else {
    r.type = GeneralConicType::Hyperbola;
    r.typeText = QStringLiteral("Hyperbola");
    if (r.k > 0) {
      // It opens along the axis of λ1, whose half-axis is ha.
      r.termFactorX = r.signedHalfB < 0 ? -ha : ha;
      r.termFactorY = r.signedHalfA < 0 ? -hb : hb;
      r.angle = phi;
    } else {
      r.termFactorX = r.signedHalfB;
      r.termFactorY = r.signedHalfA;
      r.angle = phi + 90;
    }
  }
  r.terms = GeneralConicTerms(r);
  Add(lines, "a0 new ", -r.centreX);
  Add(lines, "b0 new ", r.centreY);
  lines << QString();
  Add(lines, "a new ", r.lambda2);
  Add(lines, "c new ", r.lambda1);
  Add(lines, "f new ", r.k);
  lines << QString();
  Add(lines, "half a ", ha);
  Add(lines, "half b ", hb);
  lines << QString();
  Add(lines, "param ", r.p2);
  Add(lines, "ecc ", r.el);
  Add(lines, "numecc ", r.eps);
  lines << Summary("Angle of rotation", 36, Measure(phi));
  lines << Summary("Semi-axis a", 34, Measure(ha));
  lines << Summary("Semi-axis b", 34, Measure(hb));
  lines << Summary("Centre", 35,
                   u'(' + Measure(r.centreX) + QStringLiteral(" / ") + Measure(r.centreY) + u')');
  lines << Summary("Numerical eccentricity", 30, Measure(r.eps));
  lines << Summary("Linear eccentricity", 30, Measure(r.el));
  lines << Summary("Parameter 2p", 30, Measure(r.p2));
  return r;
}

QStringList GeneralConicTerms(const GeneralConicAnalysis& r, int decimals) {
  const auto number = [decimals](Extended x) {
    return FixedSignificantText(x, decimals, std::min(decimals + 5, 18), std::clamp(decimals + 1, 4, 18));
  };
  switch (r.type) {
    case GeneralConicType::Ellipse:
    case GeneralConicType::Circle:
      return {number(r.termFactorX) + QStringLiteral("*COS(K)"), number(r.termFactorY) + QStringLiteral("*SIN(K)")};
    case GeneralConicType::Hyperbola:
      return {number(r.termFactorX) + QStringLiteral("/COS(K)"), number(r.termFactorY) + QStringLiteral("*TAN(K)")};
    case GeneralConicType::Parabola:
      return {QStringLiteral("K"), number(r.termFactorY) + QStringLiteral("*K^2")};
    case GeneralConicType::SinglePoint:
      return {QStringLiteral("0"), QStringLiteral("0")};
    case GeneralConicType::Degenerate:
    case GeneralConicType::NoRealPoints:
      break;
  }
  return {};
}

}  // namespace kv
