#include "demos/panels/stochastics_panels.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/window_keys.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "platform/fonts.h"

namespace kv {

QPointer<TForm289> Form289;
QPointer<TForm290> Form290;
QPointer<TForm291> Form291;
QPointer<TForm292> Form292;

DistributionPanel::DistributionPanel(const QString& windowClass, const QString& caption, QPoint at, QSize client,
                                     double* barStart, const char* bars, const char* line, const char* text)
    : DemoPanel(windowClass, caption, Kind::Demonstration, Route::Change, at, client), barStart_(barStart) {
  const auto change = [this](QObject* sender) { DisplayChange(sender); };
  BarsBox = AddCheck(bars, "Bars", true, 0, 3, change);
  LineBox = AddCheck(line, "Progression", true, 1, 3, change);
  TextBox = AddCheck(text, "Text", false, 2, 3, change);
  RadioButton1 = AddRadio("RadioButton1", "Distribution", true, 0, 4, [this](QObject* s) { RadioButton1Click(s); });
  RadioButton2 =
      AddRadio("RadioButton2", "Distribution function", false, 1, 4, [this](QObject* s) { RadioButton2Click(s); });
  Grid()->addWidget(bsSkinSpeedButton2, 2, 4);
}

void DistributionPanel::DisplayChange(QObject* sender) {
  if (!BarsBox->isChecked() && !LineBox->isChecked() && !TextBox->isChecked()) BarsBox->setChecked(true);
  Forward(sender);
}

void DistributionPanel::Choose(quint8 cumulative, QObject* sender) {
  *barStart_ = -0.5;
  CumulativeDistribution = cumulative;
  if (Form2) Form2->Sp_Btn_Zoom_UrsprungClick();
  Forward(sender);
}

void DistributionPanel::RadioButton1Click(QObject* sender) { Choose(0, sender); }
void DistributionPanel::RadioButton2Click(QObject* sender) { Choose(1, sender); }

TForm289::TForm289()
    : DistributionPanel(kBinomialDistributionPanel.windowClass, "Binomial distribution", {76, 210}, {700, 101}, &BinomialBarStart, "Chb_Balken",
                        "Chb_Linie", "Chb_Text") {
  const auto change = [this](QObject* sender) { Scr_Wahr_BinomChange(sender); };
  AddBarRow({"Label145", "Probability p:", "Scr_Wahr_Binom", 1, 99, 20, "Label1"}, 0, 0, Label145, Scr_Wahr_Binom,
            Label1, change);
  AddBarRow({"Label149", "Parameter n:", "Scr_Par_Binom", 3, 12, 5, "Label2"}, 1, 0, Label149, Scr_Par_Binom, Label2,
            change);
}

TForm290::TForm290()
    : DistributionPanel(kPoissonDistributionPanel.windowClass, "Poisson distribution", {80, 294}, {684, 101}, &PoissonBarStart,
                        "Chb_Balken_Poisson", "Chb_Linie_Poisson", "Chb_Text_Poisson") {
  const auto change = [this](QObject* sender) { Scr_Poisson_MyChange(sender); };
  Label150 = AddLabel("Label150", "Parameter ", 0, 0);
  // The Greek mu of the Poisson mean.
  Label1 = AddLabel("Label1", QStringLiteral("μ:"), 0, 1);
  Label1->setFont(ProgramFont(QStringLiteral("Symbol"), 11));
  Scr_Poisson_My = AddBar("Scr_Poisson_My", 1, 99, 20, 1, 1, change);
  Label2 = AddLabel("Label2", QString(), 1, 2);
}

TForm291::TForm291()
    : DistributionPanel(kHypergeometricDistributionPanel.windowClass, "Hypergeometric distribution", {69, 366}, {684, 101}, &HypergeometricBarStart,
                        "Chb_Balken_Hyper", "Chb_Linie_Hyper", "Chb_Text_Hyper") {
  const auto change = [this](QObject* sender) { Scr_HyperChange(sender); };
  AddBarRow({"Label145", "Parameter n:", "Scr_Hyper", 1, 200, 20, "Label2"}, 0, 0, Label145, Scr_Hyper, Label2, change);
}

TForm292::TForm292()
    : DemoPanel(kStatisticalAnalysisOfMeasuredValuesPanel.windowClass, "Statistical analysis of measured values", Kind::Demonstration, Route::Change,
                {166, 232}, {425, 117}) {
  const auto change = [this](QObject* sender) { Scr_KlassenbreiteChange(sender); };
  AddBarRow({"Label152", "Class width:", "Scr_Klassenbreite", 1, 999, 50, "Label1"}, 0, 0, Label152,
            Scr_Klassenbreite, Label1, change);
  Chb_Werte = AddCheck("Chb_Werte", "Mark bars", false, 1, 0, change);
  CheckBox1 = AddCheck("CheckBox1", "Show values", false, 1, 1, change);
  Grid()->addWidget(bsSkinSpeedButton2, 1, 2);
}

void TForm292::Scr_KlassenbreiteChange(QObject* sender) {
  ShowGraphText = CheckBox1->isChecked() ? 1 : 0;
  Forward(sender);
}

void InstallStochasticsPanels() {
  RegisterDemonstrationPanel(kBinomialDistributionPanel.ClassName(), Form289);
  RegisterDemonstrationPanel(kPoissonDistributionPanel.ClassName(), Form290);
  RegisterDemonstrationPanel(kHypergeometricDistributionPanel.ClassName(), Form291);
  RegisterDemonstrationPanel(kStatisticalAnalysisOfMeasuredValuesPanel.ClassName(), Form292);
}

}  // namespace kv
