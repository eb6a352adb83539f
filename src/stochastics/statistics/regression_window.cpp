// The window " Regression".
#include "stochastics/statistics/regression_window.h"

#include "core/window_keys.h"
#include "graph2d/graph_handover.h"
#include "reports/print_modes.h"
#include "reports/table_reports.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/typed_values_question.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "frames/graph_preset_rows.h"
#include "graph2d/graph_caption.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"
#include "graph2d/view_transform.h"
#include "platform/mask_edit.h"
#include "platform/message_box.h"
#include "stochastics/control_parts.h"
#include "stochastics/files_folder_dialogs.h"
#include "stochastics/statistics/value_list_frame.h"
#include "stochastics/stochastics_state.h"

namespace kv {

// Keeps measured x and y values in two lists, fits one of six function types to them and shows,
// draws, prints and stores the result. Each side has a list widget and a text list that must
// change together: the widget lines feed the calculation, the texts feed the files.
// Btn_BerechnenClick fills fit_ and the point texts; Btn_GraphClick runs it first and copies them
// into the graph's global state, which the legend, caption and first-view rows at the end read.
// changed_ marks values not yet saved, so whatever replaces the lists or closes the window calls
// AskBeforeLeaving first.
QPointer<TForm37> Form37;

namespace {

// Both inputs share this mask, and each PutValueInput call here passes it again, so a change made
// at this one place reaches typed and program-written values alike.
const QString kPairInputMask = QStringLiteral("#99999999,999999;1; ");
const QString kRegressionCaption = QStringLiteral(" Regression");

// The layout, swatch and fill names repeat the object names set in BuildControls; a control
// renamed there has to be renamed here too. The fill entry 30 is also the one
// RegisterRegressionPresets uses for its "Fill" key.
TopicWindowRow RegressionRow() {
  TopicWindowRow row = NamedTopicWindowRow(kRegressionWindow, kRegressionCaption, kRegressionCaption);
  row.statusMoments = kStatusAtPaint | kStatusAtActivation;
  row.styleSection = kRegressionSection;
  row.helpContext = kRegressionHelp;
  row.layoutNames = {QStringLiteral("Groupbox1"),   QStringLiteral("Groupbox2"),      QStringLiteral("Groupbox3"),
                     QStringLiteral("Groupbox4"),   QStringLiteral("Rg_Werte"),       QStringLiteral("Lb_XWerte"),
                     QStringLiteral("Lb_YWerte"),   QStringLiteral("Lb_Regress_Art"), QStringLiteral("Ed_EingabeX"),
                     QStringLiteral("Ed_EingabeY")};
  row.swatches = {QStringLiteral("Image1")};
  row.fillSample = QStringLiteral("Image2");
  row.fillEntry = 30;
  return row;
}

// The row number is used as the RegressionType, so the order must match the enum. Where an item
// writes A and B, B is the fit's M and A its N: "A*X^B" is N*X^(M). At least two blanks must
// separate formula and name, because RegressionTypeLine splits the item there.
const char* const kTypeItems[kRegressionTypeCount] = {
    "Y = M*X+N            linear",       "Y = A+B*LN(X)       logarithmic", "Y = A*X^B             geometric",
    "Y = A+B/X             reciprocal",    "Y = A*B^X             exponential", "Y = A+B*SIN(X)      trigonometric"};

// All six example pairs are positive, so none of the types rejects them for its domain: logarithms
// of x and y and 1/x all exist. The worked examples share these pairs and differ only in the
// chosen type.
const char* const kPairExampleX[] = {"4.100000", "1.300000", "1.200000", "1.500000", "1.100000", "2.200000"};
const char* const kPairExampleY[] = {"2.100000", "2.400000", "1.600000", "7.400000", "7.500000", "3.400000"};

}  // namespace

// The controls come first because the later steps use the fields they set. The filter sits on the
// application, not on this window, so Enter is noticed whichever child has the focus; Qt drops the
// filter when the window is destroyed.
TForm37::TForm37(QWidget* parent) : ValueListFrame(RegressionRow(), parent) {
  BuildControls();
  BuildMenus();
  qApp->installEventFilter(this);
}

TForm37::~TForm37() = default;

void TForm37::BuildControls() {
  auto* top = new QHBoxLayout;
  auto* values = new QGroupBox(QStringLiteral("Measured values"), this);
  values->setObjectName(QStringLiteral("Groupbox1"));
  auto* grid = new QGridLayout(values);
  // Side 0 is x and side 1 is y, the numbering that List, Input, Texts and ChooseSide share. Each
  // side takes two grid columns: 0 and 1 for x, 2 and 3 for y.
  for (int side = 0; side < 2; ++side) {
    auto* input = new MaskEdit(values);
    input->setObjectName(side == 0 ? QStringLiteral("Ed_EingabeX") : QStringLiteral("Ed_EingabeY"));
    auto* list = new QListWidget(values);
    list->setObjectName(side == 0 ? QStringLiteral("Lb_XWerte") : QStringLiteral("Lb_YWerte"));
    auto* count = new QLabel(QStringLiteral("0"), values);
    count->setObjectName(side == 0 ? QStringLiteral("Lbl_Links") : QStringLiteral("Lbl_Rechts"));
    grid->addWidget(new QLabel(side == 0 ? QStringLiteral("X - value:") : QStringLiteral("Y - value:"), values), 0,
                    2 * side);
    grid->addWidget(input, 0, 2 * side + 1);
    grid->addWidget(list, 1, 2 * side, 1, 2);
    grid->addWidget(new QLabel(side == 0 ? QStringLiteral("Quantity of x-values:")
                                         : QStringLiteral("Quantity of y-values:"),
                               values),
                    2, 2 * side);
    grid->addWidget(count, 2, 2 * side + 1);
    (side == 0 ? Ed_EingabeX : Ed_EingabeY) = input;
    (side == 0 ? Lb_XWerte : Lb_YWerte) = list;
    (side == 0 ? Lbl_Links : Lbl_Rechts) = count;
    // The lambdas copy `side`, since the loop variable is gone by the time a click arrives.
    connect(list, &QListWidget::itemClicked, this, [this, side] { ChooseSide(side); });
    connect(list, &QListWidget::itemDoubleClicked, this, [this, side] { BringBackValue(side); });
  }
  top->addWidget(values);

  auto* sides = new QGroupBox(QStringLiteral("Values"), this);
  sides->setObjectName(QStringLiteral("Rg_Werte"));
  auto* sideLayout = new QVBoxLayout(sides);
  Rb_X = new QRadioButton(QStringLiteral("X - values"), sides);
  Rb_X->setObjectName(QStringLiteral("Rb_X"));
  Rb_Y = new QRadioButton(QStringLiteral("Y - values"), sides);
  Rb_Y->setObjectName(QStringLiteral("Rb_Y"));
  sideLayout->addWidget(Rb_X);
  sideLayout->addWidget(Rb_Y);
  // The signal is clicked, not toggled: ChooseSide checks the button itself, and setChecked emits
  // no clicked, so the call does not come back here.
  connect(Rb_X, &QRadioButton::clicked, this, [this] { ChooseSide(0); });
  connect(Rb_Y, &QRadioButton::clicked, this, [this] { ChooseSide(1); });
  top->addWidget(sides);
  Root()->addLayout(top);

  auto* types = new QGroupBox(QStringLiteral("Type of regression"), this);
  types->setObjectName(QStringLiteral("Groupbox2"));
  auto* typeLayout = new QVBoxLayout(types);
  Lb_Regress_Art = new QListWidget(types);
  Lb_Regress_Art->setObjectName(QStringLiteral("Lb_Regress_Art"));
  for (const char* item : kTypeItems) Lb_Regress_Art->addItem(QString::fromLatin1(item));
  typeLayout->addWidget(Lb_Regress_Art);
  Root()->addWidget(types);

  auto* results = new QGroupBox(QStringLiteral("Results"), this);
  results->setObjectName(QStringLiteral("Groupbox3"));
  auto* resultGrid = new QGridLayout(results);
  Lbl_Regress = new QLabel(QStringLiteral("Lbl_Regress"), results);
  Lbl_Regress->setObjectName(QStringLiteral("Lbl_Regress"));
  Lbl_Koeff = new QLabel(QStringLiteral("Lbl_Koeff"), results);
  Lbl_Koeff->setObjectName(QStringLiteral("Lbl_Koeff"));
  resultGrid->addWidget(new QLabel(QStringLiteral("Regression function:"), results), 0, 0);
  resultGrid->addWidget(Lbl_Regress, 0, 1);
  resultGrid->addWidget(new QLabel(QStringLiteral("Correlation coefficient:"), results), 1, 0);
  resultGrid->addWidget(Lbl_Koeff, 1, 1);
  Root()->addWidget(results);

  auto* display = new QGroupBox(QStringLiteral("Display"), this);
  display->setObjectName(QStringLiteral("Groupbox4"));
  auto* displayLayout = new QHBoxLayout(display);
  auto* image1 = new QLabel(display);
  image1->setObjectName(QStringLiteral("Image1"));
  image1->setFixedSize(40, 12);
  auto* image2 = new QLabel(display);
  image2->setObjectName(QStringLiteral("Image2"));
  image2->setFixedSize(12, 12);
  displayLayout->addWidget(new QLabel(QStringLiteral("Function"), display));
  displayLayout->addWidget(image1);
  displayLayout->addWidget(new QLabel(QStringLiteral("Points"), display));
  displayLayout->addWidget(image2);
  displayLayout->addStretch(1);
  Root()->addWidget(display);

  BuildValueButtons();

  // Set up only after the loop has created both fields. Clicking a field also makes its side the
  // chosen one, so that Add, Delete and Replace act on the list that belongs to the field being
  // typed in.
  NumberFieldRow inputs;
  inputs.fields = {Ed_EingabeX, Ed_EingabeY};
  inputs.mask = kPairInputMask;
  inputs.click = [this](MaskEdit* field) {
    field->selectAll();
    ChooseSide(field == Ed_EingabeX ? 0 : 1);
  };
  inputs.leave = [](MaskEdit* field) {
    AlignMaskEditTexts({field});
    field->selectAll();
  };
  AddNumberFields(inputs);
}

// The object names given here are looked up again through Item: "M_Neu" to enable New,
// "Beispiel4graphisch1" to run the preset example. Renaming one means changing those lookups as
// well.
void TForm37::BuildMenus() {
  QMenu* file = AddMenu(QStringLiteral("M_Datei"), QStringLiteral("&File"));
  AddItem(file, QStringLiteral("M_Neu"), QStringLiteral("&New"), [this] { M_NeuClick(); });
  AddItem(file, QStringLiteral("ffnen1"), QStringLiteral("Open"), [this] { ffnen1Click(); });
  AddItem(file, QStringLiteral("Speichern1"), QStringLiteral("Save"), [this] { Speichern1Click(); });
  AddItem(file, QStringLiteral("Speichernunter1"), QStringLiteral("Save as..."), [this] { Speichernunter1Click(); });
  recent_.Attach(this, file, [this](const QString& name) { OpenRecentFile(name); });
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples I"));
  // The number column, not the digit in the object name, selects the example:
  // "Beispiel4graphisch1" runs example 2 and "Beispiel6graphisch1" example 3. The last column
  // tells whether the graph follows.
  static const ValueExampleItem items[] = {{"Beispiel11", "Example &1 numerically", 1, false},
                                        {"Beispiel2numerisch1", "Example &2 numerically", 2, false},
                                        {"Beispiel3numerisch1", "Example &3 numerically", 3, false},
                                        {"Beispiel1graphisch1", "Example &1 graphically", 1, true},
                                        {"Beispiel4graphisch1", "Example &2 graphically", 2, true},
                                        {"Beispiel6graphisch1", "Example &3 graphically", 3, true}};
  AddExampleItems(examples, items, [this](int number, bool graph, QObject* item) { RunExample(number, graph, item); });
  AddExamplesII();
  QMenu* print = AddMenu(QStringLiteral("Drucken1"), QStringLiteral("&Print"));
  AddItem(print, QStringLiteral("Drucken2"), QStringLiteral("Print"), [this] { Drucken1Click(); });
  AddWindowPrintItems(print, QStringLiteral("Plot window"));
  AddHelpItem();
}

void TForm37::StartState() {
  for (QPushButton* b : {Btn_Loeschen, Btn_Ersetzen, Btn_Alles_Loesch, Btn_Berechnen, Btn_Graph})
    b->setEnabled(false);
  // New stays disabled until a file has been loaded or saved; LoadValuesFile and SaveValuesFile
  // enable it.
  Item(QStringLiteral("M_Neu"))->setEnabled(false);
  Lb_Regress_Art->setCurrentRow(0);
  Rb_X->setChecked(true);
  HideResults();
  recent_.Load();
}

bool TForm37::eventFilter(QObject* watched, QEvent* event) {
  // Enter anywhere in the window adds the typed value to the chosen list.
  if (EnterPressed(watched, event)) {
    // The typed text is aligned before it is taken over. Afterwards the focused field is selected
    // whole, so the next value overwrites the old text, and returning true keeps the key from also
    // reaching the focused widget.
    AlignInputs();
    Btn_UebernehmenClick();
    if (auto* field = qobject_cast<MaskEdit*>(QApplication::focusWidget())) field->selectAll();
    return true;
  }
  return TopicWindowFrame::eventFilter(watched, event);
}

// The question comes before anything else: a refused close leaves the window open and the list of
// recent files unwritten. That list is read in StartState and written only here, when closing goes
// ahead.
void TForm37::closeEvent(QCloseEvent* event) {
  if (!AskBeforeLeaving()) {
    event->ignore();
    return;
  }
  recent_.Save();
  TopicWindowFrame::closeEvent(event);
}

int TForm37::SelectedSide() const { return Rb_Y->isChecked() ? 1 : 0; }
// Without a current row Qt returns -1, which becomes 0, the linear type; otherwise the row is the
// type itself.
int TForm37::SelectedType() const { return std::max(0, Lb_Regress_Art->currentRow()); }
QListWidget* TForm37::List(int side) const { return side == 0 ? Lb_XWerte : Lb_YWerte; }
MaskEdit* TForm37::Input(int side) const { return side == 0 ? Ed_EingabeX : Ed_EingabeY; }
QStringList& TForm37::Texts(int side) { return side == 0 ? xTexts_ : yTexts_; }
void TForm37::AlignInputs() { AlignMaskEditTexts({Ed_EingabeX, Ed_EingabeY}); }

void TForm37::UpdateCounts() {
  Lbl_Links->setText(IntegerText(Lb_XWerte->count()));
  Lbl_Rechts->setText(IntegerText(Lb_YWerte->count()));
}

void TForm37::UpdateCalcButtons() {
  // Calculating needs as many x as y and at least three pairs, one more than FitRegression itself
  // demands: 3 and 3 enable the buttons, 2 and 2 or 4 and 3 do not. Call this after each change in
  // the length of a list.
  const bool pairs = Lb_XWerte->count() == Lb_YWerte->count() && Lb_XWerte->count() > 2;
  Btn_Berechnen->setEnabled(pairs);
  Btn_Graph->setEnabled(pairs);
}

void TForm37::HideResults() {
  Lbl_Regress->hide();
  Lbl_Koeff->hide();
}

// The one place where the side changes by a click. Delete and Replace act on the chosen list only,
// so their state is taken from that list and not from both together.
void TForm37::ChooseSide(int side) {
  (side == 0 ? Rb_X : Rb_Y)->setChecked(true);
  Input(side)->setFocus();
  const bool any = List(side)->count() > 0;
  Btn_Loeschen->setEnabled(any);
  Btn_Ersetzen->setEnabled(any);
}

// The first half of an edit: the value returns to its input while its row stays current, so that
// Btn_ErsetzenClick can write the corrected text back to the same row. The side is chosen first
// because Replace looks for its list through SelectedSide.
void TForm37::BringBackValue(int side) {
  QListWidgetItem* item = List(side)->currentItem();
  if (!item) return;
  ChooseSide(side);
  PutValueInput(Input(side), kPairInputMask, ValueLineText(item->text()));
  Input(side)->selectAll();
}

void TForm37::Btn_UebernehmenClick() {
  AlignInputs();
  Btn_Alles_Loesch->setEnabled(true);
  if (Lb_XWerte->count() >= kMostMeasuredValues || Lb_YWerte->count() >= kMostMeasuredValues) {
    ShowCatalogMessage(63, {}, MsgError);
    HideResults();
    return;
  }
  const int side = SelectedSide();
  // Two checks follow each other, each with its own way out before the lists are touched, so a
  // refused input stays in its field for correction.
  if (RefuseTypedNumber(Input(side))) return;
  const QString text = StripBlanks(Input(side)->Text());
  if (!NumberFromText(text)) {
    ShowInvalidNumberMessage(Input(side));
    return;
  }
  // Nothing is recorded before the list widget has accepted the line. If the text were appended
  // first and the line then refused, row i of the widget and entry i of Texts would no longer be
  // the same value.
  if (!PutValueLine(List(side), 0, text)) return;
  changed_ = true;
  Btn_Loeschen->setEnabled(true);
  Btn_Ersetzen->setEnabled(true);
  Texts(side) << text;
  PutValueInput(Input(side), kPairInputMask, ZeroInputText());
  // The new value becomes the current row, so Delete pressed right after adding removes exactly
  // that value, and the focus stays in the input for the next one.
  List(side)->setCurrentRow(List(side)->count() - 1);
  Input(side)->setFocus();
  UpdateCalcButtons();
  UpdateCounts();
}

void TForm37::Btn_LoeschenClick() {
  AlignInputs();
  const int side = SelectedSide();
  QListWidget* list = List(side);
  const int index = list->currentRow();
  // Covers an empty list, where the row is -1, and guards the access to Texts by the same index.
  if (index < 0 || index >= Texts(side).size()) return;
  changed_ = true;
  // takeItem only detaches the item and passes its ownership to the caller, hence the delete. The
  // text at the same index goes with it to keep both lists in step.
  delete list->takeItem(index);
  Texts(side).removeAt(index);
  // The row before the deleted one becomes current: after deleting row 3 it is row 2, after
  // deleting row 0 it is the new row 0.
  if (list->count() > 0) list->setCurrentRow(std::max(0, index - 1));
  Input(side)->setFocus();
  // Clear all serves both sides and goes off only when both lists are empty, while Delete and
  // Replace below depend on the chosen list alone.
  if (Lb_XWerte->count() == 0 && Lb_YWerte->count() == 0) Btn_Alles_Loesch->setEnabled(false);
  if (list->count() == 0) {
    Btn_Loeschen->setEnabled(false);
    Btn_Ersetzen->setEnabled(false);
  }
  UpdateCalcButtons();
  UpdateCounts();
}

void TForm37::Btn_ErsetzenClick() {
  AlignInputs();
  const int side = SelectedSide();
  QListWidget* list = List(side);
  const int index = list->currentRow();
  // Being current is not enough here: the row must also be selected, so that no value is
  // overwritten which the user does not see marked.
  if (index < 0 || index >= Texts(side).size() || !list->item(index)->isSelected()) return;
  if (RefuseTypedNumber(Input(side))) return;
  const QString text = StripBlanks(Input(side)->Text());
  if (!NumberFromText(text)) {
    ShowInvalidNumberMessage(Input(side));
    return;
  }
  if (!PutValueLine(list, 1, text)) return;
  changed_ = true;
  // The text is replaced at the same index as the line. The number of values stays the same, so
  // neither the counts nor the calculation buttons need an update.
  Texts(side)[index] = text;
  list->setCurrentRow(index);
  PutValueInput(Input(side), kPairInputMask, ZeroInputText());
  Input(side)->setFocus();
}

void TForm37::Btn_Alles_LoeschClick() {
  // Clearing counts as a change. With a named file AskBeforeLeaving will therefore still ask,
  // although both lists are empty; the file name itself is kept, so Save goes on writing to that
  // file.
  changed_ = true;
  xTexts_.clear();
  yTexts_.clear();
  Lb_XWerte->clear();
  Lb_YWerte->clear();
  PutValueInput(Ed_EingabeX, kPairInputMask, QString());
  PutValueInput(Ed_EingabeY, kPairInputMask, QString());
  UpdateCounts();
  HideResults();
  for (QPushButton* b : {Btn_Berechnen, Btn_Graph, Btn_Alles_Loesch, Btn_Loeschen, Btn_Ersetzen}) b->setEnabled(false);
}

// Reads the numbers from the lines as shown. The first unreadable line is reported here by its
// text and ends the reading, so a caller that gets no values just stops and shows no message of
// its own.
std::optional<std::vector<double>> TForm37::ListValues(int side) const {
  std::vector<double> values;
  QListWidget* list = List(side);
  for (int i = 0; i < list->count(); ++i) {
    const auto v = ValueLineNumber(list->item(i)->text());
    if (!v) {
      ShowCatalogMessage(116, {list->item(i)->text().trimmed()}, MsgError);
      return std::nullopt;
    }
    values.push_back(*v);
  }
  return values;
}

// Returns true only when a function has been fitted and is on display; Btn_GraphClick relies on
// that before it hands fit_ and the points over. For the linear type the pairs (1, 3), (2, 5), (3,
// 7) give M = 2, N = 1 and r = 1.
bool TForm37::Btn_BerechnenClick() {
  const auto x = ListValues(0);
  if (!x) return false;
  const auto y = ListValues(1);
  if (!y) return false;
  const int type = SelectedType();
  fit_ = FitRegression(type, *x, *y);
  // Emptied before the result is checked, so after a failed fit no points of an earlier one
  // remain.
  xPoints_.clear();
  yPoints_.clear();
  if (fit_.failure) {
    HideResults();
    // 56 means unequal or too few values and is shown as an error. The other codes, 88 to 92, say
    // that these values do not suit the chosen type, and appear as information.
    if (fit_.failure == 56) {
      ShowCatalogMessage(56, {}, MsgError);
    } else {
      ShowCatalogMessage(fit_.failure, {}, MsgInformation);
    }
    return false;
  }
  // The x count may index both lists, because FitRegression has already failed with 56 for lists
  // of different length.
  for (int i = 0; i < Lb_XWerte->count(); ++i) {
    xPoints_ << ValueLineText(Lb_XWerte->item(i)->text());
    yPoints_ << ValueLineText(Lb_YWerte->item(i)->text());
  }
  const QString function = RegressionFunctionText(type, fit_.m, fit_.n, 6);
  CurrentFunctionTerm = function;
  Lbl_Regress->setText(QStringLiteral("Y = ") + function);
  // r has no value when the transformed y are constant: y = 5, 5, 5 gives M = 0 and N = 5, but no
  // correlation, and the dashes stand in its place.
  Lbl_Koeff->setText(fit_.r ? FixedSignificantText(*fit_.r, 6, 10) : QString::fromUtf16(u"-----------"));
  Lbl_Regress->show();
  Lbl_Koeff->show();
  return true;
}

void TForm37::Btn_GraphClick() {
  if (!Btn_BerechnenClick()) return;
  const int type = SelectedType();
  // The second function sets the shared graph state and the third takes the slot, the flag and the
  // points back. The second one holds `type` by reference, so it has to run before this method
  // returns; the third uses globals only.
  HandOverToGraph(
      [] {},
      [&] {
        RegressionGraph = 1;
        GraphRegressionType = type;
        GraphRegressionM = fit_.m;
        GraphRegressionN = fit_.n;
        RegressionXTexts = xPoints_;
        RegressionYTexts = yPoints_;
        FunctionTermsHandedOver = 0;
        // The fit takes the sine of x in radians, so the drawn curve meets the points only if the
        // graph reads x in radians too.
        if (type == kTrigonometricRegression) RadianMode = 1;
        // The legend reads this entry and adds 1, so "0" selects style entry 1.
        SlotNumbers = {QStringLiteral("0")};
      },
      [] {
        SlotNumbers.clear();
        RegressionGraph = 0;
        RegressionXTexts.clear();
        RegressionYTexts.clear();
      });
  UpdateCounts();
}

// Replaces widgets and texts of both sides together, but leaves changed_, the file name and the
// buttons alone; the callers settle those, each in its own way.
void TForm37::FillLists(const QStringList& x, const QStringList& y) {
  Lb_XWerte->clear();
  Lb_YWerte->clear();
  for (const QString& t : x) PutValueLine(Lb_XWerte, 0, t);
  for (const QString& t : y) PutValueLine(Lb_YWerte, 0, t);
  xTexts_ = x;
  yTexts_ = y;
  UpdateCounts();
}

void TForm37::RunExample(int number, bool graph, QObject* item) {
  // The example replaces the lists: typed values are saved or given up first, as for Open and New.
  if (!AskBeforeLeaving()) return;
  // Examples 1, 2 and 3 stand for the linear, reciprocal and trigonometric type; numbers outside 1
  // to 3 are clamped to the nearest of them.
  static constexpr int kTypes[] = {kLinearRegression, kReciprocalRegression, kTrigonometricRegression};
  // Kept as a function because it is either called directly or passed to RunWorkedExample.
  // changed_ is already false after AskBeforeLeaving and is not set here, so example values left
  // untouched raise no question later.
  const auto fill = [this, number] {
    Lb_Regress_Art->setCurrentRow(kTypes[std::clamp(number, 1, 3) - 1]);
    SetDecimalEditMasks({Ed_EingabeX, Ed_EingabeY}, kPairInputMask);
    Ed_EingabeX->SetText(QStringLiteral("0"));
    Ed_EingabeY->SetText(QStringLiteral("0"));
    AlignInputs();
    FillLists(LocaleTexts(kPairExampleX), LocaleTexts(kPairExampleY));
    // The example's values belong to no file: a later save asks for a name instead of writing them over
    // the file opened before.
    fileNamed_ = false;
    fileName_.clear();
    setWindowTitle(kRegressionCaption);
    for (QPushButton* b : {Btn_Loeschen, Btn_Ersetzen, Btn_Berechnen, Btn_Graph, Btn_Alles_Loesch})
      b->setEnabled(true);
  };
  const auto finish = [this] {
    Lb_XWerte->setCurrentRow(0);
    Lb_YWerte->setCurrentRow(0);
  };
  // The first numerical example is filled and calculated directly; the others go through
  // RunWorkedExample, with a graph step only for the graphical ones.
  if (!graph && number == 1) {
    fill();
    Btn_BerechnenClick();
    finish();
    return;
  }
  RunWorkedExample(
      item, fill, [this] { Btn_BerechnenClick(); }, graph ? std::function<void()>([this] { Btn_GraphClick(); })
                                                          : std::function<void()>(),
      true);
  finish();
}

// ---- Files ---------------------------------------------------------------------------------------------

void TForm37::SetFileCaption(const QString& fileName) {
  setWindowTitle(FileCaption(kRegressionCaption, fileName));
}

void TForm37::AddRecentFile(const QString& fileName) { recent_.Add(fileName); }

// Writes the texts, not the formatted list lines. changed_ is cleared only after a successful
// write: AskBeforeLeaving reads it to learn whether a save went through. The file name is left to
// the callers.
bool TForm37::SaveValuesFile(const QString& fileName) {
  if (!WriteRegressionFile(fileName, xTexts_, yTexts_)) return false;
  AddRecentFile(fileName);
  changed_ = false;
  Item(QStringLiteral("M_Neu"))->setEnabled(true);
  return true;
}

namespace {

QString UnequalListsQuestion(qsizetype xCount, qsizetype yCount) {
  return QStringLiteral("The values cannot be saved: there are %1 x-values and %2 y-values, and values can be stored "
                        "only if the quantity of x-values is equal to the quantity of y-values.\n"
                        "Do you want to discard them?")
      .arg(IntegerText(xCount), IntegerText(yCount));
}

}  // namespace

// True means the caller may replace the values or close. Five x and four y bring the question
// about discarding; five pairs from an opened file, the offer to save to that file; five pairs
// without a file, the way through Save as; two empty lists without a file, no question.
bool TForm37::AskBeforeLeaving() {
  if (!changed_) return true;
  if (xTexts_.size() != yTexts_.size()) {
    // They cannot be saved: "No" keeps them in the window.
    const MessageBoxRequest question{UnequalListsQuestion(xTexts_.size(), yTexts_.size()), MsgConfirmation,
                                     MbYes | MbNo};
    // Anything but Yes, including a box closed without an answer, keeps the values.
    if (ShowMessageBox(question) != MrYes) return false;
  } else if (fileNamed_ && !fileName_.isEmpty()) {
    // "No" leaves the file as it was loaded: nothing is written. A save that failed or a box left without
    // an answer keeps the values.
    if (!AskToSaveTypedFile(fileName_, [this] { return SaveValuesFile(fileName_); })) return false;
  } else if (!xTexts_.isEmpty() || !yTexts_.isEmpty()) {
    if (!AskToSaveTypedValues([this] {
          Speichernunter1Click();
          return !changed_;  // still changed: the save was cancelled or failed
        }))
      return false;
  }
  // Reached once the values are saved or given up, so a later call does not ask about them again.
  changed_ = false;
  return true;
}

bool TForm37::LoadValuesFile(const QString& fileName) {
  QStringList x, y;
  if (!ReadRegressionFile(fileName, x, y)) return false;  // the window stays as it was
  FillLists(x, y);
  // Each side that has values gets its first row as current. With both filled, y is checked last
  // and, as the radio buttons exclude each other, becomes the chosen side.
  if (!x.isEmpty()) {
    Lb_XWerte->setCurrentRow(0);
    Rb_X->setChecked(true);
  }
  if (!y.isEmpty()) {
    Lb_YWerte->setCurrentRow(0);
    Rb_Y->setChecked(true);
  }
  const bool any = !x.isEmpty() || !y.isEmpty();
  for (QPushButton* b : {Btn_Alles_Loesch, Btn_Loeschen, Btn_Ersetzen}) b->setEnabled(any);
  UpdateCalcButtons();
  // The old function belongs to the values just replaced. An empty text also counts as "not
  // calculated" in RegressionReportHeader.
  Lbl_Regress->setText(QString());
  Lbl_Koeff->setText(QString());
  AddRecentFile(fileName);
  fileNamed_ = true;
  changed_ = false;
  Item(QStringLiteral("M_Neu"))->setEnabled(true);
  return true;
}

// The question precedes the dialog. The name and caption change only after a successful load, so a
// cancelled or failed Open leaves the window tied to its former file.
void TForm37::ffnen1Click() {
  if (!AskBeforeLeaving()) return;
  const QString name =
      OpenFromFilesFolder(this, QStringLiteral("Open regression file"), QStringLiteral("Regression files *.rgf|*.rgf"));
  if (name.isEmpty() || !LoadValuesFile(name)) return;
  fileName_ = name;
  SetFileCaption(name);
}

void TForm37::OpenRecentFile(const QString& fileName) {
  if (!AskBeforeLeaving()) return;
  if (!LoadValuesFile(fileName)) return;
  fileName_ = fileName;
  SetFileCaption(fileName);
}

void TForm37::Speichern1Click() {
  if (xTexts_.size() != yTexts_.size()) {
    ShowCatalogMessage(145, {}, MsgError);
  } else if (fileNamed_ && !fileName_.isEmpty()) {
    SaveValuesFile(fileName_);
  } else {
    Speichernunter1Click();
  }
}

void TForm37::Speichernunter1Click() {
  // Checked here again because Save as is also reached straight from the menu. The early returns
  // leave changed_ set, which AskBeforeLeaving takes as "not saved".
  if (xTexts_.size() != yTexts_.size()) {
    ShowCatalogMessage(145, {}, MsgError);
    return;
  }
  const QString name = SaveToFilesFolder(this, QStringLiteral("Save regression file"),
                                         QStringLiteral("Regression file *.rgf|*.rgf"), QStringLiteral("*.rgf"));
  if (name.isEmpty()) return;
  if (!SaveValuesFile(name)) return;
  fileName_ = name;
  fileNamed_ = true;
  SetFileCaption(name);
}

void TForm37::M_NeuClick() {
  if (!AskBeforeLeaving()) return;
  const QString name = SaveToFilesFolder(this, QStringLiteral("New regression file"),
                                         QStringLiteral("Regression file *.rgf|*.rgf"), QStringLiteral("*.rgf"));
  if (!name.isEmpty()) {
    // The lists are emptied before saving, so the new file starts without values; the former ones
    // were settled by the question above.
    FillLists({}, {});
    HideResults();
    if (SaveValuesFile(name)) {
      fileNamed_ = true;
      fileName_ = name;
      SetFileCaption(name);
    }
  }
  for (QPushButton* b : {Btn_Berechnen, Btn_Graph, Btn_Alles_Loesch, Btn_Loeschen, Btn_Ersetzen})
    b->setEnabled(Lb_XWerte->count() + Lb_YWerte->count() > 0 && b != Btn_Berechnen && b != Btn_Graph);
  UpdateCalcButtons();
}

// ---- Registration --------------------------------------------------------------------------------------

namespace {

// Uses the window without a null check and so depends on the condition registered with this legend
// block, which requires Form37 and RegressionGraph. The function has 5 decimals here, as in the
// graph caption, against 6 in the window.
void PaintRegressionLegend(Canvas& canvas) {
  TForm37* w = Form37.data();
  const int type = GraphRegressionType;
  const int entry = SlotNumbers.value(0).toInt() + 1;
  SetLegendSlotStyle(canvas, kRegressionSection, entry);
  WriteLegendText(canvas, 0, RegressionTitle(type));
  WriteLegendText(canvas, 1, QStringLiteral("Count of values: ") + w->Lbl_Links->text().trimmed());
  WriteLegendCurveRow(canvas, 2, kRegressionSection, entry,
                      QStringLiteral("f(x) = ") +
                          RegressionFunctionText(type, GraphRegressionM, GraphRegressionN, 5));
  SetLegendSlotStyle(canvas, kRegressionSection, entry);
  WriteLegendText(canvas, 3, QStringLiteral("Correl. coeff.: ") + w->Lbl_Koeff->text().trimmed());
}

void RegisterRegressionPresets() {
  GraphPresetRows rows;
  rows.position = 48;
  rows.section = kRegressionSection;
  // Form37 is looked up when the preset runs, not at registration, because the window may not
  // exist at either time. The second graphical example is run whatever number is passed.
  rows.run = [](int, QObject*) {
    if (Form37) Form37->RunExample(2, true, Form37->Item(QStringLiteral("Beispiel4graphisch1")));
  };
  rows.fillKeys = {{QStringLiteral("Fill"), 30}};
  rows.presets = {QStringLiteral("1 Red · ASLT.F. · ax Blue · F30 Blue"),
                  QStringLiteral("1 Black · ASLT.FI · ax Black · F30 Green"),
                  QStringLiteral("1 Blue · A.LTGF. · ax Blue · F30 Blue · eq"),
                  QStringLiteral("1 Black · ASLTGF. · ax Black · F30 Yellow")};
  rows.exampleItems = {QStringLiteral("Beispiel1graphisch1"), QStringLiteral("Beispiel4graphisch1"),
                       QStringLiteral("Beispiel6graphisch1")};
  rows.colours = QStringLiteral("1 Blue");
  RegisterGraphPresetRows(kRegressionWindow, [] { return Form37.data(); }, std::move(rows));
}

}  // namespace

namespace {

// "Y = M*X+N            linear" becomes "Y = M*X+N    (linear)": the formula up to its first double blank,
// three blanks and the name in brackets.
QString RegressionTypeLine(const QString& item) {
  // For "Y = M*X+N            linear" the double blank is found at 9, so p is 10: left(10) keeps
  // the formula and one blank, and mid(9) trimmed gives "linear". Without a double blank p is 0
  // and the whole entry goes into the brackets.
  const QString entry = item.trimmed();
  const qsizetype pair = entry.indexOf(QStringLiteral("  "));
  const qsizetype p = pair < 0 ? 0 : pair + 1;
  return QStringLiteral("Type of regression: ") + entry.left(p) + QStringLiteral("   (") +
         (p == 0 ? entry : entry.mid(p - 1).trimmed()) + u')';
}

void RegressionReportHeader(TForm21& form) {
  if (ReportBand* band = form.Band(QStringLiteral("QRBand4"))) band->height = 190;
  form.SetCaption(QStringLiteral("QRLabel124"), QStringLiteral("Regression"));
  TForm37* w = Form37.data();
  if (w) {
    const QListWidgetItem* type = w->Lb_Regress_Art->currentItem();
    form.SetCaption(QStringLiteral("QRLabel129"), RegressionTypeLine(type ? type->text() : QString()));
    const QString function = w->Lbl_Regress->text();
    // Until the first calculation the label still holds its own name as placeholder text, which
    // must not be printed as a function.
    const bool unset = function.isEmpty() || function.compare(QStringLiteral("Lbl_Regress"), Qt::CaseInsensitive) == 0;
    form.SetCaption(QStringLiteral("QRLabel125"), QStringLiteral("Regression function: ") + (unset ? QString() : function));
    form.SetCaption(QStringLiteral("QRLabel140"), QStringLiteral("Number of values: ") + w->Lbl_Rechts->text().trimmed());
  }
  form.MoveLabel(QStringLiteral("QRLabel141"), 15, 170);
  form.SetCaption(QStringLiteral("QRLabel141"), QStringLiteral("X-Values"));
  form.MoveLabel(QStringLiteral("QRLabel142"), 200, 170);
  form.SetCaption(QStringLiteral("QRLabel142"), QStringLiteral("Y-Values"));
  static const QStringList all = {
      "QRLabel124", "QRLabel125", "QRLabel126", "QRLabel127", "QRLabel128", "QRLabel129", "QRLabel130",
      "QRLabel131", "QRLabel132", "QRLabel133", "QRLabel139", "QRLabel140", "QRLabel145", "QRLabel141",
      "QRLabel142", "QRLabel143", "QRLabel144", "QRLabel146", "QRLabel147", "QRLabel148", "QRLabel149",
      "QRLabel150", "QRLabel134", "QRLabel135", "QRLabel136", "QRLabel137", "QRLabel151", "QRLabel152",
      "QRLabel153", "QRLabel154", "QRLabel155"};
  // All labels go off first and the eight used here come on afterwards. The full list contains
  // those eight as well, so the reverse order would leave the header blank.
  form.SetLabelsEnabled(all, false);
  form.SetLabelsEnabled({"QRLabel124", "QRLabel129", "QRLabel125", "QRLabel140", "QRLabel141", "QRLabel142",
                         "QRLabel134", "QRLabel135"},
                        true);
}

}  // namespace

void TForm37::Drucken1Click() {
  // Without the row added by RegisterRegressionWindow there is nothing to fill the report, and the
  // command ends quietly.
  if (!FindPrintMode(kRegressionPrintMode)) return;
  CreateFormOnceMode(Form21, kRegressionPrintMode);
  if (Form21) PreviewReport(Form21, &Form21->ReportOf(ReportKind::Rep_3));
}

namespace {

// Where the handed-over pairs lie: the graph's first view when they lie outside the settings' view
// (data at x 2000 are out of -30 ... 30), with a tenth of their spread as a margin on every side; with
// equal scaling both axes get the larger span. Pairs inside the view keep it, and the worked examples
// keep the view they were designed on.
ViewEdges RegressionDataView(bool equal, const ViewEdges& current) {
  // The limits start at opposite infinities, so the first readable pair sets all four.
  double xl = HUGE_VAL, xr = -HUGE_VAL, yl = HUGE_VAL, yr = -HUGE_VAL;
  bool outside = false;
  for (qsizetype i = 0; i < RegressionXTexts.size() && i < RegressionYTexts.size(); ++i) {
    const std::optional<Extended> x = NumberFromText(RegressionXTexts[i]), y = NumberFromText(RegressionYTexts[i]);
    // An unreadable or infinite pair is skipped. If none is left, `outside` stays false and the
    // current view is returned, so the infinite start values never reach the result.
    if (!x || !y || !std::isfinite(double(*x)) || !std::isfinite(double(*y))) continue;
    xl = std::min(xl, double(*x));
    xr = std::max(xr, double(*x));
    yl = std::min(yl, double(*y));
    yr = std::max(yr, double(*y));
    outside = outside || *x < current.XL || *x > current.XR || *y < current.YU || *y > current.YO;
  }
  if (!outside) return current;
  const auto spread = [](double low, double high) {
    // Equal values would give a view of no width, so a tenth of their size, but at least 1, is
    // used: 2000 gives 200, and 3 gives 1.
    return high > low ? high - low : std::max(1.0, std::fabs(low) / 10);
  };
  double sx = spread(xl, xr), sy = spread(yl, yr);
  if (equal) sx = sy = std::max(sx, sy);
  const double cx = (xl + xr) / 2, cy = (yl + yr) / 2;
  // 0.6 of the spread on each side of the centre makes 1.2 spreads, a tenth of margin at either
  // end. For x from 2000 to 2010 and y from 5 to 25 the view is 1999 to 2011 by 3 to 27; with
  // equal scaling both spreads are 20 and x runs from 1993 to 2017.
  return ViewEdges{cx - 0.6 * sx, cx + 0.6 * sx, cy - 0.6 * sy, cy + 0.6 * sy};
}

}  // namespace

// Connects the window to the graph and the reports. The conditions are functions that test Form37
// at each call, since the window can be closed and opened again after this has run once.
void RegisterRegressionWindow() {
  AddFirstViewRow({QStringLiteral("regression data"),
                   [] { return !Form37.isNull() && RegressionGraph && !ExampleRunning; }, RegressionDataView});
  PrintModeRow report;
  report.mode = kRegressionPrintMode;
  report.report = ReportKind::Rep_3;
  // The two lists fill the report's two columns, and the row count is taken from the x list alone.
  report.fill = [](TForm21&) {
    if (!Form37) return;
    ReportList2 << ListTexts(Form37->Lb_XWerte, true);
    ReportList3 << ListTexts(Form37->Lb_YWerte, true);
  };
  report.rowCount = RowsOf(ReportList2);
  report.pageHeader = &RegressionReportHeader;
  report.c1 = ListCell(ReportList2);
  report.c2 = ListCell(ReportList3);
  RegisterPrintMode(std::move(report));
  RegisterLegendBlock({kRegressionLegendBlock, [] { return !Form37.isNull() && RegressionGraph; },
                       PaintRegressionLegend});
  AddGraphCaptionRule({63, QStringLiteral("regression"), [] { return !Form37.isNull() && RegressionGraph; },
                       []() -> std::optional<QString> {
                         return RegressionTitle(GraphRegressionType) + QStringLiteral(": f(x) = ") +
                                RegressionFunctionText(GraphRegressionType, GraphRegressionM, GraphRegressionN, 5);
                       }});
  RegisterRegressionPresets();
}

}  // namespace kv
