// The window "Circle - Straight line - Point", driven as the user drives it: the forms, the check boxes,
// calculate, delete, the examples, the graph with its figure and legend, the sheet and the help.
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

#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "geometry/circle_line_point_window.h"
#include "geometry/geometry_commands.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "reports/report_engine.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/painter_checks.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using F = CirclePointField;
using L = CirclePointLabel;

class CircleLinePointWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    LoadDisplaySettings();
    DecimalComma = false;
    ScalingType = 3;
    GraphSteps() = {};
    tables_ = SaveTables();
    ResetCircleLinePointState();
    RegisterGeometryCommands({});
  }
  void TearDown() override {
    if (Form2) delete Form2.data();
    if (Form97) delete Form97.data();
    if (HelpWindow()) delete HelpWindow();
    testing_support::DeletePendingWindows();
    RestoreTables(tables_);
    GraphSteps() = {};
    ResetGraphCanvases();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  static TForm97* Open() {
    CreateFormOnce(Form97);
    Form97->show();
    QApplication::setActiveWindow(Form97);
    return Form97.data();
  }
  static MaskEdit* Ed(F f) { return Form97->Field(f); }
  static void Type(F f, const char* text) {
    ClickThroughWindow(Ed(f));
    QTest::keyClicks(Ed(f), QString::fromLatin1(text));
  }
  static QString Shown(F f) { return Ed(f)->Text().trimmed(); }
  static QLabel* Lbl(L l) { return Form97->ResultLabel(l); }
  // Runs `press`; `during` runs while the graph window is shown. Returns how often it was shown.
  static int WhileGraphShown(const std::function<void()>& press, const std::function<void()>& during = {}) {
    int shown = 0;
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      if (w != Form2.data()) return;
      ++shown;
      if (during) during();
    });
    press();
    // The graph window gave the activation back when it closed.
    if (Form97) QApplication::setActiveWindow(Form97);
    return shown;
  }

  // The texts of the sheet, by label.
  static QMap<QString, QString> Sheet() {
    std::vector<ReportDocument> documents;
    testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
    Form97->Item(QStringLiteral("Drucken1"))->trigger();
    testing_support::DeletePendingWindows();
    QMap<QString, QString> texts;
    if (documents.size() != 1 || documents[0].pages.empty()) return texts;
    for (const PlacedText& t : documents[0].pages[0].texts) texts[t.itemName] = t.text;
    return texts;
  }

  TableSnapshot tables_;
  testing_support::MessageRecorder messages_;
};

TEST_F(CircleLinePointWindowTest, AClickInAFieldPicksItsFormAndEnterWrapsToThePoints) {
  Open();
  EXPECT_FALSE(NumberFieldFilled(Ed(F::Ed_Koord_X)));
  EXPECT_EQ(Form97->windowTitle(), "Circle - Straight line - Point");
  EXPECT_EQ(Form97->Chb_OP_Gerade->text(), "P-D-Form");  // written like its neighbour "2-P-Form"
  EXPECT_TRUE(Form97->Rb_Vektorform->isChecked());
  for (const L l : {L::Lbl_Punkt, L::Lbl_Tangenten1, L::Lbl_Schnittpunkt, L::Lbl_SP_KK})
    EXPECT_FALSE(Lbl(l)->isVisible());
  ClickThroughWindow(Ed(F::Ed_Vek_X));
  EXPECT_TRUE(Form97->Rb_Koord->isChecked());
  ClickThroughWindow(Ed(F::Ed_Koord_Rad));
  EXPECT_TRUE(Form97->Rb_Vektorform->isChecked());
  ClickThroughWindow(Ed(F::Ed_CY));
  EXPECT_TRUE(Form97->Rb_3Punkte->isChecked());
  ClickThroughWindow(Ed(F::Ed_Kreis_Rad));
  QTest::keyClick(Ed(F::Ed_Kreis_Rad), Qt::Key_Return);
  EXPECT_TRUE(Ed(F::Ed_AX)->hasFocus());
  EXPECT_TRUE(Form97->Rb_3Punkte->isChecked());

  // The line forms exclude each other; unchecking the points unchecks their names.
  ClickThroughWindow(Form97->Chb_OP_Gerade);
  EXPECT_TRUE(Form97->VectorParts.first()->isVisible());
  ClickThroughWindow(Form97->Chb_2Punkte);
  EXPECT_FALSE(Form97->Chb_OP_Gerade->isChecked());
  EXPECT_FALSE(Form97->VectorParts.first()->isVisible());
  EXPECT_TRUE(Form97->TwoPointParts.first()->isVisible());
  ClickThroughWindow(Form97->Chb_Punkte);
  EXPECT_FALSE(Form97->Chb_Pkt->isChecked());
  ClickThroughWindow(Form97->Chb_Pkt);
  EXPECT_TRUE(Form97->Chb_Punkte->isChecked());
}

