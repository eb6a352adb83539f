// The copy of the whole 2D construction that the object management windows take when they open and
// put back when they are cancelled, and the index a transformation window starts its images from.
#pragma once

#include <QStringList>
#include <QtGlobal>
#include <array>

#include "objects2d/model/object_kinds.h"

namespace kv {

using KindHighs = std::array<qint32, kKindCount>;

// What a window keeps of its snapshot besides SnapshotX: the key list and the 29 high indices (the
// listing windows keep the highs in fields of their own, the operations window in SavedHighIndex).
struct ObjectStateCopy {
  QStringList SavedKeyList;
  KindHighs SavedHighs{};
};

// ObjectList into `keys`, every HighX into `highs`, the first HighX + 2 records of every store into
// its SnapshotX; with `fillUndo` also every UndoX := the whole ObjectsX.
void SaveObjectState(QStringList& keys, KindHighs& highs, bool fillUndo);
// Every HighX := highs, ObjectList := keys, every ObjectsX := the first highs + 2 records of its
// SnapshotX. SnapshotX and UndoX stay as they are.
void RestoreObjectState(const QStringList& keys, const KindHighs& highs);

// The form of the listing windows: high indices in the copy, no undo copies.
void SaveObjectState(ObjectStateCopy& copy);
void RestoreObjectState(const ObjectStateCopy& copy);
// The form of the operations window: high indices in SavedHighIndex, UndoX filled.
void SaveObjectStateWithUndo(QStringList& savedKeyList);
void RestoreObjectStateFromUndoPoint(const QStringList& savedKeyList);

// Every SnapshotX cut or grown to HighX + 2 records (records below keep their content).
void TrimSnapshots();

// NewIndex := HighX of CurrentKind (unchanged for a code that names no kind); always true. The kinds
// passed in do not matter.
bool SetNewIndexFromKind(const QStringList& kinds);

}  // namespace kv
