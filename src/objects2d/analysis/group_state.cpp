#include "objects2d/analysis/group_state.h"

#include <array>

#include "core/shared_state.h"

namespace kv {

namespace {
const GroupStyle kGroupStart;
}  // namespace

TColor GroupPenColor = kGroupStart.penColor;
quint8 GroupPenStyle = kGroupStart.penStyle;
quint8 GroupPenWidthCode = kGroupStart.penWidthCode;
TColor GroupBrushColor = kGroupStart.brushColor;
quint8 GroupBrushStyle = kGroupStart.brushStyle;
quint8 GroupFill = kGroupStart.fill;
quint8 GroupPointDiameter = kGroupStart.pointDiameter;
TColor GroupFontColor = kGroupStart.fontColor;
QString GroupFontName = kGroupStart.fontName;
quint8 GroupFontSize = kGroupStart.fontSize;
quint8 GroupFontStyle = kGroupStart.fontStyle;
quint8 GroupPropertiesCancelled = 0;
QString GroupKindCode;

namespace {

[[maybe_unused]] const bool kGroupStateReset = RegisterStateReset([] {
  ResetGroupStyle();
  GroupPropertiesCancelled = 0;
  GroupKindCode.clear();
});

namespace group_sets {
constexpr GroupProperties P = kGroupPen, C = kGroupBrushColour, S = kGroupBrushStyle, F = kGroupFill,
                          D = kGroupPointSize, Ft = kGroupFont;
}  // namespace group_sets
using namespace group_sets;

struct GroupKindRow {
  Kind kind;
  GroupKindClass kindClass;
  GroupProperties group, a, b, h;
  bool resetClearsFill;
};

// One row per kind; the eight kinds without an origin chain take nothing in the analysis columns.
constexpr std::array<GroupKindRow, kKindCount> kGroupKinds = {{
    {Kind::DRE, GroupKindClass::Area, P | C | S | F, P | C | S | F, P | C | S | F, P | C | S | F, true},
    {Kind::REC, GroupKindClass::Area, P | C | S | F, P | C | S | F, P | C | F, P | C | S | F, true},
    {Kind::VIE, GroupKindClass::Area, P | C | S | F, P | C | S | F, P | C | F, P | C | S | F, true},
    {Kind::PLY, GroupKindClass::Line, P | C | S | F, P | C | S | F, P | F, P | C | S | F, true},
    {Kind::KRE, GroupKindClass::Area, P | C | S | F, P | C | S | F, P | C | S | F, P | C | S | F, true},
    {Kind::KRV, GroupKindClass::Area, P | C | S | F, P | C | S | F, P | C | F, P | C | S | F, true},
    {Kind::KKO, GroupKindClass::Area, P | C | S | F, P | C | S | F, P | C | F, P | C | S | F, true},
    {Kind::KDP, GroupKindClass::Area, P | C | S | F, P | C | S | F, P | C | F, P | C | S | F, true},
    {Kind::KRA, GroupKindClass::Area, P | C | S | F, P | C | S | F, P | C | F, P | C | S | F, true},
    {Kind::KRS, GroupKindClass::Area, P | C | S | F, P | C | S | F, P | C | F, P | C | S | F, true},
    {Kind::ELL, GroupKindClass::Area, P | C | S | F, P | C | S | F, P | C | F, P | C | S | F, true},
    {Kind::PFE, GroupKindClass::Arrow, P | C | F, P | C | F, P | C | F, P | C | F, true},
    {Kind::PFD, GroupKindClass::Arrow, P | C | F, P | C | F, P | F, P | F, true},
    {Kind::PKT, GroupKindClass::Point, P | C | S | F | D, P | C | F, P | C | F, P | C | F, true},
    {Kind::PFO, GroupKindClass::Arrow, P | C | F, P | C | F, P | F, P | F, true},
    {Kind::PUF, GroupKindClass::Point, P | C | S | F | D, P | C | F, P | F, P | C | F, true},
    {Kind::GSE, GroupKindClass::Line, P, P, P, P, false},
    {Kind::STR, GroupKindClass::Line, P, P, P, P, false},
    {Kind::KRB, GroupKindClass::Line, P | C | S | F, P, P, P, false},
    {Kind::LFO, GroupKindClass::Line, P, P, P, P, false},
    {Kind::POL, GroupKindClass::Line, P, P, P, P, false},
    {Kind::TEE, GroupKindClass::Text, Ft, 0, 0, 0, false},
    {Kind::TME, GroupKindClass::Text, Ft, 0, 0, 0, false},
    {Kind::GPE, GroupKindClass::Line, P, 0, 0, 0, false},
    {Kind::GTE, GroupKindClass::Line, P, 0, 0, 0, false},
    {Kind::GHE, GroupKindClass::Line, P, 0, 0, 0, false},
    {Kind::GVE, GroupKindClass::Line, P, 0, 0, 0, false},
    {Kind::BHO, GroupKindClass::Area, P | C | S | F, 0, 0, 0, true},
    {Kind::BVE, GroupKindClass::Area, P | C | S | F, 0, 0, 0, true},
}};

const GroupKindRow& GroupRowOf(Kind kind) {
  for (const GroupKindRow& row : kGroupKinds)
    if (row.kind == kind) return row;
  return kGroupKinds[0];
}

void SetGroupByte(ObjectRecord& r, std::string_view name, quint8 value) {
  if (const FieldInfo* f = FindField(r.Type(), name); f && f->type == FieldType::UInt8) r.SetByteAt(qint32(f->offset), value);
}
void SetGroupInt32(ObjectRecord& r, std::string_view name, qint32 value) {
  if (const FieldInfo* f = FindField(r.Type(), name); f && f->type == FieldType::Int32) r.Set(Field<qint32>{f->offset}, value);
}
void SetGroupDouble(ObjectRecord& r, std::string_view name, double value) {
  if (const FieldInfo* f = FindField(r.Type(), name); f && f->type == FieldType::Float64) r.Set(Field<double>{f->offset}, value);
}

// Calls `copy` with each group style value and its member of `s`.
template <class Style, class Copy>
void EachGroupValue(Style& s, Copy copy) {
  copy(GroupPenColor, s.penColor);
  copy(GroupPenStyle, s.penStyle);
  copy(GroupPenWidthCode, s.penWidthCode);
  copy(GroupBrushColor, s.brushColor);
  copy(GroupBrushStyle, s.brushStyle);
  copy(GroupFill, s.fill);
  copy(GroupPointDiameter, s.pointDiameter);
  copy(GroupFontColor, s.fontColor);
  copy(GroupFontName, s.fontName);
  copy(GroupFontSize, s.fontSize);
  copy(GroupFontStyle, s.fontStyle);
}

}  // namespace

GroupStyle CurrentGroupStyle() {
  GroupStyle s;
  EachGroupValue(s, [](const auto& value, auto& member) { member = value; });
  return s;
}

void SetGroupStyle(const GroupStyle& s) {
  EachGroupValue(s, [](auto& value, const auto& member) { value = member; });
}

void ResetGroupStyle() { SetGroupStyle(kGroupStart); }

GroupKindClass GroupClassOf(Kind kind) { return GroupRowOf(kind).kindClass; }

bool GroupClassOfCode(const QString& code, GroupKindClass* kindClass) {
  Kind kind;
  if (!KindOfCode(QStringView(code).left(3), &kind)) return false;
  *kindClass = GroupClassOf(kind);
  return true;
}

GroupProperties GroupStyleProperties(Kind kind, GroupStyleColumn column) {
  const GroupKindRow& row = GroupRowOf(kind);
  switch (column) {
    case GroupStyleColumn::Group: return row.group;
    case GroupStyleColumn::A: return row.a;
    case GroupStyleColumn::B: return row.b;
    case GroupStyleColumn::H: return row.h;
  }
  return 0;
}

bool GroupResetClearsFill(Kind kind) { return GroupRowOf(kind).resetClearsFill; }

void ApplyGroupStyle(ObjectRecord& r, Kind kind, GroupStyleColumn column, const GroupStyle& s) {
  const GroupProperties set = GroupStyleProperties(kind, column);
  if (set & kGroupPen) {
    SetGroupInt32(r, "PenColor", s.penColor);
    SetGroupByte(r, "PenStyle", s.penStyle);
    SetGroupByte(r, "PenWidth", s.penWidthCode);
  }
  if (set & kGroupBrushColour) SetGroupInt32(r, "BrushColor", s.brushColor);
  if (set & kGroupBrushStyle) SetGroupByte(r, "BrushStyle", s.brushStyle);
  if (set & kGroupFill) SetGroupByte(r, "Filled", s.fill);
  if (set & kGroupPointSize) {
    SetGroupDouble(r, "PointSize", s.pointDiameter);
    SetGroupDouble(r, "Diameter", s.pointDiameter);
  }
  if (set & kGroupFont) {
    SetGroupInt32(r, "FontColor", s.fontColor);
    if (const FieldInfo* f = FindField(r.Type(), "FontName"); f && f->type == FieldType::ShortString)
      r.SetText(StringField{f->offset, f->capacity}, s.fontName.left(qsizetype(f->capacity)));
    SetGroupByte(r, "FontSize", s.fontSize);
    SetGroupByte(r, "FontStyle", s.fontStyle);
  }
}

void ApplyGroupStyle(ObjectRecord& record, Kind kind, GroupStyleColumn column) {
  ApplyGroupStyle(record, kind, column, CurrentGroupStyle());
}

}  // namespace kv
