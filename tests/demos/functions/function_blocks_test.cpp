#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <cmath>

#include "analysis/parabola_line_window.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "demos/blocks/block_fixture.h"
#include "demos/demonstration_painter.h"
#include "demos/functions/bell_curve_panel.h"
#include "demos/functions/cycloid_panel.h"
#include "demos/functions/function_demos.h"
#include "demos/functions/hypocycloid_panel.h"
#include "demos/functions/logarithm_panel.h"
#include "demos/functions/logistic_cobweb_panel.h"
#include "demos/functions/logistic_sequence_panel.h"
#include "demos/functions/parabola_line_panel.h"
#include "demos/functions/polynomial_points_panel.h"
#include "demos/functions/rolling_curves.h"
#include "demos/functions/sine_cosine_panel.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_registries.h"
#include "graph2d/parametric_painter.h"

namespace kv {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr TColor kFirst = 0x2080E0, kSecond = 0xC04010, kThird = 0x10A060;

// The function demonstrations on the offscreen layer, with their real panels and the hidden parabola
// window calculating.
class FunctionBlocksTest : public testing_support::BlockTest {
 protected:
  void SetUp() override {
    BlockTest::SetUp();
    RegisterFunctionDemonstrations();
    for (int section : {74, 75, 79, 80, 81, 109, 110}) {
      SectionStyles[size_t(section)].Colours[1] = kFirst;
      SectionStyles[size_t(section)].Colours[2] = kSecond;
      SectionStyles[size_t(section)].Colours[3] = kThird;
    }
    SlotNumbers = {QStringLiteral("0")};
    // The column walk of the curves over the same 600 columns.
    DrawWidth = 600;
    DrawHeight = 420;
    OriginTopY = OriginY * ScaleY;
  }
  void TearDown() override {
    for (QWidget* w : std::initializer_list<QWidget*>{Form266, Form267, Form271, Form272, Form295, Form306, Form307,
                                                      Form312, Form313, Form80})
      delete w;
    for (int n : {27, 28, 29, 57, 58, 63, 64}) RegisterDemonstration(n, {});
    BlockTest::TearDown();
  }
  template <class T>
  T* Open(QPointer<T>& form, int demo) {
    DemoNumber = quint8(demo);
    DemoActive = 1;
    form = new T();
    return form.data();
  }
  void Points(std::initializer_list<QPointF> points) {
    int k = 1;
    for (const QPointF& p : points) {
      DemoPointX[size_t(k)] = p.x();
      DemoPointY[size_t(k)] = p.y();
      ++k;
    }
  }
  QString At(int y, int x = 20) const {
    for (const Written& w : written_)
      if (w.x == x && w.y == y) return w.text;
    return {};
  }
  bool Near(double x, double y, TColor colour, int radius = 2) const {
    return Ink(QPoint(DemoSx(x), DemoSy(y)), colour, radius);
  }
  void DrawRolling() {
    written_.clear();
    ObjectLayer.fill(Qt::white);
    if (DemoNumber == kDemoCycloid) GraphSteps().DrawCycloid();
    if (DemoNumber == kDemoHypocycloid) GraphSteps().DrawHypocycloid();
  }
};

TEST_F(FunctionBlocksTest, TwoParabolasShowEquationsAreasZerosAndIntersections) {
  CreateFormOnce(Form80);
  TForm295* panel = Open(Form295, kDemoParabolaLine);
  Points({{0, -1.6}, {0, 0.8}, {-4, 4}, {-3, -3}});
  Draw();
  EXPECT_EQ(DemoPointCount, 2);
  EXPECT_EQ(panel->Label1->text(), "0.1");
  EXPECT_EQ(panel->Label3->text(), "-0.2");
  EXPECT_EQ(At(20), "f1(x) = 0.1*X^2-1.6");
  EXPECT_TRUE(Line("f2(x) = ") == "f2(x) = -0.2*X^2+0.8");
  EXPECT_EQ(Line("Area between x-axis and parabola 1"), "Area between x-axis and parabola 1 I1 = 8.533 SU");
  EXPECT_EQ(Line("Area between x-axis and parabola 2"), "Area between x-axis and parabola 2 I2 = 2.133 SU");
  // 0.1x² − 1.6 = −0.2x² + 0.8 at x² = 8, y = −0.8.
  const double x = std::sqrt(8.0);
  EXPECT_TRUE(Near(x, -0.8, clRed));
  EXPECT_TRUE(Near(-x, -0.8, clRed));
  EXPECT_TRUE(Labels().contains("IP 1"));
  EXPECT_TRUE(Labels().contains("IP 2"));
  for (double z : {-4.0, 4.0, -2.0, 2.0}) EXPECT_TRUE(Near(z, 0, clGreen)) << z;
  EXPECT_EQ(Labels().count("Z"), 4);
  EXPECT_GT(Colour(kFirst), 0);
  EXPECT_GT(Colour(kSecond), 0);

  // "Text" off: no marks, the value texts stay.
  panel->Chb_Bez->setChecked(false);
  Draw();
  EXPECT_FALSE(Near(-4, 0, clGreen));
  EXPECT_EQ(Labels().count("Z"), 0);
  EXPECT_EQ(At(20), "f1(x) = 0.1*X^2-1.6");
}

TEST_F(FunctionBlocksTest, FlatParabolaAndVerticalTwoPointLine) {
  CreateFormOnce(Form80);
  TForm295* panel = Open(Form295, kDemoParabolaLine);
  Points({{1, 2}, {0, 0.8}, {-4, 4}, {-3, -3}});
  panel->Scr_Parab_Streck->setValue(0);
  Draw();
  EXPECT_EQ(DemoParabolaCoeffs[0], 0);
  EXPECT_EQ(DemoParabolaCoeffs[2], 2);
  EXPECT_EQ(Line("Area between x-axis and parabola 1"), "");
  // Right of the value texts: at x = -5 the line runs between two of their rows, where lines stop.
  EXPECT_TRUE(Near(5, 2, kFirst, 1));

  panel->Rb_Gerade_2P->setChecked(true);
  Points({{1, 2}, {1, 5}, {-4, 4}, {-3, -3}});
  Draw();
  EXPECT_EQ(DemoPointCount, 4);
  EXPECT_EQ(DemoParabolaCoeffs[1], 10000);
  EXPECT_TRUE(Texts().isEmpty()) << Texts().join('|').toStdString();
}

TEST_F(FunctionBlocksTest, SineParametersAtStartAndWithBothCurves) {
  TForm271* panel = Open(Form271, kDemoSineCosineParameters);
  Draw();
  EXPECT_EQ(Texts(), QStringList({"Y = a*sin(b*x+c)+d", "Y = 2.00*SIN(2.00*X+0.00)+0.00", "Value range [-2.00; 2.00]",
                                  "Period (degrees) = 180.00 °", "Period (radian) = 3.14 = 1.00*PI"}));
  EXPECT_EQ(panel->Label1->text(), "a = 2.00");
  // y = 2·sin(2x) peaks at x = π/4.
  EXPECT_TRUE(Near(kPi / 4, 2, kFirst));
  EXPECT_EQ(Colour(kSecond), 0);

  panel->Scr_Param_b->setValue(0);
  Draw();
  EXPECT_EQ(Texts().size(), 2);

  panel->Scr_Param_b->setValue(200);
  panel->Rb_Beide->setChecked(true);
  Draw();
  EXPECT_EQ(At(20), "Sine:");
  EXPECT_EQ(At(300), "Cosine:");
  EXPECT_EQ(At(320), "Y = a*cos(b*x+c)+d");
  EXPECT_EQ(At(400), "Period (radian) = 3.14 = 1.00*PI");
  EXPECT_GT(Colour(kSecond, QRect(20, 300, 250, 115)), 0);
  EXPECT_EQ(Colour(kFirst, QRect(20, 300, 250, 115)), 0);
  EXPECT_TRUE(Near(0, 2, kSecond));  // 2·cos(0)
}

TEST_F(FunctionBlocksTest, LogarithmAtStartAndWithBaseOne) {
  TForm272* panel = Open(Form272, kDemoLogarithmicFunction);
  Draw();
  EXPECT_EQ(At(20), "Y = log");
  EXPECT_EQ(At(50), "Definition range: X > 0");
  // The base is set as a subscript after "log", clear of its "g", and the argument follows it.
  ASSERT_EQ(written_.size(), 4u);
  const Written &base = written_[1], &argument = written_[2];
  EXPECT_EQ(base.text, "0.20");
  EXPECT_EQ(argument.text, "(0.10*X)+0.10");
  QImage log(200, 60, QImage::Format_RGB32), subscript(200, 60, QImage::Format_RGB32);
  int baseWidth = 0;
  for (QImage* image : {&log, &subscript}) {
    image->fill(Qt::white);
    Canvas canvas(image);
    canvas.Font.setBold(true);
    canvas.Brush.Style = GdiBrushStyle::Clear;
    if (image == &log) {
      canvas.TextOut(20, 20, "Y = log");
    } else {
      canvas.TextOut(base.x, base.y, base.text);
      baseWidth = canvas.TextWidth(base.text);
    }
  }
  EXPECT_GT(base.y, 20);
  const auto inked = [](const QImage& image, int x, int y) { return image.pixel(x, y) != qRgb(255, 255, 255); };
  int touching = 0;
  for (int y = 1; y < 59; ++y) {
    for (int x = 1; x < 199; ++x) {
      if (!inked(subscript, x, y)) continue;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) touching += inked(log, x + dx, y + dy);
    }
  }
  EXPECT_EQ(touching, 0) << "the base touches \"log\"";
  EXPECT_GE(argument.x, base.x + baseWidth);
  EXPECT_EQ(argument.y, 20);
  EXPECT_EQ(panel->Label127->text(), "0.20");
  // log_0.2(0.1·x) + 0.1 at x = 10 is 0.1; nothing left of the y-axis.
  EXPECT_TRUE(Near(10, 0.1, kFirst));
  EXPECT_EQ(Colour(kFirst, QRect(0, 0, DemoSx(0) - 1, 420)), 0);

