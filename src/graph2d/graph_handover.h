// Handing a topic window's values over to the graph window: the modal show and the clean-up that follows
// it, also when the show throws.
#pragma once

#include <functional>

namespace kv {

// Shows the graph window modally; `cleanUp` runs afterwards, also when the show throws.
void ShowGraphWindowModally(const std::function<void()>& cleanUp);

// The graph hand-over of a window: `rule` sets EqualScaling, `fill` the hand-over state, then the graph
// window runs modally and `clearFlags` frees and clears what was handed over, also when the show throws.
void HandOverToGraph(const std::function<void()>& rule, const std::function<void()>& fill,
                     const std::function<void()>& clearFlags);

}  // namespace kv
