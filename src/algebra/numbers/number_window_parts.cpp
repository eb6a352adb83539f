#include "algebra/numbers/number_window_parts.h"

#include <QGroupBox>

#include <limits>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "platform/mask_edit.h"

namespace kv {

MaskEdit* NewWholeNumberField(QWidget* parent, const char* name, const QString& mask, int width) {
  auto* edit = new MaskEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setAlignment(Qt::AlignRight);
  edit->setFixedWidth(width);
  edit->SetEditMask(mask);
  return edit;
}

QGroupBox* NewNamedGroup(QWidget* parent, const char* name, const QString& caption) {
  auto* box = new QGroupBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

QLabel* NewNamedLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

std::optional<int> WholeNumberOfField(MaskEdit* field) {
  if (field->RefusedTyping().isEmpty() && NumberFieldBlank(field)) {
    ShowCatalogMessage(112, {}, MsgError);
    FocusRefusedField(field);
    return std::nullopt;
  }
  const std::optional<qint64> value = ReadFieldWhole(field);
  if (!value) return std::nullopt;
  if (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
    ShowCatalogMessage(112, {}, MsgError);
    FocusRefusedField(field);
    return std::nullopt;
  }
  return int(*value);
}

}  // namespace kv