  panel->Scr_Param_Log_a->setValue(100);
  Draw();
  EXPECT_EQ(Texts(), QStringList({"Function not defined "}));
  EXPECT_EQ(Colour(kFirst), 0);
}

TEST_F(FunctionBlocksTest, BellCurveMarksItsExtremumAndInflectionPoints) {
  TForm306* panel = Open(Form306, kDemoBellCurve);
  panel->Chb_Punkte->setChecked(true);
  Draw();
  EXPECT_EQ(At(20), "Bell-shaped curve");
  EXPECT_EQ(At(40), "f(x) = 6.000*e^(-(0.100*x)^2)");
  EXPECT_EQ(At(80), "Max (0.000 / 6.000 )");
  EXPECT_EQ(At(100), "IP1 (-7.071 / 3.639 )");
  EXPECT_EQ(At(120), "IP2 (7.071 / 3.639 )");
  EXPECT_TRUE(Near(7.071, 3.639, clRed));
  EXPECT_TRUE(Near(0, 6, kFirst));

  panel->Scr_B->setValue(-60);
  Draw();
  EXPECT_TRUE(At(80).startsWith("Min ("));
  EXPECT_TRUE(At(100).contains("/ -3.639"));

  panel->Scr_A->setValue(0);
  Draw();
  EXPECT_EQ(Texts(), QStringList({"y = -6.000"}));
}

