/*
 * Checks drawing helpers by letting them paint into small in-memory images and comparing the
 * pixels with values worked out by hand or drawn a second way. Exact shapes are compared over the
 * whole image, so stray ink fails as well as missing ink; text is measured by its ink box, its
 * pixel count or its distance from the letter outlines. The swatches and gradients depend on
 * global styles and a global screen source, which the fixture puts back or resets after each test.
 */
#include "core/canvas_helpers.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionViewItem>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "core/style_sections.h"
#include "platform/screen_info.h"

namespace kv {
namespace {

// Written as 0xAARRGGBB with full alpha, because QImage::pixel returns opaque values for RGB32
// images and the comparisons take in all four bytes.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kGrey = 0xFF808080;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kGreen = 0xFF00FF00;

QImage FilledImage(int w, int h, QRgb fill = kWhite) {
  QImage image(w, h, QImage::Format_RGB32);
  // A new QImage has uninitialised memory, so without the fill the pixels a helper leaves alone
  // would be random.
  image.fill(fill);
  return image;
}

// Counts the pixels that differ from expected(x, y), so 0 means the whole image is as wanted. An
// image without pixels also gives 0, so this says nothing about its size.
int Mismatches(const QImage& image, const std::function<QRgb(int, int)>& expected) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) != expected(x, y);
  }
  return count;
}

class CanvasHelpers : public ::testing::Test {
 protected:
  void SetUp() override {
    // The globals are copied before anything changes them; TearDown writes the copies back so that
    // no test sees another's styles.
    saved_styles_ = SectionStyles;
    saved_section_ = ActiveSection;
    ActiveSection = 17;
  }
  void TearDown() override {
    SectionStyles = saved_styles_;
    ActiveSection = saved_section_;
    // The source is reset to an empty one, not restored, so a screen depth chosen in one test
    // doesn't last into the next.
    SetScreenInfoSource({});
  }
  // Sets up one entry of the active section, always in red, which is why the swatch tests look for
  // kRed. The entry indexes the arrays directly, so it has to be a valid one; the out-of-range
  // numbers are given to the drawing function only.
  static void SetEntry(int entry, std::uint8_t style, bool bold) {
    ActiveStyle().Colours[entry] = FromQColor(QColor(kRed));
    ActiveStyle().Styles[entry] = style;
    ActiveStyle().Bold[entry] = bold;
  }
  static void UseScreenDepth(int bits) {
    // Captures bits by value because the source is called later, after this function has returned.
    SetScreenInfoSource([bits] {
      ScreenInfo info;
      info.bitsPerPixel = bits;
      return info;
    });
  }

 private:
  std::array<TSectionStyle, kSectionStyleCount> saved_styles_;
  std::uint8_t saved_section_ = 0;
};

struct Piece {
  int row, from, to;  // pixels from..to-1
};

TEST_F(CanvasHelpers, LineStyleSwatchDrawsThePiecesOfEachStyle) {
  struct Case {
    std::uint8_t style;
    bool bold;
    QList<Piece> pieces;
  };
  // On the 52 pixel wide image a line runs from x 4 to 45. Bold adds rows 6 and 9 to style 0, but
  // style 1 keeps to rows 7 and 8 even when bold. In style 3 the two rows differ by a pixel at two
  // piece ends, and style 7 expects no line at all.
  const QList<Case> cases = {
      {0, false, {{7, 4, 46}, {8, 4, 46}}},
      {0, true, {{6, 4, 46}, {7, 4, 46}, {8, 4, 46}, {9, 4, 46}}},
      {1, true, {{7, 4, 16}, {7, 19, 31}, {7, 34, 46}, {8, 4, 16}, {8, 19, 31}, {8, 34, 46}}},
      {2,
       false,
       {{7, 4, 10},
        {7, 16, 22},
        {7, 28, 34},
        {7, 40, 46},
        {8, 4, 10},
        {8, 16, 22},
        {8, 28, 34},
        {8, 40, 46}}},
      {3,
       false,
       {{7, 5, 18},
        {7, 21, 23},
        {7, 27, 39},
        {7, 42, 45},
        {8, 5, 17},
        {8, 21, 23},
        {8, 27, 39},
        {8, 43, 45}}},
      {7, true, {}},
  };
  for (const Case& c : cases) {
    SetEntry(5, c.style, c.bold);
    // Starts grey, so the white expected around the line can only come from the swatch's own
    // background.
    QImage image = FilledImage(52, 16, kGrey);
    DrawLineStyleSwatch(image, 5);
    EXPECT_EQ(Mismatches(image,
                         [&](int x, int y) {
                           for (const Piece& piece : c.pieces) {
                             if (y == piece.row && x >= piece.from && x < piece.to) return kRed;
                           }
                           return kWhite;
                         }),
              0)
        << int(c.style) << " bold " << c.bold;
  }
}

