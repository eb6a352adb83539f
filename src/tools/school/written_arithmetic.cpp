/*
 * Holds the arithmetic behind the drills, free of any window: which digit is expected next and
 * which explanation goes with it. Sum tasks carry a 1 from column to column, and product tasks
 * step through their partial products and then the column sum. Division and power tasks keep no
 * progress and work out their texts anew on each call. The functions that draw random tasks share
 * one generator and reseed it first, so a set test seed makes each draw repeatable.
 */
#include "tools/school/written_arithmetic.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/number_text.h"
#include "core/shared_state.h"

namespace kv {

namespace {

// Empty means that the clock supplies the seed.
std::optional<unsigned> testSeed;

// The bool exists for its initialiser, which hands over the reset callback at program start.
// testSeed is defined above it and therefore initialised first.
[[maybe_unused]] const bool drillRandomResetRegistered = RegisterStateReset([] { testSeed.reset(); });

// The digit of a number text in column k from the right (1 = units); '0' beyond its start.
int DigitFromRight(const QString& text, int k) {
  // k has to be at least 1, since k = 0 would index one past the last character. For "234", k = 1
  // gives 4 and k = 4 gives 0.
  const qsizetype at = text.size() - k;
  return at >= 0 ? text[at].digitValue() : 0;
}

QString Num(long long v) { return IntegerText(v); }

// The absolute value keeps a minus sign from counting as a digit; 0 counts as one digit.
int DigitCount(int v) { return int(QString::number(std::abs(v)).size()); }

}  // namespace

std::mt19937& DrillRandom() {
  static std::mt19937 generator;
  return generator;
}

void ReseedDrillRandom() {
  const auto clock = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
  // With a test seed the sequence starts over at each call, so two tasks drawn with the same
  // arguments are equal.
  DrillRandom().seed(testSeed.value_or(clock));
}

void SetDrillRandomSeed(std::optional<unsigned> seed) { testSeed = seed; }

int RandomBelow(int n) {
  // The distribution requires its lower bound not to exceed its upper one, so an n of 0 or less
  // must not reach it. This path takes nothing from the generator.
  if (n <= 1) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(DrillRandom());
}

// ---- Addition and subtraction -------------------------------------------------------------------------

WrittenSumTask::WrittenSumTask(int upper, int lower, bool subtraction)
    : upper_(upper), lower_(lower), result_(subtraction ? upper - lower : upper + lower), subtraction_(subtraction) {}

// For 112, column 1 is the 2 and column 4 is null. The result must not be negative: the window
// refuses such input and RandomSumTask draws again.
QChar WrittenSumTask::ExpectedDigit(int column) const {
  const QString digits = ResultDigits();
  if (column < 1 || column > digits.size()) return QChar();
  return digits[digits.size() - column];
}

// Not const, because carry_ passes from one call to the next: call it once per column, from the
// units up. Column 1 ignores the old carry. For 478 + 256 the units give 14, write 4 and save 1,
// and the tens give 12 -> 12 + 1 = 13, write 3 and save 1.
ColumnExplanation WrittenSumTask::ExplainColumn(int k) {
  QString up = Num(upper_), low = Num(lower_);
  const int length = int(std::max(up.size(), low.size()));
  up = up.rightJustified(length, u'0');
  low = low.rightJustified(length, u'0');
  ColumnExplanation e;
  if (k > length) return e;  // the carried leading digit
  const int u = DigitFromRight(up, k), l = DigitFromRight(low, k);
  const int c = carry_;
  if (!subtraction_) {
    const int n = u + l;
    const QString plain = Num(u) + " + " + Num(l) + " = " + Num(n);
    // The carry in an addition is at most 1, as 9 + 9 + 1 = 19, so the text can have the 1 built
    // in.
    const QString carried = plain + " -> " + Num(n) + " + 1 = " + Num(n + 1);
    if (k == 1) {
      e.calculation = plain;
      if (n >= 10) {
        e.write = "Write " + Num(n % 10);
        e.carry = QStringLiteral("Save 1");
        carry_ = 1;
      } else {
        carry_ = 0;
      }
    } else if (k < length) {
      e.calculation = c == 1 ? carried : plain;
      if (n + c >= 10) {
        e.write = "Write " + Num((n + c) % 10);
        e.carry = QStringLiteral("Save 1");
        carry_ = 1;
      } else {
        e.write = "Write " + Num(n + c);
        e.carry = QString();
        carry_ = 0;
      }
    } else {
      e.calculation = c == 1 ? carried : plain;
      e.write = "Write " + Num(n % 10 + c);
    }
    return e;
  }
  // A difference is never longer than its numbers, so the leading column can only be the last one
  // written. Its lines stay unchanged because the solved text follows at once.
  if (k == length && k > 1) return e;
  // The saved 1 is added to the lower digit instead of being taken from the upper one. In 523 -
  // 178 the units give 13 - 8 = 5 and save 1, then the tens take 7 + 1 = 8 and give 12 - 8 = 4. A
  // lower 9 with a carry makes 10, which always takes the branch that adds 10.
  const int sub = k == 1 ? l : l + c;
  if (u >= sub) {
    e.calculation = Num(u) + " - " + Num(sub) + " = " + Num(u - sub);
    e.write = "Write " + Num(u - sub);
    if (k > 1) e.carry = QString();
    carry_ = 0;
  } else {
    e.calculation = Num(u + 10) + " - " + Num(sub) + " = " + Num(u + 10 - sub);
    e.write = "Write " + Num(u + 10 - sub);
    e.carry = QStringLiteral("Save 1");
    carry_ = 1;
  }
  return e;
}

QString WrittenSumTask::SuccessText() const {
  return "Successfully solved !  " + Num(upper_) + (subtraction_ ? " - " : " + ") + Num(lower_) + " = " + Num(result_);
}

QString WrittenSumTask::SolutionText() const {
  return "Solution:  " + Num(upper_) + (subtraction_ ? " - " : " + ") + Num(lower_) + " = " + Num(result_);
}

int WrittenSumTask::LineColumns() const {
  return std::max({DigitCount(upper_), DigitCount(lower_), DigitCount(result_)});
}

// digits must be at least 1: with 0 both numbers would always be 0 and a subtraction would draw
// forever. Three digits give a bound of 999 and numbers from 0 to 998, so shorter ones occur too.
WrittenSumTask RandomSumTask(int digits, bool subtraction) {
  ReseedDrillRandom();
  int bound = 1;
  for (int i = 0; i < digits; ++i) bound *= 10;
  bound -= 1;
  int upper = RandomBelow(bound), lower = RandomBelow(bound);
  // Equal numbers are drawn again as well, so a random difference is at least 1.
  while (subtraction && !(lower < upper)) {
    upper = RandomBelow(bound);
    lower = RandomBelow(bound);
  }
  return WrittenSumTask(upper, lower, subtraction);
}

// ---- Division -----------------------------------------------------------------------------------------

QString WrittenDivisionTask::TaskText() const { return Num(dividend) + " : " + Num(divisor) + " = "; }

QString WrittenDivisionTask::Heading(const QString& entered, bool complete) const {
  // Once complete, the full quotient is shown even if fewer digits were entered, as when all steps
  // are displayed at once.
  if (!complete) return TaskText() + entered;
  QString heading = TaskText() + QuotientDigits();
  if (Remainder() != 0) heading += "   Remainder: " + Num(Remainder());
  return heading;
}

// Needs a divisor other than 0. For 573491 : 123, the places 5 and 57 are skipped, 573 gives
// "-492" and the remainder 81 with the next digit "814"; the last line is the remainder 65.
std::vector<DivisionLine> WrittenDivisionTask::Lines() const {
  std::vector<DivisionLine> lines;
  const QString d = Num(dividend);
  long long p = 0;
  bool started = false;
  for (int i = 1; i <= d.size(); ++i) {
    p = p * 10 + d[i - 1].digitValue();
    const long long q = p / divisor;
    // Only zeros before the first quotient digit are skipped. A later 0 still gets its "-0" line,
    // which keeps the count at two lines per quotient digit; the drawing relies on that.
    if (q == 0 && !started) continue;
    lines.push_back({"-" + Num(divisor * q), i});
    const long long r = p - divisor * q;
    p = r;
    // A remainder of 0 is dropped before the digit brought down, so the line reads "4" and not
    // "04". The final remainder is written even when it is 0.
    if (i < d.size()) lines.push_back({(r == 0 ? QString() : Num(r)) + d[i], i + 1});
    else lines.push_back({Num(r), i + 1});
    started = true;
  }
  return lines;
}

QString WrittenDivisionTask::ResultLine() const {
  return TaskText() + QuotientDigits() + "  Remainder " + Num(Remainder());
}

WrittenDivisionTask RandomDivisionTask(int dividendDigits, int divisorDigits) {
  ReseedDrillRandom();
  int dividendBound = 1, divisorBound = 1;
  for (int i = 0; i < dividendDigits; ++i) dividendBound *= 10;
  for (int i = 0; i < divisorDigits; ++i) divisorBound *= 10;
  WrittenDivisionTask t;
  do {
    t.dividend = RandomBelow(dividendBound);
    t.divisor = RandomBelow(divisorBound);
  } while (t.dividend == 0 || t.divisor == 0 || !(t.divisor < t.dividend));
  return t;
}

// ---- Multiplication -----------------------------------------------------------------------------------

WrittenProductTask::WrittenProductTask(int factor1, int factor2)
    : factor1_(factor1), factor2_(factor2), text1_(Num(factor1)), text2_(Num(factor2)) {
  // A 0 in the second factor gives the partial product "0", a row with a single cell.
  for (const QChar c : text2_) partial_ << Num(factor1_ * c.digitValue());
}

std::optional<WrittenProductTask::Place> WrittenProductTask::Next() const {
  // A default-built task has no rows and so offers no place; Press then accepts nothing.
  if (solved_ || partial_.isEmpty()) return std::nullopt;
  return Place{sumPhase_ ? RowCount() + 1 : row_, cell_};
}

void WrittenProductTask::ExplainProduct(Step& step) {
  if (cell_ > text1_.size()) return;  // the carried leading digit of the row
  const int d1 = DigitFromRight(text1_, cell_);
  const int d2 = text2_[row_ - 1].digitValue();
  const int p = d1 * d2;
  // A rowCarry_ of -1 means no carry and leaves out the second half of the calculation text.
  const int n = rowCarry_ < 0 ? p : p + rowCarry_;
  step.calculation = Num(d1) + " * " + Num(d2) + " = " + Num(p) +
                     (rowCarry_ < 0 ? QString() : " -> " + Num(p) + " + " + Num(rowCarry_) + " = " + Num(n));
  // In the leading column nothing is left to carry into, so the number is written whole. For 47 *
  // 6 the units give 42, write 2 and save 4, then 24 + 4 = 28 is written as 28, and its 2 gets no
  // explanation of its own.
  if (cell_ == text1_.size() && n >= 10) {
    step.carry = QString();
    step.write = "Write " + Num(n);
  } else if (n >= 10) {
    step.carry = "Save " + Num(n / 10);
    step.write = "Write " + Num(n % 10);
    rowCarry_ = n / 10;
  } else {
    step.write = "Write " + Num(n);
    step.carry = QString();
    rowCarry_ = -1;
  }
}

void WrittenProductTask::ExplainSum(Step& step) {
  QStringList shifted;
  qsizetype longest = 0;
  for (int i = 0; i < RowCount(); ++i) {
    // Row 1 belongs to the leading digit of the second factor and gets the most zeros: 47 * 25
    // adds 940 and 235.
    shifted << partial_[i] + QString(RowCount() - 1 - i, u'0');
    longest = std::max(longest, shifted.last().size());
  }
  // 940 + 235 = 1175 has a fourth digit that comes only from the carry of 9 + 2 = 11.
  if (cell_ > longest) return;  // the product's carried leading digit
  int sum = 0;
  QStringList terms;
  for (QString& s : shifted) {
    s = s.rightJustified(longest, u'0');
    const int x = DigitFromRight(s, cell_);
    sum += x;
    terms << Num(x);
  }
  const int c = sumCarry_;
  const int s = sum + c;
  step.calculation = c == 0 ? terms.join(" + ") + " = " + Num(s)
                            : terms.join(" + ") + " = " + Num(sum) + " -> " + Num(sum) + " + " + Num(c) + " = " + Num(s);
  if (s >= 10) {
    step.write = "Write " + Num(s % 10);
    step.carry = "Save " + Num(s / 10);
    sumCarry_ = s / 10;
  } else {
    step.carry = QString();
    step.write = QString();
    sumCarry_ = 0;
  }
}

void WrittenProductTask::FinishRow(Step& step) {
  step.rowFinished = true;
  cell_ = 1;
  // Has to be tested before the last-row check, because row_ still equals RowCount during the sum
  // and the task would otherwise never become solved.
  if (sumPhase_) {
    solved_ = true;
    step.calculation = QStringLiteral("Successfully solved !");
    step.carry = text1_ + " * " + text2_ + " = " + Num(Product());
    step.write = QString();
    return;
  }
  step.calculation = QString();
  step.carry = QString();
  step.write = QString();
  if (row_ == RowCount()) {
    sumPhase_ = true;
    step.signRow = RowCount() + 1;
    return;
  }
  rowCarry_ = -1;
  if (text2_[row_ - 1] == u'0') step.calculation = text1_ + (row_ <= 2 ? " * 0 = 0" : "* 0 = 0");
  ++row_;
  step.signRow = row_;
}

// The explanation is made before cell_ moves, since it describes the cell just written. FinishRow
// comes last and replaces that explanation at the end of a row. A wrong digit returns an
// unaccepted step and changes no state.
WrittenProductTask::Step WrittenProductTask::Press(int digit) {
  Step step;
  if (!Next()) return step;
  const QString expected = sumPhase_ ? Num(Product()) : partial_[row_ - 1];
  if (DigitFromRight(expected, cell_) != digit) return step;
  step.accepted = true;
  if (sumPhase_) ExplainSum(step);
  else ExplainProduct(step);
  if (cell_ == expected.size()) FinishRow(step);
  else ++cell_;
  return step;
}

// Pressed in this order, the digits solve a fresh task. 47 * 25 gives 4 9, then 5 3 2, then 5 7 1
// 1.
std::vector<int> WrittenProductTask::ResultDigits() const {
  std::vector<int> digits;
  QStringList numbers = partial_;
  numbers << Num(Product());
  for (const QString& n : numbers)
    for (qsizetype i = n.size() - 1; i >= 0; --i) digits.push_back(n[i].digitValue());
  return digits;
}

WrittenProductTask RandomProductTask(int size1, int size2) {
  ReseedDrillRandom();
  auto draw = [](int size) {
    int bound = 1;
    for (int i = 0; i < size; ++i) bound *= 10;
    int v;
    do v = RandomBelow(bound);
    while (v < bound / 10);
    return v;
  };
  // Two statements fix which draw becomes which factor, as C++ leaves the order of evaluating call
  // arguments open.
  const int a = draw(size1);
  const int b = draw(size2);
  return WrittenProductTask(a, b);
}

// ---- Exponentiation -----------------------------------------------------------------------------------

QString WrittenPowerTask::PowerDigits() const {
  // The loop does not run for exponent 0, which gives 1 for base 0 too. The value must fit a long
  // long: 10^18 does, 10^19 does not.
  long long value = 1;
  for (int i = 0; i < exponent; ++i) value *= base;
  return Num(value);
}

QString WrittenPowerTask::RepeatedProduct() const {
  QStringList factors;
  for (int i = 0; i < exponent; ++i) factors << Num(base);
  return factors.join(u'*');
}

QString WrittenPowerTask::ResultLine() const {
  // The repeated product is empty here, so the general line would start with the equals sign.
  if (exponent == 0) return Num(base) + "^0 = 1";
  return RepeatedProduct() + " = " + PowerDigits();
}

}  // namespace kv
