// Fuzz target of the rational function files: any bytes are opened as the window "Rational functions"
// opens a coefficient file; an accepted one goes into the coefficient fields with the window's mask (a
// 0 leaves its field empty), each field shows its line's value to the mask's decimals, and what Save
// then writes from the fields opens again to the same values and saves to the same bytes.
#include <QStringList>
#include <array>

#include "calculus/rational_function.h"
#include "core/decimal_separator.h"
#include "core/text_files.h"
#include "field_file_fuzz.h"

namespace {

QList<QString> FieldTexts(const std::array<double, 12>& values, const QString& mask) {
  QList<QString> texts;
  for (double v : values) texts << (v == 0 ? QString() : kv::MaskFieldText(mask, v));
  return texts;
}

QStringList SavedLines(const QList<kv::MaskEdit*>& fields) {
  std::array<QString, 12> texts;
  for (int k = 0; k < 12; ++k) {
    const QString text = kv::StripBlanks(fields[k]->Text());
    texts[std::size_t(k)] = text == QString(kv::DecimalSeparatorChar()) ? QString() : text;
  }
  const auto lines = kv::RationalFileLines(texts);
  KV_FUZZ_CHECK(lines);
  return *lines;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  kv::fuzz::StartApplication(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 100000) return 0;
  static const QList<kv::MaskEdit*> fields = kv::fuzz::Fields(12);
  const QString mask = QString::fromLatin1(kv::kRationalCoefficientMask);
  kv::DecimalComma = size % 2;
  const QString opened = kv::fuzz::WriteInput("opened.gbr", data, size);
  QStringList lines;
  if (!kv::LoadTextLinesQuiet(opened, lines) || lines.isEmpty()) return 0;
  const auto values = kv::RationalFileValues(lines);
  if (!values) return 0;
  for (int k = 0; k < 12; ++k) {
    const auto read = kv::NumberFromText(lines[k]);
    KV_FUZZ_CHECK(read);
    kv::fuzz::CheckRounding(mask, *read, (*values)[std::size_t(k)]);
  }
  kv::fuzz::Fill(fields, FieldTexts(*values, mask), mask);
  const QStringList written = SavedLines(fields);
  const QString saved = kv::fuzz::Folder() + QStringLiteral("/saved.gbr");
  KV_FUZZ_CHECK(kv::SaveTextLines(saved, written));
  QStringList again;
  KV_FUZZ_CHECK(kv::LoadTextLinesQuiet(saved, again));
  const auto reopened = kv::RationalFileValues(again);
  KV_FUZZ_CHECK(reopened && *reopened == *values);
  kv::fuzz::Fill(fields, FieldTexts(*reopened, mask), mask);
  const QString resaved = kv::fuzz::Folder() + QStringLiteral("/again.gbr");
  KV_FUZZ_CHECK(kv::SaveTextLines(resaved, SavedLines(fields)));
  KV_FUZZ_CHECK(kv::fuzz::Bytes(resaved) == kv::fuzz::Bytes(saved));
  return 0;
}
