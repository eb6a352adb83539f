#include "geometry/polygon_files.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/file_messages.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"

namespace kv {

std::optional<PolygonFileContents> ParsePolygonLines(const QStringList& lines, int* badLine) {
  const auto refuse = [badLine](int line) -> std::optional<PolygonFileContents> {
    if (badLine) *badLine = line;
    return std::nullopt;
  };
  PolygonFileContents contents;
  for (int i = 0; i < 24; ++i) {
    if (i >= lines.size()) return refuse(i + 1);
    QString text = lines[i].trimmed();
    text.replace(QLatin1Char(DecimalComma ? '.' : ','), DecimalSeparatorChar());
    static const QRegularExpression plain(QStringLiteral("^[-+]?[0-9]*[.,]?[0-9]*$"));
    const std::optional<double> number = NumberFromText(text);
    const QString mask = QString::fromLatin1(kPolygonVertexMask);
    const std::optional<double> value = number ? MaskFieldValue(mask, *number) : std::nullopt;
    if (!plain.match(text).hasMatch() || !value) return refuse(i + 1);
    contents.fields[std::size_t(i)] = MaskFieldText(mask, *value);
  }
  if (lines.size() < kPolygonFileLines) return refuse(kPolygonFileLines);
  bool ok = false;
  const int count = lines[kPolygonFileLines - 1].trimmed().toInt(&ok);
  // The window's point count takes 3 to 12: another count would show another polygon than the file's.
  if (!ok || count < 3 || count > 12) return refuse(kPolygonFileLines);
  contents.count = count;
  return contents;
}

std::optional<PolygonFileContents> ReadPolygonFile(const QString& fileName, QStringList* linesRead) {
  QStringList lines;
  if (!LoadTextLinesQuiet(fileName, lines)) return std::nullopt;
  int badLine = 0;
  std::optional<PolygonFileContents> contents = ParsePolygonLines(lines, &badLine);
  if (!contents) {
    ShowPlainMessage(
        QStringLiteral("The file %1 could not be loaded: line %2 is not valid. Nothing was changed !")
            .arg(QFileInfo(fileName).fileName())
            .arg(badLine),
        MsgError);
    return std::nullopt;
  }
  if (linesRead) *linesRead = lines;
  return contents;
}

QStringList PolygonFileText(const std::array<double, 24>& values, int count) {
  QStringList lines;
  for (double v : values) lines << StripBlanks(ShortText(v, 15));
  lines << QString::number(count);
  return lines;
}

bool WritePolygonFile(const QString& fileName, const QStringList& lines) {
  if (SaveTextLines(fileName, lines)) return true;
  ShowFileNotSavedMessage(fileName, false);
  return false;
}

}  // namespace kv
