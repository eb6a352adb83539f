/*
 * Draws the polygons of the affine map topic into the graph canvas and writes the matching legend.
 * Each repaint copies the shared point arrays into world figures, and AffinePainter turns these
 * into pixels with the current view scales. Check boxes of the two topic windows decide about
 * fills, contours, vertex letters and auxiliary lines. The painting helpers share the canvas's
 * pen, brush and font, so each drawing call depends on the settings left by the calls before it.
 * RegisterAffineMapGraphRows hooks the painter and the legend into the graph window.
 */
#include "algebra/affine_map_graph.h"

#include <QListWidget>
#include <QPoint>
#include <algorithm>
#include <vector>

#include "algebra/affine_maps.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/types.h"
#include "core/window_keys.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"

namespace kv {

namespace {

// Index into SectionStyles for both the figures and the legend's line keys, so a changed line
// style shows in both.
constexpr int kAffineSection = 21;
const QString kSingleForm = kAffineMapWindow.ClassName();
const QString kChainForm = kAffineMapOperationsWindow.ClassName();

struct WorldPoint {
  double x = 0, y = 0;
};
using Figure = std::vector<WorldPoint>;

// The caller must keep n within the arrays; PaintAffineMapTopic clamps it to 1..kAffinePointMax
// first.
Figure FigureOf(const AffinePoints& x, const AffinePoints& y, int n) {
  Figure f;
  for (int i = 0; i < n; ++i) f.push_back({x[std::size_t(i)], y[std::size_t(i)]});
  return f;
}

// The check boxes are read once, in the constructor, so one object serves one paint pass. Pen and
// brush settings stay on the canvas until another call changes them.
class AffinePainter {
 public:
  AffinePainter(Canvas& canvas, const QString& form) : c_(canvas) {
    labels_ = TopicChecked(form, QStringLiteral("Chb_Punkt"));
    aux_ = TopicChecked(form, QStringLiteral("Chb_Hilfslinie"));
    contours_ = TopicChecked(form, QStringLiteral("Chb_Kontur"));
  }
  bool Contours() const { return contours_; }

  // The scales are world units per pixel: with ScaleX = 0.01, x = 2 lies 200 pixels right of
  // OriginX.
  static double PixelX(double x) { return x / ScaleX + OriginX; }
  // y is subtracted because pixel rows grow downwards. With OriginY = 300, ScaleY = 0.02 and an
  // offset of 4, y = 1 gives 300 - 50 + 4 = 254.
  static double PixelY(double y) { return OriginY - y / ScaleY + ScreenOffsetY; }
  static QPoint Pixel(const WorldPoint& p) {
    return {NearestClamped(PixelX(p.x), 32767), NearestClamped(PixelY(p.y), 32767)};
  }

  // Takes colour, style and width from the section's style entry. The entry is held within 1..24,
  // so 30 would use entry 24, and style numbers above 3 become 3. The mode returns to Copy unless
  // the caller passes another.
  void Slot(int entry, PenMode mode = PenMode::Copy) {
    const TSectionStyle& style = SectionStyles[kAffineSection];
    const auto i = std::size_t(std::clamp(entry, 1, 24));
    c_.Pen.Color = style.Colours[i];
    c_.Pen.Style = GdiPenStyle(std::min<int>(style.Styles[i], 3));
    c_.Pen.Width = style.Bold[i] ? 2 : 1;
    c_.Pen.Mode = mode;
  }
  // Keeps the colour and width of the last Slot or Plain call, but ends a Mask mode set there.
  void PenStyle(GdiPenStyle style) {
    c_.Pen.Style = style;
    c_.Pen.Mode = PenMode::Copy;
  }
  void Plain(TColor colour, GdiPenStyle style) {
    c_.Pen.Color = colour;
    c_.Pen.Style = style;
    c_.Pen.Width = 1;
    c_.Pen.Mode = PenMode::Copy;
  }
  void BrushClear() { c_.Brush.Style = GdiBrushStyle::Clear; }

