// The window "Theorem of intersecting lines": the figure of three rays from S crossed by two
// parallels, and fifteen segment fields of which the user fills two to get a third.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

#include "frames/number_window_frame.h"
#include "platform/widget_declarations.h"
#include "tools/school/intersecting_lines.h"

namespace kv {

// The figure: S at the left, three rays, two steep parallels, black lines and red point labels.
class IntersectingLinesFigure : public QWidget {
  Q_OBJECT

 public:
  explicit IntersectingLinesFigure(QWidget* parent);
  // The picture as drawn (150 x 150 pixels).
  static QImage Render();

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class TForm95 : public NumberWindowFrame {
  Q_OBJECT

 public:
  explicit TForm95(QWidget* parent = nullptr);

  void FormCreate();
  void Btn_BerechnenClick();
  void Btn_LoeschenClick();
  void Beispiell11Click();
  void Beispiel21Click();

  MaskEdit* Field(Segment s) const { return fields_[size_t(s)]; }
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* Btn_Loeschen = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QList<MaskEdit*> AllFields() const;
  void RunExample(Segment first, const char* a, Segment second, const char* b);
  std::array<MaskEdit*, kSegmentCount> fields_{};
};

extern QPointer<TForm95> Form95;

}  // namespace kv
