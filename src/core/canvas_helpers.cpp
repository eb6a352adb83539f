/*
 * Paints samples of pens, brushes and line styles, plus turned ellipses, turned text and
 * gradients. The functions given a QImage first bring it to a format QPainter accepts, then
 * overwrite its pixels. Those given a painter take its current pen, brush or font as input, so the
 * caller sets these first; what they change is put back by save and restore. PaintItem of the
 * delegate joins the item functions: paint calls it for the rows of the list, the event filter for
 * the closed field of the combo box.
 */
#include "core/canvas_helpers.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/style_sections.h"
#include "platform/gdi_canvas.h"
#include "platform/screen_info.h"

namespace kv {

namespace {

// A horizontal piece of a sample, half open: {7, 4, 46} covers x 4 to 45 of row 7, so its width is
// to - from, 42 pixels.
struct Run {
  int row;
  int from;  // first pixel
  int to;    // first pixel after the run
};

// The sample pieces of each pen style; boldness adds rows 6 and 9 to the solid style only.
constexpr Run kSolidRuns[] = {{7, 4, 46}, {8, 4, 46}};
constexpr Run kBoldSolidRuns[] = {{6, 4, 46}, {7, 4, 46}, {8, 4, 46}, {9, 4, 46}};
constexpr Run kDashRuns[] = {{7, 4, 16}, {7, 19, 31}, {7, 34, 46}, {8, 4, 16}, {8, 19, 31}, {8, 34, 46}};
constexpr Run kDotRuns[] = {{7, 4, 10}, {7, 16, 22}, {7, 28, 34}, {7, 40, 46},
                            {8, 4, 10}, {8, 16, 22}, {8, 28, 34}, {8, 40, 46}};
// The two rows are not copies of each other: the first dash ends a pixel later in row 7, and the
// last piece begins a pixel earlier there.
constexpr Run kDashDotRuns[] = {{7, 5, 18}, {7, 21, 23}, {7, 27, 39}, {7, 42, 45},
                                {8, 5, 17}, {8, 21, 23}, {8, 27, 39}, {8, 43, 45}};

// The spans point into the constant arrays above, so they stay valid after the return. An unknown
// style gives an empty span, and the caller's loop then draws nothing.
std::span<const Run> SwatchRuns(int style, bool bold) {
  switch (style) {
    case PenSolid:
      return bold ? std::span<const Run>(kBoldSolidRuns) : std::span<const Run>(kSolidRuns);
    case PenDash:
      return kDashRuns;
    case PenDot:
      return kDotRuns;
    case PenDashDot:
      return kDashDotRuns;
    default:
      return {};
  }
}

// QPainter cannot paint on palette and one-bit images.
void MakePaintable(QImage& image) {
  switch (image.format()) {
    case QImage::Format_Invalid:
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
      // Conversion leaves a null image null, so callers test isNull() after this call, before they
      // open a painter.
      if (!image.isNull()) image = image.convertToFormat(QImage::Format_RGB32);
      break;
    default:
      break;
  }
}

// Item rows of combo boxes use the right edge as the first pixel outside the item.
int RightEdge(const QRect& r) { return r.x() + r.width(); }
// QRect::bottom() is the last row inside; this is one more: 16 for a rectangle at y 0 with height
// 16.
int BottomEdge(const QRect& r) { return r.y() + r.height(); }

// Ties go to the even number in the default rounding mode: 2.5 gives 2, 3.5 gives 4. The clamp to
// 2^27 either way comes before the cast, because converting a value outside int's range is
// undefined; NaN would pass through the clamp, so it is caught first.
int RoundToPixel(long double v) {
  constexpr long double kLimit = 1 << 27;
  if (std::isnan(v)) return 0;
  return int(std::nearbyint(std::clamp(v, -kLimit, kLimit)));
}

// The result is a divisor in GradientFill: it is at least 1 for any image with a row. Below 8 bits
// it may exceed the height, which the loop there allows for.
int GradientBandCount(int height, int bitsPerPixel) {
  if (bitsPerPixel < 8) return 4;
  return std::min(height, bitsPerPixel == 8 ? 50 : 250);
}

// The share of the difference is cut to a whole number, so the result leans towards `from`: at 50
// percent, 0 to 255 gives 127 and 255 to 0 gives 128.
int GradientComponent(int from, int to, int percent) {
  if (from > to) return from - (from - to) * percent / 100;
  return (to - from) * percent / 100 + from;
}

}  // namespace

void DrawLineStyleSwatch(QImage& image, int Entry, const QColor& background) {
  MakePaintable(image);
  if (image.isNull()) return;
  QPainter p(&image);
  // Source mode replaces pixels instead of blending. The label's picture starts with uninitialised
  // pixels, and a transparent background blended over them would leave them visible.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(image.rect(), background);
  // Tested after the fill, so a wrong entry still clears the image, and before Entry is used as an
  // index.
  if (Entry < 1 || Entry > 24) return;
  const TSectionStyle& style = ActiveStyle();
  const QColor colour = ToQColor(style.Colours[Entry]);
  for (const Run& run : SwatchRuns(style.Styles[Entry], style.Bold[Entry])) {
    p.fillRect(QRect(run.from, run.row, run.to - run.from, 1), colour);
  }
}

void DrawLineStyleSwatch(QLabel* image, int Entry) {
  if (!image) return;
  QSize size = image->size();
  if (size.isEmpty()) size = QSize(50, 16);
  QImage picture(size, QImage::Format_ARGB32_Premultiplied);
  DrawLineStyleSwatch(picture, Entry, Qt::transparent);
  image->setPixmap(QPixmap::fromImage(picture));
}

void DrawColouredPenStyleItem(QPainter& p, TColor Colour, int Style, const QRect& Rect) {
  p.save();
  GdiFillRect(p, Rect.x(), Rect.y(), RightEdge(Rect), BottomEdge(Rect), ToQColor(Colour));
  // Taken before `rows` replaces the pen, since the painter's pen colour is the only source of the
  // line colour.
  const QColor colour = p.pen().color();
  const int top = Rect.y();
  const int right = RightEdge(Rect) - 5;
  auto rows = [&](GdiPenStyle style, int count) {
    p.setPen(MakeGdiPen(colour, 1, style));
    for (int row = top + 6; row < top + 6 + count; ++row) GdiLine(p, 6, row, right, row);
  };
  switch (Style) {
    case 0:
      rows(GdiPenStyle::Solid, 2);
      break;
    case 1:
      rows(GdiPenStyle::Dash, 2);
      break;
    case 2:
      rows(GdiPenStyle::DashDot, 2);
      break;
    case 3:
      rows(GdiPenStyle::Dot, 2);
      break;
    case 4:
      rows(GdiPenStyle::Solid, 3);
      break;
    default:
      break;
  }
  p.restore();
}

void DrawPenStyleItem(QPainter& p, int Style, const QRect& Rect) {
  DrawColouredPenStyleItem(p, FromQColor(Qt::white), Style, Rect);
}

void DrawBrushStyleItem(QPainter& p, int Style, const QRect& Rect) {
  // Indexed by the item's row, so the order here must match the order of the items in the combo
  // box.
  static constexpr GdiBrushStyle kStyles[] = {
      GdiBrushStyle::Solid,     GdiBrushStyle::Horizontal, GdiBrushStyle::Vertical, GdiBrushStyle::BDiagonal,
      GdiBrushStyle::FDiagonal, GdiBrushStyle::Cross,      GdiBrushStyle::DiagCross};
  p.save();
  // A painter without a pen stays without one and gets no outline. A cosmetic pen keeps its width
  // of one pixel under any scaling of the painter.
  if (p.pen().style() != Qt::NoPen) {
    QPen pen = p.pen();
    pen.setWidth(1);
    pen.setCosmetic(true);
    p.setPen(pen);
  }
  if (Style >= 0 && Style < int(std::size(kStyles)))
    p.setBrush(MakeGdiBrush(p.brush().color(), kStyles[Style]));
  const int left = Rect.x() + 3;
  const int right = RightEdge(Rect) - 3;
  const int top = Rect.y() + 3;
  const int bottom = BottomEdge(Rect) - 3;
  // For a rectangle at (0, 0) of 60 by 16 pixels the corners lie at x 3 and 57, y 3 and 13.
  const QPoint corners[] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
  GdiPolygon(p, corners);
  p.restore();
}

StyleItemDelegate::StyleItemDelegate(StyleItemKind kind, QObject* parent)
    : QStyledItemDelegate(parent), kind_(kind) {}

// Selection shows differently by kind: pen items get a dotted frame over the finished sample,
// brush items a highlight colour under it, visible in the margin around the inset polygon.
void StyleItemDelegate::PaintItem(QPainter& p, int style, const QRect& rect, bool selected) const {
  p.save();
  p.setPen(pen_colour_);
  if (kind_ == StyleItemKind::Pen) {
    DrawColouredPenStyleItem(p, background_.value_or(FromQColor(Qt::white)), style, rect);
    if (selected) {
      QPen frame = MakeGdiPen(Qt::black, 1, GdiPenStyle::Dot);
      p.setPen(frame);
      // Without this the frame's rectangle could be filled and hide the sample just drawn.
      p.setBrush(Qt::NoBrush);
      GdiRectangle(p, rect.x(), rect.y(), RightEdge(rect), BottomEdge(rect));
    }
  } else {
    const QColor back = selected ? QGuiApplication::palette().color(QPalette::Highlight) : QColor(Qt::white);
    GdiFillRect(p, rect.x(), rect.y(), RightEdge(rect), BottomEdge(rect), back);
    // DrawBrushStyleItem reads its colour from the painter's brush, so this must come first.
    p.setBrush(brush_colour_);
    DrawBrushStyleItem(p, style, rect);
  }
  p.restore();
}

void StyleItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  if (!painter || !index.isValid()) return;
  PaintItem(*painter, index.row(), option.rect, option.state & QStyle::State_Selected);
}

