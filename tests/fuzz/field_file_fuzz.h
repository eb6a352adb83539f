// What the fuzz targets of the files that fill masked number fields share: the application, the bytes
// as a file, a count of the messages shown, and number fields filled as a window's Open fills them.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "core/edit_masks.h"
#include "core/number_text.h"
#include "platform/mask_edit.h"
#include "platform/message_box.h"

// A property of the target that must hold; its failure names itself before the fuzzer records the input.
#define KV_FUZZ_CHECK(condition)                                                                   \
  do {                                                                                             \
    if (!(condition)) {                                                                            \
      std::fprintf(stderr, "property failed at %s:%d: %s\n", __FILE__, __LINE__, #condition);     \
      std::abort();                                                                                \
    }                                                                                              \
  } while (false)

namespace kv::fuzz {

inline void StartApplication(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(*argc, *argv);
}

// Messages shown since the last call.
inline int TakeMessages() {
  static int count = 0;
  static const bool hooked = [] {
    SetMessageBoxHook([](const MessageBoxRequest&) {
      ++count;
      return int(MrOk);
    });
    return true;
  }();
  (void)hooked;
  const int taken = count;
  count = 0;
  return taken;
}

inline QString Folder() {
  static QTemporaryDir dir;
  return dir.path();
}

inline QString WriteInput(const char* name, const std::uint8_t* data, std::size_t size) {
  const QString path = Folder() + u'/' + QLatin1StringView(name);
  QFile file(path);
  KV_FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(reinterpret_cast<const char*>(data), qint64(size));
  return path;
}

inline QByteArray Bytes(const QString& path) {
  QFile file(path);
  KV_FUZZ_CHECK(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

inline QList<MaskEdit*> Fields(int count) {
  QList<MaskEdit*> fields;
  for (int k = 0; k < count; ++k) fields << new MaskEdit;
  return fields;
}

// Puts each text into its field with `mask` as Open does (an empty text leaves its field empty and
// without a mask), then aligns them twice (Save aligns again).
// A text refused by its field, or a field that then shows another value than the text to the mask's
// decimals, is a fault.
inline void Fill(const QList<MaskEdit*>& fields, const QList<QString>& texts, const QString& mask) {
  for (qsizetype k = 0; k < fields.size(); ++k) {
    fields[k]->SetEditMask(QString());
    fields[k]->SetText(QString());
    if (texts.value(k).isEmpty()) continue;
    SetDecimalEditMasks({fields[k]}, mask);
    KV_FUZZ_CHECK(fields[k]->SetText(texts[k]));
  }
  AlignMaskEditTexts(fields);
  AlignMaskEditTexts(fields);
  for (qsizetype k = 0; k < fields.size(); ++k) {
    if (texts.value(k).isEmpty()) continue;
    const std::optional<double> put = NumberFromText(texts[k]);
    const std::optional<double> shown = NumberFromText(fields[k]->Text());
    KV_FUZZ_CHECK(put && shown && MaskFieldValue(mask, *put) == shown);
  }
}

// The field value of a line's number lies within half a unit of the mask's last place of it.
inline void CheckRounding(const QString& mask, double read, double field) {
  const QString places = mask.section(u';', 0, 0);
  const qsizetype separator = std::max(places.indexOf(u','), places.indexOf(u'.'));
  const int decimals = separator < 0 ? 0 : int(places.size() - separator - 1);
  KV_FUZZ_CHECK(std::fabs(read - field) <= 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + 1e-9 * std::fabs(read));
}

}  // namespace kv::fuzz
