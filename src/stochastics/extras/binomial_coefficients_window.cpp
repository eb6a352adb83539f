// The window "Binomial coefficients".
#include "stochastics/extras/binomial_coefficients_window.h"

#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"
#include "reports/number_table_report.h"
#include "reports/table_reports.h"
#include "stochastics/control_parts.h"
#include "stochastics/extras/binomial_table.h"

namespace kv {

QPointer<TForm338> Form338;

namespace {

constexpr int kBinomialFieldWidth = 80;

const QString kBinomialMask = QStringLiteral("999;0; ");
// A separate value at least this wide goes into the memo instead of the label.
constexpr int kLabelWidth = 230;

TopicWindowRow BinomialCoefficientsRow() {
  TopicWindowRow row = NamedTopicWindowRow(kBinomialCoefficientsWindow, QStringLiteral("Binomial coefficients"));
  row.helpContext = kBinomialCoefficientsHelp;
  row.printMode = kBinomialCoefficientsPrintMode;
  row.report = ReportKind::Rep_1;
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3")};
  return row;
}

// The hourglass for the length of a calculation, also when it throws.
struct WaitCursor {
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

TForm338::TForm338(QWidget* parent) : FootRowFrame(BinomialCoefficientsRow(), parent) {
  auto* columns = new QHBoxLayout;
  auto* table = new QGroupBox(QStringLiteral("Table"), this);
  table->setObjectName(QStringLiteral("Groupbox1"));
  auto* tableGrid = new QGridLayout(table);
  Ed_n = NewNamedField(table, "Ed_n", kBinomialFieldWidth);
  tableGrid->addWidget(new QLabel(QStringLiteral("n ="), table), 0, 0);
  tableGrid->addWidget(Ed_n, 0, 1);
  Btn_Tabelle = new QPushButton(QStringLiteral("&Table"), table);
  Btn_Tabelle->setObjectName(QStringLiteral("Btn_Tabelle"));
  tableGrid->addWidget(Btn_Tabelle, 0, 2);
  tableGrid->addWidget(new QLabel(QStringLiteral("Results:"), table), 1, 0, 1, 3);
  ListBox1 = new QListWidget(table);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  // Rows of a large n (300 digits at n = 999) scroll sideways; the bar stands only when a row is wider.
  ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  tableGrid->addWidget(ListBox1, 2, 0, 1, 3);
  columns->addWidget(table, 1);

  auto* right = new QVBoxLayout;
  auto* single = new QGroupBox(QStringLiteral("Separate values"), this);
  single->setObjectName(QStringLiteral("Groupbox2"));
  auto* singleGrid = new QGridLayout(single);
  Ed_N_Einzel = NewNamedField(single, "Ed_N_Einzel", kBinomialFieldWidth);
  Ed_K = NewNamedField(single, "Ed_K", kBinomialFieldWidth);
  singleGrid->addWidget(new QLabel(QStringLiteral("n ="), single), 0, 0);
  singleGrid->addWidget(Ed_N_Einzel, 0, 1);
  singleGrid->addWidget(new QLabel(QStringLiteral("k ="), single), 1, 0);
  singleGrid->addWidget(Ed_K, 1, 1);
  Btn_Einzelwert = new QPushButton(QStringLiteral("&Separate value"), single);
  Btn_Einzelwert->setObjectName(QStringLiteral("Btn_Einzelwert"));
  singleGrid->addWidget(Btn_Einzelwert, 2, 0, 1, 2);
  Lbl_Erg = NewResultLabel(single, "Lbl_Erg");
  singleGrid->addWidget(Lbl_Erg, 3, 0, 1, 2);
  Memo1 = new QPlainTextEdit(single);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->hide();
  singleGrid->addWidget(Memo1, 4, 0, 1, 2);
  right->addWidget(single);
  auto* formula = new QGroupBox(QStringLiteral("Formula"), this);
  formula->setObjectName(QStringLiteral("Groupbox3"));
  auto* formulaRow = new QVBoxLayout(formula);
  formulaRow->addWidget(new QLabel(QStringLiteral("Binomial coefficient:"), formula));
  auto* picture = new QLabel(QStringLiteral("(n over k) = n! / (k! \u00b7 (n \u2212 k)!)"), formula);
  picture->setObjectName(QStringLiteral("Image2"));
  formulaRow->addWidget(picture);
  right->addWidget(formula);
  right->addStretch(1);
  columns->addLayout(right, 1);
  Root()->addLayout(columns, 1);

  AddFootRow();
  connect(Btn_Tabelle, &QPushButton::clicked, this, [this] { Btn_TabelleClick(); });
  connect(Btn_Einzelwert, &QPushButton::clicked, this, [this] { Btn_EinzelwertClick(); });

  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  AddItem(examples, QStringLiteral("Beispiell11"), QStringLiteral("Example &Table"), [this] { Beispiell11Click(); });
  AddItem(examples, QStringLiteral("Beispiel21"), QStringLiteral("Example &Separate value"),
          [this] { Beispiel21Click(); });
  AddPrintMenu();
  AddHelpItem();

  NumberFieldRow fields;
  fields.fields = {Ed_n, Ed_N_Einzel, Ed_K};
  fields.mask = kBinomialMask;
  AddNumberFields(std::move(fields));
  resize(760, 520);
}

TForm338::~TForm338() = default;

void TForm338::Btn_TabelleClick() {
  Memo1->hide();
  Memo1->clear();
  if (Ed_n->RefusedTyping().isEmpty() && Ed_n->Text().trimmed().isEmpty()) return;
  const std::optional<qint64> n = ReadFieldWhole(Ed_n);
  if (!n || *n < 0) return;
  WaitCursor wait;
  ListBox1->clear();
  ListBox1->addItems(BinomialTableLines(static_cast<unsigned long>(*n)));
}

void TForm338::Btn_EinzelwertClick() {
  Memo1->hide();
  Memo1->clear();
  Lbl_Erg->clear();
  const auto typedEmpty = [](const MaskEdit* field) {
    return field->RefusedTyping().isEmpty() && field->Text().trimmed().isEmpty();
  };
  if (typedEmpty(Ed_N_Einzel) || typedEmpty(Ed_K)) return;
  const std::optional<qint64> typedN = ReadFieldWhole(Ed_N_Einzel);
  const std::optional<qint64> typedK = typedN ? ReadFieldWhole(Ed_K) : std::nullopt;
  if (!typedN || !typedK || *typedN < 0 || *typedK < 0) return;
  const auto n = static_cast<unsigned long>(*typedN);
  const auto k = static_cast<unsigned long>(*typedK);
  if (n <= k) {
    ShowCatalogMessage(232, {}, MsgError);
    return;
  }
  WaitCursor wait;
  const QString text = QString::fromStdString(BinomialValue(n, k).get_str());
  if (fontMetrics().horizontalAdvance(text) >= kLabelWidth) {
    Memo1->setPlainText(text);
    Memo1->show();
  } else {
    Lbl_Erg->setText(text);
  }
}

void TForm338::ClearAll() {
  Memo1->clear();
  Memo1->hide();
  ListBox1->clear();
  Ed_n->SetText(QString());
  Ed_N_Einzel->SetText(QString());
  Ed_K->SetText(QString());
  Lbl_Erg->clear();
}

void TForm338::Beispiell11Click() {
  ClearAll();
  Ed_n->SetText(QStringLiteral("80"));
  Btn_TabelleClick();
}

void TForm338::Beispiel21Click() {
  ClearAll();
  Ed_N_Einzel->SetText(QStringLiteral("20"));
  Ed_K->SetText(QStringLiteral("7"));
  Btn_EinzelwertClick();
}

void RegisterBinomialCoefficientsReport() {
  PrintModeRow row = NumberTableMode(
      kBinomialCoefficientsPrintMode, [] { return 2; }, {},
      [] {
        NumberTableHeader header;
        header.title = QStringLiteral("Binomial coefficients");
        const QString n = Form338 ? Form338->Ed_n->Text().trimmed() : QString();
        header.captions = {{QStringLiteral("QRLabel31"), QStringLiteral("n = ") + n}};
        header.shown = {QStringLiteral("QRLabel31"), QStringLiteral("QRLabel2"), QStringLiteral("QRLabel4")};
        return header;
      });
  // A coefficient wider than its column goes on in the rows below it.
  row.fill = [](TForm21& form) {
    if (!Form338) return;
    FillWrappedNumberTableLists(ListTexts(Form338->ListBox1), NumberTableCellDigits(form, QStringLiteral("QRLabel4")));
  };
  RegisterPrintMode(std::move(row));
}

}  // namespace kv
