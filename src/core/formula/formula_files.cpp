/*
 * Converts separators line by line around the plain text file calls, so loading and then saving
 * turns every point into a comma.
 */
#include "core/formula/formula_files.h"

#include "core/decimal_separator.h"
#include "core/text_files.h"

namespace kv {

QString FormulaTextInLocale(const QString& text) {
  QString t = text;
  // Only the other separator needs replacing: under DecimalComma "1.5" becomes "1,5".
  t.replace(DecimalComma ? u'.' : u',', DecimalSeparatorChar());
  return t;
}

QString FormulaTextAsStored(const QString& text) { return QString(text).replace(u'.', u','); }

bool LoadFormulaTextLines(const QString& fileName, QStringList& lines, bool report) {
  const bool read = report ? LoadTextLines(fileName, lines) : LoadTextLinesQuiet(fileName, lines);
  for (QString& line : lines) line = FormulaTextInLocale(line);
  return read;
}

bool SaveFormulaTextLines(const QString& fileName, const QStringList& lines) {
  // Converted into a copy, so the caller's lines keep their own separator.
  QStringList stored;
  stored.reserve(lines.size());
  for (const QString& line : lines) stored << FormulaTextAsStored(line);
  return SaveTextLines(fileName, stored);
}

}  // namespace kv
