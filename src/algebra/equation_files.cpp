#include "algebra/equation_files.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "core/text_files.h"

namespace kv {

namespace {

constexpr int kMaxFileCount = 255;
constexpr int kCellDecimals = 6;

std::optional<Extended> PointNumber(const QString& text) {
  static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
  QString t = text.trimmed();
  t.replace(u',', u'.');
  if (!number.match(t).hasMatch()) return std::nullopt;
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return Extended(v);
}

std::optional<int> CountLine(const QString& text) {
  bool ok = false;
  const int v = text.trimmed().toInt(&ok);
  if (!ok || v < 1 || v > kMaxFileCount) return std::nullopt;
  return v;
}

}  // namespace

bool BlankCellText(const QString& cellText) {
  const QString t = QString(cellText).remove(u' ');
  return t.isEmpty() || t == u"." || t == u",";
}

std::optional<Extended> ShownCellNumber(const QString& cellText) {
  if (BlankCellText(cellText)) return Extended(0);
  return ExtendedFromText(QString(cellText).remove(u' '));
}

QString CellValueLine(const QString& cellText) {
  if (BlankCellText(cellText)) return QString();
  QString t = cellText;
  t.remove(u' ');
  return DecimalToPoint(t);
}

QString LoadedCellText(const QString& line) {
  // A file line may have "," as its separator; the cell gets the locale's, so that it reads as a number.
  QString t = DecimalToLocale(line.trimmed().replace(u',', u'.'));
  if (t.isEmpty()) return QString();
  const std::optional<Extended> v = PointNumber(t);
  // Only the length of the integer part counts: a value beyond 64 bits is clamped before it is converted.
  QString integer = v ? QString::number(qint64(std::clamp(std::trunc(*v), -9e18L, 9e18L))) : t;
  if (v && *v < 0 && std::trunc(*v) == 0) integer = QStringLiteral("-0");
  // Aligning a cell fills only the places its text has, so a short value gets its six places here.
  const QChar separator = DecimalSeparatorChar();
  static const QRegularExpression plain(QStringLiteral("^[+-]?\\d*([.,]\\d*)?$"));
  if (v && plain.match(t).hasMatch() && !t.contains(separator == u'.' ? u',' : u'.')) {
    if (!t.contains(separator)) t += separator;
    const qsizetype places = t.size() - t.indexOf(separator) - 1;
    if (places < kCellDecimals) t += QString(int(kCellDecimals - places), u'0');
  }
  return QString(int(std::max<qsizetype>(0, 7 - integer.size())), u' ') + t;
}

QStringList EquationFileLines(EquationFileKind kind, int countLine1, int countLine2,
                              const QStringList& coefficientCells, const QStringList& constantCells) {
  QStringList lines;
  lines << QString::number(countLine1) << QString::number(countLine2);
  for (const QString& cell : coefficientCells) lines << CellValueLine(cell);
  if (kind != EquationFileKind::Matrix)
    for (const QString& cell : constantCells) lines << CellValueLine(cell);
  return lines;
}

std::optional<EquationFileContents> ReadEquationFile(EquationFileKind kind, const QStringList& lines,
                                                     int* badLine, const EquationFileLimits& limits, QString* why) {
  auto fail = [badLine, why](int line, const QString& reason = {}) -> std::optional<EquationFileContents> {
    if (badLine) *badLine = line;
    if (why) *why = reason;
    return std::nullopt;
  };
  auto orders = [](int low, int high) {
    return QStringLiteral("this window takes %1 to %2").arg(IntegerText(low), IntegerText(high));
  };
  if (lines.isEmpty()) return fail(1);
  const std::optional<int> first = CountLine(lines[0]);
  if (!first) return fail(1);
  if (*first < limits.minFirst || *first > limits.maxFirst) return fail(1, orders(limits.minFirst, limits.maxFirst));
  if (lines.size() < 2) return fail(2);
  const std::optional<int> second = CountLine(lines[1]);
  if (!second) return fail(2);
  if (kind == EquationFileKind::Overdetermined) {
    const int low = std::max(limits.minSecond, limits.secondAtLeastFirst ? *first : 1);
    if (*second < low || *second > limits.maxSecond) return fail(2, orders(low, limits.maxSecond));
  }
  EquationFileContents c;
  c.columns = *first;
  int constants = 0;
  switch (kind) {
    case EquationFileKind::Linear:
      c.rows = *first;
      constants = *first;
      break;
    case EquationFileKind::Complex:
      c.rows = 2 * *first;
      constants = 2 * *first;
      break;
    case EquationFileKind::Overdetermined:
      c.rows = *second;
      constants = *second;
      break;
    case EquationFileKind::Matrix:
      c.rows = *first;
      constants = 0;
      break;
  }
  const qsizetype expected = 2 + qsizetype(c.rows) * c.columns + constants;
  for (qsizetype i = 2; i < lines.size() && i < expected; ++i) {
    if (lines[i].trimmed().isEmpty()) continue;
    const std::optional<Extended> value = PointNumber(lines[i]);
    if (!value) return fail(int(i + 1));
    // A cell could neither show nor take it: the grid would hold another number than the file.
    if (*value < Extended(kSmallestCellValue) || *value > Extended(kLargestCellValue))
      return fail(int(i + 1), QStringLiteral("a cell takes %1 to %2")
                                  .arg(FixedText(kSmallestCellValue, 6), FixedText(kLargestCellValue, 6)));
  }
  if (lines.size() != expected) return fail(int(std::min(lines.size(), expected) + 1));
  const qsizetype coefficients = qsizetype(c.rows) * c.columns;
  c.coefficients = lines.mid(2, coefficients);
  c.constants = lines.mid(2 + coefficients);
  return c;
}

}  // namespace kv
