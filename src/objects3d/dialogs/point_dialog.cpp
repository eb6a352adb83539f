#include "objects3d/dialogs/point_dialog.h"

#include "objects3d/model/object_store3d.h"

namespace kv {

TForm193::TForm193(QWidget* parent) : ObjectDialog3D(*DialogRowOf3D(Kind3D::PKT), parent) {}

void TForm193::StoreExtra(quint8* record, bool created) {
  (void)created;
  WriteShortString(record, TTextPoint3D::Text, QString());
  WriteShortString(record, TTextPoint3D::FontName, QString());
  WriteField(record, TTextPoint3D::FontSize, quint8(0));
  WriteField(record, TTextPoint3D::FontStyle, quint8(1));
}

}  // namespace kv
