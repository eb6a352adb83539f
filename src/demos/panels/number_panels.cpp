#include "demos/panels/number_panels.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/number_text.h"
#include "core/window_keys.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"

namespace kv {

QPointer<TForm277> Form277;
QPointer<TForm276> Form276;
QPointer<TForm299> Form299;
QPointer<TForm300> Form300;
QPointer<TForm301> Form301;
QPointer<TForm302> Form302;

namespace {

void PaintNumberLabel(QLabel* label, TColor colour) {
  label->setStyleSheet(QStringLiteral("color: #%1%2%3")
                           .arg(colour & 0xFF, 2, 16, QLatin1Char('0'))
                           .arg((colour >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                           .arg((colour >> 16) & 0xFF, 2, 16, QLatin1Char('0')));
}

}  // namespace

TForm277::TForm277()
    : DemoPanel(kIrrationalNumbersPanel.windowClass, "Irrational numbers", Kind::Demonstration, Route::Change, {258, 247}, {400, 110}) {
  const auto change = [this](QObject* sender) { Scr_BasisChange(sender); };
  AddBarRow({"Label143", "Base:", "Scr_Basis", 0, 498, 0, "Label1", QStringLiteral("2")}, 0, 0, Label143, Scr_Basis,
            Label1, change);
  Chb_Koord = AddCheck("Chb_Koord", "Coordinates", false, 1, 0, change);
  Grid()->addWidget(bsSkinSpeedButton2, 1, 2);
}

void TForm277::Scr_BasisChange(QObject* sender) {
  Forward(sender);
  Label1->setText(FixedLabel(Scr_Basis->value() + 2, 0, 10));
}

TForm276::TForm276()
    : DemoPanel(kAdditionSubtractionPanel.windowClass, "Addition - Subtraction", Kind::Demonstration, Route::Change, {122, 245}, {576, 117}) {
  const auto change = [this](QObject* sender) { Scr_Zahl_AChange(sender); };
  AddBarRow({"Label146", "Number A:", "Scr_Zahl_A", -50, 50, 15, "Label1", FixedLabel(1.5, 1, 10)}, 0, 0, Label146,
            Scr_Zahl_A, Label1, change);
  AddBarRow({"Label148", "Number B:", "Scr_Zahl_B", -50, 50, 9, "Label2", FixedLabel(0.9, 1, 10)}, 1, 0, Label148,
            Scr_Zahl_B, Label2, change);
  for (QLabel* label : {Label146, Label1}) PaintNumberLabel(label, clRed);
  for (QLabel* label : {Label148, Label2}) PaintNumberLabel(label, clGreen);
  Rb_Rational_alles = AddRadio("Rb_Rational_alles", "Addition and subtraction", true, 0, 3, change);
  Rb_Rational_add = AddRadio("Rb_Rational_add", "Addition", false, 1, 3, change);
  Rb_Rational_sub = AddRadio("Rb_Rational_sub", "Subtraction", false, 2, 3, change);
  Grid()->addWidget(bsSkinSpeedButton2, 2, 2);
}

void TForm276::Scr_Zahl_AChange(QObject* sender) {
  Forward(sender);
  Label1->setText(FixedLabel(Scr_Zahl_A->value() / 10.0, 1, 10));
  Label2->setText(FixedLabel(Scr_Zahl_B->value() / 10.0, 1, 10));
}

TForm299::TForm299()
    : DemoPanel(kInterestCompoundedInterestPanel.windowClass, "Interest - Compounded interest", Kind::Demonstration, Route::Change, {86, 256},
                {608, 101}) {
  const auto change = [this](QObject* sender) { Scr_ZinssatzChange(sender); };
  AddBarRow({"Label118", "Interest rate:", "Scr_Zinssatz", 1, 200, 50, "Label1", FixedLabel(5, 1) + " %"}, 0, 0,
            Label118, Scr_Zinssatz, Label1, change);
  AddBarRow({"Label3", "Capital:", "Scr_Guthaben", 0, 960, 10, "Lbl_Betrag", FixedLabel(1, 1)}, 1, 0, Label3,
            Scr_Guthaben, Lbl_Betrag, change);
  Label2 = AddLabel("Label2", "Range:", 0, 3);
  Scr_Skal = AddBar("Scr_Skal", -1, 1, 0, 0, 4, change);
  Grid()->addWidget(bsSkinSpeedButton2, 1, 4);
}

void TForm299::Scr_ZinssatzChange(QObject* sender) {
  const ViewEdges before{ViewXL, ViewXR, ViewYU, ViewYO};
  const int rocker = Scr_Skal->value();
  if (rocker != 0) {
    const bool refused = rocker < 0 ? ViewXR < 12 : ViewXR > 140;
    if (!refused) {
      const double factor = rocker < 0 ? 0.5 : 2.0;
      SetView({ViewXL * factor, ViewXR * factor, ViewYU * factor, ViewYO * factor});
    }
    // Springs back; the change it raises finds the rocker at 0 and the edges as they are.
    Scr_Skal->setValue(0);
    if (refused) return;
  }
  if (DrawWidth > 0 && DrawHeight > 0) {
    ScaleX = (ViewXR - ViewXL) / DrawWidth;
    ScaleY = (ViewYO - ViewYU) / DrawHeight;
  }
  OriginTopY = ViewYO;
  const bool moved = !(before == ViewEdges{ViewXL, ViewXR, ViewYU, ViewYO});
  if (moved && sender == Scr_Skal && GraphSteps().PaintContent) {
    GraphSteps().PaintContent();
    // The curves stand at the new scale in the same picture.
    Forward(sender);
  }
  if (sender == Scr_Zinssatz || sender == Scr_Guthaben) Forward(sender);
  Label1->setText(FixedLabel(Scr_Zinssatz->value() / 10.0, 1) + " %");
  Lbl_Betrag->setText(FixedLabel(Scr_Guthaben->value() / 10.0, 1));
}

TForm300::TForm300()
    : DemoPanel(kSquareRootsPanel.windowClass, "Square roots", Kind::Demonstration, Route::Change, {158, 223}, {416, 101}) {
  const auto change = [this](QObject* sender) { Scr_ZahlChange(sender); };
  AddBarRow({"Label3", "Root from:", "Scr_Wurzel", 2, 99, 2, "Label4", QStringLiteral("2")}, 0, 0, Label3, Scr_Wurzel,
            Label4, change);
  AddBarRow({"Label2", "Interval:", "Scr_Zahl", 1, 12, 1, "Label1", QStringLiteral("1")}, 1, 0, Label2, Scr_Zahl,
            Label1, change);
  Grid()->addWidget(bsSkinSpeedButton2, 2, 2);
}

void TForm300::Scr_ZahlChange(QObject* sender) {
  Forward(sender);
  Label1->setText(IntegerText(Scr_Zahl->value()));
  Label4->setText(IntegerText(Scr_Wurzel->value()));
}

TForm301::TForm301()
    : DemoPanel(kDecimalFractionPanel.windowClass, "Decimal fraction", Kind::Demonstration, Route::Change, {39, 281}, {424, 133}) {
  const auto change = [this](QObject* sender) { Scr_ZaehlerChange(sender); };
  AddBarRow({"Label3", "Numerator:", "Scr_Zaehler", 1, 30, 1, "Label4", QStringLiteral("1")}, 0, 0, Label3,
            Scr_Zaehler, Label4, change);
  AddBarRow({"Label6", "Denominator:", "Scr_Nenner", 1, 50, 3, "Label5", QStringLiteral("3")}, 1, 0, Label6,
            Scr_Nenner, Label5, change);
  AddBarRow({"Label2", "Interval:", "Scr_Zahl", 1, 12, 1, "Label1", QStringLiteral("1")}, 2, 0, Label2, Scr_Zahl,
            Label1, change);
  Grid()->addWidget(bsSkinSpeedButton2, 3, 2);
}

void TForm301::Scr_ZaehlerChange(QObject* sender) {
  Forward(sender);
  Label1->setText(IntegerText(Scr_Zahl->value()));
  Label4->setText(IntegerText(Scr_Zaehler->value()));
  Label5->setText(IntegerText(Scr_Nenner->value()));
}

TForm302::TForm302()
    : DemoPanel(kComplexPrimitiveRootPanel.windowClass, "Complex primitive root", Kind::Demonstration, Route::Change, {188, 219}, {449, 109}) {
  const auto change = [this](QObject* sender) { Scr_ZahlChange(sender); };
  AddBarRow({"Label2", "Root exponent:", "Scr_Zahl", 1, 20, 2, "Label1", QStringLiteral("2")}, 0, 0, Label2, Scr_Zahl,
            Label1, change);
  Chb_Punkte = AddCheck("Chb_Punkte", "Text", false, 1, 0, change);
  Chb_Neck = AddCheck("Chb_Neck", "n edges", false, 1, 1, change);
  Grid()->addWidget(bsSkinSpeedButton2, 1, 2);
}

void TForm302::Scr_ZahlChange(QObject* sender) {
  Forward(sender);
  Label1->setText(IntegerText(Scr_Zahl->value()));
}

void InstallNumberPanels() {
  RegisterDemonstrationPanel(kIrrationalNumbersPanel.ClassName(), Form277);
  RegisterDemonstrationPanel(kAdditionSubtractionPanel.ClassName(), Form276);
  RegisterDemonstrationPanel(kInterestCompoundedInterestPanel.ClassName(), Form299);
  RegisterDemonstrationPanel(kSquareRootsPanel.ClassName(), Form300);
  RegisterDemonstrationPanel(kDecimalFractionPanel.ClassName(), Form301);
  RegisterDemonstrationPanel(kComplexPrimitiveRootPanel.ClassName(), Form302);
}

}  // namespace kv
