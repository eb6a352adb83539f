// The window "3D - Integrals of functions in explicit form" (or in parametric form): volumes of
// rotation, curve lengths, surface area and first moments of one or two functions, the saved formulas
// of its form and the "Function values" dialogs.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>

#include "frames/formula_letters.h"
#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kIntegralExplicitHelp = 5010;
inline constexpr int kIntegralParametricHelp = 5020;
inline constexpr int kIntegralResultsPrintMode = 84;
inline constexpr int kIntegralFormulasPrintMode = 92;

// The picture of the solid and the graphic examples live in a module of their own, which installs
// them here; until then "&Graph" and both example menus stay disabled.
class TForm90;
struct IntegralPictureCommands {
  std::function<void(TForm90& form)> graph;
  // Fills the two example menus of a window being created.
  std::function<void(TForm90& form, QMenu* examplesI, QMenu* examplesII)> examples;
};
void RegisterIntegralPictureCommands(IntegralPictureCommands commands);

// What the window runs each time its calculation lets messages through, before it does (a test presses
// a key there). Returns the hook it replaces.
using IntegralPollHook = std::function<void()>;
IntegralPollHook SetIntegralPollHook(IntegralPollHook hook);

class TForm90 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm90(QWidget* parent = nullptr);
  ~TForm90() override;

  // 1 explicit, 2 parametric: the form the window was created in.
  int Form() const { return form_; }
  bool Parametric() const { return form_ == 2; }
  bool Busy() const { return Busy_; }
  bool AbortRequested() const { return AbortRequested_; }
  // The letters the formula list of the current form leaves out.
  FormulaLetterTest ListTest() const;

  void FormActivate();
  void Btn_BerechnenClick();
  void Btn_GraphClick();
  void Beenden1Click();
  void SaveFormula(QAction* item);
  void DeleteFormula();
  void UseFormula();
  void AllFormulae();
  void FunctionValues(QAction* item);
  void PrintResults();
  void PrintFormulas();
  void Rb_XClick();
  void Rb_YClick();
  void FunctionChoiceClick();
  // An item of the example menus, found by its name through Item().
  QAction* AddExampleItem(QMenu* menu, const QString& name, const QString& caption, std::function<void()> run) {
    return AddItem(menu, name, caption, std::move(run));
  }
  // Item 0 or 1 of Rg_Auswahl.
  int SelectedField() const;
  void SelectField(int index);

  QLineEdit* Ed_Oben = nullptr;
  QLineEdit* Ed_Unten = nullptr;
  QGroupBox* Rg_Auswahl = nullptr;
  QRadioButton* Rg_Auswahl0 = nullptr;
  QRadioButton* Rg_Auswahl1 = nullptr;
  QLabel* Lbl_Von = nullptr;
  QLabel* Lbl_Bis = nullptr;
  MaskEdit* Ed_Von = nullptr;
  MaskEdit* Ed_Bis = nullptr;
  QScrollBar* Scr_Bar_Int = nullptr;
  QLabel* Lbl_Anz = nullptr;
  QListWidget* Lb_Ausgabe = nullptr;
  QListWidget* Lb_Formeln = nullptr;
  QLabel* Lbl_Bereich = nullptr;  // "Absolute coordinate range"
  MaskEdit* Ed_Y_Von_Rot_X = nullptr;
  QCheckBox* Chb_Intervall = nullptr;
  QLabel* Lbl_Intervall = nullptr;  // the parametric form's label in place of Chb_Intervall
  QLabel* Lbl_X_Bis = nullptr;
  MaskEdit* Ed_X_Von = nullptr;
  MaskEdit* Ed_X_Bis = nullptr;
  MaskEdit* Ed_Y_Von = nullptr;
  MaskEdit* Ed_Y_Bis = nullptr;
  QRadioButton* Rb_X = nullptr;
  QRadioButton* Rb_Y = nullptr;
  QGroupBox* Groupbox_Funktion = nullptr;  // "Display - Function"
  QRadioButton* Rb_1 = nullptr;
  QRadioButton* Rb_2 = nullptr;
  QRadioButton* Rb_3 = nullptr;
  QRadioButton* Rb_Grob = nullptr;
  QRadioButton* Rb_Mittel = nullptr;
  QRadioButton* Rb_Fein = nullptr;
  QRadioButton* Rb_SehrFein = nullptr;
  QCheckBox* Chb_Fuellen = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QMenu* Formel1 = nullptr;
  QMenu* M_Funktionswerte = nullptr;
  QMenu* Beispiele1 = nullptr;
  QMenu* BeispieleII1 = nullptr;
  QMenu* PopupPi = nullptr;
  QMenu* Pop_Speichern = nullptr;
  QMenu* bsSkinPopupMenu1 = nullptr;

  // Set around some graphic examples, and the number of the graphic example being shown.
  quint8 ForceScaleText = 0;
  quint8 LayoutVariant = 0;

 protected:
  void StartState() override;
  bool EscapeCloses() const override { return !Busy_; }
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  class KeyWatch;
  void BuildControls();
  void BuildMenus();
  void ApplyFormRow();
  void NumberFieldLeft(MaskEdit* field);
  bool FormulaOk(const QString& text) const;
  void KeyPressed();
  void SetBusyCursor();
  void RestoreCursor();
  bool Poll();
  void RefreshMenus();

  int form_ = 1;
  bool FirstActivation_ = true;
  bool Busy_ = false;
  bool AbortRequested_ = false;
  bool running_ = false;
  bool closeAfterRun_ = false;
  bool cursorSet_ = false;
};

extern QPointer<TForm90> Form90;

// Registers the window with the topic lookup, the listing of all formulae and the report window.
void RegisterIntegralWindow();

}  // namespace kv
