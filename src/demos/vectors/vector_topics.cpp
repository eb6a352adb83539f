#include "demos/vectors/vector_topics.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <array>

#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/window_keys.h"
#include "demos/vectors/vector_diagrams.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_axes.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"
#include "platform/mask_edit.h"
#include "platform/screen_info.h"

namespace kv {

namespace {

QList<PanelText> panelTextsNow;  // texts of the paint under way
QList<PanelText> panelTextsLast;
int panelPaints = 0;
constexpr TColor kFrameGrey = 0x808080;

}  // namespace

// ---- Shared helpers --------------------------------------------------------------------------------

QFont PanelFont(const char* family, int points, bool bold) {
  return ProgramFont(QString::fromLatin1(family), int(std::lround(points * 96.0 / 72.0)), bold);
}

void PanelFigure::Text(int x, int y, const QString& text) {
  canvas.TextOut(x, y, text);
  panelTextsNow.append(PanelText{QPoint(x, y), text, canvas.FontColor});
}

void PanelFigure::Line(double x1, double y1, double x2, double y2) {
  canvas.MoveTo(Px(x1), Px(y1));
  canvas.LineTo(Px(x2), Px(y2));
}

void PanelFigure::Pen(TColor colour, int width, GdiPenStyle style) {
  canvas.Pen.Color = colour;
  canvas.Pen.Width = width;
  canvas.Pen.Style = style;
  canvas.Pen.Mode = PenMode::Copy;
}

QScrollBar* PanelBar(QWidget* panel, const char* name) {
  return panel ? panel->findChild<QScrollBar*>(QString::fromLatin1(name)) : nullptr;
}

bool PanelChecked(QWidget* panel, const char* name) {
  auto* button = panel ? panel->findChild<QAbstractButton*>(QString::fromLatin1(name)) : nullptr;
  return button && button->isChecked();
}

QLabel* PanelLabel(QWidget* panel, const char* name) {
  return panel ? panel->findChild<QLabel*>(QString::fromLatin1(name)) : nullptr;
}

void SetPanelLabel(QWidget* panel, const char* name, const QString& text) {
  if (QLabel* label = PanelLabel(panel, name)) label->setText(text);
}

bool CombinationFieldNumber(QWidget* panel, const char* name, double& value) {
  auto* field = panel ? panel->findChild<MaskEdit*>(QString::fromLatin1(name)) : nullptr;
  if (!field) return false;
  const std::optional<Extended> number = TypedFieldNumber(field);
  if (!number) return false;
  value = double(*number);
  return true;
}

// ---- Plain rules -----------------------------------------------------------------------------------

int ScaleRowCount(QSize screen) { return PanelRowFactor(screen); }

QString ScaleText(double v) {
  int decimals = 0;
  if (v >= -100 && v <= 100)
    decimals = 3;
  else if (v >= -10000 && v <= 10000)
    decimals = 2;
  else if (v >= -100000 && v <= 100000)
    decimals = 1;
  return FixedText(v, decimals).rightJustified(10, QLatin1Char(' '));
}

QString SlopeLineEquationText(double m, double b) {
  const QString y = QStringLiteral("Y = ");
  if (m == 0) return y + FixedText(b, 1);
  if (b > 0) return y + FixedText(m, 1) + QStringLiteral("*X+") + FixedText(b, 1);
  if (b == 0) return y + FixedText(m, 1) + QStringLiteral("*X");
  return y + FixedText(m, 1) + QStringLiteral("*X") + FixedText(b, 1);
}

LineVectorCause LineVectorCauseOf(const QString& senderName) {
  if (senderName == QLatin1StringView("Scr_Richtung")) return LineVectorCause::Direction;
  if (senderName == QLatin1StringView("Scr_Stuetz")) return LineVectorCause::Support;
  return LineVectorCause::Line;
}

LineVectorValues LineVectorParts(double m, double b, double xa, double xb, double xc, LineVectorCause cause) {
  LineVectorValues v;
  v.xa = xa;
  v.ya = m * xa + b;
  switch (cause) {
    case LineVectorCause::Line:
      v.ex = xc;
      break;
    case LineVectorCause::Direction:
      v.ex = xb;
      break;
    case LineVectorCause::Support:
      v.ex = xa + xb;
      break;
  }
  v.ey = m * v.ex + b;
  v.bx = cause == LineVectorCause::Support ? xb : v.ex - xa;
  v.by = v.ey - v.ya;
  return v;
}

QPointF CombinationSum(QPointF a, QPointF b, double lambda, double mu) { return lambda * a + mu * b; }

CombinationStartValues CombinationStart() {
  CombinationStartValues v;
  v.a = QPointF(3, 10);
  v.b = QPointF(3, -6);
  v.s = QPointF(-3, -2);
  const double d = v.a.x() * v.b.y() - v.a.y() * v.b.x();
  if (d != 0) {
    v.lambda = (v.s.x() * v.b.y() - v.s.y() * v.b.x()) / d;
    v.mu = (v.a.x() * v.s.y() - v.a.y() * v.s.x()) / d;
  }
  return v;
}

const QList<PanelText>& LastPanelTexts() { return panelTextsLast; }

void RecordPanelTexts(const std::function<void()>& draw) {
  QList<PanelText> outer;
  std::swap(outer, panelTextsNow);
  draw();
  panelTextsLast = panelTextsNow;
  panelTextsNow = outer;
}
int PanelPaintCount() { return panelPaints; }

// ---- Axes ------------------------------------------------------------------------------------------

void DrawPanelAxes(Canvas& figure, int bottom) {
  GraphAxisColor = 0;
  if (!ShowAxes2D) return;
  PanelFigure f{figure};
  f.Pen(GraphAxisColor, 1);
  const auto name = [&](int x, int y, const QString& text) {
    figure.Font = PanelFont("MS Sans Serif", 8, true);
    figure.FontColor = GraphAxisColor;
    f.Text(x, y, text);
    figure.Font = PanelFont("MS Sans Serif", 8);
    figure.FontColor = 0;
    figure.Brush.Style = GdiBrushStyle::Clear;
  };
  const auto head = [&](std::array<QPoint, 3> corners) {
    figure.Brush.Style = GdiBrushStyle::Solid;
    figure.Brush.Color = GraphAxisColor;
    figure.Polygon(corners);
    figure.Brush.Style = GdiBrushStyle::Clear;
  };
  const int ox = Px(OriginX), oy = Px(OriginY);
  if (EqualScaling && OriginX >= 0 && OriginX <= DrawWidth) {
    f.Line(ox, 5, ox, bottom + 5);
    if (ShowAxisLabels) {
      head({QPoint(ox, 5), QPoint(ox - 4, 20), QPoint(ox + 4, 20)});
      name(ox + 8, 10, AxisNameY);
    }
  }
  if (EqualScaling && OriginY >= 4 && OriginY <= bottom) {
    f.Line(0, oy + 5, DrawWidth, oy + 5);
    if (ShowAxisLabels) {
      head({QPoint(DrawWidth, oy + 5), QPoint(DrawWidth - 15, oy), QPoint(DrawWidth - 15, oy + 8)});
      figure.Font = PanelFont("MS Sans Serif", 8);
      const int w = figure.TextWidth(AxisNameX);
      name(DrawWidth - 10 - w, oy - 15, AxisNameX);
    }
  }
}

// ---- The paint -------------------------------------------------------------------------------------

namespace {

// Step 4: the scale numbers on `scale` and the ticks on the figure; returns B.
int DrawPanelScale(Canvas& scale, PanelFigure& f, bool tangent) {
  const int rows = ScaleRowCount(CurrentScreenSize());
  scale.Pen = CanvasPen{};
  scale.Font = GraphFont();
  scale.FontColor = GraphFontColor;
  f.Pen(0, 1);
  int bottom = 0;
  for (int k = 0; k <= rows; ++k) {
    const double v = ViewYO - k * ViewHeight / 20;
    const double y = k * ViewHeight / ScaleY / 20 + 5;
    if (!tangent) f.Line(OriginX + 10, y, OriginX - 10, y);
    if (ShowScaleValues) {
      const QString text = ScaleText(v);
      const int h = scale.TextHeight();
      scale.TextOut(-4, Px(y - h / 2.0) + (k == 0 ? 5 : 0), text);
    }
    bottom = Px(y);
  }
  for (int k = 0; k <= 20; ++k) {
    const double v = ViewXL + k * ViewWidth / 20;
    const double column = k * ViewWidth / ScaleX / 20;
    // The tick stands in the column of its number (the composition adds the 45 pixels).
    if (!tangent) f.Line(column, OriginY + 13, column, OriginY - 7);
    if (ShowScaleValues && k % 2 == 0) {
      const QString text = ScaleText(v);
      const int w = scale.TextWidth(text) / 2;
      scale.TextOut(Px(column + 45 - w) - (k == 20 ? 5 : 0), bottom + 8, text);
    }
  }
  return bottom;
}

void DrawPanelFrame(PanelFigure& f) {
  f.Pen(kFrameGrey, 1);
  const int rows = ScaleRowCount(CurrentScreenSize());
  const int top = Px(5.0), bottom = f.bottom;
  (void)rows;
  f.Line(0, top, DrawWidth, top);
  f.Line(0, bottom, DrawWidth, bottom);
  const int right = Px(ViewWidth / ScaleX);
  f.Line(0, 5, 0, bottom);
  f.Line(right, 5, right, bottom);
  if (!ShowGrid) f.Line(right - 1, 5, right - 1, bottom);
}

bool PanelScaleUsable() { return ScaleX != 0 && ScaleY != 0 && std::isfinite(ScaleX) && std::isfinite(ScaleY); }

}  // namespace

void Scr_Faktor_SChange(QObject* sender) {
  if (VectorButtonRunning || !Form2 || !Form2->Pb_PaintBox1 || !Form2->Pb_PaintBox2) return;
  PaintPanelPicture(sender, Form2->Pb_PaintBox1->size(), Form2->Pb_PaintBox2->size(), Form2->Pb_PaintBox1->y());
  if (Form2) Form2->Pb_PaintBox1->update();
}

void PaintPanelPicture(QObject* sender, QSize box1, QSize box2, int top) {
  if (VectorButtonRunning || !PanelScaleUsable()) return;
  ComputeViewSize();  // the scale and the frame read the view's extent
  const bool combination = LinearCombinationMode != 0;
  const bool tangent = !combination && TangentCotangentMode != 0;
  const bool slope = !combination && !tangent && LineSlopeMode != 0;
  const bool lineVectors = !combination && !tangent && !slope && StraightLinesVectorsMode != 0;
  if (box1.isEmpty() || box2.isEmpty()) return;

  // The work bitmaps live for this paint only.
  QImage scaleImage(box1, kLayerFormat), figureImage(box2, kLayerFormat);
  const QPoint figureAt(45, top - 24), scaleAt(0, CompositeOffsetY);
  // The figure covers this part of the picture; the scale's pixels under it are never shown.
  const QRect figureCover = QRect(figureAt, box2).intersected(QRect(QPoint(0, 0), box1));
  ClearLayerOutside(scaleImage, GraphBackColor, figureCover.translated(-scaleAt));
  ClearLayer(figureImage, GraphBackColor);
  QList<PanelText> outer;
  std::swap(outer, panelTextsNow);  // a paint re-entered from a diagram records on its own
  bool drawn = true;
  int valuesHeight = 0, frameBottom = 0;
  {
    Canvas scale(&scaleImage), figureCanvas(&figureImage);
    figureCanvas.Font = PanelFont("MS Sans Serif", 8);
    PanelFigure f{figureCanvas, sender};
    try {
      f.bottom = DrawPanelScale(scale, f, tangent);
    } catch (...) {
      // The scale is guarded: a failure leaves it incomplete and the picture goes on.
    }
    valuesHeight = scale.TextHeight();
    frameBottom = f.bottom;
    scale.End();
    DrawPanelFrame(f);
    if (!tangent) {
      ShowAxes2D = ShowAxisLabels = 1;
      DrawPanelAxes(figureCanvas, f.bottom);
    }
    f.Pen(0, 1);
    if (combination) {
      if (QWidget* panel = PanelForm(kLinearCombinationPanel.ClassName())) drawn = DrawCombinationDiagram(f, panel);
    } else if (tangent) {
      if (QWidget* panel = PanelForm(kTangentCotangentPanel.ClassName())) DrawTangentDiagram(f, panel);
    } else if (slope) {
      if (QWidget* panel = PanelForm(kLineSlopePanel.ClassName())) DrawSlopeDiagram(f, panel);
    } else if (lineVectors) {
      if (QWidget* panel = PanelForm(kLineVectorsPanel.ClassName())) DrawLineVectorsDiagram(f, panel);
    }
  }
  if (!drawn) {
    panelTextsNow = outer;
    return;  // the picture on the screen stays as it was
  }
  EndGraphCanvases();
  // The picture: the scale, the figure over it, shown on the paint box and kept in the composite.
  const QSize shown(box1.width(), box1.height() - CompositeOffsetY);
  const QPoint compositeAt(0, top - 28 - CompositeOffsetY);
  const QSize kept(box1.width(), box1.height() + 4);
  if (LayerPixelRatio() == 1) {
    const PictureLayer pieces[] = {{&scaleImage, scaleAt, QPoint(0, 0), shown, true},
                                   {&figureImage, figureAt, QPoint(0, 0), box1, true}};
    const PictureLayer targets[] = {{&PaintBoxSurface, QPoint(0, 0), QPoint(0, 0), shown},
                                    {&CompositeLayer, compositeAt, QPoint(0, 0), kept}};
    ComposePicture(box1, GraphBackColor, pieces, targets);
  } else {
    QImage result(box1, kLayerFormat);
    ClearAndCopyLayer(result, GraphBackColor, scaleAt, scaleImage, QPoint(0, 0), shown);
    CopyLayer(result, figureAt, figureImage, QPoint(0, 0), box1);
    CopyLayer(PaintBoxSurface, QPoint(0, 0), result, QPoint(0, 0), shown);
    CopyLayer(CompositeLayer, compositeAt, result, QPoint(0, 0), kept);
  }
  panelTextsLast = panelTextsNow;
  panelTextsNow = outer;
  ++panelPaints;
  // The x values stand 8 rows below the frame's lower edge; the scroll bar goes below them.
  const int valuesBottom = CompositeOffsetY + frameBottom + 8 + valuesHeight;
  if (ShowScaleValues && valuesBottom != PanelScaleValuesBottom) {
    PanelScaleValuesBottom = valuesBottom;
    if (Form2) Form2->PlaceScrollBars();
  }
  if (lineVectors) WriteLineVectorLabels(PanelForm(kLineVectorsPanel.ClassName()), sender);
}

void Scr_Faktor_RChange(QObject* sender) {
  QWidget* panel = PanelForm(kLinearCombinationPanel.ClassName());
  if (auto* field = qobject_cast<MaskEdit*>(sender); field && panel) {
    if (!ReadFieldNumber(field)) return;
  }
  Scr_Faktor_SChange(sender);
}

void Btn_Vekt_DarstClick(QObject* sender) {
  VectorButtonRunning = 1;
  if (!TangentCotangentMode && !LineSlopeMode) {
    const CombinationStartValues start = CombinationStart();
    VectorAX = start.a.x();
    VectorAY = start.a.y();
    VectorBX = start.b.x();
    VectorBY = start.b.y();
    VectorCX = start.s.x();
    VectorCY = start.s.y();
    if (PanelForm(kLinearCombinationPanel.ClassName())) LinearCombinationFactors = {start.lambda, start.mu};
  }
  VectorButtonRunning = 0;
  if (GraphSteps().PaintContent) GraphSteps().PaintContent();
  Scr_Faktor_SChange(sender);
}

void Chb_Lin_AuswahlClick() {
  QWidget* panel = PanelForm(kLinearCombinationPanel.ClassName());
  if (!panel) return;
  SetPanelLabel(panel, "Lbl_Scr_R_1", QStringLiteral("Factor"));
  SetPanelLabel(panel, "Lbl_Scr_R_2", QStringLiteral("λ ="));
  SetPanelLabel(panel, "Lbl_Scr_R_3", FixedText(LinearCombinationFactors[0], 1));
  SetPanelLabel(panel, "Lbl_Scr_S_1", QStringLiteral("Factor"));
  SetPanelLabel(panel, "Lbl_Scr_S_2", QStringLiteral("μ ="));
  SetPanelLabel(panel, "Lbl_Scr_S_3", FixedText(LinearCombinationFactors[1], 1));
  const bool given = PanelChecked(panel, "Chb_Lin_Auswahl");
  // The labels hold numbers the panel itself wrote, never a user's text.
  const auto number = [panel](const char* label) {
    QLabel* l = PanelLabel(panel, label);
    return l ? NumberFromText(l->text().trimmed()).value_or(0) : 0.0;
  };
  auto* cx = panel->findChild<MaskEdit*>(QStringLiteral("Ed_CX"));
  auto* cy = panel->findChild<MaskEdit*>(QStringLiteral("Ed_CY"));
  if (given && cx && cy) {
    const double sx = number("Lbl_Vekt_CX"), sy = number("Lbl_Vekt_CY");
    SetNumberTextOrWhole(cx, FixedText(sx, 3), sx);
    SetNumberTextOrWhole(cy, FixedText(sy, 3), sy);
    AlignMaskEditTexts({cx, cy});
  }
  if (cx) cx->setVisible(given);
  if (cy) cy->setVisible(given);
  for (const char* name : {"Scr_Faktor_R", "Scr_Faktor_S", "Lbl_Vekt_CX", "Lbl_Vekt_CY", "Lbl_Scr_R_1", "Lbl_Scr_S_1",
                           "Lbl_Scr_R_2", "Lbl_Scr_S_2", "Lbl_Scr_R_3", "Lbl_Scr_S_3"})
    if (auto* control = panel->findChild<QWidget*>(QString::fromLatin1(name))) control->setVisible(!given);
}

// ---- Installation ----------------------------------------------------------------------------------

namespace {

void PanelSectionEnding() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QGuiApplication::overrideCursor())
    QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
  PresentLayers();
}

