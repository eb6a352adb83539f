#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <algorithm>
#include <functional>
#include <vector>

#include "calculus/calculus_commands.h"
#include "calculus/rational_functions_window.h"
#include "core/display_settings.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "platform/message_box.h"
#include "plotting/plotting_windows.h"
#include "reports/print_modes.h"
#include "reports/table_reports.h"
#include "support/file_dialog_hook.h"
#include "support/list_texts.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/painter_checks.h"
#include "support/program_folder.h"
#include "support/qt_print.h"
#include "support/refused_field.h"
#include "support/report_preview_hook.h"
#include "support/shown_text.h"
#include "support/symbolic_stand_in.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_into_field.h"
#include "support/typed_file_window_checks.h"
#include "support/window_test_fixture.h"

namespace kv {
namespace rational_window {
namespace {

using testing_support::ClickOption;
using testing_support::ClickThroughWindow;
using testing_support::CurvePixel;
using testing_support::ListTexts;
using testing_support::SymbolicStandIn;
using testing_support::WhileGraphShown;

// True when the blue of `image` somewhere in `area` is that of the texts written over each other in bold
// blue, on the rows the letters take; where a red curve crosses them, red may stand for blue.
bool ShowsLabelsOverEachOther(const QImage& image, const QRect& area, const QStringList& texts, const QFont& font) {
  QImage cell;
  {
    QImage probe(1, 1, QImage::Format_RGB32);
    Canvas measure(&probe);
    measure.Font = font;
    int width = 0;
    for (const QString& t : texts) width = std::max(width, measure.TextWidth(t));
    cell = QImage(width, measure.TextHeight(), QImage::Format_RGB32);
  }
  cell.fill(Qt::white);
  {
    Canvas c(&cell);
    c.Font = font;
    c.FontColor = clBlue;
    c.TransparentText = true;
    for (const QString& t : texts) c.TextOut(0, 0, t);
  }
  const QRgb blue = ToQColor(clBlue).rgb() & 0xFFFFFF, red = ToQColor(clRed).rgb() & 0xFFFFFF;
  int top = cell.height(), bottom = -1;
  for (int r = 0; r < cell.height(); ++r) {
    for (int c = 0; c < cell.width(); ++c) {
      if ((cell.pixel(c, r) & 0xFFFFFF) != blue) continue;
      top = std::min(top, r);
      bottom = std::max(bottom, r);
    }
  }
  const auto matchesAt = [&](int x, int y) {
    for (int r = top; r <= bottom; ++r) {
      for (int c = 0; c < cell.width(); ++c) {
        const bool want = (cell.pixel(c, r) & 0xFFFFFF) == blue;
        const QRgb got = image.pixel(x + c, y + r) & 0xFFFFFF;
        if (want ? got != blue && got != red : got == blue) return false;
      }
    }
    return true;
  };
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (matchesAt(x, y)) return true;
    }
  }
  return false;
}

const char kExample2File[] = "0\n-1\n1\n3\n1\n1\n0\n0\n0\n3\n2\n-1\n";

class RationalWindowTest : public testing_support::GraphTopicWindowTest {
 protected:
  void SetUp() override {
    GraphTopicWindowTest::SetUp();
    RegisterCalculusWindows();
    CloseAfterTest(Form22);
  }
  void TearDown() override {
    RegisterPlottingWindow("TForm184", {});
    RegisterGraphTopicForm("TForm184", FormLookup());
    if (symbolic_) delete symbolic_.data();
    GraphTopicWindowTest::TearDown();
    RegisterGraphTopicForm("TForm111", FormLookup());
    RegisterGraphTopicForm("TForm22", FormLookup());
    for (int mode : {57, 60}) UnregisterPrintMode(mode);
    ExampleRunning = 0;
  }

  static TForm22* Open() {
    CreateFormOnce(Form22);
    Form22->resize(1100, 800);
    Form22->show();
    QCoreApplication::processEvents();
    return Form22.data();
  }
  // Types the coefficients (f1 then f2, x^5 first; empty: the field is left empty) as a user does.
  static void TypeCoefficients(const std::array<const char*, 12>& texts) {
    ClickThroughWindow(Form22->Btn_Loeschen);
    const std::array<MaskEdit*, 12> fields = Form22->CoefficientFields();
    for (std::size_t i = 0; i < 12; ++i) {
      if (!*texts[i]) continue;
      ClickThroughWindow(fields[i]);
      QTest::keyClicks(fields[i], QString::fromLatin1(texts[i]));
    }
    Form22->Ed_Von->setFocus();
  }
  static QStringList Fields() {
    QStringList texts;
    for (MaskEdit* f : Form22->CoefficientFields()) texts << f->Text().trimmed();
    return texts;
  }
  static int PressGraph(const std::function<void()>& during = {}) {
    return WhileGraphShown([&] { ClickThroughWindow(Form22->Btn_Graph); }, during);
  }
  void RegisterSymbolicStandIn() {
    RegisterPlottingWindow("TForm184", [this]() -> QWidget* {
      if (!symbolic_) symbolic_ = new SymbolicStandIn;
      return symbolic_.data();
    });
    RegisterGraphTopicForm("TForm184", [this]() -> QWidget* { return symbolic_.data(); });
    Form22->RefreshLaterItems();
  }
  static QStringList FileLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {"<missing>"};
    QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    for (QString& l : lines) l = l.trimmed();
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
  }

  QPointer<SymbolicStandIn> symbolic_;
  testing_support::MessageRecorder messages_{MrYes};
};

// ---- Calculate -------------------------------------------------------------------------------------------

