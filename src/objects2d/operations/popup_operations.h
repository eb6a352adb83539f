// The operations of the graph window's object popup menu on one stored object, and the commands that
// switch coordinate values: editing, analysis, a new object, hiding, deleting, dissolving a block.
#pragma once

#include <QString>
#include <QtGlobal>

#include "objects2d/model/object_kinds.h"

class QObject;

namespace kv {

// Frees every object whose BlockName is `blockName` (compared as SameBlockName, nothing trimmed):
// InBlock := 0 and the name emptied. Returns whether some block name is left afterwards; when none is,
// the graph window's block menu is hidden.
bool DissolveGroup(const QString& blockName);

// "Show all coordinate values" / "Hide all coordinate values": switches AllCoordinatesShown; switching it
// on clears every object's own ShowCoords. Returns the new state.
bool ToggleAllCoordinates();
// Switches the object's ShowCoords; false when no such object exists.
bool ToggleObjectCoordinates(Kind kind, qint32 index);

// The graph window's commands (menu item M_Koord, popup item PopMenu9).
void M_KoordClick(QObject* sender);
void PopMenu9Click(QObject* sender);

// The object the last press picked for the popup menu (the kind holding a grip and its selected object).
bool PickedPopupObject(Kind* kind, qint32* index);

// Registers the commands with the graph window.
void InstallPopupOperations();

}  // namespace kv
