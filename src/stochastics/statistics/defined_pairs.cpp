/*
 * Checks, collects and stores the 40 texts of the pair fields, showing a message where a text is
 * refused. One flat index runs through all of it: counted from zero, X of pair k is at 2k and its
 * Y at 2k + 1, so a line of the file, a field of the window and a name from PairFieldName agree.
 * Reading and writing test numbers with the same StoredPairValue, so what is written can be read
 * back. No pair data is kept between calls.
 */
#include "stochastics/statistics/defined_pairs.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "stochastics/statistics/measured_values_file.h"

namespace kv {

bool PairFieldEmpty(const QString& text) {
  const QString stripped = QString(text).remove(u' ');
  return stripped.isEmpty() || stripped == QStringLiteral(",") || stripped == QStringLiteral(".");
}

// Stops at the first offending pair in field order, so one call shows one message even when
// several pairs are wrong.
std::optional<CollectedPairs> CollectPairs(const QStringList& fields, int* refusedField) {
  if (refusedField != nullptr) *refusedField = -1;
  CollectedPairs pairs;
  bool anyFilled = false;
  double sumY = 0;
  for (int k = 0; k < kDefinedPairCount; ++k) {
    const QString xText = fields.value(2 * k);
    const QString yText = fields.value(2 * k + 1);
    const bool xFilled = !PairFieldEmpty(xText);
    const bool yFilled = !PairFieldEmpty(yText);
    anyFilled = anyFilled || xFilled || yFilled;
    if (xFilled != yFilled) {
      // With k = 2 and only X3 filled, the empty field is 5 (Y3); flipping the lowest bit gives 4
      // (X3), its partner. The flip works in both directions.
      const int empty = xFilled ? 2 * k + 1 : 2 * k;
      if (refusedField != nullptr) *refusedField = empty;
      ShowMessageBox({ComposeCatalogMessage(CatalogueTemplate(164), {}) +
                          QStringLiteral("\n%1 is empty, %2 is not.").arg(PairFieldName(empty), PairFieldName(empty ^ 1)),
                      MsgError, MbOK, 164});
      return std::nullopt;
    }
    if (!xFilled) continue;
    const auto x = NumberFromText(xText);
    const auto y = NumberFromText(yText);
    if (!x || !y) {
      // When both texts fail, X is the one reported.
      const int bad = x ? 2 * k + 1 : 2 * k;
      if (refusedField != nullptr) *refusedField = bad;
      ShowPlainMessage(InvalidNumberText(TypedNumberText(fields.value(bad)), PairFieldName(bad)), MsgError);
      return std::nullopt;
    }
    pairs.xTexts.append(QString(xText).remove(u' '));
    pairs.yTexts.append(QString(yText).remove(u' '));
    // The number is the position among the fields, not in the list: with only pairs 1 and 3
    // filled, the numbers are "1" and "3".
    pairs.numbers.append(IntegerText(k + 1));
    sumY += *y;
  }
  if (!anyFilled) {
    ShowCatalogMessage(163, {}, MsgError);
    return std::nullopt;
  }
  // The list cannot be empty here: a half-filled or unreadable pair has already returned, so a
  // filled field means a complete pair was appended.
  pairs.meanY = sumY / pairs.numbers.size();
  return pairs;
}

namespace {

const QString kPairFieldMask = QString::fromLatin1(kDefinedPairMask);

// The value a pair file line or field text stands for in a field, or nothing.
std::optional<double> StoredPairValue(const QString& text) {
  const std::optional<double> number = NumberFromText(text);
  return number ? MaskFieldValue(kPairFieldMask, *number) : std::nullopt;
}

// What earlier versions saved for a field that held a sign alone.
bool LoneSign(const QString& line) {
  // Matches "-" and "+," but neither "-5" nor a separator alone.
  static const QRegularExpression sign(QStringLiteral("^[-+][.,]?$"));
  return sign.match(line).hasMatch();
}

}  // namespace

QString PairFieldName(int index) {
  return (index % 2 == 0 ? QStringLiteral("X") : QStringLiteral("Y")) + IntegerText(index / 2 + 1);
}

bool PairFieldStorable(const QString& text) {
  return PairFieldEmpty(text) || StoredPairValue(QString(text).remove(u' ')).has_value();
}

int FirstUnstorablePairField(const QStringList& fields) {
  for (int i = 0; i < kDefinedPairLines; ++i)
    if (!PairFieldStorable(fields.value(i))) return i;
  return -1;
}

QString UnstorablePairFieldText(int index, const QString& text) {
  return QStringLiteral("The field %1 holds \"%2\", which is no number a pair field can hold, so the pairs were "
                        "not saved.\n"
                        "A pair field holds a number with at most 6 digits before the separator (5 after a "
                        "minus sign) and 3 decimals, or nothing.")
      .arg(PairFieldName(index), TypedNumberText(text));
}

bool WritePairFile(const QString& fileName, const QStringList& fields) {
  if (const int bad = FirstUnstorablePairField(fields); bad >= 0) {
    ShowPlainMessage(UnstorablePairFieldText(bad, fields.value(bad)), MsgError);
    return false;
  }
  QStringList lines;
  for (int i = 0; i < kDefinedPairLines; ++i) {
    const QString text = fields.value(i);
    // An empty field still takes a line, because the reader finds each field by its line number.
    lines.append(PairFieldEmpty(text) ? QStringLiteral(" ") : QString(text).remove(u' '));
  }
  if (SaveTextLines(fileName, lines)) return true;
  ShowPlainMessage(FileNotWrittenText(fileName), MsgError);
  return false;
}

QString EmptiedPairFieldsText(const QString& fileName, const QStringList& emptied) {
  return QStringLiteral("The file %1 held a sign without a number in the fields %2; they are left empty.")
      .arg(QFileInfo(fileName).fileName(), emptied.join(QStringLiteral(", ")));
}

std::optional<QStringList> ReadPairFile(const QString& fileName, QStringList* emptied) {
  QStringList lines;
  if (!LoadTextLines(fileName, lines)) return std::nullopt;
  QStringList fields;
  QStringList named;
  for (int i = 0; i < kDefinedPairLines; ++i) {
    // Past the end of a short file value(i) gives an empty string, which is then treated like a
    // blank line.
    const QString line = lines.value(i).trimmed();
    if (line.isEmpty() || LoneSign(line)) {
      if (!line.isEmpty()) named << PairFieldName(i);
      fields.append(QString());
      continue;
    }
    const std::optional<double> value = StoredPairValue(line);
    if (!value) {
      ShowCatalogMessage(116, {line}, MsgError);
      return std::nullopt;
    }
    // The text is made anew from the rounded value, so the field gets the form of the mask and not
    // the spelling in the file.
    fields.append(MaskFieldText(kPairFieldMask, *value));
  }
  // Set only on success; after a refusal the caller's list is unchanged.
  if (emptied) *emptied = named;
  return fields;
}

}  // namespace kv
