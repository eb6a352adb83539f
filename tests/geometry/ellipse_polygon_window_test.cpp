// The window "Ellipse - Regular polygon", driven as the user drives it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "core/display_settings.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "geometry/ellipse_polygon_window.h"
#include "geometry/geometry_commands.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/world_drawing.h"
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

class EllipsePolygonWindowTest : public testing_support::GraphTopicWindowTest {
 protected:
  EllipsePolygonWindowTest() : GraphTopicWindowTest(DecimalPoint::AfterSettings) {}
  void SetUp() override {
    GraphTopicWindowTest::SetUp();
    ScalingType = 0;
    RestoreTablesAfterTest();
    RegisterGeometryCommands({});
    CloseAfterTest(Form70);
  }
  void TearDown() override {
    GraphTopicWindowTest::TearDown();
    UnregisterPrintMode(kEllipsePolygonPrintMode);
  }

  static TForm70* Open() {
    CreateFormOnce(Form70);
    Form70->show();
    QApplication::setActiveWindow(Form70);
    return Form70.data();
  }
  static QString Shown(const MaskEdit* field) { return field->Text().trimmed(); }
  // The text of the label left of `value` in its row of the results grid.
  static QString CaptionBeside(QLabel* value) {
    auto* grid = qobject_cast<QGridLayout*>(value->parentWidget()->layout());
    if (!grid) return QStringLiteral("<no grid>");
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(value), &row, &column, &rows, &columns);
    QLayoutItem* item = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
    auto* caption = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return caption ? caption->text() : QStringLiteral("<no caption>");
  }
  static std::vector<QString> Listing() {
    return testing_support::SheetListing(Form70->Item(QStringLiteral("Drucken1")));
  }
  // Empties the window and types the two ellipse values.
  static void Ellipse(MaskEdit* first, const char* a, MaskEdit* second, const char* b) {
    ClickThroughWindow(Form70->Ed_Halb_A);
    ClickThroughWindow(Form70->Btn_Loeschen);
    TypeInto(first, a);
    TypeInto(second, b);
    ClickThroughWindow(Form70->Btn_Ellipse);
  }

  testing_support::MessageRecorder messages_;
};

TEST_F(EllipsePolygonWindowTest, ItOpensOnTheEllipseWithGraphAndPolygonDisabled) {
  Open();
  EXPECT_EQ(Form70->windowTitle(), "Ellipse - Regular polygon");
  EXPECT_TRUE(Form70->Rb_Ellipse->isChecked());
  EXPECT_TRUE(Form70->Btn_Ellipse->isEnabled());
  EXPECT_FALSE(Form70->Btn_Vieleck->isEnabled());
  EXPECT_FALSE(Form70->Btn_Graph->isEnabled());
  EXPECT_TRUE(Form70->Chb_Color->isChecked());
  EXPECT_TRUE(Form70->Chb_Alles->isChecked());
  EXPECT_EQ(ActiveSection, kEllipsePolygonSection);
  EXPECT_EQ(Form70->Ed_Ecken_n->EditMask(), "9999;1; ");
  EXPECT_FALSE(Form70->Ed_Ru->IsMasked());
}

TEST_F(EllipsePolygonWindowTest, AxesEightAndThreeGiveTheExactPerimeter) {
  Open();
  TypeInto(Form70->Ed_Halb_A, "8");
  QTest::keyClick(Form70->Ed_Halb_A, Qt::Key_Return);
  EXPECT_TRUE(Form70->Ed_Halb_B->hasFocus());
  QTest::keyClicks(Form70->Ed_Halb_B, QStringLiteral("3"));
  ClickThroughWindow(Form70->Btn_Ellipse);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(Shown(Form70->Ed_Lin_Exz), "7.416");
  EXPECT_EQ(Shown(Form70->Ed_Num_Exz), "0.927");
  EXPECT_EQ(Shown(Form70->Ed_HalbParam), "1.125");
  EXPECT_EQ(Shown(Form70->Ed_Flaeche_Ellipse), "75.398");
  EXPECT_EQ(Form70->Lbl_Umfang_Ellipse->text(), "36.36686");
  EXPECT_TRUE(Form70->Btn_Graph->isEnabled());
  // Enter in the last ellipse field goes back to the first; a click into the polygon half disables "&Graph".
  ClickThroughWindow(Form70->Ed_HalbParam);
  QTest::keyClick(Form70->Ed_HalbParam, Qt::Key_Return);
  EXPECT_TRUE(Form70->Ed_Halb_A->hasFocus());
  Form70->Btn_Graph->setEnabled(true);
  ClickThroughWindow(Form70->Ed_Ecken_n);
  EXPECT_TRUE(Form70->Rb_N_Eck->isChecked());
  EXPECT_FALSE(Form70->Btn_Graph->isEnabled());
  EXPECT_TRUE(Form70->Btn_Vieleck->isEnabled());
}

