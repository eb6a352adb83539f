// The window "Direction fields of differential equations".
#include "algebra/differential/direction_field_window.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <utility>

#include "algebra/algebra_window_parts.h"
#include "algebra/differential/direction_field.h"
#include "algebra/differential/equation_window_frame.h"
#include "algebra/differential/formulae_window.h"
#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_dir.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "frames/graph_preset_rows.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "platform/mask_edit.h"
#include "plotting/function_building_windows.h"

namespace kv {

QPointer<TForm224> Form224;

namespace {

const QString kRangeMask = QStringLiteral("#99999,999;1; ");
const QString kLengthMask = QStringLiteral("\\0,999;1; ");

TopicWindowRow DirectionFieldRow() {
  TopicWindowRow row =
      NamedTopicWindowRow(kDirectionFieldWindow, QStringLiteral("Direction fields of differential equations"));
  row.statusText = QStringLiteral(" Direction fields of differential equations");
  row.statusMoments = kStatusAtPaint;
  row.styleSection = kDirectionFieldSection;
  row.helpContext = kDirectionFieldHelp;
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"),  QStringLiteral("Groupbox4"),
                     QStringLiteral("Ed_Formel"), QStringLiteral("Ed_Von_Anz"), QStringLiteral("Ed_Bis_Anz"),
                     QStringLiteral("Ed_Hypo")};
  row.swatches = {QStringLiteral("Image1")};
  return row;
}

QString DefaultLength() { return DecimalToLocale(QStringLiteral("0.1")); }

}  // namespace

TForm224::TForm224(QWidget* parent) : TopicWindowFrame(DirectionFieldRow(), parent) {
  BuildControls();
  BuildMenus();
}

void TForm224::BuildControls() {
  Pan_Oben = NewTopPanel(this, Qt::StrongFocus);
  auto* top = new QGridLayout(Pan_Oben);

  Ed_Formel = AddSlopeEquationBox(Pan_Oben, top);

  QGroupBox* options = NewDEBox(Pan_Oben, "Groupbox2", "Options");
  auto* grid = new QGridLayout(options);
  Ed_Von_Anz = NewDEField(options, QStringLiteral("Ed_Von_Anz"));
  Ed_Bis_Anz = NewDEField(options, QStringLiteral("Ed_Bis_Anz"));
  Ed_Hypo = NewDEField(options, QStringLiteral("Ed_Hypo"));
  grid->addWidget(new QLabel(QStringLiteral("Range from y1 ="), options), 0, 0);
  grid->addWidget(Ed_Von_Anz, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("to y2 ="), options), 0, 2);
  grid->addWidget(Ed_Bis_Anz, 0, 3);
  grid->addWidget(new QLabel(QStringLiteral("Scaling:"), options), 1, 0);
  grid->addWidget(Ed_Hypo, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Number of steps:"), options), 2, 0);
  Scr_Schritte = new QScrollBar(Qt::Horizontal, options);
  Scr_Schritte->setObjectName(QStringLiteral("Scr_Schritte"));
  Scr_Schritte->setRange(10, 500);
  Scr_Schritte->setSingleStep(1);
  Scr_Schritte->setPageStep(10);
  Scr_Schritte->setValue(100);
  grid->addWidget(Scr_Schritte, 2, 1, 1, 2);
  Lbl_Anz = new QLabel(QStringLiteral("100"), options);
  Lbl_Anz->setObjectName(QStringLiteral("Lbl_Anz"));
  grid->addWidget(Lbl_Anz, 2, 3);
  top->addWidget(options, 1, 0);

  QGroupBox* display = NewDEBox(Pan_Oben, "Groupbox4", "Display");
  auto* sample = new QHBoxLayout(display);
  Image1 = new QLabel(display);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedSize(60, 12);
  sample->addWidget(Image1);
  sample->addWidget(new QLabel(QStringLiteral("Solution curve"), display));
  top->addWidget(display, 1, 1);
  Root()->addWidget(Pan_Oben);
  Root()->addStretch(1);

  auto* buttons = new QHBoxLayout;
  Btn_Graph = NewButton(buttons, "Btn_Graph", "&Graph");
  buttons->addStretch(1);
  buttons->addWidget(Btn_Fertig);
  Root()->addLayout(buttons);
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  connect(Ed_Formel, &QLineEdit::returnPressed, this, [this] { Ed_Von_Anz->setFocus(); });
  connect(Scr_Schritte, &QScrollBar::valueChanged, this,
          [this](int position) { Lbl_Anz->setText(IntegerText(position)); });

  NumberFieldRow range;
  range.fields = {Ed_Von_Anz, Ed_Bis_Anz};
  range.mask = kRangeMask;
  range.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  AddNumberFields(range);
  NumberFieldRow length;
  length.fields = {Ed_Hypo};
  length.mask = kLengthMask;
  length.leave = [](MaskEdit* field) {
    // A length that the mask made another number is left for the graph button to refuse.
    if (!field->RefusedTyping().isEmpty()) return;
    const std::optional<Extended> value = TypedFieldNumber(field);
    if (!value || *value == 0) {
      SetDecimalEditMasks({field}, kLengthMask);
      field->SetText(DefaultLength());
    }
    AlignMaskEditTexts({field});
  };
  length.next = [this](MaskEdit*) -> QWidget* { return Ed_Formel; };
  AddNumberFields(length);
}

