// The window "Right-angled triangle", driven as the user drives it: its calculation, refusals, graph
// hand-over, examples, layouts, listing, and its triangle and legend in the graph window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>

#include "core/canvas.h"
#include "core/display_settings.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "geometry/geometry_commands.h"
#include "geometry/triangle_legends.h"
#include "geometry/triangle_state.h"
#include "geometry/triangles/right_triangle_window.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "reports/report_engine.h"
#include "reports/table_reports.h"
#include "support/accelerator.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/painter_checks.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/shown_text.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_into_field.h"
#include "support/window_test_fixture.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::ColourNear;
using testing_support::TypeInto;
using testing_support::WhileGraphShown;

// Slot colours of section 16 that nothing else in the picture uses.
constexpr TColor kRightSlot[9] = {0, 0x101080, 0x20A020, 0xA02020, 0xA000A0, 0x00A0A0, 0x606000, 0x0060C0, 0xC06000};
constexpr TColor kRightFill = 0x40C0F0;

class RightTriangleWindowTest : public testing_support::GraphTopicWindowTest {
 protected:
  RightTriangleWindowTest() : GraphTopicWindowTest(DecimalPoint::AfterSettings) {}
  void SetUp() override {
    GraphTopicWindowTest::SetUp();
    RestoreTablesAfterTest();
    InstallGraphWindowModules();
    RegisterGeometryCommands({});
    CloseAfterTest(Form68);
  }
  void TearDown() override {
    GraphTopicWindowTest::TearDown();
  }

