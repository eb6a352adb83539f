/*
 * Gives tool windows a common shell whose look and behaviour come from one settings row, row_. A
 * derived window adds its menus and number fields first; FormCreate then applies the row and calls
 * the virtual StartState. Key presses pass an application-wide filter before a second filter on
 * the number fields handles entering, leaving and Enter. Long loops work with two flags:
 * LongCalculation raises calculationRunning_ and pumps events in Step, while keys and closing set
 * stopRequested_, which Step reads. The free functions build menus and edits and check fields
 * without needing a frame.
 */
#include "frames/topic_window_frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "core/canvas_helpers.h"
#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/window_keys.h"
#include "core/window_picture.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_state.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "reports/table_reports.h"

namespace kv {

TopicWindowRow NamedTopicWindowRow(const WindowKey& window, const QString& caption) {
  TopicWindowRow row;
  row.windowClass = window.ClassName();
  row.objectName = window.ObjectName();
  row.caption = caption;
  row.statusText = QLatin1Char(' ') + caption;
  return row;
}

TopicWindowRow NamedTopicWindowRow(const WindowKey& window, const QString& caption, const QString& statusText) {
  TopicWindowRow row = NamedTopicWindowRow(window, caption);
  row.statusText = statusText;
  return row;
}

// ---- Menu helpers ----------------------------------------------------------------------------------

// ---- Formula fields --------------------------------------------------------------------------------

namespace {

// Rewrites on each change of the text, so pasted and programmatic text is converted as well as
// typing. With pointForComma and a point locale, "sin(0,5)" becomes "SIN(0.5)". DecimalComma is
// read at each change, so a switched separator applies from the next edit on.
QLineEdit* NewRewritingEdit(QWidget* parent, const QString& name, bool pointForComma) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, pointForComma](const QString& text) {
    QString wanted = text.toUpper();
    if (pointForComma && !DecimalComma) wanted.replace(QLatin1Char(','), QLatin1Char('.'));
    // The setText below fires textChanged again; this test ends that second pass, because
    // converted text converts to itself.
    if (wanted == text) return;
    // setText moves the cursor to the end. Without putting it back, typing in the middle of a
    // formula would jump there after each converted character.
    const int cursor = edit->cursorPosition();
    edit->setText(wanted);
    edit->setCursorPosition(cursor);
  });
  return edit;
}

}  // namespace

QLineEdit* NewUpperCaseEdit(QWidget* parent, const QString& name) { return NewRewritingEdit(parent, name, false); }

QLineEdit* NewFormulaEdit(QWidget* parent, const QString& name) { return NewRewritingEdit(parent, name, true); }

QMenu* AddLayoutMenu(QWidget* owner, NamedActions& items, QMenuBar* bar, const QString& caption,
                     const QString& name, std::function<void(QObject* sender)> run) {
  QMenu* layouts = bar->addMenu(caption);
  layouts->setObjectName(name);
  for (int n = 1; n <= 4; ++n) {
    // The closing '1' is appended after arg(), because "%11" in the pattern would be read as place
    // marker 11 and swallow the digit. For n = 3 the name is "GraphLayout31".
    const QString itemName = QStringLiteral("GraphLayout%1").arg(n) + u'1';
    // Added without a command, since the command needs the item itself as sender and the pointer
    // exists only after Add. The connection below supplies it and ends with `owner`.
    QAction* item = items.Add(layouts, itemName, QStringLiteral("Graph - Layout &%1").arg(n), {});
    QObject::connect(item, &QAction::triggered, owner, [run, item] { run(item); });
  }
  return layouts;
}

QMenu* AddPrintMenu(QWidget* owner, NamedActions& items, QMenuBar* bar, const QString& printName,
                    std::function<void()> preview) {
  QMenu* print = bar->addMenu(QStringLiteral("&Print"));
  print->setObjectName(printName);
  if (preview) items.Add(print, QStringLiteral("Drucken1"), QStringLiteral("Print preview"), std::move(preview));
  items.Add(print, QStringLiteral("InZwischenablagekopieren1"), QStringLiteral("Copy to clipboard"),
            [owner] { CopyFormImageToClipboard(owner); });
  items.Add(print, QStringLiteral("Fensterausdrucken1"), QStringLiteral("Print window"),
            [owner] { PrintWindowCommand(owner); });
  return print;
}

