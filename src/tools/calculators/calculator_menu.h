// The menu bar the pocket and complex calculators share.
#pragma once

#include <functional>

#include "platform/widget_declarations.h"

namespace kv {

// The menu bar of `window`, set on `root`: "&Print" with "Copy to clipboard" and "Print window", "&Help"
// running `help`, and "&Close".
QMenuBar* AddCalculatorMenuBar(QWidget* window, QVBoxLayout* root, std::function<void()> help);

}  // namespace kv
