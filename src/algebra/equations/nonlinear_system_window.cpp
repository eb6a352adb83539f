// The window "Non-linear equation system".
#include "algebra/equations/nonlinear_system_window.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "algebra/algebra_window_parts.h"
#include "algebra/differential/formulae_window.h"
#include "algebra/equations/nonlinear_system.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/program_dir.h"
#include "core/typed_values_question.h"
#include "core/window_keys.h"
#include "platform/tab_stop_list.h"
#include "plotting/function_building_windows.h"

namespace kv {

// Takes up to three equations in u, v and w, hands their texts to SolveNonlinearSystem and lists
// the rows that come back. The constructor builds the controls before the menus, because the menu
// code hooks a context menu onto the equation fields. A hidden radio button beside each field
// remembers which equation was entered last, and saving a formula works on that one. The examples
// fill the fields and then run the same calculation as the button.
QPointer<TForm233> Form233;

namespace {

TopicWindowRow SystemRow() {
  TopicWindowRow row = NamedTopicWindowRow(kNonlinearSystemWindow, QStringLiteral("Non-linear equation system"));
  row.statusMoments = kStatusAtPaint;
  row.helpContext = kNonlinearSystemHelp;
  row.printMode = kNonlinearSystemPrintMode;
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Lb_Ausgabe")};
  return row;
}

// Each row is one whole system. The first forces v = w = 0 and leaves SIN(U) = 0; the second has u
// = v = w = 0 and also u = 1.26, v = -1.26, w = -1.587, since w = -u^2 and w^2 = 2*u give u^3 = 2.
const std::array<const char*, 3> kExamples[2] = {{"SIN(U+W)-V", "W+V^2", "V^2-2*W"},
                                                 {"U^2+2*U*V-W", "W^2-2*U", "U+V"}};

}  // namespace

TForm233::TForm233(QWidget* parent) : TopicWindowFrame(SystemRow(), parent) {
  BuildControls();
  BuildMenus();
}

void TForm233::BuildControls() {
  Pan_Oben = NewTopPanel(this, Qt::StrongFocus);
  auto* top = new QVBoxLayout(Pan_Oben);
  auto* equations = new QGroupBox(QStringLiteral("Equations"), Pan_Oben);
  equations->setObjectName(QStringLiteral("Groupbox1"));
  auto* grid = new QGridLayout(equations);
  for (int k = 0; k < 3; ++k) {
    // A reference to the array slot, so that the assignment fills Ed_Formel itself.
    QLineEdit*& field = Ed_Formel[std::size_t(k)];
    field = NewUpperCaseEdit(equations, QStringLiteral("Ed_Formel%1").arg(k + 1));
    grid->addWidget(field, k, 0);
    grid->addWidget(new QLabel(QStringLiteral("= 0"), equations), k, 1);
    // The three buttons share one parent, so Qt keeps them exclusive: checking one clears the
    // others. They are hidden because they serve as the memory for MarkedField, not as controls.
    Rb[std::size_t(k)] = new QRadioButton(equations);
    Rb[std::size_t(k)]->setObjectName(QStringLiteral("Rb_%1").arg(k + 1));
    Rb[std::size_t(k)]->hide();
    // Return walks down the fields and ends at the button. Btn_Berechnen is created further down;
    // the lambda reads the member when the key is pressed, not now.
    connect(field, &QLineEdit::returnPressed, this, [this, k] {
      if (k < 2) Ed_Formel[std::size_t(k + 1)]->setFocus();
      else Btn_Berechnen->setFocus();
    });
  }
  // Gives MarkedField a definite answer before any field has had the focus.
  Rb[0]->setChecked(true);
  // The mark follows the focus into a field but not out of it: a menu or button may take the
  // focus, and the mark has to survive that. With `this` as context the connection ends with the
  // window.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    for (int k = 0; k < 3; ++k)
      if (now == Ed_Formel[std::size_t(k)]) Rb[std::size_t(k)]->setChecked(true);
  });
  top->addWidget(equations);
  Root()->addWidget(Pan_Oben);

  auto* results = new QGroupBox(QStringLiteral("Results"), this);
  results->setObjectName(QStringLiteral("Groupbox2"));
  auto* column = new QVBoxLayout(results);
  Lb_Ausgabe = new QListWidget(results);
  Lb_Ausgabe->setObjectName(QStringLiteral("Lb_Ausgabe"));
  Lb_Ausgabe->setFocusPolicy(Qt::NoFocus);
  // The rows arrive as "u\tv\tw", so the tab stops form the columns. They are set before the
  // minimum width is measured from the column positions.
  SetListTabWidth(Lb_Ausgabe, 100);
  // Room for the three columns u, v and w.
  Lb_Ausgabe->setMinimumWidth(ListColumnX(Lb_Ausgabe, 3) + 2 * Lb_Ausgabe->frameWidth() + 20);
  column->addWidget(new ListColumnHeadings(Lb_Ausgabe, {QStringLiteral("u"), QStringLiteral("v"), QStringLiteral("w")},
                                           results));
  column->addWidget(Lb_Ausgabe, 1);
  Root()->addWidget(results, 1);

  auto* buttons = new QHBoxLayout;
  Btn_Berechnen = NewButton(buttons, "Btn_Berechnen", "&Calculate");
  buttons->addStretch(1);
  buttons->addWidget(Btn_Fertig);
  Root()->addLayout(buttons);
  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Btn_BerechnenClick(); });
}

