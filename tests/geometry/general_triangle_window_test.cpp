// The window "General triangle", driven as the user drives it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "core/display_settings.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "geometry/general_triangle_window.h"
#include "geometry/geometry_commands.h"
#include "geometry/triangle_state.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/world_drawing.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "reports/print_modes.h"
#include "reports/report_engine.h"
#include "reports/table_reports.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/window_test_fixture.h"

namespace kv {
namespace {

using testing_support::TypeInto;
using testing_support::WhileGraphShown;

using testing_support::ClickThroughWindow;

class GeneralTriangleWindowTest : public testing_support::GraphTopicWindowTest {
 protected:
  GeneralTriangleWindowTest() : GraphTopicWindowTest(DecimalPoint::AfterSettings) {}
  void SetUp() override {
    GraphTopicWindowTest::SetUp();
    RestoreTablesAfterTest();
    InstallGraphWindowModules();
    RegisterGeometryCommands({});
    CloseAfterTest(Form69);
  }
  void TearDown() override {
    GraphTopicWindowTest::TearDown();
  }

  static TForm69* Open() {
    CreateFormOnce(Form69);
    Form69->show();
    QApplication::setActiveWindow(Form69);
    return Form69.data();
  }
  static double Value(const MaskEdit* field) { return NumberFromText(field->Text().trimmed()).value_or(-999); }
  static double Value(const QString& text) { return NumberFromText(text.trimmed()).value_or(-999); }
  static std::array<double, 6> Elements() {
    std::array<double, 6> v{};
    for (int i = 0; i < 6; ++i) v[std::size_t(i)] = Value(Form69->ElementFields()[i]);
    return v;
  }
  static void ExpectElements(const std::array<double, 6>& expected) {
    const std::array<double, 6> shown = Elements();
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(shown[i], expected[i], 1e-9) << "element " << i;
  }
  static QStringList Texts(const QList<QLabel*>& labels) {
    QStringList texts;
    for (const QLabel* l : labels) texts << l->text();
    return texts;
  }
  static std::vector<QString> Listing() {
    std::vector<ReportDocument> documents;
    testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
    Form69->Item(QStringLiteral("Drucken1"))->trigger();
    testing_support::DeletePendingWindows();
    std::vector<QString> lines;
    if (documents.size() != 1) return lines;
    for (const ReportPage& page : documents[0].pages) {
      if (lines.empty()) {
        if (const auto* title = page.Find("QRLabel1")) lines.push_back(title->text);
      }
      for (const PlacedText& t : page.texts)
        if (t.itemName == "QRLabel2") lines.push_back(t.text);
    }
    return lines;
  }

