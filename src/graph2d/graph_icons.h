// The pictures of the graph window's buttons and of its image list, drawn by the program itself.
#pragma once

#include <QIcon>
#include <QString>

namespace kv {

// The icon of a button of the graph window's strip by its name ("Sp_Btn_Zoom_Kleiner"), with 16 x 16
// and 32 x 32 pixmaps; an unknown name gives an empty icon.
QIcon GraphButtonIcon(const QString& buttonName);

// The images of the window's image list: 0 options, 1 options locked (layout preview), 2 open file,
// 3 save object file, 4 print, 5 save block. Another index gives an empty icon.
QIcon GraphImageListIcon(int index);
inline constexpr int kGraphImageListCount = 6;

}  // namespace kv
