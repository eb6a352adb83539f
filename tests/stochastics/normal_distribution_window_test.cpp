// The window "Normal distribution": the table, the individual value analysis with its refusals, stopping
// a long table, both curves in the graph window, the legend and the two reports.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "core/text_files.h"
#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/messages.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "graph2d/graph_caption.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "platform/fonts.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "reports/report_engine.h"
#include "reports/table_reports.h"
#include "stochastics/continuous/normal_distribution_window.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/report_preview_hook.h"
#include "support/shown_text.h"
#include "support/system_click.h"
#include "support/type_into_field.h"
#include "support/type_number.h"

namespace kv {
namespace {

class NormalWindowTest : public testing_support::ProgramFolderTest {
 protected:
  static void SetUpTestSuite() { InstallGraphWindowModules(); }
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    BuildMessageCatalogue();
    LoadDisplaySettings();
    DecimalComma = true;
    RegisterGraphTopicForm(QStringLiteral("TForm30"), Form30);
    RegisterNormalDistributionWindow();
    CreateFormOnce(Form30);
    Form30->show();
    QApplication::setActiveWindow(Form30);
  }
  void TearDown() override {
    SetNormalTableTickHook({});
    if (HelpWindow()) delete HelpWindow();
    delete Form30.data();
    delete Form21.data();
    if (Form2) delete Form2.data();
    testing_support::DeletePendingWindows();
    DecimalComma = false;
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
  static TForm30* W() { return Form30.data(); }
  static void Calculate() { QTest::mouseClick(W()->Btn_Berechnen, Qt::LeftButton); }
  static QString Value(const QString& line) { return line.section('\t', 1); }
  static ReportDocument Preview() {
    ReportDocument doc;
    testing_support::ScopedPreviewHook hook([&](Report& report) { doc = report.Run(); });
    W()->Item(QStringLiteral("Drucken1"))->trigger();
    return doc;
  }
};

TEST_F(NormalWindowTest, TableExampleListsDensityAndDistribution) {
  W()->Item("Beispiell11")->trigger();
  const QStringList f = TForm30::Lines(W()->Lb_Dichte_Gauss);
  const QStringList F = TForm30::Lines(W()->Lb_Quartile_Gauss);
  ASSERT_EQ(f.size(), 41);
  ASSERT_EQ(F.size(), 41);
  EXPECT_EQ(F.first(), "  -2,000\t0,02275");
  EXPECT_EQ(Value(F[20]), "0,50000");
  EXPECT_EQ(Value(F[30]), "0,84134");
  EXPECT_EQ(Value(f[20]), "0,39894");
  EXPECT_EQ(F.last().section('\t', 0, 0), "  2,000");
  // Far in the tail a share that rounds to 1 is written with the locale's separator.
  testing_support::TypeIntoFields(QList<MaskEdit*>{W()->Ed_Von_Oben, W()->Ed_Bis_Oben, W()->Ed_Schrittweite},
                                  {"6", "7", "1"});
  Calculate();
  EXPECT_EQ(Value(TForm30::Lines(W()->Lb_Quartile_Gauss).first()), "1,00000");
}

// Far in a tail a density or share is small but not 0: its row keeps the significant digits (mpmath:
// φ(10) = 7.694598627E-23, Φ(-10) = 7.619853024E-24, φ(5) = 1.486719515E-6, Φ(-5) = 2.866515719E-7;
// N(1000; 0.001) at 999.9: Φ(-3.16227766) = 0.000782701129), where five decimals read 0,00000.
TEST_F(NormalWindowTest, TailRowsKeepTheirSignificantDigits) {
  struct Case {
    const char *mean, *variance, *from, *to, *step;
    QStringList density, distribution;
  };
  const Case cases[] = {
      {"0", "1", "-10", "10", "5",
       {"7,6946E-23", "1,48672E-6", "0,39894", "1,48672E-6", "7,6946E-23"},
       {"7,61985E-24", "2,86652E-7", "0,50000", "1,00000", "1,00000"}},
      {"1000", "0,001", "999,9", "1000,1", "0,1", {"0,08500", "12,61566", "0,08500"}, {"0,000782701", "0,50000", "0,99922"}},
      // Below the normal range of a double a value keeps its digits (mpmath φ(38.5) = 5.4251552E-323,
      // Φ(-38) = 2.8854284E-316, Φ(-38.5) = 1.4081825E-324), and on to the end of the extended range
      // (variance 0.001: φ at -2 3.2504707E-868, at -1.9 1.5825966E-783, Φ 1.6248294E-871, 8.3271504E-787;
      // variance 9999.999 at ±9999.999: φ 1.3449859E-2174, Φ(-9999.999) 1.3448514E-2174, φ(0) 0.0039894230).
      {"0", "1", "-38,5", "-37,5", "0,5",
       {"5,42516E-323", "1,09722E-314", "1,72823E-306"},
       {"1,40818E-324", "2,88543E-316", "4,60535E-308"}},
      {"0", "0,001", "-2", "-1,9", "0,1", {"3,25047E-868", "1,5826E-783"}, {"1,62483E-871", "8,32715E-787"}},
      {"0", "9999,999", "-9999,999", "9999,999", "9999,999",
       {"1,34499E-2174", "0,00398942", "1,34499E-2174"}, {"1,34485E-2174", "0,50000", "1,00000"}},
  };
  for (const Case& c : cases) {
    testing_support::TypeIntoFields(
        QList<MaskEdit*>{W()->Ed_My_Oben, W()->Ed_Sigma_Oben, W()->Ed_Von_Oben, W()->Ed_Bis_Oben, W()->Ed_Schrittweite},
        {c.mean, c.variance, c.from, c.to, c.step});
    Calculate();
    QStringList density, distribution;
    for (const QString& line : TForm30::Lines(W()->Lb_Dichte_Gauss)) density << Value(line);
    for (const QString& line : TForm30::Lines(W()->Lb_Quartile_Gauss)) distribution << Value(line);
    EXPECT_EQ(density, c.density) << c.mean;
    EXPECT_EQ(distribution, c.distribution) << c.mean;
    // The longer texts fit the lists too.
    QApplication::processEvents();
    for (QListWidget* list : {W()->Lb_Dichte_Gauss, W()->Lb_Quartile_Gauss})
      EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0)) << list->objectName().toStdString();
  }
}