TEST_F(CanvasHelpers, LineStyleSwatchOutsideTheEntriesShowsOnlyTheBackground) {
  // Gives entry 1 a thick red line, so that an entry 0 wrongly taken as the nearest valid one
  // would show up as red pixels.
  SetEntry(1, 0, true);
  for (int entry : {0, 25, -3, 300}) {
    QImage image = FilledImage(50, 16, kGrey);
    DrawLineStyleSwatch(image, entry);
    EXPECT_EQ(Mismatches(image, [](int, int) { return kWhite; }), 0) << entry;
  }
  QImage empty;
  DrawLineStyleSwatch(empty, 1);
  EXPECT_TRUE(empty.isNull());
}

TEST_F(CanvasHelpers, LineStyleSwatchOnALabelIsTransparentAroundTheLine) {
  SetEntry(24, 0, false);
  QLabel label;
  label.resize(49, 17);
  DrawLineStyleSwatch(&label, 24);
  const QImage shown = label.pixmap().toImage();
  // Stops the test on a wrong size, since the pixel reads below need coordinates inside the image.
  ASSERT_EQ(shown.size(), QSize(49, 17));
  EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
  EXPECT_EQ(shown.pixel(4, 7), kRed);
  EXPECT_EQ(qAlpha(shown.pixel(46, 7)), 0);
  DrawLineStyleSwatch(static_cast<QLabel*>(nullptr), 24);  // nothing to draw on
}

// Draws one item of 80 x 16 at (0, 20) on a larger grey image, so paint outside the item shows
// against the grey. The blue pen is what the line should be drawn with; a given background selects
// the coloured variant.
QImage PenItem(int style, std::optional<TColor> background = std::nullopt) {
  QImage image = FilledImage(100, 50, kGrey);
  QPainter p(&image);
  p.setPen(QColor(kBlue));
  const QRect item(0, 20, 80, 16);
  if (background) {
    DrawColouredPenStyleItem(p, *background, style, item);
  } else {
    DrawPenStyleItem(p, style, item);
  }
  return image;
}

TEST_F(CanvasHelpers, PenStyleItemsDrawTheirRowsOnWhite) {
  struct Case {
    int style;
    int rows;
    QList<int> inkRuns;  // alternate inked and blank runs along row 26 from x 6
  };
  // The runs of each case add up to 69, the pixels from x 6 to 74. Style 1, for example, has 18 +
  // 6 + 18 + 6 + 18 + 3 = 69, its last gap cut short by the end of the line. Style 4 is solid like
  // style 0 but has three rows, 26 to 28.
  const QList<Case> cases = {
      {0, 2, {69}},
      {1, 2, {18, 6, 18, 6, 18, 3}},
      {2, 2, {9, 6, 3, 6, 9, 6, 3, 6, 9, 6, 3, 3}},
      {3, 2, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0}},
      {4, 3, {69}},
  };
  for (const Case& c : cases) {
    const QImage image = PenItem(c.style);
    QList<bool> expectedRow;
    bool ink = true;
    for (int run : c.inkRuns) {
      for (int i = 0; i < run; ++i) expectedRow << ink;
      ink = !ink;
    }
    // Keeps expectedRow[x - 6] below in range: x from 6 to 74 gives indexes 0 to 68.
    ASSERT_EQ(expectedRow.size(), 69) << c.style;
    EXPECT_EQ(Mismatches(image,
                         [&](int x, int y) {
                           if (x >= 80 || y < 20 || y >= 36) return kGrey;
                           if (y >= 26 && y < 26 + c.rows && x >= 6 && x < 75 && expectedRow[x - 6])
                             return kBlue;
                           return kWhite;
                         }),
              0)
        << c.style;
  }
}

