/*
 * Supplies the common window of the arithmetic drills and routes its input to the methods a drill
 * overrides. A drill's constructor calls the Build methods, which create the widgets the other
 * methods then use through the member pointers. Digits from the buttons and from the main keyboard
 * meet in DigitPressed; the task button, a changed choice and the examples all lead to NewTask.
 * The helpers for number inputs tidy a field when it is left and read it as a whole number.
 */
#include "tools/school/drill_frame.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/edit_masks.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_picture.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"

namespace kv {

// The size is in pixels because the digit labels have a fixed box of 28 by 28 pixels, which a size
// in points could outgrow at a higher screen resolution.
QFont DrillDigitFont() {
  QFont font = QApplication::font();
  font.setPixelSize(19);
  font.setBold(true);
  return font;
}

QLabel* DrillDigitLabel(QWidget* parent, const QString& name, int left, int top) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFont(DrillDigitFont());
  label->move(left, top);
  label->resize(28, 28);
  return label;
}

// Starts from the label's own font and changes only its weight, so family and size stay those of
// the application. The height is fixed at 14, and taller text would be cut off.
QLabel* DrillTextLine(QWidget* parent, const QString& name, int left, int top, int width) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->move(left, top);
  label->resize(width, 14);
  return label;
}

// No value leaves the label as it is; an empty string is a value and clears it.
void ApplyLineChange(QLabel* label, const std::optional<QString>& change) {
  if (change) label->setText(*change);
}

// `focusTarget` may be null, but it is kept as a plain pointer and therefore has to live as long
// as the cell can be clicked.
DisplayCell::DisplayCell(QWidget* parent, const QString& name, QWidget* focusTarget)
    : QLineEdit(parent), focusTarget_(focusTarget) {
  setObjectName(name);
  setReadOnly(true);
  setFrame(false);
  setFont(DrillDigitFont());
  setAlignment(Qt::AlignCenter);
  setFocusPolicy(Qt::NoFocus);
}

// QLineEdit's own handler is not called, so a click sets no cursor and starts no selection.
// Accepting the event keeps it from reaching the parent, also when there is no enabled target.
void DisplayCell::mousePressEvent(QMouseEvent* event) {
  if (focusTarget_ && focusTarget_->isEnabled()) focusTarget_->setFocus(Qt::MouseFocusReason);
  event->accept();
}

DrillWindow::DrillWindow(QWidget* parent) : QWidget(parent) {
  layout_ = new QVBoxLayout(this);
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  // The panel has to be able to take the focus: the task button moves it here, and keys the panel
  // does not use travel up to keyPressEvent of the window.
  Panel1->setFocusPolicy(Qt::StrongFocus);
  layout_->addWidget(Panel1, 1);
}

QGroupBox* DrillWindow::BuildDigitGroup(const QString& name) {
  auto* group = new QGroupBox(QStringLiteral("Number buttons"), Panel1);
  group->setObjectName(name);
  auto* grid = new QGridLayout(group);
  // The rows of a calculator keypad, 7 8 9 on top; the 0 goes below them, two columns wide.
  const int order[3][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}};
  for (int d = 0; d <= 9; ++d) {
    auto* button = new QToolButton(group);
    button->setObjectName(QStringLiteral("Btn_Zahl_%1").arg(d));
    button->setText(IntegerText(d));
    button->setFixedSize(d == 0 ? QSize(60, 28) : QSize(28, 28));
    // A click on a digit leaves the focus where it is, so the keyboard keeps working on the same
    // widget.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, button] { Btn_Zahl_7Click(button); });
    digits_[d] = button;
  }
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) grid->addWidget(digits_[order[r][c]], r, c);
  grid->addWidget(digits_[0], 3, 0, 1, 2);
  return group;
}

// The default is checked before the connections are made, so building the group starts no task.
// Later a change toggles both buttons, and the test of `on` leaves one run of `changed`: first the
// new task, then the caption.
void DrillWindow::BuildChoice(QGroupBox* group, const QString& randomName, const QString& selfName) {
  auto* box = new QVBoxLayout(group);
  RandomButton = new QRadioButton(QStringLiteral("Randomized"), group);
  RandomButton->setObjectName(randomName);
  SelfDefinedButton = new QRadioButton(QStringLiteral("Self-defined"), group);
  SelfDefinedButton->setObjectName(selfName);
  RandomButton->setChecked(true);
  box->addWidget(RandomButton);
  box->addWidget(SelfDefinedButton);
  auto changed = [this](bool selfDefined) {
    if (choosing_) return;
    NewTask();
    ChoiceChanged(selfDefined);
  };
  connect(RandomButton, &QRadioButton::toggled, this, [changed](bool on) { if (on) changed(false); });
  connect(SelfDefinedButton, &QRadioButton::toggled, this, [changed](bool on) { if (on) changed(true); });
}