void TForm224::BuildMenus() {
  QMenu* formula = AddMenu(QStringLiteral("Formel1"), QStringLiteral("&Formula"));
  AddItem(formula, QStringLiteral("Formelholen1"), QStringLiteral("Get formula"), [this] { Formelholen1Click(); });
  AddItem(formula, QStringLiteral("Formelspeichern1"), QStringLiteral("Save formula"),
          [this] { Formelspeichern1Click(); });
  AttachFormulaPopup(Ed_Formel, NewFormulaPopup(this));

  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples I"));
  for (int n = 1; n <= 2; ++n) {
    const QString name = QStringLiteral("M_Beispiel%1").arg(n);
    AddItem(examples, name, QStringLiteral("Example &%1").arg(n), [this, name] { M_Beispiel1Click(Item(name)); });
  }
  AddExamplesII();
  AddPrintMenu();
  AddHelpItem();
  AddCloseItem();
}

void TForm224::SetMasks() {
  SetDecimalEditMasks({Ed_Von_Anz, Ed_Bis_Anz}, kRangeMask);
  SetDecimalEditMasks({Ed_Hypo}, kLengthMask);
}

void TForm224::StartState() {
  SetMasks();
  Ed_Hypo->SetText(DefaultLength());
  Ed_Von_Anz->SetText(QStringLiteral("-10"));
  Ed_Bis_Anz->SetText(QStringLiteral("10"));
  AlignMaskEditTextsOrZero({Ed_Von_Anz, Ed_Bis_Anz, Ed_Hypo});
  Pan_Oben->setFocus();
}

bool TForm224::event(QEvent* event) {
  const bool handled = TopicWindowFrame::event(event);
  // Only the activation that shows the window: a later one (a message closing) keeps a refused field's focus.
  if (event->type() == QEvent::Show) panelFocusPending_ = true;
  if (event->type() == QEvent::WindowActivate && Pan_Oben && std::exchange(panelFocusPending_, false))
    Pan_Oben->setFocus();
  return handled;
}

bool TForm224::Btn_GraphClick() {
  // Graph by its accelerator takes the field that has the focus as leaving it would.
  LeaveFocusedField();
  const QString formula = Ed_Formel->text().trimmed();
  if (StripBlanks(formula).isEmpty() || !FormulaSyntaxOk({QStringLiteral("X"), QStringLiteral("Y")}, formula)) {
    ShowCatalogMessage(74, {QStringLiteral("differential equation dy"), QString()}, MsgError);
    return false;
  }
  const std::optional<double> y1 = ReadFieldNumber(Ed_Von_Anz);
  const std::optional<double> y2 = y1 ? ReadFieldNumber(Ed_Bis_Anz) : std::nullopt;
  if (!y2 || !ReadFieldNumber(Ed_Hypo)) return false;
  if (*y1 > *y2) {
    ShowCatalogMessage(126, {}, MsgError);
    return false;
  }
  HandOverToGraph([] { EqualScaling = 1; },
                  [] {
                    RadianMode = 1;
                    FunctionTermsHandedOver = 0;
                    SlotNumbers = {QStringLiteral("0")};
                  },
                  [] { SlotNumbers.clear(); });
  return true;
}

void TForm224::Formelspeichern1Click() {
  const QString formula = Ed_Formel->text().trimmed();
  if (StripBlanks(formula).isEmpty() || !FormulaSyntaxOk({QStringLiteral("X"), QStringLiteral("Y")}, formula)) {
    ShowCatalogMessage(74, {QStringLiteral("Function dy"), QStringLiteral(". This formula cannot be saved")},
                       MsgError);
    return;
  }
  const QString file = ProgramDir + QStringLiteral("/Files/fordgl.fdd");
  ReportFormulaSave(AppendFormulaLine(file, formula), file);
}

void TForm224::Formelholen1Click() { ShowSavedEquationList(SavedEquationKind::Differential); }

void TForm224::M_Beispiel1Click(QObject* sender) {
  const bool second = sender == Item(QStringLiteral("M_Beispiel2"));
  RunWorkedExample(
      sender,
      [this, second] {
        Scr_Schritte->setValue(100);
        SetMasks();
        Ed_Formel->setText(second ? QStringLiteral("X+Y^2") : QStringLiteral("SIN(X+Y)"));
        Ed_Von_Anz->SetText(QStringLiteral("-10"));
        Ed_Bis_Anz->SetText(QStringLiteral("10"));
        Ed_Hypo->SetText(DefaultLength());
        AlignMaskEditTextsOrZero({Ed_Von_Anz, Ed_Bis_Anz, Ed_Hypo});
      },
      [this] {
        Btn_GraphClick();
        Pan_Oben->setFocus();
      });
}

void RegisterDirectionFieldWindow() {
  RegisterDirectionFieldPainter();
  RegisterGraphTopicForm(kDirectionFieldWindow.ClassName(), Form224);
  GraphPresetRows rows;
  rows.section = kDirectionFieldSection;
  rows.position = 40;
  rows.run = [](int, QObject*) {
    if (Form224) Form224->M_Beispiel1Click(Form224->Item(QStringLiteral("M_Beispiel1")));
  };
  rows.reloadCount = 1;
  rows.presets = {QString::fromUtf8("1 Red · ..LT... · ax Blue"),
                  QString::fromUtf8("1 Green · ASLT... · ax Blue · noval"),
                  QString::fromUtf8("1 Blue · A.LTG.. · ax Blue · eq"),
                  QString::fromUtf8("1 Blue b · ASLTGF. · ax Black")};
  rows.exampleItems = {QStringLiteral("M_Beispiel1"), QStringLiteral("M_Beispiel2")};
  rows.colours = QStringLiteral("1 Black");
  rows.solidTo = 1;
  RegisterGraphPresetRows(kDirectionFieldWindow, OpenForm(Form224), rows);
}

}  // namespace kv
