// The frame of the windows that solve differential equations row by row (first order, second order,
// sets of equations): the options, results and display boxes, the buttons, the formula and example
// menus, the calculation filling the result list and the hand-over of the curves to the graph window;
// and the boxes, fields and formula pop-up the direction field window shares with them.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <functional>

#include "algebra/differential/runge_kutta.h"  // DEResult, Extended
#include "core/topic_forms.h"                  // FormLookup
#include "core/window_keys.h"
#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

class DERowList;

// ---- Controls of the family ------------------------------------------------------------------------

QGroupBox* NewDEBox(QWidget* parent, const char* name, const char* caption);
MaskEdit* NewDEField(QWidget* parent, const QString& name);
// The box "Groupbox1" of dy = f(x,y) put across the top row of `top`; its formula field Ed_Formel.
QLineEdit* AddSlopeEquationBox(QWidget* panel, QGridLayout* top);
// The pop-up menu Pop_Speichern with the window's "Save formula" and "Get formula" items.
QMenu* NewFormulaPopup(TopicWindowFrame* window);
// A right click into `edit` opens `popup`; `opening` runs first when given.
void AttachFormulaPopup(QLineEdit* edit, QMenu* popup, std::function<void()> opening = {});

// ---- The frame -------------------------------------------------------------------------------------

struct DEWindowRow {
  WindowKey window{};
  QString caption;
  int section = 0;  // entry of SectionStyles
  int helpContext = 0;
  quint8 printMode = 0;
  QStringList layoutNames;
  QString stepsCaption;  // the label before the step count
  QStringList headings;  // the columns of the result list
  QStringList curves;    // the captions beside the line-style samples Image1, Image2, …
  QString formulaMenu;   // the caption of the formula menu
  QString formulaFile;   // where "Save formula" appends, below the program folder: "Files/fordgl.fdd"
  QString from, to, steps;  // the range and count at the start
  int markedExample = 2;    // the graphical example that marks its range
  bool pointLimit = false;  // Calculate refuses more than kMaxDEPoints points
  QString graphEquation;    // when set, Graph refuses a blank first formula naming this equation
  std::function<void()> graphSet;      // after the shared hand-over state is set
  std::function<void()> graphRestore;  // after the graph window has closed
};

class DEWindowFrame : public TopicWindowFrame {
  Q_OBJECT

 public:
  DEWindowFrame(DEWindowRow row, QWidget* parent);

  // Calculate: false when a check refused the input (nothing computed).
  bool Btn_BerechnenClick();
  // Graph; `calculated` when a graphical example has calculated already.
  void Btn_GraphClick(bool calculated = false);
  virtual void Formelspeichern1Click() = 0;
  virtual void NumericExample(int number) = 0;
  void GraphicalExample(int number, QObject* sender);

  bool CalculationOk() const { return calculationOk_; }
  // How often a long row interval shows its progress and lets a key stop it (tests set 0).
  static inline int ProgressPollMs = 200;

  QFrame* Pan_Oben = nullptr;
  MaskEdit* Ed_Von_Anz = nullptr;
  MaskEdit* Ed_Bis_Anz = nullptr;
  MaskEdit* Ed_Anz = nullptr;
  QListWidget* Lb_Ausgabe = nullptr;
  QCheckBox* Chb_Bereich = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* Btn_Abbruch = nullptr;  // shown while a calculation runs

 protected:
  // The grid of Pan_Oben: the window puts its equations across row 0 and its initial values at (1, 0).
  QGridLayout* TopGrid() const { return top_; }
  // After the window's boxes: the options, the results, the display and the buttons.
  void BuildLowerPart();
  // The window's range-masked fields in its order, and the formula field Enter leads to from the count.
  void SetUpFields(const QList<MaskEdit*>& numbers, QLineEdit* firstFormula);
  void BuildMenus();
  QMenu* FormulaPopup() const { return popup_; }
  // A worked example: the window's `fill` of formulas and initial values between the shared steps.
  void ShowExample(const std::function<void()>& fill, const char* from, const char* to, const char* steps);
  // "Save formula": the formula appended to the window's formula file, or, when `checked` is false (the
  // check showed its message), the calculation marked as not done.
  void SaveFormula(bool checked, const QString& formula);

  // The checks of Calculate: the number of equations, or 0 when refused (its message shown).
  virtual int CheckedEquations() = 0;
  // Solves with the window's formulas and `starts`, the values of its initial value fields in the order
  // SetUpFields got them; before each point `step` (false: stop), inside a long row interval `poll`.
  virtual DEResult Solve(int equations, Extended a, Extended b, int n, const QList<Extended>& starts,
                         DERowList& rows, const std::function<bool()>& step, const DEPoll& poll) = 0;

  void StartState() override;
  bool EscapeCloses() const override { return !CalculationRunning(); }

  bool calculationOk_ = false;

 private:
  DEWindowRow de_;
  QGridLayout* top_ = nullptr;
  QList<MaskEdit*> numberFields_;
  QLineEdit* firstFormula_ = nullptr;
  QMenu* popup_ = nullptr;
  QStringList keptValues_;  // what the start or the last example put into the fields

  // What the fields of the top panel hold: a number field's value (blank for an emptied one or a 0),
  // a formula's text.
  QStringList FieldValues() const;
  // Before an example replaces typed equations or values: the question, true for "Yes" or nothing typed.
  bool MayReplaceTypedValues();
};

}  // namespace kv
