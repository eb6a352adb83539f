// The windows "Shearing x-axis" and "Shearing y-axis": shear the chosen objects by a factor k, every
// point (x, y) to (x + k·y, y) or to (x, y + k·x).
#pragma once

#include <QPointer>

#include "objects2d/transformations/transformation_window.h"

class QLabel;

namespace kv {

class ShearingWindow : public TransformationWindow {
  Q_OBJECT

 public:
  ShearingWindow(const TransformationWindowRow& row, const QString& factorCaption, QWidget* parent);

  QLabel* Label2 = nullptr;
  MaskEdit* Ed_A = nullptr;

 protected:
  std::optional<MapStep> ReadMapStep() override;
};

class TForm173 : public ShearingWindow {
  Q_OBJECT

 public:
  explicit TForm173(QWidget* parent = nullptr);
};

extern QPointer<TForm173> Form173;

// Registers the window as the x shear's.
void RegisterShearingXWindow();

}  // namespace kv