// Small values of an ellipse keep four significant digits (references by mpmath).
TEST_F(EllipsePolygonWindowTest, SmallValuesKeepTheirSignificantDigits) {
  const struct {
    const char *a, *b;
    const char *linear, *numerical, *halfParameter, *area, *perimeter;
  } cases[] = {
      // b²/a = 1E-9, π·a·b = 3.14159265, 4a·E(1 - b²/a²) = 4000.0000000294
      {"1000", "0.001", "1000.000", "1.000", "1E-9", "3.142", "4000"},
      // √3/1000 = 0.00173205081, √3/2, 0.0005, 2π·1E-6 = 6.28318531E-6, 0.00968844822
      {"0.002", "0.001", "0.00173205", "0.866", "0.0005", "6.28319E-6", "0.00968845"},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a);
    ClickThroughWindow(Form70->Btn_Loeschen);
    TypeInto(Form70->Ed_Halb_A, c.a);
    TypeInto(Form70->Ed_Halb_B, c.b);
    ClickThroughWindow(Form70->Btn_Ellipse);
    EXPECT_TRUE(messages_.Requests().isEmpty());
    EXPECT_EQ(Shown(Form70->Ed_Lin_Exz), c.linear);
    EXPECT_EQ(Shown(Form70->Ed_Num_Exz), c.numerical);
    EXPECT_EQ(Shown(Form70->Ed_HalbParam), c.halfParameter);
    EXPECT_EQ(Shown(Form70->Ed_Flaeche_Ellipse), c.area);
    EXPECT_EQ(Form70->Lbl_Umfang_Ellipse->text(), c.perimeter);
  }
}

TEST_F(EllipsePolygonWindowTest, APolygonCalculatedAfterAnEllipseLeavesTheEllipsesResults) {
  Open();
  // a 100, b 0.001: area 0.314159 (mpmath 0.3141592654), half parameter 1E-8.
  TypeInto(Form70->Ed_Halb_A, "100");
  TypeInto(Form70->Ed_Halb_B, "0.001");
  ClickThroughWindow(Form70->Btn_Ellipse);
  ASSERT_EQ(Shown(Form70->Ed_Flaeche_Ellipse), "0.314159");
  ASSERT_EQ(Shown(Form70->Ed_HalbParam), "1E-8");
  testing_support::ClickOption(Form70->Rb_N_Eck);
  TypeInto(Form70->Ed_Ecken_n, "1000");
  TypeInto(Form70->Ed_Ru, "0.001");
  ClickThroughWindow(Form70->Btn_Vieleck);
  EXPECT_EQ(Shown(Form70->Ed_Flaeche_Ellipse), "0.314159");
  EXPECT_EQ(Shown(Form70->Ed_HalbParam), "1E-8");
  // n 1000, R 0.001: side 2R·sin(π/n) = 6.28317E-6, area 3.14157E-6 (mpmath).
  EXPECT_EQ(Form70->Lbl_Seite->text(), "6.28317E-6");
  EXPECT_EQ(Form70->Lbl_Flaeche->text(), "3.14157E-6");
}

