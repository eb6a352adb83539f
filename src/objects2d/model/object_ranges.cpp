#include "objects2d/model/object_ranges.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/number_text.h"
#include "core/object_style.h"

namespace kv {

namespace {

bool Fits(double v) { return v >= kSmallestCoordinate && v <= kLargestCoordinate; }
bool Finite(double v) { return std::isfinite(v); }
using Test = bool (*)(double);

// Whether the `count` doubles of the record from `offset` on are all finite (their exponent bits not all
// set): one pass without a branch per value, as a polygon's point lists hold hundreds each.
bool FiniteDoubles(const ObjectRecord& r, quint32 offset, quint32 count) {
  if (qint64(offset) + 8 * qint64(count) > r.Size()) {
    for (quint32 i = 0; i < count; ++i)
      if (!std::isfinite(r.DoubleAt(offset + 8 * i))) return false;
    return true;
  }
  constexpr quint64 kExponent = 0x7FF0000000000000ULL;
  const quint8* p = r.Data() + offset;
  bool finite = true;
  for (quint32 i = 0; i < count; ++i) {
    quint64 bits = 0;
    std::memcpy(&bits, p + 8 * std::size_t(i), sizeof bits);
    finite &= (bits & kExponent) != kExponent;
  }
  return finite;
}

// Every number the record keeps in its fields and reference points (the run-time regions aside).
// `turnedTailZero`: a regular polygon's turned points past as many as it has vertex entries are known zero.
bool AllFinite(const ObjectRecord& r, bool turnedTailZero = false) {
  const RecordLayout& layout = r.Layout();
  const bool shortTurned = turnedTailZero && r.Type() == RecordType::TVieleck;
  for (const FieldInfo& f : layout.fields) {
    if (f.type != FieldType::Float64) continue;
    const bool turned = shortTurned && (f.offset == TVieleck::SimilarityAuxX.offset ||
                                        f.offset == TVieleck::SimilarityAuxY.offset);
    if (!FiniteDoubles(r, f.offset, turned ? std::min(f.count, TVieleck::VertexX.count) : f.count)) return false;
  }
  return layout.referencePoints < 0 || FiniteDoubles(r, quint32(layout.referencePoints), 12);
}

// The used entries (the count field plus `extra`) of a list of placed points and their grips, which the
// object pass copies into the points.
template <class Count>
bool ListFits(Test fits, const ObjectRecord& r, Count countField, qint64 extra, Field<double> x, Field<double> y,
              Field<double> gripX, Field<double> gripY) {
  const qint64 n = std::clamp<qint64>(qint64(r.Get(countField)) + extra, 0, qint64(x.count));
  for (qint64 i = 0; i < n; ++i) {
    const double values[] = {r.Get(x, i), r.Get(y, i), r.Get(gripX, i), r.Get(gripY, i)};
    if (!std::all_of(std::begin(values), std::end(values), fits)) return false;
  }
  return true;
}

bool AllFit(Test fits, std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), fits);
}

