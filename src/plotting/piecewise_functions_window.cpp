// The window "Piecewise defined functions" and the rows it registers with the graph window.
#include "plotting/piecewise_functions_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <optional>
#include <vector>

#include "core/canvas_helpers.h"
#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/install_once.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "core/window_picture.h"
#include "frames/graph_preset_rows.h"
#include "frames/window_parts.h"
#include "graph2d/content_painter.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/term_walk.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "plotting/plotting_windows.h"

namespace kv {

// Collects up to five formulas with their x ranges, checks them and passes them to the graph
// window, which draws each formula inside its own range. Btn_GraphClick fills the shared lists
// FunctionTerms, SlotNumbers, SegmentFromTexts and SegmentToTexts in step, so one index means the
// same piece in all four. While painting, the hooks from InstallPiecewisePainter turn the range
// texts into numbers and decide for a point whether its piece covers it. The examples fill the
// same fields and go through Btn_GraphClick too. The registered callbacks reach the window through
// Form117 and test it, because the pointer is null while no window exists.
QStringList SegmentFromTexts, SegmentToTexts;
QPointer<TForm117> Form117;

namespace {

// Runs during static initialisation, so the range texts take part in a state reset without a call
// from the window.
[[maybe_unused]] const bool unit117ResetRegistered = RegisterStateReset([] {
  SegmentFromTexts.clear();
  SegmentToTexts.clear();
});

constexpr int kPiecewiseHelp = 2310;
const char kRangeMask[] = "#99999,999;1; ";

// The example ranges are written with a point, but the range fields expect the user's decimal
// sign: "20.716" becomes "20,716" when DecimalComma is set, and "-2" stays as it is.
QString PieceText(const char* withPoint) {
  QString text = QString::fromLatin1(withPoint);
  if (DecimalComma) text.replace(u'.', u',');
  return text;
}

}  // namespace

// One ready-made drawing. A null formula ends the pieces early; a drawing that uses all four
// entries needs no end mark.
struct TForm117::Example {
  bool withParameter;
  bool mark;
  bool showText;
  std::array<std::array<const char*, 3>, 4> pieces;  // formula, from, to; empty formula ends
};

TForm117::TForm117(QWidget* parent)
    : PlotWindowFrame(kPiecewiseFunctionsWindow, QStringLiteral("Piecewise defined functions"), kPiecewiseHelp,
                             parent) {
  BuildControls();
  BuildMenus();
  // Tells the guard which typed texts are worth saving: the five formulas, not their ranges.
  GuardTypedInputs([this] {
    QList<SavedFormulaField> pieces;
    for (QLineEdit* piece : Ed_Formel) pieces.append({piece, QStringLiteral("Function f(x)")});
    return SaveFormulaFields(pieces);
  });
}

TForm117::~TForm117() = default;

// The fields come row by row, left end before right end, so piece n (from 0) has its ends at 2n
// and 2n + 1.
QList<MaskEdit*> TForm117::RangeEdits() const {
  QList<MaskEdit*> edits;
  for (int n = 0; n < 5; ++n) edits << Ed_Li[size_t(n)] << Ed_Re[size_t(n)];
  return edits;
}

// Gives -1 while no row has been chosen, which is the state after BuildControls. Callers have to
// test for it before they index Ed_Formel.
int TForm117::CurrentPiece() const {
  for (int n = 0; n < 5; ++n)
    if (Rb[size_t(n)]->isChecked()) return n;
  return -1;
}

void TForm117::BuildControls() {
  QVBoxLayout* root = NewRootAndTopPanel();
  auto* top = new QVBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);
  auto* pieces = new QGroupBox(QStringLiteral("Piecewise defined function f(x)"), Pan_Oben);
  auto* grid = new QGridLayout(pieces);
  // The group makes the five buttons exclusive, so CurrentPiece finds one row at most.
  auto* group = new QButtonGroup(this);
  for (int n = 0; n < 5; ++n) {
    const size_t i = size_t(n);
    Rb[i] = new QRadioButton(pieces);
    Rb[i]->setObjectName(QStringLiteral("Rb_%1").arg(n + 1));
    group->addButton(Rb[i]);
    grid->addWidget(Rb[i], n, 0);
    Ed_Formel[i] = NewUpperCaseEdit(pieces, QStringLiteral("Ed_Formel_%1").arg(n + 1));
    Ed_Formel[i]->setMinimumWidth(260);
    Ed_Formel[i]->installEventFilter(this);
    // textChanged also fires when the program sets the text, so an example or a picked formula
    // moves the selection to the row it writes. After an example with three pieces, row 3 is
    // checked.
    connect(Ed_Formel[i], &QLineEdit::textChanged, this, [this, i] { Rb[i]->setChecked(true); });
    grid->addWidget(Ed_Formel[i], n, 1);
    grid->addWidget(new QLabel(QStringLiteral("Range %1:").arg(n + 1), pieces), n, 2);
    Ed_Li[i] = new MaskEdit(pieces);
    Ed_Li[i]->setObjectName(QStringLiteral("Ed_%1_Li").arg(n + 1));
    grid->addWidget(Ed_Li[i], n, 3);
    grid->addWidget(new QLabel(QStringLiteral("<= X <="), pieces), n, 4);
    Ed_Re[i] = new MaskEdit(pieces);
    Ed_Re[i]->setObjectName(QStringLiteral("Ed_%1_Re").arg(n + 1));
    grid->addWidget(Ed_Re[i], n, 5);
    // The captions beside the fields are separate labels without a buddy, so a screen reader needs
    // these names to tell the ends apart.
    Ed_Li[i]->setAccessibleName(QStringLiteral("Range %1 from").arg(n + 1));
    Ed_Re[i]->setAccessibleName(QStringLiteral("Range %1 to").arg(n + 1));
    for (MaskEdit* edit : {Ed_Li[i], Ed_Re[i]}) {
      edit->setFixedWidth(88);
      edit->installEventFilter(this);
    }
    if (n == 0)
      for (MaskEdit* edit : {Ed_Li[i], Ed_Re[i]})
        connect(edit, &QLineEdit::textEdited, this, [this] { Rb[0]->setChecked(true); });
    Image[i] = new QLabel(pieces);
    Image[i]->setObjectName(QStringLiteral("Image%1").arg(n + 1));
    Image[i]->setFixedSize(40, 14);
    grid->addWidget(Image[i], n, 6);
  }
  top->addWidget(pieces);
  root->addWidget(Pan_Oben);