  testing_support::MessageRecorder messages_;
};

TEST_F(GeneralTriangleWindowTest, ItOpensInTheElementsModeWithNothingShown) {
  Open();
  EXPECT_EQ(Form69->windowTitle(), "General triangle");
  EXPECT_TRUE(Form69->Rg_Linie_Winkel->isChecked());
  EXPECT_TRUE(Form69->Btn_Linie->isEnabled());
  EXPECT_FALSE(Form69->Btn_Punkte->isEnabled());
  EXPECT_FALSE(Form69->Btn_Graph->isEnabled());
  EXPECT_TRUE(Form69->Chb_Text->isChecked());
  EXPECT_TRUE(Form69->Chb_HL->isHidden());
  for (MaskEdit* f : Form69->ElementFields() + Form69->CoordinateFields()) {
    EXPECT_TRUE(f->Text().isEmpty()) << f->objectName().toStdString();
    EXPECT_FALSE(f->IsMasked()) << f->objectName().toStdString();
  }
  EXPECT_EQ(Texts(Form69->ResultLabels()).join(QString()), QString());
  EXPECT_EQ(ActiveSection, kGeneralTriangleSection);
  EXPECT_EQ(Form69->Btn_Fertig->text(), "Clo&se");  // the menu's "&Close" holds C
  ClickThroughWindow(Form69->Chb_Ankreise);
  EXPECT_FALSE(Form69->Chb_HL->isHidden());
  Form69->Chb_HL->setChecked(true);
  ClickThroughWindow(Form69->Chb_Ankreise);
  EXPECT_TRUE(Form69->Chb_HL->isHidden());
  EXPECT_FALSE(Form69->Chb_HL->isChecked());
}

TEST_F(GeneralTriangleWindowTest, TwoSidesAndTheirAngleGiveTheTriangleAndItsQuantities) {
  Open();
  TypeInto(Form69->Ed_a, "8");
  TypeInto(Form69->Ed_c, "12");
  TypeInto(Form69->Ed_Beta, "80");
  ClickThroughWindow(Form69->Btn_Linie);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  ExpectElements({8, 13.216, 12, 36.594, 80, 63.406});
  EXPECT_EQ(Form69->Lbl_Flaeche->text(), "47.27077");
  EXPECT_EQ(Form69->Lbl_MP_In->text(), "(8.608/2.846)");
  EXPECT_EQ(Form69->Lbl_MP_UM->text(), "(6.000/3.004)");
  EXPECT_EQ(Texts({Form69->Lbl_Ankr_AMP, Form69->Lbl_Ankr_BMP, Form69->Lbl_Ankr_CMP}),
            (QStringList{"(16.608/5.492)", "(-4.608/13.936)", "(3.392/-10.259)"}));
  EXPECT_EQ(Texts({Form69->Lbl_Ankr_A, Form69->Lbl_Ankr_B, Form69->Lbl_Ankr_C}),
            (QStringList{"5.492", "13.936", "10.259"}));
  EXPECT_TRUE(Form69->Btn_Graph->isEnabled());
  EXPECT_NEAR(ExcentreC.y, -10.259, 5e-4);
}

TEST_F(GeneralTriangleWindowTest, TheNumericalExamplesGiveTheirResults) {
  Open();
  Form69->Item("Beispiel1")->trigger();
  ExpectElements({5, 10.959, 15, 13.187, 30, 136.813});
  Form69->Item("Beispiel2")->trigger();
  EXPECT_TRUE(Form69->Rg_Drei_Punkte->isChecked());
  EXPECT_EQ(Form69->Ed_B_Y->Text().trimmed(), "0.500");
  EXPECT_EQ(Form69->Lbl_Flaeche->text(), "41.25");
  EXPECT_NEAR(Form69->Elements().a, 11, 1e-12);
  EXPECT_NEAR(Form69->Elements().gamma, 123.690, 5e-4);
  for (MaskEdit* f : Form69->ElementFields()) EXPECT_TRUE(f->Text().isEmpty());
  EXPECT_TRUE(Form69->Btn_Graph->isEnabled());
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(GeneralTriangleWindowTest, RefusalsShowTheirMessageAndDisableTheGraph) {
  const struct {
    const char* what;
    std::array<const char*, 6> elements;  // "" leaves the field empty
    int message;
    QStringList args;
  } cases[] = {
      {"two values", {"3", "4", "", "", "", ""}, 95, {"3"}},
      {"four values", {"3", "4", "5", "30", "", ""}, 96, {"3"}},
      {"angle sum", {"", "", "4", "100", "80.002", ""}, 97, {}},
      {"three angles", {"", "", "", "60", "60", "60"}, 98, {}},
      {"no triangle", {"2", "5", "", "30", "", ""}, 99, {}},
      {"obtuse opposite the shorter side", {"4", "4.01", "", "100", "", ""}, 99, {}},
      {"two angles of 180", {"3", "", "", "100", "80", ""}, 99, {}},
  };
  Open();
  for (const auto& t : cases) {
    SCOPED_TRACE(t.what);
    messages_.Answer({MrYes});  // the example replaces the values the last case typed
    Form69->Item("Beispiel1")->trigger();
    messages_.Answer({});
    ASSERT_TRUE(Form69->Btn_Graph->isEnabled());
    Form69->Btn_LeerenClick();
    for (int i = 0; i < 6; ++i)
      if (*t.elements[std::size_t(i)]) TypeInto(Form69->ElementFields()[i], t.elements[std::size_t(i)]);
    messages_.Clear();
    ClickThroughWindow(Form69->Btn_Linie);
    EXPECT_EQ(messages_.Indices(), QList<int>({t.message}));
    if (!messages_.Requests().isEmpty()) {
      const MessageBoxRequest& shown = messages_.Requests()[0];
      if (!t.args.isEmpty()) {
        EXPECT_TRUE(shown.text.contains(" 3 values")) << shown.text.toStdString();
      }
      EXPECT_EQ(shown.type, t.message == 97 ? MsgError : MsgInformation);
    }
    EXPECT_FALSE(Form69->Btn_Graph->isEnabled());
    EXPECT_FALSE(Form69->TriangleSolved());
    EXPECT_EQ(Texts(Form69->ResultLabels()).join(QString()), QString());
  }
}

TEST_F(GeneralTriangleWindowTest, PointsWithoutAreaAreNoTriangle) {
  Open();
  const std::array<const char*, 6> cases[] = {{"0", "0", "1", "0", "2", "0"}, {"1", "1", "1", "1", "4", "2"}};
  for (const auto& points : cases) {
    Form69->Btn_LeerenClick();
    MaskEdit* order[6] = {Form69->Ed_A_X, Form69->Ed_A_Y, Form69->Ed_B_X, Form69->Ed_B_Y, Form69->Ed_C_X, Form69->Ed_C_Y};
    for (std::size_t i = 0; i < 6; ++i) TypeInto(order[i], points[i]);
    messages_.Clear();
    ClickThroughWindow(Form69->Btn_Punkte);
    EXPECT_EQ(messages_.Indices(), QList<int>({100}));
    EXPECT_FALSE(Form69->TriangleSolved());
  }
  // Empty coordinates read as 0: three points at the origin.
  Form69->Btn_LeerenClick();
  messages_.Clear();
  ClickThroughWindow(Form69->Btn_Punkte);
  EXPECT_EQ(messages_.Indices(), QList<int>({100}));
  EXPECT_EQ(Form69->Ed_C_Y->Text().trimmed(), "0.000");
}

// Thin triangles keep the digits of their small angles, areas, altitudes and exradii (references from
// mpmath at 40 digits): the angles come from the area, not from the clamped arc cosine.
TEST_F(GeneralTriangleWindowTest, ThinTrianglesKeepTheirSmallAnglesAndAreas) {
  Open();
  // A (0; 0), B (100; 0), C (50; 0.01).
  Form69->Btn_LeerenClick();
  MaskEdit* order[6] = {Form69->Ed_A_X, Form69->Ed_A_Y, Form69->Ed_B_X, Form69->Ed_B_Y, Form69->Ed_C_X, Form69->Ed_C_Y};
  const char* points[6] = {"0", "0", "100", "0", "50", "0.01"};
  for (std::size_t i = 0; i < 6; ++i) TypeInto(order[i], points[i]);
  ClickThroughWindow(Form69->Btn_Punkte);
  ASSERT_TRUE(messages_.Requests().isEmpty());
  const TriangleElements byPoints = Form69->Elements();
  EXPECT_NEAR(byPoints.alpha, 0.01145915574982772, 1e-13);
  EXPECT_NEAR(byPoints.gamma, 179.9770816885003, 1e-11);
  EXPECT_NEAR(Value(Form69->Lbl_Flaeche->text()), 0.5, 5e-6);
  EXPECT_NEAR(Value(Form69->Lbl_Hoehe_A->text()), 0.0199999996, 5e-6);
  EXPECT_NEAR(Value(Form69->Lbl_Hoehe_C->text()), 0.01, 5e-6);
  EXPECT_EQ(Form69->Lbl_Ankr_A->text(), "0.010");
  EXPECT_EQ(Form69->Lbl_Ankr_C->text(), "500000.005");
  // The sides 50000.001, 50000 and 100000.
  Form69->Btn_LeerenClick();
  TypeInto(Form69->Ed_a, "50000.001");
  TypeInto(Form69->Ed_b, "50000");
  TypeInto(Form69->Ed_c, "100000");
  ClickThroughWindow(Form69->Btn_Linie);
  ASSERT_TRUE(messages_.Requests().isEmpty());
  const TriangleElements bySides = Form69->Elements();
  EXPECT_NEAR(bySides.alpha, 0.008102846892680561, 1e-13);
  EXPECT_NEAR(bySides.beta, 0.008102846730623626, 1e-13);
  EXPECT_NEAR(bySides.gamma, 179.9837943063767, 1e-10);
  EXPECT_NEAR(Value(Form69->Lbl_Flaeche->text()), 353553.39148, 5e-6);
  EXPECT_NEAR(Value(Form69->Lbl_Hoehe_C->text()), 7.07106783, 5e-5);
  EXPECT_EQ(Form69->Lbl_Ankr_C->text(), "707106782.954");
  // The excentre of side c lies r_c below C (50000 - 0.0005; 7.07106782954...): the sum a + b - c = 0.001
  // that it divides by keeps its digits.
  EXPECT_EQ(Form69->Lbl_Ankr_CMP->text().section(u'/', 1), "-707106782.954)");
  EXPECT_EQ(Form69->Lbl_Ankr_AMP->text().section(u'/', 1), "7.071)");
  EXPECT_EQ(Form69->Lbl_Ankr_BMP->text(), "(-0.0005/7.071)");
  EXPECT_NEAR(Value(Form69->Ed_Gamma), 179.984, 5e-4);
}

TEST_F(GeneralTriangleWindowTest, AFieldOfTheOtherGroupEmptiesThisGroupAndDisablesTheGraph) {
  Open();
  Form69->Item("Beispiel1")->trigger();
  ASSERT_TRUE(Form69->Btn_Graph->isEnabled());
  ClickThroughWindow(Form69->Ed_B_X);
  EXPECT_TRUE(Form69->Rg_Drei_Punkte->isChecked());
  EXPECT_TRUE(Form69->Btn_Punkte->isEnabled());
  EXPECT_FALSE(Form69->Btn_Linie->isEnabled());
  EXPECT_FALSE(Form69->Btn_Graph->isEnabled());
  for (MaskEdit* f : Form69->ElementFields()) EXPECT_TRUE(f->Text().isEmpty());
  EXPECT_EQ(Texts(Form69->ResultLabels()).join(QString()), QString());
  Form69->Item("Beispiel2")->trigger();
  ASSERT_TRUE(Form69->Btn_Graph->isEnabled());
  ClickThroughWindow(Form69->Ed_alpha);
  EXPECT_TRUE(Form69->Rg_Linie_Winkel->isChecked());
  EXPECT_FALSE(Form69->Btn_Graph->isEnabled());
  for (MaskEdit* f : Form69->CoordinateFields()) EXPECT_TRUE(f->Text().isEmpty());
}

// a 1, b 1, gamma 18: c = 2·sin 9° = 0.312869 (mpmath 0.31286893008), shown in full without the mask.
TEST_F(GeneralTriangleWindowTest, AResultShownInFullKeepsItsDigitsWhenEnteredAndWhenThePointsAreCalculated) {
  Open();
  TypeInto(Form69->Ed_a, "1");
  TypeInto(Form69->Ed_b, "1");
  TypeInto(Form69->Ed_Gamma, "18");
  ClickThroughWindow(Form69->Btn_Linie);
  ASSERT_EQ(Form69->Ed_c->Text().trimmed(), "0.312869");
  // Entering the result and leaving it again: its mask would cut it to 0.312.
  ClickThroughWindow(Form69->Ed_c);
  EXPECT_EQ(Form69->Ed_c->Text().trimmed(), "0.312869");
  ClickThroughWindow(Form69->Ed_Gamma);
  EXPECT_EQ(Form69->Ed_c->Text().trimmed(), "0.312869");
  // Enter in gamma goes on to the points with the elements kept; the points typed by keys, then calculated.
  QTest::keyClick(Form69->Ed_Gamma, Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget(), Form69->Ed_A_X);
  for (const char* key : {"0", "0", "4", "0", "0", "3"}) {
    QWidget* field = QApplication::focusWidget();
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, QString::fromLatin1(key));
    QTest::keyClick(field, Qt::Key_Return);
  }
  ClickThroughWindow(Form69->Btn_Punkte);
  ASSERT_EQ(Form69->Lbl_Flaeche->text().trimmed(), "6");
  EXPECT_EQ(Form69->Ed_c->Text().trimmed(), "0.312869");
  EXPECT_EQ(Form69->Ed_alpha->Text().trimmed(), "81.000");
}

TEST_F(GeneralTriangleWindowTest, EnterWalksTheFieldsAndTheCoordinatesWrapInTheirGroup) {
  Open();
  TypeInto(Form69->Ed_Gamma, "40");
  QTest::keyClick(Form69->Ed_Gamma, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Form69->Ed_A_X);
  EXPECT_TRUE(Form69->Rg_Drei_Punkte->isChecked());
  TypeInto(Form69->Ed_A_X, "1");
  TypeInto(Form69->Ed_C_Y, "7");
  QTest::keyClick(Form69->Ed_C_Y, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Form69->Ed_A_X);
  EXPECT_TRUE(Form69->Rg_Drei_Punkte->isChecked());
  EXPECT_EQ(Form69->Ed_C_Y->Text().trimmed(), "7.000");
  EXPECT_EQ(Form69->Ed_A_X->Text().trimmed(), "1.000");
}

TEST_F(GeneralTriangleWindowTest, GraphHandsOverTheTickedConstructions) {
  Open();
  Form69->Item("Beispiel1")->trigger();
  Form69->Chb_In->setChecked(true);
  Form69->Chb_M->setChecked(true);
  Form69->Chb_Ankreise->setChecked(true);
  QStringList handed;
  quint8 flag = 0;
  std::array<double, 3> vx{};
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form69->Btn_Graph); },
                            [&] {
                              handed = SlotNumbers;
                              flag = TriangleGraph;
                              vx = TriangleVertexX;
                            }),
            1);
  EXPECT_EQ(handed, (QStringList{"0", "3", "6", "7"}));
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(TriangleGraph, 0);
  EXPECT_TRUE(SlotNumbers.isEmpty());
  // B, C, A: B at (c, 0), A at the origin.
  EXPECT_EQ(vx[0], 15);
  EXPECT_NEAR(vx[1], 10.959 * std::cos(13.187 * M_PI / 180), 1e-3);
  EXPECT_EQ(vx[2], 0);
  EXPECT_EQ(EqualScaling, 0);
}

