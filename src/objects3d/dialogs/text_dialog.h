// The text dialog "Text" of the editor of objects in space.
#pragma once

#include <array>
#include <vector>

#include "objects3d/dialogs/object_dialog3d.h"

class QLineEdit;

namespace kv {

// Text: the text field and its font.
class TForm200 : public ObjectDialog3D {
 public:
  explicit TForm200(QWidget* parent = nullptr);
  void FormCreate() override;
  QLineEdit* Ed_Text = nullptr;
  QString FontName = QStringLiteral("MS Sans Serif");
  int FontSize = 10;
  quint8 FontStyle = 1;
  void BitBtn1Click() override;

 protected:
  bool CheckInputs(const std::vector<double>& values) override;
  void StoreExtra(quint8* record, bool created) override;
  void ShowExtra(const quint8* record) override;
  bool EnablesOperation() const override { return false; }

 private:
  void ShowFont();
};

}  // namespace kv
