// The window "Vector projection".
#include "algebra/vectors/vector_projection_window.h"

#include "algebra/vectors/vector_text.h"
#include "core/number_text.h"
#include "core/window_keys.h"

namespace kv {

QPointer<TForm43> Form43;

namespace {

VectorCalculatorRow Row43() {
  VectorCalculatorRow row;
  row.frame.windowClass = kVectorProjectionWindow.ClassName();
  row.frame.objectName = kVectorProjectionWindow.ObjectName();
  row.frame.caption = QStringLiteral("Vector projection");
  row.frame.statusText = QStringLiteral(" Vector projection");
  row.frame.statusMoments = kStatusAtActivation;
  row.frame.helpContext = 6500;
  row.frame.printMode = kProjectionPrintMode;
  row.frame.report = ReportKind::Rep_2;
  row.frame.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"), QStringLiteral("Ed_1"), QStringLiteral("Ed_2"), QStringLiteral("Ed_3"), QStringLiteral("Ed_4"), QStringLiteral("Ed_5"), QStringLiteral("Ed_6")};
  row.heads = {QStringLiteral("b"), QStringLiteral("a")};
  row.factors = false;
  row.resultsCaption = QStringLiteral("Projection ba of b onto a");
  row.results << VectorResultRow{QStringLiteral("Lbl_X"), QStringLiteral("x ="), {}};
  row.results << VectorResultRow{QStringLiteral("Lbl_Y"), QStringLiteral("y ="), {}};
  row.results << VectorResultRow{QStringLiteral("Lbl_Z"), QStringLiteral("z ="), {}};
  row.alignBeforeReading = false;
  row.selectFirstOnActivation = false;
  row.examples = {QStringList{"8", "4", "-1", "2", "1", "-1"}, QStringList{"-4", "1", "2", "2", "0", "-8"}};
  row.compute = [](const VectorInputs& in) {
    const ExactVector3 p = Projection(in.v[0], in.v[1]);
    return QStringList{ShortText(p[0], 6), ShortText(p[1], 6), ShortText(p[2], 6)};
  };
  return row;
}

}  // namespace

TForm43::TForm43(QWidget* parent) : VectorCalculatorWindow(Row43(), parent) {}

}  // namespace kv
