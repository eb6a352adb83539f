// The window "Properties of groups": one pen, fill, point size or font that its opener then writes into
// several objects at once; the controls follow the kind of those objects.
#pragma once

#include <QPointer>
#include <QSpinBox>
#include <QWidget>

#include "core/types.h"
#include "objects2d/dialogs/object_dialog.h"
#include "platform/widget_declarations.h"

namespace kv {

class ColourPanel;
class StyleItemDelegate;

inline constexpr int kGroupPropertiesHelpContext = 1985;
inline constexpr int kGroupPropertiesHelpPage = 1968;
// How much lower the window and its group box are for the kinds without a fill row.
inline constexpr int kGroupFillRowHeight = 43;

// A spin edit that changes only by its arrows.
class ArrowSpinEdit : public QSpinBox {
 public:
  explicit ArrowSpinEdit(QWidget* parent);
};

class TForm178 : public QWidget {
 public:
  explicit TForm178(QWidget* parent = nullptr);
  void FormCreate();

  void Combo1Exit();
  void CbBoxBerExit();
  void BitBtn1Click();   // "&Colour"
  void Btn_FuellClick();  // "&Brush colour"
  void Btn_Col1Click();  // "&Font"
  void Btn_OkClick();
  void Btn_AbbruchClick();
  void Beenden1Click();

  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QLabel* Lbl_Art = nullptr;
  QComboBox* Combo1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  ColourPanel* Pan_Col = nullptr;
  QCheckBox* Chb_Fuell = nullptr;
  QComboBox* CbBoxBer = nullptr;
  QPushButton* Btn_Fuell = nullptr;
  ColourPanel* Pan_ColFuell = nullptr;
  QLabel* Lbl_Durchmesser = nullptr;
  ArrowSpinEdit* Sp_DM = nullptr;
  QPushButton* Btn_Col1 = nullptr;
  QPushButton* Btn_Ok = nullptr;
  QPushButton* Btn_Abbruch = nullptr;

  StyleItemDelegate* PenItems() const { return penItems_; }
  StyleItemDelegate* BrushItems() const { return brushItems_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowControlsFor(const QString& kindCode);
  void RepaintStyleLists();
  std::optional<TColor> PickColour();

  StyleItemDelegate* penItems_ = nullptr;
  StyleItemDelegate* brushItems_ = nullptr;
  TColor lastColour_ = clBlack;
  ObjectFont lastFont_{QStringLiteral("MS Sans Serif"), 8, 0, clBlack};
  bool finished_ = false;
  // A list whose choice has not yet been put in force by leaving it.
  bool penChoicePending_ = false, brushChoicePending_ = false;
};

extern QPointer<TForm178> Form178;

// Creates the window over `opener` and shows it modally; the caller has cleared GroupPropertiesCancelled
// and set the kind.
void RunGroupProperties(QWidget* opener);

}  // namespace kv
