// The window "Defined pairs".
#include "stochastics/statistics/defined_pairs_window.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QCloseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "core/canvas.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/typed_values_question.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/world_drawing.h"
#include "platform/mask_edit.h"
#include "stochastics/files_folder_dialogs.h"
#include "stochastics/statistics/defined_pairs.h"
#include "stochastics/statistics/measurement_painters.h"
#include "stochastics/stochastics_state.h"

namespace kv {

// A QPointer turns null by itself when the window is destroyed; the painter section relies on this
// to stop drawing.
QPointer<TForm129> Form129;

namespace {

const QString kPairMask = QString::fromLatin1(kDefinedPairMask);

const char* const kModeCaptions[10] = {"Points",
                                       "Points connected",
                                       "Arrows",
                                       "Points with arrows",
                                       "Position vectors",
                                       "Bars",
                                       "Columns",
                                       "Columns rel. mean value",
                                       "Arrows rel. mean value",
                                       "Bars rel. mean value"};

// The object names given here are the ones BuildControls sets on its group boxes and sample
// labels; a name changed in one place must be changed in the other.
TopicWindowRow PairsRow() {
  TopicWindowRow row =
      NamedTopicWindowRow(kDefinedPairsWindow, QStringLiteral("Defined pairs"), QStringLiteral(" Arranged pairs"));
  row.statusMoments = kStatusAtPaint;
  row.styleSection = kDefinedPairsSection;
  row.helpContext = kDefinedPairsHelp;
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3")};
  row.swatches = {QStringLiteral("Image1"), QStringLiteral("Image2")};
  row.fillSample = QStringLiteral("Image3");
  row.fillEntry = 31;
  return row;
}

// One worked example: it fills the first five pairs, and `mode` counts from 1 like DisplayMode(),
// so its radio button is Rb[mode - 1].
struct PairsExample {
  std::array<std::pair<double, double>, 5> pairs;
  int mode;
  bool showValues;
};

const PairsExample kPairsExamples[3] = {
    {{{{4, 4}, {3.5, 8}, {5, 9.5}, {2, -5}, {6, 4}}}, kPairsConnected, false},
    {{{{12, 4}, {6.5, 7}, {4, 10.5}, {12, -7}, {-6, -3}}}, kPairsPositionVectors, true},
    {{{{1, 4}, {5.5, 6}, {5, 8.5}, {9, -7}, {4, 6}}}, kPairsBars, false}};

}  // namespace

TForm129::TForm129(QWidget* parent) : FootRowFrame(PairsRow(), parent) {
  BuildControls();
  BuildMenus();
}

void TForm129::BuildControls() {
  auto* top = new QHBoxLayout;
  auto* pairs = new QGroupBox(QStringLiteral("Defined pairs"), this);
  pairs->setObjectName(QStringLiteral("Groupbox1"));
  auto* grid = new QGridLayout(pairs);
  for (int k = 0; k < kDefinedPairCount; ++k) {
    const int row = k % 10;
    // Two blocks of ten rows, each four grid columns wide: pair 13 (k = 12) lies in row 2, with
    // its labels in columns 4 and 6 and its fields in columns 5 and 7.
    const int column = 4 * (k / 10);
    for (int goal = 0; goal < 2; ++goal) {
      auto* field = new MaskEdit(pairs);
      const QString name = QStringLiteral("%1%2").arg(goal ? QStringLiteral("Y") : QStringLiteral("X")).arg(k + 1);
      field->setObjectName(QStringLiteral("Ed_") + name);
      // The tags keep X and Y apart: X1 to X20 get 1 to 20, Y1 to Y20 get 101 to 120.
      SetFieldTag(field, goal ? 101 + k : 1 + k);
      grid->addWidget(new QLabel(name + u':', pairs), row, column + 2 * goal);
      grid->addWidget(field, row, column + 2 * goal + 1);
      (goal ? Ed_Y : Ed_X)[size_t(k)] = field;
    }
  }
  top->addWidget(pairs, 1);

  auto* display = new QGroupBox(QStringLiteral("Display"), this);
  display->setObjectName(QStringLiteral("Groupbox2"));
  auto* modes = new QVBoxLayout(display);
  for (int m = 0; m < 10; ++m) {
    auto* button = new QRadioButton(QString::fromLatin1(kModeCaptions[m]), display);
    button->setObjectName(QStringLiteral("Rb_%1").arg(m + 1));
    modes->addWidget(button);
    Rb[size_t(m)] = button;
    // `clicked` is emitted for the user's click but not by setChecked, so code that checks a
    // button itself must also call ModeChosen.
    connect(button, &QRadioButton::clicked, this, [this, m] { ModeChosen(m + 1); });
  }
  Rb[0]->setChecked(true);
  top->addWidget(display);
  Root()->addLayout(top);

  auto* options = new QGroupBox(QStringLiteral("Graph - Options"), this);
  options->setObjectName(QStringLiteral("Groupbox3"));
  auto* optionRow = new QHBoxLayout(options);
  Chb_Text = new QCheckBox(QStringLiteral("Point designations"), options);
  Chb_Text->setObjectName(QStringLiteral("Chb_Text"));
  Chb_Mittel = new QCheckBox(QStringLiteral("Show mean value"), options);
  Chb_Mittel->setObjectName(QStringLiteral("Chb_Mittel"));
  Chb_Werte = new QCheckBox(QStringLiteral("Show values"), options);
  Chb_Werte->setObjectName(QStringLiteral("Chb_Werte"));
  for (QCheckBox* c : {Chb_Text, Chb_Mittel, Chb_Werte}) optionRow->addWidget(c);
  const char* const samples[4][2] = {
      {"Image1", "Columns/Bars"}, {"Image2", "Arrows"}, {"Image3", "Points"}, {"Image4", "Bars"}};
  for (const auto& sample : samples) {
    auto* picture = new QLabel(options);
    picture->setObjectName(QString::fromLatin1(sample[0]));
    picture->setFixedSize(40, 12);
    optionRow->addWidget(picture);
    optionRow->addWidget(new QLabel(QString::fromLatin1(sample[1]), options));
    // Only this label is kept in a member, because StartState colours it directly.
    if (QLatin1String(sample[0]) == QLatin1String("Image4")) Image4 = picture;
  }
  optionRow->addStretch(1);
  Root()->addWidget(options);

  AddLeftFootRow({{&Btn_Loeschen, "Btn_Loeschen", "&Delete", [this] { Btn_LoeschenClick(); }},
                  {&Btn_Graph, "Btn_Graph", "&Graph", [this] { Btn_GraphClick(); }}});

  QWidget* previous = nullptr;
  // The tab key follows the order of Fields(): X1, Y1, X2, Y2 and so on, so a pair is typed in one
  // go.
  for (MaskEdit* field : Fields()) {
    if (previous) setTabOrder(previous, field);
    previous = field;
  }

  NumberFieldRow fields;
  fields.fields = Fields();
  fields.mask = kPairMask;
  // The mask comes with entering a field, so untouched fields stay blank instead of showing the
  // mask's separator.
  fields.maskSet = MaskMoment::Entering;
  fields.click = [](MaskEdit* field) { SelectAllMaskEdit(field); };
  fields.leave = [](MaskEdit* field) {
    // A field left without a number loses its mask again. The mask goes first, so that the empty
    // text is not formatted by it.
    if (PairFieldEmpty(field->Text())) {
      field->SetEditMask(QString());
      field->setText(QString());
    } else {
      AlignFilledMaskEditTexts({field});
    }
  };
  // After Y20 the entry wraps round to X1; for the other fields no successor is named here.
  fields.next = [this](MaskEdit* field) -> QWidget* { return field == Ed_Y[19] ? Ed_X[0] : nullptr; };
  AddNumberFields(std::move(fields));
}

void TForm129::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples I"));
  for (int n = 1; n <= 3; ++n) {
    const QString name = QStringLiteral("Beispiele%11").arg(n);
    AddItem(examples, name, QStringLiteral("Example &%1").arg(n), [this, n, name] { RunExample(n, Item(name)); });
  }
  AddExamplesII();
  QMenu* file = AddMenu(QStringLiteral("Datei1"), QStringLiteral("&File"));
  AddItem(file, QStringLiteral("ffnen1"), QStringLiteral("Open"), [this] { ffnen1Click(); });
  AddItem(file, QStringLiteral("Speichern1"), QStringLiteral("Save"), [this] { Speichern1Click(); });
  AddPrintMenu();
  AddHelpItem();
}