TEST_F(RationalWindowTest, TheNumericExamplesListTheirPointsPolesAndAsymptote) {
  const struct {
    const char* item;
    QStringList zeros, extrema, inflections, poles;
    const char* asymptote;
  } cases[] = {
      {"Beispiel11",
       {"   ( -1.58114 / 0 )", "   ( 1.58114 / 0 )"},
       {"   Min  ( 0 / -2 )"},
       {"   ( -1.29099 / -0.50000 )", "   ( 1.29099 / -0.50000 )"},
       {},
       "4"},
      {"Beispiel21",
       {"   ( -1.25708 / 0 )", "   ( 2.45529 / 0 )"},
       {"   Max  ( -0.26264 / -0.69893 )"},
       {},
       {" Pole: -1", " Pole: 0.33333"},
       "-0.3333*X^2+0.5556*X+0.5185"},
      {"Beispiel31",
       {"   ( -0.30278 / 0 )", "   ( 0 / 0 )", "   ( 1 / 0 )", "   ( 3.30278 / 0 )"},
       {"   Min  ( -1.73991 / 7.50710 )", "   Max  ( -0.15470 / 0.07390 )", "   Min  ( 2.15470 / -0.40723 )"},
       {},
       {" Pole: -1", " Pole: 0.33333"},
       "0.3333*X^2-1.556*X+1.815"},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    Form22->Item(c.item)->trigger();
    EXPECT_EQ(ListTexts(Form22->Lb_Nullstellen), c.zeros);
    EXPECT_EQ(ListTexts(Form22->Lb_Pol), c.poles.isEmpty() ? QStringList({"No poles were found "}) : c.poles);
    EXPECT_EQ(Form22->Lbl_Asymp->text(), c.asymptote);
    EXPECT_TRUE(Form22->CalculationOk());
    if (std::string(c.item) == "Beispiel21") {
      EXPECT_TRUE(ListTexts(Form22->Lb_Hochpunkte).contains(c.extrema[0]));
      continue;
    }
    EXPECT_EQ(ListTexts(Form22->Lb_Hochpunkte), c.extrema);
    if (!c.inflections.isEmpty()) {
      EXPECT_EQ(ListTexts(Form22->Lb_Wendepunkte), c.inflections);
    }
  }
  EXPECT_DOUBLE_EQ(AsymptoteCoefficients[0], 1.0 / 3);
  EXPECT_EQ(AsymptoteExponents[0], 2);
  EXPECT_EQ(Form22->RationalAnalysis.polesX.size(), 2);
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(RationalWindowTest, TypedCoefficientsOfSpecialFormsAreCalculatedAsTheyStand) {
  const struct {
    std::array<const char*, 12> fields;
    QStringList zeros, poles;
    const char* asymptote;
  } cases[] = {
      {{"", "", "2", "", "", "", "", "", "4", "", "", ""}, {"No zeros were found "}, {"No poles were found ", " Hole (no value): 0"}, "0.5"},
      {{"", "", "", "", "", "5", "", "", "", "", "", "2"}, {"No zeros were found "}, {}, "2.5"},
      {{"", "", "", "", "1", "", "", "", "", "1", "", "-1"}, {"   ( 0 / 0 )"}, {" Pole: -1", " Pole: 1"}, "0"},
      {{"", "", "", "", "", "1", "", "", "", "1", "-3", "2"}, {"No zeros were found "}, {" Pole: 1", " Pole: 2"}, "0"},
      {{"", "", "", "1", "", "1", "", "", "", "", "", "2"}, {"No zeros were found "}, {}, "0.5*X^2+0.5"},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(Fields().join(',').toStdString());
    TypeCoefficients(c.fields);
    ClickThroughWindow(Form22->Btn_Berechnen);
    EXPECT_EQ(ListTexts(Form22->Lb_Nullstellen), c.zeros);
    EXPECT_EQ(ListTexts(Form22->Lb_Pol), c.poles.isEmpty() ? QStringList({"No poles were found "}) : c.poles);
    EXPECT_EQ(Form22->Lbl_Asymp->text(), c.asymptote);
  }
  // 2x³ / 4x³ is not scanned.
  TypeCoefficients({"", "", "2", "", "", "", "", "", "4", "", "", ""});
  ClickThroughWindow(Form22->Btn_Berechnen);
  EXPECT_EQ(ListTexts(Form22->Lb_Hochpunkte), QStringList({"No extrema were found "}));
  EXPECT_EQ(ListTexts(Form22->Lb_Wendepunkte), QStringList({"No inflection points were found "}));
  EXPECT_EQ(Form22->NumeratorPolynomialText(), "2*X^3");
  EXPECT_TRUE(messages_.Requests().isEmpty());

  TypeCoefficients({"", "", "", "", "1", "", "", "", "", "", "", ""});
  ClickThroughWindow(Form22->Btn_Berechnen);
  EXPECT_EQ(messages_.Indices(), QList<int>({134}));
  EXPECT_TRUE(ListTexts(Form22->Lb_Nullstellen).isEmpty());
  EXPECT_FALSE(Form22->Lbl_Asymp->isVisible());
  EXPECT_FALSE(Form22->CalculationOk());
  messages_.Clear();
  EXPECT_EQ(PressGraph(), 0);
  EXPECT_EQ(messages_.Indices(), QList<int>({134}));
}

// A scan of ±99999 Very fine takes half a minute: the running scan's list shows the x it has come to, the
// Abort button stands beside Calculate, and Abort or Escape stops it, also in the search for holes that
// comes first (Escape leaves the window open).
TEST_F(RationalWindowTest, ALongScanShowsWhereItIsAndAbortOrEscapeStopsIt) {
  Open();
  testing_support::ClickOption(Form22->Rb_Sehrfein);
  testing_support::TypeIntoField(Form22->Ed_Von, "-99999", Form22->Ed_Bis);
  testing_support::TypeIntoField(Form22->Ed_Bis, "99999", Form22->Ed_A[0]);
  EXPECT_FALSE(Form22->Btn_Abbruch->isVisible());
  const int pollMs = TForm22::ProgressPollMs;
  TForm22::ProgressPollMs = 0;
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "Abort");
    // (X²-1)/(X³+2) is searched for holes first; (X²-1)/2 has none to search.
    if (escape)
      TypeCoefficients({"", "", "", "1", "", "-1", "", "", "", "", "", "2"});
    else
      TypeCoefficients({"", "", "", "1", "", "-1", "", "", "1", "", "", "2"});
    QString during, asymptoteDuring;
    bool abortShown = false;
    std::function<void()> stopWhenShown = [&] {
      if (!Form22->Calculating()) return;
      // Abort in the search for holes (the poles' list shows it), Escape in the scans of f.
      const QStringList shown = escape ? ListTexts(Form22->Lb_Nullstellen) + ListTexts(Form22->Lb_Hochpunkte) +
                                             ListTexts(Form22->Lb_Wendepunkte)
                                       : ListTexts(Form22->Lb_Pol);
      if (shown.isEmpty()) {
        QMetaObject::invokeMethod(Form22.data(), stopWhenShown, Qt::QueuedConnection);
        return;
      }
      during = shown.join('|');
      asymptoteDuring = Form22->Lbl_Asymp->text();
      abortShown = Form22->Btn_Abbruch->isVisible();
      if (escape)
        QTest::keyClick(Form22->windowHandle(), Qt::Key_Escape);
      else
        ClickThroughWindow(Form22->Btn_Abbruch);
    };
    QMetaObject::invokeMethod(Form22.data(), stopWhenShown, Qt::QueuedConnection);
    ClickThroughWindow(Form22->Btn_Berechnen);
    EXPECT_TRUE(abortShown);
    // The asymptote stands while the scans run (it read 0 there).
    EXPECT_EQ(asymptoteDuring, Form22->Lbl_Asymp->text());
    if (escape) {
      EXPECT_NE(asymptoteDuring, "0");
    }
    EXPECT_TRUE(during.startsWith("Calculating at x = -99999")) << during.toStdString();
    EXPECT_TRUE(during.endsWith(" ...")) << during.toStdString();
    const QStringList aborted = {"Calculation aborted"};
    for (QListWidget* list : {Form22->Lb_Nullstellen, Form22->Lb_Hochpunkte, Form22->Lb_Wendepunkte, Form22->Lb_Pol})
      EXPECT_EQ(ListTexts(list), aborted);
    EXPECT_FALSE(Form22->Calculating());
    EXPECT_FALSE(Form22->CalculationOk());
    EXPECT_FALSE(Form22->Btn_Abbruch->isVisible());
    ASSERT_TRUE(Form22 && Form22->isVisible());
  }
  TForm22::ProgressPollMs = pollMs;
  // A scan that ends lists its results alone.
  testing_support::TypeIntoField(Form22->Ed_Von, "-2", Form22->Ed_Bis);
  testing_support::TypeIntoField(Form22->Ed_Bis, "2", Form22->Ed_A[0]);
  ClickThroughWindow(Form22->Btn_Berechnen);
  EXPECT_EQ(ListTexts(Form22->Lb_Nullstellen), QStringList({"   ( -1 / 0 )", "   ( 1 / 0 )"}));
  EXPECT_TRUE(Form22->CalculationOk());
  EXPECT_FALSE(Form22->Btn_Abbruch->isVisible());
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(RationalWindowTest, AHoleIsNoPointAndTheZeroAndPoleBesideItAreListed) {
  // References (sympy, the fraction cancelled): (x - 1.001)/(x - 1.002) with a hole at 1;
  // (x + 1)/(x + 2) with a hole at 1; (x - 1)(x - 2)/(x - 2.001), extrema at 2.001 ∓ √0.001001:
  // Max (1.96936141596 / 0.938722831922), Min (2.03263858404 / 1.06527716808); none has an
  // inflection point.
  const struct {
    std::array<const char*, 12> fields;
    bool veryFine;
    QStringList zeros, poles, extrema;
  } cases[] = {
      {{"", "", "", "1", "-2.001", "1.001", "", "", "", "1", "-2.002", "1.002"}, false,
       {"   ( 1.00100 / 0 )"}, {" Pole: 1.00200", " Hole (no value): 1"}, {kRationalNoExtremaText}},
      {{"", "", "", "1", "-2.001", "1.001", "", "", "", "1", "-2.002", "1.002"}, true,
       {"   ( 1.00100 / 0 )"}, {" Pole: 1.00200", " Hole (no value): 1"}, {kRationalNoExtremaText}},
      {{"", "", "", "1", "", "-1", "", "", "", "1", "1", "-2"}, false,
       {"   ( -1 / 0 )"}, {" Pole: -2", " Hole (no value): 1"}, {kRationalNoExtremaText}},
      {{"", "", "", "1", "-3", "2", "", "", "", "", "1", "-2.001"}, true,
       {"   ( 1 / 0 )", "   ( 2 / 0 )"}, {" Pole: 2.00100"},
       {"   Max  ( 1.96936 / 0.93872 )", "   Min  ( 2.03264 / 1.06528 )"}},
  };
  Open();
  for (const auto& c : cases) {
    TypeCoefficients(c.fields);
    SCOPED_TRACE((Fields().join(',') + (c.veryFine ? " Very fine" : " Coarse")).toStdString());
    testing_support::ClickOption(c.veryFine ? Form22->Rb_Sehrfein : Form22->Rb_Grob);
    ClickThroughWindow(Form22->Btn_Berechnen);
    EXPECT_EQ(ListTexts(Form22->Lb_Nullstellen), c.zeros);
    EXPECT_EQ(ListTexts(Form22->Lb_Pol), c.poles.isEmpty() ? QStringList({"No poles were found "}) : c.poles);
    EXPECT_EQ(ListTexts(Form22->Lb_Hochpunkte), c.extrema);
    EXPECT_EQ(ListTexts(Form22->Lb_Wendepunkte), QStringList({kNoInflectionsText}));
  }
}

