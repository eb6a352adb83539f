// State of the tool windows that the main window's commands set before they open a window.
#pragma once

#include <QtGlobal>

namespace kv {

// Which drill the written addition and subtraction window runs; exactly one is set by the command
// that opens it.
extern quint8 WrittenAdditionMode;
extern quint8 WrittenSubtractionMode;

}  // namespace kv
