// The window "Conic sections" of the general equation of second degree, driven as the user drives it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>

#include "core/display_settings.h"
#include "core/formula/formula.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "geometry/conics/general_conic_window.h"
#include "geometry/geometry_commands.h"
#include "graph2d/conic_curves.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/parametric_painter.h"
#include "graph2d/world_drawing.h"
#include "platform/mask_edit.h"
#include "support/list_texts.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/painter_checks.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_into_field.h"
#include "support/window_test_fixture.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::ListTexts;
using testing_support::TypeInto;
using testing_support::WhileGraphShown;

class GeneralConicWindowTest : public testing_support::GraphTopicWindowTest {
 protected:
  GeneralConicWindowTest() : GraphTopicWindowTest(DecimalPoint::AfterSettings) {}
  void SetUp() override {
    GraphTopicWindowTest::SetUp();
    ScalingType = 0;
    RestoreTablesAfterTest();
    RegisterGeometryCommands({});
    CloseAfterTest(Form105);
  }
  void TearDown() override {
    GraphTopicWindowTest::TearDown();
  }

  TForm105* Open() {
    CreateFormOnce(Form105);
    Form105->show();
    QApplication::setActiveWindow(Form105);
    return Form105.data();
  }
  static void TypeAll(std::initializer_list<const char*> texts) {
    const QList<MaskEdit*> fields = Form105->Fields();
    int i = 0;
    for (const char* text : texts) TypeInto(fields[i++], text);
  }
  static QStringList List() { return ListTexts(Form105->Lb_Ergebnis); }

  testing_support::MessageRecorder messages_;
};

TEST_F(GeneralConicWindowTest, TheStartCoefficientsGiveTheEllipse) {
  Open();
  EXPECT_EQ(Form105->windowTitle(), "Conic sections");
  EXPECT_EQ(Form105->Ed_A->EditMask(), "#99999.999;1; ");
  EXPECT_EQ(NumberFromText(StripBlanks(Form105->Ed_D->Text())), -18.0);
  EXPECT_EQ(Form105->Lbl_Gleichung->text(), "");  // nothing calculated yet
  EXPECT_EQ(Form105->Lbl_Art->text(), "");
  ClickThroughWindow(Form105->Btn_Berechnen);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(Form105->Lbl_Art->text(), "Ellipse");
  EXPECT_EQ(Form105->Lbl_Gleichung->text(), "6.000*X^2+1.000*Y^2-21.466*X-2.683*Y+15.000 = 0");
  const QStringList lines = List();
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.first(), "a 5");
  EXPECT_TRUE(lines.contains(QStringLiteral("Centre").leftJustified(35) + "(1.0000 / 2.0000)"));
  EXPECT_EQ(GeneralConicValid, 1);
}

// X² + 2XY + 1.001Y² − 1 = 0: the principal-axis coefficients (2.001 ± √4.000001)/2 are 2.000500125 and
// 0.000499875000008 (mpmath); the small one is not lost to cancellation and never reads 0, so the turned
// equation is an ellipse, with the half-axes 0.7070184 and 44.7269508.
TEST_F(GeneralConicWindowTest, ASmallPrincipalAxisCoefficientKeepsItsDigits) {
  Open();
  TypeAll({"1", "2", "1.001", "0", "0", "-1"});
  ClickThroughWindow(Form105->Btn_Berechnen);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(Form105->Lbl_Art->text(), "Ellipse");
  EXPECT_EQ(Form105->Lbl_Gleichung->text(), "2.001*X^2+0.000499875*Y^2+0.000*X+0.000*Y-1.000 = 0");
  const QStringList lines = List();
  EXPECT_TRUE(lines.contains(QStringLiteral("Semi-axis a").leftJustified(34) + "0.7070")) << lines.join(u'|').toStdString();
  EXPECT_TRUE(lines.contains(QStringLiteral("Semi-axis b").leftJustified(34) + "44.7270")) << lines.join(u'|').toStdString();
  // The typed 1.001 is read in extended precision: the small eigenvalue 0.00049987500000781249902 and the
  // invariants Delta = -0.001 and Sigma = 0.001 to the digits shown (the double 1.00099999999999989 gave
  // 0.000499875000007757 and -0.00099999999999989).
  const QStringList ct = lines.filter(QRegularExpression(QStringLiteral("^ct ")));
  ASSERT_EQ(ct.size(), 1) << lines.join(u'|').toStdString();
  EXPECT_TRUE(ct.first().startsWith(QStringLiteral("ct 0.00049987500000781"))) << ct.first().toStdString();
  EXPECT_TRUE(lines.contains(QStringLiteral("Delta -0.001"))) << lines.join(u'|').toStdString();
  EXPECT_TRUE(lines.contains(QStringLiteral("Sigma 0.001"))) << lines.join(u'|').toStdString();
}