  static TForm68* Open() {
    TopicGraphMode = FunctionPlotMode = 1;  // as the main window's command opens the window
    CreateFormOnce(Form68);
    Form68->show();
    QApplication::setActiveWindow(Form68);
    return Form68.data();
  }
  static QString Shown(const MaskEdit* field) { return field->Text().trimmed(); }
  static QStringList Texts(const QList<QLabel*>& labels) {
    QStringList texts;
    for (const QLabel* l : labels) texts << l->text();
    return texts;
  }
  static QStringList Fields() {
    QStringList texts;
    for (const MaskEdit* f : Form68->InputFields()) texts << Shown(f);
    return texts;
  }
  static std::vector<QString> Listing() {
    const std::vector<ReportDocument> documents = testing_support::PreviewedDocuments(Form68->Item("Drucken1"));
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
  static void Calculate(const char* c, const char* a) {
    Form68->Btn_LeerenClick();
    testing_support::TypeIntoField(Form68->Ed_c, QString::fromLatin1(c), Form68->Ed_a);
    testing_support::TypeIntoField(Form68->Ed_a, QString::fromLatin1(a), Form68->Btn_Berechnen);
  }
  static QList<QCheckBox*> SixBoxes() {
    return {Form68->Chb_W, Form68->Chb_S, Form68->Chb_In, Form68->Chb_Um, Form68->Chb_H, Form68->Chb_M};
  }
  static QStringList RowTexts(const QList<LegendValueText>& rows) {
    QStringList texts;
    for (const LegendValueText& t : rows) texts << t.text;
    return texts;
  }

  testing_support::MessageRecorder messages_;
};

TEST_F(RightTriangleWindowTest, ItOpensEmptyWithTextTickedAndTheGraphDisabled) {
  Open();
  EXPECT_EQ(Form68->windowTitle(), "Right-angled triangle");
  EXPECT_FALSE(Form68->Btn_Graph->isEnabled());
  EXPECT_TRUE(Form68->Chb_Text->isChecked());
  EXPECT_TRUE(Form68->Chb_HL->isHidden());
  for (QCheckBox* b : SixBoxes() + QList<QCheckBox*>{Form68->Chb_Ankreise, Form68->Chb_Color, Form68->Chb_Werte})
    EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
  for (MaskEdit* f : Form68->InputFields()) {
    EXPECT_TRUE(f->Text().isEmpty()) << f->objectName().toStdString();
    EXPECT_FALSE(f->IsMasked()) << f->objectName().toStdString();
  }
  EXPECT_EQ(Form68->ResultLabels().size(), 17);
  EXPECT_EQ(Texts(Form68->ResultLabels()).join(QString()), QString());
  EXPECT_EQ(ActiveSection, kRightTriangleSection);
  EXPECT_EQ(Form68->Btn_Fertig->text(), "Cl&ose");
  ClickThroughWindow(Form68->Chb_Ankreise);
  EXPECT_FALSE(Form68->Chb_HL->isHidden());
  Form68->Chb_HL->setChecked(true);
  ClickThroughWindow(Form68->Chb_Ankreise);
  EXPECT_TRUE(Form68->Chb_HL->isHidden());
  EXPECT_FALSE(Form68->Chb_HL->isChecked());
}

TEST_F(RightTriangleWindowTest, TheHypotenuseAndALegTypedGiveAllValues) {
  Open();
  TypeInto(Form68->Ed_c, "12");
  TypeInto(Form68->Ed_a, "6");
  ClickThroughWindow(Form68->Btn_Berechnen);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // a, b, c, h, p, q, alpha, beta, area
  EXPECT_EQ(Fields(), (QStringList{"6.000", "10.392", "12.000", "5.196", "3.000", "9.000", "30.000", "60.000", "31.177"}));
  EXPECT_EQ(Form68->Lbl_Umfang->text(), FormatResultNumber(true, 18 + std::sqrt(108.0)));
  EXPECT_NEAR(NumberFromText(Form68->Lbl_Inkreis->text()).value_or(0), 2.196, 5e-4);
  EXPECT_EQ(Form68->Lbl_Umkreis->text(), "6");
  EXPECT_EQ(Form68->Lbl_MP_In->text(), "(8.196/2.196)");
  EXPECT_EQ(Form68->Lbl_MP_UM->text(), "(6.000/0.000)");
  EXPECT_EQ(Texts({Form68->Lbl_Ankr_AMP, Form68->Lbl_Ankr_BMP, Form68->Lbl_Ankr_CMP}),
            (QStringList{"(14.196/3.804)", "(-2.196/8.196)", "(3.804/-14.196)"}));
  const QList<std::pair<QLabel*, double>> lengths = {
      {Form68->Lbl_WH_A, 10.759},  {Form68->Lbl_WH_B, 6.928},  {Form68->Lbl_WH_C, 5.379},
      {Form68->Lbl_SH_A, 10.817},  {Form68->Lbl_SH_B, 7.937},  {Form68->Lbl_SH_C, 6},
      {Form68->Lbl_Ankr_A, 3.804}, {Form68->Lbl_Ankr_B, 8.196}, {Form68->Lbl_Ankr_C, 14.196}};
  for (const auto& [label, value] : lengths)
    EXPECT_NEAR(NumberFromText(label->text()).value_or(0), value, 5e-4) << label->objectName().toStdString();
  EXPECT_TRUE(Form68->Btn_Graph->isEnabled());
  EXPECT_NEAR(ExcentreC.y, -14.196, 5e-4);
}

// Thin triangles keep the digits of their small values (references by mpmath).
TEST_F(RightTriangleWindowTest, SmallValuesOfAThinTriangleKeepTheirSignificantDigits) {
  const struct {
    const char *a, *b;
    QStringList fields;  // a, b, c, h, p, q, alpha, beta
  } cases[] = {
      // q = b²/c = 1.00001000010E-11, β = 5.72963524766E-7°
      {"99999", "0.001",
       {"99999.000", "0.001", "99999.000", "0.001", "99999.000", "1.00001E-11", "90.000", "5.72964E-7"}},
      // c = 0.00141421356, h = 0.000707106781, p = q = 0.000707106781
      {"0.001", "0.001",
       {"0.001", "0.001", "0.00141421", "0.000707107", "0.000707107", "0.000707107", "45.000", "45.000"}},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a);
    ClickThroughWindow(Form68->Btn_Loeschen);
    TypeInto(Form68->Ed_a, c.a);
    TypeInto(Form68->Ed_b, c.b);
    testing_support::PressAccelerator(Form68, Qt::Key_C);
    EXPECT_TRUE(messages_.Requests().isEmpty());
    EXPECT_EQ(Fields().mid(0, 8), c.fields);
  }
  // The area of the second, 5E-7, and its inradius (2 - √2)/2000 = 0.000292893219.
  EXPECT_EQ(Shown(Form68->Ed_Flaeche), "5E-7");
  EXPECT_EQ(Form68->Lbl_Inkreis->text(), "0.000292893");
  // The incentre (s - a; r) = (√2/2000; 0.000292893), the circumcentre (c/2; 0): its 0 is 0.
  EXPECT_EQ(Form68->Lbl_MP_In->text(), "(0.000707107/0.000292893)");
  EXPECT_EQ(Form68->Lbl_MP_UM->text(), "(0.000707107/0.000)");
}