TEST_F(CanvasHelpers, PenStyleItemBeyondTheStylesOnlyFillsTheItem) {
  for (int style : {5, 9, -1}) {
    EXPECT_EQ(
        Mismatches(PenItem(style), [](int x, int y) { return x < 80 && y >= 20 && y < 36 ? kWhite : kGrey; }),
        0)
        << style;
  }
  // The coloured variant fills with its colour.
  const QImage coloured = PenItem(0, FromQColor(QColor(kGreen)));
  // (2, 22) lies in the margin and shows the fill; (6, 26) is the line's first pixel and still has
  // the pen's colour.
  EXPECT_EQ(coloured.pixel(2, 22), kGreen);
  EXPECT_EQ(coloured.pixel(6, 26), kBlue);
}

QImage BrushItem(int style, const QBrush& brush) {
  QImage image = FilledImage(60, 30);
  QPainter p(&image);
  p.setPen(QColor(kBlue));
  p.setBrush(brush);
  DrawBrushStyleItem(p, style, QRect(0, 0, 60, 30));
  return image;
}

TEST_F(CanvasHelpers, BrushStyleItemFillsTheInsetRectangle) {
  // The brush comes in with a dense pattern, yet the inside is expected to be plain red: style 0
  // replaces the pattern and keeps the colour.
  const QImage solid = BrushItem(0, QBrush(QColor(kRed), Qt::Dense4Pattern));
  // Outline on the inset rectangle (3, 3)..(57, 27), brush colour inside, the margin untouched.
  EXPECT_EQ(Mismatches(solid,
                       [](int x, int y) {
                         if (x < 3 || x > 57 || y < 3 || y > 27) return kWhite;
                         return x == 3 || x == 57 || y == 3 || y == 27 ? kBlue : kRed;
                       }),
            0);
  // Style 3 rises to the right: along a hatch line the next pixel is up and to the right.
  const QImage rising = BrushItem(3, QBrush(QColor(kRed)));
  int rises = 0, falls = 0;
  // The scanned area stays clear of the outline, so the diagonal neighbours read at x + 1 and y -
  // 1 or y + 1 are inside the hatching too.
  for (int y = 6; y < 24; ++y) {
    for (int x = 6; x < 50; ++x) {
      if (rising.pixel(x, y) != kRed) continue;
      rises += rising.pixel(x + 1, y - 1) == kRed;
      falls += rising.pixel(x + 1, y + 1) == kRed;
    }
  }
  EXPECT_GT(rises, 50);
  EXPECT_EQ(falls, 0);
}

TEST_F(CanvasHelpers, BrushStyleItemBeyondTheStylesKeepsThePaintersBrush) {
  // Style 7 must leave the cross pattern as passed in, which is then the same picture as style 5
  // makes from a solid brush.
  const QImage kept = BrushItem(7, QBrush(QColor(kRed), Qt::CrossPattern));
  const QImage cross = BrushItem(5, QBrush(QColor(kRed)));
  EXPECT_EQ(Mismatches(kept, [&](int x, int y) { return cross.pixel(x, y); }), 0);
  const QImage plain = BrushItem(12, QBrush(QColor(kGreen)));
  EXPECT_EQ(plain.pixel(30, 15), kGreen);
}

TEST_F(CanvasHelpers, StyleItemDelegateDrawsListItemsAndTheClosedField) {
  QComboBox box;
  // The texts are empty, so the only ink can come from the delegate; the row number serves as the
  // style.
  box.addItems({"", "", "", "", ""});
  box.resize(120, 24);
  StyleItemDelegate* delegate = InstallStyleItemDelegate(&box, StyleItemKind::Pen);
  ASSERT_NE(delegate, nullptr);
  EXPECT_EQ(box.itemDelegate(), delegate);

  QImage item = FilledImage(100, 16, kGrey);
  {
    QPainter p(&item);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 100, 16);
    delegate->paint(&p, option, box.model()->index(1, 0));
  }
  QImage expected = FilledImage(100, 16, kGrey);
  {
    QPainter p(&expected);
    p.setPen(Qt::black);
    DrawPenStyleItem(p, 1, QRect(0, 0, 100, 16));
  }
  EXPECT_EQ(Mismatches(item, [&](int x, int y) { return expected.pixel(x, y); }), 0);

  // The closed box shows its current item: a solid black line in the field.
  box.setCurrentIndex(4);
  const QImage closed = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  int black = 0;
  for (int y = 0; y < closed.height(); ++y) {
    for (int x = 10; x < 60; ++x) black += closed.pixel(x, y) == 0xFF000000;
  }
  // The item in row 4 has three rows of line. Of the 50 columns counted, 40 per row are enough,
  // which leaves room for the field's margins.
  EXPECT_GE(black, 3 * 40);
  // Index -1 means no current item, so the closed field has to be painted without a style to draw.
  box.setCurrentIndex(-1);
  EXPECT_FALSE(box.grab().isNull());
  EXPECT_EQ(InstallStyleItemDelegate(nullptr, StyleItemKind::Brush), nullptr);
}