// The table lists show their rows whole beside the vertical scroll bar: no digit under it.
TEST_F(NormalWindowTest, TheTableRowsFitTheirListsBesideTheScrollBar) {
  W()->Item("Beispiell11")->trigger();
  QApplication::processEvents();
  for (QListWidget* list : {W()->Lb_Dichte_Gauss, W()->Lb_Quartile_Gauss}) {
    ASSERT_TRUE(list->verticalScrollBar()->isVisible());
    EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0)) << list->objectName().toStdString();
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << list->objectName().toStdString();
  }
  // Nor are the fields beside them squeezed: each shows its value whole.
  for (MaskEdit* field : {W()->Ed_My_Oben, W()->Ed_Sigma_Oben, W()->Ed_Von_Oben, W()->Ed_Bis_Oben, W()->Ed_Schrittweite})
    EXPECT_GE(field->width(), field->fontMetrics().horizontalAdvance(field->Text().trimmed()) + 8)
        << field->objectName().toStdString();
}

TEST_F(NormalWindowTest, TableRefusals) {
  struct Case {
    const char *variance, *from, *to, *step;
    int message;
  };
  const Case cases[] = {{"0", "-2", "2", "0,1", 83},
                        {"1", "2", "2", "0,1", 85},
                        {"1", "-2", "2", "0", 84},
                        {"1", "-2", "2", "5", 86},
                        {"1", "0", "100", "0,001", 185}};
  for (const Case& c : cases) {
    testing_support::MessageRecorder messages;
    W()->SelectTableMode(true);
    testing_support::TypeIntoFields(
        QList<MaskEdit*>{W()->Ed_Sigma_Oben, W()->Ed_Von_Oben, W()->Ed_Bis_Oben, W()->Ed_Schrittweite},
        {c.variance, c.from, c.to, c.step});
    Calculate();
    EXPECT_EQ(messages.Indices(), QList<int>{c.message}) << c.message;
    EXPECT_EQ(W()->Lb_Dichte_Gauss->count(), 0);
  }
}

