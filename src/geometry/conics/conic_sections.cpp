#include "geometry/conics/conic_sections.h"

#include <gmpxx.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "core/number_text.h"
#include "core/text_files.h"
#include "core/exact_rationals.h"

namespace kv {

namespace {

constexpr Extended kPi = std::numbers::pi_v<Extended>;

// A difference that should be 0 exactly at a tangent or a vertex counts as 0 within the rounding of its
// terms, numbers read as 64-bit floats.
Extended Snapped(Extended value, Extended termMagnitudes) {
  return std::fabs(value) <= 8 * Extended(DBL_EPSILON) * termMagnitudes ? Extended(0) : value;
}

// The conic's a², b² (A·Z, B·Z) and signed p as typed, exactly; none in a demonstration or for fields
// that hold no whole thousandths.
struct ExactConic {
  mpq_class a2, b2, p;
};
std::optional<ExactConic> TypedConic(const ConicInput& in, ConicKind kind) {
  if (in.demo.number != 0) return std::nullopt;
  ExactConic e;
  if (kind == ConicKind::Parabola) {
    const auto b = TypedThousandths(in.fields.b), zahl = TypedThousandths(in.fields.zahl);
    if (in.sheet == kParabolaParametricSheet) {
      if (!b) return std::nullopt;
      e.p = *b * *b / 2;
    } else {
      if (!zahl) return std::nullopt;
      e.p = *zahl;
    }
    if (in.orientation == 2 || in.orientation == 4) e.p = -e.p;
    return e;
  }
  const auto a = TypedThousandths(in.fields.a), b = TypedThousandths(in.fields.b);
  if (!a || !b) return std::nullopt;
  if (ParametricSheet(in.sheet)) {
    e.a2 = *a * *a;
    e.b2 = *b * *b;
  } else {
    const auto zahl = TypedThousandths(in.fields.zahl);
    if (!zahl) return std::nullopt;
    e.a2 = *a * *zahl;
    e.b2 = *b * *zahl;
  }
  return e;
}

const char* const kCharacteristicLabels[] = {"Lbl_Halb_a", "Lbl_Halb_b", "Lbl_Param",   "Lbl_Exz",
                                              "Lbl_Num_Exz", "Lbl_Asympt_1", "Lbl_Asympt_2"};

bool Demo(const ConicInput& in) { return in.demo.number != 0; }

// A refused conic shows none of the values of the one before: characteristics, cuts and the analysis.
void ClearAllResults(QList<ConicLabelWrite>& writes) {
  QStringList labels{QStringLiteral("Lbl_Schnittp_1"), QStringLiteral("Lbl_Schnittp_2"), QStringLiteral("Lbl_Punkt1"),
                     QStringLiteral("Lbl_Punkt2")};
  for (const char* l : kCharacteristicLabels) labels << QString::fromLatin1(l);
  for (int n = 36; n <= 47; ++n) labels << QStringLiteral("Label%1").arg(n);
  for (const QString& l : std::as_const(labels)) {
    writes.append({l, ConicLabelWrite::Hide, {}});
    writes.append({l, ConicLabelWrite::Text, {}});
  }
}

// p of the parabola from the fields, signed by the orientation.
Extended ParabolaFromFields(const ConicInput& in, Extended* t) {
  Extended p;
  if (in.sheet == kParabolaParametricSheet) {
    *t = in.fields.b;
    p = *t * *t / 2;
  } else {
    p = in.fields.zahl;
  }
  return in.orientation == 2 || in.orientation == 4 ? -p : p;
}

class Run {
 public:
  Run(const ConicInput& in, const ConicValues& values, ConicLinesState& state, ConicResult& result)
      : in_(in), s_(state), r_(result), c_(values), exact_(TypedConic(in, values.kind)) {}

  // False when the run failed on a value without a real result.
  bool Go();

 private:
  // ---- Writes ----
  void Write(const char* label, const QString& text) { r_.writes.append({label, ConicLabelWrite::Text, text}); }
  void Show(std::initializer_list<const char*> labels) {
    for (const char* l : labels) r_.writes.append({l, ConicLabelWrite::Show, {}});
  }
  void Hide(std::initializer_list<const char*> labels) {
    for (const char* l : labels) r_.writes.append({l, ConicLabelWrite::Hide, {}});
  }
  void ShowRange(int from, int to) {
    for (int n = from; n <= to; ++n) r_.writes.append({QStringLiteral("Label%1").arg(n), ConicLabelWrite::Show, {}});
  }
  void HideRange(int from, int to) {
    for (int n = from; n <= to; ++n) r_.writes.append({QStringLiteral("Label%1").arg(n), ConicLabelWrite::Hide, {}});
  }
  void ClearCharacteristics(bool withIntersections) {
    for (const char* l : kCharacteristicLabels) Hide({l});
    for (const char* l : kCharacteristicLabels) Write(l, {});
    if (withIntersections) {
      Write("Lbl_Schnittp_1", {});
      Write("Lbl_Schnittp_2", {});
    }
  }
  // A number for a label, a small one with its significant digits; a value that is not finite fails the run.
  QString Num(Extended x) {
    if (!std::isfinite(x)) failed_ = true;
    return ResultNumberOrSignificantText(x);
  }
  // A flat ellipse or a thin hyperbola keeps the digits that tell its ε from 1, the parabola's (the
  // fields' half-axes differ by 1E-8 at most in their squares' ratio: twelve digits tell it).
  QString EccentricityText() {
    const Extended e = c_.numericEcc;
    const QString shown = Num(e);
    if (shown != QLatin1String("1") || e == 1 || !std::isfinite(e)) return shown;
    return ShortText(e, 12);
  }
  QString Point(const char* prefix, Extended x, Extended y) {
    if (!std::isfinite(x) || !std::isfinite(y)) failed_ = true;
    return PointText(QString::fromLatin1(prefix), x, y, Size());
  }
  // The size of the conic: coordinates far below it are the rounding of 0.
  Extended Size() const {
    return std::max({std::sqrt(std::fabs(c_.a2)), std::sqrt(std::fabs(c_.b2)), std::fabs(c_.p)});
  }
  QString Line(Extended k, Extended d, Extended dScale) {
    if (!std::isfinite(k) || !std::isfinite(d)) failed_ = true;
    return LineEquationText(k, d, dScale);
  }
  Extended Root(Extended x) {
    if (std::isnan(x) || x < 0) {
      failed_ = true;
      return 0;
    }
    return std::sqrt(x);
  }
  // √(x·y) and √(x/y) where x and y may both be negative (the hyperbola opening along y has a² = A·Z
  // and b² = B·Z below 0).
  Extended RootOfProduct(Extended x, Extended y) { return x < 0 && y < 0 ? Root(-x) * Root(-y) : Root(x) * Root(y); }
  Extended RootOfQuotient(Extended x, Extended y) { return x < 0 && y < 0 ? Root(-x) / Root(-y) : Root(x) / Root(y); }
  void List(Extended x, Extended y) {
    s_.pointsX << ShortText(x, 15);
    s_.pointsY << ShortText(y, 15);
  }
  // Writes one intersection point: listed, then its label set; a point without finite coordinates
  // hides its label and is not listed. False for such a point. The parabola's points come from formulas
  // that cancel nothing, so no coordinate of theirs is the rounding noise of the parabola's size.
  bool WritePoint(const char* label, const char* prefix, Extended x, Extended y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
      Hide({label});
      return false;
    }
    List(x, y);
    Write(label, PointText(QString::fromLatin1(prefix), x, y, c_.kind == ConicKind::Parabola ? 0 : Size()));
    return true;
  }
  void ShowCharacteristics();

