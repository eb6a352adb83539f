// Fuzz target of the polynomial files: any bytes are opened as the window "Polynomial functions" opens a
// polynomial file; a refused file has its message, an accepted one goes into the coefficient fields with
// the window's mask, each field shows its line's value to the mask's decimals, and what Save then writes
// from the fields opens again to the same fields and saves to the same bytes.
#include <QStringList>

#include "analysis/polynomial_files.h"
#include "core/decimal_separator.h"
#include "core/text_files.h"
#include "field_file_fuzz.h"

namespace {

QStringList SavedLines(const QList<kv::MaskEdit*>& fields) {
  kv::PolynomialCoeffs a{}, b{};
  for (int k = 0; k < kv::kPolynomialFileLines; ++k) {
    const QString text = fields[k]->Text().trimmed();
    const std::optional<double> v = text.isEmpty() ? std::optional<double>(0) : kv::NumberFromText(text);
    KV_FUZZ_CHECK(v);
    (k < 9 ? a[std::size_t(k)] : b[std::size_t(k - 9)]) = *v;
  }
  return kv::PolynomialFileText(a, b);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  kv::fuzz::StartApplication(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 100000) return 0;
  static const QList<kv::MaskEdit*> fields = kv::fuzz::Fields(kv::kPolynomialFileLines);
  const QString mask = QString::fromLatin1(kv::kPolynomialCoefficientMask);
  kv::DecimalComma = size % 2;
  const QString opened = kv::fuzz::WriteInput("opened.pnm", data, size);
  const kv::PolynomialFileReading reading = kv::ReadPolynomialFile(opened);
  if (!reading.contents) {
    KV_FUZZ_CHECK(!kv::PolynomialFileMessage(reading.problem, opened).isEmpty());
    return 0;
  }
  const auto& texts = reading.contents->fields;
  for (int k = 0; k < kv::kPolynomialFileLines; ++k) {
    const auto read = kv::NumberFromText(QString(reading.lines[k]).replace(u',', u'.'));
    const auto field = kv::NumberFromText(texts[std::size_t(k)]);
    KV_FUZZ_CHECK(read && field);
    kv::fuzz::CheckRounding(mask, *read, *field);
  }
  kv::fuzz::Fill(fields, QList<QString>(texts.begin(), texts.end()), mask);
  const QString saved = kv::fuzz::Folder() + QStringLiteral("/saved.pnm");
  KV_FUZZ_CHECK(kv::WritePolynomialFile(saved, SavedLines(fields)));
  const kv::PolynomialFileReading again = kv::ReadPolynomialFile(saved);
  KV_FUZZ_CHECK(again.contents && again.contents->fields == texts);
  kv::fuzz::Fill(fields, QList<QString>(texts.begin(), texts.end()), mask);
  const QString resaved = kv::fuzz::Folder() + QStringLiteral("/again.pnm");
  KV_FUZZ_CHECK(kv::WritePolynomialFile(resaved, SavedLines(fields)));
  KV_FUZZ_CHECK(kv::fuzz::Bytes(resaved) == kv::fuzz::Bytes(saved));
  return 0;
}
