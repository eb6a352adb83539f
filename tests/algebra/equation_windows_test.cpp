// The windows "Equations of 2nd - 4th degree", "Cramer's rule" and "Special equations", driven as the user
// drives them, with their rows in the graph window and their reports.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>

#include "algebra/equations/cramer_rule_window.h"
#include "algebra/equations/equation_state.h"
#include "algebra/equations/polynomial_equation_window.h"
#include "algebra/equations/special_equations_window.h"
#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/messages.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_caption.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "reports/table_reports.h"
#include "support/algebra_window_test.h"
#include "support/list_texts.h"
#include "support/painter_checks.h"
#include "support/refused_field.h"
#include "support/shown_text.h"
#include "support/topic_window_driver.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::CurvePixel;
using testing_support::ListTexts;
using testing_support::TypeInto;

// Copy of the globals the equation windows hand to the graph, taken while the graph window is
// open, since several of them are reset once it has closed. The default 9 for handedOver differs
// from the 0 and 1 the tests expect, so a visit that did not take place cannot pass for one.
struct GraphVisit {
  int shown = 0;
  QStringList terms, slotList, roots, numbers;
  quint8 handedOver = 9;
  bool slanted1 = false, slanted2 = false;
  double x = 0, y = 0;
  QString caption;
};

class EquationWindowsTest : public testing_support::AlgebraWindowTest {
 protected:
  void SetUp() override {
    AlgebraWindowTest::SetUp();
    InitGlobalSettings();
    LoadDisplaySettings();
    BuildMessageCatalogue();
    // These assignments follow the loading, so they hold whatever the loaded settings contain.
    DecimalComma = false;
    ScalingType = 3;
    DemoNumber = 0;
    GraphSteps() = {};
  }
  // Windows go first, then the graph canvases, the settings and finally the base fixture. Windows
  // that a test did not open are null in the list below, and deleting null does nothing.
  void TearDown() override {
    if (HelpWindow()) delete HelpWindow();
    if (Form2) delete Form2.data();
    if (Form21) delete Form21.data();
    for (QWidget* w : std::initializer_list<QWidget*>{Form107, Form94, Form114}) delete w;
    testing_support::DeletePendingWindows();
    GraphSteps() = {};
    ResetGraphCanvases();
    CloseGlobalSettings();
    AlgebraWindowTest::TearDown();
  }
  // Returns null when the window opened under the class name is not a T, which is why some tests
  // assert on the result before using it. Activating the window lets its fields take the keyboard
  // focus.
  template <class T>
  T* OpenWindow(const char* windowClass) {
    auto* w = qobject_cast<T*>(Open(QString::fromLatin1(windowClass)));
    if (w) QApplication::setActiveWindow(w);
    return w;
  }
  // Pairs fields and texts by position, so there must be at least as many texts as fields. In
  // Fields() of the polynomial window the coefficients run from X^4 down to the constant; in
  // Cramer's window they are the X coefficient, Y coefficient and right side of equation 1, then
  // those of equation 2.
  static void TypeAll(const QList<MaskEdit*>& fields, const QList<const char*>& texts) {
    for (int i = 0; i < fields.size(); ++i) TypeInto(fields[i], texts[i]);
  }
  // Runs `press`; the graph window's hand-over is recorded while it is shown, then `during` runs.
  static GraphVisit WhileGraph(const std::function<void()>& press, const std::function<void()>& during = {}) {
    GraphVisit v;
    // The globals have to be copied inside the callback, and Form2->close() comes last so that
    // `during` can still read the picture and the hand-over. The count is 0 when `press` opens no
    // graph.
    v.shown = testing_support::WhileGraphShown(press, [&] {
      v.terms = FunctionTerms;
      v.slotList = SlotNumbers;
      v.roots = RealRootValues;
      v.numbers = RealRootNumbers;
      v.handedOver = FunctionTermsHandedOver;
      v.slanted1 = Line1Slanted;
      v.slanted2 = Line2Slanted;
      v.x = CramerSolutionX;
      v.y = CramerSolutionY;
      v.caption = GraphCaption(QStringLiteral("old"));
      if (during) during();
      Form2->close();
    });
    return v;
  }
  // The legend of the open window written into a fresh picture.
  static QImage Legend() {
    // The legend is compared with text in LegendFont(), which is not bold, so it must not be drawn
    // bold either.
    GraphTextBold = false;
    QImage layer(700, 200, QImage::Format_RGB32);
    layer.fill(Qt::white);
    Canvas canvas(&layer);
    canvas.Font = LegendFont();
    PaintLegend(canvas);
    return layer;
  }
  static QFont LegendFont() { return ProgramFont(QStringLiteral("MS Sans Serif"), 11); }
  // Rows count from 0; the text has to stand at the legend's text edge, in the given colour on
  // white.
  static bool LegendShows(const QImage& layer, int row, const QString& text, TColor colour) {
    return testing_support::ShowsText(layer, QRect(kLegendTextX, LegendTextY(row), 1, 1), text, LegendFont(), colour,
                                      16777215);
  }
};

// ---- Equations of 2nd - 4th degree -----------------------------------------------------------------------

