// The graph window's commands that create an object: one handler per kind, each opening the kind's
// dialog for a new object.
#pragma once

#include <QList>
#include <QString>

#include "objects2d/model/object_kinds.h"

namespace kv {

struct CreationCommandRow {
  QString handler;     // "M15Click"
  Kind kind;           // the kind whose dialog it opens
  bool panelsHidden;   // the floating panels are hidden while the dialog is open
};
// The rows registered so far, in order.
const QList<CreationCommandRow>& CreationCommandTable();
// Adds a row and registers its handler with the graph window; the command is available once the
// kind's dialog is registered. The table is enrolled.
void RegisterCreationCommand(const CreationCommandRow& row);
const CreationCommandRow* FindCreationCommand(const QString& handler);

}  // namespace kv
