#include "core/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace kv {
namespace {

QImage White(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

TEST(CanvasTest, LinesFromThePositionWithoutTheEndPixelAndAtTheOrigin) {
  QImage image = White(20, 20);
  {
    Canvas canvas(&image, QPoint(5, 3));
    canvas.Pen.Color = clRed;
    canvas.MoveTo(0, 0);
    canvas.LineTo(4, 0);
    EXPECT_EQ(canvas.PenPos(), QPoint(4, 0));
    canvas.LineTo(4, 4);
  }
  EXPECT_EQ(image.pixel(5, 3), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(8, 3), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(9, 3), qRgb(255, 0, 0));  // drawn as the start of the second line
  EXPECT_EQ(image.pixel(9, 6), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(9, 7), qRgb(255, 255, 255));  // end pixel left out
  EXPECT_EQ(image.pixel(4, 3), qRgb(255, 255, 255));
}

TEST(CanvasTest, NotXorDrawnTwiceRestoresThePicture) {
  QImage image = White(30, 30);
  image.setPixel(12, 10, qRgb(10, 200, 30));
  const QImage before = image.copy();
  {
    Canvas canvas(&image);
    canvas.Pen.Color = clBlack;
    canvas.Pen.Mode = PenMode::NotXor;
    canvas.Brush.Style = GdiBrushStyle::Clear;
    for (int pass = 0; pass < 2; ++pass) {
      canvas.MoveTo(2, 10);
      canvas.LineTo(25, 10);
      if (pass == 0) {
        canvas.End();
        EXPECT_EQ(image.pixel(5, 10), qRgb(0, 0, 0));  // black not-xor white is black
      }
    }
  }
  EXPECT_EQ(image, before);
}

TEST(CanvasTest, ShapesUseTheBrushAndNullImagesDrawNothing) {
  QImage image = White(20, 20);
  {
    Canvas canvas(&image);
    canvas.Brush.Color = clRed;
    canvas.FillRect(QRect(2, 2, 4, 4));
    canvas.Pen.Color = clBlack;
    canvas.Brush.Style = GdiBrushStyle::Clear;
    canvas.Rectangle(10, 10, 15, 15);
  }
  EXPECT_EQ(image.pixel(2, 2), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(5, 5), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(6, 6), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(10, 10), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(12, 12), qRgb(255, 255, 255));  // clear brush
  EXPECT_EQ(image.pixel(14, 14), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(15, 15), qRgb(255, 255, 255));

  QImage none;
  Canvas empty(&none);
  empty.LineTo(5, 5);
  empty.Ellipse(0, 0, 4, 4);
  EXPECT_EQ(empty.TextOut(0, 0, "x"), QRect());
  EXPECT_EQ(empty.PenPos(), QPoint(5, 5));
}

// Lines and ellipses drawn one after another follow every change of pen, brush, mode and clip between
// them, as those each drawn by a painter of their own in that state.
TEST(CanvasTest, LinesAndEllipsesFollowEveryChangeOfPenBrushModeAndClip) {
  struct Step {
    CanvasPen pen;
    std::optional<QRect> clip;
    QLine line;
    std::optional<CanvasBrush> ellipse;  // an ellipse in the line's box with this brush instead
  };
  const CanvasPen red{clRed, GdiPenStyle::Solid, 1, PenMode::Copy};
  const CanvasPen blue{clBlue, GdiPenStyle::Solid, 1, PenMode::Copy};
  const CanvasPen dashed{clBlue, GdiPenStyle::Dash, 1, PenMode::Copy};
  const CanvasPen wide{clGreen, GdiPenStyle::Solid, 2, PenMode::Copy};
  const CanvasPen notXor{clBlack, GdiPenStyle::Solid, 1, PenMode::NotXor};
  const CanvasBrush yellow{clYellow, GdiBrushStyle::Solid}, clear{clWhite, GdiBrushStyle::Clear};
  const std::vector<Step> steps = {
      {red, {}, QLine(0, 0, 40, 30)},
      {red, {}, QLine(40, 0, 0, 30)},
      {blue, {}, QLine(0, 15, 40, 15)},
      {red, {}, QLine(2, 2, 9, 9), yellow},
      {blue, {}, QLine(5, 3, 12, 10), yellow},
      {red, {}, QLine(20, 22, 27, 29), yellow},
      {dashed, {}, QLine(0, 5, 39, 5)},
      {dashed, {}, QLine(0, 7, 39, 7)},
      {red, {}, QLine(30, 2, 37, 9), clear},
      {wide, {}, QLine(3, 25, 35, 20)},
      {red, QRect(10, 10, 12, 12), QLine(0, 12, 40, 18)},
      {red, QRect(10, 10, 12, 12), QLine(8, 8, 16, 16), yellow},
      {red, {}, QLine(0, 20, 40, 20)},
      {red, {}, QLine(24, 8, 31, 15), yellow},
      {notXor, {}, QLine(20, 0, 20, 30)},
      {notXor, {}, QLine(21, 0, 21, 30)},
      {blue, {}, QLine(-5, 28, 50, 28)},
  };
  const QPoint origin(3, 2);
  QImage drawn = White(50, 40), expected = White(50, 40);
  {
    Canvas canvas(&drawn, origin);
    for (const Step& step : steps) {
      canvas.Pen = step.pen;
      if (step.clip != canvas.ClipRect()) canvas.SetClipRect(step.clip);
      if (step.ellipse) {
        canvas.Brush = *step.ellipse;
        canvas.Ellipse(step.line.x1(), step.line.y1(), step.line.x2(), step.line.y2());
        continue;
      }
      canvas.MoveTo(step.line.x1(), step.line.y1());
      canvas.LineTo(step.line.x2(), step.line.y2());
      if (step.pen.Width == 2) canvas.SetPixel(30, 3, clRed);
    }
  }
  for (const Step& step : steps) {
    QPainter p(&expected);
    p.translate(origin);
    if (step.clip) p.setClipRect(*step.clip);
    if (step.pen.Mode == PenMode::NotXor) p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    p.setPen(MakeGdiPen(ToQColor(step.pen.Color), step.pen.Width, step.pen.Style));
    if (step.ellipse) {
      p.setBrush(MakeGdiBrush(ToQColor(step.ellipse->Color), step.ellipse->Style));
      GdiEllipse(p, step.line.x1(), step.line.y1(), step.line.x2(), step.line.y2());
      continue;
    }
    GdiLine(p, step.line.x1(), step.line.y1(), step.line.x2(), step.line.y2());
    if (step.pen.Width == 2) expected.setPixel(origin + QPoint(30, 3), qRgb(255, 0, 0));
  }
  EXPECT_EQ(drawn, expected);
}

// The texts an image keeps, for the tests below: one list for one image.
struct KeptFor {
  explicit KeptFor(QImage& image) : previous_(CanvasKeptTexts) {
    image_ = &image;
    list_ = KeptTexts();
    CanvasKeptTexts = [](const QImage& i) { return &i == image_ ? &list_ : nullptr; };
  }
  ~KeptFor() { CanvasKeptTexts = previous_; }
  static KeptTexts& List() { return list_; }

 private:
  KeptTextsLookup previous_;
  static inline QImage* image_ = nullptr;
  static inline KeptTexts list_;
};

// Cells noted in one batch after a painter wrote them itself, some twice and some over a text written before:
// each cell is kept once, in the order first noted, with the pixels as the batch left them, and the earlier
// text takes its cell's pixels anew too, so a line drawn afterwards leaves every cell as it was.
TEST(CanvasTest, ABatchOfNotedCellsKeepsEachCellOnceWithItsPixels) {
  QImage image = White(300, 200);
  KeptFor kept(image);
  Canvas canvas(&image, QPoint(10, 5));
  canvas.TextOut(40, 40, QStringLiteral("Early"));
  ASSERT_EQ(KeptFor::List().texts.size(), 1);
  const QRect early = KeptFor::List().texts[0].cell;
  const std::vector<QRect> cells{{30, 45, 40, 14}, {100, 100, 30, 14}, {30, 45, 40, 14}, {50, 30, 20, 14},
                                 {100, 100, 30, 14}, {160, 20, 25, 14}};
  canvas.End();
  for (const QRect& cell : cells) canvas.ClearCellForText(cell);
  for (const QRect& cell : cells) {  // letters of its own, written straight into the image
    const QRect at = cell.translated(canvas.Origin());
    for (int x = at.left() + 2; x < at.right(); x += 3) image.setPixel(x, at.center().y(), qRgb(200, 0, 0));
  }
  canvas.NoteWrittenTexts(cells);
  const QImage noted = image.copy();
  const QList<KeptText>& texts = KeptFor::List().texts;
  const std::vector<QRect> expected{early, cells[0].translated(10, 5), cells[1].translated(10, 5),
                                    cells[3].translated(10, 5), cells[5].translated(10, 5)};
  ASSERT_EQ(size_t(texts.size()), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(texts[qsizetype(i)].cell, expected[i]) << i;
  canvas.Pen.Width = 2;
  for (int y = 0; y < 200; y += 7) {
    canvas.MoveTo(-20, y);
    canvas.LineTo(320, 200 - y);
  }
  canvas.End();
  // Each text keeps the pixels it had when noted, which the lines across it did not change.
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(texts[qsizetype(i)].pixels, noted.copy(expected[i])) << i;
  for (const KeptText& text : texts) EXPECT_EQ(image.copy(text.cell), text.pixels) << text.cell.x();
}

// A batch noted without a painter, then the next batch's letters written straight into the image, some
// reaching into a cell of the first batch that no cell of the second meets: a line drawn across that cell
// afterwards gives it back the pixels it had when noted, without the later letters.
TEST(CanvasTest, ANotedCellKeepsItsPixelsFromBeforeTheNextBatchsLetters) {
  QImage image = White(200, 100);
  KeptFor kept(image);
  Canvas canvas(&image);
  const QRect first(20, 30, 40, 14), second(120, 30, 40, 14);
  const QPoint own(30, 37), later(50, 37);  // a letter pixel of the first batch, and one of the second's
  canvas.ClearCellForText(first);
  image.setPixel(own, qRgb(200, 0, 0));
  canvas.NoteWrittenTexts(std::vector<QRect>{first});
  const QImage noted = image.copy(first);
  canvas.ClearCellForText(second);
  image.setPixel(later, qRgb(0, 0, 200));
  image.setPixel(second.center(), qRgb(0, 0, 200));
  canvas.NoteWrittenTexts(std::vector<QRect>{second});
  canvas.MoveTo(0, 37);
  canvas.LineTo(199, 37);
  canvas.End();
  ASSERT_EQ(KeptFor::List().texts.size(), 2);
  EXPECT_EQ(KeptFor::List().texts[0].pixels, noted);
  EXPECT_EQ(image.pixel(own), qRgb(200, 0, 0));
  EXPECT_EQ(image.pixel(later), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(second.center()), qRgb(0, 0, 200));
  EXPECT_EQ(image.pixel(10, 37), qRgb(0, 0, 0));  // the line outside the cells
}

// Texts scattered over a picture, then lines, outlines and arcs of many pens drawn across it: every pixel of
// every text's cell is as the text left it, and the lines show between the cells.
TEST(CanvasTest, NoLineOrOutlineCrossesAKeptText) {
  QImage image(700, 500, QImage::Format_RGB32);
  image.fill(Qt::white);
  KeptFor kept(image);
  quint32 seed = 7;
  const auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 8) % quint32(n));
  };
  Canvas canvas(&image, QPoint(30, -20));
  canvas.SetClipRect(QRect(-10, 0, 640, 520));
  for (int i = 0; i < 120; ++i) canvas.TextOut(next(680) - 40, next(520) - 20, QStringLiteral("P%1").arg(i));
  for (int i = 0; i < 600; ++i) {
    canvas.Pen.Color = TColor(0x0000FF + 0x100 * next(200));
    canvas.Pen.Width = 1 + next(3) * next(3);
    canvas.Pen.Style = GdiPenStyle(next(4));
    canvas.Brush.Style = GdiBrushStyle::Clear;
    const int x1 = next(900) - 150, y1 = next(700) - 150, x2 = next(900) - 150, y2 = next(700) - 150;
    switch (next(6)) {
      case 0:
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
        break;
      case 1: {
        const std::vector<QPoint> path{{x1, y1}, {x2, y2}, {x1 + next(200) - 100, y2 + next(200) - 100}};
        canvas.Polyline(path);
        break;
      }
      case 2: {
        const std::vector<QPoint> path{{x1, y1}, {x2, y2}, {x2, y1 + next(60)}};
        canvas.Polygon(path);
        break;
      }
      case 3:
        canvas.Rectangle(x1, y1, x2, y2);
        break;
      case 4:
        canvas.Ellipse(x1, y1, x2, y2);
        break;
      default:
        canvas.Arc(x1, y1, x2, y2, x2, y1, x1, y2);
        break;
    }
  }
  canvas.End();
  int crossed = 0, drawn = 0;
  ASSERT_GT(KeptFor::List().texts.size(), 100);
  for (const KeptText& text : KeptFor::List().texts) crossed += image.copy(text.cell) != text.pixels;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) drawn += image.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_EQ(crossed, 0);
  EXPECT_GT(drawn, 20000);
}

