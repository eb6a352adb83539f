/*
 * Runs the callbacks of a hand-over in order, so that once the rule has returned the clean-up runs
 * exactly once, whichever later step throws.
 */
#include "graph2d/graph_handover.h"

#include "core/window_helpers.h"
#include "graph2d/graph_window.h"

namespace kv {

void ShowGraphWindowModally(const std::function<void()>& cleanUp) {
  try {
    CreateFormOnce(Form2);
    ShowForm(Form2, 1);
  } catch (...) {
    if (cleanUp) cleanUp();
    throw;
  }
  if (cleanUp) cleanUp();
}

void HandOverToGraph(const std::function<void()>& rule, const std::function<void()>& fill,
                     const std::function<void()>& clearFlags) {
  if (rule) rule();
  try {
    if (fill) fill();
  } catch (...) {
    if (clearFlags) clearFlags();
    throw;
  }
  // Stays outside the try block: this call runs clearFlags itself, which would otherwise run
  // twice.
  ShowGraphWindowModally(clearFlags);
}

}  // namespace kv