void AddHelpAndClose(NamedActions& items, QMenuBar* bar, std::function<void()> help, std::function<void()> close) {
  items.Add(bar, QStringLiteral("Hilfe1"), QStringLiteral("&Help"), std::move(help));
  items.Add(bar, QStringLiteral("Beenden1"), QStringLiteral("&Close"), std::move(close));
}

// ---- Number fields ---------------------------------------------------------------------------------

namespace {

constexpr char kTagProperty[] = "kvTag";

bool IsEnterKey(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

}  // namespace

void MaskFieldKeepingItsNumber(MaskEdit* field, const QString& mask) {
  if (field == nullptr) return;
  if (!field->IsMasked()) {
    if (const std::optional<Extended> shown = TypedFieldNumber(field)) {
      const std::optional<double> held = MaskFieldValue(mask, double(*shown));
      // Both sides are narrowed to double, so extra precision in Extended alone does not count as
      // a difference. An empty result means the mask cannot take the number at all.
      if (!held || *held != double(*shown)) return;
    }
  }
  SetDecimalEditMasks({field}, mask);
}

bool NumberFieldFilled(const MaskEdit* field) { return field && !NumberFieldBlank(field); }

bool RefuseFilledNonNumber(const QList<MaskEdit*>& fields) {
  // The filled test must come first: blank fields are allowed here and must not reach
  // ReadFieldNumber. The loop ends at the first refusal, so the user gets one message at a time.
  for (MaskEdit* field : fields)
    if (NumberFieldFilled(field) && !ReadFieldNumber(field)) return true;
  return false;
}

int CountFilledFields(const QWidget* form, const std::function<bool(const MaskEdit*)>& counted) {
  if (!form) return 0;
  int count = 0;
  // findChildren searches all levels, so fields inside group boxes or pages count too, hidden ones
  // included. An empty `counted` accepts each filled field.
  for (const MaskEdit* field : form->findChildren<MaskEdit*>())
    if (NumberFieldFilled(field) && (!counted || counted(field))) ++count;
  return count;
}

void SetFieldTag(QWidget* control, int tag) {
  if (control) control->setProperty(kTagProperty, tag);
}

// The tag is a dynamic property; a control without one yields an invalid variant, which toInt()
// turns into 0. An explicit tag of 0 therefore cannot be told from no tag.
int FieldTag(const QObject* control) { return control ? control->property(kTagProperty).toInt() : 0; }

bool RefuseByCount(int filled, CountLimit limit, int number) {
  // With number 3, two filled fields are refused under Exactly (message 95) but pass under AtMost;
  // four are refused under both, with message 96 under AtMost.
  const bool refused = limit == CountLimit::Exactly ? filled != number : filled > number;
  if (refused) ShowCatalogMessage(limit == CountLimit::Exactly ? 95 : 96, {IntegerText(number)}, MsgInformation);
  return refused;
}

QWidget* NextInTabOrder(QWidget* from) {
  if (!from) return nullptr;
  QWidget* window = from->window();
  // The focus chain is a ring, so the walk ends when it is back at `from`. It can also run through
  // widgets of other windows, which are skipped.
  for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
    if (w->window() != window) continue;
    // Comparing with the whole TabFocus bit pattern accepts StrongFocus and WheelFocus too, but
    // not ClickFocus. isVisibleTo(window) also works before the window itself is shown. A widget
    // with a focus proxy is passed over because setFocus would land on the proxy instead.
    if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() && w->isVisibleTo(window) &&
        !w->focusProxy())
      return w;
  }
  return nullptr;
}

// ---- The frame -------------------------------------------------------------------------------------

