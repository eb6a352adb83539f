// Number sequences a(k) given by a formula in K, explicit or recursive (the previous term written
// A(K-1)): the formula checks, the limit run that judges convergence and collects the graph points, and
// the listing run that writes the terms with their running sums.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "core/row_texts.h"
#include "core/types.h"

namespace kv {

// The marker of the previous term in a recursive formula as typed, and after K became X.
inline const QString kPreviousTermMarker = QStringLiteral("A(K-1)");
inline const QString kPreviousTermMarkerX = QStringLiteral("A(X-1)");

// The text with the shortest decimal text of `value` (locale separator) in place of every occurrence
// of the six-character marker (trimmed); every other character is copied.
QString SubstitutePreviousTerm(const QString& text, const QString& marker, Extended value);
// True when the six characters at some position of `text` equal the marker.
bool ContainsMarker(const QString& text, const QString& marker);

// The formula a calculation evaluates, with K replaced by X and, in recursive mode, the marker kept;
// empty when the formula fails its check (explicit: the syntax test with X; recursive: the marker must
// be there and the formula with a number in its place must pass the test).
QString CheckedSequenceTerm(const QString& formula, bool recursive);

// A recursive term with K in place of the previous term, so that the previous value enters whole instead
// of as a rounded text; empty where that term does not pass the syntax test with X and K.
QString PreviousTermAsK(const QString& term);

// One formula evaluation at K and X (K is the previous term of a recursive term with PreviousTermAsK, else
// the index as X is): the value, and whether the formula is undefined there (set at every call).
using SequenceEvaluator = std::function<Extended(const QString& term, Extended k, Extended x, bool& undefined)>;
// Asked once per index of the limit run, before the index is evaluated (an explicit term's run asks for
// a block of indices at a time, then evaluates them); true stops the run, keeping the indices before.
using SequencePoll = std::function<bool()>;

// The bound of a listed value's error at K and X, where K itself lies within kError of its exact value.
using SequenceErrorBound =
    std::function<Extended(const QString& term, Extended k, Extended x, Extended value, Extended kError)>;

// The evaluator of the program: EvaluateFormula with FormulaError; and its bound, FormulaErrorBound.
SequenceEvaluator FormulaSequenceEvaluator();
SequenceErrorBound FormulaSequenceErrorBound();

struct SequenceInput {
  QString term;  // CheckedSequenceTerm's result
  bool recursive = false;
  Extended startValue = 0;  // A(K-1) for the first listed term of a recursive sequence
  int start = 1, max = 100;
  bool partial = false;
  int from = 1, to = 100;
};

// A listed term: its index, whether it is defined, its value and the running sum, each with a bound of its
// error (a recursive term carries the errors of the terms before it). Plain aggregates
// without member defaults, so that a run can make many at once zeroed in whole (member defaults
// become a store of each extended number from the x87 registers, slow at every row).
struct SequenceRow {
  int k;
  bool defined;
  bool comma;
  Extended value, sum;
  Extended error, sumError;
};
// A graph point: the index, the value and, once `bounded`, a bound of its error.
struct SequencePoint {
  int k;
  bool comma;
  bool bounded;
  Extended value, error;
};

// "k", tab, the value, tab, the running sum (four decimals; from 1E10 in magnitude ShortText with 10
// digits, such as 1E14); or "k", tab, "not defined". Each number keeps only the digits its error leaves
// certain (a small value its significant ones), or reads "not certain".
QString SequenceRowText(const SequenceRow& row);
// The texts of a graph point: the index, and the value's shortest decimal text with the digits its error
// leaves certain (a 0 where its error stays below the list's last decimal), or kPointNotCertainText, which
// the graph leaves out. A point not yet bounded has its 15 digits.
QString SequencePointXText(const SequencePoint& point);
QString SequencePointYText(const SequencePoint& point);
inline constexpr char kPointNotCertainText[] = "not certain";


// The partial sum's text: four decimals and 12 digits, as far as its error leaves them certain (a small
// sum its significant digits), or "not certain".
QString SequencePartialSumText(Extended sum, Extended error);

struct SequenceResult {
  bool stopped = false;  // the poll stopped the limit run: rows holds "Calculation aborted" alone
  RowTexts<SequenceRow> rows;
  RowTexts<SequencePoint> xTexts, yTexts;  // the graph points
  Extended previousTerm = 0;   // the centre of the graph's band
  bool convergent = true;
  bool limitWritten = false;  // the limit run reached its last index: the two texts below are set
  QString limitText;          // the limit with two decimals (a small one with four digits), "divergent", kLimitUndecidedText or kLimitNotCertainText
  QString partialText;        // SequencePartialSumText, or empty
  int lastIndex = 0;    // the limit run's last index
  bool faulted = false; // a run ended on a fault (what it wrote so far stays)
  // Bounds the errors of the points the runs left unbounded (an explicit term's beyond the listed ones);
  // the graph calls it before it reads the points.
  std::function<void()> boundPoints;
};

// The limit run goes to max + 1000 when max >= 1000, else to 1000. The limit is judged at its last index
// L and further out (an explicit term at L·7.3^j up to 2000000000, a recursive one at 10·L and 100·L up
// to 100000): alternating, periodic or growing terms are divergent, terms whose changes from sample to
// sample fall off quickly converge to the last of them (with the rest of that fall; a recursive term also
// with the rest of steps that fall by a steady factor), and terms that still change in the digits shown
// (1/LN(K)) leave the limit undecided. Where the errors of the terms judged could hide the changes or the
// spread the verdict rests on, or exceed a quarter of the change taken as settled, the limit is not
// certain; the sampling ends before a term whose errors leave it telling nothing. A swing beyond the
// terms' errors that does not fade from sample to sample leaves no limit, however small. The limit has two
// decimals, fewer where its error reaches across the rounding of the last; one below 0.095 that its
// uncertainty tells apart from 0 has four significant digits (2E-6), or is not certain.
int SequenceLimitIndex(int max);

// The limit text of a sequence whose terms still change too slowly to show its limit.
inline constexpr char kLimitUndecidedText[] = "not decided";
// The limit text where rounding has left the terms judged too uncertain for a verdict.
inline constexpr char kLimitNotCertainText[] = "not certain";

// Runs the limit run (polling at every step) and then the listing run; without a bound the listed values
// count as exact.
SequenceResult RunSequence(const SequenceInput& in, const SequenceEvaluator& evaluate, const SequencePoll& poll,
                           const SequenceErrorBound& bound = {});
// The same with the formula engine, as the window runs it: an explicit term is evaluated a block of
// indices at a time (the values are those of single evaluations), a recursive one step by step.
SequenceResult RunSequence(const SequenceInput& in, const SequencePoll& poll);

}  // namespace kv