// Centres far out, such as the excentres of legs 99999 and 0.001 ("(99999.000/99998.999)"), are written
// smaller so that they stand whole in their labels; a short text gets the label's own font back.
TEST_F(RightTriangleWindowTest, FarCentresStandWholeInTheirLabels) {
  Open();
  const QList<QLabel*> centres = {Form68->Lbl_MP_In, Form68->Lbl_MP_UM, Form68->Lbl_Ankr_AMP, Form68->Lbl_Ankr_BMP,
                                  Form68->Lbl_Ankr_CMP};
  const QFont own = Form68->Lbl_Umfang->font();
  const std::pair<const char*, const char*> cases[] = {{"99999", "0.001"}, {"3", "4"}};
  for (const auto& [a, b] : cases) {
    SCOPED_TRACE(a);
    ClickThroughWindow(Form68->Btn_Loeschen);
    TypeInto(Form68->Ed_a, a);
    TypeInto(Form68->Ed_b, b);
    testing_support::PressAccelerator(Form68, Qt::Key_C);
    ASSERT_TRUE(messages_.Requests().isEmpty());
    for (const QLabel* label : centres) {
      SCOPED_TRACE(label->text().toStdString());
      EXPECT_TRUE(label->text().startsWith('(') && label->text().endsWith(')'));
      EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->contentsRect().width());
      if (std::string(a) == "3") {
        EXPECT_EQ(label->font(), own);
      }
    }
  }
  EXPECT_TRUE(Form68->Lbl_Ankr_AMP->toolTip().isEmpty());
}

