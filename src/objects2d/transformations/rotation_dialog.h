// The window "Rotation around point": turns the chosen objects by an angle α about a point P.
#pragma once

#include <QPointer>

#include "objects2d/transformations/transformation_window.h"
#include "platform/widget_declarations.h"

namespace kv {

class TForm167 : public TurnMapWindow {
  Q_OBJECT

 public:
  explicit TForm167(QWidget* parent = nullptr);

  QCheckBox* Chb_Drehpkt = nullptr;  // never shown

 protected:
  std::optional<MapStep> StepAbout(PlanePoint p) override;
};

extern QPointer<TForm167> Form167;

// Registers the window as the rotation's.
void RegisterRotationWindow();

}  // namespace kv
