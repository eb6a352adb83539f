/*
 * Checks the table of object kinds and the orders in which kinds are walked. The table is indexed
 * by kind number less one, and the enum values are those same one-based numbers, so the loops can
 * cast between them. Drawing orders are compared as strings of codes, which shows every position
 * at once; the fixed orders are checked by length, and three of them for duplicates too.
 */
#include "objects2d/model/object_kinds.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace kv {
namespace {

QString Codes(const KindOrder& order) {
  QStringList codes;
  for (Kind k : order) codes << KindCode(k);
  return codes.join(u' ');
}

TEST(ObjectKinds, RowsStandInKindNumberOrder) {
  // The loop below indexes the table up to the kind count, so a wrong size has to end the test
  // first.
  ASSERT_EQ(KindTable().size(), 29u);
  for (int i = 0; i < kKindCount; ++i) EXPECT_EQ(KindTable()[size_t(i)].number, i + 1);
  EXPECT_EQ(Row(Kind::KRE).labelPrefix, "CM");
  EXPECT_EQ(Row(Kind::KRE).record, RecordType::TKreis);
  EXPECT_EQ(Row(Kind::VIE).caption, "Regular polygon");
  Kind k;
  EXPECT_TRUE(KindOfCode(u"KRB", &k));
  EXPECT_EQ(k, Kind::KRB);
  // Codes are matched with their case, so lower case is as unknown as a code that no row has.
  EXPECT_FALSE(KindOfCode(u"kre", &k));
  EXPECT_FALSE(KindOfCode(u"XYZ", &k));
}

struct OrderCase {
  int front, back;
  const char* order;
};

TEST(ObjectKinds, DrawingOrders) {
  // A front kind comes last in the order and a back kind first; 0 names none. The rest does not
  // always keep its default sequence: with 6 in front PLY moves ahead of VIE, and with 9 at the
  // back it moves behind GPE, so whole lists are compared. With both given, 19 is not pulled to
  // the start.
  const OrderCase cases[] = {
      {0, 0,
       "PUF KRS KRA REC DRE VIE KRE PLY KRV KDP KKO ELL POL LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB BHO BVE "
       "PKT TEE TME"},
      {6, 0,
       "PUF KRS KRA REC DRE PLY VIE KRE KRV KDP KKO ELL LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB BHO BVE PKT "
       "TEE TME POL"},
      {1, 0,
       "PUF KRS KRA REC DRE VIE KRE KRV KDP KKO ELL POL LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB BHO BVE PKT "
       "TEE TME PLY"},
      {19, 0,
       "PUF KRS KRA REC DRE VIE PLY KRV KDP KKO ELL POL LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB BHO BVE PKT "
       "TEE TME KRE"},
      {0, 19,
       "KRE PUF KRS KRA REC DRE VIE PLY KRV KDP KKO ELL POL LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB BHO BVE "
       "PKT TEE TME"},
      {0, 9,
       "GSE PUF KRS KRA REC DRE VIE KRE KRV KDP KKO ELL POL LFO PFO GHE GVE GTE GPE PLY PFE PFD STR KRB BHO BVE "
       "PKT TEE TME"},
      {5, 19,  // front wins
       "PUF KRS KRA REC DRE VIE KRE KRV KDP KKO ELL PLY LFO PFO GHE GVE GSE GPE GTE PFE PFD STR KRB BHO BVE PKT "
       "TEE POL TME"},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.front << "/" << c.back);
    const KindOrder order = DrawingOrder(c.front, c.back);
    EXPECT_EQ(Codes(order), QString::fromLatin1(c.order));
    EXPECT_EQ(order.size(), 29u);
  }
  for (int k = 1; k <= kKindCount; ++k) {
    EXPECT_EQ(DrawingOrder(k, 0).size(), 29u);
    EXPECT_EQ(DrawingOrder(k, 0).back(), Kind(k));
    EXPECT_EQ(DrawingOrder(0, k).front(), Kind(k));
  }
}

TEST(ObjectKinds, FixedOrdersHoldEachKindOnce) {
  EXPECT_EQ(FileBlockOrder().size(), 29u);
  EXPECT_EQ(GripSyncOrder().size(), 29u);
  EXPECT_EQ(ReferencePointOrder().size(), 21u);
  EXPECT_EQ(MappedTestOrder().size(), 21u);
  EXPECT_EQ(FreeBlockStateOrder().size(), 21u);
  EXPECT_EQ(CoordinateValueOrder().size(), 26u);
  for (const KindOrder* order : {&FileBlockOrder(), &GripSyncOrder(), &CoordinateValueOrder()}) {
    // Splitting undoes the join in Codes. A list of 29 without duplicates holds each kind once.
    QStringList codes = Codes(*order).split(u' ');
    codes.removeDuplicates();
    EXPECT_EQ(size_t(codes.size()), order->size());
  }
  EXPECT_EQ(FileBlockOrder().front(), Kind::KRE);
  EXPECT_EQ(FileBlockOrder().back(), Kind::KRB);
}

}  // namespace
}  // namespace kv