TEST_F(RightTriangleWindowTest, TheFourExamplesGiveTheirResults) {
  Open();
  Form68->Item("Beispiel1")->trigger();
  EXPECT_EQ(Shown(Form68->Ed_b), "10.392");
  EXPECT_EQ(Shown(Form68->Ed_Flaeche), "31.177");
  Form68->Item("Beispiel2")->trigger();
  EXPECT_EQ(Fields(), (QStringList{"6.000", "5.292", "8.000", "3.969", "4.500", "3.500", "48.590", "41.410", "15.875"}));
  EXPECT_TRUE(Form68->Btn_Graph->isEnabled());
  const struct {
    const char* item;
    QStringList handed;
    const char* b;
  } graphical[] = {{"Beispiel3", {"0", "1", "2", "3", "4"}, "10.392"}, {"Beispiel4", {"0"}, "8.944"}};
  for (const auto& e : graphical) {
    SCOPED_TRACE(e.item);
    QStringList handed;
    QString caption;
    EXPECT_EQ(WhileGraphShown([&] { Form68->Item(QString::fromLatin1(e.item))->trigger(); },
                              [&] {
                                handed = SlotNumbers;
                                caption = Form2->windowTitle();
                              }),
              1);
    EXPECT_EQ(handed, e.handed);
    EXPECT_EQ(caption, "Right-angled triangle");
    EXPECT_EQ(Shown(Form68->Ed_b), e.b);
    EXPECT_EQ(ExampleRunning, 0);
  }
  EXPECT_TRUE(Form68->Chb_Color->isChecked());
  EXPECT_FALSE(Form68->Chb_Werte->isChecked());
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(RightTriangleWindowTest, RefusalsShowTheirMessageAndLeaveTheResultsEmpty) {
  const struct {
    const char* what;
    std::array<const char*, 9> fields;  // a, b, c, h, p, q, alpha, beta, area; "" leaves it empty
    int message;
  } cases[] = {
      {"one field", {"3", "", "", "", "", "", "", "", ""}, 95},
      {"three fields", {"3", "4", "5", "", "", "", "", "", ""}, 96},
      {"a 5, alpha 95", {"5", "", "", "", "", "", "95", "", ""}, 97},
      {"alpha 40, beta 50", {"", "", "", "", "", "", "40", "50", ""}, 98},
      {"alpha 100, beta 80", {"", "", "", "", "", "", "100", "80", ""}, 97},
      {"a = c", {"7", "", "7", "", "", "", "", "", ""}, 99},
      {"a > c", {"8", "", "7", "", "", "", "", "", ""}, 99},
      {"c 10, h 6", {"", "", "10", "6", "", "", "", "", ""}, 99},
      {"c 10, A 30", {"", "", "10", "", "", "", "", "", "30"}, 99},
  };
  Open();
  for (const auto& t : cases) {
    SCOPED_TRACE(t.what);
    messages_.Answer({MrYes});  // the example replaces the values the last case typed
    Form68->Item("Beispiel1")->trigger();
    messages_.Answer({});
    ASSERT_TRUE(Form68->Btn_Graph->isEnabled());
    ClickThroughWindow(Form68->Btn_Loeschen);
    EXPECT_FALSE(Form68->Btn_Graph->isEnabled());
    for (int i = 0; i < 9; ++i)
      if (*t.fields[std::size_t(i)]) TypeInto(Form68->InputFields()[i], t.fields[std::size_t(i)]);
    messages_.Clear();
    ClickThroughWindow(Form68->Btn_Berechnen);
    ASSERT_EQ(messages_.Indices(), QList<int>({t.message}));
    const MessageBoxRequest& shown = messages_.Requests()[0];
    if (t.message == 95 || t.message == 96) {
      EXPECT_TRUE(shown.text.contains(" 2 values")) << shown.text.toStdString();
    }
    EXPECT_EQ(shown.type, t.message == 97 ? MsgError : MsgInformation);
    EXPECT_FALSE(Form68->Btn_Graph->isEnabled());
    EXPECT_EQ(Texts(Form68->ResultLabels()).join(QString()), QString());
    for (int i = 0; i < 9; ++i)
      if (*t.fields[std::size_t(i)]) {
        EXPECT_FALSE(Shown(Form68->InputFields()[i]).isEmpty()) << "kept what was typed";
      }
  }
}

TEST_F(RightTriangleWindowTest, ATextThatIsNoNumberIsReportedAndChangesNothing) {
  Open();
  Form68->Item("Beispiel1")->trigger();
  for (MaskEdit* f : {Form68->Ed_b, Form68->Ed_h, Form68->Ed_p, Form68->Ed_q, Form68->Ed_alpha, Form68->Ed_Beta,
                      Form68->Ed_Flaeche, Form68->Ed_a}) {
    f->SetEditMask(QString());
    f->clear();
  }
  Form68->Ed_a->SetText(QStringLiteral("6,5,1"));
  messages_.Clear();
  Form68->Btn_BerechnenClick();
  ASSERT_EQ(messages_.Requests().size(), 1);
  EXPECT_TRUE(messages_.Texts()[0].contains("is not a valid floating point value")) << messages_.Texts()[0].toStdString();
  EXPECT_EQ(Form68->Ed_a->Text(), "6,5,1");
  EXPECT_EQ(Shown(Form68->Ed_c), "12.000");
  EXPECT_TRUE(Form68->Ed_b->Text().isEmpty());
  EXPECT_EQ(Texts(Form68->ResultLabels()).join(QString()), QString());
  EXPECT_FALSE(Form68->Btn_Graph->isEnabled());
}

TEST_F(RightTriangleWindowTest, AFieldClickedDisablesTheGraphAndEnterWrapsToTheFirstField) {
  Open();
  Form68->Item("Beispiel1")->trigger();
  ASSERT_TRUE(Form68->Btn_Graph->isEnabled());
  ClickThroughWindow(Form68->Ed_q);
  EXPECT_FALSE(Form68->Btn_Graph->isEnabled());
  EXPECT_TRUE(Form68->Ed_q->IsMasked());
  Form68->Btn_LeerenClick();
  TypeInto(Form68->Ed_Beta, "0");
  QTest::keyClick(Form68->Ed_Beta, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Form68->Ed_Flaeche);
  EXPECT_TRUE(Form68->Ed_Beta->Text().isEmpty()) << "a zero leaves the field empty";
  QTest::keyClick(Form68->Ed_Flaeche, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Form68->Ed_a);
  EXPECT_EQ(Form68->CountFilledInputFields(), 0);
}

TEST_F(RightTriangleWindowTest, AllNineFieldsFilledAskForEmptyingAllButTwo) {
  Open();
  Form68->Item("Beispiel1")->trigger();
  messages_.Clear();
  ClickThroughWindow(Form68->Btn_Berechnen);
  ASSERT_EQ(messages_.Indices(), QList<int>({96}));
  EXPECT_TRUE(messages_.Texts()[0].contains("Computation can be performed with a maximum of 2 values !"));
  for (MaskEdit* f : {Form68->Ed_a, Form68->Ed_b, Form68->Ed_c, Form68->Ed_h, Form68->Ed_alpha, Form68->Ed_Beta,
                      Form68->Ed_Flaeche}) {
    f->SetEditMask(QString());
    f->clear();
  }
  messages_.Clear();
  ClickThroughWindow(Form68->Btn_Berechnen);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(Shown(Form68->Ed_c), "12.000") << "p 3 and q 9 give the same triangle";
}

TEST_F(RightTriangleWindowTest, GraphHandsOverTheSlotsInOrderAndTheVertices) {
  Open();
  Form68->Item("Beispiel1")->trigger();
  for (QCheckBox* b : SixBoxes() + QList<QCheckBox*>{Form68->Chb_Ankreise}) b->setChecked(true);
  QStringList handed;
  quint8 flag = 0;
  std::array<double, 3> vx{}, vy{};
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form68->Btn_Graph); },
                            [&] {
                              handed = SlotNumbers;
                              flag = TriangleGraph;
                              vx = RightTriangleVertexX;
                              vy = RightTriangleVertexY;
                            }),
            1);
  EXPECT_EQ(handed, (QStringList{"0", "1", "2", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(TriangleGraph, 0);
  EXPECT_TRUE(SlotNumbers.isEmpty());
  EXPECT_EQ(vx, (std::array<double, 3>{12, 9, 0}));
  EXPECT_EQ(vy[0], 0);
  EXPECT_NEAR(vy[1], std::sqrt(27.0), 1e-12);
  EXPECT_EQ(vy[2], 0);
  EXPECT_EQ(EqualScaling, 0);
}

TEST_F(RightTriangleWindowTest, EachLayoutItemRunsTheShowcaseAndTheSectionComesBack) {
  const TSectionStyle stored = SectionStyles[std::size_t(kRightTriangleSection)];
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
    EXPECT_EQ(WhileGraphShown([&] { Form68->Item(QString::fromLatin1(l.item))->trigger(); },
                              [&] { during = SectionStyles[std::size_t(kRightTriangleSection)]; }),
              1);
    EXPECT_EQ(during.Colours[1], l.colour);
    EXPECT_EQ(during.RasterZeig, l.grid);
    EXPECT_EQ(SectionStyles[std::size_t(kRightTriangleSection)], stored);
    EXPECT_TRUE(Form68->Chb_W->isChecked());
    EXPECT_EQ(Shown(Form68->Ed_b), "10.392");
  }
}

TEST_F(RightTriangleWindowTest, ThePrintPreviewListsItsThirtyEntries) {
  Open();
  Form68->Item("Beispiel1")->trigger();
  std::vector<QString> lines = Listing();
  ASSERT_EQ(lines.size(), 1u + 30);
  EXPECT_EQ(lines[0], "Right-angled triangle");
  EXPECT_EQ(lines[1], " Side a: 6.000");
  EXPECT_EQ(lines[4], " Altitude h: 5.196");
  EXPECT_EQ(lines[8], QString::fromUtf8(" Angle alpha: 30.000\u00b0"));
  EXPECT_EQ(lines[11], " Area A: 31.177 SU");
  EXPECT_EQ(lines[17], " Incentre: (8.196/2.196)");
  EXPECT_EQ(lines[24], " Median on side a ma: " + Form68->Lbl_SH_A->text());
  EXPECT_TRUE(lines[24].startsWith(" Median on side a ma: 10.81"));
  EXPECT_EQ(lines[30], " Exradius side c rc: " + Form68->Lbl_Ankr_C->text());
  int empty = 0;
  for (const QString& l : lines) empty += l.trimmed().isEmpty();
  EXPECT_EQ(empty, 7);
  // Nothing computed: the captions alone, and still 30 rows.
  Form68->Btn_LeerenClick();
  lines = Listing();
  ASSERT_EQ(lines.size(), 1u + 30);
  EXPECT_EQ(lines[3], " Side c: ");
}

TEST_F(RightTriangleWindowTest, HelpOpensItsPageAndEscapeCloses) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  Open();
  ClickThroughWindow(Form68->Image10);
  ASSERT_TRUE(HelpWindow());
  EXPECT_EQ(HelpWindow()->CurrentContext(), kRightTriangleHelp);
  EXPECT_EQ(HelpWindow()->CurrentTitle(), "Right-angled triangle");
  delete HelpWindow();
  SetHelpFolder(oldFolder);
  QTest::keyClick(Form68->windowHandle(), Qt::Key_Escape);
  testing_support::DeletePendingWindows();
  EXPECT_TRUE(Form68.isNull());
}

