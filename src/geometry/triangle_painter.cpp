#include "geometry/triangle_painter.h"

#include <QCheckBox>
#include <QList>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "core/numerics/numeric.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "geometry/triangle_state.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_state.h"
#include "graph2d/start_positions.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"

namespace kv {

namespace {

// Centre marks of the incircle and circumcircle take their colours from this section for both windows.
constexpr int kCentreMarkSection = 16;

QList<TriangleTopicSource>& TriangleSources() {
  static QList<TriangleTopicSource> sources;
  [[maybe_unused]] static const bool enrolled = EnrolTable(sources);
  return sources;
}

// The sources whose window is open, in rank order.
QList<const TriangleTopicSource*> OpenSources() {
  QList<const TriangleTopicSource*> open;
  for (const TriangleTopicSource& s : TriangleSources())
    if (s.current && s.current()) open << &s;
  return open;
}

bool SourceChecked(const TriangleTopicSource& s, const char* box) {
  QWidget* form = s.current ? s.current() : nullptr;
  const QCheckBox* check = form ? form->findChild<QCheckBox*>(QString::fromLatin1(box)) : nullptr;
  return check && check->isChecked();
}

// A box counts when it is ticked in any open triangle window.
bool AnyChecked(const QList<const TriangleTopicSource*>& open, const char* box) {
  return std::any_of(open.begin(), open.end(), [box](const TriangleTopicSource* s) { return SourceChecked(*s, box); });
}

Extended TrianglePixelX(Extended x) { return x / ScaleX + OriginX; }
Extended TrianglePixelY(Extended y) { return OriginY - y / ScaleY + ScreenOffsetY; }
QPoint TrianglePixel(QPointF p) { return QPoint(NearestClamped(TrianglePixelX(p.x())), NearestClamped(TrianglePixelY(p.y()))); }
QPointF Midpoint(QPointF p, QPointF q) { return (p + q) / 2; }
double VectorLength(QPointF v) { return std::hypot(v.x(), v.y()); }
bool FiniteWorldPoint(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

class TrianglePainter {
 public:
  TrianglePainter() : open_(OpenSources()), canvas_(GraphCanvas()) {
    section_ = open_.isEmpty() ? 15 : open_.last()->section;
    rightAngled_ = std::any_of(open_.begin(), open_.end(), [](const TriangleTopicSource* s) { return s->rightAngled; });
  }

  void Paint() {
    Outline();
    FillAndLetters();
    VertexPixels();
    a_ = QPointF(ConstructionPointX[1], ConstructionPointY[1]);
    b_ = QPointF(ConstructionPointX[2], ConstructionPointY[2]);
    c_ = QPointF(ConstructionPointX[3], ConstructionPointY[3]);
    sa_ = VectorLength(c_ - b_);
    sb_ = VectorLength(c_ - a_);
    sc_ = VectorLength(b_ - a_);
    TriangleSideA = sa_;
    TriangleSideB = sb_;
    TriangleSideC = sc_;
    const double cross = (b_.x() - a_.x()) * (c_.y() - a_.y()) - (b_.y() - a_.y()) * (c_.x() - a_.x());
    area_ = std::fabs(cross) / 2;
    // A triangle without area has no centres and no circles: the outline alone is drawn.
    if (!(area_ > 0) || !std::isfinite(area_)) return;
    if (Box("Chb_H")) Altitudes();
    if (Box("Chb_S")) Medians();
    if (Box("Chb_W") || Box("Chb_In") || Box("Chb_Um") || Box("Chb_M") || Box("Chb_Ankreise")) BisectorsAndCircles();
    if (Box("Chb_Ankreise")) Excircles();
  }

 private:
  bool Box(const char* name) const { return AnyChecked(open_, name); }

  void Pen(int slot) { PenOf(section_, slot); }
  void PenOf(int section, int slot) {
    const TSectionStyle& style = SectionStyles[std::size_t(section)];
    canvas_.Pen.Color = style.Colours[std::size_t(slot)];
    canvas_.Pen.Style = GdiPenStyle(std::min<int>(style.Styles[std::size_t(slot)], 3));
    canvas_.Pen.Width = style.Bold[std::size_t(slot)] ? 2 : 1;
  }
  int PenStyleCode(int slot) const { return std::min<int>(SectionStyles[std::size_t(section_)].Styles[std::size_t(slot)], 3); }

  // A construction line from the world point to the vertex's pixel.
  void LineToVertex(QPointF from, int vertex) {
    MovetoLn(TrianglePixelX(from.x()), TrianglePixelY(from.y()));
    LinetoLn(TrianglePointPixels[std::size_t(vertex)].x(), TrianglePointPixels[std::size_t(vertex)].y());
  }

  void Circle(QPointF centre, double radius) {
    if (!FiniteWorldPoint(centre) || !std::isfinite(radius)) return;
    const QPoint c = TrianglePixel(centre);
    canvas_.Brush.Style = GdiBrushStyle::Clear;
    EllipseZeichnen(canvas_, c.x() + radius / ScaleX, c.y() - radius / ScaleY, c.x() - radius / ScaleX,
                    c.y() + radius / ScaleY);
  }

  void CentreMark(QPointF centre, TColor fill, const QString& letters) {
    if (!FiniteWorldPoint(centre)) return;
    const QPoint c = TrianglePixel(centre);
    canvas_.Pen.Width = 1;
    canvas_.Pen.Style = GdiPenStyle::Solid;
    canvas_.Pen.Color = clBlack;
    canvas_.Brush.Style = GdiBrushStyle::Solid;
    canvas_.Brush.Color = fill;
    canvas_.FontColor = clBlack;
    canvas_.Ellipse(c.x() - 4, c.y() - 4, c.x() + 4, c.y() + 4);
    canvas_.Brush.Style = GdiBrushStyle::Clear;
    canvas_.Font.setBold(true);
    canvas_.TextOut(c.x() + 8, c.y() - 5, letters);
    canvas_.Font.setBold(false);
  }

  // The line through p in direction d across the whole view in the canvas's pen (its style as the
  // code `style`); a vertical one from the top of the view to its bottom.
  void LineAcrossView(QPointF p, QPointF d, int style) {
    if (!FiniteWorldPoint(p) || !FiniteWorldPoint(d) || (d.x() == 0 && d.y() == 0)) return;
    if (std::fabs(d.x()) <= 1e-12 * std::fabs(d.y())) {
      MovetoLn(TrianglePixelX(p.x()), TrianglePixelY(ViewYO));
      LinetoLn(TrianglePixelX(p.x()), TrianglePixelY(ViewYU));
      return;
    }
    const Extended slope = Extended(d.y()) / d.x();
    DrawClippedLine(canvas_, canvas_.Pen.Color, style, quint8(canvas_.Pen.Width), slope, p.y() - slope * p.x(), p.x(),
                    p.y());
  }

  void Outline() {
    canvas_.Pen.Mode = PenMode::NotXor;
    const int count = ConstructionPointCount;
    if (count == 0) return;
    for (int k = std::min(count, 3) + 1; k <= 3; ++k) TrianglePointPixels[std::size_t(k)] = TrianglePointPixels[std::size_t(count)];
    Pen(1);
    if (!open_.isEmpty()) {
      canvas_.Pen.Mode = PenMode::Copy;
      canvas_.Brush.Style = GdiBrushStyle::Clear;
    }
    const std::array<QPoint, 3> corners = {TrianglePointPixels[1], TrianglePointPixels[2], TrianglePointPixels[3]};
    canvas_.Polygon(corners);
  }

  void FillAndLetters() {
    // The right-angled window first, then the general one.
    QList<const TriangleTopicSource*> order = open_;
    std::reverse(order.begin(), order.end());
    for (const TriangleTopicSource* s : order) {
      const std::array<TrianglePoint, 3> v = s->windowVertices ? s->windowVertices() : std::array<TrianglePoint, 3>{};
      const QPointF v0(v[0].x, v[0].y), v1(v[1].x, v[1].y), v2(v[2].x, v[2].y);
      const bool filled = SourceChecked(*s, "Chb_Color");
      if (filled) {
        TrianglePointPixels[1] = TrianglePixel(v0);
        TrianglePointPixels[2] = TrianglePixel(v1);
        TrianglePointPixels[3] = TrianglePixel(v2);
        canvas_.Pen.Mode = PenMode::Copy;
        canvas_.Brush.Style = GdiBrushStyle::Solid;
        canvas_.Brush.Color = FillColours[std::size_t(s->fillEntry)];
        const std::array<QPoint, 3> corners = {TrianglePointPixels[1], TrianglePointPixels[2], TrianglePointPixels[3]};
        canvas_.Polygon(corners);
        canvas_.Brush.Style = GdiBrushStyle::Clear;
      }
      if (SourceChecked(*s, "Chb_Text")) {
        canvas_.Brush.Style = GdiBrushStyle::Clear;
        canvas_.FontColor = clBlack;
        canvas_.Font.setBold(true);
        if (s->pointsMode && s->pointsMode()) {
          const QPoint offset(5, 5);
          canvas_.TextOut(TrianglePixel(v0).x() + offset.x(), TrianglePixel(v0).y() + offset.y(), QStringLiteral("A"));
          canvas_.TextOut(TrianglePixel(v1).x() + offset.x(), TrianglePixel(v1).y() + offset.y(), QStringLiteral("B"));
          canvas_.TextOut(TrianglePixel(v2).x() + offset.x(), TrianglePixel(v2).y() + offset.y(), QStringLiteral("C"));
          if (!filled) canvas_.Font.setBold(false);
        } else {
          const QPoint c = TrianglePixel(Midpoint(v0, v2)), a = TrianglePixel(Midpoint(v0, v1)), b = TrianglePixel(Midpoint(v1, v2));
          canvas_.TextOut(c.x(), c.y() + 4, QStringLiteral("c"));
          canvas_.TextOut(a.x() + 10, a.y() - 12, QStringLiteral("a"));
          canvas_.TextOut(b.x() - 10, b.y() - 12, QStringLiteral("b"));
        }
      }
      canvas_.Brush.Style = GdiBrushStyle::Clear;
    }
  }

  void VertexPixels() {
    for (const TriangleTopicSource* s : open_) {
      if (s->pointsMode && s->pointsMode()) continue;
      const std::array<TrianglePoint, 3> v = s->windowVertices ? s->windowVertices() : std::array<TrianglePoint, 3>{};
      TrianglePointPixels[1] = TrianglePixel(QPointF(v[2].x, v[2].y));
      TrianglePointPixels[2] = TrianglePixel(QPointF(v[0].x, v[0].y));
      TrianglePointPixels[3] = TrianglePixel(QPointF(v[1].x, v[1].y));
    }
    canvas_.Brush.Style = GdiBrushStyle::Clear;
  }

  Extended AngleOpposite(Extended opposite, Extended p, Extended q) const { return TriangleAngleOpposite(opposite, p, q); }

  void Altitudes() {
    Pen(6);
    const Extended angles[3] = {AngleOpposite(sa_, sb_, sc_), AngleOpposite(sb_, sa_, sc_), AngleOpposite(sc_, sa_, sb_)};
    double* stored[3] = {&TriangleAlpha, &TriangleBeta, &TriangleGamma};
    for (int i = 0; i < 3 && std::isfinite(angles[i]); ++i) *stored[i] = double(angles[i]);
    if (sa_ != 0 && sb_ != 0 && sc_ != 0) {
      if (!rightAngled_) {
        LineToVertex(PerpendicularFoot(b_, a_, c_), 2);
        LineToVertex(PerpendicularFoot(a_, b_, c_), 1);
      }
      LineToVertex(PerpendicularFoot(c_, a_, b_), 3);
    }
    Pen(1);
  }

  void Medians() {
    const std::pair<QPointF, int> lines[3] = {{Midpoint(a_, b_), 3}, {Midpoint(b_, c_), 1}, {Midpoint(c_, a_), 2}};
    for (const auto& [from, vertex] : lines) {
      Pen(3);
      LineToVertex(from, vertex);
      Pen(1);
    }
  }

  // The perpendicular bisector of the side p q across the view.
  void PerpendicularBisector(QPointF p, QPointF q) {
    Pen(7);
    const QPointF d = q - p;
    LineAcrossView(Midpoint(p, q), QPointF(-d.y(), d.x()), PenStyleCode(7));
    Pen(1);
  }

  void BisectorsAndCircles() {
    const Extended a = sa_, b = sb_, c = sc_;
    if (a != 0 && b != 0 && c != 0) {
      d_ = c_ + (b_ - c_) * double(b / (b + c));
      e_ = b_ + (a_ - b_) * double(a / (a + b));
      f_ = a_ + (c_ - a_) * double(c / (a + c));
      if (Box("Chb_W")) {
        for (const auto& [from, vertex] : {std::pair{d_, 1}, std::pair{e_, 3}, std::pair{f_, 2}}) {
          Pen(2);
          LineToVertex(from, vertex);
          Pen(1);
        }
      }
      if (Box("Chb_In") || Box("Chb_Ankreise")) {
        const Extended s = (a + b + c) / 2;
        const double r = double(std::sqrt((s - a) * (s - b) * (s - c) / s));
        const TrianglePoint i = WeightedIncentre();
        incentre_ = QPointF(i.x, i.y);
        if (Box("Chb_In")) {
          Pen(4);
          Circle(incentre_, r);
          if (Box("Chb_Text")) CentreMark(incentre_, SectionStyles[kCentreMarkSection].Colours[4], QStringLiteral("C"));
          Pen(1);
        }
      }
    }
    if (Box("Chb_M") || Box("Chb_In") || Box("Chb_Um")) {
      const bool bisectors = Box("Chb_M");
      if (bisectors) PerpendicularBisector(a_, c_);
      if (bisectors) PerpendicularBisector(b_, c_);
      const Extended s = (a + b + c) / 2;
      const double radius = double(a * b * c / (4.0L * std::sqrt(s * (s - a) * (s - b) * (s - c))));
      if (Box("Chb_Um")) {
        if (const auto centres = CentresOf(Vertices())) {
          const QPointF o(centres->circumcentre.x, centres->circumcentre.y);
          Pen(5);
          Circle(o, radius);
          if (Box("Chb_Text")) CentreMark(o, SectionStyles[kCentreMarkSection].Colours[5], QStringLiteral("O"));
          Pen(1);
        }
      }
      if (bisectors) PerpendicularBisector(a_, b_);
    }
    canvas_.Pen.Mode = PenMode::NotXor;
  }

  std::array<TrianglePoint, 3> Vertices() const {
    return {TrianglePoint{a_.x(), a_.y()}, TrianglePoint{b_.x(), b_.y()}, TrianglePoint{c_.x(), c_.y()}};
  }
  TrianglePoint WeightedIncentre() const {
    const auto centres = CentresOf(Vertices());
    return centres ? centres->incentre : TrianglePoint{NAN, NAN};
  }

  void Excircles() {
    const auto centres = CentresOf(Vertices());
    if (!centres) return;
    const QPointF ia(centres->excentres[0].x, centres->excentres[0].y);
    const QPointF ib(centres->excentres[1].x, centres->excentres[1].y);
    const QPointF ic(centres->excentres[2].x, centres->excentres[2].y);
    const Extended s = (Extended(sa_) + sb_ + sc_) / 2;
    const auto unit = [](QPointF v) { return v / VectorLength(v); };
    const struct {
      const char* letters;
      QPointF centre, foot, vertex, ray1, ray2;
      double side;
      TriangleVertex* stored;
    } rows[3] = {
        {"MPA1", ia, d_, b_, unit(b_ - a_), unit(c_ - b_), sa_, &ExcentreA},
        {"MPA2", ic, e_, a_, unit(a_ - c_), unit(b_ - a_), sc_, &ExcentreC},
        {"MPA3", ib, f_, c_, unit(c_ - a_), unit(b_ - c_), sb_, &ExcentreB},
    };
    for (const auto& row : rows) {
      Pen(8);
      if (Box("Chb_HL")) {
        LineAcrossView(incentre_, row.foot - incentre_, PenStyleCode(8));
        canvas_.Pen.Color = clBlack;
        canvas_.Pen.Style = GdiPenStyle::Solid;
        canvas_.Pen.Width = 1;
        LineAcrossView(row.vertex, row.ray1 + row.ray2, 0);
      }
      if (Box("Chb_Text")) {
        canvas_.Pen.Mode = PenMode::Copy;
        CentreMark(row.centre, SectionStyles[std::size_t(section_)].Colours[8], QString::fromLatin1(row.letters));
      }
      const Extended gap = s - row.side;
      const double radius = gap == 0 ? 0.0 : double(area_ / gap);
      *row.stored = TriangleVertex{row.centre.x(), row.centre.y()};
      Pen(8);
      Circle(row.centre, radius);
    }
  }

  QList<const TriangleTopicSource*> open_;
  Canvas& canvas_;
  int section_ = 15;
  bool rightAngled_ = false;
  QPointF a_, b_, c_, d_, e_, f_, incentre_;
  double sa_ = 0, sb_ = 0, sc_ = 0, area_ = 0;
};

void RegisterTriangleSection() {
  PainterSection section;
  section.order = 28;
  section.name = QStringLiteral("TriangleGraph");
  section.outcome = SectionOutcome::Ends;
  section.condition = [](const PaintCall&) { return TriangleGraph != 0; };
  section.run = [](PaintCall&) {
    for (std::size_t k = 1; k <= 3; ++k)
      TrianglePointPixels[k] = TrianglePixel(QPointF(ConstructionPointX[k], ConstructionPointY[k]));
    PaintTriangleTopic();
  };
  AddPainterSection(std::move(section));
  AddStartPositionStep({4, QStringLiteral("TriangleVertices"), PlaceTriangleVertices});
}

}  // namespace

void RegisterTriangleTopicSource(TriangleTopicSource source) {
  QList<TriangleTopicSource>& sources = TriangleSources();
  sources.removeIf([&source](const TriangleTopicSource& s) { return s.windowClass == source.windowClass; });
  const auto at = std::upper_bound(sources.begin(), sources.end(), source.rank,
                                   [](int rank, const TriangleTopicSource& s) { return rank < s.rank; });
  sources.insert(at, std::move(source));
  RegisterTriangleSection();
}

QPointF PerpendicularFoot(QPointF p, QPointF q, QPointF r) {
  const QPointF d = r - q;
  const double t = QPointF::dotProduct(p - q, d) / QPointF::dotProduct(d, d);
  return q + d * t;
}

void PlaceTriangleVertices() {
  if (!TriangleGraph) return;
  const QList<const TriangleTopicSource*> open = OpenSources();
  if (open.isEmpty()) return;
  std::array<TrianglePoint, 3> v{};
  for (const TriangleTopicSource* s : open) {
    const auto start = s->startVertices ? s->startVertices() : std::nullopt;
    if (!start) return;  // a coordinate that is no number ends the placement
    v = *start;
  }
  for (std::size_t k = 0; k < 3; ++k) {
    ConstructionPointX[k + 1] = v[k].x;
    ConstructionPointY[k + 1] = v[k].y;
  }
  const Extended a = std::hypot(Extended(v[2].x) - v[1].x, Extended(v[2].y) - v[1].y);
  const Extended b = std::hypot(Extended(v[2].x) - v[0].x, Extended(v[2].y) - v[0].y);
  const Extended c = std::hypot(Extended(v[1].x) - v[0].x, Extended(v[1].y) - v[0].y);
  TriangleSideA = double(a);
  TriangleSideB = double(b);
  TriangleSideC = double(c);
  // A zero side ends the angles where its division fails; the others keep their values.
  const Extended beta = TriangleAngleOpposite(b, a, c);
  if (std::isfinite(beta)) {
    TriangleBeta = double(beta);
    const Extended gamma = TriangleAngleOpposite(c, a, b);
    if (std::isfinite(gamma)) TriangleGamma = double(gamma);
  }
  for (std::size_t k = 0; k < 3; ++k) TrianglePointPixels[k + 1] = StartPositionPixel(v[k].x, v[k].y);
  ConstructionPointCount = 3;
}

void PaintTriangleTopic() {
  if (!TriangleGraph) return;
  TrianglePainter().Paint();
}

}  // namespace kv