TEST_F(CircleLinePointWindowTest, TheCartesicCircleWithAPointGivesTangentsAndTouchPoints) {
  Open();
  Type(F::Ed_Vek_X, "-12");
  Type(F::Ed_Vek_Y, "-12");
  Type(F::Ed_Vek_Zahl, "68");
  ClickThroughWindow(Form97->Chb_OP_Punkt);
  Type(F::Ed_Punkt_X, "1");
  Type(F::Ed_Punkt_Y, "1");
  ClickThroughWindow(Form97->Btn_Berechnen);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(Shown(F::Ed_Koord_X), "6.000");
  EXPECT_EQ(Shown(F::Ed_Koord_Rad), "4.000");
  EXPECT_EQ(Lbl(L::Lbl_Punkt)->text(), "Point lies outside");
  EXPECT_EQ(Lbl(L::Lbl_KreisTang)->text(), "Tangents through P:");
  EXPECT_EQ(Lbl(L::Lbl_Tangenten1)->text(), "3.244*X-5.956*Y = -2.713");
  EXPECT_EQ(Lbl(L::Lbl_Ber_Pkt)->text(), "Touch point:");
  EXPECT_EQ(Lbl(L::Lbl_Beruehrpkt2)->text(), "B2 (4.244 / 6.956)");
  EXPECT_TRUE(Lbl(L::Lbl_Beruehrpkt1)->isVisible());

  // A circle that is none: the message, the vectorial fields emptied.
  ClickThroughWindow(Ed(F::Ed_Vek_Zahl));
  QTest::keyClicks(Ed(F::Ed_Vek_Zahl), QStringLiteral("76"));
  ClickThroughWindow(Form97->Btn_Berechnen);
  ASSERT_EQ(messages_.Indices(), QList<int>({121}));
  EXPECT_TRUE(messages_.Texts().first().contains("no circle"));
  EXPECT_FALSE(NumberFieldFilled(Ed(F::Ed_Koord_X)));
  EXPECT_EQ(clp::CalculationValid, 0);
  // Graph after it shows the message again and opens nothing.
  messages_.Clear();
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form97->Btn_Graph); }), 0);
  EXPECT_EQ(messages_.Indices(), QList<int>({121}));

  // Delete empties the fields and hides the results; boxes and the form stay.
  ClickThroughWindow(Form97->Btn_Loeschen);
  EXPECT_FALSE(NumberFieldFilled(Ed(F::Ed_Vek_X)));
  EXPECT_FALSE(Lbl(L::Lbl_Punkt)->isVisible());
  EXPECT_TRUE(Form97->Chb_OP_Punkt->isChecked());
  EXPECT_TRUE(Form97->Rb_Koord->isChecked());
}

