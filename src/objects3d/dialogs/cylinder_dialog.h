// The cylinder dialog "Cylinder" of the editor of objects in space, for cylinders and hollow cylinders.
#pragma once

#include <array>
#include <vector>

#include "objects3d/dialogs/object_dialog3d.h"

class QCheckBox;

namespace kv {

// Cylinder: HollowCylinderMode chooses the store; each mode keeps its own pen pair.
class TForm195 : public ObjectDialog3D {
 public:
  explicit TForm195(QWidget* parent = nullptr);
  void FormCreate() override;
  Kind3D CurrentKind() const override;
  void Chb_HohlClick();
  QCheckBox* Chb_Hohl = nullptr;

 protected:
  std::array<quint8, 2>& PenPair() override;
  bool CheckInputs(const std::vector<double>& values) override;

 private:
  std::array<std::array<quint8, 2>, 2> pens_{{{0, 1}, {0, 1}}};  // [HollowCylinderMode]
};

}  // namespace kv