TEST_F(EquationWindowsTest, TypedQuarticListsItsRootsAndTheGraphMarksTheRealOnes) {
  InstallContentPainter();
  InstallLegendPainter();
  SectionStyles[kHigherEquationSection].RasterZeig = false;
  SectionStyles[kHigherEquationSection].KoordZeig = false;
  SectionStyles[kHigherEquationSection].Colours[1] = GraphBackColor;  // the marks stand alone
  auto* w = OpenWindow<TForm107>("TForm107");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Equations of 2nd - 4th degree");
  // 0.05X⁴ - 0.3X³ + 0.4X² + 4X + 2 has one complex pair and two real roots. The list numbers all
  // four through, so the real ones are X3 and X4.
  TypeAll(w->Fields(), {"0.05", "-0.3", "0.4", "4", "2"});
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(ListTexts(w->Lb_Gleichung), QStringList({"X1 := 4.42467 + j 3.51932", "X2 := 4.42467 - j 3.51932",
                                                     "X3 := -0.54249", "X4 := -2.30685"}));
  EXPECT_EQ(w->Lbl_Gleichung->text(), "0.05*X^4-0.3*X^3+0.4*X^2+4*X+2 = 0:");
  // The click goes near the left edge, where the box itself is. Ticking Chb_Pkt must tick
  // Chb_Punkte as well.
  ClickThroughWindow(w->Chb_Pkt, QPoint(7, w->Chb_Pkt->height() / 2));
  ASSERT_TRUE(w->Chb_Punkte->isChecked());
  const GraphVisit v = WhileGraph([w] { ClickThroughWindow(w->Btn_Graph); }, [] {
    QFont bold = GraphCanvas().Font;
    bold.setBold(true);
    // The marks once more on an empty picture: the curve crosses the labels in the real one.
    PaintBoxSurface.fill(QColor(GraphBackColor & 0xFF, (GraphBackColor >> 8) & 0xFF, (GraphBackColor >> 16) & 0xFF));
    // Runs just the section that draws the root marks, so the pixels counted below cannot come
    // from the curve or the axes.
    for (const PainterSection& section : PainterSections()) {
      if (section.name != u"real roots of the equation") continue;
      PaintCall call;
      section.run(call);
    }
    EndGraphCanvases();
    // A real root lies on the x axis, so its mark is looked for around the pixel of (x, 0), and
    // the label slightly below it.
    for (const auto& [x, label] : {std::pair<double, const char*>{-0.54249, "X 3"}, {-2.30685, "X 4"}}) {
      const QPoint p = CurvePixel(x, 0);
      EXPECT_GT(testing_support::ColourCount(PaintBoxSurface, QRect(p.x() - 3, p.y() - 3, 7, 7), clBlue), 4) << label;
      EXPECT_TRUE(testing_support::ShowsText(PaintBoxSurface, QRect(p.x() - 5, p.y() + 1, 8, 8), label, bold, clBlue,
                                             GraphBackColor))
          << label;
    }
  });
  EXPECT_EQ(v.shown, 1);
  EXPECT_EQ(v.handedOver, 0);
  EXPECT_EQ(v.slotList, QStringList({"0"}));
  // The numbers are positions in the result list, so the graph can label the roots as the list
  // does.
  EXPECT_EQ(v.numbers, QStringList({"3", "4"}));
  ASSERT_EQ(v.roots.size(), 2);
  EXPECT_NEAR(v.roots[0].toDouble(), -0.542487, 1e-5);
  EXPECT_EQ(v.caption, "Representation of function f(x) = 0.05*X^4-0.3*X^3+0.4*X^2+4*X+2");
  EXPECT_EQ(EquationA, 0.05);
  EXPECT_EQ(EquationE, 2);
  EXPECT_TRUE(SlotNumbers.isEmpty());
}

TEST_F(EquationWindowsTest, ASmallRootOfAQuadraticKeepsItsDigits) {
  // X² − 10000X + 0.001: the roots 9999.9999999 and 1.00000000001E-7 (mpmath); 0 is no root.
  auto* w = OpenWindow<TForm107>("TForm107");
  // The textbook formula would subtract √(10⁸ - 0.004) ≈ 9999.9999998 from 10000 and lose about
  // eleven digits of the small root. The product of the roots shows its right size: 0.001 /
  // 9999.9999999 ≈ 1E-7.
  TypeAll({w->Ed_2, w->Ed_1, w->Ed_0}, {"1", "-10000", "0.001"});
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(ListTexts(w->Lb_Gleichung), QStringList({"X1 := 10000", "X2 := 1E-7"}));
  EXPECT_EQ(RealRootValues.size(), 2);
  EXPECT_NEAR(RealRootValues.value(1).toDouble(), 1.00000000001e-7, 1e-19);
}

TEST_F(EquationWindowsTest, ARootAHairFromAWholeNumberIsNotShownAsIt) {
  // mpmath: 10000X² − 39998 has ±1.99994999937, 1000(X − 2.00004)(X² + 1) the real root 2.00004.
  auto* w = OpenWindow<TForm107>("TForm107");
  // √3.9998 = 1.99994999937 is about 0.00005 away from 2, so the display must round to 1.99995 and
  // not jump to the whole number.
  TypeAll({w->Ed_2, w->Ed_1, w->Ed_0}, {"10000", "0", "-39998"});
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(ListTexts(w->Lb_Gleichung), QStringList({"X1 := 1.99995", "X2 := -1.99995"}));
  // These are the coefficients of the expanded product 1000(X - 2.00004)(X² + 1); the check looks
  // at the first line, the real root.
  TypeAll({w->Ed_3, w->Ed_2, w->Ed_1, w->Ed_0}, {"1000", "-2000.04", "1000", "-2000.04"});
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(ListTexts(w->Lb_Gleichung).value(0), "X1 := 2.00004");
}