// A field the calculation reads that is emptied or holds a sign alone is refused, with its message and the
// focus; nothing is kept for the graph, which does not open.
TEST_F(CircleLinePointWindowTest, ThreePointsOnALineLeaveNoCircleStanding) {
  // (0/0), (4/0), (0/4): the circle about (2/2) with r² = 8; then (1/0), (1/5), (1/9) lie on one line.
  Open();
  for (const auto& [f, v] : {std::pair{F::Ed_AX, "0"}, {F::Ed_AY, "0"}, {F::Ed_BX, "4"}, {F::Ed_BY, "0"},
                             {F::Ed_CX, "0"}, {F::Ed_CY, "4"}})
    Type(f, v);
  ClickThroughWindow(Form97->Btn_Berechnen);
  ASSERT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(Shown(F::Ed_Koord_X), "2.000");
  EXPECT_EQ(Shown(F::Ed_Koord_Rad), "8.000");
  for (const auto& [f, v] : {std::pair{F::Ed_AX, "1"}, {F::Ed_BX, "1"}, {F::Ed_BY, "5"}, {F::Ed_CX, "1"}, {F::Ed_CY, "9"}}) {
    ClickThroughWindow(Ed(f));
    Ed(f)->selectAll();
    QTest::keyClicks(Ed(f), QString::fromLatin1(v));
  }
  ClickThroughWindow(Form97->Btn_Berechnen);
  EXPECT_EQ(messages_.Indices(), QList<int>({101}));
  for (const F f : {F::Ed_Koord_X, F::Ed_Koord_Y, F::Ed_Koord_Rad, F::Ed_Vek_X, F::Ed_Vek_Y, F::Ed_Vek_Zahl})
    EXPECT_EQ(Ed(f)->Text().remove(u' ').remove(u'.'), "") << int(f);
}

// A centre such as 0.951832884… keeps six significant digits in its field (three decimals would leave it
// three); calculated once more it came back with all fifteen, cut by the field, and went so into the legend.
TEST_F(CircleLinePointWindowTest, ASmallCentreKeepsItsSixDigitsWhenCalculatedAgain) {
  // The circle through (3/0.6), (-1/0.7), (1.5/-4) has its centre at (0.951832884097035 / -1.2766846361186).
  Open();
  ClickThroughWindow(Form97->Rb_3Punkte);
  for (const auto& [f, v] : {std::pair{F::Ed_AX, "3"}, {F::Ed_AY, "0.6"}, {F::Ed_BX, "-1"}, {F::Ed_BY, "0.7"},
                             {F::Ed_CX, "1.5"}, {F::Ed_CY, "-4"}})
    Type(f, v);
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    ClickThroughWindow(Form97->Btn_Berechnen);
    ASSERT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join('|').toStdString();
    EXPECT_EQ(Shown(F::Ed_Koord_X), "0.951833");
    EXPECT_EQ(Shown(F::Ed_Koord_Y), "-1.277");
  }
}

TEST_F(CircleLinePointWindowTest, TangentsFromAPointCloseToTheCircleKeepTheirCoefficients) {
  // The unit circle and P just outside; a = yB - yP, b = xP - xB, c = a·xB + b·yB with B = k·P ± h·P⊥,
  // k = 1/|P|², h = √(|P|² - 1)/|P|² (mpmath). Three decimals gave "0.045*X+0.002*Y = 0.045".
  struct Case {
    const char *px, *py, *tangent1, *tangent2;
  };
  const Case cases[] = {
      // b 0.001999001, a ±0.044687851, c ±0.044732538
      {"1.001", "0", "0.0446879*X+0.001999*Y = 0.0447325", "-0.0446879*X+0.001999*Y = -0.0447325"},
      // a 0.022688773, b 0.032957845, c 0.040012498; a -0.025249475, b -0.031039716
      {"0.6", "0.801", "0.0226888*X+0.0329578*Y = 0.0400125", "-0.0252495*X-0.0310397*Y = -0.0400125"},
      // B1 (0.999998 / 0.001999998): b 1.999998E-6; B2 (1 / 0): the tangent X = 1, b exactly 0
      {"1", "0.001", "0.001*X+2E-6*Y = 0.001", "-0.001*X+0.000*Y = -0.001"},
      // far enough out three decimals keep four digits: B (0.5 / ±0.8660254)
      {"2", "0", "0.866*X+1.500*Y = 1.732", "-0.866*X+1.500*Y = -1.732"},
  };
  Open();
  Type(F::Ed_Koord_X, "0");
  Type(F::Ed_Koord_Y, "0");
  Type(F::Ed_Koord_Rad, "1");
  ClickThroughWindow(Form97->Chb_OP_Punkt);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.px) + " " + c.py);
    testing_support::TypeIntoField(Ed(F::Ed_Punkt_X), QString::fromLatin1(c.px), Ed(F::Ed_Punkt_Y));
    testing_support::TypeIntoField(Ed(F::Ed_Punkt_Y), QString::fromLatin1(c.py), Form97->Btn_Berechnen);
    ClickThroughWindow(Form97->Btn_Berechnen);
    ASSERT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join('|').toStdString();
    EXPECT_EQ(Lbl(L::Lbl_Punkt)->text(), "Point lies outside");
    EXPECT_EQ(Lbl(L::Lbl_Tangenten1)->text(), c.tangent1);
    EXPECT_EQ(Lbl(L::Lbl_Tangenten2)->text(), c.tangent2);
  }
}

