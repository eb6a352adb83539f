#include "objects3d/dialogs/cylinder_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "core/messages.h"
#include "objects3d/dialogs/object_list_window.h"
#include "objects3d/model/object_store3d.h"

namespace kv {

TForm195::TForm195(QWidget* parent) : ObjectDialog3D(*DialogRowOf3D(Kind3D::ZYL), parent) {
  Chb_Hohl = new QCheckBox(QStringLiteral("Hollow cylinder"), Groupbox1);
  Chb_Hohl->setObjectName(QStringLiteral("Chb_Hohl"));
  InputGrid->addWidget(Chb_Hohl, InputGrid->rowCount(), 0, 1, 3);
  connect(Chb_Hohl, &QCheckBox::clicked, this, [this] { Chb_HohlClick(); });
}

Kind3D TForm195::CurrentKind() const { return HollowCylinderMode ? Kind3D::HOH : Kind3D::ZYL; }

std::array<quint8, 2>& TForm195::PenPair() { return pens_[HollowCylinderMode ? 1 : 0]; }

void TForm195::FormCreate() {
  if (!EditingExistingObject) HollowCylinderMode = 1;
  ObjectDialog3D::FormCreate();
  if (editing_) {
    Chb_Hohl->hide();
    const QString caption = HollowCylinderMode ? QStringLiteral("Hollow cylinder") : QStringLiteral("Cylinder");
    setWindowTitle(caption);
    Groupbox1->setTitle(caption);
  } else {
    Chb_Hohl->setChecked(true);
  }
  Lbl_AnzCaption->setText(HollowCylinderMode ? QStringLiteral("Count of hollow cylinders:")
                                             : QStringLiteral("Count of cylinders:"));
}

void TForm195::Chb_HohlClick() {
  if (editing_) return;
  HollowCylinderMode = Chb_Hohl->isChecked() ? 1 : 0;
  const QString caption = HollowCylinderMode ? QStringLiteral("Hollow cylinder") : QStringLiteral("Cylinder");
  setWindowTitle(caption);
  Groupbox1->setTitle(caption);
  Lbl_AnzCaption->setText(HollowCylinderMode ? QStringLiteral("Count of hollow cylinders:")
                                             : QStringLiteral("Count of cylinders:"));
  ShowLabels();
}

bool TForm195::CheckInputs(const std::vector<double>& values) {
  // Centre x, y, z, then r and h.
  if (values.size() > 4 && (values[3] == 0 || values[4] == 0)) {
    ShowCatalogMessage(189, {HollowCylinderMode ? QStringLiteral("no hollow cylinder") : QStringLiteral("no cylinder")},
                       MsgError);
    return false;
  }
  return true;
}

}  // namespace kv
