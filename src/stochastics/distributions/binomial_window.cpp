// The window "Discrete distributions - Binomial distribution".
#include "stochastics/distributions/binomial_window.h"

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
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
  Ed_n->SetEditMask(QStringLiteral("999;0; "));
  Ed_x->SetEditMask(QStringLiteral("999;0; "));

  NumberFieldRow whole;
  whole.fields = {Ed_n, Ed_x};
  whole.next = [this](MaskEdit* field) -> QWidget* { return field == Ed_x ? Ed_n : nullptr; };
  AddNumberFields(std::move(whole));
  NumberFieldRow probability;
  probability.fields = {Ed_p};
  probability.mask = kProbabilityMask;
  probability.click = [](MaskEdit* field) {
    AlignMaskEditTexts({field});
    field->selectAll();
  };
  probability.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  AddNumberFields(std::move(probability));
}

TForm26::~TForm26() = default;

void TForm26::StartState() {
  SetDecimalEditMasks({Ed_p}, kProbabilityMask);
  Ed_p->SetText(DecimalComma ? QStringLiteral("0,      ") : QStringLiteral("0.      "));
}

bool TForm26::ComputeTerms(DistributionTerms& terms, int& lastRow) {
  const QString xText = Ed_x->Text().trimmed(), nText = Ed_n->Text().trimmed();
  if (xText.isEmpty() || nText.isEmpty()) {
    ShowCatalogMessage(79, {}, MsgError);
    return false;
  }
  const int x = xText.toInt(), n = nText.toInt();
  if (x > n) {
    if (Ed_x->isEnabled()) Ed_x->setFocus();
    ShowCatalogMessage(80, {}, MsgError);
    return false;
  }
  AlignMaskEditTexts({Ed_p});
  const double p = NumberFromText(Ed_p->Text().trimmed()).value_or(0);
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
