// The window "Value tables": values of f(x) with an approximate derivative, of parametric and polar
// curves and of fifteen special functions over a range, saved as a text file, printed and plotted.
#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>
#include <array>
#include <functional>

#include "core/named_actions.h"
#include "platform/widget_declarations.h"
#include "plotting/function_building_windows.h"
#include "plotting/plot_window_frame.h"

namespace kv {

// The columns of the last calculation: x (k, w), the value and the second value (f'(x); y of a curve).
extern QStringList TableXTexts;
extern QStringList TableValueTexts;
extern QStringList TableSecondTexts;

inline constexpr int kValueTablePrintMode = 5;
inline constexpr int kValueTableHelp = 2840;

class TForm67 : public PlotWindowFrame {
  Q_OBJECT

 public:
  explicit TForm67(QWidget* parent = nullptr);
  ~TForm67() override;

  void FormCreate();
  void FormActivate();

  void Btn_OkClick();
  void Btn_GraphClick();
  void Btn_FertigClick();
  void Beenden1Click();
  void Btn_Form_SpeichernClick(QObject* Sender);
  void PopupMenu1Popup();
  void Formelholen2Click();
  void Beispiell11Click();
  void Beispiel21Click();
  void BeispielFunktioninPolarform1Click();
  void SpezielleFunktionen1Click();
  void Speichern1Click();
  void Drucken1Click();
  void PageControl1Change();
  void Cbb_SonderfktChange();
  void Ed_NExit();
  // A multiple of pi into the range field of tabs 2 and 3 that has the focus.
  void NPi2Click(QObject* Sender);

  // Enables the items of windows of later modules once they are registered.
  void RefreshLaterItems();

  bool Calculating() const { return calculating_; }
  bool AbortRequested() const { return abortRequested_; }
  int ActivePage() const;  // 0 f(x), 1 parametric, 2 polar, 3 special functions
  void SetActivePage(int page);
  MaskEdit* NumberEdit(const QString& name) const;

  QTabWidget* PageControl1 = nullptr;
  QLineEdit* Ed_Formel = nullptr;
  QLineEdit* Ed_Formel_X = nullptr;
  QLineEdit* Ed_Formel_Y = nullptr;
  QLineEdit* Ed_Formel_Polar = nullptr;
  QRadioButton* Rb_X = nullptr;
  QRadioButton* Rb_Y = nullptr;
  QCheckBox* Chb_Funktion = nullptr;
  QCheckBox* Chb_Ableit_1 = nullptr;
  std::array<QComboBox*, 4> stepLists_{};  // Cb_Schrittweite, Cbb_Param, Cbb_Polar, Cbb_Sonder
  QComboBox* Cbb_Sonderfkt = nullptr;
  MaskEdit* Ed_N = nullptr;
  QLabel* Lbl_N = nullptr;
  std::array<QListWidget*, 4> lists_{};  // Lb_Werte, Lb_Werte_Param, Lb_Werte_Polar, Lb_Sonderfkt
  QPushButton* Btn_Berechnen = nullptr;
  QFrame* Pan_Unten = nullptr;
  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QMenu* PopupPi = nullptr;

 protected:
  bool CommandsWait() const override { return calculating_; }
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  // The range of a tab read from its fields; false after the conversion message.
  bool ReadRange(MaskEdit* from, MaskEdit* to, QComboBox* stepList, long double& a, long double& b, long double& step);
  // The row loop of tabs 0 to 2: `row` computes row i into the text lists and gives its list row (empty:
  // none). False when the loop was aborted.
  bool RunRows(QListWidget* list, long long count, const std::function<QString(long long i)>& row);
  void CalculateFunction();
  void CalculateParametric();
  void CalculatePolar();
  void CalculateSpecial();
  void FillStepLists();
  void SetStep(QComboBox* list, int index);
  void FocusPanel(QWidget* panel);
  // The examples of the curve pages: the range fields `from` and `to` from -π to π with step 1, then the
  // table.
  void RunCurveExample(int page, const char* from, const char* to);

  bool calculating_ = false;
  bool abortRequested_ = false;
  bool withDerivative_ = false;
  bool closeAfterCalculation_ = false;
  int shownPage_ = 0;
  QList<MaskEdit*> rangeEdits_;  // the eight range fields
  QPointer<MaskEdit> piTarget_;  // the field whose pop-up menu opened
};

extern QPointer<TForm67> Form67;

// Registers the window with the graph window and the formula picker, and its print mode 5.
void RegisterValueTableWindow();

}  // namespace kv
