// The question a window asks before values the user typed are replaced (an example, Open, New) or
// dropped (Close), and what its answer lets the window do.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace kv {

class MaskEdit;

// Asks message 144 ("Do you want to save the inputs ?", Yes / No). Yes runs `save`, which says whether
// the values were saved (false when the user cancelled the save dialog or the file could not be
// written). True when the window may go on: No, or Yes and saved; false keeps the values in the window
// (Yes and not saved, or the box left without an answer).
bool AskToSaveTypedValues(const std::function<bool()>& save);

// The same with a question of the window's own (Yes / No).
bool AskToSaveTypedValues(const QString& question, const std::function<bool()>& save);

// For a window without a file to save to, before an example replaces what the user typed: "The example
// replaces the values typed in the window. Do you want to replace them ?" (Yes / No); true for Yes.
bool AskToReplaceTypedValues();

// The same before Close drops what the user typed: "Closing the window drops the values typed in it. Do you
// want to drop them ?" (Yes / No); true for Yes.
bool AskToDropTypedValues();

// The same for values that belong to a file of the window: message 143 ("The file [ name ] was changed.
// Do you want to save it ?"). `save` writes the file.
bool AskToSaveTypedFile(const QString& fileName, const std::function<bool()>& save);

// True when the window's texts `now` hold a value the user typed: a text that is not blank and not what
// `kept` holds in its place (what an example, a file or the start put there). A value only emptied loses
// nothing typed.
bool TypedValuesDiffer(const QStringList& now, const QStringList& kept);

// What a number field's text holds for TypedValuesDiffer: the text without blanks, or the empty text for
// one without a digit or whose digits are all 0 (an emptied field, a zero the window put there).
QString HeldValue(const QString& fieldText);
// HeldValue of each field's text, in the fields' order.
QStringList HeldValues(const QList<MaskEdit*>& fields);

}  // namespace kv
