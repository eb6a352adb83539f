/*
 * Checks the text side of the symbolic commands without calling the helper: reading formulas and
 * commands into trees, printing trees, mapping function names and finding a polynomial's degree.
 * Small builders make trees by hand, and Value computes what a tree means without using the
 * printer or the evaluator. ExpectSameMeaning then prints nothing itself but maps a printed text
 * inbound, evaluates it and compares it with Value. Two rules run through the tests: a printed
 * text keeps the tree's value, and reading it back and printing again gives the same text.
 */
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <optional>
#include <vector>

#include "calculus/symbolic_library.h"
#include "calculus/symbolic_text.h"
#include "core/decimal_separator.h"
#include "core/formula/formula.h"

namespace kv {
namespace {

using Op = SymbolicOp;

// Both parts are decimal strings, and a whole number needs only the first. The fraction need not
// be in lowest terms: N("5", "10") prints as 0.5.
SymbolicNode N(const char* numerator, const char* denominator = "1") {
  return SymbolicNumber(QString::fromLatin1(numerator), QString::fromLatin1(denominator));
}
SymbolicNode Xv() { return SymbolicLeaf(Op::Variable); }
SymbolicNode B(Op op, SymbolicNode a, SymbolicNode b) { return SymbolicBinary(op, std::move(a), std::move(b)); }
SymbolicNode Neg(SymbolicNode a) { return SymbolicUnary(Op::Neg, std::move(a)); }
// Trees carry the outbound spelling of a name, ATAN rather than ARCTAN, so expected trees have to
// be built with it.
SymbolicNode F(const char* name, SymbolicNode a) { return SymbolicFunction(QString::fromLatin1(name), std::move(a)); }

// The value of a tree, as the formula language defines it.
long double Value(const SymbolicNode& n, long double x) {
  // Evaluates a child only when a case asks for it, so leaves, which have no children, never index
  // into args.
  const auto arg = [&](int i) { return Value(n.args[size_t(i)], x); };
  switch (n.op) {
    case Op::Number:
      // The quotient is taken in double, so 1/3 is good to about 1e-16, well within the tolerances
      // used with it.
      return n.numerator.toDouble() / n.denominator.toDouble();
    case Op::Variable:
      return x;
    case Op::Pi:
      return 3.14159265358979323846L;
    case Op::E:
      return std::exp(1.0L);
    case Op::Neg:
      return -arg(0);
    case Op::Add:
      return arg(0) + arg(1);
    case Op::Sub:
      return arg(0) - arg(1);
    case Op::Mul:
      return arg(0) * arg(1);
    case Op::Div:
      return arg(0) / arg(1);
    case Op::Pow:
      return std::pow(arg(0), arg(1));
    case Op::Factorial:
      // The gamma function at a+1 is a!, so 3 gives tgamma(4) = 6.
      return std::tgamma(arg(0) + 1);
    case Op::Function: {
      const long double a = arg(0);
      if (n.name == "SIN") return std::sin(a);
      if (n.name == "EXP") return std::exp(a);
      if (n.name == "ATAN") return std::atan(a);
      if (n.name == "SQRT") return std::sqrt(a);
      if (n.name == "SIGN") return a < 0 ? -1 : (a > 0 ? 1 : 0);
      if (n.name == "LG") return std::log10(a);
      // A name not listed gives NaN, and a comparison with NaN fails. A tree with LN therefore
      // cannot be checked by value until LN is added above.
      return NAN;
    }
  }
  return NAN;
}

// The printed text is a formula of the language that the evaluator reads with the tree's meaning.
void ExpectSameMeaning(const SymbolicNode& tree, const QString& printed) {
  const QString shown = MapSymbolicNames(printed, SymbolicNames::Inbound);
  // A fatal assertion here leaves this helper only; the calling test carries on with its next
  // case.
  ASSERT_TRUE(FormulaSyntaxOk({"X"}, shown)) << shown.toStdString();
  // The points are positive, so roots, LG and fractional powers in the trees stay real.
  for (long double x : {0.3L, 0.7L, 1.9L}) {
    const long double want = Value(tree, x);
    const long double got = EvaluateFormula(shown, 0, x);
    // Relative above 1, because some trees grow large: a product of 121 factors X is about 5e33 at
    // 1.9.
    EXPECT_NEAR(double(got), double(want), 1e-12 * std::max(1.0, std::fabs(double(want))))
        << shown.toStdString() << " at " << double(x);
  }
}

class SymbolicTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldComma_ = DecimalComma;
    // The texts of these tests use the decimal point, and the evaluator depends on this global;
    // TearDown gives it back its old value.
    DecimalComma = false;
    RadianMode = 1;
  }
  void TearDown() override { DecimalComma = oldComma_; }

