// Fuzz target of the object files of the constructions with objects (".obo", ".obm"): any bytes are read
// as Load object file reads them. An accepted file holds every vertex and vertex grip of its polygons,
// polylines and series of points within their counts, and every ellipse centre, as a coordinate field
// holds it (-99999.999 to 999999.999); what Save writes from it opens again to the same construction and
// saves the same bytes.
#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "core/object_style.h"
#include "objects2d/files/object_files.h"
#include "objects2d/model/object_state.h"

namespace {

bool Fits(double v) { return v >= kv::kSmallestCoordinate && v <= kv::kLargestCoordinate; }

template <class X, class Count>
bool VerticesFit(const kv::ObjectRecord& r, X x, X y, X gripX, X gripY, X centreX, X centreY, Count count) {
  const qint32 n = std::clamp<qint32>(r.Get(count), 0, qint32(x.count));
  for (qint32 i = 0; i < n; ++i)
    if (!Fits(r.Get(x, i)) || !Fits(r.Get(y, i)) || !Fits(r.Get(gripX, i)) || !Fits(r.Get(gripY, i))) return false;
  return Fits(r.Get(centreX)) && Fits(r.Get(centreY));
}

bool CoordinatesFit(const kv::KindStores& stores) {
  for (const kv::KindStore& store : stores)
    for (qint32 i = 0; i <= store.high; ++i) {
      const kv::ObjectRecord& r = store.objects[std::size_t(i)];
      bool fits = true;
      switch (r.Type()) {
        case kv::RecordType::TEllipse:
          fits = Fits(r.Get(kv::TEllipse::CentreX)) && Fits(r.Get(kv::TEllipse::CentreY)) &&
                 Fits(r.Get(kv::TEllipse::CentreGripX)) && Fits(r.Get(kv::TEllipse::CentreGripY));
          break;
#define KV_VERTICES(T)                                                                                    \
  case kv::RecordType::T:                                                                                 \
    fits = VerticesFit(r, kv::T::PointX, kv::T::PointY, kv::T::PointGripX, kv::T::PointGripY,             \
                       kv::T::CentreGripX, kv::T::CentreGripY, kv::T::PointCount);                        \
    break;
          KV_VERTICES(TPolygon)
          KV_VERTICES(TPoly)
          KV_VERTICES(TPunktFolge)
#undef KV_VERTICES
        default: break;
      }
      if (!fits) return false;
    }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1000000) return 0;
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  kv::ObjectFileContent content;
  if (!kv::ParseObjectFile(bytes, content)) return 0;
  if (!CoordinatesFit(content.stores)) std::abort();
  const std::optional<QByteArray> saved = kv::BuildObjectFile(content.header, content.stores, content.keys);
  if (!saved) std::abort();
  kv::ObjectFileContent again;
  if (!kv::ParseObjectFile(*saved, again) || again.keys != content.keys || !(again.header == content.header))
    std::abort();
  const std::optional<QByteArray> resaved = kv::BuildObjectFile(again.header, again.stores, again.keys);
  if (!resaved || *resaved != *saved) std::abort();
  return 0;
}
