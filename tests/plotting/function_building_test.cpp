// The computing behind the curve-family, harmonic-synthesis and Fourier windows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/number_text.h"
#include "graph2d/fourier_sum.h"
#include "plotting/curve_families.h"
#include "plotting/fourier.h"
#include "plotting/harmonic_synthesis.h"

namespace kv {
namespace {

constexpr Extended kPiValue = 3.14159265358979323846264338327950288L;

// Replaces PI before the parameter: in the other order the P of PI would be taken for the
// parameter. A range without values gives an empty list.
QStringList FamilyTerms(const QString& formula, Extended from, Extended to, Extended step) {
  QStringList terms;
  const QString base = SubstituteFamilyPi(formula);
  for (const Extended p : FamilyParameterValues(from, to, step)) terms << SubstituteFamilyParameter(base, p);
  return terms;
}

TEST(CurveFamilies, MembersReachTheEndOfTheRangeAndZeroIsExact) {
  EXPECT_EQ(FamilyTerms("P*X", -1, 1, 0.5), (QStringList{"(-1)*X", "(-0.5)*X", "(0)*X", "(0.5)*X", "(1)*X"}));
  // Steps of 0.1 are not exact in binary, so plain adding would leave a tiny residue at the middle
  // and could miss the end. Expected are 0.6 / 0.1 + 1 = 7 members, the fourth of them exactly 0.
  const QStringList tenths = FamilyTerms("P*X", -0.3, 0.3, 0.1);
  ASSERT_EQ(tenths.size(), 7);
  EXPECT_EQ(tenths[3], "(0)*X");
  EXPECT_EQ(tenths[6], "(0.3)*X");
  // A negative step counts by its size; no step, a reversed range or too many members give nothing.
  EXPECT_EQ(FamilyTerms("P", -1, 1, -1), (QStringList{"(-1)", "(0)", "(1)"}));
  EXPECT_TRUE(FamilyParameterValues(-1, 1, 0).empty());
  EXPECT_TRUE(FamilyParameterValues(1, -1, 0.5).empty());
  // 0 to 9999 by 1 makes 10000 members, the largest count allowed; one more gives 0, which stands
  // for no family at all.
  EXPECT_EQ(FamilyMemberCount(0, 9999, 1), 10000);
  EXPECT_EQ(FamilyMemberCount(0, 10000, 1), 0);
  // 199998 / 0.01 + 1 is nearly twenty million members, far over the limit.
  EXPECT_EQ(FamilyMemberCount(-99999, 99999, 0.01), 0);
}

TEST(CurveFamilies, PiStaysTheConstantAndTheCheckKnowsEachForm) {
  const QString term = SubstituteFamilyParameter(SubstituteFamilyPi("P*SIN(PI*X)"), 2);
  EXPECT_EQ(term, "(2)*SIN((3.14159265358979)*X)");
  BracketCountValid = 0;
  // With angles in radians the term at X = 0.5 is 2 * sin(pi / 2) = 2, which shows that PI became
  // the number and P the value 2.
  RadianMode = 1;
  EXPECT_NEAR(double(EvaluateFormula(term, 0, 0.5)), 2.0, 1e-12);
  struct Case {
    const char* formula;
    FamilyForm form;
    bool ok;
  };
  // The explicit form takes X, the parametric one K and also X, the polar one W. A letter of
  // another form, an empty formula or an open bracket fails the check.
  for (const Case& c : {Case{"P*X^2+PI", FamilyForm::Explicit, true}, Case{"P*K", FamilyForm::Explicit, false},
                        Case{"P*COS(K)+X", FamilyForm::Parametric, true}, Case{"P*W^2", FamilyForm::Polar, true},
                        Case{"P*K", FamilyForm::Polar, false}, Case{"", FamilyForm::Explicit, false},
                        Case{"P*(X", FamilyForm::Explicit, false}})
    EXPECT_EQ(FamilyFormulaOk(c.formula, c.form), c.ok) << c.formula;
}

TEST(HarmonicSynthesis, TheSlotIndicesAreThoseOfTheSlotSums) {
  constexpr std::optional<int> none;
  struct Case {
    int from, to;
    // The index k of the sum S(k) in each slot, or none for a slot that stays empty.
    std::array<std::optional<int>, kSynthesisSlots> k;
  } cases[] = {{4, 4, {4, none, none, none, none}},    {1, 2, {1, 2, none, none, none}},
               {1, 3, {1, 2, 3, none, none}},          {-2, 1, {-2, -1, 0, 1, none}},
               {1, 5, {5, 4, 3, 2, 1}},                {0, 100, {100, 99, 98, 97, 96}}};
  // Up to four terms fill the slots upwards from the first index, as -2 to 1 gives -2, -1, 0, 1.
  // From five terms on they run downwards from the last, as 1 to 5 gives 5, 4, 3, 2, 1.
  for (const Case& c : cases) {
    EXPECT_EQ(LastPartialSumIndices(c.from, c.to), c.k) << c.from << ".." << c.to;
    // Ties the two functions together: the sum found in slot i must equal the sum built afresh
    // from the lower limit to the index reported for that slot.
    const auto chosen = LastPartialSumSlots(SynthesisPartialSums("K", c.from, c.to));
    for (int i = 0; i < kSynthesisSlots; ++i)
      EXPECT_EQ(chosen[size_t(i)], c.k[size_t(i)] ? SynthesisPartialSums("K", c.from, *c.k[size_t(i)]).last() : QString());
  }
}

TEST(HarmonicSynthesis, SumsJoinTheTermsAndTheSlotsPickTheRightSums) {
  EXPECT_EQ(SynthesisPartialSums("SIN(K*X)/K", 1, 3).last(), "SIN(1*X)/1+SIN(2*X)/2+SIN(3*X)/3");
  // A term that starts with a minus brings its own sign, so no plus is put before it.
  EXPECT_EQ(SynthesisPartialSums("-K*X", 1, 2).last(), "-1*X-2*X");
  const QStringList eight = SynthesisPartialSums("SIN(X*(2*K-1))/(2*K-1)", 1, 8);
  ASSERT_EQ(eight.size(), 8);
  // The range starts at 1, so eight[i] is S(i + 1). Eight terms are more than four, and the slots
  // count down: slot 4 holds S(4), which is eight[3].
  const auto last = LastPartialSumSlots(eight);
  EXPECT_EQ(last[0], eight[7]);  // S(8)
  EXPECT_EQ(last[1], eight[6]);  // S(7)
  EXPECT_EQ(last[4], eight[3]);
  const QStringList three = SynthesisPartialSums("K*X", 1, 3);
  const auto fromThree = LastPartialSumSlots(three);
  EXPECT_EQ(fromThree[0], three[0]);
  EXPECT_EQ(fromThree[1], three[1]);
  EXPECT_EQ(fromThree[2], three[2]);
  EXPECT_TRUE(fromThree[3].isEmpty());
  EXPECT_EQ(LastPartialSumSlots(SynthesisPartialSums("K", 4, 4))[0], "4");

  // The second argument is the lower limit of k, which turns an index into a list position: index
  // 3 becomes position 3 - 1 = 2. A slot without an index stays empty.
  const auto chosen = ChosenPartialSumSlots(eight, 1, {std::nullopt, 3, std::nullopt, 5, std::nullopt});
  ASSERT_TRUE(chosen);
  EXPECT_TRUE((*chosen)[0].isEmpty());
  EXPECT_EQ((*chosen)[1], eight[2]);
  EXPECT_EQ((*chosen)[3], eight[4]);
  // Index 9 lies above the last sum and index 0 below the first; one index out of range refuses
  // the whole choice.
  EXPECT_FALSE(ChosenPartialSumSlots(eight, 1, {9, std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
  EXPECT_FALSE(ChosenPartialSumSlots(eight, 1, {0, std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
}

TEST(FourierAnalysis, ConstantAndLinearFunctions) {
  FourierSamples one("1");
  const FourierCoefficient a0 = FourierCoefficientStep(one, 0);
  // A line is the index, a and b with tabs between them. There is no b for k = 0, so that line
  // ends in a tab.
  EXPECT_EQ(a0.line, "0\t1.00000\t");
  const FourierCoefficient first = FourierCoefficientStep(one, 1);
  EXPECT_LT(std::fabs(double(first.b)), 1e-12);
  EXPECT_LT(std::fabs(double(first.a)), 1e-12);
  EXPECT_TRUE(first.line.startsWith("1\t"));
  FourierSamples x("X");
  // Here a0 is the mean value over the period, which for X on 0 to 2π is π.
  EXPECT_EQ(FourierCoefficientStep(x, 0).line, "0\t3.14159\t");
}

// A small coefficient keeps four significant digits at least, never a false 0.00000; one that is 0 stays
// 0.00000 (exact over [0, 2*pi]: X: a0 = pi, a_k = 0, b_k = -2/k; X^2: a0 = 4*pi^2/3, a_k = 4/k^2, b_k = -4*pi/k).
TEST(FourierAnalysis, ASmallCoefficientKeepsItsSignificantDigits) {
  const struct {
    const char* f;
    int k;
    const char* line;
  } cases[] = {
      {"0.000001*X", 0, "0\t3.14159E-6\t"},       {"0.000001*X", 1, "1\t0.00000\t-2E-6"},
      {"0.000001*X", 3, "3\t0.00000\t-6.667E-7"}, {"0.000001*X^2", 0, "0\t0.0000131595\t"},
      {"0.000001*X^2", 2, "2\t1E-6\t-6.2832E-6"}, {"X", 2, "2\t0.00000\t-1.00000"},
  };
  for (const auto& c : cases) {
    FourierSamples s(c.f);
    EXPECT_EQ(FourierCoefficientStep(s, c.k).line, c.line) << c.f << " " << c.k;
  }
}

TEST(FourierAnalysis, TheCubicExampleMeetsItsExactCoefficients) {
  // The formula is -X^3/50, so a0 = -(2π)^3 / 200 = -1.24025 and a1 = -12π/50 = -0.75398.
  FourierSamples s("X^2/50*(-X)");
  EXPECT_EQ(FourierCoefficientStep(s, 0).line, "0\t-1.24025\t");
  EXPECT_EQ(FourierCoefficientStep(s, 1).line, "1\t-0.75398\t1.33914");
  for (int k = 1; k <= 5; ++k) {
    const FourierCoefficient c = FourierCoefficientStep(s, k);
    EXPECT_NEAR(double(c.a), double(-12 * kPiValue / (50.0L * k * k)), 1e-4) << k;
    EXPECT_NEAR(double(c.b), double((8 * kPiValue * kPiValue / k - 12.0L / (k * k * k)) / 50), 1e-4) << k;
  }
  // The separator is global state that the line follows when it is written. It is set back below
  // so that later tests see the decimal point again.
  DecimalComma = true;
  FourierSamples again("X^2/50*(-X)");
  EXPECT_EQ(FourierCoefficientStep(again, 1).line, "1\t-0,75398\t1,33914");
  DecimalComma = false;
}

TEST(FourierAnalysis, TheCoefficientsAreRightToTheirFiveDecimals) {
  // Exact coefficients over [0, 2π]: X^2: a0 = 4π²/3, a_k = 4/k², b_k = -4π/k; X: a0 = π, a_k = 0, b_k = -2/k;
  // E^(X/4): a_k = (e^(π/2) - 1)/π · (1/4)/(1/16 + k²), b_k = -k · 4 a_k; 100 intervals gave b4 of X^2 as
  // -3.14166 and b5 of X as -0.40002.
  const auto text = [](long double v) { return FixedText(v, 5, 14); };
  // The factor shared by the coefficients of E^(X/4); its a0, the mean value, is twice this
  // number.
  const long double e = (std::exp(kPiValue / 2) - 1) / kPiValue;
  const struct {
    const char* f;
    std::function<long double(int)> a, b;
  } cases[] = {
      {"X^2", [](int k) { return k == 0 ? 4 * kPiValue * kPiValue / 3 : 4.0L / (k * k); },
       [](int k) { return -4 * kPiValue / k; }},
      {"X", [](int k) { return k == 0 ? kPiValue : 0.0L; }, [](int k) { return -2.0L / k; }},
      {"E^(X/4)", [e](int k) { return k == 0 ? e * 2 : e * 0.25L / (1.0L / 16 + k * k); },
       [e](int k) { return -k * e / (1.0L / 16 + k * k); }},
  };
  for (const auto& c : cases) {
    FourierSamples samples(c.f);
    // 36 is the highest order the input field accepts, so the whole usable range is compared.
    for (int k = 0; k <= 36; ++k) {
      SCOPED_TRACE(std::string(c.f) + " k=" + std::to_string(k));
      const FourierCoefficient got = FourierCoefficientStep(samples, k);
      EXPECT_TRUE(got.settled);
      // A value on a rounding tie (4/16² = 0.015625) may show either neighbour: there it is within a quarter unit.
      const auto check = [&text](long double got, long double want) {
        // The value counted in units of the fifth decimal. For 0.015625 that is 1562.5, whose half
        // marks the rounding tie; otherwise the printed texts must agree exactly.
        const long double units = std::fabs(want) * 1e5L;
        if (std::fabs(units - std::floor(units) - 0.5L) < 1e-6L)
          EXPECT_NEAR(double(got), double(want), 0.25e-5);
        else
          EXPECT_EQ(text(got), text(want));
      };
      check(got.a, c.a(k));
      // For k = 0 there is no b to compare.
      if (k > 0) check(got.b, c.b(k));
    }
  }
  FourierSamples square("X^2");
  EXPECT_EQ(FourierCoefficientStep(square, 4).line, "4\t0.25000\t-3.14159");
  EXPECT_EQ(FourierCoefficientStep(square, 5).line, "5\t0.16000\t-2.51327");
  FourierSamples line("X");
  EXPECT_EQ(FourierCoefficientStep(line, 5).line, "5\t0.00000\t-0.40000");
  // A pole the rule cannot settle says so.
  FourierSamples pole("1/(X-3)");
  EXPECT_TRUE(FourierCoefficientStep(pole, 1).line.endsWith(kFourierUnsettledNote));
}

TEST(FourierAnalysis, PolesAndJumpsOfTheFunctionAreLeftOut) {
  // 1/(X-π) has its pole at sample 50: that sample and the one after it are left out.
  const PeriodSamples pole = SampleOverPeriod("1/(X-3.14159265358979)");
  // Counts the samples marked as left out. The neighbour of the pole goes too, as the values jump
  // between the two.
  int left = 0;
  for (const bool kept : pole.kept) left += kept ? 0 : 1;
  EXPECT_EQ(left, 2);
  EXPECT_FALSE(pole.kept[50]);
  EXPECT_FALSE(pole.kept[51]);
  // Zeros never count as a jump, also when a sample misses the zero by a rounding residue.
  for (const char* f : {"SIN(X)", "COS(X)", "COS(X/2)", "X-3.14159265358979"}) {
    const PeriodSamples s = SampleOverPeriod(f);
    for (const bool kept : s.kept) EXPECT_TRUE(kept) << f;
  }
  // No sample of the sine is dropped, so its first coefficient comes out as the full 1.
  FourierSamples sine("SIN(X)");
  EXPECT_EQ(FourierCoefficientStep(sine, 1).line, "1\t0.00000\t1.00000");
}

TEST(FourierAnalysis, APoleWhereTheIntegralsDivergeIsFound) {
  // |f| as 1/d or faster beside a pole (sympy: ∫ 1/x, ∫ tan x and ∫ 1/(x-3) diverge at 0, π/2 and 3;
  // ∫ 1/√|x-3|, ∫ ln x and ∫ sin(x)/x over 0 … 2π are finite).
  const struct {
    const char* f;
    double pole;  // -1: none
  } cases[] = {
      {"1/X", 0},
      {"TAN(X)", 1.5707963267948966},
      {"1/(X-3)", 3},
      {"1/(X-3.14159265358979)^2", 3.14159265358979},
      {"1/(6.28318530717959-X)", 6.28318530717959},
      {"1/SQRT(ABS(X-3))", -1},
      {"LN(X)", -1},
      {"SIN(X)/X", -1},
      {"1/(X+1)", -1},
      {"1/((X-3)^2+0.000001)", -1},
      {"EXP(X)", -1},
  };
  // The finite cases are near misses: poles that can still be integrated, a pole outside the
  // period at -1, and a peak of height 1E6 at 3 that is no pole.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    FourierSamples samples(QString("(%1)").arg(c.f));
    const std::optional<Extended> pole = samples.NonIntegrablePole();
    // A pole at 0 counts as one, so the test is for 0 or more and -1 alone means none.
    ASSERT_EQ(pole.has_value(), c.pole >= 0);
    if (pole) {
      EXPECT_NEAR(double(*pole), c.pole, 1e-6);
    }
  }
}

TEST(FourierAnalysis, TheOrderField) {
  // A blank field stands for order 6; otherwise 1 to 36 are accepted, and blanks around the digits
  // do no harm.
  EXPECT_EQ(FourierOrderFromText("  "), 6);
  EXPECT_EQ(FourierOrderFromText("36"), 36);
  EXPECT_EQ(FourierOrderFromText(" 1"), 1);
  EXPECT_FALSE(FourierOrderFromText("37"));
  EXPECT_FALSE(FourierOrderFromText("0"));
}

TEST(FourierSum, SumsTheStoredCoefficients) {
  FourierCosineCoefficients[0] = 0.5L;
  EXPECT_EQ(EvaluateFourierSum(1.0L), 0.5L);
  FourierCosineCoefficients[1] = 2;
  FourierCosineCoefficients[2] = 3;
  FourierSineCoefficients[1] = 7;
  FourierTermCount = 2;
  // At x = 0 each cosine is 1 and each sine 0: 0.5 + 2 + 3 = 5.5.
  EXPECT_EQ(EvaluateFourierSum(0), 5.5L);
  // At π/2 the cosines are 0 and -1 and the first sine is 1, which leaves 0.5 - 3 + 7 = 4.5.
  EXPECT_NEAR(double(EvaluateFourierSum(kPiValue / 2)), 0.5 - 3 + 7, 1e-15);
  // k x beyond 2^63 adds nothing.
  EXPECT_EQ(EvaluateFourierSum(1e19L), 0.5L);
}

}  // namespace
}  // namespace kv
