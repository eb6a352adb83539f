/*
 * Checks the arithmetic of the angles window without opening it: field texts go in, and an outcome
 * or case number comes back with the full set of texts. SolveAngleTriangle looks for a pair of
 * filled fields that determines the triangle and fills all 14 fields from it, while
 * SolveCircleAngles goes by which of its four fields are filled. Results are compared as numbers
 * and, where blanks and rounding matter, as texts. The fixture sets the global DecimalComma before
 * a test and puts the old value back afterwards.
 */
#include "geometry/circle_angles.h"

#include <gtest/gtest.h>

#include <QSet>
#include <optional>

#include "core/decimal_separator.h"
#include "core/number_text.h"

namespace kv {
namespace {

class AngleCalculationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldComma_ = DecimalComma;
    DecimalComma = false;
  }
  void TearDown() override { DecimalComma = oldComma_; }

  // The 14 triangle texts with the given fields (number, text) filled.
  static std::array<QString, kTriangleAngleFields> Triangle(std::initializer_list<std::pair<int, const char*>> given) {
    std::array<QString, kTriangleAngleFields> texts;
    for (const auto& [field, text] : given) texts[std::size_t(field - 1)] = QString::fromLatin1(text);
    return texts;
  }
  static std::array<QString, kCircleAngleFields> Circle(const char* phi, const char* mu, const char* tau,
                                                        const char* rho) {
    return {QString::fromLatin1(phi), QString::fromLatin1(mu), QString::fromLatin1(tau), QString::fromLatin1(rho)};
  }
  // A text that is not a number becomes -1, which no expected angle equals, so a field left empty
  // by mistake fails the comparison instead of passing as 0.
  template <std::size_t N>
  static std::array<double, N> Values(const std::array<QString, N>& texts) {
    std::array<double, N> values{};
    for (std::size_t i = 0; i < N; ++i) values[i] = NumberFromText(texts[i]).value_or(-1);
    return values;
  }
  // The 14 values of the triangle with the angles gamma, alpha and beta.
  static std::array<double, kTriangleAngleFields> Expected(double gamma, double alpha, double beta) {
    // Fields of one class share a value, and exterior fields hold 180 minus their angle.
    // Expected(60, 50, 70) gives 60, 70, 50, 50, 70, 60, 130, 50, 50, 130, 70, 110, 110, 70.
    return {gamma, beta, alpha, alpha, beta, gamma, 180 - alpha, alpha, alpha, 180 - alpha, beta, 180 - beta, 180 - beta, beta};
  }

  bool oldComma_ = false;
};

// The order matters as much as the content: the solver reports a pair by its place in this table,
// so moving an entry changes the pair numbers expected further down.
TEST_F(AngleCalculationTest, ThePairTableHoldsEveryPairOfTwoAnglesOfTheTriangleInOrder) {
  const auto& classes = TriangleFieldClasses();
  const auto interior = [](AngleClass c) { return c == AngleClass::Gamma || c == AngleClass::Alpha || c == AngleClass::Beta; };
  QList<std::pair<int, int>> expected;
  for (int i = 1; i <= kTriangleAngleFields; ++i)
    for (int j = i + 1; j <= kTriangleAngleFields; ++j) {
      const AngleClass a = classes[std::size_t(i - 1)], b = classes[std::size_t(j - 1)];
      // Two interior fields form a pair when their classes differ; an exterior field does so only
      // with field 1. Fields 1 and 6 are both gamma and are left out, so (1, 7) comes fifth, after
      // (1, 2) to (1, 5).
      if ((interior(a) && interior(b) && a != b) || (i == 1 && !interior(b))) expected << std::pair{i, j};
    }
  const auto& pairs = TriangleFieldPairs();
  const QList<std::pair<int, int>> table(pairs.begin(), pairs.end());
  EXPECT_EQ(table, expected);
}

