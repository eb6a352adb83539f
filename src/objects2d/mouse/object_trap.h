// The object trap of the graph window: the range trap, which marks the objects of the next rubber-band
// rectangle, and the single object trap, which adds those of every rectangle to the marks; their
// commands, and the operation form button.
#pragma once

#include <QRectF>
#include <QtGlobal>

namespace kv {

// The rubber band is no longer drawn (ZoomRectActive := 0).
void EndRubberBand();

// The trap's states, from the flags RangeTrapActive (armed), TrapRangeMarked and SingleObjectTrap.
enum class TrapState : quint8 { Idle, Armed, Marked, Single };
TrapState CurrentTrapState();

// The rubber band's rectangle in world coordinates, normalised (left <= right, bottom <= top).
QRectF TrapRangeWorld();
// Marks every object, hidden ones too, that has a tested point in the rubber band's rectangle (the
// borders included); never clears a mark.
void MarkObjectsInRange();
// Clears the mark of every object.
void ClearObjectMarks();
// The trap steps of a release: mark, keep or clear, and set the commands' texts for the new state.
void TrapRelease();
// The close hook of the graph window.
void MouseUnitClose();

// The commands.
void M_ObjektfangbereichClick();
void P_ObjektfangbereichClick();
void M_Objektfang2Click();
void P_Objektfang2Click();
void Btn_OperationsformularClick();
// The panel the operation form button shows now: the toolbox, a demonstration's or a topic mode's
// panel; empty when none applies.
QStringList OperationFormPanels();
// Registers the commands with the graph window.
void InstallObjectTrapCommands();

}  // namespace kv