// A root of both polynomials where the fraction keeps no factor of the denominator is a hole: f has no value
// there, so no zero, extremum or inflection point stands on it, and the poles list names it. References
// (sympy, cancelled): x²/x = x, x³/x = x², (x-1)²/(x-1) = x-1 with holes at 0, 0 and 1;
// (x²-x)/(x³-x²) = 1/x (pole 0, hole 1); (x-1)/(x-1)² and (x-1)²/(x-1)³ = 1/(x-1) (a pole, no hole).
TEST_F(RationalWindowTest, AHoleIsNamedAndNoZeroOrExtremumStandsOnIt) {
  const struct {
    std::array<const char*, 12> fields;
    QStringList zeros, extrema, poles;
    const char* from = "-10";
  } cases[] = {
      {{"", "", "", "1", "", "", "", "", "", "", "1", ""}, {kNoZerosText}, {kRationalNoExtremaText},
       {kRationalNoPolesText, " Hole (no value): 0"}},
      // No scan point lies on 0: the root of x is found beside it.
      {{"", "", "", "1", "", "", "", "", "", "", "1", ""}, {kNoZerosText}, {kRationalNoExtremaText},
       {kRationalNoPolesText, " Hole (no value): 0"}, "-9.999"},
      {{"", "", "1", "", "", "", "", "", "", "", "1", ""}, {kNoZerosText}, {kRationalNoExtremaText},
       {kRationalNoPolesText, " Hole (no value): 0"}, "-9.999"},
      {{"", "", "1", "", "", "", "", "", "", "", "1", ""}, {kNoZerosText}, {kRationalNoExtremaText},
       {kRationalNoPolesText, " Hole (no value): 0"}},
      {{"", "", "", "1", "-2", "1", "", "", "", "", "1", "-1"}, {kNoZerosText}, {kRationalNoExtremaText},
       {kRationalNoPolesText, " Hole (no value): 1"}},
      {{"", "", "", "1", "-1", "", "", "", "1", "-1", "", ""}, {kNoZerosText}, {kRationalNoExtremaText},
       {" Pole: 0", " Hole (no value): 1"}},
      {{"", "", "", "", "1", "-1", "", "", "", "1", "-2", "1"}, {kNoZerosText}, {kRationalNoExtremaText}, {" Pole: 1"}},
      {{"", "", "", "1", "-2", "1", "", "", "1", "-3", "3", "-1"}, {kNoZerosText}, {kRationalNoExtremaText},
       {" Pole: 1"}},
  };
  Open();
  for (const auto& c : cases) {
    TypeCoefficients(c.fields);
    ClickThroughWindow(Form22->Ed_Von);
    Form22->Ed_Von->selectAll();
    QTest::keyClicks(Form22->Ed_Von, QString::fromLatin1(c.from));
    Form22->Ed_Bis->setFocus();
    SCOPED_TRACE((Fields().join(',') + " from " + c.from).toStdString());
    ClickThroughWindow(Form22->Btn_Berechnen);
    EXPECT_EQ(ListTexts(Form22->Lb_Nullstellen), c.zeros);
    EXPECT_EQ(ListTexts(Form22->Lb_Hochpunkte), c.extrema);
    EXPECT_EQ(ListTexts(Form22->Lb_Wendepunkte), QStringList({kNoInflectionsText}));
    EXPECT_EQ(ListTexts(Form22->Lb_Pol), c.poles);
    EXPECT_TRUE(Form22->RationalAnalysis.zerosX.isEmpty());
  }
}

