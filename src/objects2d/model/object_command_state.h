// Which object commands of the graph window can be used: derived from the store after every change.
#pragma once

#include <QStringList>
#include <array>
#include <span>

namespace kv {

// The three command states of the refresh: no object hidden, some hidden, all hidden.
enum class ObjectCommandState : quint8 { NoneHidden, SomeHidden, AllHidden };

struct CommandStateRow {
  QStringList controls;        // menu items and buttons by component name
  std::array<bool, 3> enabled;  // by ObjectCommandState
};
std::span<const CommandStateRow> CommandStateTable();
// The menu items and buttons the empty store disables.
const QStringList& EmptyStoreControls();

// True when every object of every kind is hidden, and when there is none.
bool AllObjectsHidden();
// True when a listed object can be handed to "Operations with objects": shown, not in a block, and of
// an operable kind (the ranges and the horizontal and vertical lines only without auxiliary lines).
bool HasOperableObjects();
// The state the refresh applies when the keys 0 .. lastIndex of ObjectList are scanned for a hidden one.
ObjectCommandState CommandStateFor(int lastIndex);

// Brings the object commands into line with the store; `lastIndex` is the last ObjectList entry the
// hidden-object scan looks at. An empty store gets the empty-store state. Without ObjectFileLoading it
// then refreshes the grips and redraws the objects.
void UpdateObjectCommands(int lastIndex);
// The commands of an empty store: everything that needs an object disabled.
void ApplyEmptyStoreState();
// Shows the object entries of the "&Settings" menu once there are objects, hides them without.
void M_MenueChange();

}  // namespace kv
