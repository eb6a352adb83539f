/*
 * Keeps the one step table, created and enrolled on the first call.
 */
#include "objects2d/mouse/grip_drag_slots.h"

#include "core/shared_state.h"

namespace kv {

GripDragSteps& GripDrag() {
  static GripDragSteps steps;
  static const bool enrolled = EnrolTable(steps);
  (void)enrolled;
  return steps;
}

}  // namespace kv
