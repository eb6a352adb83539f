// The hypothesis test window, its risk curve and the law of great numbers.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <random>

#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "platform/mask_edit.h"
#include "stochastics/distributions/great_numbers.h"
#include "stochastics/distributions/hypothesis_test_window.h"
#include "stochastics/distributions/risk_curve.h"
#include "stochastics/stochastics_commands.h"
#include "stochastics/stochastics_state.h"
#include "support/image_checks.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/type_number.h"

namespace kv {
namespace {

using testing_support::MessageRecorder;
using testing_support::ScopedModalHook;

class HypothesisTestWindowTest : public testing_support::ProgramFolderTest {
 protected:
  static void SetUpTestSuite() {
    RegisterStochasticsCommands({}, [](const QString& handler, std::function<void()> run) {
      if (handler == "GesetzdergroenZahlen1Click") lawCommand = std::move(run);
    });
  }
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    BuildMessageCatalogue();
    DecimalComma = false;
  }
  void TearDown() override {
    delete Form220.data();
    delete Form2.data();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
  TForm220* Open() {
    CreateFormOnce(Form220);
    Form220->show();
    QApplication::setActiveWindow(Form220);
    return Form220.data();
  }
  static void Type(MaskEdit* field, const QString& text) { testing_support::TypeNumber(field, text); }
  static inline std::function<void()> lawCommand;
};

TEST_F(HypothesisTestWindowTest, FirstKindExamplesFindTheirRanges) {
  TForm220* w = Open();
  struct Case {
    const char* item;
    const char *from, *to;
  };
  const Case cases[] = {{"Beispiel1", "3", "20"}, {"Beispiel3", "2", "10"}};
  for (const Case& c : cases) {
    w->Item(QString::fromLatin1(c.item))->trigger();
    EXPECT_EQ(w->Lbl_Von->text(), c.from) << c.item;
    EXPECT_EQ(w->Lbl_Bis->text(), c.to) << c.item;
    EXPECT_EQ(w->Lbl_Annahme->text(), "be accepted") << c.item;
    EXPECT_EQ(w->PageControl1->currentIndex(), 0);
  }
  // k 1 lies below the left-sided range.
  w->Rb_Links->setChecked(true);
  Type(w->Ed_x, "1");
  w->Btn_Num->click();
  EXPECT_EQ(w->Lbl_Annahme->text(), "not be accepted");
  EXPECT_EQ(AcceptFrom, 3);
}

// Before a calculation the result rows show nothing, not a sentence cut after "can"; an example shows
// the sentence with its values.
TEST_F(HypothesisTestWindowTest, TheResultSentenceStandsOnlyWithItsValues) {
  TForm220* w = Open();
  const auto shownCut = [w] {
    for (const QLabel* l : w->findChildren<QLabel*>())
      if (l->text() == "Result:  Null hypothesis can" && l->isVisibleTo(w)) return true;
    return false;
  };
  EXPECT_FALSE(shownCut());
  w->Item("Beispiel1")->trigger();
  EXPECT_TRUE(shownCut());
  EXPECT_TRUE(w->Lbl_Annahme->isVisibleTo(w));
  EXPECT_EQ(w->Lbl_Annahme->text(), "be accepted");
}

TEST_F(HypothesisTestWindowTest, SecondPageShowsTableRiskAndCopies) {
  TForm220* w = Open();
  w->Item("Beispiel2")->trigger();  // second kind, right-sided
  EXPECT_EQ(w->PageControl1->currentIndex(), 1);
  EXPECT_TRUE(w->Btn_Num->isHidden());
  EXPECT_EQ(w->Lbl_Von2->text(), "0");
  EXPECT_EQ(w->Lbl_Bis2->text(), "9");
  EXPECT_EQ(w->Lbl_Test->text(), "Right-sided test");
  EXPECT_EQ(w->Label24->text(), "20");
  ASSERT_EQ(w->Lb_Werte->count(), 101);
  EXPECT_EQ(w->Lb_Werte->item(0)->text(), "0\t1.00000");
  EXPECT_EQ(w->Lb_Werte->item(50)->text(), "0.5\t0.41190");
  // Small risks keep their significant digits (mpmath: P(X <= 9) for B(20, p) is 0.0171448 at 0.7,
  // 0.000563414 at 0.8, 7.08861E-7 at 0.9 and 1.54604E-17 at 0.99).
  EXPECT_EQ(w->Lb_Werte->item(70)->text(), "0.7\t0.01714");
  EXPECT_EQ(w->Lb_Werte->item(80)->text(), "0.8\t0.000563414");
  EXPECT_EQ(w->Lb_Werte->item(90)->text(), "0.9\t7.08861E-7");
  EXPECT_EQ(w->Lb_Werte->item(99)->text(), "0.99\t1.54604E-17");

  // Back to page 1, left-sided, and over again: the risk at p is P(X >= 3).
  w->PageControl1->setCurrentIndex(0);
  EXPECT_FALSE(w->Btn_Num->isHidden());
  w->Rb_Links->setChecked(true);
  w->PageControl1->setCurrentIndex(1);
  EXPECT_EQ(w->Lbl_Risiko->text(), "96.45169 %");

  // A first-kind example started from the second page shows its result on the first page.
  w->Item("Beispiel3")->trigger();
  EXPECT_EQ(w->PageControl1->currentIndex(), 0);
  EXPECT_FALSE(w->Btn_Num->isHidden());
  EXPECT_EQ(w->Lbl_Annahme->text(), "be accepted");
}

TEST_F(HypothesisTestWindowTest, MissingInputsStopCalculationPageChangeAndGraph) {
  TForm220* w = Open();
  MessageRecorder messages;
  int graphs = 0;
  ScopedModalHook hook([&](QWidget* form) {
    if (form == Form2.data()) ++graphs;
  });
  w->Btn_Graph->click();  // before any calculation
  Type(w->Ed_n, "20");
  Type(w->Ed_x, "3");
  w->Btn_Num->click();  // p is 0
  w->PageControl1->setCurrentIndex(1);
  EXPECT_EQ(w->PageControl1->currentIndex(), 0);
  w->Btn_Graph->click();
  EXPECT_EQ(graphs, 0);
  EXPECT_EQ(messages.Indices(), QList<int>({79, 79}));
  Type(w->Ed_p, "3");
  Type(w->Ed_x, "30");
  w->Btn_Num->click();
  EXPECT_EQ(messages.Indices().value(2), 80);
}

// The counts keep their three-digit masks when the window is built.
TEST_F(HypothesisTestWindowTest, TheCountFieldsKeepTheirMasks) {
  TForm220* w = Open();
  for (MaskEdit* field : {w->Ed_x, w->Ed_n}) {
    // A fourth digit has no place: the field shows it as typed and refuses it when read, not as 150.
    Type(field, "1500");
    EXPECT_EQ(field->Text(), "1500") << field->objectName().toStdString();
    EXPECT_EQ(field->RefusedTyping(), "1500") << field->objectName().toStdString();
    EXPECT_EQ(field->EditMask(), "999;0; ");
  }
}

TEST_F(HypothesisTestWindowTest, GraphOfEitherPageHandsOverItsMode) {
  TForm220* w = Open();
  QList<int> seen;
  BarDiagram bars;
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form2.data()) return;
    seen << HypothesisTestGraph << EqualScaling;
    bars = w->Diagram();
  });
  w->Item("Beispiel5")->trigger();  // first kind, both-sided, graphically
  ASSERT_EQ(seen.size(), 2);
  EXPECT_EQ(seen[0], 0);
  ASSERT_EQ(bars.values.size(), 21);
  EXPECT_TRUE(bars.bars);
  EXPECT_TRUE(bars.rejected(1));
  EXPECT_FALSE(bars.rejected(2));
  EXPECT_FALSE(bars.rejected(10));
  EXPECT_TRUE(bars.rejected(11));
  seen.clear();
  w->Item("Beispiel7")->trigger();  // second kind, both-sided, graphically
  EXPECT_EQ(seen, QList<int>({1, 1}));
  EXPECT_EQ(HypothesisTestGraph, 0);
}