TEST_F(CanvasHelpers, RotatedEllipsePointsStartAtTheLeftVertex) {
  // The arguments after the count are the centre (50, 40), the half axes 30 and 10, and the angle.
  // Point 0 is at 50 - 30 = 20, and with 100 points to a turn, index 25 is a quarter turn on, at
  // 40 + 10 = 50.
  const auto flat = RotatedEllipsePoints(100, 50, 40, 30, 10, 0);
  EXPECT_EQ(flat[0], QPoint(20, 40));
  EXPECT_EQ(flat[25], QPoint(50, 50));  // a quarter turn: the lower vertex on the screen
  EXPECT_EQ(flat[50], QPoint(80, 40));
  EXPECT_EQ(flat[75], QPoint(50, 30));
  // Turned by a right angle the first corner lies below the centre, A away.
  const auto turned = RotatedEllipsePoints(100, 50, 40, 30, 10, std::numbers::pi / 2);
  EXPECT_EQ(turned[0], QPoint(50, 70));
  // Halves go to the even neighbour.
  EXPECT_EQ(RotatedEllipsePoints(100, 10.5, 3.5, 0, 0, 0)[0], QPoint(10, 4));
  EXPECT_EQ(RotatedEllipsePoints(100, 11.5, 2.5, 0, 0, 0)[0], QPoint(12, 2));
  // N outside 99..200 is taken at the nearest end, so the 100 corners never run past the points.
  EXPECT_EQ(RotatedEllipsePoints(3, 50, 40, 30, 10, 0), RotatedEllipsePoints(99, 50, 40, 30, 10, 0));
  EXPECT_EQ(RotatedEllipsePoints(100000, 50, 40, 30, 10, 0), RotatedEllipsePoints(200, 50, 40, 30, 10, 0));
  // With 200 points to a turn the quarter lies at index 50, not 25.
  EXPECT_EQ(RotatedEllipsePoints(200, 50, 40, 30, 10, 0)[50], QPoint(50, 50));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Converting a NaN or a value beyond int's range to int is undefined in C++. The NaN is expected
  // to come out as 0; for 1e300 the call only has to return.
  EXPECT_EQ(RotatedEllipsePoints(100, nan, 1e300, 1, 1, 0)[0].x(), 0);
}

TEST_F(CanvasHelpers, RotatedEllipseIsDrawnWithPenAndBrush) {
  QImage image = FilledImage(100, 80);
  {
    QPainter p(&image);
    p.setPen(QColor(kBlue));
    p.setBrush(QColor(kRed));
    DrawRotatedEllipse(100, p, 50, 40, 30, 10, 0);
  }
  EXPECT_EQ(image.pixel(50, 40), kRed);
  EXPECT_EQ(image.pixel(20, 40), kBlue);
  EXPECT_EQ(image.pixel(50, 30), kBlue);
  EXPECT_EQ(image.pixel(50, 25), kWhite);
  EXPECT_EQ(image.pixel(15, 40), kWhite);
}

