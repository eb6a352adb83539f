// The window "Prime numbers": lists the numbers of one kind over a range, in a run that stays
// responsive and stops on any key.
#include "tools/numbers/prime_numbers_window.h"

#include <QAbstractListModel>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/busy_cursor.h"
#include "platform/mask_edit.h"
#include "reports/number_table_report.h"
#include "reports/table_reports.h"

namespace kv {

QPointer<TForm109> Form109;

namespace {

constexpr int kPrimesHelpContext = 4700;
constexpr int kPrimeTablePrintMode = 22;
constexpr qint64 kEventInterval = 50;  // ms between two looks at pending events during a run

PrimeRunTick& PrimeTickHook() {
  static PrimeRunTick hook;
  [[maybe_unused]] static const bool enrolled = EnrolTable(hook);
  return hook;
}

struct PrimeKindRow {
  const char* name;
  const char* caption;
  const char* rangeLabel;
  const char* reportTitle;
};

// In the order of PrimeKind.
constexpr PrimeKindRow kKinds[] = {
    {"Rb_Prim1", "Prime numbers", "Prime numbers between", "Prime numbers"},
    {"Rb_Prim2", "Prime number twins", "Prime number twins between", "Prime number twins"},
    {"Rb_Prim3", "Quadruplets", "Quadruplets between", "Quadruplets"},
    {"Rb_Prim4", "Prime factors", "Prime factors between", "Prime factors"},
    {"Rb_Euler", "Euler's function", "(m) between", "Euler's function"},
    {"Rb_4n", "4n+1 - Prime numbers", "4n+1 prime numbers between", "4n+1 - Prime numbers"},
    {"Rb_Cousin", "Cousin - Prime numbers", "Cousin-Prime numbers between", "Cousin - Prime numbers"},
    {"Rb_Sexy", "Sexy - Prime numbers", "Sexy-Prime numbers between", "Sexy - Prime numbers"},
};

struct PrimeExampleRow {
  const char* name;
  const char* caption;
  PrimeKind kind;
  const char* from;
  const char* to;
};

constexpr PrimeExampleRow kExamples[] = {
    {"Beispiell11", "Example &Prime numbers", PrimeKind::Primes, "1", "300"},
    {"Beispiel21", "Example Prime number twins", PrimeKind::Twins, "200", "888"},
    {"Beispiel1", "Example Quadruplets", PrimeKind::Quadruplets, "0", "1000"},
    {"BeispielPrimzahlen1", "Example Prime factors", PrimeKind::Factors, "0", "100"},
    {"BeispielEulerscheFunktion1", "Example Euler's function", PrimeKind::Euler, "100", "200"},
    {"Beispiel4n1Primzahlen1", "Example &4n+1 - Prime numbers", PrimeKind::FourNPlusOne, "1", "1000"},
    {"CousinPrimzahlen1", "Example C&ousin-Prime numbers", PrimeKind::Cousin, "1", "1000"},
    {"SexyPrimzahlen1", "Example Se&xy-Prime numbers", PrimeKind::Sexy, "1", "1000"},
};

// An Euler line as the list shows it: phi for the "f" of the computed line.
QString EulerShownLine(const QString& line) {
  return line.startsWith(u'f') ? QStringLiteral("\u03C6") + line.mid(1) : line;
}

// How a kind's lines are cut into report columns.
int PrimeReportParts(PrimeKind kind) {
  if (kind == PrimeKind::Primes) return 1;
  return kind == PrimeKind::Quadruplets ? 4 : 2;
}

}  // namespace

PrimeRunTick SetPrimeRunTickHook(PrimeRunTick hook) { return std::exchange(PrimeTickHook(), std::move(hook)); }

// The lines of the result list. A run adds the lines it has found at every progress point, in one
// insertion, so the list shows them while the run goes on.
class PrimeLinesModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(lines_.size()); }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= lines_.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
      return {};
    return lines_[index.row()];
  }
  const QStringList& Lines() const { return lines_; }
  void SetLines(QStringList lines) {
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
  }
  // The lines of `found` beyond those held already.
  void AddFound(const QStringList& found) {
    if (found.size() <= lines_.size()) return;
    beginInsertRows({}, int(lines_.size()), int(found.size()) - 1);
    for (qsizetype i = lines_.size(); i < found.size(); ++i) lines_.append(found[i]);
    endInsertRows();
  }

 private:
  QStringList lines_;
};

