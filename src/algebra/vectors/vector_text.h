// The number texts of the vector calculators.
#pragma once

#include <QString>
#include <QList>
#include <algorithm>
#include <optional>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "platform/mask_edit.h"

namespace kv {

// The number a field's text (blanks around it removed) stands for: nothing for a text without a
// digit or one that is no number.
inline std::optional<double> FieldNumber(const QString& text) {
  if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })) return std::nullopt;
  return NumberFromText(text);
}

// A field that holds a sign and no digit. The vector windows leave it as typed and refuse it when they
// calculate; an emptied field shows 0.
inline bool HoldsLoneSign(const MaskEdit* field) {
  const QString text = field->Text();
  return (text.contains(QLatin1Char('-')) || text.contains(QLatin1Char('+'))) &&
         std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// AlignMaskEditTextsOrZero for every field but those holding a lone sign.
inline void AlignVectorFields(const QList<MaskEdit*>& fields) {
  QList<MaskEdit*> aligned;
  for (MaskEdit* field : fields)
    if (field && !HoldsLoneSign(field)) aligned << field;
  AlignMaskEditTextsOrZero(aligned);
}

// The first field holding a lone sign is refused with the invalid-number message; true when one was.
inline bool RefuseLoneSign(const QList<MaskEdit*>& fields) {
  for (MaskEdit* field : fields)
    if (field && HoldsLoneSign(field)) {
      ShowInvalidNumberMessage(field->Text().trimmed(), field);
      return true;
    }
  return false;
}

}  // namespace kv
