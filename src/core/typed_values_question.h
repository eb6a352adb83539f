// The question a window asks before values the user typed are replaced (an example, Open, New) or
// dropped (Close), and what its answer lets the window do.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace kv {

// Asks message 144 ("Do you want to save the inputs ?", Yes / No). Yes runs `save`, which says whether
// the values were saved (false when the user cancelled the save dialog or the file could not be
// written). True when the window may go on: No, or Yes and saved; false keeps the values in the window
// (Yes and not saved, or the box left without an answer).
bool AskToSaveTypedValues(const std::function<bool()>& save);

// The same with a question of the window's own (Yes / No).
bool AskToSaveTypedValues(const QString& question, const std::function<bool()>& save);

// The same for values that belong to a file of the window: message 143 ("The file [ name ] was changed.
// Do you want to save it ?"). `save` writes the file.
bool AskToSaveTypedFile(const QString& fileName, const std::function<bool()>& save);

// True when the window's texts `now` are no longer `kept`, what an example, a file or the start put into
// it: a text differs (a blank text and a missing one count alike). Blank texts only are nothing to lose.
bool TypedValuesDiffer(const QStringList& now, const QStringList& kept);

}  // namespace kv
