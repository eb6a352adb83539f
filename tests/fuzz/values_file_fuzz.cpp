// Fuzz target of the statistics values files (".anf"): any bytes are opened as the statistics window
// opens a file. A refusal shows a message and leaves the window's values as they were; what is accepted
// is every number of the file, each shown in the list to its six decimals, and what Save writes opens
// again to the same texts and saves again to the same bytes.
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
  const QString opened = kv::fuzz::PathOf("opened.anf");
  const QString saved = kv::fuzz::PathOf("saved.anf");
  kv::fuzz::WriteBytes(opened, QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
  kv::DecimalComma = size % 2;
  const QStringList before{QStringLiteral("1"), QStringLiteral("2")};
  QStringList texts = before;
  kv::fuzz::ShownMessages() = 0;
  if (!kv::ReadValuesFile(opened, texts)) {
    if (kv::fuzz::ShownMessages() == 0 || texts != before) std::abort();
    return 0;
  }
  if (kv::fuzz::ShownMessages() != 0) std::abort();
  // Every number line of the file, in order.
  QStringList lines;
  if (!kv::LoadTextLinesQuiet(opened, lines)) std::abort();
  QList<double> values;
  for (const QString& line : lines)
    if (!kv::StripBlanks(line).isEmpty()) values << *kv::NumberFromText(kv::StripBlanks(line));
  if (values.size() != texts.size()) std::abort();
  for (qsizetype i = 0; i < texts.size(); ++i) {
    const std::optional<double> v = kv::NumberFromText(texts[i]);
    if (!v || *v != values[i] || !kv::fuzz::ShowsValue(kv::fuzz::ListLine(texts[i]), *v)) std::abort();
  }
  if (!kv::WriteValuesFile(saved, texts)) std::abort();
  const QByteArray first = kv::fuzz::FileBytes(saved);
  QStringList again;
  if (!kv::ReadValuesFile(saved, again) || again != texts) std::abort();
  if (!kv::WriteValuesFile(saved, again) || kv::fuzz::FileBytes(saved) != first) std::abort();
  return 0;
}
