#include "platform/printer.h"

#include <QPrinter>

namespace kv {

QPrinter& SharedPrinter() {
  // Never deleted: destroying a print engine after the application object is gone is not safe.
  static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
  return *printer;
}

}  // namespace kv
