/*
 * Rolls the stores of the undoable kinds back to their undo copies, then brings the keys in
 * ObjectList and each high index into line. The first loop collects the surplus keys while the
 * high indexes are still the old ones; the second removes them.
 */
#include "objects2d/operations/object_undo.h"

#include "objects2d/model/object_state.h"

namespace kv {

bool UndoKind(Kind kind) { return kind != Kind::TEE && kind != Kind::TME && kind != Kind::GPE && kind != Kind::GTE; }

void UndoLastOperation() {
  QStringList added;
  for (int k = 0; k < kKindCount; ++k) {
    const Kind kind = KindAt(k);
    if (!UndoKind(kind)) continue;
    KindStore& store = Store(kind);
    store.objects = std::move(store.undo);
    store.undo.clear();
    for (qint32 n = SavedHighIndex[size_t(k)] + 1; n <= store.high; ++n) added << ObjectKey(kind, n);
  }
  for (int k = 0; k < kKindCount; ++k) {
    const Kind kind = KindAt(k);
    if (!UndoKind(kind)) continue;
    const QString code = KindCode(kind);
    qint32 removed = 0;
    for (const QString& key : std::as_const(added)) {
      if (!key.startsWith(code)) continue;
      // With a saved index of 1 and a high of 3, removing 2 turns key 3 into 2, so the second pass
      // looks for 3 - 1 = 2.
      const qint32 m = key.mid(key.indexOf(u'-') + 1).toInt() - removed;
      for (QString& listed : ObjectList) {
        if (!listed.startsWith(code)) continue;
        bool ok = false;
        const qint32 number = listed.mid(listed.indexOf(u'-') + 1).toInt(&ok);
        if (ok && number > m) listed = code + u'-' + QString::number(number - 1);
      }
      Store(kind).high -= 1;
      ++removed;
      ObjectList.removeOne(code + u'-' + QString::number(m));
    }
  }
}

}  // namespace kv
