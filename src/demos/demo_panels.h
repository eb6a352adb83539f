// Hiding the floating panels of the graph window while a modal dialog is open, and showing them again.
#pragma once

namespace kv {

// false: hides every open panel and returns whether one of them was visible; true: shows every open
// panel (the result means nothing then).
bool ShowDemoPanels(bool show);

}  // namespace kv
