// The legend and the printed sheet of "Conic sections with midpoint formula", driven through the window:
// the legend drawn in the graph window and the sheet of its print preview.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <vector>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "geometry/conics/axis_parallel_conic_window.h"
#include "geometry/conics/conic_legends.h"
#include "geometry/conics/conic_reports.h"
#include "geometry/conics/midpoint_conic_window.h"
#include "geometry/geometry_commands.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"
#include "platform/mask_edit.h"
#include "reports/report_engine.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/shown_text.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/window_test_fixture.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::TypeInto;

constexpr TColor kConicColour = 0x0000C0, kLineColour = 0x800080, kAsymptoteColour = 0x808000;

class ConicLegendWindowTest : public testing_support::GraphTopicWindowTest {
 protected:
  ConicLegendWindowTest() : GraphTopicWindowTest(DecimalPoint::AfterSettings) {}
  void SetUp() override {
    GraphTopicWindowTest::SetUp();
    RestoreTablesAfterTest();
    // The legend canvas keeps bold once it was set; the tests write bold throughout.
    GraphTextBold = true;
    TSectionStyle& style = SectionStyles[kConicLegendSection];
    style.Colours[1] = kConicColour;
    style.Colours[2] = kLineColour;
    style.Colours[3] = kAsymptoteColour;
    RegisterGeometryCommands({});
    InstallGraphWindowModules();
    CloseAfterTest(Form104, Form185);
  }
  void TearDown() override {
    SetAxisParallelConicReader(ReadAxisParallelWindow);
    DemoNumber = 0;
    GraphTopicWindowTest::TearDown();
  }

  static TForm104* Open(int mode) {
    ConicSectionIndex = quint8(mode);
    CreateFormOnce(Form104);
    Form104->show();
    QApplication::setActiveWindow(Form104);
    return Form104.data();
  }
  static void ChoosePage(int sheet) {
    QTabWidget* tabs = Form104->PageControl1;
    tabs->setCurrentIndex(tabs->indexOf(Form104->TabSheets[size_t(sheet)]));
  }
  // The ellipse of the graphical example with the straight line through two points.
  static void EnterEllipseAndLine() {
    ChoosePage(kEllipseExplicitSheet);
    TypeInto(Form104->Ed_A, "6");
    TypeInto(Form104->Ed_B, "1");
    TypeInto(Form104->Ed_Zahl, "0.2");
    TypeInto(Form104->Ed_P1X, "-3");
    TypeInto(Form104->Ed_P1Y, "1");
    TypeInto(Form104->Ed_P2X, "2");
    TypeInto(Form104->Ed_P2Y, "-1");
  }
  // Presses "&Graph" (or runs `press`); `during` runs while the graph window shows its legend. Returns how
  // often it was shown.
  static int Graph(const std::function<void()>& during, const std::function<void()>& press = {}) {
    int shown = 0;
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      if (w != Form2.data()) return;
      ++shown;
      ShowGraphText = 0;
      Form2->Button("Btn_Text")->click();  // the text on, and the picture composed again
      during();
    });
    if (press)
      press();
    else
      ClickThroughWindow(Form104->Btn_Graph);
    if (Form104) QApplication::setActiveWindow(Form104);
    return shown;
  }
  static bool Shows(int row, int x, const QString& text, TColor colour) {
    const QFont font = ProgramFont(QStringLiteral("MS Sans Serif"), 11, true);
    return LegendLayer && testing_support::ShowsText(*LegendLayer, QRect(x, LegendTextY(row), 1, 1), text, font, colour,
                                                     GraphBackColor);
  }
  // The legend rows of the open window as texts.
  static QList<ConicLegendRow> Rows() {
    if (Form185)
      if (const std::optional<ConicLegendInput> in = AxisParallelConicWindowTexts())
        return AxisParallelConicLegendRows(*in);
    if (const std::optional<ConicLegendInput> in = MidpointConicWindowTexts()) return MidpointConicLegendRows(*in);
    return {};
  }
  static QStringList RowTexts() {
    QStringList texts;
    for (const ConicLegendRow& row : Rows()) {
      QString text;
      for (const ConicLegendPiece& piece : row.pieces) text += piece.text;
      texts << text;
    }
    return texts;
  }
  // The printed texts of the sheet by label, and how often the preview opened.
  static QMap<QString, QString> Sheet(int* previews = nullptr) {
    std::vector<ReportDocument> documents;
    testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
    ConicWindowBase* window = Form185 ? static_cast<ConicWindowBase*>(Form185.data()) : Form104.data();
    window->Item(QStringLiteral("Drucken1"))->trigger();
    testing_support::DeletePendingWindows();
    if (previews) *previews = int(documents.size());
    QMap<QString, QString> texts;
    if (documents.size() != 1 || documents[0].pages.empty()) return texts;
    for (const PlacedText& t : documents[0].pages[0].texts) texts[t.itemName] = t.text;
    return texts;
  }

  testing_support::MessageRecorder messages_;
};