// A coefficient too long for its field is refused; Delete empties every field, and the next Calculate no
// longer reads the refused text ("'-25000000' does not fit ... at most 0 digits") in the emptied field.
TEST_F(RationalWindowTest, DeleteTakesARefusedCoefficientWithIt) {
  Open();
  TypeCoefficients({"", "", "", "", "", "", "", "", "", "", "", "-25000000"});
  ClickThroughWindow(Form22->Btn_Berechnen);
  ASSERT_EQ(messages_.Texts().size(), 1);
  EXPECT_TRUE(messages_.Texts()[0].contains("at most 6 digits before the decimal separator"));
  messages_.Clear();
  TypeCoefficients({"", "", "", "", "", "1", "", "", "", "", "1", ""});
  ClickThroughWindow(Form22->Btn_Berechnen);
  EXPECT_TRUE(messages_.Texts().isEmpty()) << messages_.Texts().join('\n').toStdString();
  EXPECT_EQ(ListTexts(Form22->Lb_Nullstellen), QStringList({kNoZerosText}));
  EXPECT_EQ(ListTexts(Form22->Lb_Pol), QStringList({" Pole: 0"}));
}

TEST_F(RationalWindowTest, AFieldOrRangeThatIsNoNumberShowsTheMessageAndNothingIsComputed) {
  Open();
  Form22->Item("Beispiel21")->trigger();
  const QStringList zeros = ListTexts(Form22->Lb_Nullstellen);
  for (MaskEdit* field : {Form22->Ed_Von, Form22->Ed_Bis}) {
    SCOPED_TRACE(field->objectName().toStdString());
    messages_.Clear();
    const QString before = field->Text();
    field->SetText("-");
    ClickThroughWindow(Form22->Btn_Berechnen);
    ASSERT_EQ(messages_.Texts().size(), 1);
    EXPECT_TRUE(messages_.Texts()[0].contains("is not a valid floating point value"));
    EXPECT_EQ(ListTexts(Form22->Lb_Nullstellen), zeros);
    field->SetText(before);
  }
}