void TForm233::BuildMenus() {
  AddCloseItem();
  QMenu* formulas = AddMenu(QStringLiteral("Formel1"), QStringLiteral("&Formulas"));
  AddItem(formulas, QStringLiteral("Formelholen1"), QStringLiteral("Get formula"), [this] { Formelholen1Click(); });
  AddItem(formulas, QStringLiteral("Formelspeichern1"), QStringLiteral("Save formula"),
          [this] { Formelspeichern1Click(); });
  auto* popup = new QMenu(this);
  popup->setObjectName(QStringLiteral("Pop_Speichern"));
  // The popup shares the actions of the Formulas menu, looked up by name, so those items must have
  // been added before.
  popup->addAction(Item(QStringLiteral("Formelspeichern1")));
  popup->addAction(Item(QStringLiteral("Formelholen1")));
  for (QLineEdit* edit : Ed_Formel) {
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right click need not move the focus, so the clicked field is marked here; otherwise "Save
    // formula" could take the field marked earlier.
    connect(edit, &QWidget::customContextMenuRequested, this, [this, edit, popup](const QPoint& at) {
      for (int k = 0; k < 3; ++k)
        if (edit == Ed_Formel[std::size_t(k)]) Rb[std::size_t(k)]->setChecked(true);
      popup->popup(edit->mapToGlobal(at));
    });
  }
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  for (int n = 1; n <= 2; ++n)
    AddItem(examples, QStringLiteral("Beispiel%1").arg(n), QStringLiteral("Example &%1").arg(n),
            [this, n] { Example(n); });
  AddPrintMenu();
  AddHelpItem();
}

void TForm233::StartState() { Pan_Oben->setFocus(); }

QLineEdit* TForm233::MarkedField() const {
  for (int k = 0; k < 3; ++k)
    if (Rb[std::size_t(k)]->isChecked()) return Ed_Formel[std::size_t(k)];
  return Ed_Formel[0];
}

void TForm233::Btn_BerechnenClick() {
  const NonlinearSystemResult result =
      SolveNonlinearSystem(Ed_Formel[0]->text(), Ed_Formel[1]->text(), Ed_Formel[2]->text());
  // Messages 74 and 193 leave the earlier results standing, while 216 empties the list before it
  // is shown.
  switch (result.message) {
    case 74: ShowCatalogMessage(74, {QStringLiteral("Function f(u,v,w)"), QString()}, MsgError); return;
    case 193: ShowCatalogMessage(193, {}, MsgError); return;
    case 216:
      Lb_Ausgabe->clear();
      ShowCatalogMessage(216, {}, MsgError);
      return;
    default: break;
  }
  Lb_Ausgabe->clear();
  Lb_Ausgabe->addItems(result.rows);
}

void TForm233::Formelspeichern1Click() {
  const QString text = MarkedField()->text().trimmed();
  if (text.isEmpty()) {
    ShowCatalogMessage(74, {QStringLiteral("Equation "), QString()}, MsgError);
    return;
  }
  // The syntax check is told of one variable, X, so the unknowns are renamed in a copy:
  // "U^2+2*U*V-W" is checked as "X^2+2*X*X-X". The file receives the text with its own letters.
  QString check = text;
  for (const char* letter : {"U", "V", "W"}) check.replace(QLatin1String(letter), QLatin1String("X"));
  if (!FormulaSyntaxOk({QStringLiteral("X")}, check)) {
    ShowCatalogMessage(74, {QStringLiteral("Function f(u,v,w)"), QString()}, MsgError);
    return;
  }
  const QString file = ProgramDir + QStringLiteral("/Files/forglsy.fgs");
  ReportFormulaSave(AppendFormulaLine(file, text), file);
}

void TForm233::Formelholen1Click() { ShowSavedEquationList(SavedEquationKind::System); }

QStringList TForm233::FormulaTexts() const {
  QStringList texts;
  for (const QLineEdit* field : Ed_Formel) texts << field->text().trimmed();
  return texts;
}

void TForm233::Example(int number) {
  // The example replaces the three equations: typed ones go only when the user says so.
  if (TypedValuesDiffer(FormulaTexts(), keptFormulas_) && !AskToReplaceTypedValues()) return;
  // Any number other than 2 selects the first system.
  const auto& texts = kExamples[number == 2 ? 1 : 0];
  for (int k = 0; k < 3; ++k) Ed_Formel[std::size_t(k)]->setText(QString::fromLatin1(texts[std::size_t(k)]));
  // Read back from the fields rather than copied from the table, so that the next comparison sets
  // field text against field text and finds a difference only after an edit.
  keptFormulas_ = FormulaTexts();
  Btn_BerechnenClick();
}

}  // namespace kv