TEST_F(ConicLegendWindowTest, TheLegendNamesTheEllipseTheLineAndTheValues) {
  Open(0);
  EnterEllipseAndLine();
  ClickThroughWindow(Form104->Chb_Werte);
  ASSERT_EQ(Graph([] {
              EXPECT_TRUE(Shows(0, kLegendTextX, QStringLiteral("Ellipse: X^2/6 + Y^2/1 = 0.2"), kConicColour));
              EXPECT_TRUE(
                  Shows(1, kLegendTextX, QStringLiteral("Straight line through P1(-3 / 1)  P2(2 / -1)"), kLineColour));
              const QStringList rows = RowTexts();
              ASSERT_EQ(rows.size(), 9);
              EXPECT_TRUE(rows[2].startsWith("Half axis a = "));
              EXPECT_TRUE(Shows(2, kLegendTextX, rows[2], clBlack));
              EXPECT_TRUE(Shows(6, kLegendTextX, QStringLiteral("Num. eccentricity "), clBlack));
              // The value follows the Greek letter, at its place or just after the letter's cell.
              const QString eccentricity = Form104->ValueLabel("Lbl_Num_Exz")->text();
              EXPECT_EQ(rows[6], QString::fromUtf8("Num. eccentricity \u03b5 = ") + eccentricity);
              // Each piece at its place, or right after the piece before it where that one reaches under it.
              const QFontMetrics metrics(ProgramFont(QStringLiteral("MS Sans Serif"), 11, true));
              const int letterX = std::max(209, kLegendTextX + metrics.horizontalAdvance("Num. eccentricity "));
              const QString letter = QString::fromUtf8("\u03b5 =");
              EXPECT_TRUE(Shows(6, letterX, letter, clBlack));
              const int valueX = std::max(222, letterX + metrics.horizontalAdvance(letter));
              // A blank's width between the "=" and the value.
              EXPECT_TRUE(Shows(6, valueX, u' ' + eccentricity, clBlack) || Shows(6, valueX + 2, u' ' + eccentricity, clBlack));
              EXPECT_TRUE(Shows(7, kLegendTextX, QStringLiteral("IP1 (0.49657/-0.39863)"), clBlack));
              EXPECT_TRUE(rows[8].startsWith("IP2 ("));
              EXPECT_TRUE(Shows(8, kLegendTextX, rows[8], clBlack));
            }),
            1);
  EXPECT_TRUE(messages_.Requests().isEmpty());

  // Without "Show values" only the two key rows remain.
  ClickThroughWindow(Form104->Chb_Werte);
  ASSERT_EQ(Graph([] {
              EXPECT_EQ(RowTexts(), QStringList({"Ellipse: X^2/6 + Y^2/1 = 0.2",
                                                 "Straight line through P1(-3 / 1)  P2(2 / -1)"}));
              EXPECT_FALSE(Shows(2, kLegendTextX, QStringLiteral("Half axis a = "), clBlack));
            }),
            1);
}

