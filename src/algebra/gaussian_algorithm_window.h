// The window "Gaussian algorithm": a real system of order 2 to 8 whose elimination is recorded step
// by step.
#pragma once

#include <QPointer>

#include "algebra/equation_grid.h"

class QSpinBox;

namespace kv {

class TForm234 : public EquationGridWindow {
  Q_OBJECT

 public:
  explicit TForm234(QWidget* parent = nullptr);
  ~TForm234() override;
  void FormCreate();

  void Calculate() override;
  void RunExample(int number) override;
  QString PrintOrderLine() const override;
  QString PrintTitle() const override { return QStringLiteral("LINEAR SET OF EQUATIONS"); }
  QString ResultsCaption() const override { return QStringLiteral("Gaussian algorithm"); }
  bool PrintFits() const override { return true; }
  void OrderChanged(int value);

  QSpinBox* Sp_Anz_Unbekannt = nullptr;

 protected:
  int ValueRows() const override;
  int ValueCols() const override;
  QPair<int, int> FileCounts() const override;
  void ApplyFileCounts(const EquationFileContents& contents) override;
};

extern QPointer<TForm234> Form234;

}  // namespace kv
