// The page head that the reports of integral results share.
#pragma once

namespace kv {

class TForm21;

// The first band 50 points high with the centred title "Integrals", the heading "QRLabel6" empty, and of
// the heading labels only "QRLabel2" and "QRLabel6" shown.
void IntegralResultsPageHeader(TForm21& form);

}  // namespace kv
