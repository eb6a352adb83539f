// Points (TPunkt: PKT), text lines (TTextLine: TEE), text fields (TTextField: TME) and ranges (TRange:
// BHO, BVE).
#include <QPainter>
#include <cmath>

#include "core/canvas_helpers.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/scale_frame.h"
#include "graph2d/view_transform.h"
#include "objects2d/kinds/kind_modules.h"
#include "objects2d/model/object_records.h"
#include "objects2d/model/object_state.h"
#include "objects2d/object_drawing.h"
#include "objects2d/relation_lines.h"

namespace kv {

namespace {

using P = ObjectPainter;

// Draws the two border lines of each range across the drawing area, then the band between them if
// the range is filled. A BHO uses only Y1 and Y2, a BVE only X1 and X2.
void PaintRanges(Kind kind, ObjectPainter& painter) {
  const bool horizontal = kind == Kind::BHO;
  for (qint32 n : VisibleObjects(kind)) {
    const ObjectRecord& r = Objects(kind)[size_t(n)];
    painter.PenFromRecord(r);
    const bool filled = r.Get(TRange::Filled) != 0;
    painter.Brush(r.Get(TRange::BrushColor), filled, r.Get(TRange::BrushStyle));
    if (horizontal) {
      const int left = PaintBox1Rect.left(), right = left + PaintBox2Rect.width();
      const double y1 = r.Get(TRange::Y1), y2 = r.Get(TRange::Y2);
      for (double y : {y1, y2}) {
        painter.ClampedMoveTo(left, P::Sy(y));
        painter.ClampedLineTo(right, P::Sy(y));
      }
      if (filled) {
        // The world height becomes a pixel row by dividing by ScaleY, the world units per pixel.
        // With OriginY = 300, ScaleY = 0.1 and y1 = 5 the row is 300 - 50 = 250, and ScreenOffsetY
        // is added after rounding.
        const double p1 = double(NearestPixel(OriginY - Extended(y1) / ScaleY) + ScreenOffsetY);
        const double p2 = double(NearestPixel(OriginY - Extended(y2) / ScaleY) + ScreenOffsetY);
        // The corners run round the rectangle. Swapping the last two would make the outline cross
        // itself. It does not matter which of y1 and y2 is larger.
        const QPointF band[4] = {{double(right), p1}, {double(left), p1}, {double(left), p2}, {double(right), p2}};
        painter.Polygon(band);
      }
      if (LabelsVisible)
        painter.LabelAt(NearestPixel(P::Sx(ViewXL)), NearestPixel(P::Sy(y1) - 10), ObjectLabel(kind, n));
    } else {
      const int bottom = PaintBox2Rect.height();
      const double x1 = r.Get(TRange::X1), x2 = r.Get(TRange::X2);
      for (double x : {x1, x2}) {
        painter.ClampedMoveTo(P::Sx(x), ScreenOffsetY);
        painter.ClampedLineTo(P::Sx(x), bottom);
      }
      if (filled) {
        // Both borders are rounded to whole pixels before the corners are built, and as above x1
        // may lie on either side of x2.
        const double p1 = double(NearestPixel(P::Sx(x1))), p2 = double(NearestPixel(P::Sx(x2)));
        const QPointF band[4] = {{p1, 5}, {p1, double(bottom)}, {p2, double(bottom)}, {p2, 5}};
        painter.Polygon(band);
      }
      if (LabelsVisible) painter.LabelAt(NearestPixel(P::Sx(x1)), PaintBox2Rect.top() - 8, ObjectLabel(kind, n));
    }
  }
}

// Pairs the point's position with its turned position from the similarity. Painting uses it for
// the source as well as the copy, so both sides of a relation are read the same way.
DefiningPoint PointOf(const ObjectRecord& r) {
  return {r.Get(TPunkt::X), r.Get(TPunkt::Y), r.Get(TPunkt::SimilarityAuxX1), r.Get(TPunkt::SimilarityAuxY1)};
}

void PaintPoints(Kind kind, ObjectPainter& painter) {
  for (qint32 n : VisibleObjects(kind)) {
    const ObjectRecord& r = Objects(kind)[size_t(n)];
    painter.PenFromRecord(r);
    // A filled point is a disc whatever its brush style.
    painter.Brush(r.Get(TPunkt::BrushColor), r.Get(TPunkt::Filled) != 0, 0);
    const Extended px = P::Sx(r.Get(TPunkt::X)), py = P::Sy(r.Get(TPunkt::Y));
    const double s = r.Get(TPunkt::PointSize);
    // PointSize is added on both sides of the centre in pixels, so a size of 3 gives a box 6
    // pixels wide, whatever the zoom.
    painter.Ellipse(px + s, py - s, px - s, py + s);
    // The source is looked up only once the gate has passed. Without a source the disc is still
    // drawn, just with no relation lines.
    if (P::RelationGate(kind, n, r)) {
      if (const ObjectRecord* source = SourceOf(kind, r)) {
        // The brush may still hold the disc's filling. Clearing it here does not affect the next
        // point, whose pen and brush are set again at the top of the loop.
        painter.canvas().Brush.Style = GdiBrushStyle::Clear;
        const DefiningPoint from = PointOf(*source), to = PointOf(r);
        // The spans refer to the two local points, which live only until the end of this block.
        DrawRelationBlock(painter, ReadRelation(r), std::span(&from, 1), std::span(&to, 1), {false, false});
      }
    }
    if (LabelsVisible) painter.LabelAt(px, py, ObjectLabel(kind, n));
  }
}

// Names the record fields that text lines and text fields have in common, so that RecordFont and
// PaintTexts can serve both record types with one body.
struct TextFields {
  Field<qint32> colour;
  StringField name;
  Field<quint8> size, style;
  Field<double> x, y;
};
constexpr TextFields kLineFields{TTextLine::FontColor, TTextLine::FontName, TTextLine::FontSize, TTextLine::FontStyle,
                                 TTextLine::TextX, TTextLine::TextY};
constexpr TextFields kFieldFields{TTextField::FontColor, TTextField::FontName, TTextField::FontSize,
                                  TTextField::FontStyle, TTextField::TextX, TTextField::TextY};

// The record's font: its name, size in points and style bits (bold, italic, underline, strike-out).
QFont RecordFont(const ObjectRecord& r, const TextFields& f, const QFont& base) {
  // Starting from the base font keeps every property that the record does not set.
  QFont font = base;
  font.setFamily(r.Text(f.name));
  // A size of 0 leaves the base font's size in force.
  if (r.Get(f.size) > 0) font.setPointSize(r.Get(f.size));
  // The bits combine freely: a style of 5 is 1 + 4, which gives bold and underlined.
  const quint8 style = r.Get(f.style);
  font.setBold(style & 1);
  font.setItalic(style & 2);
  font.setUnderline(style & 4);
  font.setStrikeOut(style & 8);
  return font;
}

void PaintTexts(Kind kind, ObjectPainter& painter) {
  const bool field = kind == Kind::TME;
  const TextFields& f = field ? kFieldFields : kLineFields;
  Canvas& canvas = painter.canvas();
  for (qint32 n : VisibleObjects(kind)) {
    const ObjectRecord& r = Objects(kind)[size_t(n)];
    canvas.Pen.Mode = PenMode::Copy;
    canvas.Brush.Style = GdiBrushStyle::Clear;
    // Font and colour are kept so that they can be put back after each record. Otherwise a record
    // with size 0 would inherit the size of the text drawn before it.
    const QFont keptFont = canvas.Font;
    const TColor keptColour = canvas.FontColor;
    canvas.Font = RecordFont(r, f, keptFont);
    canvas.FontColor = r.Get(f.colour);
    // Qt reports -1 for a font whose size was set in pixels. Such a font counts as 0 here, which
    // also makes the line spacing below 0.
    const int points = canvas.Font.pointSize() > 0 ? canvas.Font.pointSize() : 0;
    const Extended tx = P::Sx(r.Get(f.x));
    const Extended ty = OriginY - (Extended(points) / 2 + Extended(r.Get(f.y)) / ScaleY + ScreenOffsetY);
    if (field) {
      for (int line = 0; line <= 20; ++line) {
        const int y = P::Pixel(ty + points * (line * 1.2L));
        // Lines that would start at or below the frame's bottom are left out. One that starts just
        // above it is drawn in full.
        if (y < FrameBottomY) canvas.TextOut(P::Pixel(tx), y, r.Text(TTextField::Lines, line));
      }
    } else if (const double angle = r.Get(TTextLine::SelfRotationAngle); angle > 0) {
      // Turned text is painted straight onto the image. If the canvas has none, the text is
      // skipped, but the font is still restored and the label still drawn.
      QImage* image = canvas.Image();
      if (image && !image->isNull()) {
        // Qt allows one active painter on an image at a time, so the canvas has to finish its own
        // before p is opened.
        canvas.End();
        QPainter p(image);
        // The shift comes before the clip because setClipRect works in the painter's current
        // coordinates, so the clip rectangle is measured from the canvas origin.
        p.translate(canvas.Origin());
        if (canvas.ClipRect()) p.setClipRect(*canvas.ClipRect());
        QFont arial = canvas.Font;
        // Only the family is replaced; size and style still come from the record.
        arial.setFamily(QStringLiteral("Arial"));
        p.setFont(arial);
        p.setPen(ToQColor(canvas.FontColor));
        // The angle is passed as a whole number, so 29.6 turns the text by 30.
        DrawRotatedText(p, P::Pixel(tx), P::Pixel(ty), int(NearestPixel(angle)), r.Get(TTextLine::FontSize), false,
                        r.Text(TTextLine::Text));
      }
    } else {
      canvas.TextOut(P::Pixel(tx), P::Pixel(ty), r.Text(TTextLine::Text));
    }
    // Restored before the label is drawn, so the record's font and colour are no longer set on the
    // canvas by then.
    canvas.Font = keptFont;
    canvas.FontColor = keptColour;
    if (LabelsVisible) painter.LabelAt(NearestPixel(tx - 5), NearestPixel(ty - 5), ObjectLabel(kind, n));
  }
}

}  // namespace

void InstallPointTextKinds() {
  Capabilities(Kind::BHO).paint = PaintRanges;
  Capabilities(Kind::BVE).paint = PaintRanges;
  Capabilities(Kind::PKT).paint = PaintPoints;
  Capabilities(Kind::PKT).definingPoints = [](const ObjectRecord& r, DefiningPoints& points) {
    // One point needs no suffix to tell it from others, so none is set.
    points.push_back(PointOf(r));
  };
  Capabilities(Kind::TEE).paint = PaintTexts;
  Capabilities(Kind::TME).paint = PaintTexts;
  Capabilities(Kind::PKT).syncGrips = [](ObjectRecord& r) {
    r.Set(TPunkt::X, r.Get(TPunkt::GripX));
    r.Set(TPunkt::Y, r.Get(TPunkt::GripY));
  };
  Capabilities(Kind::TEE).syncGrips = [](ObjectRecord& r) {
    r.Set(TTextLine::X, r.Get(TTextLine::GripX));
    r.Set(TTextLine::Y, r.Get(TTextLine::GripY));
  };
  Capabilities(Kind::TME).syncGrips = [](ObjectRecord& r) {
    r.Set(TTextField::X, r.Get(TTextField::GripX));
    r.Set(TTextField::Y, r.Get(TTextField::GripY));
  };
  for (Kind kind : {Kind::BHO, Kind::BVE}) {
    // All four values are copied for both kinds, although each is painted from only two of them.
    Capabilities(kind).syncGrips = [](ObjectRecord& r) {
      r.Set(TRange::X1, r.Get(TRange::GripX, 0));
      r.Set(TRange::Y1, r.Get(TRange::GripY, 0));
      r.Set(TRange::X2, r.Get(TRange::GripX, 1));
      r.Set(TRange::Y2, r.Get(TRange::GripY, 1));
    };
  }
  // A range shows one value at each grip: the y of a horizontal range, the x of a vertical one.
  Capabilities(Kind::BHO).coordinatePoints = [](const ObjectRecord& r, std::vector<CoordinatePoint>& points) {
    for (int k = 0; k < 2; ++k) {
      const double x = r.Get(TRange::GripX, k), y = r.Get(TRange::GripY, k);
      // The last value is the number that belongs to the range: y here, x for a BVE. The position
      // still needs both coordinates.
      points.push_back({x, y, 15, -15, true, y});
    }
  };
  Capabilities(Kind::BVE).coordinatePoints = [](const ObjectRecord& r, std::vector<CoordinatePoint>& points) {
    for (int k = 0; k < 2; ++k) {
      const double x = r.Get(TRange::GripX, k), y = r.Get(TRange::GripY, k);
      points.push_back({x, y, 15, -15, true, x});
    }
  };
}

void InstallPointTextGrips() {
  const struct {
    Kind kind;
    Field<double> x, y;
    Field<qint32> px, py;
  } singles[] = {
      {Kind::PKT, TPunkt::GripX, TPunkt::GripY, TPunkt::GripScreenX, TPunkt::GripScreenY},
      {Kind::TEE, TTextLine::GripX, TTextLine::GripY, TTextLine::GripScreenX, TTextLine::GripScreenY},
      {Kind::TME, TTextField::GripX, TTextField::GripY, TTextField::GripScreenX, TTextField::GripScreenY},
  };
  for (const auto& s : singles) {
    // A reference into the capability slot, so only the members named below change and the others
    // keep what they held.
    GripVocabulary& v = Capabilities(s.kind).grips;
    v.family = GripFamily::Single;
    v.outer = {s.x, s.y, PixelArrays(s.px, s.py)};
    v.fixedCount = 1;
  }
  for (Kind kind : {Kind::BHO, Kind::BVE}) {
    GripVocabulary& v = Capabilities(kind).grips;
    v.family = GripFamily::Plain;
    v.outer = {TRange::GripX, TRange::GripY, PixelArrays(TRange::GripScreenX, TRange::GripScreenY)};
    // Grips 0 and 1 are the two borders, the same indices that syncGrips and coordinatePoints
    // read.
    v.fixedCount = 2;
  }
}

}  // namespace kv