// The points the kind's dialog places from its coordinate fields; derived points (a circle's outer grips,
// a turned rectangle's corners, the ends of a line in slope form) only need to be numbers.
// `fits` is Fits for the fields' bounds, Finite for numbers only (the grips lie outside the record's fields).
bool PlacedPointsFit(Kind kind, const ObjectRecord& r, Test fits) {
  switch (r.Type()) {
    case RecordType::TGerade:
      if (kind == Kind::GTE) return true;
      // A horizontal or vertical line keeps its height or x in X1 and in the first grip's x.
      if (kind == Kind::GHE || kind == Kind::GVE) return AllFit(fits, {r.Get(TGerade::X1), r.Get(TGerade::GripX, 0)});
      return AllFit(fits, {r.Get(TGerade::X1), r.Get(TGerade::Y1), r.Get(TGerade::X2), r.Get(TGerade::Y2),
                     r.Get(TGerade::GripX, 0), r.Get(TGerade::GripY, 0), r.Get(TGerade::GripX, 1),
                     r.Get(TGerade::GripY, 1)});
    case RecordType::TRange:
      return kind == Kind::BHO ? AllFit(fits, {r.Get(TRange::Y1), r.Get(TRange::Y2)})
                               : AllFit(fits, {r.Get(TRange::X1), r.Get(TRange::X2)});
    case RecordType::TPfeil:
      return AllFit(fits, {r.Get(TPfeil::X1), r.Get(TPfeil::Y1), r.Get(TPfeil::X2), r.Get(TPfeil::Y2),
                     r.Get(TPfeil::GripX, 0), r.Get(TPfeil::GripY, 0), r.Get(TPfeil::GripX, 1),
                     r.Get(TPfeil::GripY, 1)});
    case RecordType::TPunkt:
      return AllFit(fits, {r.Get(TPunkt::X), r.Get(TPunkt::Y), r.Get(TPunkt::GripX), r.Get(TPunkt::GripY)});
    case RecordType::TTextLine:
      return AllFit(fits, {r.Get(TTextLine::X), r.Get(TTextLine::Y), r.Get(TTextLine::GripX), r.Get(TTextLine::GripY)});
    case RecordType::TTextField:
      return AllFit(
          fits, {r.Get(TTextField::X), r.Get(TTextField::Y), r.Get(TTextField::GripX), r.Get(TTextField::GripY)});
    case RecordType::TKreis:
      // A circle through three points keeps the points typed; its centre may lie far off.
      if (kind == Kind::KDP)
        return AllFit(fits, {r.Get(TKreis::PointX, 0), r.Get(TKreis::PointY, 0), r.Get(TKreis::PointX, 1),
                       r.Get(TKreis::PointY, 1), r.Get(TKreis::PointX, 2), r.Get(TKreis::PointY, 2)});
      return AllFit(fits, {r.Get(TKreis::CentreX), r.Get(TKreis::CentreY), r.Get(TKreis::CentreGripX),
                     r.Get(TKreis::CentreGripY)});
    case RecordType::TKreisAusschnitt:
      return AllFit(fits, {r.Get(TKreisAusschnitt::CentreX), r.Get(TKreisAusschnitt::CentreY),
                     r.Get(TKreisAusschnitt::CentreGripX), r.Get(TKreisAusschnitt::CentreGripY)});
    case RecordType::TKreisAbschnitt:
      return AllFit(fits, {r.Get(TKreisAbschnitt::CentreX), r.Get(TKreisAbschnitt::CentreY),
                     r.Get(TKreisAbschnitt::CentreGripX), r.Get(TKreisAbschnitt::CentreGripY)});
    case RecordType::TEllipse:
      return AllFit(fits, {r.Get(TEllipse::CentreX), r.Get(TEllipse::CentreY), r.Get(TEllipse::CentreGripX),
                     r.Get(TEllipse::CentreGripY)});
    case RecordType::TVieleck:
      return AllFit(fits, {r.Get(TVieleck::CentreX), r.Get(TVieleck::CentreY), r.Get(TVieleck::CentreGripX),
                     r.Get(TVieleck::CentreGripY)});
    case RecordType::TRechteck: return AllFit(fits, {r.Get(TRechteck::CentreGripX), r.Get(TRechteck::CentreGripY)});
    case RecordType::TDreieck:
      return AllFit(fits, {r.Get(TDreieck::X1), r.Get(TDreieck::Y1), r.Get(TDreieck::X2), r.Get(TDreieck::Y2),
                     r.Get(TDreieck::X3), r.Get(TDreieck::Y3), r.Get(TDreieck::GripX, 0), r.Get(TDreieck::GripY, 0),
                     r.Get(TDreieck::GripX, 1), r.Get(TDreieck::GripY, 1), r.Get(TDreieck::GripX, 2),
                     r.Get(TDreieck::GripY, 2)});
    case RecordType::TPolygon:
      return ListFits(fits, r, TPolygon::PointCount, 0, TPolygon::PointX, TPolygon::PointY, TPolygon::PointGripX,
                      TPolygon::PointGripY) &&
             AllFit(fits, {r.Get(TPolygon::CentreGripX), r.Get(TPolygon::CentreGripY)});
    case RecordType::TPoly:
      return ListFits(fits, r, TPoly::PointCount, 0, TPoly::PointX, TPoly::PointY, TPoly::PointGripX, TPoly::PointGripY) &&
             AllFit(fits, {r.Get(TPoly::CentreGripX), r.Get(TPoly::CentreGripY)});
    case RecordType::TPunktFolge:
      return ListFits(fits, r, TPunktFolge::PointCount, 0, TPunktFolge::PointX, TPunktFolge::PointY,
                      TPunktFolge::PointGripX, TPunktFolge::PointGripY) &&
             AllFit(fits, {r.Get(TPunktFolge::CentreGripX), r.Get(TPunktFolge::CentreGripY)});
    case RecordType::TLinienfolge:
      return ListFits(fits, r, TLinienfolge::LastIndex, 1, TLinienfolge::StartX, TLinienfolge::StartY,
                      TLinienfolge::StartGripX, TLinienfolge::StartGripY) &&
             ListFits(fits, r, TLinienfolge::LastIndex, 1, TLinienfolge::EndX, TLinienfolge::EndY, TLinienfolge::EndGripX,
                      TLinienfolge::EndGripY);
    case RecordType::TPfeilfolge:
      return ListFits(fits, r, TPfeilfolge::LastIndex, 1, TPfeilfolge::StartX, TPfeilfolge::StartY,
                      TPfeilfolge::StartGripX, TPfeilfolge::StartGripY) &&
             ListFits(fits, r, TPfeilfolge::LastIndex, 1, TPfeilfolge::EndX, TPfeilfolge::EndY, TPfeilfolge::EndGripX,
                      TPfeilfolge::EndGripY);
  }
  return true;
}

}  // namespace

