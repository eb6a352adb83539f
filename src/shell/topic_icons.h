// The pictures of the topic buttons on the main window's tool bar, drawn by the program itself.
#pragma once

#include <QIcon>

namespace kv {

// The number of topic buttons on the tool bar.
inline constexpr int kTopicButtonCount = 26;

// The icon of the topic button at `buttonIndex` (0 is the leftmost button). It names 24 x 24 and
// 48 x 48 as its sizes and draws each size when it is first asked for. An index outside 0 to 25, or a
// call before the GUI application exists, gives an empty icon.
QIcon TopicIcon(int buttonIndex);

}  // namespace kv