  // ---- Steps ----
  bool InputAccepted();
  void Analyse();
  void AnalyseEllipseOrHyperbola(bool ellipse);
  void AnalyseParabola();
  void PointsStep(const char* notDefined, const char* after = "");
  // The points at the heights ±s above the centre line, found; returns the two heights.
  std::array<Extended, 2> FoundPoints(Extended s);
  // A line through the point at `height` above the centre line with its slope and its intercept about the
  // centre, stored at `at`.
  void StoreLine(size_t at, Extended slope, Extended centredIntercept, Extended height);
  // Tangent, normal, subtangent, subnormal, radius and centre of curvature at the point.
  void WriteLengths(Extended t, Extended n, Extended st, Extended sn, Extended rho, Extended cx, Extended cy);
  // The two tangents and two normals as equations, shown with the labels up to `lastLabel`.
  void WriteLines(int lastLabel);
  // The tangent and normal paths from the points to the centre line at f and foot.
  void SetPaths(Extended f, Extended foot);
  // The tangent at the point is vertical: one tangent, the horizontal normal and their lengths.
  void WriteVerticalTangent();
  void Intersect();
  void IntersectVerticalLine(Extended x1);
  void IntersectHyperbola(Extended m, Extended n);
  void IntersectEllipse(Extended m, Extended n);
  void IntersectHorizontalParabola(Extended m, Extended n);
  void IntersectVerticalParabola(Extended m, Extended n);
  // The demonstration gives the parameter of the parametric parabola.
  void TakeDemoParabola();
  // The conic and the (not vertical) line as typed, exactly; none in a demonstration or for other numbers.
  struct ExactConicAndLine {
    mpq_class a2, b2, p, m, n;
  };
  std::optional<ExactConicAndLine> ExactLine() const {
    if (!exact_ || !exactM_ || !exactN_ || Demo(in_)) return std::nullopt;
    return ExactConicAndLine{exact_->a2, exact_->b2, exact_->p, *exactM_, *exactN_};
  }

