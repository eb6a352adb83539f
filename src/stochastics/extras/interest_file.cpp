#include "stochastics/extras/interest_file.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "core/number_text.h"
#include "core/text_files.h"
#include "stochastics/extras/interest.h"

namespace kv {

namespace {

QString Entry(QString text) {
  text.remove(u' ');
  if (text.isEmpty() || text == QStringLiteral(".") || text == QStringLiteral(",")) return QStringLiteral(" ");
  return text;
}

// The capital field's mask "#99999,99": a sign or a digit, five digits, the separator, two decimals.
bool AmountFits(const QString& text) {
  static const QRegularExpression amount(
      QStringLiteral("^([-+]?\\d{1,5}|\\d{6})([.,]\\d{0,2})?$|^[-+]?[.,]\\d{1,2}$"));
  return amount.match(text).hasMatch();
}

// What the date and capital fields of earlier versions could hold, blank-free, whatever was typed.
bool EarlierDateText(const QString& text) {
  static const QRegularExpression date(QStringLiteral("^\\d{0,2}\\.?\\d{0,2}$"));
  return date.match(text).hasMatch();
}

bool EarlierAmountText(const QString& text) {
  static const QRegularExpression amount(QStringLiteral("^[-+]?\\d{0,6}[.,]?\\d{0,2}$"));
  return amount.match(text).hasMatch();
}

}  // namespace

QStringList InterestFileLines(const QStringList& dates, const QStringList& amounts) {
  QStringList lines;
  for (int row = 0; row < kInterestRows; ++row) {
    lines << Entry(dates.value(row));
    lines << Entry(amounts.value(row));
  }
  return lines;
}

QString InterestEntryName(int index) {
  return (index % 2 == 0 ? QStringLiteral("the date of row %1") : QStringLiteral("the capital of row %1"))
      .arg(IntegerText(index / 2 + 1));
}

bool InterestEntryStorable(int index, const QString& entry) {
  const QString text = entry.trimmed();
  if (text.isEmpty()) return true;
  return index % 2 == 0 ? ParseInterestDate(text).has_value() : AmountFits(text);
}

int FirstUnstorableInterestEntry(const QStringList& lines) {
  for (int i = 0; i < lines.size(); ++i)
    if (!InterestEntryStorable(i, lines[i])) return i;
  return -1;
}

QString UnstorableInterestEntryText(int index, const QString& entry) {
  const QString rule = index % 2 == 0
                           ? QStringLiteral("A date is a day of a year of 365 days, written dd.mm, such as 28.02.")
                           : QStringLiteral("A capital has at most 6 digits before the separator (5 after a minus "
                                            "sign) and 2 decimals.");
  QString name = InterestEntryName(index);
  name[0] = name[0].toUpper();
  return QStringLiteral("%1 holds \"%2\", so the rows were not saved.\n%3").arg(name, entry.trimmed(), rule);
}

std::optional<QStringList> ReadInterestFile(const QString& fileName, QStringList* emptied) {
  QStringList lines, named;
  if (!LoadTextLinesQuiet(fileName, lines) || lines.size() != 2 * kInterestRows) return std::nullopt;
  for (int i = 0; i < lines.size(); ++i) {
    const QString entry = lines[i].trimmed();
    lines[i] = entry;
    if (InterestEntryStorable(i, entry)) continue;
    if (!(i % 2 == 0 ? EarlierDateText(entry) : EarlierAmountText(entry))) return std::nullopt;
    named << QStringLiteral("%1 (\"%2\")").arg(InterestEntryName(i), entry);
    lines[i].clear();
  }
  if (emptied) *emptied = named;
  return lines;
}

QString EmptiedInterestEntriesText(const QString& fileName, const QStringList& emptied) {
  return QStringLiteral("The file %1 held entries that are no date or capital; they are left empty: %2.")
      .arg(QFileInfo(fileName).fileName(), emptied.join(QStringLiteral(", ")));
}

bool WriteInterestFile(const QString& fileName, const QStringList& dates, const QStringList& amounts) {
  const QStringList lines = InterestFileLines(dates, amounts);
  if (FirstUnstorableInterestEntry(lines) >= 0) return false;
  return SaveTextLines(fileName, lines);
}

}  // namespace kv
