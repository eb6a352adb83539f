/*
 * Pins down the byte layout of the records and the behaviour of the class that holds them. The
 * layout tests walk the field tables, checking sizes, gapless coverage, aliases and fixed offsets,
 * because an image is copied byte for byte and a shifted field would misread it. The remaining
 * tests write through typed fields and look at the raw bytes, or go the other way. Label texts
 * live beside the bytes and not in them, so they are checked separately.
 */
#include "objects2d/model/object_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace kv {
namespace {

struct SizeCase {
  RecordType type;
  const char* name;
  quint32 size;
};

TEST(ObjectRecords, EighteenTypesHaveTheirSizes) {
  // Odd sizes such as 489 show that fields are packed without padding, so the size of an ordinary
  // struct with the same members would not do.
  const SizeCase cases[] = {
      {RecordType::TGerade, "TGerade", 489},          {RecordType::TKreis, "TKreis", 935},
      {RecordType::TPfeil, "TPfeil", 477},            {RecordType::TKreisAusschnitt, "TKreisAusschnitt", 615},
      {RecordType::TKreisAbschnitt, "TKreisAbschnitt", 623}, {RecordType::TPunkt, "TPunkt", 406},
      {RecordType::TEllipse, "TEllipse", 743},        {RecordType::TRechteck, "TRechteck", 823},
      {RecordType::TDreieck, "TDreieck", 734},        {RecordType::TVieleck, "TVieleck", 162247},
      {RecordType::TPoly, "TPoly", 13324},            {RecordType::TPolygon, "TPolygon", 13330},
      {RecordType::TPunktFolge, "TPunktFolge", 13338}, {RecordType::TLinienfolge, "TLinienfolge", 23020},
      {RecordType::TPfeilfolge, "TPfeilfolge", 23025}, {RecordType::TRange, "TRange", 248},
      {RecordType::TTextLine, "TTextLine", 327},      {RecordType::TTextField, "TTextField", 2339},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Layout(c.type).name, c.name);
    EXPECT_EQ(Layout(c.type).size, c.size);
    // The membership block starts 102 bytes before the end: at 146 in the 248 bytes of TRange,
    // whose BlockName at 147 is thus one byte into the block.
    EXPECT_EQ(ObjectRecord(c.type).Size(), qsizetype(c.size));
    // The membership block is always the last 102 bytes.
    EXPECT_EQ(Layout(c.type).blockMembership, qint32(c.size) - 102);
  }
}

TEST(ObjectRecords, FieldsCoverEveryByteInOrder) {
  for (int t = 0; t < kRecordTypeCount; ++t) {
    const RecordLayout& layout = Layout(RecordType(t));
    SCOPED_TRACE(std::string(layout.name));
    // Each field has to start where the one before it ended, which rules out gaps and overlaps,
    // and the last has to end at the record size.
    quint32 end = 0;
    for (const FieldInfo& f : layout.fields) {
      EXPECT_EQ(f.offset, end) << f.name;
      end = f.offset + f.Width();
    }
    EXPECT_EQ(end, layout.size);
  }
}

// An alias either names the bytes of a field of the same type from its start, or is a live field inside
// a run-time-only or reserved region.
TEST(ObjectRecords, AliasesStandBesideFieldsOrInsideRunTimeRegions) {
  for (int t = 0; t < kRecordTypeCount; ++t) {
    const RecordLayout& layout = Layout(RecordType(t));
    for (const FieldInfo& alias : layout.aliases) {
      SCOPED_TRACE(std::string(layout.name) + "." + std::string(alias.name));
      bool placed = false;
      for (const FieldInfo& f : layout.fields) {
        // The width is not compared here, so an alias that starts with a field could still run too
        // far; the bound against the record size after the loop limits that.
        const bool sameStart = f.offset == alias.offset && f.type == alias.type;
        const bool inside = alias.offset >= f.offset && alias.offset + alias.Width() <= f.offset + f.Width();
        // Only untyped regions may have an alias of another type inside them; inside a typed field
        // it would reinterpret its bytes.
        const bool region = f.type == FieldType::Bytes || f.type == FieldType::StateFlags;
        // Coordinate blocks that span several fields of one type (the ellipse's axis ends).
        const bool run = f.offset == alias.offset && f.type == alias.type && alias.Width() > f.Width();
        if (sameStart || (inside && region) || run) placed = true;
      }
      EXPECT_TRUE(placed);
      EXPECT_LE(alias.offset + alias.Width(), layout.size);
    }
  }
}

struct FieldCase {
  RecordType type;
  const char* field;
  quint32 offset;
};