  const ConicInput& in_;
  ConicLinesState& s_;
  ConicResult& r_;
  ConicValues c_;  // the demonstration may replace the parabola's parameter
  // The conic and the straight line as typed: they decide tangents and vertices exactly.
  std::optional<ExactConic> exact_;
  std::optional<mpq_class> exactM_, exactN_, exactX1_;
  bool failed_ = false;
  // Analysis position; the centre or vertex (C, D) is the origin but in axis-parallel position.
  Extended x0_ = 0, y1_ = 0, y2_ = 0;
  Extended C_ = 0, D_ = 0;
  // The size of the terms each stored intercept was computed from: below its rounding it is 0.
  std::array<Extended, 9> interceptScales_{};
  bool found_ = false;
  // Straight line.
  Extended x1_ = 0, y1Line_ = 0, x2_ = 0, y2Line_ = 0, m_ = 0, n_ = 0;
};

bool Run::Go() {
  // Step 1.
  s_.pointsX.clear();
  s_.pointsY.clear();
  s_.analysisDefined = 1;
  s_.pointLines[0] = 0;
  s_.asymptoteShiftX = s_.asymptoteShiftY = 0;
  // Step 2.
  if (!Demo(in_) && !InputAccepted()) return true;
  // The demonstration points are not checked: an ellipse with a zero half-axis is a segment, no ellipse.
  if (Demo(in_) && c_.kind == ConicKind::Ellipse && (c_.halfA == 0 || c_.halfB == 0)) return false;
  // Step 3.
  Show({"Label50"});
  if (in_.mode == 1)
    Analyse();
  else
    Intersect();
  return !failed_;
}

bool Run::InputAccepted() {
  bool ok;
  switch (in_.sheet) {
    case kHyperbolaExplicitSheet:
    case kEllipseExplicitSheet:
      ok = c_.A != 0 && c_.B != 0 && c_.Z != 0;
      break;
    case kParabolaExplicitSheet:
      ok = c_.p != 0;
      break;
    case kParabolaParametricSheet:
      ok = c_.t != 0;
      break;
    default:
      ok = c_.fieldA != 0 && c_.fieldB != 0;
  }
  if (ok) return true;
  s_.inputRejected = 1;
  r_.rejected = true;
  ClearAllResults(r_.writes);
  r_.message = 121;
  r_.messageArg = NoConicText(c_.kind);
  return false;
}

void Run::ShowCharacteristics() {
  switch (c_.kind) {
    case ConicKind::Ellipse:
    case ConicKind::Hyperbola: {
      const bool hyperbola = c_.kind == ConicKind::Hyperbola;
      const Extended values[] = {c_.halfA, c_.halfB, c_.param, c_.linearEcc, c_.numericEcc};
      for (int i = 0; i < 5; ++i) {
        Show({kCharacteristicLabels[i]});
        Write(kCharacteristicLabels[i], i == 4 ? EccentricityText() : Num(values[i]));
      }
      if (hyperbola) {
        const Extended slope = c_.halfB / c_.halfA;
        Show({"Lbl_Asympt_1", "Lbl_Asympt_2"});
        const QString first = AsymptoteText(slope, C_, D_);
        if (!std::isfinite(slope)) failed_ = true;
        Write("Lbl_Asympt_1", first);
        Write("Lbl_Asympt_2", QStringLiteral("Y = -") + first.mid(4));
        s_.asymptoteSlope1 = double(slope);
        s_.asymptoteSlope2 = double(-slope);
        s_.asymptoteShiftX = double(-C_);
        s_.asymptoteShiftY = double(D_);
      }
      return;
    }
    case ConicKind::Parabola:
      Show({"Lbl_Param"});
      Write("Lbl_Param", Num(c_.param));
      return;
  }
}

// ---- The analysis position ----------------------------------------------------------------------

void Run::Analyse() {
  s_.verticalLine = 0;
  s_.inputRejected = 0;
  if (in_.axisParallel) {
    if (Demo(in_)) {
      const size_t centre = in_.demo.parabola ? 1 : 2;
      x0_ = in_.demo.x[in_.demo.parabola ? 2 : 3];
      C_ = in_.demo.x[centre];
      D_ = in_.demo.y[centre];
    } else {
      x0_ = in_.fields.p1x;
      C_ = in_.fields.c;
      D_ = in_.fields.d;
    }
  } else {
    x0_ = Demo(in_) ? Extended(in_.demo.parabola ? in_.demo.x[1] : in_.demo.x[2]) : in_.fields.p1x;
  }
  found_ = false;
  Hide({"Lbl_Schnittp_1", "Lbl_Schnittp_2"});
  switch (c_.kind) {
    case ConicKind::Ellipse:
      AnalyseEllipseOrHyperbola(true);
      break;
    case ConicKind::Hyperbola:
      AnalyseEllipseOrHyperbola(false);
      break;
    case ConicKind::Parabola:
      AnalyseParabola();
      break;
  }
  // End step.
  const QString first = r_.Text(QStringLiteral("Lbl_Punkt1")).value_or(QString());
  if (!r_.Visible(QStringLiteral("Lbl_Punkt2")).value_or(true) && first.contains(QLatin1String("IP"))) {
    Show({"Lbl_Punkt2", "Label37", "Label39"});
    for (const char* l : {"Lbl_Punkt2", "Label37", "Label39"}) Write(l, QStringLiteral("-----"));
  }
}

void Run::AnalyseEllipseOrHyperbola(bool ellipse) {
  const Extended a2 = c_.a2, b2 = c_.b2, x0 = x0_, u = x0_ - C_;
  const Extended sign = ellipse ? 1 : -1;  // a² ∓ b² and the mirrored formulas
  Extended rad = ellipse ? Snapped(a2 - u * u, std::fabs(a2) + u * u) : Snapped(u * u - a2, std::fabs(a2) + u * u);
  if (exact_ && !Demo(in_)) {
    const auto x = TypedThousandths(in_.fields.p1x), centre = in_.axisParallel ? TypedThousandths(in_.fields.c) : mpq_class(0);
    if (x && centre) {
      const mpq_class eu = *x - *centre;
      rad = ExtendedOfRational(mpq_class(ellipse ? 1 : -1) * (exact_->a2 - eu * eu));
    }
  }
  std::array<Extended, 2> vs{};  // the points' heights above the centre line
  if (rad >= 0) vs = FoundPoints(Root(rad) * RootOfQuotient(b2, a2));
  const Extended v1 = vs[0], v2 = vs[1];
  HideRange(36, 45);
  Hide({"Lbl_Punkt1", "Lbl_Punkt2"});
  if (found_ && !failed_) {
    s_.tangentVertical = s_.normalVertical = 0;
    std::array<double, 9>& lines = s_.pointLines;
    if (v1 != 0) {
      for (size_t i = 0; i < 2; ++i) StoreLine(1 + 2 * i, sign * -u * b2 / (vs[i] * a2), sign * b2 / vs[i], vs[i]);
    } else {
      s_.tangentVertical = 1;
      for (int i = 1; i <= 4; ++i) lines[size_t(i)] = 0;
    }
    if (u != 0) {
      for (size_t i = 0; i < 2; ++i) {
        const Extended slope = sign * vs[i] * a2 / (u * b2);
        StoreLine(5 + 2 * i, slope, vs[i] - u * slope, vs[i]);
      }
    } else {
      // At a vertex of the ellipse or of the hyperbola opening along y the normal is the vertical axis.
      s_.normalVertical = ellipse || c_.opensAlongY ? 1 : 0;
      lines[5] = 0;
      lines[6] = double(C_);
    }
    // ρ = n³/h² with the normal n measured to the centre line y = D, whatever axis is the major one.
    const Extended h = c_.halfB * c_.halfB / c_.halfA;
    Extended t, n, st;
    if (ellipse) {
      t = u != 0 ? Root((a2 / u - u) * (a2 / u - u) + v1 * v1) : 0;
      st = u != 0 ? std::fabs(a2 / u - u) : 0;
      n = Root(a2 * a2 - u * u * (a2 - b2)) * Root(b2) / a2;
    } else {
      t = u != 0 ? Root((u - a2 / u) * (u - a2 / u) + v1 * v1) : 0;
      st = u != 0 ? std::fabs(u - a2 / u) : 0;
      n = RootOfProduct((a2 + b2) * u * u - a2 * a2, b2) / std::fabs(a2);
    }
    const Extended sn = std::fabs(u * b2 / a2);
    const Extended rho = n * n * n / (h * h);
    const Extended cx = C_ + u * u * u * (a2 - sign * b2) / (a2 * a2);
    const Extended cy = D_ + v2 * v2 * v2 * (a2 - sign * b2) / (b2 * b2);
    WriteLengths(t, n, st, sn, rho, cx, cy);
    const auto areaAndPerimeter = [&] {
      if (!ellipse) return;
      // The exact perimeter 4·L·E(ε) with the complete elliptic integral of the second kind.
      const Extended larger = std::max(std::fabs(c_.halfA), std::fabs(c_.halfB));
      const Extended k = larger != 0 ? std::fabs(c_.linearEcc / larger) : 0;
      Write("Label46", Num(kPi * c_.halfA * c_.halfB));
      Write("Label47", Num(k <= 1 ? 4 * larger * std::comp_ellint_2(k) : Extended(NAN)));
    };
    if (!s_.tangentVertical && !s_.normalVertical) {
      WriteLines(ellipse ? 47 : 45);
      areaAndPerimeter();
      SetPaths(ellipse == (u > 0) ? x0 + st : x0 - st, ellipse == (u > 0) ? x0 - sn : x0 + sn);
    }
    if (s_.tangentVertical) {
      WriteVerticalTangent();
      areaAndPerimeter();
      Show({"Label36", "Label40", "Label41", "Label42", "Label43", "Label38", "Label44", "Label45"});
      if (ellipse) Show({"Label46", "Label47"});
      Show({"Lbl_Punkt1"});
    }
    if (s_.normalVertical) {
      s_.tangentPath[0] = s_.tangentPath[1] = double(x0);
      s_.tangentPath[2] = lines[2];
      s_.tangentPath[3] = lines[4];
      Hide({"Label39", "Lbl_Punkt2"});
      Write("Label36", QStringLiteral("Y = ") + Num(lines[2]));
      Write("Label37", QStringLiteral("Y = ") + Num(lines[4]));
      Write("Label40", InfinityText());  // the tangents never meet the centre line; the normal length n stays
      for (const char* l : {"Label39", "Label42", "Label43"}) Write(l, QStringLiteral("------"));
      Write("Label38", QStringLiteral("X = ") + Num(C_));
      lines[0] = double(C_);
      areaAndPerimeter();
      Show({"Label37", "Label39", "Label36", "Label40", "Label41", "Label42", "Label43", "Label38", "Label44",
            "Label45", "Label46", "Label47", "Lbl_Punkt1"});
    }
  }
  if (in_.axisParallel)
    PointsStep("Function at pos. X = ", " not defined");
  else
    PointsStep("Function not defined at x = ");
  ShowCharacteristics();
}

void Run::AnalyseParabola() {
  TakeDemoParabola();
  const Extended p = c_.p, x0 = x0_, u = x0_ - C_;
  Show({"Lbl_Param"});
  Write("Lbl_Param", Num(c_.param));
  std::array<Extended, 2> vs{};
  if (2 * p * u >= 0) vs = FoundPoints(Root(2 * p * u));
  const Extended v1 = vs[0];
  HideRange(36, 45);
  Hide({"Lbl_Punkt1", "Lbl_Punkt2"});
  if (found_ && !failed_) {
    s_.tangentVertical = s_.normalVertical = 0;
    std::array<double, 9>& lines = s_.pointLines;
    if (v1 != 0) {
      for (size_t i = 0; i < 2; ++i) StoreLine(1 + 2 * i, p / vs[i], p * u / vs[i], vs[i]);
    } else {
      s_.tangentVertical = 1;
      for (int i = 1; i <= 4; ++i) lines[size_t(i)] = 0;
    }
    if (u != 0) {
      for (size_t i = 0; i < 2; ++i) StoreLine(5 + 2 * i, -vs[i] / p, vs[i] + vs[i] * u / p, vs[i]);
    } else {
      lines[5] = 0;
      lines[6] = double(D_);
    }
    const Extended h = std::fabs(p);
    const Extended q = 4 * u * u + v1 * v1;
    const Extended t = q > 0 ? Root(q) : 0;
    const Extended n = Root(p * p + v1 * v1);
    const Extended st = std::fabs(2 * u);
    const Extended sn = std::fabs(p);
    const Extended rho = n * n * n / (h * h);
    const Extended cx = C_ + p + 3 * u;
    const Extended cy = D_ - v1 * v1 * v1 / (p * p);
    WriteLengths(t, n, st, sn, rho, cx, cy);
    if (!s_.tangentVertical) {
      WriteLines(45);
      SetPaths(u > 0 ? x0 - st : x0 + st, u > 0 ? x0 + sn : x0 - sn);
    } else {
      WriteVerticalTangent();
      Show({"Label36", "Label40", "Label41", "Label42", "Label43", "Label38", "Label44", "Label45", "Lbl_Punkt1"});
    }
  }
  if (in_.axisParallel)
    PointsStep("Function at pos. X = ", " not defined");
  else
    PointsStep("Function not defined at x = ");
}

std::array<Extended, 2> Run::FoundPoints(Extended s) {
  y1_ = D_ + s;
  y2_ = D_ - s;
  found_ = true;
  return {s, -s};
}

void Run::StoreLine(size_t at, Extended slope, Extended centredIntercept, Extended height) {
  s_.pointLines[at] = double(slope);
  s_.pointLines[at + 1] = double(D_ + centredIntercept - slope * C_);
  interceptScales_[at + 1] = std::fabs(D_) + std::fabs(height) + std::fabs(centredIntercept) +
                             std::fabs(slope) * (std::fabs(x0_ - C_) + std::fabs(C_));
}

void Run::WriteLengths(Extended t, Extended n, Extended st, Extended sn, Extended rho, Extended cx, Extended cy) {
  Write("Label40", Num(t));
  Write("Label41", Num(n));
  Write("Label43", Num(st));
  Write("Label42", Num(sn));
  Write("Label44", Num(rho));
  Write("Label45", Point("Cc (", cx, cy));
}

void Run::WriteLines(int lastLabel) {
  const std::array<double, 9>& lines = s_.pointLines;
  Write("Label36", Line(lines[1], lines[2], interceptScales_[2]));
  Write("Label37", Line(lines[3], lines[4], interceptScales_[4]));
  Write("Label38", Line(lines[5], lines[6], interceptScales_[6]));
  Write("Label39", Line(lines[7], lines[8], interceptScales_[8]));
  ShowRange(36, lastLabel);
  Show({"Lbl_Punkt1", "Lbl_Punkt2"});
}

void Run::SetPaths(Extended f, Extended foot) {
  s_.tangentPath = {double(x0_), double(f), double(y1_), double(D_), double(x0_), double(y2_)};
  s_.normalPath = {double(x0_), double(foot), double(y1_), double(D_), double(x0_), double(y2_)};
}

void Run::WriteVerticalTangent() {
  s_.tangentPath[0] = double(x0_);
  s_.tangentPath[2] = double(y1_);
  Hide({"Label37", "Label39", "Lbl_Punkt2"});
  Write("Label36", QStringLiteral("X = ") + Num(x0_));
  Write("Label40", InfinityText());
  Write("Label41", InfinityText());
  Write("Label42", QStringLiteral("0"));
  Write("Label43", QStringLiteral("0"));
  Write("Label38", QStringLiteral("Y = ") + Num(D_));
  s_.pointLines[0] = double(D_);
}

void Run::PointsStep(const char* notDefined, const char* after) {
  if (found_ && y1_ != y2_) {
    List(x0_, y1_);
    List(x0_, y2_);
    Write("Lbl_Punkt1", Point("IP1 (", x0_, y1_));
    Write("Lbl_Punkt2", Point("IP2 (", x0_, y2_));
    Show({"Lbl_Punkt1", "Lbl_Punkt2"});
  } else if (found_) {
    List(x0_, y1_);
    Write("Lbl_Punkt1", Point("IP1 (", x0_, y1_));
    Show({"Lbl_Punkt1"});
  } else {
    s_.analysisDefined = 0;
    const QString typed = Demo(in_) ? ShortText(x0_, 15) : in_.fields.p1xText;
    Write("Lbl_Punkt1", QString::fromLatin1(notDefined) + typed + QString::fromLatin1(after));
    Show({"Lbl_Punkt1"});
    Hide({"Lbl_Punkt2", "Label50", "Label46", "Label47"});
  }
}

// ---- The straight line ----------------------------------------------------------------------------

void Run::TakeDemoParabola() {
  if (!Demo(in_) || in_.sheet != kParabolaParametricSheet) return;
  if (in_.axisParallel) {
    c_.p = (Extended(in_.demo.x[0]) - in_.demo.x[1]) / 2;
    if (c_.p == 0) c_.p = 1e-10L;
  } else {
    c_.p = (c_.vertical ? in_.demo.y[0] : in_.demo.x[0]) / 2;
  }
  c_.param = std::fabs(2 * c_.p);
}

void Run::Intersect() {
  s_.verticalLine = 0;
  s_.inputRejected = 0;
  const bool demo = Demo(in_);
  const bool throughFirst = in_.demo.parabola || in_.demo.parabolaVertical;
  if (demo) {
    const size_t i = throughFirst ? 1 : 2;
    x1_ = in_.demo.x[i];
    y1Line_ = in_.demo.y[i];
    x2_ = in_.demo.x[i + 1];
    y2Line_ = in_.demo.y[i + 1];
  } else if (in_.twoPoint) {
    x1_ = in_.fields.p1x;
    y1Line_ = in_.fields.p1y;
    x2_ = in_.fields.p2x;
    y2Line_ = in_.fields.p2y;
    if (x1_ == x2_ && y1Line_ == y2Line_) {
      r_.message = 121;
      r_.messageArg = QStringLiteral("no straight line");
      r_.rejected = true;
      s_.inputRejected = 1;
      ClearCharacteristics(true);
      return;
    }
  }
  s_.pointsX.clear();
  s_.pointsY.clear();
  if (in_.twoPoint) {
    if (!demo) {
      const auto px = TypedThousandths(x1_), py = TypedThousandths(y1Line_), qx = TypedThousandths(x2_), qy = TypedThousandths(y2Line_);
      if (px && py && qx && qy) {
        exactX1_ = *px;
        if (*px != *qx) {
          exactM_ = (*qy - *py) / (*qx - *px);
          exactN_ = *py - *exactM_ * *px;
        }
      }
    }
    if (x2_ == x1_) {
      IntersectVerticalLine(x1_);
      return;
    }
    m_ = (y2Line_ - y1Line_) / (x2_ - x1_);
    n_ = y1Line_ - m_ * x1_;
  } else if (demo) {
    const size_t i = throughFirst ? 1 : 2;
    m_ = in_.demo.slopePosition / Extended(100);
    n_ = in_.demo.y[i] - m_ * in_.demo.x[i];
  } else {
    m_ = in_.fields.slope;
    n_ = in_.fields.intercept;
    exactM_ = TypedThousandths(m_);
    exactN_ = TypedThousandths(n_);
    if (!exactM_ || !exactN_) exactM_.reset(), exactN_.reset();
  }
  // The line as typed, to the working precision: the slope from two points 1E5 apart differing by 0.001
  // keeps its digits, which the quotient of the points' binary roundings loses.
  if (exactM_ && exactN_) {
    m_ = ExtendedOfRational(*exactM_);
    n_ = ExtendedOfRational(*exactN_);
  }
  s_.slope = double(m_);
  s_.intercept = double(n_);
  Show({"Lbl_Schnittp_1", "Lbl_Schnittp_2"});
  switch (c_.kind) {
    case ConicKind::Hyperbola:
      return IntersectHyperbola(m_, n_);
    case ConicKind::Ellipse:
      return IntersectEllipse(m_, n_);
    case ConicKind::Parabola:
      return c_.vertical ? IntersectVerticalParabola(m_, n_) : IntersectHorizontalParabola(m_, n_);
  }
}

void Run::IntersectVerticalParabola(Extended m, Extended n) {
  Hide({"Lbl_Schnittp_1", "Lbl_Schnittp_2"});
  TakeDemoParabola();
  const Extended p = c_.p;
  Show({"Lbl_Param"});
  Write("Lbl_Param", Num(c_.param));
  Extended d = Snapped(p * m * p * m + 2 * p * n, p * m * p * m + std::fabs(2 * p * n));
  if (const auto e = ExactLine()) d = ExtendedOfRational(e->p * e->m * e->p * e->m + 2 * e->p * e->n);
  if (d >= 0) {
    const Extended root = Root(d);
    // The root beside 0 from the product of the two, -2·p·n, and the heights from the parabola: pm - root
    // and m·x + n lose every digit there (x 1E-8 beside 2E9).
    Extended xa = p * m + root, xb = p * m - root;
    if (p * m < 0 && xb != 0) xa = -2 * p * n / xb;
    if (p * m >= 0 && xa != 0) xb = -2 * p * n / xa;
    if (WritePoint("Lbl_Schnittp_1", "IP1 (", xa, xa * xa / (2 * p))) Show({"Lbl_Schnittp_1"});
    if (WritePoint("Lbl_Schnittp_2", "IP2 (", xb, xb * xb / (2 * p))) Show({"Lbl_Schnittp_2"});
  } else {
    Write("Lbl_Schnittp_1", QStringLiteral("Straight line does not cut parabola"));
    Show({"Lbl_Schnittp_1"});
  }
}

void Run::IntersectHorizontalParabola(Extended m, Extended n) {
  TakeDemoParabola();
  const Extended p = c_.p;
  Show({"Lbl_Param"});
  Write("Lbl_Param", Num(c_.param));
  if (m == 0) {
    WritePoint("Lbl_Schnittp_1", "IP1 (", n * n / (2 * p), n);
    Hide({"Lbl_Schnittp_2"});
    return;
  }
  Extended d = Snapped(p * (p - 2 * m * n), p * p + std::fabs(2 * p * m * n));
  if (const auto e = ExactLine()) d = ExtendedOfRational(e->p * (e->p - 2 * e->m * e->n));
  if (d < 0) {
    Write("Lbl_Schnittp_1", QStringLiteral("Straight line does not cut parabola"));
    Hide({"Lbl_Schnittp_2"});
    return;
  }
  const Extended root = Root(d);
  // The height beside 0 from the product of the two, 2·p·n/m, and x from the parabola: (p - root)/m and
  // (p - m·n - root)/m² lose every digit there.
  Extended ya = (p + root) / m, yb = (p - root) / m;
  if (p > 0) yb = 2 * p * n / (p + root);
  if (p < 0) ya = 2 * p * n / (p - root);
  const Extended xa = ya * ya / (2 * p), xb = yb * yb / (2 * p);
  if (WritePoint("Lbl_Schnittp_1", "IP1 (", xa, ya) && d == 0) {
    Write("Lbl_Schnittp_1", PointText(QStringLiteral("Tangent in P ("), xa, ya));
    Hide({"Lbl_Schnittp_2"});
  }
  if (WritePoint("Lbl_Schnittp_2", "IP2 (", xb, yb) && d == 0) {
    const QString prefix = in_.sheet == kParabolaExplicitSheet ? QStringLiteral("Tangent in P (")
                                                                 : QStringLiteral("Tangent in P (");
    Write("Lbl_Schnittp_1", PointText(prefix, xb, yb));
    Hide({"Lbl_Schnittp_2"});
  }
}

void Run::IntersectHyperbola(Extended m, Extended n) {
  const Extended a2 = c_.a2, b2 = c_.b2;
  const auto e = ExactLine();
  Extended c = Snapped(b2 - m * m * a2, std::fabs(b2) + m * m * std::fabs(a2));
  if (e) c = ExtendedOfRational(e->b2 - e->m * e->m * e->a2);
  if (c == 0 && m != 0) {
    if (n != 0) {
      WritePoint("Lbl_Schnittp_1", "IP1 (", -(n * n + b2) / (2 * m * n), (n * n - b2) / (2 * n));
      Write("Lbl_Schnittp_2", QStringLiteral("Straight line lies parallel with asymptote"));
      ShowCharacteristics();
    } else {
      ShowCharacteristics();
      Hide({"Lbl_Schnittp_2"});
      Write("Lbl_Schnittp_1", QStringLiteral("Straight line is asymptote"));
    }
    return;
  }
  Extended d = Snapped(n * n + b2 - m * m * a2, n * n + std::fabs(b2) + m * m * std::fabs(a2));
  if (e) d = ExtendedOfRational(e->n * e->n + e->b2 - e->m * e->m * e->a2);
  if (d >= 0) {
    const Extended ab = RootOfProduct(a2, b2), root = Root(d);
    const Extended xa = (a2 * m * n + ab * root) / c, ya = (b2 * n + ab * m * root) / c;
    const Extended xb = (a2 * m * n - ab * root) / c, yb = (b2 * n - ab * m * root) / c;
    const bool first = WritePoint("Lbl_Schnittp_1", "IP1 (", xa, ya);
    WritePoint("Lbl_Schnittp_2", "IP2 (", xb, yb);
    if (d == 0) {
      if (first) Write("Lbl_Schnittp_1", PointText(QStringLiteral("IP1 ("), xa, ya, Size()));
      Write("Lbl_Schnittp_2", QStringLiteral("Straight line touches hyperbola"));
    }
  } else {
    Write("Lbl_Schnittp_1", QStringLiteral("Straight line does not cut hyperbola"));
    Hide({"Lbl_Schnittp_2"});
  }
  ShowCharacteristics();
}

void Run::IntersectEllipse(Extended m, Extended n) {
  const Extended a2 = c_.a2, b2 = c_.b2;
  const Extended c = b2 + m * m * a2;
  Extended d = Snapped(m * m * a2 + b2 - n * n, m * m * std::fabs(a2) + std::fabs(b2) + n * n);
  if (const auto e = ExactLine()) d = ExtendedOfRational(e->m * e->m * e->a2 + e->b2 - e->n * e->n);
  if (d >= 0) {
    const Extended ab = Root(a2) * Root(b2), root = Root(d);
    const Extended xa = (-a2 * m * n + ab * root) / c, ya = (b2 * n + ab * m * root) / c;
    if (WritePoint("Lbl_Schnittp_1", "IP1 (", xa, ya) && d == 0) {
      Write("Lbl_Schnittp_1", PointText(QStringLiteral("Tangent in P ("), xa, ya, Size()));
      Hide({"Lbl_Schnittp_2"});
    }
    const Extended xb = (-a2 * m * n - ab * root) / c, yb = (b2 * n - ab * m * root) / c;
    if (WritePoint("Lbl_Schnittp_2", "IP2 (", xb, yb) && d == 0) {
      Write("Lbl_Schnittp_1", PointText(QStringLiteral("Tangent in P ("), xb, yb, Size()));
      Hide({"Lbl_Schnittp_2"});
    }
  } else {
    Write("Lbl_Schnittp_1", QStringLiteral("Straight line does not cut ellipse"));
    Hide({"Lbl_Schnittp_2"});
  }
  ShowCharacteristics();
}

void Run::IntersectVerticalLine(Extended x1) {
  s_.verticalLine = 1;
  Hide({"Lbl_Schnittp_1", "Lbl_Schnittp_2"});
  bool any = false;
  Extended ya = 0, yb = 0;
  const Extended a2 = c_.a2, b2 = c_.b2;
  switch (c_.kind) {
    case ConicKind::Ellipse:
    case ConicKind::Hyperbola: {
      const bool ellipse = c_.kind == ConicKind::Ellipse;
      Extended rad = ellipse ? Snapped(a2 - x1 * x1, std::fabs(a2) + x1 * x1)
                             : Snapped(x1 * x1 - a2, std::fabs(a2) + x1 * x1);
      if (exact_ && exactX1_)
        rad = ExtendedOfRational(mpq_class(ellipse ? 1 : -1) * (exact_->a2 - *exactX1_ * *exactX1_));
      if (rad >= 0) {
        ya = Root(rad) * RootOfQuotient(b2, a2);
        yb = -ya;
        any = true;
      }
      ShowCharacteristics();
      if (ellipse) {
        s_.asymptoteSlope1 = double(c_.halfB / c_.halfA);
        s_.asymptoteSlope2 = double(-c_.halfB / c_.halfA);
      }
      break;
    }
    case ConicKind::Parabola: {
      // The parameter comes from the fields, also while a demonstration runs.
      if (in_.sheet == kParabolaExplicitSheet) {
        Show({"Lbl_Param"});
        Write("Lbl_Param", Num(c_.param));
      }
      const Extended p = c_.p;
      if (c_.vertical) {
        ya = yb = x1 * x1 / (2 * p);
        any = true;
      } else if (2 * p * x1 >= 0) {
        ya = Root(2 * p * x1);
        yb = -ya;
        any = true;
      }
      break;
    }
  }
  if (!any) {
    static const char* const texts[] = {"Straight line does not cut hyperbola", "Straight line does not cut ellipse",
                                        "Straight line does not cut parabola"};
    Write("Lbl_Schnittp_1", QString::fromLatin1(texts[int(c_.kind)]));
    Show({"Lbl_Schnittp_1"});
    return;
  }
  if (WritePoint("Lbl_Schnittp_1", "IP1 (", x1, ya)) Show({"Lbl_Schnittp_1"});
  if (ya != yb && WritePoint("Lbl_Schnittp_2", "IP2 (", x1, yb)) Show({"Lbl_Schnittp_2"});
}

}  // namespace

