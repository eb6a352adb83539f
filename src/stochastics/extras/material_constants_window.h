// The window "Material constants": the materials and their values for 32 physical quantities, from the
// shipped list file; entries can be added and deleted and a quantity's table printed.
#pragma once

#include <QPointer>
#include <QStringList>

#include "frames/foot_row_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kMaterialConstantsHelp = 26500;
inline constexpr quint8 kMaterialConstantsPrintMode = 113;

class TForm331 : public FootRowFrame {
  Q_OBJECT

 public:
  explicit TForm331(QWidget* parent = nullptr);
  ~TForm331() override;

  void Lb_LinksClick();
  void Button1Click();
  void Button2Click();
  // The entries shown, "designation<tab>value", in the list's order.
  QStringList Lines() const;

  QString ListFilePath;
  QListWidget* Lb_Links = nullptr;
  QListWidget* Lb_Rechts = nullptr;
  QLabel* Lbl_Einheit = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Ed_Wert = nullptr;
  QPushButton* Btn_Uebernehmen = nullptr;
  QPushButton* Btn_Loeschen = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int Section() const;
  // The whole list file as stored; false, after the message, when it cannot be read.
  bool ReadWholeList(QStringList& lines) const;
  void WriteWholeList(const QStringList& lines);
};

extern QPointer<TForm331> Form331;

// Print mode 113: the materials and values of the chosen quantity.
void RegisterMaterialConstantsReport();

}  // namespace kv
