// The legend rows and the printed sheets of the conic section windows, built from plain window texts.
#include "geometry/conics/conic_legends.h"

#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "geometry/conics/conic_reports.h"
#include "geometry/conics/conic_sections.h"
#include "geometry/conics/conic_texts.h"
#include "graph2d/graph_state.h"
#include "reports/result_sheet.h"
#include "reports/table_reports.h"

namespace kv {
namespace {

class ConicLegendRowsTest : public testing::Test {
 protected:
  void SetUp() override {
    comma_ = DecimalComma;
    DecimalComma = false;
  }
  void TearDown() override { DecimalComma = comma_; }

  // An explicit hyperbola with values, as the window shows it after a calculation.
  static ConicLegendInput Hyperbola() {
    ConicLegendInput in;
    in.sheet = kHyperbolaExplicitSheet;
    in.orientation = 1;
    in.slopeForm = true;
    in.a = QStringLiteral("    9.000");
    in.b = QStringLiteral("    4.000");
    in.zahl = QStringLiteral("   1.000");
    in.c = in.d = QStringLiteral("0");
    in.slope = QStringLiteral("    2.000");
    in.intercept = QStringLiteral("   -3.000");
    for (const QString& name : ConicResultLabelNames()) in.captions.insert(name, name + QStringLiteral("-value"));
    return in;
  }
  static QStringList Texts(const QList<ConicLegendRow>& rows) {
    QStringList texts;
    for (const ConicLegendRow& row : rows) {
      QString text;
      for (const ConicLegendPiece& piece : row.pieces) text += piece.text;
      texts << text;
    }
    return texts;
  }
  static const ConicLegendRow* RowWith(const QList<ConicLegendRow>& rows, const QString& start) {
    for (const ConicLegendRow& row : rows)
      if (!row.pieces.isEmpty() && row.pieces.first().text.startsWith(start)) return &row;
    return nullptr;
  }