ConicKind KindOfSheet(int sheet) {
  switch (sheet) {
    case kEllipseExplicitSheet:
    case kEllipseParametricSheet:
      return ConicKind::Ellipse;
    case kParabolaExplicitSheet:
    case kParabolaParametricSheet:
      return ConicKind::Parabola;
    default:
      return ConicKind::Hyperbola;
  }
}

bool ParametricSheet(int sheet) {
  return sheet == kHyperbolaParametricSheet || sheet == kEllipseParametricSheet || sheet == kParabolaParametricSheet;
}

QString NoConicText(ConicKind kind) {
  switch (kind) {
    case ConicKind::Ellipse:
      return QStringLiteral("no ellipse");
    case ConicKind::Parabola:
      return QStringLiteral("no parabola");
    default:
      return QStringLiteral("no hyperbola");
  }
}

std::optional<QString> ConicResult::Text(const QString& label) const {
  std::optional<QString> text;
  for (const ConicLabelWrite& w : writes)
    if (w.label == label && w.kind == ConicLabelWrite::Text) text = w.text;
  return text;
}

std::optional<bool> ConicResult::Visible(const QString& label) const {
  std::optional<bool> visible;
  for (const ConicLabelWrite& w : writes)
    if (w.label == label && w.kind != ConicLabelWrite::Text) visible = w.kind == ConicLabelWrite::Show;
  return visible;
}

