/*
 * Keeps typed values from being overwritten by an example or lost on closing. A snapshot of the
 * editable line fields is kept when the window is shown and again after an example has filled
 * them; differing texts later count as typed. Guard must come first: it installs the event filter
 * that takes the first snapshot and asks on Close, and until then Typed is false. RunReplacing
 * puts the question before an example and the new snapshot after it.
 */
#include "frames/typed_inputs.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <utility>

#include "core/messages.h"
#include "core/typed_values_question.h"
#include "frames/formula_list.h"
#include "graph2d/example_presets.h"
#include "platform/mask_edit.h"

namespace kv {

QString ComparedInputText(const QLineEdit* field) {
  const auto* number = qobject_cast<const MaskEdit*>(field);
  if (!number) return field->text().trimmed();
  QString held = HeldValue(number->Text());
  qsizetype point = held.indexOf(u'.');
  if (point < 0) point = held.indexOf(u',');
  // Zeros count when there is no decimal sign or there is an exponent: cutting them would turn 100
  // into 1 and 1.5E10 into 1.5E1.
  if (point < 0 || held.contains(u'E', Qt::CaseInsensitive)) return held;
  while (held.endsWith(u'0')) held.chop(1);
  // The loop stops at the decimal sign at the latest, so point is still its index: 5.000 has
  // become "5." and loses the sign here.
  if (held.size() == point + 1) held.chop(1);
  return held;
}

bool IsGraphPresetItem(const QString& name) {
  for (const char* start : {"GraphLayout", "GraphAutosimulation", "GraphSimulation", "GraphRelRotation", "Layout1",
                            "Simulation1"})
    if (name.startsWith(QLatin1String(start))) return true;
  return false;
}

bool LayoutRunsExample(const QWidget* window) {
  for (const LayoutWindowRow& row : LayoutWindowRows())
    if (row.run && row.current && row.current() == window) return true;
  return false;
}

bool IsExampleItem(const QString& name, const QString& caption) {
  QString text = caption;
  // A mnemonic mark, as in "&Example", would defeat the text tests below.
  text.remove(u'&');
  if (text.contains(QLatin1String("library"))) return false;
  return name.startsWith(QLatin1String("Beispiel")) || text.startsWith(QLatin1String("Example"));
}

bool SaveFormulaFields(const QList<SavedFormulaField>& fields) {
  const QString file = SavedFormulaFile();
  // The first failure stops the loop; formulas saved before it stay in the file.
  for (const SavedFormulaField& f : fields) {
    const QString formula = f.field->text().trimmed();
    if (formula.isEmpty()) continue;
    const FormulaSaveResult result = f.valid ? SaveFormulaLine(file, formula, f.valid, f.convert)
                                             : SaveFormulaLine(file, formula, FormulaForm::Current);
    if (result == FormulaSaveResult::Invalid) {
      ShowCatalogMessage(74, {f.caption, QStringLiteral(". This formula cannot be saved")}, MsgError);
      return false;
    }
    if (result == FormulaSaveResult::WriteFailed) {
      ShowPlainMessage(FormulaFileWriteFailedText(file), MsgError);
      return false;
    }
  }
  return true;
}

namespace {

// The window owns this filter as its parent, but inputs_ is a bare pointer: the TypedInputs has to
// live as long as the window sends events.
class InputsWatch : public QObject {
 public:
  InputsWatch(QWidget* window, TypedInputs* inputs, std::function<bool()> busy)
      : QObject(window), window_(window), inputs_(inputs), busy_(std::move(busy)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    if (event->type() == QEvent::Show) inputs_->KeepFirst();
    // busy_ is asked before MayDrop, so closing during a calculation brings up no question.
    if (event->type() == QEvent::Close && !(busy_ && busy_()) && !inputs_->MayDrop()) {
      // Ignoring the event refuses the close; returning true keeps it from the window's own
      // closeEvent.
      event->ignore();
      return true;
    }
    return false;
  }

 private:
  QWidget* window_;
  TypedInputs* inputs_;
  std::function<bool()> busy_;
};

}  // namespace

void TypedInputs::Guard(std::function<bool()> save, std::function<bool()> busy) {
  save_ = std::move(save);
  if (!guarded_ && window_) window_->installEventFilter(new InputsWatch(window_, this, std::move(busy)));
  guarded_ = true;
  // A window already on screen sends no Show event for this, so its snapshot is taken here.
  if (window_ && window_->isVisible()) KeepFirst();
}

QStringList TypedInputs::Shown() const {
  QStringList texts;
  if (!window_) return texts;
  for (const QLineEdit* field : window_->findChildren<QLineEdit*>()) {
    // findChildren also descends into child dialogs, whose fields have a different window().
    if (field->isReadOnly() || field->window() != window_) continue;
    const QObject* owner = field->parent();
    if (qobject_cast<const QAbstractSpinBox*>(owner) || qobject_cast<const QComboBox*>(owner)) continue;
    texts << ComparedInputText(field);
  }
  return texts;
}

void TypedInputs::Keep() {
  kept_values_ = Shown();
  kept_ = true;
}

bool TypedInputs::Typed() const { return guarded_ && kept_ && TypedValuesDiffer(Shown(), kept_values_); }

bool TypedInputs::MayReplace() const {
  if (!Typed()) return true;
  return save_ ? AskToSaveTypedValues(save_) : AskToReplaceTypedValues();
}

bool TypedInputs::MayDrop() const { return !Typed() || !save_ || AskToSaveTypedValues(save_); }

bool TypedInputs::RunReplacing(const std::function<void()>& example) {
  if (replacing_) {
    example();
    return true;
  }
  if (!MayReplace()) return false;
  const QPointer<QWidget> window(window_);
  replacing_ = true;
  // The example may destroy the window and this object with it, so the guarded pointer is checked
  // before a member is touched. The destructor also clears replacing_ when the example throws; the
  // old snapshot then stays.
  struct Done {
    TypedInputs* inputs;
    QPointer<QWidget> window;
    ~Done() {
      if (window) inputs->replacing_ = false;
    }
  } done{this, window};
  example();
  if (window) Keep();
  return true;
}

std::function<void()> TypedInputs::Guarding(std::function<void()> example) {
  if (!example) return example;
  return [this, example = std::move(example)] { RunReplacing(example); };
}

}  // namespace kv
