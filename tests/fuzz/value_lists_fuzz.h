// What the fuzz targets of the statistics files share: the messages the readers show, counted, and the
// list line the windows show for a value text.
#pragma once

#include <QString>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/number_text.h"
#include "core/text_files.h"
#include "platform/message_box.h"

namespace kv::fuzz {

// The number of messages shown since the last reset; every message must have a text.
inline int& ShownMessages() {
  static int count = 0;
  return count;
}

inline void CountMessages() {
  SetMessageBoxHook([](const MessageBoxRequest& request) {
    if (request.text.isEmpty()) std::abort();
    ++ShownMessages();
    return 0;
  });
}

// The list line the window shows for a value text, as its lists put it in: ten places before the
// separator, six after.
inline QString ListLine(const QString& text) {
  bool ok = false;
  QString line = AlignedNumberLine(text, 10, 6, &ok);
  if (ok) return line;
  const std::optional<double> v = NumberFromText(text);
  if (!v) std::abort();
  line = AlignedNumberLine(FixedText(*v, 6), 10, 6, &ok);
  return ok ? line : QString();
}

inline bool ShowsValue(const QString& line, double value) {
  const std::optional<double> shown = NumberFromText(line);
  return shown && std::fabs(*shown - value) <= 0.5e-6 + std::fabs(value) * 1e-15;
}

}  // namespace kv::fuzz