TEST_F(EquationWindowsTest, ASmallRootOfACubicKeepsItsDigits) {
  // (X − 1)(X² − 10000X + 0.001) = X³ − 10001X² + 10000.001X − 0.001: 9999.9999999, 1 and
  // 1.00000000001E-7 (mpmath).
  auto* w = OpenWindow<TForm107>("TForm107");
  TypeAll({w->Ed_3, w->Ed_2, w->Ed_1, w->Ed_0}, {"1", "-10001", "10000.001", "-0.001"});
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(ListTexts(w->Lb_Gleichung), QStringList({"X1 := 10000", "X2 := 1", "X3 := 1E-7"}));
}

TEST_F(EquationWindowsTest, APairOfSmallComplexRootsStaysComplexAndADoubleRootStaysReal) {
  // mpmath: 99999X² − 19.999X + 0.001 has 0.0000999960 ± j·9.48680E-7; X² − 2X + 1 and X³ − 6X² + 12X − 8
  // have the double root 1 and the triple root 2, which the arithmetic turns into pairs a trillionth apart.
  const struct {
    QList<const char*> typed;  // X^4 … constant
    QStringList lines;
  } cases[] = {
      {{"0", "0", "99999", "-19.999", "0.001"},
       {"X1 := 0.000099996 + j 9.4868E-7", "X2 := 0.000099996 - j 9.4868E-7"}},
      {{"0", "0", "1", "-2", "1"}, {"X1 := 1", "X2 := 1"}},
      {{"0", "1", "-6", "12", "-8"}, {"X1 := 2", "X2 := 2", "X3 := 2"}},
  };
  // In the first case the discriminant is 19.999² - 4·99999·0.001 = 399.960001 - 399.996 =
  // -0.035999: small, but truly negative, so the pair must stay complex. The other two are exactly
  // (X - 1)² and (X - 2)³, so an imaginary part there is mere rounding and must not be shown. A
  // multiple root is listed as often as it occurs.
  auto* w = OpenWindow<TForm107>("TForm107");
  for (const auto& c : cases) {
    // All five fields are typed for each case, zeros included, so no coefficient of the previous
    // case stays behind.
    TypeAll({w->Ed_4, w->Ed_3, w->Ed_2, w->Ed_1, w->Ed_0}, c.typed);
    ClickThroughWindow(w->Btn_Berechnen);
    EXPECT_EQ(ListTexts(w->Lb_Gleichung), c.lines) << c.typed[3];
  }
}

TEST_F(EquationWindowsTest, MultipleRootsAndFarApartRootsAreTheTypedPolynomials) {
  // mpmath (polyroots, 50 digits): (X − 20)³ and (X − 40)³ have triple roots, X³·(0.001X + 99999.999) the
  // triple root 0, 0.001X³ + 99999.999X² + 1 the pair 5.0000001E-14 ± j·0.0031622777 beside −99999999,
  // 0.001X⁴ + 99999.999X³ + X² + X + 1 the roots −0.02139294, 0.01069147 ± j·0.018791924, −99999999.
  const struct {
    QList<const char*> typed;  // X^4 … constant
    QStringList lines;
  } cases[] = {
      {{"0", "1", "-60", "1200", "-8000"}, {"X1 := 20", "X2 := 20", "X3 := 20"}},
      {{"0", "1", "-120", "4800", "-64000"}, {"X1 := 40", "X2 := 40", "X3 := 40"}},
      {{"1", "99999.999", "0", "0", "0"}, {"X1 := 0", "X2 := 0", "X3 := 0", "X4 := -99999.99900"}},
      {{"0", "0.001", "99999.999", "0", "1"},
       {"X1 := -99999999", "X2 := 5E-14 + j 0.00316228", "X3 := 5E-14 - j 0.00316228"}},
      {{"0.001", "99999.999", "1", "1", "1"},
       {"X1 := 0.01069 + j 0.01879", "X2 := 0.01069 - j 0.01879", "X3 := -0.02139", "X4 := -99999998.99999"}},
  };
  // In the fourth case the cubic term hardly counts near 0, which leaves 99999.999X² + 1: X² ≈
  // -1.00000001E-5 and X ≈ ±j 0.00316228. The tiny real part 5E-14 belongs to the root and is
  // listed, not cut to 0.
  auto* w = OpenWindow<TForm107>("TForm107");
  for (const auto& c : cases) {
    TypeAll({w->Ed_4, w->Ed_3, w->Ed_2, w->Ed_1, w->Ed_0}, c.typed);
    ClickThroughWindow(w->Btn_Berechnen);
    EXPECT_EQ(ListTexts(w->Lb_Gleichung), c.lines) << c.typed[1] << " " << c.typed[2];
  }
}

TEST_F(EquationWindowsTest, BelowTheSecondDegreeTheWindowRefusesAndOpensNoGraph) {
  auto* w = OpenWindow<TForm107>("TForm107");
  TypeAll({w->Ed_1, w->Ed_0}, {"4", "2"});
  // Nothing has been calculated yet, so the graph button itself has to check the degree: 4X + 2
  // gives the message and no graph.
  EXPECT_EQ(WhileGraph([w] { ClickThroughWindow(w->Btn_Graph); }).shown, 0);
  EXPECT_EQ(messages_->Indices(), QList<int>({124}));
  EXPECT_EQ(w->Lb_Gleichung->count(), 0);
  EXPECT_TRUE(w->Lbl_Gleichung->text().isEmpty());
  EXPECT_FALSE(w->Calculated());
}

