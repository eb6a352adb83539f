// The frame the written-arithmetic drills share: ten digit buttons (and the main keyboard's digits),
// "Randomized" or "Self-defined" tasks, display-only answer cells, the buttons "&New task", "&Result"
// and "&Close", and the menus Close, examples, Print and Help.
//
// A drill builds its own task area and answers DigitPressed; the frame routes buttons and keys.
#pragma once

#include <QFrame>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/widget_declarations.h"

namespace kv {

// An answer cell: shows one digit (or a number), bold, takes no typing; a click passes the focus on.
class DisplayCell : public QLineEdit {
  Q_OBJECT

 public:
  DisplayCell(QWidget* parent, const QString& name, QWidget* focusTarget);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QWidget* focusTarget_;
};

// The bold font of task digits and answer cells (19 pixels high).
QFont DrillDigitFont();
// A label showing task digits, at its place inside a task area.
QLabel* DrillDigitLabel(QWidget* parent, const QString& name, int left, int top);
// A line of bold 8-point text (explanations, results) at its place.
QLabel* DrillTextLine(QWidget* parent, const QString& name, int left, int top, int width);
// Sets the label's text when the change gives one.
void ApplyLineChange(QLabel* label, const std::optional<QString>& change);

class DrillWindow : public QWidget {
  Q_OBJECT

 public:
  explicit DrillWindow(QWidget* parent = nullptr);

  // The digit a digit button enters is its caption.
  virtual void DigitPressed(int digit) = 0;
  virtual void NewTask() = 0;
  virtual void ShowResult() = 0;
  virtual int HelpContext() const = 0;
  virtual QString StatusText() const = 0;

  // Presses a digit button as the user would.
  void Btn_Zahl_7Click(QObject* Sender);
  bool SelfDefined() const;
  // Selects "Randomized" or "Self-defined"; a change runs its handler (a new task).
  void SelectSelfDefined(bool selfDefined);

  QFrame* Panel1 = nullptr;
  QToolButton* DigitButton(int digit) const { return digits_[digit]; }
  QPushButton* BitBtn1 = nullptr;       // "&New task" / "Use numbers"
  QPushButton* bsSkinButton1 = nullptr; // "&Result"
  QPushButton* Btn_Fertig = nullptr;
  QRadioButton* RandomButton = nullptr;
  QRadioButton* SelfDefinedButton = nullptr;
  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QMenu* Beispiele1 = nullptr;

 protected:
  // Builds the frame around the drill's own rows: `top` goes above the buttons, the Result and the
  // choice groups are the drill's. Called once from the drill's constructor.
  QVBoxLayout* FrameLayout() const { return layout_; }
  QGroupBox* BuildDigitGroup(const QString& name);
  void BuildChoice(QGroupBox* group, const QString& randomName, const QString& selfName);
  void BuildBottom();
  void BuildMenus(const QString& examplesCaption, const QStringList& exampleNames, const QStringList& exampleCaptions);
  // Run when the choice between random and self-defined tasks changes (after the new task).
  virtual void ChoiceChanged(bool selfDefined);
  // Leaving a number input: blanks out, empty takes `fallback`, leading zeros cut, zero becomes "1";
  // the mask gets as many places as the number has digits (at most maxDigits, else `longMask`).
  void LeaveNumberInput(MaskEdit* edit, const QString& fallback, int maxDigits, const QString& longMask = {},
                        bool zeroBecomesOne = true);
  // The whole number of a number input (the field reader), or nothing after its message.
  static std::optional<int> InputNumber(MaskEdit* edit);
  virtual void RunExample(int index) = 0;
  // An example: 1 and 3 self-defined with the values `typeValues` types, 2 and 4 randomized with the
  // sizes `chooseSizes` picks (when given); then a new task, and from 2 on its result.
  void RunDrillExample(int index, const std::function<void()>& typeValues,
                       const std::function<void()>& chooseSizes = {});
  // A number input's events: a click gives `inputs` the mask `clickMask` and selects the clicked one's
  // text; leaving one runs `leave` on it.
  static void NumberInputEvent(QObject* watched, QEvent* event, const QList<MaskEdit*>& inputs,
                               const QString& clickMask, const std::function<void(MaskEdit*)>& leave);

  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QVBoxLayout* layout_ = nullptr;
  QToolButton* digits_[10] = {};
  bool choosing_ = false;
};

}  // namespace kv