// The pixels of an image, FNV-1a over its rows.
quint64 PixelHash(const QImage& image) {
  quint64 hash = 14695981039346656037ull;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* row = image.constScanLine(y);
    for (qsizetype b = 0; b < qsizetype(image.width()) * 4; ++b) hash = (hash ^ row[b]) * 1099511628211ull;
  }
  return hash;
}

// Clusters of overlapping cells, as the labels of a polygon's close vertices make, cleared one after another
// over lines, dashes, outlines, fills, discs and a dither of several colours, beside texts kept before them.
QImage ClearedClusters() {
  QImage image = White(480, 320);
  KeptFor kept(image);
  quint32 seed = 11;
  const auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 8) % quint32(n));
  };
  const TColor colours[] = {0x0000FF, 0xFF0000, 0x00A000, 0x808080, 0x00FFFF, 0x000000};
  Canvas canvas(&image, QPoint(6, -4));
  for (int i = 0; i < 260; ++i) {
    canvas.Pen.Color = colours[next(6)];
    canvas.Pen.Width = 1 + next(3);
    canvas.Pen.Style = next(4) == 0 ? GdiPenStyle::Dash : GdiPenStyle::Solid;
    canvas.Brush.Color = colours[next(6)];
    canvas.Brush.Style = next(3) == 0 ? GdiBrushStyle::Clear : GdiBrushStyle::Solid;
    const int x = next(500) - 10, y = next(340) - 10, w = 2 + next(60), h = 2 + next(50);
    switch (next(5)) {
      case 0:
        canvas.Rectangle(x, y, x + w, y + h);
        break;
      case 1: {  // small enough to be drawn the same way each time
        // The draws in the order the hash below was taken with (arguments have no order of their own).
        const int dy = next(22), dx = next(22);
        canvas.Ellipse(x, y, x + 2 + dx, y + 2 + dy);
        break;
      }
      case 2: {  // a point's disc
        const int dy = next(4), dx = next(4);
        canvas.Ellipse(x, y, x + 4 + dx, y + 4 + dy);
        break;
      }
      default:
        canvas.MoveTo(x, y);
        const int toY = next(340) - 10, toX = next(500) - 10;
        canvas.LineTo(toX, toY);
        break;
    }
  }
  canvas.End();
  // A dither with no block of one colour: its line pixels beyond the reach of any known one take the background.
  for (int y = 200; y < 250; ++y)
    for (int x = 300; x < 380; ++x) image.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 255) : qRgb(255, 255, 0));
  for (int x = 296; x < 370; x += 9) canvas.ClearCellForText(QRect(x, 208 + x % 5, 20, 14));
  // Texts written before, letters of their own straight into the image: the clusters keep them.
  std::vector<QRect> early;
  for (int i = 0; i < 12; ++i) {
    const int width = 14 + next(30), top = next(300), left = next(460);
    early.push_back(QRect(left, top, width, 14));
  }
  for (const QRect& cell : early) canvas.ClearCellForText(cell);
  for (const QRect& cell : early) {
    const QRect at = cell.translated(canvas.Origin()).intersected(image.rect());
    for (int x = at.left() + 1; x < at.right(); x += 2) image.setPixel(x, at.center().y(), qRgb(120, 0, 120));
  }
  canvas.NoteWrittenTexts(early);
  for (int c = 0; c < 40; ++c) {  // each cluster a walk of small steps
    int x = next(500) - 10, y = next(340) - 10;
    const int n = 8 + next(40), width = 8 + next(36);
    for (int k = 0; k < n; ++k, x += next(7) - 3, y += next(7) - 3) canvas.ClearCellForText(QRect(x, y, width, 14));
  }
  canvas.End();
  return image;
}