QString InfinityText() { return QString(QChar(0x221e)); }

QString AsymptoteText(Extended m, Extended c, Extended d) {
  QString text = QStringLiteral("Y = ") + ResultNumberOrSignificantText(m);
  const Extended shift = -c;
  const QString s = FormatResultNumber(true, shift);
  if (shift == 0)
    text += QStringLiteral("*X");
  else if (shift < 0)
    text += QStringLiteral("*(X") + s + u')';
  else
    text += QStringLiteral("*(X+") + s + u')';
  if (d > 0) text += u'+' + FormatResultNumber(true, d);
  if (d < 0) text += FormatResultNumber(true, d);
  return text;
}

QString LineEquationText(Extended k, Extended d, Extended dScale) {
  if (WithinRoundingNoise(d, dScale)) d = 0;
  const QString dText = ResultNumberOrSignificantText(d);
  if (k == 0) return QStringLiteral("Y = ") + dText;
  const QString head = QStringLiteral("Y = ") + ResultNumberOrSignificantText(k) + QStringLiteral("*X");
  if (d > 0) return head + u'+' + dText;
  if (d < 0) return head + dText;
  return head;
}

QString PointText(const QString& prefix, Extended x, Extended y, Extended scale) {
  const Extended size = std::max({std::fabs(x), std::fabs(y), std::fabs(scale)});
  return prefix + ResultNumberOrSignificantText(x, size) + u'/' + ResultNumberOrSignificantText(y, size) + u')';
}

