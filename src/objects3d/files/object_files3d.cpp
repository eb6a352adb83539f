#include "objects3d/files/object_files3d.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string_view>

#include "core/number_text.h"
#include "core/object_style.h"
#include "graph3d/graph3d_state.h"
#include "objects3d/dialogs/object_list_rows3d.h"
#include "platform/atomic_write.h"

namespace kv {

namespace {

class Reader {
 public:
  explicit Reader(QByteArrayView bytes) : bytes_(bytes) {}
  bool Int32(qint32& v) {
    if (Left() < 4) return false;
    v = qFromLittleEndian<qint32>(bytes_.data() + at_);
    at_ += 4;
    return true;
  }
  const char* Take(qsizetype n) {
    if (n < 0 || Left() < n) return nullptr;
    const char* p = bytes_.data() + at_;
    at_ += n;
    return p;
  }
  qsizetype Left() const { return bytes_.size() - at_; }

 private:
  QByteArrayView bytes_;
  qsizetype at_ = 0;
};

void AppendInt32(QByteArray& out, qint32 v) {
  char b[4];
  qToLittleEndian(v, b);
  out.append(b, 4);
}

bool WriteWhole(const QString& path, const QByteArray& bytes) { return WriteFileAtomically(path, bytes); }

void SetReason(QString* reason, const QString& text) {
  if (reason) *reason = text;
}

std::optional<QByteArray> ReadWhole(const QString& path, QString* reason) {
  // No object file holds more than 10,000 objects of each kind and a key for every one.
  constexpr qint64 kLargestFile = 4 + 13 * 10000 * 9 + 48 + 10000 * qint64(196 + 156 + 140 + 276 + 197 + 197 + 188 + 196 + 492 + 180 + 204 + 292);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    SetReason(reason, "It cannot be opened: " + file.errorString() + '.');
    return std::nullopt;
  }
  if (file.size() > kLargestFile) {
    SetReason(reason, QStringLiteral("It is larger than any object file."));
    return std::nullopt;
  }
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    SetReason(reason, "It cannot be read: " + file.errorString() + '.');
    return std::nullopt;
  }
  return bytes;
}

// Every number of the record is a number: none is NaN or infinite, which no dialog takes and from which
// the scene would be built without its object or with edges through the whole view.
bool NumbersFinite(RecordType3D type, const quint8* record) {
  for (const FieldInfo3D& field : Layout3D(type).fields) {
    if (field.type != FieldType3D::Float64) continue;
    for (quint32 i = 0; i < field.count; ++i) {
      double value;
      std::memcpy(&value, record + field.offset + 8 * i, 8);
      if (!std::isfinite(value)) return false;
    }
  }
  return true;
}

// The points the dialogs place from their coordinate fields (a centre or position, the ends of a line,
// the corners of a triangle) lie within what those fields take.
bool PlacedPointsFit3D(RecordType3D type, const quint8* record) {
  static constexpr std::string_view kPointFields[] = {"X", "Y", "Z", "X1", "Y1", "Z1", "X2", "Y2", "Z2", "X3", "Y3", "Z3"};
  for (const FieldInfo3D& field : Layout3D(type).fields) {
    if (field.type != FieldType3D::Float64 ||
        std::find(std::begin(kPointFields), std::end(kPointFields), field.name) == std::end(kPointFields))
      continue;
    double value;
    std::memcpy(&value, record + field.offset, 8);
    if (!(value >= kSmallestCoordinate && value <= kLargestCoordinate)) return false;
  }
  return true;
}

// The lengths the dialogs take (radii, heights, sides, semi-axes) and a stretch makes from them: no
// object is larger than the space the coordinate fields span, or the view would shrink every other
// object to a dot.
bool LengthsFit3D(RecordType3D type, const quint8* record) {
  static constexpr std::string_view kLengthFields[] = {"A", "B", "Radius", "Height", "DX", "DY", "DZ"};
  for (const FieldInfo3D& field : Layout3D(type).fields) {
    if (field.type != FieldType3D::Float64 ||
        std::find(std::begin(kLengthFields), std::end(kLengthFields), field.name) == std::end(kLengthFields))
      continue;
    double value;
    std::memcpy(&value, record + field.offset, 8);
    if (!(std::fabs(value) <= kLargestLength3D)) return false;
  }
  return true;
}

