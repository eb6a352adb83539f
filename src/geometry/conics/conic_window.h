// The frame shared by the conic section windows: six pages of conic (hyperbola, ellipse, parabola in
// explicit and parametric form) above one set of controls that reads as the equation of the active
// page, the orientation buttons of the parabola, the "Display" boxes with their line samples, the
// group of characteristic values and the button panel.
#pragma once

#include <QList>
#include <QString>
#include <array>

#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

class ConicWindowBase : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit ConicWindowBase(TopicWindowRow row, QWidget* parent = nullptr);
  ~ConicWindowBase() override;

  // The number of the active page's tab sheet (TabSheet1 … TabSheet6).
  int Sheet() const;
  void SetSheet(int sheet);
  // The checked orientation button Rb_Parab1 … Rb_Parab4 (1 when none).
  int Orientation() const;

  // Page switch: does nothing while the window is not shown.
  void PageControl1Change();
  // An orientation button: the equation of a parabola page follows it.
  void Rb_ParabClick();

  // The value label of that name (Lbl_Halb_a … Label47, Lbl_Punkt1, Lbl_Schnittp_1, …), or null.
  QLabel* ValueLabel(const QString& name) const;

  // "&Calculate" and "&Graph"; the examples run them too.
  virtual void Btn_BerechnenClick() = 0;
  virtual void Btn_GraphClick(QObject* Sender) = 0;
  // The button panel takes the focus when it can.
  void FocusButtonPanel();

  QTabWidget* PageControl1 = nullptr;
  std::array<QWidget*, 7> TabSheets{};  // by sheet number; [0] unused
  QGroupBox* GroupBox2 = nullptr;        // inputs
  QGroupBox* GroupBox3 = nullptr;        // characteristic values
  QGroupBox* GroupBox4 = nullptr;        // display
  MaskEdit* Ed_A = nullptr;
  MaskEdit* Ed_B = nullptr;
  MaskEdit* Ed_Zahl = nullptr;
  QLabel* Lbl_X = nullptr;
  QLabel* Lbl_Y = nullptr;
  QLabel* Lbl_X2 = nullptr;
  QLabel* Lbl_Y2 = nullptr;
  QLabel* Lbl_Add = nullptr;
  QLabel* Lbl_Gleich = nullptr;
  QLabel* Image4 = nullptr;   // fraction bars
  QLabel* Image16 = nullptr;
  std::array<QRadioButton*, 5> Rb_Parab{};  // [1] … [4]
  QLabel* Lbl_Darstell = nullptr;
  QLabel* Image1 = nullptr;  // line samples: the conic, the straight line, the asymptotes
  QLabel* Image2 = nullptr;
  QLabel* Image3 = nullptr;
  QLabel* Image5 = nullptr;
  QLabel* Image6 = nullptr;
  QCheckBox* Chb_Asypmptoten = nullptr;
  QCheckBox* Chb_Gerade = nullptr;
  QCheckBox* Chb_Punkte = nullptr;
  QCheckBox* Chb_Werte = nullptr;
  QCheckBox* Chb_Tang = nullptr;
  QCheckBox* Chb_Norm = nullptr;
  QCheckBox* Chb_Ubereich = nullptr;
  QCheckBox* Chb_Sub = nullptr;
  QCheckBox* Chb_PunktText = nullptr;
  QFrame* Pan_Oben = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Berechnen = nullptr;

 protected:
  // The window's mode decides what the page shows: 0 with a straight line, 1 at an analysis position.
  virtual int Mode() const = 0;

  // The value labels the creation and the page switch empty; the first seven are the characteristic ones.
  virtual QStringList ClearedValueLabels() const;
  // The mask of the conic's fields on a page (Ed_A and Ed_B, Ed_Zahl).
  virtual QString ConicMask(int sheet, bool zahl) const;
  // Lays out the equation of the page for the checked orientation.
  virtual void LayoutEquation();
  // The orientation buttons a page shows.
  virtual QList<int> OrientationButtons(int sheet) const;
  // The page switch's masks and "0" texts of the conic's fields.
  virtual void ResetPageFields(int sheet);

  void StartState() override;
  void changeEvent(QEvent* event) override;

  // Builds the inputs group, the display group and the characteristic values; the window adds its own
  // groups with these three places.
  QHBoxLayout* TopRow() const { return topRow_; }
  QGridLayout* ResultGrid() const { return resultGrid_; }
  QHBoxLayout* ResultRow() const { return resultRow_; }
  QGridLayout* EquationGrid() const { return equation_; }
  // Sets the rows of the equation; widgets of the equation not named are hidden.
  void SetEquation(const QList<QList<QWidget*>>& rows);
  // The same with cells that may span columns.
  struct EquationCell {
    QWidget* widget = nullptr;
    int row = 0, column = 0, columnSpan = 1;
    Qt::Alignment alignment = {};
  };
  void SetEquationCells(const QList<EquationCell>& cells);
  // Widgets of the window's own that take part in the equation.
  void AddEquationWidgets(const QList<QWidget*>& widgets) { equationWidgets_ += widgets; }
  // The name label beside a value label (the caption in front of it).
  QLabel* NameLabel(const QString& name) const;
  QLabel* NewValueLabel(const QString& name, const QString& caption, const QString& nameLabel, int row, int column);
  // Steps of the page switch that only lay out (also at creation).
  void LayoutPage();

  QList<MaskEdit*> ConicFields() const { return {Ed_A, Ed_B, Ed_Zahl}; }

 private:
  void BuildControls();

  QHBoxLayout* topRow_ = nullptr;
  QHBoxLayout* resultRow_ = nullptr;
  QGridLayout* resultGrid_ = nullptr;
  QGridLayout* equation_ = nullptr;
  QList<QWidget*> equationWidgets_;
};

}  // namespace kv
