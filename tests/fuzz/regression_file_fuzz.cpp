// Fuzz target of the regression files (".rgf"): any bytes are opened as the regression window opens a
// file. A refusal shows a message and leaves the window's pairs as they were; what is accepted is every
// pair of the file, each value shown in its list to its six decimals, and what Save writes opens again
// to the same texts and saves again to the same bytes.
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "fuzz_files.h"
#include "stochastics/statistics/value_files.h"
#include "value_lists_fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  kv::fuzz::CountMessages();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 100000) return 0;
  const QString opened = kv::fuzz::PathOf("opened.rgf");
  const QString saved = kv::fuzz::PathOf("saved.rgf");
  kv::fuzz::WriteBytes(opened, QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
  kv::DecimalComma = size % 2;
  const QStringList beforeX{QStringLiteral("1")}, beforeY{QStringLiteral("2"), QStringLiteral("3")};
  QStringList x = beforeX, y = beforeY;
  kv::fuzz::ShownMessages() = 0;
  if (!kv::ReadRegressionFile(opened, x, y)) {
    if (kv::fuzz::ShownMessages() == 0 || x != beforeX || y != beforeY) std::abort();
    return 0;
  }
  if (kv::fuzz::ShownMessages() != 0 || x.size() != y.size() || x.size() > kv::kMostMeasuredValues) std::abort();
  // Every pair line of the file, in order: its first two fields.
  QStringList lines;
  if (!kv::LoadTextLinesQuiet(opened, lines)) std::abort();
  QList<double> values;
  for (const QString& line : lines) {
    const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
    if (fields.isEmpty()) continue;
    values << *kv::NumberFromText(fields[0]) << *kv::NumberFromText(fields[1]);
  }
  if (values.size() != 2 * x.size()) std::abort();
  for (qsizetype i = 0; i < x.size(); ++i)
    for (int side = 0; side < 2; ++side) {
      const QString& text = side == 0 ? x[i] : y[i];
      const std::optional<double> v = kv::NumberFromText(text);
      if (!v || *v != values[2 * i + side] || !kv::fuzz::ShowsValue(kv::fuzz::ListLine(text), *v)) std::abort();
    }
  if (!kv::WriteRegressionFile(saved, x, y)) std::abort();
  const QByteArray first = kv::fuzz::FileBytes(saved);
  QStringList againX, againY;
  if (!kv::ReadRegressionFile(saved, againX, againY) || againX != x || againY != y) std::abort();
  if (!kv::WriteRegressionFile(saved, againX, againY) || kv::fuzz::FileBytes(saved) != first) std::abort();
  return 0;
}
