/*
 * Reads a text file into one list per column and writes such lists back. Reading splits each line
 * at blanks and takes each value through a syntax check, a finiteness check and a range check
 * before it is stored. The rows gather in a local list that replaces the caller's only after the
 * last check, so a refusal at any line leaves the caller's data as it was. Writing only chooses
 * between two column writers.
 */
#include "objects2d/files/point_list_files.h"

#include <QDir>
#include <cmath>

#include "core/decimal_separator.h"
#include "core/object_style.h"
#include "core/program_dir.h"
#include "core/text_codec.h"
#include "core/text_files.h"
#include "objects2d/dialogs/series_rows.h"

namespace kv {

namespace {

// Optional sign, digits with at most one separator (at least one digit), optional exponent.
bool IsListNumber(QStringView s) {
  qsizetype i = 0;
  const qsizetype n = s.size();
  auto digits = [&] {
    const qsizetype from = i;
    while (i < n && s[i] >= u'0' && s[i] <= u'9') ++i;
    return i - from;
  };
  if (i < n && (s[i] == u'+' || s[i] == u'-')) ++i;
  qsizetype mantissa = digits();
  if (i < n && (s[i] == u'.' || s[i] == u',')) {
    ++i;
    mantissa += digits();
  }
  // Digits on both sides of the separator are counted together, so "5." and ",5" pass while "-" or
  // "." alone does not.
  if (mantissa == 0) return false;
  if (i < n && (s[i] == u'e' || s[i] == u'E')) {
    ++i;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) ++i;
    if (digits() == 0) return false;
  }
  // Anything left over refuses the value: in "1.2.3" the scan stops at the second separator with i
  // = 3 and n = 5.
  return i == n;
}

}  // namespace

QString PointListFolder() { return DataPath("Objects"); }

bool ReadPointListFile(const QString& fileName, int columnCount, bool segmentRows, QList<QStringList>& columns,
                       QString* error) {
  auto refuse = [error](const QString& text) {
    if (error) *error = text;
    return false;
  };
  QStringList lines;
  if (!ReadTextFile(fileName, lines))
    return refuse("The file " + QDir::toNativeSeparators(fileName) + " is damaged or missing !");
  QList<QStringList> read(columnCount);
  const QChar separator = DecimalSeparatorChar();
  for (qsizetype n = 0; n < lines.size(); ++n) {
    const QStringList values = lines[n].split(u' ', Qt::SkipEmptyParts);
    if (values.isEmpty()) continue;
    const QString where = QStringLiteral("Line %1 of the file %2").arg(n + 1).arg(fileName);
    if (values.size() != columnCount)
      return refuse(where + QStringLiteral(" holds %1 %2 instead of %3 !")
                                .arg(values.size())
                                .arg(values.size() == 1 ? QStringLiteral("value") : QStringLiteral("values"))
                                .arg(columnCount));
    QList<double> numbers;
    for (QString value : values) {
      if (!IsListNumber(value)) return refuse(where + " holds \"" + value + "\", which is no number !");
      value.replace(u',', u'.');
      const double number = value.toDouble();
      // The syntax check lets "1e999" through, but it overflows to infinity here.
      if (!std::isfinite(number)) return refuse(where + " holds \"" + value + "\", which is no number !");
      // The rows are typed into the coordinate fields: a value beyond them is no point a dialog could give.
      if (number < kSmallestCoordinate || number > kLargestCoordinate)
        return refuse(where + " holds \"" + value + "\", outside the coordinates -99999.999 to 999999.999 !");
      numbers << number;
      value.replace(u'.', separator);
      // The number was just appended, so size - 1 is the current column. The digits are kept as
      // written in the file; only the separator changes.
      read[numbers.size() - 1].append(value);
    }
    // Reads four values, so segmentRows needs a columnCount of 4. The numbers are compared, not
    // the texts: "1" and "1.0" are equal.
    if (segmentRows && numbers[0] == numbers[2] && numbers[1] == numbers[3])
      return refuse(where + " has a line whose start and end are the same point !");
    // Checked after the row was added: exactly kSeriesRowLimit rows pass, one more is refused.
    if (read[0].size() > kSeriesRowLimit)
      return refuse(QStringLiteral("The file %1 holds more than %2 rows !").arg(fileName).arg(kSeriesRowLimit));
  }
  // The dialogs save a list with one row at least: an empty file would empty the list the user built.
  if (read[0].isEmpty()) return refuse("The file " + QDir::toNativeSeparators(fileName) + " holds no coordinates !");
  columns = read;
  return true;
}

bool WritePointListFile(const QString& fileName, const QList<QStringList>& columns, bool sixColumnWriter) {
  return sixColumnWriter ? SaveColumnLists6(fileName, columns) : SaveColumnLists4(fileName, columns);
}

}  // namespace kv
