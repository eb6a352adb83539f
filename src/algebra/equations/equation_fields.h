// Reading the number fields of the equation windows, and the button row and field row of the graphing ones.
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "core/edit_masks.h"
#include "core/types.h"
#include "platform/widget_declarations.h"

namespace kv {

struct NumberFieldRow;

// The hint "An empty field counts as 0." for beside fields read with BlankField::Zero.
QLabel* NewEmptyFieldHint(QWidget* parent);

// The buttons of the graphing equation windows.
struct GraphCalculateButtons {
  QPushButton* graph = nullptr;
  QPushButton* calculate = nullptr;
};
// A new button row at the foot of `root`: "&Graph" (Btn_Graph) and "&Calculate" (Btn_Berechnen) at the left,
// `close` at the right; the tab order runs through `fields` in order, then to Graph.
GraphCalculateButtons AddGraphCalculateRow(QWidget* window, QBoxLayout* root, QPushButton* close,
                                           const QList<MaskEdit*>& fields, std::function<void()> calculate,
                                           std::function<void()> graph);
// The row of those windows' fields: each is aligned when left, and Enter in `last` goes back to `first`.
NumberFieldRow AlignedEquationFields(const QList<MaskEdit*>& fields, const QString& mask, MaskEdit* last,
                                     MaskEdit* first);

}  // namespace kv
