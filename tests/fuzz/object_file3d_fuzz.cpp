// Fuzz target of the object files in space (".ddo"): any bytes are opened as the object palette opens a
// file. A refusal leaves the scene as it was; what is accepted replaces it, every number of it finite,
// and what Save then writes opens again to the same stores and order and saves again to the same bytes.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

#include "fuzz_files.h"
#include "objects3d/files/object_files3d.h"
#include "objects3d/model/object_store3d.h"
#include "scene_numbers3d.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1000000) return 0;
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString opened = kv::fuzz::PathOf("opened.ddo");
  const QString saved = kv::fuzz::PathOf("saved.ddo");
  kv::fuzz::WriteBytes(opened, bytes);
  // The scene the last accepted file left.
  const kv::Stores3D stores = kv::ObjectStores3D;
  const QStringList order = kv::ObjectOrder;
  const std::optional<kv::ObjectFileContent3D> parsed = kv::ParseObjectFile3D(bytes);
  if (!kv::LoadObjectFile3D(opened)) {
    if (parsed || kv::ObjectStores3D != stores || kv::ObjectOrder != order) std::abort();
    return 0;
  }
  if (!parsed || kv::ObjectStores3D != parsed->stores || kv::ObjectOrder != parsed->order) std::abort();
  if (!kv::fuzz::SceneNumbersFinite(kv::ObjectStores3D)) std::abort();
  for (const kv::Store3D& s : kv::ObjectStores3D)
    if (s.Length() < s.last + 1) std::abort();
  if (!kv::WriteObjectFile3D(saved)) std::abort();
  const QByteArray first = kv::fuzz::FileBytes(saved);
  const kv::Stores3D loaded = kv::ObjectStores3D;
  const QStringList loadedOrder = kv::ObjectOrder;
  kv::ObjectStores3D = kv::EmptyStores3D();
  kv::ObjectOrder.clear();
  if (!kv::LoadObjectFile3D(saved) || kv::ObjectStores3D != loaded || kv::ObjectOrder != loadedOrder) std::abort();
  if (!kv::WriteObjectFile3D(saved) || kv::fuzz::FileBytes(saved) != first) std::abort();
  return 0;
}