TForm109::TForm109(QWidget* parent)
    : NumberWindowFrame(kPrimeNumbersWindow.ObjectName(), QStringLiteral("Prime numbers"), QStringLiteral(" Prime numbers"),
                        kPrimesHelpContext, parent) {
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  for (int i = 0; i < 8; ++i)
    exampleItems_ << AddItem(examples, QString::fromLatin1(kExamples[i].name),
                             QString::fromLatin1(kExamples[i].caption), [this, i] { RunExample(i); });
  AddPrintMenu([this] { Drucken1Click(); });
  AddHelpAndClose();

  auto* upper = new QHBoxLayout;
  auto* kinds = new QGroupBox(QStringLiteral("Type"), this);
  kinds->setObjectName(QStringLiteral("Groupbox1"));
  auto* kindLayout = new QGridLayout(kinds);
  for (int i = 0; i < 8; ++i) {
    auto* button = new QRadioButton(QString::fromLatin1(kKinds[i].caption), kinds);
    button->setObjectName(QString::fromLatin1(kKinds[i].name));
    connect(button, &QRadioButton::clicked, this, [this, i] { KindClicked(PrimeKind(i)); });
    kindButtons_[std::size_t(i)] = button;
    kindLayout->addWidget(button, i % 4, i / 4);
  }
  kindButtons_[0]->setChecked(true);
  upper->addWidget(kinds, 1);
  Root()->addLayout(upper);

  auto* range = new QGroupBox(QStringLiteral("Analysis range"), this);
  range->setObjectName(QStringLiteral("Groupbox2"));
  auto* rangeLayout = new QHBoxLayout(range);
  Label4 = new QLabel(QStringLiteral("\u03C6"), range);
  Label4->setObjectName(QStringLiteral("Label4"));
  QFont bold = Label4->font();
  bold.setBold(true);
  Label4->setFont(bold);
  Label4->hide();
  rangeLayout->addWidget(Label4);
  Lbl_Anzeige = new QLabel(QString::fromLatin1(kKinds[0].rangeLabel), range);
  Lbl_Anzeige->setObjectName(QStringLiteral("Lbl_Anzeige"));
  rangeLayout->addWidget(Lbl_Anzeige);
  auto field = [this, range](const char* name, const char* text) {
    auto* edit = new MaskEdit(range);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetEditMask(QStringLiteral("9999999;1; "));
    edit->SetText(QString::fromLatin1(text));
    edit->setFixedWidth(90);
    edit->installEventFilter(this);
    return edit;
  };
  Ed_Von = field("Ed_Von", "1");
  rangeLayout->addWidget(Ed_Von);
  rangeLayout->addWidget(new QLabel(QStringLiteral("and"), range));
  Ed_Bis = field("Ed_Bis", "400");
  rangeLayout->addWidget(Ed_Bis);
  Ed_Von->setAccessibleName(QStringLiteral("Range from"));
  Ed_Bis->setAccessibleName(QStringLiteral("Range to"));
  rangeLayout->addStretch(1);
  Root()->addWidget(range);

  auto* result = new QGroupBox(QStringLiteral("Result"), this);
  result->setObjectName(QStringLiteral("Groupbox3"));
  auto* resultLayout = new QGridLayout(result);
  model_ = new PrimeLinesModel(this);
  Lb_Prim = new QListView(result);
  Lb_Prim->setObjectName(QStringLiteral("Lb_Prim"));
  Lb_Prim->setModel(model_);
  Lb_Prim->setUniformItemSizes(true);
  Lb_Prim->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Lb_Prim->setFont(bold);
  delegate_ = new TabStopDelegate(Lb_Prim);
  Lb_Prim->setItemDelegate(delegate_);
  resultLayout->addWidget(Lb_Prim, 0, 0, 1, 4);
  resultLayout->addWidget(new QLabel(QStringLiteral("Quantity:"), result), 1, 0);
  Lbl_Prim = new QLabel(result);
  Lbl_Prim->setObjectName(QStringLiteral("Lbl_Prim"));
  Lbl_Prim->setFont(bold);
  resultLayout->addWidget(Lbl_Prim, 1, 1);
  Lbl_Untersuch = new QLabel(QStringLiteral("Analysed number:"), result);
  Lbl_Untersuch->setObjectName(QStringLiteral("Lbl_Untersuch"));
  resultLayout->addWidget(Lbl_Untersuch, 1, 2);
  Lbl_Count = new QLabel(result);
  Lbl_Count->setObjectName(QStringLiteral("Lbl_Count"));
  Lbl_Count->setFont(bold);
  resultLayout->addWidget(Lbl_Count, 1, 3);
  Lbl_Prim->hide();
  Lbl_Count->hide();
  Lbl_Untersuch->hide();
  Root()->addWidget(result, 1);

  QHBoxLayout* bottom = AddHelpPictureRow();
  Btn_Berechnen = AddRowButton(bottom, QStringLiteral("Btn_Berechnen"), QStringLiteral("&Calculate"),
                               [this] { Btn_BerechnenClick(); });
  Btn_Fertig = AddRowButton(bottom, QStringLiteral("Btn_Fertig"), QStringLiteral("Cl&ose"),
                            [this] { Btn_FertigClick(); });
  resize(560, 600);
}