TEST_F(EllipsePolygonWindowTest, CirclesAndRefusals) {
  Open();
  Ellipse(Form70->Ed_Halb_A, "5", Form70->Ed_Halb_B, "5");
  EXPECT_EQ(Shown(Form70->Ed_Lin_Exz), "0.000");
  EXPECT_EQ(Shown(Form70->Ed_Num_Exz), "0.000");
  EXPECT_EQ(Form70->Lbl_Umfang_Ellipse->text(), "31.41593");
  EXPECT_TRUE(messages_.Requests().isEmpty());

  const struct {
    MaskEdit* TForm70::*first;
    const char* a;
    MaskEdit* TForm70::*second;
    const char* b;
    int message;
  } cases[] = {{&TForm70::Ed_Halb_A, "3", &TForm70::Ed_Halb_B, "5", 99},
               {&TForm70::Ed_Halb_A, "3", &TForm70::Ed_Lin_Exz, "3", 99},
               {&TForm70::Ed_Halb_A, "3", &TForm70::Ed_HalbParam, "4", 99},
               {&TForm70::Ed_Halb_A, "3", &TForm70::Ed_Num_Exz, "1", 101},
               {&TForm70::Ed_Halb_A, "3", &TForm70::Ed_Halb_A, "", 95}};
  for (const auto& c : cases) {
    messages_.Answer({MrYes});  // the example replaces the values the last case typed
    Form70->Item("Beispiel1")->trigger();
    messages_.Answer({});
    messages_.Clear();
    ASSERT_FALSE(Form70->Lbl_Umfang_Ellipse->text().isEmpty());
    Ellipse(Form70->*c.first, c.a, Form70->*c.second, c.b);
    ASSERT_EQ(messages_.Indices(), QList<int>({c.message})) << c.a << " " << c.b;
    EXPECT_FALSE(Form70->Btn_Graph->isEnabled());
    EXPECT_EQ(FigureCalculated, 0);
    if (c.message == 101) {
      EXPECT_TRUE(Form70->Lbl_Umfang_Ellipse->text().isEmpty());
    }
    if (c.message == 99) {
      EXPECT_EQ(Shown(Form70->*c.first), QString::fromLatin1(c.a) + ".000") << "the fields keep their texts";
    }
  }
  messages_.Answer({MrYes});  // the example replaces the values the last case typed
  Form70->Item("Beispiel1")->trigger();  // all six fields are filled now
  messages_.Answer({});
  messages_.Clear();
  ClickThroughWindow(Form70->Btn_Ellipse);
  EXPECT_EQ(messages_.Indices(), QList<int>({96}));
  EXPECT_TRUE(messages_.Texts()[0].contains("maximum of 2 values"));
}

TEST_F(EllipsePolygonWindowTest, ThePolygonOfFiveCornersAndItsRefusals) {
  Open();
  TypeInto(Form70->Ed_Ecken_n, "5");
  QTest::keyClick(Form70->Ed_Ecken_n, Qt::Key_Return);
  EXPECT_TRUE(Form70->Ed_Ru->hasFocus());
  QTest::keyClicks(Form70->Ed_Ru, QStringLiteral("5"));
  QTest::keyClick(Form70->Ed_Ru, Qt::Key_Return);
  EXPECT_TRUE(Form70->Ed_Ecken_n->hasFocus()) << "Enter in R goes back to n";
  ClickThroughWindow(Form70->Btn_Vieleck);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(Form70->Lbl_ri->text(), "4.04508");
  EXPECT_EQ(Form70->Lbl_Seite->text(), "5.87785");
  EXPECT_EQ(Form70->Lbl_Flaeche->text(), "59.44103");
  EXPECT_EQ(Form70->Lbl_Zentri->text(), QString::fromUtf8("72 \u00b0"));
  EXPECT_EQ(CaptionBeside(Form70->Lbl_Zentri), QString::fromUtf8("Central angle \u03c1:")) << "360/n is no interior angle";
  EXPECT_EQ(Form70->LbL_Innenwinkelsumme->text(), QString::fromUtf8("540 \u00b0"));
  EXPECT_EQ(Form70->Lbl_Diag_Zahl->text(), "5");
  EXPECT_EQ(Form70->Lbl_Umfang->text(), "29.38926");
  EXPECT_EQ(Shown(Form70->Ed_Ru), "5.000");

  const struct {
    const char *n, *R;
    int message;
  } cases[] = {{"3", "1", 0}, {"2", "5", 102}, {"2", "0", 166}, {"5", "", 95}, {"", "5", 95}};
  for (const auto& c : cases) {
    messages_.Clear();
    ClickThroughWindow(Form70->Btn_Loeschen);
    if (*c.n) TypeInto(Form70->Ed_Ecken_n, c.n);
    if (*c.R) TypeInto(Form70->Ed_Ru, c.R);
    ClickThroughWindow(Form70->Btn_Vieleck);
    if (c.message == 0) {
      EXPECT_TRUE(messages_.Requests().isEmpty());
      EXPECT_EQ(Form70->Lbl_Diag_Zahl->text(), "0");
      EXPECT_EQ(Form70->Lbl_Zentri->text(), QString::fromUtf8("120 \u00b0"));
      EXPECT_EQ(Form70->LbL_Innenwinkelsumme->text(), QString::fromUtf8("180 \u00b0"));
    } else {
      EXPECT_EQ(messages_.Indices(), QList<int>({c.message})) << c.n << " " << c.R;
      EXPECT_FALSE(Form70->Btn_Graph->isEnabled());
      if (c.message == 102) {
        EXPECT_EQ(messages_.Texts().value(0).trimmed(), "With a number of points < 3 no polygon is defined !");
      }
    }
  }
}