  bool comma_ = false;
};

TEST_F(ConicLegendRowsTest, TheValueFormsAndShiftTerms) {
  using namespace conic_text;
  DecimalComma = true;
  EXPECT_EQ(Trimmed(QStringLiteral("   9,000 ")), "9");
  EXPECT_EQ(Trimmed(QStringLiteral("-0,000")), "0");
  EXPECT_EQ(StrippedTrimmed(QStringLiteral("-  2,500")), "-2,5");
  EXPECT_EQ(ShortText(0.5), "0,5");
  EXPECT_EQ(ShortText(3), "3");
  const struct {
    const char* shift;
    const char* square;
    const char* vertex;
    const char* linear;
    const char* joined;
  } cases[] = {
      {"   0,000", "X^2/4", "X^2", "X", ""},
      {"   3,000", "(X-3)^2/4", "(X-3)^2", "(X-3)", "+3"},
      {"  -0,500", "(X+0,5)^2/4", "(X+0,5)^2", "(X+0,5)", "-0,5"},
  };
  for (const auto& c : cases) {
    const QString shift = QString::fromLatin1(c.shift);
    EXPECT_EQ(ShiftedSquareOver(u'X', shift, QStringLiteral("4,000")).value_or("?"), c.square) << c.shift;
    EXPECT_EQ(ShiftedSquare(u'X', shift).value_or("?"), c.vertex) << c.shift;
    EXPECT_EQ(ShiftedLinear(u'X', shift).value_or("?"), c.linear) << c.shift;
    EXPECT_EQ(JoinedShift(shift, true).value_or("?"), c.joined) << c.shift;
  }
  // A text that is no number gives no term.
  for (const char* bad : {"", " - ", "abc"}) {
    EXPECT_FALSE(ShiftedSquareOver(u'X', QString::fromLatin1(bad), QStringLiteral("4"))) << bad;
    EXPECT_FALSE(ShiftedSquare(u'Y', QString::fromLatin1(bad))) << bad;
    EXPECT_FALSE(JoinedShift(QString::fromLatin1(bad), false)) << bad;
  }
}

TEST_F(ConicLegendRowsTest, TheConicAndLineRowsOfTheWindowWithStraightLines) {
  const struct {
    int sheet, orientation;
    const char* zahl;
    const char* b;
    bool comma;
    const char* row;
  } cases[] = {
      {kHyperbolaExplicitSheet, 1, "   1.000", "    4.000", false, "Hyperbola: X^2/9 - Y^2/4 = 1"},
      {kEllipseExplicitSheet, 1, "   0.200", "    1.000", false, "Ellipse: X^2/9 + Y^2/1 = 0.2"},
      {kHyperbolaParametricSheet, 1, "0", "    4.000", false, "Hyperbola: X = +/-9*COSH(K)    Y = 4*SINH(K)"},
      {kEllipseParametricSheet, 1, "0", "    4.000", false, "Ellipse: X = 9*COS(K)    Y = 4*SIN(K)"},
      {kParabolaExplicitSheet, 1, "   1,500", "0", true, "Parabola: Y^2 = 3*X"},
      {kParabolaExplicitSheet, 3, "   0.250", "0", false, "Parabola: X^2 = 0.5*Y"},
      // The downward buttons: the orientation the calculation draws.
      {kParabolaExplicitSheet, 2, "   1.500", "0", false, "Parabola: Y^2 = -3*X"},
      {kParabolaExplicitSheet, 4, "   1.500", "0", false, "Parabola: X^2 = -3*Y"},
      {kParabolaParametricSheet, 1, "0", "   2.500", false, "Parabola: X = K^2      Y = 2.5*K"},
      {kParabolaParametricSheet, 2, "0", "   2.000", false, "Parabola: X = -K^2      Y = 2*K"},
      {kParabolaParametricSheet, 3, "0", "  -2.000", false, "Parabola: Y = K^2      X = -2*K"},
      {kParabolaParametricSheet, 4, "0", "   2.000", false, "Parabola: Y = -K^2      X = 2*K"},
  };
  for (const auto& c : cases) {
    DecimalComma = c.comma;
    ConicLegendInput in = Hyperbola();
    in.sheet = c.sheet;
    in.orientation = c.orientation;
    in.zahl = QString::fromLatin1(c.zahl);
    in.b = QString::fromLatin1(c.b);
    const QList<ConicLegendRow> rows = MidpointConicLegendRows(in);
    ASSERT_EQ(rows.size(), 1) << c.row;
    EXPECT_EQ(Texts(rows).first(), c.row);
    EXPECT_EQ(rows.first().slotEntry, 0);
    EXPECT_EQ(rows.first().key, c.sheet == kHyperbolaExplicitSheet || c.sheet == kHyperbolaParametricSheet
                                    ? ConicLegendKey::Line
                                    : ConicLegendKey::Oval);
  }

  ConicLegendInput in = Hyperbola();
  in.line = true;
  const struct {
    bool twoPoints;
    const char* intercept;
    const char* row;
  } lines[] = {
      {false, "   -3.000", "Straight line: Y = 2*X-3"},
      {false, "    0.000", "Straight line: Y = 2*X+0"},
      {false, "    3.500", "Straight line: Y = 2*X+3.5"},
      {true, "    0.000", "Straight line through P1(-3 / 1)  P2(2 / -1)"},
  };
  in.p1x = QStringLiteral("   -3.000");
  in.p1y = QStringLiteral("    1.000");
  in.p2x = QStringLiteral("    2.000");
  in.p2y = QStringLiteral("   -1.000");
  for (const auto& l : lines) {
    in.intercept = QString::fromLatin1(l.intercept);
    in.slopeForm = !l.twoPoints;
    in.twoPointForm = l.twoPoints;
    const QList<ConicLegendRow> rows = MidpointConicLegendRows(in);
    ASSERT_EQ(rows.size(), 2) << l.row;
    EXPECT_EQ(rows[1].row, 1);
    EXPECT_EQ(rows[1].slotEntry, 1);
    EXPECT_EQ(Texts(rows)[1], l.row);
  }
}

TEST_F(ConicLegendRowsTest, TheAsymptoteRowTakesItsRowAndSlotEntryByLineAndMode) {
  const struct {
    int mode;
    bool line;
    int row, entry;
  } cases[] = {{0, false, 1, 2}, {0, true, 2, 2}, {1, false, 1, 1}};
  for (const auto& c : cases) {
    ConicLegendInput in = Hyperbola();
    in.mode = c.mode;
    in.line = c.line;
    in.asymptotes = true;
    const QList<ConicLegendRow> rows = MidpointConicLegendRows(in);
    const ConicLegendRow* asymptotes = RowWith(rows, QStringLiteral("Asymptotes"));
    ASSERT_TRUE(asymptotes);
    EXPECT_EQ(asymptotes->row, c.row);
    EXPECT_EQ(asymptotes->slotEntry, c.entry);
  }
  // Only the hyperbola has asymptotes.
  ConicLegendInput ellipse = Hyperbola();
  ellipse.sheet = kEllipseExplicitSheet;
  ellipse.asymptotes = true;
  EXPECT_EQ(MidpointConicLegendRows(ellipse).size(), 1);
}

TEST_F(ConicLegendRowsTest, ValuesWithTheStraightLineEndInTheIntersectionPoints) {
  ConicLegendInput in = Hyperbola();
  in.line = in.values = in.asymptotes = true;
  in.captions["Lbl_Schnittp_1"] = QStringLiteral("IP1 (1/2)");
  in.captions["Lbl_Schnittp_2"] = QStringLiteral("IP2 (3/4)");
  QList<ConicLegendRow> rows = MidpointConicLegendRows(in);
  QStringList texts = Texts(rows);
  ASSERT_EQ(texts.size(), 3 + 7 + 2);
  EXPECT_EQ(texts[3], "Half axis a = Lbl_Halb_a-value");
  EXPECT_EQ(texts[7], QString::fromUtf8("Num. eccentricity \u03b5 = Lbl_Num_Exz-value"));
  EXPECT_EQ(texts[9], "Asymptote 2: Lbl_Asympt_2-value");
  EXPECT_EQ(texts[10], "IP1 (1/2)");
  EXPECT_EQ(rows[10].row, 10);
  EXPECT_EQ(rows[11].row, 11);
  EXPECT_EQ(rows[7].pieces[1].x, 192);
  EXPECT_TRUE(rows[7].pieces[1].greek);
  EXPECT_EQ(rows[7].pieces[2].x, 205);
  EXPECT_EQ(rows[7].pieces[2].colour, std::optional<TColor>(clBlack));
  for (const QString& text : texts) EXPECT_FALSE(text.startsWith("Tangent")) << text.toStdString();

  // A hidden or empty second point is counted and not written; the parabola writes its parameter alone.
  in.secondCutShown = false;
  in.sheet = kParabolaExplicitSheet;
  in.captions["Lbl_Schnittp_1"].clear();
  rows = MidpointConicLegendRows(in);
  texts = Texts(rows);
  ASSERT_EQ(texts.size(), 3);
  EXPECT_EQ(texts[2], "Parameter 2p = Lbl_Param-value");
  EXPECT_EQ(rows[2].row, 2);
  // Bold texts move what follows a Greek letter.
  in = Hyperbola();
  in.values = in.textBold = true;
  rows = MidpointConicLegendRows(in);
  const ConicLegendRow* eps = RowWith(rows, QStringLiteral("Num. eccentricity "));
  ASSERT_TRUE(eps);
  EXPECT_EQ(eps->pieces[1].x, 209);
  EXPECT_EQ(eps->pieces[2].x, 222);
}

TEST_F(ConicLegendRowsTest, TheAnalysisRowsOfTheMidpointMode) {
  ConicLegendInput in = Hyperbola();
  in.mode = 1;
  in.tangents = in.normals = in.subs = true;
  in.analysisValid = true;
  in.p1x = QStringLiteral("    1.500");
  // Without "Show values" no key or value row is written.
  EXPECT_EQ(MidpointConicLegendRows(in).size(), 1);

  in.values = true;
  QList<ConicLegendRow> rows = MidpointConicLegendRows(in);
  QStringList texts = Texts(rows);
  ASSERT_GE(texts.size(), 4);
  EXPECT_EQ(texts.mid(1, 3), QStringList({"Tangents", "Normals", "Subnormals/Subtangents"}));
  EXPECT_EQ(rows[1].pen, std::optional<TColor>(clBlue));
  EXPECT_EQ(rows[2].pen, std::optional<TColor>(clGreen));
  EXPECT_EQ(rows[3].key, ConicLegendKey::Split);
  EXPECT_EQ(rows[3].pieces[1].x, 170);
  EXPECT_EQ(rows[3].pieces[2].x, 180);
  EXPECT_EQ(rows[3].pieces[2].colour, std::optional<TColor>(clBlue));
  const ConicLegendRow* position = RowWith(rows, QStringLiteral("Analysed pos.: X = 1.500"));
  ASSERT_TRUE(position);
  EXPECT_EQ(position->row, 3 + 7 + 2);
  EXPECT_EQ(RowWith(rows, QStringLiteral("Point 1: "))->row, 14);
  EXPECT_EQ(RowWith(rows, QStringLiteral("Tangent 2: "))->row, 17);
  EXPECT_EQ(RowWith(rows, QStringLiteral("Sub normal sn = "))->row, 22);
  EXPECT_TRUE(RowWith(rows, QStringLiteral("Sub tangent st = ")));
  EXPECT_TRUE(RowWith(rows, QStringLiteral("Centre of curv.: ")));
  EXPECT_FALSE(RowWith(rows, QStringLiteral("Area A = ")));

  // A second tangent that does not exist: the rows below move up.
  in.captions["Label37"] = QStringLiteral("-----");
  rows = MidpointConicLegendRows(in);
  EXPECT_FALSE(RowWith(rows, QStringLiteral("Tangent 2: ")));
  EXPECT_EQ(RowWith(rows, QStringLiteral("Normal 1: "))->row, 17);
  EXPECT_EQ(RowWith(rows, QStringLiteral("Sub normal sn = "))->row, 21);

  // An infinite tangent length: the label in the normal font, the value by itself at x 200 (221 bold).
  in.captions["Label40"] = QString(QChar(0x221e));
  for (const bool bold : {false, true}) {
    in.textBold = bold;
    rows = MidpointConicLegendRows(in);
    const ConicLegendRow* length = RowWith(rows, QStringLiteral("Tangent length t = "));
    ASSERT_TRUE(length);
    ASSERT_EQ(length->pieces.size(), 2);
    EXPECT_EQ(length->pieces[0].text, "Tangent length t = ");
    EXPECT_FALSE(length->pieces[0].greek);
    EXPECT_EQ(length->pieces[1].x, bold ? 221 : 200);
    EXPECT_TRUE(length->pieces[1].greek);
  }

  // The ellipse ends in its area and perimeter; the straight-line mode never writes them.
  in.sheet = kEllipseExplicitSheet;
  in.captions["Label46"] = QStringLiteral("9.42478");
  in.captions["Label47"] = QStringLiteral("11.1");
  texts = Texts(MidpointConicLegendRows(in));
  EXPECT_EQ(texts.mid(texts.size() - 2), QStringList({"Area A = 9.42478 SU", "Perimeter p = 11.1 LU"}));
  in.mode = 0;
  texts = Texts(MidpointConicLegendRows(in));
  for (const QString& text : texts) EXPECT_FALSE(text.startsWith("Area") || text.startsWith("Perimeter"));
  // An analysis position off the conic writes no position rows.
  in.mode = 1;
  in.analysisValid = false;
  EXPECT_FALSE(RowWith(MidpointConicLegendRows(in), QStringLiteral("Analysed pos.")));
}

TEST_F(ConicLegendRowsTest, ASignTestOnATextThatIsNoNumberEndsTheRows) {
  ConicLegendInput in = Hyperbola();
  in.line = in.values = in.asymptotes = true;
  in.intercept = QStringLiteral("   -");
  QList<ConicLegendRow> rows = MidpointConicLegendRows(in);
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(Texts(rows)[0], "Hyperbola: X^2/9 - Y^2/4 = 1");
  EXPECT_EQ(rows[1].key, ConicLegendKey::Line);  // the key was drawn before the test
  EXPECT_TRUE(rows[1].pieces.isEmpty());

  in.sheet = kParabolaExplicitSheet;
  in.zahl.clear();
  rows = MidpointConicLegendRows(in);
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].key, ConicLegendKey::Oval);
  EXPECT_TRUE(rows[0].pieces.isEmpty());

