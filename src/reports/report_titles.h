// Page heads that reports share: a centred title, and the head of a report of result lists.
#pragma once

#include <QString>

namespace kv {

class TForm21;

// The label `label` as the report's title, centred on its band; with `bandHeight` above 0 the band
// QRBand1 gets that height first.
void SetCentredReportTitle(TForm21& form, const char* label, const QString& title, int bandHeight = 0);
// The header of a report of result lists: the title on a band 50 high, QRLabel6 emptied, and of the
// header's labels only QRLabel2 and QRLabel6 shown.
void SetResultListReportHeader(TForm21& form, const QString& title);

}  // namespace kv
