// What the calculus windows share for their fields and result lists, and the formula windows they open.
#pragma once

#include <QString>
#include <QStringList>

#include "core/edit_masks.h"
#include "platform/widget_declarations.h"

namespace kv {

MaskEdit* NewNumberField(QWidget* parent, const char* name, int width = 100);
// A result list with its tab stops `tabWidth` pixels apart.
QListWidget* NewResultList(QWidget* parent, const char* name, int tabWidth, int minimumHeight);
QStringList ListWidgetLines(const QListWidget* list);
// A check box named `name` with `caption`, ticked when `checked`.
QCheckBox* NewCheckBox(QWidget* parent, const char* name, const char* caption, bool checked);
// Row `row` of `grid`: `fromCaption` and the field `from`, then `toCaption` and the field `to`.
void AddFieldPairRow(QGridLayout* grid, int row, const char* fromCaption, MaskEdit* from, const char* toCaption,
                     MaskEdit* to);

// A step count: its label and the horizontal scroll bar that sets it in steps of 2.
struct StepCountRow {
  const char* caption;
  const char* countName;
  int countWidth;
  const char* barName;
  int minimum;
  int maximum;
  int pageStep;
  int value;
  int barWidth;
};
// The row of `grid` under the field pairs, spanning their four columns: the caption, the count showing
// the value, and the scroll bar.
void AddStepCountRow(QGridLayout* grid, int row, QWidget* parent, const StepCountRow& step, QLabel*& count,
                     QScrollBar*& bar);
// Opens the plotting window of that class (TForm113 the formula picker, TForm14 all formulae)
// modally, when its module is there.
void ShowPlottingWindow(const QString& windowClass);

}  // namespace kv
