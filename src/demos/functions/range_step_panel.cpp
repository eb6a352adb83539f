#include "demos/functions/range_step_panel.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "platform/mask_edit.h"

namespace kv {

namespace {

QString RangeFieldText(const MaskEdit* field) { return field->Text().remove(QLatin1Char(' ')); }

}  // namespace

int RangeStepCount(double start, double end, double step) {
  if (!(step > 0) || !(start < end) || !std::isfinite(start) || !std::isfinite(end)) return 0;
  int n = 0;
  // The sum is formed as the steps are added, with the rounding that brings.
  for (double sum = start; sum < end && n < 1000000; sum += step) ++n;
  return n;
}

RangeStepPanel::~RangeStepPanel() {
  for (MaskEdit* edit : Fields())
    if (edit) disconnect(edit, nullptr, this, nullptr);
}

RangeStepPanel::RangeStepPanel(const QString& windowClass, const QString& caption, QPoint at, QSize client,
                               RangeGlobals globals, bool keepsPosition, const char* endCaption,
                               const char* parameterCaption)
    : DemoPanel(windowClass, caption, Kind::Demonstration, Route::Mouse, at, client),
      globals_(globals),
      keepsPosition_(keepsPosition) {
  const auto field = [this](const char* name, int row, int column) {
    auto* edit = new MaskEdit(Panel1);
    edit->setObjectName(QString::fromLatin1(name));
    edit->installEventFilter(this);
    Grid()->addWidget(edit, row, column);
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] { Ed_VonExit(edit); });
    connect(edit, &QLineEdit::textEdited, this, [this] { RangeFieldsChanged = true; });
    return edit;
  };
  Label3 = AddLabel("Label3", "Initial value:", 0, 0);
  Ed_Von = field("Ed_Von", 0, 1);
  Label5 = AddLabel("Label5", QString::fromUtf8(endCaption), 1, 0);
  Ed_Bis = field("Ed_Bis", 1, 1);
  Label4 = AddLabel("Label4", "Step width:", 2, 0);
  Ed_SW = field("Ed_SW", 2, 1);
  Label2 = AddLabel("Label2", QString::fromUtf8(parameterCaption), 0, 2);
  ScrollBar1 = AddBar("ScrollBar1", -100, 100, 0, 0, 3, [this](QObject* sender) { ScrollBar1Change(sender); });
  ScrollBar1->installEventFilter(this);
  Label1 = AddLabel("Label1", QString(), 0, 4);
  setTabOrder(Ed_Von, Ed_SW);
  setTabOrder(Ed_SW, Ed_Bis);
  // The creation step.
  SetDecimalEditMasks({Ed_SW}, QStringLiteral("99,999;1; "));
  SetDecimalEditMasks({Ed_Von, Ed_Bis}, QStringLiteral("#999,999;1; "));
  Ed_Von->SetText(QStringLiteral("-5"));
  Ed_Bis->SetText(QStringLiteral("5"));
  Ed_SW->SetText(DecimalComma ? QStringLiteral("0,1") : QStringLiteral("0.1"));
  AlignMaskEditTexts(Fields());
  globals_.start = -5;
  RangeFieldsChanged = true;
}

bool RangeStepPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ScrollBar1 && event->type() == QEvent::Enter) {
    ScrollBar1Enter();
  } else if (event->type() == QEvent::MouseButtonPress && Fields().contains(qobject_cast<MaskEdit*>(watched))) {
    SelectAllMaskEdit(watched);
  } else if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        Fields().contains(qobject_cast<MaskEdit*>(watched))) {
      focusNextChild();
      return true;
    }
  }
  return DemoPanel::eventFilter(watched, event);
}

void RangeStepPanel::Ed_VonExit(MaskEdit* field) {
  AlignMaskEditTexts({field});
  if (field == Ed_SW) {
    const std::optional<double> step = NumberFromText(RangeFieldText(Ed_SW));
    if (step && *step == 0) {
      Ed_SW->SetText(QStringLiteral("1"));
      AlignMaskEditTexts({Ed_SW});
    }
  }
  RangeFieldsChanged = true;
}

bool RangeStepPanel::RecalculateRange() {
  AlignMaskEditTexts(Fields());
  std::optional<double> numbers[3];
  for (int i = 0; i < 3; ++i)
    if (!(numbers[i] = ReadFieldNumber(Fields()[i]))) return false;
  const double start = *numbers[0], end = *numbers[1];
  double step = *numbers[2];
  if (step <= 0) step = 1;
  globals_.step = step;
  globals_.end = end;
  globals_.start = start;
  const int n = RangeStepCount(start, end, step);
  const QSignalBlocker quiet(ScrollBar1);
  if (!keepsPosition_ || RangeFieldsChanged) {
    ScrollBar1->setMinimum(0);
    ScrollBar1->setValue(0);
    RangeFieldsChanged = false;
  }
  ScrollBar1->setMaximum(n);
  return true;
}

void RangeStepPanel::ScrollBar1Enter() {
  if (!RecalculateRange()) return;
  Label1->setText(RangeFieldText(Ed_Von));
}

void RangeStepPanel::ScrollBar1Change(QObject* sender) {
  std::optional<double> numbers[3];
  for (int i = 0; i < 3; ++i)
    if (!(numbers[i] = ReadFieldNumber(Fields()[i]))) return;
  if (*numbers[2] > std::fabs(*numbers[0] - *numbers[1])) {
    ShowCatalogMessage(86);
    return;
  }
  BeforeRedraw();
  Forward(sender);
}

}  // namespace kv
