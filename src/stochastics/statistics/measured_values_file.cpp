#include "stochastics/statistics/measured_values_file.h"

#include <QDir>

#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "platform/atomic_write.h"

namespace kv {

bool ReadMeasuredValues(const QString& fileName, QStringList& x, QStringList& y) {
  QStringList lines;
  if (!LoadTextLines(fileName, lines)) return false;
  QStringList readX;
  QStringList readY;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QStringList fields = lines[i].split(u' ', Qt::SkipEmptyParts);
    if (fields.isEmpty()) continue;
    if (fields.size() < 2 || !NumberFromText(fields[0]) || !NumberFromText(fields[1])) {
      ShowPlainMessage(CatalogueTemplate(78) + QStringLiteral("\nLine ") + IntegerText(i + 1),
                       MsgError);
      return false;
    }
    readX.append(DecimalToLocale(fields[0]));
    readY.append(DecimalToLocale(fields[1]));
  }
  x = readX;
  y = readY;
  return true;
}

QString FileNotWrittenText(const QString& fileName) {
  QString text = QStringLiteral("The file %1 could not be written.").arg(QDir::toNativeSeparators(fileName));
  if (const QString reason = LastWriteFailureReason(fileName); !reason.isEmpty()) text += QStringLiteral("\nReason: ") + reason;
  return text;
}

bool WriteMeasuredValues(const QString& fileName, const QStringList& x, const QStringList& y) {
  if (x.size() == y.size() && SaveColumnLists4(fileName, {x, y})) return true;
  ShowPlainMessage(FileNotWrittenText(fileName), MsgError);
  return false;
}

}  // namespace kv
