// The main window's command surface: its menus, its topic buttons and the commands behind them.
//
// The surface is complete from the start; a command becomes available when its window or handler is
// registered. A topic window's module registers its window under its class name (TForm1), the
// graph window's modules register the demonstration handlers by handler name ("SatzdesThales1Click")
// and bind the state variables the topic commands write. An item or button whose command is not
// available is shown disabled.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>
#include <functional>

#include "core/window_helpers.h"

namespace kv {

// Which family a menu item or button belongs to.
enum class CommandKind : quint8 {
  Topic,          // opens a topic window modally (the table below)
  Demonstration,  // opens the graph window directly: demonstrations and graph modes
  Special,        // biographies, background, help, printer setup, exit, companion programs, 3D scene
};

// The four ways a topic command runs around its window.
enum class CommandVariant : quint8 {
  A,  // plain: create, show modally, clear the status text
  B,  // with a status text while the window is open
  C,  // graph topic: TopicGraphMode and FunctionPlotMode set while the window is open
  D,  // presets first (or at the step they name), then as A or C
};

// The shared state the topic commands write. Each variable lives in the module that owns it, which
// binds it here; a write to an unbound flag is dropped.
enum class CommandFlag : quint8 {
  TopicGraphMode,
  FunctionPlotMode,
  FunctionTermsHandedOver,
  ExampleRunning,
  RecursiveSequence,
  IntegralFunctionForm,
  ConicSectionIndex,
  PieDiagramMode,
  SelfBuildPointsMode,
  WrittenAdditionMode,
  WrittenSubtractionMode,
};
inline constexpr int kCommandFlagCount = 11;

// When a preset of variant D is stored.
enum class PresetStep : quint8 {
  First,            // before anything else
  AfterGraphFlags,  // after TopicGraphMode and FunctionPlotMode were set
  Last,             // after the window has closed (also when the command fails)
};

struct CommandPreset {
  CommandFlag flag;
  quint8 value;
  PresetStep step;
};

// One row of the topic command table.
struct TopicCommand {
  QString handler;        // the click handler, "M1Click"
  QString sender;         // the item the row serves when one handler tells items apart; empty: any
  QString windowClass;    // TForm1
  QString windowCaption;  // "Mathematical functions I"
  CommandVariant variant = CommandVariant::A;
  CommandVariant base = CommandVariant::A;  // A or C: how the command goes on (D: after its presets)
  quint8 functionPlotMode = 1;              // C: FunctionPlotMode while the window is open
  bool clearObjects = false;                // empties the 2D object store once the window has closed
  QString statusText;                       // B: the status text while the window is open
  QList<CommandPreset> presets;             // D
};

// Every topic command, grouped by the subsystem of its window, rows in menu order.
const QList<TopicCommand>& TopicCommands();

// The row of a handler for the sending item: the row naming that sender, else the handler's row
// without a sender; null when the handler is not a topic command.
const TopicCommand* FindTopicCommand(const QString& handler, const QString& sender = QString());

// One entry of the main menu, in menu order. Menus and submenus are not entries of their own: they
// appear with the first entry below them.
struct MenuEntry {
  QStringList path;  // the captions from the top menu down to the item; a separator's ends at its menu
  bool separator = false;
  QString shortcut;  // in QKeySequence's portable text ("Shift+F1"); empty when none
  QString handler;   // empty for a separator
  QString sender;    // the item's object name, which tells items of one handler apart
  CommandKind kind = CommandKind::Special;

  QString caption() const { return separator ? QString() : path.last(); }
};

const QList<MenuEntry>& MainMenuEntries();

// The captions of the top menus in order ("&File", "&Analysis", ...).
QStringList MainMenuCaptions();

// The 26 topic buttons, left to right.
struct TopicButton {
  QString hint;
  QString handler;
  QString sender;
  CommandKind kind = CommandKind::Topic;
};

const QList<TopicButton>& TopicButtons();

// Window registration. A factory creates the window unless it exists (CreateFormOnce) and returns it.
// Class names are matched without regard to letter case.
using TopicWindowFactory = std::function<QWidget*()>;
void RegisterTopicWindow(const QString& windowClass, TopicWindowFactory factory);
void UnregisterTopicWindow(const QString& windowClass);
bool TopicWindowRegistered(const QString& windowClass);

template <class T>
void RegisterTopicWindow(const QString& windowClass, QPointer<T>& variable) {
  RegisterTopicWindow(windowClass, [&variable]() -> QWidget* {
    CreateFormOnce(variable);
    return variable.data();
  });
}

// Handlers of the other families, by handler name; the sender is the item's object name. A handler
// with a condition is available only while the condition holds (a companion program that lies in its
// folder); the main window asks it again whenever it refreshes its items.
using CommandHandler = std::function<void(const QString& sender)>;
using CommandCondition = std::function<bool()>;
void RegisterCommandHandler(const QString& handler, CommandHandler run, CommandCondition available = {});
void UnregisterCommandHandler(const QString& handler);

// Binds a flag to the variable that holds it (null unbinds it); returns the variable bound before.
quint8* BindCommandFlag(CommandFlag flag, quint8* variable);
// What empties the 2D object store (ClearAllObjects with Reset = 0; empty unbinds it); returns the
// function bound before.
std::function<void()> BindClearAllObjects(std::function<void()> clear);

// Called after every registration change (the main window refreshes its items); returns the
// listener it replaces.
std::function<void()> SetCommandRegistryListener(std::function<void()> listener);

// True when the command of this handler and sender can run: its topic window is registered, or its
// handler is registered and its condition, if any, holds.
bool CommandAvailable(const QString& handler, const QString& sender = QString());

// Runs the command; one whose topic window or handler is not registered does nothing (a handler whose
// condition no longer holds runs and reports that itself). What the command throws reaches the caller,
// after the flags it set around its window have been reset.
void RunCommand(const QString& handler, const QString& sender = QString());
void RunTopicCommand(const TopicCommand& command);

}  // namespace kv
