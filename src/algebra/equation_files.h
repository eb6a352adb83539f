// The text files of the equation and matrix windows: "*.lga" (linear and Gaussian), "*.lkm" (complex),
// "*.lue" (overdetermined), "*.lma" and "*.ldt" (matrices and determinants). Each holds two count
// lines, the coefficient grid row by row and then the constants, one value per line with "." as the
// decimal separator whatever the locale.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/types.h"

namespace kv {

enum class EquationFileKind {
  Linear,          // n, n, n × n coefficients, n constants
  Complex,         // n, n, 2n × n coefficients, 2n constants
  Overdetermined,  // k, m, m × k coefficients, m constants
  Matrix,          // n, n, n × n entries
};

// Whether a cell holds nothing the user typed: blanks only, or blanks and the separator alone.
bool BlankCellText(const QString& cellText);
// The number a cell shows, for checks that ask the user nothing (is this the example, can the live
// determinant be shown): blanks removed, the locale's separator; a blank cell is 0; nothing for a cell
// that holds no number. Commands read their cells with ReadGridCell, which refuses such a cell.
std::optional<Extended> ShownCellNumber(const QString& cellText);

// The line a cell is saved as: the separator turned into ".", every blank removed; a blank cell gives
// the empty line.
QString CellValueLine(const QString& cellText);

// The cell text of a loaded value line: the line with the locale's separator (for "." or ","), trimmed, with blanks in
// front so that the sign and integer part fill 7 characters and, for a plain decimal number, zeros
// after it up to six decimal places (more places stay as they are). An empty line gives an empty cell.
QString LoadedCellText(const QString& line);

// A file's contents: the grid shape it asks for and its value lines, coefficients row by row.
struct EquationFileContents {
  int columns = 0;           // line 1: n, or k for an overdetermined file
  int rows = 0;              // the coefficient rows: n, 2n, or m from line 2
  QStringList coefficients;  // rows × columns lines
  QStringList constants;     // n, 2n or m lines; none for a matrix file
};

// The lines of a file: the two count lines, then the values.
QStringList EquationFileLines(EquationFileKind kind, int countLine1, int countLine2,
                              const QStringList& coefficientCells, const QStringList& constantCells);

// What a grid cell takes (its mask "#999999,999999"): the values a file may hold.
inline constexpr double kSmallestCellValue = -999999.999999;
inline constexpr double kLargestCellValue = 9999999.999999;

// The orders a window takes from a file: line 1 (n, or the unknowns) and, for an overdetermined file,
// line 2 (the equations, at least as many as the unknowns).
struct EquationFileLimits {
  int minFirst = 1, maxFirst = 255;
  int minSecond = 1, maxSecond = 255;
  bool secondAtLeastFirst = false;
};

// Checks the lines of a whole file: the count lines whole numbers within `limits` (1 to 255 at most),
// as many lines as they ask for, every value line a number (with "." or ",") from kSmallestCellValue to
// kLargestCellValue, or empty. On failure, `badLine` holds the number (from 1) of the first line in
// fault and `why` what is wrong with it where it is more than its form.
std::optional<EquationFileContents> ReadEquationFile(EquationFileKind kind, const QStringList& lines,
                                                     int* badLine = nullptr, const EquationFileLimits& limits = {},
                                                     QString* why = nullptr);

}  // namespace kv