// Why a record is refused, as a sentence about `name`; empty when it is not.
QString RecordRefusal3D(RecordType3D type, const quint8* record, const QString& name) {
  if (!NumbersFinite(type, record)) return "The object " + name + " holds a value that is no number.";
  if (!LengthsFit3D(type, record))
    return "The object " + name + " has a radius, side or height larger than " + FixedText(kLargestLength3D, 3) +
           ", the span that the coordinate fields take.";
  if (!PlacedPointsFit3D(type, record))
    return "The object " + name + " lies beyond the coordinates " + FixedText(kSmallestCoordinate, 3) + " to " +
           FixedText(kLargestCoordinate, 3) + " that the fields take.";
  return {};
}

// The object a file's keys name at `index` of the store `store`, as the object list names it.
QString RecordName3D(const QStringList& keys, int store, qint32 index) {
  for (const QString& text : keys)
    if (const std::optional<ObjectKey3D> key = ParseKey3D(text);
        key && key->index == index && RowOf3D(key->kind).store == store)
      return RowLabel3D(key->kind, index);
  for (const Kind3DRow& row : Kind3DRows())
    if (row.store == store) return RowLabel3D(row.kind, index);
  return IntegerText(index);
}

}  // namespace

bool RecordWithinFields3D(RecordType3D type, const quint8* record) {
  return NumbersFinite(type, record) && LengthsFit3D(type, record) && PlacedPointsFit3D(type, record);
}

std::optional<QString> FirstObjectBeyondFields3D(const QStringList& order, const Stores3D& stores) {
  for (const QString& text : order) {
    const std::optional<ObjectKey3D> key = ParseKey3D(text);
    if (!key) continue;
    const Store3D& store = stores[size_t(RowOf3D(key->kind).store)];
    if (key->index < 0 || key->index > store.last) continue;
    if (!RecordWithinFields3D(store.type, store.At(key->index))) return text;
  }
  return std::nullopt;
}

QString ObjectBeyondFieldsText3D(const QString& key) {
  return QStringLiteral("The object %1 lies beyond the coordinates %2 to %3 that the fields take, is larger than "
                        "they span, or holds a value that is no number. It cannot be saved; the file was not "
                        "written !")
      .arg(key, FixedText(kSmallestCoordinate, 3), FixedText(kLargestCoordinate, 3));
}

std::optional<ObjectFileContent3D> ParseObjectFile3D(QByteArrayView bytes, QString* reason) {
  const QString incomplete =
      QStringLiteral("It is no complete object file: it is shorter or longer than the objects it announces.");
  const auto refuse = [&](const QString& text) {
    SetReason(reason, text);
    return std::nullopt;
  };
  Reader in(bytes);
  qint32 n = 0;
  if (!in.Int32(n) || n < 0 || qint64(n) * 9 > in.Left()) return refuse(incomplete);
  QStringList keys;
  keys.reserve(n);
  for (qint32 i = 0; i < n; ++i) {
    const char* key = in.Take(9);
    if (quint8(key[0]) > 8) return refuse(QStringLiteral("It holds an object name longer than 8 characters."));
    keys << QString::fromLatin1(key + 1, quint8(key[0]));
  }
  ObjectFileContent3D content;
  for (size_t store = 0; store < content.stores.size(); ++store) {
    Store3D& s = content.stores[store];
    qint32 last = 0;
    if (!in.Int32(last) || last < -1 || last > kMaxObjectIndex3D) return refuse(incomplete);
    const char* records = in.Take(qsizetype(last + 1) * s.size);
    if (!records) return refuse(incomplete);
    s.last = last;
    s.Resize(last + 2);
    for (qint32 k = 0; k <= last; ++k) {
      const auto* record = reinterpret_cast<const quint8*>(records + size_t(k) * s.size);
      if (!RecordWithinFields3D(s.type, record))
        return refuse(RecordRefusal3D(s.type, record, RecordName3D(keys, int(store), last - k)));
      std::memcpy(s.At(last - k), record, s.size);
    }
  }
  if (in.Left() != 0) return refuse(incomplete);
  std::set<std::pair<int, qint32>> named;
  const QString badKeys = QStringLiteral("Its list of object names does not match the objects it holds.");
  for (qsizetype i = keys.size() - 1; i >= 0; --i) {
    const std::optional<ObjectKey3D> key = ParseKey3D(keys[i]);
    if (!key || keys[i].size() > 8) return refuse(badKeys);
    const int store = RowOf3D(key->kind).store;
    if (key->index > content.stores[size_t(store)].last) return refuse(badKeys);
    if (!named.insert({store, key->index}).second) return refuse(badKeys);
    content.order << KeyText(key->kind, key->index);
  }
  return content;
}