TEST_F(NormalWindowTest, IndividualValueSharesAddUpToOne) {
  W()->Item("BeispielDichte1")->trigger();
  EXPECT_TRUE(W()->Rb_Unten->isChecked());
  EXPECT_FALSE(W()->Btn_Graph_Vert->isEnabled());
  EXPECT_FALSE(W()->GroupBoxResults->isHidden());
  EXPECT_EQ(W()->Lbl_2->text(), "0,44967");
  EXPECT_EQ(W()->Lbl_1->text(), "0,42476");
  EXPECT_EQ(W()->Lbl_3->text(), "0,12557");

  struct Case {
    const char *s, *low, *m, *high;
    int message;
    MaskEdit* TForm30::*focus;
  };
  const Case cases[] = {{"0", "1,8", "2", "2,3", 54, &TForm30::Ed_Sigma},
                        {"1", "2", "2", "2", 49, &TForm30::Ed_Bis},
                        {"1", "1", "3", "2", 53, &TForm30::Ed_my},
                        {"1", "2", "2", "3", 0, nullptr}};  // x low = m is accepted
  for (const Case& c : cases) {
    testing_support::MessageRecorder messages;
    testing_support::TypeIntoFields(QList<MaskEdit*>{W()->Ed_Sigma, W()->Ed_Von, W()->Ed_my, W()->Ed_Bis},
                                    {c.s, c.low, c.m, c.high});
    Calculate();
    if (!c.message) {
      EXPECT_TRUE(messages.Indices().isEmpty());
      EXPECT_EQ(W()->Lbl_2->text(), "0,50000");
      continue;
    }
    EXPECT_EQ(messages.Indices(), QList<int>{c.message});
    EXPECT_EQ(QApplication::focusWidget(), W()->*c.focus) << c.message;
  }
}

// Small shares keep their significant digits, a far tail too (references from mpmath: above 6σ
// 9.8658765E-10, below −1σ 0.15865525, between 0.84134475; within ±0.001σ 0.00079788453, each side
// 0.49960106).
TEST_F(NormalWindowTest, SmallSharesKeepTheirDigits) {
  W()->Item("BeispielDichte1")->trigger();  // the individual values
  const struct {
    const char *s, *low, *m, *high;
    const char *above, *below, *between;
  } cases[] = {{"1", "9", "10", "16", "9,86588E-10", "0,15866", "0,84134"},
               {"1", "9,999", "10", "10,001", "0,49960", "0,49960", "0,000797884"},
               {"1000", "1000", "2000", "8000", "9,86588E-10", "0,15866", "0,84134"},
               // Φ(−10) = 7.619853E-24; below the normal range of a double Φ(−38.4) = 6.6015999E-323 keeps
               // its digits too.
               {"1", "0", "10", "20", "7,61985E-24", "7,61985E-24", "1,00000"},
               {"1", "0", "38,4", "76", "1,07481E-309", "6,6016E-323", "1,00000"}};  // Φ(−37.6) = 1.0748112E-309
  for (const auto& c : cases) {
    SCOPED_TRACE(c.high);
    testing_support::MessageRecorder messages;
    testing_support::TypeIntoFields(QList<MaskEdit*>{W()->Ed_Sigma, W()->Ed_Von, W()->Ed_my, W()->Ed_Bis},
                                    {c.s, c.low, c.m, c.high});
    Calculate();
    EXPECT_TRUE(messages.Indices().isEmpty()) << messages.Texts().join('|').toStdString();
    EXPECT_EQ(W()->Lbl_1->text(), c.above);
    EXPECT_EQ(W()->Lbl_2->text(), c.below);
    EXPECT_EQ(W()->Lbl_3->text(), c.between);
  }
}

