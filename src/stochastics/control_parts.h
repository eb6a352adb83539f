// Small pieces the stochastics windows build their controls from.
#pragma once

#include <QString>
#include <QStringList>
#include <Qt>
#include <initializer_list>
#include <utility>

#include "frames/window_parts.h"
#include "platform/widget_declarations.h"

namespace kv {

// A number field named `name`, at most `maximumWidth` pixels wide when that is above 0.
MaskEdit* NewNamedField(QWidget* parent, const char* name, int maximumWidth = 0);
// Gives `widget` a bold font.
void SetBoldFont(QWidget* widget);
// A result label named `name`: bold, its text selectable with the mouse.
QLabel* NewResultLabel(QWidget* parent, const char* name);
// Puts each caption and its widget into one row of `grid` from row `row` on (the caption in column 0, the
// widget in column 1); returns the row after the last.
int AddCaptionedRows(QGridLayout* grid, int row, std::initializer_list<std::pair<QString, QWidget*>> rows);

// The texts of the list's lines in their order, each trimmed when `trimmed`.
QStringList ListTexts(const QListWidget* list, bool trimmed = false);

}  // namespace kv
