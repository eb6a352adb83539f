// The preset rows of the plotting windows whose layout items have names of their own.
#include "plotting/plot_preset_rows.h"

#include <utility>

namespace kv {

void RegisterGraphPresetRows(const WindowKey& window, FormLookup current, GraphPresetRows rows,
                             const std::array<QString, 4>& layoutItems) {
  RegisterGraphPresetRows(window, std::move(current), std::move(rows));
  for (LayoutWindowRow row : LayoutWindowRows()) {
    if (row.windowClass != window.ClassName()) continue;
    row.items = layoutItems;
    RegisterLayoutWindow(std::move(row));
    return;
  }
}

}  // namespace kv