// Bounds typed close to a large mean keep the digits of their distance, which the binary roundings of the
// two numbers would cost in a far tail; tails beyond the range of a double keep theirs down to the end of the
// extended range (references from mpmath: Q(30) = 4.90671392715E-198, Q(10) = 7.61985302416E-24, Q(40) =
// 3.65589354092E-350, Q(20) = 2.75362411861E-89, Q(107) = 2.83613375185E-2489, Q(100) = 1.34417907674E-2174,
// Q(150) = 4.0914579809E-4889).
TEST_F(NormalWindowTest, FarTailsOfTypedBoundsKeepTheirDigits) {
  W()->Item("BeispielDichte1")->trigger();
  const struct {
    const char *s, *low, *m, *high;
    const char *above, *below, *between;
  } cases[] = {{"0,00001", "9999,9995", "9999,9996", "9999,9999", "4,90671E-198", "7,61985E-24", "1,00000"},
               {"0,001", "0", "0,02", "0,06", "3,65589E-350", "2,75362E-89", "1,00000"},
               {"0,00001", "0", "0,001", "0,00207", "2,83613E-2489", "1,34418E-2174", "1,00000"},
               {"1", "0", "150", "300", "4,09146E-4889", "4,09146E-4889", "1,00000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m);
    testing_support::MessageRecorder messages;
    testing_support::TypeIntoFields(QList<MaskEdit*>{W()->Ed_Sigma, W()->Ed_Von, W()->Ed_my, W()->Ed_Bis},
                                    {c.s, c.low, c.m, c.high});
    Calculate();
    EXPECT_TRUE(messages.Indices().isEmpty()) << messages.Texts().join('|').toStdString();
    EXPECT_EQ(W()->Lbl_1->text(), c.above);
    EXPECT_EQ(W()->Lbl_2->text(), c.below);
    EXPECT_EQ(W()->Lbl_3->text(), c.between);
  }
}

// A mean or a bound emptied, or left with its sign alone, is refused with the field's message and focus,
// and the results of the example stay; the graph, which takes the mean, does not open for it.
TEST_F(NormalWindowTest, AnEmptiedOrSignOnlyFieldIsRefusedAndKeepsTheResults) {
  const struct {
    const char* example;
    MaskEdit* TForm30::*field;
    const char* typed;
  } cases[] = {{"Beispiell11", &TForm30::Ed_My_Oben, ""},   {"Beispiell11", &TForm30::Ed_My_Oben, "-"},
               {"Beispiell11", &TForm30::Ed_Von_Oben, "-"}, {"Beispiell11", &TForm30::Ed_Bis_Oben, ""},
               {"BeispielDichte1", &TForm30::Ed_my, ""},    {"BeispielDichte1", &TForm30::Ed_Von, ""}};
  for (const auto& c : cases) {
    MaskEdit* field = W()->*c.field;
    SCOPED_TRACE(field->objectName().toStdString() + " '" + c.typed + "'");
    {
      testing_support::MessageRecorder replacing(MrYes);  // the example over the last case's typed values
      W()->Item(c.example)->trigger();
    }
    const QStringList density = TForm30::Lines(W()->Lb_Dichte_Gauss);
    const QString share = W()->Lbl_3->text();
    testing_support::MessageRecorder messages;
    int graphs = 0;
    testing_support::ScopedModalHook hook([&](QWidget* form) { graphs += form == Form2.data(); });
    const auto expectRefused = [&] {
      ASSERT_EQ(messages.Texts().size(), 1) << messages.Texts().join('|').toStdString();
      EXPECT_TRUE(messages.Texts().first().endsWith(QStringLiteral("is not a valid floating point value")));
      testing_support::ExpectRefusedField(field);
      EXPECT_EQ(TForm30::Lines(W()->Lb_Dichte_Gauss), density);
      EXPECT_EQ(W()->Lbl_3->text(), share);
      messages.Clear();
    };
    // Typed, then "&Calculate" pressed.
    testing_support::ActivateWindow(W());
    testing_support::TypeIntoField(field, QString::fromLatin1(c.typed), W()->Btn_Berechnen);
    expectRefused();
    if (field == W()->Ed_My_Oben) {
      testing_support::ClickThroughWindow(W()->Btn_Graph_Vert);
      expectRefused();
    }
    EXPECT_EQ(graphs, 0);
  }
}

TEST_F(NormalWindowTest, AKeyDuringTheTableAborts) {
  int ticks = 0;
  SetNormalTableTickHook([&](TForm30& form) {
    if (++ticks == 2) QTest::keyClick(form.Lb_Dichte_Gauss, Qt::Key_Space);
  });
  W()->Item("Beispiell11")->trigger();
  EXPECT_EQ(ticks, 2);
  EXPECT_FALSE(W()->CalculationRunning());
  EXPECT_EQ(TForm30::Lines(W()->Lb_Dichte_Gauss), QStringList{"Calculation aborted"});
  EXPECT_EQ(TForm30::Lines(W()->Lb_Quartile_Gauss), QStringList{"Calculation aborted"});
}

TEST_F(NormalWindowTest, GraphDrawsTheBellAndTheSCurveWithTheirLegend) {
  QString caption;
  std::optional<double> f0, F0, F1;
  int blue = 0, green = 0, blueTop = 100000, greenTop = 100000;
  QImage legend(600, 200, QImage::Format_RGB32);
  legend.fill(Qt::white);
  QFont font = ProgramFont(QStringLiteral("MS Sans Serif"), 11);
  {
    testing_support::ScopedModalHook hook([&](QWidget* form) {
      if (form != Form2.data()) return;
      caption = GraphCaption("Graph");
      f0 = NormalCurveValue(0, 0);
      F0 = NormalCurveValue(1, 0);
      F1 = NormalCurveValue(1, 1);
      const QImage picture = Form2->Pb_PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
      for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
          if (picture.pixel(x, y) == qRgb(0, 0, 255)) {
            ++blue;
            blueTop = std::min(blueTop, y);
          }
          if (picture.pixel(x, y) == qRgb(0, 128, 0)) {
            ++green;
            greenTop = std::min(greenTop, y);
          }
        }
      Canvas canvas(&legend);
      canvas.Font = font;
      PaintLegend(canvas);
      font.setBold(canvas.Font.bold());
    });
    W()->Item("Beispiel21")->trigger();
  }
  EXPECT_EQ(caption, "Normal distribution - Density / Distribution");
  ASSERT_TRUE(F0 && f0 && F1);
  EXPECT_DOUBLE_EQ(*F0, 0.5);
  EXPECT_NEAR(*f0, 0.398942280401433, 1e-15);
  EXPECT_NEAR(*F1, 0.841344746068543, 1e-15);
  EXPECT_GT(blue, 100);   // the density in slot 1
  EXPECT_GT(green, 100);  // the distribution function in slot 2
  EXPECT_LT(greenTop, blueTop);  // F rises to 1, f only to 0.4
  const auto shows = [&](int x, int y, const QString& text, TColor colour) {
    return testing_support::ShowsText(legend, QRect(x - 1, y - 1, 3, 3), text, font, colour, clWhite);
  };
  EXPECT_TRUE(shows(105, LegendTextY(2), "Density", SectionStyles[kNormalSection].Colours[1]));
  EXPECT_TRUE(shows(105, LegendTextY(3), "Distribution", SectionStyles[kNormalSection].Colours[2]));
  EXPECT_TRUE(SlotNumbers.isEmpty());
  EXPECT_TRUE(FunctionTerms.isEmpty());
}