TEST_F(EquationWindowsTest, AFieldThatIsNoNumberChangesNothing) {
  auto* w = OpenWindow<TForm107>("TForm107");
  w->Item("Beispiel11")->trigger();
  const QStringList before = ListTexts(w->Lb_Gleichung);
  ASSERT_EQ(before.size(), 4);
  // Without its mask the field takes the text 1-2, which is no number.
  w->Ed_2->SetEditMask(QString());
  w->Ed_2->SetText("1-2");
  ClickThroughWindow(w->Btn_Berechnen);
  ASSERT_EQ(messages_->Requests().size(), 1);
  EXPECT_TRUE(messages_->Texts()[0].contains("is not a valid floating point value"));
  EXPECT_EQ(ListTexts(w->Lb_Gleichung), before);
  // The graph button checks the fields afresh and does not fall back on the earlier result.
  EXPECT_EQ(WhileGraph([w] { ClickThroughWindow(w->Btn_Graph); }).shown, 0);
}

// Small roots keep their significant digits through the window (mpmath: 1000X³ − 1003X² + 3.001X − 0.001
// has 1, 0.00261803398875 and 0.000381966011250; 3X² + 0.001X + 1 has −0.000166666667 ± j0.577350245).
TEST_F(EquationWindowsTest, SmallRootsKeepTheirDigits) {
  auto* w = OpenWindow<TForm107>("TForm107");
  // Five fixed decimals would cut 0.000381966 down to 0.00038, so roots this small are listed with
  // six significant digits.
  TypeAll(w->Fields(), {"0", "1000", "-1003", "3.001", "-0.001"});
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(ListTexts(w->Lb_Gleichung), QStringList({"X1 := 1", "X2 := 0.00261803", "X3 := 0.000381966"}));
  TypeAll(w->Fields(), {"0", "0", "3", "0.001", "1"});
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(ListTexts(w->Lb_Gleichung),
            QStringList({"X1 := -0.000166667 + j 0.57735", "X2 := -0.000166667 - j 0.57735"}));
  EXPECT_TRUE(messages_->Requests().isEmpty());
}

TEST_F(EquationWindowsTest, TheLegendWritesThePolynomialAndTheZeros) {
  auto* w = OpenWindow<TForm107>("TForm107");
  w->Item("Beispiel21")->trigger();  // "Show values" on
  ASSERT_TRUE(w->Chb_Werte->isChecked());
  TypeAll(w->Fields(), {"0.05", "-0.3", "0.4", "4", "2"});
  // Emptied by hand so that the zeros in the legend can come only from the next calculation, not
  // from the example.
  RealRootValues.clear();
  RealRootNumbers.clear();
  ClickThroughWindow(w->Btn_Berechnen);
  SectionStyles[kHigherEquationSection].Colours[1] = clBlue;
  // No graph is opened here, so the test sets the slot itself and empties the global list again
  // after the legend is drawn.
  SlotNumbers = {QStringLiteral("0")};
  const QImage layer = Legend();
  SlotNumbers.clear();
  EXPECT_TRUE(LegendShows(layer, 0, "f(x) = 0.05*X^4-0.3*X^3+0.4*X^2+4*X+2", clBlue));
  EXPECT_TRUE(LegendShows(layer, 1, "Zero X3 (-0.5425 / 0)", clBlack));
  // -2.30685 to four digits: no 0 in place of the 8.
  EXPECT_TRUE(LegendShows(layer, 2, "Zero X4 (-2.307 / 0)", clBlack));
  // X² − 10000X + 0.001 has the roots 10000 and 1.00000000001E-7 (mpmath): the small one is no 0.0000.
  TypeAll(w->Fields(), {"0", "0", "1", "-10000", "0.001"});
  RealRootValues.clear();
  RealRootNumbers.clear();
  ClickThroughWindow(w->Btn_Berechnen);
  const QImage small = Legend();
  // Row 0 belongs to the function, so the zeros begin at row 1, also in this picture, which is
  // drawn with SlotNumbers empty.
  EXPECT_TRUE(LegendShows(small, 1, "Zero X1 (10000 / 0)", clBlack));
  EXPECT_TRUE(LegendShows(small, 2, "Zero X2 (1E-7 / 0)", clBlack));
}

TEST_F(EquationWindowsTest, TheSecondGraphicalExampleAndItsLayoutsRestoreTheSection) {
  // A copy of the style, taken before the window opens, to compare with after each graph.
  const TSectionStyle stored = SectionStyles[std::size_t(kHigherEquationSection)];
  auto* w = OpenWindow<TForm107>("TForm107");
  for (const char* item : {"Beispiel1mitGraph1", "GraphLayout21"}) {
    quint8 textShown = 0;
    const GraphVisit v =
        WhileGraph([w, item] { w->Item(QString::fromLatin1(item))->trigger(); }, [&textShown] { textShown = ShowGraphText; });
    EXPECT_EQ(textShown, 1) << item;
    EXPECT_EQ(v.shown, 1) << item;
    EXPECT_EQ(v.numbers, QStringList({"3", "4"})) << item;
    EXPECT_TRUE(w->Chb_Werte->isChecked() && w->Chb_Pkt->isChecked());
    // The section style must be back as it was once the graph has closed, or later graphs of this
    // section would be drawn with the example's layout.
    EXPECT_EQ(SectionStyles[std::size_t(kHigherEquationSection)], stored) << item;
    EXPECT_EQ(ExampleRunning, 0);
  }
  EXPECT_EQ(ListTexts(w->Lb_Gleichung)[2], "X3 := -0.20420");
}

