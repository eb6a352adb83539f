// The window "Propositional logic": the truth table of a logic function of up to five variables.
#include "tools/numbers/propositional_logic_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>

#include "core/messages.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "reports/listing_modes.h"
#include "reports/listing_reports.h"
#include "reports/listing_sources.h"
#include "tools/numbers/truth_tables.h"

namespace kv {

QPointer<TForm5> Form5;

namespace {

constexpr int kLogicHelpContext = 7710;
constexpr int kTruthTabStops = 30;  // dialog units

std::array<QStringList*, 5> TruthColumns() {
  return {&TruthValuesA, &TruthValuesB, &TruthValuesC, &TruthValuesD, &TruthValuesE};
}

void ClearTruthLists() {
  for (QStringList* list : TruthColumns()) list->clear();
  TruthResults.clear();
}

}  // namespace

TForm5::TForm5(QWidget* parent)
    : NumberWindowFrame(kPropositionalLogicWindow.ObjectName(), QStringLiteral("Propositional logic"),
                        QStringLiteral(" Propositional logic"), kLogicHelpContext, parent) {
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  const char* names[] = {"Beispiel11", "Beispiel21", "Beispiel31"};
  for (int n = 1; n <= 3; ++n)
    AddItem(examples, QString::fromLatin1(names[n - 1]), QStringLiteral("Example &%1").arg(n),
            [this, n] { RunExample(n); });
  AddPrintMenu([this] { Drucken1Click(); });
  AddHelpAndClose();

  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  Pan_Oben->setFocusPolicy(Qt::StrongFocus);
  auto* top = new QHBoxLayout(Pan_Oben);
  auto* formulaLabel = new QLabel(QStringLiteral("F(A,B,C,D,E) ="), Pan_Oben);
  formulaLabel->setObjectName(QStringLiteral("Label1"));
  top->addWidget(formulaLabel);
  Ed_Formel = new QLineEdit(Pan_Oben);
  Ed_Formel->setObjectName(QStringLiteral("Ed_Formel"));
  connect(Ed_Formel, &QLineEdit::textEdited, this, [this](const QString& text) {
    const QString upper = text.toUpper();
    if (upper == text) return;
    const int cursor = Ed_Formel->cursorPosition();
    Ed_Formel->setText(upper);
    Ed_Formel->setCursorPosition(cursor);
  });
  top->addWidget(Ed_Formel, 1);
  Root()->addWidget(Pan_Oben);

  auto* middle = new QHBoxLayout;
  auto* signs = new QGroupBox(QStringLiteral("Logical connectives"), this);
  signs->setObjectName(QStringLiteral("Groupbox1"));
  auto* signLayout = new QVBoxLayout(signs);
  const struct {
    const char* name;
    const char* caption;
    char sign;
  } buttons[] = {{"Button1", "+  AND", '+'},          {"Button2", "%    OR ", '%'},
                 {"Button3", "#      XOR", '#'},      {"Button4", "<     Implication", '<'},
                 {"Button7", "/        NOR", '/'},    {"Button6", "\\        NAND", '\\'},
                 {"Button5", "=      Equivalence", '='}, {"Button8", "-       Negation", '-'}};
  for (const auto& b : buttons) {
    auto* button = new QPushButton(QString::fromLatin1(b.caption), signs);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("text-align: left; padding-left: 8px;"));
    const QChar sign = QLatin1Char(b.sign);
    connect(button, &QPushButton::clicked, this, [this, sign] { AppendSign(sign); });
    signLayout->addWidget(button);
  }
  auto* legend = new QGroupBox(QStringLiteral("Symbol definition"), this);
  legend->setObjectName(QStringLiteral("Groupbox3"));
  auto* legendLayout = new QVBoxLayout(legend);
  legendLayout->addWidget(new QLabel(QStringLiteral("0 : False"), legend));
  legendLayout->addWidget(new QLabel(QStringLiteral("1 : True"), legend));
  signLayout->addStretch(1);
  auto* left = new QVBoxLayout;
  left->addWidget(signs, 1);
  left->addWidget(legend);
  middle->addLayout(left);

  auto* table = new QGroupBox(QStringLiteral("Truth table - Results"), this);
  table->setObjectName(QStringLiteral("Groupbox2"));
  auto* tableLayout = new QGridLayout(table);
  Lb_Logik = new QListWidget(table);
  Lb_Logik->setObjectName(QStringLiteral("Lb_Logik"));
  QFont bold = Lb_Logik->font();
  bold.setBold(true);
  Lb_Logik->setFont(bold);
  auto* delegate = new TabStopDelegate(Lb_Logik);
  delegate->SetTabStops(kTruthTabStops);
  Lb_Logik->setItemDelegate(delegate);
  Lb_Logik->setUniformItemSizes(true);
  const char* heads[] = {"Lbl_A", "Lbl_B", "Lbl_C", "Lbl_D", "Lbl_E"};
  // The heads stand over the columns the list draws, placed by PlaceColumnHeads.
  headStrip_ = new QWidget(table);
  for (int k = 0; k < 5; ++k) {
    QLabel* head = new QLabel(QString(QChar(u'A' + k)), headStrip_);
    head->setObjectName(QString::fromLatin1(heads[k]));
    head->setFont(bold);
    head->adjustSize();
    columnHeads_[std::size_t(k)] = head;
  }
  Lbl_Erg = new QLabel(QStringLiteral("F (Result)"), headStrip_);
  Lbl_Erg->setObjectName(QStringLiteral("Lbl_Erg"));
  Lbl_Erg->setFont(bold);
  Lbl_Erg->adjustSize();
  headStrip_->setFixedHeight(Lbl_Erg->height());
  headStrip_->installEventFilter(this);
  Lb_Logik->installEventFilter(this);
  tableLayout->addWidget(headStrip_, 0, 0);
  tableLayout->addWidget(Lb_Logik, 1, 0);
  middle->addWidget(table, 1);
  Root()->addLayout(middle, 1);