 private:
  bool oldComma_ = false;
};

TEST_F(SymbolicTextTest, FormulasAreReadWithTheLanguagesPrecedence) {
  // Powers group from the left, so 2^3^2 is 8^2 = 64 and not 2^9 = 512. A leading minus binds more
  // weakly than a power, so -2^2 is -4. The printer drops brackets that change nothing, as in
  // ((X)), puts a negative factor into brackets, as in X*(-3), and joins a sign with the plus or
  // minus before it, so that 2-(-X) becomes 2+X.
  const struct {
    const char* text;
    const char* printed;
    double valueAtOne;  // X = 1
  } cases[] = {
      {"2^3^2", "2^3^2", 64},
      {"-X^2", "-X^2", -1},
      {"-2^2", "-2^2", -4},
      {"2*(-X)", "2*(-X)", -2},
      {"X*-3", "X*(-3)", -3},
      {"X+-3", "X-3", -2},
      {"(-X)^2", "(-X)^2", 1},
      {"2^-1", "2^(-1)", 0.5},
      {"-(X+1)*2", "-(X+1)*2", -4},
      {"X-(X-1)", "X-(X-1)", 1},
      {"X/2/4", "X/2/4", 0.125},
      {"X/(2*4)", "X/(2*4)", 0.125},
      {"2^(X+1)", "2^(X+1)", 4},
      {"E^(-X)", "E^(-X)", std::exp(-1.0)},
      {"((X))+1.50", "X+1.5", 2.5},
      {"0.125*X+.5", "0.125*X+0.5", 0.625},
      {"ARCTAN(X)+SGN(X)+LOG(X)", "ATAN(X)+SIGN(X)+LG(X)", std::atan(1.0) + 1},
      {"+X", "X", 1},
      {"2+-(-X)", "2+(-(-X))", 3},
      {"2-(-X)", "2+X", 3},
      {"-(-X)", "-(-X)", 1},
  };
  for (const auto& c : cases) {
    const std::optional<SymbolicNode> tree = ParseSymbolicFormula(QString::fromLatin1(c.text));
    ASSERT_TRUE(tree) << c.text;
    EXPECT_EQ(PrintSymbolic(*tree), QString::fromLatin1(c.printed)) << c.text;
    // The printed form must be a fixed point: read again, it prints as itself.
    const std::optional<SymbolicNode> again = ParseSymbolicFormula(QString::fromLatin1(c.printed));
    ASSERT_TRUE(again) << c.printed;
    EXPECT_EQ(PrintSymbolic(*again), QString::fromLatin1(c.printed)) << c.text;
    EXPECT_NEAR(double(Value(*tree, 1)), c.valueAtOne, 1e-15) << c.text;
  }
  // There is no implied product, so 2X fails, and no exponent notation, so 1E5 fails. The variable
  // is the capital X alone. EXP is refused as input although the printer can write it.
  for (const char* bad : {"", "X+", "2X", "(X", "X)", "FOO(X)", "Y", "x", "1.2.3", "X^^2", "SIN X", "EXP(X)",
                          "1E5", "X,5"})
    EXPECT_FALSE(ParseSymbolicFormula(QString::fromLatin1(bad))) << bad;
  // Nesting has a limit that lies somewhere from 100 to 299 brackets, so that a deep text is
  // turned down instead of exhausting the recursion.
  EXPECT_FALSE(ParseSymbolicFormula(QString(300, u'(') + "X" + QString(300, u')')));
  EXPECT_TRUE(ParseSymbolicFormula(QString(100, u'(') + "X" + QString(100, u')')));
}

