// What the calculus windows share for their fields and result lists.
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

}  // namespace kv
