/*
 * Builds the title, details, markers and icon of an object's row in a list and paints them. A key
 * is resolved to a kind and its stored record, a static table supplies title, icon and detail
 * pieces for that kind, and the list variant decides on wording, offsets and which kinds appear.
 * DescribeObjectTexts works without a canvas; DescribeObject calls it first and draws only when it
 * reports a painted row. Most record fields are looked up by name, so one table and one icon
 * painter serve all the record types.
 */
#include "objects2d/object_list_rows.h"

#include <QFont>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/canvas.h"
#include "core/number_text.h"
#include "graph2d/graph_state.h"
#include "objects2d/object_kinds.h"
#include "objects2d/object_records.h"
#include "objects2d/object_state.h"
#include "platform/fonts.h"

namespace kv {

namespace {

// Selects how Details prints a field: Real with decimals, Rounded to the nearest whole number,
// Count as a plain integer. CountPlusOne is for fields that hold the last index of a series
// counted from 0, so a LastIndex of 4 is shown as 5.
enum class Value { Real, Rounded, Count, CountPlusOne };

// One piece of a details text: a literal, then (when `field` is set) a value of the record.
struct Piece {
  // The views refer to string literals, which live as long as the program. A view of a temporary
  // string would dangle once the table is built.
  std::string_view literal;
  // Left empty for closing text such as a bracket or a degree sign; Details then goes on to the
  // next piece after the literal.
  std::string_view field;
  // Index into an array field, as used for the three points of KDP; it stays 0 for single values.
  int element = 0;
  Value value = Value::Real;
};

// The table row chooses the shape, not the kind itself, so several kinds can share one, as the
// four circle kinds do. A new value needs its own case in IconPainter::Draw.
enum class Icon {
  Circle, Ellipse, Point, Arc, Pie, Chord, PointSeries, Polygon, Polyline, LineSeries, ArrowSeries,
  Arrow, DoubleArrow, Segment, SlantLine, HorizontalLine, VerticalLine, HorizontalRange, VerticalRange,
  Rectangle, Triangle, RegularPolygon, Text
};

// Marks kinds whose details are an equation with signs and cases that a fixed list of pieces
// cannot express. Details handles them before it reaches the pieces, so their lists in the table
// are empty.
enum class Special { None, CoordinateForm, SlopeForm };

struct RowKind {
  Kind kind;
  std::string_view title;
  Icon icon;
  std::vector<Piece> details;
  Special special = Special::None;
};

// These shared lists are copied into the table when RowKinds first runs. That must not happen
// during the static initialisation of another source file, where they might still be empty.
const std::vector<Piece> kCentreRadius = {{"   M (", "CentreX"}, {"/", "CentreY"}, {")"}, {"   r = ", "Radius"}};
const std::vector<Piece> kTwoPoints = {{"   P1 (", "X1"}, {"/", "Y1"}, {")"}, {"   P2 (", "X2"}, {"/", "Y2"}, {")"}};
const std::vector<Piece> kArcPieces = {{"   M (", "CentreX"}, {"/", "CentreY"}, {")"}, {"   r = ", "Radius"},
                                       {"  gamma = ", "Angle"}, {"°"}, {"  alpha = ", "SelfRotationAngle"}, {"°"}};

// The table is built once, on the first call, and stays unchanged afterwards, so pointers to its
// rows remain valid. FindRowKind takes the first match, so a second row for the same kind would
// have no effect.
const std::vector<RowKind>& RowKinds() {
  static const std::vector<RowKind> rows = {
      {Kind::KRE, "Circle No. ", Icon::Circle, kCentreRadius},
      {Kind::KRV, "Circle (vect.) No. ", Icon::Circle, kCentreRadius},
      {Kind::KDP, "Circle (3 Pt.) No. ", Icon::Circle,
       {{"   P1 (", "PointX", 0}, {"/", "PointY", 0}, {")"}, {"   P2 (", "PointX", 1}, {"/", "PointY", 1}, {")"},
        {"   P3 (", "PointX", 2}, {"/", "PointY", 2}, {")"}}},
      {Kind::KKO, "Circle (coord.) No. ", Icon::Circle, {}, Special::CoordinateForm},
      {Kind::KRB, "Circle arc No. ", Icon::Arc, kArcPieces},
      {Kind::KRA, "Circular sector No. ", Icon::Pie, kArcPieces},
      {Kind::KRS, "Circle segment No. ", Icon::Chord,
       {{"   M (", "CentreX"}, {"/", "CentreY"}, {")"}, {"   r = ", "Radius"}, {"   h = ", "Height"},
        {"  gamma = ", "Angle"}, {"°"}, {"  alpha = ", "SelfRotationAngle"}, {"°"}}},
      {Kind::ELL, "Ellipse No. ", Icon::Ellipse,
       {{"   M (", "CentreX"}, {"/", "CentreY"}, {")"}, {"   a = ", "SemiAxisA"}, {"   b = ", "SemiAxisB"},
        {"   alpha = ", "SelfRotationAngle"}, {"°"}}},
      {Kind::VIE, "Polygon No. ", Icon::RegularPolygon,
       {{"   M (", "CentreX"}, {"/", "CentreY"}, {")"}, {"   n = ", "EdgeCount", 0, Value::Rounded},
        {"   r = ", "Radius"}, {"   alpha = ", "SelfRotationAngle"}, {"°"}}},
      {Kind::PKT, "Point No. ", Icon::Point,
       {{"   P (", "X"}, {"/", "Y"}, {")"}, {"   rp = ", "PointSize", 0, Value::Rounded}}},
      {Kind::PUF, "Serie of points No. ", Icon::PointSeries,
       {{"  Count of points : ", "PointCount", 0, Value::Count}, {"   rp = ", "Diameter", 0, Value::Rounded}}},
      {Kind::PLY, "Polygon No. ", Icon::Polygon, {{"  Count of lines : ", "PointCount", 0, Value::Count}}},
      {Kind::POL, "Polyline No. ", Icon::Polyline, {{"  Count of lines : ", "PointCount", 0, Value::Count}}},
      {Kind::LFO, "Serie of lines No. ", Icon::LineSeries,
       {{"  Count of lines : ", "LastIndex", 0, Value::CountPlusOne}}},
      {Kind::PFO, "Serie of arrows No. ", Icon::ArrowSeries,
       {{"  Count of arrows : ", "LastIndex", 0, Value::CountPlusOne}}},
      {Kind::STR, "Line segment No. ", Icon::Segment,
       {{"   A (", "X1"}, {"/", "Y1"}, {")"}, {"   B (", "X2"}, {"/", "Y2"}, {")"}}},
      {Kind::PFE, "Arrow No. ", Icon::Arrow, kTwoPoints},
      {Kind::PFD, "Double arrow No. ", Icon::DoubleArrow, kTwoPoints},
      {Kind::GSE, "Line No. ", Icon::SlantLine, kTwoPoints},
      {Kind::GPE, "2P-Line No. ", Icon::SlantLine, kTwoPoints},
      {Kind::GTE, "Straight line No. ", Icon::SlantLine, {}, Special::SlopeForm},
      {Kind::GHE, "Horizontal line No. ", Icon::HorizontalLine, {{"   Y = ", "X1"}}},
      {Kind::GVE, "Vertical line No. ", Icon::VerticalLine, {{"   X = ", "X1"}}},
      {Kind::BHO, "Horizontal range No. ", Icon::HorizontalRange, {{"   Y1 = ", "Y1"}, {"   Y2 = ", "Y2"}}},
      {Kind::BVE, "Vertical range No. ", Icon::VerticalRange, {{"   X1 = ", "X1"}, {"   X2 = ", "X2"}}},
      {Kind::REC, "Rectangle No. ", Icon::Rectangle,
       {{"   P1 (", "X1"}, {"/", "Y1"}, {")"}, {"   P2 (", "X2"}, {"/", "Y2"}, {")"}, {"   P3 (", "X3"}, {"/", "Y3"},
        {")"}, {"   P4 (", "X4"}, {"/", "Y4"}, {")"}}},
      {Kind::DRE, "Triangle No. ", Icon::Triangle,
       {{"   P1 (", "X1"}, {"/", "Y1"}, {")"}, {"   P2 (", "X2"}, {"/", "Y2"}, {")"}, {"   P3 (", "X3"}, {"/", "Y3"},
        {")"}}},
      {Kind::TEE, "Text No. ", Icon::Text, {{"   P (", "X"}, {"/", "Y"}, {")"}, {"   alpha = ", "SelfRotationAngle"}, {"°"}}},
      {Kind::TME, "Text field No. ", Icon::Text, {{"   P (", "X"}, {"/", "Y"}, {")"}}},
  };
  return rows;
}

const RowKind* FindRowKind(Kind kind) {
  for (const RowKind& row : RowKinds())
    if (row.kind == kind) return &row;
  return nullptr;
}

bool IsTextKind(Kind kind) { return kind == Kind::TEE || kind == Kind::TME; }
bool IsLineOrRange(Kind kind) {
  return kind == Kind::GHE || kind == Kind::GVE || kind == Kind::BHO || kind == Kind::BVE;
}

// The title words that differ between the variants.
QString TitleName(const RowKind& row, ListRowVariant variant) {
  using V = ListRowVariant;
  // The five kinds named here take their title from this switch alone. Changing their title in the
  // table has no visible effect; the remaining kinds use the table.
  switch (row.kind) {
    case Kind::GHE: return variant == V::A ? "Hor. line No. " : "Horizontal line No. ";
    case Kind::GVE: return variant == V::A ? "Vert. line No. " : "Vertical line No. ";
    case Kind::BHO:
      return variant == V::A ? "Horizintal range No. " : variant == V::C ? "Hor. range No. " : "Horizontal range No. ";
    case Kind::BVE: return variant == V::C ? "Vert. range No. " : "Vertical range No. ";
    case Kind::KDP: return variant == V::C ? "Circle(3 Pt.) No. " : "Circle (3 Pt.) No. ";
    default: return QString::fromUtf8(row.title.data(), qsizetype(row.title.size()));
  }
}

QString Real(double x) { return FixedText(x, 3, 12); }

double FieldValue(const ObjectRecord& r, std::string_view name, int element) {
  const FieldInfo* f = FindField(r.Type(), name);
  // An unknown name or an element outside the array gives 0 instead of a read beyond the field, so
  // a misspelt name in the table shows up as a zero in the list.
  if (!f || element < 0 || quint32(element) >= f->count) return 0;
  // The value must be read with the width it is stored in. Types other than these two are read as
  // double, so a field of a further type needs its own branch.
  if (f->type == FieldType::Int32) return r.Get(Field<qint32>{f->offset, f->count}, element);
  if (f->type == FieldType::UInt8) return r.Get(Field<quint8>{f->offset, f->count}, element);
  return r.Get(Field<double>{f->offset, f->count}, element);
}

// Gives 0 when the record type has no such field. DescribeObject relies on this: a kind without a
// Filled field is drawn as an outline.
quint8 ByteField(const ObjectRecord& r, std::string_view name) {
  const FieldInfo* f = FindField(r.Type(), name);
  return f ? r.Get(Field<quint8>{f->offset}) : 0;
}

// Puts a plus in front of zero and positive numbers so that the terms of an equation can simply be
// joined; a negative number gets no added sign.
QString Signed(double v, const char* suffix) {
  return (v >= 0 ? QStringLiteral("+") : QString()) + Real(v) + QString::fromLatin1(suffix);
}

QString Details(const RowKind& row, const ObjectRecord& r, ListRowVariant variant) {
  if (row.special == Special::CoordinateForm) {
    // The record holds the centre, while the equation needs its coefficients, which are -2 times
    // the centre: a FormCentreX of 3 prints as -6 times X. Variants A and B name the circle K, the
    // other two C.
    const bool operations = variant == ListRowVariant::A || variant == ListRowVariant::B;
    return QString(operations ? "   K : X^2 + Y^2 " : "   C : X^2 + Y^2 ") +
           Signed(-2 * r.Get(TKreis::FormCentreX), "*X") + Signed(-2 * r.Get(TKreis::FormCentreY), "*Y") + " = " +
           Real(r.Get(TKreis::FormConstant));
  }
  if (row.special == Special::SlopeForm) {
    const double m = r.Get(TGerade::Slope), b = r.Get(TGerade::Intercept);
    // Chooses between three forms by the size of the slope. With m = 2 and b = -3 the text reads
    // as Y = 2 times X, then -3, and an intercept of 0 is left out. Below 1e-5 the line counts as
    // horizontal and only the intercept is shown.
    const double am = std::fabs(m);
    // The two bounds themselves take the form of a slanted line.
    if (am >= 1e-5 && am <= 10000) {
      QString text = "   Y = " + Real(m) + "*X";
      if (b > 0) text += "+" + Real(b);
      else if (b < 0) text += Real(b);
      return text;
    }
    // Above 10000 the line counts as vertical, and the value in Intercept is then printed as its x
    // position.
    return (am < 1e-5 ? "   Y = " : "   X = ") + Real(b);
  }
  QString text;
  for (const Piece& p : row.details) {
    text += QString::fromUtf8(p.literal.data(), qsizetype(p.literal.size()));
    if (p.field.empty()) continue;
    const double v = FieldValue(r, p.field, p.element);
    switch (p.value) {
      case Value::Real: text += Real(v); break;
      case Value::Rounded:
        // Casting a double that does not fit into qint64 is undefined, so infinite, NaN and huge
        // values are printed as reals instead. The limit of 9e18 lies just below the largest
        // qint64, about 9.22e18.
        text += std::isfinite(v) && std::fabs(v) < 9e18 ? QString::number(qint64(std::nearbyint(v))) : Real(v);
        break;
      case Value::Count: text += QString::number(qint64(v)); break;
      case Value::CountPlusOne: text += QString::number(qint64(v) + 1); break;
    }
  }
  return text;
}

// Variants C and D show all kinds. A and B leave out texts, GPE and GTE at all times, and also the
// horizontal and vertical lines and ranges while AuxLinesVisible is set.
bool Painted(Kind kind, ListRowVariant variant) {
  const bool operations = variant == ListRowVariant::A || variant == ListRowVariant::B;
  if (!operations) return true;
  if (IsTextKind(kind) || kind == Kind::GPE || kind == Kind::GTE) return false;
  return !(AuxLinesVisible && IsLineOrRange(kind));
}

// The kind may be used only when the result is not null, because the callers pass an uninitialised
// variable that ParseObjectKey has to fill. The result points at the stored record and is no copy,
// so it is meant for immediate use.
const ObjectRecord* RecordOf(const QString& key, Kind* kind) {
  qint32 index;
  if (!ParseObjectKey(key, kind, &index) || !Store(*kind).Used(index)) return nullptr;
  return &Objects(*kind)[size_t(index)];
}

}  // namespace

int ListIconOffset(ListRowVariant variant) {
  return variant == ListRowVariant::B || variant == ListRowVariant::D ? 15 : 0;
}

// Only A starts its title at 75. C starts at 90 like B and D, although its icon is not shifted, so
// the two offsets have to be changed separately.
int ListTitleStart(ListRowVariant variant) { return variant == ListRowVariant::A ? 75 : 90; }

ListRowTexts DescribeObjectTexts(const QString& key, ListRowVariant variant) {
  ListRowTexts texts;
  Kind kind;
  const ObjectRecord* record = RecordOf(key, &kind);
  if (!record || !Painted(kind, variant)) return texts;
  const RowKind* row = FindRowKind(kind);
  if (!row) return texts;
  // The number shown is the text after the first dash of the key, not the store index. A 7 there
  // ends up twice in the title, after the name and after the label prefix in brackets.
  const qint32 n = key.mid(key.indexOf(u'-') + 1).toInt();
  texts.painted = true;
  texts.title = TitleName(*row, variant) + QString::number(n) + "  (" +
                QString::fromLatin1(Row(kind).labelPrefix.data(), qsizetype(Row(kind).labelPrefix.size())) + "-" +
                QString::number(n) + ")";
  texts.details = Details(*row, *record, variant);
  const RecordLayout& layout = record->Layout();
  // A negative offset means that the record type has no such flag, so it is tested before the byte
  // is read. The hidden flag is read without such a test, so every layout that gets here needs a
  // valid offset for it.
  const bool original = layout.isOriginal >= 0 && record->ByteAt(layout.isOriginal) != 0;
  const bool hidden = record->ByteAt(layout.hidden) != 0;
  const QString origin = AuxLinesVisible ? QStringLiteral(" U") : QStringLiteral(" ");
  if (original) texts.markers.push_back({origin, 30});
  // A marker's offset counts leftwards from the title start. In variant D the title starts at 90,
  // so the origin marker stands at 60 and the hidden marker at 70 beside it; without an origin
  // marker the hidden one moves to 60, except for texts.
  if (variant == ListRowVariant::D && hidden)
    texts.markers.push_back({QStringLiteral(" a"), original || IsTextKind(kind) ? 20 : 30});
  return texts;
}

QFont ListRowFont() { return ProgramFont(QStringLiteral("MS Sans Serif"), 11, true); }

namespace {

// Draws one icon in coordinates that start at 0 on the left, while t and b are already canvas
// heights. P, Line, Head and Ellipse add dx themselves; direct canvas calls have to add it. It
// keeps references to the canvas and the record, so it must not outlive the paint call.
struct IconPainter {
  Canvas& c;
  int dx, t, b;
  const ObjectRecord& r;
  bool filled;