  // The outline uses the pen's present colour, style and width. The brush stays solid afterwards,
  // so callers use BrushClear before they draw vertex circles or letters.
  void Filled(const Figure& f, TColor fill) {
    c_.Brush.Style = GdiBrushStyle::Solid;
    c_.Brush.Color = fill;
    c_.Pen.Mode = PenMode::Copy;
    std::vector<QPoint> points;
    for (const WorldPoint& p : f) points.push_back(Pixel(p));
    c_.Polygon(points);
  }
  // Leaves the bold graph font and the colour on the canvas; nothing here puts the former font
  // back.
  void Label(const WorldPoint& p, const QString& text, TColor colour) {
    if (!labels_) return;
    const QPoint at = Pixel(p);
    QFont font = GraphFont();
    font.setBold(true);
    c_.Font = font;
    c_.FontColor = colour;
    c_.TextOut(at.x(), at.y(), text);
  }
  // Depends on the same check box as the letters, so vertex marks and letters appear together.
  void Circle(const WorldPoint& p) {
    if (!labels_) return;
    const QPoint q = Pixel(p);
    c_.Ellipse(q.x() + 3, q.y() - 3, q.x() - 3, q.y() + 3);
  }
  void Line(const WorldPoint& from, const WorldPoint& to) {
    c_.MoveTo(NearestClamped(PixelX(from.x)), NearestClamped(PixelY(from.y)));
    c_.LineTo(NearestClamped(PixelX(to.x)), NearestClamped(PixelY(to.y)));
  }
  // The segment from point i to the next (the last closes the figure), ending in a vertex circle.
  void Segment(const Figure& f, std::size_t i) {
    // The remainder closes the figure: with three points, i = 2 leads to point 0. A single point
    // gives a segment onto itself. The figure must not be empty.
    const WorldPoint& end = f[(i + 1) % f.size()];
    Line(f[i], end);
    Circle(end);
  }
  void Aux(const WorldPoint& image, const WorldPoint& source) {
    if (aux_) Line(image, source);
  }