// The risk curve as the graph window shows it, read against the percent rows of its frame.
class RiskCurveWindowTest : public HypothesisTestWindowTest {
 protected:
  static void SetUpTestSuite() {
    HypothesisTestWindowTest::SetUpTestSuite();
    InstallGraphWindowModules();
  }
  void SetUp() override {
    HypothesisTestWindowTest::SetUp();
    LoadDisplaySettings();  // the grid and the white background of the settings
  }
  // The rows and columns of the frame's grid lines: most of their pixels are in the grid colour.
  static QList<int> GridLines(const QImage& picture, bool rows) {
    const QRgb grid = ToQColor(GraphGridPenColor).rgb();
    QList<int> lines;
    const int count = rows ? picture.height() : picture.width();
    for (int i = 0; i < count; ++i) {
      const int n = rows ? testing_support::CountInRow(picture, i, grid)
                         : testing_support::CountInColumn(picture, i, grid);
      if (n > 100) lines << i;
    }
    return lines;
  }
  // The highest and lowest yellow rows of a column (-1, -1 when it has none).
  static std::pair<int, int> YellowSpan(const QImage& picture, int x) {
    int top = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
      if (picture.pixel(x, y) != qRgb(255, 255, 0)) continue;
      if (top < 0) top = y;
      bottom = y;
    }
    return {top, bottom};
  }
};

