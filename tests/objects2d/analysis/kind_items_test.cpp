// The items of the kind lists and the rows of the property analysis list, read from their pixels and
// texts.
#include "objects2d/analysis/kind_items.h"

#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "graph2d/graph_state.h"
#include "objects2d/listing/object_list_rows.h"
#include "objects2d/model/object_state.h"

namespace kv {
namespace {

// Item size in pixels. The column windows in the tests (symbol below 60, label from 80) are chosen
// for this width.
constexpr int kWidth = 320, kHeight = 20;
// TColor holds its bytes as blue, green, red, so this is red 0x00, green 0x80, blue 0xC0. Its
// green of 128 keeps a selected background from counting as ink.
constexpr TColor kHighlight = 0xC08000;

// Ink is a pixel with all three channels below 100. The grey prefill, the white background, the
// highlight and the white label of a selected item therefore don't count, while anti-aliased edges
// count only where they are dark enough.
bool IsInk(QRgb p) { return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100; }

// The item drawn on white (or on the selection colour) with `rect` starting at `left`.
QImage Item(const QString& code, bool checkList, int left, bool selected = false) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  // The grey stays visible left of `left`, where the item's rectangle doesn't reach, and isn't ink
  // either.
  image.fill(Qt::gray);
  {
    // The inner scope ends the canvas before the image is returned and its pixels are read.
    Canvas canvas(&image);
    canvas.Font = ListRowFont();
    // The colours of the row's state are set here, before the call, and not passed as an argument.
    canvas.Brush.Color = selected ? kHighlight : clWhite;
    canvas.Brush.Style = GdiBrushStyle::Solid;
    canvas.FontColor = selected ? clWhite : clBlack;
    DrawObjectKindItem(canvas, QRect(left, 0, kWidth - left, kHeight), 0, code, checkList);
  }
  return image;
}

// Collects ink from column `from` up to but not including `to`. `shift` is subtracted from x so
// that two drawings at different offsets can be compared as sets: a pixel at column 20 with shift
// 15 is stored as 5 to the right of 0.
std::set<std::pair<int, int>> Ink(const QImage& image, int from, int to, int shift = 0) {
  std::set<std::pair<int, int>> ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = from; x < to; ++x)
      if (IsInk(image.pixel(x, y))) ink.insert({x - shift, y});
  return ink;
}

