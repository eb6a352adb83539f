// The file image of a 2D construction as it stands, also where its records hold values that
// BuildObjectFile refuses to write: damaged files as another program or a broken disk could leave them.
#pragma once

#include <QByteArray>
#include <QStringList>

#include "objects2d/files/block_files.h"
#include "objects2d/files/object_files.h"
#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_state.h"

namespace kv::testing_support {

inline QByteArray UncheckedObjectFile(const ObjectFileHeader& header, const KindStores& stores,
                                      const QStringList& keys) {
  // Blank records of the same types give the layout; the records' own images then take their places.
  KindStores blank = stores;
  for (KindStore& store : blank)
    for (ObjectRecord& record : store.objects) record = ObjectRecord(store.type);
  QByteArray out = BuildObjectFile(header, blank, keys).value_or(QByteArray());
  if (out.isEmpty()) return out;
  qsizetype at = 16 + keys.size() * 9;
  for (Kind kind : FileBlockOrder()) {
    const KindStore& store = stores[size_t(KindIndex(kind))];
    at += 4;
    for (qint32 index = store.high; index >= 0; --index) {
      store.objects[size_t(index)].WriteImage(out.data() + at);
      at += Layout(store.type).size;
    }
  }
  return out;
}

// The same as a block file: the objects members of the block `name`, without the object file's header.
inline QByteArray UncheckedBlockFile(KindStores stores, const QStringList& keys, const QString& name) {
  SetBlockMembership(stores, name);
  return UncheckedObjectFile({}, stores, keys).mid(12);
}

}  // namespace kv::testing_support
