// Deleting 2D objects from their stores: the record leaves its kind, the records above it move down,
// the keys in ObjectList follow the new indices; and the lists of objects a deletion may offer.
#pragma once

#include <QStringList>
#include <QtGlobal>

#include "objects2d/model/object_kinds.h"

namespace kv {

// Removes object `index` of the kind: its key leaves ObjectList, the keys of the kind above it are
// renumbered in place, the records above move down (the spare included), HighX drops by one and
// ObjectsX keeps HighX + 2 records; the kind's images follow (RenumberSourceIndices). SnapshotX is left
// alone, so a snapshot can still bring it back. An index that names no object changes nothing; returns
// whether one was deleted. Every deletion of a single object goes through here.
bool DeleteObject(Kind kind, qint32 index);

// The images of the kind follow a deletion of object `deleted`: a SourceIndex above it points one
// lower, one equal to it becomes -1 (no source any more).
void RenumberSourceIndices(Kind kind, qint32 deleted);

// Deletes the objects named by `keys` (written as they stood before this call) kind by kind in the
// deletion order; within a kind in list order, each index lowered by the deletions already made below
// it. Sets ObjectsChanged when a key is given. Keys that name no object are passed over.
void DeleteObjects(const QStringList& keys);

// The kinds in the order a deletion visits them.
const KindOrder& DeletionOrder();

// Every key of ObjectList whose kind is one of the 29 (the list without auxiliary lines).
QStringList DeletionListAll();
// With auxiliary lines: every object of TEE TME GPE GHE GVE GTE BHO BVE, and of the other kinds only
// the last one (index HighX), so no source of an image can be deleted before its image.
QStringList DeletionListLast();
// The list for the current mode (AuxLinesVisible).
QStringList DeletionList();

}  // namespace kv
