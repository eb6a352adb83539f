#include "objects2d/model/block_operations.h"

#include <algorithm>
#include <array>

#include "objects2d/model/object_deletion.h"
#include "objects2d/model/object_snapshot.h"

namespace kv {

namespace block_operations_detail {

QString FoldAscii(const QString& text) {
  QString folded = text;
  for (QChar& c : folded)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
  return folded;
}

ObjectRecord* MutableRecordOfKey(const QString& key) {
  Kind kind;
  qint32 index;
  if (!ParseObjectKey(key, &kind, &index) || !Store(kind).Used(index)) return nullptr;
  return &Objects(kind)[size_t(index)];
}

BlockMembershipBlock MembershipOf(const ObjectRecord& record) {
  return BlockMembershipBlock(quint32(record.Layout().blockMembership));
}

}  // namespace block_operations_detail

using namespace block_operations_detail;

bool SameBlockName(const QString& a, const QString& b) { return FoldAscii(a) == FoldAscii(b); }
const ObjectRecord* RecordOfKey(const QString& key) { return MutableRecordOfKey(key); }

QStringList ListedBlockNames() {
  QStringList names;
  for (const QString& key : std::as_const(ObjectList)) {
    const ObjectRecord* record = RecordOfKey(key);
    if (!record || !IsInBlock(*record)) continue;
    const QString name = BlockNameOf(*record);
    if (std::none_of(names.begin(), names.end(), [&](const QString& n) { return SameBlockName(n, name); }))
      names << name;
  }
  return names;
}

QStringList BlockMemberKeys(const QStringList& names) {
  QStringList keys;
  for (const QString& name : names) {
    for (const QString& key : std::as_const(ObjectList)) {
      const ObjectRecord* record = RecordOfKey(key);
      if (record && SameBlockName(BlockNameOf(*record), name)) keys << key;
    }
  }
  return keys;
}

void ExtractBlocks(const QStringList& names) {
  for (const QString& key : BlockMemberKeys(names)) {
    ObjectRecord* record = MutableRecordOfKey(key);
    if (!record || !IsInBlock(*record)) continue;
    const BlockMembershipBlock member = MembershipOf(*record);
    record->Set(member.InBlock, quint8(0));
    record->SetText(member.BlockName, QString());
  }
}

void DeleteBlocks(const QStringList& names) {
  QStringList members;
  for (const QString& key : BlockMemberKeys(names)) {
    const ObjectRecord* record = RecordOfKey(key);
    if (record && IsInBlock(*record)) members << key;
  }
  DeleteObjects(members);
  TrimSnapshots();
}

}  // namespace kv
