// The window "Symbolic differentiation", its formula hand-over and its print mode.
#include "calculus/symbolic_differentiation_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <map>

#include "calculus/symbolic_library.h"
#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/shared_state.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph2d/content_painter.h"
#include "platform/help_viewer.h"
#include "plotting/function_building_windows.h"
#include "plotting/plotting_windows.h"
#include "plotting/two_functions_window.h"
#include "reports/listing_modes.h"
#include "reports/listing_reports.h"
#include "reports/report_engine.h"

namespace kv {

QPointer<TForm184> Form184;

namespace {

// The steps of the formula hand-over, keyed by their order; the map iterates by ascending key, and
// FormCreate relies on that. As a local static it exists from the first call on, whichever
// registration comes first.
std::map<int, SymbolicFormulaSource>& FormulaSources() {
  static std::map<int, SymbolicFormulaSource> sources;
  [[maybe_unused]] static const bool enrolled = EnrolTable(sources);
  return sources;
}

QStringList MemoLines(const QPlainTextEdit* memo) {
  // An empty text must give no lines: split() on an empty string would return one empty line, and
  // a print without content would still count one row.
  const QString text = memo ? memo->toPlainText() : QString();
  return text.isEmpty() ? QStringList() : text.split(u'\n');
}

// "Mathematical functions II" names its second function g.
bool FunctionsIIShowsG() {
  QWidget* form = TopicForm(kTwoFunctionsWindow.ClassName());
  auto* group = form ? form->findChild<QGroupBox*>(QStringLiteral("Rg_Auswahl")) : nullptr;
  if (!group) return false;
  // The choice is read by position, so the button for g has to stay the second one in the group.
  const QList<QRadioButton*> items = group->findChildren<QRadioButton*>();
  return items.size() > 1 && items[1]->isChecked();
}

bool TangentWindowOpen() { return TopicFormExists(kTangentNormalWindow.ClassName()); }

// Names a symbolic answer must not contain, per mode (an unevaluated call).
bool AnswerAccepted(const SymbolicAnswer& answer, bool integrating) {
  // The search is case-sensitive, so it has to see the raw answer before Btn_BerechnenClick
  // upper-cases it: "diff(F,x)" is refused, "DIFF(F,x)" would pass.
  return answer.result > 0 && !answer.text.contains(integrating ? QLatin1String("int") : QLatin1String("diff")) &&
         answer.text != QLatin1String("0/0");
}

}  // namespace

void RegisterSymbolicFormulaSource(int order, SymbolicFormulaSource source) {
  if (source) {
    FormulaSources()[order] = std::move(source);
  } else {
    FormulaSources().erase(order);
  }
}

TForm184::TForm184(QWidget* parent)
    : CalculusWindowFrame({kSymbolicDifferentiationWindow.ObjectName(), QStringLiteral("Symbolic differentiation"), QString(), 0}, parent) {
  SetFormHelpContext(this, [] { return Integrating() ? kSymbolicPrimitiveHelp : kSymbolicDerivativeHelp; });
  BuildControls();
  BuildMenus();
}

// Not stored: each call looks again for the integrals window, so calculation, help and print
// follow the state at their own moment.
bool TForm184::Integrating() { return TopicFormExists(kIntegralsWindow.ClassName()); }

void TForm184::BuildControls() {
  QVBoxLayout* root = Root();
  QVBoxLayout* top = NewTopPanel();
  auto* function = new QGroupBox(QStringLiteral("Function"), Pan_Oben);
  function->setObjectName(QStringLiteral("Groupbox2"));
  auto* functionRow = new QHBoxLayout(function);
  Label17 = new QLabel(QStringLiteral("Y = f(x) ="), function);
  Label17->setObjectName(QStringLiteral("Label17"));
  functionRow->addWidget(Label17);
  Ed_Formel = NewUpperCaseEdit(function, QStringLiteral("Ed_Formel"));
  Ed_Formel->setMinimumWidth(360);
  functionRow->addWidget(Ed_Formel, 1);
  top->addWidget(function);
  root->addWidget(Pan_Oben);

  GroupBox1 = new QGroupBox(QStringLiteral("Results"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* results = new QVBoxLayout(GroupBox1);
  const auto memo = [this](const char* name) {
    auto* m = new QPlainTextEdit(GroupBox1);
    m->setObjectName(QString::fromLatin1(name));
    m->setReadOnly(true);
    m->setMinimumHeight(90);
    m->installEventFilter(this);
    return m;
  };
  Label1 = new QLabel(QStringLiteral("First derivative f'(x)"), GroupBox1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Memo1 = memo("Memo1");
  Label2 = new QLabel(QStringLiteral("Second derivative f''(x)"), GroupBox1);
  Label2->setObjectName(QStringLiteral("Label2"));
  Memo2 = memo("Memo2");
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, Memo1, Label2, Memo2}) results->addWidget(w);
  root->addWidget(GroupBox1, 1);

  Memo_Druck = new QPlainTextEdit(this);
  Memo_Druck->setObjectName(QStringLiteral("Memo_Druck"));
  Memo_Druck->hide();

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  Btn_Berechnen = new QPushButton(QStringLiteral("&Calculate"), this);
  Btn_Berechnen->setObjectName(QStringLiteral("Btn_Berechnen"));
  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Btn_BerechnenClick(); });
  Btn_Abbruch = new QPushButton(QStringLiteral("Cl&ose"), this);
  Btn_Abbruch->setObjectName(QStringLiteral("Btn_Abbruch"));
  connect(Btn_Abbruch, &QPushButton::clicked, this, [this] { close(); });
  buttons->addWidget(Btn_Berechnen);
  buttons->addWidget(Btn_Abbruch);
  root->addLayout(buttons);
}

