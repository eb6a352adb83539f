// The window "Annual interest calculation".
#include "stochastics/extras/annual_interest_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <vector>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/typed_values_question.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"
#include "stochastics/control_parts.h"
#include "stochastics/extras/annual_interest_results_view.h"
#include "stochastics/extras/interest.h"
#include "stochastics/files_folder_dialogs.h"
#include "stochastics/statistics/measured_values_file.h"  // FileNotWrittenText

namespace kv {

QPointer<TForm225> Form225;

namespace {

// Day and month with the point the window writes between them; amounts and the rate in the locale.
const QString kInterestDateMask = QStringLiteral("!90.90;1; ");
const QString kAmountMask = QStringLiteral("#99999,99;1; ");
const QString kRateMask = QStringLiteral("#999,99;1; ");

struct ExampleRow {
  const char* date;
  const char* amount;
};

const std::vector<std::vector<ExampleRow>>& Examples() {
  static const std::vector<std::vector<ExampleRow>> examples = {
      {{"01.01", "100"}},
      {{"01.03", "100"}, {"05.04", "200"}},
      {{"07.02", "100"},
       {"29.03", "300"},
       {"30.04", "200"},
       {"07.05", "440"},
       {"09.07", "880"},
       {"01.10", "300"},
       {"12.12", "50"}},
  };
  return examples;
}

TopicWindowRow AnnualInterestRow() {
  TopicWindowRow row = NamedTopicWindowRow(kAnnualInterestWindow, QStringLiteral("Annual interest calculation"));
  row.helpContext = kAnnualInterestHelp;
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3")};
  return row;
}

QString BlankFree(const MaskEdit* field) {
  QString text = field->Text();
  text.remove(u' ');
  return text;
}

// A field whose text is only its separator has nothing in it.
bool HoldsNothing(const MaskEdit* field, QChar separator) {
  const QString text = BlankFree(field);
  return text.isEmpty() || text == QString(separator);
}

void EmptyField(MaskEdit* field) {
  field->SetEditMask(QString());
  field->SetText(QString());
}

}  // namespace

TForm225::TForm225(QWidget* parent) : FootRowFrame(AnnualInterestRow(), parent) {
  Pan_Oben = NewTopPanel(this, Qt::ClickFocus);
  auto* upper = new QVBoxLayout(Pan_Oben);
  upper->setContentsMargins(0, 0, 0, 0);

  auto* rateBox = new QGroupBox(QStringLiteral("Interest rate"), Pan_Oben);
  rateBox->setObjectName(QStringLiteral("Groupbox3"));
  auto* rateRow = new QHBoxLayout(rateBox);
  rateRow->addWidget(new QLabel(QStringLiteral("Interest rate p ="), rateBox));
  Ed_Zins = new MaskEdit(rateBox);
  Ed_Zins->setObjectName(QStringLiteral("Ed_Zins"));
  Ed_Zins->setFixedWidth(90);
  SetFieldTag(Ed_Zins, -1);
  rateRow->addWidget(Ed_Zins);
  rateRow->addWidget(new QLabel(QStringLiteral("%"), rateBox));
  rateRow->addSpacing(30);
  rateRow->addWidget(new QLabel(QStringLiteral("Interest per year:"), rateBox));
  Lbl_Jahreszins = NewResultLabel(rateBox, "Lbl_Jahreszins");
  rateRow->addWidget(Lbl_Jahreszins);
  rateRow->addWidget(new QLabel(QStringLiteral("PDS"), rateBox));
  rateRow->addStretch(1);
  upper->addWidget(rateBox);

  auto* columns = new QHBoxLayout;
  for (int half = 0; half < 2; ++half) {
    auto* box = new QGroupBox(half == 0 ? QStringLiteral("Rows 1 to 15") : QStringLiteral("Rows 16 to 30"), Pan_Oben);
    box->setObjectName(half == 0 ? QStringLiteral("Groupbox1") : QStringLiteral("Groupbox2"));
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel(QStringLiteral("Date (dd.mm)"), box), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Capital (PDS)"), box), 0, 2);
    for (int k = 0; k < 15; ++k) {
      const int row = half * 15 + k + 1;
      grid->addWidget(new QLabel(QStringLiteral("%1.").arg(row), box), k + 1, 0);
      auto* date = new MaskEdit(box);
      date->setObjectName(QStringLiteral("Ed_X%1").arg(row));
      date->setFixedWidth(70);
      SetFieldTag(date, row);
      auto* amount = new MaskEdit(box);
      amount->setObjectName(QStringLiteral("Ed_Y%1").arg(row));
      amount->setFixedWidth(110);
      SetFieldTag(amount, row + 100);
      grid->addWidget(date, k + 1, 1);
      grid->addWidget(amount, k + 1, 2);
      dates_[std::size_t(row - 1)] = date;
      amounts_[std::size_t(row - 1)] = amount;
      date->installEventFilter(this);
    }
    columns->addWidget(box);
  }
  upper->addLayout(columns);
  Root()->addWidget(Pan_Oben, 1);

  // Rate first, then the rows in their order: date, amount, next row.
  QWidget* previous = Ed_Zins;
  for (int i = 0; i < kInterestRows; ++i) {
    setTabOrder(previous, dates_[std::size_t(i)]);
    setTabOrder(dates_[std::size_t(i)], amounts_[std::size_t(i)]);
    previous = amounts_[std::size_t(i)];
  }

  AddFootRow({{&Btn_Loeschen, "Btn_Loeschen", "&Delete", [this] { Btn_LoeschenClick(); }},
              {&Btn_Berechnen, "Btn_Berechnen", "&Calculate", [this] { Btn_BerechnenClick(); }}});

  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  AddItem(examples, QStringLiteral("Beispiele11"), QStringLiteral("Example &1"), [this] { RunExample(1); });
  AddItem(examples, QStringLiteral("Beispiele21"), QStringLiteral("Example &2"), [this] { RunExample(2); });
  AddItem(examples, QStringLiteral("Beispiele31"), QStringLiteral("Example &3"), [this] { RunExample(3); });
  QMenu* file = AddMenu(QStringLiteral("Datei1"), QStringLiteral("&File"));
  AddItem(file, QStringLiteral("ffnen1"), QStringLiteral("Open"), [this] { ffnen1Click(); });
  AddItem(file, QStringLiteral("Speichern1"), QStringLiteral("Save"), [this] { Speichern1Click(); });
  AddPrintMenu();
  AddHelpItem();

  // Empty row fields carry no mask until they are entered.
  NumberFieldRow dateRow;
  dateRow.fields = QList<MaskEdit*>(dates_.begin(), dates_.end());
  dateRow.mask = kInterestDateMask;
  dateRow.maskSet = MaskMoment::Entering;
  dateRow.leave = [](MaskEdit* field) {
    // A field typed while it had no mask (its window was not active when it got the focus) gets it
    // now, so its digits take their places.
    if (!field->IsMasked() && !field->Text().trimmed().isEmpty()) field->SetEditMask(kInterestDateMask);
    if (field->Text().trimmed() == QStringLiteral(".")) EmptyField(field);
  };
  AddNumberFields(std::move(dateRow));

  NumberFieldRow amountRow;
  amountRow.fields = QList<MaskEdit*>(amounts_.begin(), amounts_.end());
  amountRow.mask = kAmountMask;
  amountRow.maskSet = MaskMoment::Entering;
  amountRow.leave = [](MaskEdit* field) {
    if (HoldsNothing(field, DecimalSeparatorChar())) {
      EmptyField(field);
      return;
    }
    AlignFilledMaskEditTexts({field});
    AlignMaskEditTexts({field});
  };
  amountRow.next = [this](MaskEdit* field) -> QWidget* { return field == amounts_.back() ? dates_.front() : nullptr; };
  AddNumberFields(std::move(amountRow));

  NumberFieldRow rateField;
  rateField.fields = {Ed_Zins};
  rateField.mask = kRateMask;
  rateField.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  AddNumberFields(std::move(rateField));
  resize(620, 560);
}

TForm225::~TForm225() = default;

void TForm225::StartState() {
  Ed_Zins->SetText(QStringLiteral("10"));
  AlignMaskEditTextsOrZero({Ed_Zins});
  Lbl_Jahreszins->hide();
  keptLines_ = RowLines();
}

bool TForm225::MayReplaceRows() {
  LeaveFocusedField();
  if (!TypedValuesDiffer(RowLines(), keptLines_)) return true;
  return AskToSaveTypedValues([this] { return Speichern1Click(); });
}

void TForm225::closeEvent(QCloseEvent* event) {
  if (!MayReplaceRows()) {
    event->ignore();
    return;
  }
  FootRowFrame::closeEvent(event);
}

bool TForm225::eventFilter(QObject* watched, QEvent* event) {
  // Deleting what a date field held leaves it without its mask, as leaving it does.
  if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    auto* field = qobject_cast<MaskEdit*>(watched);
    if (field && FieldTag(field) > 0 && FieldTag(field) < 100 && field->Text().trimmed() == QStringLiteral("."))
      EmptyField(field);
  }
  return FootRowFrame::eventFilter(watched, event);
}

