#include "objects2d/model/object_deletion.h"

#include <algorithm>
#include <vector>

#include "graph2d/graph_state.h"
#include "objects2d/model/object_records.h"
#include "objects2d/model/object_state.h"

namespace kv {

const KindOrder& DeletionOrder() {
  static const KindOrder order = ParseKindOrder(
      "KRE ELL PFE PFO PUF LFO POL PLY TEE TME STR KKO KDP PFD KRA KRS KRV PKT GPE GHE GVE GSE GTE BHO BVE "
      "REC DRE VIE KRB");
  return order;
}

void RenumberSourceIndices(Kind kind, qint32 deleted) {
  KindStore& store = Store(kind);
  for (qint32 j = 0; j <= store.high && size_t(j) < store.objects.size(); ++j) {
    ObjectRecord& r = store.objects[size_t(j)];
    const RecordLayout& layout = r.Layout();
    if (layout.relation < 0 || layout.isOriginal < 0 || r.ByteAt(layout.isOriginal) != 0) continue;
    const Field<qint32> source = RelationBlock(quint32(layout.relation)).SourceIndex;
    const qint32 from = r.Get(source);
    if (from == deleted)
      r.Set(source, qint32(-1));
    else if (from > deleted)
      r.Set(source, from - 1);
  }
}

bool DeleteObject(Kind kind, qint32 index) {
  KindStore& store = Store(kind);
  if (!store.Used(index)) return false;
  RenumberSourceIndices(kind, index);
  ObjectList.removeAll(ObjectKey(kind, index));
  for (QString& key : ObjectList) {
    Kind k;
    qint32 a;
    if (ParseObjectKey(key, &k, &a) && k == kind && a > index) key = ObjectKey(kind, a - 1);
  }
  for (qint32 a = index; a <= store.high && size_t(a) + 1 < store.objects.size(); ++a)
    store.objects[size_t(a)] = store.objects[size_t(a) + 1];
  store.high -= 1;
  store.objects.resize(size_t(store.high + 2), ObjectRecord(store.type));
  return true;
}

void DeleteObjects(const QStringList& keys) {
  if (keys.isEmpty()) return;
  ObjectsChanged = 1;
  for (Kind kind : DeletionOrder()) {
    std::vector<qint32> deleted;  // the indices as the keys wrote them
    for (const QString& key : keys) {
      Kind k;
      qint32 index;
      if (!ParseObjectKey(key, &k, &index) || k != kind) continue;
      if (std::find(deleted.begin(), deleted.end(), index) != deleted.end()) continue;
      const auto below = std::count_if(deleted.begin(), deleted.end(), [index](qint32 d) { return d < index; });
      if (DeleteObject(kind, index - qint32(below))) deleted.push_back(index);
    }
  }
}

namespace {

bool DeletionOffersEveryObject(Kind kind) {
  switch (kind) {
    case Kind::TEE:
    case Kind::TME:
    case Kind::GPE:
    case Kind::GHE:
    case Kind::GVE:
    case Kind::GTE:
    case Kind::BHO:
    case Kind::BVE: return true;
    default: return false;
  }
}

}  // namespace

QStringList DeletionListAll() {
  QStringList list;
  for (const QString& key : ObjectList) {
    Kind kind;
    if (KindOfCode(KeyKindCode(key), &kind)) list << key;
  }
  return list;
}

QStringList DeletionListLast() {
  QStringList list;
  for (const QString& key : ObjectList) {
    Kind kind;
    qint32 index;
    if (!ParseObjectKey(key, &kind, &index)) continue;
    if (DeletionOffersEveryObject(kind) || index == High(kind)) list << key;
  }
  return list;
}

QStringList DeletionList() { return AuxLinesVisible ? DeletionListLast() : DeletionListAll(); }

}  // namespace kv
