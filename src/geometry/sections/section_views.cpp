#include "geometry/sections/section_views.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <optional>

#include "core/number_text.h"
#include "geometry/sections/section_solver.h"

namespace kv {

namespace {

constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended kDegree = std::numbers::pi_v<Extended> / 180;
constexpr int kHyperbolaSteps = 50;
constexpr Extended kFarPixel = 1e12L;

bool Finite(Extended v) { return std::isfinite(v); }

std::optional<int> Rounded(Extended v) {
  if (!Finite(v)) return std::nullopt;
  return int(std::nearbyint(std::clamp<Extended>(v, -32767, 32767)));
}

Extended Distance(SectionPoint a, SectionPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Appends the steps of one plan; a step whose pixels are no finite numbers is left out, so nothing is
// drawn from a cut that was not found.
class PlanBuilder {
 public:
  PlanBuilder(SectionPlan& plan, const SectionView& view, SectionPoint p0) : plan_(plan), v_(view), p0_(p0) {}

  Extended Px(Extended x) const { return v_.PixelX(x); }
  Extended Py(Extended y) const { return v_.PixelY(y); }
  Extended D(SectionPoint q) const { return Distance(q, p0_); }
  Extended X0() const { return p0_.x; }

  void Pen(int slot) {
    SectionStep s;
    s.kind = SectionStepKind::Pen;
    s.pen = slot;
    plan_.steps << s;
  }
  void Solid() {
    SectionStep s;
    s.kind = SectionStepKind::SolidStyle;
    plan_.steps << s;
  }
  void MovePixel(Extended x, Extended y, const QString& part) { Point(SectionStepKind::MoveTo, x, y, part); }
  void LinePixel(Extended x, Extended y, const QString& part) { Point(SectionStepKind::LineTo, x, y, part); }
  void LinePixels(Extended x1, Extended y1, Extended x2, Extended y2, const QString& part) {
    if (!Finite(x1) || !Finite(y1) || !Finite(x2) || !Finite(y2)) return;
    MovePixel(x1, y1, part);
    LinePixel(x2, y2, part);
  }
  void Line(SectionPoint a, SectionPoint b, const QString& part) { LinePixels(Px(a.x), Py(a.y), Px(b.x), Py(b.y), part); }
  // A polyline through the points; a point that is no pixel is left out of it.
  void Path(std::initializer_list<SectionPoint> points, const QString& part) {
    bool first = true;
    for (const SectionPoint& p : points) {
      if (!Finite(Px(p.x)) || !Finite(Py(p.y))) continue;
      if (first)
        MovePixel(Px(p.x), Py(p.y), part);
      else
        LinePixel(Px(p.x), Py(p.y), part);
      first = false;
    }
  }
  void Marker(SectionPoint q, const QString& part) {
    const auto x = Rounded(Px(q.x)), y = Rounded(Py(q.y));
    if (!x || !y) return;
    SectionStep s;
    s.kind = SectionStepKind::Marker;
    s.box = QRect(QPoint(*x - 3, *y - 3), QPoint(*x + 3, *y + 3));
    s.at = QPointF(*x, *y);
    s.part = part;
    plan_.steps << s;
  }
  // The vertical line from the front-view point down to y = -3.
  void Projection(SectionPoint q, const QString& part) { Line(q, {q.x, -3}, part); }
  // The vertical line at X0 + d from y = 0 down to y = -3.
  void Vertical(Extended d, const QString& part) { Line({X0() + d, 0}, {X0() + d, -3}, part); }
  // The arc about P0 (on y = 0) of radius d from the x direction up to the section line through q.
  void RotationArc(SectionPoint q, Extended d, const QString& part) {
    const Extended cx = Px(X0()), cy = Py(0), rx = d / v_.scaleX, ry = d / v_.scaleY;
    ArcStep(cx - rx, cy - ry, cx + rx, cy + ry, Px(X0() + d), Py(p0_.y), Px(q.x), Py(q.y), part);
  }
  void RotationArcAndVertical(SectionPoint q, Extended d, const QString& part) {
    RotationArc(q, d, part);
    Vertical(d, part);
  }
  void ArcStep(Extended x1, Extended y1, Extended x2, Extended y2, Extended x3, Extended y3, Extended x4,
               Extended y4, const QString& part) {
    const auto a = Rounded(x1), b = Rounded(y1), c = Rounded(x2), d = Rounded(y2);
    const auto e = Rounded(x3), f = Rounded(y3), g = Rounded(x4), h = Rounded(y4);
    if (!a || !b || !c || !d || !e || !f || !g || !h) return;
    SectionStep s;
    s.kind = SectionStepKind::Arc;
    s.box = QRect(QPoint(*a, *b), QPoint(*c, *d));
    s.from = QPoint(*e, *f);
    s.to = QPoint(*g, *h);
    s.part = part;
    plan_.steps << s;
  }
  void EllipseStep(SectionStepKind kind, Extended x1, Extended y1, Extended x2, Extended y2, const QString& part) {
    const auto a = Rounded(x1), b = Rounded(y1), c = Rounded(x2), d = Rounded(y2);
    if (!a || !b || !c || !d) return;
    SectionStep s;
    s.kind = kind;
    s.box = QRect(QPoint(*a, *b), QPoint(*c, *d));
    s.part = part;
    plan_.steps << s;
  }
  void FilledPolygon(std::initializer_list<SectionPoint> points, const QString& part) {
    SectionStep s;
    s.kind = SectionStepKind::FilledPolygon;
    s.part = part;
    for (const SectionPoint& p : points) {
      const auto x = Rounded(Px(p.x)), y = Rounded(Py(p.y));
      if (!x || !y) return;
      s.corners << QPoint(*x, *y);
    }
    plan_.steps << s;
  }
  // A construction line of a depth: from the top-view point to 20 pixels right of the far end.
  void Construction(Extended fromX, Extended depth, Extended farX, const QString& part) {
    LinePixels(Px(fromX), Py(depth), Px(farX) + 20, Py(depth), part);
  }

 private:
  void Point(SectionStepKind kind, Extended x, Extended y, const QString& part) {
    if (!Finite(x) || !Finite(y)) return;
    SectionStep s;
    s.kind = kind;
    // Far beyond any picture; the line's pixels are clamped further on anyway.
    s.at = QPointF(double(std::clamp<Extended>(x, -kFarPixel, kFarPixel)),
                   double(std::clamp<Extended>(y, -kFarPixel, kFarPixel)));
    s.part = part;
    plan_.steps << s;
  }

  SectionPlan& plan_;
  const SectionView v_;
  const SectionPoint p0_;
};

// The pixels the section line through p0 and p1 passes beside q, signed by the side; NaN for a line of
// no length.
Extended PixelsBeside(const SectionView& v, SectionPoint p0, SectionPoint p1, SectionPoint q) {
  const Extended ax = v.PixelX(p0.x), ay = v.PixelY(p0.y), dx = v.PixelX(p1.x) - ax, dy = v.PixelY(p1.y) - ay;
  const Extended length = std::hypot(dx, dy);
  if (!(length > 0) || !Finite(length)) return kNaN;
  return ((v.PixelX(q.x) - ax) * dy - (v.PixelY(q.y) - ay) * dx) / length;
}

// Whether the section line passes within a pixel of q.
bool PassesThrough(const SectionView& v, SectionPoint p0, SectionPoint p1, SectionPoint q) {
  return std::fabs(PixelsBeside(v, p0, p1, q)) <= 1;
}

// Whether the section line passes more than a pixel beside the front view's triangle, which both solids
// share, with all three corners on one side: then it meets neither solid.
bool MissesSolid(const SectionView& v, SectionPoint p0, SectionPoint p1) {
  const Extended a = PixelsBeside(v, p0, p1, {-1, 0.5}), b = PixelsBeside(v, p0, p1, {-3, 0.5}),
                 c = PixelsBeside(v, p0, p1, {-2, 3});
  return (a > 1 && b > 1 && c > 1) || (a < -1 && b < -1 && c < -1);
}

void WriteSectionTexts(SectionPlan& plan, SectionPoint p0, SectionPoint p1) {
  plan.angleText = SectionAngleText(SectionAngle(p0, p1));
  plan.coneAngleText = ConeAngleText();
}

// ---- Pyramid ---------------------------------------------------------------------------------------

class PyramidPlanner {
 public:
  PyramidPlanner(SectionPlan& plan, SectionPoint p0, SectionPoint p1, const SectionView& view, bool filled)
      : plan_(plan), b_(plan, view, p0), view_(view), p0_(p0), p1_(p1), filled_(filled) {}

  void Build() {
    plan_.cuts = CutSectionLine(p0_, p1_);
    R = plan_.cuts.R.Point();
    L = plan_.cuts.L.Point();
    G = plan_.cuts.G.Point();
    Views();
    b_.Pen(3);
    b_.Line({-2, 3}, {-2, -3}, QStringLiteral("axis"));
    if (MissesSolid(view_, p0_, p1_)) return;
    if (TouchesApexOnly()) {
      ApexPoint();
      return;
    }
    if (PassesThrough(view_, p0_, p1_, {-2, 3}) && plan_.cuts.G.found) {
      ApexTriangle();
      return;
    }
    if (R.y >= 0.5 && R.x >= -2) b_.Marker(R, QStringLiteral("marker R"));
    if (L.y >= 0.5 && L.x <= -2) b_.Marker(L, QStringLiteral("marker L"));
    if (!(L.y >= 0.5)) return;
    if (G.x <= -1) b_.Marker(G, QStringLiteral("marker G"));
    WriteSectionTexts(plan_, p0_, p1_);
    plan_.typeText = QStringLiteral("Trapezoid");
    if (G.x <= -1 && L.x <= -2) BaseToEdge(L, 4, true);
    if (G.x <= -1 && L.x >= -2) BaseToEdge(R, 5, false);
    if (G.x > -1) BetweenEdges();
    b_.Pen(3);
  }

 private:
  static Extended HalfWidth(SectionPoint q) { return std::fabs(std::fabs(q.x) - 2); }

  // A line through the apex no steeper than the slanted faces (which rise by 2.5) and not along one of
  // them meets the pyramid in the apex alone.
  bool TouchesApexOnly() const {
    if (!PassesThrough(view_, p0_, p1_, {-2, 3})) return false;
    if (PassesThrough(view_, p0_, p1_, {-1, 0.5}) || PassesThrough(view_, p0_, p1_, {-3, 0.5})) return false;
    return std::fabs(p1_.y - p0_.y) < 2.5L * std::fabs(p1_.x - p0_.x);
  }

  void ApexPoint() {
    const SectionPoint apex{-2, 3};
    b_.Marker(apex, QStringLiteral("marker apex"));
    WriteSectionTexts(plan_, p0_, p1_);
    plan_.cases = QStringLiteral("point");
    plan_.typeText = QStringLiteral("Point");
    const Extended dApex = b_.D(apex), x0 = b_.X0();
    b_.RotationArcAndVertical(apex, dApex, QStringLiteral("rotation"));
    b_.Pen(4);
    b_.Marker({-2, -1.5}, QStringLiteral("top view section"));
    b_.Marker({x0 + dApex, -1.5}, QStringLiteral("true shape"));
    b_.Pen(3);
    b_.Construction(-3.5, -1.5, x0 + dApex, QStringLiteral("construction"));
    b_.Solid();
  }

  // Through the apex, as steep as a face or steeper: a full-depth base side and the apex, a triangle.
  void ApexTriangle() {
    plan_.cases = QStringLiteral("triangle");
    const SectionPoint apex{-2, 3}, base{std::clamp<Extended>(G.x, -3, -1), 0.5};
    b_.Marker(apex, QStringLiteral("marker apex"));
    b_.Marker(base, QStringLiteral("marker G"));
    WriteSectionTexts(plan_, p0_, p1_);
    plan_.typeText = QStringLiteral("Triangle");
    const Extended dA = b_.D(apex), dG = b_.D(base), x0 = b_.X0(), far = x0 + dA;
    const QString arcs = QStringLiteral("rotation"), projections = QStringLiteral("projection");
    b_.Pen(3);
    b_.Projection(apex, projections);
    b_.Projection(base, projections);
    b_.Pen(4);
    b_.Path({{base.x, -0.5}, {base.x, -2.5}, {-2, -1.5}, {base.x, -0.5}}, QStringLiteral("top view section"));
    b_.Pen(3);
    b_.RotationArcAndVertical(base, dG, arcs);
    b_.RotationArcAndVertical(apex, dA, arcs);
    b_.Pen(4);
    b_.Path({{x0 + dG, -0.5}, {x0 + dG, -2.5}, {far, -1.5}, {x0 + dG, -0.5}}, QStringLiteral("true shape"));
    const QString construction = QStringLiteral("construction");
    b_.Pen(3);
    b_.Construction(-3.5, -1.5, far, construction);
    b_.Construction(base.x, -0.5, far, construction);
    b_.Construction(base.x, -2.5, far, construction);
    b_.Solid();
  }

  void Views() {
    const QString front = QStringLiteral("front view"), top = QStringLiteral("top view");
    b_.Pen(1);
    if (filled_)
      b_.FilledPolygon({{-1, 0.5}, {-3, 0.5}, {-2, 3}}, front);
    else
      b_.Path({{-1, 0.5}, {-3, 0.5}, {-2, 3}, {-1, 0.5}}, front);
    if (filled_)
      b_.FilledPolygon({{-3, -0.5}, {-1, -0.5}, {-1, -2.5}, {-3, -2.5}}, top);
    else
      b_.Path({{-3, -0.5}, {-1, -0.5}, {-1, -2.5}, {-3, -2.5}, {-3, -0.5}}, top);
    b_.Line({-3, -0.5}, {-1, -2.5}, top);
    b_.Line({-3, -2.5}, {-1, -0.5}, top);
  }

  // The trapezoid with its side at xEdge (half-depth w) and its side at xBase (the full depth).
  void BaseTrapezoid(Extended xEdge, Extended xBase, Extended w, const QString& part) {
    b_.Line({xEdge, -1.5}, {xEdge, -1.5 - w}, part);
    b_.Line({xEdge, -1.5}, {xEdge, -1.5 + w}, part);
    b_.Line({xBase, -2.5}, {xBase, -0.5}, part);
    b_.Line({xEdge, -1.5 + w}, {xBase, -0.5}, part);
    b_.Line({xEdge, -1.5 - w}, {xBase, -2.5}, part);
  }

  // Cases A (E = L, pen 4) and B (E = R, pen 5): from the base cut G to an edge cut.
  void BaseToEdge(SectionPoint e, int pen, bool caseA) {
    plan_.cases += caseA ? QStringLiteral("A") : QStringLiteral("B");
    const Extended w = HalfWidth(e), dE = b_.D(e), dG = b_.D(G), far = b_.X0() + dE;
    const QString top = QStringLiteral("top view section"), shape = QStringLiteral("true shape");
    const QString arcs = QStringLiteral("rotation"), projections = QStringLiteral("projection");
    b_.Pen(3);
    b_.Projection(e, projections);
    b_.Projection(G, projections);
    if (caseA) {
      b_.Pen(pen);
      BaseTrapezoid(e.x, G.x, w, top);
      b_.Pen(3);
      b_.RotationArc(G, dG, arcs);
      b_.RotationArc(e, dE, arcs);
      b_.Vertical(dG, arcs);
      b_.Vertical(dE, arcs);
      b_.Pen(pen);
      BaseTrapezoid(b_.X0() + dE, b_.X0() + dG, w, shape);
    } else {
      b_.Vertical(dG, arcs);
      b_.Vertical(dE, arcs);
      b_.RotationArc(G, dG, arcs);
      b_.RotationArc(e, dE, arcs);
      b_.Pen(pen);
      BaseTrapezoid(b_.X0() + dE, b_.X0() + dG, w, shape);
      BaseTrapezoid(e.x, G.x, w, top);
    }
    const QString construction = QStringLiteral("construction");
    b_.Pen(3);
    b_.Construction(-3.5, -1.5, far, construction);
    b_.Construction(G.x, -0.5, far, construction);
    b_.Construction(G.x, -2.5, far, construction);
    b_.Construction(e.x, -1.5 + w, far, construction);
    b_.Construction(e.x, -1.5 - w, far, construction);
    b_.Solid();
  }

  void EdgeTrapezoid(Extended xL, Extended xR, Extended wL, Extended wR, const QString& part) {
    b_.Line({xL, -1.5}, {xL, -1.5 + wL}, part);
    b_.Path({{xL, -1.5}, {xL, -1.5 - wL}, {xR, -1.5 - wR}, {xR, -1.5 + wR}, {xL, -1.5 + wL}}, part);
  }

  // Case C: between the two slanted edges.
  void BetweenEdges() {
    plan_.cases += QStringLiteral("C");
    const SectionPoint nearCut = R.x > -1 ? G : R;
    const Extended dN = b_.D(nearCut), dL = b_.D(L), wL = HalfWidth(L), wR = HalfWidth(R), far = b_.X0() + dL;
    const QString arcs = QStringLiteral("rotation"), projections = QStringLiteral("projection");
    b_.Pen(3);
    b_.Vertical(dN, arcs);
    b_.Vertical(dL, arcs);
    b_.Projection(R, projections);
    b_.Projection(L, projections);
    b_.Pen(5);
    EdgeTrapezoid(L.x, R.x, wL, wR, QStringLiteral("top view section"));
    b_.Pen(3);
    b_.RotationArc(nearCut, dN, arcs);
    b_.RotationArc(L, dL, arcs);
    b_.Pen(5);
    EdgeTrapezoid(b_.X0() + dL, b_.X0() + dN, wL, wR, QStringLiteral("true shape"));
    const QString construction = QStringLiteral("construction");
    b_.Pen(3);
    b_.Construction(-3.5, -1.5, far, construction);
    b_.Construction(R.x, -1.5 + wR, far, construction);
    b_.Construction(R.x, -1.5 - wR, far, construction);
    b_.Construction(L.x, -1.5 + wL, far, construction);
    b_.Construction(L.x, -1.5 - wL, far, construction);
  }

  SectionPlan& plan_;
  PlanBuilder b_;
  const SectionView view_;
  const SectionPoint p0_, p1_;
  const bool filled_;
  SectionPoint R, L, G;
};

// ---- Cone ------------------------------------------------------------------------------------------

class ConePlanner {
 public:
  ConePlanner(SectionPlan& plan, SectionPoint p0, SectionPoint p1, const SectionView& view, bool filled)
      : plan_(plan), b_(plan, view, p0), v_(view), p0_(p0), p1_(p1), filled_(filled) {}

  void Build() {
    plan_.cuts = CutSectionLine(p0_, p1_);
    R = plan_.cuts.R.Point();
    L = plan_.cuts.L.Point();
    G = plan_.cuts.G.Point();
    M = {(R.x + L.x) / 2, (R.y + L.y) / 2};
    Views();
    b_.Pen(3);
    t_ = ConeGeneratorSteepness();
    m_ = SectionSteepness(p0_, p1_);
    if (OnLine({-2, 3})) {
      ApexSection();
      return;
    }
    const bool misses = MissesSolid(v_, p0_, p1_);
    parabola_ = !misses && ParallelToGenerator(m_);
    if (parabola_) ParabolaCuts();
    // A parabola is drawn as a hyperbola is: from its vertex on one generator down to the base.
    const bool ellipseType = !misses && !parabola_ && m_ < t_, hyperbola = !misses && (parabola_ || m_ > t_);
    if (R.y >= 0.5 && (ellipseType || (hyperbola && R.x > -2))) b_.Marker(R, QStringLiteral("marker R"));
    if (L.y >= 0.5 && (ellipseType || (hyperbola && L.x < -2))) b_.Marker(L, QStringLiteral("marker L"));
    if (ellipseType && M.y >= 0.5) b_.Marker(M, QStringLiteral("marker M"));
    b_.Pen(3);
    const QString corners = QStringLiteral("base corners");
    b_.Line({-3, 0.5}, {-3, -1.5}, corners);
    b_.Line({-1, 0.5}, {-1, -1.5}, corners);
    b_.Line({-2, 3}, {-2, -3}, QStringLiteral("axis"));
    if (misses || !(L.y >= 0.5)) {
      b_.Solid();
      return;
    }
    if (G.x <= -1) b_.Marker(G, QStringLiteral("marker G"));
    const QString projections = QStringLiteral("projection");
    if (R.x > -1)
      b_.Projection(G, projections);
    else if (R.x <= -1 && (ellipseType || (hyperbola && L.x > -2)))
      b_.Projection(R, projections);
    if (ellipseType || (hyperbola && L.x < -2)) b_.Projection(L, projections);
    if (ellipseType && G.x >= M.x) b_.Projection(M, projections);
    b_.Solid();
    WriteSectionTexts(plan_, p0_, p1_);
    alpha_ = SectionAngle(p0_, p1_) * kDegree;
    centreX_ = Rounded(b_.Px(M.x));
    centreY_ = Rounded(b_.Py(-1.5));
    chord_ = Distance(R, L);
    aWorld_ = std::cos(alpha_) * chord_ / 2;
    aPixels_ = std::cos(alpha_) * chord_ / (2 * v_.scaleY);
    yG_ = BaseHalfChord(G.x);
    dL_ = b_.D(L);
    if (hyperbola) Hyperbola();
    b_.Pen(3);
    if (ellipseType) TopViewEllipse();
    b_.Pen(3);
    RotationArcs(ellipseType, hyperbola);
    b_.Solid();
    if (ellipseType) TrueShapeEllipse();
    b_.Pen(3);
    const QString construction = QStringLiteral("construction");
    b_.Construction(-4, -1.5, b_.X0() + dL_, construction);
    if (ellipseType && R.x <= -1) {
      b_.Construction(M.x, -1.5 + aWorld_, b_.X0() + dL_, construction);
      b_.Construction(M.x, -1.5 - aWorld_, b_.X0() + dL_, construction);
    } else if (ellipseType && R.x > -1) {
      b_.Construction(G.x, -1.5 + yG_, b_.X0() + dL_, construction);
      b_.Construction(G.x, -1.5 - yG_, b_.X0() + dL_, construction);
    }
    b_.Solid();
  }

 private:
  void Views() {
    b_.Pen(1);
    b_.Path({{-1, 0.5}, {-3, 0.5}, {-2, 3}, {-1, 0.5}}, QStringLiteral("front view"));
    const auto cx = Rounded(b_.Px(-2)), cy = Rounded(b_.Py(-1.5));
    if (!cx || !cy) return;
    const Extended rx = 1 / v_.scaleX, ry = 1 / v_.scaleY;
    const SectionStepKind circle = filled_ ? SectionStepKind::FilledEllipse : SectionStepKind::Ellipse;
    b_.EllipseStep(circle, *cx - rx, *cy - ry, *cx + rx, *cy + ry, QStringLiteral("top view"));
    if (filled_) b_.FilledPolygon({{-3, 0.5}, {-1, 0.5}, {-2, 3}}, QStringLiteral("front view"));
  }

  bool OnLine(SectionPoint q) const { return PassesThrough(v_, p0_, p1_, q); }

  // A plane through the apex meets the cone in the apex alone, along one generator (the section line
  // is a slanted side), or along two generators (steeper than the sides). The cuts with the sides are
  // all the apex or meaningless then, so only the apex and the base cut are used.
  void ApexSection() {
    const SectionPoint apex{-2, 3};
    const bool right = OnLine({-1, 0.5}), left = OnLine({-3, 0.5});
    const bool steep = std::fabs(p1_.y - p0_.y) > t_ * std::fabs(p1_.x - p0_.x);
    b_.Marker(apex, QStringLiteral("marker apex"));
    b_.Pen(3);
    const QString corners = QStringLiteral("base corners");
    b_.Line({-3, 0.5}, {-3, -1.5}, corners);
    b_.Line({-1, 0.5}, {-1, -1.5}, corners);
    b_.Line({-2, 3}, {-2, -3}, QStringLiteral("axis"));
    WriteSectionTexts(plan_, p0_, p1_);
    const Extended dApex = b_.D(apex), x0 = b_.X0();
    const QString top = QStringLiteral("top view section"), shape = QStringLiteral("true shape");
    const QString arcs = QStringLiteral("rotation");
    b_.RotationArcAndVertical(apex, dApex, arcs);
    if (right || left) {
      plan_.cases = QStringLiteral("line");
      plan_.typeText = QStringLiteral("Straight line");
      const SectionPoint foot{right ? -1.0L : -3.0L, 0.5};
      const Extended dFoot = b_.D(foot);
      b_.Marker(foot, QStringLiteral("marker G"));
      b_.Projection(foot, QStringLiteral("projection"));
      b_.RotationArcAndVertical(foot, dFoot, arcs);
      b_.Pen(4);
      b_.Line({-2, -1.5}, {foot.x, -1.5}, top);
      b_.Line({x0 + dApex, -1.5}, {x0 + dFoot, -1.5}, shape);
    } else if (steep) {
      plan_.cases = QStringLiteral("lines");
      plan_.typeText = QStringLiteral("Pair of straight lines");
      const Extended yG = BaseHalfChord(G.x), dG = b_.D(G);
      b_.Marker(G, QStringLiteral("marker G"));
      b_.Projection(G, QStringLiteral("projection"));
      b_.RotationArcAndVertical(G, dG, arcs);
      b_.Pen(6);
      for (const int sign : {1, -1}) {
        b_.Line({-2, -1.5}, {G.x, -1.5 + sign * yG}, top);
        b_.Line({x0 + dApex, -1.5}, {x0 + dG, -1.5 + sign * yG}, shape);
      }
    } else {
      plan_.cases = QStringLiteral("point");
      plan_.typeText = QStringLiteral("Point");
      b_.Pen(4);
      b_.Marker({-2, -1.5}, top);
      b_.Marker({x0 + dApex, -1.5}, shape);
    }
    b_.Pen(3);
    b_.Construction(-4, -1.5, x0 + dApex, QStringLiteral("construction"));
    b_.Solid();
  }

  Extended CentreX() const { return centreX_ ? Extended(*centreX_) : kNaN; }
  Extended CentreY() const { return centreY_ ? Extended(*centreY_) : kNaN; }

  // The half-depth at M: the chord of the cone's circle at M's height, at M's distance from the axis.
  Extended HalfDepthAtCentre() const {
    const Extended rho = std::fabs(1 - std::fabs((M.y - 0.5) / t_));
    const Extended square = rho * rho - (M.x + 2) * (M.x + 2);
    return square > 0 ? std::sqrt(square) : 0;
  }

  void TopViewEllipse() {
    const QString part = QStringLiteral("top view section");
    if (R.x <= -1) {
      plan_.cases = QStringLiteral("ellipse");
      b_.Pen(4);
      b_.EllipseStep(SectionStepKind::Ellipse, CentreX() - aPixels_, CentreY() - aPixels_, CentreX() + aPixels_,
                     CentreY() + aPixels_, part);
      return;
    }
    if (!(R.x > -1)) return;
    plan_.cases = QStringLiteral("segment");
    b_.Pen(5);
    plan_.typeText = QStringLiteral("Ellipse segment");
    const SectionPoint upper{G.x, -1.5 + yG_}, lower{G.x, -1.5 - yG_};
    if (G.x >= M.x) {
      const Extended ry = HalfDepthAtCentre() / v_.scaleY;
      b_.ArcStep(CentreX() - aPixels_, CentreY() - ry, CentreX() + aPixels_, CentreY() + ry, b_.Px(upper.x),
                 b_.Py(upper.y), b_.Px(lower.x), b_.Py(lower.y), part);
    } else if (G.x < M.x) {
      const Extended c = std::fabs(std::fabs(L.x) - std::fabs(G.x));
      const Extended r = (c * c + yG_ * yG_) / (2 * c);
      const Extended cx = b_.Px(L.x + r), cy = b_.Py(-1.5), rx = r / v_.scaleX, ry = r / v_.scaleY;
      b_.ArcStep(cx - rx, cy - ry, cx + rx, cy + ry, b_.Px(upper.x), b_.Py(upper.y), b_.Px(lower.x), b_.Py(lower.y),
                 part);
    }
    b_.Line(upper, lower, part);
  }

  void RotationArcs(bool ellipseType, bool hyperbola) {
    const QString part = QStringLiteral("rotation");
    if (hyperbola) b_.RotationArcAndVertical(G, b_.D(G), part);
    if (ellipseType || (hyperbola && R.x > -2)) {
      const SectionPoint nearCut = (ellipseType && R.x > -1) ? G : R;
      b_.RotationArcAndVertical(nearCut, b_.D(nearCut), part);
    }
    if (ellipseType && G.x >= M.x) b_.RotationArcAndVertical(M, b_.D(M), part);
    if (ellipseType || (hyperbola && L.x < -2)) b_.RotationArcAndVertical(L, dL_, part);
  }

  void TrueShapeEllipse() {
    const QString part = QStringLiteral("true shape");
    const Extended x0 = b_.X0(), dG = b_.D(G), dM = b_.D(M), dR = b_.D(R);
    const Extended cy = CentreY();
    if (R.x <= -1) {
      b_.Pen(4);
      plan_.typeText = QStringLiteral("Ellipse");
      const auto left = Rounded(b_.Px(x0 + dR)), right = Rounded(b_.Px(x0 + dL_));
      if (left && right) b_.EllipseStep(SectionStepKind::Ellipse, *left, cy - aPixels_, *right, cy + aPixels_, part);
    } else if (R.x > -1 && G.x >= M.x) {
      b_.Pen(5);
      plan_.typeText = QStringLiteral("Ellipse segment");
      const Extended yM = HalfDepthAtCentre(), ry = yM / v_.scaleY;
      const SectionPoint lower{x0 + dG, -1.5 - yG_}, upper{x0 + dG, -1.5 + yG_};
      b_.ArcStep(b_.Px(x0 + dL_ - 2 * (dL_ - dM)), cy - ry, b_.Px(x0 + dL_), cy + ry, b_.Px(lower.x), b_.Py(lower.y),
                 b_.Px(upper.x), b_.Py(upper.y), part);
      b_.Line(lower, upper, part);
      b_.Pen(3);
      const Extended far = b_.Px(x0 + dL_) + 20;
      b_.LinePixels(CentreX(), b_.Py(-1.5 + yM), far, b_.Py(-1.5 + yM), QStringLiteral("construction"));
      b_.LinePixels(CentreX(), b_.Py(-1.5 - yM), far, b_.Py(-1.5 - yM), QStringLiteral("construction"));
      b_.Solid();
    } else if (R.x > -1 && G.x < M.x) {
      b_.Pen(5);
      plan_.typeText = QStringLiteral("Ellipse segment");
      const Extended ry = yG_ / v_.scaleY;
      const SectionPoint lower{x0 + dG, -1.5 - yG_}, upper{x0 + dG, -1.5 + yG_};
      b_.ArcStep(b_.Px(x0 + 2 * dG - dL_), cy - ry, b_.Px(x0 + dL_), cy + ry, b_.Px(lower.x), b_.Py(lower.y),
                 b_.Px(upper.x), b_.Py(upper.y), part);
      b_.Line(lower, upper, part);
    }
    b_.Pen(3);
  }

  // The generator the line is parallel to has no cut: leaning like the right one, the vertex is L;
  // leaning like the left one, the vertex is R and the walk starts at the line's point at the apex's height.
  void ParabolaCuts() {
    const Extended dx = p1_.x - p0_.x, dy = p1_.y - p0_.y;
    if (dx * dy < 0) {
      R = {kNaN, kNaN};
      return;
    }
    L = {p0_.x + (3 - p0_.y) * dx / dy, 3};
  }

  void Hyperbola() {
    plan_.cases = parabola_ ? QStringLiteral("parabola") : QStringLiteral("hyperbola");
    const bool vertexL = L.x < -2;
    const SectionPoint vertex = vertexL ? L : R;
    const QList<HyperbolaWalkPoint> walk = HyperbolaWalk(L, G);
    const Extended dEnd = walk.isEmpty() ? 0 : walk.last().d;
    const QString top = QStringLiteral("top view section"), shape = QStringLiteral("true shape");
    auto topHalf = [&](int sign) {
      b_.Pen(6);
      plan_.typeText = parabola_ ? QStringLiteral("Parabola") : QStringLiteral("Hyperbola");
      for (qsizetype k = 0; k < walk.size(); ++k) {
        if (k == 0) {
          b_.MovePixel(b_.Px(vertex.x), b_.Py(-1.5), top);
          continue;
        }
        const HyperbolaWalkPoint& p = walk[k];
        b_.LinePixel(b_.Px(L.x + p.d), b_.Py(-1.5 + sign * std::min(p.y, yG_)), top);
      }
    };
    topHalf(1);
    b_.Pen(3);
    b_.Construction(L.x + dEnd, -1.5 + yG_, b_.X0() + dL_, QStringLiteral("construction"));
    b_.Construction(L.x + dEnd, -1.5 - yG_, b_.X0() + dL_, QStringLiteral("construction"));
    topHalf(-1);
    b_.Pen(3);
    b_.Projection(G, QStringLiteral("projection"));
    // The true length of the section line per unit of height, which a vertical line has too.
    const Extended dV = b_.D(vertex), dG = b_.D(G);
    const Extended q = (dV - dG) / (vertex.y - G.y);
    const Extended x0Pixel = std::nearbyint(b_.Px(b_.X0()));
    const auto centreRow = Rounded(b_.Py(-1.5));
    auto trueHalf = [&](int sign) {
      b_.Pen(6);
      for (qsizetype k = 0; k < walk.size(); ++k) {
        if (k == 0) {
          b_.MovePixel(b_.Px(b_.X0() + dV), b_.Py(-1.5), shape);
          continue;
        }
        const HyperbolaWalkPoint& p = walk[k];
        const Extended y = b_.Py(-1.5 + sign * p.y);
        if (!vertexL && Rounded(y) == centreRow) continue;
        b_.LinePixel(x0Pixel + (dL_ - p.s * q) / v_.scaleX, y, shape);
      }
    };
    trueHalf(-1);
    trueHalf(1);
  }

  SectionPlan& plan_;
  PlanBuilder b_;
  const SectionView v_;
  const SectionPoint p0_, p1_;
  const bool filled_;
  SectionPoint R, L, G, M;
  Extended t_ = 0, m_ = 0, alpha_ = 0, chord_ = 0, aWorld_ = 0, aPixels_ = 0, yG_ = 0, dL_ = 0;
  bool parabola_ = false;
  std::optional<int> centreX_, centreY_;
};

}  // namespace

QPoint SectionPixel(const SectionView& view, SectionPoint p) {
  return QPoint(Rounded(view.PixelX(p.x)).value_or(0), Rounded(view.PixelY(p.y)).value_or(0));
}

SectionCuts CutSectionLine(SectionPoint p0, SectionPoint p1) {
  SectionComplexSystem system;
  const Extended dx = p1.x - p0.x, dy = p1.y - p0.y;
  // u along the edge line (a, c) and v along the section line: a u + dx v = r1, c u + dy v = 0.5 - Y0.
  auto solve = [&](Extended a, Extended r1, Extended c) -> std::optional<Extended> {
    system.Size = 3;
    system.Clear();
    system.MatrixRe[1][1] = a;
    system.MatrixRe[1][2] = dx;
    system.MatrixRe[2][1] = c;
    system.MatrixRe[2][2] = dy;
    system.RightRe[1] = r1;
    system.RightRe[2] = 0.5L - p0.y;
    system.Solve();
    const Extended u = system.RightRe[1];
    if (system.Singular(1) || system.Singular(2) || !Finite(u)) return std::nullopt;
    return u;
  };
  auto cut = [](std::optional<Extended> u, auto point) {
    SectionCut c;
    c.x = c.y = kNaN;
    if (!u) return c;
    const SectionPoint p = point(*u);
    c.x = p.x;
    c.y = p.y;
    c.found = Finite(c.x) && Finite(c.y);
    return c;
  };
  SectionCuts cuts;
  cuts.R = cut(solve(1, -1 - p0.x, -2.5L), [](Extended u) { return SectionPoint{-1 - u, 0.5L + 2.5L * u}; });
  cuts.L = cut(solve(-1, -3 - p0.x, -2.5L), [](Extended u) { return SectionPoint{-3 + u, 0.5L + 2.5L * u}; });
  cuts.G = cut(solve(1, -1 - p0.x, 0), [](Extended u) { return SectionPoint{-1 - u, 0.5L}; });
  return cuts;
}

Extended SectionAngle(SectionPoint p0, SectionPoint p1) {
  Extended a = std::fabs(std::atan2(p1.y - p0.y, p1.x - p0.x)) / kDegree;
  if (a > 90) a = 180 - a;
  return std::clamp<Extended>(a, 0, 90);
}

QString SectionAngleText(Extended degrees) {
  return FixedText(degrees, 2, 5) + QChar(0x00b0);
}

QString ConeAngleText() { return FixedText(std::atan(ConeGeneratorSteepness()) / kDegree, 2, 5) + QChar(0x00b0); }

Extended ConeGeneratorSteepness() { return 2.5L; }

bool ParallelToGenerator(Extended steepness) {
  return std::fabs(steepness - ConeGeneratorSteepness()) <= 1e-9L * ConeGeneratorSteepness();
}

Extended SectionSteepness(SectionPoint p0, SectionPoint p1) {
  if (p1.x == p0.x) return std::numeric_limits<Extended>::infinity();
  return std::fabs((p1.y - p0.y) / (p1.x - p0.x));
}

Extended BaseHalfChord(Extended gx) {
  const Extended g = 1 - std::fabs(1 - std::fabs(1 - std::fabs(gx)));
  const Extended square = 2 * g - g * g;
  return square > 0 ? std::sqrt(square) : 0;
}

QList<HyperbolaWalkPoint> HyperbolaWalk(SectionPoint l, SectionPoint g) {
  QList<HyperbolaWalkPoint> walk;
  const Extended t = ConeGeneratorSteepness();
  const Extended height = l.y - 0.5L, step = height / kHyperbolaSteps;
  const Extended run = (g.x - l.x) / height;
  if (!(step > 0) || !Finite(step) || !Finite(run)) return walk;
  HyperbolaWalkPoint p;
  for (int k = 1; k <= kHyperbolaSteps; ++k) {
    p.s = k * step;
    // The cone's radius at the height reached (negative above the apex) and the distance of the line's
    // point from the left generator there; for l on the left generator's line c = s/t + d.
    const Extended above = (l.y - p.s - 0.5L) / t;
    p.rho = 1 - above;
    p.d = p.s * run;
    p.c = (l.x + p.d) - (-3 + above);
    const Extended square = 2 * p.c * p.rho - p.c * p.c;
    p.y = square >= 0 ? std::sqrt(square) : 0;
    walk << p;
  }
  return walk;
}

QList<SectionStep> SectionPlan::Part(const QString& part) const {
  QList<SectionStep> found;
  for (const SectionStep& s : steps)
    if (s.part == part) found << s;
  return found;
}

int SectionPlan::PenAt(qsizetype index) const {
  int pen = 0;
  for (qsizetype i = 0; i <= index && i < steps.size(); ++i)
    if (steps[i].kind == SectionStepKind::Pen) pen = steps[i].pen;
  return pen;
}

SectionPlan PyramidSectionPlan(SectionPoint p0, SectionPoint p1, const SectionView& view, bool filled) {
  SectionPlan plan;
  plan.pixelP0 = SectionPixel(view, p0);
  plan.pixelP1 = SectionPixel(view, p1);
  PyramidPlanner(plan, p0, p1, view, filled).Build();
  return plan;
}

SectionPlan ConeSectionPlan(SectionPoint p0, SectionPoint p1, const SectionView& view, bool filled) {
  SectionPlan plan;
  plan.pixelP0 = SectionPixel(view, p0);
  plan.pixelP1 = SectionPixel(view, p1);
  ConePlanner(plan, p0, p1, view, filled).Build();
  return plan;
}

}  // namespace kv