TEST_F(EllipsePolygonWindowTest, ARadiusThatIsNoNumberIsNamedAndChangesNothing) {
  Open();
  ClickThroughWindow(Form70->Rb_N_Eck);
  TypeInto(Form70->Ed_Ecken_n, "5");
  Form70->Ed_Ru->SetText(QStringLiteral("5-"));
  ClickThroughWindow(Form70->Btn_Vieleck);
  ASSERT_EQ(messages_.Texts().size(), 1);
  EXPECT_TRUE(messages_.Texts()[0].contains("'5-' is not a valid floating point value"));
  EXPECT_TRUE(Form70->Lbl_ri->text().isEmpty());
  EXPECT_EQ(Form70->Ed_Ru->Text(), "5-");
  EXPECT_FALSE(Form70->Btn_Graph->isEnabled());
}

TEST_F(EllipsePolygonWindowTest, GraphHandsOverTheFigureAndResetsTheFlags) {
  InstallGraphWindowModules();
  Open();
  Form70->Item("Beispiel1")->trigger();
  QStringList handed;
  quint8 flag = 0;
  QString caption;
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form70->Btn_Graph); },
                            [&] {
                              handed = SlotNumbers;
                              flag = EllipseGraph;
                              caption = Form2->windowTitle();
                            }),
            1);
  EXPECT_EQ(handed, QStringList({"0"}));
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(caption, "Representation of an ellipse");
  EXPECT_EQ(EllipseGraph, 0);
  EXPECT_EQ(FigureCalculated, 0);

  for (const bool circles : {true, false}) {
    Form70->Item("Beispiel2")->trigger();
    Form70->Chb_Alles->setChecked(circles);
    Form70->Btn_Graph->setEnabled(true);
    EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form70->Btn_Graph); },
                              [&] {
                                handed = SlotNumbers;
                                flag = RegularPolygonGraph;
                              }),
              1);
    EXPECT_EQ(handed, circles ? QStringList({"1", "2"}) : QStringList({"1"}));
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(PolygonCirclesShown, circles ? 1 : 0);
    EXPECT_EQ(RegularPolygonGraph, 0);
    EXPECT_TRUE(SlotNumbers.isEmpty());
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(EllipsePolygonWindowTest, GraphWithoutAnEllipseToDrawOpensNoGraph) {
  Open();
  Form70->Item("Beispiel1")->trigger();
  // Fields emptied by the keyboard after the calculation: only one value is left.
  for (MaskEdit* f : {Form70->Ed_Halb_B, Form70->Ed_Lin_Exz, Form70->Ed_Num_Exz, Form70->Ed_Flaeche_Ellipse,
                      Form70->Ed_HalbParam}) {
    f->SetEditMask(QString());
    f->clear();
  }
  EXPECT_EQ(WhileGraphShown([] { Form70->Btn_Graph->click(); }), 0);
  EXPECT_EQ(messages_.Indices(), QList<int>({95}));
  // A recalculation that is refused opens no graph either.
  messages_.Clear();
  Form70->Item("Beispiel1")->trigger();
  for (MaskEdit* f : {Form70->Ed_Lin_Exz, Form70->Ed_Num_Exz, Form70->Ed_Flaeche_Ellipse, Form70->Ed_HalbParam}) {
    f->SetEditMask(QString());
    f->clear();
  }
  Form70->Ed_Halb_B->SetText(QStringLiteral("  9.000"));
  ASSERT_TRUE(Form70->Btn_Graph->isEnabled());
  EXPECT_EQ(WhileGraphShown([] { Form70->Btn_Graph->click(); }), 0);
  EXPECT_EQ(messages_.Indices(), QList<int>({99}));
  EXPECT_EQ(EllipseGraph, 0);
}