void TForm184::BuildMenus() {
  AddMenuBar();
  AddPrintHelpAndClose(this, Items(), bsSkinMainMenuBar1, QStringLiteral("Drucken2"), [this] { Drucken1Click(); },
                       [this] { Hilfe1Click(); }, [this] { close(); });
}

void TForm184::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4", "Memo1"});
  if (TopicFormExists(kRationalFunctionsWindow.ClassName())) {
    // Both captions of BuildControls begin with C, so Close has its shortcut on the o there; once
    // Calculate is hidden, Close can take Alt+C.
    Btn_Berechnen->hide();
    Btn_Abbruch->setText(QStringLiteral("&Close"));
  }
  if (FunctionsIIShowsG()) {
    Label17->setText(QStringLiteral("Y = g(x) ="));
    Label1->setText(QStringLiteral("1st derivative g`(x)"));
    Label2->setText(QStringLiteral("2nd derivative g``(x)"));
  }
  // Each formula handed over replaces the one before, memos included: if steps 2 and 3 both have
  // one, the window ends with that of 3. A step returning nullopt changes nothing.
  for (const auto& [order, source] : FormulaSources()) {
    const std::optional<QString> formula = source ? source() : std::nullopt;
    if (!formula) continue;
    Ed_Formel->setText(formula->trimmed());
    Btn_BerechnenClick();
  }
  if (Integrating()) {
    ShowFirstResultOnly();
    Label1->setText(QStringLiteral("Primitive F(x)"));
    setWindowTitle(QStringLiteral("Analytical analysis of a primitive"));
  }
  // The second derivative is still calculated into the hidden Memo2. Hiding twice, when the
  // integrals window is open as well, does no harm.
  if (TangentWindowOpen()) ShowFirstResultOnly();
}

// The window loses the second memo and becomes lower by its height.
void TForm184::ShowFirstResultOnly() {
  Memo2->hide();
  Label2->hide();
  adjustSize();
}

void TForm184::WriteRefusal() {
  if (Integrating()) {
    Memo1->appendPlainText(QString::fromLatin1(kSymbolicPrimitiveRefusal));
    return;
  }
  Memo1->appendPlainText(QString::fromLatin1(kSymbolicDerivativeRefusal));
  Memo2->appendPlainText(QString::fromLatin1(kSymbolicDerivativeRefusal));
}

// Sends the formula to SymbolicCalculate and, for derivatives, its shown result once more: the
// second derivative is the derivative of the first one's text. If X^3 comes back as 3*X^2, the
// second command is "diff(3*X^2,x)". The memos are cleared first, so an early return leaves no
// result of an older formula standing.
void TForm184::Btn_BerechnenClick() {
  Memo1->clear();
  Memo2->clear();
  const QString formula = Ed_Formel->text().trimmed();
  if (formula.isEmpty() || !FormulaSyntaxOk({QStringLiteral("X")}, formula)) {
    ShowCatalogMessage(74, {QStringLiteral("Function f(x)"), QString()}, MsgError);
    return;
  }
  // Read once for the loop: SymbolicCalculate can run an event loop, and the number of passes and
  // the command should not change between two calls.
  const bool integrating = Integrating();
  QString working = formula.toUpper();
  for (int pass = 1; pass <= (integrating ? 1 : 2); ++pass) {
    // A decimal comma, typed or put in by the previous pass, has to become a point, since the
    // command reader takes digits with "." only: 0,5*X goes out as 0.5*X.
    working.replace(u',', u'.');
    // Pass 2 starts from shown names, so ARCTAN from pass 1 becomes ATAN again. E^( needs no way
    // back, as the reader takes it as a power of E.
    working = MapSymbolicNames(working, SymbolicNames::Outbound);
    const SymbolicAnswer answer =
        SymbolicCalculate((integrating ? QStringLiteral("int(") : QStringLiteral("diff(")) + working + QStringLiteral(",x)"));
    // The call has shown that the helper failed; the formula itself was not refused.
    if (answer.status == SymbolicStatus::HelperFailed) return;
    if (!AnswerAccepted(answer, integrating)) {
      WriteRefusal();
      // A result that exists but that no formula field could take.
      if (answer.status == SymbolicStatus::TooLong) ShowCatalogMessage(110);
      return;
    }
    // Upper case comes before the mapping, which knows capitals only. The inbound names also keep
    // pass 2 readable: the command reader refuses EXP(X) but accepts E^(X).
    QString shown = MapSymbolicNames(answer.text.toUpper().trimmed(), SymbolicNames::Inbound).trimmed().toUpper();
    // The evaluator reads numbers in the locale's notation only.
    if (DecimalComma) shown.replace(u'.', u',');
    (pass == 1 ? Memo1 : Memo2)->appendPlainText(shown);
    working = shown;
  }
}