// Sees the keys of the window before its controls do: Escape closes the window.
class TopicWindowFrame::EscapeWatch : public QObject {
 public:
  // The filter sits on the application and so sees the keys of all windows; eventFilter narrows
  // them to this frame. As a child of the frame it is deleted with it, so frame_ does not outlive
  // its use.
  explicit EscapeWatch(TopicWindowFrame* frame) : QObject(frame), frame_(frame) {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Key events also pass through non-widget objects such as the native window object; skipping
    // those makes the cast below valid.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    if (static_cast<QWidget*>(watched)->window() != frame_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Every key asks a running calculation to stop and gives the arrow back.
    if (frame_->row_.longCalculation) {
      // Set even when no calculation runs. The leftover request does no harm to the next loop,
      // because the LongCalculation constructor clears it.
      frame_->stopRequested_ = true;
      if (frame_->calculationRunning_ && QApplication::overrideCursor())
        QApplication::changeOverrideCursor(Qt::ArrowCursor);
    }
    // Escape with a modifier goes on to the control. Plain Escape is swallowed below even when the
    // window stays open, so the focused control does not see it.
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
    // A held key closes one window, not the ones behind it.
    if (!key->isAutoRepeat() && !frame_->calculationRunning_ && frame_->EscapeCloses()) frame_->close();
    return true;
  }

 private:
  TopicWindowFrame* frame_;
};

// The parameter is moved into row_, so the body must read row_ and not `row`. Btn_Fertig is
// created but not put into a layout. Nothing virtual is called here, because the derived part does
// not exist yet; that work waits for FormCreate.
TopicWindowFrame::TopicWindowFrame(TopicWindowRow row, QWidget* parent)
    : QWidget(parent), row_(std::move(row)), root_(new QVBoxLayout(this)), escape_(new EscapeWatch(this)) {
  setObjectName(row_.objectName);
  setWindowTitle(row_.caption);
  // A help source takes precedence over the fixed number, the same order Hilfe1Click uses.
  if (row_.helpSource)
    SetFormHelpContext(this, row_.helpSource);
  else if (row_.helpContext > 0)
    SetFormHelpContext(this, row_.helpContext);
  root_->setContentsMargins(8, 4, 8, 8);
  bsSkinMainMenuBar1 = new QMenuBar(this);
  bsSkinMainMenuBar1->setObjectName(QStringLiteral("bsSkinMainMenuBar1"));
  root_->setMenuBar(bsSkinMainMenuBar1);
  Btn_Fertig = new QPushButton(row_.closeCaption, this);
  Btn_Fertig->setObjectName(QStringLiteral("Btn_Fertig"));
  connect(Btn_Fertig, &QPushButton::clicked, this, [this] { close(); });
}

TopicWindowFrame::~TopicWindowFrame() {
  // QWidget's destructor closes the window, and the focus change that sends must not reach handlers
  // of the topic window, whose own destructor has already run.
  disconnect(qApp, nullptr, this, nullptr);
}

// Call it once the derived window is fully built: StartState is virtual, the sample labels are
// looked up by object name, and only number fields already added get their creation mask.
void TopicWindowFrame::FormCreate() {
  AdjustFormLayout(this, row_.layoutMode, row_.layoutShift, row_.layoutExtraHeight, row_.layoutNames);
  if (row_.styleSection >= 0) {
    ActiveSection = std::uint8_t(row_.styleSection);
    SaveSectionStyles();
  }
  // The entry number follows the position in the list, so a missing label still uses up its
  // number: with the second of three absent, entries 1 and 3 are drawn.
  for (int i = 0; i < row_.swatches.size(); ++i)
    if (auto* swatch = findChild<QLabel*>(row_.swatches[i])) DrawLineStyleSwatch(swatch, i + 1);
  if (!row_.fillSample.isEmpty() && row_.fillEntry >= 0 && row_.fillEntry < kFillColourCount) {
    if (auto* sample = findChild<QLabel*>(row_.fillSample)) {
      // A label without a size yet would give a null pixmap that cannot be filled; the minimum of
      // 1 by 1 avoids that.
      QPixmap fill(sample->size().expandedTo(QSize(1, 1)));
      fill.fill(ToQColor(FillColours[std::size_t(row_.fillEntry)]));
      sample->setPixmap(fill);
    }
  }
  // Rows with MaskMoment::Entering are left alone here; FieldEvent masks their fields when the
  // focus arrives.
  for (const NumberFieldRow& fields : std::as_const(fieldRows_))
    if (fields.maskSet == MaskMoment::Creation) SetDecimalEditMasks(fields.fields, fields.mask);
  StartState();
  WriteStatus(kStatusAtCreation);
}