  QPoint P(int x, int y) const { return {x + dx, y}; }
  void Line(int x1, int y1, int x2, int y2) {
    c.MoveTo(x1 + dx, y1);
    c.LineTo(x2 + dx, y2);
  }
  void ObjectBrush() {
    c.Brush.Color = TColor(FieldValue(r, "BrushColor", 0));
    // The style byte comes from the record, so it is capped at the last hatch style before it
    // becomes an enum value.
    c.Brush.Style = GdiBrushStyle(std::min<int>(ByteField(r, "BrushStyle"), int(GdiBrushStyle::DiagCross)));
  }
  void SolidBrush() {
    c.Brush.Color = TColor(FieldValue(r, "BrushColor", 0));
    c.Brush.Style = GdiBrushStyle::Solid;
  }
  void Clear() { c.Brush.Style = GdiBrushStyle::Clear; }
  // A closed figure filled in the object brush with a solid pen, or drawn by `outline`.
  template <class Fill, class Outline>
  void FilledOr(Fill fill, Outline outline) {
    // The pen style is put back and the brush cleared after filling, so later shapes start from
    // the same state. The unfilled branch relies on the brush being clear already, which is why
    // some icons pass the same drawing call twice: it then yields just the outline.
    if (filled) {
      const GdiPenStyle style = c.Pen.Style;
      ObjectBrush();
      c.Pen.Style = GdiPenStyle::Solid;
      fill();
      c.Pen.Style = style;
      Clear();
    } else {
      outline();
    }
  }
  // An arrowhead at the tip with two wing ends.
  void Head(QPoint tip, QPoint w1, QPoint w2) {
    // Expects points without dx, since P or Line adds it. Passing points already made with P would
    // shift the head twice.
    if (filled) {
      const GdiPenStyle style = c.Pen.Style;
      SolidBrush();
      c.Pen.Style = GdiPenStyle::Solid;
      const QPoint pts[] = {P(tip.x(), tip.y()), P(w1.x(), w1.y()), P(w2.x(), w2.y())};
      c.Polygon(pts);
      c.Pen.Style = style;
      Clear();
    } else {
      Line(w1.x(), w1.y(), tip.x(), tip.y());
      Line(w2.x(), w2.y(), tip.x(), tip.y());
    }
  }
  void Ellipse(int x1, int y1, int x2, int y2) {
    // Unlike FilledOr, this keeps the pen style of the object, so a filled circle can still have a
    // dashed edge.
    if (filled) ObjectBrush();
    c.Ellipse(x1 + dx, y1, x2 + dx, y2);
    Clear();
  }

