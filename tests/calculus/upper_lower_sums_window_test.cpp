#include <QAction>
#include <QFocusEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "calculus/strip_sums.h"
#include "calculus_window_fixture.h"
#include "support/list_texts.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "platform/tab_stop_list.h"
#include "reports/report_engine.h"

namespace kv {
namespace {

QString SumsText(long double v) { return FixedText(v, 6, 15); }

class SumsWindowTest : public testing_support::CalculusWindowTest {
 protected:
  TForm32* OpenSums() { return Open(Form32); }
  // Types the function, the range of the sums (left like the user leaves it, so the integration
  // range follows) and the strip count.
  void Sums(const QString& f, const QString& from, const QString& to, const QString& count) {
    Type(Form32->Ed_Oben, f);
    for (auto [edit, text] : {std::pair{Form32->Ed_Darst_Von, from}, std::pair{Form32->Ed_Darst_Bis, to}}) {
      SetNumber(edit, text);
      Leave(edit);
    }
    SetNumber(Form32->Ed_Anzahl, count);
  }
  static void Leave(QWidget* edit) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &out);
  }
  static QString Value(const QStringList& lines, const QString& label) {
    for (const QString& line : lines)
      if (line.startsWith(label)) return line.section('\t', 1);
    return "missing";
  }
};

// Σ i² for i = from..to.
long double SumsSquareSum(int from, int to) {
  long double s = 0;
  for (int i = from; i <= to; ++i) s += static_cast<long double>(i) * i;
  return s;
}

TEST_F(SumsWindowTest, TheSquareGivesItsSumsForFourAndFiftyStripsBesideItsArea) {
  OpenSums();
  for (int n : {4, 50}) {
    SCOPED_TRACE(n);
    Sums("X^2", "0", "2", QString::number(n));
    Click(Form32->Btn_Berechnen);
    // x² rises on [0, 2]: the upper sum takes the right ends, the lower sum the left ends.
    const long double w = 2.0L / n, upper = w * w * w * SumsSquareSum(1, n), lower = w * w * w * SumsSquareSum(0, n - 1);
    const QStringList lines = Lines(Form32->Lb_Oben);
    EXPECT_EQ(Value(lines, " Upper sum O: "), SumsText(upper));
    EXPECT_EQ(Value(lines, " Lower sum U: "), SumsText(lower));
    EXPECT_EQ(Value(lines, " Mean value M: "), SumsText((upper + lower) / 2));
    EXPECT_EQ(Value(lines, " Error on interval D = O - U: "), SumsText(upper - lower));
    EXPECT_EQ(lines.size(), 6);
    EXPECT_EQ(SumsResultLines.value(0), "Upper sum O: " + SumsText(upper));
    EXPECT_EQ(Lines(Form32->Lb_Ausgabe), QStringList({" Oriented content of the area: \t" + FixedText(8.0L / 3, 3, 15)}));
  }
  EXPECT_EQ(Value(Lines(Form32->Lb_Oben), " Upper sum O: "), "2.747200");
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // The area's value, at the tab stop after its long label, is in sight without scrolling.
  QCoreApplication::processEvents();
  EXPECT_EQ(Form32->Lb_Ausgabe->horizontalScrollBar()->maximum(), 0);
}

