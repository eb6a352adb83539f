/*
 * Checks how a chain of three-dimensional vectors turns its entries into shown texts, running
 * points and drawing measures. Fixed chains compare the texts for the resultant's length and three
 * angles with written results, and random chains compare them with a resultant summed up
 * separately. Adding and deleting are followed through their edge cases: a zero vector, a full
 * chain and an emptied one. The expected texts carry a decimal point, so the fixture sets the
 * global separator before each test and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "core/decimal_separator.h"
#include "space/vectors/vector_chain.h"

namespace kv {
namespace vector_chain_test {
namespace {

class VectorChainTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = DecimalComma;
    DecimalComma = false;
  }
  void TearDown() override { DecimalComma = saved_; }

  // On a refused vector the fatal assertion leaves only this helper, and the calling test goes on.
  // It also needs the void return type.
  void AddAll(VectorChain& chain, std::initializer_list<ChainVector> vectors) {
    for (const ChainVector& v : vectors) ASSERT_EQ(chain.Add(v), ChainAdd::Added);
  }

 private:
  bool saved_ = false;
};

TEST_F(VectorChainTest, ExamplesGiveTheirResultsAndGraphSizes) {
  struct Case {
    std::initializer_list<ChainVector> vectors;
    ChainResultTexts texts;
    QStringList sums;
    // half is the largest absolute coordinate among the chain's points, longest the greatest
    // length among the single vectors and the resultant. In the first case the points reach y =
    // -10, so half is 10, and the resultant (-4, -10, -6) has sqrt(16 + 100 + 36) = sqrt(152),
    // more than the longest vector's sqrt(134).
    double half, longest;
  };
  const Case cases[] = {
      {{{-3, -4, 2}, {2, -1, 2}, {-3, -5, -10}},
       {"12.329", "-18.932 °", "-54.204 °", "-29.122 °"},
       {"-4.000", "-10.000", "-6.000"},
       10,
       std::sqrt(152.0)},
      // The third vector is longer than the resultant.
      {{{1, 1, 2}, {2, 1, -2}, {-3, -5, -10}},
       {"10.440", "0.000 °", "-16.699 °", "-73.301 °"},
       {"0.000", "-3.000", "-10.000"},
       10,
       std::sqrt(134.0)},
      {{{0, 0, 5}}, {"5.000", "0.000 °", "0.000 °", "90.000 °"}, {"0.000", "0.000", "5.000"}, 5, 5},
      // Close to an axis the angles stay exact.
      {{{0.001, 0, 5}}, {"5.000", "0.01146 °", "0.000 °", "89.989 °"}, {"0.001", "0.000", "5.000"}, 5, 5.0000001},
  };
  for (const Case& c : cases) {
    VectorChain chain;
    AddAll(chain, c.vectors);
    EXPECT_EQ(chain.ResultTexts(), c.texts) << c.texts.length.toStdString();
    EXPECT_EQ(chain.SumTexts(), c.sums);
    EXPECT_DOUBLE_EQ(chain.CubeHalfSize(), c.half);
    EXPECT_NEAR(chain.MaxVectorLength(), c.longest, 1e-9);
    EXPECT_EQ(chain.PointsX().size(), qsizetype(c.vectors.size() + 1));
    EXPECT_EQ(chain.PointsX()[0], "0");
  }
}

TEST_F(VectorChainTest, ExampleChainPointsAreTheRunningSums) {
  VectorChain chain;
  AddAll(chain, {{-3, -4, 2}, {2, -1, 2}, {-3, -5, -10}});
  // Each axis starts at the origin and adds one component at a time: for x, 0, then -3, -3 + 2 =
  // -1 and -1 - 3 = -4.
  EXPECT_EQ(chain.PointsX(), QStringList({"0", "-3", "-1", "-4"}));
  EXPECT_EQ(chain.PointsY(), QStringList({"0", "-4", "-5", "-10"}));
  EXPECT_EQ(chain.PointsZ(), QStringList({"0", "2", "4", "-6"}));
}

TEST_F(VectorChainTest, CancellingPairShowsZeroAndDeleteBringsTheFirstBack) {
  VectorChain chain;
  AddAll(chain, {{1, 0, 0}, {-1, 0, 0}});
  // A resultant of length zero has no direction, yet its three angles must read as zero.
  EXPECT_EQ(chain.ResultTexts(), (ChainResultTexts{"0.000", "0.000 °", "0.000 °", "0.000 °"}));
  chain.DeleteLast();
  EXPECT_EQ(chain.ResultTexts(), (ChainResultTexts{"1.000", "90.000 °", "0.000 °", "0.000 °"}));
  EXPECT_EQ(chain.SumTexts(), QStringList({"1.000", "0.000", "0.000"}));
  chain.DeleteLast();
  EXPECT_TRUE(chain.Empty());
  EXPECT_TRUE(chain.PointsX().isEmpty());
  EXPECT_EQ(chain.ResultTexts(), ChainResultTexts{});
  EXPECT_EQ(chain.MaxVectorLength(), 0);
  // Deleting from an empty chain must change nothing.
  chain.DeleteLast();
  EXPECT_TRUE(chain.Empty());
}

TEST_F(VectorChainTest, ZeroVectorAndHundredAndFirstAreRefused) {
  VectorChain chain;
  EXPECT_EQ(chain.Add({0, 0, 0}), ChainAdd::ZeroVector);
  EXPECT_TRUE(chain.Empty());
  EXPECT_TRUE(chain.PointsX().isEmpty());
  for (int i = 0; i < VectorChain::kMaxVectors; ++i) ASSERT_EQ(chain.Add({1, 2, 3}), ChainAdd::Added);
  const ChainResultTexts before = chain.ResultTexts();
  EXPECT_EQ(chain.Add({1, 1, 1}), ChainAdd::Full);
  // Even in a full chain the zero vector is reported as zero, so that check comes before the one
  // for room.
  EXPECT_EQ(chain.Add({0, 0, 0}), ChainAdd::ZeroVector);
  EXPECT_EQ(chain.Count(), 100);
  EXPECT_EQ(chain.PointsX().size(), 101);
  EXPECT_EQ(chain.ResultTexts(), before);
  EXPECT_EQ(chain.SumTexts(), QStringList({"100.000", "200.000", "300.000"}));
}

QString Three(double v) { return QString::number(v, 'f', 3) == "-0.000" ? "0.000" : QString::number(v, 'f', 3); }

TEST_F(VectorChainTest, RandomChainsMatchTheirResultantAndDeleteRestores) {
  std::mt19937 random(4711);
  std::uniform_int_distribution<int> component(-99999, 99999);
  std::uniform_int_distribution<int> length(1, 12);
  const double toDegrees = 180 / std::numbers::pi;
  for (int run = 0; run < 1000; ++run) {
    VectorChain chain;
    QList<ChainResultTexts> shown;
    double sx = 0, sy = 0, sz = 0;
    const int n = length(random);
    for (int i = 0; i < n; ++i) {
      const ChainVector v{component(random) / 1000.0, component(random) / 1000.0, component(random) / 1000.0};
      if (chain.Add(v) != ChainAdd::Added) continue;
      sx += v.X, sy += v.Y, sz += v.Z;
      shown << chain.ResultTexts();
    }
    const double s = std::sqrt(sx * sx + sy * sy + sz * sz);
    const ChainResultTexts t = chain.ResultTexts();
    ASSERT_EQ(t.length, Three(s)) << run;
    // Texts that sit on a rounding edge may differ in the last place between the two precisions.
    const auto angle = [&](double c, double a, double b) { return std::atan2(c, std::hypot(a, b)) * toDegrees; };
    // chopped(2) cuts off the blank and the degree sign. With three decimals a text may be half a
    // unit of the last place away, hence 0.0005.
    EXPECT_NEAR(t.alpha.chopped(2).toDouble(), angle(sx, sy, sz), 0.0005 + 1e-9) << run;
    EXPECT_NEAR(t.beta.chopped(2).toDouble(), angle(sy, sx, sz), 0.0005 + 1e-9) << run;
    EXPECT_NEAR(t.gamma.chopped(2).toDouble(), angle(sz, sx, sy), 0.0005 + 1e-9) << run;
    // The texts were kept after each added vector, so deleting must reproduce them exactly. The
    // loop stops with one vector left.
    while (shown.size() > 1) {
      shown.removeLast();
      chain.DeleteLast();
      ASSERT_EQ(chain.ResultTexts(), shown.last()) << run;
    }
  }
}

}  // namespace
}  // namespace vector_chain_test
}  // namespace kv
