// The panel "Triangle graphically": which lines and circles of the triangle are drawn, with a sample of
// each element's line style, and the point dialog.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

namespace kv {

class TForm245 : public DemoPanel {
 public:
  TForm245();
  // Every check box: the boxes kept consistent, the style slots rebuilt, the picture redrawn.
  void Chb_SHClick(QObject* sender);
  // "&Points": the point dialog; a confirmed dialog redraws.
  void SpeedButton2Click();
  void PointsButtonClick() override { SpeedButton2Click(); }

  QLabel* Label1 = nullptr;
  QCheckBox *Chb_SH = nullptr, *Chb_WH = nullptr, *Chb_Kreise = nullptr, *Chb_Hoehen = nullptr,
            *Chb_Mittel = nullptr, *Chb_Inkreis = nullptr, *Chb_Ankreise = nullptr, *Chb_HL = nullptr,
            *Chb_Koord = nullptr, *Chb_Punkte = nullptr, *Chb_Fuell = nullptr, *Chb_Werte = nullptr;
  QLabel *Image11 = nullptr, *Image12 = nullptr, *Image13 = nullptr, *Image14 = nullptr, *Image15 = nullptr,
         *Image16 = nullptr, *Image1 = nullptr, *Image2 = nullptr;
};

extern QPointer<TForm245> Form245;
void InstallForm245();

// Step 2 of the check boxes of the figure panels: "Values" takes the legend text away and locks the
// graph window's text button while it is checked.
void ValuesBoxClicked(const QCheckBox* values);

}  // namespace kv
