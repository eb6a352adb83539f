/*
 * Drives the affine map window, the multiple transformation window and the graph window the way a
 * user does, through buttons, menu items, typed fields and file dialogs. Answers to messages and
 * dialogs are queued before the command that will ask for them. Graph and chain windows are modal,
 * so a check on them has to run inside WhileShown, while the command that opened them has not yet
 * returned. Results are read from the lists, the shared affine state, the saved files, the painted
 * surfaces and the printed texts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "algebra/affine_map_operations_window.h"
#include "algebra/affine_map_window.h"
#include "algebra/affine_maps.h"
#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_commands.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/view_transform.h"
#include "platform/mask_edit.h"
#include "reports/table_reports.h"
#include "support/algebra_window_test.h"
#include "support/refused_field.h"
#include "support/list_texts.h"
#include "support/painter_checks.h"
#include "support/system_click.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

using testing_support::ListTexts;

// Adds to the common algebra window test the settings and graph commands these windows need, and
// removes the windows they leave behind.
class AffineWindowsTest : public testing_support::AlgebraWindowTest {
 protected:
  void SetUp() override {
    AlgebraWindowTest::SetUp();
    InitGlobalSettings();
    LoadDisplaySettings();
    ScalingType = 3;
    GraphSteps() = {};
    InstallGraphCommands();
    // as the main window's command opens the affine maps window
    TopicGraphMode = FunctionPlotMode = 1;
    oldComma_ = DecimalComma;
    DecimalComma = false;
  }
  void TearDown() override {
    // The QPointers turn null when a window is deleted, so a window that a test has already closed
    // or deleted is skipped. The windows go before the base class takes down what they were opened
    // with.
    if (Form2) delete Form2.data();
    if (Form100) delete Form100.data();
    if (Form99) delete Form99.data();
    if (Form21) delete Form21.data();
    DecimalComma = oldComma_;
    AlgebraWindowTest::TearDown();
  }
  TForm99* OpenAffine() { return qobject_cast<TForm99*>(Open(QStringLiteral("TForm99"))); }
  static void ClickEntry(TForm99* w, int row) {
    QListWidget* list = w->Lb_Trans_art;
    // A click at the entry's own place in the viewport runs the same path as the user's. The row
    // has to be scrolled into view for the click to land on it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }
  // Runs `act`; `during` runs while the window of that variable is shown modally.
  template <class T>
  int WhileShown(QPointer<T>& variable, const std::function<void()>& act, const std::function<void()>& during) {
    // Counts how often the window was shown, so a caller can tell "never opened" from "opened and
    // checked": checks inside `during` do not run at all when the window stays closed.
    int shown = 0;
    onModal_ = [&](QWidget* window) {
      // The variable is read at this point, not before, because `act` may be what creates the
      // window. Other modal windows are passed over.
      if (window != variable.data()) return;
      ++shown;
      if (during) during();
    };
    act();
    // The hook refers to this call's local variables and must not outlive it. A nested call
    // replaces the outer hook and leaves it empty, so the outer call counts no further windows
    // after that.
    onModal_ = {};
    return shown;
  }
  bool oldComma_ = false;
};

TEST_F(AffineWindowsTest, CalculateWithTheDefaultsFindsTheRepeatedOrigin) {
  TForm99* w = OpenAffine();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Lb_Trans_art->count(), 11);
  EXPECT_EQ(w->findChild<QGroupBox*>(QStringLiteral("GroupBox3"))->title(), "Transformation matrix - Column vector");
  // With the defaults the counted points all lie at (0/0), so the calculation stops at the check
  // for repeated points.
  w->Btn_Berechnen->click();
  // The start matrix (1, -1; 1, 1) + (1, 0) is none of the standard transformations: none is marked.
  EXPECT_EQ(w->Lb_Trans_art->currentRow(), -1);
  EXPECT_TRUE(w->Lb_Trans_art->selectedItems().isEmpty());
  ASSERT_EQ(messages_->Texts().size(), 1);
  EXPECT_TRUE(messages_->Texts()[0].contains(
      "Point [0.000 / 0.000] is defined several times. Same points must not occur several times !"));
  EXPECT_FALSE(AffineCalculationOk);
  EXPECT_EQ(w->Lb_Ausgabe->count(), 0);
  // The map is taken over although the points are refused; index 2 is a12, as the matrix is stored
  // by columns.
  EXPECT_DOUBLE_EQ(AffineMatrix[2], -1);  // the default a12
}

TEST_F(AffineWindowsTest, StandardMapsFillTheFieldsAndListEveryPoint) {
  TForm99* w = OpenAffine();
  // The example's map is the shift by 2 in x, so each image differs from its point by 2 in x and
  // keeps its y.
  w->Item(QStringLiteral("Beispiell11"))->trigger();
  EXPECT_EQ(ListTexts(w->Lb_Ausgabe), (QStringList{"Point A (0.500/0.500) -> Point A\u00B4 (2.500/0.500)",
                                                   "Point B (1.500/0.750) -> Point B\u00B4 (3.500/0.750)",
                                                   "Point C (1.500/1.250) -> Point C\u00B4 (3.500/1.250)",
                                                   "Point D (0.500/1.500) -> Point D\u00B4 (2.500/1.500)"}));
  EXPECT_TRUE(AffineCalculationOk);
  EXPECT_EQ(AffinePointCount, 4);

  QApplication::setActiveWindow(w);  // as the user's click on it does
  testing_support::TypeIntoField(w->Ed_X[0], QStringLiteral("1"), w->Ed_Y[0]);
  testing_support::TypeIntoField(w->Ed_Y[0], QStringLiteral("0"), w->Ed_X[0]);
  // Choosing an entry fills the fields and recalculates at once; Calculate is not pressed. A is
  // now (1/0), so its image shows cosine and sine of 45 degrees.
  ClickEntry(w, kAffineRotationPreset);
  EXPECT_TRUE(w->RotationMode());
  EXPECT_TRUE(w->RotationLabels[0]->isVisibleTo(w));
  // In rotation mode the matrix fields hold angles, not the sines and cosines computed from them.
  EXPECT_EQ(w->Ed_Matrix_B1->Text().trimmed(), QStringLiteral("-45.000"));
  EXPECT_EQ(ListTexts(w->Lb_Ausgabe)[0], QStringLiteral("Point A (1.000/0.000) -> Point A\u00B4 (0.707107/0.707107)"));
  ClickEntry(w, 7);
  // Leaving the rotation hides its labels again, and the fields go back to plain matrix values.
  EXPECT_FALSE(w->RotationLabels[0]->isVisibleTo(w));
  EXPECT_EQ(ListTexts(w->Lb_Ausgabe)[0], QStringLiteral("Point A (1.000/0.000) -> Point A\u00B4 (1.000/0.000)"));

  // twelve points: L and its image are listed too
  for (int i = 0; i < 12; ++i) w->Ed_X[std::size_t(i)]->SetText(QString::number(i + 1));
  w->Sp_Punktezahl->setValue(12);
  w->Btn_Berechnen->click();
  EXPECT_EQ(ListTexts(w->Lb_Ausgabe).last(), QStringLiteral("Point L (12.000/0.000) -> Point L\u00B4 (12.000/0.000)"));
}

TEST_F(AffineWindowsTest, ACommaLocaleListsAndSavesWithCommas) {
  DecimalComma = true;
  TForm99* w = OpenAffine();
  w->Item(QStringLiteral("Beispiell11"))->trigger();
  EXPECT_EQ(ListTexts(w->Lb_Ausgabe)[1], QStringLiteral("Point B (1,500/0,750) -> Point B\u00B4 (3,500/0,750)"));
  // The path is queued before Save is triggered, as the dialog takes its answer while the command
  // runs.
  dialogs_->Answer({Home(QStringLiteral("Files/comma.abb"))});
  w->Item(QStringLiteral("Speichern1"))->trigger();
  // Numbers are written with the separator in force, one to a line, each ended by CR and LF.
  EXPECT_TRUE(Bytes(QStringLiteral("Files/comma.abb")).startsWith("0,5\r\n1,5\r\n"));
  // the same file opens in a point locale
  DecimalComma = false;
  // The window is built anew so that its fields are set up for the point locale.
  delete w;
  w = OpenAffine();
  dialogs_->Answer({Home(QStringLiteral("Files/comma.abb"))});
  w->Item(QStringLiteral("ffnen1"))->trigger();
  EXPECT_EQ(w->Ed_Y[1]->Text().trimmed(), QStringLiteral("0.750"));
}

TEST_F(AffineWindowsTest, AFieldThatIsNoNumberChangesNothing) {
  TForm99* w = OpenAffine();
  w->Item(QStringLiteral("Beispiell11"))->trigger();
  const QStringList before = ListTexts(w->Lb_Ausgabe);
  const AffinePoints images = AffineImageX;
  QApplication::setActiveWindow(w);  // as the user's click on it does
  testing_support::TypeIntoField(w->Ed_X[0], QString(), w->Ed_Vektor_C1);
  // The vector value 7 is valid, yet it must not be taken over either: one bad field leaves the
  // previous result whole.
  testing_support::TypeIntoField(w->Ed_Vektor_C1, QStringLiteral("7"), w->Ed_X[0]);
  int shown = 0;
  onModal_ = [&](QWidget*) { ++shown; };
  // Both commands read the fields before opening their window. Each gives one message and opens
  // nothing, hence no window and two messages.
  w->Btn_Graph->click();
  w->Btn_Mehrfach->click();
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(messages_->Texts().size(), 2);
  EXPECT_EQ(messages_->Texts()[0], QStringLiteral("A x: an empty field is not a valid floating point value"));
  // The window is activated again when the message closes: the refused field keeps the focus.
  testing_support::ReturnFromMessageBox(w);
  testing_support::ExpectRefusedField(w->Ed_X[0]);
  EXPECT_EQ(ListTexts(w->Lb_Ausgabe), before);
  EXPECT_EQ(AffineImageX, images);
  // The stored points still hold the example's first x, so nothing was written before the bad
  // field was found.
  EXPECT_DOUBLE_EQ(AffinePointX[0], 0.5);
  // The old list stays visible, but the result no longer counts as valid.
  EXPECT_FALSE(AffineCalculationOk);
}

TEST_F(AffineWindowsTest, GraphicalExampleShowsFigureAndImageInTheExampleView) {
  InstallContentPainter();
  InstallLegendPainter();
  TForm99* w = OpenAffine();
  QString caption;
  ViewEdges view;
  bool active = false;
  QImage picture;
  const int shown = WhileShown(
      Form2, [&] { w->Item(QStringLiteral("Beispiel1graphisch1"))->trigger(); },
      [&] {
        // The findings are copied to local variables, because closing the graph window clears
        // AffineGraphActive and the checks after the call would come too late.
        caption = Form2->windowTitle();
        EXPECT_EQ(GraphHelpContext(), 1012);
        view = CurrentView();
        active = AffineGraphActive && AffineGraphSingleMap;
        // the figure's middle (1/1) in fill colour 6, its image's middle (3/1) in fill colour 7
        const QPoint offset(0, ScreenOffsetY);
        // The square has 49 pixels and more than 30 must have the fill colour, which leaves room
        // for grid or axis lines crossing it.
        EXPECT_GT(testing_support::ColourCount(PaintBoxSurface, QRect(testing_support::SurfacePoint(1, 1.05) + offset - QPoint(3, 3), QSize(7, 7)), FillColours[6]), 30);
        EXPECT_GT(testing_support::ColourCount(PaintBoxSurface, QRect(testing_support::SurfacePoint(3, 1.05) + offset - QPoint(3, 3), QSize(7, 7)), FillColours[7]), 30);
        Form2->Button("Btn_Text")->click();
        EXPECT_EQ(ShowGraphText, 1);
        ASSERT_TRUE(LegendLayer);
        // Takes a copy of the layer for the checks that follow once the graph window is closed.
        picture = LegendLayer->copy();
        // The button toggles. The second press switches the text off again, so the flag is not
        // left on for later graphs.
        Form2->Button("Btn_Text")->click();
        EXPECT_EQ(ShowGraphText, 0);
      });
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(caption, QStringLiteral("Representation of affine maps"));
  // The edges that belong to the example, not those left over from an earlier graph.
  EXPECT_EQ(view, (ViewEdges{-5, 5, -7, 3}));
  EXPECT_TRUE(active);
  EXPECT_FALSE(AffineGraphActive);
  // Closing the graph must also give back the slots and end the example run, so that the next
  // graph starts from a clean state.
  EXPECT_TRUE(SlotNumbers.isEmpty());
  EXPECT_EQ(ExampleRunning, 0);
  // the legend's key squares in the fill colours 6 and 7
  EXPECT_EQ(picture.pixel(55, 19), ToQColor(FillColours[6]).rgb());
  EXPECT_EQ(picture.pixel(55, 34), ToQColor(FillColours[7]).rgb());
}

TEST_F(AffineWindowsTest, ShowValuesAddsTheMapAndThePointListToTheLegendKeys) {
  InstallContentPainter();
  InstallLegendPainter();
  TForm99* w = OpenAffine();
  w->Item(QStringLiteral("Beispiell11"))->trigger();
  ASSERT_FALSE(w->Chb_Werte->isChecked());
  const auto click = [](QWidget* widget, QPoint at) {
    // The event is sent to the top-level window at the widget's mapped position, so the window
    // itself has to find the widget under the mouse, as with a real click.
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {}, widget->mapTo(widget->window(), at));
  };
  for (const bool values : {false, true}) {
    // Only the second pass ticks the box. The point 8 pixels from the left edge hits the box
    // itself, whatever the width of its label.
    if (values) click(w->Chb_Werte, QPoint(8, w->Chb_Werte->height() / 2));
    ASSERT_EQ(w->Chb_Werte->isChecked(), values);
    QImage legend;
    const int shown = WhileShown(
        Form2, [&] { click(w->Btn_Graph, w->Btn_Graph->rect().center()); },
        [&] {
          // The text may still be switched on from the first pass; pressing the toggle without
          // looking would then hide the legend that is to be copied.
          if (!ShowGraphText) Form2->Button("Btn_Text")->click();
          ASSERT_TRUE(LegendLayer);
          legend = LegendLayer->copy();
        });
    ASSERT_EQ(shown, 1) << values;
    // the keys of both figures in any case
    EXPECT_EQ(legend.pixel(55, 19), ToQColor(FillColours[6]).rgb()) << values;
    EXPECT_EQ(legend.pixel(55, 34), ToQColor(FillColours[7]).rgb()) << values;
    // the matrix's left bracket and the first point line only with "Show values"
    EXPECT_EQ(legend.pixel(55, 70) == ToQColor(clBlack).rgb(), values);
    EXPECT_EQ(testing_support::ColourCount(legend, QRect(55, 110, 300, 15), clBlack) > 0, values);
  }
}

TEST_F(AffineWindowsTest, DeleteEmptiesThePointsOnly) {
  TForm99* w = OpenAffine();
  w->Item(QStringLiteral("Beispiell11"))->trigger();
  w->Btn_Loeschen->click();
  EXPECT_EQ(w->Lb_Ausgabe->count(), 0);
  EXPECT_EQ(w->Ed_X[0]->Text().trimmed(), QStringLiteral("0.000"));
  // The point count is kept, and so are the map fields.
  EXPECT_EQ(w->Sp_Punktezahl->value(), 4);
  // Only the fields and the list are cleared. The stored points keep the last calculation until
  // the next one replaces them.
  EXPECT_DOUBLE_EQ(AffinePointX[0], 0.5);
}

TEST_F(AffineWindowsTest, FigureFilesRoundTripAndBadFilesChangeNothing) {
  TForm99* w = OpenAffine();
  w->Item(QStringLiteral("Beispiell11"))->trigger();
  const QString file = Home(QStringLiteral("Files/one.abb"));
  dialogs_->Answer({file});
  w->Item(QStringLiteral("Speichern1"))->trigger();
  ASSERT_EQ(dialogs_->Requests().size(), 1);
  EXPECT_EQ(dialogs_->Requests()[0].filter, QStringLiteral("Files *.abb|*.abb"));
  const QByteArray saved = Bytes(QStringLiteral("Files/one.abb"));
  // Twelve x values, twelve y values, then the count; trailing zeros are dropped, so a field
  // showing 0.750 is saved as 0.75.
  EXPECT_EQ(saved, QByteArray("0.5\r\n1.5\r\n1.5\r\n0.5\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
                              "0.5\r\n0.75\r\n1.25\r\n1.5\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n4\r\n"));

  // Clearing the points and changing the count makes sure that what is read next comes from the
  // file and not from the window.
  w->Btn_Loeschen->click();
  w->Sp_Punktezahl->setValue(2);
  dialogs_->Answer({file});
  w->Item(QStringLiteral("ffnen1"))->trigger();
  EXPECT_EQ(w->Sp_Punktezahl->value(), 4);
  EXPECT_EQ(w->Ed_Y[1]->Text().trimmed(), QStringLiteral("0.750"));
  const QString again = Home(QStringLiteral("Files/again.abb"));
  dialogs_->Answer({again});
  w->Item(QStringLiteral("Speichern1"))->trigger();
  // Saving what was just opened must reproduce the file byte for byte.
  EXPECT_EQ(Bytes(QStringLiteral("Files/again.abb")), saved);

  // a copy cut to 20 lines is refused and the fields keep their points
  QByteArray cut;
  const QList<QByteArray> lines = saved.split('\n');
  // Splitting at LF leaves the CR on each piece, so adding LF alone restores the line ends. The
  // copy is short by 5 of its 25 lines and is otherwise valid.
  for (int i = 0; i < 20; ++i) cut += lines[i] + '\n';
  Put(QStringLiteral("Files/cut.abb"), cut);
  w->Ed_X[0]->SetText(QStringLiteral("3"));
  // Brings the text set by code into the form of the field's mask, here 3.000.
  AlignMaskEditTexts({w->Ed_X[0]});
  dialogs_->Answer({Home(QStringLiteral("Files/cut.abb"))});
  const qsizetype before = messages_->Texts().size();
  messages_->Answer({MrNo});  // the typed 3 need not be saved first
  w->Item(QStringLiteral("ffnen1"))->trigger();
  // Two messages: the question about the unsaved points, number 144, then the refusal of the file.
  ASSERT_EQ(messages_->Texts().size(), before + 2);
  EXPECT_EQ(messages_->Indices()[before], 144);
  EXPECT_EQ(w->Ed_X[0]->Text().trimmed(), QStringLiteral("3.000"));
  EXPECT_EQ(w->Ed_Y[1]->Text().trimmed(), QStringLiteral("0.750"));

  // an existing file is only overwritten after Yes
  messages_->Answer({MrNo});
  dialogs_->Answer({file});
  w->Item(QStringLiteral("Speichern1"))->trigger();
  EXPECT_EQ(Bytes(QStringLiteral("Files/one.abb")), saved);
}

// An image of eight whole digits shows the two decimals its ten digits reach, not a zero after them:
// 999.999 · 12345.678 + 2 = 12345667.654322 (exact decimal product) reads 12345667.65, was 12345667.650.
TEST_F(AffineWindowsTest, ALargeImageShowsNoZeroPastItsDigits) {
  TForm99* w = OpenAffine();
  w->Item(QStringLiteral("Beispiell11"))->trigger();
  QApplication::setActiveWindow(w);
  testing_support::TypeIntoField(w->Ed_Matrix_A1, QStringLiteral("999.999"), w->Ed_X[0]);
  testing_support::TypeIntoField(w->Ed_X[0], QStringLiteral("12345.678"), w->Ed_Y[0]);
  testing_support::ClickThroughWindow(w->Btn_Berechnen);
  ASSERT_GE(w->Lb_Ausgabe->count(), 1);
  // The 2 in the sum is the x shift left by the example. The y image stays 0.500 because a21 is 0.
  EXPECT_EQ(w->Lb_Ausgabe->item(0)->text(), "Point A (12345.678/0.500) -> Point A\u00B4 (12345667.65/0.500)");
  EXPECT_TRUE(messages_->Texts().isEmpty()) << messages_->Texts().join(u'|').toStdString();
}

// An example, Open and Close ask before typed points go (message 144): "Yes" with a cancelled save dialog
// keeps them and the window, "No" lets the command go on. An example's points are nothing typed.
TEST_F(AffineWindowsTest, ExamplesOpenAndCloseAskBeforeTypedPointsGo) {
  TForm99* w = OpenAffine();
  QApplication::setActiveWindow(w);
  // Typing, unlike loading an example, marks the points as unsaved; this is what makes the
  // commands below ask.
  testing_support::TypeIntoField(w->Ed_X[0], QStringLiteral("3"), w->Ed_Y[0]);
  const QString typed = w->Ed_X[0]->Text();
  ASSERT_EQ(typed.trimmed(), QStringLiteral("3.000"));
  // The four commands share one window, so each of them must leave it open and the typed value in
  // place for the next.
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"Example", [w] { w->Item(QStringLiteral("Beispiell11"))->trigger(); }},
      {"Multiple", [w] { w->Item(QStringLiteral("Beispiel1Mehrfachtransformation1"))->trigger(); }},
      {"Open", [w] { w->Item(QStringLiteral("ffnen1"))->trigger(); }},
      {"Close", [w] { w->Item(QStringLiteral("Beenden1"))->trigger(); }}};
  for (const auto& [name, command] : commands) {
    messages_->Clear();
    const qsizetype dialogs = dialogs_->Requests().size();
    // No answers are queued: the question then counts as answered with Yes, and the save dialog
    // that follows as cancelled.
    command();
    EXPECT_EQ(messages_->Indices(), QList<int>{144}) << name;
    ASSERT_EQ(dialogs_->Requests().size(), dialogs + 1) << name;  // the save dialog, cancelled
    EXPECT_EQ(dialogs_->Requests().last().title, QStringLiteral("Save file")) << name;
    EXPECT_EQ(w->Ed_X[0]->Text(), typed) << name;
    EXPECT_TRUE(w->isVisible()) << name;
  }
  messages_->Clear();
  messages_->Answer({MrNo});
  w->Item(QStringLiteral("Beispiell11"))->trigger();
  // Only the question appears; after No there is no save dialog, and the example's 0.5 replaces
  // the typed 3.
  EXPECT_EQ(messages_->Indices(), QList<int>{144});
  EXPECT_EQ(w->Ed_X[0]->Text().trimmed(), QStringLiteral("0.500"));
  messages_->Clear();
  // The fields hold nothing but an example's points now, so the next example replaces them without
  // asking.
  w->Item(QStringLiteral("Beispiel21"))->trigger();
  EXPECT_TRUE(messages_->Texts().isEmpty()) << messages_->Texts().join(u'|').toStdString();
}

// A value of a figure file is rounded into the field's mask or the file is refused; whatever Open puts
// into the fields, Save writes a file that opens to the same fields.
TEST_F(AffineWindowsTest, FileValuesAreRoundedIntoTheFieldsOrTheFileIsRefused) {
  struct Case {
    const char* line;   // the first point's x in the file
    const char* shown;  // what its field then shows, nullptr when the file is refused
  };
  // Values are rounded to three decimals and must then fit ten characters. 999999.9994 becomes
  // 999999.999 and fits; -99999.9996 becomes -100000.000, eleven characters, and is refused. Ties
  // go to the even digit, so 0.0005 gives 0.000 and 0.0015 gives 0.002, and a small negative value
  // loses its sign.
  const Case cases[] = {
      {"5,06382315", "5.064"},       {"5.06382315", "5.064"},       {"4.E264", nullptr},
      {"-99999.999", "-99999.999"},  {"999999.9994", "999999.999"}, {"-99999.9996", nullptr},
      {"1e-7", "0.000"},             {"-0.0004", "0.000"},          {"2.5E2", "250.000"},
      {"1000000", nullptr},          {"0.0005", "0.000"},           {"0.0015", "0.002"},
  };
  TForm99* w = OpenAffine();
  QByteArray rest;
  // With the case's own line in front this makes 24 coordinates, and the count 3 follows. The
  // points coincide, which Open accepts; repeated points are a matter for the calculation.
  for (int i = 1; i < 24; ++i) rest += "1\r\n";
  rest += "3\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // An edited value that differs from the file's has two uses: it brings up the question before
    // Open, and it shows whether a refused file has left the field alone.
    w->Ed_X[0]->SetText(QStringLiteral("7"));
    AlignMaskEditTexts({w->Ed_X[0]});
    Put(QStringLiteral("Files/damaged.abb"), QByteArray(c.line) + "\r\n" + rest);
    messages_->Clear();
    messages_->Answer({MrNo});  // the typed 7 need not be saved first
    dialogs_->Answer({Home(QStringLiteral("Files/damaged.abb"))});
    w->Item(QStringLiteral("ffnen1"))->trigger();
    ASSERT_EQ(messages_->Indices().value(0), 144);
    // The question about the edited 7 is always the first message; a refusal adds exactly one
    // more.
    const qsizetype before = 1;
    if (!c.shown) {
      EXPECT_EQ(messages_->Texts().size(), before + 1);
      EXPECT_EQ(w->Ed_X[0]->Text().trimmed(), QStringLiteral("7.000"));
      continue;
    }
    EXPECT_EQ(messages_->Texts().size(), before);
    EXPECT_EQ(w->Ed_X[0]->Text().trimmed(), QLatin1StringView(c.shown));
    EXPECT_EQ(w->Ed_Y[11]->Text().trimmed(), QStringLiteral("1.000"));
    // The name is used in every pass. Without removing the file, Save would ask before replacing
    // it and add a message.
    QFile::remove(Home(QStringLiteral("Files/saved.abb")));
    dialogs_->Answer({Home(QStringLiteral("Files/saved.abb"))});
    w->Item(QStringLiteral("Speichern1"))->trigger();
    const QByteArray saved = Bytes(QStringLiteral("Files/saved.abb"));
    // Clears the fields so that the values checked next can only come from the saved file. The
    // points were just saved, so no question is expected.
    w->Btn_Loeschen->click();
    dialogs_->Answer({Home(QStringLiteral("Files/saved.abb"))});
    w->Item(QStringLiteral("ffnen1"))->trigger();
    EXPECT_EQ(messages_->Texts().size(), before);
    EXPECT_EQ(w->Ed_X[0]->Text().trimmed(), QLatin1StringView(c.shown));
    EXPECT_EQ(w->Sp_Punktezahl->value(), 3);
    QFile::remove(Home(QStringLiteral("Files/again.abb")));
    dialogs_->Answer({Home(QStringLiteral("Files/again.abb"))});
    w->Item(QStringLiteral("Speichern1"))->trigger();
    // A second save gives the same bytes: once a value has been rounded into its field, it no
    // longer changes.
    EXPECT_EQ(Bytes(QStringLiteral("Files/again.abb")), saved);
  }
}

TEST_F(AffineWindowsTest, MultipleTransformationExampleChainsThreeStepsAndDrawsThem) {
  // Needed because the fill colours are looked for in the painted surface further down.
  InstallContentPainter();
  TForm99* w = OpenAffine();
  QStringList coords;
  int graphs = 0;
  quint8 drawnSteps = 0;
  const int shown = WhileShown(
      Form100, [&] { w->Item(QStringLiteral("Beispiel1Mehrfachtransformation1"))->trigger(); },
      [&] {
        // The texts are copied while the chain window is still open and checked after it has
        // closed.
        coords = ListTexts(Form100->Lb_Koord);
        EXPECT_EQ(Form100->Lbl_Temp->text(), QStringLiteral("3"));
        QStringList captions;
        for (const QLabel* label : Form100->findChildren<QLabel*>()) captions << label->text();
        EXPECT_TRUE(captions.contains(QStringLiteral("Temp. transformations No.:"))) << "a blank after the period";
        // The last of three steps is shown: stepping back is possible, stepping forward is not.
        EXPECT_TRUE(Form100->Btn_Zurueck->isEnabled());
        EXPECT_FALSE(Form100->Btn_Vor->isEnabled());
        // The graph opens on top of the chain window, so its checks need a second WhileShown
        // inside the first.
        graphs = WhileShown(
            Form2, [&] { Form100->Btn_Graph->click(); },
            [&] {
              // Stays 0 unless the graph is active and draws a chain, so the one comparison with 3
              // at the end covers all of this.
              drawnSteps = AffineGraphActive && !AffineGraphSingleMap ? ShownStep : 0;
              // Fill colour 8 belongs to the original; steps 1 to 3 use 9, 10 and 11.
              for (int step = 1; step <= 3; ++step)
                EXPECT_GT(testing_support::ColourCount(PaintBoxSurface, PaintBoxSurface.rect(), FillColours[std::size_t(8 + step)]), 20) << step;
              EXPECT_EQ(Form2->windowTitle(), QStringLiteral("Representation of affine maps"));
            });
        Form100->Btn_Zurueck->click();
        // Stepping back changes what is shown, not what was performed; PerformedSteps is still 3
        // at the end.
        EXPECT_EQ(ShownStep, 2);
      });
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(graphs, 1);
  EXPECT_EQ(drawnSteps, 3);
  EXPECT_EQ(PerformedSteps, 3);
  // The example number is back at 0 once the command is done, so a normal opening does not run the
  // example again.
  EXPECT_EQ(MultipleExampleNumber, 0);
  ASSERT_GE(coords.size(), 3);
  EXPECT_EQ(coords[0], QStringLiteral("Coordinates after combination 1"));
  EXPECT_EQ(coords[2], QStringLiteral("Point A (-4.500/1.500) -> Point A\u00B4 (-1.250/0.250)"));
  EXPECT_EQ(coords.count(QStringLiteral("Coordinates after combination 3")), 1);
  // The chain keeps its starting figure although three steps have moved the images on.
  EXPECT_DOUBLE_EQ(OriginalPointX[0], -4.5);
}

TEST_F(AffineWindowsTest, ChainWindowCountsStepsAndRefusesAnEleventh) {
  TForm99* w = OpenAffine();
  w->Item(QStringLiteral("Beispiell11"))->trigger();
  WhileShown(
      Form100, [&] { w->Btn_Mehrfach->click(); },
      [&] {
        TForm100* c = Form100;
        // No step has been performed yet, so there is nothing to draw and a message appears
        // instead of the graph.
        c->Btn_Graph->click();
        EXPECT_TRUE(messages_->Texts().last().contains("No transformation available !"));
        // a field that is no number does not count a step
        c->Ed_Matrix_A1_Un->SetText(QString());
        c->Btn_Trans->click();
        EXPECT_EQ(PerformedSteps, 0);
        EXPECT_EQ(c->Lb_Verknuepf->count(), 0);
        c->Ed_Matrix_A1_Un->SetText(QStringLiteral("1"));
        for (int k = 0; k < 10; ++k) c->Btn_Trans->click();
        EXPECT_EQ(PerformedSteps, 10);
        EXPECT_EQ(c->Lbl_Trans_Nr->text(), QStringLiteral("10"));
        // The eleventh step is refused with a message, and both the count and the 180 lines, 18
        // for each step, stay as they are.
        c->Btn_Trans->click();
        EXPECT_TRUE(messages_->Texts().last().contains("A maximum of 10 operations can be performed successively !"));
        EXPECT_EQ(PerformedSteps, 10);
        EXPECT_EQ(c->Lb_Verknuepf->count(), 180);
        c->Btn_Loeschen->click();
        // Delete starts the chain over: no step shown, no coordinates listed, and no way to step
        // back.
        EXPECT_EQ(ShownStep, 0);
        EXPECT_EQ(c->Lb_Koord->count(), 0);
        EXPECT_FALSE(c->Btn_Zurueck->isEnabled());
      });
}

TEST_F(AffineWindowsTest, SheetShowsPointsMapAndListOrTheTitleAlone) {
  TForm99* w = OpenAffine();
  // Printed before any calculation, the sheet carries the title and no coordinates.
  w->Item(QStringLiteral("Drucken1"))->trigger();
  EXPECT_EQ(ListingTexts().filter(QStringLiteral("Affine map")).size(), 1);
  EXPECT_TRUE(ListingTexts().filter(QStringLiteral("Coordinates:")).isEmpty());

  w->Ed_X[0]->SetText(QStringLiteral("2.5"));
  AlignMaskEditTexts({w->Ed_X[0]});
  // One point cannot be repeated, so the calculation succeeds although the other points are still
  // (0/0).
  w->Sp_Punktezahl->setValue(1);
  w->Btn_Berechnen->click();
  w->Item(QStringLiteral("Drucken1"))->trigger();
  QStringList texts = ListingTexts();
  EXPECT_TRUE(texts.contains(QStringLiteral("Coordinates:")));
  EXPECT_TRUE(texts.contains(QStringLiteral("  P1 (2.500/0.000)")));
  // The start matrix (1, -1; 1, 1) + (1, 0) is none of the standard transformations, whatever row the
  // list marks: the sheet names none.
  EXPECT_FALSE(texts.contains(QStringLiteral("Translation in x direction")));
  EXPECT_TRUE(texts.contains(QStringLiteral("-1.000")));
  // By the start matrix, x' = 2.5 - 0 + 1 = 3.5 and y' = 2.5 + 0 + 0 = 2.5.
  EXPECT_TRUE(texts.contains(QStringLiteral("Point A (2.500/0.000) -> Point A\u00B4 (3.500/2.500)")));
  EXPECT_TRUE(texts.filter(QStringLiteral("Point B")).isEmpty());
  // Choosing the entry puts the standard translation into the fields, and the sheet then names it.
  ClickThroughWindow(w->Lb_Trans_art->viewport(), w->Lb_Trans_art->visualItemRect(w->Lb_Trans_art->item(0)).center());
  w->Item(QStringLiteral("Drucken1"))->trigger();
  EXPECT_TRUE(ListingTexts().contains(QStringLiteral("Translation in x direction")));
  // b1 typed over the translation's 2: a translation by 2.5 is not the standard one by 2.
  TypeIntoField(w->MapEdits()[4], QStringLiteral("2.5"), w->MapEdits()[5]);
  ClickThroughWindow(w->Btn_Berechnen);
  w->Item(QStringLiteral("Drucken1"))->trigger();
  EXPECT_FALSE(ListingTexts().contains(QStringLiteral("Translation in x direction")));

  for (int i = 0; i < 12; ++i) w->Ed_X[std::size_t(i)]->SetText(QString::number(i));
  AlignMaskEditTexts(w->PointEdits());
  w->Sp_Punktezahl->setValue(12);
  w->Btn_Berechnen->click();
  w->Item(QStringLiteral("Drucken1"))->trigger();
  texts = ListingTexts();
  // Points are printed four to a line, so P9 to P12 form the third and last line.
  EXPECT_TRUE(texts.contains(QStringLiteral("  P9 (8.000/0.000)  P10 (9.000/0.000)  P11 (10.000/0.000)  P12 (11.000/0.000)")));
  EXPECT_EQ(texts.filter(QStringLiteral(" -> Point ")).size(), 12);
}

// Calculate marks the standard transformation the fields hold, and none while they hold another matrix.
TEST_F(AffineWindowsTest, CalculateMarksOnlyTheTransformationTheFieldsHold) {
  TForm99* w = OpenAffine();
  w->Item(QStringLiteral("Beispiell11"))->trigger();
  QListWidget* list = w->Lb_Trans_art;
  // Reads the selection rather than the current row. The two are separate in a list widget, so the
  // tests below check both where nothing may be marked.
  const auto marked = [list] { return list->selectedItems().isEmpty() ? -1 : list->row(list->selectedItems()[0]); };
  const auto calculate = [w] { ClickThroughWindow(w->Btn_Berechnen); };
  ClickThroughWindow(list->viewport(), list->visualItemRect(list->item(4)).center());
  EXPECT_EQ(marked(), 4);  // scaling in x direction: 3, 0, 0, 1, 0, 0
  // The matrix is now 5, 0, 0, 1 without a shift, which matches no entry; the mark on entry 4 must
  // go.
  TypeIntoField(w->MapEdits()[0], QStringLiteral("5"), w->MapEdits()[1]);
  calculate();
  EXPECT_EQ(marked(), -1);
  EXPECT_EQ(list->currentRow(), -1);
  // Typed into the fields of another standard transformation: that one is marked.
  TypeIntoField(w->MapEdits()[0], QStringLiteral("-1"), w->MapEdits()[1]);
  TypeIntoField(w->MapEdits()[3], QStringLiteral("-1"), w->MapEdits()[4]);
  calculate();
  EXPECT_EQ(marked(), 9);
  EXPECT_EQ(list->item(9)->text(), "Reflection at origin");
  // The rotation's 45, -45, 45, 45 are angles only in the rotation's own mode; as a matrix they are none.
  for (int k : {0, 1, 2, 3}) TypeIntoField(w->MapEdits()[k], k == 1 ? QStringLiteral("-45") : QStringLiteral("45"), w->MapEdits()[k + 1]);
  calculate();
  EXPECT_EQ(marked(), -1);
  // The last entry may lie below the visible part of the list, where a click would miss it.
  list->scrollToItem(list->item(10));
  ClickThroughWindow(list->viewport(), list->visualItemRect(list->item(10)).center());
  // The fields show the same four numbers as before, but the click has switched to rotation mode,
  // so they now count as angles and entry 10 is marked.
  calculate();
  EXPECT_EQ(marked(), 10);
}

TEST_F(AffineWindowsTest, ProtocolTablesPrintRowsWithHyphenRules) {
  TForm99* w = OpenAffine();
  w->Item(QStringLiteral("Beispiell11"))->trigger();
  QStringList transformations, coordinates;
  WhileShown(
      Form100, [&] { w->Btn_Mehrfach->click(); },
      [&] {
        // One step is printed first and three later, to see how the number of rules grows with the
        // steps.
        Form100->Btn_Trans->click();
        Form100->Item(QStringLiteral("DruckenTransformationen1"))->trigger();
        const QStringList one = ListingTexts();
        // The window's lists separate steps with 74 equals signs; on paper the rule is 70 hyphens
        // with blanks around it.
        EXPECT_EQ(one.count(QStringLiteral(" ") + QString(70, u'-') + QStringLiteral("    ")), 1);
        // The tabs between a matrix row's values become single blanks on paper.
        EXPECT_TRUE(one.contains(QStringLiteral(" 1.000 0.000 1.000")));
        EXPECT_TRUE(one.contains(QStringLiteral("   Transformation T1/1")));
        EXPECT_TRUE(one.contains(QStringLiteral("Affine maps - Multiple transformation")));
        Form100->Btn_Trans->click();
        Form100->Btn_Trans->click();
        Form100->Item(QStringLiteral("DruckenTransformationen1"))->trigger();
        transformations = ListingTexts();
        Form100->Item(QStringLiteral("DruckenTransformeionskoordinaten1"))->trigger();
        coordinates = ListingTexts();
      });
  // The transformations have one rule for each of the three steps, while the coordinates have
  // rules only between steps, which makes two.
  EXPECT_EQ(transformations.filter(QString(70, u'-')).size(), 3);
  EXPECT_TRUE(transformations.filter(QStringLiteral("==")).isEmpty());
  EXPECT_EQ(coordinates.filter(QString(70, u'-')).size(), 2);
  EXPECT_TRUE(coordinates.contains(QStringLiteral(" Coordinates after combination 3")));
  // The default maps shift by (2, 1) together, so A moves from (0.5/0.5) to (2.5/1.5), (4.5/2.5)
  // and (6.5/3.5).
  EXPECT_TRUE(coordinates.contains(QStringLiteral(" Point A (4.500/2.500) -> Point A\u00B4 (6.500/3.500)")));
  // A text may be empty, but none may consist of blanks alone.
  for (const QString& t : coordinates) EXPECT_FALSE(t.trimmed().isEmpty() && !t.isEmpty());
}

}  // namespace
}  // namespace kv
