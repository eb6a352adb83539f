// Fuzz target of the block files in space (".blo"): the bytes after the first two are a scene file of
// the length they give (little-endian) and a block file, merged as the object palette adds a block to the scene. A refusal leaves the
// scene as it was; a merge appends the block's objects renumbered, every number of them finite; and what Save as block then writes
// opens again to the same scene, every object a member of the file's block, and saves the same bytes.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/record_image.h"
#include "fuzz_files.h"
#include "objects3d/files/object_files3d.h"
#include "objects3d/model/object_store3d.h"
#include "objects3d/model/record_layouts3d.h"
#include "scene_numbers3d.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2 || size > 1000000) return 0;
  const QByteArrayView input(reinterpret_cast<const char*>(data) + 2, qsizetype(size) - 2);
  const qsizetype split = std::min<qsizetype>(input.size(), data[0] | data[1] << 8);
  const std::optional<kv::ObjectFileContent3D> scene = kv::ParseObjectFile3D(input.first(split));
  kv::ObjectStores3D = scene ? scene->stores : kv::EmptyStores3D();
  kv::ObjectOrder = scene ? scene->order : QStringList();
  const QString block = kv::fuzz::PathOf("Block.blo");
  const QString saved = kv::fuzz::PathOf("Saved.x.blo");
  kv::fuzz::WriteBytes(block, input.sliced(split));
  const kv::Stores3D stores = kv::ObjectStores3D;
  const QStringList order = kv::ObjectOrder;
  const std::optional<kv::ObjectFileContent3D> parsed = kv::ParseObjectFile3D(input.sliced(split));
  const kv::MergeResult3D result = kv::MergeBlockFile3D(block);
  if (result != kv::MergeResult3D::Merged) {
    if ((result == kv::MergeResult3D::Refused) != !parsed) std::abort();
    if (kv::ObjectStores3D != stores || kv::ObjectOrder != order) std::abort();
    return 0;
  }
  if (!parsed || kv::ObjectOrder.size() != order.size() + parsed->order.size() || kv::ObjectOrder.mid(0, order.size()) != order)
    std::abort();
  for (std::size_t k = 0; k < stores.size(); ++k) {
    const kv::Store3D& now = kv::ObjectStores3D[k];
    const kv::Store3D& b = parsed->stores[k];
    if (now.last != stores[k].last + b.last + 1 || now.last > kv::kMaxObjectIndex3D || now.Length() < now.last + 1)
      std::abort();
    for (qint32 i = 0; i <= stores[k].last; ++i)
      if (std::memcmp(now.At(i), stores[k].At(i), now.size) != 0) std::abort();
    for (qint32 i = 0; i <= b.last; ++i)
      if (std::memcmp(now.At(stores[k].last + 1 + i), b.At(i), now.size) != 0) std::abort();
  }
  if (!kv::fuzz::SceneNumbersFinite(parsed->stores)) std::abort();
  if (!kv::WriteBlockFile3D(saved)) std::abort();
  for (const kv::Store3D& s : kv::ObjectStores3D)
    for (qint32 i = 0; i <= s.last; ++i)
      if (!kv::BlockMember3D(s.At(i), s.type) || kv::BlockNameOf3D(s.At(i), s.type) != QStringLiteral("Saved.x"))
        std::abort();
  const QByteArray first = kv::fuzz::FileBytes(saved);
  const kv::Stores3D written = kv::ObjectStores3D;
  const QStringList writtenOrder = kv::ObjectOrder;
  kv::ObjectStores3D = kv::EmptyStores3D();
  kv::ObjectOrder.clear();
  if (kv::MergeBlockFile3D(saved) != kv::MergeResult3D::Merged || kv::ObjectStores3D != written ||
      kv::ObjectOrder != writtenOrder)
    std::abort();
  if (!kv::WriteBlockFile3D(saved) || kv::fuzz::FileBytes(saved) != first) std::abort();
  return 0;
}