TEST_F(RiskCurveWindowTest, CurveLiesOnThePercentRowsOfItsFrame) {
  struct Case {
    const char* item;
    QSize screen;
    double riskAtZero;  // in %
    bool axesInFront = false;
  };
  const Case cases[] = {{"Beispiel6", {1024, 768}, 100},
                        {"Beispiel6", {1920, 1080}, 100},
                        {"Beispiel7", {1024, 768}, 0},
                        {"Beispiel6", {1024, 768}, 100, true}};
  TSectionStyle& style = SectionStyles[47];  // the hypothesis test's section
  const auto keptFront = style.Koordvorn;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.item << " " << c.screen.width() << (c.axesInFront ? ", axes in front" : ""));
    SetScreenSize(c.screen.width(), c.screen.height());
    style.Koordvorn = c.axesInFront;
    TForm220* w = Open();
    bool shown = false;
    ScopedModalHook hook([&](QWidget* form) {
      if (form != Form2.data()) return;
      shown = true;
      const QImage picture = Form2->Pb_PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
      // The frame: its rows of 100 %, 90 %, ... (the curve may hide the lowest ones), p = 0 and p = 1.
      const QList<int> rows = GridLines(picture, true);
      QList<int> columns = GridLines(picture, false);
      // Axes in front: the y axis lies on the frame's left edge (p = 0) and covers its grid line.
      for (int x = 0; c.axesInFront && !columns.isEmpty() && x < columns.first(); ++x)
        if (testing_support::CountInColumn(picture, x, qRgb(0, 0, 0)) > 100) {
          columns.prepend(x);
          break;
        }
      ASSERT_GE(rows.size(), 8);
      ASSERT_GE(columns.size(), 2);
      const int row100 = rows.first();
      const double step = double(rows[7] - rows[0]) / 7;
      const double row0 = row100 + 10 * step;
      auto row = [&](double risk) { return row0 - risk / 10 * step; };
      auto column = [&](double p) {
        return int(std::lround(columns.first() + p * (columns.last() - columns.first())));
      };

      // The first filled column shows the risk at p = 0, from the 0 % row up.
      // (Right of the y axis's arrow head when the axes are in front.)
      const auto [top, bottom] = YellowSpan(picture, columns.first() + (c.axesInFront ? 6 : 1));
      if (c.riskAtZero > 0) {
        EXPECT_NEAR(top, row(c.riskAtZero), 1.5);
        // the fill's last row and the extrapolated 0 % row are each rounded to a pixel
        EXPECT_NEAR(bottom, row0, 2);
      } else {
        EXPECT_EQ(top, -1);
      }
      // The marker at p0 = 0.3 rises from the 0 % row to the risk the window gives.
      const double riskAtP0 = w->Lbl_Risiko->text().section(' ', 0, 0).toDouble();
      ASSERT_GT(riskAtP0, 10);
      int markerTop = picture.height(), longestRun = 0;
      const int from = int(std::ceil(row(riskAtP0))) + 2, to = int(row0) - 1;
      for (int x = column(0.3) - 1; x <= column(0.3) + 1; ++x) {
        int run = 0;
        for (int y = 0; y < picture.height(); ++y) {
          if (picture.pixel(x, y) != qRgb(0, 0, 0)) continue;
          markerTop = std::min(markerTop, y);
          run += y >= from && y <= to;
        }
        longestRun = std::max(longestRun, run);
      }
      EXPECT_NEAR(markerTop, row(riskAtP0), 2);
      EXPECT_EQ(longestRun, to - from + 1) << "the marker stands on the 0 % row";
      if (c.axesInFront) {
        // The x axis (with p = 0 at the frame's left edge there is no y axis) lies on the 0 % row.
        const int y = int(std::lround(row0));
        int black = 0;
        for (int x = columns.first() + 1; x < columns.last() - 20; ++x)
          black += picture.pixel(x, y) == qRgb(0, 0, 0);
        EXPECT_EQ(black, columns.last() - 21 - columns.first());
      }
      // The x axis title below the scale values stays clear of the horizontal scroll bar.
      int titleBottom = -1;
      for (int y = int(row0) + 1; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
          const QRgb p = picture.pixel(x, y);
          if (qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80) titleBottom = y;
        }
      }
      ASSERT_GT(titleBottom, 0) << "Probability p";
      EXPECT_GT(Form2->Scb_ScrollBar_Hor->y(), Form2->Pb_PaintBox1->y() + titleBottom);
      // No copy of the curve above the 100 % row or below the 0 % row.
      for (int x = 0; x < picture.width(); ++x) {
        const auto [highest, lowest] = YellowSpan(picture, x);
        if (highest < 0) continue;
        ASSERT_GE(highest, row100 - 1) << "column " << x;
        ASSERT_LE(lowest, row0 + 1) << "column " << x;
      }
    });
    w->Item(QString::fromLatin1(c.item))->trigger();
    EXPECT_TRUE(shown);
    delete Form220.data();
  }
  style.Koordvorn = keptFront;
}