bool ObjectWithinFields(Kind kind, const ObjectRecord& record) {
  if (record.Type() != Row(kind).record) return false;
  return AllFinite(record) && PlacedPointsFit(kind, record, Fits);
}

bool MappedImageWithinFields(Kind kind, const ObjectRecord& record) {
  if (record.Type() != Row(kind).record) return false;
  return AllFinite(record, true) && PlacedPointsFit(kind, record, Fits);
}

bool ObjectNumbersFinite(Kind kind, const ObjectRecord& record) {
  return record.Type() == Row(kind).record && AllFinite(record) && PlacedPointsFit(kind, record, Finite);
}

QStringList ObjectsBeyondFields(const KindStores& stores, const QStringList& keys) {
  QStringList beyond;
  for (const QString& key : keys) {
    Kind kind;
    qint32 index = 0;
    if (!ParseObjectKey(key, &kind, &index)) continue;
    const KindStore& store = stores[size_t(KindIndex(kind))];
    if (store.Used(index) && !ObjectWithinFields(kind, store.objects[size_t(index)])) beyond << key;
  }
  return beyond;
}

QString ObjectTitle(Kind kind, qint32 index) {
  const KindRow& row = Row(kind);
  const QString name = QString::fromUtf8(row.displayName.data(), qsizetype(row.displayName.size()));
  const QString prefix = QString::fromLatin1(row.labelPrefix.data(), qsizetype(row.labelPrefix.size()));
  return QStringLiteral("%1 No. %2 (%3-%4)").arg(name, IntegerText(index), prefix, QString::number(index));
}

std::optional<QString> FirstObjectBeyondFields(const KindStores& stores, const QStringList& keys) {
  for (const QString& key : keys) {
    Kind kind;
    qint32 index = 0;
    if (!ParseObjectKey(key, &kind, &index)) continue;
    const KindStore& store = stores[size_t(KindIndex(kind))];
    if (store.Used(index) && !ObjectWithinFields(kind, store.objects[size_t(index)])) return key;
  }
  return std::nullopt;
}

QString ObjectBeyondFieldsText(const QString& key) {
  return QStringLiteral("The object %1 lies beyond the coordinates %2 to %3 that the fields take, or holds a value "
                        "that is no number. It cannot be saved; the file was not written !")
      .arg(key, FixedText(kSmallestCoordinate, 3), FixedText(kLargestCoordinate, 3));
}

}  // namespace kv