// Row 99 falls in band 99 / height, rounded down. At 32 bits that is 99 / 2 = 49, so blue is 255 *
// 49 / 100 = 124 and red 255 - 124 = 131. At 4 bits it is 99 / 26 = 3, giving blue 191 and red 64.
// The division comes before the subtraction, so red is rounded up.
TEST_F(CanvasHelpers, GradientFillUsesBandsByScreenDepth) {
  struct Case {
    int bits;
    int bandHeight;
    QRgb bottom;  // the colour of row 99
  };
  // From red to blue: row 99 lies in band 49 (32 bits, 49 %), 33 (8 bits, 66 %) or 3 (4 bits, 75 %).
  const QList<Case> cases = {
      {32, 2, qRgb(255 - 255 * 49 / 100, 0, 255 * 49 / 100)},
      {8, 3, qRgb(255 - 255 * 66 / 100, 0, 255 * 66 / 100)},
      {4, 26, qRgb(255 - 255 * 75 / 100, 0, 255 * 75 / 100)},
  };
  for (const Case& c : cases) {
    UseScreenDepth(c.bits);
    QImage image = FilledImage(20, 100);
    GradientFill(image, FromQColor(QColor(kRed)), FromQColor(QColor(kBlue)));
    EXPECT_EQ(image.pixel(0, 0), kRed) << c.bits;
    // The last row of the first band still has the pure start colour, and the next row must not;
    // together they fix the band height.
    EXPECT_EQ(image.pixel(19, c.bandHeight - 1), kRed) << c.bits;
    EXPECT_NE(image.pixel(0, c.bandHeight), kRed) << c.bits;
    EXPECT_EQ(image.pixel(0, 99), c.bottom) << c.bits;
    EXPECT_EQ(image.pixel(19, 99), c.bottom) << c.bits;
  }
}

TEST_F(CanvasHelpers, GradientFillCopesWithOddBitmaps) {
  UseScreenDepth(32);
  QImage tall = FilledImage(4, 1000);  // 250 bands of 5 pixels
  // Both ends are the same blue, so this only asks whether the bands reach the last row.
  GradientFill(tall, FromQColor(QColor(kBlue)), FromQColor(QColor(kBlue)));
  EXPECT_EQ(tall.pixel(3, 999), kBlue);
  QImage one = FilledImage(3, 1);
  GradientFill(one, FromQColor(QColor(kGreen)), FromQColor(QColor(kRed)));
  EXPECT_EQ(one.pixel(2, 0), kGreen);
  QImage empty;
  GradientFill(empty, 0, 0);
  EXPECT_TRUE(empty.isNull());
  QImage palette(10, 10, QImage::Format_Indexed8);
  // The image needs an entry in its colour table before fill(0) can refer to it. QPainter can't
  // paint on an indexed image, so the red read below shows that the gradient reaches this format
  // too.
  palette.setColorCount(1);
  palette.fill(0);
  GradientFill(palette, FromQColor(QColor(kRed)), FromQColor(QColor(kBlue)));
  EXPECT_EQ(palette.pixel(0, 0), kRed);
}

struct Ink {
  QRect box;
  int pixels = 0;
  int penColoured = 0;
};

// Draws the text and gathers its dark pixels: their bounding box, their number, and how many have
// exactly the pen's blue.
Ink TextInk(int angle, int height, bool bold, const QString& text, int x = 100, int y = 150) {
  QImage image = FilledImage(300, 300);
  {
    QPainter p(&image);
    QFont font("DejaVu Sans", 8);
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.setPen(QColor(kBlue));
    // The red brush is a trap: its grey value is 87, so a background filled with it would count as
    // ink but not as pen-coloured, and the two counts would part.
    p.setBrush(QColor(kRed));
    DrawRotatedText(p, x, y, angle, height, bold, text);
  }
  Ink ink;
  for (int py = 0; py < image.height(); ++py) {
    for (int px = 0; px < image.width(); ++px) {
      if (qGray(image.pixel(px, py)) > 128) continue;  // a smoothed edge's light pixels are no ink
      // Uniting with the initial null rectangle gives the other one, so the first ink pixel starts
      // the box.
      ink.box |= QRect(px, py, 1, 1);
      ++ink.pixels;
      ink.penColoured += image.pixel(px, py) == kBlue;
    }
  }
  return ink;
}

// The point (100, 150) is the top left corner of the level text's cell. At 90 degrees the text
// runs up from it with the cell to its right, at -90 down with the cell to its left. The 26 pixels
// allowed across are more than the height of 20 because a cell is taller than its characters.
TEST_F(CanvasHelpers, RotatedTextAtNinetyDegreesWritesUpwards) {
  const Ink flat = TextInk(0, 20, false, "Hello World");
  EXPECT_GE(flat.box.left(), 100);
  EXPECT_GE(flat.box.top(), 150);
  EXPECT_LE(flat.box.bottom(), 150 + 26);
  EXPECT_GT(flat.box.width(), 3 * flat.box.height());
  EXPECT_EQ(flat.penColoured, flat.pixels);  // pen colour, transparent background, level text unsmoothed

  const Ink up = TextInk(90, 20, false, "Hello World");
  EXPECT_LE(up.box.bottom(), 150);  // ink above the reference point
  EXPECT_LT(up.box.top(), 150 - 80);
  EXPECT_GE(up.box.left(), 100);  // the cell lies to the right of the point
  EXPECT_LE(up.box.right(), 100 + 26);
  EXPECT_GT(up.box.height(), 3 * up.box.width());
  EXPECT_NEAR(up.pixels, flat.pixels, flat.pixels / 5);  // the same glyphs, turned and smoothed

  const Ink down = TextInk(-90, 20, false, "Hello World");
  EXPECT_GE(down.box.top(), 150);
  EXPECT_LE(down.box.right(), 100);
}

