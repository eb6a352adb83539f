// The program's open and save file dialogs, with one replaceable hook that answers instead of the
// dialog, so tests choose a file rather than wait in a modal loop.
#pragma once

#include <QString>
#include <functional>

namespace kv {

struct FileNameRequest {
  QString title;
  QString filter;       // in Qt's form: "Formula library files (*.fmv)"
  QString folder;       // the folder the dialog starts in
  QString defaultSuffix;  // added to a typed name without extension ("fmv"); empty: none
  bool save = false;
};

// Answers a request instead of the dialog: the chosen path, or an empty text for Cancel.
using FileNameDialogHook = std::function<QString(const FileNameRequest&)>;
// Installs a hook and returns the one it replaces; an empty hook restores the real dialog.
FileNameDialogHook SetFileNameDialogHook(FileNameDialogHook hook);

// Shows the dialog modally; the chosen path, or an empty text when it was cancelled. The save dialog
// does not ask about an existing file: its callers ask themselves.
QString AskFileName(const FileNameRequest& request);

}  // namespace kv
