// Reading the number fields of the two conic windows that a run needs.
#pragma once

#include <initializer_list>
#include <utility>

#include "geometry/conics/conic_sections.h"
#include "platform/widget_declarations.h"

namespace kv {

// The fields a run needs (ConicFieldsRead) read from their edits into in.fields, and the text of the
// point field; false at the first field that holds no number (it has the message and the focus).
bool ReadNeededConicFields(ConicInput& in, std::initializer_list<std::pair<ConicField, MaskEdit*>> fields,
                           const MaskEdit* pointField);

}  // namespace kv
