// The window "Similarity transformation": turns the chosen objects by an angle α about a point P and
// stretches them from P by a factor k.
#pragma once

#include <QPointer>

#include "objects2d/transformations/transformation_window.h"
#include "platform/widget_declarations.h"

namespace kv {

class TForm172 : public TurnMapWindow {
  Q_OBJECT

 public:
  explicit TForm172(QWidget* parent = nullptr);

  QLabel* Label8 = nullptr;
  MaskEdit* Ed_D = nullptr;
  QCheckBox* Chb_DrehStreckPkt = nullptr;  // never shown

 protected:
  std::optional<MapStep> StepAbout(PlanePoint p) override;
};

extern QPointer<TForm172> Form172;

// Registers the window as the similarity's.
void RegisterSimilarityWindow();

}  // namespace kv
