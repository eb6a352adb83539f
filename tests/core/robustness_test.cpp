// Random and mutated input for the formula engine and the list-file readers: no crash, no hang, no
// sanitizer report, and a formula that passes the check evaluates to a finite value or reports an
// error.
#include <gtest/gtest.h>

#include "support/message_recorder.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <random>

#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/scrambler.h"
#include "core/text_files.h"

namespace kv {
namespace {

// Formulas in X and K that pass the syntax check, as EverySeedPassesTheCheck proves. Their
// mutations stay close to the grammar and reach deeper into the evaluation than random text does.
const char* const kSeeds[] = {
    "2*SIN(X)^2+SQRT(ABS(X))", "E^(-X^2/2)/SQRT(2*PI)", "(X^3-2*X+1)/(X^2+1)", "LN(X^2+1)-LD(ABS(X)+1)",
    "ARCTAN(X)*ARCSIN(X/10)", "(-8)^(1/3)+X^(-1)", "SINH(X)/COSH(X)-TANH(X)", "ARCOTH(X+3)+ARTANH(X/20)",
    "((X+1)*(X-1))^2/(X^2-1)", "SGN(X)*SQR(X)-COT(X)+SEC(X)*CSC(X)", "K*X+K^2", "10^X-X^10",
};

QString RandomText(std::mt19937& rng) {
  static const char alphabet[] = "0123456789.,+-*/^()XYKW?!EPIASCOTNLGDHRQ $\x7f\xe9";
  std::uniform_int_distribution<int> length(0, 40), pick(0, int(sizeof(alphabet)) - 2);
  QString t;
  const int n = length(rng);
  for (int i = 0; i < n; ++i) t += QChar::fromLatin1(alphabet[pick(rng)]);
  return t;
}

// Applies one to three edits, each at a random place: a character removed, inserted or replaced,
// or the rest of the text doubled.
QString Mutate(QString t, std::mt19937& rng) {
  static const char pieces[] = "0123456789.+-*/^()XEPI!";
  // sizeof counts the closing zero byte and the bounds are inclusive, so the last index is the
  // size minus 2: 23 characters give a size of 24 and indices 0 to 22.
  std::uniform_int_distribution<int> kind(0, 3), piece(0, int(sizeof(pieces)) - 2);
  const int edits = 1 + int(rng() % 3);
  for (int e = 0; e < edits && !t.isEmpty(); ++e) {
    // The loop condition keeps the size above zero here; a remainder by zero would be undefined.
    const int at = int(rng() % unsigned(t.size()));
    switch (kind(rng)) {
      case 0: t.remove(at, 1); break;
      case 1: t.insert(at, QChar::fromLatin1(pieces[piece(rng)])); break;
      case 2: t[at] = QChar::fromLatin1(pieces[piece(rng)]); break;
      // "K*X+K^2" cut at 4 becomes "K*X+" and twice "K^2", that is "K*X+K^2K^2".
      default: t = t.left(at) + t.mid(at).repeated(2); break;
    }
  }
  return t;
}

// Evaluates the formula even if the check refuses it. A refused one still has to give 0 on an
// error and the same result each time; a finite value is demanded only of an accepted one.
void CheckFormula(const QString& f) {
  const bool ok = FormulaSyntaxOk({"X", "K"}, f);
  for (long double x : {-7.5L, -1.0L, 0.0L, 0.5L, 3.0L, 1e300L}) {
    for (std::uint8_t radians : {0, 1}) {
      RadianMode = radians;
      const long double v = EvaluateFormula(f, 2, x);
      // FormulaError is global and the evaluation below sets it anew, so the first result is kept
      // here.
      const bool error = FormulaError;
      if (error) {
        ASSERT_EQ(v, 0) << f.toStdString();
      }
      // A refused formula may yield an infinity, but a NaN fails the comparison below, since it
      // equals nothing.
      if (ok) {
        ASSERT_TRUE(error || std::isfinite(v)) << f.toStdString();
      }
      // The long variant and a second evaluation agree with the first.
      ASSERT_EQ(EvaluateFormulaLong(f, 2, x), v) << f.toStdString();
      ASSERT_EQ(FormulaError, error) << f.toStdString();
    }
  }
}

TEST(Robustness, RandomAndMutatedFormulas) {
  // The fixed seed repeats the same engine output in each run, so a failure can be reproduced.
  std::mt19937 rng(20261216);
  DecimalComma = false;
  // An ASSERT inside CheckFormula merely leaves that function; the macro around the call ends this
  // test too.
  for (int i = 0; i < 4000; ++i) ASSERT_NO_FATAL_FAILURE(CheckFormula(RandomText(rng)));
  for (int i = 0; i < 4000; ++i)
    ASSERT_NO_FATAL_FAILURE(CheckFormula(Mutate(QString::fromLatin1(kSeeds[i % std::size(kSeeds)]), rng)));
  DecimalComma = true;
  for (int i = 0; i < 500; ++i) ASSERT_NO_FATAL_FAILURE(CheckFormula(RandomText(rng)));
  // Both settings are global and would otherwise carry over into later tests of the same process.
  DecimalComma = false;
  RadianMode = 0;
}

TEST(Robustness, EverySeedPassesTheCheck) {
  for (const char* seed : kSeeds) EXPECT_TRUE(FormulaSyntaxOk({"X", "K"}, seed)) << seed;
}

TEST(Robustness, ListReadersSurviveTruncatedBinaryAndLongFiles) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  testing_support::MessageRecorder quiet;
  std::mt19937 rng(5);
  QStringList plain;
  for (int i = 0; i < 50; ++i) plain << QString(" %1 %2 ").arg(i).arg(i * 0.5);
  const QString scrambledPath = dir.filePath("list.ems");
  ASSERT_TRUE(SaveScrambledLines(scrambledPath, plain));
  QFile whole(scrambledPath);
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  const QByteArray scrambled = whole.readAll();
  whole.close();

  for (int i = 0; i < 90; ++i) {
    QByteArray bytes;
    // Three kinds of file take turns: a cut encoded list, random bytes, and one long line of a
    // single letter. For i = 5 that is 1000 to 20999 times 'f'.
    switch (i % 3) {
      // The added 1 lets the cut fall at the very end, so the whole file can occur as well as the
      // empty one.
      case 0: bytes = scrambled.left(qsizetype(rng() % unsigned(scrambled.size() + 1))); break;
      case 1:
        bytes.resize(qsizetype(rng() % 3000));
        for (char& b : bytes) b = char(rng());
        break;
      default: bytes = QByteArray(qsizetype(1000 + rng() % 20000), char('a' + i % 26)); break;
    }
    const QString path = dir.filePath(QString("f%1.txt").arg(i));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    QStringList lines;
    QList<QStringList> columns(6);
    LoadTextLines(path, lines);
    LoadTextLinesQuiet(path, lines);
    LoadColumnLists(path, columns);
    LoadScrambledLines(path, lines);
    LoadScrambledLinesQuiet(path, lines);
    // A reader that reports failure must leave the list empty rather than with lines of an earlier
    // call.
    EXPECT_TRUE(LoadScrambledSection(path, lines, int(rng() % 12)) || lines.isEmpty());
    for (const QStringList& c : columns) EXPECT_LE(c.size(), 30001);
  }
}

}  // namespace
}  // namespace kv
