#include "objects2d/model/object_ranges.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "core/object_style.h"

namespace kv {

namespace {

bool Fits(double v) { return v >= kSmallestCoordinate && v <= kLargestCoordinate; }

// Every number the record keeps in its fields and reference points (the run-time regions aside).
bool AllFinite(const ObjectRecord& r) {
  const RecordLayout& layout = r.Layout();
  for (const FieldInfo& f : layout.fields)
    if (f.type == FieldType::Float64)
      for (quint32 i = 0; i < f.count; ++i)
        if (!std::isfinite(r.DoubleAt(f.offset + 8 * i))) return false;
  if (layout.referencePoints >= 0)
    for (quint32 i = 0; i < 12; ++i)
      if (!std::isfinite(r.DoubleAt(quint32(layout.referencePoints) + 8 * i))) return false;
  return true;
}

// The used entries (the count field plus `extra`) of a list of placed points and their grips, which the
// object pass copies into the points.
template <class Count>
bool ListFits(const ObjectRecord& r, Count countField, qint64 extra, Field<double> x, Field<double> y,
              Field<double> gripX, Field<double> gripY) {
  const qint64 n = std::clamp<qint64>(qint64(r.Get(countField)) + extra, 0, qint64(x.count));
  for (qint64 i = 0; i < n; ++i) {
    const double values[] = {r.Get(x, i), r.Get(y, i), r.Get(gripX, i), r.Get(gripY, i)};
    if (!std::all_of(std::begin(values), std::end(values), Fits)) return false;
  }
  return true;
}

bool AllFit(std::initializer_list<double> values) { return std::all_of(values.begin(), values.end(), Fits); }

// The points the kind's dialog places from its coordinate fields; derived points (a circle's outer grips,
// a turned rectangle's corners, the ends of a line in slope form) only need to be numbers.
bool PlacedPointsFit(Kind kind, const ObjectRecord& r) {
  switch (r.Type()) {
    case RecordType::TGerade:
      if (kind == Kind::GTE) return true;
      // A horizontal or vertical line keeps its height or x in X1 and in the first grip's x.
      if (kind == Kind::GHE || kind == Kind::GVE) return AllFit({r.Get(TGerade::X1), r.Get(TGerade::GripX, 0)});
      return AllFit({r.Get(TGerade::X1), r.Get(TGerade::Y1), r.Get(TGerade::X2), r.Get(TGerade::Y2),
                     r.Get(TGerade::GripX, 0), r.Get(TGerade::GripY, 0), r.Get(TGerade::GripX, 1),
                     r.Get(TGerade::GripY, 1)});
    case RecordType::TRange:
      return kind == Kind::BHO ? AllFit({r.Get(TRange::Y1), r.Get(TRange::Y2)})
                               : AllFit({r.Get(TRange::X1), r.Get(TRange::X2)});
    case RecordType::TPfeil:
      return AllFit({r.Get(TPfeil::X1), r.Get(TPfeil::Y1), r.Get(TPfeil::X2), r.Get(TPfeil::Y2),
                     r.Get(TPfeil::GripX, 0), r.Get(TPfeil::GripY, 0), r.Get(TPfeil::GripX, 1),
                     r.Get(TPfeil::GripY, 1)});
    case RecordType::TPunkt:
      return AllFit({r.Get(TPunkt::X), r.Get(TPunkt::Y), r.Get(TPunkt::GripX), r.Get(TPunkt::GripY)});
    case RecordType::TTextLine:
      return AllFit({r.Get(TTextLine::X), r.Get(TTextLine::Y), r.Get(TTextLine::GripX), r.Get(TTextLine::GripY)});
    case RecordType::TTextField:
      return AllFit(
          {r.Get(TTextField::X), r.Get(TTextField::Y), r.Get(TTextField::GripX), r.Get(TTextField::GripY)});
    case RecordType::TKreis:
      // A circle through three points keeps the points typed; its centre may lie far off.
      if (kind == Kind::KDP)
        return AllFit({r.Get(TKreis::PointX, 0), r.Get(TKreis::PointY, 0), r.Get(TKreis::PointX, 1),
                       r.Get(TKreis::PointY, 1), r.Get(TKreis::PointX, 2), r.Get(TKreis::PointY, 2)});
      return AllFit({r.Get(TKreis::CentreX), r.Get(TKreis::CentreY), r.Get(TKreis::CentreGripX),
                     r.Get(TKreis::CentreGripY)});
    case RecordType::TKreisAusschnitt:
      return AllFit({r.Get(TKreisAusschnitt::CentreX), r.Get(TKreisAusschnitt::CentreY),
                     r.Get(TKreisAusschnitt::CentreGripX), r.Get(TKreisAusschnitt::CentreGripY)});
    case RecordType::TKreisAbschnitt:
      return AllFit({r.Get(TKreisAbschnitt::CentreX), r.Get(TKreisAbschnitt::CentreY),
                     r.Get(TKreisAbschnitt::CentreGripX), r.Get(TKreisAbschnitt::CentreGripY)});
    case RecordType::TEllipse:
      return AllFit({r.Get(TEllipse::CentreX), r.Get(TEllipse::CentreY), r.Get(TEllipse::CentreGripX),
                     r.Get(TEllipse::CentreGripY)});
    case RecordType::TVieleck:
      return AllFit({r.Get(TVieleck::CentreX), r.Get(TVieleck::CentreY), r.Get(TVieleck::CentreGripX),
                     r.Get(TVieleck::CentreGripY)});
    case RecordType::TRechteck: return AllFit({r.Get(TRechteck::CentreGripX), r.Get(TRechteck::CentreGripY)});
    case RecordType::TDreieck:
      return AllFit({r.Get(TDreieck::X1), r.Get(TDreieck::Y1), r.Get(TDreieck::X2), r.Get(TDreieck::Y2),
                     r.Get(TDreieck::X3), r.Get(TDreieck::Y3), r.Get(TDreieck::GripX, 0), r.Get(TDreieck::GripY, 0),
                     r.Get(TDreieck::GripX, 1), r.Get(TDreieck::GripY, 1), r.Get(TDreieck::GripX, 2),
                     r.Get(TDreieck::GripY, 2)});
    case RecordType::TPolygon:
      return ListFits(r, TPolygon::PointCount, 0, TPolygon::PointX, TPolygon::PointY, TPolygon::PointGripX,
                      TPolygon::PointGripY) &&
             AllFit({r.Get(TPolygon::CentreGripX), r.Get(TPolygon::CentreGripY)});
    case RecordType::TPoly:
      return ListFits(r, TPoly::PointCount, 0, TPoly::PointX, TPoly::PointY, TPoly::PointGripX, TPoly::PointGripY) &&
             AllFit({r.Get(TPoly::CentreGripX), r.Get(TPoly::CentreGripY)});
    case RecordType::TPunktFolge:
      return ListFits(r, TPunktFolge::PointCount, 0, TPunktFolge::PointX, TPunktFolge::PointY,
                      TPunktFolge::PointGripX, TPunktFolge::PointGripY) &&
             AllFit({r.Get(TPunktFolge::CentreGripX), r.Get(TPunktFolge::CentreGripY)});
    case RecordType::TLinienfolge:
      return ListFits(r, TLinienfolge::LastIndex, 1, TLinienfolge::StartX, TLinienfolge::StartY,
                      TLinienfolge::StartGripX, TLinienfolge::StartGripY) &&
             ListFits(r, TLinienfolge::LastIndex, 1, TLinienfolge::EndX, TLinienfolge::EndY, TLinienfolge::EndGripX,
                      TLinienfolge::EndGripY);
    case RecordType::TPfeilfolge:
      return ListFits(r, TPfeilfolge::LastIndex, 1, TPfeilfolge::StartX, TPfeilfolge::StartY,
                      TPfeilfolge::StartGripX, TPfeilfolge::StartGripY) &&
             ListFits(r, TPfeilfolge::LastIndex, 1, TPfeilfolge::EndX, TPfeilfolge::EndY, TPfeilfolge::EndGripX,
                      TPfeilfolge::EndGripY);
  }
  return true;
}

}  // namespace

bool ObjectWithinFields(Kind kind, const ObjectRecord& record) {
  if (record.Type() != Row(kind).record) return false;
  return AllFinite(record) && PlacedPointsFit(kind, record);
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
