/*
 * Checks the texts, markers and pixels of the rows in the object listing for the different row
 * variants. Some tests read a row as data through DescribeObjectTexts and compare strings; the
 * others draw it with DescribeObject into a QImage and count pixels. A row finds its object by a
 * key such as "KRE-0", so the tests first fill the shared per-kind stores through At. Those stores
 * and the decimal separator are global, so the fixture resets both before and after each test, and
 * loops that need fresh objects reset again in each pass.
 */
#include "objects2d/listing/object_list_rows.h"
#include "platform/fonts.h"

#include <gtest/gtest.h>

#include <QImage>

#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "core/shared_state.h"
#include "graph2d/graph_state.h"
#include "objects2d/model/object_state.h"

namespace kv {
namespace {

using V = ListRowVariant;

class ObjectListRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    DecimalComma = false;
  }
  void TearDown() override {
    DecimalComma = false;
    ResetSharedState();
  }
  // Appends objects of the kind up to `index` and returns the last.
  static ObjectRecord& At(Kind kind, qint32 index) {
    while (High(kind) < index) ObjectList << ObjectKey(kind, Store(kind).Append());
    // High(kind) is the last index in use, so At(Kind::BHO, 2) on an empty store appends 0, 1 and
    // 2, each with its own key in ObjectList. Asking for an index that already exists appends
    // nothing and returns the same object, which lets the tests set one field per call.
    return Objects(kind)[size_t(index)];
  }
};

// A null title or details means that this text is not compared, not that it is expected to be
// empty.
struct ListRowCase {
  const char* key;
  V variant;
  const char* title;
  const char* details;
};

