/*
 * Tests the complex calculator without a window, by turning texts of key names into calls and
 * comparing the line, modulus and angle it shows. PressComplex is the one way in for the
 * sequences: ComplexAfter runs a text on a new calculator and collects its three outputs, while
 * the test of the entry fields keeps one calculator and presses keys in stages. The polar angle
 * function is also tested by itself.
 */
#include "tools/calculators/complex_calculator.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>
#include <functional>

namespace kv {
namespace {

// Keys are separated by blanks and looked up as whole words, so "+/-" is the sign key and not
// three keys. A word that begins with a digit is a number and is typed character by character,
// with its point going through Separator(): "1.5" is digit 1, separator, digit 5.
void PressComplex(ComplexCalculator& c, const QString& keys) {
  static const QHash<QString, std::function<void(ComplexCalculator&)>> actions = {
      {".", [](ComplexCalculator& z) { z.Separator(); }},
      {"+", [](ComplexCalculator& z) { z.OperatorKey(ComplexCalculator::Add); }},
      {"-", [](ComplexCalculator& z) { z.OperatorKey(ComplexCalculator::Subtract); }},
      {"*", [](ComplexCalculator& z) { z.OperatorKey(ComplexCalculator::Multiply); }},
      {"/", [](ComplexCalculator& z) { z.OperatorKey(ComplexCalculator::Divide); }},
      {"=", [](ComplexCalculator& z) { z.Equals(); }},
      {"RE", [](ComplexCalculator& z) { z.ChooseReal(); }},
      {"IM", [](ComplexCalculator& z) { z.ChooseImaginary(); }},
      {"C", [](ComplexCalculator& z) { z.Clear(); }},
      {"+/-", [](ComplexCalculator& z) { z.PlusMinus(); }},
      {"SQ", [](ComplexCalculator& z) { z.Square(); }},
      {"ROOT", [](ComplexCalculator& z) { z.Root(); }},
      {"MIN", [](ComplexCalculator& z) { z.MemoryIn(); }},
      {"M+", [](ComplexCalculator& z) { z.MemoryAdd(); }},
      {"MR", [](ComplexCalculator& z) { z.MemoryRecall(); }},
  };
  for (const QString& key : keys.split(u' ', Qt::SkipEmptyParts)) {
    if (key[0].isDigit()) {
      for (const QChar d : key) d == u'.' ? c.Separator() : c.Digit(d.digitValue());
      continue;
    }
    // An unknown key ends this function with a failure, and the keys after it are not pressed. The
    // macro returns without a value, so the function has to be void.
    ASSERT_TRUE(actions.contains(key)) << key.toStdString();
    actions.value(key)(c);
  }
}

struct ComplexView {
  QString line, value, angle;
};

// Each text starts on a new calculator, so no memory or pending operator carries over between
// cases. With false, results are shown with a decimal point. A line that is not visible becomes
// "<hidden>", which keeps it apart from a visible line with empty text.
ComplexView ComplexAfter(const QString& keys) {
  ComplexCalculator c(false);
  PressComplex(c, keys);
  return {c.ResultLineVisible() ? c.ResultLine() : QStringLiteral("<hidden>"), c.ValueText(), c.AngleText()};
}

// Angles run from 0° up to 360°, so 1 - j1 lies at 315°, not -45°. Roots halve that angle: 1 -
// j0.0001 at 359.994° gives the root at 179.997°, close to -1. After an operator the line stays
// hidden until equals, but the modulus already follows the second operand: 2 + j1 + 1 shows √10 =
// 3.162278. The quotient (3 + j4)/(1 - j2) is (-5 + j10)/5 = -1 + j2. Recalling an unused memory
// yields 0, hence the error of 2 / MR.
TEST(ComplexCalculatorTest, KeySequences) {
  const struct {
    const char* keys;
    const char* line;
    const char* value;
    const char* angle;
  } cases[] = {
      {"3 IM 4", "Z = 3 + j 4", "5", "53.13 °"},
      {"3 IM 4 * 1 IM 2 +/- =", "Z = 11 - j 2", "11.18034", "349.695 °"},
      {"3 IM 4 / 1 IM 2 +/- =", "Z = -1 + j 2", "2.236068", "116.565 °"},
      {"5 / 0 =", "ERROR", "", ""},
      {"5 IM 2 / =", "ERROR", "", ""},
      {"1 IM 1 +/-", "Z = 1 - j 1", "1.414214", "315 °"},
      {"1 +/- IM 1 +/-", "Z = -1 - j 1", "1.414214", "225 °"},
      {"5 +/-", "Z = -5 + j 0", "5", "180 °"},
      {"IM 2 +/-", "Z = 0 - j 2", "2", "270 °"},
      {"IM 2", "Z = 0 + j 2", "2", "90 °"},
      {"0", "Z = 0 + j 0", "0", "---"},
      {"4 +/- ROOT", "Z = 0 + j 2", "2", "90 °"},
      {"1 IM 1 SQ", "Z = 0 + j 2", "2", "90 °"},
      {"2 IM 1 + 1", "<hidden>", "3.162278", "18.435 °"},
      {"2 IM 1 + 12", "<hidden>", "14.035669", "4.086 °"},
      {"2 IM 1 + 12 =", "Z = 14 + j 1", "14.035669", "4.086 °"},
      {"2 + 3 IM 1 =", "Z = 5 + j 1", "5.09902", "11.31 °"},
      {"2 + 3 = 7", "Z = 7 + j 0", "7", "0 °"},
      {"=", "<hidden>", "", ""},
      {"1.5 * 2 =", "Z = 3 + j 0", "3", "0 °"},
      {"2 MIN * MR", "Z = 4 + j 0", "4", "0 °"},
      {"2 MIN C 1 + MR", "Z = 3 + j 0", "3", "0 °"},
      {"3 = MIN 1 + MR", "Z = 1 + j 0", "1", "0 °"},
      {"2 / MR", "ERROR", "", ""},
      {"2 IM 3 MIN C MR", "Z = 2 + j 3", "3.605551", "56.31 °"},
      {"12345678901234567", "Z = 1.2345678901235E+15 + j 0", "1.23456789E+15", "0 °"},
      // Small parts, moduli and angles keep their significant digits; squares and roots are taken in parts,
      // so that a part that is 0 stays 0 (references from mpmath: arg (1E8 + j1)² = 1.1459156E-6°,
      // |1E-7 + j1E-7| = 1.4142136E-7, √(1 - j0.0001) on the upper half plane -1.0000000012 + j0.0000499999999).
      {"100000000 IM 1 SQ", "Z = 1E+16 + j 200000000", "1E+16", "1.14592E-6 °"},
      {"0.0001 IM 0.0001 SQ", "Z = 0 + j 0.00000002", "2E-8", "90 °"},
      {"0.00000001 ROOT", "Z = 0.0001 + j 0", "0.0001", "0 °"},
      {"1 IM 0.0001 +/- ROOT", "Z = -1 + j 0.00005", "1", "179.997 °"},
      {"0.0000001 IM 0.0000001", "Z = 0.0000001 + j 0.0000001", "1.41421E-7", "45 °"},
      {"0.00000001 IM 0.00000003", "Z = 0.00000001 + j 0.00000003", "3.16228E-8", "71.565 °"},
  };
  for (const auto& c : cases) {
    const ComplexView s = ComplexAfter(c.keys);
    // The expected texts hold the degree sign in UTF-8. The key text is printed with a failure,
    // since the cases share one loop.
    EXPECT_EQ(s.line, QString::fromUtf8(c.line)) << c.keys;
    EXPECT_EQ(s.value, QString::fromUtf8(c.value)) << c.keys;
    EXPECT_EQ(s.angle, QString::fromUtf8(c.angle)) << c.keys;
  }
}

// Parts beyond the range of a double (squares of 10 to 1E+2048 and 1E+4096): the modulus and the angle
// are those of the number (mpmath: |1E+2048·(1 + j)| = 1.41421356237E+2048 at 45°, its root
// 1.09868411346781E+1024 + j 4.55089860562227E+1023), never INF or NAN.
TEST(ComplexCalculatorTest, HugePartsKeepTheirModulusAndAngle) {
  // Eleven squarings raise 10 to the power 2^11 = 2048, and a twelfth doubles the exponent to
  // 4096. Both pass the largest double, near 1.8E+308.
  const std::string eleven = "10 SQ SQ SQ SQ SQ SQ SQ SQ SQ SQ SQ";
  const struct {
    std::string keys;
    const char* line;
    const char* value;
    const char* angle;
  } cases[] = {
      {eleven, "Z = 1E+2048 + j 0", "1E+2048", "0 °"},
      {eleven + " SQ", "Z = 1E+4096 + j 0", "1E+4096", "0 °"},
      {eleven + " * 1 IM 1 =", "Z = 1E+2048 + j 1E+2048", "1.414213562E+2048", "45 °"},
      {eleven + " * 1 +/- IM 1 +/- =", "Z = -1E+2048 - j 1E+2048", "1.414213562E+2048", "225 °"},
      {eleven + " * 1 IM 1 = ROOT", "Z = 1.0986841134678E+1024 + j 4.5508986056223E+1023", "1.189207115E+1024", "22.5 °"},
  };
  for (const auto& c : cases) {
    const ComplexView s = ComplexAfter(QString::fromStdString(c.keys));
    EXPECT_EQ(s.line, QString::fromUtf8(c.line)) << c.keys;
    EXPECT_EQ(s.value, QString::fromUtf8(c.value)) << c.keys;
    EXPECT_EQ(s.angle, QString::fromUtf8(c.angle)) << c.keys;
  }
}

TEST(ComplexCalculatorTest, FieldsTakeSixteenCharactersAndAlwaysShowAPoint) {
  // With true the result line uses the comma, while the entry fields keep the point: "2.5" in the
  // field appears as "Z = 2,5 + j 0".
  ComplexCalculator c(true);
  PressComplex(c, "1234567890123456");
  EXPECT_EQ(c.RealField(), "1234567890123456");
  PressComplex(c, "7");
  // A full field keeps its length of 16: the seventeenth digit replaces the last one, here 6 by 7,
  // instead of being dropped or appended.
  EXPECT_EQ(c.RealField(), "1234567890123457");
  PressComplex(c, "C 2.5");
  EXPECT_EQ(c.RealField(), "2.5");
  EXPECT_EQ(c.ResultLine(), "Z = 2,5 + j 0");
  PressComplex(c, "+");
  // An operator takes over the number and resets both fields for the second operand.
  EXPECT_EQ(c.RealField(), "0.");
  EXPECT_EQ(c.ImagField(), "0.");
  EXPECT_EQ(c.Pending(), ComplexCalculator::Add);
  PressComplex(c, "IM");
  EXPECT_FALSE(c.RealPartActive());
}

// Arguments are the real part, then the imaginary part, and results lie from 0 up to but not
// including 360. On the axes the quotient of the parts fails or loses the sign, so these points
// are checked one by one. Zero has no direction and gives 0, while the calculator shows "---" for
// it.
TEST(ComplexCalculatorTest, PolarAngles) {
  EXPECT_DOUBLE_EQ(PolarAngle(1, 1), 45);
  EXPECT_DOUBLE_EQ(PolarAngle(-1, 1), 135);
  EXPECT_DOUBLE_EQ(PolarAngle(1, -1), 315);
  EXPECT_DOUBLE_EQ(PolarAngle(0, 3), 90);
  EXPECT_DOUBLE_EQ(PolarAngle(0, -3), 270);
  EXPECT_DOUBLE_EQ(PolarAngle(4, 0), 0);
  EXPECT_DOUBLE_EQ(PolarAngle(-4, 0), 180);
  EXPECT_DOUBLE_EQ(PolarAngle(0, 0), 0);
}

}  // namespace
}  // namespace kv
