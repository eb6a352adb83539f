// The frame of the topic windows on plane figures, polynomials, interpolation, sequences and series:
// closing by menu, button and Escape, help from the menu and the help picture, print preview, window
// printout and clipboard copy, the four layout items, masked number fields with Enter navigation,
// filled-field counters and the status text; and the menu helpers the function plotting windows share.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>
#include <functional>

#include "core/named_actions.h"
#include "core/window_helpers.h"  // HelpContextSource
#include "frames/typed_inputs.h"
#include "platform/widget_declarations.h"
#include "reports/print_modes.h"  // ReportKind

namespace kv {

// ---- Menu helpers ----------------------------------------------------------------------------------

// The menu of the four layout items "Graph - Layout &1" to "&4" (GraphLayout11 … GraphLayout41); each
// item runs `run` with itself as the sender.
QMenu* AddLayoutMenu(QWidget* owner, NamedActions& items, QMenuBar* bar, const QString& caption,
                     const QString& name, std::function<void(QObject* sender)> run);
// "&Print" with "Print preview" (when `preview` is given), "Copy to clipboard" and "Print window".
QMenu* AddPrintMenu(QWidget* owner, NamedActions& items, QMenuBar* bar, const QString& printName,
                    std::function<void()> preview);
// "&Help" and "&Close" on the menu bar.
void AddHelpAndClose(NamedActions& items, QMenuBar* bar, std::function<void()> help, std::function<void()> close);

// ---- Formula fields --------------------------------------------------------------------------------

// A line edit that turns what is typed into capital letters.
QLineEdit* NewUpperCaseEdit(QWidget* parent, const QString& name);
// The same, where a typed "," becomes "." while the locale's separator is the point.
QLineEdit* NewFormulaEdit(QWidget* parent, const QString& name);

// ---- One window's row ------------------------------------------------------------------------------

// When the window writes its status text into the main window's status panel (flags).
enum StatusMoment : quint8 { kStatusAtCreation = 1, kStatusAtPaint = 2, kStatusAtActivation = 4 };

struct TopicWindowRow {
  QString windowClass;  // TForm71
  QString objectName;   // the form variable's name, Form71
  QString caption;
  QString statusText;   // the caption with a leading blank, as a rule
  quint8 statusMoments = kStatusAtPaint;
  int styleSection = -1;  // entry of SectionStyles made active at creation; -1 none
  int helpContext = 0;
  HelpContextSource helpSource;  // when set, asked instead of helpContext (a context that follows the mode)
  quint8 printMode = 0;          // 0: the print menu has no "Print preview"
  // The window prints through a report of its own: "Print preview" is there and runs Drucken1Click,
  // which the window overrides.
  bool ownPreview = false;
  ReportKind report = ReportKind::Rep_1;
  QString closeCaption = QStringLiteral("Cl&ose");  // the close button
  QString examplesIICaption = QStringLiteral("E&xamples II");
  bool layoutRestoresSection = true;  // the layout items call RestoreSectionStyles after the run
  // AdjustFormLayout at creation.
  quint8 layoutMode = 0;
  int layoutShift = 20;
  int layoutExtraHeight = 0;
  QStringList layoutNames;
  QStringList swatches;  // line-style sample pictures (labels), entries 1, 2, … in this order
  QString fillSample;    // the fill sample picture (a label), or empty
  int fillEntry = -1;    // its entry of FillColours
  // The window runs long calculations: every key stops a running one, and its handlers, Escape, help
  // and print preview wait until it has ended.
  bool longCalculation = false;
};

struct WindowKey;
// A row with the class and object name of `window`, `caption`, and the caption with a leading blank as
// status text.
TopicWindowRow NamedTopicWindowRow(const WindowKey& window, const QString& caption);
// The same with a status text of its own (empty: none).
TopicWindowRow NamedTopicWindowRow(const WindowKey& window, const QString& caption, const QString& statusText);

// ---- Number fields ---------------------------------------------------------------------------------

enum class MaskMoment : quint8 { Creation, Entering };

// How a window's masked number fields behave. The mask is written with "," and follows the locale. The
// focus going to a menu, a message box or another window for a while neither enters nor leaves a field.
struct NumberFieldRow {
  QList<MaskEdit*> fields;
  QString mask;
  MaskMoment maskSet = MaskMoment::Creation;
  std::function<void(MaskEdit*)> click;  // empty: the whole text is selected
  // Entering: with MaskMoment::Entering the mask is set and the text selected first.
  std::function<void(MaskEdit*)> enter;
  std::function<void(MaskEdit*)> leave;
  // Where Enter moves the focus from the field; null: the next control in tab order.
  std::function<QWidget*(MaskEdit*)> next;
  bool consumeEnter = true;  // false: the key goes on to the field after the move
};

// Sets mask (SetDecimalEditMasks) on the field, except where it shows without a mask a number the mask
// would not hold as it stands (a result written in full, 0.314159 or 1E-8): that field keeps its text
// (which a user entering it types over) instead of a cut one.
void MaskFieldKeepingItsNumber(MaskEdit* field, const QString& mask);

// A field counts as filled unless it is blank (NumberFieldBlank): a field that kept its mask without
// digits is empty, as after leaving it; a lone sign is filled, and reading it refuses it.
bool NumberFieldFilled(const MaskEdit* field);
// The first of `fields` that is filled and holds no number: the invalid-number message, and the field
// gets the focus with its text selected. True when one was refused.
bool RefuseFilledNonNumber(const QList<MaskEdit*>& fields);
// The number fields of `form` that are filled and `counted` picks.
int CountFilledFields(const QWidget* form, const std::function<bool(const MaskEdit*)>& counted);

// The Tag of a control: a number its window gives it to tell groups of fields apart (0 when none).
void SetFieldTag(QWidget* control, int tag);
int FieldTag(const QObject* control);

// The count refusal of a calculation: message 95 when exactly `number` values are needed and `filled`
// differs, 96 when at most `number` may be given and `filled` is more. True when refused.
enum class CountLimit : quint8 { Exactly, AtMost };
bool RefuseByCount(int filled, CountLimit limit, int number);

// The next control after `from` in its window's tab order that takes the focus; null when none.
QWidget* NextInTabOrder(QWidget* from);

// ---- The frame -------------------------------------------------------------------------------------

class TopicWindowFrame : public QWidget {
  Q_OBJECT

