// Drawing helpers that several windows share: the line samples of the active style section, the items
// of pen-style and brush-style combo boxes, an ellipse turned by an angle, text drawn at an angle and a
// vertical colour gradient.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStyledItemDelegate>
#include <array>
#include <optional>

#include "core/types.h"
#include "platform/widget_declarations.h"

namespace kv {

// The line sample of element `Entry` (1 to 24) of the active style section: the image is filled with
// `background` and the element's colour draws the sample on rows 6 to 9 from x 4 to 45. Boldness shows
// with the solid style only. Another entry or style leaves just the background.
void DrawLineStyleSwatch(QImage& image, int Entry, const QColor& background = Qt::white);
// The same at the label's size on a transparent background, shown as the label's pixmap (a label
// without a size yet gets 50 by 16 pixels).
void DrawLineStyleSwatch(QLabel* image, int Entry);

// A pen-style combo item: Rect filled white, then with the painter's pen colour two rows (Rect.top() + 6
// and + 7) from x 6 to Rect's right edge - 5 in style 0 solid, 1 dash, 2 dash-dot, 3 dot, or three solid
// rows for style 4. Any other style only fills Rect.
void DrawPenStyleItem(QPainter& p, int Style, const QRect& Rect);
// The same on a background of Colour.
void DrawColouredPenStyleItem(QPainter& p, TColor Colour, int Style, const QRect& Rect);
// A brush-style combo item: Rect inset by 3 pixels drawn as a polygon with the painter's pen (width 1)
// and brush colour in style 0 solid, 1 horizontal, 2 vertical, 3 diagonal rising, 4 diagonal falling,
// 5 cross, 6 diagonal cross; any other style keeps the painter's brush.
void DrawBrushStyleItem(QPainter& p, int Style, const QRect& Rect);

enum class StyleItemKind { Pen, Brush };

// Draws the items of a pen-style or brush-style combo box (item row = style) with the functions above,
// in its list and, once installed with InstallStyleItemDelegate, in its closed field.
class StyleItemDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit StyleItemDelegate(StyleItemKind kind, QObject* parent = nullptr);

  // The line colour of pen items and the outline of brush items (black).
  void SetPenColour(const QColor& colour) { pen_colour_ = colour; }
  // The fill colour of brush items (black).
  void SetBrushColour(const QColor& colour) { brush_colour_ = colour; }
  // Pen items on this colour instead of white; no value goes back to white.
  void SetBackground(std::optional<TColor> colour) { background_ = colour; }

  void PaintItem(QPainter& p, int style, const QRect& rect, bool selected) const;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  StyleItemKind kind_;
  QColor pen_colour_ = Qt::black;
  QColor brush_colour_ = Qt::black;
  std::optional<TColor> background_;
};

// Gives `box` a delegate of `kind` (owned by the box) for its list and its closed field.
StyleItemDelegate* InstallStyleItemDelegate(QComboBox* box, StyleItemKind kind);

// The 100 corners of the ellipse around (CX, CY) with semi-axes A and B, turned by Angle (radians):
// corner k is at parameter k / N · 2π, rounded half to even. N is taken between 99 and 200.
std::array<QPoint, 100> RotatedEllipsePoints(int N, double CX, double CY, double A, double B, double Angle);
// That polygon drawn with the painter's pen and brush.
void DrawRotatedEllipse(int N, QPainter& p, double CX, double CY, double A, double B, double Angle);

// Text turned counter-clockwise by AngleDeg degrees around the top left of its cell at (X, Y), in the
// painter's font face with a character height of Height pixels (a negative Height gives the cell height,
// 0 the painter's size), bold or normal, in the pen colour on a transparent background. An empty text
// draws nothing.
void DrawRotatedText(QPainter& p, int X, int Y, int AngleDeg, int Height, bool Bold, const QString& Text);

// A vertical gradient over the whole image from FromColour at the top, in bands: as many as the image
// has rows but at most 250 (50 on an 8-bit screen, 4 below that), each height / bands + 1 pixels high,
// so the colour at the bottom lies between the two colours.
void GradientFill(QImage& Bitmap, TColor FromColour, TColor ToColour);

}  // namespace kv