TEST_F(CircleLinePointWindowTest, AnEmptiedOrSignOnlyFieldIsRefused) {
  const struct {
    QCheckBox* TForm97::*box;
    F other, field;
    const char* typed;
    const char* caption;
  } cases[] = {{&TForm97::Chb_OP_Punkt, F::Ed_Punkt_Y, F::Ed_Punkt_X, "-", "P x"},
               {&TForm97::Chb_OP_Punkt, F::Ed_Punkt_X, F::Ed_Punkt_Y, "", "P y"},
               {&TForm97::Chb_OP_Kreis, F::Ed_Kreis_Rad, F::Ed_Kreis_Y, "-", "2nd circle centre y"},
               {nullptr, F::Ed_Koord_Y, F::Ed_Koord_X, "", "1st circle centre x"}};
  for (const auto& c : cases) {
    Open();
    SCOPED_TRACE(Ed(c.field)->objectName().toStdString() + " '" + c.typed + "'");
    Type(F::Ed_Koord_X, "4");
    Type(F::Ed_Koord_Y, "4");
    Type(F::Ed_Koord_Rad, "16");
    if (c.box) ClickThroughWindow(Form97->*c.box);
    Type(c.other, "1");
    if (c.box == &TForm97::Chb_OP_Kreis) Type(F::Ed_Kreis_X, "1");
    messages_.Clear();
    testing_support::TypeIntoField(Ed(c.field), QString::fromLatin1(c.typed), Form97->Btn_Berechnen);
    ASSERT_EQ(messages_.Texts().size(), 1) << messages_.Texts().join('|').toStdString();
    EXPECT_EQ(messages_.Texts().first(),
              testing_support::InvalidNumberMessage(QString::fromLatin1(c.caption), QString::fromLatin1(c.typed)));
    testing_support::ExpectRefusedField(Ed(c.field));
    EXPECT_EQ(clp::CalculationValid, 0);
    messages_.Clear();
    EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form97->Btn_Graph); }), 0);
    EXPECT_EQ(messages_.Texts().size(), 1);
    delete Form97.data();
  }
}