TEST_F(EllipsePolygonWindowTest, TheExamplesGiveTheirResults) {
  Open();
  Form70->Item("Beispiel1")->trigger();
  EXPECT_EQ(Form70->Lbl_Umfang_Ellipse->text(), "36.36686");
  Form70->Item("Beispiel2")->trigger();
  EXPECT_TRUE(Form70->Rb_N_Eck->isChecked());
  EXPECT_EQ(Form70->Lbl_Umfang->text(), "29.38926");
  EXPECT_TRUE(Shown(Form70->Ed_Halb_A).isEmpty()) << "the example deletes first";

  const TSectionStyle stored = SectionStyles[std::size_t(kEllipsePolygonSection)];
  const struct {
    const char* item;
    const char* result;  // perimeter of the ellipse or of the polygon
    bool polygon, values, fill, circles;
  } examples[] = {{"Beispiel3", "48.44224", false, true, true, true},
                  {"Beispiel2Ellipsegraphisch1", "54.55029", false, false, false, true},
                  {"Beispiel4", "30.61467", true, true, true, true},
                  {"Beispiel2Vieleckgraphisch1", "43.26238", true, false, false, false}};
  for (const auto& e : examples) {
    SCOPED_TRACE(e.item);
    TSectionStyle during;
    EXPECT_EQ(WhileGraphShown([&] { Form70->Item(QString::fromLatin1(e.item))->trigger(); },
                              [&] { during = SectionStyles[std::size_t(kEllipsePolygonSection)]; }),
              1);
    EXPECT_EQ(during.Colours[1], 16711680u);
    EXPECT_EQ(during.Colours[3], 32768u);
    EXPECT_EQ((e.polygon ? Form70->Lbl_Umfang : Form70->Lbl_Umfang_Ellipse)->text(), e.result);
    EXPECT_EQ((e.polygon ? Form70->Chb_Werte_Vieleck : Form70->Chb_Werte)->isChecked(), e.values);
    EXPECT_EQ((e.polygon ? Form70->Chb_Fuell : Form70->Chb_Color)->isChecked(), e.fill);
    if (e.polygon) {
      EXPECT_EQ(Form70->Chb_Alles->isChecked(), e.circles);
    }
    EXPECT_EQ(SectionStyles[std::size_t(kEllipsePolygonSection)], stored);
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(EllipsePolygonWindowTest, TheLayoutItemsRunThePolygonExampleAndRestoreTheSection) {
  const TSectionStyle stored = SectionStyles[std::size_t(kEllipsePolygonSection)];
  Open();
  for (const char* item : {"GraphLayout11", "GraphLayout21", "GraphLayout31", "GraphLayout41"}) {
    EXPECT_EQ(WhileGraphShown([&] { Form70->Item(QString::fromLatin1(item))->trigger(); }), 1) << item;
    EXPECT_EQ(SectionStyles[std::size_t(kEllipsePolygonSection)], stored) << item;
    EXPECT_EQ(Form70->Lbl_Umfang->text(), "30.61467") << item;
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(EllipsePolygonWindowTest, ThePrintPreviewListsTheChosenFigure) {
  Open();
  Form70->Item("Beispiel1")->trigger();
  std::vector<QString> lines = Listing();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "Ellipse");
  EXPECT_EQ(lines[1], " Major axis a: 8.000");
  EXPECT_EQ(lines[5], " Area A: 75.398 SU");
  EXPECT_EQ(lines[7], " Perimeter p: 36.36686");
  ClickThroughWindow(Form70->Ed_Ecken_n);
  QTest::keyClicks(Form70->Ed_Ecken_n, QStringLiteral("2"));
  TypeInto(Form70->Ed_Ru, "5");
  ClickThroughWindow(Form70->Btn_Vieleck);
  EXPECT_EQ(messages_.Texts().value(0).trimmed(), "With a number of points < 3 no polygon is defined !");
  lines = Listing();
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "Polygon");
  EXPECT_EQ(lines[1], " Count of edges n: 2");
  EXPECT_EQ(lines[5], QString::fromUtf8(" Central angle ρ: "));
  EXPECT_EQ(lines[8], " Number of diagonals nd: ");
}

}  // namespace
}  // namespace kv