  ConicLegendInput shifted = Hyperbola();
  shifted.d = QStringLiteral("x");
  shifted.tangents = true;
  rows = AxisParallelConicLegendRows(shifted);
  ASSERT_EQ(rows.size(), 1);
  EXPECT_TRUE(rows[0].pieces.isEmpty());
}

TEST_F(ConicLegendRowsTest, TheRowsOfTheWindowInAxisParallelPosition) {
  const struct {
    int sheet, orientation;
    const char *a, *b, *zahl, *c, *d;
    bool comma;
    const char* row;
  } cases[] = {
      {kHyperbolaExplicitSheet, 1, "4", "9", "1", "3", "-2", false, "Hyperbola: (X-3)^2/4-(Y+2)^2/9 = 1"},
      {kEllipseExplicitSheet, 1, "4", "9", "1", "   -0,500", "0", true, "Ellipse: (X+0,5)^2/4+Y^2/9 = 1"},
      {kHyperbolaParametricSheet, 1, "3", "2", "0", "-1", "0", false, "Hyperbola: X = +/-3*COSH(K)-1   Y = 2*SINH(K)"},
      {kEllipseParametricSheet, 1, "3", "2", "0", "1.5", "-2", false, "Ellipse: X = 3*COS(K)+1.5   Y = 2*SIN(K)-2"},
      {kParabolaExplicitSheet, 1, "0", "0", "   0,250", "0", "0", true, "Parabola: Y^2 = 0,5*X"},
      {kParabolaExplicitSheet, 1, "0", "0", "3", "-0.5", "1", false, "Parabola: (Y-1)^2 = 6*(X+0.5)"},
      {kParabolaParametricSheet, 1, "0", "2.000", "0", "-1", "3", false, "Parabola: X = K^2-1   Y = 2*K+3"},
      {kParabolaParametricSheet, 2, "0", "-2", "0", "1", "0", false, "Parabola: X = -K^2+1   Y = -2*K"},
  };
  for (const auto& c : cases) {
    DecimalComma = c.comma;
    ConicLegendInput in = Hyperbola();
    in.sheet = c.sheet;
    in.orientation = c.orientation;
    in.a = QString::fromLatin1(c.a);
    in.b = QString::fromLatin1(c.b);
    in.zahl = QString::fromLatin1(c.zahl);
    in.c = QString::fromLatin1(c.c);
    in.d = QString::fromLatin1(c.d);
    const QList<ConicLegendRow> rows = AxisParallelConicLegendRows(in);
    ASSERT_EQ(rows.size(), 1) << c.row;
    EXPECT_EQ(Texts(rows).first(), c.row);
    EXPECT_EQ(rows.first().key, c.sheet == kEllipseExplicitSheet || c.sheet == kEllipseParametricSheet
                                    ? ConicLegendKey::Oval
                                    : ConicLegendKey::Line);
  }

  // The tangent and normal keys come without "Show values"; the values and positions with it.
  ConicLegendInput in = Hyperbola();
  in.asymptotes = in.tangents = in.normals = in.subs = true;
  in.analysisValid = true;
  QList<ConicLegendRow> rows = AxisParallelConicLegendRows(in);
  EXPECT_EQ(Texts(rows), QStringList({"Hyperbola: X^2/9-Y^2/4 = 1", "Asymptotes", "Tangents", "Normals",
                                      "Sub normals/Sub tangents"}));
  EXPECT_EQ(rows[1].slotEntry, 1);
  EXPECT_EQ(rows[4].row, 4);
  in.values = true;
  rows = AxisParallelConicLegendRows(in);
  EXPECT_EQ(RowWith(rows, QStringLiteral("Half axis a = "))->row, 5);
  EXPECT_TRUE(RowWith(rows, QStringLiteral("Subnormal sn = ")));
  EXPECT_TRUE(RowWith(rows, QStringLiteral("Subtangent st = ")));
  EXPECT_FALSE(RowWith(rows, QStringLiteral("Straight line")));
}