QList<ConicField> ConicFieldsRead(const ConicInput& input) {
  if (Demo(input)) return {};
  QList<ConicField> fields;
  using F = ConicFieldValues;
  if (KindOfSheet(input.sheet) == ConicKind::Parabola)
    fields << (input.sheet == kParabolaParametricSheet ? &F::b : &F::zahl);
  else if (ParametricSheet(input.sheet))
    fields << &F::a << &F::b;
  else
    fields << &F::a << &F::b << &F::zahl;
  if (input.axisParallel)
    fields << &F::p1x << &F::c << &F::d;
  else if (input.mode == 1)
    fields << &F::p1x;
  else if (input.twoPoint)
    fields << &F::p1x << &F::p1y << &F::p2x << &F::p2y;
  else
    fields << &F::slope << &F::intercept;
  return fields;
}

ConicValues ReadConic(const ConicInput& input) {
  ConicValues c;
  c.kind = KindOfSheet(input.sheet);
  const bool demo = Demo(input);
  if (c.kind == ConicKind::Parabola) {
    c.vertical = input.orientation == 3 || input.orientation == 4;
    c.p = ParabolaFromFields(input, &c.t);
    c.param = std::fabs(2 * c.p);
  } else {
    if (demo && input.axisParallel) {
      const Extended width = Extended(input.demo.x[1]) - input.demo.x[2];
      const Extended height = Extended(input.demo.y[0]) - input.demo.y[2];
      c.A = width * width;
      c.B = height * height;
      c.Z = 1;
      c.fieldA = std::sqrt(c.A);
      c.fieldB = std::sqrt(c.B);
    } else if (demo) {
      c.A = Extended(input.demo.x[1]) * input.demo.x[1];
      c.B = Extended(input.demo.y[0]) * input.demo.y[0];
      c.Z = 1;
      c.fieldA = std::sqrt(c.A);
      c.fieldB = std::sqrt(c.B);
    } else if (ParametricSheet(input.sheet)) {
      c.fieldA = input.fields.a;
      c.fieldB = input.fields.b;
      c.A = c.fieldA * c.fieldA;
      c.B = c.fieldB * c.fieldB;
      c.Z = 1;
    } else {
      c.A = input.fields.a;
      c.B = input.fields.b;
      c.Z = input.fields.zahl;
    }
    if (c.Z != 0) {
      // X²/A ∓ Y²/B = Z is X²/(A·Z) ∓ Y²/(B·Z) = 1; the half-axes carry the sign of Z.
      const Extended sign = c.Z < 0 ? -1 : 1;
      c.halfA = sign * std::sqrt(std::fabs(c.A) * std::fabs(c.Z));
      c.halfB = sign * std::sqrt(std::fabs(c.B) * std::fabs(c.Z));
      c.a2 = c.A * c.Z;
      c.b2 = c.B * c.Z;
      c.param = 2 * c.halfB * c.halfB / c.halfA;
      if (c.kind == ConicKind::Ellipse) {
        // The larger half-axis by magnitude: a negative Z makes both negative.
        const bool aLarger = std::fabs(c.halfA) > std::fabs(c.halfB);
        const Extended l = aLarger ? c.halfA : c.halfB, s = aLarger ? c.halfB : c.halfA;
        c.linearEcc = std::sqrt(l * l - s * s);
        c.numericEcc = c.linearEcc / l;
        // The latus rectum runs through a focus, across the major axis: 2·(minor)²/major.
        c.param = 2 * s * s / l;
      } else if (c.a2 < 0 && c.b2 < 0) {
        // Y²/b² - X²/a² = 1: the foci (0/±e) lie on the y-axis, so ε = e/b and the latus rectum through a
        // focus is 2·a²/b. The half-axes are lengths here.
        c.opensAlongY = true;
        c.halfA = std::sqrt(-c.a2);
        c.halfB = std::sqrt(-c.b2);
        c.linearEcc = std::sqrt(c.halfA * c.halfA + c.halfB * c.halfB);
        c.numericEcc = c.linearEcc / c.halfB;
        c.param = 2 * c.halfA * c.halfA / c.halfB;
      } else {
        c.linearEcc = std::sqrt(c.halfA * c.halfA + c.halfB * c.halfB);
        c.numericEcc = c.linearEcc / c.halfA;
      }
    }
  }
  return c;
}

