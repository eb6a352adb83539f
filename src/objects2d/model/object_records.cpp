#include "objects2d/model/object_records.h"

#include <algorithm>

#include "platform/code_page.h"

namespace kv {

namespace {

#define KV_R_I32(n, o, c) FieldInfo{#n, o, FieldType::Int32, c, 0},
#define KV_R_U8(n, o, c) FieldInfo{#n, o, FieldType::UInt8, c, 0},
#define KV_R_F64(n, o, c) FieldInfo{#n, o, FieldType::Float64, c, 0},
#define KV_R_STR(n, o, cap, c) FieldInfo{#n, o, FieldType::ShortString, c, cap},
#define KV_R_RAW(n, o, len) FieldInfo{#n, o, FieldType::Bytes, len, 0},
#define KV_R_STATE(o) FieldInfo{"StateFlags", o, FieldType::StateFlags, 1, 0},
#define KV_R_RFLAGS(o) FieldInfo{"ReferenceFlags", o, FieldType::ReferenceFlags, 1, 0},
#define KV_R_REL(o) FieldInfo{"Relation", o, FieldType::Relation, 1, 0},
#define KV_R_RPTS(o) FieldInfo{"ReferencePoints", o, FieldType::ReferencePoints, 1, 0},
#define KV_R_LABELS(o) FieldInfo{"ReferenceLabels", o, FieldType::ReferenceLabels, 1, 0},
#define KV_R_MEMBER(o) FieldInfo{"BlockMembership", o, FieldType::BlockMembership, 1, 0},

#define KV_TABLES(Name, Size, List)                                                                        \
  constexpr FieldInfo k##Name##Fields[] = {List(KV_R_I32, KV_R_U8, KV_R_F64, KV_R_STR, KV_R_RAW,           \
                                                KV_R_STATE, KV_R_RFLAGS, KV_R_REL, KV_R_RPTS, KV_R_LABELS, \
                                                KV_R_MEMBER)};                                             \
  constexpr FieldInfo k##Name##Aliases[] = {List##_ALIASES(KV_R_I32, KV_R_U8, KV_R_F64, KV_R_STR)          \
                                                FieldInfo{}};
KV_RECORD_TYPES(KV_TABLES)
#undef KV_TABLES

constexpr qint32 OffsetOf(std::span<const FieldInfo> fields, std::string_view name) {
  for (const FieldInfo& f : fields)
    if (f.name == name) return qint32(f.offset);
  return -1;
}

constexpr RecordLayout MakeLayout(RecordType type, std::string_view name, quint32 size,
                                  std::span<const FieldInfo> fields, std::span<const FieldInfo> aliases) {
  return RecordLayout{type,
                      name,
                      size,
                      fields,
                      aliases.first(aliases.size() - 1),  // the table ends with an empty row
                      OffsetOf(fields, "Hidden"),
                      OffsetOf(fields, "StateFlags"),
                      OffsetOf(fields, "IsOriginal"),
                      OffsetOf(fields, "ShowAuxLines"),
                      OffsetOf(fields, "OriginLetter"),
                      OffsetOf(fields, "ReferenceFlags"),
                      OffsetOf(fields, "Relation"),
                      OffsetOf(fields, "ReferencePoints"),
                      OffsetOf(fields, "ReferenceLabels"),
                      OffsetOf(fields, "BlockMembership")};
}

#define KV_LAYOUT(Name, Size, List) MakeLayout(RecordType::Name, #Name, Size, k##Name##Fields, k##Name##Aliases),
constexpr RecordLayout kLayouts[] = {KV_RECORD_TYPES(KV_LAYOUT)};
#undef KV_LAYOUT
static_assert(std::size(kLayouts) == kRecordTypeCount);

constexpr bool LayoutsCover() {
  for (const RecordLayout& layout : kLayouts) {
    quint32 end = 0;
    for (const FieldInfo& f : layout.fields) {
      if (f.offset != end) return false;
      end += f.Width();
    }
    if (end != layout.size) return false;
  }
  return true;
}
static_assert(LayoutsCover(), "every record field follows the one before it and the last ends the record");

}  // namespace