TForm109::~TForm109() { qApp->removeEventFilter(this); }

void TForm109::FormCreate() {
  AdjustFormLayout(this, 0, 20, 13,
                   {"Groupbox1", "Groupbox2", "Groupbox3", "Rb_Prim1", "Rb_Prim2", "Rb_Prim3", "Rb_Prim4", "Rb_4N",
                    "Rb_Cousin", "Rb_Euler", "Rb_Sexy", "Lb_Prim", "Ed_Von", "Ed_Bis"});
  ClearNamedControls(this, {Lbl_Prim, Lbl_Count});
}

PrimeKind TForm109::SelectedKind() const {
  for (int i = 0; i < 8; ++i)
    if (kindButtons_[std::size_t(i)]->isChecked()) return PrimeKind(i);
  return PrimeKind::Primes;
}

void TForm109::SelectKind(PrimeKind kind) { kindButtons_[std::size_t(kind)]->setChecked(true); }

void TForm109::KindClicked(PrimeKind kind) {
  Lbl_Anzeige->setText(QString::fromLatin1(kKinds[int(kind)].rangeLabel));
  Label4->setVisible(kind == PrimeKind::Euler);
}

QStringList TForm109::ResultLines() const { return model_->Lines(); }

QStringList TForm109::ShownLines() const {
  QStringList lines = model_->Lines();
  if (eulerLines_)
    for (QString& line : lines) line = EulerShownLine(line);
  return lines;
}

int TForm109::TabStops() const { return delegate_->TabStops(); }

void TForm109::RunExample(int index) {
  if (busy_ || index < 0 || index >= 8) return;
  const PrimeExampleRow& e = kExamples[index];
  SelectKind(e.kind);
  Ed_Von->SetText(QString::fromLatin1(e.from));
  Ed_Bis->SetText(QString::fromLatin1(e.to));
  KindClicked(e.kind);
  Btn_BerechnenClick();
}

void TForm109::SetRunning(bool running) {
  busy_ = running;
  Btn_Berechnen->setEnabled(!running);
  for (QRadioButton* button : kindButtons_) button->setEnabled(!running);
  for (QAction* item : std::as_const(exampleItems_)) item->setEnabled(!running);
  if (QAction* preview = Item(QStringLiteral("Ausdrucken1"))) preview->setEnabled(!running);
  if (running)
    qApp->installEventFilter(this);
  else
    qApp->removeEventFilter(this);
}

void TForm109::Btn_BerechnenClick() {
  if (busy_) return;
  model_->SetLines({});
  Lbl_Prim->clear();
  delegate_->SetTextMap({});
  eulerLines_ = false;
  const std::optional<qint32> from = ParsePrimeBound(Ed_Von->text());
  const std::optional<qint32> to = ParsePrimeBound(Ed_Bis->text());
  const PrimeKind kind = SelectedKind();
  if (!from || !to || (kind == PrimeKind::Euler && (*from == 0 || *to == 0))) {
    ShowCatalogMessage(125, {QString()}, MsgError);
    return;
  }
  abortRequested_ = false;
  SetRunning(true);
  if (qint64(*to) - *from > 1000) {
    Lbl_Count->show();
    Lbl_Untersuch->show();
    hourglass_.emplace();
  }
  sinceEvents_.start();
  PrimeRun run = RunPrimeKind(
      kind, *from, *to, [this](qint64 examined, const QStringList& lines) { Progress(examined, lines); },
      &abortRequested_);
  hourglass_.reset();
  SetRunning(false);
  if (run.message != 0) {
    Lbl_Count->hide();
    Lbl_Untersuch->hide();
    ShowCatalogMessage(run.message, {run.messageArg}, run.message == 127 ? MsgInformation : MsgError);
  } else {
    if (run.tabStops > 0) delegate_->SetTabStops(run.tabStops);
    if (kind == PrimeKind::Euler) {
      eulerLines_ = true;
      delegate_->SetTextMap(EulerShownLine);
    }
    Lbl_Prim->setText(IntegerText(run.hits));
    Lbl_Prim->show();
    if (run.aborted) {
      run.lines << QStringLiteral("Calculation aborted");
      Lbl_Count->setText(IntegerText(run.examined));
    } else {
      Lbl_Count->hide();
      Lbl_Untersuch->hide();
    }
    model_->SetLines(std::move(run.lines));
  }
  if (closeRequested_) {
    closeRequested_ = false;
    close();
  }
}

