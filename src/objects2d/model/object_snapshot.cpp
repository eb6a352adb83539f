#include "objects2d/model/object_snapshot.h"

#include <algorithm>

#include "objects2d/model/object_state.h"

namespace kv {

namespace {

// The first `count` records of `from` (fewer when it is shorter).
std::vector<ObjectRecord> SnapshotHead(const std::vector<ObjectRecord>& from, qint64 count) {
  const size_t n = size_t(std::clamp<qint64>(count, 0, qint64(from.size())));
  return {from.begin(), from.begin() + qsizetype(n)};
}

}  // namespace

void SaveObjectState(QStringList& keys, KindHighs& highs, bool fillUndo) {
  keys = ObjectList;
  for (int i = 0; i < kKindCount; ++i) highs[size_t(i)] = ObjectStores[size_t(i)].high;
  for (KindStore& store : ObjectStores) store.snapshot = SnapshotHead(store.objects, qint64(store.high) + 2);
  if (fillUndo)
    for (KindStore& store : ObjectStores) store.undo = store.objects;
}

void RestoreObjectState(const QStringList& keys, const KindHighs& highs) {
  for (int i = 0; i < kKindCount; ++i) ObjectStores[size_t(i)].high = highs[size_t(i)];
  ObjectList = keys;
  for (int i = 0; i < kKindCount; ++i) {
    KindStore& store = ObjectStores[size_t(i)];
    store.objects = SnapshotHead(store.snapshot, qint64(highs[size_t(i)]) + 2);
  }
}

void SaveObjectState(ObjectStateCopy& copy) { SaveObjectState(copy.SavedKeyList, copy.SavedHighs, false); }

void RestoreObjectState(const ObjectStateCopy& copy) { RestoreObjectState(copy.SavedKeyList, copy.SavedHighs); }

void SaveObjectStateWithUndo(QStringList& savedKeyList) { SaveObjectState(savedKeyList, SavedHighIndex, true); }

void RestoreObjectStateFromUndoPoint(const QStringList& savedKeyList) {
  const KindHighs highs = SavedHighIndex;
  RestoreObjectState(savedKeyList, highs);
}

void TrimSnapshots() {
  for (KindStore& store : ObjectStores)
    store.snapshot.resize(size_t(std::max<qint32>(store.high + 2, 0)), ObjectRecord(store.type));
}

bool SetNewIndexFromKind(const QStringList& /*kinds*/) {
  Kind kind;
  if (KindOfCode(CurrentKind, &kind)) NewIndex = High(kind);
  return true;
}

}  // namespace kv
