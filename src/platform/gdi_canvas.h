// A small canvas layer on QPainter that draws as the Windows GDI does where its rules differ from Qt's:
// integer coordinates, no antialiasing, rectangles and ellipses given by a bounding box whose right and
// bottom edges are excluded, lines that leave out their end pixel whichever way they run (and cover the
// same pixels drawn either way), arcs between two rays from the centre taken counter-clockwise, and
// GDI's cosmetic dash patterns.
//
// Pens: MakeGdiPen gives a one-pixel pen for width 0 and 1 (GDI's cosmetic pen; the dash styles have
// GDI's runs: dash 18 on 6 off, dot 3/3, dash-dot 9/6/3/6, dash-dot-dot 9/3/3/3/3/3, starting afresh with
// every line and running on over the lines of one polyline), and a solid pen with round caps and joins
// for wider widths, since GDI draws the dash styles of a wide pen created this way solid. The functions
// below draw with the painter's current pen and brush. Lines of one-pixel pens are laid down pixel by
// pixel here; wide pens, and painters that are scaled or turned, draw with Qt's own rasteriser.
// Coordinates beyond GDI's own range of ±2^27 are taken at that limit.
#pragma once

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QString>
#include <span>

class QPainter;

namespace kv {

// The pen styles in the order of the class library's pen style (0 solid, 1 dash, 2 dot, 3 dash-dot).
enum class GdiPenStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Null = 5 };

// The brush styles in the order of the class library's brush style. Hatches are 8 by 8 pixels aligned
// to the painter's brush origin; their gaps stay transparent.
enum class GdiBrushStyle {
  Solid = 0,
  Clear = 1,
  Horizontal = 2,
  Vertical = 3,
  FDiagonal = 4,  // lines falling to the right
  BDiagonal = 5,  // lines rising to the right
  Cross = 6,
  DiagCross = 7,
};

enum class GdiBackground { Transparent, Opaque };

QPen MakeGdiPen(const QColor& colour, int width = 1, GdiPenStyle style = GdiPenStyle::Solid);
QBrush MakeGdiBrush(const QColor& colour, GdiBrushStyle style = GdiBrushStyle::Solid);

// Switches antialiasing off; every function below does this itself, so a caller needs it only for
// Qt drawing of its own between them.
void GdiPrepare(QPainter& p);

// Outline with the pen over x1..x2-1, y1..y2-1 and the inside filled with the brush; with no pen only
// the fill, one pixel smaller in each direction (x1..x2-2). The corners may come in any order.
void GdiRectangle(QPainter& p, int x1, int y1, int x2, int y2);
// Fills x1..x2-1, y1..y2-1 with `brush`, without the pen.
void GdiFillRect(QPainter& p, int x1, int y1, int x2, int y2, const QBrush& brush);
// The ellipse inside the bounding box x1..x2-1, y1..y2-1, outlined with the pen and filled with the brush.
void GdiEllipse(QPainter& p, int x1, int y1, int x2, int y2);
// Parts of the ellipse of the bounding box from the ray through (x3, y3) counter-clockwise to the ray
// through (x4, y4), both from the centre; the same ray twice gives the whole ellipse. Arc draws the curve
// only, Pie adds both radii and fills the wedge, Chord closes the curve with a straight line and fills it.
void GdiArc(QPainter& p, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
void GdiPie(QPainter& p, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
void GdiChord(QPainter& p, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
// A closed polygon (alternate filling) outlined with the pen and filled with the brush; fewer than two
// points draw nothing.
void GdiPolygon(QPainter& p, std::span<const QPoint> points);
// Lines through the points with the pen; the last point's pixel is left out.
void GdiPolyline(QPainter& p, std::span<const QPoint> points);
// One line from (x1, y1) towards (x2, y2), leaving out the end pixel.
void GdiLine(QPainter& p, int x1, int y1, int x2, int y2);

// A painter's state as lines need it, taken once for the many drawn while it stays; the two below draw as above.
struct GdiLineSetup {
  bool draws = false;   // a pen that is not NoPen
  bool walked = false;  // a one-pixel pen and at most a shift: walked here, else stroked by Qt
  bool solid = false;
  QRect bounds;  // the image in the painter's coordinates, one pixel wider on each side
  // Where the pen's pixels may be written straight into the image; null when they go through the painter.
  uchar* bits = nullptr;
  qsizetype stride = 0;
  QPoint shift;
  QRect allowed;
  QRgb value = 0;
};
GdiLineSetup GdiLineSetupOf(QPainter& p);

// The same for ellipses (pen, brush, mode, clip, transform, image); GdiEllipse with it draws as without.
struct GdiEllipseSetup {
  bool sprites = false;  // whether kept sprites may stand for the painter's ellipses
  QPoint shift;
  QRect allowed;
  uchar* bits = nullptr;
  qsizetype stride = 0;
  QRgb pen = 0, brush = 0;
  bool hasPen = false, hasBrush = false;
  qreal penWidth = 0;
  bool cosmetic = false;
};
GdiEllipseSetup GdiEllipseSetupOf(QPainter& p);
void GdiEllipse(QPainter& p, const GdiEllipseSetup& setup, int x1, int y1, int x2, int y2);
void GdiPolyline(QPainter& p, const GdiLineSetup& setup, std::span<const QPoint> points);
void GdiLine(QPainter& p, const GdiLineSetup& setup, int x1, int y1, int x2, int y2);

// The text with the top left of its character cell at (x, y), in the painter's font and pen colour; an
// opaque background first fills the cell with `background`. Returns the cell.
QRect GdiTextOut(QPainter& p, int x, int y, const QString& text,
                 GdiBackground mode = GdiBackground::Transparent, const QColor& background = Qt::white);
int GdiTextWidth(const QPainter& p, const QString& text);
int GdiTextHeight(const QPainter& p);

// GDI's current position for a painter: MoveTo sets it, LineTo draws from it to the new point leaving
// out the end pixel and keeps the new point as the current position.
class GdiPenCursor {
 public:
  explicit GdiPenCursor(QPainter& painter) : painter_(painter) {}

  void MoveTo(int x, int y) { position_ = QPoint(x, y); }
  void LineTo(int x, int y);
  QPoint Position() const { return position_; }
  QPainter& Painter() const { return painter_; }

 private:
  QPainter& painter_;
  QPoint position_;
};

}  // namespace kv