// Zoomed out to x -30 … 30, a = 0.1, b = 8: the curve goes on beyond |x| 20 as 8·e^(-(0.1x)²) (mpmath:
// 0.0972414 at 21, 0.0154436 at 25), with no drop to 0 at 20.
TEST_F(FunctionBlocksTest, BellCurveGoesOnBeyondTwenty) {
  TForm306* panel = Open(Form306, kDemoBellCurve);
  panel->Scr_B->setValue(80);
  ScaleX = 0.1;
  ScaleY = 0.01;
  ViewXL = -30;
  OriginTopY = OriginY * ScaleY;
  Draw();
  const auto top = [this](double x) {
    const int column = DemoSx(x);
    for (int row = 0; row < ObjectLayer.height(); ++row)
      if (Ink(QPoint(column, row), kFirst, 0)) return row;
    return -1;
  };
  for (const double x : {-25.0, -21.0, 21.0, 25.0}) {
    SCOPED_TRACE(x);
    const double y = 8 * std::exp(-(0.1 * x) * (0.1 * x));
    EXPECT_NEAR(top(x), DemoSy(y), 1);
  }
  EXPECT_NEAR(top(21), DemoSy(0.0972414), 1);
  EXPECT_LT(top(20.5), DemoSy(0) - 8) << "no drop to the axis after 20";
}