TEST(ObjectRecords, NamedFieldsLieAtTheirOffsets) {
  const FieldCase cases[] = {
      {RecordType::TGerade, "Slope", 45},           {RecordType::TGerade, "BlockOffsetGripX", 176},
      {RecordType::TKreis, "CentreGripX", 109},     {RecordType::TKreis, "CentreLineY2", 825},
      {RecordType::TEllipse, "HalfAxisA", 27},      {RecordType::TEllipse, "SemiAxisY", 35},
      {RecordType::TKreisAbschnitt, "ChordX1", 43}, {RecordType::TKreisAusschnitt, "ArcX1", 43},
      {RecordType::TDreieck, "GripAnchorY", 101},   {RecordType::TPoly, "PointGripY", 2546},
      {RecordType::TPolygon, "PointCount", 9862},   {RecordType::TPunktFolge, "PointGripX", 1677},
      {RecordType::TLinienfolge, "EndGripY", 5774}, {RecordType::TPfeilfolge, "StartGripY", 4100},
      {RecordType::TVieleck, "SimilarityAuxY", 82113}, {RecordType::TTextField, "Lines", 64},
  };
  for (const FieldCase& c : cases) {
    const FieldInfo* f = FindField(c.type, c.field);
    // An unknown name yields null, so the test stops before the offset is read.
    ASSERT_NE(f, nullptr) << c.field;
    EXPECT_EQ(f->offset, c.offset) << c.field;
  }
  // Fields inside nested blocks carry offsets from the start of the record, not of the block, and
  // are constant expressions, so a shift here stops the build.
  static_assert(TKreis::StateFlags.ShowCoords.offset == 469);
  static_assert(TPfeil::Relation.RelationKind.offset == 222);
  static_assert(TGerade::ReferencePoints.SimilarityCentreY.offset == 235 + 88);
  static_assert(TRange::BlockMembership.BlockName.offset == 147);
}

TEST(ObjectRecords, RandomImageRoundTripsLabelsAside) {
  // The fixed seed gives the same bytes on each run, so a failure can be repeated. Random bytes
  // also hold NaNs and length bytes beyond the capacity, which must pass through unchanged.
  std::mt19937 random(19);
  for (int t = 0; t < kRecordTypeCount; ++t) {
    const RecordLayout& layout = Layout(RecordType(t));
    SCOPED_TRACE(std::string(layout.name));
    std::vector<char> image(layout.size);
    for (char& c : image) c = char(random());
    ObjectRecord record = ObjectRecord::FromImage(layout.type, image.data());
    // A label set on the record must not reach the image: its 24-byte slot is written as zeros
    // whatever the record or the source image held.
    record.Labels()[0] = QStringLiteral("Z");
    std::vector<char> back(layout.size);
    record.WriteImage(back.data());
    for (quint32 i = 0; i < layout.size; ++i) {
      const bool labelSlot = layout.referenceLabels >= 0 && i >= quint32(layout.referenceLabels) &&
                             i < quint32(layout.referenceLabels) + 24;
      if (labelSlot)
        ASSERT_EQ(back[i], 0) << i;
      else
        ASSERT_EQ(back[i], image[i]) << i;
    }
    // Labels are not read from an image either; they start empty even though the slot holds random
    // bytes.
    EXPECT_TRUE(ObjectRecord::FromImage(layout.type, image.data()).Labels()[0].isEmpty());
  }
}

TEST(ObjectRecords, NumbersKeepEveryBit) {
  ObjectRecord r(RecordType::TKreis);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  r.Set(TKreis::CentreX, -0.0);
  r.Set(TKreis::Radius, nan);
  // The array has four entries, so index 3 is the last. Index 4 is dropped on writing and reads as
  // 0 without touching other bytes.
  r.Set(TKreis::GripX, 7.5, 3);
  r.Set(TKreis::GripX, 9.0, 4);  // past the array: not written
  // Negative zero equals zero and NaN equals nothing, so the sign bit and isnan are tested in
  // place of equality.
  EXPECT_TRUE(std::signbit(r.Get(TKreis::CentreX)));
  EXPECT_TRUE(std::isnan(r.Get(TKreis::Radius)));
  EXPECT_EQ(r.Get(TKreis::GripX, 3), 7.5);
  EXPECT_EQ(r.Get(TKreis::GripX, 4), 0.0);
  EXPECT_EQ(r.Get(TKreis::GripY, 0), 0.0);
  r.Set(TKreis::PenColor, qint32(16711680));
  // 16711680 is 0xFF0000; stored little-endian from byte 0 it gives 00 00 FF 00, so the third byte
  // is FF.
  EXPECT_EQ(r.Data()[2], 0xFF);
}