void TForm109::Progress(qint64 examined, const QStringList& lines) {
  const PrimeRunTick& tick = PrimeTickHook();
  if (!tick && sinceEvents_.elapsed() < kEventInterval) return;
  Lbl_Count->setText(IntegerText(examined));
  Lbl_Prim->setText(IntegerText(lines.size()));
  Lbl_Prim->show();
  model_->AddFound(lines);
  // Laid out now: a layout left to the event loop would come after the paint and show nothing.
  Lb_Prim->doItemsLayout();
  if (tick) tick(*this);
  QCoreApplication::processEvents();
  sinceEvents_.restart();
}

void TForm109::Btn_FertigClick() {
  if (busy_) {
    abortRequested_ = true;
    if (hourglass_) hourglass_->Set(Qt::ArrowCursor);
    return;
  }
  close();
}

void TForm109::Drucken1Click() { PreviewPrintMode(kPrimeTablePrintMode); }

bool TForm109::eventFilter(QObject* watched, QEvent* event) {
  if (busy_ && event->type() == QEvent::ShortcutOverride) {
    event->accept();  // the key reaches the run as a key press, not as a shortcut
    return true;
  }
  if (busy_ && event->type() == QEvent::KeyPress) {
    abortRequested_ = true;
    if (hourglass_) hourglass_->Set(Qt::ArrowCursor);
    return true;
  }
  if (!busy_ && (watched == Ed_Von || watched == Ed_Bis)) {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        (watched == Ed_Von ? Ed_Bis : Ed_Von)->setFocus(Qt::TabFocusReason);
        return true;
      }
    }
    if (event->type() == QEvent::MouseButtonRelease) SelectAllMaskEdit(watched);
  }
  return NumberWindowFrame::eventFilter(watched, event);
}

void TForm109::closeEvent(QCloseEvent* event) {
  if (busy_) {
    // The run ends first; the window closes once it has returned.
    abortRequested_ = true;
    closeRequested_ = true;
    event->ignore();
    return;
  }
  event->accept();
}

bool TForm109::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !busy_) abortRequested_ = false;
  return NumberWindowFrame::event(event);
}

void RegisterPrimeTableReport() {
  auto kind = [] { return Form109 ? Form109->SelectedKind() : PrimeKind::Primes; };
  RegisterPrintMode(NumberTableMode(
      kPrimeTablePrintMode, [kind] { return PrimeReportParts(kind()); },
      [kind] {
        if (Form109) FillNumberTableLists(Form109->ShownLines(), PrimeReportParts(kind()));
      },
      [kind] {
        NumberTableHeader header;
        const PrimeKind k = kind();
        header.title = QString::fromLatin1(kKinds[int(k)].reportTitle);
        if (!Form109) return header;
        // The range as the window names it ("φ (m) between" for Euler's function).
        const QString range = (Form109->Label4->isVisibleTo(Form109) ? Form109->Label4->text() + u' ' : QString()) +
                              Form109->Lbl_Anzeige->text();
        header.captions = {{QStringLiteral("QRLabel31"), range + QStringLiteral(": ") + Form109->Ed_Von->text().trimmed() +
                                                             QStringLiteral(" and ") + Form109->Ed_Bis->text().trimmed()},
                           {QStringLiteral("QRLabel32"), QString()},
                           {QStringLiteral("QRLabel33"), QStringLiteral("Quantity: ") + Form109->Lbl_Prim->text()}};
        header.shown = QStringList({"QRLabel31", "QRLabel32", "QRLabel33"}) +
                       NumberTableColumnLabels(PrimeReportParts(k));
        return header;
      }));
}

}  // namespace kv