  auto* lower = new QHBoxLayout;
  auto* display = new QGroupBox(QStringLiteral("Display"), this);
  auto* displayLayout = new QVBoxLayout(display);
  Chb_Markier = new QCheckBox(QStringLiteral("Mark ranges"), display);
  Chb_Markier->setObjectName(QStringLiteral("Chb_Markier"));
  displayLayout->addWidget(Chb_Markier);
  lower->addWidget(display);
  auto* selection = new QGroupBox(QStringLiteral("Selection"), this);
  auto* selectionLayout = new QVBoxLayout(selection);
  RB_Fix = new QRadioButton(QStringLiteral("Plot without parameter"), selection);
  RB_Fix->setObjectName(QStringLiteral("RB_Fix"));
  RB_Fix->setChecked(true);
  Rb_Variabel = new QRadioButton(QStringLiteral("Plot with parameter"), selection);
  Rb_Variabel->setObjectName(QStringLiteral("Rb_Variabel"));
  selectionLayout->addWidget(RB_Fix);
  selectionLayout->addWidget(Rb_Variabel);
  // Range marks belong to the drawing without parameter. The box is only disabled, not unchecked,
  // so the user's choice is back when RB_Fix is checked again.
  connect(RB_Fix, &QRadioButton::toggled, this, [this](bool fixed) { Chb_Markier->setEnabled(fixed); });
  lower->addWidget(selection);
  root->addLayout(lower);

  Image6 = AddFootRow(root, QStringLiteral("Image6"), [this] { Btn_GraphClick(); }, QStringLiteral("&Close"));

  // The tab order runs formula, left end, right end, then the next row. Enter follows the same
  // chain in eventFilter, so a change here alters both keys.
  QWidget* previous = nullptr;
  for (int n = 0; n < 5; ++n)
    for (QWidget* next : std::initializer_list<QWidget*>{Ed_Formel[size_t(n)], Ed_Li[size_t(n)], Ed_Re[size_t(n)]}) {
      if (previous) setTabOrder(previous, next);
      previous = next;
    }
}