TEST_F(ObjectListRowsTest, TitlesAndDetailsOfTheKinds) {
  ObjectRecord& circle = At(Kind::KRE, 0);
  circle.Set(TKreis::CentreX, 1.5);
  circle.Set(TKreis::CentreY, -2.0);
  circle.Set(TKreis::Radius, 3.0);
  At(Kind::BHO, 2).Set(TRange::Y1, -1.0);
  At(Kind::BHO, 2).Set(TRange::Y2, 0.25);
  // The GTE objects cover the forms of the line equation. An object with only an intercept prints
  // no X term, one with only a slope prints no constant, and a negative intercept brings its own
  // minus, so -1.0 gives "2.000*X-1.000" and not "+-1.000".
  At(Kind::GTE, 0).Set(TGerade::Intercept, 3.0);
  At(Kind::GTE, 1).Set(TGerade::Slope, 20000.0);
  At(Kind::GTE, 1).Set(TGerade::Intercept, 3.0);
  At(Kind::GTE, 2).Set(TGerade::Slope, 0.5);
  At(Kind::GTE, 3).Set(TGerade::Slope, 2.0);
  At(Kind::GTE, 3).Set(TGerade::Intercept, -1.0);
  At(Kind::GTE, 4).Set(TGerade::Slope, 10000.0);
  At(Kind::GTE, 4).Set(TGerade::Intercept, 1.0);
  // With three decimals this slope would read 0.000, so the row is expected to show 0.00001
  // instead.
  At(Kind::GTE, 5).Set(TGerade::Slope, 1e-5);
  At(Kind::GTE, 5).Set(TGerade::Intercept, 1.0);
  At(Kind::GTE, 6).Set(TGerade::Intercept, 1e10);  // a vertical line after a map
  At(Kind::GTE, 6).Set(TGerade::X1, 2.5);
  // LastIndex counts from zero, so 4 gives "Count of lines: 5", while the PointCount of the POL
  // object below is printed as it is.
  At(Kind::LFO, 0).Set(TLinienfolge::LastIndex, 4);
  At(Kind::POL, 0).Set(TPoly::PointCount, 4);
  ObjectRecord& hexagon = At(Kind::VIE, 0);
  hexagon.Set(TVieleck::EdgeCount, 6.0);
  hexagon.Set(TVieleck::Radius, 2.0);
  ObjectRecord& kko = At(Kind::KKO, 0);
  // The row shows the expanded equation, whose linear terms are -2 times the centre: -1.0 becomes
  // "+ 2.000*X" and 1.5 becomes "- 3.000*Y". The constant 4.0 is printed unchanged on the right
  // side.
  kko.Set(TKreis::FormCentreX, -1.0);
  kko.Set(TKreis::FormCentreY, 1.5);
  kko.Set(TKreis::FormConstant, 4.0);
  At(Kind::PUF, 3).Set(TPunktFolge::PointCount, 7);
  // The row prints this as a whole number, and 2.5 has to come out as 2, not 3.
  At(Kind::PUF, 3).Set(TPunktFolge::Diameter, 2.5);
  At(Kind::KRS, 0).Set(TKreisAbschnitt::Height, 0.5);
  At(Kind::TME, 0).Set(TTextField::X, 1.0);

  const ListRowCase cases[] = {
      {"KRE-0", V::C, "Circle No. 0  (CM-0)", "   M (1.500/-2.000)   r = 3.000"},
      {"KRE-0", V::A, "Circle No. 0  (CM-0)", "   M (1.500/-2.000)   r = 3.000"},
      {"BHO-2", V::A, "Horizontal range No. 2  (HR-2)", "   Y1 = -1.000   Y2 = 0.250"},
      {"BHO-2", V::B, "Horizontal range No. 2  (HR-2)", nullptr},
      {"BHO-2", V::C, "Hor. range No. 2  (HR-2)", nullptr},
      {"BHO-2", V::D, "Horizontal range No. 2  (HR-2)", nullptr},
      {"GTE-0", V::C, "Straight line No. 0  (SS-0)", "   Y = 3.000"},
      {"GTE-1", V::C, nullptr, "   Y = 20000.000*X+3.000"},
      {"GTE-2", V::D, nullptr, "   Y = 0.500*X"},
      {"GTE-3", V::D, nullptr, "   Y = 2.000*X-1.000"},
      {"GTE-4", V::D, nullptr, "   Y = 10000.000*X+1.000"},
      {"GTE-5", V::D, nullptr, "   Y = 0.00001*X+1.000"},
      {"GTE-6", V::D, nullptr, "   X = 2.500"},
      {"LFO-0", V::C, "Series of lines No. 0  (SL-0)", "  Count of lines: 5"},
      {"POL-0", V::C, nullptr, "  Count of lines: 4"},
      {"VIE-0", V::C, "Polygon No. 0  (PG-0)", "   M (0.000/0.000)   n = 6   r = 2.000   alpha = 0.000°"},
      {"KKO-0", V::A, "Circle (coord.) No. 0  (CC-0)", "   K : X^2 + Y^2 + 2.000*X - 3.000*Y = 4.000"},
      {"KKO-0", V::C, nullptr, "   C : X^2 + Y^2 + 2.000*X - 3.000*Y = 4.000"},
      {"PUF-3", V::B, "Series of points No. 3  (PS-3)", "  Count of points: 7   rp = 2"},
      {"KRS-0", V::D, "Circle segment No. 0  (CG-0)",
       "   M (0.000/0.000)   r = 0.000   h = 0.500  gamma = 0.000°  alpha = 0.000°"},
      {"TME-0", V::C, "Text field No. 0  (TF-0)", "   P (1.000/0.000)"},
  };
  for (const ListRowCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(int(c.variant)));
    const ListRowTexts texts = DescribeObjectTexts(QString::fromLatin1(c.key), c.variant);
    ASSERT_TRUE(texts.painted);
    if (c.title) {
      EXPECT_EQ(texts.title, QString::fromLatin1(c.title));
    }
    if (c.details) {
      // The degree sign takes two bytes in UTF-8, so reading the expected text as Latin-1 would
      // produce two characters and never match.
      EXPECT_EQ(texts.details, QString::fromUtf8(c.details));
    }
  }
  // The separator is read when the texts are made, so the same stored circle now shows commas
  // without being touched.
  DecimalComma = true;
  EXPECT_EQ(DescribeObjectTexts("KRE-0", V::C).details, "   M (1,500/-2,000)   r = 3,000");
}