  void Draw(Icon icon, Kind kind) {
    switch (icon) {
      case Icon::Circle: Ellipse(17, t + 2, 33, t + 18); break;
      case Icon::Ellipse: Ellipse(13, t + 2, 37, t + 18); break;
      case Icon::Point: Ellipse(22, t + 9, 28, t + 15); break;
      // The box is 28 wide and high with its centre at (25, t + 16). The two points lie 7 to the
      // right and left of the centre and 7 above it, so the arc is bounded by the two upper 45°
      // rays. Pie and Chord use the same numbers.
      case Icon::Arc: c.Arc(11 + dx, t + 2, 39 + dx, t + 30, 32 + dx, t + 9, 18 + dx, t + 9); break;
      case Icon::Pie:
        FilledOr([&] { c.Pie(11 + dx, t + 2, 39 + dx, t + 30, 32 + dx, t + 9, 18 + dx, t + 9); },
                 [&] { c.Pie(11 + dx, t + 2, 39 + dx, t + 30, 32 + dx, t + 9, 18 + dx, t + 9); });
        break;
      case Icon::Chord:
        FilledOr([&] { c.Chord(11 + dx, t + 2, 39 + dx, t + 30, 32 + dx, t + 9, 18 + dx, t + 9); },
                 [&] { c.Chord(11 + dx, t + 2, 39 + dx, t + 30, 32 + dx, t + 9, 18 + dx, t + 9); });
        break;
      case Icon::PointSeries:
        if (filled) SolidBrush();
        // Draws seven dots, at x = 10, 16 and so on up to 46, each 4 wide.
        for (int x = 10; x <= 46; x += 6) c.Ellipse(x - 2 + dx, t + 10, x + 2 + dx, t + 14);
        Clear();
        break;
      case Icon::Polygon: {
        const QPoint pts[] = {P(10, t + 15), P(15, t + 1), P(20, t + 8), P(25, t + 1),
                              P(30, t + 8),  P(35, t + 1), P(40, t + 15)};
        if (filled) ObjectBrush();
        c.Polygon(pts);
        Clear();
        break;
      }
      case Icon::Polyline: {
        const QPoint pts[] = {P(10, t + 16), P(16, t + 16), P(22, t + 1), P(28, t + 16), P(34, t + 1), P(40, t + 1)};
        c.Polyline(pts);
        break;
      }
      case Icon::LineSeries: {
        Line(10, t + 16, 40, t + 16);
        const QPoint frame[] = {P(10, t + 16), P(10, t + 6), P(40, t + 6), P(40, t + 16)};
        c.Polyline(frame);
        const QPoint roof[] = {P(10, t + 6), P(25, t + 1), P(40, t + 6)};
        c.Polyline(roof);
        break;
      }
      case Icon::ArrowSeries: {
        const QPoint pts[] = {P(10, t + 16), P(10, t + 4), P(40, t + 4), P(40, t + 16)};
        c.Polyline(pts);
        Head({10, t + 4}, {7, t + 10}, {13, t + 10});
        Head({40, t + 4}, {34, t + 1}, {34, t + 7});
        Head({40, t + 16}, {37, t + 10}, {43, t + 10});
        break;
      }
      case Icon::Arrow:
      case Icon::DoubleArrow:
        Line(6, t + 10, 50, t + 10);
        Head({50, t + 10}, {42, t + 6}, {42, t + 14});
        if (icon == Icon::DoubleArrow) Head({5, t + 10}, {13, t + 6}, {13, t + 14});
        break;
      case Icon::Segment: {
        Line(6, t + 10, 50, t + 10);
        // The end strokes are short enough to fall into the gap of a dashed pen, so they are drawn
        // solid and the object's own style is then restored.
        const GdiPenStyle style = c.Pen.Style;
        c.Pen.Style = GdiPenStyle::Solid;
        Line(6, t + 6, 6, t + 16);
        Line(49, t + 6, 49, t + 16);
        c.Pen.Style = style;
        break;
      }
      case Icon::SlantLine: Line(6, t + 14, 50, t + 6); break;
      case Icon::HorizontalLine: Line(6, t + 10, 50, t + 10); break;
      case Icon::VerticalLine: Line(25, t + 3, 25, t + 17); break;
      case Icon::HorizontalRange:
        FilledOr([&] { c.Rectangle(6 + dx, t + 3, 50 + dx, b - 3); },
                 [&] {
                   Line(6, t + 6, 50, t + 6);
                   Line(6, t + 16, 50, t + 16);
                 });
        break;
      case Icon::VerticalRange:
        FilledOr([&] { c.Rectangle(15 + dx, t + 3, 35 + dx, b - 3); },
                 [&] {
                   Line(15, t + 3, 15, b - 3);
                   Line(35, t + 3, 35, b - 3);
                 });
        break;
      case Icon::Rectangle:
        FilledOr([&] { c.Rectangle(15 + dx, t + 3, 35 + dx, b - 3); },
                 [&] {
                   // A polyline does not close itself, so the first corner is repeated at the end.
                   const QPoint pts[] = {P(15, t + 3), P(35, t + 3), P(35, b - 3), P(15, b - 3), P(15, t + 3)};
                   c.Polyline(pts);
                 });
        break;
      case Icon::Triangle: {
        const QPoint pts[] = {P(15, b - 3), P(35, b - 3), P(25, t + 3)};
        FilledOr([&] { c.Polygon(pts); }, [&] { c.Polygon(pts); });
        break;
      }
      case Icon::RegularPolygon: {
        const QPoint pts[] = {P(18, b - 10), P(25, t + 3), P(32, b - 10), P(25, t + 17)};
        FilledOr([&] { c.Polygon(pts); }, [&] { c.Polygon(pts); });
        break;
      }
      case Icon::Text: c.TextOut(14 + dx, t + 6, QStringLiteral("Text")); break;
    }
    (void)kind;
  }
};

}  // namespace

// The row is erased before the key is examined, with the brush the caller has set, so an unknown
// or unpainted object leaves an empty row rather than old content.
void DescribeObject(Canvas& canvas, const QRect& itemRect, int clientLeft, const QString& key,
                    ListRowVariant variant) {
  canvas.Pen.Width = 1;
  canvas.FillRect(itemRect);
  const ListRowTexts texts = DescribeObjectTexts(key, variant);
  Kind kind;
  const ObjectRecord* record = RecordOf(key, &kind);
  if (texts.painted && record) {
    const int t = itemRect.top(), b = itemRect.top() + kListRowHeight, l = itemRect.left();
    // Pen colour, style and width are read at the fixed offsets 0, 4 and 5, so every record type
    // listed here has to begin with these fields. A width of 0 is raised to 1, and the style is
    // capped at 5. Texts use a solid pen of width 1 instead.
    canvas.Pen.Width = IsTextKind(kind) ? 1 : std::max<int>(1, record->Get(Field<quint8>{5}));
    canvas.Pen.Style = IsTextKind(kind) ? GdiPenStyle::Solid
                                        : GdiPenStyle(std::min<int>(record->Get(Field<quint8>{4}), 5));
    canvas.Pen.Color = TColor(record->Get(Field<qint32>{0}));
    canvas.Brush.Style = GdiBrushStyle::Clear;
    // The caller's clip is saved here and restored after the last text; otherwise later rows would
    // be cut off at this one.
    const std::optional<QRect> clip = canvas.ClipRect();
    canvas.SetClipRect(itemRect);
    canvas.Font = ListRowFont();
    const bool filled = ByteField(*record, "Filled") != 0;
    IconPainter icons{canvas, clientLeft + ListIconOffset(variant), t, b, *record, filled};
    // The row pointer needs no test here: DescribeObjectTexts reports a painted row only after it
    // has found the kind in the table.
    icons.Draw(FindRowKind(kind)->icon, kind);
    canvas.Brush.Style = GdiBrushStyle::Clear;
    canvas.TransparentText = true;
    // Needs the row font to be set already, because the text height is measured with it.
    const int y = t + (kListRowHeight - canvas.TextHeight()) / 2;
    const int title = l + ListTitleStart(variant);
    canvas.TextOut(title, y, texts.title);
    for (const ListRowMarker& marker : texts.markers) canvas.TextOut(title - marker.offset, y, marker.text);
    canvas.TextOut(l + kListDetailsStart, y, texts.details);
    canvas.SetClipRect(clip);
  }
  // Runs for unpainted rows too, so the caller finds the same pen width, pen style and clear brush
  // after each call. Colours and font are not reset.
  canvas.Pen.Width = 1;
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

}  // namespace kv
