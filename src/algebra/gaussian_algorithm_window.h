// The window "Gaussian algorithm": a real system of order 2 to 8 whose elimination is recorded step
// by step.
#pragma once

#include <QPointer>

#include "algebra/square_system_window.h"

namespace kv {

class TForm234 : public SquareSystemWindow {
  Q_OBJECT

 public:
  explicit TForm234(QWidget* parent = nullptr);
  ~TForm234() override;
  void FormCreate();

  void Calculate() override;
  void RunExample(int number) override;
  QString PrintTitle() const override { return QStringLiteral("LINEAR SET OF EQUATIONS"); }
  QString ResultsCaption() const override { return QStringLiteral("Gaussian algorithm"); }
  bool PrintFits() const override { return true; }

 protected:
  int SystemOrder() const override;
  void KeepOrder(int order) override;
};

extern QPointer<TForm234> Form234;

}  // namespace kv