TEST_F(CircleLinePointWindowTest, TheExamplesGiveTheirResults) {
  Open();
  Form97->Item("Beispiel1N")->trigger();
  EXPECT_EQ(Shown(F::Ed_Koord_X), "-1.000");
  EXPECT_EQ(Shown(F::Ed_Koord_Y), "-4.500");
  EXPECT_EQ(Shown(F::Ed_Koord_Rad), "21.250");
  EXPECT_EQ(Lbl(L::Lbl_Punkt)->text(), "Point lies outside");
  Form97->Item("Beispiel2N")->trigger();
  EXPECT_EQ(Shown(F::Ed_Vek_Zahl), "16.000");
  EXPECT_TRUE(Form97->Chb_OP_Gerade->isChecked());
  EXPECT_FALSE(Form97->Chb_OP_Punkt->isChecked());
  Form97->Item("Beispiel3N")->trigger();
  EXPECT_EQ(Lbl(L::Lbl_Schnittpunkt)->text(), "(4.000 / 6.000)");
  EXPECT_EQ(Lbl(L::Lbl_SP_KK)->text(), "(4.815 / 7.611) ; (5.401 / 4.092)");
  EXPECT_EQ(Lbl(L::Lbl_Beruehrpkt1)->text(), "B1 (6.956 / 4.244)");
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(CircleLinePointWindowTest, TheGraphDrawsTheFigureWithItsSlotsAndLegend) {
  InstallGraphWindowModules();
  Open();
  Form97->Item("Beispiel3N")->trigger();
  constexpr TColor kCircle = 0x10A0F0, kChordale = 0x2040C0;
  SectionStyles[std::size_t(kCircleLinePointSection)].Colours[1] = kCircle;
  SectionStyles[std::size_t(kCircleLinePointSection)].Colours[5] = kChordale;
  QStringList handed;
  bool circle = false, chordale = false, legend = false;
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form97->Btn_Graph); },
                            [&] {
                              handed = SlotNumbers;
                              // Where the figure lies is checked on the plain painter; here that each pen draws
                              // (right of the legend, which takes the top left corner).
                              const QRect all = PaintBoxSurface.rect().adjusted(450, 0, 0, 0);
                              circle = testing_support::ColourCount(PaintBoxSurface, all, kCircle) > 100;
                              chordale = testing_support::ColourCount(PaintBoxSurface, all, kChordale) > 100;
                              legend = CircleLinePointLegendRows(Form97->LegendInput()).size() > 5;
                            }),
            1);
  EXPECT_EQ(handed, QStringList({"0", "3", "2", "1", "4"}));
  EXPECT_TRUE(circle);
  EXPECT_TRUE(chordale);
  EXPECT_TRUE(legend);
  EXPECT_EQ(CircleLinePointGraph, 0);
  EXPECT_TRUE(SlotNumbers.isEmpty());
  // Congruent circles: no chordale slot.
  ClickThroughWindow(Ed(F::Ed_Kreis_X));
  QTest::keyClicks(Ed(F::Ed_Kreis_X), QStringLiteral("6"));
  ClickThroughWindow(Ed(F::Ed_Kreis_Y));
  QTest::keyClicks(Ed(F::Ed_Kreis_Y), QStringLiteral("6"));
  ClickThroughWindow(Ed(F::Ed_Kreis_Rad));
  QTest::keyClicks(Ed(F::Ed_Kreis_Rad), QStringLiteral("4"));
  ClickThroughWindow(Form97->Chb_OP_Punkt);
  ClickThroughWindow(Form97->Chb_OP_Gerade);
  WhileGraphShown([] { ClickThroughWindow(Form97->Btn_Graph); }, [&] { handed = SlotNumbers; });
  EXPECT_EQ(Lbl(L::Lbl_SP_KK)->text(), "Circles are congruent");
  EXPECT_EQ(handed, QStringList({"0", "1"}));
}

// The labels of the figure stand on their own cells: the circle drawn before B1 and B2 stops at them, and
// the tangents drawn after P's label leave it as it was written. The paint box shows the figure moved by the
// composition, so each label is looked for at the place where most of them are found again.
TEST_F(CircleLinePointWindowTest, TheFigureLabelsStandOnTheirOwnCells) {
  InstallGraphWindowModules();
  Open();
  struct Written {
    QRect cell;
    QImage pixels;
  };
  static QList<Written> written;
  static CanvasTextCellWatch before;
  written.clear();
  before = CanvasTextCellObserver;
  CanvasTextCellObserver = [](const QImage& image, const QRect& cell) {
    // The figure's point names and the axis letters, as each was written.
    if (&image == &PaintBoxSurface && cell.width() <= 40) written.append({cell, image.copy(cell)});
    if (before) before(image, cell);
  };
  int found = 0;
  EXPECT_EQ(WhileGraphShown([] { Form97->Item("Beispiel1G")->trigger(); },
                            [&] {
                              for (int dy = -8; dy <= 8; ++dy)
                                for (int dx = -60; dx <= 60; ++dx) {
                                  int here = 0;
                                  for (const Written& w : written)
                                    here += PaintBoxSurface.copy(w.cell.translated(dx, dy)) == w.pixels;
                                  found = std::max(found, here);
                                }
                            }),
            1);
  CanvasTextCellObserver = before;
  EXPECT_GE(written.size(), 9);
  EXPECT_GE(found, 8);  // P, B1, B2, MP, A, B, C and Y (X stands past the right edge)
}

