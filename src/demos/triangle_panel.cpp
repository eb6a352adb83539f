/*
 * Builds the panel of check boxes for the triangle figure and passes their clicks on to the
 * drawing. Each click runs through one handler, which first adjusts dependent boxes, then rebuilds
 * the style slots and only then forwards the sender. The points button takes its own path and
 * forwards only after a dialog that was not cancelled.
 */
#include "demos/triangle_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "core/canvas_helpers.h"
#include "core/window_keys.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/painter_helpers.h"

namespace kv {

// A QPointer turns null by itself when the panel is destroyed.
QPointer<TForm245> Form245;

namespace {

// The label is a child of the panel, which deletes it; `entry` selects the line style and `row`
// the place in column 1.
QLabel* Swatch(DemoPanel& panel, QGridLayout* grid, const char* name, int entry, int row) {
  auto* image = new QLabel(&panel);
  image->setObjectName(QString::fromLatin1(name));
  image->setFixedSize(50, 16);
  DrawLineStyleSwatch(image, entry);
  grid->addWidget(image, row, 1);
  return image;
}

}  // namespace

// Unchecking only unlocks the button; ShowGraphText stays 0 until something else sets it. Without
// a graph window the flag is still cleared.
void ValuesBoxClicked(const QCheckBox* values) {
  QToolButton* text = Form2 ? Form2->Button(QStringLiteral("Btn_Text")) : nullptr;
  if (values->isChecked()) {
    ShowGraphText = 0;
    if (text) text->setEnabled(false);
  } else if (text) {
    text->setEnabled(true);
  }
}

TForm245::TForm245()
    : DemoPanel(kTrianglePanel.windowClass, "Triangle graphically", Kind::Mode, Route::Change, {224, 104}, {240, 337}) {
  const auto click = [this](QObject* sender) { Chb_SHClick(sender); };
  QGridLayout* grid = Grid();
  Label1 = AddLabel("Label1", "Triangle", 0, 0);
  // Entry 1 is the triangle itself. The boxes with a style slot show the entry one above their
  // slot: medians have slot 1 and entry 2, excircles slot 6 and entry 7.
  Image11 = Swatch(*this, grid, "Image11", 1, 0);
  Chb_SH = AddCheck("Chb_SH", "Medians", false, 1, 0, click);
  Image12 = Swatch(*this, grid, "Image12", 2, 1);
  Chb_WH = AddCheck("Chb_WH", "Angle bisectors", false, 2, 0, click);
  Image13 = Swatch(*this, grid, "Image13", 3, 2);
  Chb_Kreise = AddCheck("Chb_Kreise", "Circumcircle", false, 3, 0, click);
  Image14 = Swatch(*this, grid, "Image14", 4, 3);
  Chb_Hoehen = AddCheck("Chb_Hoehen", "Altitudes", false, 4, 0, click);
  Image15 = Swatch(*this, grid, "Image15", 5, 4);
  Chb_Mittel = AddCheck("Chb_Mittel", "Perpendicular bisectors", false, 5, 0, click);
  Image16 = Swatch(*this, grid, "Image16", 6, 5);
  Chb_Inkreis = AddCheck("Chb_Inkreis", "Incircle", false, 6, 0, click);
  // The incircle has no slot of its own and shows entry 4, the same as the circumcircle.
  Image1 = Swatch(*this, grid, "Image1", 4, 6);
  Chb_Ankreise = AddCheck("Chb_Ankreise", "Excircles", false, 7, 0, click);
  Image2 = Swatch(*this, grid, "Image2", 7, 7);
  Chb_HL = AddCheck("Chb_HL", "with al", false, 8, 0, click);
  // Appears only while the excircles are checked; see the click handler.
  Chb_HL->setVisible(false);
  Chb_Koord = AddCheck("Chb_Koord", "Coordinates", false, 9, 0, click);
  Chb_Punkte = AddCheck("Chb_Punkte", "Points", false, 9, 1, click);
  Chb_Fuell = AddCheck("Chb_Fuell", "Fill", false, 10, 0, click);
  Chb_Werte = AddCheck("Chb_Werte", "Values", false, 10, 1, click);
  grid->addWidget(AddPointsButton("&Points", kCornerPointsDialog.windowClass), 11, 0);
  grid->addWidget(bsSkinSpeedButton2, 11, 1);
}

void TForm245::Chb_SHClick(QObject* sender) {
  if (sender == Chb_Ankreise) {
    Chb_HL->setVisible(Chb_Ankreise->isChecked());
    // A hidden box must not stay checked, or its option would still count without being visible.
    if (!Chb_Ankreise->isChecked()) Chb_HL->setChecked(false);
  }
  if (sender == Chb_Werte) ValuesBoxClicked(Chb_Werte);
  QStringList slotList;
  const std::pair<QCheckBox*, const char*> slotBoxes[] = {{Chb_SH, "1"},     {Chb_WH, "2"},     {Chb_Kreise, "3"},
                                                          {Chb_Hoehen, "4"}, {Chb_Mittel, "5"}, {Chb_Ankreise, "6"}};
  for (const auto& [box, slot] : slotBoxes)
    if (box->isChecked()) slotList << QString::fromLatin1(slot);
  // Must come before Forward, so that the redraw finds the new slots. Medians and altitudes
  // checked give the list "1", "4".
  RebuildSlotNumbers(slotList);
  Forward(sender);
}

void TForm245::SpeedButton2Click() {
  // Cleared first, so that an earlier cancelled dialog does not suppress this redraw.
  PointsDialogCancelled = 0;
  PointsClick();
  if (!PointsDialogCancelled && PointDialogRegistered(kCornerPointsDialog.windowClass)) Forward(bsSkinSpeedButton1);
}

void InstallForm245() { RegisterDemonstrationPanel(kTrianglePanel.ClassName(), Form245); }

}  // namespace kv
