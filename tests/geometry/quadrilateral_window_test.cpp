// The window "Quadrilateral", driven as the user drives it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>

#include "core/display_settings.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "geometry/geometry_commands.h"
#include "geometry/quad_state.h"
#include "geometry/quadrilateral_window.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "reports/print_modes.h"
#include "reports/report_engine.h"
#include "reports/table_reports.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/painter_checks.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"

namespace kv {
namespace {

using testing_support::WhileGraphShown;

using testing_support::ClickThroughWindow;

const QString kQuadDegree = QString(QChar(0x00b0));
const QString kQuadAlpha = QString(QChar(0x03b1));

class QuadrilateralWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    LoadDisplaySettings();
    DecimalComma = false;
    ScalingType = 3;
    GraphSteps() = {};
    tables_ = SaveTables();
    RegisterGeometryCommands({});
    ResetQuadState();
  }
  void TearDown() override {
    if (Form2) delete Form2.data();
    if (Form74) delete Form74.data();
    if (Form21) delete Form21.data();
    if (HelpWindow()) delete HelpWindow();
    testing_support::DeletePendingWindows();
    UnregisterPrintMode(kQuadrilateralPrintMode);
    RestoreTables(tables_);
    GraphSteps() = {};
    ResetGraphCanvases();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  static TForm74* Open() {
    CreateFormOnce(Form74);
    Form74->show();
    QApplication::setActiveWindow(Form74);
    return Form74.data();
  }
  static void Type(MaskEdit* field, const char* text) { testing_support::TypeInto(field, text); }
  static void Click(QWidget* widget) { ClickThroughWindow(widget); }
  // Types the values into the fields (null: left alone) and presses "&Calculate".
  static void Calculate(std::initializer_list<std::pair<MaskEdit*, const char*>> values) {
    Click(Form74->Btn_Loeschen);
    for (const auto& [field, text] : values) Type(field, text);
    Click(Form74->Btn_Berechnen);
  }
  static QStringList Results() {
    QStringList texts;
    for (const QLabel* l : Form74->ResultLabels()) texts << l->text();
    return texts;
  }
  static std::vector<QString> Listing() {
    return testing_support::SheetListing(Form74->Item(QStringLiteral("Drucken1")));
  }

  TableSnapshot tables_;
  testing_support::MessageRecorder messages_;
};

TEST_F(QuadrilateralWindowTest, EachKindShowsItsRowsAndCaptions) {
  Open();
  EXPECT_EQ(Form74->windowTitle(), "Quadrilateral");
  EXPECT_EQ(ActiveSection, kQuadrilateralSection);
  EXPECT_TRUE(Form74->RG_Rechteck->isChecked());
  EXPECT_TRUE(Form74->Chb_Color->isChecked());
  EXPECT_TRUE(Form74->Chb_Punkt->isChecked());
  EXPECT_FALSE(Form74->Chb_Diag->isChecked() || Form74->Chb_Alles->isChecked() || Form74->Chb_Werte->isChecked());
  EXPECT_FALSE(Form74->Btn_Graph->isEnabled());
  EXPECT_EQ(Form74->Btn_Fertig->text(), "Cl&ose");
  const QStringList angle = {QStringLiteral("Angle"), kQuadAlpha + u':'};
  const struct {
    QRadioButton* kind;
    QList<QStringList> rows;
    QStringList results;
  } kinds[] = {
      {Form74->RG_Rechteck,
       {{"Side a:"}, {"Side b:"}, {}, {}, {}, {}},
       {"Area A:", "Diagonal e:", "Diagonal f:", "Perimeter p:"}},
      {Form74->RG_Parallel,
       {{"Side a:"}, {"Side b:"}, {"Height h", "a", ":"}, angle, {"Diagonal e:"}, {"Diagonal f:"}},
       {"Area A:", "Perimeter p:", "Height hb:", "Angle betw. diag:"}},
      {Form74->RG_Trapez,
       {{"Side a:"}, {"Side c:"}, {"Height h", "", ":"}, angle, {}, {}},
       {"Area A:", "Diagonal e:", "Diagonal f:", "Perimeter p:", "Angle betw. diag:"}},
      {Form74->RG_Drachen,
       {{"Side a:"}, {"Side b:"}, angle, {}, {}, {}},
       {"Area A:", "Diagonal e:", "Diagonal f:", "Perimeter p:", "Angle betw. diag:"}},
  };
  for (const auto& k : kinds) {
    Click(k.kind);
    SCOPED_TRACE(k.kind->text().toStdString());
    for (int row = 1; row <= 6; ++row) {
      EXPECT_EQ(Form74->RowCaption(row), k.rows[row - 1]) << row;
      EXPECT_EQ(Form74->InputFields()[row - 1]->isVisibleTo(Form74), !k.rows[row - 1].isEmpty()) << row;
    }
    EXPECT_EQ(Form74->ResultCaptions(), k.results);
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(QuadrilateralWindowTest, ANewUserComputesAndDrawsAParallelogram) {
  InstallGraphWindowModules();
  Open();
  Click(Form74->RG_Parallel);
  Calculate({{Form74->Ed_1, "2"}, {Form74->Ed_2, "6"}, {Form74->Ed_4, "60"}});
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(Form74->Lbl_Hb->text(), "1.73205");
  EXPECT_EQ(Form74->Lbl_Flaeche->text(), "10.3923");
  EXPECT_EQ(Form74->LbL_Umfang->text(), "16");
  EXPECT_EQ(Form74->Lbl_DiagWinkel->text(), "33.00449" + kQuadDegree);
  EXPECT_TRUE(Form74->Lbl_Hb->isVisibleTo(Form74));
  EXPECT_EQ(Form74->Ed_3->Text().trimmed(), "5.196");
  EXPECT_EQ(Form74->Ed_Diag_E->Text().trimmed(), "7.211");
  EXPECT_EQ(Form74->Ed_Diag_F->Text().trimmed(), "5.292") << "rounded to the mask";
  EXPECT_EQ(Form74->Ed_1->Text().trimmed(), "2.000");
  ASSERT_TRUE(Form74->Btn_Graph->isEnabled());

  Click(Form74->Chb_Diag);
  Click(Form74->Chb_Werte);
  QString caption;
  QStringList handedSlots;
  int filledPixels = 0, figurePixels = 0;
  EXPECT_EQ(WhileGraphShown([] { Click(Form74->Btn_Graph); },
                            [&] {
                              caption = Form2->windowTitle();
                              handedSlots = SlotNumbers;
                              // The filled figure: its area a·h = 2 · 5.196 in pixels, less outline and diagonals.
                              const TColor fill = FillColours[std::size_t(kQuadrilateralFillEntry)];
                              filledPixels =
                                  testing_support::ColourCount(PaintBoxSurface, PaintBoxSurface.rect(), fill);
                              figurePixels = int(2 * 5.196 / (ScaleX * ScaleY));
                            }),
            1);
  EXPECT_EQ(caption, "Representation of a parallelogram");
  EXPECT_EQ(handedSlots, QStringList({"0", "1", "2"}));
  EXPECT_NEAR(filledPixels, figurePixels, figurePixels / 10);
  EXPECT_TRUE(SlotNumbers.isEmpty());
  EXPECT_NEAR(QuadCornerX[1], 3, 1e-9);
  EXPECT_NEAR(QuadCornerY[2], 5.196152, 1e-6);

  const auto lines = Listing();
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], "Parallelogram");
  EXPECT_EQ(lines[1], " Side a: 2.000");
  EXPECT_EQ(lines[4], " Angle alpha: 60.000" + kQuadDegree);
  EXPECT_EQ(lines[7], " Height hb: 1.73205");
  EXPECT_EQ(lines[9], " Area A: 10.3923 SU");
  EXPECT_EQ(lines[10], " Angle betw. diagonals phi: 33.00449" + kQuadDegree);

  Calculate({{Form74->Ed_1, "2"}, {Form74->Ed_2, "6"}, {Form74->Ed_4, "95"}});
  ASSERT_EQ(messages_.Indices(), QList<int>({106}));
  EXPECT_EQ(messages_.Texts()[0].trimmed(),
            QString::fromUtf8("This computation is possible only for angles up to 90\u00b0 !"));
}

TEST_F(QuadrilateralWindowTest, RefusalsEmptyTheResultsAndKeepTheInputs) {
  Open();
  const struct {
    QRadioButton* kind;
    std::vector<std::pair<int, const char*>> typed;  // field index 0 … 5 and text
    int message;
    const char* argument;
  } cases[] = {
      {Form74->RG_Rechteck, {{0, "8"}}, 95, "2"},
      {Form74->RG_Parallel, {{0, "2"}, {1, "6"}}, 95, "3"},
      {Form74->RG_Parallel, {{0, "2"}, {1, "6"}, {2, "1"}, {3, "60"}}, 96, "3"},
      {Form74->RG_Parallel, {{0, "5"}, {4, "7"}, {5, "4"}}, 98, nullptr},
      {Form74->RG_Parallel, {{1, "6"}, {2, "3"}, {3, "60"}}, 98, nullptr},
      {Form74->RG_Parallel, {{0, "5"}, {1, "3"}, {2, "4"}}, 105, nullptr},
      {Form74->RG_Parallel, {{0, "5"}, {3, "60"}, {4, "4.9"}}, 105, nullptr},
      {Form74->RG_Parallel, {{0, "5"}, {1, "3"}, {4, "5"}}, 106, nullptr},
      {Form74->RG_Trapez, {{0, "13"}, {1, "4"}, {2, "7"}}, 95, "4"},
      {Form74->RG_Drachen, {{0, "6"}, {1, "12"}, {2, "90"}}, 107, nullptr},
      {Form74->RG_Drachen, {{0, "10"}, {1, "1"}, {2, "60"}}, 105, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind->text().toStdString() << " " << c.message);
    Click(c.kind);
    // A calculation that works first: the refusal must empty its results.
    Click(Form74->RG_Rechteck);
    Calculate({{Form74->Ed_1, "8"}, {Form74->Ed_2, "6"}});
    Click(c.kind);
    messages_.Clear();
    Click(Form74->Btn_Loeschen);
    for (const auto& [index, text] : c.typed) Type(Form74->InputFields()[index], text);
    Form74->Pan_Oben->setFocus();
    QStringList inputs;
    for (const MaskEdit* f : Form74->InputFields()) inputs << f->Text();
    Click(Form74->Btn_Berechnen);
    ASSERT_EQ(messages_.Indices(), QList<int>({c.message}));
    EXPECT_EQ(messages_.Requests()[0].type, c.message == 105 ? MsgError : MsgInformation);
    if (c.argument) {
      EXPECT_TRUE(messages_.Texts()[0].contains(QStringLiteral(" %1 values").arg(c.argument)));
    }
    EXPECT_EQ(Results(), QStringList(6, QString()));
    QStringList after;
    for (const MaskEdit* f : Form74->InputFields()) after << f->Text();
    EXPECT_EQ(after, inputs);
    EXPECT_FALSE(Form74->Btn_Graph->isEnabled());
  }
  EXPECT_TRUE(messages_.Texts().last().contains("no computation is possible"));
}

TEST_F(QuadrilateralWindowTest, TheFieldsOfAParallelogramGivenByBAlphaAndF) {
  Open();
  Click(Form74->RG_Parallel);
  Calculate({{Form74->Ed_2, "6"}, {Form74->Ed_4, "60"}, {Form74->Ed_Diag_F, "8.718"}});
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(Form74->Ed_1->Text().trimmed(), "10.000");
  EXPECT_EQ(Form74->Ed_3->Text().trimmed(), "5.196");
  EXPECT_EQ(Form74->Ed_Diag_E->Text().trimmed(), "14.000");
  EXPECT_EQ(Form74->Ed_Diag_F->Text().trimmed(), "8.718");
  EXPECT_EQ(Form74->Lbl_Hb->text(), "8.66047");
  EXPECT_EQ(Form74->Lbl_Flaeche->text(), "51.96283");
  EXPECT_EQ(Form74->LbL_Umfang->text(), "32.0005");
  EXPECT_NEAR(QuadSideA, 10.00025, 5e-6) << "the graph works from the unrounded values";
}

TEST_F(QuadrilateralWindowTest, AFieldThatHoldsNoNumberIsNamedAndNothingChanges) {
  Open();
  Calculate({{Form74->Ed_1, "8"}, {Form74->Ed_2, "6"}});
  ASSERT_EQ(Form74->Lbl_Flaeche->text(), "48");
  // A field that lost its mask (a value too long for it) and holds a text of another form.
  Form74->Ed_2->SetEditMask(QString());
  Form74->Ed_2->SetText(QStringLiteral("6..5"));
  Form74->Btn_Berechnen->click();
  ASSERT_EQ(messages_.Requests().size(), 1);
  EXPECT_TRUE(messages_.Texts()[0].contains("6..5"));
  EXPECT_EQ(Form74->Lbl_Flaeche->text(), "48");
  EXPECT_EQ(Form74->Lbl_Diag_E->text(), "10");
  EXPECT_TRUE(Form74->Btn_Graph->isEnabled());
}

TEST_F(QuadrilateralWindowTest, AKindChangeDeleteOrAClickIntoAFieldDisablesGraph) {
  Open();
  const auto calculated = [] {
    Click(Form74->RG_Trapez);
    Calculate({{Form74->Ed_1, "6"}, {Form74->Ed_2, "8"}, {Form74->Ed_3, "5"}, {Form74->Ed_4, "60"}});
    return Form74->Btn_Graph->isEnabled();
  };
  ASSERT_TRUE(calculated());
  EXPECT_EQ(Form74->LbL_Umfang->text(), "26.76495");
  Click(Form74->RG_Drachen);
  EXPECT_FALSE(Form74->Btn_Graph->isEnabled());
  EXPECT_EQ(Results(), QStringList(6, QString())) << "no result of the trapezoid stays";
  ASSERT_TRUE(calculated());
  Click(Form74->Btn_Loeschen);
  EXPECT_FALSE(Form74->Btn_Graph->isEnabled());
  for (const MaskEdit* f : Form74->InputFields()) EXPECT_EQ(f->Text(), "");
  EXPECT_EQ(Results(), QStringList(6, QString()));
  ASSERT_TRUE(calculated());
  Click(Form74->Ed_2);
  EXPECT_FALSE(Form74->Btn_Graph->isEnabled());
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(QuadrilateralWindowTest, EnterWrapsFromTheKindsLastField) {
  Open();
  const struct {
    QRadioButton* kind;
    QList<MaskEdit*> order;
  } kinds[] = {
      {Form74->RG_Rechteck, {Form74->Ed_1, Form74->Ed_2, Form74->Ed_1}},
      {Form74->RG_Parallel,
       {Form74->Ed_1, Form74->Ed_2, Form74->Ed_3, Form74->Ed_4, Form74->Ed_Diag_E, Form74->Ed_Diag_F, Form74->Ed_1}},
      {Form74->RG_Trapez, {Form74->Ed_1, Form74->Ed_2, Form74->Ed_3, Form74->Ed_4, Form74->Ed_1}},
      {Form74->RG_Drachen, {Form74->Ed_1, Form74->Ed_2, Form74->Ed_3, Form74->Ed_1}},
  };
  for (const auto& k : kinds) {
    Click(k.kind);
    Click(k.order[0]);
    for (int i = 1; i < k.order.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      EXPECT_EQ(QApplication::focusWidget(), k.order[i]) << k.kind->text().toStdString() << " step " << i;
    }
  }
}

TEST_F(QuadrilateralWindowTest, TheTwelveExamplesGiveTheirResults) {
  Open();
  const double r = M_PI / 180;
  const struct {
    const char* item;
    QRadioButton* kind;
    QString area, perimeter, diagonalE;  // empty: not checked
    QStringList handedSlots;             // empty: no graph
  } examples[] = {
      {"Beispiel1", Form74->RG_Rechteck, "48", "28", "10", {}},
      {"Beispiel3", Form74->RG_Rechteck, "32", "24", "8.94427", {"0"}},
      {"Beispiel2Rechteckgraphisch1", Form74->RG_Rechteck, "48", "28", "10", {"0", "1", "2"}},
      {"Beispiel2", Form74->RG_Parallel, "10.3923", "16", "", {}},
      {"Beispiel4", Form74->RG_Parallel, FormatResultNumber(true, 80 * std::sin(70 * r)), "36", "", {"0"}},
      {"Beispiel2ParallGraph", Form74->RG_Parallel, "35", "34", "", {"0", "1", "2"}},
      {"BeispielParallelogrammnumerisch1", Form74->RG_Trapez, "59.5", "34.9209", "14.18914", {}},
      {"BeispielTrapezgraphisch1", Form74->RG_Trapez, "56", "", "", {"0"}},
      {"Beispiel2Trapezgraphisch1", Form74->RG_Trapez, "35", "26.76495", "", {"0", "1", "2"}},
      {"BeispielDrachenvierecknumerisch1", Form74->RG_Drachen, "27.47827", "36", "17.69465", {}},
      {"BeispielDrachenviereckgraphisch1", Form74->RG_Drachen, "", "40", "", {"0"}},
      {"Beispiel2Drachenviereckgraphisch1", Form74->RG_Drachen, "", "36", "", {"0", "1", "2"}},
  };
  const TSectionStyle stored = SectionStyles[std::size_t(kQuadrilateralSection)];
  for (const auto& e : examples) {
    SCOPED_TRACE(e.item);
    QStringList handedSlots;
    TSectionStyle during;
    const int shown = WhileGraphShown([&] { Form74->Item(QString::fromLatin1(e.item))->trigger(); },
                                      [&] {
                                        handedSlots = SlotNumbers;
                                        during = SectionStyles[std::size_t(kQuadrilateralSection)];
                                      });
    EXPECT_EQ(shown, e.handedSlots.isEmpty() ? 0 : 1);
    EXPECT_TRUE(e.kind->isChecked());
    if (!e.area.isEmpty()) {
      EXPECT_EQ(Form74->Lbl_Flaeche->text(), e.area);
    }
    if (!e.perimeter.isEmpty()) {
      EXPECT_EQ(Form74->LbL_Umfang->text(), e.perimeter);
    }
    if (!e.diagonalE.isEmpty()) {
      EXPECT_EQ(Form74->Lbl_Diag_E->text(), e.diagonalE);
    }
    EXPECT_EQ(handedSlots, e.handedSlots);
    if (shown) {
      EXPECT_EQ(during.Colours[1], 16711680) << "example blue";
      EXPECT_EQ(during.Colours[3], 8388736) << "example purple";
    }
    EXPECT_EQ(SectionStyles[std::size_t(kQuadrilateralSection)], stored);
    EXPECT_EQ(ExampleRunning, 0);
  }
  EXPECT_TRUE(Form74->Chb_Werte->isChecked()) << "the last example shows the values";
  EXPECT_EQ(Form74->Lbl_DiagWinkel->text(), "90" + kQuadDegree);
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(QuadrilateralWindowTest, TheListingShowsTheEntriesOfTheKind) {
  Open();
  const struct {
    const char* item;
    const char* title;
    std::size_t entries;
    const char* second;
  } kinds[] = {{"Beispiel1", "Rectangle", 6, " Side b: 6.000"},
               {"Beispiel2", "Parallelogram", 10, " Side b: 6.000"},
               {"BeispielParallelogrammnumerisch1", "Trapezoid", 9, " Side c: 4.000"},
               {"BeispielDrachenvierecknumerisch1", "Deltoid", 8, " Side b: 12.000"}};
  for (const auto& k : kinds) {
    Form74->Item(QString::fromLatin1(k.item))->trigger();
    const auto lines = Listing();
    ASSERT_EQ(lines.size(), k.entries + 1) << k.title;
    EXPECT_EQ(lines[0], QString::fromLatin1(k.title));
    EXPECT_EQ(lines[2], QString::fromLatin1(k.second));
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(QuadrilateralWindowTest, EachLayoutItemRunsTheSecondParallelogramExample) {
  const TSectionStyle stored = SectionStyles[std::size_t(kQuadrilateralSection)];
  Open();
  const struct {
    const char* item;
    TColor diagonalE;
    bool grid;
  } layouts[] = {{"GraphLayout11", 0, false},
                 {"GraphLayout21", 255, false},
                 {"GraphLayout31", 16711680, true},
                 {"GraphLayout41", 32768, false}};
  for (const auto& l : layouts) {
    TSectionStyle during;
    EXPECT_EQ(WhileGraphShown([&] { Form74->Item(QString::fromLatin1(l.item))->trigger(); },
                              [&] { during = SectionStyles[std::size_t(kQuadrilateralSection)]; }),
              1)
        << l.item;
    EXPECT_EQ(during.Colours[2], l.diagonalE) << l.item;
    EXPECT_EQ(during.RasterZeig, l.grid) << l.item;
    EXPECT_EQ(SectionStyles[std::size_t(kQuadrilateralSection)], stored) << l.item;
    EXPECT_TRUE(Form74->RG_Parallel->isChecked());
    EXPECT_EQ(Form74->Lbl_Flaeche->text(), "35") << l.item;
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(QuadrilateralWindowTest, HelpOpensItsPage) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  Open();
  Click(Form74->Image9);
  ASSERT_TRUE(HelpWindow());
  EXPECT_EQ(HelpWindow()->CurrentContext(), 3020);
  EXPECT_EQ(HelpWindow()->CurrentTitle(), "Quadrilateral");
  delete HelpWindow();
  EXPECT_TRUE(messages_.Requests().isEmpty());
  SetHelpFolder(oldFolder);
  QTest::keyClick(Form74->windowHandle(), Qt::Key_Escape);
  testing_support::DeletePendingWindows();
  EXPECT_TRUE(Form74.isNull());
}

}  // namespace
}  // namespace kv
