// What a window's input fields held when the start, an example or a save put it there, and the question
// before an example replaces or Close drops what the user typed since.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "platform/widget_declarations.h"

namespace kv {

// A field's text as the comparison sees it: number fields by HeldValue with trailing decimal zeros cut
// (the window aligning "5" to "5.000" types nothing), other fields trimmed.
QString ComparedInputText(const QLineEdit* field);

// True for an item of a worked example that fills the inputs (named Beispiel…, or captioned Example…).
bool IsExampleItem(const QString& name, const QString& caption);
// True for the name of a graph preset item of the 3D windows (simulation, rotation, layout), which runs an
// example of the window.
bool IsGraphPresetItem(const QString& name);
// True when the layout items of `window` run one of its examples.
bool LayoutRunsExample(const QWidget* window);

// A formula field the question's Yes saves, with its caption for message 74 and the rule of its
// formulas (empty: a formula of x, saved in current form).
struct SavedFormulaField {
  QLineEdit* field;
  QString caption;
  std::function<bool(const QString&)> valid = {};
  std::function<QString(const QString&)> convert = {};
};
// Saves each filled field's formula to the saved formulae (one the file holds already counts as saved).
// False after message 74 for a filled field that holds no formula, or after a failed write.
bool SaveFormulaFields(const QList<SavedFormulaField>& fields);

class TypedInputs {
 public:
  explicit TypedInputs(QWidget* window) : window_(window) {}

  // From now on the inputs are watched: what the fields hold when the window is first shown is kept,
  // and closing the window asks (MayDrop) unless `busy` says a calculation runs (closing only stops it).
  // `save` keeps the values (Save formula), empty when the window has none.
  void Guard(std::function<bool()> save, std::function<bool()> busy = {});
  bool Guarded() const { return guarded_; }

  // The texts of the window's editable line fields (not those inside spin or combo boxes), in creation order.
  QStringList Shown() const;
  // What the fields show now was put there by the window.
  void Keep();
  // Kept once, at the first call, unless kept already (the window shown).
  void KeepFirst() {
    if (!kept_) Keep();
  }
  bool Typed() const;

  // Before an example: true when nothing is typed, or the question lets the values go (message 144 when
  // the window has a save, Yes running it; else the replace question). A box left without an answer keeps them.
  bool MayReplace() const;
  // Before Close: true when nothing is typed, or message 144 lets them go; a window without a save closes.
  bool MayDrop() const;

  // Runs `example` when MayReplace lets it, then keeps what it filled in; an example that another
  // example runs asks nothing of its own. False when the question kept the values.
  bool RunReplacing(const std::function<void()>& example);
  // `example` made to run by RunReplacing.
  std::function<void()> Guarding(std::function<void()> example);

 private:
  QPointer<QWidget> window_;
  std::function<bool()> save_;
  QStringList kept_values_;
  bool kept_ = false;
  bool replacing_ = false;
  bool guarded_ = false;
};

}  // namespace kv
