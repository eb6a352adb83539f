// The open and save dialogs of the stochastics windows, which start in the program's Files folder.
#pragma once

#include <QString>

class QWidget;

namespace kv {

// The file chosen to open; the empty text when the dialog was cancelled.
QString OpenFromFilesFolder(QWidget* parent, const QString& title, const QString& filter);
// The file chosen to save into, the dialog proposing `fileName` ("*.anf" proposes none); the empty text
// when the dialog was cancelled or question 26 keeps the existing file.
QString SaveToFilesFolder(QWidget* parent, const QString& title, const QString& filter,
                          const QString& fileName = QString());

}  // namespace kv