TEST_F(ObjectListRowsTest, VariantsLeaveSomeKindsBlank) {
  for (Kind kind : {Kind::TEE, Kind::TME, Kind::GPE, Kind::GTE, Kind::GHE}) At(kind, 0);
  for (const char* key : {"TEE-0", "TME-0", "GPE-0", "GTE-0"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(DescribeObjectTexts(key, V::A).painted);
    EXPECT_FALSE(DescribeObjectTexts(key, V::B).painted);
    EXPECT_TRUE(DescribeObjectTexts(key, V::C).painted);
    EXPECT_TRUE(DescribeObjectTexts(key, V::D).painted);
  }
  EXPECT_TRUE(DescribeObjectTexts("GHE-0", V::A).painted);
  // With auxiliary lines on, variant B leaves the GHE row blank while variant C still paints it.
  AuxLinesVisible = 1;
  EXPECT_FALSE(DescribeObjectTexts("GHE-0", V::B).painted);
  EXPECT_TRUE(DescribeObjectTexts("GHE-0", V::C).painted);
  // A key that matches no stored object gives an unpainted row rather than an error; here no KRE
  // object exists at all.
  EXPECT_FALSE(DescribeObjectTexts("KRE-7", V::C).painted);
  EXPECT_FALSE(DescribeObjectTexts("XYZ-0", V::C).painted);
}

struct ListMarkerCase {
  bool auxLines, original, hidden;
  Kind kind;
  V variant;
  // The expected markers in drawing order, each with its text and its offset.
  std::vector<std::pair<const char*, int>> markers;
};

TEST_F(ObjectListRowsTest, OriginAndHiddenMarkers) {
  // The offset of the hidden marker " a" depends on what else is shown: 30 when it stands alone in
  // a KRE row, 20 when " U" already takes 30, and 20 for the TEE kind. Without auxiliary lines an
  // original still yields a marker, but a blank one. Variant C reports no hidden marker.
  const ListMarkerCase cases[] = {
      {false, true, false, Kind::KRE, V::D, {{" ", 30}}},
      {true, true, false, Kind::KRE, V::C, {{" U", 30}}},
      {true, true, true, Kind::KRE, V::D, {{" U", 30}, {" a", 20}}},
      {true, false, true, Kind::KRE, V::D, {{" a", 30}}},
      {true, false, true, Kind::KRE, V::C, {}},
      {true, false, true, Kind::TEE, V::D, {{" a", 20}}},
  };
  for (const ListMarkerCase& c : cases) {
    SCOPED_TRACE(int(&c - cases));
    ResetSharedState();
    AuxLinesVisible = c.auxLines;
    ObjectRecord& r = At(c.kind, 0);
    // The layout gives the position of the flag within the record, so the same two lines serve
    // both KRE and TEE objects.
    r.SetByteAt(r.Layout().isOriginal, c.original);
    r.SetByteAt(r.Layout().hidden, c.hidden);
    const ListRowTexts texts = DescribeObjectTexts(ObjectKey(c.kind, 0), c.variant);
    ASSERT_EQ(texts.markers.size(), c.markers.size());
    for (size_t i = 0; i < c.markers.size(); ++i) {
      EXPECT_EQ(texts.markers[i].text, QString::fromLatin1(c.markers[i].first));
      EXPECT_EQ(texts.markers[i].offset, c.markers[i].second);
    }
  }
}

TEST_F(ObjectListRowsTest, FilledRectangleIconIsFilledWithASolidPen) {
  for (bool filled : {false, true}) {
    SCOPED_TRACE(filled);
    ResetSharedState();
    ObjectRecord& r = At(Kind::REC, 0);
    // Colours keep red in the lowest byte, so 0x0000FF is red and 0xFF0000 is blue.
    r.Set(TRechteck::PenColor, 0x0000FF);   // red
    r.Set(TRechteck::PenStyle, quint8(2));  // dotted
    r.Set(TRechteck::PenWidth, quint8(1));
    r.Set(TRechteck::Filled, quint8(filled));
    r.Set(TRechteck::BrushColor, 0xFF0000);  // blue
    r.Set(TRechteck::BrushStyle, quint8(0));
    QImage image(400, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      // The canvas lives only in this block, so painting has ended before the pixels are read.
      Canvas canvas(&image);
      canvas.Brush.Color = 0xFFFFFF;
      canvas.Brush.Style = GdiBrushStyle::Solid;
      DescribeObject(canvas, QRect(0, 0, 400, 20), 0, "REC-0", V::D);
      // The object's own pen is dotted, yet the canvas must be left with a solid pen and a clear
      // brush.
      EXPECT_EQ(canvas.Pen.Style, GdiPenStyle::Solid);
      EXPECT_EQ(canvas.Brush.Style, GdiBrushStyle::Clear);
    }
    // Variant D shifts the icon 15 pixels: the rectangle spans x 30 .. 50.
    EXPECT_EQ(image.pixelColor(40, 10) == QColor(Qt::blue), filled);
    // This point lies left of the icon and stays white whether or not the rectangle is filled.
    EXPECT_EQ(image.pixelColor(20, 10), QColor(Qt::white));
    int red = 0;  // pixels of the left side
    for (int y = 4; y < 16; ++y) red += image.pixelColor(30, y) == QColor(Qt::red);
    // The loop looks at 12 pixels, y 4 to 15. A solid edge colours at least 11 of them, while the
    // gaps of the dotted pen keep the unfilled rectangle below that.
    if (filled) {
      EXPECT_GE(red, 11);
    } else {
      EXPECT_LT(red, 11);
    }
  }
}

// The row's texts are written in the program's bold font, crisp like every other text of the program
// (the font keeps its strokes even without smoothing).
TEST_F(ObjectListRowsTest, RowTextsAreWrittenInTheProgramsBoldFont) {
  At(Kind::KRE, 0).Set(TKreis::CentreX, 1.0);
  QImage image(600, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    Canvas canvas(&image);
    canvas.Brush.Color = 0xFFFFFF;
    canvas.Brush.Style = GdiBrushStyle::Solid;
    DescribeObject(canvas, QRect(0, 0, 600, 20), 0, "KRE-0", V::D);
  }
  // Ink is nearly black and shades are the greys between ink and paper, which smoothing would
  // create at the edges of the strokes. Columns below 100 are skipped to leave out the icon.
  int ink = 0, shades = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 100; x < image.width(); ++x) {
      const int grey = qGray(image.pixel(x, y));
      ink += grey <= 40;
      shades += grey > 40 && grey < 215;
    }
  EXPECT_GT(ink, 100);
  EXPECT_EQ(shades, 0);
  EXPECT_EQ(ListRowFont(), ProgramFont(QStringLiteral("MS Sans Serif"), 11, true));
}