TEST_F(RationalWindowTest, ALoneSignTypedIntoAnEmptyCoefficientIsRefusedNotTakenAsZero) {
  Open();
  Form22->Item("Beispiel21")->trigger();
  const QStringList zeros = ListTexts(Form22->Lb_Nullstellen);
  ASSERT_FALSE(zeros.isEmpty());
  messages_.Clear();
  // Reached with Tab, an empty coefficient field has no mask yet.
  MaskEdit* field = Form22->Ed_B[1];
  ASSERT_TRUE(StripBlanks(field->Text()).isEmpty());
  ClickThroughWindow(Form22->Ed_B[0]);
  QTest::keyClick(Form22->Ed_B[0], Qt::Key_Tab);
  ASSERT_TRUE(field->hasFocus());
  QTest::keyClicks(field, "-");
  QTest::keyClick(field, Qt::Key_Tab);
  EXPECT_EQ(StripBlanks(field->Text()).left(1), "-");
  ClickThroughWindow(Form22->Btn_Berechnen);
  EXPECT_EQ(messages_.Texts(), QStringList({QStringLiteral("'-' is not a valid floating point value")}));
  testing_support::ExpectRefusedField(field);
  EXPECT_EQ(ListTexts(Form22->Lb_Nullstellen), zeros);
}

TEST_F(RationalWindowTest, TheFunctionTextsKeepTheCommaAndLoseTheirBlanksWhileTheSymbolicWindowIsOpen) {
  DecimalComma = true;
  RegisterPlottingWindow("TForm184", {});  // as before the symbolic window is built
  Open();
  Form22->Item("Beispiel11")->trigger();
  EXPECT_EQ(Form22->NumeratorPolynomialText(), "1,6*X^2-4");
  EXPECT_EQ(Form22->RationalFunctionText(), "(1,6*X^2-4) / (0,4*X^2+2)");
  Form22->Item("Beispiel21")->trigger();
  EXPECT_EQ(Form22->Lbl_Asymp->text(), "-0,3333*X^2+0,5556*X+0,5185");

  EXPECT_FALSE(Form22->Item("Ableitungen1")->isEnabled());
  RegisterSymbolicStandIn();
  ASSERT_TRUE(Form22->Item("Ableitungen1")->isEnabled());
  int shown = 0;
  testing_support::ScopedModalHook hook([&](QWidget* w) { shown += w == symbolic_.data(); });
  Form22->Item("Beispiel11")->trigger();
  Form22->Item("Ableitungen1")->trigger();
  ASSERT_TRUE(symbolic_);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(symbolic_->calculated, QStringList({"(1,6*X^2-4)/(0,4*X^2+2)"}));
  EXPECT_EQ(Form22->RationalFunctionText(), "(1,6*X^2-4)/(0,4*X^2+2)");
  Form22->Item("BeispielAbleitungen1")->trigger();
  EXPECT_EQ(symbolic_->calculated.last(), "(-1*X^4+1*X^3+3*X^2+1*X+1)/(3*X^2+2*X-1)");
}

// ---- Files -----------------------------------------------------------------------------------------------

TEST_F(RationalWindowTest, SaveWritesTheTwelveCoefficientsAndOpenRestoresThem) {
  Open();
  Form22->Item("Beispiel21")->trigger();
  const QStringList example = Fields();
  const QString file = Home("Files/example2.gbr");
  {
    testing_support::ScopedFileDialogHook dialogs({Home("Files/example2")});
    Form22->Item("Speichern1")->trigger();
    ASSERT_EQ(dialogs.Requests().size(), 1);
    EXPECT_EQ(dialogs.Requests()[0].filter, "Files *.gbr|*.gbr");
  }
  EXPECT_EQ(FileLines(file), QString::fromLatin1(kExample2File).trimmed().split('\n'));
  EXPECT_TRUE(messages_.Requests().isEmpty());

  ClickThroughWindow(Form22->Btn_Loeschen);
  {
    testing_support::ScopedFileDialogHook dialogs({file});
    Form22->Item("Oeffnen1")->trigger();
  }
  EXPECT_EQ(Fields(), example);
  EXPECT_TRUE(Fields()[0].isEmpty());
  EXPECT_EQ(Form22->DenominatorPolynomialText(), "3*X^2+2*X-1");
  ClickThroughWindow(Form22->Btn_Berechnen);
  EXPECT_EQ(ListTexts(Form22->Lb_Pol), QStringList({" Pole: -1", " Pole: 0.33333"}));

  // Saving over the file asks first; No keeps it.
  Form22->Item("Beispiel11")->trigger();
  messages_.Answer({MrNo});
  {
    testing_support::ScopedFileDialogHook dialogs({file});
    Form22->Item("Speichern1")->trigger();
  }
  EXPECT_EQ(messages_.Indices(), QList<int>({26}));
  EXPECT_EQ(FileLines(file).size(), 12);
  EXPECT_EQ(FileLines(file)[1], "-1");

  // A write that fails is reported.
  messages_.Clear();
  ASSERT_TRUE(QDir().mkpath(Home("Files/folder.gbr")));
  {
    testing_support::ScopedFileDialogHook dialogs({Home("Files/folder.gbr")});
    Form22->Item("Speichern1")->trigger();
  }
  ASSERT_EQ(messages_.Texts().size(), 2);  // the overwrite question, then the failure
  EXPECT_TRUE(messages_.Texts()[1].contains("could not be written"));
}