  QHBoxLayout* bottom = AddHelpPictureRow();
  Btn_Berechnen = AddRowButton(bottom, QStringLiteral("Btn_Berechnen"), QStringLiteral("&Calculate"),
                               [this] { Btn_BerechnenClick(); });
  Btn_Fertig = AddRowButton(bottom, QStringLiteral("Btn_Fertig"), QStringLiteral("Cl&ose"), [this] { close(); });
  resize(720, 560);
}

TForm5::~TForm5() = default;

void TForm5::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4", "Lb_Logik"});
  ClearTruthLists();
}

void TForm5::Btn_BerechnenClick() {
  const QString formula = Ed_Formel->text().trimmed();
  Lb_Logik->clear();
  ClearTruthLists();
  const std::optional<TruthTable> table = BuildTruthTable(formula);
  if (!table) {
    // No heads stand over the emptied table.
    for (QLabel* head : columnHeads_) head->hide();
    Lbl_Erg->hide();
    ShowCatalogMessage(153, {QString()}, MsgError);
    return;
  }
  for (int k = 0; k < 5; ++k) columnHeads_[std::size_t(k)]->setVisible(k < table->columns);
  Lbl_Erg->setVisible(true);
  Lb_Logik->addItems(table->lines);
  for (int k = 0; k < 5; ++k) *TruthColumns()[std::size_t(k)] = table->values[std::size_t(k)];
  TruthResults = table->results;
  PlaceColumnHeads();
}

void TForm5::PlaceColumnHeads() {
  const QFont font = Lb_Logik->font();
  const QFontMetrics metrics(font);
  const int stop = std::max(1, kTruthTabStops * metrics.averageCharWidth() / 4);
  // A row as the list shows it; before the first table, one of five columns.
  const QString line = Lb_Logik->count() > 0 ? Lb_Logik->item(0)->text() : TruthRowText(5, 0, 1);
  // Where the list's text starts: the text area the style gives an item.
  QStyleOptionViewItem item;
  item.initFrom(Lb_Logik);
  item.widget = Lb_Logik;
  item.font = font;
  item.text = line;
  item.features = QStyleOptionViewItem::HasDisplay;
  item.rect = Lb_Logik->count() > 0 ? Lb_Logik->visualItemRect(Lb_Logik->item(0))
                                    : QRect(0, 0, Lb_Logik->viewport()->width(), metrics.height());
  const int areaLeft = Lb_Logik->style()->subElementRect(QStyle::SE_ItemViewItemText, &item, Lb_Logik).left();
  const int textLeft = headStrip_->mapFrom(this, Lb_Logik->viewport()->mapTo(this, QPoint(areaLeft, 0))).x();
  const QStringList parts = line.split(u'\t');
  int x = 0;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (i > 0) x = (x / stop + 1) * stop;
    if (parts[i].isEmpty()) continue;
    // The digit ends the part; its head is centred over it.
    const int centre = x + metrics.horizontalAdvance(parts[i].chopped(1)) + metrics.horizontalAdvance(parts[i].right(1)) / 2;
    QLabel* head = i + 1 == parts.size() ? Lbl_Erg : i < 5 ? columnHeads_[std::size_t(i)] : nullptr;
    if (head) head->move(textLeft + centre - head->width() / 2, 0);
    x += metrics.horizontalAdvance(parts[i]);
  }
}

bool TForm5::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == headStrip_ || watched == Lb_Logik) &&
      (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Show))
    PlaceColumnHeads();
  return NumberWindowFrame::eventFilter(watched, event);
}

void TForm5::AppendSign(QChar sign) { Ed_Formel->setText(Ed_Formel->text().trimmed() + sign); }

void TForm5::RunExample(int number) {
  static const char* const formulas[] = {"A+B+C", "B+C/A#D%A", "(-D)/(-B)+C%((A)+(C<D))\\(C+A)"};
  if (number < 1 || number > 3) return;
  Ed_Formel->setText(QString::fromLatin1(formulas[number - 1]));
  Btn_BerechnenClick();
  if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus();
}

void TForm5::Drucken1Click() {
  CreateFormOnceMode(Form7, 67);
  if (Form7) PreviewReport(Form7, &Form7->Rep1);
}

void TForm5::closeEvent(QCloseEvent* event) {
  ClearTruthLists();
  event->accept();
}

void RegisterTruthTableReport() {
  RegisterListingMode(TruthTableListingMode([] { return Form5 ? int(Form5->Lb_Logik->count()) : 0; }));
  SetTruthTableFormulaSource([] { return Form5 ? Form5->Ed_Formel->text() : QString(); });
}

}  // namespace kv