// The clusters' pixels are those fixed for them, the same as each cell settled pixel by pixel and ring by ring
// leaves them.
TEST(CanvasTest, OverlappingCellsClearedInTurnLeaveTheirFixedPixels) {
  const QImage cleared = ClearedClusters();
  CanvasCellRowsAtOnce = false;
  const QImage oneByOne = ClearedClusters();
  CanvasCellRowsAtOnce = true;
  EXPECT_TRUE(cleared == oneByOne);
  EXPECT_EQ(PixelHash(cleared), 0x28e5fef8ffd1a315ull) << std::hex << PixelHash(cleared);
  EXPECT_NE(PixelHash(cleared), PixelHash(White(480, 320)));
}

// A picture at `ratio` of lines, dashes, outlines, fills and discs of several colours, with a dither, a patch
// of pixels of random colours and a few pixels without their alpha.
QImage BusyPicture(double ratio) {
  QImage image(QSize(200, 150) * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  quint32 seed = 29;
  const auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 8) % quint32(n));
  };
  const TColor colours[] = {0x0000FF, 0xFF0000, 0x00A000, 0x808080, 0x000000};
  {
    Canvas canvas(&image);
    for (int i = 0; i < 90; ++i) {
      canvas.Pen.Color = colours[next(5)];
      canvas.Pen.Width = 1 + next(3);
      canvas.Pen.Style = next(4) == 0 ? GdiPenStyle::Dash : GdiPenStyle::Solid;
      canvas.Brush.Color = colours[next(5)];
      canvas.Brush.Style = next(3) == 0 ? GdiBrushStyle::Clear : GdiBrushStyle::Solid;
      const int x = next(220) - 10, y = next(170) - 10, w = 2 + next(40), h = 2 + next(30);
      if (next(3) == 0) {
        canvas.Rectangle(x, y, x + w, y + h);
      } else if (next(2) == 0) {
        canvas.Ellipse(x, y, x + 4 + w / 8, y + 4 + h / 8);
      } else {
        canvas.MoveTo(x, y);
        canvas.LineTo(x + w - 20, y + h - 15);
      }
    }
  }
  for (int y = image.height() / 3; y < image.height() / 2; ++y)
    for (int x = 0; x < image.width() / 4; ++x) image.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 255) : qRgb(255, 255, 0));
  for (int y = image.height() - 30; y < image.height(); ++y)
    for (int x = image.width() - 50; x < image.width(); ++x) image.setPixel(x, y, next(3) ? qRgb(255, 255, 255) : qRgb(next(2) * 255, 0, 0));
  for (int i = 0; i < 40; ++i) reinterpret_cast<QRgb*>(image.scanLine(next(image.height())))[next(image.width())] = 0x00204060u;
  for (int i = 0; i < 30; ++i) {  // squares without alpha, left as they are but made opaque
    const int left = next(image.width() - 8), top = next(image.height() - 8);
    for (int y = top; y < top + 8; ++y)
      for (int x = left; x < left + 8; ++x) reinterpret_cast<QRgb*>(image.scanLine(y))[x] = 0x00C08040u;
  }
  return image;
}

