// The window "Sequences of numbers" and its rows with the graph and the report window.
#include "analysis/sequences_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/analysis_graph_rows.h"
#include "analysis/analysis_run.h"
#include "analysis/number_sequences.h"
#include "analysis/sequence_windows.h"
#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "frames/graph_preset_rows.h"
#include "graph2d/content_painter.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"
#include "graph2d/world_drawing.h"
#include "platform/mask_edit.h"
#include "platform/tab_stop_list.h"
#include "plotting/function_building_windows.h"
#include "reports/print_modes.h"
#include "reports/table_reports.h"

namespace kv {

// Becomes null when the window is destroyed. The painter, legend and report functions at the end
// of the file outlive the window and reach it through this pointer.
QPointer<TForm124> Form124;

namespace {

// In these masks # takes a digit or a sign and 9 an optional digit. Indexes are therefore whole
// numbers of up to five digits after the sign place, and the ε mask, which has no #, leaves no
// place for a minus.
const QString kIndexMask = QStringLiteral("#99999;1; ");
const QString kStartValueMask = QStringLiteral("#999,999;1; ");
const QString kEtaMask = QStringLiteral("99999,999;1; ");
constexpr int kSequenceTabWidth = 90;

// Both kinds of sequence share the style section, print mode and layout; just the captions and the
// help page depend on the kind.
TopicWindowRow SequencesRow(bool recursive) {
  TopicWindowRow row = NamedTopicWindowRow(
      kSequencesWindow,
      recursive ? QStringLiteral("Recursive sequences of numbers") : QStringLiteral("Sequences of numbers"),
      recursive ? QStringLiteral(" Recursive number sequences") : QStringLiteral(" Sequences of numbers"));
  row.statusMoments = kStatusAtPaint;
  row.styleSection = kSequenceSection;
  row.helpContext = recursive ? kRecursiveSequenceHelp : kSequenceHelp;
  row.printMode = kSequencePrintMode;
  row.report = ReportKind::Rep_1;
  row.layoutMode = 1;
  row.layoutShift = 20;
  row.layoutExtraHeight = 15;
  row.layoutNames = {QStringLiteral("bsSkinMainMenuBar1"), QStringLiteral("Btn_Ebene_Berechnen"),
                     QStringLiteral("Btn_Graph"),          QStringLiteral("Btn_Fertig"),
                     QStringLiteral("Ed_A1"),              QStringLiteral("Image1"),
                     QStringLiteral("Lbl_Part"),           QStringLiteral("Lbl_Lim"),
                     QStringLiteral("Chb_Fuell")};
  row.swatches = {QStringLiteral("Image1")};
  return row;
}

// Whether the ε field holds no number but 0: leaving it or the graph then gives it its start text again.
// One that the mask made another number than the one typed stays for the graph to refuse.
bool EtaUnset(const MaskEdit* field) {
  if (!field->RefusedTyping().isEmpty()) return false;
  const std::optional<Extended> value = TypedFieldNumber(field);
  return !value || *value == 0;
}

}  // namespace

TForm124::TForm124(QWidget* parent) : TopicWindowFrame(SequencesRow(RecursiveSequence != 0), parent) {
  GuardTypedInputs();
  // Copied once, so the window keeps its kind even if the shared flag changes later. The base
  // class needs its row before this member exists, which is why the initialiser reads the shared
  // flag directly.
  recursive_ = RecursiveSequence != 0;
  BuildControls();
  BuildMenus();
}

TForm124::~TForm124() = default;

QStringList TForm124::Rows() const {
  QStringList rows;
  for (int i = 0; i < Lb_Folgen->count(); ++i) rows << Lb_Folgen->item(i)->text();
  return rows;
}

QString TForm124::EtaStartText() const { return DecimalComma ? QStringLiteral("0,1") : QStringLiteral("0.1"); }

void TForm124::BuildControls() {
  auto* top = new QHBoxLayout;
  GroupBoxDefinition = new QGroupBox(QStringLiteral("Definition"), this);
  GroupBoxDefinition->setObjectName(QStringLiteral("GroupBox1"));
  auto* definition = new QHBoxLayout(GroupBoxDefinition);
  definition->addWidget(NewTermLabel(GroupBoxDefinition, QStringLiteral("Label1"), QStringLiteral("a(k) =")));
  Ed_Formel = NewUpperCaseEdit(GroupBoxDefinition, QStringLiteral("Ed_Formel"));
  connect(Ed_Formel, &QLineEdit::textChanged, this, [this](const QString& text) {
    // With a decimal point in use, a typed comma becomes a point: "0,5*K" turns into "0.5*K". The
    // setText below emits textChanged again, but the text then holds no comma and this line ends
    // the recursion.
    if (DecimalComma || !text.contains(QLatin1Char(','))) return;
    // setText moves the cursor to the end, so its place is kept and put back. One character
    // replaces one, so the position still fits.
    const int cursor = Ed_Formel->cursorPosition();
    Ed_Formel->setText(QString(text).replace(QLatin1Char(','), QLatin1Char('.')));
    Ed_Formel->setCursorPosition(cursor);
  });
  // Lets the window see mouse presses in the formula field; eventFilter uses them to bring the
  // Graph button up to date.
  Ed_Formel->installEventFilter(this);
  definition->addWidget(Ed_Formel, 1);
  top->addWidget(GroupBoxDefinition, 1);
  GroupBoxStart = new QGroupBox(QStringLiteral("Start value"), this);
  GroupBoxStart->setObjectName(QStringLiteral("GroupBox4"));
  auto* start = new QHBoxLayout(GroupBoxStart);
  start->addWidget(NewTermLabel(GroupBoxStart, QStringLiteral("Label8"), QStringLiteral("A(K-1) =")));
  Ed_A1 = NewTermField(GroupBoxStart, QStringLiteral("Ed_A1"));
  start->addWidget(Ed_A1);
  top->addWidget(GroupBoxStart);
  Root()->addLayout(top);
  // The start value box is built for both kinds and merely hidden here, so the rest of the class
  // can use Ed_A1 without testing for null.
  if (!recursive_) {
    Ed_Formel->setMinimumWidth(577);
    GroupBoxDefinition->setMinimumWidth(657);
    GroupBoxStart->hide();
  }

  auto* middle = new QHBoxLayout;
  auto* termsBox = new QGroupBox(QStringLiteral("Terms"), this);
  termsBox->setObjectName(QStringLiteral("GroupBox2"));
  auto* terms = new QGridLayout(termsBox);
  Ed_Start = NewTermField(termsBox, QStringLiteral("Ed_Start"));
  Ed_Ausg_Max = NewTermField(termsBox, QStringLiteral("Ed_Ausg_Max"));
  Chb_Part = NewOptionBox(termsBox, "Chb_Part", "Calculate partial sum");
  Ed_Von = NewTermField(termsBox, QStringLiteral("Ed_Von"));
  Ed_Bis = NewTermField(termsBox, QStringLiteral("Ed_Bis"));
  terms->addWidget(NewTermLabel(termsBox, QStringLiteral("Label2"), QStringLiteral("1. term:")), 0, 0);
  terms->addWidget(Ed_Start, 0, 1);
  terms->addWidget(NewTermLabel(termsBox, QStringLiteral("Label3"), QStringLiteral("Max. term:")), 1, 0);
  terms->addWidget(Ed_Ausg_Max, 1, 1);
  terms->addWidget(Chb_Part, 2, 0, 1, 2);
  terms->addWidget(NewTermLabel(termsBox, QStringLiteral("Label4"), QStringLiteral("Partial sum from:")), 3, 0);
  terms->addWidget(Ed_Von, 3, 1);
  terms->addWidget(NewTermLabel(termsBox, QStringLiteral("Label5"), QStringLiteral("Partial sum to:")), 4, 0);
  terms->addWidget(Ed_Bis, 4, 1);
  middle->addWidget(termsBox);

  auto* listColumn = new QVBoxLayout;
  Lb_Folgen = new QListWidget(this);
  Lb_Folgen->setObjectName(QStringLiteral("Lb_Folgen"));
  SetListTabWidth(Lb_Folgen, kSequenceTabWidth);
  // Room for the three columns beside the scroll bar, so that the partial sums are in view.
  Lb_Folgen->setMinimumSize(std::max(330, ListColumnX(Lb_Folgen, 3) + 2 * Lb_Folgen->frameWidth() + 20), 200);
  listColumn->addWidget(
      new ListColumnHeadings(Lb_Folgen, {QStringLiteral("Term"), QStringLiteral("Value"), QStringLiteral("Partial sum")},
                             this));
  listColumn->addWidget(Lb_Folgen, 1);
  middle->addLayout(listColumn, 1);

  auto* right = new QVBoxLayout;
  auto* displayBox = new QGroupBox(QStringLiteral("Display"), this);
  displayBox->setObjectName(QStringLiteral("GroupBox3"));
  auto* display = new QGridLayout(displayBox);
  display->addWidget(NewTermLabel(displayBox, QStringLiteral("Label6"), QString::fromUtf8("ε - zone:")), 0, 0);
  Ed_Eta = NewTermField(displayBox, QStringLiteral("Ed_Eta"));
  display->addWidget(Ed_Eta, 0, 1);
  Chb_Fuell = NewOptionBox(displayBox, "Chb_Fuell", "Brush points", true);
  display->addWidget(Chb_Fuell, 1, 0, 1, 2);
  display->addWidget(NewTermLabel(displayBox, QStringLiteral("Label7"), QStringLiteral("Points")), 2, 0);
  Image1 = NewTermLabel(displayBox, QStringLiteral("Image1"), QString());
  Image1->setFixedSize(50, 16);
  display->addWidget(Image1, 2, 1);
  right->addWidget(displayBox);
  auto* results = new QGridLayout;
  results->addWidget(NewTermLabel(this, QStringLiteral("Label9"), QString::fromUtf8("lim a (k → ∞) =")), 0, 0);
  Lbl_Lim = NewTermLabel(this, QStringLiteral("Lbl_Lim"), QString());
  results->addWidget(Lbl_Lim, 0, 1);
  results->addWidget(NewTermLabel(this, QStringLiteral("Label10"), QStringLiteral("Partial sum:")), 1, 0);
  Lbl_Part = NewTermLabel(this, QStringLiteral("Lbl_Part"), QString());
  results->addWidget(Lbl_Part, 1, 1);
  // Room for the longest texts the results can take, so that a long value does not widen the window.
  const QFontMetrics resultMetrics(Lbl_Lim->font());
  Lbl_Lim->setMinimumWidth(resultMetrics.horizontalAdvance(QStringLiteral("-8.88888888888888E-4932")));
  Lbl_Part->setMinimumWidth(resultMetrics.horizontalAdvance(QStringLiteral("-8.88888888888E-4932")));
  right->addLayout(results);
  right->addStretch(1);
  middle->addLayout(right);
  Root()->addLayout(middle, 1);

  auto* buttons = new QHBoxLayout;
  Btn_Ebene_Berechnen = NewButton(buttons, "Btn_Ebene_Berechnen", "&Calculate");
  Btn_Graph = NewButton(buttons, "Btn_Graph", "&Graph");
  buttons->addStretch(1);
  Image3 = NewHelpPicture(this, QStringLiteral("Image3"));
  buttons->addWidget(Image3);
  buttons->addWidget(Btn_Fertig);
  Root()->addLayout(buttons);
  connect(Btn_Ebene_Berechnen, &QPushButton::clicked, this, [this] { Btn_Ebene_BerechnenClick(); });
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  // Drops the connections already made from this button's click to the window. Otherwise they
  // would run beside Btn_FertigClick, which must be able to stop a calculation instead of closing.
  QObject::disconnect(Btn_Fertig, &QPushButton::clicked, this, nullptr);
  connect(Btn_Fertig, &QPushButton::clicked, this, [this] { Btn_FertigClick(); });

  setTabOrder(Ed_Formel, Ed_A1);
  setTabOrder(Ed_A1, Ed_Start);
  setTabOrder(Ed_Start, Ed_Ausg_Max);
  setTabOrder(Ed_Ausg_Max, Chb_Part);
  setTabOrder(Chb_Part, Ed_Von);
  setTabOrder(Ed_Von, Ed_Bis);
  setTabOrder(Ed_Bis, Ed_Eta);

  // Shared by the index fields and the ε field: a click selects the content and sets the Graph
  // button by whether there are rows.
  const auto selectAndGraph = [this](MaskEdit* field) {
    SelectAllMaskEdit(field);
    EnableGraphByRows();
  };
  NumberFieldRow indexes;
  indexes.fields = IndexFields();
  indexes.mask = kIndexMask;
  indexes.click = selectAndGraph;
  indexes.leave = [this](MaskEdit* field) { LeaveIndexField(field); };
  AddNumberFields(std::move(indexes));
  NumberFieldRow eta;
  eta.fields = {Ed_Eta};
  eta.mask = kEtaMask;
  eta.click = selectAndGraph;
  eta.leave = [this](MaskEdit*) { LeaveEta(); };
  AddNumberFields(std::move(eta));
  // Differs from the two rows above: it sets no click action, merely aligns its text on leaving,
  // and names the formula field as the next one.
  NumberFieldRow startValue;
  startValue.fields = {Ed_A1};
  startValue.mask = kStartValueMask;
  startValue.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  startValue.next = [this](MaskEdit*) { return static_cast<QWidget*>(Ed_Formel); };
  AddNumberFields(std::move(startValue));
}

void TForm124::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("BeispieleI1"), QStringLiteral("&Examples I"));
  AddItem(examples, QStringLiteral("M_Bsp1_Num"), QStringLiteral("Examples &1 numerically"), [this] { M_Bsp1_NumClick(); });
  AddItem(examples, QStringLiteral("M_Bsp2_Num"), QStringLiteral("Examples &2 numerically"), [this] { M_Bsp2_NumClick(); });
  examples->addSeparator();
  // The item passes itself as the sender, because RunGraphicExample hands it to SetExampleColours.
  // Its name is repeated in the preset rows at the end of the file, so the two must stay the same.
  AddItem(examples, QStringLiteral("Beispiel1graphisch1"), QStringLiteral("Examples &1 graphically"),
          [this] { Beispiel1graphisch1Click(Item(QStringLiteral("Beispiel1graphisch1"))); });
  AddItem(examples, QStringLiteral("Beispiel2graphisch1"), QStringLiteral("Examples &2 graphically"),
          [this] { Beispiel2graphisch1Click(Item(QStringLiteral("Beispiel2graphisch1"))); });
  AddExamplesII();
  AddPrintMenu();
  AddHelpItem();
}