QSize StyleItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  size.setHeight(std::max(size.height(), 16));
  size.setWidth(std::max(size.width(), 60));
  return size;
}

// Takes over painting only for a combo box that still uses this delegate; other events go to the
// base class. Returning true keeps the box's own paint handler from running and drawing the item's
// text over the sample.
bool StyleItemDelegate::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QComboBox*>(watched);
  if (!box || event->type() != QEvent::Paint || box->itemDelegate() != this) {
    return QStyledItemDelegate::eventFilter(watched, event);
  }
  QStylePainter painter(box);
  QStyleOptionComboBox option;
  option.initFrom(box);
  option.editable = false;
  option.frame = box->hasFrame();
  option.subControls = QStyle::SC_All;
  if (box->view() && box->view()->isVisible()) option.state |= QStyle::State_On;
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect field =
      box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
  if (box->currentIndex() >= 0 && field.isValid()) {
    // PaintItem does not clip itself; this keeps its drawing off the box's frame and arrow.
    painter.setClipRect(field);
    PaintItem(painter, box->currentIndex(), field, false);
  }
  return true;
}

StyleItemDelegate* InstallStyleItemDelegate(QComboBox* box, StyleItemKind kind) {
  if (!box) return nullptr;
  auto* delegate = new StyleItemDelegate(kind, box);
  box->setItemDelegate(delegate);
  // setItemDelegate covers only the list; the closed field is painted through this filter.
  box->installEventFilter(delegate);
  box->update();
  return delegate;
}

