#include "objects3d/model/object_store3d.h"

#include <QFileInfo>

#include "core/shared_state.h"

namespace kv {

Stores3D EmptyStores3D() {
  Stores3D stores;
  for (const Kind3DRow& row : Kind3DRows()) {
    Store3D& s = stores[size_t(row.store)];
    s.type = row.type;
    s.size = Layout3D(row.type).size;
  }
  return stores;
}

Stores3D ObjectStores3D = EmptyStores3D();
Stores3D ObjectBackups = EmptyStores3D();
QStringList ObjectOrder;
quint8 EditingExistingObject = 0;
qint32 SavedLastIndex = 0;
quint8 AnalysisMode = 0;
quint8 ListChangeMode = 0;
quint8 ToolsOpenedByButton = 0;
quint8 Example3DObjectFile = 0;
QString ObjectFileName;

void EmptyObjectStore() {
  ObjectStores3D = EmptyStores3D();
  ObjectBackups = EmptyStores3D();
  ObjectOrder.clear();
}

void ResetObjectEditor() {
  EmptyObjectStore();
  EditingExistingObject = AnalysisMode = ListChangeMode = ToolsOpenedByButton = 0;
  SavedLastIndex = 0;
}

namespace {
[[maybe_unused]] const bool registered = RegisterStateReset([] {
  ResetObjectEditor();
  Example3DObjectFile = 0;
  ObjectFileName.clear();
});
}  // namespace

qint32 CreateObject3D(Kind3D kind) {
  Store3D& s = StoreOf(kind);
  if (s.last >= kMaxObjectIndex3D) return -1;
  ++s.last;
  s.Resize(s.last + 2);
  quint8* r = s.At(s.last);
  std::fill(r, r + s.size, quint8(0));
  const quint32 tail = Layout3D(s.type).tail;
  WriteField(r, PenWidthField(tail), quint8(1));
  ObjectOrder << KeyText(kind, s.last);
  return s.last;
}

void LeaveBlock3D(quint8* record, RecordType3D type) {
  const quint32 tail = Layout3D(type).tail;
  WriteField(record, InBlockField(tail), quint8(0));
  WriteShortString(record, BlockNameField(tail), QString());
}

bool BlockMember3D(const quint8* record, RecordType3D type) {
  const quint32 tail = Layout3D(type).tail;
  return ReadField(record, InBlockField(tail)) != 0 && record[tail + 1] != 0;
}

QString BlockNameOf3D(const quint8* record, RecordType3D type) {
  return ReadShortString(record, BlockNameField(Layout3D(type).tail));
}

QString BlockNameOfFile3D(const QString& path) {
  // The name as the user typed it: "my.house.blo" is the block "my.house".
  QString name = QFileInfo(path).fileName();
  if (name.endsWith(QLatin1String(".blo"), Qt::CaseInsensitive)) name.chop(4);
  return name.left(100);
}

bool BlockLoaded3D(const QString& name) {
  const QString stored = StoredShortString(name, BlockNameField(0).capacity);
  for (const Store3D& s : ObjectStores3D)
    for (int i = 0; i <= s.last && i < s.Length(); ++i)
      if (BlockMember3D(s.At(i), s.type) && BlockNameOf3D(s.At(i), s.type).compare(stored, Qt::CaseInsensitive) == 0)
        return true;
  return false;
}

}  // namespace kv