TEST_F(ConicLegendRowsTest, TheRowsArePaintedInTheirPens) {
  SectionStyles[kConicLegendSection].Colours[1] = 255;
  SectionStyles[kConicLegendSection].Colours[3] = 32768;
  SectionStyles[kConicLegendSection].Styles[1] = SectionStyles[kConicLegendSection].Styles[3] = PenSolid;
  SlotNumbers = {QStringLiteral("0"), QStringLiteral("2")};
  ConicLegendInput in = Hyperbola();
  in.sheet = kEllipseExplicitSheet;
  in.mode = 1;
  in.values = in.subs = true;
  QImage layer(500, 300, QImage::Format_RGB32);
  layer.fill(Qt::white);
  {
    Canvas canvas(&layer);
    PaintConicLegendRows(canvas, MidpointConicLegendRows(in));
  }
  SlotNumbers.clear();
  const QRgb red = ToQColor(255).rgb(), green = ToQColor(clGreen).rgb(), blue = ToQColor(clBlue).rgb();
  // The oval of row 0 in slot 1: its left and right ends at x 67 and 82.
  EXPECT_EQ(layer.pixel(67, 19), red);
  EXPECT_EQ(layer.pixel(82, 19), red);
  EXPECT_NE(layer.pixel(75, 19), red);
  EXPECT_NE(layer.pixel(66, 19), red);
  // The split key of row 1: green at the left, blue at the right, a gap between.
  EXPECT_EQ(layer.pixel(60, LegendKeyY(1)), green);
  EXPECT_EQ(layer.pixel(85, LegendKeyY(1)), blue);
  EXPECT_EQ(layer.pixel(75, LegendKeyY(1)), qRgb(255, 255, 255));
}

