// The window "Formula library for self-defined functions": constants and formulas of a library,
// calculated, saved, designated, listed and printed.
#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>
#include <functional>

#include "core/named_actions.h"
#include "platform/widget_declarations.h"
#include "tools/calculators/formula_library.h"

namespace kv {

// 1 while the variable dialog defines a new constant, 0 while it changes the selected one.
extern quint8 DefineNewVariable;
// The .fmv file of the open library.
extern QString FormulaLibraryFile;

inline constexpr quint8 kFormulaListingMode = 65;
inline constexpr quint8 kConstantListingMode = 66;

class TForm125 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm125(QWidget* parent = nullptr);
  ~TForm125() override;

  void FormCreate();
  void FormActivate();

  // The library as the lists show it; a change goes through the operations below.
  const FormulaLibraryData& Library() const { return library_; }

  // Library reading and writing, and the recent libraries.
  bool ReadFormulaLibrary(const QString& Path);
  // Writes the five files; a failure is reported once (message 187). The open library is not written
  // while it could not be read (a message says so): only New and Save as, naming it, write over it.
  bool SaveFormulaLibrary(const QString& Path);
  void ClearFormulaLibrary();
  void BuildRecentFileMenu();
  void PushRecentFile(const QString& Path);
  void OpenRecentLibrary(QAction* Sender);
  const RecentLibraries& RecentFiles() const { return recentFiles_; }

  // Display layout n (0 to 6) of the options; any other number leaves the layout as it is.
  void ApplyLayout(int n);

  void ShowFirstEntries();
  void RefreshLibraryCommands();

  // Constants.
  void Btn_DefClick();
  void Btn_AendernClick();
  void Btn_Var_LoeschenClick();
  void Lb_VariableClick();
  void Lb_VariableDblClick();
  // Used by the variable dialog: a new constant (selected afterwards) or the selected one changed.
  void DefineConstant(const QString& name, const QString& value, const QString& text);
  void ChangeSelectedConstant(const QString& value, const QString& text);
  // Used by the designation dialog.
  void SetSelectedDesignation(const QString& text);

  // Formulas.
  void Btn_Def_FormelClick();
  void Btn_BearbeitenClick(QObject* Sender);
  void Lb_FormelClick();
  void Btn_Form_SpeichernClick();
  void Btn_Form_LoeschenClick();
  void Btn_Formel_TextClick();
  void Btn_BerechnenClick(QObject* Sender);

  // File, options, examples, print and help.
  void M_NeuClick();
  void ffnen1Click();
  void Speichernunter1Click();
  void Einstellungen1Click();
  void BeispieldateiPhysik1Click();
  void BeispieldateiMathematik1Click();
  void Formelausdrucken1Click();
  void Variablenausdrucken1Click();
  void Hilfe1Click();

  // The popup menus' items as they stand after opening them.
  void PopupMenu1Popup();
  void PopupMenu2Popup();

  QAction* Item(const QString& name) const { return items_.Find(name); }
  int SelectedConstant() const;
  int SelectedFormula() const;

  QGroupBox* GroupBox4 = nullptr;
  QGroupBox* GroupBox5 = nullptr;
  QGroupBox* Gb_Links = nullptr;
  QGroupBox* Gb_Rechts = nullptr;
  MaskEdit* Ed_Links = nullptr;
  QLabel* Lbl_Links = nullptr;
  QLineEdit* Ed_Formel = nullptr;
  QLineEdit* Ed_Erg = nullptr;
  QLineEdit* Edit1 = nullptr;
  QCheckBox* Chb_rad = nullptr;
  QLabel* Lbl_1 = nullptr;
  QLabel* Lbl_2 = nullptr;
  QLabel* Lbl_3 = nullptr;
  QLabel* Lbl_4 = nullptr;
  QLabel* Lbl_5 = nullptr;
  QListWidget* Lb_Formel = nullptr;
  QListWidget* Lb_Formel_Text = nullptr;
  QListWidget* Lb_Variable = nullptr;
  QListWidget* Lb_Wert = nullptr;
  QListWidget* Lb_Variable_Text = nullptr;
  QLabel* Lbl_Text_Unten = nullptr;
  QLabel* Lbl_Wert = nullptr;
  QLabel* Lbl_Text = nullptr;
  QPushButton* Btn_Def_Formel = nullptr;
  QPushButton* Btn_Bearbeiten = nullptr;
  QPushButton* Btn_Form_Loeschen = nullptr;
  QPushButton* Btn_Form_Speichern = nullptr;
  QPushButton* Btn_Formel_Text = nullptr;
  QPushButton* Btn_Def = nullptr;
  QPushButton* Btn_Aendern = nullptr;
  QPushButton* Btn_Var_Loeschen = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* Btn_Fertig = nullptr;
  QToolButton* Image3 = nullptr;
  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QMenu* File1 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QMenu* PopupMenu2 = nullptr;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, std::function<void()> run);
  QPushButton* AddButton(QWidget* parent, const QString& name, const QString& caption, std::function<void()> run);
  void FillLists();
  void RebuildRecentItems(bool separatorAlways);
  void SelectConstant(int index);
  void SelectFormula(int index);
  void ShowConstantLabels();
  void ShowDesignationLabel();
  void SetFormulaCommandsEnabled(bool enabled);
  void SetConstantCommandsEnabled(bool enabled);
  void SetCaptionFor(const QString& path);
  void UpdateScrollExtents();
  // Widens the value list for its widest value into the room its layout leaves free in the group (the text
  // list for its longest text where the values are hidden), and the formulas' text list for its longest
  // designation, the group growing with it.
  void FitValueList();
  void LoadExample(const FormulaLibraryData& example, const QString& file, const QString& name,
                   const QString& formula, QObject* sender);
  void ShowDialog(QWidget* dialog);
  void ShowConstantDialog();
  // Asks message 26 for an existing file; true when it may be written.
  bool MayOverwrite(const QString& path);
  bool WriteFormulaLibrary(const QString& Path);
  // SaveFormulaLibrary after a dialog or a question, when the answer changed the library.
  void SaveChangedLibrary(const FormulaLibraryData& before);

  FormulaLibraryData library_;
  int valueListWidth_ = 105;  // the value list's width in the chosen layout
  int designationListWidth_ = 103;  // the formulas' text list's and their group's widths in the chosen layout
  int formulaGroupWidth_ = 465;
  // The lists do not hold the open library FormulaLibraryFile: it could not be read.
  bool openLibraryUnread_ = false;
  RecentLibraries recentFiles_;
  NamedActions items_{this};
  QList<QAction*> recentItems_;  // behind the four fixed File items
  QAction* Beispiel_Physik = nullptr;
  QAction* Beispiel_Mathe = nullptr;
};

extern QPointer<TForm125> Form125;

}  // namespace kv