TEST(ObjectRecords, TextsAreWindows1252AndCutToCapacity) {
  ObjectRecord r(RecordType::TTextLine);
  r.SetText(TTextLine::Text, QString(120, u'ä'));
  // A text is a length byte followed by one byte per character: 120 letters are cut to 100, and ä
  // becomes E4.
  EXPECT_EQ(r.Data()[48], 100);
  EXPECT_EQ(r.Data()[49], 0xE4);
  EXPECT_EQ(r.Text(TTextLine::Text), QString(100, u'ä'));
  ObjectRecord field(RecordType::TTextField);
  field.SetText(TTextField::Lines, QStringLiteral("€uro"), 20);
  EXPECT_EQ(field.Data()[64 + 20 * 101], 4);
  EXPECT_EQ(field.Data()[64 + 20 * 101 + 1], 0x80);
  EXPECT_EQ(field.Text(TTextField::Lines, 20), QStringLiteral("€uro"));
  // A length byte beyond the capacity reads as the capacity.
  ObjectRecord g(RecordType::TGerade);
  // Byte 61 is the length of OriginLetter, which holds two characters; trusting 200 would read
  // into the fields behind it.
  g.Data()[61] = 200;
  EXPECT_EQ(g.Text(TGerade::OriginLetter).size(), 2);
}

TEST(ObjectRecords, CopiesTakeTheLabelsAlong) {
  ObjectRecord a(RecordType::TPunkt);
  a.Labels()[5] = QStringLiteral("S1");
  a.Set(TPunkt::X, 2.0);
  ObjectRecord b = a;
  EXPECT_EQ(b.Labels()[5], QStringLiteral("S1"));
  EXPECT_EQ(b, a);
  // Swapping goes through moves or copies of both records, and each of these has to carry the
  // labels with the bytes.
  std::swap(a, b);
  EXPECT_EQ(a.Labels()[5], QStringLiteral("S1"));
}

// A record made blank holds no bytes until its first write, and reads, compares, copies and writes
// its image as the zeros it stands for.
TEST(ObjectRecords, BlankRecordsReadAsZerosUntilWritten) {
  for (int t = 0; t < kRecordTypeCount; ++t) {
    const RecordLayout& layout = Layout(RecordType(t));
    SCOPED_TRACE(std::string(layout.name));
    const std::vector<char> zeros(layout.size, 0);
    const ObjectRecord blank(layout.type);
    ASSERT_EQ(blank.Size(), qsizetype(layout.size));
    EXPECT_EQ(std::memcmp(blank.Data(), zeros.data(), layout.size), 0);
    // The buffer is filled with x beforehand, so any byte that a blank record failed to write
    // would show.
    std::vector<char> image(layout.size, 'x');
    blank.WriteImage(image.data());
    EXPECT_EQ(image, zeros);
    const ObjectRecord written = ObjectRecord::FromImage(layout.type, zeros.data());
    // Equality is tried from both sides, since either operand may be the one without bytes of its
    // own.
    EXPECT_EQ(blank, written);
    EXPECT_EQ(written, blank);
    // A blank record still has its type and size, so it differs from a default-constructed one.
    EXPECT_FALSE(blank == ObjectRecord());
    const std::pair<quint32, quint32> span{0, 4};
    EXPECT_EQ(ObjectRecord::CopyClearing(blank, {&span, 1}), blank);
    // The first write makes the bytes: zero but for the byte written, and no longer equal to a blank.
    ObjectRecord r = blank;
    // Writing the last byte shows that the whole size is made at once. The bytes before it must be
    // zero, and the blank it was copied from must stay blank.
    r.SetByteAt(qint32(layout.size) - 1, 7);
    EXPECT_EQ(r.Size(), qsizetype(layout.size));
    EXPECT_EQ(std::memcmp(r.Data(), zeros.data(), layout.size - 1), 0);
    EXPECT_EQ(r.ByteAt(qint32(layout.size) - 1), 7);
    EXPECT_FALSE(r == blank);
    EXPECT_FALSE(blank == r);
    EXPECT_EQ(std::memcmp(blank.Data(), zeros.data(), layout.size), 0);
    // A written record that a blank replaces reads zero again, at its next write too.
    r = blank;
    EXPECT_EQ(r, blank);
    r.Set(Field<quint8>{1}, quint8(3));
    // The last byte held 7 before the blank was assigned. The new write makes the bytes afresh,
    // and old contents must not come back with it.
    EXPECT_EQ(r.ByteAt(qint32(layout.size) - 1), 0);
    EXPECT_EQ(r.ByteAt(1), 3);
  }
}

}  // namespace
}  // namespace kv
