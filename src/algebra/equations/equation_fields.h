// Reading the number fields of the equation windows, and the button row and field row of the graphing ones.
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "core/types.h"
#include "platform/widget_declarations.h"

namespace kv {

struct NumberFieldRow;

// The field's number: blanks removed; a field without a digit or sign is 0. A text that is no number
// shows the invalid-number message and gives nothing.
std::optional<Extended> ReadNumberField(MaskEdit* field);
// All fields in order; nothing after the message of the first that holds no number.
std::optional<QList<Extended>> ReadNumberFields(const QList<MaskEdit*>& fields);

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
