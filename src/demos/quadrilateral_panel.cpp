/*
 * Offers the display options of the quadrilateral and access to its corner point dialog. Each
 * check box goes through Chb_KoordClick, which updates the slot numbers before forwarding the
 * sender, while the points button goes through SpeedButton2Click and forwards only after an
 * uncancelled dialog.
 */
#include "demos/quadrilateral_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/canvas_helpers.h"
#include "core/window_keys.h"
#include "demos/triangle_panel.h"

namespace kv {

QPointer<TForm246> Form246;

TForm246::TForm246()
    : DemoPanel(kQuadrilateralPanel.windowClass, "Quadrilateral graphically", Kind::Mode, Route::Change, {331, 158}, {230, 205}) {
  const auto click = [this](QObject* sender) { Chb_KoordClick(sender); };
  QGridLayout* grid = Grid();
  Label1 = AddLabel("Label1", "Quadrilateral", 0, 0);
  Image17 = AddLabel("Image17", QString(), 0, 1);
  Chb_Diag = AddCheck("Chb_Diag", "Diagonals", true, 1, 0, click);
  Image18 = AddLabel("Image18", QString(), 1, 1);
  for (QLabel* image : {Image17, Image18}) image->setFixedSize(50, 16);
  DrawLineStyleSwatch(Image17, 1);
  DrawLineStyleSwatch(Image18, 2);
  Chb_Koord = AddCheck("Chb_Koord", "Coordinates", false, 2, 0, click);
  Chb_Punkte = AddCheck("Chb_Punkte", "Points", false, 3, 0, click);
  Chb_Fuell = AddCheck("Chb_Fuell", "Fill", false, 4, 0, click);
  Chb_Werte = AddCheck("Chb_Werte", "Values", false, 5, 0, click);
  grid->addWidget(AddPointsButton("&Points", kCornerPointsDialog.windowClass), 6, 0);
  grid->addWidget(bsSkinSpeedButton2, 6, 1);
}

void TForm246::Chb_KoordClick(QObject* sender) {
  if (sender == Chb_Werte) ValuesBoxClicked(Chb_Werte);
  // The list holds slot 1 only while the diagonals are ticked, and it is rebuilt on every click,
  // whichever box was the sender.
  RebuildSlotNumbers(Chb_Diag->isChecked() ? QStringList{QStringLiteral("1")} : QStringList());
  Forward(sender);
}

void TForm246::SpeedButton2Click() {
  // Cleared before the dialog opens, because PointCoordinateDialog::reject only ever sets the
  // flag; a 1 left from an earlier cancel would suppress the forwarding below even after OK.
  PointsDialogCancelled = 0;
  PointsClick();
  if (!PointsDialogCancelled && PointDialogRegistered(kCornerPointsDialog.windowClass)) Forward(bsSkinSpeedButton1);
}

void InstallForm246() { RegisterDemonstrationPanel(kQuadrilateralPanel.ClassName(), Form246); }

}  // namespace kv
