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
#include "platform/message_box.h"
#include "stochastics/statistics/value_files.h"

namespace {

int messages = 0;

// The list line the window shows for a value text, as its lists put it in.
QString ListLine(const QString& text) {
  bool ok = false;
  QString line = kv::AlignedNumberLine(text, 10, 6, &ok);
  if (ok) return line;
  const std::optional<double> v = kv::NumberFromText(text);
  if (!v) std::abort();
  line = kv::AlignedNumberLine(kv::FixedText(*v, 6), 10, 6, &ok);
  return ok ? line : QString();
}

bool ShowsValue(const QString& line, double value) {
  const std::optional<double> shown = kv::NumberFromText(line);
  return shown && std::fabs(*shown - value) <= 0.5e-6 + std::fabs(value) * 1e-15;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  kv::SetMessageBoxHook([](const kv::MessageBoxRequest& request) {
    if (request.text.isEmpty()) std::abort();
    ++messages;
    return 0;
  });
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
  messages = 0;
  if (!kv::ReadRegressionFile(opened, x, y)) {
    if (messages == 0 || x != beforeX || y != beforeY) std::abort();
    return 0;
  }
  if (messages != 0 || x.size() != y.size() || x.size() > kv::kMostMeasuredValues) std::abort();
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
      if (!v || *v != values[2 * i + side] || !ShowsValue(ListLine(text), *v)) std::abort();
    }
  if (!kv::WriteRegressionFile(saved, x, y)) std::abort();
  const QByteArray first = kv::fuzz::FileBytes(saved);
  QStringList againX, againY;
  if (!kv::ReadRegressionFile(saved, againX, againY) || againX != x || againY != y) std::abort();
  if (!kv::WriteRegressionFile(saved, againX, againY) || kv::fuzz::FileBytes(saved) != first) std::abort();
  return 0;
}