TEST_F(GeneralTriangleWindowTest, TheGraphicalExamplesDrawTheirTriangles) {
  Open();
  const struct {
    const char* item;
    bool points;
    QStringList handed;
    double area;
  } examples[] = {
      {"Beispiel3", false, {"0", "1", "2", "3"}, 47.27077},
      {"Beispiel5", false, {"0"}, 17.20729},
      {"Beispiel4", true, {"0", "1", "2", "3", "4"}, 42.5},
      {"Beispiel6", true, {"0", "3", "4", "7"}, 38},
  };
  for (const auto& e : examples) {
    SCOPED_TRACE(e.item);
    QStringList handed;
    QString caption;
    EXPECT_EQ(WhileGraphShown([&] { Form69->Item(QString::fromLatin1(e.item))->trigger(); },
                              [&] {
                                handed = SlotNumbers;
                                caption = Form2->windowTitle();
                              }),
              1);
    EXPECT_EQ(handed, e.handed);
    EXPECT_EQ(caption, "General triangle");
    EXPECT_EQ(Form69->PointsMode(), e.points);
    EXPECT_NEAR(NumberFromText(Form69->Lbl_Flaeche->text()).value_or(-1), e.area, 1e-4);
    EXPECT_EQ(ExampleRunning, 0);
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(GeneralTriangleWindowTest, EachLayoutItemRunsTheShowcaseAndTheSectionComesBack) {
  const TSectionStyle stored = SectionStyles[std::size_t(kGeneralTriangleSection)];
  Open();
  const struct {
    const char* item;
    TColor colour;
    bool grid;
  } layouts[] = {{"GraphLayout11", 255, false},
                 {"GraphLayout21", 32768, false},
                 {"GraphLayout31", 16711680, true},
                 {"GraphLayout41", 16711680, false}};
  for (const auto& l : layouts) {
    SCOPED_TRACE(l.item);
    TSectionStyle during;
    EXPECT_EQ(WhileGraphShown([&] { Form69->Item(QString::fromLatin1(l.item))->trigger(); },
                              [&] { during = SectionStyles[std::size_t(kGeneralTriangleSection)]; }),
              1);
    EXPECT_EQ(during.Colours[1], l.colour);
    EXPECT_EQ(during.RasterZeig, l.grid);
    EXPECT_EQ(SectionStyles[std::size_t(kGeneralTriangleSection)], stored);
    EXPECT_TRUE(Form69->Chb_W->isChecked());
    EXPECT_NEAR(Value(Form69->Ed_b), 13.216, 1e-9);
  }
}

TEST_F(GeneralTriangleWindowTest, ThePrintPreviewListsTheGivenValuesAndTheResults) {
  Open();
  Form69->Item("Beispiel1")->trigger();
  auto lines = Listing();
  ASSERT_EQ(lines.size(), 1u + 8 + 20);
  EXPECT_EQ(lines[0], "General triangle");
  EXPECT_EQ(lines[1], " Side a: 5.000");
  EXPECT_EQ(lines[2], " Side b: 10.959");
  EXPECT_EQ(lines[7], QString::fromUtf8(" Angle gamma: 136.813\u00b0"));
  EXPECT_EQ(lines[15], " Incentre: " + Form69->Lbl_MP_In->text());
  EXPECT_EQ(lines[28], " Altitude on c hc: " + Form69->Lbl_Hoehe_C->text());
  Form69->Item("Beispiel2")->trigger();
  lines = Listing();
  ASSERT_EQ(lines.size(), 1u + 4 + 20);
  EXPECT_EQ(lines[1], " Point A: (-6.000/8.000)");
  EXPECT_EQ(lines[5], " Area A: 41.25 SU");
}

TEST_F(GeneralTriangleWindowTest, HelpOpensItsPageAndEscapeCloses) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  Open();
  ClickThroughWindow(Form69->Image10);
  ASSERT_TRUE(HelpWindow());
  EXPECT_EQ(HelpWindow()->CurrentContext(), kGeneralTriangleHelp);
  EXPECT_EQ(HelpWindow()->CurrentTitle(), "General triangle");
  delete HelpWindow();
  SetHelpFolder(oldFolder);
  QTest::keyClick(Form69->windowHandle(), Qt::Key_Escape);
  testing_support::DeletePendingWindows();
  EXPECT_TRUE(Form69.isNull());
}

}  // namespace
}  // namespace kv
