// The file dialogs of the picture and object file commands of the graph window and the 3D viewer,
// behind one replaceable hook so tests choose the file and the filter.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QFileDialog;

namespace kv {

struct FileDialogRow {
  QString name;         // "SaveDialog1"
  QString title;        // "Save file"
  QString filter;       // in the "text|pattern|text|pattern" form
  QString defaultName;  // default file name or extension; empty when none
  bool save = false;
};

// Asks for a file name with a file dialog: `row` with the title to show, `folder` the initial folder;
// `filterIndex` (1-based) preselects a filter and receives the one chosen. An empty name means the
// dialog was cancelled.
using FileDialogHook =
    std::function<QString(const FileDialogRow& row, const QString& folder, int* filterIndex)>;
// Installs a hook that answers instead of the dialog and returns the one it replaces; an empty hook
// restores the real dialog.
FileDialogHook SetGraphFileDialogHook(FileDialogHook hook);
// A save dialog's name comes back without blanks around it and, when it ends in none of the filter's
// endings, with the chosen filter's first ending in lower case: "obj a.b" saved as an object file is
// "obj a.b.obo", "pic" with the GIF filter chosen "pic.gif"; "pic.jpg" stays as typed.
QString RunGraphFileDialog(const FileDialogRow& row, const QString& folder, int* filterIndex);
// Stands in for the modal loop of the real file dialog: gets the dialog as it is set up for the user and
// returns its result code. An empty hook restores the modal loop; the one replaced is returned.
using FileDialogExecHook = std::function<int(QFileDialog& dialog)>;
FileDialogExecHook SetGraphFileDialogExecHook(FileDialogExecHook hook);

// A filter of the "text|pattern|text|pattern" form as Qt's name filters, one per pair: "text (patterns)",
// the patterns in lower and upper case as well, so the file system's letter case does not hide files.
QStringList QtNameFilters(const QString& filter);
// The 1-based index in `filters` of the filter a file dialog reports as chosen; 0 when none matches.
// Dialogs report it as given, without its pattern list (Qt's own dialog with hidden filter details), or
// by its patterns alone, in any letter case.
int NameFilterIndex(const QStringList& filters, const QString& selected);

}  // namespace kv
