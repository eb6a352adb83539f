/*
 * Builds the shared controls of the calculus windows and keeps a running calculation, the keys and
 * closing from disturbing one another. A derived window first fills menus, panels and buttons
 * through the Add and New methods, which store the controls in members that later methods such as
 * ReadRange and ScanStep read, and calls WatchKeys once those controls exist. A calculation runs
 * on the GUI thread inside RunCalculation and keeps the window alive by polling PollStopped, which
 * handles pending events. Clicks, keys and close requests can therefore arrive in the middle of
 * the work: they set abortRequested_, and calculating_ holds back closing, help and layouts until
 * the work has returned.
 */
#include "frames/calculus_window_frame.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <utility>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "frames/topic_window_frame.h"  // AddLayoutMenu
#include "graph2d/example_presets.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"

namespace kv {

// A null item gives an empty name and so the current form, as does a name holding neither word.
// The match is case-sensitive and may lie anywhere in the name.
FormulaForm SavedFormOf(const QObject* item) {
  const QString name = item ? item->objectName() : QString();
  if (name.contains(QLatin1String("Parameterform"))) return FormulaForm::Parametric;
  if (name.contains(QLatin1String("Polarform"))) return FormulaForm::Polar;
  return FormulaForm::Current;
}

// The body reads row_ and not row, whose strings have been moved away by then.
CalculusWindowFrame::CalculusWindowFrame(CalculusWindowRow row, QWidget* parent)
    : QWidget(parent), row_(std::move(row)), root_(new QVBoxLayout(this)) {
  setObjectName(row_.objectName);
  setWindowTitle(row_.caption);
  root_->setContentsMargins(8, 4, 8, 8);
}

// Undoes what WatchKeys did, before the members that eventFilter reads are destroyed.
CalculusWindowFrame::~CalculusWindowFrame() {
  if (watching_) qApp->removeEventFilter(this);
}

// ---- Menus ---------------------------------------------------------------------------------------------

void CalculusWindowFrame::AddMenuBar() {
  bsSkinMainMenuBar1 = new QMenuBar(this);
  bsSkinMainMenuBar1->setObjectName(QStringLiteral("bsSkinMainMenuBar1"));
  root_->setMenuBar(bsSkinMainMenuBar1);
}

// Needs AddMenuBar first, as the menu is made by the bar.
QMenu* CalculusWindowFrame::AddMenu(const QString& name, const QString& caption) {
  QMenu* menu = bsSkinMainMenuBar1->addMenu(caption);
  menu->setObjectName(name);
  return menu;
}

// Example items get their handler wrapped by typedInputs_, so that values typed by the user are
// not replaced without asking. The cast gives both branches of the choice between menu and menu
// bar the common type QWidget.
QAction* CalculusWindowFrame::AddItem(QMenu* menu, const QString& name, const QString& caption,
                                      std::function<void()> run) {
  if (IsExampleItem(name, caption)) run = typedInputs_.Guarding(std::move(run));
  return items_.Add(menu ? static_cast<QWidget*>(menu) : bsSkinMainMenuBar1, name, caption, std::move(run));
}

// The handler passes the item itself as sender, so the item has to exist first: AddItem gets an
// empty run and the real handler is connected afterwards. That handler did not go through AddItem,
// so an example item has it guarded here.
QAction* CalculusWindowFrame::AddSenderItem(QMenu* menu, const QString& name, const QString& caption,
                                            std::function<void(QObject* sender)> run) {
  QAction* item = AddItem(menu, name, caption, {});
  std::function<void()> runWithSender = [item, run = std::move(run)] { run(item); };
  if (IsExampleItem(name, caption)) runWithSender = typedInputs_.Guarding(std::move(runWithSender));
  connect(item, &QAction::triggered, this, std::move(runWithSender));
  return item;
}

// Both functions hold this frame's pointer and must not be called after it is gone.
MenuItemAdders CalculusWindowFrame::ItemAdders() {
  return {[this](QMenu* menu, const QString& name, const QString& caption, std::function<void()> run) {
            AddItem(menu, name, caption, std::move(run));
          },
          [this](QMenu* menu, const QString& name, const QString& caption, std::function<void(QObject*)> run) {
            AddSenderItem(menu, name, caption, std::move(run));
          }};
}

namespace {

// The rows refer to the names in saves, which is enough as they are used up before the return. The
// handlers outlive this call, so each keeps its own copy of save and the pointer to its item, from
// whose name SavedFormOf can tell the form.
void AddSaveItems(CalculusWindowFrame* frame, NamedActions& items, QMenu* menu, const FormulaSaveItems& saves,
                  const std::function<void(QObject*)>& save) {
  const std::pair<const QString&, QString> rows[] = {{saves.current, QStringLiteral("in current form")},
                                                     {saves.parametric, saves.parametricCaption},
                                                     {saves.polar, QStringLiteral("in polar form")}};
  for (const auto& [name, caption] : rows) {
    QAction* item = items.Add(menu, name, caption, {});
    QObject::connect(item, &QAction::triggered, frame, [item, save] { save(item); });
  }
}

}  // namespace

QMenu* CalculusWindowFrame::AddFormulaMenu(const QString& getItem, const FormulaSaveItems& saves,
                                           const QString& allCaption, std::function<void()> get,
                                           std::function<void(QObject* sender)> save, std::function<void()> all) {
  QMenu* formula = AddMenu(QStringLiteral("Formel1"), QStringLiteral("&Formula"));
  items_.Add(formula, getItem, QStringLiteral("Get formula"), std::move(get));
  QMenu* saveMenu = formula->addMenu(QStringLiteral("Save formula"));
  saveMenu->setObjectName(QStringLiteral("Formelspeichern1"));
  AddSaveItems(this, items_, saveMenu, saves, save);
  formula->addSeparator();
  items_.Add(formula, QStringLiteral("AlleFormeln1"), allCaption, std::move(all));
  return formula;
}

// An empty getItem leaves out "Get formula", and get is then unused. The popup opens over a field
// only after UseFormulaPopup has been called for it.
void CalculusWindowFrame::AddFormulaPopup(const QString& getItem, const QString& saveMenu,
                                          const FormulaSaveItems& saves, std::function<void()> get,
                                          std::function<void(QObject* sender)> save) {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  if (!getItem.isEmpty()) items_.Add(PopupMenu1, getItem, QStringLiteral("Get formula"), std::move(get));
  QMenu* popupSave = PopupMenu1->addMenu(QStringLiteral("Save formula"));
  popupSave->setObjectName(saveMenu);
  AddSaveItems(this, items_, popupSave, saves, save);
}

// PopupMenu1 is looked up when the menu is requested, so this may be called before
// AddFormulaPopup; without a popup the request does nothing. The position comes in the field's
// coordinates, while exec wants screen coordinates.
void CalculusWindowFrame::UseFormulaPopup(QLineEdit* field, bool focusFirst) {
  field->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(field, &QWidget::customContextMenuRequested, this, [this, field, focusFirst](const QPoint& at) {
    if (focusFirst) field->setFocus();
    if (PopupMenu1) PopupMenu1->exec(field->mapToGlobal(at));
  });
}

QMenu* CalculusWindowFrame::AddLayoutItems(const QString& caption, const QString& name) {
  return AddLayoutMenu(this, items_, bsSkinMainMenuBar1, caption, name,
                       [this](QObject* sender) { GraphLayout11Click(sender); });
}

// The result answers whether the file holds the formula, not whether a line was added, so a
// duplicate counts as success after its message. Message 75 is shown here because SaveFormulaLine
// itself reports nothing to the user.
bool CalculusWindowFrame::SaveFormulaOf(const QObject* item, const QString& formula, const QString& caption) {
  const QString file = SavedFormulaFile();
  switch (SaveFormulaLine(file, formula, SavedFormOf(item))) {
    case FormulaSaveResult::Invalid:
      ShowCatalogMessage(74, {caption, QStringLiteral(". This formula cannot be saved")}, MsgError);
      return false;
    case FormulaSaveResult::Duplicate:
      ShowCatalogMessage(75, {}, MsgInformation);
      return true;
    case FormulaSaveResult::WriteFailed:
      ShowPlainMessage(FormulaFileWriteFailedText(file), MsgError);
      return false;
    case FormulaSaveResult::Saved:
      break;
  }
  return true;
}

// The second function is asked at the time of need, so the guard sees the current state of
// calculating_ and not the one at this call.
void CalculusWindowFrame::GuardTypedInputs(std::function<bool()> save) {
  typedInputs_.Guard(std::move(save), [this] { return calculating_; });
}

std::array<QString, 4> CalculusWindowFrame::LayoutItemNames() {
  std::array<QString, 4> names;
  // The closing 1 is appended after arg(), because "%11" would be read as placeholder 11. For n =
  // 2 the name is GraphLayout21, stored at index 1.
  for (int n = 1; n <= 4; ++n) names[std::size_t(n - 1)] = QStringLiteral("GraphLayout%1").arg(n) + u'1';
  return names;
}

// ---- Controls ------------------------------------------------------------------------------------------

QVBoxLayout* CalculusWindowFrame::NewTopPanel(QWidget* parent) {
  Pan_Oben = new QFrame(parent ? parent : this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  // A click on the panel's empty area takes the focus away from an input field, while Tab still
  // skips the panel.
  Pan_Oben->setFocusPolicy(Qt::ClickFocus);
  auto* top = new QVBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);
  return top;
}

void CalculusWindowFrame::FocusTopPanel() {
  // Qt remembers a focus request for a hidden widget and grants it when the widget appears, which
  // could later pull the focus out of a field.
  if (Pan_Oben->isVisible()) Pan_Oben->setFocus();
}

// Creates the two fields that ReadRange and RangeFieldEvent work on, so it has to run before
// either can be of use.
QGroupBox* CalculusWindowFrame::NewRangeGroup(QWidget* parent, const QString& fromCaption, const QString& toCaption) {
  auto* range = new QGroupBox(QStringLiteral("Analysis range"), parent);
  range->setObjectName(QStringLiteral("GroupBox2"));
  auto* grid = new QGridLayout(range);
  Ed_Von = new MaskEdit(range);
  Ed_Von->setObjectName(QStringLiteral("Ed_Von"));
  Ed_Bis = new MaskEdit(range);
  Ed_Bis->setObjectName(QStringLiteral("Ed_Bis"));
  for (MaskEdit* e : {Ed_Von, Ed_Bis}) e->setFixedWidth(100);
  grid->addWidget(new QLabel(fromCaption, range), 0, 0);
  grid->addWidget(Ed_Von, 0, 1);
  grid->addWidget(new QLabel(toCaption, range), 1, 0);
  grid->addWidget(Ed_Bis, 1, 1);
  return range;
}

QGroupBox* CalculusWindowFrame::NewAccuracyGroup(QWidget* parent, const QString& name, const QString& caption,
                                                 int checked) {
  auto* accuracy = new QGroupBox(caption, parent);
  accuracy->setObjectName(name);
  auto* layout = new QVBoxLayout(accuracy);
  auto* steps = new QButtonGroup(this);
  // Each row names the member that receives its button, so one loop can fill all four pointers.
  // The order is that of `checked`, which is clamped to 0 to 3: 2 selects "Fine", and 7 selects
  // "Very fine".
  const struct {
    QRadioButton* CalculusWindowFrame::*slot;
    const char* name;
    const char* caption;
  } radios[] = {{&CalculusWindowFrame::Rb_Grob, "Rb_Grob", "Coarse"},
                {&CalculusWindowFrame::Rb_Mittel, "Rb_Mittel", "Medium"},
                {&CalculusWindowFrame::Rb_Fein, "Rb_Fein", "Fine"},
                {&CalculusWindowFrame::Rb_Sehrfein, "Rb_Sehrfein", "Very fine"}};
  for (const auto& r : radios) {
    auto* radio = new QRadioButton(QString::fromLatin1(r.caption), accuracy);
    radio->setObjectName(QString::fromLatin1(r.name));
    steps->addButton(radio);
    layout->addWidget(radio);
    this->*r.slot = radio;
  }
  (this->*radios[std::clamp(checked, 0, 3)].slot)->setChecked(true);
  return accuracy;
}

// Needs the buttons of NewAccuracyGroup. Rb_Grob is not asked, as 0.1 is what remains when none of
// the finer three is checked.
long double CalculusWindowFrame::ScanStep() const {
  if (Rb_Sehrfein->isChecked()) return 0.005L;
  if (Rb_Fein->isChecked()) return 0.01L;
  if (Rb_Mittel->isChecked()) return 0.05L;
  return 0.1L;
}

QLabel* CalculusWindowFrame::NewSwatch(QWidget* parent, const QString& name) {
  auto* swatch = new QLabel(parent);
  swatch->setObjectName(name);
  swatch->setFixedSize(50, 14);
  return swatch;
}

// Reacts to clicked, which setChecked does not emit, so the two handlers cannot set each other
// off. Code that sets the boxes itself has to keep the pair consistent: no numbering without
// points.
void CalculusWindowFrame::LinkPointBoxes(QCheckBox* points, QCheckBox* numbered) {
  connect(points, &QCheckBox::clicked, this, [points, numbered] {
    if (!points->isChecked()) numbered->setChecked(false);
  });
  connect(numbered, &QCheckBox::clicked, this, [points, numbered] {
    if (numbered->isChecked()) points->setChecked(true);
  });
}

// A given panel carries the row layout itself and owns the buttons; without one the window owns
// them and the bare layout is added. Each slot is filled before the return, so the members can be
// used right after the call.
QToolButton* CalculusWindowFrame::AddButtonRow(const QString& helpName, std::initializer_list<CalculusButton> buttons,
                                              QWidget* panel) {
  QWidget* owner = panel ? panel : this;
  auto* row = panel ? new QHBoxLayout(panel) : new QHBoxLayout;
  if (panel) row->setContentsMargins(0, 0, 0, 0);
  auto* help = new QToolButton(owner);
  help->setObjectName(helpName);
  help->setText(QStringLiteral("?"));
  connect(help, &QToolButton::clicked, this, [this] { Hilfe1Click(); });
  row->addWidget(help);
  row->addStretch(1);
  for (const CalculusButton& b : buttons) {
    auto* button = new QPushButton(QString::fromLatin1(b.caption), owner);
    button->setObjectName(QString::fromLatin1(b.name));
    connect(button, &QPushButton::clicked, this, b.click);
    row->addWidget(button);
    *b.slot = button;
  }
  if (panel)
    root_->addWidget(panel);
  else
    root_->addLayout(row);
  return help;
}

// ---- Range ---------------------------------------------------------------------------------------------

bool CalculusWindowFrame::ReadRange(long double& from, long double& to) {
  for (auto [edit, value] : {std::pair{Ed_Von, &from}, std::pair{Ed_Bis, &to}}) {
    const std::optional<double> v = ReadFieldNumber(edit);
    if (!v) return false;
    *value = *v;
  }
  return true;
}

// Example with the point as separator: "3." loses its separator and becomes "3".
QString CalculusWindowFrame::RangeText(const MaskEdit* edit) {
  QString text = StripBlanks(edit->Text());
  if (text.endsWith(DecimalSeparatorChar())) text.chop(1);  // a mask without decimals typed
  return TrimDecimals(text);
}

// Meant to be called from the fieldEvent of the key row, which passes on the events of all
// controls in the window; others than the two range fields are ignored.
void CalculusWindowFrame::RangeFieldEvent(QObject* watched, QEvent* event) {
  if (watched != Ed_Von && watched != Ed_Bis) return;
  if (event->type() == QEvent::MouseButtonRelease) SelectAllMaskEdit(watched);
  if (event->type() == QEvent::FocusOut) AlignLeftField(watched);
}

// The cast is unchecked, so field must be a MaskEdit.
void CalculusWindowFrame::AlignLeftField(QObject* field) {
  auto* edit = static_cast<MaskEdit*>(field);
  const QString text = edit->Text();
  if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })) AlignMaskEditTexts({edit});
}