TEST_F(EquationWindowsTest, ExamplesFollowTheDecimalCommaAndEnterGoesRound) {
  // Set before the window opens, so that its example texts and results use the comma; SetUp
  // returns it to the point for the next test in this fixture.
  DecimalComma = true;
  auto* w = OpenWindow<TForm107>("TForm107");
  w->Item("Beispiel41")->trigger();
  EXPECT_EQ(ListTexts(w->Lb_Gleichung),
            QStringList({"X1 := 3,29342", "X2 := -0,81338 + j 1,16733", "X3 := -0,81338 - j 1,16733"}));
  // The equation begins at the first power that is present, and a coefficient of 1 is written out
  // as 1*X.
  EXPECT_EQ(w->Lbl_Gleichung->text(), "-0,3*X^3+0,5*X^2+1*X+2 = 0:");
  EXPECT_TRUE(w->Chb_Pkt->isChecked() && w->Chb_Punkte->isChecked());
  EXPECT_FALSE(w->Chb_Werte->isChecked());
  ClickThroughWindow(w->Ed_1);
  // Enter moves on to the next field, and from the constant round to X^4.
  QTest::keyClick(w->Ed_1, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_0);
  QTest::keyClick(w->Ed_0, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_4);
}

TEST_F(EquationWindowsTest, PrintPreviewOfTheRootsNamesTheEquation) {
  auto* w = OpenWindow<TForm107>("TForm107");
  TypeAll(w->Fields(), {"0", "1", "0", "-2", "1"});
  ClickThroughWindow(w->Btn_Berechnen);
  std::vector<ReportDocument> documents;
  {
    testing_support::ScopedPreviewHook preview([&](Report& report) { documents.push_back(report.Run()); });
    w->Item("Drucken1") ? w->Item("Drucken1")->trigger() : w->Drucken1Click();
  }
  ASSERT_EQ(documents.size(), 1u);
  const ReportPage& page = documents[0].pages.at(0);
  EXPECT_EQ(page.Find("QRLabel1")->text, "Equations of 2nd to 4th degree");
  EXPECT_EQ(w->Row().statusText, " Equations of 2nd - 4th degree");
  ASSERT_TRUE(page.Find("QRLabel31"));
  EXPECT_EQ(page.Find("QRLabel31")->text, "Results of the equation 1*X^3-2*X+1 = 0:");
  QStringList rows;
  for (const PlacedText& t : page.texts)
    if (t.itemName == "QRLabel2") rows << t.text;
  QStringList expected;
  for (const QString& line : ListTexts(w->Lb_Gleichung)) expected << QStringLiteral(" ") + line;
  EXPECT_EQ(rows, expected);
}

// ---- Cramer's rule ---------------------------------------------------------------------------------------

// The three determinant headings read in full, each inside its label and clear of the next one.
TEST_F(EquationWindowsTest, CramersDeterminantHeadingsFitSideBySide) {
  auto* w = OpenWindow<TForm94>("TForm94");
  const QStringList headings = {"Det. of the matrix of coefficients D", "Determinant D(x)", "Determinant D(y)"};
  QList<const QLabel*> labels;
  // Looping over the headings first puts the labels in left-to-right order, which the comparison
  // with labels[i - 1] below relies on.
  for (const QString& heading : headings)
    for (const QLabel* label : w->findChildren<QLabel*>())
      if (label->text() == heading) labels << label;
  ASSERT_EQ(labels.size(), 3);
  for (qsizetype i = 0; i < labels.size(); ++i) {
    const QLabel* label = labels[i];
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << headings[i].toStdString();
    if (i > 0) {
      EXPECT_LT(labels[i - 1]->geometry().right(), label->geometry().left()) << headings[i].toStdString();
    }
  }
}

TEST_F(EquationWindowsTest, DependentDecimalEquationsHaveInfinitelyManySolutions) {
  auto* w = OpenWindow<TForm94>("TForm94");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Cramer's rule");
  for (QLabel* label : w->ResultLabels()) EXPECT_TRUE(label->text().isEmpty());
  // The second equation is three times the first, so D = 0.3·0.3 - 0.9·0.1 is 0. In binary
  // floating point the two products can differ in the last place, and that rest must not count as
  // a determinant. Solved for Y, the first equation gives (0.5 - 0.3X) / 0.1 = -3X + 5.
  TypeAll(w->Fields(), {"0.3", "0.1", "0.5", "0.9", "0.3", "1.5"});
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(w->Lbl_Loesung->text(), "Infinitely many solutions");
  EXPECT_EQ(w->Lbl_Erg1->text(), "= 0.00 ");
  EXPECT_EQ(w->Lbl_Gleichung1->text(), "Y = -3.00*X + 5.00 ");
  EXPECT_EQ(CramerSolutionX, 0);
}

// Determinants, solutions and line coefficients keep four significant digits where two decimals would
// lose them, and a determinant that is not 0 never reads 0 (references from exact fractions: x = 1/3000;
// D = -0.000002, D(x) = -0.000003, D(y) = 0.000001, (1.5; -0.5); the slope and intercept -1/3 and 1/3).
TEST_F(EquationWindowsTest, CramersSmallResultsKeepTheirDigits) {
  // In the third case, X + 3Y = 1 and 2X + Y = 0, D = 1·1 - 2·3 = -5, D(x) = 1·1 - 0·3 = 1 and
  // D(y) = 1·0 - 2·1 = -2, hence (-0.20 ; 0.40). An equation without Y, such as 3000X = 1, cannot
  // be solved for Y and shows dashes; an intercept of 0 is left out.
  auto* w = OpenWindow<TForm94>("TForm94");
  const struct {
    QList<const char*> fields;
    QStringList determinants;
    const char *solution, *line1, *line2;
  } cases[] = {
      {{"3000", "0", "1", "0", "1", "1"}, {"= 3000.00 ", "= 1.00 ", "= 3000.00 "}, "Exactly (0.0003333 ; 1.00) ", "-------",
       "Y = 0.00*X + 1.00 "},
      {{"0.001", "0.001", "0.001", "0.001", "-0.001", "0.002"}, {"= -2E-6 ", "= -3E-6 ", "= 1E-6 "},
       "Exactly (1.50 ; -0.50) ", "Y = -1.00*X + 1.00 ", "Y = 1.00*X - 2.00 "},
      {{"1", "3", "1", "2", "1", "0"}, {"= -5.00 ", "= 1.00 ", "= -2.00 "}, "Exactly (-0.20 ; 0.40) ",
       "Y = -0.3333*X + 0.3333 ", "Y = -2.00*X"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.solution);
    TypeAll(w->Fields(), c.fields);
    ClickThroughWindow(w->Btn_Berechnen);
    EXPECT_EQ(QStringList({w->Lbl_Erg1->text(), w->Lbl_Erg2->text(), w->Lbl_Erg3->text()}), c.determinants);
    EXPECT_EQ(w->Lbl_Loesung->text(), c.solution);
    EXPECT_EQ(w->Lbl_Gleichung1->text(), c.line1);
    EXPECT_EQ(w->Lbl_Gleichung2->text(), c.line2);
  }
  EXPECT_TRUE(messages_->Requests().isEmpty());
}

