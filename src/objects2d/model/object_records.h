// The 2D object records: fixed-size byte images with typed field access from one table per record
// type, and the reference-point labels that travel beside each image.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <cstdlib>
#include <cstring>
#include <new>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/record_image.h"
#include "objects2d/model/record_layouts.h"

namespace kv {

enum class FieldType : quint8 {
  Int32,
  UInt8,
  Float64,
  ShortString,
  Bytes,
  StateFlags,       // 4 bytes
  ReferenceFlags,   // 5 bytes
  Relation,         // 5 bytes
  ReferencePoints,  // 96 bytes
  ReferenceLabels,  // 24 bytes: six label slots
  BlockMembership,  // 102 bytes, always last
};

// One row of a field table. `count` is the array length (bytes for Bytes); `capacity` the characters of
// a short string.
struct FieldInfo {
  std::string_view name;
  quint32 offset = 0;
  FieldType type = FieldType::Bytes;
  quint32 count = 1;
  quint32 capacity = 0;
  constexpr quint32 Width() const {
    switch (type) {
      case FieldType::Int32: return 4 * count;
      case FieldType::UInt8: return count;
      case FieldType::Float64: return 8 * count;
      case FieldType::ShortString: return (capacity + 1) * count;
      case FieldType::Bytes: return count;
      case FieldType::StateFlags: return 4;
      case FieldType::ReferenceFlags:
      case FieldType::Relation: return 5;
      case FieldType::ReferencePoints: return 96;
      case FieldType::ReferenceLabels: return 24;
      case FieldType::BlockMembership: return 102;
    }
    return 0;
  }
};

struct StateFlagsBlock {
  quint32 offset;
  Field<quint8> ShowCoords, OrderByte1, OrderByte2, Marked;
  constexpr explicit StateFlagsBlock(quint32 o)
      : offset(o), ShowCoords{o}, OrderByte1{o + 1}, OrderByte2{o + 2}, Marked{o + 3} {}
};
struct ReferenceFlagsBlock {
  quint32 offset;
  Field<quint8> RotationPointShown, ReflectionPointShown, MirrorLineShown, StretchCentreShown,
      SimilarityCentreShown;
  constexpr explicit ReferenceFlagsBlock(quint32 o)
      : offset(o),
        RotationPointShown{o},
        ReflectionPointShown{o + 1},
        MirrorLineShown{o + 2},
        StretchCentreShown{o + 3},
        SimilarityCentreShown{o + 4} {}
};
struct RelationBlock {
  quint32 offset;
  Field<qint32> SourceIndex;
  Field<quint8> RelationKind;
  constexpr explicit RelationBlock(quint32 o) : offset(o), SourceIndex{o}, RelationKind{o + 4} {}
};
struct ReferencePointsBlock {
  quint32 offset;
  Field<double> RotationCentreX, RotationCentreY, MirrorX1, MirrorY1, MirrorX2, MirrorY2, ReflectionCentreX,
      ReflectionCentreY, StretchCentreX, StretchCentreY, SimilarityCentreX, SimilarityCentreY;
  constexpr explicit ReferencePointsBlock(quint32 o)
      : offset(o),
        RotationCentreX{o},
        RotationCentreY{o + 8},
        MirrorX1{o + 16},
        MirrorY1{o + 24},
        MirrorX2{o + 32},
        MirrorY2{o + 40},
        ReflectionCentreX{o + 48},
        ReflectionCentreY{o + 56},
        StretchCentreX{o + 64},
        StretchCentreY{o + 72},
        SimilarityCentreX{o + 80},
        SimilarityCentreY{o + 88} {}
};
struct ReferenceLabelsBlock {
  quint32 offset;
  constexpr explicit ReferenceLabelsBlock(quint32 o) : offset(o) {}
};
struct BlockMembershipBlock {
  quint32 offset;
  Field<quint8> InBlock;
  StringField BlockName;
  constexpr explicit BlockMembershipBlock(quint32 o) : offset(o), InBlock{o}, BlockName{o + 1, 100} {}
};

// The six reference-point labels, in slot order: rotation centre, reflection centre, first and second
// mirror point, stretching centre, similarity centre.
using ReferenceLabelTexts = std::array<QString, 6>;

// ---- Typed field constants: TGerade::X1, TKreis::StateFlags.ShowCoords, ... -------------------------

#define KV_C_I32(n, o, c) inline constexpr Field<qint32> n{o, c};
#define KV_C_U8(n, o, c) inline constexpr Field<quint8> n{o, c};
#define KV_C_F64(n, o, c) inline constexpr Field<double> n{o, c};
#define KV_C_STR(n, o, cap, c) inline constexpr StringField n{o, cap, c};
#define KV_C_RAW(n, o, len) inline constexpr BytesField n{o, len};
#define KV_C_STATE(o) inline constexpr StateFlagsBlock StateFlags{o};
#define KV_C_RFLAGS(o) inline constexpr ReferenceFlagsBlock ReferenceFlags{o};
#define KV_C_REL(o) inline constexpr RelationBlock Relation{o};
#define KV_C_RPTS(o) inline constexpr ReferencePointsBlock ReferencePoints{o};
#define KV_C_LABELS(o) inline constexpr ReferenceLabelsBlock ReferenceLabels{o};
#define KV_C_MEMBER(o) inline constexpr BlockMembershipBlock BlockMembership{o};
#define KV_RECORD_NAMESPACE(Name, Size, List)                                                              \
  namespace Name {                                                                                        \
  inline constexpr quint32 kSize = Size;                                                                  \
  List(KV_C_I32, KV_C_U8, KV_C_F64, KV_C_STR, KV_C_RAW, KV_C_STATE, KV_C_RFLAGS, KV_C_REL, KV_C_RPTS,     \
       KV_C_LABELS, KV_C_MEMBER)                                                                          \
  List##_ALIASES(KV_C_I32, KV_C_U8, KV_C_F64, KV_C_STR)                                                   \
  }
KV_RECORD_TYPES(KV_RECORD_NAMESPACE)
#undef KV_RECORD_NAMESPACE

// ---- Record types -----------------------------------------------------------------------------------

#define KV_RECORD_ENUM(Name, Size, List) Name,
enum class RecordType : quint8 { KV_RECORD_TYPES(KV_RECORD_ENUM) };
#undef KV_RECORD_ENUM
inline constexpr int kRecordTypeCount = 18;

// Where the fields that code serving every type needs lie in one type; -1 where the type has none.
struct RecordLayout {
  RecordType type;
  std::string_view name;  // "TGerade"
  quint32 size;
  std::span<const FieldInfo> fields;   // in offset order, covering every byte once
  std::span<const FieldInfo> aliases;  // other names and live fields inside run-time regions
  qint32 hidden, stateFlags, isOriginal, showAuxLines, originLetter, referenceFlags, relation,
      referencePoints, referenceLabels, blockMembership;
};
const RecordLayout& Layout(RecordType type);
// A field or alias of the type by name; null when there is none.
const FieldInfo* FindField(RecordType type, std::string_view name);

// One object: the record image of its type, and its six labels beside it. The label slots of the image
// stay zero; the labels travel with the record through every copy.
class ObjectRecord {
 public:
  ObjectRecord() = default;
  // All bytes zero, labels empty. The bytes are only allocated at the first write, so the spare and
  // snapshot records that every appended object brings cost nothing until they are used.
  explicit ObjectRecord(RecordType type);

