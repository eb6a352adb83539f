/*
 * Checks which numbers in a record make an object unacceptable, by planting a single value at a
 * chosen byte offset in an otherwise blank record. Offsets come from the record layouts, so the
 * tests follow the fields when these move. The first test covers finiteness alone, the second
 * compares the narrower check of a mapped image with the full one.
 */
#include "objects2d/model/object_ranges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/object_style.h"
#include "objects2d/model/object_kinds.h"

namespace kv {
namespace {

// The longest list of doubles of a record type: its last entry is the one a pass over the list reaches last.
const FieldInfo& LongestDoubleList(RecordType type) {
  // The type must have at least one double field, or the final dereference has no target. Among
  // equally long lists the first wins.
  const FieldInfo* longest = nullptr;
  for (const FieldInfo& f : Layout(type).fields)
    if (f.type == FieldType::Float64 && (!longest || f.count > longest->count)) longest = &f;
  return *longest;
}

TEST(ObjectRanges, EveryNumberOfTheRecordCountsWhereverItLies) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // Only NaN and the infinities are refused; the largest double, the smallest denormal and
  // negative zero are finite and must pass, however extreme.
  const struct {
    double value;
    bool finite;
  } values[] = {{std::numeric_limits<double>::quiet_NaN(), false}, {kInfinity, false}, {-kInfinity, false},
                {std::numeric_limits<double>::max(), true},        {-std::numeric_limits<double>::max(), true},
                {std::numeric_limits<double>::denorm_min(), true},  {-0.0, true}};
  for (const Kind kind : {Kind::VIE, Kind::POL, Kind::LFO, Kind::KRE}) {
    const RecordType type = Row(kind).record;
    const RecordLayout& layout = Layout(type);
    SCOPED_TRACE(std::string(layout.name));
    const ObjectRecord clean(type);
    EXPECT_TRUE(ObjectNumbersFinite(kind, clean));
    const FieldInfo& list = LongestDoubleList(type);
    for (const auto& v : values) {
      SCOPED_TRACE(v.value);
      // Doubles take 8 bytes, so the last entry starts 8 * (count - 1) after the first; a scan
      // that stops one short misses it.
      for (const quint32 offset : {list.offset, list.offset + 8 * (list.count - 1)}) {
        ObjectRecord r = clean;
        r.SetDoubleAt(offset, v.value);
        EXPECT_EQ(ObjectNumbersFinite(kind, r), v.finite) << offset;
      }
      // A negative offset marks a layout without reference points. Where the block exists, its
      // twelfth double is tried, 88 bytes in.
      if (layout.referencePoints >= 0) {
        ObjectRecord r = clean;
        r.SetDoubleAt(quint32(layout.referencePoints) + 8 * 11, v.value);
        EXPECT_EQ(ObjectNumbersFinite(kind, r), v.finite);
      }
    }
  }
}

// A mapped image reads a regular polygon's turned points as far as a map writes them (one per vertex
// entry) and every other number as the full check does; the full check still reads all of them.
TEST(ObjectRanges, AMappedImageReadsTheTurnedPointsAMapWrites) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const ObjectRecord clean(RecordType::TVieleck);
  // The blank record has to pass first, or the refusals below would prove nothing about the
  // planted NaN.
  ASSERT_TRUE(MappedImageWithinFields(Kind::VIE, clean));
  const quint32 vertices = TVieleck::VertexX.count;
  // The turned-point lists are longer than the vertex lists. Entry vertices - 1 is the last that
  // is read, so a NaN there is refused, while one at entry vertices or at the very end of the list
  // is ignored.
  const struct {
    quint32 offset;
    bool mappedFinite;
  } cases[] = {{TVieleck::SimilarityAuxX.offset, false},
               {TVieleck::SimilarityAuxX.offset + 8 * (vertices - 1), false},
               {TVieleck::SimilarityAuxY.offset + 8 * (vertices - 1), false},
               {TVieleck::SimilarityAuxX.offset + 8 * vertices, true},
               {TVieleck::SimilarityAuxY.offset + 8 * (TVieleck::SimilarityAuxY.count - 1), true},
               {TVieleck::VertexY.offset + 8 * (vertices - 1), false},
               {TVieleck::Radius.offset, false},
               {quint32(Layout(RecordType::TVieleck).referencePoints) + 8 * 11, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    ObjectRecord r = clean;
    r.SetDoubleAt(c.offset, nan);
    EXPECT_EQ(MappedImageWithinFields(Kind::VIE, r), c.mappedFinite);
    EXPECT_FALSE(ObjectWithinFields(Kind::VIE, r));
  }
  ObjectRecord far = clean;
  // Twice the largest coordinate is still finite, so this refusal comes from the range limit.
  far.Set(TVieleck::CentreX, 2 * kLargestCoordinate);
  EXPECT_FALSE(MappedImageWithinFields(Kind::VIE, far));
  // A record whose type does not belong to the kind is refused, even when all its numbers are
  // zero.
  EXPECT_FALSE(MappedImageWithinFields(Kind::KRE, clean));
}

}  // namespace
}  // namespace kv
