// The window "Discrete distributions - Hypergeometric distribution".
#include "stochastics/distributions/hypergeometric_window.h"

#include <array>

#include "core/messages.h"
#include "core/window_keys.h"
#include "graph2d/graph_state.h"
#include "platform/mask_edit.h"
#include "stochastics/distributions/results_view.h"
#include "stochastics/stochastics_state.h"

namespace kv {

QPointer<TForm29> Form29;

namespace {

const DistributionWindowSpec kHypergeometricSpec = {
    kHypergeometricWindow.windowClass, kHypergeometricWindow.objectName, "Discrete distributions - Hypergeometric distribution",
    " Hypergeometric distribution", kHypergeometricSection, kHypergeometricHelp, 29, "Bars", "&Density",
    "Di&stribution", "Hypergeometric distribution", &HypergeometricGraph, &HypergeometricBarStart};

}  // namespace

TForm29::TForm29(QWidget* parent) : DistributionWindow(kHypergeometricSpec, parent) {
  Ed_Anz = AddInput(0, QStringLiteral("Total number:"), "Ed_Anz");
  Ed_d = AddInput(1, QStringLiteral("Total number of successes:"), "Ed_d");
  Ed_n = AddInput(2, QStringLiteral("Number of selected samples:"), "Ed_n");
  // The frame sets each row's mask when the window is built: one row per mask.
  const auto next = [this](MaskEdit* field) -> QWidget* { return field == Ed_n ? Ed_Anz : nullptr; };
  const struct {
    MaskEdit* field;
    const char* mask;
  } rows[] = {{Ed_Anz, "999;0; "}, {Ed_d, "9999999;0; "}, {Ed_n, "999;0; "}};
  for (const auto& r : rows) {
    NumberFieldRow row;
    row.fields = {r.field};
    row.mask = QString::fromLatin1(r.mask);
    row.next = next;
    AddNumberFields(std::move(row));
  }
}

TForm29::~TForm29() = default;

bool TForm29::ComputeTerms(DistributionTerms& terms, int& lastRow) {
  std::array<int, 3> counts{};
  const std::array<MaskEdit*, 3> fields = {Ed_Anz, Ed_d, Ed_n};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::optional<double> count = ReadDistributionInput(fields[i]);
    if (!count) return false;
    counts[i] = int(*count);
  }
  const int N = counts[0], d = counts[1], n = counts[2];
  if (!(d < N && n < N)) {
    ShowCatalogMessage(48, {}, MsgError);
    return false;
  }
  terms = HypergeometricTerms(N, d, n);
  lastRow = n;
  return true;
}

void TForm29::FillExample() {
  Ed_Anz->SetText(QStringLiteral("12"));
  Ed_d->SetText(QStringLiteral("8"));
  Ed_n->SetText(QStringLiteral("5"));
}

}  // namespace kv
