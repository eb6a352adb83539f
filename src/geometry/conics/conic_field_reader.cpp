#include "geometry/conics/conic_field_reader.h"

#include "core/edit_masks.h"
#include "core/text_files.h"
#include "platform/mask_edit.h"

namespace kv {

bool ReadNeededConicFields(ConicInput& in, std::initializer_list<std::pair<ConicField, MaskEdit*>> fields,
                           const MaskEdit* pointField) {
  for (const ConicField member : ConicFieldsRead(in))
    for (const auto& [field, edit] : fields)
      if (field == member) {
        const std::optional<double> value = ReadFieldNumber(edit);
        if (!value) return false;
        in.fields.*member = *value;
      }
  in.fields.p1xText = StripBlanks(pointField->Text());
  return true;
}

}  // namespace kv
