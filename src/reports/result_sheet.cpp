/*
 * Prepares the labels of a result sheet on a TForm21 and turns the captions of result labels into
 * printable text. A caption still equal to its label's design name counts as no result and becomes
 * an empty text.
 */
#include "reports/result_sheet.h"

#include <QLabel>
#include <iterator>

#include "reports/table_reports.h"

namespace kv {

const QStringList& SheetResetList() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // between calls.
  static const QStringList names = [] {
    static constexpr int kNumbers[] = {
        74,  75,  17,  18,  19,  90,  94,  58,  59,  20,  22,  51,  101, 66,  67,  68,  69,  70,
        71,  72,  73,  11,  87,  26,  27,  28,  91,  95,  12,  98,  41,  42,  43,  77,  78,  79,
        83,  13,  29,  36,  37,  92,  96,  15,  99,  44,  45,  46,  84,  80,  81,  82,  14,  89,
        38,  39,  40,  93,  97,  16,  100, 47,  48,  49,  52,  53,  54,  76,  55,  56,  57,  60,
        61,  62,  63,  64,  65,  85,  86,  102, 103, 104, 88,  105, 106, 107, 108, 109, 110, 111,
        112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 24};
    QStringList list;
    list.reserve(qsizetype(std::size(kNumbers)));
    for (const int n : kNumbers) list << QStringLiteral("QRLabel%1").arg(n);
    return list;
  }();
  return names;
}

void ResetSheetBand(TForm21& form) { form.SetLabelsEnabled(SheetResetList(), false); }

void BeginSheet(TForm21& form, const QString& title) {
  if (ReportItem* label = form.Label(QString::fromLatin1(kSheetTitleLabel))) {
    label->alignment = ReportAlignment::Center;
    label->caption = title;
  }
}

bool IsNotYetComputed(const QString& caption, const QString& designName) {
  // Case is ignored: the caption "label12" matches the design name "Label12".
  return caption.compare(designName, Qt::CaseInsensitive) == 0;
}

QString ResultText(const QString& caption, const QString& designName) {
  return IsNotYetComputed(caption, designName) ? QString() : caption;
}

QString ResultText(const QLabel* label, const QString& designName) {
  // A null label gives the same empty text as a result not yet computed.
  return label ? ResultText(label->text(), designName) : QString();
}

}  // namespace kv