// ---- Commands, keys and closing ------------------------------------------------------------------------

void CalculusWindowFrame::Btn_FertigClick() {
  abortRequested_ = true;
  QApplication::restoreOverrideCursor();
  if (!calculating_) close();
}

// Calling close() during a calculation would be refused by closeEvent, so the wish to close is
// kept in closeAfterCalculation_.
void CalculusWindowFrame::Beenden1Click() {
  abortRequested_ = true;
  if (calculating_) {
    closeAfterCalculation_ = true;  // closed once the calculation has stopped
    return;
  }
  close();
}

void CalculusWindowFrame::Hilfe1Click() {
  if (!calculating_) OpenHelpContext(row_.helpContext, this);
}

// A layout that runs an example goes through typedInputs_, as it would replace typed values;
// another one runs directly. The styles are restored inside the same function, so they are left
// alone when the layout does not run.
void CalculusWindowFrame::GraphLayout11Click(QObject* Sender) {
  if (calculating_) return;
  const auto run = [Sender] {
    RunExamplePreset(Sender);
    RestoreSectionStyles();
  };
  if (LayoutRunsExample(this))
    typedInputs_.RunReplacing(run);
  else
    run();
}

bool CalculusWindowFrame::PollStopped(const std::function<void()>& step) {
  // The step or a handled event may delete the window. The guarded pointer is therefore taken
  // first and tested before abortRequested_, which may no longer exist.
  const QPointer<CalculusWindowFrame> self(this);
  if (step) step();
  QCoreApplication::processEvents();
  return !self || abortRequested_;
}

