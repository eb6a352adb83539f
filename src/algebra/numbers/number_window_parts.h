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

// The field's text without the blanks around it read as a whole number; nothing for an empty text or
// one that is no whole number of 32 bits.
std::optional<int> WholeNumberOfField(const MaskEdit* field);

}  // namespace kv
