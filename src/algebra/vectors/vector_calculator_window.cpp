#include "algebra/vectors/vector_calculator_window.h"

#include "algebra/algebra_window_parts.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <utility>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/number_text.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"

namespace kv {

namespace {

// The fields of the columns: Ed_1 … Ed_3, Ed_4 … Ed_6, Ed_9 … Ed_11.
constexpr int kColumnFields[3][3] = {{1, 2, 3}, {4, 5, 6}, {9, 10, 11}};

}  // namespace

VectorCalculatorRow NewVectorCalculatorRow(const WindowKey& window, const QString& caption, int helpContext,
                                           int printMode, const QStringList& heads, bool factors) {
  VectorCalculatorRow row;
  row.frame = NamedTopicWindowRow(window, caption);
  row.frame.statusMoments = kStatusAtActivation;
  row.frame.helpContext = helpContext;
  row.frame.printMode = quint8(printMode);
  row.frame.report = ReportKind::Rep_2;
  row.frame.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3")};
  QList<int> numbers = {1, 2, 3, 4, 5, 6};
  if (factors) numbers << 7 << 8;
  if (heads.size() > 2) numbers << 9 << 10 << 11;
  for (int number : numbers) row.frame.layoutNames << QStringLiteral("Ed_%1").arg(number);
  row.heads = heads;
  row.factors = factors;
  return row;
}

QList<VectorResultRow> CoordinateResults(const QString& suffix, const QString& xBefore) {
  return {VectorResultRow{QStringLiteral("Lbl_X") + suffix, xBefore, {}},
          VectorResultRow{QStringLiteral("Lbl_Y") + suffix, QStringLiteral("y ="), {}},
          VectorResultRow{QStringLiteral("Lbl_Z") + suffix, QStringLiteral("z ="), {}}};
}

VectorCalculatorWindow::VectorCalculatorWindow(VectorCalculatorRow row, QWidget* parent)
    : TopicWindowFrame(row.frame, parent), calc_(std::move(row)) {
  GuardTypedInputs();
  Pan_Oben = NewTopPanel(this, Qt::ClickFocus);
  auto* columns = new QHBoxLayout(Pan_Oben);
  const QString axes[3] = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
  for (int k = 0; k < calc_.heads.size() && k < 3; ++k) {
    auto* box = new QGroupBox(QStringLiteral("Vector ") + calc_.heads[k], Pan_Oben);
    box->setObjectName(QStringLiteral("Groupbox%1").arg(k + 1));
    auto* grid = new QGridLayout(box);
    int line = 0;
    auto addField = [&](int number, const QString& caption) {
      auto* field = new MaskEdit(box);
      field->setObjectName(QStringLiteral("Ed_%1").arg(number));
      field->setMinimumWidth(110);
      if (!caption.endsWith(u':')) field->setAccessibleName(caption);
      grid->addWidget(new QLabel(caption, box), line, 0);
      grid->addWidget(field, line++, 1);
      fields_.insert(number, field);
      inputs_ << field;
    };
    if (calc_.factors && k < 2) addField(k == 0 ? 7 : 8, k == 0 ? QStringLiteral("λ1") : QStringLiteral("λ2"));
    for (int i = 0; i < 3; ++i) addField(kColumnFields[k][i], axes[i] + QStringLiteral(":"));
    columns->addWidget(box);
  }
  Root()->addWidget(Pan_Oben);

  auto* resultBox = new QGroupBox(calc_.resultsCaption, this);
  resultBox->setObjectName(QStringLiteral("Groupbox%1").arg(calc_.heads.size() + 1));
  auto* grid = new QGridLayout(resultBox);
  for (int i = 0; i < calc_.results.size(); ++i) {
    const VectorResultRow& r = calc_.results[i];
    auto* label = new QLabel(r.label, resultBox);  // the design caption is the label's name
    label->setObjectName(r.label);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->hide();
    grid->addWidget(new QLabel(r.before, resultBox), i, 0);
    grid->addWidget(label, i, 1);
    grid->addWidget(new QLabel(r.after, resultBox), i, 2);
    results_ << label;
  }
  grid->setColumnStretch(1, 1);
  Root()->addWidget(resultBox);

  auto* buttons = new QHBoxLayout;
  Btn_Berechnen = NewButton(buttons, "Btn_Berechnen", "&Calculate");
  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Calculate(); });
  buttons->addStretch(1);
  buttons->addWidget(NewHelpPicture(this, QStringLiteral("Image1")));
  buttons->addWidget(Btn_Fertig);
  Root()->addLayout(buttons);

  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  AddItem(examples, QStringLiteral("Beispiell11"), QStringLiteral("Example &1"), [this] { Beispiell11Click(); });
  AddItem(examples, QStringLiteral("Beispiel21"), QStringLiteral("Example &2"), [this] { Beispiel21Click(); });
  AddPrintMenu();
  AddHelpItem();

  NumberFieldRow fields;
  fields.fields = inputs_;
  fields.mask = QString::fromLatin1(kVectorFieldMask);
  fields.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  MaskEdit* first = inputs_.value(0);
  MaskEdit* last = inputs_.value(inputs_.size() - 1);
  fields.next = [first, last](MaskEdit* field) -> QWidget* { return field == last ? first : nullptr; };
  AddNumberFields(std::move(fields));
}

