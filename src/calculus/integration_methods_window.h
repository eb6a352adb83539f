// The window "Integration methods": the rectangle, trapezoid and Simpson rules on one function with
// their relative errors and their figures in the graph window (page I), and two of the methods
// tabulated for 2 to 2000 steps (page II).
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "calculus/strip_sums.h"
#include "core/types.h"
#include "frames/calculus_window_frame.h"
#include "graph2d/demonstration_table.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kMethodsPrintMode1 = 103;
inline constexpr int kMethodsPrintMode2 = 104;
inline constexpr int kMethodsHelp = 2850;
inline constexpr int kMethodsSection = 49;
inline constexpr int kMethodsFillColour = 35;

// The step and value texts of the page II tables, one pair per method (in the order of TableMethod),
// each holding at most ten lines of the last calculation.
struct MethodTableTextLists {
  std::array<QStringList, 4> steps, values;
  void Clear();
};
extern MethodTableTextLists MethodTableTexts;

class TForm223 : public CalculusWindowFrame {
  Q_OBJECT

 public:
  explicit TForm223(QWidget* parent = nullptr);
  ~TForm223() override;

  void FormCreate();
  void Btn_BerechnenClick();
  void Btn_GraphClick(QObject* Sender);
  void Btn_Form_SpeichernClick(QObject* Sender);
  void Formelholen1Click();
  void AlleFormeln1Click();
  // Writes the results of the page shown: page I's function and result list, or page II's two tables.
  void Speichern1Click();
  void Verfahren11Click();
  void Verfahren12Click();
  void M_Beispiel3_GraphClick(QObject* Sender);
  void Beispiel1Variabel1Click();
  void M_Beispiel_NClick(QObject* Sender);
  void GraphLayout11Click(QObject* Sender) override;
  void Scr_StellenChange();
  void Chb_KontrolleClick();

  // Enables the items of windows and demonstrations of later modules once they are registered.
  void RefreshLaterItems();

  bool FirstPage() const;
  bool NotIntegrable() const { return notIntegrable_; }
  Extended ReferenceIntegral() const { return referenceIntegral_; }

  QTabWidget* Pagecontrol1 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet2 = nullptr;
  QLineEdit* Ed_Oben = nullptr;
  MaskEdit* Ed_Darst_Von = nullptr;
  MaskEdit* Ed_Darst_Bis = nullptr;
  QScrollBar* Scr_Stellen = nullptr;
  QLabel* Lbl_Anz2 = nullptr;
  QRadioButton* Rb_Rechteck = nullptr;
  QRadioButton* Rb_Trapez = nullptr;
  QRadioButton* Rb_Simpson = nullptr;
  QCheckBox* Chb_Kontrolle = nullptr;
  QRadioButton* Rb_Fix = nullptr;
  QRadioButton* Rb_Var = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;
  QListWidget* Lb_Ausgabe = nullptr;
  QLineEdit* Ed_Verfahren = nullptr;
  MaskEdit* Ed_Verfahren_Von = nullptr;
  MaskEdit* Ed_Verfahren_Bis = nullptr;
  QComboBox* Cbb_Links = nullptr;
  QComboBox* Cbb_Rechts = nullptr;
  QListWidget* Lb_Links = nullptr;
  QListWidget* Lb_Rechts = nullptr;
  QFrame* Pan_Unten = nullptr;

 protected:
  void Activated() override;
  void Closing() override;

 private:
  QWidget* BuildFirstPage();
  QWidget* BuildSecondPage();
  void BuildMenus();
  // A page's function and range, read and checked with the messages of a refusal.
  struct MethodInput {
    QString formula;
    double from;
    double to;
  };
  std::optional<MethodInput> ReadMethodInput(const QLineEdit* formula, MaskEdit* from, MaskEdit* to);
  void SaveFirstPage(const QString& name);
  void CalculateFirstPage();
  void CalculateSecondPage();
  // The Simpson run with 5000 steps: false when it was aborted or the function is not integrable
  // (the message shown).
  bool CheckRun(const QString& formula, double a, double b);
  void AppendMethodLines(const QString& formula, double a, double b);
  void FixedGraph();
  void GraphSecondPage();
  void SetMasks();
  void FocusLowerPanel();

  bool notIntegrable_ = false;
  Extended referenceIntegral_ = 0;
  IntegralState referenceState_ = IntegralState::Settled;
};

extern QPointer<TForm223> Form223;

// The graph window's rows of the window (topic, legend block 23), print modes 103 and 104, its
// formula picker row and its preset rows.
void RegisterMethodsWindow();

}  // namespace kv
