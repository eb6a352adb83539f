// The window "Listing of all created object groups": lists the kinds of objects present and hides,
// shows, deletes or restyles every object of the kinds the user picks.
#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "objects2d/model/object_snapshot.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kGroupListingHelpContext = 1985;

enum class GroupListingMode { Hide, Show, Delete, Properties };
// The mode the opener's flags select.
GroupListingMode CurrentGroupListingMode();

class TForm159 : public QWidget {
 public:
  explicit TForm159(QWidget* parent = nullptr);
  void FormCreate();
  void FillKindLists();

  void Btn_OkClick();
  void Btn_EigenschaftClick();  // "&Properties of groups"
  void Btn_AbbruchClick();
  void Beenden1Click();
  int HelpPage() const;

  GroupListingMode Mode() const { return mode_; }
  // The kind codes behind the listed items (the hidden list), and those of the checked items.
  QStringList KindCodes() const;
  QStringList CheckedKindCodes() const;
  // The list the user sees in this mode.
  QListWidget* VisibleList() const;

  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QListWidget* Lb_Art = nullptr;
  QListWidget* ChLB_Art = nullptr;
  QListWidget* Lb_Index = nullptr;
  QPushButton* Btn_Ok = nullptr;
  QPushButton* Btn_Eigenschaft = nullptr;
  QPushButton* Btn_Abbruch = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Cancel();
  void AddKind(const QString& code, bool plainList, bool checkList);
  void SelectFirst();
  void HideOrShowChecked(const QStringList& codes);
  void DeleteChecked(const QStringList& codes);

  GroupListingMode mode_ = GroupListingMode::Show;
  ObjectStateCopy snapshot_;
  bool snapshotTaken_ = false;
  bool finished_ = false;
};

extern QPointer<TForm159> Form159;

// Creates the window over the graph window and shows it modally (the opener has set its mode).
void RunGroupListing();

// Registers the group listing TForm159 and the property analysis TForm176 with the graph window's
// commands.
void InstallGroupWindows();

}  // namespace kv
