#include "objects3d/operations/selection_rules3d.h"

#include "core/window_keys.h"
#include "objects3d/model/object_store3d.h"

namespace kv {

namespace {

// The record a key of ObjectOrder names, or null.
const quint8* KeyRecord(const QString& key, RecordType3D* type) {
  const std::optional<ObjectKey3D> k = ParseKey3D(key.left(10));
  if (!k) return nullptr;
  const Store3D& store = StoreOf(k->kind);
  if (k->index < 0 || k->index > store.last || k->index >= store.Length()) return nullptr;
  *type = store.type;
  return store.At(k->index);
}

QString AsciiUpper(const QString& s) {
  QString r = s;
  for (QChar& c : r)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
  return r;
}

}  // namespace

const char* OperationWindow3D(Operation3D op) {
  switch (op) {
    case Operation3D::Translation: return kObjects3dTranslationDialog.windowClass;
    case Operation3D::Rotation: return kObjects3dRotationDialog.windowClass;
    case Operation3D::PointReflection: return kObjects3dPointReflectionDialog.windowClass;
    case Operation3D::Stretching: return kObjects3dStretchingDialog.windowClass;
    case Operation3D::Similarity: return kObjects3dSimilarityDialog.windowClass;
  }
  return "";
}

QString OperationName3D(Operation3D op) {
  switch (op) {
    case Operation3D::Translation: return QStringLiteral("translation");
    case Operation3D::Rotation: return QStringLiteral("rotation");
    case Operation3D::PointReflection: return QStringLiteral("point reflection");
    case Operation3D::Stretching: return QStringLiteral("stretching");
    case Operation3D::Similarity: return QStringLiteral("similarity transformation");
  }
  return {};
}

std::array<bool, kOperationCount3D> AllowedMaps3D(const QStringList& kinds) {
  bool text = false, oriented = false;
  for (const QString& code : kinds) {
    const std::optional<Kind3D> kind = Kind3DOfCode(QStringView(code).left(3));
    if (!kind) continue;
    text = text || *kind == Kind3D::TXT;
    oriented = oriented || RowOf3D(*kind).angleSets;
  }
  if (text) return {true, false, false, false, false};
  if (oriented) return {true, false, false, true, false};
  return {true, true, true, true, true};
}

bool SameBlockName3D(const QString& a, const QString& b) { return AsciiUpper(a) == AsciiUpper(b); }

QStringList BlockNames3D() {
  QStringList names;
  for (const QString& key : std::as_const(ObjectOrder)) {
    RecordType3D type{};
    const quint8* record = KeyRecord(key, &type);
    if (!record || !BlockMember3D(record, type)) continue;
    const QString name = BlockNameOf3D(record, type);
    bool known = false;
    for (const QString& n : std::as_const(names)) known = known || SameBlockName3D(n, name);
    if (!known) names << name;
  }
  return names;
}

QStringList BlockMemberKeys3D(const QString& name) {
  QStringList keys;
  for (const QString& key : std::as_const(ObjectOrder)) {
    RecordType3D type{};
    const quint8* record = KeyRecord(key, &type);
    if (record && BlockMember3D(record, type) && SameBlockName3D(BlockNameOf3D(record, type), name)) keys << key;
  }
  return keys;
}

}  // namespace kv