// Byte for byte, alpha too (QImage's own comparison leaves out the alpha of RGB32 pixels).
bool SameBytes(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.format() != b.format()) return false;
  for (int y = 0; y < a.height(); ++y)
    if (std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.width()) * 4) != 0) return false;
  return true;
}

// Cells about the sizes where the path of narrow cells ends, at and across the picture's edges and beside kept
// texts: each leaves the pixels the general path leaves.
TEST(CanvasTest, NarrowCellsLeaveThePixelsTheGeneralPathLeaves) {
  // Device pixels: an area (the cell and 3 pixels around it per logical pixel) of at most 64 or 128 pixels
  // across and 64 down is narrow.
  struct Sizes {
    double ratio;
    std::vector<int> widths, heights;
  };
  const Sizes table[] = {{1, {1, 2, 9, 57, 58, 59, 121, 122, 123}, {1, 13, 57, 58, 59}},
                         {2, {1, 25, 26, 27, 57, 58, 59}, {1, 7, 25, 26, 27}}};
  for (const Sizes& sizes : table) {
    const QImage busy = BusyPicture(sizes.ratio);
    const int width = 200, height = 150;
    QImage image = busy;
    KeptFor kept(image);
    {
      Canvas canvas(&image);
      canvas.NoteWrittenTexts(std::vector<QRect>{{20, 30, 30, 14}, {60, 70, 8, 40}, {150, 120, 60, 14}, {-5, 140, 20, 20}});
    }
    const KeptTexts texts = KeptFor::List();
    ASSERT_EQ(texts.texts.size(), 4);
    int cells = 0, differing = 0, changed = 0;
    for (const int w : sizes.widths)
      for (const int h : sizes.heights) {
        const auto places = [](int extent, int size) {
          return std::vector<int>{1 - size, -4, -1, 0, 2, extent / 2 - size / 2, extent - size - 3, extent - size, extent - size + 2, extent - 1};
        };
        for (const int x : places(width, w))
          for (const int y : places(height, h)) {
            QImage cleared[2];
            for (const bool narrow : {true, false}) {
              image = busy.copy();
              KeptFor::List() = texts;
              KeptFor::List().key = image.cacheKey();
              CanvasNarrowCells = narrow;
              Canvas canvas(&image);
              canvas.ClearCellForText(QRect(x, y, w, h));
              canvas.End();
              cleared[narrow] = image;
            }
            CanvasNarrowCells = true;
            ++cells;
            changed += !SameBytes(cleared[1], busy);
            if (!SameBytes(cleared[0], cleared[1]) && differing++ == 0)
              ADD_FAILURE() << "ratio " << sizes.ratio << ", cell " << x << ", " << y << ", " << w << " x " << h;
          }
      }
    EXPECT_EQ(differing, 0) << "of " << cells;
    EXPECT_GT(changed, cells / 2);  // most cells have lines to take out
  }
}