// True means that the window still exists, not that the work was completed: abortRequested_ keeps
// its value after the end, so the caller can tell a stopped run from a full one. After false the
// caller must not touch the window.
bool CalculusWindowFrame::RunCalculation(const std::function<void(const std::function<bool()>& stopped)>& work,
                                         const std::function<void()>& step, bool waitCursor) {
  abortRequested_ = false;
  // Set before the work starts, because the first poll can already deliver a click or a close
  // request.
  calculating_ = true;
  const QPointer<CalculusWindowFrame> self(this);
  if (waitCursor) QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    work([this, &step] { return PollStopped(step); });
  } catch (...) {
    if (waitCursor) QApplication::restoreOverrideCursor();
    if (self) calculating_ = false;
    throw;
  }
  if (waitCursor) QApplication::restoreOverrideCursor();
  if (!self) return false;
  calculating_ = false;
  return true;
}

// A later call replaces the row but does not install the filter again. Filtering at qApp lets the
// window see a key before the control that has the focus does.
void CalculusWindowFrame::WatchKeys(CalculusKeyRow row) {
  keys_ = std::move(row);
  if (!watching_) qApp->installEventFilter(this);
  watching_ = true;
}

// True swallows the key, false lets it go on to the control. F1 is tested first, since the next
// lines would already stop the calculation.
bool CalculusWindowFrame::KeyPress(QObject* watched, QKeyEvent* key) {
  if (keys_.helpKeyPasses && key->key() == Qt::Key_F1) return false;
  if (keys_.stopsCalculation) abortRequested_ = true;
  if (keys_.restoresCursor) QApplication::restoreOverrideCursor();
  if (key->key() == Qt::Key_Escape) {
    // Auto-repeat is left out so that holding Escape to stop a calculation does not also close the
    // window once the calculation has ended.
    if (!calculating_ && !key->isAutoRepeat()) close();
    return true;
  }
  if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && keys_.entersNext &&
      keys_.entersNext(watched)) {
    // A wrap pair comes before the normal order, which lets Enter in a last field jump back to the
    // first.
    for (const auto& [last, first] : std::as_const(keys_.wraps)) {
      if (watched != last) continue;
      first->setFocus(Qt::TabFocusReason);
      return true;
    }
    focusNextChild();
    return true;
  }
  for (QLineEdit* field : std::as_const(keys_.formulaFields)) {
    // With the point as separator, typing "2,5" gives "2.5". Returning true keeps the comma itself
    // from being inserted too.
    if (watched != field || DecimalComma || key->text() != QStringLiteral(",")) continue;
    field->insert(QStringLiteral("."));
    if (keys_.formulaEdited) keys_.formulaEdited();
    return true;
  }
  return false;
}

