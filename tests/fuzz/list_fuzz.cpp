// Fuzz target of the text list files: the first part of the input is a list file, the rest the lines
// appended to it; the file must then read as its old lines followed by the appended ones as written.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "core/decimal_separator.h"
#include "core/text_codec.h"
#include "core/text_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > 100000) return 0;
  static QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("list.txt"));
  kv::DecimalComma = true;  // no comma becomes a point, so every line reads as it stands
  // The first byte tells how much of the rest is the file.
  const QByteArrayView input(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);
  const qsizetype split = input.size() * data[0] / 255;
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(input.first(split).data(), split);
  }
  QStringList before;
  if (!kv::LoadTextLinesQuiet(path, before)) return 0;  // no text file: nothing to append to
  // The appended texts are lines as an entry field gives them: no line break and no zero character.
  QStringList texts;
  for (const QString& text : kv::SplitTextLines(kv::DecodeText(input.sliced(split))))
    if (!text.contains(QChar(0))) texts << text;
  if (!kv::AppendTextLines(path, texts)) std::abort();
  QStringList after;
  if (!kv::LoadTextLinesQuiet(path, after) || after != before + texts) std::abort();
  return 0;
}