TEST_F(NormalWindowTest, ReportsOfTheTableAndOfTheIndividualValue) {
  W()->Item("Beispiell11")->trigger();
  testing_support::TypeIntoFields(QList<MaskEdit*>{W()->Ed_Von_Oben, W()->Ed_Bis_Oben}, {"-50,000", "50,000"});
  Calculate();  // 1001 rows: several pages
  const ReportDocument table = Preview();
  ASSERT_GE(table.pages.size(), 3u);
  for (const ReportPage& page : table.pages) {
    const PlacedText* x = page.Find("QRLabel141");
    const PlacedText* f = page.Find("QRLabel142");
    const PlacedText* F = page.Find("QRLabel149");
    ASSERT_TRUE(x && f && F);
    EXPECT_EQ(x->text, "x");
    EXPECT_EQ(F->text, "F(x)");
    EXPECT_EQ(f->rect.top(), x->rect.top());
    EXPECT_EQ(F->rect.left() - x->rect.left(), 438 - 30);
    EXPECT_EQ(f->rect.left() - x->rect.left(), 214 - 30);
  }
  EXPECT_EQ(table.pages.front().Find("QRLabel124")->text, "Normal distribution");
  EXPECT_EQ(table.pages.front().Find("QRLabel129")->text, "Interval from x = -50,000 to x = 50,000");
  // The field holds the variance, as the window's caption says.
  EXPECT_EQ(table.pages.front().Find("QRLabel140")->text, "Variance");
  EXPECT_EQ(table.pages.front().Find("QRLabel130")->text, QString::fromUtf8("\u03C3\u00B2:   1,000"));
  int rows = 0;
  for (const ReportPage& page : table.pages) rows += page.Count("QRLabel154");
  EXPECT_EQ(rows, 1001);
  delete Form21.data();
  testing_support::DeletePendingWindows();

  {
    testing_support::MessageRecorder replacing(MrYes);  // the example over the typed bounds
    W()->Item("BeispielDichte1")->trigger();
  }
  const ReportDocument value = Preview();
  ASSERT_EQ(value.pages.size(), 1u);
  const ReportPage& page = value.pages.front();
  EXPECT_EQ(page.Find("QRLabel124")->text, "Normal distribution - Individual value analysis");
  EXPECT_EQ(page.Find("QRLabel125")->text, "Part of distribution > Maximum:   0,42476");
  EXPECT_EQ(page.Count("QRLabel134"), 0);
  EXPECT_EQ(page.Count("QRLabel154"), 0);
}

