// The window "Overdetermined linear set of equations": the least-squares solution of m equations in
// k unknowns (2 <= k <= m <= 20) through the normal equations.
#pragma once

#include <QPointer>

#include "algebra/equation_grid.h"

class QSpinBox;

namespace kv {

class TForm232 : public EquationGridWindow {
  Q_OBJECT

 public:
  explicit TForm232(QWidget* parent = nullptr);
  void FormCreate();

  void Calculate() override;
  void RunExample(int number) override;
  QString PrintOrderLine() const override;
  QString PrintTitle() const override { return QStringLiteral("OVERDETERMINED LINEAR SET OF EQUATIONS"); }
  QString PrintRelation() const override { return QStringLiteral(" ~ "); }
  QString ResultsCaption() const override {
    return QStringLiteral("Results - Overdetermined linear set of equations");
  }
  bool PrintFits() const override;
  void UnknownsChanged(int value);
  void EquationsChanged(int value);

  QSpinBox* Sp_Anz_Links = nullptr;   // unknowns
  QSpinBox* Sp_Anz_Rechts = nullptr;  // equations

 protected:
  int ValueRows() const override;
  int ValueCols() const override;
  QPair<int, int> FileCounts() const override;
  void ApplyFileCounts(const EquationFileContents& contents) override;
  EquationFileLimits FileLimits() const override;

 private:
  void SetCounts(int unknowns, int equations);
};

extern QPointer<TForm232> Form232;

}  // namespace kv
