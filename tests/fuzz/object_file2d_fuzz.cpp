// Fuzz target of the object files of the constructions with objects (".obo", ".obm"): any bytes are read
// as Load object file reads them. An accepted file holds only numbers. Save writes it exactly when every
// point a kind's dialog places from its coordinate fields (vertices, ends, centres, the points of a
// circle through three points, with the grips copied into them) lies as such a field holds it
// (-99999.999 to 999999.999); what Save writes opens again to the same construction and saves the same
// bytes.
#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "core/object_style.h"
#include "objects2d/files/object_files.h"
#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_state.h"

namespace {

// Both limits count as inside, and the range is lopsided: 100000 fits, -100000 does not. NaN fails
// both comparisons, so it never fits.
bool Fits(double v) { return v >= kv::kSmallestCoordinate && v <= kv::kLargestCoordinate; }

// The used points of a list (x[i], y[i]) with their grips.
template <class Count>
bool ListFits(const kv::ObjectRecord& r, Count count, qint64 extra, kv::Field<double> x, kv::Field<double> y,
              kv::Field<double> gripX, kv::Field<double> gripY) {
  // The count comes from the file, so it may be negative or larger than the arrays. It is widened
  // before `extra` is added, so the sum can't wrap, then cut to 0..x.count. The length of x bounds
  // the index into y and both grip arrays too.
  const qint64 n = std::clamp<qint64>(qint64(r.Get(count)) + extra, 0, qint64(x.count));
  for (qint64 i = 0; i < n; ++i)
    if (!Fits(r.Get(x, i)) || !Fits(r.Get(y, i)) || !Fits(r.Get(gripX, i)) || !Fits(r.Get(gripY, i))) return false;
  return true;
}

// The braces at the call read every value before the first is tested, so each index written there
// must be valid for its field, whatever the other values are.
bool AllFit(std::initializer_list<double> values) { return std::all_of(values.begin(), values.end(), Fits); }

// Written apart from the reader: the points each kind's dialog places, with the grips copied into them.
bool PlacedFit(kv::Kind kind, const kv::ObjectRecord& r) {
  using namespace kv;
  // A kind without a case leaves the switch and counts as fitting. A new kind with placed points
  // needs its case here, or the comparison with Save in the fuzz target aborts on its refused
  // files.
  switch (kind) {
    case Kind::GSE: case Kind::GPE:
      return AllFit({r.Get(TGerade::X1), r.Get(TGerade::Y1), r.Get(TGerade::X2), r.Get(TGerade::Y2),
                     r.Get(TGerade::GripX, 0), r.Get(TGerade::GripY, 0), r.Get(TGerade::GripX, 1), r.Get(TGerade::GripY, 1)});
    // Just one coordinate and its grip decide here; a large Y1 in such a record must not make Save
    // refuse.
    case Kind::GHE: case Kind::GVE: return AllFit({r.Get(TGerade::X1), r.Get(TGerade::GripX, 0)});
    // No point is placed from coordinate fields, so no value of this kind can make Save refuse.
    case Kind::GTE: return true;
    case Kind::BHO: return AllFit({r.Get(TRange::Y1), r.Get(TRange::Y2)});
    case Kind::BVE: return AllFit({r.Get(TRange::X1), r.Get(TRange::X2)});
    case Kind::STR: case Kind::PFD: case Kind::PFE:
      return AllFit({r.Get(TPfeil::X1), r.Get(TPfeil::Y1), r.Get(TPfeil::X2), r.Get(TPfeil::Y2),
                     r.Get(TPfeil::GripX, 0), r.Get(TPfeil::GripY, 0), r.Get(TPfeil::GripX, 1), r.Get(TPfeil::GripY, 1)});
    case Kind::PKT: return AllFit({r.Get(TPunkt::X), r.Get(TPunkt::Y), r.Get(TPunkt::GripX), r.Get(TPunkt::GripY)});
    case Kind::TEE:
      return AllFit({r.Get(TTextLine::X), r.Get(TTextLine::Y), r.Get(TTextLine::GripX), r.Get(TTextLine::GripY)});
    case Kind::TME:
      return AllFit({r.Get(TTextField::X), r.Get(TTextField::Y), r.Get(TTextField::GripX), r.Get(TTextField::GripY)});
    // The centre is left out because it follows from the three points and may lie far outside the
    // range: (0, 0), (2, 0) and (1, 0.0000001) give a centre near (1, -5000000).
    case Kind::KDP:
      return AllFit({r.Get(TKreis::PointX, 0), r.Get(TKreis::PointY, 0), r.Get(TKreis::PointX, 1),
                     r.Get(TKreis::PointY, 1), r.Get(TKreis::PointX, 2), r.Get(TKreis::PointY, 2)});
    case Kind::KRE: case Kind::KKO: case Kind::KRV:
      return AllFit({r.Get(TKreis::CentreX), r.Get(TKreis::CentreY), r.Get(TKreis::CentreGripX), r.Get(TKreis::CentreGripY)});
    case Kind::KRS:
      return AllFit({r.Get(TKreisAbschnitt::CentreX), r.Get(TKreisAbschnitt::CentreY),
                     r.Get(TKreisAbschnitt::CentreGripX), r.Get(TKreisAbschnitt::CentreGripY)});
    case Kind::KRA: case Kind::KRB:
      return AllFit({r.Get(TKreisAusschnitt::CentreX), r.Get(TKreisAusschnitt::CentreY),
                     r.Get(TKreisAusschnitt::CentreGripX), r.Get(TKreisAusschnitt::CentreGripY)});
    case Kind::ELL:
      return AllFit({r.Get(TEllipse::CentreX), r.Get(TEllipse::CentreY), r.Get(TEllipse::CentreGripX), r.Get(TEllipse::CentreGripY)});
    case Kind::VIE:
      return AllFit({r.Get(TVieleck::CentreX), r.Get(TVieleck::CentreY), r.Get(TVieleck::CentreGripX), r.Get(TVieleck::CentreGripY)});
    // Only the centre's grip is tested, not the other fields of the record.
    case Kind::REC: return AllFit({r.Get(TRechteck::CentreGripX), r.Get(TRechteck::CentreGripY)});
    case Kind::DRE:
      for (int k = 0; k < 3; ++k)
        if (!AllFit({r.Get(TDreieck::GripX, k), r.Get(TDreieck::GripY, k)})) return false;
      return AllFit({r.Get(TDreieck::X1), r.Get(TDreieck::Y1), r.Get(TDreieck::X2), r.Get(TDreieck::Y2),
                     r.Get(TDreieck::X3), r.Get(TDreieck::Y3)});
    case Kind::PLY:
      return ListFits(r, TPolygon::PointCount, 0, TPolygon::PointX, TPolygon::PointY, TPolygon::PointGripX, TPolygon::PointGripY) &&
             AllFit({r.Get(TPolygon::CentreGripX), r.Get(TPolygon::CentreGripY)});
    case Kind::POL:
      return ListFits(r, TPoly::PointCount, 0, TPoly::PointX, TPoly::PointY, TPoly::PointGripX, TPoly::PointGripY) &&
             AllFit({r.Get(TPoly::CentreGripX), r.Get(TPoly::CentreGripY)});
    case Kind::PUF:
      return ListFits(r, TPunktFolge::PointCount, 0, TPunktFolge::PointX, TPunktFolge::PointY, TPunktFolge::PointGripX,
                      TPunktFolge::PointGripY) &&
             AllFit({r.Get(TPunktFolge::CentreGripX), r.Get(TPunktFolge::CentreGripY)});
    // These lists store their last index, not a count, hence the extra 1: a last index of 2 means
    // entries 0 to 2, and -1 means an empty list, which fits.
    case Kind::LFO:
      return ListFits(r, TLinienfolge::LastIndex, 1, TLinienfolge::StartX, TLinienfolge::StartY, TLinienfolge::StartGripX,
                      TLinienfolge::StartGripY) &&
             ListFits(r, TLinienfolge::LastIndex, 1, TLinienfolge::EndX, TLinienfolge::EndY, TLinienfolge::EndGripX,
                      TLinienfolge::EndGripY);
    case Kind::PFO:
      return ListFits(r, TPfeilfolge::LastIndex, 1, TPfeilfolge::StartX, TPfeilfolge::StartY, TPfeilfolge::StartGripX,
                      TPfeilfolge::StartGripY) &&
             ListFits(r, TPfeilfolge::LastIndex, 1, TPfeilfolge::EndX, TPfeilfolge::EndY, TPfeilfolge::EndGripX,
                      TPfeilfolge::EndGripY);
  }
  return true;
}

// Every double of the declared fields and of the reference points is a number.
bool AllFinite(const kv::ObjectRecord& r) {
  const kv::RecordLayout& layout = r.Layout();
  // The layout drives the check, so a Float64 field added to a record is covered without a change
  // here. Array elements lie 8 bytes apart from the field's offset.
  for (const kv::FieldInfo& f : layout.fields)
    if (f.type == kv::FieldType::Float64)
      for (quint32 i = 0; i < f.count; ++i)
        if (!std::isfinite(r.DoubleAt(f.offset + 8 * i))) return false;
  // A negative offset means the layout has no reference points, and the loop then doesn't start.
  // Otherwise twelve doubles follow one another from that offset.
  for (int i = 0; layout.referencePoints >= 0 && i < 12; ++i)
    if (!std::isfinite(r.DoubleAt(quint32(layout.referencePoints + 8 * i)))) return false;
  return true;
}

// This is the expected answer of Save, worked out without calling it: one unfit record in any
// store is enough for a refusal.
bool CoordinatesFit(const kv::KindStores& stores) {
  for (int k = 0; k < kv::kKindCount; ++k) {
    const kv::KindStore& store = stores[std::size_t(k)];
    // `high` is the last used index, itself included; a negative one marks an empty store. Records
    // beyond it are not looked at.
    for (qint32 i = 0; i <= store.high; ++i) {
      const kv::ObjectRecord& r = store.objects[std::size_t(i)];
      if (!AllFinite(r) || !PlacedFit(kv::KindAt(k), r)) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1000000) return 0;
  // The view copies nothing; it refers to the fuzzer's buffer, which lasts for this call.
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  kv::ObjectFileContent content;
  if (!kv::ParseObjectFile(bytes, content)) return 0;
  bool numbers = true;
  // This runs before Save is tried, so a non-finite number let through by the reader aborts by
  // itself and isn't mistaken for a coordinate out of range.
  for (const kv::KindStore& store : content.stores)
    for (qint32 i = 0; i <= store.high; ++i) numbers = numbers && AllFinite(store.objects[std::size_t(i)]);
  if (!numbers) std::abort();
  const std::optional<QByteArray> saved = kv::BuildObjectFile(content.header, content.stores, content.keys);
  // Both directions count: writing a construction with an unfit point aborts, and so does refusing
  // one whose points all fit. A PKT with X = 1000000 must be refused, with X = 999999.999 and the
  // rest in range it must be written.
  if (saved.has_value() != CoordinatesFit(content.stores)) std::abort();
  if (!saved) return 0;
  kv::ObjectFileContent again;
  // Keys and header are compared directly; the stores are compared through the bytes saved next.
  if (!kv::ParseObjectFile(*saved, again) || again.keys != content.keys || !(again.header == content.header))
    std::abort();
  // Built from `again`, not from `content`, so a value that changed in the round trip shows up as
  // a differing byte.
  const std::optional<QByteArray> resaved = kv::BuildObjectFile(again.header, again.stores, again.keys);
  if (!resaved || *resaved != *saved) std::abort();
  return 0;
}
