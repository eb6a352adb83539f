// The block window of the editor of objects in space: "Delete blocks" takes every member of the
// checked blocks out of the stores (the rest renumbered), "Extract blocks" makes them free objects.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "platform/widget_declarations.h"

namespace kv {

class TForm217 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm217(QWidget* parent = nullptr);
  void FormCreate();

  bool ExtractMode() const { return extract_; }
  int HelpContext() const { return extract_ ? 11170 : 11180; }

  void Btn_LoeschenClick();  // OK
  void Btn_AlleLoeschenClick();
  void Btn_AlleLoesenClick();
  void Hilfe1Click();

  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QListWidget* ChLb_Objekte = nullptr;
  QPushButton* Btn_Loeschen = nullptr;
  QPushButton* Btn_Abbruch = nullptr;
  QPushButton* Btn_AlleLoeschen = nullptr;
  QPushButton* Btn_AlleLoesen = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CheckAll();
  bool extract_ = false;
};

extern QPointer<TForm217> Form217;

// The members of the blocks leave the stores; every store is compacted and ObjectOrder renamed. True
// when no object is left.
bool DeleteBlocks3D(const QStringList& names);
// The members of the blocks become free objects, keys and order unchanged.
void ExtractBlocks3D(const QStringList& names);
// Whether no record 0..Last of any store carries a block name.
bool NoBlockNameLeft();

}  // namespace kv
