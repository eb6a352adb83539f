// Which values an object may hold: every number of its record finite, and every point its dialog
// places (with the grip the object pass copies into it) within what a coordinate field takes. Files
// are read and written, and transformations map, only within these bounds.
#pragma once

#include <QString>
#include <optional>

#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_records.h"
#include "objects2d/model/object_state.h"

namespace kv {

// True when the record of an object of `kind` holds only finite numbers and its placed points lie within
// kSmallestCoordinate ... kLargestCoordinate.
bool ObjectWithinFields(Kind kind, const ObjectRecord& record);
// As ObjectWithinFields, for an image whose map fields were zeroed before it was mapped: a regular
// polygon's turned points past its vertex entries (which no map writes) stay zero and are not read.
bool MappedImageWithinFields(Kind kind, const ObjectRecord& record);
// True when the record is of the kind's type and every number it keeps is finite, wherever it lies.
bool ObjectNumbersFinite(Kind kind, const ObjectRecord& record);

// The key of the first object of `stores` (in the order of `keys`) that does not, if any.
std::optional<QString> FirstObjectBeyondFields(const KindStores& stores, const QStringList& keys);
// The keys of every such object, in the order of `keys`.
QStringList ObjectsBeyondFields(const KindStores& stores, const QStringList& keys);

// An object named as the object lists name it: "Circle No. 3 (CM-3)".
QString ObjectTitle(Kind kind, qint32 index);

// The message that an object lies beyond the fields and is not saved: the object named, the file kept.
QString ObjectBeyondFieldsText(const QString& key);

}  // namespace kv