TEST_F(SymbolicTextTest, AnswersKeepTheirMeaningThroughTheNameMapping) {
  // Built by hand because the reader takes no EXP. An EXP in an exponent is bracketed, since the
  // mapping turns it into a power: without the bracket 2^E^(X) would mean (2^E)^X. A fraction
  // prints as a decimal if that ends, 1/1024 as 0.0009765625, and otherwise as a quotient such as
  // 2/15. The quotient gets brackets where an operator would split it, as in X/(1/3), but not at
  // the head of a product, where 1/6*X^3 has the same value either way.
  const struct {
    SymbolicNode tree;
    const char* printed;
  } cases[] = {
      {B(Op::Pow, N("2"), F("EXP", Xv())), "2^(EXP(X))"},
      {B(Op::Pow, F("EXP", Xv()), N("2")), "EXP(X)^2"},
      {B(Op::Div, N("1"), F("EXP", Xv())), "1/EXP(X)"},
      {B(Op::Mul, Xv(), Neg(N("2"))), "X*(-2)"},
      {B(Op::Pow, Neg(Xv()), N("3")), "(-X)^3"},
      {B(Op::Add, Xv(), Neg(N("2"))), "X-2"},
      {B(Op::Sub, Xv(), Neg(Xv())), "X+X"},
      {B(Op::Sub, Xv(), B(Op::Add, N("1"), Xv())), "X-(1+X)"},
      {Neg(Neg(Xv())), "-(-X)"},
      {B(Op::Mul, Neg(Xv()), Xv()), "-X*X"},
      {B(Op::Pow, B(Op::Pow, Xv(), N("2")), N("3")), "X^2^3"},
      {B(Op::Pow, Xv(), B(Op::Pow, N("2"), N("3"))), "X^(2^3)"},
      {B(Op::Pow, Xv(), N("1", "3")), "X^(1/3)"},
      {B(Op::Pow, Xv(), N("3", "2")), "X^1.5"},
      {B(Op::Pow, N("1", "3"), N("2")), "(1/3)^2"},
      {B(Op::Div, Xv(), N("1", "3")), "X/(1/3)"},
      {B(Op::Mul, N("1", "6"), B(Op::Pow, Xv(), N("3"))), "1/6*X^3"},
      {B(Op::Sub, Xv(), B(Op::Mul, N("1", "6"), B(Op::Pow, Xv(), N("3")))), "X-1/6*X^3"},
      {B(Op::Mul, N("3", "2"), B(Op::Pow, Xv(), N("2"))), "1.5*X^2"},
      {N("1", "1024"), "0.0009765625"},
      {N("2", "15"), "2/15"},
      {N("5", "10"), "0.5"},
      {N("120", "8"), "15"},
      {B(Op::Div, N("1"), B(Op::Mul, Xv(), F("LN", N("10")))), "1/(X*LN(10))"},
      {F("SIGN", B(Op::Sub, Xv(), SymbolicLeaf(Op::Pi))), "SIGN(X-PI)"},
      {B(Op::Pow, Xv(), SymbolicLeaf(Op::E)), "X^E"},
  };
  for (const auto& c : cases) {
    const QString printed = PrintSymbolic(c.tree);
    EXPECT_EQ(printed, QString::fromLatin1(c.printed));
    if (printed.contains("LN")) continue;  // the test's evaluation has no LN
    ExpectSameMeaning(c.tree, printed);
  }
  EXPECT_EQ(MapSymbolicNames("2^(EXP(X))", SymbolicNames::Inbound), "2^(E^(X))");
}