void AddPanelSection(int order, const char* name, quint8* flag, const char* panelClass, const char* bar) {
  PainterSection section;
  section.order = order;
  section.name = QString::fromLatin1(name);
  section.outcome = SectionOutcome::Ends;
  section.standardEnding = false;
  section.condition = [flag](const PaintCall& call) { return *flag != 0 && call.term == 0; };
  const QString cls = QString::fromLatin1(panelClass), barName = QString::fromLatin1(bar);
  section.run = [cls, barName](PaintCall&) {
    if (QWidget* panel = PanelForm(cls)) {
      if (auto* sender = panel->findChild<QScrollBar*>(barName)) Scr_Faktor_SChange(sender);
    }
    PanelSectionEnding();
  };
  AddPainterSection(std::move(section));
}

}  // namespace

void InstallVectorTopics() {
  RegisterGraphCommand(QStringLiteral("Scr_Faktor_SChange"), Scr_Faktor_SChange);
  RegisterGraphCommand(QStringLiteral("Scr_Faktor_RChange"), Scr_Faktor_RChange);
  RegisterGraphCommand(QStringLiteral("Btn_Vekt_DarstClick"), Btn_Vekt_DarstClick);
  RegisterGraphCommand(QStringLiteral("Chb_Lin_AuswahlClick"), [](QObject*) { Chb_Lin_AuswahlClick(); });
  RegisterGraphCommand(QStringLiteral("Btn_TextMouseMove"), [](QObject*) {
    if (!Form2) return;
    if (QToolButton* text = Form2->Button(QStringLiteral("Btn_Text")))
      text->setToolTip(ShowGraphText ? QStringLiteral("Hide text") : QStringLiteral("Show text"));
  });
  RegisterGraphCommand(QStringLiteral("Chb_DiagClick"), [](QObject*) {});
  RegisterGraphCommand(QStringLiteral("FormDeactivate"), [](QObject*) {});
  if (!GraphCommandRegistered(QStringLiteral("Chb_FuellClick")))
    RegisterGraphCommand(QStringLiteral("Chb_FuellClick"), [](QObject*) {
      if (GraphSteps().PaintContent) GraphSteps().PaintContent();
    });
  GraphSteps().VectorPicture = [] { Btn_Vekt_DarstClick(Form2.data()); };

  PainterSection combination;
  combination.order = 5;
  combination.name = QStringLiteral("LinearCombinationMode");
  combination.outcome = SectionOutcome::Ends;
  combination.standardEnding = false;
  combination.condition = [](const PaintCall& call) { return LinearCombinationMode != 0 && call.term == 0; };
  combination.run = [](PaintCall&) {
    if (QWidget* panel = PanelForm(kLinearCombinationPanel.ClassName()))
      RecordPanelTexts([panel] { DrawCombinationSection(panel); });
    PanelSectionEnding();
  };
  AddPainterSection(std::move(combination));
  AddPanelSection(6, "StraightLinesVectorsMode", &StraightLinesVectorsMode, kLineVectorsPanel.windowClass, "Scr_gerade1");
  AddPanelSection(7, "LineSlopeMode", &LineSlopeMode, kLineSlopePanel.windowClass, "Scr_Abschn");
  AddPanelSection(8, "TangentCotangentMode", &TangentCotangentMode, kTangentCotangentPanel.windowClass, "Scr_Tangens");
}

}  // namespace kv
