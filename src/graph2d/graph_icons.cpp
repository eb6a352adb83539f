/*
 * Draws small icons with vector strokes and hands them out by button name or by list index. Two
 * tables map a key to a drawing function, and a lookup that succeeds passes that function to one
 * renderer, which runs it once for each pixmap size. The drawings are built from shared shapes,
 * such as a gear, a sheet, an eye or a corner badge, painted back to front, so the order of the
 * calls decides what covers what. Nothing rendered is cached: each request draws the icon again,
 * while the tables are built on first use and then kept.
 */
#include "graph2d/graph_icons.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <functional>
#include <numbers>

namespace kv {

namespace {

// Every picture is drawn on a 16 x 16 grid and scaled to the pixmap's size.
using Drawing = std::function<void(QPainter&)>;

const QColor kInk(40, 48, 70);
const QColor kIconRed(200, 40, 40);
const QColor kIconBlue(30, 90, 200);
const QColor kIconGreen(30, 140, 60);
const QColor kPaper(250, 250, 240);
const QColor kGrey(120, 120, 120);

// Widths are in grid units and grow with the painter's scale, so the default 1.4 is 2.8 pixels
// wide on the 32-pixel pixmap. The round cap also turns drawPoint into a round dot as wide as the
// pen, which several drawings rely on.
QPen Pen(const QColor& colour, double width = 1.4, Qt::PenStyle style = Qt::SolidLine) {
  QPen pen(colour, width, style);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void Magnifier(QPainter& p, bool plus) {
  p.setPen(Pen(kInk, 1.5));
  p.setBrush(QColor(220, 235, 255));
  p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
  p.setPen(Pen(kInk, 2.4));
  p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
  p.setPen(Pen(kIconBlue, 1.5));
  // The horizontal bar is drawn in both cases and reads as a minus by itself; the vertical one
  // below turns it into a plus.
  p.drawLine(QPointF(4.3, 6.5), QPointF(8.7, 6.5));
  if (plus) p.drawLine(QPointF(6.5, 4.3), QPointF(6.5, 8.7));
}

// Joins 16 points, 22.5 degrees apart, whose radius changes after every second point, so the
// outline gets four teeth with flat tops.
void Gear(QPainter& p, const QColor& colour) {
  QPainterPath path;
  const QPointF c(8, 8);
  for (int i = 0; i < 16; ++i) {
    const double a = i * std::numbers::pi / 8;
    // Points 0 and 1 lie at radius 7, points 2 and 3 at 5.2, points 4 and 5 at 7 again, and so on
    // round the circle.
    const double r = (i / 2) % 2 == 0 ? 7.0 : 5.2;
    const QPointF at = c + QPointF(r * std::cos(a), r * std::sin(a));
    if (i == 0) {
      path.moveTo(at);
    } else {
      path.lineTo(at);
    }
  }
  // Closing draws the edge from the last point back to the first; without it the outline would
  // have a gap there.
  path.closeSubpath();
  // Under the path's default odd-even fill, this inner circle becomes a hole through which the
  // background shows.
  path.addEllipse(c, 2.2, 2.2);
  p.setPen(Pen(colour.darker(140), 1));
  p.setBrush(colour);
  p.drawPath(path);
}

void Padlock(QPainter& p) {
  p.setPen(Pen(kInk, 1.3));
  p.setBrush(Qt::NoBrush);
  // Arc angles count in sixteenths of a degree, so this is the upper half of the ellipse. Its ends
  // lie at y = 7 + 6 / 2 = 10, just where the body drawn next begins.
  p.drawArc(QRectF(9, 7, 5, 6), 0, 180 * 16);
  p.setBrush(QColor(230, 180, 40));
  p.drawRect(QRectF(8.5, 10, 6, 5));
}

void Sheet(QPainter& p) {
  p.setPen(Pen(kInk, 1.1));
  p.setBrush(kPaper);
  p.drawRect(QRectF(3, 1.5, 10, 13));
  p.setPen(Pen(kGrey, 1));
  for (double y : {5.0, 8.0, 11.0}) p.drawLine(QPointF(5, y), QPointF(11, y));
}

void Disk(QPainter& p, const QColor& colour) {
  p.setPen(Pen(kInk, 1));
  p.setBrush(colour);
  p.drawRoundedRect(QRectF(2, 2, 12, 12), 1.5, 1.5);
  p.setBrush(kPaper);
  p.drawRect(QRectF(4.5, 2, 7, 4.5));
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(QRectF(4.5, 9, 7, 5));
}

void ObjectFileDisk(QPainter& p) { Disk(p, kIconBlue); }

void BlockDisk(QPainter& p) {
  Disk(p, kIconGreen);
  p.setPen(Pen(kInk, 1));
  p.setBrush(QColor(255, 250, 210));
  p.drawRect(QRectF(8.5, 8.5, 6, 6));
}

void Printer(QPainter& p) {
  p.setPen(Pen(kInk, 1));
  p.setBrush(kPaper);
  p.drawRect(QRectF(4.5, 1.5, 7, 5));
  p.setBrush(QColor(170, 175, 190));
  // Drawn after the upper paper and before the lower one, so the sheet seems to go in behind the
  // body and come out in front.
  p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1.2, 1.2);
  p.setBrush(kPaper);
  p.drawRect(QRectF(4.5, 10, 7, 4.5));
  p.setPen(Pen(kIconGreen, 1.4));
  p.drawPoint(QPointF(12.5, 8));
}

void House(QPainter& p) {
  p.setPen(Pen(kInk, 1.2));
  p.setBrush(QColor(255, 230, 200));
  p.drawPolygon(QPolygonF({{2, 8}, {8, 2.5}, {14, 8}, {12.5, 8}, {12.5, 14}, {3.5, 14}, {3.5, 8}}));
  p.setBrush(QColor(150, 90, 50));
  p.drawRect(QRectF(7, 10, 2.5, 4));
}

// The strokes run exactly to the corners of the box, since QRectF, unlike QRect, has its right
// edge at left plus width: a box at 3.5 of width 9 ends at 12.5.
void Cross(QPainter& p, const QColor& colour, QRectF box, double width = 2.2) {
  p.setPen(Pen(colour, width));
  p.drawLine(box.topLeft(), box.bottomRight());
  p.drawLine(box.topRight(), box.bottomLeft());
}

// Leaves its font and pen set on the painter, so a caller that draws on afterwards must set its
// own pen or restore the state.
void Letter(QPainter& p, const QString& text, QRectF box, const QColor& colour, double size, bool bold = true) {
  QFont font = p.font();
  // A size in pixels does not depend on the screen's resolution and is scaled like the shapes: 12
  // gives 24 pixels on the larger pixmap. The fraction is cut off, and the result must stay above
  // 0.
  font.setPixelSize(int(size));
  font.setBold(bold);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(box, Qt::AlignCenter, text);
}

void Help(QPainter& p) {
  p.setPen(Pen(kIconBlue.darker(130), 1));
  p.setBrush(kIconBlue);
  p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
  Letter(p, "?", QRectF(1, 1, 14, 14), Qt::white, 12);
}

// The figure that stands for a 2D object: a triangle over a circle.
void Figure(QPainter& p, double alpha = 1.0) {
  p.setOpacity(alpha);
  p.setPen(Pen(kIconBlue, 1.2));
  p.setBrush(QColor(200, 220, 255));
  p.drawEllipse(QPointF(6, 9.5), 4, 4);
  p.setPen(Pen(kIconGreen, 1.2));
  p.setBrush(QColor(210, 240, 210));
  p.drawPolygon(QPolygonF({{6, 2}, {13, 2}, {9.5, 8}}));
  // Opacity belongs to the painter, not to the pen, so without this reset a cross, letter or badge
  // drawn next would be faded too.
  p.setOpacity(1.0);
}

// A quadratic curve passes halfway to its control point, so the lids reach y = 4.75 and 11.25, and
// the pupil from 5.6 to 10.4 fits between them.
void Eye(QPainter& p, bool slashed) {
  QPainterPath path;
  path.moveTo(1, 8);
  path.quadTo(8, 1.5, 15, 8);
  path.quadTo(8, 14.5, 1, 8);
  p.setPen(Pen(kInk, 1.1));
  p.setBrush(Qt::white);
  p.drawPath(path);
  p.setBrush(kIconBlue);
  p.drawEllipse(QPointF(8, 8), 2.4, 2.4);
  if (slashed) {
    p.setPen(Pen(kIconRed, 1.8));
    p.drawLine(QPointF(2.5, 14), QPointF(13.5, 2));
  }
}

// Small marks in the lower right corner that say which objects a command takes.
enum class Which { Selected, Last, Group, All };
// Maps a 16-unit grid of its own onto the corner: 16 * 0.45 = 7.2 units from 8.5 on, ending at
// 15.7. It is drawn last, so that it covers whatever lies beneath.
void Badge(QPainter& p, Which which) {
  p.save();
  p.translate(8.5, 8.5);
  p.scale(0.45, 0.45);
  p.setPen(Pen(Qt::black, 1.6));
  p.setBrush(QColor(255, 250, 210));
  p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
  switch (which) {
    case Which::Selected:
      p.setBrush(Qt::white);
      p.drawPolygon(QPolygonF({{4, 3}, {4, 13}, {7, 10}, {9.5, 14}, {11, 13}, {8.5, 9}, {12, 9}}));
      break;
    case Which::Last:
      p.setPen(Pen(kInk, 2));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(8, 8), 5, 5);
      p.drawLine(QPointF(8, 8), QPointF(8, 4.5));
      p.drawLine(QPointF(8, 8), QPointF(10.5, 9.5));
      break;
    case Which::Group:
      p.setBrush(QColor(200, 220, 255));
      // Counts down so that the square furthest to the lower right is painted first and the one at
      // (3, 3) ends up in front.
      for (int i = 2; i >= 0; --i) p.drawRect(QRectF(3 + 2.5 * i, 3 + 2.5 * i, 6, 6));
      break;
    case Which::All:
      Letter(p, "*", QRectF(0, 2, 16, 16), kInk, 16);
      break;
  }
  // Takes back the shift and scale, and also the pen, brush and font that the mark has set.
  p.restore();
}

// The mark is captured by value, because the returned function is kept in the button table long
// after this call has ended.
Drawing Hide(Which which) {
  return [which](QPainter& p) {
    Eye(p, true);
    Badge(p, which);
  };
}
Drawing Show(Which which) {
  return [which](QPainter& p) {
    Eye(p, false);
    Badge(p, which);
  };
}
Drawing Delete(Which which) {
  return [which](QPainter& p) {
    Figure(p, 0.7);
    // The cross reaches to 11 and the badge begins near 8.5, so the badge must follow to cover the
    // end of the stroke.
    Cross(p, kIconRed, QRectF(2, 2, 9, 9));
    Badge(p, which);
  };
}
Drawing Properties(Which which) {
  return [which](QPainter& p) {
    Sheet(p);
    Badge(p, which);
  };
}

void UndoArrow(QPainter& p) {
  p.setPen(Pen(kInk, 1.8));
  // Filling treats an open path as closed, so the brush has to stay off until the curve is drawn;
  // only the arrow head is filled.
  p.setBrush(Qt::NoBrush);
  QPainterPath path;
  path.moveTo(4, 6);
  path.cubicTo(9, 2, 15, 6, 13, 11);
  path.cubicTo(12, 13.5, 9, 14, 7, 13.5);
  p.drawPath(path);
  p.setBrush(kInk);
  p.drawPolygon(QPolygonF({{2, 6.5}, {6, 2.5}, {6.5, 8}}));
}

void Handles(QPainter& p, bool slashed) {
  p.setPen(Pen(kGrey, 1, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(3.5, 3.5, 9, 9));
  p.setPen(Pen(kInk, 1));
  p.setBrush(Qt::black);
  for (QPointF at : {QPointF(3.5, 3.5), QPointF(12.5, 3.5), QPointF(3.5, 12.5), QPointF(12.5, 12.5)}) {
    // Centres a square of side 3 on the corner: the corner at 3.5 gets one from 2 to 5.
    p.drawRect(QRectF(at - QPointF(1.5, 1.5), QSizeF(3, 3)));
  }
  if (slashed) {
    p.setPen(Pen(kIconRed, 1.8));
    p.drawLine(QPointF(2, 14), QPointF(14, 2));
  }
}

void OperationForm(QPainter& p) {
  p.setPen(Pen(kInk, 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(1.5, 2.5, 13, 11));
  p.setBrush(kIconBlue);
  p.drawRect(QRectF(1.5, 2.5, 13, 2.5));
  p.setBrush(QColor(210, 210, 210));
  for (int i = 0; i < 3; ++i) p.drawRect(QRectF(3.5 + 3.5 * i, 7.5, 2.5, 2.5));
}

// The keys must match the button names exactly, including case. The table holds functions rather
// than icons, so building it paints nothing.
const QHash<QString, Drawing>& ButtonDrawings() {
  static const QHash<QString, Drawing> drawings = {
      {"Sp_Btn_Schliessen", [](QPainter& p) { Cross(p, kIconRed, QRectF(3.5, 3.5, 9, 9), 2.6); }},
      {"Sp_Btn_Zoom_Groesser", [](QPainter& p) { Magnifier(p, false); }},  // its hint is "Zoom out"
      {"Sp_Btn_Zoom_Kleiner", [](QPainter& p) { Magnifier(p, true); }},    // its hint is "Zoom in"
      {"Sp_Btn_Einstellungen", [](QPainter& p) { Gear(p, QColor(150, 160, 180)); }},
      {"Sp_Btn_Hilfe", Help},
      {"Sp_Btn_Drucken", Printer},
      {"Sp_Btn_Zoom_Ursprung", House},
      {"Btn_Text", [](QPainter& p) { Letter(p, "T", QRectF(0, 0, 16, 16), kInk, 15, false); }},
      {"Btn_Loesch_Alle_Art", Hide(Which::Group)},
      {"Btn_Loesch_Best", Hide(Which::Selected)},
      {"Btn_Loesch_Zuletzt", Hide(Which::Last)},
      {"Btn_Loesch_Alle", Hide(Which::All)},
      {"Btn_Eigenschaft_Zuletzt", Properties(Which::Last)},
      {"Btn_Eigenschaft_Best", Properties(Which::Selected)},
      {"Btn_Holen_Alle", Show(Which::All)},
      {"Btn_Holen_Zuletzt", Show(Which::Last)},
      {"Btn_Holen_Best", Show(Which::Selected)},
      {"Btn_Holen_Alle_Art", Show(Which::Group)},
      {"Btn_Loesch_Endguelt", Delete(Which::All)},
      {"Btn_Operationen",
       [](QPainter& p) {
         Figure(p);
         p.setPen(Pen(kInk, 1.6));
         p.drawLine(QPointF(9, 14.5), QPointF(15, 8.5));
         p.setPen(Pen(QColor(230, 180, 40), 2.6));
         p.drawPoint(QPointF(15, 8.5));
       }},
      {"Btn_Nr_Loeschen", Delete(Which::Group)},
      {"Btn_Gruppe_Loeschen", Delete(Which::Selected)},
      {"Btn_Hilfslinien",
       [](QPainter& p) {
         p.setPen(Pen(kGrey, 1.2, Qt::DashLine));
         p.drawLine(QPointF(1, 11), QPointF(15, 3));
         p.drawLine(QPointF(4, 1), QPointF(12, 15));
         p.setPen(Pen(kIconRed, 1.8));
         p.drawLine(QPointF(2, 14), QPointF(14, 2));
       }},
      {"Btn_Grupp_Eigen", Properties(Which::Group)},
      {"Btn_Analyse",
       [](QPainter& p) {
         Sheet(p);
         // Shrinks the magnifier into the sheet's lower right part; the handle's end at 14.5 lands
         // at 5 + 14.5 * 0.7 = 15.15, still on the grid.
         p.save();
         p.translate(5, 5);
         p.scale(0.7, 0.7);
         Magnifier(p, false);
         p.restore();
       }},
      {"Btn_Beschrift",
       [](QPainter& p) {
         Figure(p, 0.6);
         Letter(p, "A", QRectF(7, 6, 9, 10), kIconRed, 10);
       }},
      {"Btn_Referenz",
       [](QPainter& p) {
         p.setPen(Pen(kGrey, 1));
         p.setBrush(Qt::NoBrush);
         p.drawPolygon(QPolygonF({{3, 13}, {13, 13}, {8, 3}}));
         p.setPen(Pen(kIconRed, 3.2));
         // These are the corners of the triangle above, so both lists must be changed together.
         for (QPointF at : {QPointF(3, 13), QPointF(13, 13), QPointF(8, 3)}) p.drawPoint(at);
       }},
      {"Btn_letzte_OP", UndoArrow},
      {"Btn_Operationsformular", OperationForm},
      {"Btn_Einblenden", OperationForm},
      {"Btn_Anfasser", [](QPainter& p) { Handles(p, true); }},
      {"Btn_Fang",
       [](QPainter& p) {
         p.setPen(Pen(kInk, 1, Qt::DashLine));
         p.setBrush(QColor(255, 240, 170));
         p.drawRect(QRectF(2.5, 2.5, 11, 11));
         p.setPen(Pen(kIconRed, 1.3));
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(QPointF(8, 8), 3, 3);
         p.drawLine(QPointF(8, 3.5), QPointF(8, 12.5));
         p.drawLine(QPointF(3.5, 8), QPointF(12.5, 8));
       }},
  };
  return drawings;
}

// The array size is fixed by the constant: a missing entry would leave an empty function that
// throws when called, and an extra one would not compile. The returned pointer stays valid, as the
// table is static.
const Drawing* ImageListDrawing(int index) {
  static const Drawing drawings[kGraphImageListCount] = {
      [](QPainter& p) { Gear(p, QColor(150, 160, 180)); },
      [](QPainter& p) {
        Gear(p, QColor(200, 200, 200));
        Padlock(p);
      },
      // "Save object file" and "Save block" keep their pictures whether objects exist (2, 4) or not (3, 5).
      ObjectFileDisk,
      ObjectFileDisk,
      BlockDisk,
      BlockDisk,
  };
  return index >= 0 && index < kGraphImageListCount ? &drawings[index] : nullptr;
}

QIcon RenderIcon(const Drawing& draw) {
  // Pixmaps need a running GUI application. Without one, or with only a QCoreApplication, the icon
  // stays empty instead.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
  QIcon icon;
  for (int size : {16, 32}) {
    QPixmap pixmap(size, size);
    // A new pixmap has undefined contents, so it must be filled before anything is drawn;
    // transparent lets the button show around the shapes.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The factor is 1 for 16 pixels and 2 for 32, so the drawing functions need not know the size.
    p.scale(size / 16.0, size / 16.0);
    draw(p);
    // Painting has to be finished before the icon takes the pixmap, which must not be copied while
    // a painter is still active on it.
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace

QIcon GraphButtonIcon(const QString& buttonName) {
  const auto& drawings = ButtonDrawings();
  const auto found = drawings.constFind(buttonName);
  return found == drawings.constEnd() ? QIcon() : RenderIcon(*found);
}

QIcon GraphImageListIcon(int index) {
  const Drawing* draw = ImageListDrawing(index);
  return draw ? RenderIcon(*draw) : QIcon();
}

}  // namespace kv