void TForm225::Btn_LoeschenClick() {
  for (int i = 0; i < kInterestRows; ++i) {
    EmptyField(dates_[std::size_t(i)]);
    EmptyField(amounts_[std::size_t(i)]);
  }
  Lbl_Jahreszins->clear();
  Lbl_Jahreszins->hide();
}

void TForm225::Btn_BerechnenClick() {
  LeaveFocusedField();
  Lbl_Jahreszins->clear();
  std::vector<std::pair<int, QString>> dates, amounts;
  for (int row = 1; row <= kInterestRows; ++row) {
    const QString date = BlankFree(DateField(row));
    const QString amount = BlankFree(AmountField(row));
    if (!date.isEmpty()) dates.emplace_back(row, date);
    if (!amount.isEmpty()) amounts.emplace_back(row, amount);
  }
  const QString rate = BlankFree(Ed_Zins);
  const AnnualInterestResult result = AnnualInterest(dates, amounts, rate);
  if (result.Refused()) {
    ShowCatalogMessage(result.message, result.messageArg.isEmpty() ? QStringList() : QStringList{result.messageArg},
                       MsgError);
    return;
  }
  AnnualInterestResults = AnnualInterestStatement(result, rate);
  Lbl_Jahreszins->setText(MoneyText(result.total));
  Lbl_Jahreszins->show();
  CreateFormOnce(Form226, this);
  Form226->ShowStatement(AnnualInterestResults);
  ShowForm(Form226, 1);
  AnnualInterestResults.clear();
}

