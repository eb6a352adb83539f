// The binomial, Poisson and hypergeometric windows driven as a user would: examples, typed inputs,
// refusals, the results window with its print preview, and the graph request's hand-over.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "platform/fonts.h"
#include "platform/mask_edit.h"
#include "reports/report_engine.h"
#include "stochastics/distributions/binomial_window.h"
#include "stochastics/distributions/hypergeometric_window.h"
#include "stochastics/distributions/poisson_window.h"
#include "stochastics/distributions/results_view.h"
#include "stochastics/stochastics_commands.h"
#include "stochastics/stochastics_state.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/report_preview_hook.h"
#include "support/shown_text.h"
#include "support/system_click.h"
#include "support/type_number.h"

namespace kv {
namespace {

using testing_support::MessageRecorder;
using testing_support::ScopedModalHook;

struct Shown {
  QString caption;
  QStringList exactly, atMost, atLeast, more, less;
};

class DistributionWindowsTest : public testing_support::ProgramFolderTest {
 protected:
  static void SetUpTestSuite() { RegisterStochasticsCommands({}); }
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    BuildMessageCatalogue();
    DecimalComma = false;
  }
  void TearDown() override {
    for (QWidget* w : std::initializer_list<QWidget*>{Form26, Form28, Form29, Form27, Form2}) delete w;
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
  template <class T>
  T* Open(QPointer<T>& variable) {
    CreateFormOnce(variable);
    variable->show();
    QApplication::setActiveWindow(variable);
    return variable.data();
  }
  static void Type(MaskEdit* field, const QString& text) { testing_support::TypeNumber(field, text); }
  // What the results windows showed while `run` ran, and how often the graph window was asked for.
  std::vector<Shown> Run(const std::function<void()>& run, int* graphs = nullptr,
                         const std::function<void()>& inResults = {}) {
    std::vector<Shown> shown;
    ScopedModalHook hook([&](QWidget* form) {
      if (form == Form27.data()) {
        Shown s{Form27->windowTitle(), {}, {}, {}, {}, {}};
        const auto texts = [](QListWidget* list) {
          QStringList t;
          for (int i = 0; i < list->count(); ++i) t << list->item(i)->text();
          return t;
        };
        s.exactly = texts(Form27->Lb_Genau);
        s.atMost = texts(Form27->Lb_Bis);
        s.atLeast = texts(Form27->Lb_Mindestens);
        s.more = texts(Form27->Lb_Mehr);
        s.less = texts(Form27->Lb_Weniger);
        shown.push_back(s);
        if (inResults) inResults();
      } else if (form == Form2.data() && graphs) {
        ++*graphs;
      }
    });
    run();
    return shown;
  }
};

TEST_F(DistributionWindowsTest, BinomialExampleShowsTheFiveListsAndPrintsThem) {
  TForm26* w = Open(Form26);
  std::vector<ReportDocument> documents;
  const std::vector<Shown> shown = Run([&] { w->Item("Beispiell11")->trigger(); }, nullptr, [&] {
    testing_support::ScopedPreviewHook preview([&](Report& report) { documents.push_back(report.Run()); });
    Form27->Item("Drucken1")->trigger();
  });
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "Results Binomial distribution");
  EXPECT_EQ(shown[0].atMost, QStringList({"G(0) =  0.06871948", "G(1) =  0.27487791", "G(2) =  0.55834575",
                                          "G(3) =  0.79456895"}));
  EXPECT_EQ(shown[0].exactly.value(1), "G(1) - G(0) =  0.20615843");
  EXPECT_EQ(shown[0].less.size(), 4);
  EXPECT_EQ(w->Ed_n->Text().trimmed(), "12");
  EXPECT_EQ(w->ProbabilityList.size(), 13);
  EXPECT_TRUE(w->Chb_Text->isChecked());