TEST_F(AngleCalculationTest, TwoGivenAnglesFillEveryFieldOfTheTriangle) {
  const struct {
    std::array<QString, kTriangleAngleFields> texts;
    // The place in the pair table, counted from 1. Fields 1 and 12 are pair 10: gamma 10 and the
    // exterior angle 179.999 give beta 0.001 and alpha 180 - 10 - 0.001 = 169.999.
    int pair;
    double gamma, alpha, beta;
  } cases[] = {
      {Triangle({{1, "60"}, {2, "70"}}), 1, 60, 50, 70},
      {Triangle({{1, "60"}, {7, "130"}}), 5, 60, 50, 70},
      {Triangle({{1, "10"}, {12, "179.999"}}), 10, 10, 169.999, 0.001},
      {Triangle({{4, "100"}, {5, "79.999"}}), 22, 0.001, 100, 79.999},
      {Triangle({{1, "5"}, {2, "20"}}), 1, 5, 155, 20},
      {Triangle({{9, " 12,345"}, {14, "70.5"}}), 36, 97.155, 12.345, 70.5},
      {Triangle({{6, "90"}, {14, "0.001"}}), 32, 90, 89.999, 0.001},
  };
  DecimalComma = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pair);
    std::array<QString, kTriangleAngleFields> texts = c.texts;
    // This case types " 12,345" with a comma beside "70.5" with a point, and both must be read in
    // one call: gamma = 180 - 12.345 - 70.5 = 97.155.
    if (c.pair == 36) DecimalComma = true;
    const TriangleAngleResult r = SolveAngleTriangle(texts, false);
    ASSERT_EQ(r.outcome, AngleOutcome::Solved) << r.message;
    EXPECT_EQ(r.pair, c.pair);
    const std::array<double, kTriangleAngleFields> got = Values(r.texts);
    const std::array<double, kTriangleAngleFields> want = Expected(c.gamma, c.alpha, c.beta);
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_DOUBLE_EQ(got[i], want[i]) << "Ed_" << i + 1;
    // The typed fields keep their texts as they stand.
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (!texts[i].isEmpty()) {
        EXPECT_EQ(r.texts[i], texts[i]);
      }
    }
    // Set back only after Values() has read the result texts. If the ASSERT above ends the test
    // early, TearDown restores the setting.
    DecimalComma = false;
  }
}

TEST_F(AngleCalculationTest, ComputedValuesAreWrittenShortAndCopiesWithoutBlanks) {
  const TriangleAngleResult r = SolveAngleTriangle(Triangle({{1, " 60.000"}, {2, "70.1"}}), false);
  ASSERT_EQ(r.outcome, AngleOutcome::Solved);
  EXPECT_EQ(r.texts[5], "60.000");  // Ed_6, of Ed_1's class
  // Alpha is 180 - 60 - 70.1, and its text must not show the tail a binary subtraction can leave.
  // Ed_6 above keeps its trailing zeros because it is a copy of a typed text, not a computed
  // value.
  EXPECT_EQ(r.texts[2], "49.9");
  EXPECT_EQ(r.texts[6], "130.1");
  EXPECT_EQ(r.texts[11], "109.9");
}

// 97 answers a pair that leaves nothing for the third angle, 101 fields that form no pair, 96 more
// than two filled fields. In the first case the exterior 60 in field 7 means alpha 120, which with
// gamma 60 leaves 0 for beta.
TEST_F(AngleCalculationTest, RefusalsNameTheirMessage) {
  const struct {
    const char* what;
    std::array<QString, kTriangleAngleFields> texts;
    bool fromGraph;
    int message;
  } cases[] = {
      {"fixed angles 60 and 120", Triangle({{1, "60"}, {7, "60"}}), false, 97},
      {"beta would be 0", Triangle({{1, "10"}, {12, "180"}}), false, 97},
      {"90 with 90", Triangle({{1, "90"}, {2, "90"}}), false, 97},
      {"sum 180 of alpha and beta", Triangle({{3, "100"}, {5, "80"}}), true, 97},
      {"two gamma fields", Triangle({{1, "50"}, {6, "50"}}), false, 101},
      {"two alpha fields", Triangle({{3, "50"}, {9, "50"}}), false, 101},
      {"beta with an exterior field", Triangle({{2, "50"}, {7, "50"}}), false, 101},
      {"one field", Triangle({{8, "50"}}), false, 101},
      {"none", Triangle({}), false, 101},
      {"a mask without digits", Triangle({{1, "   .   "}, {2, "40"}}), false, 101},
      {"three fields", Triangle({{1, "50"}, {2, "60"}, {11, "10"}}), false, 96},
  };
  for (const auto& c : cases) {
    const TriangleAngleResult r = SolveAngleTriangle(c.texts, c.fromGraph);
    EXPECT_EQ(r.outcome, AngleOutcome::Refused) << c.what;
    EXPECT_EQ(r.message, c.message) << c.what;
    // Message 96 takes the permitted number of values as its argument; the others take none.
    EXPECT_EQ(r.messageArgs, c.message == 96 ? QStringList{"2"} : QStringList{}) << c.what;
  }
}

