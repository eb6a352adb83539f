// The object files ("*.ddo") and block files ("*.blo") of the objects in space: one little-endian
// layout without signature (key count, keys last first, twelve stores of counter and records, highest
// index first), read and checked whole before anything changes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

#include "objects3d/model/object_store3d.h"

namespace kv {

struct ObjectFileContent3D {
  QStringList order;
  Stores3D stores = EmptyStores3D();
};

// The largest radius, side or height an object keeps: the span of the coordinate fields.
inline constexpr double kLargestLength3D = 1099999.998;

// Whether a record holds only finite numbers, its lengths (radius, height, sides, semi-axes) are at most
// kLargestLength3D and its placed points (centre or position, the ends of a line, the corners of a
// triangle) lie within what the coordinate fields take (-99999.999 to 999999.999).
bool RecordWithinFields3D(RecordType3D type, const quint8* record);
// The key of the first object in `order` whose record does not, if any, and the message that it is not
// saved.
std::optional<QString> FirstObjectBeyondFields3D(const QStringList& order, const Stores3D& stores);
QString ObjectBeyondFieldsText3D(const QString& key);

// The content of a whole file, or nothing: a wrong length, a negative key count, a key longer than 8,
// a counter outside -1..9999, a key that is no kind code with an index within its store, an object
// named twice, or a record that RecordWithinFields3D refuses; `reason` then says which in a sentence
// (naming the object for a refused record).
std::optional<ObjectFileContent3D> ParseObjectFile3D(QByteArrayView bytes, QString* reason = nullptr);
QByteArray BuildObjectFile3D(const QStringList& order, const Stores3D& stores);

// Replaces the scene by the file's content (and empties the built scene); false, with nothing changed,
// when the file cannot be read or is refused, with `reason` saying why.
bool LoadObjectFile3D(const QString& path, QString* reason = nullptr);
// Writes the whole scene, whole or not at all; not at all when a record is one Open would refuse.
bool WriteObjectFile3D(const QString& path);
// Writes the scene with every object a member of the block named after the file, and only once the file
// is written makes them members in the store (neither when a record is one Open would refuse).
bool WriteBlockFile3D(const QString& path);

enum class MergeResult3D { Merged, Refused, TooMany };
// Appends the block's records after those of each store and its keys, renumbered, to ObjectOrder;
// nothing changes when the file is refused or a store would pass index 9999.
MergeResult3D MergeBlockFile3D(const QString& path, QString* reason = nullptr);

}  // namespace kv