// Brings the window to its empty state: no texts or masks, mode 1, no options ticked. The
// comparison texts are taken last, so that a fresh window does not count as changed.
void TForm129::StartState() {
  if (Image4) {
    QPixmap fill(Image4->size().expandedTo(QSize(1, 1)));
    fill.fill(ToQColor(FillColours[32]));
    Image4->setPixmap(fill);
  }
  for (MaskEdit* field : Fields()) {
    field->SetEditMask(QString());
    field->setText(QString());
  }
  Rb[0]->setChecked(true);
  for (QCheckBox* c : {Chb_Text, Chb_Mittel, Chb_Werte}) c->setChecked(false);
  ModeChosen(kPairsPoints);
  keptTexts_ = ShownTexts();
}

// Brings the texts to one form before they are compared: a field showing only blanks or a
// separator counts as empty, so merely entering and leaving a field is no change.
QStringList TForm129::ShownTexts() const {
  QStringList texts;
  for (const QString& t : FieldTexts()) texts << (PairFieldEmpty(t) ? QString() : t.trimmed());
  return texts;
}

// Compares contents instead of keeping a changed flag, so a value typed and then restored raises
// no question. The save is passed as a callback, and its result tells whether the pairs were
// really written.
bool TForm129::MayReplacePairs() {
  if (!TypedValuesDiffer(ShownTexts(), keptTexts_)) return true;
  return AskToSaveTypedValues([this] { return Speichern1Click(); });
}

