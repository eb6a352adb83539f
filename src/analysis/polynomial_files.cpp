/*
 * Turns the text of a "*.pnm" file into the 18 field texts of two polynomials, and coefficients
 * back into lines. Reading loads the lines and hands them to a parser that takes all 18 or
 * nothing; the outcome carries a problem code, from which the message function builds the refusal.
 * Writing runs the other way, from the coefficients to a list of lines that is then saved.
 */
#include "analysis/polynomial_files.h"

#include <QFileInfo>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/number_text.h"
#include "core/text_files.h"

namespace kv {

std::optional<PolynomialFileContents> ParsePolynomialLines(const QStringList& lines) {
  if (lines.size() < kPolynomialFileLines) return std::nullopt;
  PolynomialFileContents contents;
  const QString mask = QString::fromLatin1(kPolynomialCoefficientMask);
  for (int i = 0; i < kPolynomialFileLines; ++i) {
    QString text = lines[i].trimmed();
    // Turns the foreign separator into the locale's own before the number is read: with a decimal
    // comma, "2.5" becomes "2,5".
    text.replace(QLatin1Char(DecimalComma ? '.' : ','), DecimalSeparatorChar());
    const std::optional<double> number = NumberFromText(text);
    const std::optional<double> value = number ? MaskFieldValue(mask, *number) : std::nullopt;
    if (!value) return std::nullopt;
    contents.fields[std::size_t(i)] = MaskFieldText(mask, *value);
  }
  return contents;
}

PolynomialFileReading ReadPolynomialFile(const QString& fileName) {
  PolynomialFileReading reading;
  if (!LoadTextLinesQuiet(fileName, reading.lines)) {
    reading.problem = PolynomialFileProblem::Unreadable;
    return reading;
  }
  reading.contents = ParsePolynomialLines(reading.lines);
  // The lines stay in the reading even when they are refused, so a caller must test contents and
  // not lines.
  if (!reading.contents) reading.problem = PolynomialFileProblem::NotPolynomials;
  return reading;
}

QString PolynomialFileMessage(PolynomialFileProblem problem, const QString& fileName) {
  const QString name = QFileInfo(fileName).fileName();
  switch (problem) {
    case PolynomialFileProblem::Unreadable:
      return QStringLiteral("File %1 could not be read. Nothing was changed !").arg(name);
    case PolynomialFileProblem::NotPolynomials:
      return QStringLiteral("File %1 is no polynomial file of 18 coefficients from -9999.999 to 99999.999. "
                            "Nothing was changed !")
          .arg(name);
    case PolynomialFileProblem::None:
      break;
  }
  // Reached for None, which has no message.
  return QString();
}

QStringList PolynomialFileText(const PolynomialCoeffs& a, const PolynomialCoeffs& b) {
  QStringList lines;
  for (double v : a) lines << StripBlanks(ShortText(v, 15));
  for (double v : b) lines << StripBlanks(ShortText(v, 15));
  return lines;
}

bool WritePolynomialFile(const QString& fileName, const QStringList& lines) { return SaveTextLines(fileName, lines); }

}  // namespace kv