  ASSERT_EQ(documents.size(), 1u);
  const ReportPage& page = documents[0].pages.at(0);
  EXPECT_EQ(page.Find("QRLabel3")->text, "Probabilities - Binomial distribution");
  EXPECT_EQ(page.Find("QRLabel11")->text, "n:");
  EXPECT_EQ(page.Find("QRLabel14")->text, "12");
  EXPECT_EQ(page.Find("QRLabel16")->text, "3");
  EXPECT_EQ(page.Count("QRLabel1"), 4);
  // Each row is the list line with one leading blank.
  QStringList rows;
  for (const PlacedText& t : page.texts)
    if (t.itemName == "QRLabel9") rows << t.text;
  EXPECT_EQ(rows.value(3), " 1 - G(3) =  0.20543105");
  // The title stands on one line, and the rows of the last column do not wrap into each other.
  EXPECT_LT(page.Find("QRLabel3")->rect.height(), 30);
  EXPECT_GT(page.Find("QRLabel3")->rect.width(), 300);
  int lastColumnRows = 0;
  for (const PlacedText& t : page.texts)
    if (t.itemName == "QRLabel10") {
      ++lastColumnRows;
      EXPECT_LE(t.rect.height(), 18) << t.text.toStdString();
    }
  EXPECT_EQ(lastColumnRows, 4);
}

TEST_F(DistributionWindowsTest, EachLayoutItemRunsItsGraphicalExample) {
  TForm26* w = Open(Form26);
  for (const char* item : {"GraphLayout11", "GraphLayout21", "GraphLayout31", "GraphLayout41"}) {
    int graphs = 0;
    ASSERT_NE(w->Item(item), nullptr) << item;
    Run([&] { w->Item(item)->trigger(); }, &graphs);
    EXPECT_EQ(graphs, 1) << item;
  }
}

TEST_F(DistributionWindowsTest, BinomialRefusesMissingAndTooLargeCounts) {
  TForm26* w = Open(Form26);
  MessageRecorder messages;
  Type(w->Ed_n, "5");
  int graphs = 0;
  EXPECT_TRUE(Run([&] { w->Btn_Berechnen->click(); }, &graphs).empty());
  Type(w->Ed_x, "7");
  EXPECT_TRUE(Run([&] { w->Btn_Berechnen->click(); }, &graphs).empty());
  EXPECT_EQ(QApplication::focusWidget(), w->Ed_x);
  EXPECT_TRUE(Run([&] { w->Btn_Graph_Vert->click(); }, &graphs).empty());
  EXPECT_EQ(graphs, 0);
  EXPECT_EQ(messages.Indices(), QList<int>({79, 80, 80}));
  EXPECT_EQ(w->CalculationOk, 0);
  EXPECT_EQ(BinomialGraph, 0);

  // n 0, x 0: one line in each list; a fresh results window each time.
  Type(w->Ed_n, "0");
  Type(w->Ed_x, "0");
  Type(w->Ed_p, "0.0");
  std::vector<Shown> shown = Run([&] { w->Btn_Berechnen->click(); });
  shown = Run([&] { w->Btn_Berechnen->click(); });
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].exactly, QStringList({"G(0) =            1.00000000"}));
  EXPECT_EQ(shown[0].less, QStringList({QString()}));
}

// n 999, p 0.000001: the terms fall below the normal range of the numbers (1E-4932) near k = 852 and
// are written from their logarithms with six significant digits, down to P(999) = 1E-5994 (mpmath:
// P(849) = 1.1415249E-4912, P(852) = 6.1268584E-4933, P(854) = 1.8051031E-4946, P(855) = 3.0612889E-4953,
// P(900) = 6.3844191E-5262, P(X >= 998) = 9.98999E-5986).
TEST_F(DistributionWindowsTest, TermsBelowTheRangeOfTheNumbersKeepTheirDigits) {
  TForm26* w = Open(Form26);
  Type(w->Ed_n, "999");
  Type(w->Ed_x, "999");
  Type(w->Ed_p, "0.000001");
  const std::vector<Shown> shown = Run([&] { testing_support::ClickThroughWindow(w->Btn_Berechnen); });
  ASSERT_EQ(shown.size(), 1u);
  ASSERT_EQ(shown[0].exactly.size(), 1000);
  EXPECT_EQ(shown[0].exactly[849], "G(849) - G(848) =  1.14152E-4912");
  EXPECT_EQ(shown[0].exactly[852], "G(852) - G(851) =  6.12686E-4933");
  EXPECT_EQ(shown[0].exactly[854], "G(854) - G(853) =  1.8051E-4946");
  EXPECT_EQ(shown[0].exactly[855], "G(855) - G(854) =  3.06129E-4953");
  EXPECT_EQ(shown[0].exactly[900], "G(900) - G(899) =  6.38442E-5262");
  EXPECT_EQ(shown[0].exactly[999], "G(999) - G(998) =  1E-5994");
  EXPECT_EQ(shown[0].atLeast[998], "1 - G(997) =  9.98999E-5986");
  EXPECT_EQ(shown[0].more[998], "1 - G(998) =  1E-5994");
  EXPECT_EQ(shown[0].more[999], "1 - G(999) =  0.00000000");
}

