// The window "Stretching": stretches the chosen objects from a point P by a factor k.
#pragma once

#include <QPointer>

#include "objects2d/transformations/transformation_window.h"
#include "platform/widget_declarations.h"

namespace kv {

class TForm171 : public CentredMapWindow {
  Q_OBJECT

 public:
  explicit TForm171(QWidget* parent = nullptr);

  QLabel* Label5 = nullptr;  // "Stretch factor:"
  MaskEdit* Ed_C = nullptr;
  QCheckBox* Chb_StreckPkt = nullptr;  // never shown

 protected:
  std::optional<MapStep> StepAbout(PlanePoint p) override;
};

extern QPointer<TForm171> Form171;

// Registers the window as the stretching's.
void RegisterStretchingWindow();

}  // namespace kv
