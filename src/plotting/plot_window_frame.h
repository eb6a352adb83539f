// The frame of the function plotting windows: set-up, top panel, foot row, items and formula commands.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "core/named_actions.h"
#include "frames/typed_inputs.h"
#include "platform/widget_declarations.h"
#include "plotting/function_building_windows.h"  // FormulaMenus

namespace kv {

struct WindowKey;

// The frame of the function plotting windows: their name, caption and help context, the top panel and
// the row of buttons at the foot, the named menu items, the formula commands, the layout items and
// closing by Escape.
class PlotWindowFrame : public QWidget {
  Q_OBJECT

 public:
  PlotWindowFrame(const WindowKey& window, const QString& caption, int helpContext, QWidget* parent = nullptr);
  ~PlotWindowFrame() override;

  void Formelholen1Click();
  void AlleFormeln1Click();
  void GraphLayout11Click(QObject* Sender);
  void Hilfe1Click();

  QAction* Item(const QString& name) const { return items_.Find(name); }

  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Fertig = nullptr;
  QFrame* Pan_Oben = nullptr;

 protected:
  // While this holds, the formula, listing and help commands do nothing (a running calculation).
  virtual bool CommandsWait() const { return false; }
  // What a layout item does before its run.
  virtual void BeforeLayoutRun() {}

  // The window's layout with the focusable top panel "Pan_Oben" (which the window fills and places).
  QVBoxLayout* NewRootAndTopPanel();
  // The row at the foot of `root`: the help picture `helpName`, what `more` adds, "&Graph" running
  // `graph`, and "Btn_Fertig" captioned `closeCaption` running `close` (by default closing the window).
  QToolButton* AddFootRow(QVBoxLayout* root, const QString& helpName, std::function<void()> graph,
                          const QString& closeCaption, std::function<void()> close = {},
                          const std::function<void(QHBoxLayout* row)>& more = {});
  // An item of `menu` (or of none), named and kept with the window's items.
  QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, std::function<void()> run);
  // The menu "&Formula" and the popup of the formula fields, running this window's commands.
  FormulaMenus AddFormulaMenus(QMenuBar* bar, std::function<void(QObject* item)> save, bool captions = true);

  // From now on an example asks before it replaces the values typed since the start, an example or the
  // last answer, and Close before it drops them: message 144 with `save` (a failed save keeps them),
  // the replace question before an example of a window without one.
  void GuardTypedInputs(std::function<bool()> save = {});

  void keyPressEvent(QKeyEvent* event) override;

  NamedActions items_{this};
  TypedInputs typedInputs_{this};

 private:
  int helpContext_;
};

}  // namespace kv
