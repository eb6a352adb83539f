// Text files: line splitting and whole-file writes (the code page conversions are in platform/code_page).
#include "core/text_codec.h"

#include <QFile>
#include <QFileInfo>

namespace kv {

namespace {

QString Owned(QStringView v) { return v.toString(); }
QByteArray Owned(QByteArrayView v) { return v.toByteArray(); }

template <typename Line, typename View>
QList<Line> SplitLines(View text) {
  QList<Line> lines;
  const qsizetype n = text.size();
  qsizetype start = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const auto c = text[i];
    if (c != u'\r' && c != u'\n') continue;
    lines.append(Owned(text.sliced(start, i - start)));
    if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < n) lines.append(Owned(text.sliced(start)));
  return lines;
}

}  // namespace

QStringList SplitTextLines(QStringView text) { return SplitLines<QString>(text); }

QList<QByteArray> SplitByteLines(QByteArrayView bytes) { return SplitLines<QByteArray>(bytes); }

QByteArray EncodeTextLines(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) {
    bytes += line.toUtf8();
    bytes += "\r\n";
  }
  return bytes;
}

bool ReadTextFileBytes(const QString& fileName, QByteArray& bytes) {
  const QFileInfo info(fileName);
  // Devices and pipes are refused along with folders: they may never end.
  if (fileName.isEmpty() || !info.isFile() || info.size() > MaxTextFileSize) return false;
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError || data.size() > MaxTextFileSize || data.contains('\0'))
    return false;
  bytes = std::move(data);
  return true;
}

bool ReadTextFile(const QString& fileName, QStringList& lines) {
  QByteArray bytes;
  if (!ReadTextFileBytes(fileName, bytes)) return false;
  lines = SplitTextLines(DecodeText(bytes));
  return true;
}

QByteArray TextFileBytes(const QStringList& lines) {
  QByteArray bytes = EncodeTextLines(lines);
  // The readers drop one byte order mark, so a first line that begins with U+FEFF gets one before it.
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.prepend("\xEF\xBB\xBF");
  return bytes;
}

bool WriteTextFile(const QString& fileName, const QStringList& lines) {
  return WriteFileAtomically(fileName, TextFileBytes(lines));
}

}  // namespace kv
