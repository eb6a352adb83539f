#include "space/line_details_view.h"
#include "core/window_keys.h"

namespace kv {

QPointer<TForm180> Form180;

TForm180::TForm180(QWidget* parent)
    : LineDetailsWindow(kLineDetailsView.ClassName(), kLineDetailsView.ObjectName(), parent) {}

}  // namespace kv