const RecordLayout& Layout(RecordType type) { return kLayouts[int(type)]; }

const FieldInfo* FindField(RecordType type, std::string_view name) {
  const RecordLayout& layout = Layout(type);
  for (const auto& list : {layout.fields, layout.aliases})
    for (const FieldInfo& f : list)
      if (f.name == name) return &f;
  return nullptr;
}

namespace {

constexpr quint32 LargestRecord() {
  quint32 largest = 0;
  for (const RecordLayout& layout : kLayouts) largest = std::max(largest, layout.size);
  return largest;
}

}  // namespace

ObjectRecord::ObjectRecord(RecordType type) : type_(type), blank_(true) {}

const quint8* ObjectRecord::BlankBytes() {
  static quint8 zeros[LargestRecord()];
  return zeros;
}

void ObjectRecord::Allocate() {
  bytes_ = Bytes(kv::Layout(type_).size);  // new storage: what calloc gives is zero
  blank_ = false;
}

bool ObjectRecord::operator==(const ObjectRecord& other) const {
  if (type_ != other.type_ || labels_ != other.labels_) return false;
  if (blank_ == other.blank_) return bytes_ == other.bytes_;
  const Bytes& written = blank_ ? other.bytes_ : bytes_;
  return written.size() == kv::Layout(type_).size && std::memcmp(written.data(), BlankBytes(), written.size()) == 0;
}

QString ObjectRecord::Text(StringField field, qint64 i) const { return ReadShortString(Data(), field, i); }

void ObjectRecord::SetText(StringField field, const QString& text, qint64 i) {
  WriteShortString(Data(), field, text, i);
}

void ObjectRecord::WriteImage(char* out) const {
  std::memcpy(out, Data(), size_t(Size()));
  const qint32 labels = Layout().referenceLabels;
  if (labels >= 0) std::memset(out + labels, 0, 24);
}

ObjectRecord ObjectRecord::FromImage(RecordType type, const char* image) {
  ObjectRecord record;
  record.type_ = type;
  record.bytes_.assign(image, image + kv::Layout(type).size);
  const qint32 labels = record.Layout().referenceLabels;
  if (labels >= 0) std::memset(record.bytes_.data() + labels, 0, 24);
  return record;
}

ObjectRecord ObjectRecord::CopyClearing(const ObjectRecord& source,
                                        std::span<const std::pair<quint32, quint32>> zeroSpans) {
  if (source.blank_) return source;
  ObjectRecord record;
  record.type_ = source.type_;
  record.labels_ = source.labels_;
  const Bytes& from = source.bytes_;
  record.bytes_ = Bytes(from.size());  // zero: only the bytes outside the spans are copied
  quint8* to = record.bytes_.data();
  std::size_t at = 0;
  for (const auto& [offset, width] : zeroSpans) {
    const std::size_t begin = std::clamp<std::size_t>(offset, at, from.size());
    const std::size_t end = std::clamp<std::size_t>(std::size_t(offset) + width, begin, from.size());
    std::memcpy(to + at, from.data() + at, begin - at);
    at = end;
  }
  std::memcpy(to + at, from.data() + at, from.size() - at);
  return record;
}

bool IsInBlock(const ObjectRecord& r) { return r.ByteAt(r.Layout().blockMembership) != 0; }

QString BlockNameOf(const ObjectRecord& r) {
  const qint32 at = r.Layout().blockMembership;
  if (at < 0) return {};
  return r.Text(BlockMembershipBlock(quint32(at)).BlockName);
}

qint32 SourceIndexOf(const ObjectRecord& r, qint32 none) {
  const qint32 at = r.Layout().relation;
  return at < 0 ? none : r.Get(Field<qint32>{quint32(at)});
}

}  // namespace kv