// Long stretches are split by brackets that keep the tree, so that what is printed is a formula the
// evaluator takes, counted after the name mapping (EXP becomes the three tokens of "E^("); the text
// reads back and prints the same.
TEST_F(SymbolicTextTest, LongStretchesAreSplitWithinTheEvaluatorsLimit) {
  // The printer splits by its own constant, which has to follow the evaluator's capacity; if only
  // one of them changed, stretches would be split too late or without need.
  EXPECT_EQ(kSymbolicStretchTokens, FormulaTokenCapacity(FormulaVariant::Standard));
  // The count is that of the added steps, so repeated("X", "*X", 120) has 121 factors.
  const auto repeated = [](const QString& head, const QString& step, int count) {
    QString text = head;
    for (int i = 0; i < count; ++i) text += step;
    return text;
  };
  // The first derivative of (X^2+1)*(X^3+2)*(X^4+3)*(X^5+4)*(X^6+5)*(X^7+6) as the computer algebra gives it.
  const QString derivative = QStringLiteral(
      "27*X^26+25*X^24+48*X^23+69*X^22+132*X^21+168*X^20+320*X^19+247*X^18+612*X^17+595*X^16+960*X^15+1125*X^14+"
      "1372*X^13+1612*X^12+2016*X^11+2288*X^10+1980*X^9+3348*X^8+1872*X^7+2940*X^6+2304*X^5+2700*X^4+960*X^3+"
      "1080*X^2+1440*X");
  std::vector<SymbolicNode> trees;
  // The chains cover sums, products, quotients and powers, alone, inside a function and behind
  // another operator, since a bracket may be added only where it keeps the grouping. The power
  // chain stays easy to compute: for positive X each ^2^0.5 leads back to X.
  for (const QString& text :
       {derivative, repeated("X", "*X", 120), repeated("-X", "/2", 100), repeated("X", "^2^0.5", 60),
        "SIN(" + repeated("X", "+X", 120) + ")", "X+" + repeated("X", "*X", 120), "2*(" + repeated("X", "-X", 150) + ")",
        repeated("-X", "+0.5*X^2", 60), "-(" + repeated("X", "*X", 98) + ")"}) {
    const std::optional<SymbolicNode> tree = ParseSymbolicFormula(text);
    ASSERT_TRUE(tree) << text.toStdString();
    trees.push_back(*tree);
  }
  // A sum of 41 terms EXP(X), made by hand. Each term gets longer when it is mapped to E^(X), so a
  // count over the printed text alone would come out too low.
  SymbolicNode exps = F("EXP", Xv());
  for (int i = 0; i < 40; ++i) exps = B(Op::Add, exps, F("EXP", Xv()));
  trees.push_back(exps);
  for (const SymbolicNode& tree : trees) {
    const QString printed = PrintSymbolic(tree);
    const QString shown = MapSymbolicNames(printed, SymbolicNames::Inbound);
    // Length is checked on the mapped text, because that is what the evaluator gets.
    EXPECT_FALSE(FormulaTooLong(shown)) << shown.toStdString();
    ExpectSameMeaning(tree, printed);
    if (printed.contains("EXP")) continue;  // the reader takes no EXP
    const std::optional<SymbolicNode> again = ParseSymbolicFormula(printed);
    ASSERT_TRUE(again) << printed.toStdString();
    EXPECT_EQ(PrintSymbolic(*again), printed);
  }
  // Within the limit nothing is added.
  EXPECT_EQ(PrintSymbolic(*ParseSymbolicFormula(repeated("X", "*X", 49))), repeated("X", "*X", 49));
}