TEST_F(GeneralConicWindowTest, GraphDrawsTheTurnedEllipseAroundItsCentre) {
  InstallGraphWindowModules();
  Open();
  QStringList terms;
  quint8 typeGraph = 0, parametric = 0;
  double cx = 0, cy = 0, angle = 0, from = 0, to = 0;
  ParametricTopic topic = ParametricTopic::Plain;
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form105->Btn_Graph); },
                            [&] {
                              terms = FunctionTerms;
                              typeGraph = ConicTypeGraph;
                              parametric = ParametricTerms;
                              cx = ConicCentreX;
                              cy = ConicCentreY;
                              angle = ConicRotationAngle;
                              from = ParamRangeFrom;
                              to = ParamRangeTo;
                              topic = CurrentParametricTopic();
                            }),
            1);
  EXPECT_EQ(terms, QStringList({"-1.00000*COS(K)", "-2.44949*SIN(K)"}));
  EXPECT_EQ(typeGraph, 1);
  EXPECT_EQ(parametric, 1);
  EXPECT_EQ(topic, ParametricTopic::GeneralConic);
  EXPECT_NEAR(cx, 1, 1e-12);
  EXPECT_NEAR(cy, 2, 1e-12);
  EXPECT_NEAR(angle, 26.565051177, 1e-8);
  EXPECT_NEAR(from, -3.14159265, 1e-8);
  EXPECT_NEAR(to, 3.14159265, 1e-8);
  EXPECT_EQ(ParamRangeInPi, 2);
  // Afterwards the hand-over is reset.
  EXPECT_EQ(ConicTypeGraph, 0);
  EXPECT_EQ(ParametricTerms, 0);
  EXPECT_TRUE(FunctionTerms.isEmpty());
  EXPECT_EQ(RadianMode, 1);
}

TEST_F(GeneralConicWindowTest, ADegenerateConicIsRefusedAndDrawsNothing) {
  Open();
  TypeAll({"1", "0", "-1", "0", "0", "0"});  // two crossing lines
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form105->Btn_Graph); }), 0);
  ASSERT_EQ(messages_.Texts().size(), 1);
  EXPECT_EQ(messages_.Texts()[0], QString::fromUtf8("No calculation for degenerate conic sections "));
  EXPECT_EQ(Form105->Lbl_Art->text(), "Degenerate conic section");
  EXPECT_TRUE(Form105->Lbl_Gleichung->text().isEmpty());
  EXPECT_EQ(Form105->Lb_Ergebnis->count(), 0);
  EXPECT_EQ(GeneralConicValid, 0);
  EXPECT_TRUE(FunctionTerms.isEmpty());
}

TEST_F(GeneralConicWindowTest, ADegenerateConicOfOnePointNamesItAndDrawsThePoint) {
  InstallGraphWindowModules();
  Open();
  TypeAll({"1", "0", "2", "-2", "8", "9"});  // (x - 1)² + 2(y + 2)² = 0
  QStringList terms;
  quint8 point = 0;
  double cx = 0, cy = 0;
  int black = 0;
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form105->Btn_Graph); },
                            [&] {
                              terms = FunctionTerms;
                              point = ConicTypeSinglePoint;
                              cx = ConicCentreX;
                              cy = ConicCentreY;
                              PaintParametricGraph();
                              const QPoint at = testing_support::SurfacePoint(1, -2);
                              black = testing_support::ColourCount(PaintBoxSurface, QRect(at - QPoint(2, 2), QSize(5, 5)),
                                                                   clBlack);
                            }),
            1);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(Form105->Lbl_Art->text(), "Degenerate conic section: only the point (1 / -2)");
  EXPECT_TRUE(List().contains(QStringLiteral("Point").leftJustified(35) + "(1.0000 / -2.0000)"));
  EXPECT_EQ(GeneralConicValid, 1);
  EXPECT_EQ(terms, QStringList({"0", "0"}));
  EXPECT_EQ(point, 1);
  EXPECT_NEAR(cx, 1, 1e-12);
  EXPECT_NEAR(cy, -2, 1e-12);
  EXPECT_GE(black, 9);
  EXPECT_EQ(ConicTypeSinglePoint, 0);
}