void TForm124::StartState() {
  // The masks come before the texts, so that each start text is entered into a field that already
  // has its format. LeaveEta and RunNumericExample keep the same order.
  SetDecimalEditMasks(IndexFields(), kIndexMask);
  SetDecimalEditMasks({Ed_Eta}, kEtaMask);
  SetDecimalEditMasks({Ed_A1}, kStartValueMask);
  Ed_Start->SetText(QStringLiteral("1"));
  Ed_Ausg_Max->SetText(QStringLiteral("100"));
  Ed_Von->SetText(QStringLiteral("1"));
  Ed_Bis->SetText(QStringLiteral("100"));
  Ed_Eta->SetText(EtaStartText());
  AlignMaskEditTextsOrZero({Ed_Eta, Ed_A1});
  Lbl_Part->clear();
  Lbl_Lim->clear();
  Btn_Graph->setEnabled(false);
  // The painter reads these lists from the window, so they start empty, and no point is drawn
  // before a calculation has filled them.
  SequenceXTexts.clear();
  SequenceYTexts.clear();
  BoundSequencePoints = {};
}

// While a calculation runs, Escape stops it and the window stays open; without one it closes. The
// function is const in the frame's interface, hence the cast to set the flag.
bool TForm124::EscapeCloses() const {
  if (!Calculating) return true;
  const_cast<TForm124*>(this)->StopRequested = true;
  return false;
}