TEST_F(FunctionBlocksTest, PolynomialThroughTheDraggedPoints) {
  TForm307* panel = Open(Form307, kDemoPolynomialsII);
  struct Case {
    int degree;
    std::initializer_list<QPointF> points;
    QStringList head;
  } cases[] = {
      {2, {{0, 1}, {1, 0}, {2, 1}}, {"f(x) = 1*X^2-2*X+1", "P1 (0.000 / 1.000)"}},
      {1, {{0, 1}, {2, 5}}, {"f(x) = 2*X+1", "P1 (0.000 / 1.000)"}},
      {2, {{0, 1}, {0, 3}, {2, 1}}, {"No function is defined", "2 functional arguments have the same values"}},
  };
  for (const Case& c : cases) {
    Points(c.points);
    panel->Spin_Grad->setValue(c.degree);
    EXPECT_EQ(DemoPointCount, c.degree + 1);
    Draw();
    EXPECT_EQ(Texts().mid(0, 2), c.head);
    EXPECT_TRUE(Labels().contains("P1")) << c.head[0].toStdString();
  }
  // The singular system draws no curve.
  EXPECT_EQ(Colour(kFirst), 0);
  Points({{0, 1}, {1, 0}, {2, 1}});
  Draw();
  EXPECT_TRUE(Near(1, 0, kFirst));
}

TEST_F(FunctionBlocksTest, CobwebAndSequenceOfTheLogisticEquation) {
  TForm312* cobweb = Open(Form312, kDemoLogisticI);
  DemoPointCount = 1;
  Points({{0.5, 3.2}});
  cobweb->Scr_Param_R->setValue(1);
  Draw();
  EXPECT_EQ(Colour(clBlue), 0);
  cobweb->Scr_Param_R->setValue(20);
  Draw();
  EXPECT_GT(Colour(clBlue), 0);
  EXPECT_EQ(At(40), "Iteration steps n = 20");
  EXPECT_EQ(At(60), "p = 3.200");
  EXPECT_EQ(cobweb->Label1->text(), "20");
  delete Form312.data();

  TForm313* sequence = Open(Form313, kDemoLogisticII);
  Draw();
  EXPECT_EQ(At(40), "Parameter p = 3.10");
  EXPECT_EQ(At(60), "Initial value x0 = 0.05");
  EXPECT_EQ(sequence->Label3->text(), "0.05");
  EXPECT_TRUE(Near(0, 0.05, clBlack, 1));
}

TEST_F(FunctionBlocksTest, CycloidRollsFromItsStartAngle) {
  RegisterRollingCurves();
  TForm266* panel = Open(Form266, kDemoCycloid);
  ScaleX = ScaleY = 0.1;
  DrawRolling();
  EXPECT_EQ(At(110), "P (-18.850 / 0.000)");
  EXPECT_EQ(At(10), "Rolled angle t = -6.283");
  // No trace yet: apart from the radius at x = −6π nothing is drawn in the trace's pen.
  EXPECT_EQ(Colour(kSecond, QRect(DemoSx(-15), 0, 600, 420)), 0);
  EXPECT_GT(Colour(kSecond), 0);
  panel->Scr_ZyklBewegung->setValue(0);
  DrawRolling();
  EXPECT_EQ(At(70), "x = 3.000*(0.000)-3.000*SIN(0.000)");
  EXPECT_EQ(At(90), "y = 3.000-3.000*COS(0.000)");
  EXPECT_EQ(At(110), "P (0.000 / 0.000)");
  EXPECT_EQ(At(130), "MP (0.000 / 3.000)");
  EXPECT_EQ(panel->Label2->text(), "0.000");
  EXPECT_TRUE(Near(-3 * kPi, 6, kSecond, 1));
  EXPECT_TRUE(Near(0, 3, clRed, 1));
  EXPECT_NEAR(ParamRangeInPi, 360 / (2 * kPi * 3), 1e-9);
}

TEST_F(FunctionBlocksTest, HypocycloidCuspsAndTheHiddenCircles) {
  RegisterRollingCurves();
  TForm267* panel = Open(Form267, kDemoHypocycloid);
  panel->Chb_Kreiszeigen->setChecked(false);
  for (int degrees : {0, 120, -120}) {
    panel->Scr_ZyklBewegung->setValue(degrees);
    DrawRolling();
    const double t = degrees * kPi / 180;
    EXPECT_TRUE(Near(6 * std::cos(t), 6 * std::sin(t), kThird, 2) ||
                testing_support::UnderText(ObjectLayer, QPoint(DemoSx(6 * std::cos(t)), DemoSy(6 * std::sin(t))), 2))
        << degrees;  // the cusp, or the label of P standing on it
  }
  EXPECT_EQ(At(170), "P (-3.000 / -5.196)");
  EXPECT_EQ(Colour(kFirst), 0);
  EXPECT_EQ(Colour(clRed), 0);
  EXPECT_GT(Colour(kThird), 0);
  // R = r: the centre stays at the origin, P at (c; 0).
  panel->Scr_Zykl_Radius->setValue(20);
  panel->Scr_ZyklBewegung->setValue(45);
  DrawRolling();
  EXPECT_EQ(At(170), "P (2.000 / 0.000)");
  EXPECT_EQ(At(190), "MP (0.000 / 0.000)");
}