// What the coefficient fields take, typed as the user types it (the widest values of the mask, the
// smallest step, negatives, a 0 that keeps its term, fields left empty), is saved and opened again with
// the same fields and the same function.
// The examples, Open and Close ask before typed coefficients go; "Yes" saves them into a file of the window.
TEST_F(RationalWindowTest, ExamplesOpenAndCloseAskBeforeTypedCoefficientsGo) {
  Open();
  testing_support::ScopedFileDialogHook dialogs;
  ASSERT_NO_FATAL_FAILURE(testing_support::ExpectTypedValuesAskedAbout(
      {Form22, Form22->Ed_A[1], Form22->Ed_A[2], "7.5", "7.5",
       {"Beispiel11", "Beispiel21", "Beispiel31", "Beispiel1graphisch1", "Beispiel2graphisch1", "Beispiel3graphisch1",
        "GraphLayout11", "Oeffnen1"},
       "Beenden1", Home("Files")},
      messages_, dialogs));
}

TEST_F(RationalWindowTest, TypedCoefficientsAreOpenedAgainAsSaved) {
  for (const bool comma : {false, true}) {
    SCOPED_TRACE(comma ? "comma" : "point");
    DecimalComma = comma;
    Open();
    std::array<QByteArray, 12> typed = {"-99999.999", "", "999999.999", "0.001", "0", "-0.5",
                                        "", "2",          "-1.25",      "",      "", "7"};
    for (QByteArray& t : typed) t.replace('.', comma ? ',' : '.');
    std::array<const char*, 12> texts{};
    for (std::size_t i = 0; i < 12; ++i) texts[i] = typed[i].constData();
    TypeCoefficients(texts);
    const QStringList shown = Fields();
    // A left field keeps its third decimal.
    EXPECT_EQ(shown.value(3), comma ? "0,001" : "0.001");
    EXPECT_EQ(shown.value(0), comma ? "-99999,999" : "-99999.999");
    const QString numerator = Form22->NumeratorPolynomialText();
    const QString denominator = Form22->DenominatorPolynomialText();
    const QString file = Home("Files/typed.gbr");
    QFile::remove(file);
    {
      testing_support::ScopedFileDialogHook dialogs({file});
      Form22->Item("Speichern1")->trigger();
    }
    ClickThroughWindow(Form22->Btn_Loeschen);
    {
      testing_support::ScopedFileDialogHook dialogs({file});
      Form22->Item("Oeffnen1")->trigger();
    }
    EXPECT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join('|').toStdString();
    EXPECT_EQ(Fields().join('|').toStdString(), shown.join('|').toStdString());
    EXPECT_EQ(Form22->NumeratorPolynomialText().toStdString(), numerator.toStdString());
    EXPECT_EQ(Form22->DenominatorPolynomialText(), denominator);
    EXPECT_TRUE(numerator.startsWith("-99999")) << numerator.toStdString();
    EXPECT_TRUE(numerator.contains("+0*X")) << numerator.toStdString();
    delete Form22.data();
  }
}

TEST_F(RationalWindowTest, AFileWithoutTwelveNumbersIsRefusedAndChangesNothing) {
  Put("Files/eleven.gbr", QByteArray(kExample2File).left(QByteArray(kExample2File).lastIndexOf("-1")));
  Put("Files/notes.gbr", "first line\nsecond line\nthird line\n");
  QByteArray word(kExample2File);
  word.replace("3\n2\n", "3\ntwo\n");
  Put("Files/word.gbr", word);
  Open();
  Form22->Item("Beispiel11")->trigger();
  const QStringList fields = Fields();
  const QStringList zeros = ListTexts(Form22->Lb_Nullstellen);
  for (const char* name : {"eleven.gbr", "notes.gbr", "word.gbr", ""}) {
    SCOPED_TRACE(name);
    messages_.Clear();
    {
      testing_support::ScopedFileDialogHook dialogs({*name ? Home(QString("Files/") + name) : QString()});
      Form22->Item("Oeffnen1")->trigger();
    }
    if (*name) {
      ASSERT_EQ(messages_.Texts().size(), 1);
      EXPECT_TRUE(messages_.Texts()[0].contains(Home(QString("Files/") + name)));
    } else {
      EXPECT_TRUE(messages_.Requests().isEmpty());  // cancelled
    }
    EXPECT_EQ(Fields(), fields);
    EXPECT_EQ(ListTexts(Form22->Lb_Nullstellen), zeros);
    EXPECT_DOUBLE_EQ(double(RationalNumeratorCoefficients[3]), 1.6);
  }
}