  RecordType Type() const { return type_; }
  qsizetype Size() const { return blank_ ? qsizetype(kv::Layout(type_).size) : qsizetype(bytes_.size()); }
  const quint8* Data() const { return blank_ ? BlankBytes() : bytes_.data(); }
  // Makes the bytes of a blank record: the pointer stays valid until the record is assigned.
  quint8* Data() {
    if (blank_) Allocate();
    return bytes_.data();
  }
  const RecordLayout& Layout() const { return kv::Layout(type_); }

  // Element i of a field; outside the field an element reads 0 and is not written.
  template <class T>
  T Get(Field<T> field, qint64 i = 0) const {
    return ReadField(Data(), field, i);
  }
  template <class T>
  void Set(Field<T> field, T value, qint64 i = 0) {
    WriteField(Data(), field, value, i);
  }
  // A byte at an offset taken from a layout (-1: none reads 0).
  quint8 ByteAt(qint32 offset) const { return offset >= 0 ? Data()[size_t(offset)] : 0; }
  void SetByteAt(qint32 offset, quint8 value) {
    if (offset >= 0) Data()[size_t(offset)] = value;
  }
  double DoubleAt(quint32 offset) const { return Get(Field<double>{offset}); }
  void SetDoubleAt(quint32 offset, double value) { Set(Field<double>{offset}, value); }

  // A short string, decoded from Windows-1252 (its length byte clamped to the capacity).
  QString Text(StringField field, qint64 i = 0) const;
  // Encodes to Windows-1252 and cuts to the capacity; the bytes past the new length are left as they are.
  void SetText(StringField field, const QString& text, qint64 i = 0);

  ReferenceLabelTexts& Labels() { return labels_; }
  const ReferenceLabelTexts& Labels() const { return labels_; }

  // The image as files hold it (label slots zero), and the record read from one: `image` holds
  // Layout(type).size bytes; the labels come back empty.
  void WriteImage(char* out) const;
  static ObjectRecord FromImage(RecordType type, const char* image);
  // A copy of `source` (labels too) whose bytes in each span (offset, width; in offset order, not
  // overlapping) read zero: only the bytes outside the spans are written.
  static ObjectRecord CopyClearing(const ObjectRecord& source, std::span<const std::pair<quint32, quint32>> zeroSpans);

  // Same type, bytes and labels; a blank record equals one whose bytes were written as zeros.
  bool operator==(const ObjectRecord& other) const;

 private:
  // Storage from calloc, which a new vector of n bytes leaves as it came, zero. A vector grown in place
  // would not be zeroed: the bytes are only ever made as a new vector.
  template <class T>
  struct ZeroedAllocator {
    using value_type = T;
    ZeroedAllocator() = default;
    template <class U>
    ZeroedAllocator(const ZeroedAllocator<U>&) {}
    T* allocate(std::size_t n) {
      if (void* p = std::calloc(n, sizeof(T))) return static_cast<T*>(p);
      throw std::bad_alloc();
    }
    void deallocate(T* p, std::size_t) { std::free(p); }
    template <class U>
    void construct(U* p) noexcept {
      ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
      ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <class U>
    bool operator==(const ZeroedAllocator<U>&) const { return true; }
  };

  // Zero bytes for reading a blank record of any type.
  static const quint8* BlankBytes();
  void Allocate();

  RecordType type_ = RecordType::TGerade;
  bool blank_ = false;  // every byte zero and none allocated yet; bytes_ is empty
  using Bytes = std::vector<quint8, ZeroedAllocator<quint8>>;
  Bytes bytes_;
  ReferenceLabelTexts labels_;
};

// Block membership: whether the object belongs to a block, and the block's name (empty for a record
// type without membership).
bool IsInBlock(const ObjectRecord& r);
QString BlockNameOf(const ObjectRecord& r);
// The index of the object an image was made from, or `none` for a record type that keeps no source.
qint32 SourceIndexOf(const ObjectRecord& r, qint32 none);

}  // namespace kv