TEST_F(EquationWindowsTest, ALoneSignIsRefusedAndAnEmptyCoefficientIsZero) {
  auto* w = OpenWindow<TForm94>("TForm94");
  EXPECT_TRUE(w->Lbl_EmptyField->isVisibleTo(w));
  EXPECT_EQ(w->Lbl_EmptyField->text(), "An empty field counts as 0.");
  w->Item("Beispiel1")->trigger();
  ASSERT_EQ(w->Lbl_Loesung->text(), "Exactly (1.60 ; -0.40) ");
  // The example is 2X + 3Y = 2 and X + 4Y = 0. A lone minus in place of the 3 is refused, and the
  // old solution stays on show.
  w->Ed_B_1->clear();
  TypeInto(w->Ed_B_1, "-");
  ClickThroughWindow(w->Btn_Berechnen);
  ASSERT_EQ(messages_->Requests().size(), 1);
  EXPECT_TRUE(messages_->Texts()[0].contains("is not a valid floating point value"));
  testing_support::ExpectRefusedField(w->Ed_B_1);
  EXPECT_EQ(w->Lbl_Loesung->text(), "Exactly (1.60 ; -0.40) ");
  // 2X = 2, X + 4Y = 0 with the emptied Y coefficient.
  w->Ed_B_1->clear();
  ClickThroughWindow(w->Btn_Berechnen);
  // Still one message: the emptied field is taken as 0 without a complaint.
  EXPECT_EQ(messages_->Requests().size(), 1);
  EXPECT_EQ(w->Lbl_Loesung->text(), "Exactly (1.00 ; -0.25) ");
}

TEST_F(EquationWindowsTest, TheFirstGraphicalExampleHandsOverBothLinesAndMarksTheSolution) {
  InstallContentPainter();
  InstallLegendPainter();
  SectionStyles[kCramerSection].RasterZeig = false;
  SectionStyles[kCramerSection].KoordZeig = false;
  auto* w = OpenWindow<TForm94>("TForm94");
  const GraphVisit v = WhileGraph([w] { w->Item("Beispiel2")->trigger(); }, [] {
    const QPoint p = CurvePixel(1.6, -0.4) + QPoint(0, 5 - ScreenOffsetY);
    EXPECT_GT(testing_support::ColourCount(PaintBoxSurface, QRect(p.x() - 4, p.y() - 4, 9, 9), clPurple), 6);
  });
  EXPECT_EQ(v.shown, 1);
  EXPECT_EQ(v.handedOver, 1);
  // The terms carry slope and intercept rounded to five places, (2 - 2X) / 3 as
  // -0.66667*X+0.66667, while the solution below is compared to full double precision.
  EXPECT_EQ(v.terms, QStringList({"-0.66667*X+0.66667", "-0.25*X"}));
  EXPECT_EQ(v.slotList, QStringList({"0", "1"}));
  EXPECT_TRUE(v.slanted1 && v.slanted2);
  EXPECT_DOUBLE_EQ(v.x, 1.6);
  EXPECT_DOUBLE_EQ(v.y, -0.4);
  EXPECT_EQ(v.caption, "Representation of functions  f1(x) = -0.66667*X+0.66667  and  f2(x) = -0.25*X");
  EXPECT_EQ(w->Lbl_Loesung->text(), "Exactly (1.60 ; -0.40) ");
  EXPECT_EQ(ExampleRunning, 0);
  // Read after the graph has closed: the terms and slant flags must not remain for the next graph.
  EXPECT_TRUE(FunctionTerms.isEmpty());
  EXPECT_FALSE(Line1Slanted || Line2Slanted);
}

TEST_F(EquationWindowsTest, AnEquationWithoutYIsAVerticalLineInTheLegend) {
  auto* w = OpenWindow<TForm94>("TForm94");
  TypeAll(w->Fields(), {"2", "0", "3", "1", "1", "1"});
  SectionStyles[kCramerSection].Colours[1] = clBlue;
  SectionStyles[kCramerSection].Colours[2] = clGreen;
  QImage layer;
  // The legend is drawn while the graph is open, because the terms and slant flags handed over are
  // reset afterwards.
  const GraphVisit v = WhileGraph([w] { ClickThroughWindow(w->Btn_Graph); }, [&layer] { layer = Legend(); });
  EXPECT_EQ(w->Lbl_Gleichung1->text(), "-------");
  EXPECT_FALSE(v.slanted1);
  EXPECT_TRUE(v.slanted2);
  EXPECT_EQ(v.caption, "Representation of function f(x) = -1*X+1");
  // The sloped line is listed before the vertical one, so equation 2 stands above equation 1.
  EXPECT_TRUE(LegendShows(layer, 0, "g1 = f(x) = -1*X+1", clGreen));  // the second line in its own pen
  EXPECT_TRUE(LegendShows(layer, 1, "X = 1.5", clBlue));
}