// A coefficient of a file is rounded into its field's mask or the file is refused and changes nothing;
// what Open puts into the fields, Save writes so that it opens the same again and saves the same bytes.
TEST_F(RationalWindowTest, FileValuesAreRoundedIntoTheFieldsOrTheFileIsRefused) {
  struct Case {
    const char* line;   // the x^5 coefficient of f1 in the file
    const char* shown;  // what its field then shows ("." the locale's separator), nullptr: refused
  };
  const Case cases[] = {
      {"1234567", nullptr},        {"1E-5", ""},          {"5,06382315", "5.064"},
      {"999999.9994", "999999.999"}, {"-99999.9996", nullptr}, {"-0.0015", "-0.002"},
      {"2.5E2", "250.000"},          {"1e300", nullptr},
  };
  Open();
  for (const bool comma : {false, true}) {
    DecimalComma = comma;
    const QString sep(DecimalSeparatorChar());
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.line) + (comma ? " comma" : " point"));
      Form22->Item("Beispiel11")->trigger();
      const QStringList before = Fields();
      Put("Files/damaged.gbr", QByteArray(c.line) + "\n0\n0\n1\n0\n-4\n0\n0\n0\n2\n0\n2\n");
      messages_.Clear();
      testing_support::ScopedFileDialogHook dialogs({Home("Files/damaged.gbr")});
      Form22->Item("Oeffnen1")->trigger();
      if (!c.shown) {
        EXPECT_EQ(messages_.Texts().size(), 1);
        EXPECT_EQ(Fields(), before);
        EXPECT_DOUBLE_EQ(double(RationalNumeratorCoefficients[0]), 0);
        continue;
      }
      EXPECT_TRUE(messages_.Requests().isEmpty());
      EXPECT_EQ(Fields()[0], QString::fromLatin1(c.shown).replace(u'.', sep));
      EXPECT_EQ(Fields()[5], "-4" + sep + "000");
      const QStringList opened = Fields();
      QFile::remove(Home("Files/saved.gbr"));
      QFile::remove(Home("Files/again.gbr"));
      dialogs.Answer({Home("Files/saved.gbr")});
      Form22->Item("Speichern1")->trigger();
      Form22->Item("Beispiel11")->trigger();
      dialogs.Answer({Home("Files/saved.gbr")});
      Form22->Item("Oeffnen1")->trigger();
      EXPECT_EQ(Fields(), opened);
      dialogs.Answer({Home("Files/again.gbr")});
      Form22->Item("Speichern1")->trigger();
      EXPECT_TRUE(messages_.Requests().isEmpty());
      EXPECT_EQ(Bytes("Files/again.gbr"), Bytes("Files/saved.gbr"));
      RationalNumeratorCoefficients[0] = 0;
    }
  }
}

// ---- Graph -----------------------------------------------------------------------------------------------

TEST_F(RationalWindowTest, GraphHandsOverOneTagPerCheckedCurveAndPolesAloneBringTheFunction) {
  Open();
  Form22->Item("Beispiel21")->trigger();
  QStringList terms, slotList;
  const auto record = [&] {
    terms = FunctionTerms;
    slotList = SlotNumbers;
  };
  ClickOption(Form22->Chb_Pol);
  ClickOption(Form22->Chb_Punkte);
  ASSERT_TRUE(Form22->Chb_Punkte->isChecked());
  EXPECT_EQ(PressGraph(record), 1);
  EXPECT_EQ(terms, QStringList({"X1", "X5"}));
  EXPECT_EQ(slotList, QStringList({"0", "4"}));
  EXPECT_FALSE(Form22->Chb_Punkte->isChecked());
  EXPECT_TRUE(Form22->Chb_Funktion->isChecked());
  EXPECT_EQ(RatCurveCount, 2);

  for (QCheckBox* box : {Form22->Chb_Ab_1, Form22->Chb_Ab_2, Form22->Chb_Asymp, Form22->Chb_Oben, Form22->Chb_Unten})
    ClickOption(box);
  EXPECT_EQ(PressGraph(record), 1);
  EXPECT_EQ(terms, QStringList({"X1", "X2", "X3", "X4", "X5", "X6", "X7"}));
  EXPECT_EQ(slotList, QStringList({"0", "1", "2", "3", "4", "5", "6"}));
  EXPECT_TRUE(FunctionTerms.isEmpty());
  EXPECT_EQ(FunctionTermsHandedOver, 0);

  Form22->Item("Beispiel11")->trigger();  // no poles: no pole lines
  EXPECT_EQ(PressGraph(record), 1);
  EXPECT_EQ(terms, QStringList({"X1", "X2", "X3", "X4", "X6", "X7"}));
}

TEST_F(RationalWindowTest, Example2GraphicallyDrawsFunctionAsymptoteAndPoleLinesWithItsLegend) {
  InstallContentPainter();
  InstallLegendPainter();
  Open();
  int shown = 0;
  testing_support::ScopedModalHook hook([&](QWidget* w) {
    if (w != Form2.data()) return;
    ++shown;
    EXPECT_EQ(FunctionTerms, QStringList({"X1", "X4", "X5"}));
    const auto colourNear = [](double x, double y, TColor colour) {
      const QPoint p = CurvePixel(x, y);
      return testing_support::ColourCount(PaintBoxSurface, QRect(p.x() - 2, p.y() - 2, 5, 5), colour);
    };
    EXPECT_GT(colourNear(0, -1, clBlue), 0);       // f(0) = -1
    EXPECT_GT(colourNear(0, 14.0 / 27, clPurple), 0);  // the asymptote's constant
    EXPECT_EQ(colourNear(0, 14.0 / 27, clBlue), 0);
    const int column = PaintBox2Origin().x() + int(std::nearbyint(-1 / ScaleX + OriginX));
    EXPECT_GT(testing_support::ColourCount(PaintBoxSurface, QRect(column, PaintBox2Origin().y() + 10, 1, 300),
                                           clFuchsia),
              50);
    const QFont font = ProgramFont(QStringLiteral("MS Sans Serif"), 11, GraphTextBold);
    const auto shows = [&](int row, const QString& text, TColor colour) {
      return LegendLayer && testing_support::ShowsText(*LegendLayer, QRect(kLegendTextX, LegendTextY(row) - 2, 1, 5),
                                                      text, font, colour, GraphBackColor);
    };
    EXPECT_EQ(ShowGraphText, 1);
    ShowGraphText = 0;
    Form2->Button("Btn_Text")->click();
    EXPECT_TRUE(shows(0, "Analysis range: -10 <= x <= 10", clBlack));
    EXPECT_TRUE(shows(1, "f(x) = (-1*X^4+1*X^3+3*X^2+1*X+1) / (3*X^2+2*X-1)", clBlue));
    EXPECT_TRUE(shows(2, "Asymptote Y = -0.3333*X^2+0.5556*X+0.5185", clPurple));
    EXPECT_TRUE(shows(3, "Pole line(s)", clFuchsia));
  });
  Form22->Item("Beispiel2graphisch1")->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(Form22->Chb_Pol->isChecked());
  EXPECT_FALSE(Form22->Chb_Ab_1->isChecked());
}