ConicResult CalculateConic(const ConicInput& input, ConicLinesState& state) {
  ConicResult result;
  const ConicValues values = ReadConic(input);
  result.values = values;
  ConicLinesState work = state;
  Run run(input, values, work, result);
  if (!run.Go()) {
    result = ConicResult();
    ClearAllResults(result.writes);
    result.values = values;
    result.rejected = true;
    result.message = 121;
    result.messageArg = NoConicText(values.kind);
    state.inputRejected = 1;
    return result;
  }
  state = work;
  if (!result.rejected) {
    state.halfAxisA = double(values.halfA);
    state.halfAxisB = double(values.halfB);
    state.opensAlongY = values.opensAlongY ? 1 : 0;
  }
  return result;
}

QString GraphNumberText(Extended x) {
  // A term is a formula, which reads no exponent ("E" is Euler's number): plain decimals, at least five,
  // and as many more as a small value needs for five significant digits.
  int decimals = 5;
  if (std::isfinite(x) && x != 0) decimals = std::clamp(4 - int(std::floor(std::log10(std::fabs(x)))), 5, 18);
  return FixedText(x, decimals, 18);
}

QString JoinedOffset(Extended value, const QString& text) {
  if (value > 0) return u'+' + text.trimmed();
  if (value < 0) return text.trimmed();
  return {};
}