// Needs BitBtn1, so BuildBottom has to run before the choice can change.
void DrillWindow::ChoiceChanged(bool selfDefined) {
  BitBtn1->setText(selfDefined ? QStringLiteral("Use numbers") : QStringLiteral("New task"));
}

// False as long as BuildChoice has not created the button.
bool DrillWindow::SelfDefined() const { return SelfDefinedButton && SelfDefinedButton->isChecked(); }

// Selecting the choice that is already checked emits no signal and so starts no new task.
void DrillWindow::SelectSelfDefined(bool selfDefined) {
  (selfDefined ? SelfDefinedButton : RandomButton)->setChecked(true);
}

void DrillWindow::BuildBottom() {
  auto* bottom = new QFrame(this);
  bottom->setObjectName(QStringLiteral("Pan_Unten"));
  auto* row = new QHBoxLayout(bottom);
  BitBtn1 = new QPushButton(QStringLiteral("&New task"), bottom);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  bsSkinButton1 = new QPushButton(QStringLiteral("&Result"), bottom);
  bsSkinButton1->setObjectName(QStringLiteral("bsSkinButton1"));
  Btn_Fertig = new QPushButton(QStringLiteral("&Close"), bottom);
  Btn_Fertig->setObjectName(QStringLiteral("Btn_Fertig"));
  // Reached by Tab only: a mouse click does not move the focus, which is why the handler of the
  // task button moves it itself.
  for (QPushButton* b : {BitBtn1, bsSkinButton1, Btn_Fertig}) b->setFocusPolicy(Qt::TabFocus);
  row->addWidget(BitBtn1);
  row->addWidget(bsSkinButton1);
  row->addStretch(1);
  row->addWidget(Btn_Fertig);
  connect(BitBtn1, &QPushButton::clicked, this, [this] {
    // A click leaves the focus where it was: in a number input the pupil's digits would go there. Leaving
    // the input first tidies its number before the task reads it.
    Panel1->setFocus(Qt::OtherFocusReason);
    NewTask();
  });
  connect(bsSkinButton1, &QPushButton::clicked, this, [this] { ShowResult(); });
  connect(Btn_Fertig, &QPushButton::clicked, this, [this] { close(); });
  layout_->addWidget(bottom);
}

// Both lists are read with the same index and need the same length. That index, from 0, is what
// RunExample receives.
void DrillWindow::BuildMenus(const QString& examplesCaption, const QStringList& exampleNames,
                             const QStringList& exampleCaptions) {
  bsSkinMainMenuBar1 = new QMenuBar(this);
  bsSkinMainMenuBar1->setObjectName(QStringLiteral("bsSkinMainMenuBar1"));
  layout_->setMenuBar(bsSkinMainMenuBar1);
  QAction* close = bsSkinMainMenuBar1->addAction(QStringLiteral("&Close"));
  close->setObjectName(QStringLiteral("Schlieen1"));
  connect(close, &QAction::triggered, this, [this] { this->close(); });
  Beispiele1 = bsSkinMainMenuBar1->addMenu(examplesCaption);
  Beispiele1->setObjectName(QStringLiteral("Beispiele1"));
  for (int i = 0; i < exampleNames.size(); ++i) {
    // Sets the first two examples apart from the rest.
    if (i == 2) Beispiele1->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction* item = Beispiele1->addAction(exampleCaptions[i]);
    item->setObjectName(exampleNames[i]);
    connect(item, &QAction::triggered, this, [this, i] { RunExample(i); });
  }
  QMenu* print = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Print"));
  print->setObjectName(QStringLiteral("Drucken1"));
  QAction* copy = print->addAction(QStringLiteral("Copy to clipboard"));
  copy->setObjectName(QStringLiteral("InZwischenablagekopieren1"));
  connect(copy, &QAction::triggered, this, [this] { CopyFormImageToClipboard(this); });
  QAction* printWindow = print->addAction(QStringLiteral("Print window"));
  printWindow->setObjectName(QStringLiteral("Fensterausdrucken1"));
  connect(printWindow, &QAction::triggered, this, [this] { PrintWindowCommand(this); });
  QAction* help = bsSkinMainMenuBar1->addAction(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("Hilfe1"));
  // The help number is asked for when help is opened, not when the menu is built, so a drill may
  // let it depend on its state.
  connect(help, &QAction::triggered, this, [this] { OpenHelpContext(HelpContext(), this); });
  SetFormHelpContext(this, [this] { return HelpContext(); });
}