void TForm117::BuildMenus() {
  QMenuBar* bar = NewPlotMenuBar(this);
  const FormulaMenus formulae = AddFormulaMenus(bar, [this](QObject* item) { Btn_Form_SpeichernClick(item); });
  ShowPopupInFields(this, formulae.popup, QList<QLineEdit*>(Ed_Formel.begin(), Ed_Formel.end()));

  QMenu* examples = bar->addMenu(QStringLiteral("&Examples I"));
  examples->setObjectName(QStringLiteral("BeispieleI1"));
  // Every entry shares one handler signature, so a new example needs a row here and a method of
  // that form.
  const struct {
    const char* name;
    const char* caption;
    void (TForm117::*run)(QObject*);
  } exampleItems[] = {
      {"Beispiell11", "Display &1 without parameter", &TForm117::Beispiell11Click},
      {"Beispiel21", "Display &2 without parameter", &TForm117::Beispiel21Click},
      {"Beispiel1Bereichvernderbar1", "Display 1 &with parameter", &TForm117::Beispiel1Bereichvernderbar1Click},
      {"Beispiel2Bereichvernderbar1", "Display 2 with &parameter", &TForm117::Beispiel2Bereichvernderbar1Click},
  };
  for (const auto& e : exampleItems) {
    const QString name = QString::fromLatin1(e.name);
    // The lambda outlives this table and has to hold copies of the name and the method pointer,
    // not a reference to `e`. The action is looked up by name on the click and passed on as the
    // sender.
    const auto run = e.run;
    AddItem(examples, name, QString::fromLatin1(e.caption), [this, name, run] { (this->*run)(Item(name)); });
  }
  AddLayoutMenu(this, items_, bar, QStringLiteral("E&xamples II"), QStringLiteral("BeispieleII1"),
                [this](QObject* sender) { GraphLayout11Click(sender); });
  AddPrintHelpAndClose(this, items_, bar, QStringLiteral("Drucken1"), {}, [this] { Hilfe1Click(); },
                       [this] { close(); });
  RefreshLaterItems();
  // Modules may register after this window was built, so availability is checked afresh whenever
  // one of these menus opens.
  for (QMenu* menu : {formulae.formula, examples, formulae.popup})
    connect(menu, &QMenu::aboutToShow, this, [this] { RefreshLaterItems(); });
}

// Items of windows and demonstrations that other modules bring wait until those register.
void TForm117::RefreshLaterItems() {
  RefreshFormulaItems(items_);
  // Plotting with a parameter runs as the demonstration kDemoPiecewiseFunctions. The radio button
  // and both parameter examples depend on it and are switched together.
  const bool demo = DemonstrationAvailable(kDemoPiecewiseFunctions);
  Rb_Variabel->setEnabled(demo);
  Item(QStringLiteral("Beispiel1Bereichvernderbar1"))->setEnabled(demo);
  Item(QStringLiteral("Beispiel2Bereichvernderbar1"))->setEnabled(demo);
}

void TForm117::FormCreate() {
  ActiveSection = 3;
  // Comes after ActiveSection is set, so that the styles are saved with this window's section
  // active. RunExample calls RestoreSectionStyles once its drawing is done.
  SaveSectionStyles();
  // Row n shows line style n + 1, the number the legend uses for the same piece, so the swatch and
  // the legend agree.
  for (int n = 0; n < 5; ++n) DrawLineStyleSwatch(Image[size_t(n)], n + 1);
  SetDecimalEditMasks(RangeEdits(), QString::fromLatin1(kRangeMask));
  AlignMaskEditTextsOrZero(RangeEdits());
  RefreshLaterItems();
}

// ---- Graph ----------------------------------------------------------------------------------------------

