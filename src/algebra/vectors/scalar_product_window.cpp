// The window "Scalar product".
#include "algebra/vectors/scalar_product_window.h"

#include "core/number_text.h"
#include "core/window_keys.h"

namespace kv {

QPointer<TForm18> Form18;

namespace {

VectorCalculatorRow Row18() {
  VectorCalculatorRow row = NewVectorCalculatorRow(
      kScalarProductWindow, QStringLiteral("Scalar product"), 6300, kScalarProductPrintMode,
      {QStringLiteral("a"), QStringLiteral("b")}, true);
  row.resultsCaption = QStringLiteral("Results");
  row.results << VectorResultRow{QStringLiteral("Lbl_Erg_Skalar"), QStringLiteral("Scalar product (λ1·a)·(λ2·b) ="), {}};
  row.results << VectorResultRow{QStringLiteral("Lbl_Erg_Laeng_Vek_1"), QStringLiteral("Length of λ1·a ="), {}};
  row.results << VectorResultRow{QStringLiteral("Lbl_Erg_Laeng_Vek_2"), QStringLiteral("Length of λ2·b ="), {}};
  row.results << VectorResultRow{QStringLiteral("Lbl_Erg_Winkel"), QStringLiteral("Angle between the vectors ="), {}};
  row.alignBeforeReading = true;
  row.selectFirstOnActivation = false;
  row.examples = {QStringList{"-4", "1", "4", "-2", "-3", "5", "1", "1"}, QStringList{"2", "-1", "1", "2", "-6", "1", "1", "1"}};
  row.compute = [](const VectorInputs& in) {
    const ScalarProductResult r = ScalarProduct(in.lambda1, in.v[0], in.lambda2, in.v[1]);
    return QStringList{ShortText(r.product, 4), ShortText(r.length1, 4), ShortText(r.length2, 4),
                       r.angleText + QStringLiteral(" °")};
  };
  return row;
}

}  // namespace

TForm18::TForm18(QWidget* parent) : VectorCalculatorWindow(Row18(), parent) {}

}  // namespace kv
