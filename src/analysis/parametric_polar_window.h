// The window "Functions in parametric and polar form": a curve x = f(k), y = f(k) or r = f(w) with its
// range and display options, drawn with its first derivative in the graph window, and the saved
// formulas of the current form.
#pragma once

#include <QPointer>
#include <QString>

#include "frames/formula_letters.h"
#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kCurveFormsSection = 2;
inline constexpr int kCurveFormsHelp = 2300;
inline constexpr int kCurveFormsPrintMode = 2;

// What a save command does with the letters of the formula.
enum class CurveSaveTarget { Current, Explicit, Other };

class TForm20 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm20(QWidget* parent = nullptr);
  ~TForm20() override;

  void FormActivate();
  void Btn_DarstellenClick();
  void Btn_Form_SpeichernClick(QObject* Sender);
  void Btn_Form_LoeschenClick();
  void Lb_Formeln_oldDblClick();
  void Formel1Click();
  void Pop_LoeschenPopup();
  void AlleFormeln1Click();
  void Rb_ParamClick();
  void Rb_PolarClick();
  void Rg_ParamClick();
  void RangeFieldLeft();
  void Chb_PunktLaufClick();
  void RunExample(int index, QObject* Sender);
  void Beispiel2Polarform1Click(QObject* Sender) { RunExample(4, Sender); }
  void BspBib_LadenClick(QObject* Sender);

  bool Parametric() const;
  // The letters the list of the current form leaves out.
  FormulaLetterTest CurrentListTest() const;
  bool ExampleLibraryShown() const { return exampleLibraryShown_; }

  QRadioButton* Rb_Param = nullptr;
  QRadioButton* Rb_Polar = nullptr;
  QLineEdit* Ed_X = nullptr;
  QLineEdit* Ed_Y = nullptr;
  QRadioButton* Rg_Param0 = nullptr;  // "f(k) = x ="
  QRadioButton* Rg_Param1 = nullptr;  // "f(k) = y ="
  QLineEdit* Ed_Polar = nullptr;
  MaskEdit* Ed_Von = nullptr;
  MaskEdit* Ed_Bis = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label5 = nullptr;
  QCheckBox* Chb_Funktion = nullptr;
  QCheckBox* Chb_Ableit = nullptr;
  QRadioButton* Rb_Grob = nullptr;
  QRadioButton* Rb_Mittel = nullptr;
  QRadioButton* Rb_Fein = nullptr;
  QRadioButton* Rb_Sehrfein = nullptr;
  QCheckBox* Chb_Beschrift = nullptr;
  QRadioButton* Rb_1 = nullptr;
  QRadioButton* Rb_2 = nullptr;
  QRadioButton* Rb_3 = nullptr;
  QCheckBox* Chb_Einzel = nullptr;
  MaskEdit* Ed_Einzel = nullptr;
  QCheckBox* Chb_PunktLauf = nullptr;
  QListWidget* Lb_Formeln = nullptr;
  QPushButton* Btn_Darstellen = nullptr;
  QMenu* Formel1 = nullptr;
  QMenu* Pop_Speichern = nullptr;
  QMenu* Pop_Loeschen = nullptr;

 protected:
  void StartState() override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void RefillList();
  void FormulaFieldEntered(QLineEdit* field);
  void ShowFormulaMessage(const QString& field, const QString& tail);
  bool CheckedFormula(const QString& text, const QString& letters) const;
  void SetRangeText(MaskEdit* field, double value);

  bool exampleLibraryShown_ = false;
  bool graphShown_ = false;  // its graph window is open
  QLineEdit* activeFormulaField_ = nullptr;
  QAction* popUse_ = nullptr;
  QAction* popSeparator_ = nullptr;
  QAction* popDelete_ = nullptr;
};

extern QPointer<TForm20> Form20;

// The letters of a formula of the current form turned for a save command.
QString CurveFormulaForSave(const QString& formula, bool parametric, CurveSaveTarget target);

// Registers the window with the graph window's tables, the value tables window, the listing of all
// formulae and the report window.
void RegisterCurveFormsWindow();

}  // namespace kv
