// Pieces of the windows that derive straight from QWidget: the panel of the inputs at the top, the row of
// buttons at the foot (a "?" help button, a stretch, then push buttons) and closing by Escape.
#pragma once

#include <QString>
#include <Qt>
#include <functional>

#include "platform/widget_declarations.h"

namespace kv {

// The panel "Pan_Oben" at the top of `window`, which holds the inputs and takes the focus `focus` allows.
QFrame* NewTopPanel(QWidget* window, Qt::FocusPolicy focus);

// Adds the help button "?" named `name` (a child of `parent`) and a stretch to `row`; a click runs `help`
// in `context`.
QToolButton* AddRowHelpButton(QBoxLayout* row, QWidget* parent, QObject* context, const QString& name,
                              std::function<void()> help);
// Adds a push button named `name` (a child of `parent`) to `row`; a click runs `run` in `context`.
QPushButton* AddRowButton(QBoxLayout* row, QWidget* parent, QObject* context, const QString& name,
                          const QString& caption, std::function<void()> run);

// Escape closes `window` (a held key closes one window only); true when the key was Escape.
bool CloseOnEscape(QWidget* window, const QKeyEvent* event);

}  // namespace kv
