// The frame of the 3D formula windows: the list of saved formulas beside the inputs with saving,
// deleting one or all and using a formula, the example formula library shown or installed, the
// enabling of the list's commands, the formula fields in capitals, and the window's members row (files,
// print mode, help context, Graph.ini section, status text).
#pragma once

#include <QString>
#include <functional>

#include "frames/topic_window_frame.h"
#include "graph3d/topic_presets.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QMenu;

namespace kv {

struct FormulaWindowMember {
  QString windowClass;  // TForm110
  QString objectName;   // Form110
  QString caption;
  QString statusText;
  QString savedFile;    // below the program folder: "Files/forxy.fdd"
  QString exampleFile;  // "Examples/forxy.bsb"
  quint8 printMode = 0;
  int helpContext = 0;
  DisplaySection display;
  // The lines of the shared files the window lists.
  std::function<bool(const QString& line)> listed;
  QStringList layoutNames;
};

// The list rule of the windows of z = f(x, y): a line without variables whose every P belongs to PI,
// or a line that is no formula of K, W or P alone and holds none of them.
bool ListedAsSurfaceFormula(const QString& line);

class FormulaWindowFrame : public TopicWindowFrame {
  Q_OBJECT

 public:
  FormulaWindowFrame(FormulaWindowMember member, QWidget* parent = nullptr);

  const FormulaWindowMember& Member() const { return member_; }
  QString SavedFile() const;
  QString ExampleFile() const;

  // Algorithm of the list at creation: read the saved file (written anew, empty, when it cannot be
  // read) and list the lines that pass the window's rule; the first item is selected.
  void LoadSavedFormulaList();
  // Appends the formula as a line of the saved file and of the list; `name` is the formula's name in
  // message 74. A duplicate shows message 75.
  void SaveFormula(const QString& formula, const std::function<bool(const QString&)>& valid, const QString& name);
  void DeleteFormula();
  void DeleteAllFormulae();
  // The selected formula into the field the window designates.
  void UseFormula();
  // "Example - Load formula library" (false) and "Example - Load and save formula library" (true).
  void LoadExampleLibrary(bool andSave);
  // Opening "&Formulae" and the list's popup.
  void RefreshFormulaMenu();
  void RefreshListPopup();

  // The formula field a formula is used in, and what the example library resets first.
  virtual QLineEdit* UseTarget() = 0;
  virtual void BeforeExampleLibrary() {}

  // A field that turns letters into capitals and, without decimal comma, "," into ".".
  QLineEdit* NewFormulaField(QWidget* parent, const char* name);

  QGroupBox* Gb_AlleFormeln = nullptr;
  QListWidget* Lb_Formeln = nullptr;
  QMenu* Pop_Loeschen = nullptr;
  QMenu* PopupMenu1 = nullptr;  // "Save formula" on the formula fields
  QMenu* Formeln1 = nullptr;    // "&Formulae", made by the window
  QAction* BspBib_Laden = nullptr;
  QAction* BspBib_Speichern = nullptr;

  quint8 ExampleListShown = 0;
  quint8 PresetLayout = 0;
  quint8 ExampleScaleText = 0;

 protected:
  // Builds the list group box with its popup; the window places it.
  void BuildFormulaList(QWidget* parent);
  // The two example library items in `menu`.
  void AddExampleLibraryItems(QMenu* menu);
  void FillExampleFormulaList();
  bool InstallExampleFormulaFile();
  void FormActivate();
  bool event(QEvent* event) override;

 private:
  FormulaWindowMember member_;
};

}  // namespace kv