// Scans column by column, so the result is the leftmost ink in whatever row it lies. Without ink
// it returns -1, which fails the lower bound checked on the plain label.
int FirstInkColumn(const QImage& image, int from) {
  for (int x = from; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (IsInk(image.pixel(x, y))) return x;
  return -1;
}

TEST(KindItems, TheCheckListDrawsTheSymbolFifteenPixelsFurtherRightAndTheLabelAt105) {
  for (const char* code : {"KRE", "KRA", "PFO", "TEE", "GTE"}) {
    SCOPED_TRACE(code);
    const QImage plain = Item(code, false, 0);
    // The check list's item starts at 18, yet its symbol is expected only 15 columns further right
    // in the image, while its label is measured from the rectangle's left edge.
    const QImage check = Item(code, true, 18);
    const auto symbol = Ink(plain, 0, 60);
    // Two empty sets would compare equal below, so the symbol must have drawn something first.
    ASSERT_FALSE(symbol.empty());
    EXPECT_EQ(Ink(check, 15, 75, 15), symbol);
    const int plainLabel = FirstInkColumn(plain, 80);
    // The search starts at 100 to pass over the shifted symbol, which is looked for in columns 15
    // to 74.
    const int checkLabel = FirstInkColumn(check, 100);
    EXPECT_GE(plainLabel, 90);
    EXPECT_LE(plainLabel, 93);
    // A plain label whose ink starts at 91 puts the check label's ink at 18 + 91 + 15 = 124, give
    // or take one column.
    EXPECT_NEAR(checkLabel - 18, plainLabel + 15, 1);  // GTE's two labels begin with other letters
  }
  EXPECT_EQ(ObjectKindLabel("GTE", false), "Straight lines in Slope-Form");
  EXPECT_EQ(ObjectKindLabel("GTE", true), "Lines in Slope-Form");
  // The trailing space belongs to the label and is compared too.
  EXPECT_EQ(ObjectKindLabel("KRA", true), "Circular sectors ");
  EXPECT_EQ(ObjectKindLabel("DRE", false), "Triangles ");
}

TEST(KindItems, ASelectedItemKeepsItsBlackSymbol) {
  for (const char* code : {"KRE", "TEE", "DRE"}) {
    SCOPED_TRACE(code);
    // Only the symbol's columns are compared, because the label changes from black to white with
    // the selection.
    EXPECT_EQ(Ink(Item(code, false, 0, true), 0, 60), Ink(Item(code, false, 0), 0, 60));
    const QImage selected = Item(code, false, 0, true);
    // The mask drops the alpha byte. Pixel (2, 2) lies in the corner, so it shows the background
    // and proves that the item was really drawn as selected.
    EXPECT_EQ(selected.pixel(2, 2) & 0xFFFFFF, qRgb(0x00, 0x80, 0xC0) & 0xFFFFFF);
  }
}

TEST(KindItems, KindsShareSymbolsAndDifferByLabel) {
  EXPECT_EQ(Ink(Item("KRE", false, 0), 0, 60), Ink(Item("KKO", false, 0), 0, 60));
  EXPECT_EQ(Ink(Item("GPE", false, 0), 0, 60), Ink(Item("GTE", false, 0), 0, 60));
  EXPECT_NE(Ink(Item("KRE", false, 0), 80, kWidth), Ink(Item("KKO", false, 0), 80, kWidth));
  EXPECT_TRUE(Ink(Item("XYZ", false, 0), 0, kWidth).empty()) << "an unknown code paints only the background";
  EXPECT_EQ(GroupListOrder().size(), size_t(kKindCount));
  EXPECT_EQ(GroupListOrder().front(), Kind::KRE);
  EXPECT_EQ(GroupListOrder().back(), Kind::VIE);
}

// ---- Rows of the property analysis ------------------------------------------------------------

class AnalysisRowsTest : public ::testing::Test {
 protected:
  // DecimalComma is global state, and the texts expected in these tests are written with a decimal
  // point. It is set before each test and again after it.
  void SetUp() override { DecimalComma = false; }
  void TearDown() override { DecimalComma = false; }
  // Appends objects until `index` exists, listing the key of each new one in ObjectList, then
  // returns the record. An index that already exists adds nothing, so repeated calls for the same
  // object are harmless.
  static ObjectRecord& At(Kind kind, qint32 index) {
    while (High(kind) < index) ObjectList << ObjectKey(kind, Store(kind).Append());
    return Objects(kind)[size_t(index)];
  }
};

TEST_F(AnalysisRowsTest, SummariesOfTheRows) {
  // A zero intercept drops the constant and a zero slope drops the X term, leaving "Y = 5.000".
  // Large slopes are written out in full, without an exponent.
  const struct {
    double m, c;
    const char* text;
  } lines[] = {{2, -3, "   Y = 2.000*X-3.000"}, {2, 0, "   Y = 2.000*X"}, {0, 5, "   Y = 5.000"},
               {20000, 1, "   Y = 20000.000*X+1.000"}, {10000, 1, "   Y = 10000.000*X+1.000"}};
  for (qint32 i = 0; i < qint32(std::size(lines)); ++i) {
    At(Kind::GTE, i).Set(TGerade::Slope, lines[i].m);
    At(Kind::GTE, i).Set(TGerade::Intercept, lines[i].c);
    EXPECT_EQ(DescribeObjectTexts(ObjectKey(Kind::GTE, i), ListRowVariant::E).details, lines[i].text) << i;
  }
  ObjectRecord& kko = At(Kind::KKO, 0);
  // The equation shows minus twice the centre: -1 becomes +2.000*X and 2 becomes -4.000*Y. The
  // constant 4 is printed unchanged on the right.
  kko.Set(TKreis::EquationCentreX, -1.0);
  kko.Set(TKreis::EquationCentreY, 2.0);
  kko.Set(TKreis::EquationConstant, 4.0);
  EXPECT_EQ(DescribeObjectTexts("KKO-0", ListRowVariant::E).details, "   K : X^2 + Y^2 + 2.000*X - 4.000*Y = 4.000");
  // SegmentHigh is the highest index counted from 0, so 4 means five lines, whereas the polygon's
  // PointCount of 4 below gives four.
  At(Kind::LFO, 0).Set(TLinienfolge::SegmentHigh, 4);
  EXPECT_EQ(DescribeObjectTexts("LFO-0", ListRowVariant::E).details, "  Count of lines: 5");
  At(Kind::POL, 0).Set(TPoly::PointCount, 4);
  EXPECT_EQ(DescribeObjectTexts("POL-0", ListRowVariant::E).details, "  Count of lines: 4");
  // The size is rounded to a whole number in the row, 2.6 to 3.
  At(Kind::PKT, 0).Set(TPunkt::PointSize, 2.6);
  EXPECT_EQ(DescribeObjectTexts("PKT-0", ListRowVariant::E).details, "   P (0.000/0.000)   rp = 3");
  const struct {
    const char* key;
    const char* title;
  } titles[] = {{"KDP-0", "Circle (3 Pt.) No. 0  (CP-0)"},
                {"GHE-0", "Horizontal line No. 0  (HL-0)"},
                {"BHO-0", "Horizontal range No. 0  (HR-0)"},
                {"BVE-0", "Vertical range No. 0  (VR-0)"},
                {"TEE-0", "Text No. 0  (TE-0)"},
                {"GPE-0", "2P-Line No. 0  (LP-0)"}};
  for (const auto& t : titles) {
    Kind kind;
    // `kind` has no value until KindOfCode succeeds, so a failure must end the test before At uses
    // it.
    ASSERT_TRUE(KindOfCode(QString::fromLatin1(t.key).left(3), &kind));
    At(kind, 0);
    const ListRowTexts texts = DescribeObjectTexts(QString::fromLatin1(t.key), ListRowVariant::E);
    EXPECT_TRUE(texts.painted) << t.key;
    EXPECT_EQ(texts.title, t.title);
  }
}

// The ink of a row between two columns.
bool RowInk(const QString& key, int from, int to) {
  // Wider than the item image, since the row's details are looked for from column 250 on.
  QImage image(600, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    Canvas canvas(&image);
    canvas.Brush.Color = clWhite;
    canvas.Brush.Style = GdiBrushStyle::Solid;
    DescribeObject(canvas, QRect(0, 0, 600, kHeight), 0, key, ListRowVariant::E);
  }
  return !Ink(image, from, to).empty();
}

TEST_F(AnalysisRowsTest, ACircleFromADialogIsMarkedLeftOfItsTitleWhileAuxiliaryLinesAreShown) {
  At(Kind::KRE, 0).Set(TKreis::IsOriginal, quint8(1));
  At(Kind::KRE, 1).Set(TKreis::IsOriginal, quint8(0));
  At(Kind::TEE, 0);
  AuxLinesVisible = 1;
  const ListRowTexts original = DescribeObjectTexts("KRE-0", ListRowVariant::E);
  ASSERT_EQ(original.markers.size(), 1u);
  EXPECT_EQ(original.markers[0].text, " U");
  // The offset counts leftwards from the title's start, which puts the marker at column 60. The
  // ink checks below therefore look at columns 60 to 87.
  EXPECT_EQ(ListTitleStart(ListRowVariant::E) - original.markers[0].offset, 60);
  EXPECT_TRUE(RowInk("KRE-0", 60, 88));
  EXPECT_FALSE(RowInk("KRE-1", 60, 88)) << "a transformed object is not marked";
  EXPECT_TRUE(DescribeObjectTexts("TEE-0", ListRowVariant::E).markers.empty());
  // With auxiliary lines off the marker entry stays in the list but its text is a blank, so index
  // 0 remains valid and nothing is painted there.
  AuxLinesVisible = 0;
  EXPECT_EQ(DescribeObjectTexts("KRE-0", ListRowVariant::E).markers[0].text, " ");
  EXPECT_FALSE(RowInk("KRE-0", 60, 88));
  // Title and details must still be painted, otherwise an entirely empty row would also satisfy
  // the check before.
  EXPECT_TRUE(RowInk("KRE-0", 90, 240));
  EXPECT_TRUE(RowInk("KRE-0", 250, 600));
}

}  // namespace
}  // namespace kv