// The texts beside a cell, against every text's cell looked at in turn: those on its rows whose gap to it is 1 ...
// `most` pixels on either side are among them, in the list's order, after removals and cells past the edges too.
TEST(CanvasTest, TheTextsBesideACellAreFoundByTheirEdges) {
  KeptTexts kept;
  quint32 seed = 5;
  const auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 8) % quint32(n));
  };
  for (int i = 0; i < 600; ++i) kept.Append({QRect(next(400) - (i % 50 == 0 ? 40000 : 0), next(300), 1 + next(40), 1 + next(20)), {}});
  std::vector<qsizetype> found;
  for (int round = 0; round < 2; ++round) {
    for (int q = 0; q < 300; ++q) {
      const QRect cell(next(420) - 10, next(300), 1 + next(40), 1 + next(20));
      const int most = cell.height() / 2;
      kept.Beside(cell, most, found);
      std::vector<qsizetype> expected;
      for (qsizetype i = 0; i < kept.texts.size(); ++i) {
        const QRect& o = kept.texts[i].cell;
        if (o.bottom() < cell.top() || o.top() > cell.bottom()) continue;
        const int gap = o.right() < cell.left() ? cell.left() - o.right() - 1 : o.left() - cell.right() - 1;
        if (gap >= 1 && gap <= most) expected.push_back(i);
      }
      for (qsizetype i : expected) EXPECT_TRUE(std::binary_search(found.begin(), found.end(), i)) << q << " " << i;
      EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
      EXPECT_EQ(std::adjacent_find(found.begin(), found.end()), found.end());
    }
    for (int r = 0; r < 100; ++r) kept.RemoveAt(next(int(kept.texts.size())));
  }
}

}  // namespace
}  // namespace kv
