// Fuzz target of the defined pair files: any bytes are opened as the window "Defined pairs" opens a pair
// file; a refused file has its message, an accepted one goes into the pair fields with the window's
// mask, each field shows its line's value to the mask's decimals, and what Save then writes from the
// fields opens again to the same fields and saves to the same bytes.
#include <QStringList>

#include "core/decimal_separator.h"
#include "core/text_files.h"
#include "field_file_fuzz.h"
#include "stochastics/statistics/defined_pairs.h"

namespace {

QStringList FieldTexts(const QList<kv::MaskEdit*>& fields) {
  QStringList texts;
  for (const kv::MaskEdit* field : fields) texts << field->Text();
  return texts;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  kv::fuzz::StartApplication(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 100000) return 0;
  static const QList<kv::MaskEdit*> fields = kv::fuzz::Fields(kv::kDefinedPairLines);
  const QString mask = QString::fromLatin1(kv::kDefinedPairMask);
  kv::DecimalComma = size % 2;
  const QString opened = kv::fuzz::WriteInput("opened.paa", data, size);
  kv::fuzz::TakeMessages();
  const auto contents = kv::ReadPairFile(opened);
  const int messages = kv::fuzz::TakeMessages();
  if (!contents) {
    KV_FUZZ_CHECK(messages == 1);
    return 0;
  }
  KV_FUZZ_CHECK(messages == 0 && contents->size() == kv::kDefinedPairLines);
  QStringList lines;
  KV_FUZZ_CHECK(kv::LoadTextLinesQuiet(opened, lines));
  for (int k = 0; k < kv::kDefinedPairLines; ++k) {
    if ((*contents)[k].isEmpty()) continue;
    const auto read = kv::NumberFromText(lines.value(k));
    const auto field = kv::NumberFromText((*contents)[k]);
    KV_FUZZ_CHECK(read && field);
    kv::fuzz::CheckRounding(mask, *read, *field);
  }
  kv::fuzz::Fill(fields, *contents, mask);
  const QString saved = kv::fuzz::Folder() + QStringLiteral("/saved.paa");
  KV_FUZZ_CHECK(kv::WritePairFile(saved, FieldTexts(fields)));
  const auto reopened = kv::ReadPairFile(saved);
  KV_FUZZ_CHECK(reopened && *reopened == *contents);
  kv::fuzz::Fill(fields, *reopened, mask);
  const QString resaved = kv::fuzz::Folder() + QStringLiteral("/again.paa");
  KV_FUZZ_CHECK(kv::WritePairFile(resaved, FieldTexts(fields)));
  KV_FUZZ_CHECK(kv::fuzz::Bytes(resaved) == kv::fuzz::Bytes(saved) && kv::fuzz::TakeMessages() == 0);
  return 0;
}
