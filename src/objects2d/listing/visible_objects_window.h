// The window "Listing of all visible objects": hides, shows, deletes the checked objects or opens one
// object's dialog; its Cancel brings back everything changed since it opened.
#pragma once

#include <QPointer>
#include <QWidget>

#include "objects2d/model/object_snapshot.h"
#include "platform/widget_declarations.h"

namespace kv {

class TForm157 : public QWidget {
 public:
  explicit TForm157(QWidget* parent = nullptr);
  ~TForm157() override;
  void FormCreate();

  void Btn_OkClick();
  void Btn_AbbruchClick();
  void Beenden1Click();
  void Btn_EigenschaftClick();
  void Btn_LoeschenClick();
  void Hilfe1Click();
  int HelpContext() const;

  // The keys behind the lines of the visible list (the hidden list of the window).
  QStringList Keys() const;

  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QListWidget* Lb_Objekte = nullptr;
  QListWidget* ChLb_Objekte = nullptr;
  QListWidget* Lb_Ident = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QLabel* Lbl_Urobjekt = nullptr;
  QLabel* Lbl_Ausblend = nullptr;
  QPushButton* Btn_Ok = nullptr;
  QPushButton* Btn_Eigenschaft = nullptr;
  QPushButton* Btn_Abbruch = nullptr;
  QPushButton* Btn_Loeschen = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Fill(const QStringList& keys);
  void FillForMode();
  void SelectLine(int row);
  void UpdatePropertiesButton();
  QStringList CheckedKeys() const;

  ObjectStateCopy snapshot_;
};

extern QPointer<TForm157> Form157;

// Creates the window once and shows it modally (the caller has set the mode and DialogCancelled).
void RunObjectListing();

// Registers the window as the listing that "Properties of an object" opens.
void InstallObjectListing();

}  // namespace kv
