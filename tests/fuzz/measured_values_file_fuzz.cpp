// Fuzz target of the measured values files (".mwd"): any bytes are opened as the measurement windows
// open a file. A refusal shows a message and leaves the window's pairs as they were; what is accepted is
// every pair of the file, each shown in the list line to its six decimals and twelve digits, and what
// Save writes opens again to the same texts and saves again to the same bytes.
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "fuzz_files.h"
#include "stochastics/statistics/measured_values_file.h"
#include "value_lists_fuzz.h"

namespace {

// The list windows show FixedText(value, 6, 12) of each text read.
bool ShowsValue(const QString& text) {
  const std::optional<double> v = kv::NumberFromText(text);
  if (!v) return false;
  const std::optional<double> shown = kv::NumberFromText(kv::FixedText(*v, 6, 12));
  // Half a unit of the twelfth digit, and the few units of the last bit both numbers carry as doubles.
  return shown && std::fabs(*shown - *v) <= 0.5e-6 + std::fabs(*v) * (5e-12 + 1e-15);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  kv::fuzz::CountMessages();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 100000) return 0;
  const QString opened = kv::fuzz::PathOf("opened.mwd");
  const QString saved = kv::fuzz::PathOf("saved.mwd");
  kv::fuzz::WriteBytes(opened, QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
  kv::DecimalComma = size % 2;
  const QStringList beforeX{QStringLiteral("1")}, beforeY{QStringLiteral("2")};
  QStringList x = beforeX, y = beforeY;
  kv::fuzz::ShownMessages() = 0;
  if (!kv::ReadMeasuredValues(opened, x, y)) {
    if (kv::fuzz::ShownMessages() == 0 || x != beforeX || y != beforeY) std::abort();
    return 0;
  }
  if (kv::fuzz::ShownMessages() != 0 || x.size() != y.size()) std::abort();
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
      if (!ShowsValue(text) || *kv::NumberFromText(text) != values[2 * i + side]) std::abort();
    }
  if (!kv::WriteMeasuredValues(saved, x, y)) std::abort();
  const QByteArray first = kv::fuzz::FileBytes(saved);
  QStringList againX, againY;
  if (!kv::ReadMeasuredValues(saved, againX, againY) || againX != x || againY != y) std::abort();
  if (!kv::WriteMeasuredValues(saved, againX, againY) || kv::fuzz::FileBytes(saved) != first) std::abort();
  return 0;
}
