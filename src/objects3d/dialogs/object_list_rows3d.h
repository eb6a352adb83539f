// The rows of the object list of the editor of objects in space: which keys it lists, and each row's
// label, parameters and icon painted from the object's record at paint time.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

#include "objects3d/model/object_kinds3d.h"
#include "platform/widget_declarations.h"

namespace kv {

// The keys of ObjectOrder, in order, that name an object of a known kind outside every block.
QStringList ListedKeys3D();

// The parameters of the object, each number with 3 decimals: "   M (1.000/2.000/3.000)   r = 2.000".
QString RowParameters3D(Kind3D kind, const quint8* record);

// Paints one row into `rect`: its background `brush`, the icon in the object's colour (white drawn
// black; the text icon in `textColour`), the label from x + 90 and the parameters from x + 300. A
// key of no known kind paints only the background. The icons stand at fixed places of the list, moved
// right by `iconShift` (the room of a check box in front of the row).
void PaintObjectListRow(QPainter& p, const QString& key, const QRect& rect, const QColor& brush, const QColor& textColour,
                        int iconShift = 0, RowStyle3D style = RowStyle3D::ObjectList);

// A list of such rows, 20 pixels high, each painted from the key in its Qt::UserRole; with `checks` a
// check box stands in front of every row.
QListWidget* MakeObjectList3D(const char* name, bool checks, QWidget* parent,
                              RowStyle3D style = RowStyle3D::ObjectList);

}  // namespace kv
