// The frame of the differential equation windows.
#include "algebra/differential/equation_window_frame.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "algebra/algebra_window_parts.h"
#include "algebra/differential/de_row_list.h"
#include "algebra/differential/formulae_window.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/poll_clock.h"
#include "core/program_dir.h"
#include "core/text_files.h"
#include "core/typed_values_question.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "platform/mask_edit.h"
#include "platform/shown_while_running.h"
#include "platform/tab_stop_list.h"
#include "plotting/function_building_windows.h"

namespace kv {

namespace {

const QString kDEValueMask = QStringLiteral("#99999,999;1; ");
const QString kDECountMask = QStringLiteral("9999;1; ");

TopicWindowRow DETopicRow(const DEWindowRow& de) {
  TopicWindowRow row = NamedTopicWindowRow(de.window, de.caption);
  row.statusMoments = kStatusAtPaint;
  row.styleSection = de.section;
  row.helpContext = de.helpContext;
  row.layoutNames = de.layoutNames;
  for (int k = 1; k <= de.curves.size(); ++k) row.swatches << QStringLiteral("Image%1").arg(k);
  row.printMode = de.printMode;
  row.longCalculation = true;
  return row;
}

}  // namespace

// ---- Controls of the family ------------------------------------------------------------------------

QGroupBox* NewDEBox(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QGroupBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

MaskEdit* NewDEField(QWidget* parent, const QString& name) {
  auto* field = new MaskEdit(parent);
  field->setObjectName(name);
  return field;
}

QLineEdit* AddSlopeEquationBox(QWidget* panel, QGridLayout* top) {
  QGroupBox* equation = NewDEBox(panel, "Groupbox1", "Differential equation of form dy = f(x,y)");
  auto* equationRow = new QHBoxLayout(equation);
  equationRow->addWidget(new QLabel(QStringLiteral("dy ="), equation));
  QLineEdit* formula = NewFormulaEdit(equation, QStringLiteral("Ed_Formel"));
  equationRow->addWidget(formula, 1);
  top->addWidget(equation, 0, 0, 1, 2);
  return formula;
}

QMenu* NewFormulaPopup(TopicWindowFrame* window) {
  auto* popup = new QMenu(window);
  popup->setObjectName(QStringLiteral("Pop_Speichern"));
  popup->addAction(window->Item(QStringLiteral("Formelspeichern1")));
  popup->addAction(window->Item(QStringLiteral("Formelholen1")));
  return popup;
}

void AttachFormulaPopup(QLineEdit* edit, QMenu* popup, std::function<void()> opening) {
  edit->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(edit, &QWidget::customContextMenuRequested, popup,
                   [edit, popup, opening = std::move(opening)](const QPoint& at) {
                     if (opening) opening();
                     popup->popup(edit->mapToGlobal(at));
                   });
}

// ---- The frame -------------------------------------------------------------------------------------

DEWindowFrame::DEWindowFrame(DEWindowRow row, QWidget* parent)
    : TopicWindowFrame(DETopicRow(row), parent), de_(std::move(row)) {
  Pan_Oben = NewTopPanel(this, Qt::StrongFocus);
  top_ = new QGridLayout(Pan_Oben);
}

void DEWindowFrame::BuildLowerPart() {
  QGroupBox* options = NewDEBox(Pan_Oben, "Groupbox3", "Options");
  auto* optionGrid = new QGridLayout(options);
  Ed_Von_Anz = NewDEField(options, QStringLiteral("Ed_Von_Anz"));
  Ed_Bis_Anz = NewDEField(options, QStringLiteral("Ed_Bis_Anz"));
  Ed_Anz = NewDEField(options, QStringLiteral("Ed_Anz"));
  optionGrid->addWidget(new QLabel(QStringLiteral("Range from x ="), options), 0, 0);
  optionGrid->addWidget(Ed_Von_Anz, 0, 1);
  optionGrid->addWidget(new QLabel(QStringLiteral("to x ="), options), 0, 2);
  optionGrid->addWidget(Ed_Bis_Anz, 0, 3);
  optionGrid->addWidget(new QLabel(de_.stepsCaption, options), 1, 0);
  optionGrid->addWidget(Ed_Anz, 1, 1);
  top_->addWidget(options, 1, 1);
  Root()->addWidget(Pan_Oben);

  auto* lower = new QHBoxLayout;
  QGroupBox* results = NewDEBox(this, "Groupbox4", "Results");
  auto* resultColumn = new QVBoxLayout(results);
  Lb_Ausgabe = new QListWidget(results);
  Lb_Ausgabe->setObjectName(QStringLiteral("Lb_Ausgabe"));
  Lb_Ausgabe->setUniformItemSizes(true);
  SetListTabWidth(Lb_Ausgabe, 100);
  // Room for every column.
  Lb_Ausgabe->setMinimumWidth(ListColumnX(Lb_Ausgabe, int(de_.headings.size())) + 2 * Lb_Ausgabe->frameWidth() + 20);
  resultColumn->addWidget(new ListColumnHeadings(Lb_Ausgabe, de_.headings, results));
  resultColumn->addWidget(Lb_Ausgabe);
  lower->addWidget(results, 1);

  QGroupBox* display = NewDEBox(this, "Groupbox5", "Display");
  auto* displayColumn = new QVBoxLayout(display);
  Chb_Bereich = new QCheckBox(QStringLiteral("Mark range"), display);
  Chb_Bereich->setObjectName(QStringLiteral("Chb_Bereich"));
  displayColumn->addWidget(Chb_Bereich);
  for (int k = 1; k <= de_.curves.size(); ++k) {
    auto* sample = new QHBoxLayout;
    auto* image = new QLabel(display);
    image->setObjectName(QStringLiteral("Image%1").arg(k));
    image->setFixedSize(60, 12);
    sample->addWidget(image);
    sample->addWidget(new QLabel(de_.curves[k - 1], display));
    displayColumn->addLayout(sample);
  }
  displayColumn->addStretch(1);
  lower->addWidget(display);
  Root()->addLayout(lower, 1);

  auto* buttons = new QHBoxLayout;
  Btn_Graph = NewButton(buttons, "Btn_Graph", "&Graph");
  Btn_Berechnen = NewButton(buttons, "Btn_Berechnen", "&Calculate");
  Btn_Abbruch = NewButton(buttons, "Btn_Abbruch", "&Abort");
  Btn_Abbruch->hide();
  buttons->addStretch(1);
  buttons->addWidget(Btn_Fertig);
  Root()->addLayout(buttons);
  connect(Btn_Graph, &QPushButton::clicked, this, RunGuarded([this] { Btn_GraphClick(); }));
  connect(Btn_Berechnen, &QPushButton::clicked, this, RunGuarded([this] { Btn_BerechnenClick(); }));
  // Not guarded: it acts only while a calculation runs.
  connect(Btn_Abbruch, &QPushButton::clicked, this, [this] {
    if (CalculationRunning()) RequestStop();
  });
}

void DEWindowFrame::SetUpFields(const QList<MaskEdit*>& numbers, QLineEdit* firstFormula) {
  numberFields_ = numbers;
  firstFormula_ = firstFormula;
  NumberFieldRow fields;
  fields.fields = numbers;
  fields.mask = kDEValueMask;
  fields.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  AddNumberFields(fields);
  NumberFieldRow count;
  count.fields = {Ed_Anz};
  count.mask = kDECountMask;
  count.leave = [](MaskEdit* field) {
    // A count that the mask made another number is left for the calculation to refuse.
    if (!field->RefusedTyping().isEmpty()) return;
    const QString text = StripBlanks(field->Text());
    if (text.isEmpty() || text.toInt() == 0) field->SetText(QStringLiteral("10"));
  };
  count.next = [firstFormula](MaskEdit*) -> QWidget* { return firstFormula; };
  AddNumberFields(count);
}

void DEWindowFrame::BuildMenus() {
  QMenu* formula = AddMenu(QStringLiteral("Formel1"), de_.formulaMenu);
  AddItem(formula, QStringLiteral("Formelholen1"), QStringLiteral("Get formula"),
          [] { ShowSavedEquationList(SavedEquationKind::Differential); });
  AddItem(formula, QStringLiteral("Formelspeichern1"), QStringLiteral("Save formula"),
          [this] { Formelspeichern1Click(); });
  popup_ = NewFormulaPopup(this);

  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples I"));
  for (int n = 1; n <= 2; ++n)
    AddItem(examples, QStringLiteral("Beispiel%1numerisch1").arg(n), QStringLiteral("Example &%1 numerically").arg(n),
            [this, n] {
              if (MayReplaceTypedValues()) NumericExample(n);
            });
  examples->addSeparator();
  for (int n = 1; n <= 2; ++n) {
    const QString name = QStringLiteral("Beispiel%1graphisch1").arg(n);
    AddItem(examples, name, QStringLiteral("Example &%1 graphically").arg(n),
            [this, n, name] { GraphicalExample(n, Item(name)); });
  }
  AddExamplesII();
  AddPrintMenu();
  AddHelpItem();
  AddCloseItem();
}

void DEWindowFrame::StartState() {
  for (MaskEdit* field : std::as_const(numberFields_))
    field->SetText(field == Ed_Von_Anz ? de_.from : field == Ed_Bis_Anz ? de_.to : QStringLiteral("0"));
  Ed_Anz->SetText(de_.steps);
  AlignMaskEditTextsOrZero(numberFields_);
  Pan_Oben->setFocus();
  keptValues_ = FieldValues();
}

QStringList DEWindowFrame::FieldValues() const {
  QStringList values;
  for (const QLineEdit* field : Pan_Oben->findChildren<QLineEdit*>()) {
    const auto* number = qobject_cast<const MaskEdit*>(field);
    values << (number ? HeldValue(number->Text()) : field->text().trimmed());
  }
  return values;
}

bool DEWindowFrame::MayReplaceTypedValues() {
  LeaveFocusedField();
  return !TypedValuesDiffer(FieldValues(), keptValues_) || AskToReplaceTypedValues();
}

bool DEWindowFrame::Btn_BerechnenClick() {
  if (CalculationRunning()) return false;
  // A count left empty or 0 in a field that still has the focus is set as leaving it would.
  LeaveFocusedField();
  const int equations = CheckedEquations();
  if (equations == 0) {
    calculationOk_ = false;
    return false;
  }
  // Every field is read before the list is emptied, so a field that holds no number keeps the old rows.
  const std::optional<Extended> a = ReadFieldExtended(Ed_Von_Anz);
  const std::optional<Extended> b = a ? ReadFieldExtended(Ed_Bis_Anz) : std::nullopt;
  if (!b) {
    calculationOk_ = false;
    return false;
  }
  if (*b < *a) {
    ShowCatalogMessage(126, {}, MsgError);
    calculationOk_ = false;
    return false;
  }
  QList<Extended> starts;
  for (MaskEdit* field : std::as_const(numberFields_)) {
    if (field == Ed_Von_Anz || field == Ed_Bis_Anz) continue;
    const std::optional<Extended> start = ReadFieldExtended(field);
    if (!start) {
      calculationOk_ = false;
      return false;
    }
    starts << *start;
  }
  if (RefuseTypedNumber(Ed_Anz)) {
    calculationOk_ = false;
    return false;
  }
  int n = StripBlanks(Ed_Anz->Text()).toInt();
  if (n <= 0) {
    n = 10;
    Ed_Anz->SetText(QStringLiteral("10"));
  }
  if (de_.pointLimit && RefuseByCount(n, CountLimit::AtMost, kMaxDEPoints)) {
    calculationOk_ = false;
    return false;
  }
  LongCalculation calculation(*this);
  // The Abort button stands beside Calculate while the calculation runs.
  const ShownWhileRunning abortShown(Btn_Abbruch);
  RadianMode = 1;
  Lb_Ausgabe->clear();
  DERowList rows(Lb_Ausgabe);
  // A row interval that takes long shows how far it has come, and a key stops it there.
  PollClock clock(ProgressPollMs, 4);
  clock.Due();
  auto poll = [&](Extended x) {
    if (!clock.Due()) return true;
    rows.ShowProgress(DERowTexts::ProgressLine(x));
    return calculation.Step();
  };
  const DEResult result =
      Solve(equations, *a, *b, n, starts, rows, [&calculation] { return calculation.Step(); }, poll);
  rows.Flush();
  switch (result.outcome) {
    case DEOutcome::Stopped:
      Lb_Ausgabe->clear();
      Lb_Ausgabe->addItem(QStringLiteral("Calculation aborted"));
      break;
    case DEOutcome::Undefined: Lb_Ausgabe->addItem(DERowTexts::NotDefinedLine(result.at)); break;
    case DEOutcome::Overflow: Lb_Ausgabe->addItem(QStringLiteral("Overflow")); break;
    case DEOutcome::Unbounded: Lb_Ausgabe->addItem(DERowTexts::UnboundedLine(result.at)); break;
    case DEOutcome::Unsettled: Lb_Ausgabe->addItem(DERowTexts::UnsettledLine(result.at)); break;
    case DEOutcome::OutOfRange: Lb_Ausgabe->addItem(DERowTexts::OutOfRangeLine(result.at)); break;
    case DEOutcome::Unresolved: Lb_Ausgabe->addItem(DERowTexts::UnresolvedLine(result.at)); break;
    case DEOutcome::TooMany: Lb_Ausgabe->addItem(DERowTexts::TooManyLine(result.at)); break;
    default: break;
  }
  return true;
}

void DEWindowFrame::Btn_GraphClick(bool calculated) {
  if (!de_.graphEquation.isEmpty() && StripBlanks(firstFormula_->text()).isEmpty()) {
    ShowCatalogMessage(74, {de_.graphEquation, QString()}, MsgError);
    return;
  }
  calculationOk_ = true;
  if (!calculated) calculationOk_ = Btn_BerechnenClick();
  if (!calculationOk_) return;
  const std::optional<double> from = ReadFieldNumber(Ed_Von_Anz);
  const std::optional<double> to = from ? ReadFieldNumber(Ed_Bis_Anz) : std::nullopt;
  if (!to) return;
  const double a = *from, b = *to;
  HandOverToGraph(
      [] {
        if (ScalingType == 0 || ScalingType == 3) EqualScaling = 0;
      },
      [a, b, set = de_.graphSet] {
        MarkLineX1Value = a;
        MarkLineX2Value = b;
        FunctionTermsHandedOver = 0;
        SlotNumbers = {QStringLiteral("0")};
        if (set) set();
      },
      [restore = de_.graphRestore] {
        SlotNumbers.clear();
        if (restore) restore();
      });
}

void DEWindowFrame::GraphicalExample(int number, QObject* sender) {
  // The example replaces the equations and values: typed ones go only when the user says so.
  if (!MayReplaceTypedValues()) return;
  RunWorkedExample(
      sender, [this, number] { NumericExample(number); }, [] {},
      [this, number] {
        Chb_Bereich->setChecked(number == de_.markedExample);
        Btn_GraphClick(true);
      });
}

void DEWindowFrame::SaveFormula(bool checked, const QString& formula) {
  if (!checked) {
    calculationOk_ = false;
    return;
  }
  const QString file = ProgramDir + u'/' + de_.formulaFile;
  ReportFormulaSave(AppendFormulaLine(file, formula), file);
}

void DEWindowFrame::ShowExample(const std::function<void()>& fill, const char* from, const char* to,
                                const char* steps) {
  Chb_Bereich->setChecked(false);
  SetDecimalEditMasks(numberFields_, kDEValueMask);
  Lb_Ausgabe->clear();
  fill();
  Ed_Von_Anz->SetText(QString::fromLatin1(from));
  Ed_Bis_Anz->SetText(QString::fromLatin1(to));
  Ed_Anz->SetText(QString::fromLatin1(steps));
  AlignMaskEditTextsOrZero(numberFields_);
  keptValues_ = FieldValues();
  Btn_BerechnenClick();
  Pan_Oben->setFocus();
}

}  // namespace kv