bool CalculusWindowFrame::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  // The filter gets the events of the whole application. Comparing window() leaves out other
  // windows and also dialogs opened by this one, so a key pressed in a message box does not stop
  // the calculation.
  if (!widget || widget->window() != this) return QWidget::eventFilter(watched, event);
  if (keys_.fieldEvent) keys_.fieldEvent(watched, event);
  if (event->type() == QEvent::KeyPress && KeyPress(watched, static_cast<QKeyEvent*>(event))) return true;
  return QWidget::eventFilter(watched, event);
}

bool CalculusWindowFrame::event(QEvent* event) {
  if (event->type() == QEvent::Paint && !row_.statusText.isEmpty()) SetStatusPanelText(row_.statusText);
  if (event->type() == QEvent::WindowActivate) Activated();
  return QWidget::event(event);
}

// With WatchKeys in use Escape is swallowed before it gets here. Without it, Escape during a
// calculation is dropped and does not request a stop.
void CalculusWindowFrame::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    if (!calculating_ && !event->isAutoRepeat()) close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Every way of closing ends here, the title bar included. While a calculation runs the request
// becomes a stop request, and Closing() is not called until a close is really accepted.
void CalculusWindowFrame::closeEvent(QCloseEvent* event) {
  if (calculating_) {
    abortRequested_ = true;
    event->ignore();
    return;
  }
  Closing();
  event->accept();
}

}  // namespace kv
