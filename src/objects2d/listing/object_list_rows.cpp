#include "objects2d/listing/object_list_rows.h"

#include <QFont>
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/canvas.h"
#include "core/number_text.h"
#include "core/significant_text.h"
#include "core/sum_terms.h"
#include "graph2d/graph_state.h"
#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_records.h"
#include "objects2d/model/object_state.h"
#include "platform/fonts.h"

namespace kv {

namespace {

enum class RowValue { Real, Rounded, Count, CountPlusOne };

// One piece of a details text: a literal, then (when `field` is set) a value of the record.
struct RowPiece {
  std::string_view literal;
  std::string_view field;
  int element = 0;
  RowValue value = RowValue::Real;
};

enum class RowIcon {
  Circle,
  Ellipse,
  Point,
  Arc,
  Pie,
  Chord,
  PointSeries,
  Polygon,
  Polyline,
  LineSeries,
  ArrowSeries,
  Arrow,
  DoubleArrow,
  Segment,
  SlantLine,
  HorizontalLine,
  VerticalLine,
  HorizontalRange,
  VerticalRange,
  Rectangle,
  Triangle,
  RegularPolygon,
  Text
};

enum class RowSpecial { None, CoordinateForm, SlopeForm };

struct ListRowKind {
  Kind kind;
  std::string_view title;
  RowIcon icon;
  std::vector<RowPiece> details;
  RowSpecial special = RowSpecial::None;
};

const std::vector<RowPiece> kRowCentreRadius = {{"   M (", "CentreX"}, {"/", "CentreY"}, {")"}, {"   r = ", "Radius"}};
const std::vector<RowPiece> kRowTwoPoints = {{"   P1 (", "X1"}, {"/", "Y1"}, {")"},
                                             {"   P2 (", "X2"}, {"/", "Y2"}, {")"}};
const std::vector<RowPiece> kRowArcPieces = {{"   M (", "CentreX"},
                                             {"/", "CentreY"},
                                             {")"},
                                             {"   r = ", "Radius"},
                                             {"  gamma = ", "Angle"},
                                             {"°"},
                                             {"  alpha = ", "SelfRotationAngle"},
                                             {"°"}};

const std::vector<ListRowKind>& ListRowKinds() {
  static const std::vector<ListRowKind> rows = {
      {Kind::KRE, "Circle No. ", RowIcon::Circle, kRowCentreRadius},
      {Kind::KRV, "Circle (vect.) No. ", RowIcon::Circle, kRowCentreRadius},
      {Kind::KDP,
       "Circle (3 Pt.) No. ",
       RowIcon::Circle,
       {{"   P1 (", "PointX", 0},
        {"/", "PointY", 0},
        {")"},
        {"   P2 (", "PointX", 1},
        {"/", "PointY", 1},
        {")"},
        {"   P3 (", "PointX", 2},
        {"/", "PointY", 2},
        {")"}}},
      {Kind::KKO, "Circle (coord.) No. ", RowIcon::Circle, {}, RowSpecial::CoordinateForm},
      {Kind::KRB, "Circle arc No. ", RowIcon::Arc, kRowArcPieces},
      {Kind::KRA, "Circular sector No. ", RowIcon::Pie, kRowArcPieces},
      {Kind::KRS,
       "Circle segment No. ",
       RowIcon::Chord,
       {{"   M (", "CentreX"},
        {"/", "CentreY"},
        {")"},
        {"   r = ", "Radius"},
        {"   h = ", "Height"},
        {"  gamma = ", "Angle"},
        {"°"},
        {"  alpha = ", "SelfRotationAngle"},
        {"°"}}},
      {Kind::ELL,
       "Ellipse No. ",
       RowIcon::Ellipse,
       {{"   M (", "CentreX"},
        {"/", "CentreY"},
        {")"},
        {"   a = ", "SemiAxisA"},
        {"   b = ", "SemiAxisB"},
        {"   alpha = ", "SelfRotationAngle"},
        {"°"}}},
      {Kind::VIE,
       "Polygon No. ",
       RowIcon::RegularPolygon,
       {{"   M (", "CentreX"},
        {"/", "CentreY"},
        {")"},
        {"   n = ", "EdgeCount", 0, RowValue::Rounded},
        {"   r = ", "Radius"},
        {"   alpha = ", "SelfRotationAngle"},
        {"°"}}},
      {Kind::PKT,
       "Point No. ",
       RowIcon::Point,
       {{"   P (", "X"}, {"/", "Y"}, {")"}, {"   rp = ", "PointSize", 0, RowValue::Rounded}}},
      {Kind::PUF,
       "Series of points No. ",
       RowIcon::PointSeries,
       {{"  Count of points: ", "PointCount", 0, RowValue::Count}, {"   rp = ", "Diameter", 0, RowValue::Rounded}}},
      {Kind::PLY, "Polygon No. ", RowIcon::Polygon, {{"  Count of lines: ", "PointCount", 0, RowValue::Count}}},
      {Kind::POL, "Polyline No. ", RowIcon::Polyline, {{"  Count of lines: ", "PointCount", 0, RowValue::Count}}},
      {Kind::LFO,
       "Series of lines No. ",
       RowIcon::LineSeries,
       {{"  Count of lines: ", "LastIndex", 0, RowValue::CountPlusOne}}},
      {Kind::PFO,
       "Series of arrows No. ",
       RowIcon::ArrowSeries,
       {{"  Count of arrows: ", "LastIndex", 0, RowValue::CountPlusOne}}},
      {Kind::STR,
       "Line segment No. ",
       RowIcon::Segment,
       {{"   A (", "X1"}, {"/", "Y1"}, {")"}, {"   B (", "X2"}, {"/", "Y2"}, {")"}}},
      {Kind::PFE, "Arrow No. ", RowIcon::Arrow, kRowTwoPoints},
      {Kind::PFD, "Double arrow No. ", RowIcon::DoubleArrow, kRowTwoPoints},
      {Kind::GSE, "Line No. ", RowIcon::SlantLine, kRowTwoPoints},
      {Kind::GPE, "2P-Line No. ", RowIcon::SlantLine, kRowTwoPoints},
      {Kind::GTE, "Straight line No. ", RowIcon::SlantLine, {}, RowSpecial::SlopeForm},
      {Kind::GHE, "Horizontal line No. ", RowIcon::HorizontalLine, {{"   Y = ", "X1"}}},
      {Kind::GVE, "Vertical line No. ", RowIcon::VerticalLine, {{"   X = ", "X1"}}},
      {Kind::BHO, "Horizontal range No. ", RowIcon::HorizontalRange, {{"   Y1 = ", "Y1"}, {"   Y2 = ", "Y2"}}},
      {Kind::BVE, "Vertical range No. ", RowIcon::VerticalRange, {{"   X1 = ", "X1"}, {"   X2 = ", "X2"}}},
      {Kind::REC,
       "Rectangle No. ",
       RowIcon::Rectangle,
       {{"   P1 (", "X1"},
        {"/", "Y1"},
        {")"},
        {"   P2 (", "X2"},
        {"/", "Y2"},
        {")"},
        {"   P3 (", "X3"},
        {"/", "Y3"},
        {")"},
        {"   P4 (", "X4"},
        {"/", "Y4"},
        {")"}}},
      {Kind::DRE,
       "Triangle No. ",
       RowIcon::Triangle,
       {{"   P1 (", "X1"},
        {"/", "Y1"},
        {")"},
        {"   P2 (", "X2"},
        {"/", "Y2"},
        {")"},
        {"   P3 (", "X3"},
        {"/", "Y3"},
        {")"}}},
      {Kind::TEE,
       "Text No. ",
       RowIcon::Text,
       {{"   P (", "X"}, {"/", "Y"}, {")"}, {"   alpha = ", "SelfRotationAngle"}, {"°"}}},
      {Kind::TME, "Text field No. ", RowIcon::Text, {{"   P (", "X"}, {"/", "Y"}, {")"}}},
  };
  return rows;
}

const ListRowKind* FindListRowKind(Kind kind) {
  for (const ListRowKind& row : ListRowKinds())
    if (row.kind == kind) return &row;
  return nullptr;
}

bool IsListTextKind(Kind kind) { return kind == Kind::TEE || kind == Kind::TME; }
bool IsListLineOrRange(Kind kind) {
  return kind == Kind::GHE || kind == Kind::GVE || kind == Kind::BHO || kind == Kind::BVE;
}

// The title words that differ between the variants.
QString ListTitleName(const ListRowKind& row, ListRowVariant variant) {
  using V = ListRowVariant;
  switch (row.kind) {
    case Kind::GHE: return variant == V::A ? "Hor. line No. " : "Horizontal line No. ";
    case Kind::GVE: return variant == V::A ? "Vert. line No. " : "Vertical line No. ";
    case Kind::BHO:
      return variant == V::A ? "Horizontal range No. " : variant == V::C ? "Hor. range No. " : "Horizontal range No. ";
    case Kind::BVE: return variant == V::C ? "Vert. range No. " : "Vertical range No. ";
    case Kind::KDP: return variant == V::C ? "Circle(3 Pt.) No. " : "Circle (3 Pt.) No. ";
    default: return QString::fromUtf8(row.title.data(), qsizetype(row.title.size()));
  }
}

double RowFieldValue(const ObjectRecord& r, std::string_view name, int element) {
  const FieldInfo* f = FindField(r.Type(), name);
  if (!f || element < 0 || quint32(element) >= f->count) return 0;
  if (f->type == FieldType::Int32) return r.Get(Field<qint32>{f->offset, f->count}, element);
  if (f->type == FieldType::UInt8) return r.Get(Field<quint8>{f->offset, f->count}, element);
  return r.Get(Field<double>{f->offset, f->count}, element);
}

quint8 RowByteField(const ObjectRecord& r, std::string_view name) {
  const FieldInfo* f = FindField(r.Type(), name);
  return f ? r.Get(Field<quint8>{f->offset}) : 0;
}

// Three decimals, and four significant digits of a smaller value.
QString RowNumberText(double v) { return FixedSignificantText(v, 3, 12, 4); }

// A coefficient as the next term of the equation, as the circle legends write it: " - 3.000*Y".
QString RowTerm(double v, const char* suffix) {
  return SumTermText(RowNumberText(v == 0 ? 0.0 : v)) + QString::fromLatin1(suffix);
}

QString RowDetails(const ListRowKind& row, const ObjectRecord& r, ListRowVariant variant) {
  if (row.special == RowSpecial::CoordinateForm) {
    const bool kForm = variant == ListRowVariant::A || variant == ListRowVariant::B || variant == ListRowVariant::E;
    return QString(kForm ? "   K : X^2 + Y^2" : "   C : X^2 + Y^2") + RowTerm(-2 * r.Get(TKreis::FormCentreX), "*X") +
           RowTerm(-2 * r.Get(TKreis::FormCentreY), "*Y") + " = " + RowNumberText(r.Get(TKreis::FormConstant));
  }
  if (row.special == RowSpecial::SlopeForm) {
    const double m = r.Get(TGerade::Slope), b = r.Get(TGerade::Intercept);
    // A mapped line that turned vertical keeps slope 0 and intercept 1e10; its points hold its x.
    if (m == 0 && b == 1e10) return "   X = " + RowNumberText(r.Get(TGerade::X1));
    if (m == 0) return "   Y = " + RowNumberText(b);
    // Every other slope is written: a slope below 1e-5 read "Y = b", one above 10000 "X = b", equations
    // the line does not satisfy.
    QString text = "   Y = " + RowNumberText(m) + "*X";
    if (b > 0)
      text += "+" + RowNumberText(b);
    else if (b < 0)
      text += RowNumberText(b);
    return text;
  }
  QString text;
  for (const RowPiece& p : row.details) {
    text += QString::fromUtf8(p.literal.data(), qsizetype(p.literal.size()));
    if (p.field.empty()) continue;
    const double v = RowFieldValue(r, p.field, p.element);
    switch (p.value) {
      case RowValue::Real: text += RowNumberText(v); break;
      case RowValue::Rounded:
        text += std::isfinite(v) && std::fabs(v) < 9e18 ? RoundedIntegerText(v) : TableNumberText(v);
        break;
      case RowValue::Count: text += IntegerText(qint64(v)); break;
      case RowValue::CountPlusOne: text += IntegerText(qint64(v) + 1); break;
    }
  }
  return text;
}

bool RowPainted(Kind kind, ListRowVariant variant) {
  const bool operations = variant == ListRowVariant::A || variant == ListRowVariant::B;
  if (!operations) return true;
  if (IsListTextKind(kind) || kind == Kind::GPE || kind == Kind::GTE) return false;
  return !(AuxLinesVisible && IsListLineOrRange(kind));
}

const ObjectRecord* ListedRecord(const QString& key, Kind* kind) {
  qint32 index;
  if (!ParseObjectKey(key, kind, &index) || !Store(*kind).Used(index)) return nullptr;
  return &Objects(*kind)[size_t(index)];
}

}  // namespace

int ListIconOffset(ListRowVariant variant) {
  return variant == ListRowVariant::B || variant == ListRowVariant::D ? 15 : 0;
}

int ListTitleStart(ListRowVariant variant) { return variant == ListRowVariant::A ? 75 : 90; }

ListRowTexts DescribeObjectTexts(const QString& key, ListRowVariant variant) {
  ListRowTexts texts;
  Kind kind;
  const ObjectRecord* record = ListedRecord(key, &kind);
  if (!record || !RowPainted(kind, variant)) return texts;
  const ListRowKind* row = FindListRowKind(kind);
  if (!row) return texts;
  const qint32 n = key.mid(key.indexOf(u'-') + 1).toInt();
  texts.painted = true;
  texts.title = ListTitleName(*row, variant) + IntegerText(n) + "  (" +
                QString::fromLatin1(Row(kind).labelPrefix.data(), qsizetype(Row(kind).labelPrefix.size())) + "-" +
                QString::number(n) + ")";
  texts.details = RowDetails(*row, *record, variant);
  const RecordLayout& layout = record->Layout();
  const bool original = layout.isOriginal >= 0 && record->ByteAt(layout.isOriginal) != 0;
  const bool hidden = record->ByteAt(layout.hidden) != 0;
  const QString origin = AuxLinesVisible ? QStringLiteral(" U") : QStringLiteral(" ");
  if (original && !IsListTextKind(kind)) texts.markers.push_back({origin, 30});
  if (variant == ListRowVariant::D && hidden)
    texts.markers.push_back({QStringLiteral(" a"), original || IsListTextKind(kind) ? 20 : 30});
  return texts;
}

QFont ListRowFont() { return ProgramFont(QStringLiteral("MS Sans Serif"), 11, true); }

namespace {

struct RowIconPainter {
  Canvas& c;
  int dx, t, b;
  const ObjectRecord* r;  // null: the black outline of the kind lists
  bool filled;

