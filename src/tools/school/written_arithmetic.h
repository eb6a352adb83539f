// The written-arithmetic drills as plain tasks: what the pupil must write, digit by digit, and the
// explanation lines after each accepted digit. The windows only show what these return.
//
// Explanation lines are changes: an empty optional leaves a line as it is, an empty text clears it.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <random>
#include <vector>

#include "core/number_text.h"

namespace kv {

using LineChange = std::optional<QString>;

// The generator every drill takes its tasks from; each new task reseeds it from the clock, or from the
// seed set for tests.
std::mt19937& DrillRandom();
void ReseedDrillRandom();
void SetDrillRandomSeed(std::optional<unsigned> seed);
// A uniform whole number from 0 to n - 1.
int RandomBelow(int n);

// ---- Addition and subtraction -------------------------------------------------------------------------

struct ColumnExplanation {
  LineChange calculation;  // "7 + 5 = 12"
  LineChange write;        // "Write 2"
  LineChange carry;        // "Save 1"
};

class WrittenSumTask {
 public:
  WrittenSumTask() = default;
  WrittenSumTask(int upper, int lower, bool subtraction);

  int Upper() const { return upper_; }
  int Lower() const { return lower_; }
  int Result() const { return result_; }
  bool Subtraction() const { return subtraction_; }
  // The digits to write, without leading zeros ("0" for a difference of 0).
  QString ResultDigits() const { return IntegerText(result_); }
  // The digit of column k (1 = units); a null character beyond the result.
  QChar ExpectedDigit(int column) const;
  // The explanation after the digit of column k was written; columns are explained in order.
  ColumnExplanation ExplainColumn(int column);
  // "Successfully solved !  95 + 17 = 112".
  QString SuccessText() const;
  // The line shown when Result wrote the answer: "Solution:  a + b = r".
  QString SolutionText() const;
  // The number of columns the line under the task spans: the most digits of the two numbers and the
  // result.
  int LineColumns() const;

 private:
  int upper_ = 0, lower_ = 0, result_ = 0;
  bool subtraction_ = false;
  int carry_ = 0;
};

// Random numbers for a task of `digits` places (2 to 6): both below 10^digits - 1; for a subtraction
// drawn again until the lower number is the smaller.
WrittenSumTask RandomSumTask(int digits, bool subtraction);

// ---- Division -----------------------------------------------------------------------------------------

// One line of the written division: a subtraction ("-492") or a remainder with the digit brought
// down ("814"), right-aligned under the end of the first `prefixDigits` digits of the dividend (one
// place beyond the dividend for the final remainder).
struct DivisionLine {
  QString text;
  int prefixDigits = 0;
};

struct WrittenDivisionTask {
  int dividend = 0, divisor = 1;
  int Quotient() const { return dividend / divisor; }
  int Remainder() const { return dividend % divisor; }
  QString QuotientDigits() const { return IntegerText(Quotient()); }
  // "573491 : 123 = ".
  QString TaskText() const;
  // The heading of the drawing: the task with the digits entered so far, or, when complete, with the
  // quotient and "   Remainder: r" for a remainder other than 0.
  QString Heading(const QString& entered, bool complete) const;
  // Every line of the solution, two per quotient digit.
  std::vector<DivisionLine> Lines() const;
  // "573491 : 123 = 4662  Remainder 65".
  QString ResultLine() const;
};

// Random dividend of at most dividendDigits digits and divisor of at most divisorDigits digits, both
// non-zero, the divisor the smaller.
WrittenDivisionTask RandomDivisionTask(int dividendDigits, int divisorDigits);

// ---- Multiplication -----------------------------------------------------------------------------------

// The state of a written multiplication: one partial product per digit of the second factor (from its
// left), then their column sum.
class WrittenProductTask {
 public:
  WrittenProductTask() = default;
  WrittenProductTask(int factor1, int factor2);

  int Factor1() const { return factor1_; }
  int Factor2() const { return factor2_; }
  int Product() const { return factor1_ * factor2_; }
  int RowCount() const { return int(partial_.size()); }
  const QStringList& PartialProducts() const { return partial_; }

  // Where the next digit goes: row 1 .. RowCount, or RowCount + 1 for the product; `cell` counts from
  // the row's units (1). Nothing once solved.
  struct Place {
    int row = 1;
    int cell = 1;
  };
  std::optional<Place> Next() const;
  bool Solved() const { return solved_; }
  bool InSumPhase() const { return sumPhase_; }

  struct Step {
    bool accepted = false;
    LineChange calculation;  // Label20: the calculation, later the success text
    LineChange carry;        // Label21: the carry, later the task with its product
    LineChange write;        // Label16
    int signRow = 0;         // a row (2 to 4) that now shows "+", or RowCount + 1 for "="
    bool rowFinished = false;
  };
  // The digit for the next place: ignored unless it is the expected one.
  Step Press(int digit);
  // Every digit of the partial products, row by row from the units, then of the product.
  std::vector<int> ResultDigits() const;

 private:
  int factor1_ = 0, factor2_ = 0;
  QString text1_, text2_;
  QStringList partial_;
  int row_ = 1, cell_ = 1;
  bool sumPhase_ = false, solved_ = false;
  int rowCarry_ = -1, sumCarry_ = 0;
  void ExplainProduct(Step& step);
  void ExplainSum(Step& step);
  void FinishRow(Step& step);
};

// Random factors with exactly size1 and size2 digits.
WrittenProductTask RandomProductTask(int size1, int size2);

// ---- Exponentiation -----------------------------------------------------------------------------------

struct WrittenPowerTask {
  int base = 0, exponent = 0;
  // The value's digits; 0^0 is 1.
  QString PowerDigits() const;
  // "3*3*3*3*3*3" (empty for exponent 0).
  QString RepeatedProduct() const;
  // "3*3*3*3*3*3 = 729", or "12^0 = 1".
  QString ResultLine() const;
};

}  // namespace kv