TEST_F(NormalWindowTest, F1ShowsTheWindowsHelpPage) {
  const QString old = HelpFolder();
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  QTest::keyClick(W()->windowHandle(), Qt::Key_F1);
  ASSERT_TRUE(HelpWindow());
  EXPECT_EQ(HelpWindow()->CurrentContext(), kNormalHelp);
  EXPECT_EQ(HelpWindow()->CurrentTitle(), "Normal distribution");
  SetHelpFolder(old);
}

// An example asks before it puts its values over typed ones: "No" keeps what was typed, "Yes" lets the
// example in; over the window's own values or an example's it asks nothing.
TEST_F(NormalWindowTest, ExamplesAskBeforeTheyReplaceTypedValues) {
  for (const char* item : {"Beispiell11", "BeispielDichte1"}) {
    testing_support::MessageRecorder messages(MrNo);
    W()->Item("Beispiell11")->trigger();
    EXPECT_TRUE(messages.Texts().isEmpty()) << item;
    testing_support::TypeIntoFields(QList<MaskEdit*>{W()->Ed_My_Oben, W()->Ed_Sigma_Oben}, {"5", "3"});
    W()->Item(item)->trigger();
    ASSERT_EQ(messages.Texts().size(), 1) << item;
    EXPECT_EQ(messages.Requests()[0].buttons, unsigned(MbYes | MbNo)) << item;
    EXPECT_EQ(StripBlanks(W()->Ed_My_Oben->Text()), "5,000") << item;
    EXPECT_EQ(StripBlanks(W()->Ed_Sigma_Oben->Text()), "3,000") << item;
    messages.Clear();
    messages.Answer({MrYes});
    W()->Item(item)->trigger();
    EXPECT_EQ(messages.Texts().size(), 1) << item;
    EXPECT_EQ(StripBlanks(W()->Ed_My_Oben->Text()), "0,000") << item;
    EXPECT_EQ(StripBlanks(W()->Ed_Sigma_Oben->Text()), "1,000") << item;
  }
}

}  // namespace
}  // namespace kv
