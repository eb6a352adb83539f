// The window "Delete blocks" / "Extract blocks": the blocks of the construction with tick boxes, whose
// members it deletes or releases from their block.
#pragma once

#include <QPointer>
#include <QWidget>
#include <QtGlobal>

#include "platform/widget_declarations.h"

namespace kv {

// 1 while "Extract block" opens the window, 0 for "Delete block".
extern quint8 BlockExtractMode;

inline constexpr int kExtractBlocksHelp = 11170;
inline constexpr int kDeleteBlocksHelp = 11180;

class TForm54 : public QWidget {
 public:
  explicit TForm54(QWidget* parent = nullptr);

  void FormCreate();
  void Btn_LoeschenClick();  // OK
  void Btn_AbbruchClick();
  void Btn_AlleLoeschenClick();
  void Btn_AlleLoesenClick();
  void Hilfe1Click();

  QGroupBox* GroupBox1 = nullptr;
  QListWidget* ChLb_Objekte = nullptr;
  QListWidget* ChLb_ObjekteBlock = nullptr;
  QPushButton* Btn_Loeschen = nullptr;
  QPushButton* Btn_Abbruch = nullptr;
  QPushButton* Btn_AlleLoeschen = nullptr;
  QPushButton* Btn_AlleLoesen = nullptr;
  QMenuBar* bsSkinMainMenuBar1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool extract_ = false;
};

extern QPointer<TForm54> Form54;

}  // namespace kv
