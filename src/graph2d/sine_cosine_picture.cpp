/*
 * Draws the teaching picture that links a unit circle to the sine and cosine curves, and keeps the
 * trigonometry panel in step with it. The scroll bar supplies an angle in whole degrees:
 * Scroll1Change turns it into panel texts and asks for a repaint, and the painter section then
 * reads the bar again, draws the fixed picture and lays the angle's construction over it. Geometry
 * is thought out in world units, with the circle at (-3.5, 3.5), the sine axis at height 3.5 and
 * the cosine axis at 1.5, then converted to pixels. The scale, origin, form, graph flags and
 * TrigPanelValues are shared state.
 */
#include "graph2d/sine_cosine_picture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <cmath>
#include <numbers>

#include "core/number_text.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"

namespace kv {

namespace {

constexpr double kSineCosinePi = std::numbers::pi;
constexpr TColor kSineBlack = 0, kSineGreen = 32768, kSineBlue = 16711680;

double SinePx(double x) { return x / ScaleX + OriginX; }
// The picture's rows use a fixed 5 in place of ScreenOffsetY.
double SinePy(double y) { return OriginY - y / ScaleY + 5; }
int SineNearest(double v) { return int(std::nearbyint(v)); }

// Sets all four pen attributes, so no width, dash or drawing mode carries over from the previous
// stroke. Leaving out the style ends a dashed run.
void SineSetPen(Canvas& canvas, TColor colour, int width, GdiPenStyle style = GdiPenStyle::Solid) {
  canvas.Pen.Color = colour;
  canvas.Pen.Width = width;
  canvas.Pen.Style = style;
  canvas.Pen.Mode = PenMode::Copy;
}

// Takes pixels, not world units; callers convert with SinePx and SinePy first.
void SineLine(double x1, double y1, double x2, double y2) {
  MovetoLn(x1, y1);
  LinetoLn(x2, y2);
}

// The quarter arc of radius r around the world point (-1.5, 3.5), counter-clockwise from the west
// towards the vertical x = -pi/2.
void SineTransferArc(Canvas& canvas, double r) {
  // The first four values box the whole circle, the last four give the points where the arc starts
  // and stops. For r = 2 the box spans x from -3.5 to 0.5 and y from 1.5 to 5.5, and the arc falls
  // from (-3.5, 3.5) to about height 1.5. Stopping at -pi/2 instead of the centre's -1.5 makes it
  // end on the drawn vertical axis.
  canvas.Arc(SineNearest(SinePx(-1.5 - r)), SineNearest(SinePy(3.5 + r)), SineNearest(SinePx(-1.5 + r)), SineNearest(SinePy(3.5 - r)),
             SineNearest(SinePx(-1.5 - r)), SineNearest(SinePy(3.5)), SineNearest(SinePx(-kSineCosinePi / 2)), SineNearest(SinePy(3.5 - r)));
}

// Arms down at the tip (an arrow pointing up) or arms up (pointing down).
void SineArrowHead(SineCosinePoint tip, bool pointsUp) {
  // Pixel y grows downwards, so a positive dy puts the arms below the tip.
  const double dy = pointsUp ? 10 : -10;
  SineLine(tip.x, tip.y, tip.x - 5, tip.y + dy);
  SineLine(tip.x, tip.y, tip.x + 5, tip.y + dy);
}

// The fixed picture: unit circle, labels, axes, arcs, level lines and the two curves.
void DrawFixedPicture(Canvas& canvas) {
  // A clear brush keeps the circle from being filled over what is already drawn.
  canvas.Brush.Style = GdiBrushStyle::Clear;
  const int cx = SineNearest(SinePx(-3.5)), cy = SineNearest(SinePy(3.5));
  SineSetPen(canvas, kSineBlack, 2);
  canvas.Ellipse(SineNearest(cx + 1 / ScaleX), SineNearest(cy - 1 / ScaleY), SineNearest(cx - 1 / ScaleX), SineNearest(cy + 1 / ScaleY));
  SineSetPen(canvas, kSineBlack, 1);

  QFont font = GraphFont();
  font.setPointSize(10);
  font.setBold(true);
  font.setItalic(false);
  font.setUnderline(false);
  canvas.Font = font;
  canvas.FontColor = kSineBlack;
  const QString one = QStringLiteral("1"), minusOne = QStringLiteral("-1"), zero = QStringLiteral("0");
  canvas.TextOut(SineNearest(cx + 1 / ScaleX) + 10, cy - 15, one);
  canvas.TextOut(SineNearest(cx - 1 / ScaleX) - 20, cy - 15, minusOne);
  canvas.TextOut(cx + 10, SineNearest(cy - 1 / ScaleY) - 20, one);
  canvas.TextOut(cx + 10, SineNearest(cy + 1 / ScaleY) + 15, minusOne);
  const double axisX = SinePx(-kSineCosinePi / 2);
  canvas.TextOut(SineNearest(axisX - 15), SineNearest(cy - 1 / ScaleY) - 15, one);
  canvas.TextOut(SineNearest(axisX + 10), SineNearest(SinePy(3.5) + 5), zero);
  canvas.TextOut(SineNearest(axisX - 15), SineNearest(OriginY - 2.5 / ScaleY) - 15, one);
  canvas.TextOut(SineNearest(axisX + 10), SineNearest(OriginY - 1.5 / ScaleY) + 10, zero);

  const QString pi(QChar(0x03c0));
  const QString half = pi + QStringLiteral("/2"), threeHalves = QStringLiteral("3") + pi + QStringLiteral("/2"),
                twoPi = QStringLiteral("2") + pi;
  // The curves' vertical axis at x = -pi/2 stands for angle 0, so each label is a quarter turn
  // ahead of its x: pi/2 sits at x = 0 and 2 pi at x = 3 pi/2.
  canvas.TextOut(SineNearest(OriginX) + 10, cy + 5, half);
  canvas.TextOut(SineNearest(SinePx(kSineCosinePi / 2) + 20), cy + 5, pi);
  canvas.TextOut(SineNearest(SinePx(kSineCosinePi) + 5), cy + 5, threeHalves);
  canvas.TextOut(SineNearest(SinePx(3 * kSineCosinePi / 2) + 5), cy + 5, twoPi);
  // This bypasses SinePy and its extra 5, so adding 10 puts the labels 5 pixels below the cosine
  // axis, matching the cy + 5 of the sine row.
  const int cosineMarks = SineNearest(OriginY - 1.5 / ScaleY) + 10;
  canvas.TextOut(SineNearest(OriginX) + 20, cosineMarks, half);
  canvas.TextOut(SineNearest(SinePx(kSineCosinePi / 2) + 5), cosineMarks, pi);
  canvas.TextOut(SineNearest(SinePx(kSineCosinePi) + 5), cosineMarks, threeHalves);
  canvas.TextOut(SineNearest(SinePx(3 * kSineCosinePi / 2) + 5), cosineMarks, twoPi);

  SineSetPen(canvas, kSineBlack, 2);
  SineArrowHead({axisX, double(SineNearest(SinePy(4.75)))}, true);
  // Arrow heads at the right ends of the sine axis (3.5) and the cosine axis (1.5).
  for (double level : {3.5, 1.5}) {
    const double tx = SinePx(5), ty = SineNearest(SinePy(level));
    SineLine(tx, ty, tx - 10, ty + 5);
    SineLine(tx, ty, tx - 10, ty - 5);
  }

  SineSetPen(canvas, kSineBlack, 1);
  SineLine(axisX, cy, SinePx(5), cy);
  SineSetPen(canvas, kSineBlack, 1, GdiPenStyle::Dash);
  SineLine(cx, SineNearest(SinePy(4.75)), cx, SineNearest(SinePy(2.0)));
  SineSetPen(canvas, kSineBlack, 1);
  for (double x : {-kSineCosinePi / 2, 0.0, kSineCosinePi / 2, kSineCosinePi, 3 * kSineCosinePi / 2}) SineLine(SinePx(x), SineNearest(SinePy(4.75)), SinePx(x), SineNearest(SinePy(-0.5)));
  SineLine(axisX, SineNearest(SinePy(1.5)), SinePx(5), SineNearest(SinePy(1.5)));

  SineSetPen(canvas, kSineBlue, 2);
  SineTransferArc(canvas, 1);
  SineSetPen(canvas, kSineBlack, 1, GdiPenStyle::Dash);
  SineTransferArc(canvas, 2);
  SineTransferArc(canvas, 3);
  SineLine(SinePx(-3.5), SineNearest(SinePy(4.5)), SinePx(5), SineNearest(SinePy(4.5)));
  SineLine(axisX, SineNearest(SinePy(0.5)), SinePx(5), SineNearest(SinePy(0.5)));
  SineLine(SinePx(-3.5), SineNearest(SinePy(2.5)), SinePx(5), SineNearest(SinePy(2.5)));

  SineSetPen(canvas, kSineGreen, 2);
  MovetoLn(axisX, SineNearest(SinePy(3.5)));
  // An angle a is plotted at x = a - pi/2, so sin(a) becomes cos(x) and, in the blue curve below,
  // cos(a) becomes -sin(x). The range starts 0.2 left of the axis and runs a little past 3 pi/2,
  // about 4.71, where the full turn ends.
  for (double x = -kSineCosinePi / 2 - 0.2; x < 4.9; x += 0.01) LinetoLn(SinePx(x), SineNearest(SinePy(3.5 + std::cos(x))));
  SineSetPen(canvas, kSineBlue, 2);
  MovetoLn(axisX, SineNearest(SinePy(2.5)));
  for (double x = -kSineCosinePi / 2 - 0.2; x < 4.9; x += 0.01) LinetoLn(SinePx(x), SineNearest(SinePy(1.5 - std::sin(x))));
  SineSetPen(canvas, kSineBlack, 1);
}

// Falls back to 0 degrees when the form or its scroll bar is absent, so the picture can still be
// drawn.
int ScrollAngle() {
  if (!Form2) return 0;
  const auto* scroll = Form2->findChild<QScrollBar*>(QStringLiteral("Scroll_1"));
  return scroll ? scroll->value() : 0;
}

// A missing form or label is skipped silently; the name must match the label's object name
// exactly.
void SetPanelText(const char* name, const QString& text) {
  if (!Form2) return;
  if (auto* label = Form2->findChild<QLabel*>(QString::fromLatin1(name))) label->setText(text);
}

// No angle is handed to the repaint, because the painter section reads the scroll bar itself.
// Texts and picture agree as long as the bar does not move in between.
void Scroll1Change() {
  const int degrees = ScrollAngle();
  const TrigonometryTexts texts = TrigonometryTextsOf(degrees);
  SetPanelText("Lbl_Grad", texts.degree);
  SetPanelText("Lbl_Bogen", texts.radian);
  SetPanelText("Lbl_Sinus", texts.sine);
  SetPanelText("Lbl_Cosinus", texts.cosine);
  SetPanelText("Lbl_Tangens", texts.tangent);
  SetPanelText("Lbl_Cotangens", texts.cotangent);
  // The picture is drawn whole: parts erased by drawing them again would leave ghosts after a zoom.
  if (GraphSteps().PaintContent) GraphSteps().PaintContent();
}

// Only the panel's own button hides the panel and brings up the button that reopens it. Any other
// sender, or null, leaves visibility alone but still clears the stored marks and repaints.
void Btn_EinblendClick(QObject* sender) {
  if (!Form2) return;
  if (sender != nullptr && sender == Form2->Control(QStringLiteral("Btn_Einblend"))) {
    if (Form2->Pan_Trigon) Form2->Pan_Trigon->hide();
    if (QToolButton* again = Form2->Button(QStringLiteral("Btn_Einblenden"))) again->show();
  }
  TrigPanelValues = {};
  // Cone and pyramid sections only need the repaint; going through Scroll1Change would overwrite
  // the panel labels with sine and cosine texts.
  if (ConeSectionGraph || PyramidSectionGraph) {
    if (GraphSteps().PaintContent) GraphSteps().PaintContent();
    return;
  }
  Scroll1Change();
}

// One button reopens different panels: Pan_Bedien in LawOfGreatNumbersMode, otherwise Pan_Trigon
// for the three graphs that use it. It hides itself afterwards in either case.
void Btn_EinblendenClick(QObject*) {
  if (!Form2) return;
  if (LawOfGreatNumbersMode) {
    if (Form2->Pan_Bedien) Form2->Pan_Bedien->show();
  } else {
    GraphCanvas().Pen.Mode = PenMode::Copy;
    if ((SineCosineGraph || ConeSectionGraph || PyramidSectionGraph) && Form2->Pan_Trigon) Form2->Pan_Trigon->show();
    // The command is run only if it has been registered, since it is not among those installed
    // here.
    if (LineSlopeMode && GraphCommandRegistered(QStringLiteral("Scr_Faktor_SChange")))
      RunGraphCommand(QStringLiteral("Scr_Faktor_SChange"), Form2.data());
  }
  if (QToolButton* again = Form2->Button(QStringLiteral("Btn_Einblenden"))) again->hide();
}

}  // namespace

TrigonometryTexts TrigonometryTextsOf(int degrees) {
  const Extended r = Extended(degrees) * std::numbers::pi_v<Extended> / 180;
  const Extended c = std::cos(r), s = std::sin(r);
  const auto fixed = [](Extended v) { return FixedText(v, 5, 8); };
  const QString notDefined = QStringLiteral("Not defined");
  TrigonometryTexts t;
  t.degree = IntegerText(degrees) + QChar(0x00b0);
  t.radian = fixed(r);
  t.sine = fixed(s);
  t.cosine = fixed(c);
  // The poles are tested on the whole degrees because the rounded pi keeps the computed cosine at
  // 90 from being exactly zero, and the quotient would show as a huge number. The cases listed
  // here and for the cotangent cover 0 to 360 degrees.
  t.tangent = degrees == 90 || degrees == 270 ? notDefined : fixed(s / c);
  t.cotangent = degrees == 0 || degrees == 180 || degrees == 360 ? notDefined : fixed(c / s);
  return t;
}

// Draws the construction for one angle over the fixed picture and records its points in
// TrigPanelValues. Most marks are pixel positions, but PrevArcGap and PrevAngleMark are in world
// units, the latter as an offset from the circle's centre with y upwards.
void DrawSineCosineAngle(int degrees) {
  Canvas& canvas = GraphCanvas();
  canvas.Brush.Style = GdiBrushStyle::Clear;
  const double r = degrees * kSineCosinePi / 180, c = std::cos(r), s = std::sin(r);
  const double cx = SineNearest(SinePx(-3.5)), cy = SineNearest(SinePy(3.5));
  const SineCosinePoint p{cx + c / ScaleX, cy - s / ScaleY};
  SineCosineMarks& marks = TrigPanelValues;

  SineSetPen(canvas, kSineBlack, 1);
  SineLine(cx, cy, p.x, p.y);
  SineSetPen(canvas, kSineGreen, 2);
  SineLine(p.x, p.y, p.x, cy);
  SineSetPen(canvas, kSineBlue, 2);
  SineLine(p.x, cy, cx, cy);
  marks.PrevCosineFoot = {p.x, cy};
  // The arc around (-1.5, 3.5) has radius 1 + gap = 2 - c, so it starts at the cosine's foot and
  // comes down at height 1.5 + c, the cosine measured from its own axis. At 60 degrees c = 0.5,
  // gap = 0.5, the radius is 1.5 and the arc ends at height 2.
  const double gap = std::fabs(1 - c);
  canvas.Arc(SineNearest(SinePx(-2.5 - gap)), SineNearest(SinePy(4.5 + gap)), SineNearest(SinePx(-0.5 + gap)), SineNearest(SinePy(2.5 - gap)),
             SineNearest(SinePx(-2.5 - gap)), SineNearest(SinePy(3.5)), SineNearest(SinePx(-kSineCosinePi / 2)), SineNearest(SinePy(2.5 - gap)));
  marks.PrevArcGap = gap;
  marks.PrevRadiusEnd = p;

  SineSetPen(canvas, kSineBlack, 1);
  canvas.Arc(SineNearest(cx - 0.3 / ScaleX), SineNearest(cy - 0.3 / ScaleY), SineNearest(cx + 0.3 / ScaleX),
             SineNearest(cy + 0.3 / ScaleY), SineNearest(cx + 0.3 / ScaleX), int(cy), SineNearest(cx + 0.3 * c / ScaleX),
             SineNearest(cy - 0.3 * s / ScaleY));
  marks.PrevAngleMark = {0.3 * c, 0.3 * s};

  const double y0 = SinePy(3.5);
  SineSetPen(canvas, kSineGreen, 2);
  marks.SineLineStart = p;
  // The arrow stands at the angle's place on the curve: 90 degrees gives x = 0, with its top at
  // height 4.5.
  marks.SineArrowTop = {double(SineNearest(SinePx(r - kSineCosinePi / 2))), p.y};
  marks.SineArrowFoot = {marks.SineArrowTop.x, cy};
  SineLine(p.x, p.y, marks.SineArrowTop.x, marks.SineArrowTop.y);
  SineLine(marks.SineArrowTop.x, marks.SineArrowTop.y, marks.SineArrowFoot.x, marks.SineArrowFoot.y);
  // A smaller pixel y is higher up, so this holds for a sine of zero or more. The two heads point
  // away from each other, and both flip when the value is negative.
  const bool sineUp = y0 >= marks.SineArrowTop.y;
  SineArrowHead(marks.SineArrowTop, sineUp);
  SineArrowHead(marks.SineArrowFoot, !sineUp);

  const double y1 = SinePy(1.5);
  SineSetPen(canvas, kSineBlue, 2);
  // 2.5 - gap equals 1.5 + c, the height where the transfer arc meets the vertical axis, so the
  // level line continues the arc without a step.
  marks.CosineLineStart = {SinePx(-kSineCosinePi / 2), SinePy(2.5 - gap)};
  marks.CosineArrowTop = {double(SineNearest(SinePx(r - kSineCosinePi / 2))), marks.CosineLineStart.y};
  marks.CosineArrowFoot = {marks.CosineArrowTop.x, y1};
  SineLine(marks.CosineLineStart.x, marks.CosineLineStart.y, marks.CosineArrowTop.x, marks.CosineArrowTop.y);
  SineLine(marks.CosineArrowTop.x, marks.CosineArrowTop.y, marks.CosineArrowFoot.x, marks.CosineArrowFoot.y);
  const bool cosineUp = y1 >= marks.CosineArrowTop.y;
  SineArrowHead(marks.CosineArrowTop, cosineUp);
  SineArrowHead(marks.CosineArrowFoot, !cosineUp);

  // The unchanging lines over the moving parts.
  SineSetPen(canvas, kSineBlack, 1);
  canvas.Ellipse(SineNearest(cx + 1 / ScaleX), SineNearest(cy - 1 / ScaleY), SineNearest(cx - 1 / ScaleX), SineNearest(cy + 1 / ScaleY));
  const double axis = SineNearest(SinePy(3.5));
  SineSetPen(canvas, kSineBlack, 1, GdiPenStyle::Dash);
  SineLine(SinePx(-5), axis, SinePx(-2.5), axis);
  // At 0 and 360 degrees the sine's level line lies on the axis itself. This stretch is then drawn
  // green, or the dashed axis would cover it.
  const bool zero = degrees == 0 || degrees == 360;
  if (zero)
    SineSetPen(canvas, kSineGreen, 2);
  SineLine(SinePx(-2.5), axis, SinePx(-kSineCosinePi / 2), axis);
  SineSetPen(canvas, kSineBlack, 1);
  SineLine(SinePx(-kSineCosinePi / 2), axis, SinePx(5), axis);
  SineSetPen(canvas, kSineBlack, 1, GdiPenStyle::Dash);
  SineLine(cx, SineNearest(SinePy(4.75)), cx, SineNearest(SinePy(2)));
  SineSetPen(canvas, kSineBlack, 2);
  SineLine(SinePx(-kSineCosinePi / 2), SineNearest(SinePy(4.75)), SinePx(-kSineCosinePi / 2), SineNearest(SinePy(-0.5)));
  SineSetPen(canvas, kSineBlack, 1);
  for (double x : {0.0, kSineCosinePi / 2, kSineCosinePi, 3 * kSineCosinePi / 2}) SineLine(SinePx(x), SineNearest(SinePy(4.75)), SinePx(x), SineNearest(SinePy(-0.5)));
  SineSetPen(canvas, kSineBlack, 2);
  SineLine(SinePx(-kSineCosinePi / 2), SineNearest(SinePy(1.5)), SinePx(5), SineNearest(SinePy(1.5)));
  // The fixed arcs of radius 1, 2 and 3 belong to cosines 1, 0 and -1. When the angle hits one of
  // these, the moving arc coincides with it, so that arc is drawn in solid blue instead of being
  // covered by black dashes.
  const bool solid[3] = {zero, degrees == 90 || degrees == 270, degrees == 180};
  for (int i = 0; i < 3; ++i) {
    if (solid[i])
      SineSetPen(canvas, kSineBlue, 2);
    else
      SineSetPen(canvas, kSineBlack, 1, GdiPenStyle::Dash);
    SineTransferArc(canvas, i + 1);
  }
  SineSetPen(canvas, kSineBlack, 1, GdiPenStyle::Dash);
  SineLine(SinePx(-3.5), SineNearest(SinePy(4.5)), SinePx(5), SineNearest(SinePy(4.5)));
  SineLine(SinePx(-kSineCosinePi / 2), SineNearest(SinePy(0.5)), SinePx(5), SineNearest(SinePy(0.5)));
  SineLine(SinePx(-3.5), SineNearest(SinePy(2.5)), SinePx(5), SineNearest(SinePy(2.5)));
  SineSetPen(canvas, kSineBlack, 2);
  SineLine(SinePx(-kSineCosinePi / 2), axis, SinePx(5), axis);
  SineSetPen(canvas, kSineBlack, 1);
}

// Hooks the picture into the painter and registers the scroll step and both button commands; none
// of them is reachable before this has run.
void InstallSineCosinePicture() {
  PainterSection section;
  section.order = 29;
  section.name = QStringLiteral("SineCosineGraph");
  section.outcome = SectionOutcome::Ends;
  // With the standard ending off, run has to present the layers and end the canvases itself.
  section.standardEnding = false;
  section.condition = [](const PaintCall&) { return SineCosineGraph != 0; };
  section.run = [](PaintCall&) {
    DrawFixedPicture(GraphCanvas());
    DrawSineCosineAngle(ScrollAngle());
    // The cast guards against a run without a GUI application, where there is no cursor to ask
    // for. The override is changed, not removed, so restoring it remains with the code that set
    // it.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QGuiApplication::overrideCursor())
      QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
    PresentLayers();
    EndGraphCanvases();
  };
  AddPainterSection(std::move(section));
  GraphSteps().Scroll1Change = Scroll1Change;
  RegisterGraphCommand(QStringLiteral("Btn_EinblendClick"), Btn_EinblendClick);
  RegisterGraphCommand(QStringLiteral("Btn_EinblendenClick"), Btn_EinblendenClick);
}

}  // namespace kv