VectorCalculatorWindow::~VectorCalculatorWindow() = default;

MaskEdit* VectorCalculatorWindow::Field(int number) const { return fields_.value(number); }

QLabel* VectorCalculatorWindow::Result(const QString& name) const {
  for (QLabel* label : results_)
    if (label->objectName() == name) return label;
  return nullptr;
}

void VectorCalculatorWindow::StartState() {
  if (calc_.factors) {
    Field(7)->SetText(QStringLiteral("1"));
    Field(8)->SetText(QStringLiteral("1"));
  }
  // The fields start blank and show 0 from the first showing on.
  AlignMaskEditTextsOrZero(inputs_);
}

bool VectorCalculatorWindow::event(QEvent* event) {
  const bool handled = TopicWindowFrame::event(event);
  if (event->type() == QEvent::WindowActivate) {
    AlignMaskEditTexts(inputs_);
    if (calc_.selectFirstOnActivation && Field(1)) SelectAllMaskEdit(Field(1));
  }
  return handled;
}

std::optional<VectorInputs> VectorCalculatorWindow::ReadInputs() {
  VectorInputs in;
  // Fields in tab order, so the first faulty one the user meets is the one named.
  for (MaskEdit* field : inputs_) {
    const int number = fields_.key(field);
    const std::optional<double> read = ReadFieldNumber(field);
    if (!read) return std::nullopt;
    const double value = *read;
    if (number == 7) {
      in.lambda1 = value;
    } else if (number == 8) {
      in.lambda2 = value;
    } else {
      for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 3; ++i)
          if (kColumnFields[k][i] == number) in.v[std::size_t(k)][std::size_t(i)] = value;
    }
  }
  return in;
}

void VectorCalculatorWindow::Calculate() {
  if (calc_.alignBeforeReading) AlignMaskEditTexts(inputs_);
  const std::optional<VectorInputs> in = ReadInputs();
  if (!in || !calc_.compute) return;
  const QStringList texts = calc_.compute(*in);
  for (int i = 0; i < results_.size(); ++i) {
    const QString text = texts.value(i);
    results_[i]->setVisible(!text.isNull());
    if (!text.isNull()) results_[i]->setText(text);
  }
}

void VectorCalculatorWindow::RunExample(int index) {
  const QStringList& texts = calc_.examples[std::size_t(index)];
  SetDecimalEditMasks(inputs_, QString::fromLatin1(kVectorFieldMask));
  QList<int> order;
  for (int k = 0; k < calc_.heads.size() && k < 3; ++k)
    for (int i = 0; i < 3; ++i) order << kColumnFields[k][i];
  if (calc_.factors) order << 7 << 8;
  for (int i = 0; i < order.size() && i < texts.size(); ++i)
    if (MaskEdit* field = Field(order[i])) field->PlaceText(DecimalToLocale(texts[i]));
  AlignMaskEditTexts(inputs_);
  Calculate();
  if (Pan_Oben->isEnabled() && Pan_Oben->isVisible()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

VectorSheetFields VectorCalculatorWindow::SheetFields() const {
  VectorSheetFields sheet;
  for (auto it = fields_.begin(); it != fields_.end(); ++it)
    sheet.fields.insert(QStringLiteral("Ed_%1").arg(it.key()), it.value()->Text().trimmed());
  for (const QLabel* label : results_) sheet.results.insert(label->objectName(), label->text());
  if (const QLabel* remark = Result(QStringLiteral("Lbl_Text"))) sheet.remarkVisible = !remark->isHidden();
  return sheet;
}

}  // namespace kv