void TForm117::Btn_GraphClick() {
  // Empty rows are allowed anywhere between filled ones; only a form without a single formula is
  // refused.
  bool any = false;
  for (QLineEdit* edit : Ed_Formel) any = any || !edit->text().trimmed().isEmpty();
  if (!any) {
    ShowCatalogMessage(133, {QString()}, MsgError);
    return;
  }
  const bool withParameter = Rb_Variabel->isChecked();
  for (int n = 0; n < 5; ++n) {
    QString f = Ed_Formel[size_t(n)]->text().trimmed();
    if (f.isEmpty()) continue;
    if (withParameter)
      for (qsizetype i = 0; i < f.size(); ++i)
        if (f[i] == u'P' && (i + 1 >= f.size() || f[i + 1] != u'I')) f[i] = u'X';
    if (!FormulaSyntaxOk({QStringLiteral("X")}, f)) {
      ShowCatalogMessage(74, {QStringLiteral("%1. function segment").arg(n + 1), QString()}, MsgError);
      return;
    }
  }
  // Ranges count only without a parameter. With one, the examples leave them at 0 to 0, which the
  // test below would refuse.
  if (!withParameter) {
    for (int n = 0; n < 5; ++n) {
      if (Ed_Formel[size_t(n)]->text().trimmed().isEmpty()) continue;
      std::optional<double> ends[2];
      MaskEdit* const fields[2] = {Ed_Li[size_t(n)], Ed_Re[size_t(n)]};
      // A field without a readable number stops the whole action before the shared lists are
      // touched.
      for (int side = 0; side < 2; ++side)
        if (!(ends[side] = ReadFieldNumber(fields[side]))) return;
      // Equal ends are refused as well: the range is open on both sides, so 3 to 3 would hold no
      // point.
      if (*ends[0] >= *ends[1]) {
        ShowCatalogMessage(85, {QStringLiteral("x"), QStringLiteral("x")}, MsgError);
        return;
      }
    }
  }
  // Reached only after the checks have passed, so a refused input leaves the previous lists as
  // they were.
  FunctionTerms.clear();
  SlotNumbers.clear();
  SegmentFromTexts.clear();
  SegmentToTexts.clear();
  for (int n = 0; n < 5; ++n) {
    const QString f = Ed_Formel[size_t(n)]->text().trimmed();
    if (StripBlanks(f).isEmpty()) continue;
    FunctionTerms << f;
    // Keeps the row a term came from, since empty rows are left out of the lists. With rows 1 and
    // 3 filled, the terms have indices 0 and 1 but the slots "0" and "2", and so they keep the
    // styles of their rows.
    SlotNumbers << QString::number(n);
    // The ends stay texts here; ConvertPieceRanges turns them into numbers when a painting pass
    // begins.
    SegmentFromTexts << StripBlanks(Ed_Li[size_t(n)]->Text());
    SegmentToTexts << StripBlanks(Ed_Re[size_t(n)]->Text());
  }
  // Must stand before the parameter branch, which sets EqualScaling to 1 whatever the scaling type
  // is.
  if (ScalingType == 0 || ScalingType == 3) EqualScaling = 0;
  if (withParameter) {
    EqualScaling = 1;
    DemoActive = 1;
    DemoNumber = kDemoPiecewiseFunctions;
    ShowGraphText = 1;
  } else {
    DemoActive = 0;
    DemoNumber = 0;
  }
  DemoMouseDriven = 0;
  FunctionTermsHandedOver = 1;
  RadianMode = 1;
  // The callback withdraws the handover, so that terms and ranges of this window don't linger in
  // the shared state for another one.
  ShowGraphWindowModally([] {
    FunctionTerms.clear();
    FunctionTermsHandedOver = 0;
    SlotNumbers.clear();
    SegmentFromTexts.clear();
    SegmentToTexts.clear();
    DemoNumber = 0;
  });
}

// ---- Examples -----------------------------------------------------------------------------------------

