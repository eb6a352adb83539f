// The window "Discrete distributions - Binomial distribution".
#include "stochastics/distributions/binomial_window.h"

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/window_keys.h"
#include "graph2d/graph_state.h"
#include "platform/mask_edit.h"
#include "stochastics/distributions/results_view.h"
#include "stochastics/stochastics_state.h"

namespace kv {

QPointer<TForm26> Form26;

namespace {

const QString kProbabilityMask = QStringLiteral("\\0,999999;1; ");

const DistributionWindowSpec kBinomialSpec = {
    kBinomialWindow.windowClass, kBinomialWindow.objectName, "Discrete distributions - Binomial distribution", " Binomial distribution",
    kBinomialSection, kBinomialHelp, 27, "Bars", "&Density", "Di&stribution", nullptr, &BinomialGraph,
    &BinomialBarStart};

}  // namespace

TForm26::TForm26(QWidget* parent) : DistributionWindow(kBinomialSpec, parent) {
  Ed_n = AddInput(0, QStringLiteral("Number of tests n:"), "Ed_n");
  Ed_p = AddInput(1, QStringLiteral("Probability p:"), "Ed_p");
  Ed_x = AddInput(2, QStringLiteral("Number of events x:"), "Ed_x");

  NumberFieldRow whole;
  whole.fields = {Ed_n, Ed_x};
  whole.mask = QStringLiteral("999;0; ");
  whole.next = [this](MaskEdit* field) -> QWidget* { return field == Ed_x ? Ed_n : nullptr; };
  AddNumberFields(std::move(whole));
  NumberFieldRow probability;
  probability.fields = {Ed_p};
  probability.mask = kProbabilityMask;
  // An emptied p keeps its blank places, so that the calculation refuses it instead of reading 0.
  probability.click = [](MaskEdit* field) {
    if (!ProbabilityFieldBlank(field)) AlignMaskEditTexts({field});
    field->selectAll();
  };
  probability.leave = [](MaskEdit* field) {
    if (!ProbabilityFieldBlank(field)) AlignMaskEditTexts({field});
  };
  AddNumberFields(std::move(probability));
}

TForm26::~TForm26() = default;

void TForm26::StartState() {
  SetDecimalEditMasks({Ed_p}, kProbabilityMask);
  Ed_p->SetText(DecimalComma ? QStringLiteral("0,      ") : QStringLiteral("0.      "));
}

bool TForm26::ComputeTerms(DistributionTerms& terms, int& lastRow) {
  const std::optional<double> nValue = ReadDistributionInput(Ed_n);
  if (!nValue) return false;
  const std::optional<double> xValue = ReadDistributionInput(Ed_x);
  if (!xValue) return false;
  const int x = int(*xValue), n = int(*nValue);
  if (x > n) {
    if (Ed_x->isEnabled()) Ed_x->setFocus();
    ShowCatalogMessage(80, {}, MsgError);
    return false;
  }
  const std::optional<double> pValue = ReadDistributionInput(Ed_p);
  if (!pValue) return false;
  AlignMaskEditTexts({Ed_p});
  const double p = *pValue;
  readP_ = p;
  terms = BinomialTerms(n, p);
  lastRow = x;
  return true;
}

void TForm26::FillExample() {
  SetDecimalEditMasks({Ed_p}, kProbabilityMask);
  Ed_n->SetText(QStringLiteral("12"));
  Ed_x->SetText(QStringLiteral("3"));
  Ed_p->SetText(DecimalComma ? QStringLiteral("0,2") : QStringLiteral("0.2"));
  AlignMaskEditTextsOrZero({Ed_p});
}

}  // namespace kv