// ---- Legend -------------------------------------------------------------------------------------------

TEST_F(RightTriangleWindowTest, TheLegendListsTheValuesOnlyWithShowValues) {
  Open();
  Calculate("12", "6");
  EXPECT_TRUE(RightTriangleValueRows(1).isEmpty());
  Form68->Chb_Werte->setChecked(true);
  const QList<LegendValueText> rows = RightTriangleValueRows(1);
  ASSERT_EQ(rows.size(), 24);
  EXPECT_EQ(rows[0], (LegendValueText{1, 105, "Side a = 6"}));
  EXPECT_EQ(rows[1].text, "Side b = 10.392");
  EXPECT_EQ(rows[3].text, "Height h = 5.196");
  EXPECT_EQ(rows[4].text, "Hyp. segment p = 3");
  EXPECT_EQ(rows[6], (LegendValueText{7, 105, "Angle"}));
  EXPECT_EQ(rows[7], (LegendValueText{7, 146, QString::fromUtf8("\u03b1 =")}));
  EXPECT_EQ(rows[8], (LegendValueText{7, 166, QString::fromUtf8(" 30\u00b0")}));
  EXPECT_EQ(rows[12].text, "Area A = 31.177");
  EXPECT_EQ(rows[16].text, "Median ma = " + Form68->Lbl_SH_A->text());
  // Without "Excircles" rows 15 to 17 stay free; the others keep their rows.
  EXPECT_EQ(rows[19], (LegendValueText{19, 105, "Perimeter p = " + Form68->Lbl_Umfang->text()}));
  EXPECT_EQ(rows[22], (LegendValueText{22, 105, "Incentre (8.196/2.196)"}));
  EXPECT_EQ(rows[23], (LegendValueText{23, 105, "Circumcentre (6.000/0.000)"}));
}

