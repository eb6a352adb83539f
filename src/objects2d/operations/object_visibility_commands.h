// The graph window's commands that hide, show and delete objects, switch their labels, reference points
// and auxiliary lines, and open the group and analysis windows; and the store work behind them.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

#include "objects2d/model/object_kinds.h"

namespace kv {

// The kinds whose ShowAuxLines the hide and show commands keep in step with Hidden.
bool IsRelationLineKind(Kind kind);

// ---- Store work ------------------------------------------------------------------------------------

// "Hide last created object": the last visible object of ObjectList; "Hide all objects".
void HideLastCreatedObject();
void HideAllObjects();
// "Show last hidden object": the first hidden object of ObjectList; "Show all objects".
void ShowLastHiddenObject();
void ShowAllObjects();
// Hiding and showing one object from the listing window, with the auxiliary lines of its images.
void HideListedObject(Kind kind, qint32 index);
void ShowListedObject(Kind kind, qint32 index);

// Reference points of the transformed objects: flags and labels on (Button103Click) or off
// (Button105Click).
void ShowAllReferencePoints();
void HideAllReferencePoints();
// The auxiliary lines of every object off (BitBtn1Click) or, where the source is visible, on
// (BitBtn2Click); both repaint when there are objects.
void AuxLinesOff();
void AuxLinesOn();

// The store part of ClearAllObjects and, with `resetCommands`, the undo point, the empty-store command
// state and the repaint.
void ClearAllObjectsWith(bool resetCommands);

// A button of the graph window and the menu item that mirrors it, enabled or disabled together.
void EnableCommandPair(const char* button, const char* item, bool enabled);
// "Auxiliary lines" and "Reference points" follow the transformed objects there are.
void SetMappedObjectCommands();

// ---- Windows of other subsystems -------------------------------------------------------------------

// The group listing TForm159, "Property analysis" TForm176, the popup's "Numerical analysis of object
// characters" TForm177, the measure points TForm329: their module registers
// how the window is created once and shown modally; the commands that open them stay disabled until then.
void RegisterObjectManagementWindow(const QString& windowClass, std::function<void()> showModal);
bool ObjectManagementWindowRegistered(const QString& windowClass);
// Shows the registered window modally; nothing while it is not registered.
void ShowObjectManagementWindow(const QString& windowClass);

// Registers Button1, 2, 8 to 16, Btn_Beschrift, Btn_Referenz, Btn_Hilfslinien, M_Analyse and
// M_Grupp_Eigen with the graph window.
void InstallObjectVisibilityCommands();

}  // namespace kv
