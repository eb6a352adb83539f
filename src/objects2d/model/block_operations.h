// Blocks of the construction: their names, their members, and extracting or deleting them.
#pragma once

#include <QString>
#include <QStringList>

#include "objects2d/model/object_state.h"

namespace kv {

// Block names are the same when they differ only in the case of the letters a-z.
bool SameBlockName(const QString& a, const QString& b);
// The record a key names, or null.
const ObjectRecord* RecordOfKey(const QString& key);

// The distinct names of the objects with InBlock set, in the order of their first member in
// ObjectList and spelled as there.
QStringList ListedBlockNames();
// The keys of the objects whose BlockName is one of `names` (blocks in that order, objects in
// ObjectList order); InBlock is not consulted.
QStringList BlockMemberKeys(const QStringList& names);

// The members of the blocks leave them (InBlock 0, empty BlockName); keys and places stay.
void ExtractBlocks(const QStringList& names);
// Deletes the members (InBlock set) of the blocks; each kind's later objects move down and their keys
// follow.
void DeleteBlocks(const QStringList& names);

}  // namespace kv