// Both touch points read "Touch point B…" with one blank.
TEST_F(CircleLinePointWindowTest, TheTouchPointRowsHaveOneBlank) {
  CircleLegendInput in;
  in.values = in.point = true;
  in.touch1 = "B1 (1.76/3.59)";
  in.touch2 = "B2 (3.75/-1.38)";
  QStringList texts;
  for (const CircleLegendRow& row : CircleLinePointLegendRows(in)) texts << row.pieces.join(QString());
  EXPECT_TRUE(texts.contains("Touch point B1 (1.76/3.59)")) << texts.join('|').toStdString();
  EXPECT_TRUE(texts.contains("Touch point B2 (3.75/-1.38)")) << texts.join('|').toStdString();
}

TEST_F(CircleLinePointWindowTest, TheLegendRowsFollowTheBoxes) {
  CircleLegendInput in;
  EXPECT_EQ(CircleLinePointLegendRows(in).size(), 1);
  EXPECT_EQ(CircleLinePointLegendRows(in).first().pieces, QStringList({"Circle"}));
  in.values = true;
  in.texts[Slot(F::Ed_Vek_X)] = " -4.000";
  in.texts[Slot(F::Ed_Vek_Y)] = "  2.000";
  in.texts[Slot(F::Ed_Vek_Zahl)] = "  0.000";
  QList<CircleLegendRow> rows = CircleLinePointLegendRows(in);
  ASSERT_GE(rows.size(), 2);
  EXPECT_EQ(rows[1].pieces.first(), "C: X^2 + Y^2 - 4*X + 2*Y + 0 = 0");
  EXPECT_EQ(rows[1].y, 25);
  // Each sign stands apart from the terms on both sides, as in the program's other equations.
  in.texts[Slot(F::Ed_Vek_Zahl)] = " -5.18";
  EXPECT_EQ(CircleLinePointLegendRows(in)[1].pieces.first(), "C: X^2 + Y^2 - 4*X + 2*Y - 5.18 = 0");

  in.circle2 = true;
  in.chordale = true;
  in.lineDirection = in.lineTwoPoints = true;
  in.tangent1 = "1*X+1*Y = 2";
  in.circleCut = "(1.00/2.00)";
  clp::CircleCutXFailed = clp::CircleCutYFailed = 1;  // congruent: no chordale row
  rows = CircleLinePointLegendRows(in);
  QStringList texts;
  for (const CircleLegendRow& r : rows) texts << r.pieces.join(QString());
  EXPECT_EQ(texts.first(), "Circle 1");
  EXPECT_TRUE(texts[1].startsWith("C1: X^2 + Y^2"));
  EXPECT_TRUE(texts[2].startsWith("C1: (X - ("));
  EXPECT_EQ(texts.count("Straight line"), 1);
  EXPECT_TRUE(texts.contains(QString::fromUtf8("s: (|) +   \u03bb *(|)")));
  EXPECT_FALSE(texts.contains("Radical axis"));
  EXPECT_EQ(texts.last(), "Intersection point(s) C1/C2: (1.00/2.00)");
  EXPECT_TRUE(texts.contains("Circle tangent t: 1*X+1*Y = 2"));
  // The empty separator row counts: the first result row lies two rows below the last object row.
  EXPECT_EQ(rows[rows.size() - 2].row, rows[rows.size() - 3].row + 2);
  in.tangent2 = "2*X+1*Y = 2";
  texts.clear();
  for (const CircleLegendRow& r : CircleLinePointLegendRows(in)) texts << r.pieces.join(QString());
  EXPECT_TRUE(texts.contains("Circle tangent t1: 1*X+1*Y = 2"));
  clp::CircleCutXFailed = clp::CircleCutYFailed = 0;
  texts.clear();
  for (const CircleLegendRow& r : CircleLinePointLegendRows(in)) texts << r.pieces.join(QString());
  EXPECT_TRUE(texts.contains("Radical axis"));
}