void TForm129::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open; the base class sees the event only once the pairs
  // may go.
  if (!MayReplacePairs()) {
    event->ignore();
    return;
  }
  FootRowFrame::closeEvent(event);
}

// This order is a contract with defined_pairs.cpp: the index of a refused field is used directly
// to find the widget. Index 5, for example, is Y3 in both places.
QList<MaskEdit*> TForm129::Fields() const {
  QList<MaskEdit*> fields;
  for (int k = 0; k < kDefinedPairCount; ++k) fields << Ed_X[size_t(k)] << Ed_Y[size_t(k)];
  return fields;
}

QStringList TForm129::FieldTexts() const {
  QStringList texts;
  for (MaskEdit* field : Fields()) texts << field->Text();
  return texts;
}

// Modes count from 1 while the buttons count from 0; with no button checked the result is plain
// points.
int TForm129::DisplayMode() const {
  for (int m = 0; m < 10; ++m)
    if (Rb[size_t(m)]->isChecked()) return m + 1;
  return kPairsPoints;
}

DefinedPairsView TForm129::View() const {
  DefinedPairsView view;
  view.mode = DisplayMode();
  view.designations = Chb_Text->isChecked();
  view.meanLine = Chb_Mittel->isChecked();
  return view;
}

// Enables the options that suit the mode. The comparison relies on the modes relative to the mean
// having the highest numbers. Only the enabled state changes here; a tick that was set stays set.
void TForm129::ModeChosen(int mode) {
  const bool fromMean = mode >= kPairsColumnsFromMean;
  Chb_Mittel->setEnabled(fromMean);
  Chb_Text->setEnabled(mode != kPairsBars && mode != kPairsBarsFromMean);
}

// Empties the fields and takes off their masks. keptTexts_ is left alone, so the cleared fields
// are still compared with the pairs last loaded, saved or set by an example.
void TForm129::Btn_LoeschenClick() {
  QList<QWidget*> controls;
  for (MaskEdit* field : Fields()) controls << field;
  ClearNamedControls(this, controls);
  for (MaskEdit* field : Fields()) {
    field->SetEditMask(QString());
    field->setText(QString());
  }
}

// Fills a field from code, where no entering event has set the mask. The mask has to be there
// before the text, and the alignment comes last because it works on the finished text.
void TForm129::FillField(MaskEdit* field, const QString& text) {
  SetDecimalEditMasks({field}, kPairMask);
  SetTextOrUnmasked(field, text);
  AlignFilledMaskEditTexts({field});
}

bool TForm129::RefuseChangedTyping() {
  for (MaskEdit* field : Fields())
    if (RefuseTypedNumber(field)) return true;
  return false;
}

void TForm129::Btn_GraphClick() {
  // Comes before collecting, because CollectPairs sees only the text in the mask and not that the
  // mask changed what was typed.
  if (RefuseChangedTyping()) return;
  int refused = -1;
  const auto pairs = CollectPairs(FieldTexts(), &refused);
  if (!pairs) {
    // The index stays -1 when all fields are empty; then only the message appears and the focus
    // does not move.
    if (refused >= 0) FocusRefusedField(Fields().value(refused));
    return;
  }
  const int mode = DisplayMode();
  // `pairs` is captured by reference, so the callback that uses it must run before this method
  // returns. The last callback captures nothing and takes the handed-over pairs back.
  HandOverToGraph(
      [] { EqualScaling = 1; },
      [&pairs, mode] {
        DefinedPairXTexts = pairs->xTexts;
        DefinedPairYTexts = pairs->yTexts;
        DefinedPairNumbers = pairs->numbers;
        DefinedPairMeanY = pairs->meanY;
        FunctionTermsHandedOver = 0;
        // The list is emptied first because some modes add nothing to it: plain points and both
        // kinds of bars leave it empty. Connected points and both kinds of columns get "0", the
        // four kinds of arrows and vectors get "1".
        SlotNumbers.clear();
        if (mode == kPairsConnected || mode == kPairsColumns || mode == kPairsColumnsFromMean)
          SlotNumbers = {QStringLiteral("0")};
        if (mode == kPairsArrows || mode == kPairsPointsWithArrows || mode == kPairsPositionVectors ||
            mode == kPairsArrowsFromMean)
          SlotNumbers = {QStringLiteral("1")};
      },
      [] {
        SlotNumbers.clear();
        ResetDefinedPairsHandOver();
      });
}