TEST_F(RightTriangleWindowTest, TheExcircleRowsNameTheirOwnCentres) {
  Open();
  Calculate("12", "6");
  Form68->Chb_Werte->setChecked(true);
  Form68->Chb_Ankreise->setChecked(true);
  const QList<LegendValueText> rows = RightTriangleValueRows(1);
  ASSERT_EQ(rows.size(), 27);
  EXPECT_EQ(RowTexts(rows).mid(19, 3),
            (QStringList{"Excircle ra = " + Form68->Lbl_Ankr_A->text() + "  MPA1 (14.196 / 3.804)",
                         "Excircle rb = " + Form68->Lbl_Ankr_B->text() + "  MPA3 (-2.196 / 8.196)",
                         "Excircle rc = " + Form68->Lbl_Ankr_C->text() + "  MPA2 (3.804 / -14.196)"}));
  EXPECT_EQ(rows[19].row, 16);
  EXPECT_EQ(rows[21].row, 18);
  EXPECT_EQ(rows[22].row, 19);
}

TEST_F(RightTriangleWindowTest, FiveOrSixKeyRowsPutTheCentresInASecondColumn) {
  Open();
  Calculate("12", "6");
  Form68->Chb_Werte->setChecked(true);
  for (int start : {6, 7}) {
    SCOPED_TRACE(start);
    const QList<LegendValueText> rows = RightTriangleValueRows(start);
    EXPECT_EQ(rows.first().row, start);
    EXPECT_EQ(rows[rows.size() - 2], (LegendValueText{start, 225, "Incentre (8.196/2.196)", 15 * start + 11}));
    EXPECT_EQ(rows.last(), (LegendValueText{start + 1, 225, "Circumcentre (6.000/0.000)", 15 * start + 26}));
  }
  const QList<LegendValueText> six = RightTriangleValueRows(6);
  EXPECT_EQ(six[six.size() - 2].y, 101);
  EXPECT_EQ(six.last().y, 116);
  // An empty label gives its prefix alone.
  Form68->Lbl_WH_A->clear();
  EXPECT_TRUE(RowTexts(RightTriangleValueRows(1)).contains("Bisector ba = "));
}