TEST_F(CircleLinePointWindowTest, TheFigureMarksPointsOnlyWhenAsked) {
  ViewXL = -10;
  ViewXR = 10;
  ViewYU = -10;
  ViewYO = 10;
  ScaleX = ScaleY = 0.05;
  OriginX = 200;
  OriginY = 200;
  ScreenOffsetY = 0;
  QImage image(400, 400, QImage::Format_RGB32);
  const auto paint = [&image](const CircleFigureOptions& o) {
    image.fill(Qt::white);
    Canvas canvas(&image);
    PaintCircleLinePointTopic(canvas, o);
  };
  TSectionStyle& style = SectionStyles[std::size_t(kCircleLinePointSection)];
  style.Colours = {};
  style.Colours[1] = 0x0000C0;
  style.Colours[2] = 0x00A000;
  clp::CircleCentreX = clp::CircleCentreY = 0;
  clp::CircleRadius = clp::Circle2Radius = 5;
  clp::Circle2CentreX = clp::Circle2CentreY = 0;
  clp::Circle2Shown = 1;
  CircleFigureOptions o;
  o.circle2 = true;
  paint(o);
  // Congruent circles: circle 2 alone, its centre dotted.
  EXPECT_TRUE(testing_support::ColourNear(image, QPoint(300, 200), 0x00A000));
  EXPECT_FALSE(testing_support::ColourNear(image, QPoint(300, 200), 0x0000C0, 2));
  EXPECT_TRUE(testing_support::ColourNear(image, QPoint(200, 200), 0x00A000));
  o.points = o.inscription = false;
  paint(o);
  EXPECT_FALSE(testing_support::ColourNear(image, QPoint(200, 200), 0x00A000, 2));
  // The three-point form dots A, B and C even without their names.
  clp::Circle2Shown = 0;
  o.points = true;
  o.threePoints = true;
  o.inscription = false;
  o.threePointTexts = {" 1.000", " 1.000", "-2.000", " 0.000", " 0.000", "-3.000"};
  paint(o);
  EXPECT_TRUE(testing_support::ColourNear(image, QPoint(220, 180), 0x0000C0));
  EXPECT_TRUE(testing_support::ColourNear(image, QPoint(160, 200), 0x0000C0));
  EXPECT_TRUE(testing_support::ColourNear(image, QPoint(200, 260), 0x0000C0));
}

TEST_F(CircleLinePointWindowTest, TheDemonstrationFigureDrawsCircleOneOverTwo) {
  ViewXL = -10;
  ViewXR = 10;
  ViewYU = -10;
  ViewYO = 10;
  ScaleX = ScaleY = 0.05;
  OriginX = OriginY = 200;
  ScreenOffsetY = 0;
  TSectionStyle& style = SectionStyles[std::size_t(kCircleLinePointSection)];
  style.Colours[1] = 0x0000C0;
  style.Colours[2] = 0x00A000;
  FillColours[43] = 0xE0E0E0;
  FillColours[44] = 0xC0E0FF;
  DemoCircleInput in;
  in.radius1Square = 25;
  in.circle2Mode = true;
  in.circle2X = 3;
  in.radius2Square = 25;
  const DemoCircleResult result = CircleLinePointTexts(in);
  QImage image(400, 400, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    Canvas canvas(&image);
    DrawCircleLinePointDemo(canvas, in, result);
  }
  // Circle 1's outline (slot 1) is drawn again over the filled circle 2: at (5, 0) inside circle 2.
  EXPECT_TRUE(testing_support::ColourNear(image, QPoint(300, 200), 0x0000C0));
  // Circle 2 keeps the black outline of the fill at (8, 0), and the common points carry red marks.
  EXPECT_TRUE(testing_support::ColourNear(image, QPoint(360, 200), 0x000000));
  EXPECT_EQ(result.circleCut, "(1.500 / -4.770) ; (1.500 / 4.770)");
  EXPECT_TRUE(testing_support::ColourNear(image, QPoint(230, 105), 0x0000FF, 2));
}

