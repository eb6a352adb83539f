// Fuzz target of the interest files: any bytes are opened as the annual interest window opens a file;
// what it accepts goes into the date and amount fields with the window's masks, each amount showing the
// file's value to the field's two decimals, and what Save then writes from the fields must open again to
// the same dates and amounts, and save again to the same bytes.
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/number_text.h"
#include "platform/mask_edit.h"
#include "stochastics/extras/interest.h"
#include "stochastics/extras/interest_file.h"

// The platform variable is set before the application object is built, because Qt reads it in that
// constructor; the object is static because the fields are widgets and need it for as long as the
// process runs.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(*argc, *argv);
  return 0;
}

namespace {

const QString kDateMask = QStringLiteral("!90.90;1; ");
const QString kAmountMask = QStringLiteral("#99999,99;1; ");

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Fields {
  QList<kv::MaskEdit*> dates, amounts;
};

// Built at the first call, which comes after LLVMFuzzerInitialize has made the application. The
// same widgets then serve every input, so what one input leaves in them stays until Fill clears
// it.
Fields& TheFields() {
  static Fields fields = [] {
    Fields f;
    for (int k = 0; k < kv::kInterestRows; ++k) {
      f.dates << new kv::MaskEdit;
      f.amounts << new kv::MaskEdit;
    }
    return f;
  }();
  return fields;
}

// As the window fills its fields from the file's lines.
void Fill(const QStringList& lines) {
  Fields& f = TheFields();
  for (int row = 0; row < kv::kInterestRows; ++row) {
    for (kv::MaskEdit* field : {f.dates[row], f.amounts[row]}) {
      // The old mask goes first, so that the empty text is not put through the mask of the
      // previous input.
      field->SetEditMask(QString());
      field->SetText(QString());
    }
    const QString date = lines.value(2 * row).trimmed();
    const QString amount = lines.value(2 * row + 1).trimmed();
    if (!date.isEmpty()) {
      f.dates[row]->SetEditMask(kDateMask);
      f.dates[row]->SetText(date);
    }
    if (!amount.isEmpty()) {
      kv::SetDecimalEditMasks({f.amounts[row]}, kAmountMask);
      f.amounts[row]->SetText(kv::DecimalToLocale(amount));
      kv::AlignFilledMaskEditTexts({f.amounts[row]});
      kv::AlignMaskEditTexts({f.amounts[row]});
    }
  }
}

std::optional<double> Amount(QString text) {
  text.remove(u' ');
  if (text.isEmpty() || text == QString(kv::DecimalSeparatorChar())) return std::nullopt;
  text.replace(u',', u'.');
  bool ok = false;
  const double v = text.toDouble(&ok);
  if (!ok) std::abort();
  return v;
}

bool SameEntries(const QStringList& a, const QStringList& b) {
  for (int i = 0; i < 2 * kv::kInterestRows; ++i) {
    if (i % 2 == 0) {
      // Emptiness is compared as well, so an empty date never equals a filled one, whatever the
      // parser returns for them.
      if (a[i].isEmpty() != b[i].isEmpty() || kv::ParseInterestDate(a[i]) != kv::ParseInterestDate(b[i])) return false;
    } else if (Amount(a[i]) != Amount(b[i])) {
      return false;
    }
  }
  return true;
}

void Save(const QString& path) {
  QStringList dates, amounts;
  for (int row = 0; row < kv::kInterestRows; ++row) {
    dates << TheFields().dates[row]->Text();
    amounts << TheFields().amounts[row]->Text();
  }
  if (!kv::WriteInterestFile(path, dates, amounts)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 100000) return 0;
  static QTemporaryDir dir;
  const QString opened = dir.filePath(QStringLiteral("opened.zin"));
  const QString saved = dir.filePath(QStringLiteral("saved.zin"));
  const QString again = dir.filePath(QStringLiteral("again.zin"));
  {
    // The enclosing block closes the file, and so flushes it, before ReadInterestFile opens it.
    QFile file(opened);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  // Set before the fields are filled, since DecimalToLocale and Amount depend on it; inputs of odd
  // length run with the comma.
  kv::DecimalComma = size % 2;
  const std::optional<QStringList> read = kv::ReadInterestFile(opened);
  if (!read) return 0;
  if (read->size() != 2 * kv::kInterestRows) std::abort();
  Fill(*read);
  for (int row = 0; row < kv::kInterestRows; ++row) {
    const QString amount = (*read)[2 * row + 1];
    if (amount.isEmpty()) continue;
    const std::optional<double> shown = Amount(TheFields().amounts[row]->Text());
    const std::optional<double> file = Amount(amount);
    // Compared as whole hundredths, since 0.29 * 100 comes out just below 29 in a double.
    if (!shown || !file || std::nearbyint(*shown * 100) != std::nearbyint(*file * 100)) std::abort();
  }
  Save(saved);
  const std::optional<QStringList> reopened = kv::ReadInterestFile(saved);
  if (!reopened || !SameEntries(*read, *reopened)) std::abort();
  // Refilled from the saved file, so the second save tests a full round trip and not the texts
  // still in the fields.
  Fill(*reopened);
  Save(again);
  if (FileBytes(saved) != FileBytes(again)) std::abort();
  return 0;
}