// A count or probability typed with a key its mask has no place for shows another number: Calculate
// names what was typed and opens no results window.
TEST_F(DistributionWindowsTest, ANumberTheMaskChangedIsRefused) {
  const struct {
    int field;  // binomial n, p, x
    const char *typed, *message;
  } cases[] = {{0, "1E1", "'1E1' does not fit the field Number of tests n: it takes numbers without an exponent."},
               {1, "-0.5", "'-0.5' does not fit the field Probability p: it takes numbers without a sign."},
               {2, "2.5", "'2.5' does not fit the field Number of events x: it takes whole numbers only."}};
  TForm26* w = Open(Form26);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const char* texts[] = {"5", "0.5", "2"};
    texts[c.field] = c.typed;
    for (int i = 0; i < 3; ++i) Type(w->Field(i), QString::fromLatin1(texts[i]));
    MessageRecorder messages;
    EXPECT_TRUE(Run([&] { testing_support::ClickThroughWindow(w->Btn_Berechnen); }).empty());
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts()[0], QString::fromLatin1(c.message));
    testing_support::ExpectRefusedField(w->Field(c.field));
  }
}

// A field emptied by the user is missing, not 0: the message, the field gets the focus and keeps its blank
// places, and no results window opens.
TEST_F(DistributionWindowsTest, AnEmptiedFieldIsMissing) {
  struct Case {
    std::function<DistributionWindow*()> open;
    QStringList texts;  // typed into the window's fields in their order; "" empties one
    int emptied;        // the field left empty
  };
  const Case cases[] = {
      {[this] { return Open(Form26); }, {"5", "", "2"}, 1},  // binomial n, p, x
      {[this] { return Open(Form28); }, {"", "2"}, 0},  // Poisson mu, x
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts.join('|').toStdString());
    DistributionWindow* w = c.open();
    for (int i = 0; i < c.texts.size(); ++i) Type(w->Field(i), c.texts[i]);
    MessageRecorder messages;
    int graphs = 0;
    for (QPushButton* button : {w->Btn_Berechnen, w->Btn_Graph_Vert}) {
      messages.Clear();
      EXPECT_TRUE(Run([&] { testing_support::ClickThroughWindow(button); }, &graphs).empty());
      EXPECT_EQ(messages.Indices(), QList<int>{79});
      testing_support::ExpectRefusedField(w->Field(c.emptied));
      const QString shown = StripBlanks(w->Field(c.emptied)->Text());
      EXPECT_TRUE(shown == "0." || shown == ".") << shown.toStdString();
    }
    EXPECT_EQ(graphs, 0);
    delete w;
  }
}

TEST_F(DistributionWindowsTest, GraphRequestHandsOverItsListsAndClearsTheFlags) {
  TForm26* w = Open(Form26);
  QList<int> seen;
  BarDiagram diagram;
  QStringList handedSlots;
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form2.data()) return;
    seen << BinomialGraph << CumulativeDistribution;
    diagram = w->Diagram();
    handedSlots = SlotNumbers;
  });
  w->Item("BeispielDichte1")->trigger();  // "Example &Distribution"
  EXPECT_EQ(seen, QList<int>({1, 1}));
  ASSERT_EQ(diagram.values.size(), 13);
  EXPECT_EQ(diagram.values.last().toDouble(), 1.0);
  EXPECT_TRUE(diagram.runningSum);
  EXPECT_TRUE(diagram.bars);  // ticked since neither bars nor contour were
  EXPECT_EQ(diagram.firstBarLeft, -0.5);
  EXPECT_EQ(handedSlots, QStringList{"0"});
  EXPECT_EQ(BinomialGraph, 0);
  EXPECT_EQ(CumulativeDistribution, 0);
  EXPECT_TRUE(SlotNumbers.isEmpty());

  seen.clear();
  w->Item("Beispiel21")->trigger();  // "Example &Density"
  EXPECT_EQ(seen, QList<int>({1, 0}));
  double sum = 0;
  for (const QString& v : diagram.values) sum += v.toDouble();
  EXPECT_NEAR(sum, 1.0, 1e-12);
}

