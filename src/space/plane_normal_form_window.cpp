// The window "Operations with planes in N-Form: one plane n · (r − r1) = 0."
#include "space/plane_normal_form_window.h"

namespace kv {

QPointer<TForm56> Form56;

}  // namespace kv
