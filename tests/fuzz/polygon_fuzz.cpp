// Fuzz target of the polygon files: any bytes are opened as the window "Polygons" opens a polygon file;
// a refused file has its message, an accepted one (a point count of 3 to 12) goes into vertex fields with
// the window's mask, each field shows its line's value to the mask's decimals, and what Save then writes
// from the fields opens again to the same fields and saves to the same bytes.
#include <QStringList>
#include <array>

#include "core/decimal_separator.h"
#include "core/text_files.h"
#include "field_file_fuzz.h"
#include "geometry/polygon_files.h"

namespace {

std::array<double, 24> FieldValues(const QList<kv::MaskEdit*>& fields) {
  std::array<double, 24> values{};
  for (int k = 0; k < 24; ++k) {
    const std::optional<double> v = kv::NumberFromText(fields[k]->Text().trimmed());
    KV_FUZZ_CHECK(v);
    values[std::size_t(k)] = *v;
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  kv::fuzz::StartApplication(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 100000) return 0;
  static const QList<kv::MaskEdit*> fields = kv::fuzz::Fields(24);
  const QString mask = QString::fromLatin1(kv::kPolygonVertexMask);
  kv::DecimalComma = size % 2;
  const QString opened = kv::fuzz::WriteInput("opened.plg", data, size);
  kv::fuzz::TakeMessages();
  QStringList lines;
  const auto contents = kv::ReadPolygonFile(opened, &lines);
  const int messages = kv::fuzz::TakeMessages();
  if (!contents) {
    QStringList readable;
    KV_FUZZ_CHECK(!kv::LoadTextLinesQuiet(opened, readable) || messages == 1);
    return 0;
  }
  KV_FUZZ_CHECK(messages == 0);
  for (int k = 0; k < 24; ++k) {
    const auto read = kv::NumberFromText(lines[k]);
    const auto field = kv::NumberFromText(contents->fields[std::size_t(k)]);
    KV_FUZZ_CHECK(read && field);
    kv::fuzz::CheckRounding(mask, *read, *field);
  }
  // The count is the file's, one the window's point count takes.
  KV_FUZZ_CHECK(contents->count >= 3 && contents->count <= 12 && lines[24].trimmed().toInt() == contents->count);
  kv::fuzz::Fill(fields, QList<QString>(contents->fields.begin(), contents->fields.end()), mask);
  const QString saved = kv::fuzz::Folder() + QStringLiteral("/saved.plg");
  KV_FUZZ_CHECK(kv::WritePolygonFile(saved, kv::PolygonFileText(FieldValues(fields), contents->count)));
  QStringList again;
  const auto reopened = kv::ReadPolygonFile(saved, &again);
  KV_FUZZ_CHECK(reopened && reopened->fields == contents->fields && reopened->count == contents->count);
  kv::fuzz::Fill(fields, QList<QString>(reopened->fields.begin(), reopened->fields.end()), mask);
  const QString resaved = kv::fuzz::Folder() + QStringLiteral("/again.plg");
  KV_FUZZ_CHECK(kv::WritePolygonFile(resaved, kv::PolygonFileText(FieldValues(fields), reopened->count)));
  KV_FUZZ_CHECK(kv::fuzz::Bytes(resaved) == kv::fuzz::Bytes(saved) && kv::fuzz::TakeMessages() == 0);
  return 0;
}
