// The object store of the editor of objects in space: twelve stores of packed record images with their
// Last counters, the drawing order ObjectOrder, and the flags the editor's windows share.
#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <vector>

#include "objects3d/model/object_kinds3d.h"

namespace kv {

// One store: records 0..Length()-1 of one type side by side; `last` is the highest object index (-1
// when empty). Writers keep Length() at last + 2 (one spare record).
struct Store3D {
  RecordType3D type = RecordType3D::TEllipse3D;
  quint32 size = 0;
  std::vector<quint8> records;
  qint32 last = -1;

  int Length() const { return size ? int(records.size() / size) : 0; }
  quint8* At(int i) { return records.data() + size_t(i) * size; }
  const quint8* At(int i) const { return records.data() + size_t(i) * size; }
  // New records are zero; existing ones keep their bytes.
  void Resize(int length) { records.resize(size_t(length) * size, 0); }
  void Clear() {
    records.clear();
    last = -1;
  }
  // The same objects: type, counter and the bytes of records 0..last (the spare does not count).
  bool operator==(const Store3D& other) const {
    if (type != other.type || last != other.last) return false;
    const size_t n = size_t(last + 1) * size;
    return records.size() >= n && other.records.size() >= n &&
           std::equal(records.begin(), records.begin() + qsizetype(n), other.records.begin());
  }
};
using Stores3D = std::array<Store3D, kStoreCount3D>;

// The stores in file order: ELL, STR, KUG, TXT/PKT, ZYL, HOH, KRE, KEG, QUA, DRE, PYR, VIE.
extern Stores3D ObjectStores3D;
extern QStringList ObjectOrder;
// The copies the operation windows keep so that their Cancel can restore the stores.
extern Stores3D ObjectBackups;
inline Store3D& StoreOf(Kind3D kind) { return ObjectStores3D[size_t(RowOf3D(kind).store)]; }
inline Store3D& EllipseObjects() { return ObjectStores3D[0]; }
inline Store3D& LineObjects() { return ObjectStores3D[1]; }
inline Store3D& SphereObjects() { return ObjectStores3D[2]; }
inline Store3D& TextPointObjects() { return ObjectStores3D[3]; }
inline Store3D& CylinderObjects() { return ObjectStores3D[4]; }
inline Store3D& HollowCylinderObjects() { return ObjectStores3D[5]; }
inline Store3D& CircleObjects() { return ObjectStores3D[6]; }
inline Store3D& ConeObjects() { return ObjectStores3D[7]; }
inline Store3D& CuboidObjects() { return ObjectStores3D[8]; }
inline Store3D& TriangleObjects() { return ObjectStores3D[9]; }
inline Store3D& PyramidObjects() { return ObjectStores3D[10]; }
inline Store3D& RectangleObjects() { return ObjectStores3D[11]; }
// Empty stores of the right types (what a fresh store and a refused load are).
Stores3D EmptyStores3D();

// Editor flags and values.
extern quint8 EditingExistingObject;
extern qint32 SavedLastIndex;
extern quint8 AnalysisMode;
extern quint8 ListChangeMode;  // 0 the object list deletes, 1 it lists for change or analysis
extern quint8 ToolsOpenedByButton;
extern quint8 Example3DObjectFile;  // 1..3 the example the viewer loads on its first paint; 100 after it
extern QString ObjectFileName;  // "[name.ddo]" of the file last loaded or saved

// Every counter -1, every store and ObjectOrder empty, the backups empty.
void EmptyObjectStore();
// The viewer's start: EmptyObjectStore and the editor flags cleared.
void ResetObjectEditor();

// Creates object Last + 1 of the kind: the store grows to Last + 2 records, the new record is zero with
// PenStyle 0, PenWidth 1, and its key is appended. Nothing and -1 past index 9999.
qint32 CreateObject3D(Kind3D kind);
// The end of a dialog's OK on an existing object: it leaves the block.
void LeaveBlock3D(quint8* record, RecordType3D type);

// Block membership: InBlock set and a name. The name compares without regard to case.
bool BlockMember3D(const quint8* record, RecordType3D type);
QString BlockNameOf3D(const quint8* record, RecordType3D type);
// The block name of a block file: its name without folder and without the ".blo" ending (in any letter
// case), other points kept as typed, at most 100 characters.
QString BlockNameOfFile3D(const QString& path);
// True when some object of some store is a member of the block of this name, compared as the records
// store it (Windows-1252, 100 characters) and without letter case.
bool BlockLoaded3D(const QString& name);

}  // namespace kv
