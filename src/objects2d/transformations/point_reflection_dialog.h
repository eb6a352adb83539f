// The window "Point reflection": turns the chosen objects by a half turn about a point P.
#pragma once

#include <QPointer>

#include "objects2d/transformations/transformation_window.h"
#include "platform/widget_declarations.h"

namespace kv {

class TForm169 : public CentredMapWindow {
  Q_OBJECT

 public:
  explicit TForm169(QWidget* parent = nullptr);

  QCheckBox* Chb_SpiegelPkt = nullptr;  // never shown

 protected:
  std::optional<MapStep> StepAbout(PlanePoint p) override;
};

extern QPointer<TForm169> Form169;

// Registers the window as the point reflection's.
void RegisterPointReflectionWindow();

}  // namespace kv