void TForm117::RunExample(QObject* Sender, const Example& e) {
  (e.withParameter ? Rb_Variabel : RB_Fix)->setChecked(true);
  // Stays set through Btn_GraphClick and is cleared below even if that call returns early with a
  // message, because a refusal is a plain return.
  ExampleRunning = 1;
  if (e.showText) ShowGraphText = 1;
  Chb_Markier->setChecked(e.mark);
  SetExampleColours(Sender);
  QList<QWidget*> fields;
  for (int n = 0; n < 5; ++n) fields << Ed_Formel[size_t(n)] << Ed_Li[size_t(n)] << Ed_Re[size_t(n)];
  ClearNamedControls(this, fields);
  SetDecimalEditMasks(RangeEdits(), QString::fromLatin1(kRangeMask));
  for (MaskEdit* edit : RangeEdits()) edit->SetText(QStringLiteral("0"));
  for (size_t n = 0; n < e.pieces.size(); ++n) {
    // Stops at the null formula; the remaining rows get no text.
    if (!e.pieces[n][0]) break;
    Ed_Formel[n]->setText(QString::fromLatin1(e.pieces[n][0]));
    // With a parameter the ranges keep the 0 written above, and the range texts of the example
    // aren't used.
    if (!e.withParameter) {
      Ed_Li[n]->SetText(PieceText(e.pieces[n][1]));
      Ed_Re[n]->SetText(PieceText(e.pieces[n][2]));
    }
  }
  AlignMaskEditTextsOrZero(RangeEdits());
  Btn_GraphClick();
  if (Pan_Oben->isVisible()) Pan_Oben->setFocus();
  ExampleRunning = 0;
  RestoreSectionStyles();
}

void TForm117::Beispiell11Click(QObject* Sender) {
  // The rows needn't follow the order of x: the second piece lies to the left of the first. The
  // curve joins up at the borders; at 20.716 both -X^2/100 and COS(X)-4 give about -4.29.
  RunExample(Sender, {false, true, true,
                      {{{"ABS(X)", "-2", "0"}, {"2", "-30", "-2"}, {"-X^2/100", "0", "20.716"}, {"COS(X)-4", "20.716", "30"}}}});
}
void TForm117::Beispiel21Click(QObject* Sender) {
  // The borders are rounded multiples of pi, 4.712 for 1.5 pi and 14.137 for 4.5 pi. There the
  // sine and the cosine term both reach 1, the value of the constant middle piece.
  RunExample(Sender, {false, false, false,
                      {{{"SIN(X)", "14.137", "30"}, {"-2*COS(X)^2+1", "-9999.999", "4.712"}, {"1", "4.712", "14.137"},
                        {nullptr, nullptr, nullptr}}}});
}
void TForm117::Beispiel1Bereichvernderbar1Click(QObject* Sender) {
  RunExample(Sender, {true, false, true, {{{"5*SIN(X-P*COS(X-P))", "0", "0"}, {nullptr, nullptr, nullptr}}}});
}
void TForm117::Beispiel2Bereichvernderbar1Click(QObject* Sender) {
  RunExample(Sender, {true, false, true,
                      {{{"P*SIN(X-SIN((X^2)/45))", "0", "0"}, {"-P*X^2/10", "0", "0"}, {nullptr, nullptr, nullptr}}}});
}

// Layouts are drawn without a parameter. Checking RB_Fix is the step that switches the pair, since
// Qt doesn't let the checked button of an exclusive pair be unchecked directly.
void TForm117::BeforeLayoutRun() {
  Rb_Variabel->setChecked(false);
  RB_Fix->setChecked(true);
}

// ---- Formulae -------------------------------------------------------------------------------------------

void TForm117::Btn_Form_SpeichernClick(QObject* Sender) {
  const int piece = CurrentPiece();
  // With no row chosen, an empty text goes to the save routine instead of an index of -1 into the
  // array.
  SaveFormulaOfItem(Sender, piece >= 0 ? Ed_Formel[size_t(piece)]->text().trimmed() : QString(),
                    QStringLiteral("function segment"));
}

// ---- Keys and events --------------------------------------------------------------------------------

bool TForm117::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  // std::find gives the end position for other objects, so the index is 5 for anything that isn't
  // a formula field.
  const qsizetype formula = std::find(Ed_Formel.begin(), Ed_Formel.end(), watched) - Ed_Formel.begin();
  const bool isFormula = formula < 5;
  const bool isRange = RangeEdits().contains(qobject_cast<MaskEdit*>(watched));
  if (!widget || (!isFormula && !isRange)) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Enter in the last field goes back to the first formula.
        FocusOnAlongChain(widget, watched == Ed_Re[4] ? Ed_Formel[0] : widget->nextInFocusChain());
        // Enter is used up here and doesn't travel on to the window.
        return true;
      }
      // Only formula fields get this treatment; in a range field the comma may be the decimal
      // sign.
      if (isFormula && TypedCommaAsPoint(static_cast<QLineEdit*>(widget), event)) return true;
      break;
    }
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
      // Keeps the checked row equal to the field last entered. Saving a formula and the formula
      // picker both work on that row.
      if (isFormula) Rb[size_t(formula)]->setChecked(true);
      break;
    case QEvent::MouseButtonRelease:
    case QEvent::FocusOut:
      if (isRange) NumberFieldMouseAndFocus(static_cast<MaskEdit*>(watched), event);
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

