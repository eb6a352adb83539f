// The object popup menu of the graph window's drawing area: its per-kind captions and columns, which
// items a picked object offers, and the dispatch of a chosen item to the popup object operations.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>

#include "objects2d/model/object_kinds.h"

class QObject;

namespace kv {

struct PopupKindRow {
  Kind kind;
  QString newCaption, hideCaption, deleteCaption;  // PopMenu4, PopMenu5, PopMenu6
  bool analysis;                                   // "Characteristics analysis" offered
  bool moves;                                      // "Move object" offered, with the kind's AllowedMaps
};
// By KindNumber.
const PopupKindRow& PopupRow(Kind kind);

// The "Create new object" submenu: item, creation command, kind.
struct PopupCreateRow {
  QString item;     // "M_Objekt17"
  QString handler;  // "M22Click"
  Kind kind;
};
const QList<PopupCreateRow>& PopupCreateTable();

// The creation command that "New object" runs for a kind (every kind has one).
QString CreationHandler(Kind kind);

// What the items of the menu show for the picked object, or for none.
struct PopupView {
  QHash<QString, bool> visible;  // item -> visible
  QHash<QString, QString> text;  // item -> caption
};
// The view for the object `index` of `kind` (picked false: nothing picked).
PopupView PopupViewFor(bool picked, Kind kind, qint32 index);

// The object "Numerical analysis of object characters" analyses.
extern QString AnalysisKind;  // a kind code
extern qint32 AnalysisIndex;
extern quint8 AnalysisDetailed;

// The menu's handlers: the opening and the dispatch of every command item.
void PopupMenu1Popup(QObject* sender);
void PopMenu1Click(QObject* sender);

// The operations on one object (the popup calls them for the picked object).
void EditObjectAt(Kind kind, qint32 index);
void AnalyseObjectAt(Kind kind, qint32 index);
void CreateObjectOfKind(Kind kind);
void HideObjectAt(Kind kind, qint32 index);
void DeleteObjectAt(Kind kind, qint32 index);

void InstallObjectPopup();

}  // namespace kv
