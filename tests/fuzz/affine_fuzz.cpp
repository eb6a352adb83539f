// Fuzz target of the affine map figure files: any bytes are opened as the window opens a figure file;
// what it accepts goes into number fields with the window's mask, and what Save then writes from those
// fields must open again to the same points and count.
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "algebra/affine_maps.h"
#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "platform/mask_edit.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 100000) return 0;
  static QTemporaryDir dir;
  static const QList<kv::MaskEdit*> edits = [] {
    QList<kv::MaskEdit*> list;
    for (int k = 0; k < 24; ++k) list << new kv::MaskEdit;
    return list;
  }();
  const QString opened = dir.filePath(QStringLiteral("opened.abb"));
  const QString saved = dir.filePath(QStringLiteral("saved.abb"));
  {
    QFile file(opened);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  kv::DecimalComma = size % 2;
  kv::SetDecimalEditMasks(edits, QStringLiteral("#99999,999;1; "));
  QStringList lines;
  if (!kv::LoadTextLinesQuiet(opened, lines)) return 0;
  const auto figure = kv::ParseAffineFile(lines);
  if (!figure) return 0;
  for (int k = 0; k < 24; ++k) edits[k]->SetText(figure->points[std::size_t(k)]);
  kv::AlignMaskEditTexts(edits);
  kv::AlignMaskEditTexts(edits);  // Save lines the fields up once more
  std::array<double, 24> points{};
  for (int k = 0; k < 24; ++k) {
    const std::optional<double> v = kv::NumberFromText(kv::StripBlanks(edits[k]->Text()));
    if (!v) std::abort();
    points[std::size_t(k)] = *v;
  }
  const auto written = kv::AffineFileText(points, figure->count);
  if (!written || !kv::SaveTextLines(saved, *written)) std::abort();
  QStringList again;
  if (!kv::LoadTextLinesQuiet(saved, again)) std::abort();
  const auto reopened = kv::ParseAffineFile(again);
  if (!reopened || reopened->points != figure->points || reopened->count != figure->count) std::abort();
  return 0;
}