// A title longer than the room before the details (a series of points with a three-digit number in the
// bold font) keeps its whole text: the details start right of it, and the columns up to a few pixels
// after the title hold the title's ink alone.
TEST_F(ObjectListRowsTest, LongTitlePushesTheDetailsRightOfIt) {
  for (V variant : {V::A, V::C, V::E}) {
    SCOPED_TRACE(int(variant));
    ResetSharedState();
    // This appends 124 objects, numbers 0 to 123, and the last key is the one with three digits.
    At(Kind::PUF, 123).Set(TPunktFolge::PointCount, 5);
    const QString last = ObjectList.last();
    const ListRowTexts texts = DescribeObjectTexts(last, variant);
    ASSERT_TRUE(texts.painted);
    // Paints either the whole row or the title alone. The title alone must use the same font,
    // start and vertical centring as the row, otherwise the pixel comparison below would fail for
    // reasons unrelated to the details.
    const auto paint = [&](bool whole) {
      QImage image(700, 20, QImage::Format_RGB32);
      image.fill(Qt::white);
      Canvas canvas(&image);
      canvas.Brush.Color = 0xFFFFFF;
      canvas.Brush.Style = GdiBrushStyle::Solid;
      if (whole) {
        DescribeObject(canvas, QRect(0, 0, 700, 20), 0, last, variant);
      } else {
        canvas.Font = ListRowFont();
        canvas.TransparentText = true;
        canvas.TextOut(ListTitleStart(variant), (kListRowHeight - canvas.TextHeight()) / 2, texts.title);
      }
      return image;
    };
    const QImage row = paint(true), title = paint(false);
    int titleEnd = 0;  // the last column with the title's ink
    for (int x = 0; x < title.width(); ++x)
      for (int y = 0; y < title.height(); ++y)
        if (qGray(title.pixel(x, y)) < 128) titleEnd = x;
    QFontMetrics metrics(ListRowFont());
    // Guards the premise: the title must really reach past the usual start of the details, or the
    // test would prove nothing.
    EXPECT_GT(ListTitleStart(variant) + metrics.horizontalAdvance(texts.title), kListDetailsStart);
    int differing = 0;
    // Any stroke of the details within the title or the three columns after it would make a pixel
    // differ.
    for (int x = ListTitleStart(variant); x <= titleEnd + 3; ++x)
      for (int y = 0; y < row.height(); ++y) differing += row.pixel(x, y) != title.pixel(x, y);
    EXPECT_EQ(differing, 0);
    int details = 0;  // the details are still drawn, right of the title
    for (int x = titleEnd + 4; x < row.width(); ++x)
      for (int y = 0; y < row.height(); ++y) details += qGray(row.pixel(x, y)) < 128;
    EXPECT_GT(details, 50);
  }
}

}  // namespace
}  // namespace kv