// The curve on a view of p from 0 to 1 and the error from -100 to 100 %, 201 × 200 pixels.
class RiskCurveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = {ScaleX, ScaleY, OriginX, OriginY, ViewXL, OriginTopY};
    savedWidth_ = DrawWidth;
    ScaleX = 1.0 / 200;
    ScaleY = 1.0;
    OriginX = 0;
    OriginY = 100;
    ViewXL = 0;
    OriginTopY = 100;
    DrawWidth = 200;
    image_ = QImage(201, 200, QImage::Format_RGB32);
    image_.fill(Qt::white);
  }
  void TearDown() override {
    std::tie(ScaleX, ScaleY, OriginX, OriginY, ViewXL, OriginTopY) = saved_;
    DrawWidth = savedWidth_;
  }
  std::tuple<double, double, double, double, double, double> saved_;
  std::int32_t savedWidth_ = 0;
  QImage image_;
};

TEST_F(RiskCurveTest, FillsUnderTheCurveAndStopsOnEscape) {
  RiskCurveInput in{20, TestKind::Right, 0, 9, 0.3};
  {
    Canvas canvas(&image_);
    EXPECT_EQ(PaintRiskCurve(canvas, in, {}), 201);
  }
  // At p 0.2 nearly every sample is accepted (99.7 %): yellow from the axis up to just below 100.
  EXPECT_EQ(image_.pixel(40, 50), qRgb(255, 255, 0));
  // At p 0.9 the risk is about 0: white above the axis.
  EXPECT_EQ(image_.pixel(180, 50), qRgb(255, 255, 255));

  int calls = 0;
  Canvas canvas(&image_);
  EXPECT_EQ(PaintRiskCurve(canvas, in, [&] { return ++calls > 5; }), 5);
}

