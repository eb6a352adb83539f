#include "graph2d/painter_helpers.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/display_settings.h"
#include "core/formula/formula.h"
#include "core/shared_state.h"
#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/screen_info.h"

namespace kv {

Extended ReflectLineX1 = 0, ReflectLineY1 = 0, ReflectLineX2 = 0, ReflectLineY2 = 0;
quint8 IntegralError = 0;

namespace {

[[maybe_unused]] const bool painterHelpersResetRegistered = RegisterStateReset([] {
  ReflectLineX1 = ReflectLineY1 = ReflectLineX2 = ReflectLineY2 = 0;
  IntegralError = 0;
});

bool Is(int w, int h, int width, int height) { return w == width && h == height; }


// The arrow head filled in the axis colour; the brush is clear afterwards.
void ArrowHead(Canvas& c, QPoint a, QPoint b, QPoint e) {
  const std::array<QPoint, 3> corners = {a, b, e};
  c.Brush.Style = GdiBrushStyle::Solid;
  c.Brush.Color = GraphAxisColor;
  c.Polygon(corners);
  c.Brush.Style = GdiBrushStyle::Clear;
}

// An axis name in the axis colour and the window font's style plus bold.
void AxisName(Canvas& c, int x, int y, const QString& text) {
  const QFont window = GraphWindowFont();
  c.FontColor = GraphAxisColor;
  c.Font.setItalic(window.italic());
  c.Font.setUnderline(window.underline());
  c.Font.setStrikeOut(window.strikeOut());
  c.Font.setBold(true);
  c.TransparentText = true;
  c.TextOut(x, y, text);
  c.FontColor = 0x000000;
  c.Font.setBold(false);
}

int NameWidth(Canvas& c, const QString& text) {
  QFont font = c.Font;
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(text);
}

constexpr Extended kDegree = std::numbers::pi_v<Extended> / 180;

// Shift of the mirror image: (2h cos β, 2h sin β) with β the line's normal direction.
struct Mirror {
  Extended slope = 0;
  Extended shiftX = 0, shiftY = 0;
  Extended lineX = 0;  // the line's x at the point's height
};

Mirror MirrorOf(Extended x, Extended y) {
  if (ReflectLineX1 == ReflectLineX2) ReflectLineX1 -= 0.000000001L;
  const Extended x1 = ReflectLineX1, y1 = ReflectLineY1, x2 = ReflectLineX2, y2 = ReflectLineY2;
  Mirror m;
  m.slope = (y1 - y2) / (x1 - x2);
  const Extended alpha = std::isfinite(m.slope) ? std::atan(m.slope) / kDegree : 90;
  auto distance = [](Extended ax, Extended ay, Extended bx, Extended by) {
    const Extended d = std::hypot(ax - bx, ay - by);
    return d == 0 ? 1E-12L : d;
  };
  const Extended pa = distance(x, y, x1, y1);
  const Extended pb = distance(x, y, x2, y2);
  const Extended ab = distance(x1, y1, x2, y2);
  const Extended cosA = std::clamp((pa * pa + ab * ab - pb * pb) / (2 * pa * ab), Extended(-1), Extended(1));
  const Extended h = pa * std::sin(std::acos(cosA));
  const Extended beta = (alpha + 90) * kDegree;
  m.shiftX = 2 * h * std::cos(beta);
  m.shiftY = 2 * h * std::sin(beta);
  m.lineX = y2 == y1 ? x1 : (y - y1) / (y2 - y1) * (x2 - x1) + x1;
  return m;
}

}  // namespace

// ---- Axis painter ----------------------------------------------------------------------------------

double AxisOriginYCorrection(int w, int h) {
  double c = 0.03;
  if (w == 1024) c -= 0.03;
  if (Is(w, h, 1152, 864) || Is(w, h, 1280, 720) || Is(w, h, 1360, 768) || Is(w, h, 1600, 900) ||
      Is(w, h, 1600, 1200))
    c += 0.03;
  if (Is(w, h, 1280, 960) || Is(w, h, 1280, 1024) || Is(w, h, 1600, 1024)) c -= 0.03;
  return c;
}

void DrawCoordinateAxes() { DrawCoordinateAxes(AxisCanvas()); }

void DrawCoordinateAxes(Canvas& c) {
  const int d = DemoActive ? 4 : 0;
  const ScreenInfo screen = CurrentScreen();
  OriginY += AxisOriginYCorrection(screen.width, screen.height);
  if (!ShowAxes2D) return;
  c.Pen.Color = GraphAxisColor;
  c.Pen.Mode = PenMode::Copy;
  c.Pen.Style = GdiPenStyle::Solid;
  c.Pen.Width = 1;
  const int bottom = FrameBottomY;

  if (OriginX >= 0 && OriginX <= DrawWidth) {
    const Extended x = Extended(OriginX) + 45;
    const int r = NearestClamped(x);
    auto labels = [&] {
      if (!ShowAxisLabels) return;
      ArrowHead(c, QPoint(r, 5 - d), QPoint(r - 4, 20 - d), QPoint(r + 4, 20 - d));
      // Level with the arrow head's tip, clear of a legend whose first text row begins below it.
      AxisName(c, r + 8, 5 - d, AxisNameY);
    };
    if (!EqualScaling) {
      labels();
      MoveToClamped(c, x, 5 - d);
      LineToClamped(c, x, Extended(DrawHeight) + 5 - d);
    } else {
      MoveToClamped(c, x, 5 - d);
      LineToClamped(c, x, Extended(bottom) + 5 - d);
      labels();
    }
  }

  const int q = NearestClamped(OriginY);
  if (!EqualScaling) {
    if (OriginY >= 4 && OriginY <= DrawHeight) {
      const int e = DrawWidth + 45;
      if (ShowAxisLabels) {
        ArrowHead(c, QPoint(e, q + 4 - d), QPoint(DrawWidth + 30, q - d), QPoint(DrawWidth + 30, q + 8 - d));
        AxisName(c, DrawWidth + 35 - NameWidth(c, AxisNameX), q - 15 - d, AxisNameX);
      }
      const bool symmetric = std::fabs(std::fabs(ViewYO) - std::fabs(ViewYU)) <= 0.001;
      const Extended row = symmetric ? 5 * Extended(WorldHeight) / ScaleY / 10 + 1 + 4 - d : OriginY + 4 - d;
      MoveToClamped(c, 45, row);
      LineToClamped(c, e, row);
    }
  } else if (OriginY >= 4 && OriginY <= bottom) {
    Extended e = DrawWidth + 45;
    if (FixedDrawingSize) e -= 2 * Extended(WorldHeight) / ScaleY / 20 + 1;
    const Extended row = Extended(OriginY) + 5 - d;
    MoveToClamped(c, 45, row);
    LineToClamped(c, e, row);
    if (ShowAxisLabels) {
      const int tip = NearestClamped(e);
      ArrowHead(c, QPoint(tip, q + 4 - d), QPoint(tip - 15, q - d), QPoint(tip - 15, q + 8 - d));
      AxisName(c, NearestClamped(e - 10 - NameWidth(c, AxisNameX)), q - 15 - d, AxisNameX);
    }
  }
}

// ---- Reflection ------------------------------------------------------------------------------------

Extended MirrorPointX(Extended x, Extended y) {
  const Mirror m = MirrorOf(x, y);
  Extended r = x;
  if (m.slope < 0) r = x >= m.lineX ? x - m.shiftX : x + m.shiftX;
  if (m.slope > 0) r = x > m.lineX ? x + m.shiftX : x - m.shiftX;
  return Extended(double(r));
}

Extended MirrorPointY(Extended x, Extended y) {
  const Mirror m = MirrorOf(x, y);
  Extended r = y;
  if (m.slope < 0) r = x >= m.lineX ? y - m.shiftY : y + m.shiftY;
  if (m.slope > 0) r = x > m.lineX ? y + m.shiftY : y - m.shiftY;
  if (m.slope == 0) r = y < ReflectLineY1 ? y + std::fabs(m.shiftY) : y - std::fabs(m.shiftY);
  return Extended(double(r));
}

// ---- Integral over one step ------------------------------------------------------------------------

Extended IntegrateStep(const QString& formula, Extended a, Extended b) {
  IntegralError = 0;
  BracketCountValid = 0;
  const Extended h = std::fabs(b - a) / 5;
  // The closed six-point Newton-Cotes rule 5h/288 (19, 75, 50, 50, 75, 19), as multiples of h/3.
  static constexpr std::array<Extended, 6> kWeights = {19 * 15 / 288.0L, 75 * 15 / 288.0L, 50 * 15 / 288.0L,
                                                       50 * 15 / 288.0L, 75 * 15 / 288.0L, 19 * 15 / 288.0L};
  Extended positive = 0, negative = 0;
  for (int k = 0; k < 6; ++k) {
    const Extended v = EvaluateFormula(formula, 0, a + k * h);
    if (FormulaError) IntegralError = 1;
    const Extended part = kWeights[size_t(k)] * v;
    (part >= 0 ? positive : negative) += part;
  }
  const Extended result = (positive + negative) * h / 3;
  return std::isfinite(result) ? result : 0;
}

// ---- Object layer steps ----------------------------------------------------------------------------

namespace {

// What the panels' change handler redraws before it composes; without a demonstration it composes.
ChangeRedraw ChangeRedrawOf(int demoNumber) {
  if (demoNumber == kNoDemonstration) return ChangeRedraw::ComposeOnly;
  const DemonstrationRecord* record = FindDemonstration(demoNumber);
  return record ? record->changeRedraw : ChangeRedraw::Nothing;
}

// The curves some demonstrations draw after the demonstration painter.
struct DemoCurveRow {
  int demo;
  std::function<void()> GraphWindowSteps::*painter;
};
const DemoCurveRow kDemoCurves[] = {{kDemoCycloid, &GraphWindowSteps::DrawCycloid},
                                    {kDemoHypocycloid, &GraphWindowSteps::DrawHypocycloid},
                                    {kDemoEpicycloid, &GraphWindowSteps::DrawEpicycloid},
                                    {kDemoStarCurves, &GraphWindowSteps::DrawStarCurve}};

void RedrawObjectLayer() {
  if (GraphSteps().RedrawObjects) GraphSteps().RedrawObjects();
  for (const DemoCurveRow& row : kDemoCurves)
    if (CurrentDemonstrationIs(row.demo) && GraphSteps().*row.painter) (GraphSteps().*row.painter)();
  if (GraphSteps().DrawPickers) GraphSteps().DrawPickers();
}

QPoint CompositeOrigin() {
  return QPoint(PaintBox2Rect.x() - CompositeOffsetX, PaintBox2Rect.y() - CompositeOffsetY - 28);
}

// Shows CompositeLayer on the paint box; `done` is a part of it the surface holds already.
void PresentOnPaintBox(const std::optional<QRect>& done = std::nullopt) {
  if (done) {
    ShowCompositeOnSurfaceExcept(4, *done);
  } else {
    ShowCompositeOnSurface(4);
  }
  if (Form2 && Form2->Pb_PaintBox1) Form2->Pb_PaintBox1->update();
}

// Steps 1 to 3 of the composition: the text layers and the object layer cleared to the background.
void ClearObjectLayers() {
  const QSize layers(LayerWidth, LayerHeight);
  if (DemoTextLayer) SizeLayer(*DemoTextLayer, layers.width(), layers.height(), GraphBackColor);
  if (LegendLayer) SizeLayer(*LegendLayer, layers.width(), layers.height(), GraphBackColor);
  ClearLayer(ObjectLayer, GraphBackColor);
}

bool DistributionWindowOpen() {
  for (const char* form : {kBinomialWindow.windowClass, kPoissonWindow.windowClass, kHypergeometricWindow.windowClass})
    if (TopicFormExists(QString::fromLatin1(form))) return true;
  return false;
}

// The curve-box picture lies wholly inside SavedLayer, so the change handler's composition rewrites every
// pixel that a composition of the mouse step before it wrote.
bool SavedLayerHoldsCurveBox() {
  return QRect(QPoint(0, 0), LayerSize(SavedLayer)).contains(QRect(QPoint(0, 0), PaintBox2Rect.size()));
}

// The change handler's own composition of the layers as they stand.
void ComposeAsTheyStand() {
  const bool values = TopicChecked(kTrianglePanel.ClassName(), QStringLiteral("Chb_Werte")) ||
                      TopicChecked(kQuadrilateralPanel.ClassName(), QStringLiteral("Chb_Werte"));
  const bool shifted = FunctionPlotMode || DistributionWindowOpen();
  if (SavedLayerHoldsCurveBox() && LayerPixelRatio() == 1 && !PaintBox2Rect.isEmpty()) {
    // In one pass: the copy of SavedLayer into CompositeLayer equals the picture's own copy there.
    std::array<PictureLayer, 4> sources;
    size_t sourceCount = 0;
    sources[sourceCount++] = {&ContentLayer, shifted ? QPoint(0, 4) : QPoint(0, 0), shifted ? QPoint(45, 0) : QPoint(0, 0)};
    sources[sourceCount++] = {&ObjectLayer, QPoint(0, 0), QPoint(0, 0)};
    if ((ShowGraphText || values) && DemoTextLayer) sources[sourceCount++] = {DemoTextLayer.get(), QPoint(0, 0), QPoint(0, 0)};
    if (ShowGraphText && !CurrentDemonstrationHas(&DemonstrationRecord::hidesLegendLayer) && LegendLayer) {
      if (GraphSteps().PaintLegend) GraphSteps().PaintLegend();
      sources[sourceCount++] = {LegendLayer.get(), QPoint(0, 0), QPoint(45, 0)};
    }
    // The part of the composite that the picture covers and the paint box shows 4 rows down goes onto the
    // surface in the same pass, and the presentation copies only the rest. The surface gets no other
    // target, and where it is no wider and no deeper than the composite the surface's own edges clip the
    // picture as the composite's and the presentation's would. The curve box's own copy onto the surface
    // is that same part where the box lies 4 rows below its place in the composite, inside both.
    const QSize surface = LayerSize(PaintBoxSurface), composite = LayerSize(CompositeLayer);
    const bool surfaceInsideComposite =
        surface.width() <= composite.width() && surface.height() - 4 <= composite.height();
    const bool boxCopyShown = !FunctionPlotMode && surfaceInsideComposite &&
                              PaintBox2Origin() == CompositeOrigin() + QPoint(0, 4) &&
                              CompositeOrigin().x() >= 0 && CompositeOrigin().y() >= 0;
    std::array<PictureLayer, 4> targets;
    size_t targetCount = 0;
    if (!FunctionPlotMode && !boxCopyShown) targets[targetCount++] = {&PaintBoxSurface, PaintBox2Origin(), QPoint(0, 0)};
    targets[targetCount++] = {&SavedLayer, QPoint(0, 0), QPoint(0, 0)};
    targets[targetCount++] = {&CompositeLayer, CompositeOrigin(), QPoint(0, 0)};
    std::optional<QRect> shown;
    if ((FunctionPlotMode || boxCopyShown) && surfaceInsideComposite) {
      const QRect covered = QRect(CompositeOrigin(), PaintBox2Rect.size())
                                .intersected(QRect(0, 0, surface.width(), surface.height() - 4));
      if (!covered.isEmpty()) {
        targets[targetCount++] = {&PaintBoxSurface, covered.topLeft() + QPoint(0, 4),
                                  covered.topLeft() - CompositeOrigin()};
        shown = covered;
      }
    }
    ComposePicture(PaintBox2Rect.size(), GraphBackColor, std::span(sources.data(), sourceCount),
                   std::span(targets.data(), targetCount));
    PresentOnPaintBox(shown);
    return;
  }
  static QImage picture;
  SizeLayer(picture, PaintBox2Rect.width(), PaintBox2Rect.height(), GraphBackColor);
  const QSize size = LayerSize(picture);
  if (shifted)
    AndLayer(picture, QPoint(0, 4), ContentLayer, QPoint(45, 0), size);
  else
    AndLayer(picture, QPoint(0, 0), ContentLayer, QPoint(0, 0), size);
  AndLayer(picture, QPoint(0, 0), ObjectLayer, QPoint(0, 0), size);
  if ((ShowGraphText || values) && DemoTextLayer) AndLayer(picture, QPoint(0, 0), *DemoTextLayer, QPoint(0, 0), size);
  if (ShowGraphText && !CurrentDemonstrationHas(&DemonstrationRecord::hidesLegendLayer) && LegendLayer) {
    if (GraphSteps().PaintLegend) GraphSteps().PaintLegend();
    AndLayer(picture, QPoint(0, 0), *LegendLayer, QPoint(45, 0), size);
  }
  if (!FunctionPlotMode) CopyLayer(PaintBoxSurface, PaintBox2Origin(), picture, QPoint(0, 0), size);
  CopyLayer(SavedLayer, QPoint(0, 0), picture, QPoint(0, 0), size);
  CopyLayer(CompositeLayer, CompositeOrigin(), SavedLayer, QPoint(0, 0), size);
  PresentOnPaintBox();
}

// The mouse step; with `composedAgain` the change handler composes the layers right after it, so only
// the layers are prepared.
void ComposeForMouse(bool composedAgain) {
  EndGraphCanvases();
  CompositionInput input;
  input.returnPicture = false;
  input.composeLater = composedAgain && SavedLayerHoldsCurveBox();
  input.curveBox = PaintBox2Rect.size();
  input.textLayers = QSize(LayerWidth, LayerHeight);
  input.compositeOrigin = CompositeOrigin();
  input.functionPlotShift = FunctionPlotMode;
  input.withLegend =
      ShowGraphText && (!DemonstrationRunning() || CurrentDemonstrationHas(&DemonstrationRecord::composesLegend));

  input.keepSaved = KeepsSavedLayer(DemoNumber);
  input.background = GraphBackColor;
  ComposeLayers(input, RedrawObjectLayer, GraphSteps().PaintLegend);
  if (!input.composeLater) PresentOnPaintBox();
}

}  // namespace

namespace {

QObject* redrawSender = nullptr;

// Holds the sender for the compositions of one handler call.
class SenderHold {
 public:
  explicit SenderHold(QObject* sender) : before_(redrawSender) { redrawSender = sender; }
  ~SenderHold() { redrawSender = before_; }
  SenderHold(const SenderHold&) = delete;
  SenderHold& operator=(const SenderHold&) = delete;