TEST_F(GeneralConicWindowTest, AnEquationWithoutRealPointsSaysSoAndDrawsNothing) {
  InstallGraphWindowModules();
  const struct {
    const char* what;
    std::initializer_list<const char*> fields;
  } cases[] = {
      {"x² + y² + 1 = 0", {"1", "0", "1", "0", "0", "1"}},
      {"39 above 0 at the centre (1; 2)", {"5", "4", "2", "-18", "-12", "60"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    ClickThroughWindow(Form105->Btn_Berechnen);  // a curve from the start values first
    ASSERT_EQ(Form105->Lbl_Art->text(), "Ellipse");
    TypeAll(c.fields);
    messages_.Clear();
    EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form105->Btn_Graph); }), 0);
    ASSERT_EQ(messages_.Texts().size(), 1);
    EXPECT_EQ(messages_.Texts()[0],
              QString::fromUtf8("No real points: the equation describes an imaginary ellipse"));
    EXPECT_EQ(Form105->Lbl_Art->text(), QString::fromUtf8("Imaginary ellipse (no real points)"));
    EXPECT_TRUE(Form105->Lbl_Gleichung->text().isEmpty());
    EXPECT_EQ(Form105->Lb_Ergebnis->count(), 0);
    EXPECT_EQ(GeneralConicValid, 0);
    EXPECT_TRUE(FunctionTerms.isEmpty());
    EXPECT_EQ(ConicTypeGraph, 0);
    delete Form105.data();
  }
}

TEST_F(GeneralConicWindowTest, AFieldThatIsNoNumberChangesNothing) {
  Open();
  ClickThroughWindow(Form105->Btn_Berechnen);
  const QStringList before = List();
  testing_support::TypeIntoField(Form105->Ed_C, "", Form105->Ed_A);
  EXPECT_EQ(WhileGraphShown([] { Form105->Btn_Graph->click(); }), 0);
  ASSERT_EQ(messages_.Indices(), QList<int>({-1}));
  EXPECT_TRUE(messages_.Texts()[0].contains(QStringLiteral("is not a valid floating point value")));
  EXPECT_EQ(List(), before);
  EXPECT_EQ(Form105->Lbl_Art->text(), "Ellipse");
}

TEST_F(GeneralConicWindowTest, EnterWalksFromFToAAndEscapeCloses) {
  Open();
  ClickThroughWindow(Form105->Ed_E);
  QTest::keyClick(Form105->Ed_E, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Form105->Ed_F);
  QTest::keyClick(Form105->Ed_F, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Form105->Ed_A);
  QTest::keyClick(Form105->Ed_A, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Form105->Ed_B);
  QTest::keyClick(Form105->windowHandle(), Qt::Key_Escape);
  testing_support::DeletePendingWindows();
  EXPECT_TRUE(Form105.isNull());
}

TEST_F(GeneralConicWindowTest, TheExamplesFillAndCalculate) {
  Open();
  const struct {
    const char* item;
    const char* type;
    const char* equation;
  } cases[] = {
      {"Beispiel2", "Hyperbola", "1.000*X^2-1.000*Y^2+0.000*X+0.000*Y-1.000 = 0"},
      {"Beispiel3", "Parabola", "1.000*X^2+0.000*X-2.000*Y+0.000 = 0"},
      {"Beispiel1", "Ellipse", "6.000*X^2+1.000*Y^2-21.466*X-2.683*Y+15.000 = 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    QAction* item = Form105->Item(QString::fromLatin1(c.item));
    ASSERT_TRUE(item);
    item->trigger();
    EXPECT_EQ(Form105->Lbl_Art->text(), c.type);
    EXPECT_EQ(Form105->Lbl_Gleichung->text(), c.equation);
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

}  // namespace
}  // namespace kv
