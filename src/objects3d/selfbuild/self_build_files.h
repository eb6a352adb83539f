// The self-build files: "*.sbf" holds one line per straight line (" x1 y1 z1 x2 y2 z2 "), "*.sbp" one
// per point (" x y z "), each value in the locale's notation, lines ended by CR LF. Reading checks the
// whole file before anything is taken; writing replaces the file only when it is complete.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <vector>

#include "objects3d/selfbuild/self_build_table.h"

class QWidget;

namespace kv {

// What the coordinate fields of the window take (their mask "#9999,999"): the values a file may hold.
inline constexpr double kSmallestSelfBuildValue = -9999.999;
inline constexpr double kLargestSelfBuildValue = 99999.999;

// The entries of a file's lines, or the number (1-based) of the first line that is not valid: every
// non-empty line holds six values for lines, three or six for points (the first three taken), each a
// number with "," or "." as separator from kSmallestSelfBuildValue to kLargestSelfBuildValue; the texts
// are kept in the locale's notation.
struct ParsedSelfBuildFile {
  std::vector<SelfBuildEntry> entries;
  int badLine = 0;  // 0: the file is valid
};
ParsedSelfBuildFile ParseSelfBuildFile(const QStringList& lines, bool pointsMode);
// The same for a file's whole decoded text, cut into lines as SplitTextLines cuts them.
ParsedSelfBuildFile ParseSelfBuildText(QStringView text, bool pointsMode);

// Reads a file whole: the entries as ParseSelfBuildText finds them, their texts left in the file's text,
// or nothing after a message (the file cannot be read, or a line is not valid).
std::optional<SelfBuildCells> ReadSelfBuildFile(const QString& fileName, bool pointsMode);

// Writes the table; a failed write shows message 187 and gives false, the old file staying as it was.
bool WriteSelfBuildFile(const QString& fileName, bool pointsMode);

// The file dialogs of the self-build window, starting in the program's "Files" folder; the empty text
// when cancelled. A save dialog asks message 26 for a file that exists; anything but Yes gives the
// empty text.
QString ChooseSelfBuildFileToOpen(bool pointsMode, QWidget* parent);
QString ChooseSelfBuildFileToSave(bool pointsMode, const QString& title, QWidget* parent);

// The question before unsaved entries would be lost: with a current file message 143 (Yes runs
// `saveToCurrent`), without one and with entries message 144 (Yes runs `saveAs`). False when the user
// said Yes and the save did not happen (cancelled or failed) or left the box without an answer: the
// caller then keeps everything.
bool AskToKeepSelfBuildEntries(bool modified, const QString& currentFile, bool tableEmpty,
                               const std::function<bool()>& saveToCurrent, const std::function<bool()>& saveAs);

}  // namespace kv
