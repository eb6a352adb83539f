// The preset rows of the plotting windows whose four layout items have names of their own.
#pragma once

#include <QString>
#include <array>

#include "frames/graph_preset_rows.h"

namespace kv {

// The window's rows as RegisterGraphPresetRows makes them, its layout row naming `layoutItems`.
void RegisterGraphPresetRows(const WindowKey& window, FormLookup current, GraphPresetRows rows,
                             const std::array<QString, 4>& layoutItems);

}  // namespace kv
