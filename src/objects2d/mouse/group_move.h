// Block moves: every member of the dragged object's block, and every marked object, follows the
// reference grip rigidly by the offsets stored at the press.
#pragma once

#include <QString>
#include <QtGlobal>

#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_records.h"

namespace kv {

// At the press: every member stores the offset of each moved field from the reference position.
void StartGroupMove(qint32 pixelX, qint32 pixelY, const QString& blockName, double worldX, double worldY);
// At each move: every member's moved fields := the reference position minus the stored offsets.
void MoveGroup(qint32 pixelX, qint32 pixelY, const QString& blockName, double worldX, double worldY);

}  // namespace kv
