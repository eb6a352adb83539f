// The window "Parallelepipedal product".
#include "algebra/vectors/parallelepipedal_product_window.h"

#include "core/significant_text.h"
#include "core/number_text.h"
#include "core/window_keys.h"

namespace kv {

QPointer<TForm19> Form19;

namespace {

VectorCalculatorRow Row19() {
  VectorCalculatorRow row = NewVectorCalculatorRow(
      kParallelepipedalProductWindow, QStringLiteral("Parallelepipedal product"), 6400, kBoxProductPrintMode,
      {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, false);
  row.frame.statusText.clear();
  row.frame.statusMoments = 0;
  row.resultsCaption = QStringLiteral("Results");
  row.results << VectorResultRow{QStringLiteral("Lbl_Spat"), QStringLiteral("Parallelepipedal product a * (b x c):"), {}};
  row.results << VectorResultRow{QStringLiteral("Lbl_Vol"), QStringLiteral("Volume of parallelepiped:"), {}};
  row.results << VectorResultRow{QStringLiteral("Lbl_Text"), QStringLiteral(""), {}};
  row.alignBeforeReading = true;
  row.selectFirstOnActivation = true;
  row.examples = {QStringList{"1", "2", "-4", "2", "4", "1", "2", "-3", "-1"}, QStringList{"-6", "0", "0", "3", "1", "-1", "-8", "0", "6"}};
  row.compute = [](const VectorInputs& in) {
    const Extended v = BoxProduct(in.v[0], in.v[1], in.v[2]);
    bool anyCoordinate = false;
    for (const Vector3& vector : in.v) anyCoordinate = anyCoordinate || !IsZeroVector(vector);
    // The remark shows only for coplanar vectors that are not all zero; a null text hides it.
    const QString remark = v == 0 && anyCoordinate ? QStringLiteral("Vectors are coplanar") : QString();
    // The product is exact: a small one that is not 0 keeps its significant digits.
    return QStringList{FixedSignificantText(v == 0 ? 0 : v, 3, 8), FixedSignificantText(v < 0 ? -v : v, 3, 8), remark};
  };
  return row;
}

}  // namespace

TForm19::TForm19(QWidget* parent) : VectorCalculatorWindow(Row19(), parent) {}

}  // namespace kv