// A formula the reader takes prints into one it takes again: a chain of factorials has one bracket and a
// function needs none as an exponent, so that a deep formula does not become deeper. The factorials are
// written as the evaluator takes them.
TEST_F(SymbolicTextTest, DeepFormulasPrintIntoTextsThatReadBack) {
  const auto fact = [](SymbolicNode a) { return SymbolicUnary(Op::Factorial, std::move(a)); };
  // One bracket around the innermost operand serves a whole chain, as in (3)!!. SIN(X)! needs
  // none, but EXP(X) does: mapped to E^(X)!, the factorial would fall on the exponent. The last
  // two cases show the grouping, where only SIN(X)^3 as the exponent needs brackets.
  const struct {
    SymbolicNode tree;
    const char* printed;
  } cases[] = {
      {fact(N("3")), "3!"},
      {fact(fact(N("3"))), "(3)!!"},
      {fact(fact(Xv())), "(X)!!"},
      {fact(B(Op::Add, Xv(), N("1"))), "(X+1)!"},
      {fact(Neg(N("2"))), "(-2)!"},
      {fact(F("SIN", Xv())), "SIN(X)!"},
      {fact(F("EXP", Xv())), "(EXP(X))!"},
      {B(Op::Pow, fact(Xv()), N("2")), "(X)!^2"},
      {B(Op::Pow, N("2"), fact(Xv())), "2^(X)!"},
      {B(Op::Pow, N("2"), F("SIN", Xv())), "2^SIN(X)"},
      {B(Op::Pow, B(Op::Pow, N("2"), F("SIN", Xv())), N("3")), "2^SIN(X)^3"},
      {B(Op::Pow, N("2"), B(Op::Pow, F("SIN", Xv()), N("3"))), "2^(SIN(X)^3)"},
  };
  for (const auto& c : cases) {
    const QString printed = PrintSymbolic(c.tree);
    EXPECT_EQ(printed, QString::fromLatin1(c.printed));
    // The skipped factorials are those of EXP(X), SIN(X) and -2, none of which is a natural number
    // at X = 3.
    if (printed.contains("EXP") || printed.contains("SIN(X)!") || printed.contains("-")) continue;
    if (!printed.contains("!")) {
      ExpectSameMeaning(c.tree, printed);
      continue;
    }
    // The syntax check refuses "!", the evaluator takes it.
    FormulaError = false;
    // At X = 3 the text (3)!! has to give (3!)! = 720, so !! means the factorial taken twice and
    // not the double factorial, which would be 3. In the same way 2^(X)! gives 2^6 = 64.
    EXPECT_NEAR(double(EvaluateFormula(printed, 0, 3)), double(Value(c.tree, 3)), 1e-9) << c.printed;
    EXPECT_FALSE(FormulaError) << c.printed;
  }
  QString sines = "X";
  // A needless bracket around each exponent would turn these 150 levels into 300, the depth at
  // which plain brackets are refused in the precedence test.
  for (int i = 0; i < 150; ++i) sines = "2^SIN(" + sines + ")";
  const QString factorials = "3" + QString(200, u'!');
  for (const QString& text : {sines, factorials}) {
    const std::optional<SymbolicNode> tree = ParseSymbolicFormula(text);
    ASSERT_TRUE(tree) << text.toStdString();
    const QString printed = PrintSymbolic(*tree);
    // The 200 factorials get a single bracket, not one for each. Only the text is compared here,
    // as the value would overflow.
    EXPECT_EQ(printed, text == sines ? sines : "(3)" + QString(200, u'!'));
    const std::optional<SymbolicNode> again = ParseSymbolicFormula(printed);
    ASSERT_TRUE(again) << printed.toStdString();
    EXPECT_EQ(PrintSymbolic(*again), printed);
  }
}