TEST_F(RationalWindowTest, AMaximumOnAZeroIsLabelledMaxZ) {
  InstallContentPainter();
  TSectionStyle& style = SectionStyles[kRationalSection];
  style.RasterZeig = style.KoordZeig = style.KoordSkal = false;
  style.Colours[1] = clRed;
  Open();
  TypeCoefficients({"", "", "", "-1", "", "", "", "", "", "1", "", "1"});  // -x² / (x² + 1)
  for (QCheckBox* box : {Form22->Chb_Funktion, Form22->Chb_Punkte, Form22->Chb_Pkt}) box->setChecked(true);
  EXPECT_EQ(PressGraph([&] {
              EXPECT_EQ(ListTexts(Form22->Lb_Hochpunkte), QStringList({"   Max  ( 0 / 0 )"}));
              QFont bold = GraphCanvas().Font;
              bold.setBold(true);
              const QPoint p = CurvePixel(0, 0);
              const QRect at(p.x() - 4, p.y() + 1, 5, 5);
              EXPECT_TRUE(ShowsLabelsOverEachOther(PaintBoxSurface, at, {"Z", "Max/Z"}, bold));
              EXPECT_FALSE(ShowsLabelsOverEachOther(PaintBoxSurface, at, {"Z", "Z/Max"}, bold));
            }),
            1);
}

TEST_F(RationalWindowTest, TheLayoutItemsShowTheSecondExampleGraphicallyInTheirPreset) {
  Open();
  const TColor before = SectionStyles[kRationalSection].Colours[1];
  QStringList terms;
  testing_support::ScopedModalHook hook([&](QWidget* w) {
    if (w == Form2.data()) terms = FunctionTerms;
  });
  Form22->Item("GraphLayout21")->trigger();
  EXPECT_EQ(terms, QStringList({"X1", "X4", "X5"}));
  EXPECT_EQ(SectionStyles[kRationalSection].Colours[1], before);
}

// ---- Print, help -----------------------------------------------------------------------------------------

TEST_F(RationalWindowTest, PrintPreviewListsFunctionRangeAsymptoteAndPolesAboveEquallyLongColumns) {
  Open();
  Form22->Item("Beispiel21")->trigger();
  std::vector<ReportDocument> documents;
  {
    testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
    Form22->Item("Drucken1")->trigger();
    testing_support::DeletePendingWindows();
  }
  ASSERT_EQ(documents.size(), 1u);
  const ReportPage& page = documents[0].pages[0];
  const auto text = [&](const char* name) {
    const PlacedText* t = page.Find(name);
    return t ? t->text : QStringLiteral("<off>");
  };
  EXPECT_EQ(text("QRLabel124"), "Rational functions");
  EXPECT_EQ(text("QRLabel129"), "f(x) = (-1*X^4+1*X^3+3*X^2+1*X+1) / (3*X^2+2*X-1)");
  EXPECT_EQ(text("QRLabel125"), "Analysis range from x = -10 to x = 10");
  EXPECT_EQ(text("QRLabel140"), "Asymptote: -0.3333*X^2+0.5556*X+0.5185");
  EXPECT_EQ(text("QRLabel145"), "Poles: -1  ;  0.33333");
  EXPECT_EQ(text("QRLabel141"), "Zeros");
  EXPECT_EQ(text("QRLabel147"), "Extrema");
  EXPECT_EQ(text("QRLabel149"), "Inflection points");
  for (const char* off : {"QRLabel133", "QRLabel127", "QRLabel146", "QRLabel135"}) EXPECT_EQ(text(off), "<off>") << off;
  QStringList zeros, extrema, inflections;
  for (const PlacedText& t : page.texts) {
    if (t.itemName == "QRLabel134") zeros << t.text;
    if (t.itemName == "QRLabel152") extrema << t.text;
    if (t.itemName == "QRLabel154") inflections << t.text;
  }
  const qsizetype rows = std::max({Form22->Lb_Nullstellen->count(), Form22->Lb_Hochpunkte->count(),
                                   Form22->Lb_Wendepunkte->count(), Form22->Lb_Pol->count()});
  EXPECT_EQ(zeros.size(), rows);
  EXPECT_EQ(extrema.size(), rows);
  EXPECT_EQ(inflections.size(), rows);
  ASSERT_GE(zeros.size(), 2);
  EXPECT_EQ(zeros.mid(0, 2), QStringList({" ( -1.25708 / 0 )", " ( 2.45529 / 0 )"}));
  EXPECT_EQ(zeros.last(), rows > 2 ? " " : zeros.last());
}

TEST_F(RationalWindowTest, HelpAndF1OpenItsPage) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  Open();
  for (const std::function<void()>& ask :
       std::vector<std::function<void()>>{[] { Form22->Item("Hilfe1")->trigger(); },
                                          [] { QTest::keyClick(Form22->Ed_Von, Qt::Key_F1); }}) {
    ask();
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), kRationalHelp);
    EXPECT_EQ(HelpWindow()->CurrentTitle(), "Rational functions");
    delete HelpWindow();
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
  SetHelpFolder(oldFolder);
}

}  // namespace
}  // namespace rational_window
}  // namespace kv
