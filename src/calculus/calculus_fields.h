// What the calculus windows share for their fields and result lists, and the formula windows they open.
#pragma once

#include <QString>
#include <QStringList>

#include "core/edit_masks.h"

class QListWidget;
class QWidget;

namespace kv {

class MaskEdit;

MaskEdit* NewNumberField(QWidget* parent, const char* name, int width = 100);
// A result list with its tab stops `tabWidth` pixels apart.
QListWidget* NewResultList(QWidget* parent, const char* name, int tabWidth, int minimumHeight);
QStringList ListWidgetLines(const QListWidget* list);
// Opens the plotting window of that class (TForm113 the formula picker, TForm14 all formulae)
// modally, when its module is there.
void ShowPlottingWindow(const QString& windowClass);

}  // namespace kv