void TopicWindowFrame::WriteStatus(quint8 moment) {
  // The moments are bit flags: a row with 6 (paint 2 plus activation 4) writes at both, and 6 & 1
  // is 0, so nothing is written at creation.
  if ((row_.statusMoments & moment) && !row_.statusText.isEmpty()) SetStatusPanelText(row_.statusText);
}

void TopicWindowFrame::Beenden1Click() {
  if (row_.longCalculation) stopRequested_ = true;
  close();
}

void TopicWindowFrame::RequestStop() { stopRequested_ = true; }

// The running check happens when the returned function is called, not when it is made. The
// QPointer turns a call after the window's destruction into a no-op, and an empty handler is
// accepted.
std::function<void()> TopicWindowFrame::RunGuarded(std::function<void()> handler) {
  return [guard = QPointer<TopicWindowFrame>(this), handler = std::move(handler)] {
    if (!guard || guard->calculationRunning_ || !handler) return;
    handler();
  };
}

void TopicWindowFrame::RunWorkedExample(QObject* item, const std::function<void()>& fill,
                                        const std::function<void()>& calculate, const std::function<void()>& graph,
                                        bool clearExampleRunning) {
  if (calculationRunning_) return;
  // Cleanup sits in a destructor so that it also runs when a step throws. It is armed before
  // ExampleRunning and the colours change, so a throw in SetExampleColours is covered as well.
  struct Restore {
    bool clear;
    ~Restore() {
      RestoreSectionStyles();
      if (clear) ExampleRunning = 0;
    }
  } restore{clearExampleRunning};
  ExampleRunning = 1;
  SetExampleColours(item);
  if (graph) ShowGraphText = 1;
  if (fill) fill();
  if (calculate) calculate();
  if (graph) graph();
}

