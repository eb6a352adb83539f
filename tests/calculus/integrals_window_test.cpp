#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <cmath>
#include <numbers>
#include <tuple>

#include "calculus_window_fixture.h"
#include "core/number_text.h"
#include "core/program_dir.h"
#include "core/style_sections.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "platform/help_viewer.h"
#include "plotting/plotting_windows.h"
#include "reports/report_engine.h"
#include "support/accelerator.h"
#include "support/refused_field.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

constexpr long double kWindowPi = std::numbers::pi_v<long double>;

QString ShownValue(long double v) { return FixedText(v, 3, 15); }

class IntegralsWindowTest : public testing_support::CalculusWindowTest {
 protected:
  TForm108* OpenIntegrals() { return Open(Form108); }
  void Explicit(const QString& f1, const QString& f2, const QString& from, const QString& to) {
    Type(Form108->Ed_Oben, f1);
    Type(Form108->Ed_Unten, f2);
    SetNumber(Form108->Ed_Von, from);
    SetNumber(Form108->Ed_Bis, to);
  }
};

TEST_F(IntegralsWindowTest, ExampleOneGivesTheQuantitiesOfOneFunctionWithoutACentre) {
  OpenIntegrals();
  Form108->Item("Beispiel11")->trigger();
  const QStringList lines = Lines(Form108->Lb_Ausgabe);
  const long double s3 = std::sin(3.0L), c3 = std::cos(3.0L), s6 = std::sin(6.0L);
  for (const QString& line : QStringList{
           " Absolute content of the area A(a): \t" + ShownValue(6 * (1 - c3)), " Oriented content of the area A(o): \t0.000",
        " Vol. of rotation around x-axis V(x): \t" + ShownValue(9 * kWindowPi * (3 - s6 / 2)),
        " First moment of mass M(x): \t" + ShownValue(9 * (3 - s6 / 2) / 2),
        " First moment of mass M(y): \t" + ShownValue(6 * (s3 - 3 * c3))})
    EXPECT_TRUE(lines.contains(line)) << line.toStdString();
  EXPECT_TRUE(lines.contains(" Length of curve of function s: \t13.082"));
  EXPECT_FALSE(lines.join('\n').contains("Centre of mass"));
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // An odd step count is lowered to the even one below.
  Form108->Scr_Bar_Int->setValue(251);
  Click(Form108->Btn_Berechnen);
  EXPECT_EQ(Lines(Form108->Lb_Ausgabe), lines);
}

