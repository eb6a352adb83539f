// The dialog "Formula library": picks a saved formula for the formula field of the window that opened
// it, deletes saved formulas and shows or installs the example formula library.
#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/named_actions.h"
#include "platform/widget_declarations.h"
#include "plotting/formula_picker.h"

namespace kv {

inline constexpr int kFormulaLibraryPrintMode = 56;
inline constexpr int kFormulaLibraryHelp = 1500;

class TForm113 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm113(QWidget* parent = nullptr);
  ~TForm113() override;

  void FormCreate();
  void FormActivate();
  void Btn_UebernehmenClick();
  void Btn_ZurueckClick();
  void Btn_Form_LoeschenClick();
  void Lb_FormelnDblClick();
  void BspBib_LadenClick();
  void BspBib_SpeichernClick();
  void Drucken1Click();
  void InZwischenablagekopieren1Click();
  void Fensterausdrucken1Click();
  void Hilfe1Click();

  QAction* Item(const QString& name) const;
  // The caller's mode as the dialog found it at creation; none without a caller.
  const std::optional<FormulaPickerMode>& Mode() const { return mode_; }

  QString FirstFormula, SecondFormula;
  QListWidget* Lb_Formeln = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Lbl_Anz = nullptr;
  QGroupBox* Gb_Auswahl1 = nullptr;
  QGroupBox* Gb_Auswahl2 = nullptr;
  QRadioButton* Rb_Links = nullptr;
  QRadioButton* Rb_Rechts = nullptr;
  QPushButton* Btn_Form_Loeschen = nullptr;
  QPushButton* Btn_Zurueck = nullptr;
  QPushButton* Btn_Uebernehmen = nullptr;
  QPushButton* Btn_Fertig = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void BuildControls();
  void ShowCount();
  void SetListButtons(bool enabled);
  void FillFromExamples();
  QLineEdit* Target() const;

  std::optional<FormulaPickerMode> mode_;
  NamedActions items_{this};
};

extern QPointer<TForm113> Form113;

// Registers the dialog with the function windows' "Get formula" commands and its print mode 56.
void RegisterFormulaPicker();

}  // namespace kv