TEST_F(RightTriangleWindowTest, TheKeyRowsNameTheTickedConstructionsInTheWindowsWords) {
  Open();
  Calculate("12", "6");
  TSectionStyle& style = SectionStyles[std::size_t(kRightTriangleSection)];
  for (int i = 1; i <= 8; ++i) {
    style.Colours[std::size_t(i)] = kRightSlot[i];
    style.Styles[std::size_t(i)] = PenSolid;
  }
  for (QCheckBox* b : SixBoxes()) b->setChecked(true);
  QImage layer(600, 500, QImage::Format_RGB32);
  layer.fill(Qt::white);
  const QFont font = ProgramFont(QStringLiteral("MS Sans Serif"), 11);
  {
    Canvas canvas(&layer);
    canvas.Font = font;
    PaintRightTriangleLegend(canvas);
  }
  const auto shows = [&](int row, const char* text, TColor colour) {
    return testing_support::ShowsText(layer, QRect(105, 15 * row + 12, 1, 1), QString::fromLatin1(text), font, colour,
                                      16777215);
  };
  EXPECT_TRUE(shows(0, "Triangle", kRightSlot[1]));
  EXPECT_TRUE(shows(1, "Bisectors", kRightSlot[2]));
  EXPECT_TRUE(shows(3, "Inscribed circle", kRightSlot[4]));
  EXPECT_TRUE(shows(4, "Circumscr. circle", kRightSlot[5]));
  EXPECT_TRUE(shows(6, "Perpendiculars", kRightSlot[7]));
}

// ---- Triangle in the graph window ---------------------------------------------------------------------

class RightTriangleFigureTest : public RightTriangleWindowTest {
 protected:
  void SetUp() override {
    RightTriangleWindowTest::SetUp();
    TSectionStyle& style = SectionStyles[std::size_t(kRightTriangleSection)];
    for (int i = 1; i <= 8; ++i) {
      style.Colours[std::size_t(i)] = kRightSlot[i];
      style.Styles[std::size_t(i)] = PenSolid;
      style.Bold[std::size_t(i)] = true;
    }
    style.KoordZeig = style.RasterZeig = false;
    FillColours[std::size_t(kRightTriangleFillEntry)] = kRightFill;
    Open();
  }
  static void Draw(std::initializer_list<QCheckBox*> boxes, bool fill, const std::function<void()>& during,
                   const char* c = "12", const char* a = "6") {
    Calculate(c, a);
    for (QCheckBox* b : SixBoxes() + QList<QCheckBox*>{Form68->Chb_Ankreise, Form68->Chb_HL, Form68->Chb_Werte})
      b->setChecked(false);
    for (QCheckBox* b : boxes) b->setChecked(true);
    Form68->Chb_Color->setChecked(fill);
    Form68->Chb_Text->setChecked(true);
    ASSERT_EQ(WhileGraphShown([] { Form68->Btn_GraphClick(); }, during), 1);
  }
  static QPoint At(double x, double y) {
    return PaintBox2Origin() + QPoint(NearestClamped(x / ScaleX + OriginX), NearestClamped(OriginY - y / ScaleY + ScreenOffsetY));
  }
  static bool Shows(double x, double y, TColor colour) { return ColourNear(PaintBoxSurface, At(x, y), colour); }
};

