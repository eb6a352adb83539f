// The message of a save that failed, naming the file and why.
#pragma once

#include <QString>

namespace kv {

// Message 187 for a save of `fileName` that failed ("Error while saving file ..."; `saving` false: "writing"):
// the file on a line of its own, then why, where the program's whole-file write says it.
void ShowFileNotSavedMessage(const QString& fileName, bool saving = true);

}  // namespace kv