// Small sums and a small area keep their significant digits, never a false 0 (exact for 0.000001*X^2 over
// 0 .. 2 by 4 strips: O = 3.75E-6, U = 1.75E-6, M = 2.75E-6, D = 2E-6, the area 2.666667E-6); sums and an
// area that cancel to rounding noise (SIN(X) over -1 .. 1: M and the area are 0) stay 0.
TEST_F(SumsWindowTest, SmallSumsAndASmallAreaKeepTheirDigits) {
  OpenSums();
  const struct {
    const char *f, *from;
    const char* want[5];  // O, U, M, D, area
  } cases[] = {
      {"0.000001*X^2", "0", {"3.75E-6", "1.75E-6", "2.75E-6", "0.000002", "2.6667E-6"}},
      {"SIN(X)", "-1", {"0.420735", "-0.420735", "0.000000", "0.841471", "0.000"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    Sums(c.f, c.from, "2", "4");
    if (QString(c.from) == "-1") Sums(c.f, c.from, "1", "4");
    Click(Form32->Btn_Berechnen);
    const QStringList lines = Lines(Form32->Lb_Oben);
    EXPECT_EQ(Value(lines, " Upper sum O: "), c.want[0]);
    EXPECT_EQ(Value(lines, " Lower sum U: "), c.want[1]);
    EXPECT_EQ(Value(lines, " Mean value M: "), c.want[2]);
    EXPECT_EQ(Value(lines, " Error on interval D = O - U: "), c.want[3]);
    EXPECT_EQ(Value(Lines(Form32->Lb_Ausgabe), " Oriented content of the area: "), c.want[4]);
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(SumsWindowTest, AStripWithAnUnboundedValueOrAnUndefinedPointSaysSo) {
  OpenSums();
  // 1/SQRT(X) on [0, 1], 4 strips: U = (2 + √2 + 2/√3 + 1) / 4, O unbounded in the first strip.
  Sums("1/SQRT(X)", "0", "1", "4");
  Click(Form32->Btn_Berechnen);
  EXPECT_EQ(Lines(Form32->Lb_Oben),
            QStringList({" Upper sum O: \tUNBOUNDED (infinite)", " Lower sum U: \t" + SumsText((3 + std::sqrt(2.0L) + 2 / std::sqrt(3.0L)) / 4),
                         " ", " Mean value M: \tUNBOUNDED (infinite)", " ", " Error on interval D = O - U: \tUNBOUNDED (infinite)",
                         " ", " f(x) is undefined at a point of strip 1", " f(x) is unbounded in strip 1"}));
  EXPECT_EQ(SumsText((3 + std::sqrt(2.0L) + 2 / std::sqrt(3.0L)) / 4), "1.392229");
  EXPECT_EQ(SumsResultLines.value(0), "Upper sum O: UNBOUNDED (infinite)");
  EXPECT_EQ(Lines(Form32->Lb_Ausgabe), QStringList({" Oriented content of the area: \t2.000"}));
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // The unbounded texts of O, M and D are shown whole, without a horizontal scroll bar.
  EXPECT_EQ(testing_support::ListLinesCut(Form32->Lb_Oben), QStringList());
  EXPECT_EQ(Form32->Lb_Oben->horizontalScrollBar()->maximum(), 0);
}

TEST_F(SumsWindowTest, ADivergentAreaIsShownWholeBesideItsLabel) {
  OpenSums();
  Sums("1/X^2", "0", "2", "4");
  Click(Form32->Btn_Berechnen);
  QListWidget* list = Form32->Lb_Ausgabe;
  ASSERT_EQ(Lines(list), QStringList({" Oriented content of the area: \tDIVERGENT (infinite)"}));
  EXPECT_EQ(testing_support::ListLinesCut(list), QStringList());
  // Measured in the list's font: the label, then the value at the next tab stop, inside the viewport.
  const QFontMetrics metrics(list->font());
  const int valueX = ListColumnX(list, 1);
  EXPECT_GT(valueX, metrics.horizontalAdvance(" Oriented content of the area: "));
  EXPECT_LE(valueX + metrics.horizontalAdvance("DIVERGENT (infinite)"), list->viewport()->width());
  EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
}

TEST_F(SumsWindowTest, TheSumsTakeTheGreatestAndLeastValueInsideEachStrip) {
  OpenSums();
  Sums("-X^2", "-1", "1", "1");
  Click(Form32->Btn_Berechnen);
  EXPECT_EQ(Value(Lines(Form32->Lb_Oben), " Upper sum O: "), "0.000000");
  EXPECT_EQ(Value(Lines(Form32->Lb_Oben), " Lower sum U: "), "-2.000000");

  const long double area = 2 * (std::sin(5.0L) - 5 * std::cos(5.0L));
  double difference[2] = {};
  for (int k = 0; k < 2; ++k) {
    Sums("SIN(X)*X", "-5", "5", k ? "100" : "50");
    Click(Form32->Btn_Berechnen);
    EXPECT_EQ(Lines(Form32->Lb_Ausgabe).value(0), " Oriented content of the area: \t" + FixedText(area, 3, 15));
    const QStringList lines = Lines(Form32->Lb_Oben);
    const double upper = Value(lines, " Upper sum O: ").toDouble(), lower = Value(lines, " Lower sum U: ").toDouble();
    EXPECT_GE(upper, double(area));
    EXPECT_LE(lower, double(area));
    difference[k] = Value(lines, " Error on interval D = O - U: ").toDouble();
  }
  EXPECT_LT(difference[1], difference[0]);
}

// A function that turns faster than the strips' sub-points (SIN(1000*X) has the period 0.00628, the
// sub-points of strips 0.1 wide lie 0.00625 apart, in step with it) still gives each strip its greatest
// and least value (mpmath: strips holding a whole period reach 1 and -1; on 0 … 0.001 in two strips,
// O = 0.0005·(sin 0.5 + sin 1) = 0.000660448, U = 0.0005·sin 0.5 = 0.000239713).
TEST_F(SumsWindowTest, AFunctionThatOscillatesBetweenTheSubPointsGivesItsBounds) {
  OpenSums();
  const struct {
    const char* f;
    const char* from;
    const char* to;
    const char* count;
    const char* upper;
    const char* lower;
  } cases[] = {{"SIN(1000*X)", "0", "1", "10", "1.000000", "-1.000000"},
               {"SIN(500*X)", "0", "1", "4", "1.000000", "-1.000000"},
               {"SIN(1000*X)", "0", "0.001", "2", "0.000660448", "0.000239713"},
               {"X^2", "0", "1", "4", "0.468750", "0.218750"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    Sums(c.f, c.from, c.to, c.count);
    Click(Form32->Btn_Berechnen);
    EXPECT_EQ(Value(Lines(Form32->Lb_Oben), " Upper sum O: "), c.upper);
    EXPECT_EQ(Value(Lines(Form32->Lb_Oben), " Lower sum U: "), c.lower);
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// Where digits cancel beside a gap ((1-COS(X))/X^2 at 0), values that rounding noise decides are no bounds:
// the bounds take the limit 1/2 there (references by mpmath, 30 digits: the strips' ends and the limit).
TEST_F(SumsWindowTest, ValuesLostToCancellationBesideAGapAreNoBounds) {
  const struct {
    const char *from, *to, *count;
    const char *upper, *lower;
  } cases[] = {
      {"-1", "1", "2", "1.000000", "0.919395"},   // 2·0.5; 2·(1-cos 1)
      {"-1", "1", "3", "0.993850", "0.943189"},   // 0.993849977556; 0.943188580954
      {"-0.001", "0.001", "2", "0.001000", "0.001000"},  // 0.001; 0.000999999916667
  };
  OpenSums();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    Sums("(1-COS(X))/X^2", c.from, c.to, c.count);
    Click(Form32->Btn_Berechnen);
    const QStringList lines = Lines(Form32->Lb_Oben);
    EXPECT_EQ(Value(lines, " Upper sum O: "), c.upper);
    EXPECT_EQ(Value(lines, " Lower sum U: "), c.lower);
  }
}

// (E^X-1-X)/X^2 beside 0: E^X keeps too few digits for the values closer to 0 than a ten-thousandth to be
// vouched for, so the limit 1/2 is not reached to the seventh digit and the sums say so (mpmath: O 1.218282,
// U 0.867879 on -1 … 1 with two strips; the window's 1.218265 and 0.867896 miss them). Where the values
// reach the limit closely enough ((1-COS(X))/X^2, SIN(X)/X, X^2/X) the sums carry no note.
TEST_F(SumsWindowTest, ASumWhoseGapLimitTheRoundingHidesSaysSo) {
  const struct {
    const char* f;
    bool noted;
  } cases[] = {
      {"(E^X-1-X)/X^2", true}, {"(1-COS(X))/X^2", false}, {"SIN(X)/X", false}, {"X^2/X", false}, {"SIN(1/X)", false},
  };
  OpenSums();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    Sums(c.f, "-1", "1", "2");
    Click(Form32->Btn_Berechnen);
    const QStringList lines = Lines(Form32->Lb_Oben);
    for (const char* label : {" Upper sum O: ", " Lower sum U: ", " Mean value M: ", " Error on interval D = O - U: "})
      EXPECT_EQ(Value(lines, label).endsWith(kSumNotCertainNote), c.noted) << label;
  }
}

TEST_F(SumsWindowTest, WrongInputsShowTheirMessagesAndAKeyAbortsTheArea) {
  OpenSums();
  const struct {
    const char* name;
    const char* f;
    const char* from;
    const char* to;
    int message;
  } cases[] = {{"no function", "", "0", "2", 76}, {"reversed range", "X", "2", "0", 85}, {"not a formula", "X+*", "0", "2", 74}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages_.Clear();
    Sums(c.f, c.from, c.to, "4");
    Click(Form32->Btn_Berechnen);
    EXPECT_EQ(messages_.Indices(), QList<int>({c.message}));
    EXPECT_TRUE(Lines(Form32->Lb_Oben).isEmpty());
    EXPECT_TRUE(Lines(Form32->Lb_Ausgabe).isEmpty());
  }
  messages_.Clear();
  Sums("X^2", "0", "2", "4");
  PressKeyAtFirstStep(Form32->Lb_Oben);
  Click(Form32->Btn_Berechnen);
  EXPECT_EQ(Lines(Form32->Lb_Ausgabe), QStringList({" Calculation aborted"}));
  EXPECT_TRUE(Lines(Form32->Lb_Oben).isEmpty());
  EXPECT_FALSE(Form32->Calculating());
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// The strip count's three digits: a key the mask has no place for would make another count of the digits
// typed, so leaving the field keeps it and Calculate refuses it.
TEST_F(SumsWindowTest, AStripCountTheMaskChangedIsRefused) {
  const struct {
    const char *typed, *message;
  } cases[] = {{"2.5", "'2.5' does not fit the field Step count: it takes whole numbers only."},
               {"-4", "'-4' does not fit the field Step count: it takes numbers without a sign."},
               {"1E1", "'1E1' does not fit the field Step count: it takes numbers without an exponent."}};
  OpenSums();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Sums("X^2", "0", "2", "4");
    messages_.Clear();
    testing_support::TypeIntoField(Form32->Ed_Anzahl, QString::fromLatin1(c.typed), Form32->Btn_Berechnen);
    ASSERT_EQ(messages_.Texts().size(), 1);
    EXPECT_EQ(messages_.Texts()[0], QString::fromLatin1(c.message));
    EXPECT_TRUE(Lines(Form32->Lb_Oben).isEmpty());
    Form32->Lb_Oben->clear();
  }
}

TEST_F(SumsWindowTest, AZeroStripCountCountsAsFifty) {
  OpenSums();
  Sums("X^2", "0", "2", "0");
  Click(Form32->Btn_Berechnen);
  EXPECT_EQ(Value(Lines(Form32->Lb_Oben), " Upper sum O: "), "2.747200");
  Leave(Form32->Ed_Anzahl);
  EXPECT_EQ(StripBlanks(Form32->Ed_Anzahl->Text()), "50");
}

TEST_F(SumsWindowTest, TheGraphDrawsFourHatchedUpperStripsAndTheirTotal) {
  OpenSums();
  Sums("X^2", "0", "2", "4");
  Form32->Rb_Oben->setChecked(true);
  Click(Form32->Btn_Berechnen);
  Extended total = -1;
  int hatchedInside = 0, hatchedOutside = 0;
  bool legend = false;
  const int shown = WithGraph([] { Click(Form32->Btn_Graph); }, [&] {
    total = UpperSumTotal;
    const QImage surface = PaintBoxSurface.convertToFormat(QImage::Format_RGB32);
    const QRgb hatch = ToQColor(SectionStyles[kSumsSection].Colours[2]).rgb() & 0xFFFFFF;
    for (int c = 0; c < surface.width(); ++c) {
      int ink = 0;
      for (int r = 0; r < surface.height(); ++r) ink += (surface.pixel(c, r) & 0xFFFFFF) == hatch;
      if (!ink) continue;
      const double x = (c - PaintBox2Origin().x()) * ScaleX + ViewXL;
      (x > -2 * ScaleX && x < 2 + 2 * ScaleX ? hatchedInside : hatchedOutside)++;
    }
    const QImage image = Legend();
    legend = Shows(image, 0, "f(x) = X^2", SlotPen(kSumsSection, "0").Color) &&
             Shows(image, 1, "Upper sums", SectionStyles[kSumsSection].Colours[2]) &&
             Shows(image, 2, "Integration range: 0 <= x <= 2", clBlack) && Shows(image, 3, "Step count: 4", clBlack);
  });
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(FixedText(total, 6), FixedText(0.25L + 1 + 2.25L + 4, 6));
  EXPECT_EQ(SumsText(total * 0.5L), Value(Lines(Form32->Lb_Oben), " Upper sum O: "));
  EXPECT_GT(hatchedInside, 20);
  EXPECT_EQ(hatchedOutside, 0);
  EXPECT_TRUE(legend);
  // After the graph the window shows its own lines.
  EXPECT_EQ(Lines(Form32->Lb_Oben).size(), 6);
}

TEST_F(SumsWindowTest, BothSumsLabelThreeRowsAndAHugeValueStopsAtTheRowLimit) {
  OpenSums();
  Sums("10^9", "0", "1", "1");
  Form32->Rb_Beide->setChecked(true);
  bool rows = false;
  int topInk = 0;
  WithGraph([] { Click(Form32->Btn_Graph); }, [&] {
    const QImage image = Legend();
    const TSectionStyle& style = SectionStyles[kSumsSection];
    rows = Shows(image, 1, "Upper sums", style.Colours[2]) && Shows(image, 2, "Lower sums", style.Colours[3]) &&
           Shows(image, 3, "Integration range: 0 <= x <= 1", clBlack) && Shows(image, 4, "Step count: 1", clBlack);
    const QImage surface = PaintBoxSurface.convertToFormat(QImage::Format_RGB32);
    const int column = PaintBox2Origin().x() + int(std::lround((0.5 - ViewXL) / ScaleX));
    const QRgb colourA = ToQColor(style.Colours[2]).rgb() & 0xFFFFFF, colourB = ToQColor(style.Colours[3]).rgb() & 0xFFFFFF;
    for (int r = PaintBox2Origin().y(); r < PaintBox2Origin().y() + 40; ++r) {
      for (int c = column - 8; c <= column + 8; ++c) {
        const QRgb ink = surface.pixel(c, r) & 0xFFFFFF;
        topInk += ink == colourA || ink == colourB;
      }
    }
  });
  EXPECT_TRUE(rows);
  EXPECT_GT(topInk, 0);
  EXPECT_EQ(FixedText(UpperSumTotal, 0), "1000000000");
}

TEST_F(SumsWindowTest, ThePrintListsBothStepCounts) {
  OpenSums();
  Sums("X^2", "0", "2", "4");
  Click(Form32->Btn_Berechnen);
  std::vector<ReportDocument> documents;
  testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
  Form32->Item("Drucken1")->trigger();
  testing_support::DeletePendingWindows();
  ASSERT_EQ(documents.size(), 1u);
  const ReportPage& page = documents[0].pages[0];
  ASSERT_TRUE(page.Find("QRLabel1"));
  EXPECT_EQ(page.Find("QRLabel1")->text, "Integrals - Upper and lower sums");
  QStringList cells;
  for (const PlacedText& t : page.texts)
    if (t.itemName == "QRLabel2") cells << t.text;
  ASSERT_GE(cells.size(), 14);
  EXPECT_EQ(cells.mid(0, 8), QStringList({" ", " f(x) = X^2", " ", " Integration from x1 = 0.000 to x2 = 2.000", " ",
                                          " Upper and lower sums:", "  Step count n = 4", " "}));
  EXPECT_EQ(cells[8], "  Upper sum O: 3.750000");
  EXPECT_TRUE(cells.contains("  Step count n = 250"));
  EXPECT_EQ(cells.last(), "  Oriented content of the area: 2.667");
}

TEST_F(SumsWindowTest, VariableStepsWaitForTheirDemonstration) {
  OpenSums();
  EXPECT_FALSE(Form32->Rb_Var->isEnabled());
  EXPECT_FALSE(Form32->Item("M_Beispiel_Var")->isEnabled());
  SetDemonstrationAvailable(kDemoUpperLowerSums, true);
  Form32->RefreshLaterItems();
  EXPECT_TRUE(Form32->Rb_Var->isEnabled());
  EXPECT_TRUE(Form32->Item("M_Beispiel_Var")->isEnabled());
  SetDemonstrationAvailable(kDemoUpperLowerSums, false);
}

TEST_F(SumsWindowTest, TheExampleRunsAndShowsItsGraph) {
  OpenSums();
  EXPECT_EQ(WithGraph([] { Form32->Item("M_Beispiel3_Graph")->trigger(); }), 1);
  EXPECT_EQ(Form32->Ed_Oben->text(), "SIN(X)*X");
  EXPECT_TRUE(Form32->Rb_Beide->isChecked());
  EXPECT_EQ(Lines(Form32->Lb_Oben).size(), 6);
  EXPECT_EQ(WithGraph([] { Form32->Item("M_Beispiel3_Num")->trigger(); }), 0);
  EXPECT_EQ(ExampleRunning, 0);
}

}  // namespace
}  // namespace kv