 public:
  explicit TopicWindowFrame(TopicWindowRow row, QWidget* parent = nullptr);
  ~TopicWindowFrame() override;

  const TopicWindowRow& Row() const { return row_; }
  QAction* Item(const QString& name) const { return items_.Find(name); }

  // Creation, in this order: the layout adjustment, the style section made active and saved, the
  // line-style samples, the fill sample, the masks set at creation, the window's start state, the
  // status text when it is written at creation.
  void FormCreate();

  void Beenden1Click();
  // A window whose long calculation blocks these commands while it runs overrides them.
  virtual void Hilfe1Click();
  virtual void Drucken1Click();
  void InZwischenablagekopieren1Click();
  void Fensterausdrucken1Click();
  virtual void GraphLayout11Click(QObject* Sender);

  // Long calculations (windows whose row says so). While one runs every guarded handler returns at
  // once; a key, "&Close", Escape or the title-bar close only ask it to stop.
  bool CalculationRunning() const { return calculationRunning_; }
  bool StopRequested() const { return stopRequested_; }
  void RequestStop();
  // `handler` made to return at once while a calculation runs.
  std::function<void()> RunGuarded(std::function<void()> handler);

  // A worked example: nothing while a calculation runs; otherwise ExampleRunning set, the example
  // colours of `item`, ShowGraphText set for a graphical one (`graph` given), `fill`, `calculate` and
  // `graph`; the style section is restored afterwards (also when a step throws), and ExampleRunning
  // cleared when `clearExampleRunning`.
  void RunWorkedExample(QObject* item, const std::function<void()>& fill, const std::function<void()>& calculate,
                        const std::function<void()>& graph = {}, bool clearExampleRunning = true);

  // The rows serving the window's number fields; the row of a field (null when it has none).
  void AddNumberFields(NumberFieldRow row);
  const NumberFieldRow* FieldRow(const MaskEdit* field) const;
  // What leaving the field does, run on a field that still has the focus (before a calculation that
  // an accelerator key started).
  void LeaveFocusedField();

  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QPushButton* Btn_Fertig = nullptr;  // placed by the window

 protected:
  // The layout the window's controls go into, under the menu bar.
  QVBoxLayout* Root() const { return root_; }
  QMenu* AddMenu(const QString& name, const QString& caption);
  // An item of `menu`, or of the menu bar itself when `menu` is null.
  QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, std::function<void()> run);
  void AddCloseItem();     // "&Close"
  QMenu* AddExamplesII();  // the four layout items
  QMenu* AddPrintMenu();   // "&Print"
  void AddHelpItem();      // "&Help"
  // The help picture at the bottom of the window: a click opens the help page.
  QToolButton* NewHelpPicture(QWidget* parent, const QString& name);
  // A push button of the window, named `name`, added to the button row `row`.
  QPushButton* NewButton(QBoxLayout* row, const char* name, const char* caption);

  // From now on an example asks before it replaces the values typed since the start, an example or the
  // last answer, and Close before it drops them: message 144 with `save` (a failed save keeps them),
  // the replace question before an example of a window without one.
  void GuardTypedInputs(std::function<bool()> save = {});
  TypedInputs& Inputs() { return typedInputs_; }

  // The window's own start state, the last creation step but the status text.
  virtual void StartState() {}
  // Escape closes the window unless this says no (a calculation that runs).
  virtual bool EscapeCloses() const { return true; }

  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  friend class LongCalculation;
  class EscapeWatch;
  bool FieldEvent(MaskEdit* field, const NumberFieldRow& row, QEvent* event);
  void WriteStatus(quint8 moment);
  void RefreshPrintPreview();

  TopicWindowRow row_;
  QVBoxLayout* root_;
  NamedActions items_{this};
  QList<NumberFieldRow> fieldRows_;
  EscapeWatch* escape_;
  bool calculationRunning_ = false;
  bool stopRequested_ = false;
  TypedInputs typedInputs_{this};
};

// One long calculation of a window: the constructor clears the stop request, marks the calculation
// running and shows the hourglass; Step() lets pending events run and is false once a stop was asked
// for; the destructor shows the arrow again and clears the mark, also when the loop throws.
class LongCalculation {
 public:
  explicit LongCalculation(TopicWindowFrame& window);
  ~LongCalculation();
  LongCalculation(const LongCalculation&) = delete;
  LongCalculation& operator=(const LongCalculation&) = delete;

  bool Step();

 private:
  QPointer<TopicWindowFrame> window_;
  bool cursorSet_ = false;
};

}  // namespace kv