TEST_F(ConicLegendWindowTest, GraphicalExampleNineWithItsLineThenWithoutValuesThenPrinted) {
  Open(0);
  ASSERT_EQ(Graph(
                [] {
                  const QStringList rows = RowTexts();
                  ASSERT_EQ(rows.size(), 9);
                  EXPECT_EQ(rows[0], "Ellipse: X^2/6 + Y^2/1 = 0.2");
                  // In the colour of the ellipse, as the example gave it.
                  const TColor ellipse = SectionStyles[kConicLegendSection].Colours[1];
                  EXPECT_TRUE(Shows(0, kLegendTextX, rows[0], ellipse));
                  EXPECT_EQ(rows[1], "Straight line through P1(-3 / 1)  P2(2 / -1)");
                  EXPECT_TRUE(rows[2].startsWith("Half axis a = "));
                  EXPECT_TRUE(rows[5].startsWith("Eccentricity e = "));
                  EXPECT_TRUE(rows[7].startsWith("IP1 ("));
                  EXPECT_TRUE(rows[8].startsWith("IP2 ("));
                  EXPECT_TRUE(Shows(8, kLegendTextX, rows[8], clBlack));
                },
                [] { Form104->Item(QStringLiteral("Beispiel13"))->trigger(); }),
            1);
  ASSERT_TRUE(Form104->Chb_Werte->isChecked());
  ClickThroughWindow(Form104->Chb_Werte);
  ASSERT_EQ(Graph([] { EXPECT_EQ(RowTexts().size(), 2); }), 1);
  const QMap<QString, QString> sheet = Sheet();
  EXPECT_EQ(sheet.value("QRLabel108"), "Type: ELLIPSE");
  EXPECT_EQ(sheet.value("QRLabel74"), " X^2/6 + Y^2/1 = 0.2");
  EXPECT_EQ(sheet.value("QRLabel101"), "Line through P1(-3 / 1) and P2(2 / -1)");
  EXPECT_EQ(sheet.value("QRLabel66"),
            "Intersection points Ellipse - Straight line:  IP1 (0.49657/-0.39863)    IP2 (-0.98636/0.19455)");
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(ConicLegendWindowTest, TheAnalysisModeShowsTheEllipseAnalysisRows) {
  Open(1);
  ChoosePage(kEllipseExplicitSheet);
  TypeInto(Form104->Ed_A, "2");
  TypeInto(Form104->Ed_B, "3");
  TypeInto(Form104->Ed_Zahl, "10");
  TypeInto(Form104->Ed_P1X, "1.5");
  for (QCheckBox* box : {Form104->Chb_Sub, Form104->Chb_Norm, Form104->Chb_Tang, Form104->Chb_Werte})
    box->setChecked(true);
  ASSERT_EQ(Graph([] {
              const QStringList rows = RowTexts();
              ASSERT_GE(rows.size(), 20);
              EXPECT_TRUE(Shows(0, kLegendTextX, QStringLiteral("Ellipse: X^2/2 + Y^2/3 = 10"), kConicColour));
              EXPECT_TRUE(Shows(1, kLegendTextX, QStringLiteral("Tangents"), clBlue));
              EXPECT_TRUE(Shows(2, kLegendTextX, QStringLiteral("Normals"), clGreen));
              EXPECT_TRUE(Shows(3, kLegendTextX, QStringLiteral("Subnormals"), clGreen));
              EXPECT_TRUE(Shows(3, 190, QStringLiteral("Subtangents"), clBlue));
              EXPECT_TRUE(Shows(10, kLegendTextX, QStringLiteral("Analysed pos.: X = 1.500"), clBlack));
              EXPECT_EQ(rows.last(), "Perimeter p = 31.33664 LU");
              EXPECT_TRUE(rows[rows.size() - 2].startsWith("Area A = "));
              EXPECT_TRUE(rows[rows.size() - 2].endsWith(" SU"));
              EXPECT_TRUE(Shows(Rows().last().row, kLegendTextX, rows.last(), clBlack));
            }),
            1);
}

TEST_F(ConicLegendWindowTest, ThePrintPreviewShowsTheStraightLineSheet) {
  Open(0);
  ASSERT_TRUE(Form104->Item(QStringLiteral("Drucken1"))->isEnabled());
  EnterEllipseAndLine();
  ClickThroughWindow(Form104->Btn_Berechnen);
  const QMap<QString, QString> sheet = Sheet();
  EXPECT_EQ(sheet.value("QRLabel21"), "Conic section with midpoint formula - Straight line");
  EXPECT_EQ(sheet.value("QRLabel108"), "Type: ELLIPSE");
  EXPECT_EQ(sheet.value("QRLabel74"), " X^2/6 + Y^2/1 = 0.2");
  EXPECT_EQ(sheet.value("QRLabel101"), "Line through P1(-3 / 1) and P2(2 / -1)");
  EXPECT_TRUE(sheet.value("QRLabel66")
                  .startsWith("Intersection points Ellipse - Straight line:  IP1 (0.49657/-0.39863)    IP2 ("));
  EXPECT_TRUE(sheet.contains("QRLabel20"));  // enabled, but empty
  EXPECT_TRUE(sheet.value("QRLabel20").isEmpty());
}

TEST_F(ConicLegendWindowTest, ThePrintPreviewOfTheAnalysisMode) {
  Open(1);
  ASSERT_TRUE(Form104->Item(QStringLiteral("Drucken1"))->isEnabled());
  ChoosePage(kEllipseExplicitSheet);
  TypeInto(Form104->Ed_A, "2");
  TypeInto(Form104->Ed_B, "3");
  TypeInto(Form104->Ed_Zahl, "10");
  TypeInto(Form104->Ed_P1X, "1.5");
  ClickThroughWindow(Form104->Btn_Berechnen);
  const QMap<QString, QString> sheet = Sheet();
  EXPECT_EQ(sheet.value("QRLabel21"), "Conic sections with midpoint formula");
  EXPECT_EQ(sheet.value("QRLabel108"), "Type: ELLIPSE");
  EXPECT_EQ(sheet.value("QRLabel75"), "Analysed pos.: X = 1.5");
  EXPECT_EQ(sheet.value("QRLabel20"), "Tangent 1: Y = -0.43605*X+5.81402");
  EXPECT_EQ(sheet.value("QRLabel115"), "Perimeter p: 31.33664");
}

TEST_F(ConicLegendWindowTest, AnEmptiedFieldOnAParabolaPageStillOpensThePreview) {
  Open(0);
  ChoosePage(kParabolaExplicitSheet);
  Form104->Ed_Zahl->SetText(QString());
  int previews = 0;
  const QMap<QString, QString> sheet = Sheet(&previews);
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(sheet.value("QRLabel21"), "Conic section with midpoint formula - Straight line");
  EXPECT_FALSE(sheet.contains("QRLabel74"));
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// The example's ellipse X²/2 + Y²/3 = 0.1 reaches only to x = 0.44721: its values and the analysis at x = 0.3.
TEST_F(ConicLegendWindowTest, GraphicalExampleNineOfTheAnalysisModeShowsTheEllipseItNames) {
  Open(1);
  ASSERT_EQ(Graph(
                [] {
                  const QStringList rows = RowTexts();
                  EXPECT_EQ(rows.mid(0, 9), QStringList({"Ellipse: X^2/2 + Y^2/3 = 0.1", "Tangents", "Normals",
                                                         "Subnormals/Subtangents", "Half axis a = 0.44721",
                                                         "Half axis b = 0.54772", "Parameter 2p = 0.7303",
                                                         "Eccentricity e = 0.31623",
                                                         QString::fromUtf8("Num. eccentricity \u03b5 = 0.57735")}));
                  for (const char* row : {"Analysed pos.: X = 0.300", "Point 1: IP1 (0.3/0.4062)",
                                          "Point 2: IP2 (0.3/-0.4062)"})
                    EXPECT_TRUE(rows.contains(QString::fromLatin1(row))) << row;
                  EXPECT_TRUE(Shows(1, kLegendTextX, QStringLiteral("Tangents"), clBlue));
                },
                [] { Form104->Item(QStringLiteral("Beispiel13"))->trigger(); }),
            1);
  EXPECT_EQ(Form104->ValueLabel(QStringLiteral("Lbl_Punkt1"))->text(), "IP1 (0.3/0.4062)");
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(ConicLegendWindowTest, TheAxisParallelWindowsLegendAndSheet) {
  ConicSectionIndex = 2;
  CreateFormOnce(Form185);
  Form185->show();
  QApplication::setActiveWindow(Form185);
  ASSERT_TRUE(Form185->Item(QStringLiteral("Drucken1"))->isEnabled());
  // Example 7 runs example 1 (a hyperbola about (-1, 1)) with the keys on and the values off.
  ASSERT_EQ(Graph(
                [] {
                  EXPECT_EQ(RowTexts(), QStringList({"Hyperbola: (X+1)^2/2-(Y-1)^2/1 = 0.5", "Asymptotes", "Tangents",
                                                     "Normals", "Sub normals/Sub tangents"}));
                  EXPECT_TRUE(Shows(4, 190, QStringLiteral("Sub tangents"), clBlue));
                },
                [] { Form185->Item(QStringLiteral("Beispiel7"))->trigger(); }),
            1);
  Form185->Item(QStringLiteral("Beispiel1"))->trigger();
  QMap<QString, QString> sheet = Sheet();
  EXPECT_EQ(sheet.value("QRLabel21"), "Conic sections in x-parallel position");
  EXPECT_EQ(sheet.value("QRLabel108"), "Type: HYPERBOLA");
  EXPECT_EQ(sheet.value("QRLabel74"), "(X+1)^2/2-(Y-1)^2/1 = 0.5");
  EXPECT_EQ(sheet.value("QRLabel75"), "Analysed pos.: X = 5");
  EXPECT_EQ(sheet.value("QRLabel71"), "Centre of curv: Cc (323/-438.24651)");
  // Example 5: the parabola about its vertex, (Y - d)^2 = 2p(X - c).
  Form185->Item(QStringLiteral("Beispiel5"))->trigger();
  sheet = Sheet();
  EXPECT_EQ(sheet.value("QRLabel108"), "Type: PARABOLA");
  EXPECT_EQ(sheet.value("QRLabel74"), "(Y-1)^2 = 6*(X+0.5)");
  EXPECT_EQ(sheet.value("QRLabel59"), "Characters at pos. X = 3");
  EXPECT_FALSE(sheet.contains("QRLabel18"));
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(ConicLegendWindowTest, TheReaderCopiesTheControlsByTheirNames) {
  Open(0);
  EnterEllipseAndLine();
  ClickThroughWindow(Form104->Btn_Berechnen);
  // Shift fields, as the window in axis-parallel position has them.
  auto* c = new MaskEdit(Form104->GroupBox2);
  c->setObjectName(QStringLiteral("Ed_C"));
  c->SetText(QStringLiteral("-0.5"));
  ConicLegendInput in = ReadConicWindow(*Form104);
  EXPECT_EQ(in.sheet, kEllipseExplicitSheet);
  EXPECT_EQ(in.orientation, 1);
  EXPECT_TRUE(in.twoPointForm);
  EXPECT_FALSE(in.slopeForm);  // the two forms exclude each other
  EXPECT_TRUE(in.line);
  EXPECT_FALSE(in.values);
  EXPECT_EQ(in.c, "-0.5");
  EXPECT_TRUE(in.d.isEmpty());
  EXPECT_EQ(in.a.trimmed(), "6.000");
  EXPECT_EQ(in.p2y.trimmed(), "-1.000");
  EXPECT_EQ(in.Caption("Lbl_Schnittp_1"), "IP1 (0.49657/-0.39863)");
  EXPECT_TRUE(in.secondCutShown);
  EXPECT_EQ(in.captions.size(), ConicResultLabelNames().size());
  const std::optional<ConicLegendInput> window = MidpointConicWindowTexts();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->mode, 0);
  // A click in the slope fields goes back to the slope form, and the legend follows.
  ClickThroughWindow(Form104->Ed_Ger_X);
  in = ReadConicWindow(*Form104);
  EXPECT_TRUE(in.slopeForm);
  EXPECT_FALSE(in.twoPointForm);
}

TEST_F(ConicLegendWindowTest, TheBlocksWriteNothingDuringTheirDemonstrations) {
  ConicSectionIndex = 0;
  CreateFormOnce(Form104);  // a demonstration's calculator, not shown
  ConicLegendInput shifted;
  shifted.sheet = kHyperbolaExplicitSheet;
  shifted.a = shifted.b = shifted.zahl = shifted.c = shifted.d = QStringLiteral("1");
  int reads = 0;
  SetAxisParallelConicReader([&]() -> std::optional<ConicLegendInput> {
    ++reads;
    return shifted;
  });
  const auto ink = [] {
    QImage layer(400, 100, QImage::Format_RGB32);
    layer.fill(Qt::white);
    {
      Canvas canvas(&layer);
      PaintLegend(canvas);
    }
    int count = 0;
    for (int y = 0; y < layer.height(); ++y)
      for (int x = 0; x < layer.width(); ++x) count += layer.pixel(x, y) != qRgb(255, 255, 255);
    return count;
  };
  for (const quint8 demo : {59, 60, 61}) {
    DemoNumber = demo;
    EXPECT_EQ(ink(), 0) << int(demo);
  }
  DemoNumber = 0;
  EXPECT_GT(ink(), 0);
  EXPECT_GT(reads, 0);
  // Without a reader the axis-parallel block stays silent; the window's own reader finds it closed.
  SetAxisParallelConicReader({});
  EXPECT_FALSE(AxisParallelConicWindowTexts());
  SetAxisParallelConicReader(ReadAxisParallelWindow);
  EXPECT_FALSE(AxisParallelConicWindowTexts());
}

}  // namespace
}  // namespace kv
