// The window "Vector product".
#include "algebra/vectors/vector_product_window.h"

#include "core/number_text.h"
#include "core/window_keys.h"

namespace kv {

// A QPointer, so the variable turns null by itself once the window is destroyed.
QPointer<TForm38> Form38;

namespace {

// The entries of `results` and the texts that `compute` returns are matched by position: x, y, z,
// area, angle. A result added, removed or moved in one list needs the same change in the other.
VectorCalculatorRow Row38() {
  VectorCalculatorRow row = NewVectorCalculatorRow(
      kVectorProductWindow, QStringLiteral("Vector product"), 6200, kVectorProductPrintMode,
      {QStringLiteral("a"), QStringLiteral("b")}, false);
  row.resultsCaption = QStringLiteral("a X b");
  row.results << CoordinateResults();
  row.results << VectorResultRow{QStringLiteral("Lbl_A"), QStringLiteral("Area of the parallelogram A ="), {}};
  row.results << VectorResultRow{QStringLiteral("Lbl_Winkel"), QStringLiteral("Angle between a and b ="), {}};
  row.alignBeforeReading = true;
  row.selectFirstOnActivation = true;
  row.examples = {QStringList{"8", "4", "-1", "2", "-2", "-1"}, QStringList{"-4", "1", "2", "2", "0", "-8"}};
  row.compute = [](const VectorInputs& in) {
    // The first example gives a × b = (-6, 6, -24). The area is its length, √648 = 25.4558, and
    // with a · b = 9 the angle is about 70.53°.
    const ExactVector3 c = CrossProduct(in.v[0], in.v[1]);
    return QStringList{ShortText(c[0], 6), ShortText(c[1], 6), ShortText(c[2], 6),
                       ShortText(Length(c), 6) + QStringLiteral(" SU"),
                       AngleDegreesText(in.v[0], in.v[1]) + QStringLiteral(" °")};
  };
  return row;
}

}  // namespace

TForm38::TForm38(QWidget* parent) : VectorCalculatorWindow(Row38(), parent) {}

}  // namespace kv