void TForm225::RunExample(int number) {
  if (number < 1 || number > 3) return;
  // The example replaces the rows: typed ones are saved or given up first.
  if (!MayReplaceRows()) return;
  Btn_LoeschenClick();
  const std::vector<ExampleRow>& rows = Examples()[std::size_t(number - 1)];
  for (std::size_t i = 0; i < rows.size(); ++i) {
    MaskEdit* date = dates_[i];
    MaskEdit* amount = amounts_[i];
    date->SetEditMask(kInterestDateMask);
    date->SetText(QString::fromLatin1(rows[i].date));
    SetDecimalEditMasks({amount}, kAmountMask);
    amount->SetText(QString::fromLatin1(rows[i].amount));
    AlignFilledMaskEditTexts({amount});
    AlignMaskEditTextsOrZero({amount});
  }
  keptLines_ = RowLines();
  Btn_BerechnenClick();
  Pan_Oben->setFocus();
}

void TForm225::FillFromFileLines(const QStringList& lines) {
  Btn_LoeschenClick();
  for (int row = 0; row < kInterestRows; ++row) {
    const QString date = lines.value(2 * row).trimmed();
    const QString amount = lines.value(2 * row + 1).trimmed();
    if (!date.isEmpty()) {
      dates_[std::size_t(row)]->SetEditMask(kInterestDateMask);
      SetTextOrUnmasked(dates_[std::size_t(row)], date);
    }
    if (!amount.isEmpty()) {
      MaskEdit* field = amounts_[std::size_t(row)];
      SetDecimalEditMasks({field}, kAmountMask);
      SetTextOrUnmasked(field, DecimalToLocale(amount));
      AlignFilledMaskEditTexts({field});
      AlignMaskEditTexts({field});
    }
  }
}

bool TForm225::LoadInterestFile(const QString& fileName) {
  QStringList emptied;
  const std::optional<QStringList> lines = ReadInterestFile(fileName, &emptied);
  if (!lines) {
    ShowCatalogMessage(116, {QFileInfo(fileName).fileName()}, MsgError);
    return false;
  }
  InterestFileLines = *lines;
  FillFromFileLines(InterestFileLines);
  keptLines_ = RowLines();
  if (!emptied.isEmpty()) ShowPlainMessage(EmptiedInterestEntriesText(fileName, emptied), MsgWarning);
  return true;
}

QStringList TForm225::RowLines() const {
  QStringList dates, amounts;
  for (int row = 1; row <= kInterestRows; ++row) {
    dates << DateField(row)->Text();
    amounts << AmountField(row)->Text();
  }
  return ::kv::InterestFileLines(dates, amounts);
}

bool TForm225::RowsStorable() {
  const QStringList lines = RowLines();
  const int bad = FirstUnstorableInterestEntry(lines);
  if (bad < 0) return true;
  ShowPlainMessage(UnstorableInterestEntryText(bad, lines[bad]), MsgError);
  FocusRefusedField(bad % 2 == 0 ? DateField(bad / 2 + 1) : AmountField(bad / 2 + 1));
  return false;
}

bool TForm225::SaveInterestFile(const QString& fileName) {
  if (!RowsStorable()) return false;
  QStringList dates, amounts;
  for (int row = 1; row <= kInterestRows; ++row) {
    dates << DateField(row)->Text();
    amounts << AmountField(row)->Text();
  }
  if (WriteInterestFile(fileName, dates, amounts)) return true;
  ShowPlainMessage(FileNotWrittenText(fileName), MsgError);
  return false;
}

void TForm225::ffnen1Click() {
  if (!MayReplaceRows()) return;
  const QString name = OpenFromFilesFolder(this, QStringLiteral("Open file"), QStringLiteral("Files *.zin|*.zin"));
  if (name.isEmpty()) return;
  LoadInterestFile(name);
}

bool TForm225::Speichern1Click() {
  LeaveFocusedField();
  if (!RowsStorable()) return false;
  const QString name = SaveToFilesFolder(this, QStringLiteral("Save file"), QStringLiteral("Files *.zin|*.zin"),
                                         QStringLiteral("*.zin"));
  if (name.isEmpty() || !SaveInterestFile(name)) return false;
  keptLines_ = RowLines();
  return true;
}

}  // namespace kv
