// Fuzz target of the saved equations and matrices: any bytes are opened as an equation or matrix window
// opens a file of the kind the first byte chooses. A refusal names a line of the file; what is accepted
// holds only values a cell takes and orders within the window's, and goes into the coefficient and
// constant cells, which show the file's values to their six decimals once aligned, and what Save writes
// from the cells opens again to the same values and saves the same bytes.
#include <QApplication>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "algebra/equation_files.h"
#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "fuzz_files.h"
#include "platform/string_grid.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(*argc, *argv);
  return 0;
}

namespace {

// The value a file line stands for: "." or "," as separator, empty for 0.
long double LineValue(const QString& line) {
  QString t = line.trimmed();
  if (t.isEmpty()) return 0;
  t.replace(u',', u'.');
  const std::optional<kv::Extended> v = kv::ExtendedFromText(t);
  if (!v) std::abort();
  return *v;
}

// The number a cell shows; a cell filled from an accepted file always holds one.
long double CellNumber(const QString& cell) {
  const std::optional<kv::Extended> v = kv::ShownCellNumber(cell);
  if (!v) std::abort();
  return *v;
}

bool SameToSixDecimals(long double a, long double b) {
  return std::fabs(a - b) <= 0.5e-6L + std::fabs(b) * 1e-15L;
}

struct Grids {
  kv::StringGrid left, right;
};

// The window's grids shaped for the file's contents and filled from its lines, then aligned.
void Fill(Grids& g, const kv::EquationFileContents& c) {
  g.left.SetRowCount(c.rows + 1);
  g.left.SetColCount(c.columns + 1);
  g.left.SetFixedRows(1);
  g.left.SetFixedCols(1);
  // A matrix window has no constants.
  const int constantRows = c.constants.isEmpty() ? 0 : c.rows;
  g.right.SetRowCount(constantRows + 1);
  g.right.SetColCount(1);
  g.right.SetFixedRows(1);
  g.right.SetFixedCols(0);
  for (int r = 1; r <= c.rows; ++r)
    for (int col = 1; col <= c.columns; ++col) g.left.SetCells(col, r, QString());
  for (int r = 1; r <= constantRows; ++r) g.right.SetCells(0, r, QString());
  for (qsizetype i = 0; i < c.coefficients.size(); ++i)
    g.left.SetCells(int(i % c.columns) + 1, int(i / c.columns) + 1, kv::LoadedCellText(c.coefficients[i]));
  for (qsizetype i = 0; i < c.constants.size(); ++i) g.right.SetCells(0, int(i) + 1, kv::LoadedCellText(c.constants[i]));
  kv::AlignGridNumbers({1, 1}, {1, 0}, {&g.left, &g.right});
}

QStringList Cells(const kv::StringGrid& grid) {
  QStringList cells;
  for (int r = 1; r < grid.RowCount(); ++r)
    for (int c = grid.FixedCols(); c < grid.ColCount(); ++c) cells << grid.Cells(c, r);
  return cells;
}

QStringList SavedLines(kv::EquationFileKind kind, const Grids& g, const kv::EquationFileContents& c) {
  const int second = kind == kv::EquationFileKind::Overdetermined ? c.rows : c.columns;
  return kv::EquationFileLines(kind, c.columns, second, Cells(g.left), Cells(g.right));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > 100000) return 0;
  const auto kind = kv::EquationFileKind(data[0] % 4);
  kv::DecimalComma = (data[0] >> 2) & 1;
  const QString opened = kv::fuzz::PathOf("opened.lga");
  const QString saved = kv::fuzz::PathOf("saved.lga");
  kv::fuzz::WriteBytes(opened, QByteArrayView(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1));
  // A file that is no text is refused by the reader of text files.
  QStringList lines;
  if (!kv::LoadTextLinesQuiet(opened, lines)) return 0;
  int badLine = 0;
  const std::optional<kv::EquationFileContents> contents = kv::ReadEquationFile(kind, lines, &badLine);
  if (!contents) {
    if (badLine < 1 || badLine > lines.size() + 1) std::abort();
    return 0;
  }
  // Every value is one a cell takes, -999999.999999 to 9999999.999999.
  for (const QStringList* values : {&contents->coefficients, &contents->constants})
    for (const QString& line : *values) {
      const double v = double(LineValue(line));
      if (!(v >= -999999.999999 && v <= 9999999.999999)) std::abort();
    }
  // A window of orders 1 to 10 (the matrices) takes the file exactly when its first count line is one.
  int orderLine = 0;
  if (kv::ReadEquationFile(kind, lines, &orderLine, {1, 10}).has_value() != (contents->columns <= 10)) std::abort();
  static Grids grids;
  Fill(grids, *contents);
  const QStringList left = Cells(grids.left), right = Cells(grids.right);
  if (left.size() != contents->coefficients.size() || right.size() != contents->constants.size()) std::abort();
  for (qsizetype i = 0; i < left.size(); ++i)
    if (!SameToSixDecimals(CellNumber(left[i]), LineValue(contents->coefficients[i]))) std::abort();
  for (qsizetype i = 0; i < right.size(); ++i)
    if (!SameToSixDecimals(CellNumber(right[i]), LineValue(contents->constants[i]))) std::abort();

  const QStringList first = SavedLines(kind, grids, *contents);
  if (!kv::SaveTextLines(saved, first)) std::abort();
  const QByteArray firstBytes = kv::fuzz::FileBytes(saved);
  QStringList again;
  if (!kv::LoadTextLinesQuiet(saved, again)) std::abort();
  const std::optional<kv::EquationFileContents> reopened = kv::ReadEquationFile(kind, again);
  if (!reopened || reopened->rows != contents->rows || reopened->columns != contents->columns) std::abort();
  for (qsizetype i = 0; i < left.size(); ++i)
    if (LineValue(reopened->coefficients[i]) != CellNumber(left[i])) std::abort();
  for (qsizetype i = 0; i < right.size(); ++i)
    if (LineValue(reopened->constants[i]) != CellNumber(right[i])) std::abort();
  Fill(grids, *reopened);
  if (!kv::SaveTextLines(saved, SavedLines(kind, grids, *reopened)) || kv::fuzz::FileBytes(saved) != firstBytes)
    std::abort();
  return 0;
}
