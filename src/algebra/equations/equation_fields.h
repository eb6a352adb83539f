// Reading the number fields of the equation windows.
#pragma once

#include <QList>
#include <optional>

#include "core/types.h"

namespace kv {

class MaskEdit;

// The field's number: blanks removed; a field without a digit or sign is 0. A text that is no number
// shows the invalid-number message and gives nothing.
std::optional<Extended> ReadNumberField(MaskEdit* field);
// All fields in order; nothing after the message of the first that holds no number.
std::optional<QList<Extended>> ReadNumberFields(const QList<MaskEdit*>& fields);

}  // namespace kv