// At Angle 0 corner 0 is the left end, (CX - A, CY). The count stays 100 whatever N is: with N 99
// the last corner falls on the first again, while with N 200 the corners span only 178.2 degrees.
std::array<QPoint, 100> RotatedEllipsePoints(int N, double CX, double CY, double A, double B, double Angle) {
  N = std::clamp(N, 99, 200);
  const long double s = std::sin(static_cast<long double>(Angle));
  const long double c = std::cos(static_cast<long double>(Angle));
  std::array<QPoint, 100> points;
  for (int k = 0; k < 100; ++k) {
    const long double t = static_cast<long double>(k) / N * 2 * std::numbers::pi_v<long double>;
    const long double u = A * std::cos(t);
    const long double v = B * std::sin(t);
    points[k] = QPoint(RoundToPixel(CX - u * c + v * s), RoundToPixel(CY + u * s + v * c));
  }
  return points;
}

void DrawRotatedEllipse(int N, QPainter& p, double CX, double CY, double A, double B, double Angle) {
  const std::array<QPoint, 100> points = RotatedEllipsePoints(N, CX, CY, A, B, Angle);
  GdiPolygon(p, points);
}

void DrawRotatedText(QPainter& p, int X, int Y, int AngleDeg, int Height, bool Bold, const QString& Text) {
  if (Text.isEmpty()) return;
  constexpr int kMaxHeight = 2000;
  QFont font = p.font();
  font.setWeight(Bold ? QFont::Bold : QFont::Normal);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  // Turned glyphs are not hinted: drawn unsmoothed their strokes break ("13" reads "J3"). They are
  // smoothed: their layers are laid over the picture or ANDed onto it from white, never XORed.
  if (AngleDeg % 360 != 0) font.setStyleStrategy(QFont::PreferAntialias);
  if (Height > 0) {
    font.setPixelSize(std::min(Height, kMaxHeight));
  } else if (Height < 0) {
    // A cell height: scale the character height so that ascent and descent together fill it.
    const int cell = -std::max(Height, -kMaxHeight);
    // Height is limited before its sign is turned, so even the smallest int does not overflow.
    // This size is a trial: if a cell of 20 measures 24 high, the next step sets 20 * 20 / 24,
    // rounded to 17.
    font.setPixelSize(cell);
    const int measured = QFontMetrics(font).height();
    if (measured > 0) font.setPixelSize(std::max(1, int(std::lround(double(cell) * cell / measured))));
  }
  p.save();
  p.setFont(font);
  p.setBackgroundMode(Qt::TransparentMode);
  p.translate(X, Y);
  // Positive angles turn clockwise in QPainter, hence the minus. Moving the origin to (X, Y)
  // beforehand makes that point the pivot.
  p.rotate(-(AngleDeg % 360));
  // drawText places the baseline, so the ascent moves the top of the cell to the origin.
  p.drawText(QPoint(0, QFontMetrics(font).ascent()), Text);
  p.restore();
}

void GradientFill(QImage& Bitmap, TColor FromColour, TColor ToColour) {
  MakePaintable(Bitmap);
  if (Bitmap.isNull() || Bitmap.height() <= 0) return;
  const int height = Bitmap.height();
  const int bands = GradientBandCount(height, CurrentScreen().bitsPerPixel);
  // Rounding up this way means fewer bands than counted: 1000 rows with 250 bands give bands 5
  // high, so 200 are drawn and the last is at 79 percent.
  const int bandHeight = height / bands + 1;
  QPainter p(&Bitmap);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  for (int e = 0; e <= bands && e * bandHeight < height; ++e) {
    const int percent = e * 100 / bands;
    const QColor colour(GradientComponent(FromColour & 0xFF, ToColour & 0xFF, percent),
                        GradientComponent((FromColour >> 8) & 0xFF, (ToColour >> 8) & 0xFF, percent),
                        GradientComponent((FromColour >> 16) & 0xFF, (ToColour >> 16) & 0xFF, percent));
    // The last band may reach below the image, where the painter clips it.
    p.fillRect(QRect(0, e * bandHeight, Bitmap.width(), bandHeight), colour);
  }
}

}  // namespace kv