// Pair 1 gives gamma 50 and beta 60, hence alpha 70. Field 11 is also a beta field, so its typed
// 10 gives way to 60. Without the graph flag the same three texts are refused with 96.
TEST_F(AngleCalculationTest, FromTheGraphButtonTheFirstPairCountsAndTheRestIsOverwritten) {
  const TriangleAngleResult r = SolveAngleTriangle(Triangle({{1, "50"}, {2, "60"}, {11, "10"}}), true);
  ASSERT_EQ(r.outcome, AngleOutcome::Solved);
  EXPECT_EQ(r.pair, 1);
  EXPECT_EQ(r.texts[10], "60");
  EXPECT_EQ(r.texts[2], "70");
}

// 0 and 30 would leave 150 for the third angle, so a check of the sum alone does not catch the
// zero. It has an outcome of its own, apart from the refusals.
TEST_F(AngleCalculationTest, AZeroAngleEmptiesAllButTheTypedFields) {
  const TriangleAngleResult r = SolveAngleTriangle(Triangle({{1, "0"}, {2, "30"}}), false);
  EXPECT_EQ(r.outcome, AngleOutcome::Impossible);
  for (std::size_t i = 0; i < r.texts.size(); ++i)
    EXPECT_EQ(r.texts[i], i == 0 ? "0" : i == 1 ? "30" : "") << "Ed_" << i + 1;
}

TEST_F(AngleCalculationTest, TheCircleCasesFillTheirAngles) {
  const struct {
    std::array<QString, kCircleAngleFields> texts;
    // Follows from the filled fields: 1 phi, 2 tau, 3 phi and mu, 4 phi and tau, 5 phi and rho, 6
    // mu and tau, 7 tau and rho. The values obey mu = 2 phi, tau = phi and rho = 90 - phi, so mu 5
    // with tau 2.5 gives rho 87.5.
    int caseNumber;
    std::array<double, kCircleAngleFields> values;  // phi, mu, tau, rho
  } cases[] = {
      {Circle("89.999", "", "", ""), 1, {89.999, 179.998, 89.999, 0.001}},
      {Circle("", "", "40", ""), 2, {40, 80, 40, 50}},
      {Circle("30.1", "60.2", "", ""), 3, {30.1, 60.2, 30.1, 59.9}},
      {Circle("20", "", "20", ""), 4, {20, 40, 20, 70}},
      {Circle("30.1", "", "", "59.9"), 5, {30.1, 60.2, 30.1, 59.9}},
      {Circle("0.1", "", "", "89.9"), 5, {0.1, 0.2, 0.1, 89.9}},
      {Circle("12.345", "", "", "77.655"), 5, {12.345, 24.69, 12.345, 77.655}},
      {Circle("", "5", "2.5", ""), 6, {2.5, 5, 2.5, 87.5}},
      {Circle("", "", "0.001", "89.999"), 7, {0.001, 0.002, 0.001, 89.999}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.texts[0].toStdString() + "/" + c.texts[1].toStdString() + "/" + c.texts[2].toStdString() + "/" +
                 c.texts[3].toStdString());
    const CircleAngleResult r = SolveCircleAngles(c.texts);
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.caseNumber, c.caseNumber);
    const std::array<double, kCircleAngleFields> got = Values(r.texts);
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_DOUBLE_EQ(got[i], c.values[i]) << i;
  }
  // As doubles, 90 - 89.999 misses 0.001 by a few 1e-15, so the exact text shows that the result
  // is rounded before it is written.
  EXPECT_EQ(SolveCircleAngles(Circle("89.999", "", "", "")).texts[3], "0.001");
}

// Refused are mu or rho alone or the two together, three fields or none, pairs that contradict
// each other (30.1 asks for mu 60.2, not 60.3; tau 40 for rho 50, not 40), and the limits 0 and 90
// for phi or tau, even where mu 180 agrees with tau 90.
TEST_F(AngleCalculationTest, CircleInputsOutsideTheirCasesAreRefused) {
  const std::array<QString, kCircleAngleFields> refused[] = {
      Circle("90", "", "", ""),          Circle("", "60", "", ""),        Circle("", "", "", "30"),
      Circle("", "60", "", "60"),        Circle("30", "60", "30", ""),    Circle("", "", "", ""),
      Circle("30.1", "60.3", "", ""),    Circle("30", "", "31", ""),      Circle("30", "", "", "61"),
      Circle("", "5", "1", ""),          Circle("", "180", "90", ""),     Circle("", "", "40", "40"),
      Circle("", "", "90", ""),          Circle("0", "", "", ""),
  };
  for (const auto& texts : refused)
    EXPECT_FALSE(SolveCircleAngles(texts).solved)
        << texts[0].toStdString() << "/" << texts[1].toStdString() << "/" << texts[2].toStdString() << "/"
        << texts[3].toStdString();
}

}  // namespace
}  // namespace kv