TEST(GreatNumbers, FrequenciesSettleNearOneOverM) {
  QImage image(500, 200, QImage::Format_RGB32);
  const auto saved = std::make_tuple(ScaleY, OriginTopY, DrawWidth);
  ScaleY = 0.01;
  OriginTopY = 1;
  DrawWidth = 500;
  Canvas canvas(&image);
  GreatNumbersRun run = PaintGreatNumbers(canvas, 2, 500, 7, {});
  EXPECT_EQ(run.columns, 501);
  for (double f : run.frequencies) EXPECT_NEAR(f, 0.5, 0.005);
  run = PaintGreatNumbers(canvas, 6, 500, 11, {});
  double sum = 0;
  for (double f : run.frequencies) {
    EXPECT_NEAR(f, 1.0 / 6, 0.005);
    sum += f;
  }
  EXPECT_NEAR(sum, 1.0, 1e-12);
  // One trial: each frequency is 0 or 1.
  int calls = 0;
  run = PaintGreatNumbers(canvas, 16, 1, 3, [&] { return ++calls > 1; });
  EXPECT_EQ(run.columns, 1);
  int ones = 0;
  for (double f : run.frequencies) ones += f == 1.0;
  EXPECT_EQ(ones, 1);
  std::tie(ScaleY, OriginTopY, DrawWidth) = saved;
}

TEST(GreatNumbers, BinomialDrawsHaveTheirMeanAndVariance) {
  std::mt19937_64 generator(5);
  struct Case {
    std::int64_t n;
    double p;
  };
  // Inversion, both halves of the rejection method, and the edges.
  for (const Case c : {Case{20, 0.3}, Case{1000, 0.005}, Case{250000, 0.02}, Case{5000, 0.5}, Case{4000, 0.9}}) {
    const int draws = 20000;
    double sum = 0, squares = 0;
    for (int i = 0; i < draws; ++i) {
      const std::int64_t k = DrawBinomial(generator, c.n, c.p);
      ASSERT_GE(k, 0);
      ASSERT_LE(k, c.n);
      sum += double(k);
      squares += double(k) * double(k);
    }
    const double mean = sum / draws, variance = squares / draws - mean * mean;
    const double expectedVariance = double(c.n) * c.p * (1 - c.p);
    EXPECT_NEAR(mean, double(c.n) * c.p, 5 * std::sqrt(expectedVariance / draws)) << c.n << " " << c.p;
    EXPECT_NEAR(variance / expectedVariance, 1.0, 0.05) << c.n << " " << c.p;
  }
  EXPECT_EQ(DrawBinomial(generator, 10, 0.0), 0);
  EXPECT_EQ(DrawBinomial(generator, 10, 1.0), 10);
  EXPECT_EQ(DrawBinomial(generator, 0, 0.5), 0);
}

TEST_F(HypothesisTestWindowTest, LawOfGreatNumbersOpensTheGraphInItsMode) {
  ASSERT_TRUE(lawCommand);
  QList<int> seen;
  ScopedModalHook hook([&](QWidget* form) {
    if (form == Form2.data()) seen << LawOfGreatNumbersMode << EqualScaling;
  });
  lawCommand();
  EXPECT_EQ(seen, QList<int>({1, 1}));
  EXPECT_EQ(LawOfGreatNumbersMode, 0);
}

// The red x axis of the law of great numbers, its arrow and its letter n end with the curve box's frame and
// stand above the horizontal scroll bar: they ran on to the screen's edge, under the bar.
TEST_F(RiskCurveWindowTest, LawOfGreatNumbersAxisStandsBesideTheFrameAboveTheBar) {
  ASSERT_TRUE(lawCommand);
  for (const QSize screen : {QSize(1280, 1024), QSize(1920, 1080)}) {
    SCOPED_TRACE(screen.width());
    SetScreenSize(screen.width(), screen.height());
    bool shown = false;
    ScopedModalHook hook([&](QWidget* form) {
      if (form != Form2.data()) return;
      shown = true;
      const QImage picture = Form2->Pb_PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
      QRect red;
      for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
          const QRgb p = picture.pixel(x, y);
          if (qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80) red |= QRect(x, y, 1, 1);
        }
      ASSERT_FALSE(red.isEmpty());
      const QRect box = Form2->Pb_PaintBox2->geometry().translated(-Form2->Pb_PaintBox1->pos());
      EXPECT_LE(red.right(), box.right() + 2);
      EXPECT_GE(red.right(), box.right() - 30) << "the arrow reaches the frame's right end";
      EXPECT_GT(Form2->Scb_ScrollBar_Hor->y(), Form2->Pb_PaintBox1->y() + red.bottom());
    });
    lawCommand();
    EXPECT_TRUE(shown);
  }
}

}  // namespace
}  // namespace kv
