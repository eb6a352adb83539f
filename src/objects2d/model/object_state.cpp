#include "objects2d/model/object_state.h"

#include <QSet>
#include <algorithm>

#include "core/shared_state.h"
#include "graph2d/graph_state.h"

namespace kv {

KindStores ObjectStores = EmptyStores();
QStringList ObjectList;
quint8 EditMode = 0;
qint32 SavedHigh = 0;
quint8 PropertiesMode = 0;
quint8 DialogCancelled = 0;
quint8 ObjectDialogAccepted = 0;
quint8 ListHideMode = 0, ListShowMode = 0, ListDeleteMode = 0, GroupDeleteMode = 0;
quint8 MultiSelectEnabled = 1;
quint8 TransformationDone = 0;
std::array<qint32, kKindCount> SavedHighIndex = [] {
  std::array<qint32, kKindCount> a;
  a.fill(-1);
  return a;
}();
std::array<qint32, kKindCount> SelectedObjectByKind{};

namespace {
const bool objectStateReset = RegisterStateReset(ResetObjectState);
}  // namespace

namespace {

// Exchanges records s and t of the kind with their labels, and the keys that named them.
void ExchangeObjects(Kind kind, qint32 s, qint32 t) {
  KindStore& store = Store(kind);
  if (s == t || !store.Used(s) || !store.Used(t)) return;
  std::swap(store.objects[size_t(s)], store.objects[size_t(t)]);
  const QString keyS = ObjectKey(kind, s), keyT = ObjectKey(kind, t);
  const qsizetype ps = ObjectList.indexOf(keyS), pt = ObjectList.indexOf(keyT);
  if (ps >= 0) ObjectList[ps] = keyT;
  if (pt >= 0) ObjectList[pt] = keyS;
  ObjectsChanged = 1;
}

}  // namespace

void BringObjectToFront() {
  BackKind = 0;
  if (FrontKind < 1 || FrontKind > kKindCount) return;
  const Kind kind = KindAt(FrontKind - 1);
  ExchangeObjects(kind, SelectedObjectByKind[size_t(FrontKind - 1)], High(kind));
}

void SendObjectToBack() {
  FrontKind = 0;
  if (BackKind < 1 || BackKind > kKindCount) return;
  ExchangeObjects(KindAt(BackKind - 1), SelectedObjectByKind[size_t(BackKind - 1)], 0);
}

void ResetObjectOrder() {
  for (KindStore& store : ObjectStores) {
    const qint64 last = std::min<qint64>(store.high, qint64(store.objects.size()) - 1);
    for (qint64 i = 0; i <= last; ++i) {
      ObjectRecord& r = store.objects[size_t(i)];
      const qint32 flags = r.Layout().stateFlags;
      if (flags < 0) continue;
      r.SetByteAt(flags + 1, 0);
      r.SetByteAt(flags + 2, 0);
    }
  }
  FrontKind = 0;
  BackKind = 0;
}

void KindStore::SetHigh(qint32 newHigh) {
  high = std::max<qint32>(newHigh, -1);
  const size_t length = size_t(high + 2);
  // Blank records made in place: resizing with a blank copies it twice per new slot.
  for (std::vector<ObjectRecord>* list : {&objects, &snapshot}) {
    if (list->size() > length) list->erase(list->begin() + std::ptrdiff_t(length), list->end());
    while (list->size() < length) list->emplace_back(type);
  }
}

qint32 KindStore::Append() {
  SetHigh(high + 1);
  return high;
}

void KindStore::Clear() {
  objects.clear();
  snapshot.clear();
  undo.clear();
  high = -1;
}

KindStores EmptyStores() {
  KindStores stores;
  for (int i = 0; i < kKindCount; ++i) stores[size_t(i)].type = KindTable()[size_t(i)].record;
  return stores;
}

void ResetObjectState() {
  ObjectStores = EmptyStores();
  ObjectList.clear();
  EditMode = 0;
  SavedHigh = 0;
  PropertiesMode = 0;
  DialogCancelled = 0;
  ObjectDialogAccepted = 0;
  ListHideMode = ListShowMode = ListDeleteMode = GroupDeleteMode = 0;
  ResetObjectHandOver();
  MultiSelectEnabled = 1;
  TransformationDone = 0;
  SavedHighIndex.fill(-1);
  SelectedObjectByKind.fill(0);
}

QString ObjectKey(Kind kind, qint32 index) { return KindCode(kind) + u'-' + QString::number(index); }

QString KeyKindCode(const QString& key) { return key.left(3); }

bool ParseObjectKey(const QString& key, Kind* kind, qint32* index) {
  const qsizetype dash = key.indexOf(u'-');
  if (dash < 0 || !KindOfCode(KeyKindCode(key), kind)) return false;
  bool ok = false;
  const qint32 value = key.mid(dash + 1).toInt(&ok);
  if (!ok) return false;
  *index = value;
  return true;
}

void ClearObjectStores() {
  for (KindStore& store : ObjectStores) store.Clear();
  ObjectList.clear();
}

int ObjectCount() { return int(ObjectList.size()); }

bool ConstructionConsistent(const KindStores& stores, const QStringList& keys) {
  qint64 objects = 0;
  for (const KindStore& store : stores) {
    if (store.high < -1) return false;
    if (store.high >= 0 && store.objects.size() < size_t(store.high) + 2) return false;
    objects += store.high + 1;
  }
  if (objects != keys.size()) return false;
  QSet<QString> seen;
  for (const QString& key : keys) {
    Kind kind;
    qint32 index;
    if (!ParseObjectKey(key, &kind, &index)) return false;
    if (!stores[size_t(KindIndex(kind))].Used(index)) return false;
    // Two spellings of one element ("KRE-01", "KRE-1") are the same object twice.
    const QString canonical = ObjectKey(kind, index);
    if (seen.contains(canonical)) return false;
    seen.insert(canonical);
  }
  return true;
}

void TakeUndoPoint() {
  for (int i = 0; i < kKindCount; ++i) SavedHighIndex[size_t(i)] = ObjectStores[size_t(i)].high;
}

namespace {

template <class Visit>
bool AnyRecord(const KindOrder& order, Visit visit) {
  for (Kind kind : order) {
    const KindStore& store = Store(kind);
    for (qint32 i = 0; i <= store.high && size_t(i) < store.objects.size(); ++i)
      if (visit(store.objects[size_t(i)])) return true;
  }
  return false;
}

KindOrder AllKinds() {
  KindOrder order;
  for (int i = 0; i < kKindCount; ++i) order.push_back(KindAt(i));
  return order;
}

bool MappedAndVisible(const ObjectRecord& r) {
  const RecordLayout& layout = r.Layout();
  return r.ByteAt(layout.isOriginal) == 0 && r.ByteAt(layout.hidden) == 0;
}

}  // namespace

bool HasNoBlockMembers() {
  return !AnyRecord(AllKinds(), [](const ObjectRecord& r) {
    return r.ByteAt(qint32(r.Layout().blockMembership) + 1) != 0;
  });
}

int GetBlockState() {
  const bool member =
      AnyRecord(AllKinds(), [](const ObjectRecord& r) { return r.ByteAt(r.Layout().blockMembership) != 0; });
  const bool free = AnyRecord(FreeBlockStateOrder(),
                              [](const ObjectRecord& r) { return r.ByteAt(r.Layout().blockMembership) == 0; });
  return member ? (free ? 3 : 2) : (free ? 1 : 0);
}

bool HasVisibleMappedObjects() { return AnyRecord(MappedTestOrder(), MappedAndVisible); }

bool HasReferencePointObjects() {
  return AnyRecord(MappedTestOrder(), [](const ObjectRecord& r) {
    const RecordLayout& layout = r.Layout();
    if (!MappedAndVisible(r) || r.ByteAt(layout.showAuxLines) == 0) return false;
    const QString letter = r.Text(StringField{quint32(layout.originLetter), 2});
    return letter == u"D" || letter == u"P" || letter == u"DS" || letter == u"G" || letter == u"S";
  });
}

}  // namespace kv
