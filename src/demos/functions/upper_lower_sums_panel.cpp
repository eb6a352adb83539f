#include "demos/functions/upper_lower_sums_panel.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "core/number_text.h"
#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_state.h"

namespace kv {

QPointer<TForm293> Form293;

namespace {

// The strip count into the sums window's field and its calculation.
void RecomputeSums(int count) {
  if (!TopicFormExists(kUpperLowerSumsWindow.ClassName())) return;
  if (auto* field = TopicControl<QLineEdit>(kUpperLowerSumsWindow.ClassName(), QStringLiteral("Ed_Anzahl")))
    field->setText(IntegerText(count));
  if (auto* compute = TopicControl<QAbstractButton>(kUpperLowerSumsWindow.ClassName(), QStringLiteral("Btn_Berechnen")))
    compute->click();
}

}  // namespace

TForm293::TForm293()
    : DemoPanel(kUpperLowerSumsPanel.windowClass, "Upper and lower sums", Kind::Demonstration, Route::Change, {109, 208}, {545, 109}) {
  const auto change = [this](QObject* sender) { Scr_SummenChange(sender); };
  AddBarRow({"Label157", "Step count:", "Scr_Summen", 3, 100, 10, "Label1"}, 0, 0, Label157, Scr_Summen, Label1,
            change);
  Rb_Untersumme = AddRadio("Rb_Untersumme", "Lower sums", false, 0, 3, change);
  Rb_Beidesummen = AddRadio("Rb_Beidesummen", "Upper and lower sums", false, 1, 3, change);
  Rb_Obersumme = AddRadio("Rb_Obersumme", "Upper sums", true, 2, 3, change);
  Grid()->addWidget(bsSkinSpeedButton2, 2, 1);
  // Opened by the sums window's Graph: start at that window's strip count (within the bar's range) and
  // let the window calculate for it, so the first picture, its step count and the window's results agree.
  if (DemoNumber == kDemoUpperLowerSums && TopicFormExists(kUpperLowerSumsWindow.ClassName())) {
    {
      const QSignalBlocker quiet(Scr_Summen);
      Scr_Summen->setValue(std::clamp<int>(SumsStripCount, Scr_Summen->minimum(), Scr_Summen->maximum()));
    }
    RecomputeSums(Scr_Summen->value());
  }
}

void TForm293::Scr_SummenChange(QObject* sender) {
  QStringList slotList;
  if (Rb_Obersumme->isChecked()) slotList << QStringLiteral("1");
  if (Rb_Untersumme->isChecked()) slotList << QStringLiteral("2");
  if (Rb_Beidesummen->isChecked()) slotList << QStringLiteral("1") << QStringLiteral("2");
  RebuildSlotNumbers(slotList);
  RecomputeSums(Scr_Summen->value());
  Forward(sender);
}

void TForm293::closeEvent(QCloseEvent* event) {
  RecomputeSums(SumsStripCount);
  DemoPanel::closeEvent(event);
}

void InstallForm293() { RegisterDemonstrationPanel(kUpperLowerSumsPanel.ClassName(), Form293); }

}  // namespace kv
