// The Tools palette of the editor of objects in space: a tool window over the top of the 3D viewer with
// the object kinds in its upper row and the list, block and file commands in its lower row.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/widget_declarations.h"

namespace kv {

class TForm186 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm186(QWidget* parent = nullptr);
  void FormCreate();

  // Upper row.
  QPushButton *BitBtn5, *BitBtn1, *BitBtn7, *BitBtn6, *BitBtn2, *BitBtn4, *BitBtn9, *BitBtn12, *BitBtn11,
      *bsSkinSpeedButton1, *BitBtn10, *BitBtn3;
  // Lower row.
  QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *Sp_Btn_Hilfe;
  QPushButton *Btn_Analyse, *Btn_Loeschen, *Btn_Aendern, *Btn_Op, *Btn_Blockloesen, *Btn_BlockLoeschen,
      *Btn_BlockOP, *BitBtn13;

  // The list and block commands from the objects that exist.
  void Aktivieren();
  // After a dialog's OK: "&Character", "Dele&te", "A&nalysis", "&Operation" (unless `operation` is
  // false) and the two saves.
  void EnableObjectCommands(bool operation);
  // The object file's load into the scene (also the examples): the file name in the caption, the
  // commands and the picture follow. False, nothing changed, when the file is refused.
  bool ObjekteLaden(const QString& path, QString* reason = nullptr);

  void SpeedButton1Click();  // load object file
  void SpeedButton2Click();  // save object file
  void Button1Click();  // save objects as block
  void Button2Click();  // load block
  void BitBtn13Click();  // hide the palette

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void OpenEditorWindow(const char* windowClass, bool clearEditing = false);
  void OpenListWindow(const char* windowClass, int listMode, bool analysis);
  void Rebuild();
  void EnableSaves(bool on);
  QList<QPair<QPushButton*, const char*>> windowButtons_;
};

extern QPointer<TForm186> Form186;

// The file names the program ships in its "Graph3D" folder.
const QStringList& ExampleObjectFiles3D();
const QStringList& ExampleBlockFiles3D();

// The palette's part in the viewer: open it (over the drawing window, child of the control window),
// the "Show tools" button, the example load on the first picture, and its release.
void InstallToolsPalette();

}  // namespace kv