namespace {

QStringList PlainGraphTerms(const ConicGraphInput& in) {
  const QString a = GraphNumberText(in.halfA), b = GraphNumberText(in.halfB);
  switch (KindOfSheet(in.sheet)) {
    case ConicKind::Hyperbola:
      if (in.opensAlongY)
        return {a + QStringLiteral("*SINH(K)"), b + QStringLiteral("*COSH(K)"), a + QStringLiteral("*SINH(K)"),
                b + QStringLiteral("*(-COSH(K))")};
      return {a + QStringLiteral("*(-COSH(K))"), b + QStringLiteral("*SINH(K)"), a + QStringLiteral("*COSH(K)"),
              b + QStringLiteral("*SINH(K)")};
    case ConicKind::Ellipse:
      return {a + QStringLiteral("*COS(K)"), b + QStringLiteral("*SIN(K)")};
    case ConicKind::Parabola:
      break;
  }
  const QString square = QStringLiteral("K^2"), negative = QStringLiteral("-K^2");
  if (in.sheet == kParabolaExplicitSheet) {
    const QString t = GraphNumberText(std::sqrt(2 * std::fabs(in.p))) + QStringLiteral("*K");
    const QString k2 = in.p > 0 ? square : negative;
    if (!in.axisParallel && in.mode == 0 && in.orientation == 3) return {t, k2};
    return {k2, t};
  }
  const QString t = StripBlanks(in.tText) + QStringLiteral("*K");
  switch (in.orientation) {
    case 2:
      return {negative, t};
    case 3:
      return {t, square};
    case 4:
      return {t, negative};
    default:
      return {square, t};
  }
}

}  // namespace

QStringList ConicGraphTerms(const ConicGraphInput& in) {
  QStringList terms = PlainGraphTerms(in);
  if (in.axisParallel) {
    const QString c = JoinedOffset(in.c, in.cText), d = JoinedOffset(in.d, in.dText);
    for (qsizetype i = 0; i < terms.size(); ++i) terms[i] += i % 2 == 0 ? c : d;
  }
  return terms;
}

}  // namespace kv