void TForm124::closeEvent(QCloseEvent* event) {
  StopRequested = true;
  // A running calculation stops first; the window closes once it has ended.
  if (Calculating) {
    // The close request arrives from inside Poll, with Btn_Ebene_BerechnenClick still on the call
    // stack. Closing now could take the window away from under the running calculation, so the
    // wish is noted and carried out at that method's end.
    closeAfterRun_ = true;
    event->ignore();
    return;
  }
  TopicWindowFrame::closeEvent(event);
}

bool TForm124::eventFilter(QObject* watched, QEvent* event) {
  // The press is only observed and goes on to the frame, so the cursor is placed as usual.
  if (watched == Ed_Formel && event->type() == QEvent::MouseButtonPress) EnableGraphByRows();
  return TopicWindowFrame::eventFilter(watched, event);
}

// Works in both directions: after a refused input has cleared the list, the next click into a
// field also switches the button off.
void TForm124::EnableGraphByRows() { Btn_Graph->setEnabled(Lb_Folgen->count() > 0); }

void TForm124::LeaveIndexField(MaskEdit* field) {
  const bool empty = field->Text().trimmed().isEmpty();
  if (field == Ed_Start && empty) Ed_Start->SetText(QStringLiteral("1"));
  if (field == Ed_Ausg_Max && empty) Ed_Ausg_Max->SetText(QStringLiteral("100"));
  // The two limits of the partial sum are reset as a pair. With 5 in the first and nothing in the
  // second, leaving either one gives 1 and 100, whereas the first and the highest term are
  // restored singly.
  if ((field == Ed_Von || field == Ed_Bis) &&
      (Ed_Von->Text().trimmed().isEmpty() || Ed_Bis->Text().trimmed().isEmpty())) {
    Ed_Von->SetText(QStringLiteral("1"));
    Ed_Bis->SetText(QStringLiteral("100"));
  }
}

