#include "space/first_line_details_view.h"
#include "core/window_keys.h"

namespace kv {

QPointer<TForm243> Form243;

TForm243::TForm243(QWidget* parent)
    : LineDetailsWindow(kFirstLineDetailsView.ClassName(), kFirstLineDetailsView.ObjectName(), parent) {}

}  // namespace kv