// ---- Rows of the frames ---------------------------------------------------------------------------------

QList<FormulaPickerCallerRow> PiecewisePickerCallers() {
  // The picker writes into the field of the checked row. A null result covers both a closed window
  // and a form with no row chosen.
  const auto checkedField = []() -> QLineEdit* {
    if (!Form117) return nullptr;
    const int piece = Form117->CurrentPiece();
    return piece >= 0 ? Form117->Ed_Formel[size_t(piece)] : nullptr;
  };
  // The two conditions exclude each other while the window exists and both fail without it, so at
  // most one row applies.
  return {
      {kPiecewiseFunctionsWindow.ClassName(), QStringLiteral("RB_Fix"),
       [] { return Form117 && !Form117->Rb_Variabel->isChecked(); }, checkedField, {}, {true, QStringLiteral("KWY")}, PlainExampleLine},
      {kPiecewiseFunctionsWindow.ClassName(), QStringLiteral("Rb_Variabel"),
       [] { return Form117 && Form117->Rb_Variabel->isChecked(); }, checkedField, {}, {false, QStringLiteral("KWY")}, PlainExampleLine},
  };
}

namespace {

// The open ranges of the handed-over pieces, converted once per pass.
std::vector<std::pair<Extended, Extended>>& PieceRanges() {
  // A static local, so there is one table for all passes, and the line below enrols it just once,
  // on the first call.
  static std::vector<std::pair<Extended, Extended>> ranges;
  [[maybe_unused]] static const bool enrolled = EnrolTable(ranges);
  return ranges;
}

void ConvertPieceRanges() {
  std::vector<std::pair<Extended, Extended>>& ranges = PieceRanges();
  // Rebuilt from the texts in each pass, so the table can't keep ranges from an earlier handover.
  // Entry i belongs to term i.
  ranges.clear();
  for (qsizetype i = 0; i < SegmentFromTexts.size(); ++i) {
    const std::optional<double> from = NumberFromText(SegmentFromTexts[i]);
    const std::optional<double> to = NumberFromText(SegmentToTexts.value(i));
    // A range that does not convert holds no point.
    ranges.emplace_back(from && to ? Extended(*from) : 1, from && to ? Extended(*to) : 0);
  }
}

// Reads the range fields of the window directly, not the converted table. Both ends of each row
// with a formula get a line; an end that isn't a number is left out.
void DrawRangeBorders() {
  if (!Form117) return;
  Canvas& canvas = GraphCanvas();
  // The canvas is shared with the other painters, so the colour is put back at the end and the
  // style returns to solid.
  const TColor kept = canvas.Pen.Color;
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  canvas.Pen.Style = GdiPenStyle::Dash;
  // Without a graph window or its paint box, the height of the stored rectangle serves instead.
  const int height = Form2 && Form2->Pb_PaintBox2 ? Form2->Pb_PaintBox2->height() : PaintBox2Rect.height();
  for (int n = 0; n < 5; ++n) {
    if (Form117->Ed_Formel[size_t(n)]->text().trimmed().isEmpty()) continue;
    for (MaskEdit* field : {Form117->Ed_Li[size_t(n)], Form117->Ed_Re[size_t(n)]}) {
      const std::optional<double> v = NumberFromText(StripBlanks(field->Text()));
      if (!v) continue;
      // ScaleX is the width of one pixel in x units and OriginX the pixel of x = 0. With ScaleX
      // 0.02 and OriginX 400, the border at -2 falls on -100 + 400 = 300. Rounding puts the line
      // on a whole pixel.
      const Extended x = std::nearbyint(Extended(*v) / ScaleX + OriginX);
      MovetoLn(x, 5);
      LinetoLn(x, height);
    }
  }
  canvas.Pen.Style = GdiPenStyle::Solid;
  canvas.Pen.Color = kept;
}

void InstallPiecewisePainter() {
  // Lets the installation happen once. A second run would wrap the hooks around themselves and add
  // the border section again.
  if (!FirstRowsInstall(kPiecewiseFunctionsWindow.ClassName())) return;
  TermWalkSteps& hooks = TermWalkHooks();
  // The earlier hook is copied into the lambda before the assignment replaces it, so steps
  // installed by others still run, and run first.
  hooks.BeforeTerms = [previous = hooks.BeforeTerms](PaintCall& call) {
    if (previous) previous(call);
    // Done before the terms are drawn, so PieceContains compares numbers for each point and
    // needn't parse any text.
    if (Form117) ConvertPieceRanges();
  };
  hooks.PieceContains = [previous = hooks.PieceContains](int term, Extended x) {
    // Without this window the earlier hook decides, or the point counts as covered. While the
    // window exists, its ranges alone decide.
    if (!Form117) return previous ? previous(term, x) : true;
    const std::vector<std::pair<Extended, Extended>>& ranges = PieceRanges();
    // A term without a table entry has no limits and is drawn everywhere.
    if (term < 0 || size_t(term) >= ranges.size()) return true;
    // Both ends are excluded. For a piece from -2 to 0 the point -1.9 is covered and -2 is not,
    // and where two pieces meet, the border point belongs to neither.
    return ranges[size_t(term)].first < x && x < ranges[size_t(term)].second;
  };
  PainterSection borders;
  borders.order = 11;
  borders.name = QStringLiteral("piece range borders");
  borders.condition = [](const PaintCall& call) {
    // Term 0 in pass 0 comes up once per drawing, so the borders aren't repeated for each piece.
    return call.term == 0 && call.pass == 0 && !DemonstrationRunning() && Form117 && Form117->Chb_Markier->isChecked();
  };
  borders.run = [](PaintCall&) { DrawRangeBorders(); };
  AddPainterSection(borders);
}

}  // namespace

