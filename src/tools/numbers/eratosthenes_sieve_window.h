// The window "Sieve of Eratosthenes": the numbers 1 to 1,000,000, one section of 100 at a time, with
// the primes white and the other numbers crossed out.
#pragma once

#include <QImage>
#include <QPointer>
#include <QStringList>

#include "frames/number_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

class TForm231 : public NumberWindowFrame {
  Q_OBJECT

 public:
  explicit TForm231(QWidget* parent = nullptr);

  void FormCreate();
  // Draws section s into the section picture and shows it.
  void DrawSection(int section);

  const QImage& SectionBitmap() const { return bitmap_; }
  // What each cell of the drawn section shows, row by row (empty for the cross of 1).
  const QStringList& CellTexts() const { return cellTexts_; }

  QScrollBar* ScrollBar1 = nullptr;
  QCheckBox* Chb_Teiler = nullptr;
  QLabel* Lbl_Scroll = nullptr;
  QLabel* Lbl_Anz = nullptr;
  QFrame* Panel1 = nullptr;
  QWidget* PaintBox1 = nullptr;
  QPushButton* bsSkinButton1 = nullptr;

 private:
  QImage bitmap_;
  QStringList cellTexts_;
};

extern QPointer<TForm231> Form231;

}  // namespace kv
