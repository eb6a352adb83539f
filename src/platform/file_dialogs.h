// The open and save dialogs of the topic windows, behind one replaceable hook so that tests answer
// instead of the user.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace kv {

struct FileDialogRequest {
  bool save = false;
  QString title;     // "Open file", "Save file"
  QString filter;    // "Files *.lga|*.lga": pairs of a text and its patterns
  QString folder;    // where the dialog starts
  QString fileName;  // the name it proposes ("*.lga" proposes none)
};

// The chosen file, or the empty text when the dialog was cancelled.
using FileDialogAnswer = std::function<QString(const FileDialogRequest& request)>;

// The file name a save dialog gave without the blanks typed around it, the folder's path as chosen:
// "Graphics/ a.blk " would otherwise be a second file beside "a.blk", which no guard of the caller
// recognises. A path without a name (one that ends in "/") stays as it is, for the save to refuse.
QString WithoutBlanksAroundName(const QString& path);

// The name a save dialog gave, with the ending of `filter`'s first pattern ("Texts|*.txt|All|*.*" gives
// ".txt") when it ends in none of the filter's endings: "Formeln 2.0" becomes "Formeln 2.0.txt", which
// the open dialog lists, where only a name without any ending got one.
QString WithFilterEnding(const QString& path, const QString& filter);

// Installs a hook that answers instead of the dialog and returns the one it replaces; an empty hook
// restores the real dialog.
FileDialogAnswer SetFileDialogHook(FileDialogAnswer hook);

// Shows the dialog (or asks the hook) above `parent`. A save dialog does not ask about an existing
// file; its caller does. The name a save dialog gives back has no blanks around it (the folder's path
// as chosen); a name of blanks only gives the empty text.
QString RunFileDialog(const FileDialogRequest& request, QWidget* parent = nullptr);

}  // namespace kv
