// The window "Options": colour and line style of the auxiliary lines and of the reflection line, the
// reference points and the fill colour of the auxiliary points.
#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

#include "objects2d/object_options.h"
#include "platform/widget_declarations.h"

namespace kv {

class ColourPanel;
class StyleItemDelegate;

inline constexpr int kObjectOptionsHelp = 1972;

class TForm175 : public QWidget {
 public:
  explicit TForm175(QWidget* parent = nullptr);

  void FormCreate();
  void Combo1Exit();
  void Combo2Exit();
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void Btn_OkClick();
  void Btn_AbbruchClick();
  void Btn_UrzustandClick();
  void Beenden1Click();

  const ObjectOptions& Working() const { return working_; }

  QGroupBox* Groupbox2 = nullptr;  // "Options"
  QGroupBox* Groupbox3 = nullptr;  // "Save"
  QLabel* Lbl_Hilfslinie = nullptr;
  QComboBox* Combo1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  ColourPanel* Pan_Col = nullptr;
  QLabel* Lbl_Spiegel = nullptr;
  QComboBox* Combo2 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  ColourPanel* Pan_Col_Spiegel = nullptr;
  QCheckBox* Chb_Refpkt = nullptr;
  QLabel* Lbl_Fuell = nullptr;
  QPushButton* BitBtn3 = nullptr;
  ColourPanel* Pan_Hilfspkt = nullptr;
  QCheckBox* Chb_Speichern = nullptr;
  QPushButton* Btn_Ok = nullptr;
  QPushButton* Btn_Abbruch = nullptr;
  QPushButton* Btn_Urzustand = nullptr;
  QMenuBar* bsSkinMainMenuBar1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  static void ShowGlobalIniNotSaved();
  bool PickInto(TColor& colour, ColourPanel* panel);
  void RepaintCombos();

  ObjectOptions working_;
  QColor dialogColour_ = Qt::black;  // ColorDialog1 keeps what it last held
  StyleItemDelegate* auxItems_ = nullptr;
  StyleItemDelegate* mirrorItems_ = nullptr;
};

extern QPointer<TForm175> Form175;

}  // namespace kv