 private:
  Canvas& c_;
  bool labels_ = false, aux_ = false, contours_ = false;
};

QString Letter(std::size_t i) { return AffinePointLetter(int(i)); }
const QString kAcute = QStringLiteral("\u00B4");

// Expects the image arrays to hold the same n points in the same order, since vertex i of the
// image is joined to vertex i of the original.
void PaintSingleMap(Canvas& canvas, bool fill, int n) {
  AffinePainter p(canvas, kSingleForm);
  const Figure f = FigureOf(AffinePointX, AffinePointY, n);
  const Figure g = FigureOf(AffineImageX, AffineImageY, n);
  const std::size_t count = f.size();
  if (fill) {
    // Both fills come before any letter or line, which would otherwise be covered. The image is
    // filled second and hides the original where they overlap.
    p.Filled(f, FillColours[6]);
    p.Filled(g, FillColours[7]);
    for (std::size_t i = 0; i < count; ++i) {
      p.BrushClear();
      p.Label(f[i], Letter(i), clBlack);
      p.Slot(2);
      p.Aux(g[i], f[i]);
      p.PenStyle(GdiPenStyle::Solid);
      p.Label(g[i], Letter(i) + kAcute, clRed);
    }
    // Contours need asking about only in this branch, because FillChecked is also true when just
    // the contour box is checked.
    if (!p.Contours()) return;
    for (std::size_t i = 0; i < count; ++i) {
      p.Plain(clBlack, GdiPenStyle::Dash);
      p.Segment(f, i);
      p.Label(f[i], Letter(i), clBlack);
      p.Slot(2);
      p.Aux(g[i], f[i]);
      // Keeps the colour of entry 2 but sets the width to 1, also when that entry is bold.
      p.Plain(canvas.Pen.Color, GdiPenStyle::Solid);
      p.Label(g[i], Letter(i) + kAcute, clRed);
      p.Plain(clBlack, GdiPenStyle::Solid);
      p.Segment(g, i);
    }
    return;
  }
  p.BrushClear();
  for (std::size_t i = 0; i < count; ++i) {
    p.Slot(1);
    p.Segment(f, i);
    p.Label(f[i], Letter(i), clBlack);
    // The Mask mode is meant for the auxiliary line alone; the PenStyle call after it restores
    // Copy.
    p.Slot(2, PenMode::Mask);
    p.Aux(g[i], f[i]);
    p.PenStyle(GdiPenStyle::Solid);
    p.Label(g[i], Letter(i) + kAcute, clRed);
    p.Slot(3);
    p.Segment(g, i);
  }
}

void PaintChain(Canvas& canvas, bool fill, int n) {
  AffinePainter p(canvas, kChainForm);
  // Limits the number of steps before the step arrays are read; with no step shown, not even the
  // original is drawn.
  const int m = std::clamp<int>(ShownStep, 0, kAffineStepMax);
  if (m < 1) return;
  const Figure o = FigureOf(OriginalPointX, OriginalPointY, n);
  std::vector<Figure> steps;
  for (int j = 0; j < m; ++j) steps.push_back(FigureOf(StepImageX[std::size_t(j)], StepImageY[std::size_t(j)], n));
  const std::size_t count = o.size();
  const auto stepLabel = [](std::size_t i, int j) { return Letter(i) + QString::number(j); };
  // The figure that step j was applied to: the original for j = 1, and for j = 3 steps[1], the
  // image after step 2. Auxiliary lines therefore join successive images, not each image with the
  // original.
  const auto before = [&](int j) -> const Figure& { return j == 1 ? o : steps[std::size_t(j - 2)]; };
  if (fill) {
    for (int j = 1; j <= m; ++j) {
      const Figure& s = steps[std::size_t(j - 1)];
      if (j == 1) p.Filled(o, FillColours[8]);
      // Colour 8 belongs to the original and 8 + j to step j, as in the legend. Filling step by
      // step lets a later image cover the lines and letters of earlier ones.
      p.Filled(s, FillColours[std::size_t(8 + j)]);
      if (j == 1) p.BrushClear();
      for (std::size_t i = 0; i < count; ++i) {
        p.BrushClear();
        if (j == 1) p.Label(o[i], Letter(i), clBlack);
        p.Slot(5);
        p.Aux(s[i], before(j)[i]);
        p.Plain(canvas.Pen.Color, GdiPenStyle::Solid);
        p.Label(s[i], stepLabel(i, j), clRed);
        p.Plain(j == 1 ? clMaroon : clBlack, GdiPenStyle::Solid);
        p.Segment(s, i);
      }
    }
    // This second pass runs after all the fills, so outlines and letters hidden by later images
    // become visible again.
    if (!p.Contours()) return;
    for (int j = 1; j <= m; ++j) {
      const Figure& s = steps[std::size_t(j - 1)];
      for (std::size_t i = 0; i < count; ++i) {
        if (j == 1) {
          p.Plain(clBlack, GdiPenStyle::Dash);
          p.Segment(o, i);
          p.Label(o[i], Letter(i), clBlack);
        }
        p.Slot(5);
        p.Aux(s[i], before(j)[i]);
        p.Plain(canvas.Pen.Color, GdiPenStyle::Dash);
        p.Label(s[i], stepLabel(i, j), clRed);
        p.Plain(clBlack, GdiPenStyle::Dash);
        p.Segment(s, i);
      }
    }
    return;
  }
  p.BrushClear();
  for (int j = 1; j <= m; ++j) {
    const Figure& s = steps[std::size_t(j - 1)];
    for (std::size_t i = 0; i < count; ++i) {
      if (j == 1) {
        p.Slot(4);
        p.Segment(o, i);
        p.Label(o[i], Letter(i), clBlack);
      }
      p.Slot(5, PenMode::Mask);
      p.Aux(s[i], before(j)[i]);
      p.PenStyle(GdiPenStyle::Solid);
      p.Label(s[i], stepLabel(i, j), clRed);
      // Step j uses entry 5 + j, so step 3 has entry 8, the same as the legend's row 3.
      p.Slot(j == 1 ? 6 : 5 + j);
      p.Segment(s, i);
    }
  }
}

// A checked contour box counts as filled, because contours are drawn on top of the fills.
bool FillChecked(const QString& form) {
  return TopicChecked(form, QStringLiteral("Chb_Fuell")) || TopicChecked(form, QStringLiteral("Chb_Kontur"));
}

// ---- Legend ----------------------------------------------------------------------------------------

void SquareRow(Canvas& canvas, int row, TColor fill, const QString& text) {
  // The text takes the colour of its figure, like the square beside it.
  canvas.FontColor = fill;
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.Brush.Color = fill;
  // Rows are 15 pixels apart: row 2 has its square from y = 44 to 55.
  const QRect key(50, 15 * row + 14, 11, 11);
  canvas.FillRect(key);
  // A default pen keeps the frame independent of the pen used before.
  canvas.Pen = CanvasPen{};
  canvas.Rectangle(50, 15 * row + 14, 61, 15 * row + 25);
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.TextOut(70, LegendTextY(row), text);
}

void LineRow(Canvas& canvas, int row, int entry, const QString& text) {
  SetLegendSlotStyle(canvas, kAffineSection, entry);
  DrawLegendLineKey(canvas, row);
  canvas.TextOut(100, LegendTextY(row), text);
}

// Reads the text now in the single-map window's field, not the values the image was calculated
// with.
QString FieldText(const QString& name) { return TrimDecimals(TopicText(kSingleForm, name).trimmed()); }

}  // namespace

void PaintAffineMapTopic(Canvas& canvas) {
  // Must be set before any figure is drawn, since PixelY adds it to every row.
  ScreenOffsetY = EqualScaling ? 5 : 4;
  // The lower limit of 1 also keeps the remainder in Segment from dividing by zero.
  const int n = std::clamp<int>(AffinePointCount, 1, kAffinePointMax);
  bool fill = false;
  if (TopicFormExists(kSingleForm)) fill = FillChecked(kSingleForm);
  // When both windows exist, the check boxes of the chain window decide.
  if (TopicFormExists(kChainForm)) fill = FillChecked(kChainForm);
  if (AffineGraphSingleMap)
    PaintSingleMap(canvas, fill, n);
  else
    PaintChain(canvas, fill, n);
  // Painting can end with a clear brush; later drawing on the same canvas gets a solid one again.
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.Pen.Mode = PenMode::Copy;
}

void PaintAffineMapTopic() { PaintAffineMapTopic(GraphCanvas()); }

void PaintAffineMapLegend(Canvas& canvas) {
  QFont font = canvas.Font;
  font.setBold(false);
  canvas.Font = font;
  // The chain window takes precedence here too, and its legend ends without the matrix display.
  if (TopicFormExists(kChainForm)) {
    const bool filled = FillChecked(kChainForm);
    const int m = std::clamp<int>(ShownStep, 0, kAffineStepMax);
    if (filled)
      SquareRow(canvas, 0, FillColours[8], QStringLiteral("Origin"));
    else
      LineRow(canvas, 0, 1, QStringLiteral("Origin"));
    for (int r = 1; r <= m; ++r) {
      const QString text = QStringLiteral("Transf. object no. ") + IntegerText(r);
      if (filled)
        SquareRow(canvas, r, FillColours[std::size_t(8 + r)], text);
      else
        LineRow(canvas, r, r + 5, text);
    }
    return;
  }
  if (FillChecked(kSingleForm)) {
    SquareRow(canvas, 0, FillColours[6], QStringLiteral("Origin"));
    SquareRow(canvas, 1, FillColours[7], QStringLiteral("Transf. object"));
  } else {
    LineRow(canvas, 0, 1, QStringLiteral("Origin"));
    LineRow(canvas, 1, 3, QStringLiteral("Transf. object"));
  }
  if (!TopicChecked(kSingleForm, QStringLiteral("Chb_Werte"))) return;

  // Bold is set before the texts are measured, as TextWidth below has to match the font they are
  // drawn in.
  font.setBold(true);
  canvas.Font = font;
  canvas.Pen = CanvasPen{};
  canvas.FontColor = clBlack;
  canvas.MoveTo(55, 51);
  canvas.LineTo(55, 94);
  const auto* maps = TopicControl<QListWidget>(kSingleForm, QStringLiteral("Lb_Trans_art"));
  // A Qt list can keep a current row that is not selected, so both are tested. Without the list
  // the plain matrix is shown.
  const bool rotation = maps && maps->currentRow() == kAffineRotationPreset && maps->currentItem() &&
                        maps->currentItem()->isSelected();
  const QString a1 = FieldText(QStringLiteral("Ed_Matrix_A1")), b1 = FieldText(QStringLiteral("Ed_Matrix_B1"));
  const QString a2 = FieldText(QStringLiteral("Ed_Matrix_A2")), b2 = FieldText(QStringLiteral("Ed_Matrix_B2"));
  // With 30 in both fields a rotation reads "COS(30)  -SIN(30)"; other maps show the two entries
  // as they stand.
  const QString row1 = rotation ? QStringLiteral("COS(") + a1 + QStringLiteral(")  -SIN(") + b1 + QLatin1Char(')')
                                : a1 + QStringLiteral("  ") + b1;
  const QString row2 = rotation ? QStringLiteral("SIN(") + a2 + QStringLiteral(")  COS(") + b2 + QLatin1Char(')')
                                : a2 + QStringLiteral("  ") + b2;
  canvas.TextOut(65, 53, row1);
  const int w1 = canvas.TextWidth(row1) + 10;
  canvas.TextOut(65, 83, row2);
  const int w2 = canvas.TextWidth(row2) + 10;
  // The wider row places everything to its right: row widths of 60 and 50 give w = 70, so the
  // closing bar stands at x = 135 and the vector at x = 170.
  const int w = std::max(w1, w2);
  canvas.MoveTo(w + 65, 51);
  canvas.LineTo(w + 65, 96);
  canvas.TextOut(w + 70, 71, QStringLiteral("*"));
  canvas.TextOut(w + 80, 53, QStringLiteral("X"));
  canvas.TextOut(w + 80, 83, QStringLiteral("Y"));
  canvas.TextOut(w + 90, 68, QStringLiteral("+"));
  canvas.TextOut(w + 100, 53, FieldText(QStringLiteral("Ed_Vektor_C1")));
  canvas.TextOut(w + 100, 83, FieldText(QStringLiteral("Ed_Vektor_C2")));
  font.setBold(false);
  canvas.Font = font;
  // The window's output lines follow below the matrix in normal type, the first at y = 110 and the
  // third at y = 140.
  if (const auto* lines = TopicControl<QListWidget>(kSingleForm, QStringLiteral("Lb_Ausgabe")))
    for (int i = 0; i < lines->count(); ++i) canvas.TextOut(55, 15 * i + 110, lines->item(i)->text());
}

void RegisterAffineMapGraphRows() {
  PainterSection section;
  section.order = 1;
  section.name = QStringLiteral("AffineMapGraph");
  section.outcome = SectionOutcome::Ends;
  // AffineGraphActive is read whenever the condition is called, so the topic can be switched on
  // and off after registration.
  section.condition = [](const PaintCall&) { return AffineGraphActive; };
  section.run = [](PaintCall&) { PaintAffineMapTopic(); };
  AddPainterSection(std::move(section));
  // The condition asks only for the single-map window; PaintAffineMapLegend itself chooses between
  // the two legends.
  RegisterLegendBlock({50, [] { return TopicFormExists(kSingleForm); }, PaintAffineMapLegend});
}

}  // namespace kv
