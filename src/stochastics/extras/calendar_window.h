// The window "Calendar": a month calendar, the days between two dates and the time between two times
// of day.
#pragma once

#include <QPointer>

#include "frames/foot_row_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kCalendarHelp = 8100;

class TForm229 : public FootRowFrame {
  Q_OBJECT

 public:
  explicit TForm229(QWidget* parent = nullptr);
  ~TForm229() override;

  void Btn_BerechnenClick();

  QCalendarWidget* MonthCalendar1 = nullptr;
  MaskEdit* Ed_Datum_Von = nullptr;
  MaskEdit* Ed_Datum_Bis = nullptr;
  QTimeEdit* DateTimePicker3 = nullptr;
  QTimeEdit* DateTimePicker4 = nullptr;
  QLabel* Lbl_Tage = nullptr;
  QLabel* Lbl_Zeit1 = nullptr;
  QLabel* Lbl_Zeit2 = nullptr;
  QLabel* Lbl_Zeit3 = nullptr;
  QPushButton* Btn_Berechnen = nullptr;

 protected:
  void StartState() override;
};

extern QPointer<TForm229> Form229;

}  // namespace kv
