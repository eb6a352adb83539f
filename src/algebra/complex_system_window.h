// The window "Complex set of equations": n linear equations in n complex unknowns (n from 2 to 10),
// each number typed as a real and an imaginary row.
#pragma once

#include <QPointer>

#include "algebra/square_system_window.h"
#include "core/number_text.h"

namespace kv {

class TForm202 : public SquareSystemWindow {
  Q_OBJECT

 public:
  explicit TForm202(QWidget* parent = nullptr);
  void FormCreate();

  void Calculate() override;
  void RunExample(int number) override;
  QString PrintTitle() const override { return QStringLiteral("COMPLEX SET OF EQUATIONS"); }
  QString ResultsCaption() const override { return QStringLiteral("Results - Complex set of equations"); }
  bool PrintFits() const override { return order_ <= 8; }
  int Order() const { return order_; }

 protected:
  int SystemOrder() const override { return order_; }
  void KeepOrder(int order) override { order_ = order; }
  int ValueRows() const override { return 2 * order_; }
  QString ColumnHeader(int col) const override { return IntegerText(col); }
  QString RowHeader(int row) const override;

 private:
  int order_ = 3;
};

extern QPointer<TForm202> Form202;

}  // namespace kv