TEST_F(EquationWindowsTest, WithoutAnyYTheCaptionIsTheProgramsAndBothVerticalLinesAreListed) {
  InstallContentPainter();
  SectionStyles[kCramerSection].RasterZeig = false;
  SectionStyles[kCramerSection].KoordZeig = false;
  auto* w = OpenWindow<TForm94>("TForm94");
  TypeAll(w->Fields(), {"2", "0", "3", "-4", "0", "2"});
  SectionStyles[kCramerSection].Colours[1] = clBlue;
  SectionStyles[kCramerSection].Colours[2] = clGreen;
  QImage layer;
  const GraphVisit v = WhileGraph([w] { ClickThroughWindow(w->Btn_Graph); }, [&layer] {
    layer = Legend();
    // Each line runs down the whole picture in its own pen.
    for (const auto& [x, colour] : {std::pair<double, TColor>{1.5, clBlue}, {-0.5, clGreen}}) {
      const QPoint top = CurvePixel(x, 0);
      // The strip is three pixels wide around the line and stops 10 pixels short of the picture at
      // top and bottom. The count below must come within two pixels of its height, so a line with
      // a larger gap fails.
      const QRect column(top.x() - 1, PaintBox2Origin().y() + 10, 3, Form2->Pb_PaintBox2->height() - 20);
      EXPECT_GT(testing_support::ColourCount(PaintBoxSurface, column, colour), column.height() - 2) << x;
    }
  });
  EXPECT_EQ(v.caption, "KALVENOR - Graph");
  EXPECT_EQ(w->Lbl_Loesung->text(), "No solution");
  EXPECT_TRUE(LegendShows(layer, 0, "X = 1.5", clBlue));
  EXPECT_TRUE(LegendShows(layer, 1, "X = -0.5", clGreen));
}

TEST_F(EquationWindowsTest, PrintPreviewOfTheSystemListsTwentySevenRows) {
  auto* w = OpenWindow<TForm94>("TForm94");
  TypeAll(w->Fields(), {"2", "3", "7", "1", "-1", "1"});
  ClickThroughWindow(w->Btn_Berechnen);
  const std::vector<QString> lines = testing_support::SheetListing(w->Item("Drucken1"));
  // One heading and 27 rows. The size is asserted because the checks below use fixed places up to
  // index 27.
  ASSERT_EQ(lines.size(), 28u);
  EXPECT_EQ(lines[0], "Cramer's rule");
  EXPECT_EQ(lines[1], " Equation 1: 2*X+3*Y = 7");
  EXPECT_EQ(lines[2], " Equation 2: 1*X-1*Y = 1");
  EXPECT_EQ(lines[7], " | 2.00  3.00 |");
  // D = 2·(-1) - 1·3 = -5, D(x) = 7·(-1) - 1·3 = -10 and D(y) = 2·1 - 1·7 = -5, so the result is
  // (2 ; 1).
  EXPECT_EQ(lines[9], " D = -5.00");
  EXPECT_EQ(lines[23], " Result: Exactly (2.00 ; 1.00)");
  EXPECT_EQ(lines[27], " Line equation 2: Y = 1.00*X - 1.00");
}

// ---- Special equations ----------------------------------------------------------------------------------

TEST_F(EquationWindowsTest, TheDiophantineFieldsChooseTheirCalculator) {
  auto* w = OpenWindow<TForm114>("TForm114");
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->Rb_1->isChecked());
  // Typing into these fields alone switches the choice from Rb_1 to Rb_2, and with it what
  // Btn_Berechnen calculates.
  TypeAll({w->Ed_AD, w->Ed_BD, w->Ed_CD}, {"2", "4", "2"});
  EXPECT_TRUE(w->Rb_2->isChecked() && !w->Rb_1->isChecked());
  ClickThroughWindow(w->Btn_Berechnen);
  // K stands for a whole number: 2(1 + 2K) + 4(0 - K) = 2 whatever its value. The steps 2 and 1
  // are the coefficients 4 and 2 divided by their common divisor 2.
  EXPECT_EQ(ListTexts(w->Lb_Dio), QStringList({"   X = 1 + 2*K", "   Y = 0 - 1*K"}));
  EXPECT_EQ(w->Lbl_Lsg1->text(), "2*X+4*Y = 2");
  EXPECT_EQ(w->Lbl_Gleich1->text(), "Result of equation");
  // A lone sign is no number: a message, and the result stays.
  w->Ed_BD->clear();
  TypeInto(w->Ed_BD, "-");
  ClickThroughWindow(w->Btn_Berechnen);
  ASSERT_EQ(messages_->Requests().size(), 1);
  EXPECT_TRUE(messages_->Texts()[0].contains("is not a valid floating point value"));
  // The window is activated again when the message closes: the refused field keeps the focus.
  testing_support::ReturnFromMessageBox(w);
  testing_support::ExpectRefusedField(w->Ed_BD);
  EXPECT_EQ(ListTexts(w->Lb_Dio), QStringList({"   X = 1 + 2*K", "   Y = 0 - 1*K"}));
  EXPECT_EQ(w->Lbl_Lsg1->text(), "2*X+4*Y = 2");
  EXPECT_FALSE(w->Lbl_Lsg1->isHidden());
  // A missing one empties the result.
  w->Ed_BD->clear();
  // An empty field counts as missing here, unlike in Cramer's window, where it is 0. It clears the
  // old result, while the lone sign above left it standing.
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(messages_->Indices().value(1), 128);
  testing_support::ReturnFromMessageBox(w);
  testing_support::ExpectRefusedField(w->Ed_BD);
  EXPECT_EQ(w->Lb_Dio->count(), 0);
  EXPECT_TRUE(w->Lbl_Lsg1->isHidden());
}

