// The picture commands of the graph window: save, copy, insert and load pictures of the drawing, and print
// it with or without a preview.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/picture_dialog.h"
#include "graph2d/graph_registries.h"

namespace kv {

// What the save and copy commands take from the paint box: the whole drawing, or the curve box (one
// row higher for saving than for copying).
enum class GraphPictureArea { Complete, GraphicForSave, GraphicForCopy };
// The picture as PaintBoxSurface shows it; null when the paint box has no picture.
QImage TakeGraphPicture(GraphPictureArea area);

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