void TForm124::LeaveEta() {
  AlignMaskEditTexts({Ed_Eta});
  // An emptied field or a 0 gets the start text again, with the mask set anew before it; an entry
  // such as 0.05 stays.
  if (EtaUnset(Ed_Eta)) {
    SetDecimalEditMasks({Ed_Eta}, kEtaMask);
    Ed_Eta->SetText(EtaStartText());
  }
}

// ---- Commands -------------------------------------------------------------------------------------------

void TForm124::Btn_FertigClick() {
  // During a run this only asks it to stop, and the window stays open with the terms. That differs
  // from closeEvent, which also notes that the window is to close afterwards.
  StopRequested = true;
  if (!Calculating) close();
}

void TForm124::Btn_Ebene_BerechnenClick() {
  // Poll processes events during the run, so a second click can arrive here before the first call
  // has returned.
  if (Calculating) return;
  // A shortcut or menu command need not move the focus, so the field still being edited is left
  // first and its defaults are in place before the values are read.
  LeaveFocusedField();
  // A refused field leaves no terms of the input before.
  Lb_Folgen->clear();
  BracketCountValid = 0;
  RadianMode = 1;
  const QString formula = Ed_Formel->text().trimmed();
  if (formula.isEmpty()) {
    ShowCatalogMessage(135);
    return;
  }
  std::array<int, 4> index{};
  const QList<MaskEdit*> fields = IndexFields();
  // IndexFields must deliver first term, highest term, lower and upper limit in this order,
  // because the array is unpacked by position further down. The first field that yields no value
  // ends the command, with the list already cleared.
  for (int i = 0; i < 4; ++i) {
    const std::optional<int> value = ReadWholeField(fields[i]);
    if (!value) return;
    index[std::size_t(i)] = *value;
  }
  Extended startValue = 0;  // a recursive sequence's a(k-1) before its first term; the explicit form has none
  if (recursive_) {
    const std::optional<Extended> value = ReadFieldExtended(Ed_A1);
    if (!value) return;
    startValue = *value;
  }
  // Binds names to the array elements by reference, so the corrections below change the values
  // that go into the run.
  auto& [start, max, from, to] = index;
  // A highest term below the first is replaced and shown in its field: first 50 and highest 10
  // give 150. Equal values pass and mean a single term.
  if (max < start) {
    max = start + 100;
    SetNumberTextOrWhole(Ed_Ausg_Max, IntegerText(max), max);
  }
  if (Chb_Part->isChecked()) {
    // Equal limits are refused as well, so a partial sum has to be asked for over at least two
    // terms.
    if (!(from < to)) {
      ShowCatalogMessage(141);
      return;
    }
    // Limits outside the computed terms are pulled in and written back. With terms 10 to 100, a
    // sum from 1 to 200 becomes 10 to 100.
    if (from < start || from > max) {
      Ed_Von->SetText(Ed_Start->Text());
      from = start;
    }
    // The second test catches a lower limit that was just raised past the upper one: terms 10 to
    // 100 with a sum from 1 to 5 first give 10 to 5, then 10 to 100.
    if (to > max || to < from) {
      SetNumberTextOrWhole(Ed_Bis, IntegerText(max), max);
      to = max;
    }
  }
  Btn_Graph->setEnabled(true);
  CurrentFunctionTerm = formula;
  const QString term = CheckedSequenceTerm(formula, recursive_);
  if (term.isEmpty()) {
    ShowCatalogMessage(74, {QStringLiteral("Function a(k)"), QString()});
    return;
  }
  // Replaces the typed formula by the checked form, which is also what the run receives.
  CurrentFunctionTerm = term;
  SequenceConvergent = 1;
  // The results of the run before are dropped ahead of the new one, because events processed
  // during the run could otherwise meet old points beside a new formula.
  SequenceXTexts.clear();
  SequenceYTexts.clear();
  BoundSequencePoints = {};
  Lb_Folgen->clear();
  PreviousTerm = 0;

  SequenceInput input;
  input.term = term;
  input.recursive = recursive_;
  input.startValue = startValue;
  input.start = start;
  input.max = max;
  input.partial = Chb_Part->isChecked();
  input.from = from;
  input.to = to;
  SequenceResult result;
  {
    // The block around the watch matters: leaving it clears Calculating and restores the cursor.
    // This has to happen before the close() at the end, since closeEvent puts off closing while
    // Calculating is set.
    TermRunWatch watch(this, Calculating, StopRequested);
    // RunSequence gets the poll as a callback, and its return value tells it whether to stop.
    // Whatever result it hands back is taken over below, without asking here whether it was
    // stopped.
    result = RunSequence(input, [&watch] { return watch.Poll(); });
  }
  SequenceXTexts = result.xTexts;
  SequenceYTexts = result.yTexts;
  BoundSequencePoints = result.boundPoints;
  PreviousTerm = result.previousTerm;
  SequenceConvergent = result.convergent ? 1 : 0;
  Lb_Folgen->addItems(result.rows.Texts());
  // Long values widen the columns instead of running into the next one.
  FitListTabWidth(Lb_Folgen, kSequenceTabWidth);
  if (result.limitWritten) {
    Lbl_Lim->setText(result.limitText);
    Lbl_Part->setText(result.partialText);
  }
  // The watch leaves this flag set after a stopped run, so it is reset here.
  StopRequested = false;
  // Carries out a close request that closeEvent put off. The flag is cleared first, and with
  // Calculating now false the event reaches the frame.
  if (closeAfterRun_) {
    closeAfterRun_ = false;
    close();
  }
}