// Serves all ten digit buttons. The digit is read back from the caption, so a caption that is no
// number enters nothing, and neither does a sender that is not a QToolButton.
void DrillWindow::Btn_Zahl_7Click(QObject* Sender) {
  auto* button = qobject_cast<QToolButton*>(Sender);
  if (!button) return;
  bool ok = false;
  const int digit = button->text().toInt(&ok);
  if (ok) DigitPressed(digit);
}

// Example with maxDigits 3: "007" becomes "7" under the mask "9;1; ", and "1234" gets `longMask`.
// "000" is cut to "0", since the last character always stays, and then becomes "1" if
// zeroBecomesOne is set. The fallback passes through the same steps.
void DrillWindow::LeaveNumberInput(MaskEdit* edit, const QString& fallback, int maxDigits, const QString& longMask,
                                   bool zeroBecomesOne) {
  QString text = StripBlanks(edit->Text());
  if (text.isEmpty()) text = fallback;
  while (text.size() > 1 && text.startsWith(u'0')) text.remove(0, 1);
  if (zeroBecomesOne && text == QStringLiteral("0")) text = QStringLiteral("1");
  const QString mask =
      text.size() <= maxDigits ? QString(text.size(), u'9') + QStringLiteral(";1; ") : longMask;
  // The mask is fitted to the new text and set first, so the text goes in under the mask it
  // belongs to.
  SetDecimalEditMasks({edit}, mask);
  edit->SetText(text);
  AlignMaskEditTexts({edit});
}

// `index` counts from 0: 0 is randomized, 1 self-defined, 2 randomized with its result, 3
// self-defined with its result.
void DrillWindow::RunDrillExample(int index, const std::function<void()>& typeValues,
                                  const std::function<void()>& chooseSizes) {
  if (index == 1 || index == 3) {
    // Selected before the values are typed, because a changed choice starts a task of its own.
    SelectSelfDefined(true);
    typeValues();
  } else {
    // The sizes come first, so that a task started by the changed choice already has them.
    if (chooseSizes) chooseSizes();
    SelectSelfDefined(false);
  }
  // Needed although a changed choice starts a task: an unchanged one starts none, and typed values
  // have not been used yet.
  NewTask();
  if (index >= 2) ShowResult();
}

// Reports nothing back, so the caller's event filter still decides whether the event goes on. The
// click mask goes to all `inputs`, not only to the one clicked.
void DrillWindow::NumberInputEvent(QObject* watched, QEvent* event, const QList<MaskEdit*>& inputs,
                                   const QString& clickMask, const std::function<void(MaskEdit*)>& leave) {
  auto* edit = qobject_cast<MaskEdit*>(watched);
  if (edit && event->type() == QEvent::MouseButtonRelease) {
    SetDecimalEditMasks(inputs, clickMask);
    SelectAllMaskEdit(edit);
  } else if (edit && event->type() == QEvent::FocusOut) {
    leave(edit);
  }
}

std::optional<int> DrillWindow::InputNumber(MaskEdit* edit) {
  // The masks hold whole numbers of at most four digits.
  const std::optional<double> v = ReadFieldNumber(edit);
  if (!v) return std::nullopt;
  return int(*v);
}

// Sees only keys the focused child did not use; a number input with the focus takes its digits
// itself.
void DrillWindow::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Escape) {
    // Repeats of a held Escape are swallowed without closing, so a key still held down from
    // elsewhere does not close this window.
    if (!event->isAutoRepeat()) close();
    return;
  }
  // Keypad digits are left to the base class; only the main keyboard's digits are entered here.
  if (key >= Qt::Key_0 && key <= Qt::Key_9 && !(event->modifiers() & Qt::KeypadModifier)) {
    DigitPressed(key - Qt::Key_0);
    return;
  }
  QWidget::keyPressEvent(event);
}

bool DrillWindow::event(QEvent* event) {
  // The status text is fetched anew at each paint of the window, so StatusText has to be quick and
  // must not request a repaint, which would go on without end.
  if (event->type() == QEvent::Paint) SetStatusPanelText(StatusText());
  return QWidget::event(event);
}

}  // namespace kv
