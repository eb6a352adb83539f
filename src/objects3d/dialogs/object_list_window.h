// The object list of the editor of objects in space, in one of three roles chosen by the palette: it
// deletes checked objects (or all), opens an object's dialog to change it, or opens the analysis of an
// object. It is modal over the viewer, so no other command changes the stores under its rows.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/widget_declarations.h"

namespace kv {

// 1: the cylinder dialog works on the hollow cylinders, 0: on the cylinders.
extern quint8 HollowCylinderMode;
// The object the analysis window shows: its kind code and index.
extern QString AnalysedObjectKind;
extern qint32 AnalysedObjectIndex;

class TForm191 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm191(QWidget* parent = nullptr);
  void FormCreate();

  enum class Role { Delete, Change, Analysis };
  Role ListRole() const { return role_; }
  // The listed keys, as the rows show them.
  QStringList Keys() const { return keys_; }
  int HelpContext() const;

  void Btn_LoeschenClick();
  void Btn_AlleLoeschenClick();
  void Btn_EigenschaftClick();
  void Btn_AbbruchClick();
  void Hilfe1Click();

  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QListWidget* ChLb_Objekte = nullptr;
  QListWidget* Lb_Objekte = nullptr;
  QPushButton* Btn_AlleLoeschen = nullptr;
  QPushButton* Btn_Loeschen = nullptr;
  QPushButton* Btn_Eigenschaft = nullptr;
  QPushButton* Btn_Abbruch = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void AfterDeletion(bool noneLeft);
  Role role_ = Role::Delete;
  QStringList keys_;
};

extern QPointer<TForm191> Form191;

// The list's row of the palette's registry; the object dialogs and the analysis window register too.
void InstallObjectList3D();

}  // namespace kv
