// The window "Triple product".
#include "algebra/vectors/triple_product_window.h"

#include "core/number_text.h"
#include "core/window_keys.h"

namespace kv {

QPointer<TForm83> Form83;

namespace {

VectorCalculatorRow Row83() {
  VectorCalculatorRow row = NewVectorCalculatorRow(
      kTripleProductWindow, QStringLiteral("Triple product"), 6600, kTripleProductPrintMode,
      {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, false);
  row.resultsCaption = QStringLiteral("Results");
  row.results << CoordinateResults(QStringLiteral("_1"), QStringLiteral("(a X b) X c   x ="));
  row.results << CoordinateResults(QStringLiteral("_2"), QStringLiteral("(a X c) X b   x ="));
  row.alignBeforeReading = true;
  row.selectFirstOnActivation = false;
  row.examples = {QStringList{"1", "2", "-4", "2", "4", "1", "2", "-3", "-1"}, QStringList{"-1", "-1", "5", "3", "1", "2", "3", "-2", "-1"}};
  row.compute = [](const VectorInputs& in) {
    const ExactVector3 u = TripleProduct(in.v[0], in.v[1], in.v[2]);
    const ExactVector3 w = TripleProduct(in.v[0], in.v[2], in.v[1]);
    return QStringList{ShortText(u[0], 6), ShortText(u[1], 6), ShortText(u[2], 6),
                       ShortText(w[0], 6), ShortText(w[1], 6), ShortText(w[2], 6)};
  };
  return row;
}

}  // namespace

TForm83::TForm83(QWidget* parent) : VectorCalculatorWindow(Row83(), parent) {}

}  // namespace kv