void TopicWindowFrame::closeEvent(QCloseEvent* event) {
  // A window is never released under its own running loop: closing only stops the loop.
  if (calculationRunning_) {
    // Ignoring the event keeps the window open, and nothing closes it later by itself: once the
    // loop has ended, the user closes it again.
    stopRequested_ = true;
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

// Use one per window at a time. A nested one would clear the running mark in its destructor while
// the outer loop still works, and the guarded handlers would then run inside that loop.
LongCalculation::LongCalculation(TopicWindowFrame& window) : window_(&window) {
  window.stopRequested_ = false;
  window.calculationRunning_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  cursorSet_ = true;
}

// The override cursor is application-wide and stacked, so it is popped even when the window has
// been destroyed in the meantime; only the mark needs a living window.
LongCalculation::~LongCalculation() {
  if (cursorSet_) QApplication::restoreOverrideCursor();
  if (window_) window_->calculationRunning_ = false;
}

// Keys and close requests reach the window during processEvents, so a loop that does not call Step
// cannot be stopped. Clicks are delivered here too, which is why handlers test
// calculationRunning_. False also means the window is gone, and the loop must not touch it any
// more.
bool LongCalculation::Step() {
  QCoreApplication::processEvents();
  return window_ && !window_->stopRequested_;
}

void TopicWindowFrame::Hilfe1Click() {
  if (calculationRunning_) return;
  // The source is asked at each click, so the page follows the window's present mode. A context of
  // 0 or less opens nothing.
  const int context = row_.helpSource ? row_.helpSource() : row_.helpContext;
  if (context > 0) OpenHelpContext(context, this);
}

void TopicWindowFrame::Drucken1Click() {
  if (calculationRunning_) return;
  // A mode that is not registered yet is treated like no mode. A window with ownPreview and
  // printMode 0 would also end here, hence its override.
  if (row_.printMode == 0 || !FindPrintMode(row_.printMode)) return;
  CreateFormOnceMode(Form21, row_.printMode);
  if (Form21) PreviewReport(Form21, &Form21->ReportOf(row_.report));
}

void TopicWindowFrame::InZwischenablagekopieren1Click() { CopyFormImageToClipboard(this); }

void TopicWindowFrame::Fensterausdrucken1Click() { PrintWindowCommand(this); }

void TopicWindowFrame::GraphLayout11Click(QObject* Sender) {
  const bool restore = row_.layoutRestoresSection;
  // Captures only the sender and a copied flag, not the frame, so the function does not depend on
  // the window's state when it runs.
  const auto run = [Sender, restore] {
    RunExamplePreset(Sender);
    if (restore) RestoreSectionStyles();
  };
  // The layout items are added through AddLayoutMenu and bypass the wrapping in AddItem, so the
  // question about typed values is handled here.
  if (LayoutRunsExample(this))
    typedInputs_.RunReplacing(run);
  else
    run();
}

QMenu* TopicWindowFrame::AddMenu(const QString& name, const QString& caption) {
  QMenu* menu = bsSkinMainMenuBar1->addMenu(caption);
  menu->setObjectName(name);
  return menu;
}

// The order of the two wrappers matters: RunGuarded goes on the outside, so while a calculation
// runs the item returns before the typed-values question can appear.
QAction* TopicWindowFrame::AddItem(QMenu* menu, const QString& name, const QString& caption,
                                   std::function<void()> run) {
  // An example, or a graph preset of a 3D window (which runs an example), asks before typed values go.
  if (IsExampleItem(name, caption) || IsGraphPresetItem(name)) run = typedInputs_.Guarding(std::move(run));
  // The items of a window with long calculations wait for them, except "&Close", which stops them.
  if (row_.longCalculation && name != QLatin1String("Beenden1")) run = RunGuarded(std::move(run));
  return items_.Add(menu ? static_cast<QWidget*>(menu) : bsSkinMainMenuBar1, name, caption, std::move(run));
}

void TopicWindowFrame::GuardTypedInputs(std::function<bool()> save) {
  typedInputs_.Guard(std::move(save), [this] { return calculationRunning_; });
}

void TopicWindowFrame::AddCloseItem() {
  AddItem(nullptr, QStringLiteral("Beenden1"), QStringLiteral("&Close"), [this] { Beenden1Click(); });
}

QMenu* TopicWindowFrame::AddExamplesII() {
  return AddLayoutMenu(this, items_, bsSkinMainMenuBar1, row_.examplesIICaption, QStringLiteral("BeispieleII1"),
                       [this](QObject* sender) { GraphLayout11Click(sender); });
}

QMenu* TopicWindowFrame::AddPrintMenu() {
  // The kv:: prefix is needed because the member of the same name hides the free function. These
  // items skip AddItem and its RunGuarded, so Drucken1Click checks for a running calculation
  // itself.
  QMenu* print = kv::AddPrintMenu(this, items_, bsSkinMainMenuBar1, QStringLiteral("Drucken2"),
                                  row_.printMode || row_.ownPreview ? std::function<void()>([this] { Drucken1Click(); })
                                                 : std::function<void()>());
  // A report layout of a later module: its item waits until the layout is registered.
  if (row_.printMode) connect(print, &QMenu::aboutToShow, this, [this] { RefreshPrintPreview(); });
  RefreshPrintPreview();
  return print;
}

void TopicWindowFrame::RefreshPrintPreview() {
  // Without a preview command the menu has no such item, and Item gives null.
  if (QAction* preview = Item(QStringLiteral("Drucken1")))
    preview->setEnabled(row_.ownPreview || FindPrintMode(row_.printMode) != nullptr);
}

void TopicWindowFrame::AddHelpItem() {
  AddItem(nullptr, QStringLiteral("Hilfe1"), QStringLiteral("&Help"), [this] { Hilfe1Click(); });
}

QToolButton* TopicWindowFrame::NewHelpPicture(QWidget* parent, const QString& name) {
  auto* picture = new QToolButton(parent);
  picture->setObjectName(name);
  picture->setText(QStringLiteral("?"));
  picture->setToolTip(QStringLiteral("Help"));
  // Without focus the click does not take it from a number field, so asking for help does not
  // trigger that field's leave handler.
  picture->setFocusPolicy(Qt::NoFocus);
  picture->setAutoRaise(true);
  connect(picture, &QToolButton::clicked, this, [this] { Hilfe1Click(); });
  return picture;
}

QPushButton* TopicWindowFrame::NewButton(QBoxLayout* row, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption), this);
  button->setObjectName(QString::fromLatin1(name));
  row->addWidget(button);
  return button;
}

