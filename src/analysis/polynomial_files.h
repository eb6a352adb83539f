// The polynomial files "*.pnm": 18 lines, the coefficients a0 … a8 of A and b0 … b8 of B.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "analysis/polynomial_arithmetic.h"

namespace kv {

inline constexpr int kPolynomialFileLines = 18;
// The mask of the coefficient fields.
inline constexpr char kPolynomialCoefficientMask[] = "#9999,999;1; ";

struct PolynomialFileContents {
  // a0 … a8, then b0 … b8 as the coefficient fields show them, with the locale's separator.
  std::array<QString, kPolynomialFileLines> fields;
};

// Checks the whole list before anything is taken: lines 1 to 18 must be numbers (either separator) that
// the coefficient fields can hold once rounded to their three decimals. Lines after the 18th are ignored.
std::optional<PolynomialFileContents> ParsePolynomialLines(const QStringList& lines);

enum class PolynomialFileProblem { None, Unreadable, NotPolynomials };
struct PolynomialFileReading {
  std::optional<PolynomialFileContents> contents;
  QStringList lines;  // the lines read
  PolynomialFileProblem problem = PolynomialFileProblem::None;
};
PolynomialFileReading ReadPolynomialFile(const QString& fileName);

// The message that refuses a file.
QString PolynomialFileMessage(PolynomialFileProblem problem, const QString& fileName);

// The 18 lines: each coefficient's shortest text (15 significant digits, the locale's separator),
// without blanks.
QStringList PolynomialFileText(const PolynomialCoeffs& a, const PolynomialCoeffs& b);

// Writes the file whole through a temporary file; false when that failed (the old file is kept).
bool WritePolynomialFile(const QString& fileName, const QStringList& lines);

}  // namespace kv
