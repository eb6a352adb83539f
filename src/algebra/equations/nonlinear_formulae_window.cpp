// The window "Formulae for non linear equation systems".
#include "algebra/equations/nonlinear_formulae_window.h"

namespace kv {

QPointer<TForm236> Form236;

}  // namespace kv