TEST_F(DistributionWindowsTest, PoissonTooBigForTheGraphStillCalculates) {
  TForm28* w = Open(Form28);
  MessageRecorder messages;
  int graphs = 0;
  const struct {
    const char *m, *x;
  } refused[] = {{"250", "5"}, {"150", "150"}};
  for (const auto& c : refused) {
    Type(w->Ed_my, c.m);
    Type(w->Ed_x, c.x);
    EXPECT_TRUE(Run([&] { w->Btn_Graph_Vert->click(); }, &graphs).empty()) << c.m;
  }
  EXPECT_EQ(graphs, 0);
  EXPECT_EQ(messages.Indices(), QList<int>({81, 81}));
  EXPECT_EQ(PoissonGraph, 0);
  const std::vector<Shown> shown = Run([&] { w->Btn_Berechnen->click(); });
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "Poisson distribution");
  EXPECT_EQ(shown[0].exactly.size(), 151);
  EXPECT_EQ(w->ProbabilityList.size(), 1001);
}

// The count fields keep their masks when the window is built: a count typed beyond them is cut at the
// mask's places instead of being taken and then left out of the lists.
// A digit beyond a count field's places is no silent cut: Poisson's 9800 is not read as 980. The field
// keeps what was typed, Calculate refuses it with the field's name and rule, and nothing is shown.
TEST_F(DistributionWindowsTest, ADigitBeyondACountFieldsPlacesIsRefused) {
  MessageRecorder messages;
  TForm28* poisson = Open(Form28);
  Type(poisson->Ed_my, "9999.99");
  Type(poisson->Ed_x, "9800");
  EXPECT_EQ(poisson->Ed_x->Text(), "9800");
  EXPECT_TRUE(Run([&] { poisson->Btn_Berechnen->click(); }).empty());
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].startsWith("'9800' does not fit the field ")) << messages.Texts()[0].toStdString();
  EXPECT_TRUE(messages.Texts()[0].endsWith(": it takes whole numbers of at most 3 digits."));
  EXPECT_EQ(poisson->Ed_x->Text(), "9800");
  // Mended, it is read.
  Type(poisson->Ed_x, "980");
  const std::vector<Shown> shown = Run([&] { poisson->Btn_Berechnen->click(); });
  ASSERT_EQ(shown.size(), 1u);
  // Every list reaches the count the field shows; G(980) for mu 9999.99 is 2.6e-2931, not 0.
  EXPECT_EQ(shown[0].atMost.size(), 981);
  EXPECT_EQ(shown[0].atMost.value(980), "G(980) =  2.60726E-2931");

  TForm29* hyper = Open(Form29);
  TForm26* binomial = Open(Form26);
  const struct {
    MaskEdit* field;
    const char* typed;
  } cases[] = {{hyper->Ed_Anz, "1234"}, {hyper->Ed_d, "123456789"}, {hyper->Ed_n, "5000"},
               {binomial->Ed_n, "2500"}, {binomial->Ed_x, "2500"}};
  for (const auto& c : cases) {
    Type(c.field, c.typed);
    EXPECT_EQ(c.field->Text(), QString::fromLatin1(c.typed));
    EXPECT_EQ(c.field->RefusedTyping(), QString::fromLatin1(c.typed));
    EXPECT_EQ(c.field->RefusedTypingRule(), MaskEdit::TypingRefusal::Digits);
  }
}

// An exponent the mask has no place for is no silent part of the number: 1E3 is refused, not read as 13.
TEST_F(DistributionWindowsTest, AnExponentTheMaskCannotHoldIsRefused) {
  TForm28* w = Open(Form28);
  MessageRecorder messages;
  Type(w->Ed_x, "10");
  for (const char* typed : {"1E3", "2e1", "1.5E2"}) {
    Type(w->Ed_my, typed);
    EXPECT_TRUE(Run([&] { w->Btn_Berechnen->click(); }).empty()) << typed;
    ASSERT_FALSE(messages.Texts().isEmpty()) << typed;
    EXPECT_TRUE(messages.Texts().last().startsWith(QStringLiteral("'%1' does not fit").arg(typed)))
        << messages.Texts().last().toStdString();
    EXPECT_TRUE(w->Ed_my->hasFocus());
  }
  // Typed again without the exponent, the field is read.
  Type(w->Ed_my, "12.5");
  const std::vector<Shown> shown = Run([&] { w->Btn_Berechnen->click(); });
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].atMost.value(10), "G(10) =  0.29707474");
  EXPECT_EQ(messages.Texts().size(), 3);
}

