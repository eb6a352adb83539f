// A drawing surface with the state the painters expect of a canvas: a pen (colour, style, width and
// raster mode), a brush, a font, and a current position for MoveTo/LineTo. It draws into an image
// through the GDI-rule functions of gdi_canvas.h; its (0, 0) may lie anywhere in the image, so one
// image can carry several canvases (a paint box inside another). Only one canvas may draw into an
// image at a time: the painter is held from the first drawing call until End() or destruction.
#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/types.h"
#include "platform/gdi_canvas.h"

namespace kv {

// How the pen and the brush combine with the pixels below (the class library's pen modes).
enum class PenMode { Copy, NotXor, Xor, Not, Merge, Mask };

struct CanvasPen {
  TColor Color = 0x000000;
  GdiPenStyle Style = GdiPenStyle::Solid;
  int Width = 1;
  PenMode Mode = PenMode::Copy;
};

struct CanvasBrush {
  TColor Color = 0xFFFFFF;
  GdiBrushStyle Style = GdiBrushStyle::Solid;
};

// Sees the cell of each text a canvas writes, in the image's logical pixels; empty: none.
using CanvasTextCellWatch = void (*)(const QImage& image, const QRect& cell);
extern CanvasTextCellWatch CanvasTextCellObserver;
// Whether a cleared cell settles its line pixels a row of bits at a time; false: one pixel at a time, which
// leaves the same pixels (the tests compare the two).
extern bool CanvasCellRowsAtOnce;
// Whether cells of at most two words a row take a path of their own; false: the general one, which leaves
// the same pixels (the tests compare the two).
extern bool CanvasNarrowCells;

// The texts written into an image since it was last cleared, each with its cell and the cell's pixels as
// the text left them (image pixels). Such an image keeps its texts clear of its own lines, so every label
// stands on its own background cell: a text first takes the thin lines out of its cell (beside the cells
// of earlier texts), leaving the fills and discs under it, and a line or an unfilled figure drawn later
// into a cell is taken back there; a fill drawn later covers a text as it covers the picture.
struct KeptText {
  QRect cell;
  QImage pixels;
  // The pixels are not taken yet: the image holds them in the cell unchanged, and the next canvas call on
  // the image that may write there or read them takes them first (most texts are never crossed).
  bool pending = false;
};
struct KeptTexts {
  // Read freely; the cells change only through the functions below, which keep their index.
  QList<KeptText> texts;
  TColor background = 0xFFFFFF;  // what the image was last cleared to
  // The image's cache key when the last canvas on it ended: a canvas finding another forgets the texts,
  // which something else may have drawn over.
  qint64 key = 0;

  void Clear();
  void Append(const KeptText& text);
  void RemoveAt(qsizetype i);
  void RemoveIntersecting(const QRect& rect);  // the texts whose cells intersect it
  // Into `found`: the indices of the texts whose cells intersect `rect` (QRect::intersects), in the list's order.
  void Intersecting(const QRect& rect, std::vector<qsizetype>& found);
  // Into `found`: the indices of the texts whose cells come within `margin` pixels of the path (each point
  // joined to the next; `closed`: the last back to the first too), in the list's order.
  void NearPath(std::span<const QPointF> path, bool closed, int margin, std::vector<qsizetype>& found);
  // Into `found`: the indices of the texts whose cells share a row with `cell` and end 1 ... `most` pixels
  // left of it or begin so far right of it, in the list's order, and perhaps others whose cells intersect
  // `cell` widened by most + 1 on both sides.
  void Beside(const QRect& cell, int most, std::vector<qsizetype>& found);
  qsizetype IndexOf(const QRect& cell);  // of the text with that cell; -1 for none
  // The pixels of text i to be taken from the image later (see KeptText::pending).
  void TakeLater(qsizetype i);
  // Gives text i these pixels as its own, taken or not.
  void SetPixels(qsizetype i, const QImage& pixels);
  // The pixels of every pending text taken from `image`.
  void TakePending(const QImage& image);
  // Pixels of `size` a cleared text left, to be written over; a null image when none is left.
  QImage Spare(QSize size);

