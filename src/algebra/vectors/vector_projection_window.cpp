// The window "Vector projection".
#include "algebra/vectors/vector_projection_window.h"

#include "core/number_text.h"
#include "core/window_keys.h"

namespace kv {

// Turns null by itself when the window is destroyed, like any QPointer.
QPointer<TForm43> Form43;

namespace {

// The columns run b, then a, so v[0] is the vector projected and v[1] the direction. Swapping the
// heads alone would project the wrong vector.
VectorCalculatorRow Row43() {
  VectorCalculatorRow row = NewVectorCalculatorRow(
      kVectorProjectionWindow, QStringLiteral("Vector projection"), 6500, kProjectionPrintMode,
      {QStringLiteral("b"), QStringLiteral("a")}, false);
  row.resultsCaption = QStringLiteral("Projection ba of b onto a");
  row.results << CoordinateResults();
  row.alignBeforeReading = false;
  row.selectFirstOnActivation = false;
  row.examples = {QStringList{"8", "4", "-1", "2", "1", "-1"}, QStringList{"-4", "1", "2", "2", "0", "-8"}};
  row.compute = [](const VectorInputs& in) {
    // In the first example b · a = 21 and a · a = 6, so the factor 3.5 gives (7, 3.5, -3.5).
    const ExactVector3 p = Projection(in.v[0], in.v[1]);
    return QStringList{ShortText(p[0], 6), ShortText(p[1], 6), ShortText(p[2], 6)};
  };
  return row;
}

}  // namespace

TForm43::TForm43(QWidget* parent) : VectorCalculatorWindow(Row43(), parent) {}

}  // namespace kv