TEST_F(RightTriangleFigureTest, TheVerticesStartAtTheWindowsPlaces) {
  Draw({}, false, [] {
    EXPECT_EQ(ConstructionPointCount, 3);
    EXPECT_EQ(ConstructionPointX[1], 0);
    EXPECT_EQ(ConstructionPointX[2], 12);
    EXPECT_EQ(ConstructionPointX[3], 9);
    EXPECT_NEAR(ConstructionPointY[3], std::sqrt(27.0), 1e-12);
    EXPECT_NEAR(TriangleGamma, 90, 1e-9);
    EXPECT_EQ(Form2->windowTitle(), "Right-angled triangle");
  });
}

TEST_F(RightTriangleFigureTest, OnlyTheAltitudeFromCIsDrawn) {
  Draw({Form68->Chb_H}, false, [] {
    const double h = std::sqrt(27.0);
    EXPECT_TRUE(Shows(9, h / 2, kRightSlot[6])) << "the altitude from C onto the hypotenuse";
    // The altitudes from A and B would be the legs themselves; none is drawn over them.
    EXPECT_FALSE(Shows(4.5, h / 2, kRightSlot[6]));
    EXPECT_FALSE(Shows(10.5, h / 2, kRightSlot[6]));
    EXPECT_TRUE(Shows(4.5, h / 2, kRightSlot[1]));
  });
}

TEST_F(RightTriangleFigureTest, TheFillUsesItsEntryAndTheCentresTheirCircles) {
  Draw({Form68->Chb_In, Form68->Chb_Um}, true, [] {
    const double h = std::sqrt(27.0);
    EXPECT_TRUE(Shows(7, h / 4, kRightFill));
    // The incircle about (s − a, r) with r = s − c; the circumcircle of radius 6 about the middle of c.
    const double semi = (6 + std::sqrt(108.0) + 12) / 2, r = semi - 12;
    EXPECT_TRUE(Shows(semi - 6 - r, r, kRightSlot[4]));
    EXPECT_TRUE(Shows(6, -6, kRightSlot[5]));
    EXPECT_TRUE(Shows(6, 6, kRightSlot[5]));
  });
}

TEST_F(RightTriangleFigureTest, TheSideLettersStandBesideTheirSides) {
  // c 13, a 5: B (13, 0), C (144/13, 60/13); the middle of c between two axis ticks.
  Draw(
      {}, false,
      [] {
    const double h = 60.0 / 13, q = 144.0 / 13;
    QFont font = GraphCanvas().Font;
    font.setBold(true);
    const TColor background = FromQColor(PaintBoxSurface.pixelColor(At(6, -3)));
    const auto shows = [&](double x, double y, QPoint offset, const char* letter) {
      const QRect near(At(x, y) + offset - QPoint(1, 1), QSize(3, 3));
      return testing_support::ShowsGlyphs(PaintBoxSurface, near, QString::fromLatin1(letter), font, clBlack, background);
    };
    // "c" under the middle of AB, "a" beside the middle of BC, "b" beside the middle of CA.
    EXPECT_TRUE(shows(6.5, 0, QPoint(0, 4), "c"));
    EXPECT_TRUE(shows((13 + q) / 2, h / 2, QPoint(10, -12), "a"));
    EXPECT_TRUE(shows(q / 2, h / 2, QPoint(-10, -12), "b"));
      },
      "13", "5");
}

}  // namespace
}  // namespace kv