TEST_F(SymbolicTextTest, TheNameMappingReplacesWholeTokensOnly) {
  // ATAN inside XATAN is left alone, and ARCOSH and ARCOTH are not mistaken for ARCCOS or ARCTAN.
  // The directions are not exact inverses: LOG goes out as LG, and an LG coming in stays LG.
  const struct {
    const char* text;
    SymbolicNames direction;
    const char* mapped;
  } cases[] = {
      {"ARCTAN(X)", SymbolicNames::Outbound, "ATAN(X)"},
      {"LOG(X)+SGN(X)", SymbolicNames::Outbound, "LG(X)+SIGN(X)"},
      {"ARCSIN(ARCCOS(X))", SymbolicNames::Outbound, "ASIN(ACOS(X))"},
      {"ARCOSH(X)+ARCOTH(X)", SymbolicNames::Outbound, "ARCOSH(X)+ARCOTH(X)"},
      {"1/(X^2+1)*ATAN(X)-SIGN(X)", SymbolicNames::Inbound, "1/(X^2+1)*ARCTAN(X)-SGN(X)"},
      {"EXP(X)*LG(X)", SymbolicNames::Inbound, "E^(X)*LG(X)"},
      {"ARSINH(X)+XATAN(X)", SymbolicNames::Inbound, "ARSINH(X)+XATAN(X)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MapSymbolicNames(QString::fromLatin1(c.text), c.direction), QString::fromLatin1(c.mapped)) << c.text;
}

TEST_F(SymbolicTextTest, CommandsAreTheThreeForms) {
  // The command words are taken in exactly this spelling, and the formula's variable is X while
  // the one named after the comma is x. DIFF(X,x), diff(x,x) and diff(X,y) all fail below, and so
  // does a trailing space.
  const std::optional<SymbolicCommand> diff = ParseSymbolicCommand(QStringLiteral("diff(ATAN(X),x)"));
  ASSERT_TRUE(diff);
  EXPECT_EQ(diff->kind, SymbolicCommand::Kind::Derivative);
  EXPECT_EQ(diff->f, F("ATAN", Xv()));
  const std::optional<SymbolicCommand> primitive = ParseSymbolicCommand(QStringLiteral("int(X,x)"));
  ASSERT_TRUE(primitive);
  EXPECT_EQ(primitive->kind, SymbolicCommand::Kind::Primitive);
  const std::optional<SymbolicCommand> taylor = ParseSymbolicCommand(QStringLiteral("TAYLOR(SIN(X),x,-1.5,20)"));
  ASSERT_TRUE(taylor);
  EXPECT_EQ(taylor->kind, SymbolicCommand::Kind::Taylor);
  // The point is kept exactly, as the negative of 15/10, and not as a floating-point number.
  EXPECT_EQ(taylor->point, Neg(N("15", "10")));
  EXPECT_EQ(taylor->order, 20);
  // The order may be 20, as above, but not 21 or -1. The point follows the number format of
  // formulas, so 1E5 and an empty point are refused.
  for (const char* bad : {"diff(X,y)", "diff(x,x)", "DIFF(X,x)", "diff(Y,x)", "diff(X,x) ", "int(X)",
                          "TAYLOR(X,x,0,21)", "TAYLOR(X,x,1E5,2)", "TAYLOR(X,x,,2)", "TAYLOR(X,x,0)",
                          "TAYLOR(X,y,0,2)", "TAYLOR(X,x,0,-1)", "taylor(X,x,0,2)", "simplify(X)"})
    EXPECT_FALSE(ParseSymbolicCommand(QString::fromLatin1(bad))) << bad;
  EXPECT_FALSE(ParseSymbolicCommand("diff(" + QString(1500, u'X').replace("XX", "X+") + ",x)"));
}

TEST_F(SymbolicTextTest, PolynomialsAreRecognisedWithTheirDegree) {
  // A degree of -1 means that the tree is not a polynomial, as with a negative or fractional power
  // of X. Constants such as E^(2) or SIN(1) count as degree 0, and dividing by a number keeps the
  // degree. The last case shows the cap of 2^20 = 1048576: 9999*9999 is already above it, a third
  // factor would overflow a 32-bit int, and the product of two capped powers stays at the cap
  // instead of doubling it.
  const struct {
    const char* text;
    int degree;
  } cases[] = {
      {"X-1/6*X^3", 3},
      {"SIN(1)*X+2/45*SIN(1)*X^6", 6},
      {"E^(2)+E^(2)*(X-2)^2/2", 2},
      {"(X^2+1)^3", 6},
      {"7", 0},
      {"LN(X)", -1},
      {"1/X", -1},
      {"X^0.5", -1},
      {"2^X", -1},
      {"X^(-1)", -1},
      {"X^9999^9999^9999*X^9999^9999", 1 << 20},
  };
  for (const auto& c : cases) {
    const std::optional<SymbolicNode> tree = ParseSymbolicFormula(QString::fromLatin1(c.text));
    ASSERT_TRUE(tree) << c.text;
    EXPECT_EQ(SymbolicPolynomialDegree(*tree), c.degree) << c.text;
  }
}

}  // namespace
}  // namespace kv
