// The part the windows "Mathematical functions I" and "II" share: saved formula list, marks, field keys.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>

#include "core/named_actions.h"
#include "platform/widget_declarations.h"
#include "plotting/plot_window_frame.h"

namespace kv {

struct WindowKey;

class MathematicalFunctionsWindow : public PlotWindowFrame {
  Q_OBJECT

 public:
  // The number fields of the six marks' values: a mark's start and the end of a range (-1 none).
  using MarkFields = std::array<std::array<int, 2>, 6>;

  MathematicalFunctionsWindow(const WindowKey& window, const QString& caption, int helpContext,
                              QWidget* parent = nullptr);
  ~MathematicalFunctionsWindow() override;

  // The list's popup: "Use formula" and "Delete formula" with the list's entries; in the example library
  // mode no deleting.
  void Pop_LoeschenPopup();
  // Empties the list box and fills it from the example library.
  void FillSavedFormulaList();
  // "Example - &Load formula library" (the item "BspBib_Laden") shows the library in the list until it is
  // saved; "Example - &Load and save formula library" writes it over the saved file.
  void BspBib_LadenClick(QObject* Sender);

  quint8 ExampleLibraryMode() const { return exampleLibraryMode_; }

  QGroupBox* Rg_Auswahl = nullptr;
  QListWidget* Lb_Formeln = nullptr;
  std::array<QCheckBox*, 6> markBoxes_{};  // Chb_Ger1 to Chb_Ger6
  QList<MaskEdit*> numberEdits_;
  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QMenu* Pop_Speichern = nullptr;
  QMenu* Pop_Loeschen = nullptr;

 protected:
  // The formula fields in their order, the formula menu the example library mode disables, the choice
  // of a formula field, and the fields Enter walks from `from` (a ring).
  virtual QList<QLineEdit*> FormulaFields() const = 0;
  virtual QMenu* FormulaMenu() const = 0;
  virtual void SelectFormula(int index) = 0;
  virtual QList<QWidget*> FocusRing(QWidget* from) const = 0;
  // Shows or hides the group "Display" (`afterHiding`: shown again after it was hidden).
  virtual void ShowDisplayGroup(bool shown, bool afterHiding) = 0;

  // The list box "Lb_Formeln": a double click or its popup's "Use formula" runs `use`.
  QListWidget* NewFormulaListBox(QWidget* parent, std::function<void()> use);
  // A formula field in capitals with the save popup and the field keys.
  QLineEdit* NewFormulaField(QWidget* parent, const QString& name);

  // The popup "Pop_Loeschen" of the list with "Use formula" (`use`) and the delete item `deleteName`.
  void BuildListPopup(const QString& deleteName, std::function<void()> use, std::function<void()> remove);
  // The saved file's formulas into the list.
  void LoadSavedFormulaList();
  // The save popup on the formula fields, except in the example library mode.
  void SaveFormulaPopups();
  // Asks (message 10) and deletes the selected formula from the saved file and the list.
  void DeleteSelectedFormula();
  // The numbers of the checked marks' fields read into `numbers`; false after the message of the first
  // field that holds no number.
  bool ReadMarkNumbers(const MarkFields& fields, QList<std::optional<double>>& numbers) const;
  // The six marks (lines at x1, x2, the x range, lines at y1, y2, the y range) as the boxes check them.
  void HandOverMarks(const MarkFields& fields, const QList<std::optional<double>>& numbers) const;
  void MoveFocusOn(QWidget* from);
  // The fields masked with `mask`, each holding its value of `values` or 0, aligned.
  static void FillNumberFields(const QList<MaskEdit*>& fields, const QString& mask,
                               const QList<QPair<QString, QString>>& values = {});
  // "Show/Hide form range "Display"": `shown` flipped and shown, with `store` written to Global.ini
  // [section] All; hiding unchecks the marks.
  void FlipDisplayGroup(bool& shown, const char* section, bool store);
  void FocusTopPanel();

  bool eventFilter(QObject* watched, QEvent* event) override;

  quint8 exampleLibraryMode_ = 0;
  QList<QAction*> saveItems_;  // the three items of the formula menu, then the three of Pop_Speichern

 private:
  QAction* popUse_ = nullptr;
  QAction* popSeparator_ = nullptr;
  QAction* popDelete_ = nullptr;
};

}  // namespace kv
