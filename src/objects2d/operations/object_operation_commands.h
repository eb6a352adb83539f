// The graph window's commands that open a window on the objects and bring the picture up to date
// afterwards: properties, operations with objects and their undo, the options of the construction aids,
// and "Get function".
#pragma once

#include <QWidget>
#include <functional>

class QObject;

namespace kv {

// The "Functions" window of the demonstrations registers how it is created; "Get function" stays
// disabled until then. The table is enrolled.
void RegisterGetFunctionWindow(std::function<QWidget*()> create);

// The listing window ("Listing of all visible objects") registers how it is created; "Properties of an
// object" stays disabled until then. The table is enrolled.
void RegisterPropertiesListingWindow(std::function<QWidget*()> create);

void Button17Click(QObject* sender);          // "Properties of an object"
void Button19Click(QObject* sender);          // "Properties of last created object"
void M_OperationenClick(QObject* sender);     // "Select operation for objects"
void Btn_letzte_OPClick(QObject* sender);     // "Undo last executed operation"
void Button3Click(QObject* sender);           // "Auxiliary lines": the options window
void M_FunktionholenClick(QObject* sender);   // "Get function"

// Registers the commands with the graph window.
void InstallObjectOperationCommands();

}  // namespace kv