// ---- Sheets ----------------------------------------------------------------------------------------------

class ConicSheetTest : public ConicLegendRowsTest {
 protected:
  void SetUp() override {
    ConicLegendRowsTest::SetUp();
    PrintMode = kConicSheetPrintMode;
    form_ = std::make_unique<TForm21>();
  }
  void TearDown() override {
    form_.reset();
    ConicLegendRowsTest::TearDown();
  }
  // The captions of the labels that print, by name.
  QMap<QString, QString> Print(ConicSheetLayout layout, const ConicLegendInput& in) {
    ResetSheetBand(*form_);
    WriteConicSheet(*form_, layout, in);
    QMap<QString, QString> printed;
    for (const QString& name : SheetResetList() + QStringList{QString::fromLatin1(kSheetTitleLabel)})
      if (const ReportItem* label = form_->Label(name); label && label->enabled) printed[name] = label->caption;
    return printed;
  }
  static ConicLegendInput Empty(int sheet) {
    ConicLegendInput in = Hyperbola();
    in.sheet = sheet;
    in.captions.clear();
    return in;
  }

  std::unique_ptr<TForm21> form_;
};

TEST_F(ConicSheetTest, TheStraightLineLayout) {
  DecimalComma = true;
  ConicLegendInput in = Empty(kHyperbolaExplicitSheet);
  in.a = QStringLiteral("    9,000");
  in.b = QStringLiteral("4");
  in.zahl = QStringLiteral("1");
  in.slope = QStringLiteral("    2,000");
  in.intercept = QStringLiteral("    3,000");
  in.captions["Lbl_Halb_a"] = QStringLiteral("3");
  in.captions["Lbl_Asympt_1"] = QStringLiteral("Y = 0,66667*X");
  in.captions["Lbl_Asympt_2"] = QStringLiteral("Y = -0,66667*X");
  QMap<QString, QString> p = Print(ConicSheetLayout::StraightLine, in);
  EXPECT_EQ(p.keys(), QStringList({"QRLabel101", "QRLabel108", "QRLabel19", "QRLabel20", "QRLabel21", "QRLabel51",
                                   "QRLabel58", "QRLabel59", "QRLabel66", "QRLabel74", "QRLabel90", "QRLabel94"}));
  EXPECT_EQ(p["QRLabel21"], "Conic section with midpoint formula - Straight line");
  EXPECT_EQ(p["QRLabel108"], "Type: HYPERBOLA");
  EXPECT_EQ(p["QRLabel74"], " X^2/9 - Y^2/4 = 1");
  EXPECT_EQ(p["QRLabel19"], "Axis a: 3");
  EXPECT_EQ(p["QRLabel20"], "Asymptotes: Y = 0,66667*X      Y = -0,66667*X");
  EXPECT_EQ(p["QRLabel51"], "LINE:");
  EXPECT_TRUE(form_->Label("QRLabel51")->font.underline());
  EXPECT_EQ(p["QRLabel101"], "Y = 2,000 *X +3,000");
  // Results left empty: the prefix and the four blanks.
  EXPECT_EQ(p["QRLabel66"], "Intersection points Hyperbola - Straight line:      ");

  in.intercept = QStringLiteral("   -3,000");
  EXPECT_EQ(Print(ConicSheetLayout::StraightLine, in)["QRLabel101"], "Y = 2,000 *X -3,000");
  in.slope = QStringLiteral("2");
  in.intercept = QStringLiteral("3");
  EXPECT_EQ(Print(ConicSheetLayout::StraightLine, in)["QRLabel101"], "Y = 2 *X +3");

  // The ellipse keeps its asymptote row enabled and empty.
  in.sheet = kEllipseExplicitSheet;
  in.twoPointForm = true;
  in.p1x = QStringLiteral("  -3,000");
  in.p1y = QStringLiteral("1");
  in.p2x = QStringLiteral("2");
  in.p2y = QStringLiteral("  -1,000");
  in.captions["Lbl_Schnittp_1"] = QStringLiteral("IP1 (1/2)");
  p = Print(ConicSheetLayout::StraightLine, in);
  EXPECT_EQ(p["QRLabel108"], "Type: ELLIPSE");
  ASSERT_TRUE(p.contains("QRLabel20"));
  EXPECT_TRUE(p["QRLabel20"].isEmpty());
  EXPECT_EQ(p["QRLabel101"], "Line through P1(-3 / 1) and P2(2 / -1)");
  EXPECT_EQ(p["QRLabel66"], "Intersection points Ellipse - Straight line:  IP1 (1/2)    ");
}

