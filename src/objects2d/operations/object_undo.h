// "Undo last executed operation": the construction back to the state in which "Operations with
// objects" opened.
#pragma once

#include "objects2d/model/object_kinds.h"

namespace kv {

// The kinds the undo restores: all but TEE, TME, GPE and GTE, which the operations never list.
bool UndoKind(Kind kind);

// Every undo kind's store becomes its undo copy (which is emptied), and the keys of the objects above
// the undo point leave ObjectList with the later keys of their kind renumbered, so each HighX ends at
// its SavedHighIndex.
void UndoLastOperation();

}  // namespace kv
