// The window "Discrete distributions - Poisson distribution".
#include "stochastics/distributions/poisson_window.h"

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/window_keys.h"
#include "graph2d/graph_state.h"
#include "platform/mask_edit.h"
#include "reports/report_engine.h"  // SymbolFontText
#include "stochastics/distributions/results_view.h"
#include "stochastics/stochastics_state.h"

namespace kv {

QPointer<TForm28> Form28;

namespace {

const QString kMeanMask = QStringLiteral("9999,99999;1; ");

const DistributionWindowSpec kPoissonSpec = {
    kPoissonWindow.windowClass, kPoissonWindow.objectName, "Discrete distributions - Poisson distribution", " Poisson distribution",
    kPoissonSection, kPoissonHelp, 28, "Bar", "&Density", "Distri&bution", "Poisson distribution",
    &PoissonGraph, &PoissonBarStart};

}  // namespace

TForm28::TForm28(QWidget* parent) : DistributionWindow(kPoissonSpec, parent) {
  Ed_my = AddInput(0, SymbolFontText(QStringLiteral("m")) + QStringLiteral(":"), "Ed_my");
  Ed_x = AddInput(1, QStringLiteral("Number of events x:"), "Ed_x");

  NumberFieldRow mean;
  mean.fields = {Ed_my};
  mean.mask = kMeanMask;
  mean.click = [](MaskEdit* field) {
    AlignMaskEditTexts({field});
    field->selectAll();
  };
  mean.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  AddNumberFields(std::move(mean));
  NumberFieldRow events;
  events.fields = {Ed_x};
  events.mask = QStringLiteral("999;0; ");
  events.next = [this](MaskEdit*) -> QWidget* { return Ed_my; };
  AddNumberFields(std::move(events));
}

TForm28::~TForm28() = default;

void TForm28::StartState() {
  SetDecimalEditMasks({Ed_my}, kMeanMask);
  Ed_my->SetText(DecimalComma ? QStringLiteral("    ,     ") : QStringLiteral("    .     "));
}

bool TForm28::ComputeTerms(DistributionTerms& terms, int& lastRow) {
  const std::optional<double> mean = ReadDistributionInput(Ed_my);
  if (!mean) return false;
  const std::optional<double> events = ReadDistributionInput(Ed_x);
  if (!events) return false;
  AlignMaskEditTexts({Ed_my});
  PoissonX = int(*events);
  PoissonMu = *mean;
  terms = PoissonTerms(PoissonMu, kPoissonGraphLast);
  lastRow = PoissonX;
  return true;
}

bool TForm28::GraphRefused() {
  if (PoissonMu > 200 || PoissonX > 200 || (PoissonMu > 100 && PoissonX > 100)) {
    ShowCatalogMessage(81, {}, MsgError);
    return true;
  }
  return false;
}

void TForm28::FillExample() {
  SetDecimalEditMasks({Ed_my}, kMeanMask);
  Ed_my->SetText(DecimalComma ? QStringLiteral("12,5") : QStringLiteral("12.5"));
  Ed_x->SetText(QStringLiteral("10"));
  AlignMaskEditTextsOrZero({Ed_my});
}

}  // namespace kv