TEST_F(DistributionWindowsTest, PoissonAndHypergeometricExamplesPrintTheirInputs) {
  std::vector<ReportDocument> documents;
  const auto print = [&] {
    testing_support::ScopedPreviewHook preview([&](Report& report) { documents.push_back(report.Run()); });
    Form27->Item("Drucken1")->trigger();
  };
  TForm28* poisson = Open(Form28);
  std::vector<Shown> shown = Run([&] { poisson->Item("Beispiell11")->trigger(); }, nullptr, print);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].exactly.value(0), "G(0) =            3.72665E-6");  // e^-12.5 = 3.7266532E-6
  EXPECT_EQ(shown[0].atMost.value(10), "G(10) =  0.29707474");

  TForm29* hyper = Open(Form29);
  shown = Run([&] { hyper->Item("Beispiell11")->trigger(); }, nullptr, print);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "Hypergeometric distribution");
  EXPECT_EQ(shown[0].exactly.value(1), "G(1) - G(0) =  0.01010101");
  EXPECT_EQ(shown[0].exactly.size(), 6);

  ASSERT_EQ(documents.size(), 2u);
  const ReportPage& p1 = documents[0].pages.at(0);
  EXPECT_EQ(p1.Find("QRLabel3")->text, "Probabilities - Poisson distribution");
  EXPECT_EQ(p1.Find("QRLabel11")->text, QString::fromUtf8("μ:"));
  EXPECT_EQ(p1.Count("QRLabel13"), 0);
  const ReportPage& p2 = documents[1].pages.at(0);
  EXPECT_EQ(p2.Find("QRLabel3")->text, "Probabilities - Hypergeometric distribution");
  EXPECT_EQ((QStringList{p2.Find("QRLabel11")->text, p2.Find("QRLabel12")->text, p2.Find("QRLabel13")->text}),
            QStringList({"N:", "d:", "n:"}));
  EXPECT_EQ(p2.Find("QRLabel16")->text.trimmed(), "5");

  // The sample may not be the whole population, nor the successes.
  MessageRecorder messages;
  testing_support::TypeNumber(hyper->Ed_d, "12");
  EXPECT_TRUE(Run([&] { hyper->Btn_Berechnen->click(); }).empty());
  EXPECT_EQ(messages.Indices(), QList<int>({48}));
}

// The legend of each window names the graph asked for and the window's inputs.
TEST_F(DistributionWindowsTest, LegendsNameTheGraphAndTheInputs) {
  struct Case {
    const char* item;
    QStringList rows;  // rows 0, 1, ...
  };
  const auto legend = [](const std::function<void()>& request, const QStringList& rows) {
    QImage image(500, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QFont font = ProgramFont(QStringLiteral("MS Sans Serif"), 11);
    ScopedModalHook hook([&](QWidget* form) {
      if (form != Form2.data()) return;
      Canvas canvas(&image);
      canvas.Font = font;
      PaintLegend(canvas);
      font.setBold(canvas.Font.bold());
    });
    request();
    for (int r = 0; r < rows.size(); ++r)
      EXPECT_TRUE(testing_support::ShowsText(image, QRect(104, LegendTextY(r) - 1, 3, 3), rows[r], font, 0, clWhite))
          << rows[r].toStdString();
  };
  TForm26* binomial = Open(Form26);
  legend([&] { binomial->Item("Beispiel21")->trigger(); }, {"Density", "n = 12", "p = 0.2", "q = 0.8"});
  delete Form26.data();
  TForm28* poisson = Open(Form28);
  legend([&] { poisson->Item("BeispielDichte1")->trigger(); }, {"Distribution", QString::fromUtf8("\u03BC = 12.5"), "x = 10"});
  delete Form28.data();
  TForm29* hyper = Open(Form29);
  legend([&] { hyper->Item("Beispiel21")->trigger(); }, {"Density", "N = 12", "d = 8", "n = 5"});
}

}  // namespace
}  // namespace kv
