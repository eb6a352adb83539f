// What the number windows of the algebra menu share: masked whole-number fields, reading them, and
// group boxes and labels named as the reports read them.
#pragma once

#include <QLabel>
#include <QString>
#include <optional>

#include "platform/widget_declarations.h"

namespace kv {

// A right-aligned masked field named `name`.
MaskEdit* NewWholeNumberField(QWidget* parent, const char* name, const QString& mask, int width = 90);
// A group box named `name`.
QGroupBox* NewNamedGroup(QWidget* parent, const char* name, const QString& caption);
// A label named `name`.
QLabel* NewNamedLabel(QWidget* parent, const char* name, const QString& text = {});

// The field's whole number as the shared reader takes it (ReadFieldWhole). An empty field, or a number
// beyond 32 bits, gives the message "With these input values no integer value is defined !"; every
// refusal puts the focus into the field, and gives nothing.
std::optional<int> WholeNumberOfField(MaskEdit* field);

}  // namespace kv