TEST_F(CircleLinePointWindowTest, TheSheetPrintsItsSectionsAndTheResults) {
  Open();
  QMap<QString, QString> sheet = Sheet();
  EXPECT_EQ(sheet.value("QRLabel21"), "Circle - Straight line - Point");
  EXPECT_EQ(sheet.value("QRLabel108"), "CIRCLE 1:");
  EXPECT_EQ(sheet.value("QRLabel90"), "POINT:");
  EXPECT_EQ(sheet.value("QRLabel66"), "CIRCLE 2:");
  EXPECT_TRUE(sheet.value("QRLabel58").isEmpty());
  EXPECT_TRUE(sheet.value("QRLabel71").isEmpty());
  EXPECT_TRUE(sheet.value("QRLabel18").isEmpty());

  Form97->Item("Beispiel1N")->trigger();
  sheet = Sheet();
  EXPECT_EQ(sheet.value("QRLabel18"), "3-Point-Form:   A (0.000 / 0.000)  B (-2.000 / 0.000)  C (2.000 / -1.000)");
  EXPECT_EQ(sheet.value("QRLabel19"), "Cartesian form:   X^2 + Y^2 + 2.000*X + 9.000*Y + 0.000 = 0");
  EXPECT_EQ(sheet.value("QRLabel58"), "Point lies outside");
  EXPECT_TRUE(sheet.value("QRLabel59").startsWith("Tangents through P:   "));

  Form97->Item("Beispiel3N")->trigger();
  ClickThroughWindow(Ed(F::Ed_Kreis_X));
  QTest::keyClicks(Ed(F::Ed_Kreis_X), QStringLiteral("6"));
  ClickThroughWindow(Ed(F::Ed_Kreis_Y));
  QTest::keyClicks(Ed(F::Ed_Kreis_Y), QStringLiteral("6"));
  ClickThroughWindow(Ed(F::Ed_Kreis_Rad));
  QTest::keyClicks(Ed(F::Ed_Kreis_Rad), QStringLiteral("4"));
  ClickThroughWindow(Form97->Btn_Berechnen);
  sheet = Sheet();
  EXPECT_EQ(sheet.value("QRLabel71"), "Intersection point(s) C1/C2:  Circles are congruent");
  EXPECT_TRUE(sheet.value("QRLabel18").isEmpty());
  EXPECT_EQ(sheet.value("QRLabel101"), "Intersection point(s):     (4.000 / 6.000)");
}

TEST_F(CircleLinePointWindowTest, EmptyRadiusFieldsShowAndPrintEmpty) {
  Open();
  const QString emptyRadius = QString(5, u' ') + DecimalSeparatorChar() + QString(3, u' ');
  for (const int pass : {0, 1}) {
    SCOPED_TRACE(pass);
    for (const F f : {F::Ed_Koord_Rad, F::Ed_Kreis_Rad})
      EXPECT_EQ(Ed(f)->displayText().toStdString(), emptyRadius.toStdString());
    const QMap<QString, QString> sheet = Sheet();
    for (const char* label : {"QRLabel102", "QRLabel104", "QRLabel106", "QRLabel112"})
      EXPECT_EQ(sheet.value(label).toStdString(), "") << label;
    ClickThroughWindow(Form97->Btn_Loeschen);
  }
}

TEST_F(CircleLinePointWindowTest, LayoutsShowTheThirdExampleAndHelpOpensItsPage) {
  Open();
  const TSectionStyle stored = SectionStyles[std::size_t(kCircleLinePointSection)];
  TColor during = 0;
  EXPECT_EQ(WhileGraphShown([] { Form97->Item("GraphLayout31")->trigger(); },
                            [&] { during = SectionStyles[std::size_t(kCircleLinePointSection)].Colours[3]; }),
            1);
  // The example's own colours replace those of the layout (slot 3 green, not the layout's blue).
  EXPECT_EQ(during, 32768u);
  EXPECT_EQ(SectionStyles[std::size_t(kCircleLinePointSection)], stored);
  EXPECT_EQ(Lbl(L::Lbl_Schnittpunkt)->text(), "(6.000 / 10.000)");

  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  ClickThroughWindow(Form97->Image2);
  ASSERT_TRUE(HelpWindow());
  EXPECT_EQ(HelpWindow()->CurrentContext(), kCircleLinePointHelp);
  EXPECT_EQ(HelpWindow()->CurrentTitle(), "Circle - Straight line - Point");
  delete HelpWindow();
  SetHelpFolder(oldFolder);
  QTest::keyClick(Form97->windowHandle(), Qt::Key_Escape);
  testing_support::DeletePendingWindows();
  EXPECT_TRUE(Form97.isNull());
}

}  // namespace
}  // namespace kv