void TForm124::Btn_GraphClick() {
  if (Calculating) return;
  LeaveFocusedField();
  // Repeats the default of LeaveEta, so that an unset ε is filled in even if another field had the
  // focus.
  if (EtaUnset(Ed_Eta)) {
    SetDecimalEditMasks({Ed_Eta}, kEtaMask);
    Ed_Eta->SetText(EtaStartText());
  }
  const QString formula = Ed_Formel->text().trimmed();
  if (formula.isEmpty()) {
    ShowCatalogMessage(135);
    return;
  }
  CurrentFunctionTerm = formula;
  if (!recursive_ && CheckedSequenceTerm(formula, false).isEmpty()) {
    ShowCatalogMessage(74, {QStringLiteral("Function a(k)"), QString()});
    return;
  }
  // A field that yields no number ends the command here, before the band is changed or the graph
  // opens.
  const std::optional<double> eta = ReadFieldNumber(Ed_Eta);
  if (!eta) return;
  // The band lies around the value the last run handed back as previousTerm. With 0.99 and ε = 0.1
  // it reaches from 0.89 to 1.09; PaintSequencePoints draws it for convergent sequences.
  EpsilonUpper = PreviousTerm + *eta;
  EpsilonLower = PreviousTerm - *eta;
  // Empty until a run has handed one back, hence the test. It has to be called before the graph
  // opens, as the next call shows the window modally.
  if (BoundSequencePoints) BoundSequencePoints();
  ShowTermPointsGraph();
}

