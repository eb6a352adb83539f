// The window "Triple product".
#include "algebra/vectors/triple_product_window.h"

#include "algebra/vectors/vector_text.h"
#include "core/number_text.h"
#include "core/window_keys.h"

namespace kv {

QPointer<TForm83> Form83;

namespace {

VectorCalculatorRow Row83() {
  VectorCalculatorRow row;
  row.frame.windowClass = kTripleProductWindow.ClassName();
  row.frame.objectName = kTripleProductWindow.ObjectName();
  row.frame.caption = QStringLiteral("Triple product");
  row.frame.statusText = QStringLiteral(" Triple product");
  row.frame.statusMoments = kStatusAtActivation;
  row.frame.helpContext = 6600;
  row.frame.printMode = kTripleProductPrintMode;
  row.frame.report = ReportKind::Rep_2;
  row.frame.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"), QStringLiteral("Ed_1"), QStringLiteral("Ed_2"), QStringLiteral("Ed_3"), QStringLiteral("Ed_4"), QStringLiteral("Ed_5"), QStringLiteral("Ed_6"), QStringLiteral("Ed_9"), QStringLiteral("Ed_10"), QStringLiteral("Ed_11")};
  row.heads = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
  row.factors = false;
  row.resultsCaption = QStringLiteral("Results");
  row.results << VectorResultRow{QStringLiteral("Lbl_X_1"), QStringLiteral("(a X b) X c   x ="), {}};
  row.results << VectorResultRow{QStringLiteral("Lbl_Y_1"), QStringLiteral("y ="), {}};
  row.results << VectorResultRow{QStringLiteral("Lbl_Z_1"), QStringLiteral("z ="), {}};
  row.results << VectorResultRow{QStringLiteral("Lbl_X_2"), QStringLiteral("(a X c) X b   x ="), {}};
  row.results << VectorResultRow{QStringLiteral("Lbl_Y_2"), QStringLiteral("y ="), {}};
  row.results << VectorResultRow{QStringLiteral("Lbl_Z_2"), QStringLiteral("z ="), {}};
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
