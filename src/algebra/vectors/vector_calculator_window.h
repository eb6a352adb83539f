// The vector calculators of the vector algebra menu: two or three vectors in space typed into columns
// of number fields, "&Calculate", result labels that appear with the first calculation, two worked
// examples, print sheet, clipboard and window printout, help.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "algebra/vectors/vector_products.h"
#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"
#include "reports/vector_sheets.h"

namespace kv {

// The mask of every vector field: a digit or sign, six more digits, three decimals.
inline constexpr char kVectorFieldMask[] = "#999999,999;1; ";

// What a calculation reads: the vectors in column order and the two factors (1 where none).
struct VectorInputs {
  std::array<Vector3, 3> v{};
  double lambda1 = 1;
  double lambda2 = 1;
};

// One result of a calculator: its label, the text in front of it and the text behind it.
struct VectorResultRow {
  QString label;
  QString before;
  QString after;
};

struct VectorCalculatorRow {
  TopicWindowRow frame;
  QStringList heads;        // the names of the columns: "a", "b" (and "c")
  bool factors = false;     // λ1 (Ed_7) before the first vector, λ2 (Ed_8) before the second
  QList<VectorResultRow> results;
  QString resultsCaption;   // the box of the results
  bool alignBeforeReading = true;
  bool selectFirstOnActivation = false;
  // The texts of the examples, in field order: the vectors, then λ1 and λ2 where the window has them.
  std::array<QStringList, 2> examples;
  // The result texts in the order of `results`; a null text hides its label.
  std::function<QStringList(const VectorInputs&)> compute;
};

struct WindowKey;

// A calculator's row with what the five share: the window's names, caption and help, the caption with a
// leading blank as status text written at activation, the print sheet `printMode` as report 2, and the
// layout names of Groupbox1 … Groupbox3 and the fields of `heads` (with λ1 and λ2 when `factors`).
VectorCalculatorRow NewVectorCalculatorRow(const WindowKey& window, const QString& caption, int helpContext,
                                           int printMode, const QStringList& heads, bool factors);
// The results x, y and z of one vector: Lbl_X<suffix>, Lbl_Y<suffix>, Lbl_Z<suffix>; `xBefore` in front of x.
QList<VectorResultRow> CoordinateResults(const QString& suffix = QString(),
                                         const QString& xBefore = QStringLiteral("x ="));

class VectorCalculatorWindow : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit VectorCalculatorWindow(VectorCalculatorRow row, QWidget* parent = nullptr);
  ~VectorCalculatorWindow() override;

  // The calculate handler of "&Calculate".
  void Calculate();
  void Beispiell11Click() { RunExample(0); }
  void Beispiel21Click() { RunExample(1); }

  MaskEdit* Field(int number) const;  // Ed_<number>; null when the window has none
  QLabel* Result(const QString& name) const;
  QList<MaskEdit*> InputFields() const { return inputs_; }  // in tab order
  // What the window's print sheet reads.
  VectorSheetFields SheetFields() const;

  QFrame* Pan_Oben = nullptr;
  QPushButton* Btn_Berechnen = nullptr;

 protected:
  void StartState() override;
  bool event(QEvent* event) override;

 private:
  void RunExample(int index);
  std::optional<VectorInputs> ReadInputs();

  VectorCalculatorRow calc_;
  QHash<int, MaskEdit*> fields_;
  QList<MaskEdit*> inputs_;
  QList<QLabel*> results_;
};

}  // namespace kv