 private:
  QObject* before_;
};

}  // namespace

QObject* RedrawSender() { return redrawSender; }

void MausOperation(QObject* sender) {
  const SenderHold hold(sender);
  ComposeForMouse(false);
}

void Scr_ZyklBewegungChangeChange(QObject* sender) {
  const SenderHold hold(sender);
  EndGraphCanvases();
  ClearObjectLayers();
  // The last mouse step's composition is left out: the composition below replaces all it writes.
  auto drawAndCompose = [](bool last) {
    if (GraphSteps().RedrawObjects) GraphSteps().RedrawObjects();
    ComposeForMouse(last);
  };
  switch (ChangeRedrawOf(DemoNumber)) {
    case ChangeRedraw::Nothing: break;
    case ChangeRedraw::DrawAndCompose: drawAndCompose(true); break;
    case ChangeRedraw::DrawAndComposeTwice:
      drawAndCompose(false);
      drawAndCompose(true);
      break;
    case ChangeRedraw::DrawComposeAndComposeAgain:
      drawAndCompose(false);
      ComposeForMouse(true);
      break;
    case ChangeRedraw::ComposeOnly: ComposeForMouse(true); break;
    case ChangeRedraw::DrawOnly:
      if (GraphSteps().RedrawObjects) GraphSteps().RedrawObjects();
      break;
  }
  EndGraphCanvases();
  ComposeAsTheyStand();
}

void UpdateGripScreenCoords() {
  if (GraphSteps().UpdateGripScreenCoords) GraphSteps().UpdateGripScreenCoords();
}

void ClearAllObjects(bool resetCommands) {
  if (GraphSteps().ClearAllObjectsWith)
    GraphSteps().ClearAllObjectsWith(resetCommands);
  else if (GraphSteps().ClearAllObjects)
    GraphSteps().ClearAllObjects();
}

}  // namespace kv