// Small integrals keep the significant digits their error estimates leave certain, where three decimals
// would read 0 (references from mpmath: X^2 on 0 … 0.01: A = 3.3333333E-7, V(x) = π·1E-10/5 = 6.2831853E-11,
// V(y) = π·1E-8/2 = 1.5707963E-8, M(x) = 1E-10/10 = 1E-11, M(y) = 2.5E-9); the oriented area of SIN(X) on
// −1 … 1 is 0 up to the rounding and stays 0.
TEST_F(IntegralsWindowTest, SmallIntegralsKeepTheirDigits) {
  OpenIntegrals();
  Explicit("X^2", "", "0", "0.01");
  Click(Form108->Btn_Berechnen);
  const QStringList lines = Lines(Form108->Lb_Ausgabe);
  for (const char* line : {" Oriented content of the area A(o): \t3.33333E-7", " Vol. of rotation around x-axis V(x): \t6.28319E-11",
                           " Vol. of rotation around y-axis V(y): \t1.5708E-8", " First moment of mass M(x): \t1E-11",
                           " First moment of mass M(y): \t2.5E-9"})
    EXPECT_TRUE(lines.contains(QString::fromLatin1(line))) << line << "\n" << lines.join('\n').toStdString();
  Explicit("SIN(X)", "", "-1", "1");
  Click(Form108->Btn_Berechnen);
  EXPECT_TRUE(Lines(Form108->Lb_Ausgabe).contains(" Oriented content of the area A(o): \t0.000"))
      << Lines(Form108->Lb_Ausgabe).join('\n').toStdString();
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(IntegralsWindowTest, TwoTypedFunctionsGiveTheRegionBetweenThemShadedOnlyInsideTheInterval) {
  OpenIntegrals();
  Explicit("X^2/5", "2", "-5", "5");
  SetNumber(Form108->Ed_Darst_Von, "-6");
  SetNumber(Form108->Ed_Darst_Bis, "6");
  Form108->Chb_NurBereich->setChecked(false);
  Click(Form108->Btn_Berechnen);
  const QStringList lines = Lines(Form108->Lb_Ausgabe);
  EXPECT_TRUE(lines.contains(" Absolute content of the area A(a): \t13.532"));
  EXPECT_TRUE(lines.contains(" Oriented content of the area A(o): \t" + ShownValue(250.0L / 15 - 20)));
  EXPECT_TRUE(lines.contains(" Vol. of rotation around y-axis V(y): \t" + ShownValue(62.5L * kWindowPi)));
  EXPECT_EQ(lines.last(), " Centre of mass S: \t(0.000/-1.500)");

  int shadedInside = 0, shadedOutside = 0;
  bool legendShown = false;
  const int shown = WithGraph([] { Click(Form108->Btn_Graph); }, [&] {
    EXPECT_EQ(IntegralGraph, 1);
    const QImage surface = PaintBoxSurface.convertToFormat(QImage::Format_RGB32);
    const QRgb shade = ToQColor(GraphObjectColor).rgb() & 0xFFFFFF;
    for (int c = 0; c < surface.width(); ++c) {
      bool shaded = false;
      for (int r = 0; r < surface.height() && !shaded; ++r) shaded = (surface.pixel(c, r) & 0xFFFFFF) == shade;
      if (!shaded) continue;
      const double x = (c - PaintBox2Origin().x()) * ScaleX + ViewXL;
      (x >= -5 - 2 * ScaleX && x <= 5 + 2 * ScaleX ? shadedInside : shadedOutside)++;
    }
    const QImage legend = Legend();
    const TSectionStyle& style = SectionStyles[kIntegralsSection];
    legendShown = Shows(legend, 0, "Integration range: -5 <= x <= 5", clBlack) &&
                  Shows(legend, 1, "f1(x) = X^2/5", style.Colours[1]) && Shows(legend, 2, "f2(x) = 2", style.Colours[2]);
  });
  EXPECT_EQ(shown, 1);
  EXPECT_GT(shadedInside, 100);
  EXPECT_EQ(shadedOutside, 0);
  EXPECT_TRUE(legendShown);
  EXPECT_EQ(IntegralGraph, 0);
}

// Where the curve leaves the view it is clipped at the edge, as the other function windows draw it: no
// stretch of it runs along the top edge (a reader would take f = ViewYO there).
TEST_F(IntegralsWindowTest, ACurveThatLeavesTheViewIsNotDrawnAlongItsEdge) {
  OpenIntegrals();
  Explicit("X^2", "", "-1", "1");
  SetNumber(Form108->Ed_Darst_Von, "-10");
  SetNumber(Form108->Ed_Darst_Bis, "10");
  int onTopEdge = 0, inside = 0, columns = 0;
  WithGraph([] { Click(Form108->Btn_Graph); }, [&] {
    const QImage surface = PaintBoxSurface.convertToFormat(QImage::Format_RGB32);
    const QRgb pen = ToQColor(SectionStyles[kIntegralsSection].Colours[1]).rgb() & 0xFFFFFF;
    const long double top = ViewYO;
    for (int c = 0; c < surface.width(); ++c) {
      const long double x = (c - PaintBox2Origin().x()) * ScaleX + ViewXL;
      if (x * x < top + 4 || std::fabs(x) > 9.5L) continue;  // the curve is inside, or near the frame
      ++columns;
      for (int r = 0; r < 4; ++r) onTopEdge += (surface.pixel(c, r) & 0xFFFFFF) == pen;
    }
    for (int r = 0; r < surface.height(); ++r)
      for (int c = 0; c < surface.width(); ++c) inside += (surface.pixel(c, r) & 0xFFFFFF) == pen;
  });
  EXPECT_GT(columns, 100);
  EXPECT_EQ(onTopEdge, 0);
  EXPECT_GT(inside, 100);
}

TEST_F(IntegralsWindowTest, TheLowerFunctionAloneIsRowOneInItsColour) {
  OpenIntegrals();
  Explicit("", "X^2", "0", "1");
  bool rowOne = false, noSecondRow = false;
  int curve = 0;
  WithGraph([] { Click(Form108->Btn_Graph); }, [&] {
    // The one function is drawn in the lower function's pen.
    const QImage surface = PaintBoxSurface.convertToFormat(QImage::Format_RGB32);
    const QRgb pen = ToQColor(SectionStyles[kIntegralsSection].Colours[2]).rgb() & 0xFFFFFF;
    for (int y = 0; y < surface.height(); ++y)
      for (int x = 0; x < surface.width(); ++x) curve += (surface.pixel(x, y) & 0xFFFFFF) == pen;
    const QImage legend = Legend();
    rowOne = Shows(legend, 1, "f(x) = X^2", SectionStyles[kIntegralsSection].Colours[2]);
    noSecondRow = !Shows(legend, 2, "f2(x) = X^2", SectionStyles[kIntegralsSection].Colours[2]);
  });
  EXPECT_GT(curve, 200);
  EXPECT_TRUE(rowOne);
  EXPECT_TRUE(noSecondRow);
}

TEST_F(IntegralsWindowTest, PolarExamplesGiveTheSectorAreaAndTheLength) {
  OpenIntegrals();
  Form108->Item("Beispiel1polar1")->trigger();
  EXPECT_EQ(Form108->PageControl1->currentWidget(), Form108->TabSheet2);
  const QStringList lines = Lines(Form108->Lb_Polar);
  EXPECT_TRUE(lines.contains(" Area A: \t" + ShownValue(3 * kWindowPi + 3 + 4 * std::sin(1.0L) + std::sin(2.0L) / 2)));
  EXPECT_TRUE(lines.contains(" Length of curve of function s: \t" + ShownValue(8 * (1 + std::sin(0.5L)))));
  // The graph of the polar page writes its curve in the pen of the polar section.
  bool polarRow = false;
  const int shown = WithGraph([] { Form108->Item("Beispiel1mitGraph1_polar")->trigger(); }, [&] {
    const QImage legend = Legend();
    polarRow = Shows(legend, 1, "r = f(w) = 2*(1+COS(W))", SlotPen(2, SlotNumbers.value(1)).Color);
  });
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(polarRow);
}

// r = 2·cos w over 0 … π is the unit circle about (1; 0), closed (mpmath, over the typed range): its solid
// about x is the unit sphere 4π/3 with the surface 4π, counted once; about y the horn torus 2π²; over
// 0 … 2π the curve runs round the circle twice and the solids stay. The limaçon 1 + 2·cos w: its inner loop
// lies inside the solid of the outer one. 1 + sin(w)/2 crosses the x-axis: about x the solid of the region
// above the axis and the mirrored part below, 11.526, with its surface 25.042 (slices of the region), about
// y 5π/3. The star 1 + 0.3·cos 20w: 2π ∫ sin w r³/3 over 0 … π about either axis.
TEST_F(IntegralsWindowTest, AClosedPolarCurveCountsItsSolidOnce) {
  OpenIntegrals();
  Form108->PageControl1->setCurrentWidget(Form108->TabSheet2);
  const struct {
    const char* r;
    const char* to;
    const char* volumeX;
    const char* volumeY;
    const char* surface;
  } cases[] = {{"2*COS(W)", "3.14159", "4.189", "19.739", "12.566"},
               {"2*COS(W)", "6.28319", "4.189", "19.739", "12.566"},
               {"1+2*COS(W)", "6.28319", "21.206", "77.178", "37.194"},
               {"1+0.5*SIN(W)", "6.28319", "11.526", "5.236", "25.042"},
               {"1+0.3*COS(20*W)", "6.28319", "4.744", "4.744", "50.773"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.r);
    Type(Form108->Ed_Polar, c.r);
    SetNumber(Form108->Ed_Von_Polar, "0");
    SetNumber(Form108->Ed_Bis_Polar, c.to);
    SetNumber(Form108->Ed_Darst_Von_Polar, "0");
    SetNumber(Form108->Ed_Darst_Bis_Polar, c.to);
    Click(Form108->Btn_Berechnen);
    const QStringList lines = Lines(Form108->Lb_Polar);
    for (const QString& line : {QStringLiteral(" Vol. of rotation around x-axis V(x): \t") + c.volumeX,
                                QStringLiteral(" Vol. of rotation around y-axis V(y): \t") + c.volumeY,
                                QStringLiteral(" Surface area A(x): \t") + c.surface})
      EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << lines.join('\n').toStdString();
  }
  Type(Form108->Ed_Polar, "2*COS(W)");
  SetNumber(Form108->Ed_Bis_Polar, "3.14159");
  SetNumber(Form108->Ed_Darst_Bis_Polar, "3.14159");
  Click(Form108->Btn_Berechnen);
  EXPECT_TRUE(Lines(Form108->Lb_Polar).contains(" Area A: \t3.142"));
  // A thousand times smaller: the area 1E-6·(3.14159 + SIN(6.28318) / 2) and the sphere 4π/3·1E-9 keep their
  // digits.
  Type(Form108->Ed_Polar, "0.002*COS(W)");
  Click(Form108->Btn_Berechnen);
  const QStringList small = Lines(Form108->Lb_Polar);
  for (const char* line : {" Area A: \t3.14159E-6", " Vol. of rotation around x-axis V(x): \t4.18879E-9",
                           " Surface area A(x): \t0.0000125664"})
    EXPECT_TRUE(small.contains(line)) << line << "\n" << small.join('\n').toStdString();
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// Halves of an open polar curve that are mirror images across the axis sweep one solid (mpmath, over the
// typed ranges): r = 1 on 0 … 3.14159 about y is the hemisphere 2π/3 (4.18878 both quarters added), about
// x the sphere 4π/3 with its surface 4π; on −1.5708 … 1.5708 about x the hemisphere 2.09441 with 2π·1.00001,
// about y the sphere; on 0 … 2 the longer quarter's 2π/3 about y (2.11946 both sides added); the cardioid
// 1 + cos w on −1.5708 … 1.5708 about x 7.85399 and 16.552 (15.708 and 33.104 added), about y 25.2145.
TEST_F(IntegralsWindowTest, HalvesOfAPolarCurveMirroredByTheAxisSweepTheirSolidOnce) {
  OpenIntegrals();
  Form108->PageControl1->setCurrentWidget(Form108->TabSheet2);
  const struct {
    const char* r;
    const char* from;
    const char* to;
    const char* volumeX;
    const char* volumeY;
    const char* surface;
  } cases[] = {{"1", "0", "3.14159", "4.189", "2.094", "12.566"},
               {"1", "-1.5708", "1.5708", "2.094", "4.189", "6.283"},
               {"1", "0", "2", "3.326", "2.094", "8.898"},
               {"1+COS(W)", "-1.5708", "1.5708", "7.854", "25.215", "16.552"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.r) + " on " + c.from + " ... " + c.to);
    Type(Form108->Ed_Polar, c.r);
    SetNumber(Form108->Ed_Von_Polar, c.from);
    SetNumber(Form108->Ed_Bis_Polar, c.to);
    SetNumber(Form108->Ed_Darst_Von_Polar, c.from);
    SetNumber(Form108->Ed_Darst_Bis_Polar, c.to);
    Click(Form108->Btn_Berechnen);
    const QStringList lines = Lines(Form108->Lb_Polar);
    for (const QString& line : {QStringLiteral(" Vol. of rotation around x-axis V(x): \t") + c.volumeX,
                                QStringLiteral(" Vol. of rotation around y-axis V(y): \t") + c.volumeY,
                                QStringLiteral(" Surface area A(x): \t") + c.surface})
      EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << lines.join('\n').toStdString();
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(IntegralsWindowTest, WrongRangesAndAKeyStopTheCalculation) {
  OpenIntegrals();
  const struct {
    const char* name;
    const char* from;
    const char* to;
    bool pressKey;
    int message;
    QStringList lines;
  } cases[] = {
      {"x1 = x2", "2", "2", false, 85, {}},
      {"x1 > x2", "5", "-5", false, 85, {}},
      {"a key", "-3", "3", true, -1, {" Calculation aborted"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages_.Clear();
    Explicit("3*SIN(X)", "", c.from, c.to);
    if (c.pressKey) PressKeyAtFirstStep(Form108->Lb_Ausgabe);
    Click(Form108->Btn_Berechnen);
    EXPECT_EQ(messages_.Indices(), c.message < 0 ? QList<int>{} : QList<int>{c.message});
    EXPECT_EQ(Lines(Form108->Lb_Ausgabe), c.lines);
    EXPECT_FALSE(Form108->Calculating());
  }
}

// A range field left without a digit is no number: nothing is computed and nothing goes to the graph.
TEST_F(IntegralsWindowTest, ARangeFieldLeftWithoutADigitStopsTheCalculation) {
  OpenIntegrals();
  Explicit("1/X", "", "1", "2");
  Click(Form108->Btn_Berechnen);
  const QStringList lines = Lines(Form108->Lb_Ausgabe);
  ASSERT_FALSE(lines.isEmpty());
  // The message names the field and quotes what was typed, without the separator the mask shows.
  for (const auto& [typed, shown, quoted] : {std::tuple{"", ".", ""}, {"-", "-.", "-"}, {"-.", "-.", "-"}}) {
    SCOPED_TRACE(typed);
    messages_.Clear();
    testing_support::TypeIntoField(Form108->Ed_Von, typed, Form108->Btn_Berechnen);
    ASSERT_EQ(messages_.Texts().size(), 1);
    EXPECT_EQ(messages_.Texts()[0], testing_support::InvalidNumberMessage("from x1", quoted));
    EXPECT_EQ(StripBlanks(Form108->Ed_Von->Text()), shown);
    // No result of the input before stands beside the refused field.
    EXPECT_EQ(Lines(Form108->Lb_Ausgabe), QStringList());
    messages_.Clear();
    EXPECT_EQ(WithGraph([] { Click(Form108->Btn_Graph); }), 0);
    EXPECT_EQ(messages_.Texts().size(), 1);
    EXPECT_EQ(IntegralGraph, 0);
  }
  testing_support::TypeIntoField(Form108->Ed_Von, "1", Form108->Btn_Berechnen);
  EXPECT_EQ(Lines(Form108->Lb_Ausgabe), lines);
}

TEST_F(IntegralsWindowTest, TheVariableRangeWaitsForItsDemonstrationAndThePolarPageGoesBackToFix) {
  OpenIntegrals();
  EXPECT_FALSE(Form108->RadioButton2->isEnabled());
  EXPECT_FALSE(Form108->Item("Beispiel4graphisch1")->isEnabled());
  SetDemonstrationAvailable(kDemoIntegration, true);
  Form108->RefreshLaterItems();
  ASSERT_TRUE(Form108->RadioButton2->isEnabled());
  EXPECT_TRUE(Form108->Item("Beispiel5graphisch1")->isEnabled());
  Form108->Chb_NurBereich->setChecked(false);
  Click(Form108->RadioButton2);
  EXPECT_TRUE(Form108->RadioButton2->isChecked());
  for (QCheckBox* box : {Form108->Chb_0, Form108->Chb_NurBereich}) {
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(box->isEnabled());
  }
  EXPECT_FALSE(Form108->Ed_Darst_Von->isEnabled());
  EXPECT_NE(Form108->Ed_Darst_Bis->palette().color(QPalette::Base), Form108->Ed_Oben->palette().color(QPalette::Base));
  QTabBar* tabs = Form108->PageControl1->tabBar();
  testing_support::ClickThroughWindow(tabs, tabs->tabRect(1).center());
  EXPECT_EQ(Form108->PageControl1->currentWidget(), Form108->TabSheet2);
  EXPECT_TRUE(Form108->RadioButton1->isChecked());
  EXPECT_TRUE(Form108->Chb_0->isEnabled());
  SetDemonstrationAvailable(kDemoIntegration, false);
}

TEST_F(IntegralsWindowTest, APolarRangeBeyondTheDisplayAsksFirst) {
  OpenIntegrals();
  Form108->PageControl1->setCurrentWidget(Form108->TabSheet2);
  Type(Form108->Ed_Polar, "2*(1+COS(W))");
  SetNumber(Form108->Ed_Von_Polar, "-4");
  messages_.Answer({MrNo});
  EXPECT_EQ(WithGraph([] { Click(Form108->Btn_Graph); }), 0);
  EXPECT_EQ(messages_.Indices(), QList<int>({218}));
  messages_.Clear();
  EXPECT_EQ(WithGraph([] { Click(Form108->Btn_Graph); }), 1);
  EXPECT_EQ(messages_.Indices(), QList<int>({218}));
}

TEST_F(IntegralsWindowTest, APointInsideWithAnInfiniteSlopeOrValueGivesTheDigitsOrSaysTheIntegralDiverges) {
  OpenIntegrals();
  // X^(1/3): s = 3.09573, A(x) = 11.83886; LN(ABS(X)): A(a) = 2, V(x) = 4π, the length diverges (mpmath).
  Explicit("X^(1/3)", "", "-1", "1");
  Click(Form108->Btn_Berechnen);
  QStringList lines = Lines(Form108->Lb_Ausgabe);
  EXPECT_TRUE(lines.contains(" Length of curve of function s: \t3.096"));
  EXPECT_TRUE(lines.contains(" Surface area of bodies A(x): \t11.839"));
  Explicit("LN(ABS(X))", "", "-1", "1");
  Click(Form108->Btn_Berechnen);
  lines = Lines(Form108->Lb_Ausgabe);
  EXPECT_TRUE(lines.contains(" Absolute content of the area A(a): \t2.000"));
  EXPECT_TRUE(lines.contains(" Vol. of rotation around x-axis V(x): \t12.566"));
  EXPECT_TRUE(lines.contains(" First moment of mass M(x): \t2.000"));
  EXPECT_TRUE(lines.contains(" Length of curve of function s: \tDIVERGENT (infinite)"));
  EXPECT_TRUE(lines.contains(" Surface area of bodies A(x): \tDIVERGENT (infinite)"));
  // A value that does not settle within the doublings says so.
  Explicit("SIN(1000*X)", "", "0", "10");
  Click(Form108->Btn_Berechnen);
  EXPECT_TRUE(Lines(Form108->Lb_Ausgabe)[4].endsWith("(not certain to the digits shown)"));
  // The polar page: r = √|w| on [-1, 1], s = 2.58723 (mpmath).
  Form108->PageControl1->setCurrentWidget(Form108->TabSheet2);
  Type(Form108->Ed_Polar, "SQRT(ABS(W))");
  SetNumber(Form108->Ed_Von_Polar, "-1");
  SetNumber(Form108->Ed_Bis_Polar, "1");
  Click(Form108->Btn_Berechnen);
  EXPECT_TRUE(Lines(Form108->Lb_Polar).contains(" Length of curve of function s: \t2.587"));
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(IntegralsWindowTest, AKinkOrASharpPeakInsideGivesTheDigitsWithoutAMark) {
  OpenIntegrals();
  // mpmath's quad split at the kinks and the peak: |x² - 1| on [-2, 2] has V(y) = 8π = 25.132741 (its sides,
  // mirror images, sweep one solid) and s = 9.293568; |x| has s = 4√2 = 5.656854; 1/(x² + 0.000001) on
  // [-1, 1] has V(y) = 40.261120 (closed form).
  Explicit("ABS(X^2-1)", "", "-2", "2");
  Click(Form108->Btn_Berechnen);
  QStringList lines = Lines(Form108->Lb_Ausgabe);
  EXPECT_TRUE(lines.contains(" Vol. of rotation around y-axis V(y): \t25.133"));
  EXPECT_TRUE(lines.contains(" Length of curve of function s: \t9.294"));
  Explicit("ABS(X)", "", "-2", "2");
  Click(Form108->Btn_Berechnen);
  EXPECT_TRUE(Lines(Form108->Lb_Ausgabe).contains(" Length of curve of function s: \t5.657"));
  Explicit("1/(X^2+0.000001)", "", "-1", "1");
  Click(Form108->Btn_Berechnen);
  lines = Lines(Form108->Lb_Ausgabe);
  EXPECT_TRUE(lines.contains(" Vol. of rotation around y-axis V(y): \t40.261"));
  EXPECT_TRUE(lines.contains(" Absolute content of the area A(a): \t3139.593"));
  // SIN(1/X): the length and the surface are infinite; A(a) = 1.548860 (mpmath) shows its digits or the note.
  Explicit("SIN(1/X)", "", "-1", "1");
  Click(Form108->Btn_Berechnen);
  lines = Lines(Form108->Lb_Ausgabe);
  EXPECT_TRUE(lines.contains(" Length of curve of function s: \tDIVERGENT (infinite)"));
  EXPECT_TRUE(lines.contains(" Surface area of bodies A(x): \tDIVERGENT (infinite)"));
  EXPECT_TRUE(lines.contains(" Absolute content of the area A(a): \t1.549") ||
              lines.contains(" Absolute content of the area A(a): \t1.549" + QString(kUnsettledNote)) ||
              lines.contains(" Absolute content of the area A(a): \t1.548" + QString(kUnsettledNote)));
  EXPECT_FALSE(lines.contains(" Absolute content of the area A(a): \t1.550"));
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

class PrimitiveStandIn : public QWidget {
 public:
  PrimitiveStandIn() { (new QLineEdit(this))->setObjectName("Ed_Formel"); }
};
QPointer<PrimitiveStandIn> primitiveStandIn;

TEST_F(IntegralsWindowTest, ThePrimitiveWaitsForItsWindow) {
  RegisterPlottingWindow("TForm184", PlottingWindowFactory());  // as before the symbolic window is built
  OpenIntegrals();
  EXPECT_FALSE(Form108->Item("Stammfunktion1")->isEnabled());
  EXPECT_FALSE(Form108->Item("BeispielStammfunktion1")->isEnabled());
  RegisterPlottingWindow("TForm184", primitiveStandIn);
  Form108->RefreshLaterItems();
  ASSERT_TRUE(Form108->Item("Stammfunktion1")->isEnabled());
  QString formula;
  {
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      if (w == primitiveStandIn.data()) formula = w->findChild<QLineEdit*>("Ed_Formel")->text();
    });
    Type(Form108->Ed_Oben, "X^3");
    Form108->Item("Stammfunktion1")->trigger();
  }
  EXPECT_EQ(formula, "X^3");
  RegisterPlottingWindow("TForm184", PlottingWindowFactory());
}

TEST_F(IntegralsWindowTest, ThePrintJoinsCaptionAndValueAndEmptyFieldsPrintTheTitleAlone) {
  OpenIntegrals();
  std::vector<ReportDocument> documents;
  testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
  Form108->Item("Drucken1")->trigger();
  Form108->Item("Beispiel11")->trigger();
  Form108->Item("Drucken1")->trigger();
  testing_support::DeletePendingWindows();
  ASSERT_EQ(documents.size(), 2u);
  QList<QStringList> cells;
  for (const ReportDocument& doc : documents) {
    const ReportPage& page = doc.pages[0];
    ASSERT_TRUE(page.Find("QRLabel1"));
    EXPECT_EQ(page.Find("QRLabel1")->text, "Integrals");
    QStringList texts;
    for (const PlacedText& t : page.texts)
      if (t.itemName == "QRLabel2") texts << t.text;
    cells << texts;
  }
  EXPECT_TRUE(cells[0].isEmpty());
  EXPECT_EQ(cells[1].value(1), "  f(x) = 3*SIN(X)");
  EXPECT_TRUE(cells[1].contains("  Absolute content of the area A(a): 11.940"));
}

// Alt+C calculates, as in the other calculus windows; "Close" on the menu bar yields its C.
TEST_F(IntegralsWindowTest, AltCCalculatesTheTypedFormulaAndTheWindowStaysOpen) {
  OpenIntegrals();
  Explicit("3*SIN(X)", "", "0", "3");
  Click(Form108->Ed_Oben);
  testing_support::PressAccelerator(Form108, Qt::Key_C);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(Form108);
  EXPECT_TRUE(Form108->isVisible());
  EXPECT_EQ(Form108->Ed_Oben->text(), "3*SIN(X)");
  EXPECT_TRUE(Lines(Form108->Lb_Ausgabe).contains(" Absolute content of the area A(a): \t" + ShownValue(3 * (1 - std::cos(3.0L)))));
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// Calculate by its Alt key while a bound is still being typed: the header gives the bound as read, to the
// field's decimals, not the unaligned text ("x2 = 2.").
TEST_F(IntegralsWindowTest, AltCWhileABoundIsTypedShowsTheBoundAsRead) {
  OpenIntegrals();
  Explicit("X^2", "", "0", "3");
  Click(Form108->Ed_Bis);
  Form108->Ed_Bis->selectAll();
  QTest::keyClicks(Form108->Ed_Bis, "2.");
  testing_support::PressAccelerator(Form108, Qt::Key_C);
  ASSERT_TRUE(Form108);
  const QStringList lines = Lines(Form108->Lb_Ausgabe);
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_TRUE(lines.join('|').contains("x2 = 2.000")) << lines.join('|').toStdString();
  EXPECT_FALSE(lines.join('|').contains("x2 = 2. ")) << lines.join('|').toStdString();
}

TEST_F(IntegralsWindowTest, F1OpensItsPage) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(DataPath(QStringLiteral("Help/")));
  OpenIntegrals();
  QTest::keyClick(Form108->windowHandle(), Qt::Key_F1);
  ASSERT_TRUE(HelpWindow());
  EXPECT_EQ(HelpWindow()->CurrentContext(), kIntegralsHelp);
  EXPECT_EQ(HelpWindow()->CurrentTitle(), "Integrals");
  delete HelpWindow();
  SetHelpFolder(oldFolder);
}

}  // namespace
}  // namespace kv