TEST_F(EquationWindowsTest, TheBinomialCalculatorChecksItsInputs) {
  auto* w = OpenWindow<TForm114>("TForm114");
  TypeAll({w->Ed_A, w->Ed_B, w->Ed_N}, {"2", "1", "2"});
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(ListTexts(w->Lb_Ausgabe), QStringList({"             4*X^2", "           +4*X*Y", "           +1*Y^2"}));
  EXPECT_EQ(w->Lbl_Gleich->text(), "Result of equation");
  EXPECT_EQ(w->Lbl_Lsg->text(), "(2.000*X+1.000*Y)^2");
  w->Ed_N->clear();
  // 1000 is refused with message 129, being one more than the 999 expanded in the next test; the
  // empty exponent gets message 128.
  TypeInto(w->Ed_N, "1000");
  ClickThroughWindow(w->Btn_Berechnen);
  w->Ed_N->clear();
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(messages_->Indices(), QList<int>({129, 128}));
  EXPECT_EQ(w->Lb_Ausgabe->count(), 0);
}

TEST_F(EquationWindowsTest, AKeyStopsTheLongestExpansion) {
  auto* w = OpenWindow<TForm114>("TForm114");
  TypeAll({w->Ed_A, w->Ed_B, w->Ed_N}, {"1.5", "0.7", "999"});
  // The key waits in the queue until the expansion lets events run.
  QCoreApplication::postEvent(w->Lb_Ausgabe, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
  // click() calls the handler directly, without going through the event queue, so the waiting key
  // is delivered only when the expansion lets events run, and then stops it.
  w->Btn_Berechnen->click();
  EXPECT_EQ(ListTexts(w->Lb_Ausgabe), QStringList({"Calculation aborted"}));
  EXPECT_FALSE(w->CalculationRunning());
  ClickThroughWindow(w->Btn_Berechnen);
  // A new press after the abort runs to the end: the exponents 0 to 999 of Y make 1000 terms.
  ASSERT_EQ(w->Lb_Ausgabe->count(), 1000);
  // Row 500 has Y^500 because the rows start at Y^0. Its coefficient of about 3.5E309 is above the
  // largest double, about 1.8E308, so it takes a wider number type to hold it.
  EXPECT_EQ(w->Lb_Ausgabe->item(500)->text(), "           +3.54287175583851E309*X^499*Y^500");
}

TEST_F(EquationWindowsTest, PrintPreviewOfTheSecondBinomialExampleListsItsSixTerms) {
  auto* w = OpenWindow<TForm114>("TForm114");
  w->Item("Beispiel2Binom1")->trigger();
  std::vector<ReportDocument> documents;
  {
    testing_support::ScopedPreviewHook preview([&](Report& report) { documents.push_back(report.Run()); });
    w->Item("Drucken1")->trigger();
  }
  ASSERT_EQ(documents.size(), 1u);
  const ReportPage& page = documents[0].pages.at(0);
  EXPECT_EQ(page.Find("QRLabel1")->text, "Binomial equations");
  EXPECT_EQ(page.Find("QRLabel31")->text, "Result of equation (-7.42*X+1.35*Y)^5:");
  QStringList rows;
  for (const PlacedText& t : page.texts)
    if (t.itemName == "QRLabel2") rows << t.text;
  // Odd powers of -7.42 make the signs alternate. The ends are the pure fifth powers, (-7.42)^5
  // and 1.35^5 = 4.4840334375, and an exponent of 1 is left off, as in X*Y^4.
  EXPECT_EQ(rows, QStringList({" -22491.5572827232*X^5", " +20460.64847148*X^4*Y", " -7445.2494438*X^3*Y^2",
                               " +1354.5939015*X^2*Y^3", " -123.227881875*X*Y^4", " +4.4840334375*Y^5"}));
}

// ---- Help -----------------------------------------------------------------------------------------------

TEST_F(EquationWindowsTest, HelpAndF1OpenEachWindowsPage) {
  // The help folder is global, so the one in use is kept and set again at the end.
  const QString oldFolder = HelpFolder();
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  const struct {
    const char* windowClass;
    int context;
    const char* title;
  } rows[] = {{"TForm107", kHigherEquationHelp, "Equations of 2nd - 4th degree"},
              {"TForm94", kCramerHelp, "Cramer's rule"},
              {"TForm114", kSpecialEquationsHelp, "Special equations"}};
  for (const auto& row : rows) {
    auto* w = OpenWindow<TopicWindowFrame>(row.windowClass);
    ASSERT_NE(w, nullptr);
    auto* field = w->findChild<MaskEdit*>();
    for (const std::function<void()>& ask : std::vector<std::function<void()>>{
             [w] { w->Item("Hilfe1")->trigger(); }, [field] { QTest::keyClick(field, Qt::Key_F1); }}) {
      ask();
      ASSERT_TRUE(HelpWindow()) << row.windowClass;
      EXPECT_EQ(HelpWindow()->CurrentContext(), row.context);
      EXPECT_EQ(HelpWindow()->CurrentTitle(), row.title);
      // Removed after each request, so that the next one has to open the page anew rather than
      // find this window still there.
      delete HelpWindow();
    }
  }
  SetHelpFolder(oldFolder);
}

}  // namespace
}  // namespace kv