QByteArray BuildObjectFile3D(const QStringList& order, const Stores3D& stores) {
  QByteArray out;
  AppendInt32(out, qint32(order.size()));
  for (qsizetype i = order.size() - 1; i >= 0; --i) {
    char key[9] = {};
    const QByteArray text = order[i].toLatin1().left(8);
    key[0] = char(text.size());
    std::memcpy(key + 1, text.constData(), size_t(text.size()));
    out.append(key, 9);
  }
  for (const Store3D& s : stores) {
    AppendInt32(out, s.last);
    for (qint32 i = s.last; i >= 0; --i) out.append(reinterpret_cast<const char*>(s.At(i)), s.size);
  }
  return out;
}

bool LoadObjectFile3D(const QString& path, QString* reason) {
  const std::optional<QByteArray> bytes = ReadWhole(path, reason);
  if (!bytes) return false;
  std::optional<ObjectFileContent3D> content = ParseObjectFile3D(*bytes, reason);
  if (!content) return false;
  ObjectStores3D = std::move(content->stores);
  ObjectOrder = std::move(content->order);
  SolidSegs.clear();
  ObjectAttrs.clear();
  return true;
}

namespace {

bool SceneWithinFields3D() {
  for (const Store3D& s : ObjectStores3D)
    for (qint32 i = 0; i <= s.last; ++i)
      if (!RecordWithinFields3D(s.type, s.At(i))) return false;
  return true;
}

}  // namespace

bool WriteObjectFile3D(const QString& path) {
  // Nothing is written that Open would refuse.
  return SceneWithinFields3D() && WriteWhole(path, BuildObjectFile3D(ObjectOrder, ObjectStores3D));
}

bool WriteBlockFile3D(const QString& path) {
  if (!SceneWithinFields3D()) return false;
  const QString name = BlockNameOfFile3D(path);
  // The objects join the block only once the file that records it is written.
  Stores3D tagged = ObjectStores3D;
  for (Store3D& s : tagged) {
    const quint32 tail = Layout3D(s.type).tail;
    for (qint32 i = 0; i <= s.last; ++i) {
      WriteField(s.At(i), InBlockField(tail), quint8(1));
      WriteShortString(s.At(i), BlockNameField(tail), name);
    }
  }
  if (!WriteWhole(path, BuildObjectFile3D(ObjectOrder, tagged))) return false;
  ObjectStores3D = std::move(tagged);
  return true;
}

MergeResult3D MergeBlockFile3D(const QString& path, QString* reason) {
  const std::optional<QByteArray> bytes = ReadWhole(path, reason);
  if (!bytes) return MergeResult3D::Refused;
  const std::optional<ObjectFileContent3D> block = ParseObjectFile3D(*bytes, reason);
  if (!block) return MergeResult3D::Refused;
  for (size_t k = 0; k < ObjectStores3D.size(); ++k)
    if (ObjectStores3D[k].last + block->stores[k].last + 1 > kMaxObjectIndex3D) return MergeResult3D::TooMany;
  std::array<qint32, kStoreCount3D> oldLast{};
  for (size_t k = 0; k < ObjectStores3D.size(); ++k) {
    Store3D& s = ObjectStores3D[k];
    const Store3D& b = block->stores[k];
    oldLast[k] = s.last;
    if (b.last < 0) continue;
    s.Resize(s.last + b.last + 3);
    for (qint32 i = 0; i <= b.last; ++i) std::memcpy(s.At(s.last + 1 + i), b.At(i), s.size);
    s.last += b.last + 1;
  }
  for (const QString& text : block->order) {
    const std::optional<ObjectKey3D> key = ParseKey3D(text);
    ObjectOrder << KeyText(key->kind, oldLast[size_t(RowOf3D(key->kind).store)] + 1 + key->index);
  }
  return MergeResult3D::Merged;
}

}  // namespace kv