void TForm129::RunExample(int number, QObject* item) {
  // The example replaces the pairs: typed ones are saved or given up first.
  if (!MayReplacePairs()) return;
  // `number` must be 1 to 3; it is used as an index without a check.
  const PairsExample& example = kPairsExamples[number - 1];
  RunWorkedExample(
      item,
      [this, &example] {
        Chb_Werte->setChecked(example.showValues);
        // An example fills only pairs 1 to 5, so without this step older values in pairs 6 to 20
        // would be drawn with it.
        Btn_LoeschenClick();
        Chb_Text->setChecked(false);
        Chb_Mittel->setChecked(false);
        for (int k = 0; k < 5; ++k) {
          FillField(Ed_X[size_t(k)], ShortText(example.pairs[size_t(k)].first));
          FillField(Ed_Y[size_t(k)], ShortText(example.pairs[size_t(k)].second));
        }
        // Checking the button in code emits no `clicked`, hence the explicit ModeChosen. The mode
        // must be set before the graph starts, since Btn_GraphClick reads it from the buttons.
        Rb[size_t(example.mode - 1)]->setChecked(true);
        ModeChosen(example.mode);
        // The example becomes the new basis of comparison, so leaving it untouched raises no
        // question later.
        keptTexts_ = ShownTexts();
      },
      [] {}, [this] { Btn_GraphClick(); }, false);
}

bool TForm129::LoadDefinedPairs(const QString& fileName) {
  QStringList emptied;
  // The file is read completely before a field is touched; a refused file leaves the window and
  // its pairs as they were.
  const auto fields = ReadPairFile(fileName, &emptied);
  if (!fields) return false;
  DefinedPairsLines = *fields;
  // A file of zero bytes counts as opened but leaves the fields and keptTexts_ unchanged; only
  // DefinedPairsLines is replaced.
  if (QFileInfo(fileName).size() == 0) return true;
  Btn_LoeschenClick();
  const QList<MaskEdit*> edits = Fields();
  for (qsizetype k = 0; k < edits.size() && k < fields->size(); ++k)
    if (!(*fields)[k].isEmpty()) FillField(edits[k], (*fields)[k]);
  // Taken from the fields and not from the file's lines, so that formatting by the mask does not
  // look like typing.
  keptTexts_ = ShownTexts();
  if (!emptied.isEmpty()) ShowPlainMessage(EmptiedPairFieldsText(fileName, emptied), MsgWarning);
  return true;
}

// Writes without a dialog and leaves keptTexts_ as it is; Speichern1Click moves it after a
// successful write.
bool TForm129::SaveDefinedPairs(const QString& fileName) { return WritePairFile(fileName, FieldTexts()); }

void TForm129::ffnen1Click() {
  // Asked before the file dialog, so refusing here means no file has to be chosen.
  if (!MayReplacePairs()) return;
  const QString name = OpenFromFilesFolder(this, QStringLiteral("Open file"), QStringLiteral("Files *.paa|*.paa"));
  if (!name.isEmpty()) LoadDefinedPairs(name);
}

// Checks the fields before the dialog, so that no file name is asked for pairs that cannot be
// written and the focus can go to the bad field. A cancelled dialog gives false as well, which
// makes MayReplacePairs keep the pairs.
bool TForm129::Speichern1Click() {
  if (RefuseChangedTyping()) return false;
  const QStringList texts = FieldTexts();
  if (const int bad = FirstUnstorablePairField(texts); bad >= 0) {
    ShowPlainMessage(UnstorablePairFieldText(bad, texts[bad]), MsgError);
    FocusRefusedField(Fields()[bad]);
    return false;
  }
  const QString name = SaveToFilesFolder(this, QStringLiteral("Save file"), QStringLiteral("Files *.paa|*.paa"));
  if (name.isEmpty() || !SaveDefinedPairs(name)) return false;
  keptTexts_ = ShownTexts();
  return true;
}

// The pairs come from the last hand-over, but mode and options are read from the window at each
// painting. A changed mode therefore shows at the next painting, while changed field texts need
// the Graph button.
void RegisterDefinedPairsSection() {
  PainterSection section;
  section.order = 3;
  section.name = QStringLiteral("DefinedPairs");
  section.outcome = SectionOutcome::Ends;
  section.condition = [](const PaintCall&) { return !Form129.isNull(); };
  section.run = [](PaintCall& call) {
    DefinedPairsView view = Form129->View();
    // View() leaves the width open, because it belongs to the graph's drawing area and not to this
    // window.
    view.width = PaintBox2Rect.width();
    if (!PaintDefinedPairs(GraphCanvas(), DefinedPairXTexts, DefinedPairYTexts, DefinedPairNumbers, DefinedPairMeanY,
                           view))
      call.leaveNow = true;
  };
  AddPainterSection(std::move(section));
}

}  // namespace kv
