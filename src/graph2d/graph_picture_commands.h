// The picture commands of the graph window: save, copy, insert and load pictures of the drawing, and print
// it with or without a preview.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "graph2d/graph_registries.h"

class QFileDialog;

namespace kv {

// What the save and copy commands take from the paint box: the whole drawing, or the curve box (one
// row higher for saving than for copying).
enum class GraphPictureArea { Complete, GraphicForSave, GraphicForCopy };
// The picture as PaintBoxSurface shows it; null when the paint box has no picture.
QImage TakeGraphPicture(GraphPictureArea area);

// Asks for a file name with a file dialog of the graph window: `row` with the title to show, `folder` the
// initial folder; `filterIndex` (1-based) preselects a filter and receives the one chosen. An empty name
// means the dialog was cancelled.
using FileDialogHook =
    std::function<QString(const FileDialogRow& row, const QString& folder, int* filterIndex)>;
// Installs a hook that answers instead of the dialog and returns the one it replaces; an empty hook
// restores the real dialog.
FileDialogHook SetGraphFileDialogHook(FileDialogHook hook);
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

// The handlers; the sender is the menu item (or button) that ran them.
void M_Ges_BmpClick(QObject* sender);       // "Save image": "Complete" or "Graphic" (M_Darst_BMP)
void M_BildkopierenClick(QObject* sender);  // "Copy image": "Complete" or "Graphic" (M_kopieren_Darst)
void M_Bmp_VollClick(QObject* sender);      // "Implement image": "solid" or "&transparent" (M_Bmp_Trans)
void Bmp1Click(QObject* sender);            // "Load image" > bitmap
void WMFClick(QObject* sender);             // "Load image" > metafile
void DruckenmitVorschau1Click(QObject* sender);
void Drucken1Click(QObject* sender);

// Registers the handlers above with the graph window's command table.
void InstallGraphPictureCommands();

}  // namespace kv
