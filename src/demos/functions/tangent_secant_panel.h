// The mode panel "Tangent - Secant": the points P and Q on the curve and which tangent, secant,
// triangles and auxiliary lines are drawn.
#pragma once

#include <QPointer>

#include "demos/demo_panel.h"

namespace kv {

class TForm252 : public DemoPanel {
 public:
  TForm252();
  // Every control: the graph window redraws the tangent and the secant.
  void Chb_TangClick(QObject* sender);
  // The creation step: a running example turns everything on and moves Q to the other side.
  void FormCreate();

  QLabel *Label101 = nullptr, *Label104 = nullptr;
  QCheckBox *Chb_Tang = nullptr, *Chb_Dreieck_Tang = nullptr, *Chb_Hilfslinien = nullptr,
            *Chb_Dreieck_Sekante = nullptr;
  QScrollBar *Scr_Punkte = nullptr, *Scr_Sekante = nullptr;
};

extern QPointer<TForm252> Form252;
void InstallForm252();

}  // namespace kv