TEST_F(ConicSheetTest, TheParabolaPagesOfTheStraightLineLayout) {
  ConicLegendInput in = Empty(kParabolaExplicitSheet);
  DecimalComma = true;
  in.zahl = QStringLiteral("   1,500");
  in.twoPointForm = true;
  in.p1x = in.p1y = QStringLiteral("1");
  in.p2x = QStringLiteral("0,5");
  in.p2y = QStringLiteral("-1");
  in.captions["Lbl_Param"] = QStringLiteral("3");
  QMap<QString, QString> p = Print(ConicSheetLayout::StraightLine, in);
  EXPECT_EQ(p.keys(),
            QStringList({"QRLabel108", "QRLabel17", "QRLabel19", "QRLabel21", "QRLabel74", "QRLabel90", "QRLabel94"}));
  EXPECT_EQ(p["QRLabel108"], "Type: PARABOLA");
  EXPECT_EQ(p["QRLabel74"], " Y^2 = 3*X");
  EXPECT_EQ(p["QRLabel17"], "Parameter 2p: 3");
  EXPECT_EQ(p["QRLabel19"], "LINE:");
  EXPECT_EQ(p["QRLabel90"], "Line through P1(1 / 1) and P2(0,5 / -1)");
  EXPECT_EQ(p["QRLabel94"], "Intersection points Parabola - Straight line:      ");

  in.sheet = kParabolaParametricSheet;
  in.b = QStringLiteral("   2,000");
  EXPECT_EQ(Print(ConicSheetLayout::StraightLine, in)["QRLabel74"], " X = K^2      Y = 2*K");

  // A field the equation converts that is no number: the sheet ends with its title alone.
  in.b = QStringLiteral("    ");
  p = Print(ConicSheetLayout::StraightLine, in);
  EXPECT_EQ(p.keys(), QStringList({"QRLabel21"}));
  EXPECT_EQ(p["QRLabel21"], "Conic section with midpoint formula - Straight line");
}