void TForm124::Drucken1Click() {
  // Menu commands can arrive through Poll in the middle of a run. Printing is ignored then, as are
  // help and the graph layout below, so that they do not work with an unfinished table.
  if (!Calculating) TopicWindowFrame::Drucken1Click();
}

void TForm124::Hilfe1Click() {
  if (!Calculating) TopicWindowFrame::Hilfe1Click();
}

void TForm124::GraphLayout11Click(QObject* Sender) {
  if (!Calculating) TopicWindowFrame::GraphLayout11Click(Sender);
}

// ---- Examples -----------------------------------------------------------------------------------------

void TForm124::RunNumericExample(bool second) {
  // Puts all inputs into a known state and then goes through the same calculation as the button,
  // so an example is checked like typed input. With the partial sum off, its two limits are shown
  // but not checked.
  Chb_Part->setChecked(false);
  SetDecimalEditMasks({Ed_Eta}, kEtaMask);
  SetDecimalEditMasks({Ed_A1}, kStartValueMask);
  Ed_Start->SetText(QStringLiteral("1"));
  Ed_Von->SetText(QStringLiteral("1"));
  Ed_Bis->SetText(QStringLiteral("100"));
  Ed_Ausg_Max->SetText(QStringLiteral("100"));
  Ed_Eta->SetText(EtaStartText());
  Lbl_Part->clear();
  Lbl_Lim->clear();
  // This is the value before the first term. The first recursive example therefore begins with 1 +
  // 1 = 2, then 3, 4 and so on. The explicit examples do not read it.
  Ed_A1->SetText(second ? QStringLiteral("2") : QStringLiteral("1"));
  AlignMaskEditTextsOrZero({Ed_Eta, Ed_A1});
  // The first explicit example runs 1/2, 2/3, 3/4 towards 1; the second runs -1/2, -1, -5/4
  // towards -2.
  if (recursive_)
    Ed_Formel->setText(second ? QStringLiteral("A(K-1)+SIN(K)") : QStringLiteral("A(K-1)+1"));
  else
    Ed_Formel->setText(second ? QStringLiteral("-(2*K-1)/(K+1)") : QStringLiteral("K/(K+1)"));
  Btn_Ebene_BerechnenClick();
}