void TopicWindowFrame::AddNumberFields(NumberFieldRow row) {
  // Filters are installed before the row is moved into the list; after the move `row` must not be
  // read.
  for (MaskEdit* field : std::as_const(row.fields))
    if (field) field->installEventFilter(this);
  fieldRows_ << std::move(row);
}

// The first matching row wins if a field is listed twice. The pointer refers into fieldRows_, so
// do not keep it across a call of AddNumberFields, which may move the rows.
const NumberFieldRow* TopicWindowFrame::FieldRow(const MaskEdit* field) const {
  for (const NumberFieldRow& row : fieldRows_)
    if (row.fields.contains(const_cast<MaskEdit*>(field))) return &row;
  return nullptr;
}

void TopicWindowFrame::LeaveFocusedField() {
  auto* field = qobject_cast<MaskEdit*>(QApplication::focusWidget());
  if (!field || field->window() != this) return;
  if (const NumberFieldRow* row = FieldRow(field); row && row->leave) row->leave(field);
}

// Runs before the field's own handling. The result is true, which withholds the event from the
// field, only for Enter with consumeEnter set; all other events go on to the field.
bool TopicWindowFrame::FieldEvent(MaskEdit* field, const NumberFieldRow& row, QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    // A menu, a message box or another window taking the focus for a while neither enters nor leaves.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
    if (event->type() == QEvent::FocusIn && FocusingRefusedField(field)) return false;
  }
  switch (event->type()) {
    case QEvent::MouseButtonRelease:
      if (row.click)
        row.click(field);
      else
        SelectAllMaskEdit(field);
      return false;
    case QEvent::FocusIn:
      // The mask comes before the selection because setting it can rewrite the text, and before
      // row.enter so that the handler finds the field masked.
      if (row.maskSet == MaskMoment::Entering) {
        MaskFieldKeepingItsNumber(field, row.mask);
        field->selectAll();
      }
      if (row.enter) row.enter(field);
      return false;
    case QEvent::FocusOut:
      if (row.leave) row.leave(field);
      return false;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (!IsEnterKey(key)) return false;
      QWidget* next = row.next ? row.next(field) : nullptr;
      if (!next) next = NextInTabOrder(field);
      // Moving the focus sends FocusOut to this field at once, so row.leave has run before the key
      // is finished; the Tab reason keeps it from being skipped as a popup or window change. With
      // no target the focus stays, yet the key is still consumed when consumeEnter is set.
      if (next) next->setFocus(Qt::TabFocusReason);
      return row.consumeEnter;
    }
    default:
      return false;
  }
}

bool TopicWindowFrame::eventFilter(QObject* watched, QEvent* event) {
  if (auto* field = qobject_cast<MaskEdit*>(watched))
    if (const NumberFieldRow* row = FieldRow(field)) return FieldEvent(field, *row, event);
  return QWidget::eventFilter(watched, event);
}

bool TopicWindowFrame::event(QEvent* event) {
  if (event->type() == QEvent::Paint) WriteStatus(kStatusAtPaint);
  if (event->type() == QEvent::WindowActivate) {
    // Activation starts without a stop request, unless a loop runs (a message box closing in it).
    if (row_.longCalculation && !calculationRunning_) stopRequested_ = false;
    WriteStatus(kStatusAtActivation);
  }
  return QWidget::event(event);
}

}  // namespace kv
