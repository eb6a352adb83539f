#include "algebra/equations/equation_fields.h"

#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "platform/mask_edit.h"

namespace kv {

std::optional<Extended> ReadNumberField(MaskEdit* field) {
  QString text = field->Text();
  text.remove(QLatin1Char(' '));
  bool digit = false;
  for (QChar c : text) digit = digit || c.isDigit();
  if (!digit && !text.contains(QLatin1Char('-')) && !text.contains(QLatin1Char('+'))) return Extended(0);
  if (!NumberFromText(text)) {
    ShowInvalidNumberMessage(text, field);
    return std::nullopt;
  }
  return TextToFloat(text);
}

std::optional<QList<Extended>> ReadNumberFields(const QList<MaskEdit*>& fields) {
  QList<Extended> values;
  for (MaskEdit* field : fields) {
    const std::optional<Extended> v = ReadNumberField(field);
    if (!v) return std::nullopt;
    values << *v;
  }
  return values;
}

}  // namespace kv