void TForm124::M_Bsp1_NumClick() {
  if (!Calculating) RunNumericExample(false);
}

void TForm124::M_Bsp2_NumClick() {
  if (!Calculating) RunNumericExample(true);
}

void TForm124::RunGraphicExample(QObject* sender, bool second) {
  if (Calculating) return;
  // The example's colours must be set before the graph paints and are taken back after
  // Btn_GraphClick returns. ExampleRunning covers the same span, while ShowGraphText stays on
  // afterwards.
  SetExampleColours(sender);
  ExampleRunning = 1;
  ShowGraphText = 1;
  // Returns after the calculation has ended, so the points are in the window's lists when the
  // graph command follows.
  RunNumericExample(second);
  Btn_GraphClick();
  ExampleRunning = 0;
  RestoreSectionStyles();
}

void TForm124::Beispiel1graphisch1Click(QObject* Sender) { RunGraphicExample(Sender, false); }

void TForm124::Beispiel2graphisch1Click(QObject* Sender) { RunGraphicExample(Sender, true); }

// ---- Rows with the graph and the report window --------------------------------------------------------

namespace {

void PaintSequencePoints() {
  if (!Form124) return;
  // Without a handed-over slot there is no colour and nothing is drawn, which keeps the sequence
  // out of pictures that were not opened through ShowTermPointsGraph.
  const std::optional<TColor> colour = TermPointColour(kSequenceSection);
  if (!colour) return;
  Canvas& canvas = GraphCanvas();
  DrawTermPoints(canvas, Form124->SequenceXTexts.Texts(), Form124->SequenceYTexts.Texts(), Form124->Chb_Fuell->isChecked(),
                 *colour, true);
  // A sequence that the run did not find convergent has no limit to put a band around, so it shows
  // its points alone.
  if (Form124->SequenceConvergent) DrawEpsilonBand(canvas, Form124->EpsilonUpper, Form124->EpsilonLower);
}

void WriteSequenceLegend(Canvas& canvas) {
  // Uses the window without a test; the condition registered with the legend block makes sure that
  // it exists.
  WriteTermLegendHead(canvas, kSequenceSection, Form124->Ed_Formel->text().trimmed());
  QStringList rows;
  if (Form124->Recursive()) rows << QStringLiteral("A(K-1) =") + Form124->Ed_A1->Text().trimmed();
  rows << QStringLiteral("1.Term = ") + Form124->Ed_Start->Text().trimmed()
       << QStringLiteral("Eta = ") + Form124->Ed_Eta->Text().trimmed()
       << QStringLiteral("lim a   = ") + Form124->Lbl_Lim->text().trimmed();
  // Row 0 is taken by the formula that WriteTermLegendHead wrote, so these texts start at row 1.
  for (qsizetype i = 0; i < rows.size(); ++i) WriteSequenceLegendText(canvas, 65, LegendTextY(int(i) + 1), rows[i]);
  // The small k belongs under "lim". That text is in row 3 for an explicit sequence and in row 4
  // for a recursive one, which has the start value as an extra row; with 15 pixels per row, 61
  // becomes 76.
  WriteSequenceLegendText(canvas, 89, Form124->Recursive() ? 76 : 61, QStringLiteral("k"));
}

PrintModeRow SequencesPrintMode() {
  // The row is built once at registration, but its functions look up the window when a report runs
  // and print empty texts if it is gone.
  PrintModeRow print = TermTablePrintMode(kSequencePrintMode, [] { return Form124 ? Form124->Rows() : QStringList(); });
  print.pageHeader = [](TForm21& form) {
    const bool recursive = RecursiveSequence != 0;
    // Label can return null, so the title and the formula are changed only where the report has
    // such a label.
    if (ReportItem* title = form.Label(QStringLiteral("QRLabel1"))) {
      title->alignToBand = true;
      title->alignment = ReportAlignment::Center;
      title->caption = recursive ? QStringLiteral("Recursive number sequences") : QStringLiteral("Sequence of numbers");
    }
    form.SetCaption(QStringLiteral("QRLabel34"),
                    QStringLiteral("Limit: ") + (Form124 ? Form124->Lbl_Lim->text() : QString()));
    if (ReportItem* f = form.Label(QStringLiteral("QRLabel31"))) {
      f->font.setPointSize(12);
      f->caption = QStringLiteral("a(k) = ") + (Form124 ? Form124->Ed_Formel->text().trimmed() : QString());
    }
    if (recursive)
      form.SetCaption(QStringLiteral("QRLabel33"),
                      QStringLiteral("A(K-1) = ") + (Form124 ? Form124->Ed_A1->Text().trimmed() : QString()));
    form.SetCaption(QStringLiteral("QRLabel6"), QStringLiteral("Term no. "));
    form.SetCaption(QStringLiteral("QRLabel7"), QStringLiteral("Value"));
    form.SetCaption(QStringLiteral("QRLabel8"), QStringLiteral("Partial sum"));
    form.SetLabelsEnabled({"QRLabel2", "QRLabel4", "QRLabel5", "QRLabel6", "QRLabel7", "QRLabel8", "QRLabel31",
                           "QRLabel34"},
                          true);
    form.SetLabelsEnabled({"QRLabel9", "QRLabel10", "QRLabel32", "QRLabel35"}, false);
    // Switched in both directions, so the start value line of a recursive report does not remain
    // for an explicit one.
    form.SetLabelsEnabled({"QRLabel33"}, recursive);
  };
  return print;
}

}  // namespace