// No two of the cycloid's texts (the value lines and the labels of P and MP) cover each other, also at
// the start, where the circle stands at the left edge under the value lines.
TEST_F(FunctionBlocksTest, CycloidTextsStandApart) {
  RegisterRollingCurves();
  TForm266* panel = Open(Form266, kDemoCycloid);
  panel->Chb_Punkte->setChecked(true);
  panel->Chb_MP->setChecked(true);
  // The graph window's start view: x −20 … 20 and y −16 … 12 at about 29 pixels a unit.
  ScaleX = ScaleY = 1 / 29.25;
  OriginX = 20 * 29.25;
  OriginY = 12 * 29.25;
  ViewXL = -20;
  ViewXR = 20;
  ViewYO = 12;
  ViewYU = -16;
  for (int degrees : {-360, -330, 0, 360}) {
    SCOPED_TRACE(degrees);
    panel->Scr_ZyklBewegung->setValue(degrees);
    DrawRolling();
    QFont bold = DemoCanvas().Font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    QList<QRect> boxes;
    for (const Written& w : written_) boxes << QRect(w.x, w.y, metrics.horizontalAdvance(w.text), metrics.height());
    ASSERT_GE(boxes.size(), 8);
    for (qsizetype i = 0; i < boxes.size(); ++i)
      for (qsizetype j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(boxes[i].intersects(boxes[j])) << written_[size_t(i)].text.toStdString() << " / "
                                                    << written_[size_t(j)].text.toStdString();
  }
}

// On the filled disc the labels of the centre MP and of P stand on cells of the background, beside the
// points' dots: black on the fill they did not read.
TEST_F(FunctionBlocksTest, CycloidLabelsOnTheFilledDiscStandOnTheBackground) {
  RegisterRollingCurves();
  TForm266* panel = Open(Form266, kDemoCycloid);
  panel->Chb_Fuellen->setChecked(true);
  panel->Chb_Kreiszeigen->setChecked(true);
  panel->Chb_Punkte->setChecked(true);
  panel->Chb_MP->setChecked(true);
  FillColours[38] = 0xFF0000;  // blue, as the window shows it
  panel->Scr_ZyklBewegung->setValue(90);
  DrawRolling();
  QFont bold = DemoCanvas().Font;
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  int labels = 0;
  for (const Written& w : written_) {
    if (!w.text.startsWith("MP (") && !w.text.startsWith("P (")) continue;
    if (w.x == 20) continue;  // the value lines
    ++labels;
    const QRect cell(w.x, w.y, metrics.horizontalAdvance(w.text), metrics.height());
    EXPECT_EQ(Colour(0xFF0000, cell), 0) << w.text.toStdString();
    EXPECT_GT(Colour(clBlack, cell), 0) << w.text.toStdString();
  }
  EXPECT_EQ(labels, 2);
  EXPECT_GT(Colour(0xFF0000), 100) << "the disc is filled";
  const double t = 90 * kPi / 180;
  EXPECT_TRUE(Near(3 * t, 3, clRed, 1)) << "the centre's dot beside its label";
}

// The labels of P and of the centre MP never cover each other, also where the two lie on one line
// (at the start P (6 / 0) beside MP (4 / 0)).
TEST_F(FunctionBlocksTest, HypocycloidPointLabelsStandApart) {
  RegisterRollingCurves();
  TForm267* panel = Open(Form267, kDemoHypocycloid);
  panel->Chb_Punkte->setChecked(true);
  panel->Chb_MP->setChecked(true);
  for (int degrees : {-360, -180, 0, 90, 180, 360}) {
    SCOPED_TRACE(degrees);
    panel->Scr_ZyklBewegung->setValue(degrees);
    DrawRolling();
    QFont bold = DemoCanvas().Font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    QRect p, m;
    for (const Written& w : written_) {
      if (w.x == 20) continue;
      const QRect box(w.x, w.y, metrics.horizontalAdvance(w.text), metrics.height());
      if (w.text.startsWith("P (")) p = box;
      if (w.text.startsWith("MP (")) m = box;
    }
    ASSERT_FALSE(p.isNull());
    ASSERT_FALSE(m.isNull());
    EXPECT_FALSE(p.intersects(m)) << p.x() << "," << p.y() << " " << m.x() << "," << m.y();
  }
}

}  // namespace
}  // namespace kv