TEST_F(CanvasHelpers, RotatedTextHeightWeightAndEmptyText) {
  EXPECT_EQ(TextInk(0, 20, false, "").pixels, 0);
  const Ink normal = TextInk(0, 20, false, "HHHH");
  const Ink bold = TextInk(0, 20, true, "HHHH");
  EXPECT_GT(bold.pixels, normal.pixels);
  // The character height in pixels: the capital H is about 0.73 of it in DejaVu Sans.
  EXPECT_NEAR(TextInk(0, 40, false, "H").box.height(), 29, 2);
  // A negative height gives the cell height, so the letters come out smaller.
  EXPECT_LT(TextInk(0, -40, false, "H").box.height(), 29 - 2);
  EXPECT_NO_FATAL_FAILURE(TextInk(45, 100000, true, "H"));  // held to a drawable size
}

// How far the ink of `image` strays from `outline`'s: the darkness of each pixel against the share of it
// the outline covers, summed and divided by the outline's ink.
double OutlineError(const QImage& image, const QImage& outline) {
  // 0 means the same ink everywhere and 1 is what a blank image gets, since everything wanted is
  // then missing. Ink in the wrong place counts twice, once as missing and once as extra. Both
  // images must have the same size, and the outline must have some ink to divide by.
  double error = 0, ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const double want = (255 - qGray(outline.pixel(x, y))) / 255.0;
      error += std::abs((255 - qGray(image.pixel(x, y))) / 255.0 - want);
      ink += want;
    }
  return error / ink;
}

// A turned text (the slanted length of a measured line) follows the outlines of its letters: turned
// glyphs get no hinting, and unsmoothed their strokes lost and doubled pixels ("13.000" read "J3.000").
TEST_F(CanvasHelpers, TurnedTextFollowsTheOutlinesOfItsLetters) {
  struct Case {
    int angle, height;
    bool bold;
    const char* text;
  };
  for (const Case& c : {Case{30, 10, true, "13.000"}, Case{-20, 10, true, "13.000"}, Case{45, 10, false, "2.500"},
                        Case{60, 10, true, "J1"}, Case{135, 13, true, "(4.5)"}}) {
    SCOPED_TRACE(std::to_string(c.angle) + " " + c.text);
    QImage turned = FilledImage(200, 200), outline = FilledImage(200, 200);
    QFont font("DejaVu Sans Condensed", 8);
    font.setStyleStrategy(QFont::NoAntialias);
    {
      QPainter p(&turned);
      p.setFont(font);
      p.setPen(Qt::black);
      DrawRotatedText(p, 100, 100, c.angle, c.height, c.bold, QString::fromLatin1(c.text));
    }
    // The helper got the 8 point font and set height and weight from its arguments; for the
    // outline the same is done here by hand.
    font.setPixelSize(c.height);
    font.setBold(c.bold);
    QPainterPath letters;
    // addText places the baseline, so moving down by the ascent puts the top of the cell at the
    // reference point, where DrawRotatedText has it.
    letters.addText(QPointF(0, QFontMetrics(font).ascent()), font, QString::fromLatin1(c.text));
    QPainter p(&outline);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(100, 100);
    // QPainter turns clockwise for positive angles, while the helper's angles run anticlockwise.
    // Translating first makes the turn go round the point (100, 100).
    p.rotate(-c.angle);
    p.fillPath(letters, Qt::black);
    // This painter is still in scope when the image is read, so it is ended by hand.
    p.end();
    EXPECT_LT(OutlineError(turned, outline), 0.5);  // unsmoothed: 0.64 ... 0.91
  }
}

}  // namespace
}  // namespace kv