void RegisterSequencesWindow() {
  RegisterGraphTopicForm(kSequencesWindow.ClassName(), Form124);
  // The painter section is added only when FirstRowsInstall agrees, whereas the other
  // registrations here run on each call.
  if (FirstRowsInstall(kSequencesWindow.ClassName()))
    AddTermPointsSection(9, QStringLiteral("number sequences"), [] { return !Form124.isNull(); }, PaintSequencePoints);
  RegisterPrintMode(SequencesPrintMode());
  // The condition is what allows WriteSequenceLegend to use the window without testing it.
  RegisterLegendBlock({16, [] { return !Form124.isNull(); }, WriteSequenceLegend});

  // The example run from these rows is the second graphical one. The two item names must match
  // those given in BuildMenus, since they are plain texts the compiler cannot check.
  RegisterGraphPresetRows(
      kSequencesWindow, OpenForm(Form124),
      {.position = 14,
       .section = kSequenceSection,
       .run = SenderExample(Form124, &TForm124::Beispiel2graphisch1Click),
       .reloadCount = 1,
       .presets = {QString::fromUtf8("1 Blue · A.LT.F. · ax Black"),
                   QString::fromUtf8("1 Green · ASLT.F. · ax Blue · noval"),
                   QString::fromUtf8("1 Blue · A.LTGF. · ax Blue · eq"),
                   QString::fromUtf8("1 Red · ASLT.FI · ax Black")},
       .exampleItems = {QStringLiteral("Beispiel1graphisch1"), QStringLiteral("Beispiel2graphisch1")},
       .colours = QStringLiteral("1 Blue"),
       .solidTo = 1});
}

}  // namespace kv
