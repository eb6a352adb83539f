#include "stochastics/statistics/defined_pairs.h"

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

std::optional<CollectedPairs> CollectPairs(const QStringList& fields) {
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
      ShowCatalogMessage(164, {}, MsgError);
      return std::nullopt;
    }
    if (!xFilled) continue;
    const auto x = NumberFromText(xText);
    const auto y = NumberFromText(yText);
    if (!x || !y) {
      ShowCatalogMessage(116, {x ? yText.trimmed() : xText.trimmed()}, MsgError);
      return std::nullopt;
    }
    pairs.xTexts.append(QString(xText).remove(u' '));
    pairs.yTexts.append(QString(yText).remove(u' '));
    pairs.numbers.append(IntegerText(k + 1));
    sumY += *y;
  }
  if (!anyFilled) {
    ShowCatalogMessage(163, {}, MsgError);
    return std::nullopt;
  }
  pairs.meanY = sumY / pairs.numbers.size();
  return pairs;
}

bool WritePairFile(const QString& fileName, const QStringList& fields) {
  QStringList lines;
  for (int i = 0; i < kDefinedPairLines; ++i) {
    const QString text = fields.value(i);
    lines.append(PairFieldEmpty(text) ? QStringLiteral(" ") : QString(text).remove(u' '));
  }
  if (SaveTextLines(fileName, lines)) return true;
  ShowPlainMessage(FileNotWrittenText(fileName), MsgError);
  return false;
}

std::optional<QStringList> ReadPairFile(const QString& fileName) {
  QStringList lines;
  if (!LoadTextLines(fileName, lines)) return std::nullopt;
  QStringList fields;
  for (int i = 0; i < kDefinedPairLines; ++i) {
    const QString line = lines.value(i).trimmed();
    if (line.isEmpty()) {
      fields.append(QString());
      continue;
    }
    const std::optional<double> number = NumberFromText(line);
    const QString mask = QString::fromLatin1(kDefinedPairMask);
    const std::optional<double> value = number ? MaskFieldValue(mask, *number) : std::nullopt;
    if (!value) {
      ShowCatalogMessage(116, {line}, MsgError);
      return std::nullopt;
    }
    fields.append(MaskFieldText(mask, *value));
  }
  return fields;
}

}  // namespace kv
