// The operand protocol of the operation windows: which window and button ask which operand dialog for
// which operation (SubDialogOpCode), with the dialog's caption and example pre-fill; the slots in which
// the operand dialogs and the details windows register; and the run of one operation button.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"

namespace kv {

// An operand dialog as its module registers it: create it once (hidden) and return it, run its
// "&Calculate" and "&Graph" commands, and show it modally.
struct OperandDialogSlot {
  std::function<QWidget*()> create;
  std::function<void()> calculate, graph, show;
};
void RegisterOperandDialog(const QString& DialogClass, OperandDialogSlot Slot);
void UnregisterOperandDialog(const QString& DialogClass);
const OperandDialogSlot* OperandDialog(const QString& DialogClass);
// The topic form and the operand slot of a dialog whose variable is `form`: created once, its
// Btn_BerechnenClick and Btn_GraphClick while it exists, shown modally.
template <typename T>
void RegisterOperandDialogForm(const WindowKey& key, QPointer<T>& form) {
  RegisterGraphTopicForm(key.ClassName(), form);
  RegisterOperandDialog(key.ClassName(), {[&form]() -> QWidget* {
                                            CreateFormOnce(form);
                                            return form.data();
                                          },
                                          [&form] {
                                            if (form) form->Btn_BerechnenClick();
                                          },
                                          [&form] {
                                            if (form) form->Btn_GraphClick();
                                          },
                                          [&form] { ShowForm(form, 1); }});
}

// The details windows: of a plane, of a line, of a second line.
enum class DetailsKind { Plane, Line, SecondLine };
struct DetailsWindowSlot {
  std::function<void()> createHidden, showModal, release;
};
void RegisterDetailsWindow(DetailsKind Kind, DetailsWindowSlot Slot);
void UnregisterDetailsWindow(DetailsKind Kind);
const DetailsWindowSlot* DetailsWindow(DetailsKind Kind);
// Creates the details window hidden when its module is there.
void CreateDetailsHidden(DetailsKind Kind);
void ReleaseDetails(DetailsKind Kind);

// Line form of an operand row: none (point), point-direction, two-point.
enum class OperandLineForm { None, PointDirection, TwoPoint };

struct OperandRow {
  QString window;  // TForm44
  QString button;  // "&Point"
  OperandLineForm form = OperandLineForm::None;
  int code = 0;
  QString dialog;  // TForm45
  QString caption;
  QStringList fields;   // the dialog's fields the example fills
  QStringList prefill;  // their texts, written with "." (a "," in the comma locale)
};
const QList<OperandRow>& OperandTable();
// The row of a window's button and line form; null when there is none.
const OperandRow* FindOperandRow(const QString& Window, const QString& Button,
                                 OperandLineForm Form = OperandLineForm::None);

// What the calling window gives the run of one operation button.
struct OperandRun {
  const OperandRow* row = nullptr;
  DetailsKind details = DetailsKind::Line;
  bool exampleMode = false;          // an operand example runs: the dialog's Graph, no modal show
  bool releaseInExampleMode = true;  // the plane windows release the details window also in an example
};

// Steps 3 to 9 of an operation button, after the window's own alignment and validity test: the
// details window created hidden, SubDialogOpCode, the dialog created and captioned, the example
// pre-fill with its automatic command, the modal show and the release. False when the dialog is not
// registered (then nothing is done).
bool RunOperandButton(const OperandRun& Run);

}  // namespace kv