void RegisterPiecewiseWindow() {
  // The lambda asks for Form117 when it is called, so registering works before the window is
  // created.
  RegisterPickerRows(kPiecewiseFunctionsWindow.ClassName(), [] { return static_cast<QWidget*>(Form117.data()); }, 1,
                     PiecewisePickerCallers);
  RegisterGraphTopicForm(kPiecewiseFunctionsWindow.windowClass, Form117);
  InstallPiecewisePainter();
  RegisterLegendBlock({26, [] { return !DemonstrationRunning() && !Form117.isNull(); }, [](Canvas& canvas) {
                         // Rows are numbered by term and styled by slot: with rows 1 and 3 filled,
                         // the legend shows f1 in style 1 and f2 in style 3. The clamp keeps the
                         // slot within 0 to 23, and text that isn't a number counts as 0.
                         for (int t = 0; t < FunctionTerms.size(); ++t) {
                           const int s = std::clamp(SlotNumbers.value(t).toInt(), 0, 23);
                           WriteLegendCurveRow(canvas, t, 3, s + 1,
                                               QStringLiteral("f%1(x) = ").arg(t + 1) + FunctionTerms[t]);
                         }
                       }});

  // Section 3 is the one FormCreate makes active, and the example items are the action names given
  // in BuildMenus. Change these in both places together.
  RegisterGraphPresetRows(kPiecewiseFunctionsWindow, [] { return Form117.data(); },
                          {.position = 4,
                           .section = 3,
                           .run = [](int, QObject* sender) { if (Form117) Form117->Beispiell11Click(sender); },
                           .reloadCount = 5,
                           .presets = {QStringLiteral("1–4 Blue b · ..LT.F. · ax Blue"),
                                       QStringLiteral("1 Green, 2 Red, 3 Blue, 4 Black · ASLT.F. · ax Blue · noval"),
                                       QStringLiteral("1–4 Blue · A.LTGF- · ax Blue"),
                                       QStringLiteral("1 Blue, 2 Black d, 3 Fuchsia · ASLTGFI · ax Black")},
                           .exampleItems = {QStringLiteral("Beispiell11"), QStringLiteral("Beispiel21")},
                           .colours = QStringLiteral("1 Blue, 2 Red, 3 Green, 4 Purple, 5 Fuchsia"),
                           .solidTo = 2});
}

}  // namespace kv