 private:
  // The cells in buckets of a grid of 64-pixel squares, so a line finds the few cells near it.
  void Index(qsizetype i);
  void Reindex();
  void IndexAll();  // the buckets made current
  void NextStamp();  // a fresh mark for the texts a query has seen
  // Each text in the buckets (columns x1 ... x2 of row y) a query has not seen yet, and only once, into `found` when
  // `near` (given the text's index) holds.
  template <class Near>
  void LookInRow(int y, int x1, int x2, const Near& near, std::vector<qsizetype>& found);
  std::vector<std::vector<qsizetype>> buckets_;
  int columns_ = 0, rows_ = 0;
  int left_ = 0, top_ = 0, right_ = -1, bottom_ = -1;  // the span of every cell; right_ < left_: none
  qsizetype indexed_ = 0;  // texts in the buckets; the rest (after a removal: all) go in at the next query
  bool stale_ = false;
  std::vector<quint32> seen_;
  quint32 stamp_ = 0;
  struct CellSpan {
    int x1, x2, y1, y2;
    bool null;
  };
  std::vector<CellSpan> spans_;  // each indexed cell's sides, as a query compares them
  // The indexed texts by the column of their cells' last and first pixel; the cells beyond kMostEdge
  // (or before 0) in `farEdges_`.
  static constexpr int kMostEdge = 1 << 15;
  std::vector<std::vector<qsizetype>> byRight_, byLeft_;
  std::vector<qsizetype> farEdges_;
  // The pixels of the texts last cleared, by their size: a picture drawn again keeps its texts' memory.
  std::unordered_map<quint64, std::vector<QImage>> spare_;
  qsizetype spareCount_ = 0;
  // The pending texts: their count, and their indices unless a removal left the list stale.
  qsizetype pendingCount_ = 0;
  std::vector<qsizetype> pending_;
  bool pendingStale_ = false;
};
// The list of an image that keeps one; empty (or null for the image): texts are kept nowhere.
using KeptTextsLookup = KeptTexts* (*)(const QImage& image);
extern KeptTextsLookup CanvasKeptTexts;

class Canvas {
 public:
  // Draws into `image` with the canvas's (0, 0) at `origin` of the image. A null image draws nothing.
  explicit Canvas(QImage* image, QPoint origin = {});
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  CanvasPen Pen;
  CanvasBrush Brush;
  QFont Font;
  TColor FontColor = 0x000000;
  bool TransparentText = true;  // the brush style clear for text: no cell background

  void MoveTo(int x, int y) { position_ = QPoint(x, y); }
  // A line from the current position to (x, y) without its end pixel; (x, y) becomes the position.
  void LineTo(int x, int y);
  QPoint PenPos() const { return position_; }

  void Rectangle(int x1, int y1, int x2, int y2);
  void FillRect(const QRect& rect);  // with the brush, no pen
  void Ellipse(int x1, int y1, int x2, int y2);
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void Polygon(std::span<const QPoint> points);
  void Polyline(std::span<const QPoint> points);
  void SetPixel(int x, int y, TColor colour);
  // Text with the top left of its cell at (x, y), in Font and FontColor; returns the cell.
  QRect TextOut(int x, int y, const QString& text);
  // For texts a painter lays down itself rather than through TextOut (cells in canvas pixels): before them
  // each cell is cleared of thin lines as TextOut's is, after them each is kept and noted as TextOut's is.
  void ClearCellForText(const QRect& cell);
  void NoteWrittenText(const QRect& cell);
  // NoteWrittenText for each cell in turn, with the image unchanged between them.
  void NoteWrittenTexts(std::span<const QRect> cells);
  // Runs `draw`, which draws over `area` (canvas pixels) with this canvas or writes the image's pixels
  // itself after End(), and leaves the cells of the texts there as they were: a grip's square or disc
  // beside a label does not cover its letters.
  void KeepingTexts(const QRect& area, const std::function<void()>& draw);
  int TextWidth(const QString& text);
  int TextHeight();

