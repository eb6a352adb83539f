// The letter tests by which the formula picker shows only the saved formulas that fit its caller's
// field: no parameter P (PI is allowed) and none of three given letters.
#pragma once

#include <QString>

namespace kv {

struct FormulaLetterTest {
  bool noBareP = true;  // every P must belong to PI
  QString without;      // letters that must not occur ("KWY")
};

// Every "P" of the line is directly followed by "I".
bool WithoutBareP(const QString& line);
// None of the letters occurs in the line.
bool WithoutLetters(const QString& line, const QString& letters);
bool PassesLetterTest(const FormulaLetterTest& test, const QString& line);

// The further lines the harmonic-synthesis window takes from the example library: a correct formula
// of P alone whose every P belongs to PI, or a line that is a correct formula of none of P, Y and W and
// holds none of them.
bool SynthesisExampleLine(const QString& line);

}  // namespace kv
