/*
 * Applies one plane map to the selected objects, either in place or as new objects beside the
 * originals. ApplyMapToSelection builds each result in a local record: MakeImageRecord copies and
 * restyles the source, the kind's mapGeometry moves it, WriteRelation notes where it came from,
 * and a range check decides whether it may be stored. A refused image therefore leaves the store
 * untouched. CurrentKind, CurrentIndex and NewIndex are shared state: the loop sets the first two
 * before ReadSourceAttributes, which takes its object from them. Field offsets are looked up by
 * name once per record type and then reused.
 */
#include "objects2d/transformations/apply_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>
#include <string_view>

#include "objects2d/model/object_ranges.h"
#include "objects2d/model/object_state.h"

namespace kv {

namespace {

// Which attributes a kind takes from the window and reads from its source.
enum class StyleGroup : quint8 {
  Pen,         // GHE GVE GSE GPE GTE STR LFO POL
  PenArrow,    // PFE PFD PFO: pen, fill, brush colour (the arrow heads)
  PenBrush,    // the areas: pen, brush, fill
  Point,       // PKT: as the areas when read; a new point keeps brush style 0
  Text,        // TEE TME: text attributes
};

StyleGroup GroupOf(Kind kind) {
  switch (kind) {
    case Kind::GHE: case Kind::GVE: case Kind::GSE: case Kind::GPE: case Kind::GTE: case Kind::STR:
    case Kind::LFO: case Kind::POL:
      return StyleGroup::Pen;
    case Kind::PFE: case Kind::PFD: case Kind::PFO:
      return StyleGroup::PenArrow;
    case Kind::PKT:
      return StyleGroup::Point;
    case Kind::TEE: case Kind::TME:
      return StyleGroup::Text;
    // Kinds not listed above are treated as areas, so their records are expected to have pen,
    // brush and fill fields.
    default:
      return StyleGroup::PenBrush;
  }
}

// Where the fields the skeleton reads and writes lie in one record type, found once per type; -1 where
// the type has none.
struct SkeletonFields {
  qint32 penColor = -1, penStyle = -1, penWidth = -1, brushColor = -1, brushStyle = -1, filled = -1,
         fontName = -1, fontSize = -1, fontStyle = -1, originLetter = -1, selfRotation = -1;
  qint32 translationX = -1, translationY = -1, translationCopyX = -1, translationCopyY = -1, rotationAngle = -1,
         stretchFactor = -1, similarityAngle = -1, similarityFactor = -1, shearFactor = -1, shearFactorY = -1;
  std::vector<std::pair<quint32, quint32>> relationSpans;  // offset, width of the map fields, in offset order
};

// The returned reference stays valid for the rest of the run: the table is static and a filled
// entry is never replaced.
const SkeletonFields& FieldsOf(RecordType type) {
  static std::array<std::optional<SkeletonFields>, kRecordTypeCount> table;
  std::optional<SkeletonFields>& entry = table[size_t(type)];
  if (entry) return *entry;
  SkeletonFields f;
  // A missing name becomes -1, which GetI32, SetI32, SetF64 and ZeroBlock take as "no such field".
  // Code that uses an offset directly relies on its kind having the field.
  auto at = [type](std::string_view name) {
    const FieldInfo* info = FindField(type, name);
    return info ? qint32(info->offset) : -1;
  };
  f.penColor = at("PenColor");
  f.penStyle = at("PenStyle");
  f.penWidth = at("PenWidth");
  f.brushColor = at("BrushColor");
  f.brushStyle = at("BrushStyle");
  f.filled = at("Filled");
  f.fontName = at("FontName");
  f.fontSize = at("FontSize");
  f.fontStyle = at("FontStyle");
  f.originLetter = at("OriginLetter");
  f.selfRotation = at("SelfRotationAngle");
  f.translationX = at("TranslationX");
  f.translationY = at("TranslationY");
  f.translationCopyX = at("TranslationCopyX");
  f.translationCopyY = at("TranslationCopyY");
  f.rotationAngle = at("RotationAngle");
  f.stretchFactor = at("StretchFactor");
  f.similarityAngle = at("SimilarityAngle");
  f.similarityFactor = at("SimilarityFactor");
  f.shearFactor = at("ShearFactor");
  f.shearFactorY = at("ShearFactorY");
  const RecordLayout& layout = Layout(type);
  std::vector<std::pair<quint32, quint32>> spans;
  for (const FieldInfo& info : layout.fields) {
    const std::string_view n = info.name;
    // These are the fields CopyClearing has to leave empty in a new object. A new map parameter
    // must be added here too, or a copy would inherit the value of its source's own earlier map.
    if (n == "OriginLetter" || n == "TranslationX" || n == "TranslationY" || n == "TranslationCopyX" ||
        n == "TranslationCopyY" || n == "RotationAngle" || n == "StretchFactor" || n == "SimilarityFactor" ||
        n == "SimilarityAngle" || n == "ShearFactor" || n == "ShearFactorY" || n.starts_with("SimilarityAux"))
      spans.emplace_back(info.offset, info.Width());
  }
  // The loop compares listed names only, so a field reachable under a second name is added by
  // hand. If it was already found, the merge below absorbs the duplicate.
  if (f.shearFactorY >= 0) spans.emplace_back(quint32(f.shearFactorY), 8);  // an alias in TGerade
  // The merge compares each span only with the last one kept, so it needs them in offset order.
  std::sort(spans.begin(), spans.end());
  for (const auto& [offset, width] : spans) {
    // Touching or overlapping spans become one: (8, 8), (16, 8), (40, 8) turn into (8, 16) and
    // (40, 8), since 16 <= 8 + 8 but 40 > 8 + 16.
    if (!f.relationSpans.empty() && offset <= f.relationSpans.back().first + f.relationSpans.back().second) {
      auto& last = f.relationSpans.back();
      // The maximum keeps a span that lies inside the previous one from shortening it.
      last.second = std::max(last.second, offset + width - last.first);
    } else {
      f.relationSpans.emplace_back(offset, width);
    }
  }
  entry = std::move(f);
  return *entry;
}

qint32 GetI32(const ObjectRecord& r, qint32 offset) { return offset >= 0 ? r.Get(Field<qint32>{quint32(offset)}) : 0; }
void SetI32(ObjectRecord& r, qint32 offset, qint32 value) {
  if (offset >= 0) r.Set(Field<qint32>{quint32(offset)}, value);
}
void SetF64(ObjectRecord& r, qint32 offset, double value) {
  if (offset >= 0) r.SetDoubleAt(quint32(offset), value);
}
void ZeroBlock(ObjectRecord& r, qint32 offset, quint32 width) {
  if (offset >= 0) std::memset(r.Data() + offset, 0, width);
}

// The rest of the fields that record a map, beside the map fields cleared in the copy: the relation and
// reference-point blocks, the mark flags and the labels.
void ClearRelation(ObjectRecord& r) {
  const RecordLayout& layout = r.Layout();
  r.SetByteAt(layout.isOriginal, 0);
  r.SetByteAt(layout.showAuxLines, 0);
  // The widths are fixed: five flag bytes, a four-byte source index plus the kind byte, and twelve
  // doubles of eight bytes. Kind 0 then means no map, and relation drawing skips it.
  ZeroBlock(r, layout.referenceFlags, 5);
  ZeroBlock(r, layout.relation, 5);
  ZeroBlock(r, layout.referencePoints, 96);
  r.Labels() = {};
}

// Indexed by map number minus one, so LineReflection, 4, takes "G". The target field holds two
// characters, which limits the length of an entry.
constexpr std::array<const char*, 8> kOriginLetters = {"V", "D", "P", "G", "S", "DS", "SX", "SY"};

}  // namespace

void ReadSourceAttributes(NewObjectStyle& style) {
  Kind kind;
  if (!KindOfCode(CurrentKind, &kind)) return;
  // Set before the check on the current object, so the next free index is known even when
  // CurrentIndex names nothing.
  NewIndex = High(kind) + 1;
  if (!Store(kind).Used(CurrentIndex)) return;
  const ObjectRecord& r = Objects(kind)[size_t(CurrentIndex)];
  const SkeletonFields& f = FieldsOf(r.Type());
  const StyleGroup group = GroupOf(kind);
  if (group == StyleGroup::Text) {
    // Text records keep their text colour in the field that holds the pen colour elsewhere.
    style.textColour = TColor(GetI32(r, f.penColor));
    style.fontName = r.Text(StringField{quint32(f.fontName), 40});
    style.fontSize = r.ByteAt(f.fontSize);
    style.fontStyle = r.ByteAt(f.fontStyle);
    return;
  }
  style.penColour = TColor(GetI32(r, f.penColor));
  style.penStyle = r.ByteAt(f.penStyle);
  style.penWidth = r.ByteAt(f.penWidth);
  // Each group reads only what it carries and leaves the rest of `style` alone, so brush values
  // from an earlier source or from the window remain.
  if (group == StyleGroup::Pen) return;
  style.filled = r.ByteAt(f.filled);
  style.brushColour = TColor(GetI32(r, f.brushColor));
  // Arrow kinds never supply a brush style, just as MakeImageRecord does not write one for them.
  if (group != StyleGroup::PenArrow) style.brushStyle = r.ByteAt(f.brushStyle);
}

ObjectRecord MakeImageRecord(Kind kind, const ObjectRecord& source, const NewObjectStyle& style, bool several) {
  const bool relation = Capabilities(kind).relationStep;
  const SkeletonFields& f = FieldsOf(source.Type());
  // A regular polygon's 160 KB of turned points are zeroed in the copy instead of copied and then zeroed.
  ObjectRecord r = relation ? ObjectRecord::CopyClearing(source, f.relationSpans) : source;
  const RecordLayout& layout = r.Layout();
  const StyleGroup group = GroupOf(kind);
  if (group == StyleGroup::Text) {
    SetI32(r, f.penColor, qint32(style.textColour));
    // Cut to the field's 40 characters.
    r.SetText(StringField{quint32(f.fontName), 40}, style.fontName.left(40));
    r.SetByteAt(f.fontSize, style.fontSize);
    r.SetByteAt(f.fontStyle, style.fontStyle);
  } else {
    SetI32(r, f.penColor, qint32(style.penColour));
    r.SetByteAt(f.penStyle, style.penStyle);
    r.SetByteAt(f.penWidth, style.penWidth);
    if (group != StyleGroup::Pen) {
      SetI32(r, f.brushColor, qint32(style.brushColour));
      // For a single object the window's check box decides. For several, each source keeps its own
      // fill, which ReadSourceAttributes has just put into style.filled.
      r.SetByteAt(f.filled, several ? style.filled : quint8(style.fillChecked ? 1 : 0));
      if (group == StyleGroup::PenBrush) r.SetByteAt(f.brushStyle, style.brushStyle);
      if (group == StyleGroup::Point) r.SetByteAt(f.brushStyle, 0);
    }
  }
  r.SetByteAt(layout.hidden, 0);
  if (layout.stateFlags >= 0) {
    r.SetByteAt(layout.stateFlags, 0);      // ShowCoords
    r.SetByteAt(layout.stateFlags + 3, 0);  // Marked
  }
  // Clears the membership byte together with the block name; otherwise the copy would join its
  // source's block.
  ZeroBlock(r, layout.blockMembership, 102);
  if (relation) ClearRelation(r);
  return r;
}

// Only the fields of the current map are written. A copy starts with the others cleared by
// MakeImageRecord, while an object mapped in place keeps whatever an earlier map left there.
void WriteRelation(ObjectRecord& r, const MapStep& step, qint32 sourceIndex) {
  const RecordLayout& layout = r.Layout();
  if (layout.relation < 0) return;
  r.SetByteAt(layout.isOriginal, 0);
  r.SetByteAt(layout.showAuxLines, 1);
  const RelationBlock relation(quint32(layout.relation));
  r.Set(relation.SourceIndex, sourceIndex);
  r.Set(relation.RelationKind, quint8(step.map));
  const SkeletonFields& f = FieldsOf(r.Type());
  if (f.originLetter >= 0)
    r.SetText(StringField{quint32(f.originLetter), 2}, QString::fromLatin1(kOriginLetters[size_t(int(step.map) - 1)]));
  // A missing block has offset -1, which would wrap to a huge number as unsigned. It is raised to
  // 0 just to build the field descriptors, and hasPoints stops any write through them.
  const ReferencePointsBlock points(quint32(std::max(layout.referencePoints, 0)));
  const bool hasPoints = layout.referencePoints >= 0;
  auto point = [&](Field<double> x, Field<double> y, PlanePoint p) {
    if (!hasPoints) return;
    r.Set(x, p.x);
    r.Set(y, p.y);
  };
  const ReferenceFlagsBlock flags(quint32(std::max(layout.referenceFlags, 0)));
  auto mark = [&](Field<quint8> flag) {
    // Same pattern as the points: the offset is tested again before the flag is written.
    if (layout.referenceFlags >= 0) r.Set(flag, quint8(step.mark ? 1 : 0));
  };
  ReferenceLabelTexts& labels = r.Labels();
  switch (step.map) {
    case PlaneMap::Translation:
      // Both pairs receive the same shift; a record type that has just one of them ignores the
      // other through its -1 offset.
      SetF64(r, f.translationX, step.dx);
      SetF64(r, f.translationY, step.dy);
      SetF64(r, f.translationCopyX, step.dx);
      SetF64(r, f.translationCopyY, step.dy);
      break;
    case PlaneMap::Rotation:
      point(points.RotationCentreX, points.RotationCentreY, step.centre);
      // A figure that turns with its own angle records α as typed; the others record 360 as 0.
      SetF64(r, f.rotationAngle,
             f.selfRotation >= 0 || step.angle < 360 ? step.angle : std::fabs(360 - step.angle));
      mark(flags.RotationPointShown);
      labels[0] = step.label1;
      break;
    case PlaneMap::PointReflection:
      point(points.ReflectionCentreX, points.ReflectionCentreY, step.centre);
      mark(flags.ReflectionPointShown);
      labels[1] = step.label1;
      break;
    case PlaneMap::LineReflection:
      point(points.MirrorX1, points.MirrorY1, step.mirror1);
      point(points.MirrorX2, points.MirrorY2, step.mirror2);
      mark(flags.MirrorLineShown);
      // A mirror line has two labelled points and takes slots 2 and 3, so stretching continues at
      // 4 and similarity at 5.
      labels[2] = step.label1;
      labels[3] = step.label2;
      break;
    case PlaneMap::Stretching:
      point(points.StretchCentreX, points.StretchCentreY, step.centre);
      SetF64(r, f.stretchFactor, step.factor);
      mark(flags.StretchCentreShown);
      labels[4] = step.label1;
      break;
    case PlaneMap::Similarity:
      point(points.SimilarityCentreX, points.SimilarityCentreY, step.centre);
      SetF64(r, f.similarityAngle, step.angle);
      SetF64(r, f.similarityFactor, step.factor);
      // A circle also records the turn as a rotation's (360 as 0) and the factor as a stretching's.
      if (r.Type() == RecordType::TKreis) {
        // 360 becomes 0 and 400 becomes 40; smaller angles, negative ones included, stay as they
        // are.
        SetF64(r, f.rotationAngle, step.angle >= 360 ? std::fabs(360 - step.angle) : step.angle);
        SetF64(r, f.stretchFactor, step.factor);
      }
      mark(flags.SimilarityCentreShown);
      labels[5] = step.label1;
      break;
    case PlaneMap::ShearX:
      SetF64(r, f.shearFactor, step.factor);
      break;
    case PlaneMap::ShearY:
      SetF64(r, f.shearFactorY, step.factor);
      break;
  }
}

ApplyOutcome ApplyMapToSelection(const MapStep& step, NewObjectStyle& style, bool keepOriginal) {
  ApplyOutcome outcome;
  TransformationDone = 1;
  // The two lists are read in pairs; the shorter one sets the count, so neither is overrun.
  const qsizetype n = std::min(SelectedKinds.size(), SelectedIndices.size());
  if (keepOriginal) {
    // Each store grows once for the whole command.
    std::array<qint32, kKindCount> added{};
    for (qsizetype i = 0; i < n; ++i) {
      Kind kind;
      // Counts entries per kind by code alone. One whose index turns out to be unused only makes
      // the reservation larger.
      if (KindOfCode(SelectedKinds[i].left(3), &kind)) ++added[size_t(KindIndex(kind))];
    }
    for (int k = 0; k < kKindCount; ++k) {
      if (!added[size_t(k)]) continue;
      KindStore& store = ObjectStores[size_t(k)];
      // Indices run from 0, so high = 4 with 3 additions ends at index 7 and needs 8 places; 9 are
      // reserved.
      store.objects.reserve(size_t(store.high + 2 + added[size_t(k)]));
      store.snapshot.reserve(size_t(store.high + 2 + added[size_t(k)]));
    }
  }
  for (qsizetype i = 0; i < n; ++i) {
    CurrentKind = SelectedKinds[i].left(3);
    CurrentIndex = SelectedIndices[i].toInt();
    Kind kind;
    // Entries with an unknown code or an unused index are passed over without being counted, so
    // the three outcome numbers can add up to less than the selection.
    if (!KindOfCode(CurrentKind, &kind) || !Store(kind).Used(CurrentIndex)) continue;
    const KindCapabilities& c = Capabilities(kind);
    // A single object keeps the style set in the window. With several, `style` is overwritten for
    // each source and ends with the last one's attributes.
    if (keepOriginal && n >= 2) ReadSourceAttributes(style);
    const ObjectRecord& source = Objects(kind)[size_t(CurrentIndex)];
    ObjectRecord image = keepOriginal ? MakeImageRecord(kind, source, style, n >= 2) : source;
    // The store's record stays as it was until the image replaces it or is appended.
    if (!c.mapGeometry || c.mapGeometry(image, source, step) == MapOutcome::NotRepresentable) {
      ++outcome.skipped;
      continue;
    }
    // Written before the range check, so the check sees the record exactly as it would be stored.
    if (c.relationStep) WriteRelation(image, step, CurrentIndex);
    // An image that no coordinate field could hold could neither be edited nor saved and opened again.
    const bool cleared = keepOriginal && c.relationStep;
    // A fresh copy had its map fields cleared, so it takes the check for mapped images. An object
    // changed in place may still hold values of earlier maps and goes through ObjectWithinFields.
    if (!(cleared ? MappedImageWithinFields(kind, image) : ObjectWithinFields(kind, image))) {
      ++outcome.beyondFields;
      continue;
    }
    if (keepOriginal) {
      // Append may move the store's records, so `source` must not be used from here on. Appending
      // only after all checks means a refused image leaves neither an empty slot nor a key in
      // ObjectList.
      NewIndex = Store(kind).Append();
      Objects(kind)[size_t(NewIndex)] = std::move(image);
      ObjectList << ObjectKey(kind, NewIndex);
    } else {
      // NewIndex names the latest result in both modes.
      NewIndex = CurrentIndex;
      Objects(kind)[size_t(CurrentIndex)] = std::move(image);
    }
    ++outcome.mapped;
  }
  return outcome;
}

}  // namespace kv