  QPoint P(int x, int y) const { return {x + dx, y}; }
  void Line(int x1, int y1, int x2, int y2) {
    c.MoveTo(x1 + dx, y1);
    c.LineTo(x2 + dx, y2);
  }
  void ObjectBrush() {
    if (!r) return;
    c.Brush.Color = TColor(RowFieldValue(*r, "BrushColor", 0));
    c.Brush.Style = GdiBrushStyle(std::min<int>(RowByteField(*r, "BrushStyle"), int(GdiBrushStyle::DiagCross)));
  }
  void SolidBrush() {
    if (!r) return;
    c.Brush.Color = TColor(RowFieldValue(*r, "BrushColor", 0));
    c.Brush.Style = GdiBrushStyle::Solid;
  }
  void Clear() { c.Brush.Style = GdiBrushStyle::Clear; }
  // A closed figure filled in the object brush with a solid pen, or drawn by `outline`.
  template <class Fill, class Outline>
  void FilledOr(Fill fill, Outline outline) {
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
    if (filled) ObjectBrush();
    c.Ellipse(x1 + dx, y1, x2 + dx, y2);
    Clear();
  }

  void Draw(RowIcon icon, Kind kind) {
    switch (icon) {
      case RowIcon::Circle: Ellipse(17, t + 2, 33, t + 18); break;
      case RowIcon::Ellipse: Ellipse(13, t + 2, 37, t + 18); break;
      case RowIcon::Point: Ellipse(22, t + 9, 28, t + 15); break;
      case RowIcon::Arc: c.Arc(11 + dx, t + 2, 39 + dx, t + 30, 32 + dx, t + 9, 18 + dx, t + 9); break;
      case RowIcon::Pie:
        FilledOr([&] { c.Pie(11 + dx, t + 2, 39 + dx, t + 30, 32 + dx, t + 9, 18 + dx, t + 9); },
                 [&] { c.Pie(11 + dx, t + 2, 39 + dx, t + 30, 32 + dx, t + 9, 18 + dx, t + 9); });
        break;
      case RowIcon::Chord:
        FilledOr([&] { c.Chord(11 + dx, t + 2, 39 + dx, t + 30, 32 + dx, t + 9, 18 + dx, t + 9); },
                 [&] { c.Chord(11 + dx, t + 2, 39 + dx, t + 30, 32 + dx, t + 9, 18 + dx, t + 9); });
        break;
      case RowIcon::PointSeries:
        if (filled) SolidBrush();
        for (int x = 10; x <= 46; x += 6) c.Ellipse(x - 2 + dx, t + 10, x + 2 + dx, t + 14);
        Clear();
        break;
      case RowIcon::Polygon: {
        const QPoint pts[] = {P(10, t + 15), P(15, t + 1), P(20, t + 8), P(25, t + 1),
                              P(30, t + 8),  P(35, t + 1), P(40, t + 15)};
        if (filled) ObjectBrush();
        c.Polygon(pts);
        Clear();
        break;
      }
      case RowIcon::Polyline: {
        const QPoint pts[] = {P(10, t + 16), P(16, t + 16), P(22, t + 1), P(28, t + 16), P(34, t + 1), P(40, t + 1)};
        c.Polyline(pts);
        break;
      }
      case RowIcon::LineSeries: {
        Line(10, t + 16, 40, t + 16);
        const QPoint frame[] = {P(10, t + 16), P(10, t + 6), P(40, t + 6), P(40, t + 16)};
        c.Polyline(frame);
        const QPoint roof[] = {P(10, t + 6), P(25, t + 1), P(40, t + 6)};
        c.Polyline(roof);
        break;
      }
      case RowIcon::ArrowSeries: {
        const QPoint pts[] = {P(10, t + 16), P(10, t + 4), P(40, t + 4), P(40, t + 16)};
        c.Polyline(pts);
        Head({10, t + 4}, {7, t + 10}, {13, t + 10});
        Head({40, t + 4}, {34, t + 1}, {34, t + 7});
        Head({40, t + 16}, {37, t + 10}, {43, t + 10});
        break;
      }
      case RowIcon::Arrow:
      case RowIcon::DoubleArrow:
        Line(6, t + 10, 50, t + 10);
        Head({50, t + 10}, {42, t + 6}, {42, t + 14});
        if (icon == RowIcon::DoubleArrow) Head({5, t + 10}, {13, t + 6}, {13, t + 14});
        break;
      case RowIcon::Segment: {
        Line(6, t + 10, 50, t + 10);
        const GdiPenStyle style = c.Pen.Style;
        c.Pen.Style = GdiPenStyle::Solid;
        Line(6, t + 6, 6, t + 16);
        Line(49, t + 6, 49, t + 16);
        c.Pen.Style = style;
        break;
      }
      case RowIcon::SlantLine: Line(6, t + 14, 50, t + 6); break;
      case RowIcon::HorizontalLine: Line(6, t + 10, 50, t + 10); break;
      case RowIcon::VerticalLine: Line(25, t + 3, 25, t + 17); break;
      case RowIcon::HorizontalRange:
        FilledOr([&] { c.Rectangle(6 + dx, t + 3, 50 + dx, b - 3); },
                 [&] {
                   Line(6, t + 6, 50, t + 6);
                   Line(6, t + 16, 50, t + 16);
                 });
        break;
      case RowIcon::VerticalRange:
        FilledOr([&] { c.Rectangle(15 + dx, t + 3, 35 + dx, b - 3); },
                 [&] {
                   Line(15, t + 3, 15, b - 3);
                   Line(35, t + 3, 35, b - 3);
                 });
        break;
      case RowIcon::Rectangle:
        FilledOr([&] { c.Rectangle(15 + dx, t + 3, 35 + dx, b - 3); },
                 [&] {
                   const QPoint pts[] = {P(15, t + 3), P(35, t + 3), P(35, b - 3), P(15, b - 3), P(15, t + 3)};
                   c.Polyline(pts);
                 });
        break;
      case RowIcon::Triangle: {
        const QPoint pts[] = {P(15, b - 3), P(35, b - 3), P(25, t + 3)};
        FilledOr([&] { c.Polygon(pts); }, [&] { c.Polygon(pts); });
        break;
      }
      case RowIcon::RegularPolygon: {
        const QPoint pts[] = {P(18, b - 10), P(25, t + 3), P(32, b - 10), P(25, t + 17)};
        FilledOr([&] { c.Polygon(pts); }, [&] { c.Polygon(pts); });
        break;
      }
      case RowIcon::Text: c.TextOut(14 + dx, t + 6, QStringLiteral("Text")); break;
    }
    (void)kind;
  }
};

}  // namespace

bool DrawKindOutlineIcon(Canvas& canvas, Kind kind, int left, int top) {
  const ListRowKind* row = FindListRowKind(kind);
  if (!row) return false;
  canvas.Pen.Width = 1;
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.Pen.Color = clBlack;
  canvas.Brush.Style = GdiBrushStyle::Clear;
  const QFont font = canvas.Font;
  const TColor fontColour = canvas.FontColor;
  const bool transparent = canvas.TransparentText;
  if (row->icon == RowIcon::Text) {
    canvas.Font.setBold(true);
    // An icon keeps crisp edges: the same black pixels on a selected row as on a plain one.
    canvas.Font.setStyleStrategy(QFont::NoAntialias);
    canvas.FontColor = clBlack;
    canvas.TransparentText = true;
  }
  RowIconPainter icons{canvas, left, top, top + kListRowHeight, nullptr, false};
  icons.Draw(row->icon, kind);
  canvas.Font = font;
  canvas.FontColor = fontColour;
  canvas.TransparentText = transparent;
  canvas.Brush.Style = GdiBrushStyle::Clear;
  return true;
}

void DescribeObject(Canvas& canvas, const QRect& itemRect, int clientLeft, const QString& key, ListRowVariant variant) {
  canvas.Pen.Width = 1;
  canvas.FillRect(itemRect);
  const ListRowTexts texts = DescribeObjectTexts(key, variant);
  Kind kind;
  const ObjectRecord* record = ListedRecord(key, &kind);
  if (texts.painted && record) {
    const int t = itemRect.top(), b = itemRect.top() + kListRowHeight, l = itemRect.left();
    canvas.Pen.Width = IsListTextKind(kind) ? 1 : std::max<int>(1, record->Get(Field<quint8>{5}));
    canvas.Pen.Style =
        IsListTextKind(kind) ? GdiPenStyle::Solid : GdiPenStyle(std::min<int>(record->Get(Field<quint8>{4}), 5));
    canvas.Pen.Color = TColor(record->Get(Field<qint32>{0}));
    canvas.Brush.Style = GdiBrushStyle::Clear;
    const std::optional<QRect> clip = canvas.ClipRect();
    canvas.SetClipRect(itemRect);
    canvas.Font = ListRowFont();
    const bool filled = RowByteField(*record, "Filled") != 0;
    RowIconPainter icons{canvas, clientLeft + ListIconOffset(variant), t, b, record, filled};
    icons.Draw(FindListRowKind(kind)->icon, kind);
    canvas.Brush.Style = GdiBrushStyle::Clear;
    canvas.TransparentText = true;
    const int y = t + (kListRowHeight - canvas.TextHeight()) / 2;
    const int title = l + ListTitleStart(variant);
    canvas.TextOut(title, y, texts.title);
    for (const ListRowMarker& marker : texts.markers) canvas.TextOut(title - marker.offset, y, marker.text);
    // A long title pushes the details right of it instead of running into them.
    canvas.TextOut(std::max(l + kListDetailsStart, title + canvas.TextWidth(texts.title) + kListDetailsGap), y,
                   texts.details);
    canvas.SetClipRect(clip);
  }
  canvas.Pen.Width = 1;
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

}  // namespace kv