TEST_F(ConicSheetTest, TheAnalysisLayouts) {
  ConicLegendInput in = Empty(kHyperbolaExplicitSheet);
  in.a = QStringLiteral("9");
  in.b = QStringLiteral("4");
  in.zahl = QStringLiteral("1");
  in.c = QStringLiteral("2");
  in.d = QStringLiteral("-1");
  in.p1x = QStringLiteral("    5.000");
  in.captions["Label36"] = QStringLiteral("Y = 1*X");
  QMap<QString, QString> p = Print(ConicSheetLayout::AxisParallel, in);
  EXPECT_EQ(p["QRLabel21"], "Conic sections in x-parallel position");
  EXPECT_EQ(p["QRLabel108"], "Type: HYPERBOLA");
  EXPECT_EQ(p["QRLabel74"], "(X-2)^2/9-(Y+1)^2/4 = 1");
  EXPECT_EQ(p["QRLabel75"], "Analysed pos.: X = 5");
  EXPECT_EQ(p["QRLabel17"], "Point1: " + QStringLiteral("  Point2: "));
  EXPECT_EQ(p["QRLabel59"], "Charact. at pos. X = 5");
  EXPECT_EQ(p["QRLabel20"], "Tangent 1: Y = 1*X");
  EXPECT_EQ(p["QRLabel70"], "Radius of curv: ");
  EXPECT_EQ(p["QRLabel71"], "Centre of curv: ");
  EXPECT_TRUE(p.contains("QRLabel18"));
  EXPECT_FALSE(p.contains("QRLabel115"));
  // No asymptote row on the analysis sheets.
  for (const QString& text : p) EXPECT_FALSE(text.contains("Asympt")) << text.toStdString();
  in.c = in.d = QStringLiteral("0");
  EXPECT_EQ(Print(ConicSheetLayout::AxisParallel, in)["QRLabel74"], "X^2/9-Y^2/4 = 1");

  p = Print(ConicSheetLayout::Midpoint, in);
  EXPECT_EQ(p["QRLabel21"], "Conic sections with midpoint formula");
  EXPECT_EQ(p["QRLabel108"], "Type: HYPERBOLA");
  EXPECT_EQ(p["QRLabel74"], " X^2/9 - Y^2/4 = 1");
  EXPECT_EQ(p["QRLabel70"], "Radius of curv.: ");

  in.sheet = kHyperbolaParametricSheet;
  in.a = QStringLiteral("3");
  in.b = QStringLiteral("2");
  in.c = QStringLiteral("-1");
  EXPECT_EQ(Print(ConicSheetLayout::AxisParallel, in)["QRLabel74"], "X = +/-3*COSH(K)-1   Y = 2*SINH(K)");

  in.sheet = kParabolaExplicitSheet;
  in.zahl = QStringLiteral("2");
  in.c = QStringLiteral("1");
  in.d = QStringLiteral("-3");
  p = Print(ConicSheetLayout::AxisParallel, in);
  EXPECT_EQ(p["QRLabel74"], "(Y+3)^2 = 4*(X-1)");
  EXPECT_EQ(p["QRLabel108"], "Type: PARABOLA");
  EXPECT_EQ(p["QRLabel17"], "Point 1: " + QStringLiteral("  Point 2: "));
  EXPECT_EQ(p["QRLabel59"], "Characters at pos. X = 5");
  EXPECT_EQ(p["QRLabel70"], "Radius of curv.: ");
  EXPECT_EQ(p["QRLabel19"], "Parameter 2p: ");
  for (const char* off : {"QRLabel18", "QRLabel90", "QRLabel94", "QRLabel58", "QRLabel115", "QRLabel116"})
    EXPECT_FALSE(p.contains(off)) << off;

  in.sheet = kEllipseExplicitSheet;
  in.captions["Label46"] = QStringLiteral("9.42");
  in.captions["Label47"] = QStringLiteral("11.1");
  for (const ConicSheetLayout layout : {ConicSheetLayout::Midpoint, ConicSheetLayout::AxisParallel}) {
    p = Print(layout, in);
    EXPECT_EQ(p["QRLabel115"], "Perimeter p: 11.1");
    EXPECT_EQ(p["QRLabel116"], layout == ConicSheetLayout::AxisParallel ? "Area A: 9.42 SU" : "Area A: 9.42");
  }
  // An offset that is no number ends the sheet after its title.
  in.d = QStringLiteral("-");
  EXPECT_EQ(Print(ConicSheetLayout::AxisParallel, in).keys(), QStringList({"QRLabel21"}));
}

TEST_F(ConicSheetTest, AResultLabelStillShowingItsNamePrintsItsPrefixAlone) {
  ConicLegendInput in = Empty(kHyperbolaExplicitSheet);
  in.captions["Lbl_Halb_a"] = QStringLiteral("lbl_halb_a");
  EXPECT_EQ(Print(ConicSheetLayout::StraightLine, in)["QRLabel19"], "Axis a: ");
}

}  // namespace
}  // namespace kv