void TForm184::Drucken1Click() {
  // Puts the memo's first line behind the head and indents further ones by eight blanks, the width
  // of "f`(x) = ". value(0) yields an empty string for an empty memo, so the head then stands
  // alone.
  const auto block = [](const QString& head, const QPlainTextEdit* memo, QStringList& lines) {
    const QStringList memoLines = MemoLines(memo);
    lines << head + memoLines.value(0);
    for (qsizetype i = 1; i < memoLines.size(); ++i) lines << QString(8, u' ') + memoLines[i];
  };
  // The print begins with a blank row. With 2*X and 2 in the memos the rows are: blank, "f`(x) =
  // 2*X", blank, "f``(x) = 2".
  QStringList lines{QString()};
  if (Integrating()) {
    block(QStringLiteral("F(x) = "), Memo1, lines);
    lines << QString();
  } else {
    block(QStringLiteral("f`(x) = "), Memo1, lines);
    // A primitive has no second line; the tangent window asks for the first derivative only.
    if (!TangentWindowOpen()) {
      lines << QString();
      block(QStringLiteral("f``(x) = "), Memo2, lines);
    }
  }
  // Must be filled before the preview: the callbacks of mode 82 take their rows from this memo,
  // not from Memo1 and Memo2.
  Memo_Druck->setPlainText(lines.join(u'\n'));
  CreateFormOnceMode(Form7, kSymbolicPrintMode);
  if (Form7) PreviewReport(Form7, &Form7->Rep);
}

void TForm184::Hilfe1Click() {
  OpenHelpContext(Integrating() ? kSymbolicPrimitiveHelp : kSymbolicDerivativeHelp, this);
}

bool TForm184::eventFilter(QObject* watched, QEvent* event) {
  // Moves the focus off a result memo to the top panel, if that can take it. Returning false lets
  // the memo still handle the event itself.
  if ((watched == Memo1 || watched == Memo2) && event->type() == QEvent::FocusIn) {
    if (Pan_Oben->focusPolicy() != Qt::NoFocus && Pan_Oben->isVisible()) Pan_Oben->setFocus();
    return false;
  }
  return QWidget::eventFilter(watched, event);
}

void RegisterSymbolicWindow() {
  RegisterPlottingWindow(kSymbolicDifferentiationWindow.ClassName(), Form184);
  RegisterGraphTopicForm(kSymbolicDifferentiationWindow.ClassName(), Form184);
  // nullopt skips the step, whereas an empty text would count as handed over, clear Ed_Formel and
  // be calculated. Hence the tests for an open window and a running example come before the text
  // is read.
  RegisterSymbolicFormulaSource(2, []() -> std::optional<QString> {
    if (!TangentWindowOpen() || !TangentExampleRunning) return std::nullopt;
    return TopicText(kTangentNormalWindow.ClassName(), QStringLiteral("Ed_Formel")).trimmed();
  });
  RegisterSymbolicFormulaSource(3, []() -> std::optional<QString> {
    if (!TopicFormExists(kTwoFunctionsWindow.ClassName()) || !AnalyticDerivativeExample) return std::nullopt;
    return TopicText(kTwoFunctionsWindow.ClassName(), QStringLiteral("Ed_1")).trimmed();
  });

  // The callbacks capture nothing and reach the window through Form184, a QPointer that turns null
  // when the window is destroyed. The mode can therefore stay registered while no window exists;
  // the row count is then 0.
  ListingMode m;
  m.mode = kSymbolicPrintMode;
  m.rowCount = [] { return int(MemoLines(Form184 ? Form184->Memo_Druck : nullptr).size()); };
  m.title = [] {
    return TForm184::Integrating() ? QStringLiteral("Function and primitive") : QStringLiteral("Function and derivatives");
  };
  for (const char* label : {"QRLabel4", "QRLabel5", "QRLabel6", "QRLabel7", "QRLabel8", "QRLabel9", "QRLabel10"})
    m.headerSwitches.push_back({QString::fromLatin1(label), false});
  m.headerSwitches.push_back({QStringLiteral("QRLabel6"), true});
  m.headerCaptions.push_back({QStringLiteral("QRLabel6"), [] {
                                return QStringLiteral("f(x) = ") +
                                       (Form184 ? Form184->Ed_Formel->text().trimmed() : QString());
                              }});
  m.headerStep = [](Report& report) {
    if (ReportItem* formula = report.Item(QStringLiteral("QRLabel6"))) formula->font.setUnderline(false);
  };
  m.cells[QStringLiteral("QRLabel2")] = [](int row, QString& text) {
    text = ListingCell(MemoLines(Form184 ? Form184->Memo_Druck : nullptr), row);
  };
  RegisterListingMode(std::move(m));
}

}  // namespace kv