  // Copies `source` (from `sourceOrigin`, `size` pixels) to (x, y) of the canvas.
  void Draw(int x, int y, const QImage& source, QPoint sourceOrigin, QSize size);

  // Limits drawing to `rect` in canvas coordinates, as a paint box's canvas ends at its edges; no
  // value draws anywhere on the image.
  void SetClipRect(std::optional<QRect> rect);
  std::optional<QRect> ClipRect() const { return clip_; }

  QImage* Image() const { return image_; }
  QPoint Origin() const { return origin_; }
  // Releases the painter, so another canvas or painter can draw into the image.
  void End();

 private:
  QPainter* Prepared(bool withPen, bool withBrush);
  void Forget();  // the painter's pen or mode was changed behind the cached state
  const GdiLineSetup& LineSetup(QPainter& p);

  QImage* image_;
  QPoint origin_;
  QPoint position_;
  std::optional<QRect> clip_;
  std::optional<QPainter> painter_;
  // What the painter holds now, so that unchanged pens and brushes are not made again per call.
  struct Applied {
    bool valid = false;
    bool withPen = false, withBrush = false;
    CanvasPen pen;
    CanvasBrush brush;
  } applied_;
  // The last few pens and brushes made, so drawing in turns with a few makes none anew; pens keep their line state.
  struct MadePen {
    CanvasPen pen;
    QPen made;
    std::optional<GdiLineSetup> lines;
  };
  struct MadeBrush {
    CanvasBrush brush;
    QBrush made;
  };
  static constexpr int kKept = 4;
  std::array<MadePen, kKept> pens_;
  std::array<MadeBrush, kKept> brushes_;
  int pensKept_ = 0, brushesKept_ = 0, nextPen_ = 0, nextBrush_ = 0;
  int heldPen_ = -1;    // the entry of the pen the painter holds; -1 for none
  int heldBrush_ = -1;  // the same for the brush
  // The ellipse state of the last few pairs of pen and brush entries.
  struct KeptEllipse {
    int pen = -1, brush = -1;
    GdiEllipseSetup setup;
  };
  std::array<KeptEllipse, kKept> ellipses_;
  int ellipsesKept_ = 0, nextEllipse_ = 0;
  MadePen& PenEntry();
  const QBrush& BrushEntry();
  const GdiEllipseSetup& EllipseSetup(QPainter& p);
  void ForgetLines();
  // The kept texts (see KeptTexts) of the image; null when it keeps none.
  KeptTexts* Kept() const;
  QRect InImage(const QRect& canvasRect) const;  // clipped to the clip and the image
  // A text's cell (image pixels) grown up to the kept text just above it where only a gap of a few rows
  // lies between them, so no line shows between the rows of a text block; returns the rows added.
  int CloseGapAbove(KeptTexts& kept, QRect& cell);
  void ClearTextBackground(KeptTexts& kept, const QRect& cell);
  // Notes the text's cell and takes the pixels of it and of the kept texts it meets.
  void KeepText(KeptTexts& kept, const QRect& cell);
  // After a line or figure that may have reached `reach` (canvas pixels): the texts' cells as they were.
  void TakeBackTexts(const QRect& reach);
  // The same after lines along `path` (canvas pixels, `closed` as for KeptTexts::NearPath): only the cells the
  // pen may have reached.
  void TakeBackTexts(std::span<const QPoint> path, bool closed);
  // The same after the outline of the ellipse in the box (x1, y1) - (x2, y2): only the cells near its curve.
  void TakeBackTextsOfEllipse(int x1, int y1, int x2, int y2);
  void TakeBack(KeptTexts& kept, const QRect& area, const std::vector<qsizetype>& found);
  // After a fill or a copy over `area` (canvas pixels): the texts' cells keep what it left there; a text the
  // whole area of a rectangle covers is gone.
  void CoverTexts(const QRect& area, bool wholeArea);
  // After a figure inside `box`: its outline alone is taken back from the texts' cells, a filled one covers them.
  void FigureDrawn(const QRect& box, bool rectangle);
  int PenPad() const;  // how far beyond its line a pen's pixels may reach
  QRect PenReach(QRect box) const;
};

}  // namespace kv
