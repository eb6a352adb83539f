// The window "Diagrams" (and "Pie diagram"): the table of values with its row and column names that
// the chart windows show.
#pragma once

#include <QPointer>
#include <optional>
#include <utility>

#include "frames/number_window_frame.h"
#include "platform/widget_declarations.h"
#include "tools/diagrams/chart_view.h"

namespace kv {

class TForm134 : public NumberWindowFrame {
  Q_OBJECT

 public:
  explicit TForm134(QWidget* parent = nullptr);

  bool PieMode() const { return pie_; }
  void Ed_ZeileExit();
  void Btn_LoeschenClick();
  // Reads the table and opens the chart window of this kind.
  void Button3Click(SeriesKind kind);
  void M_Bsp_TorteClick(SeriesKind kind);

  StringGrid* Stringgrid1 = nullptr;  // values
  QLabel* Lbl_EmptyCell = nullptr;  // says that an empty value cell counts as 0
  StringGrid* StringGrid2 = nullptr;  // names of the table rows
  StringGrid* StringGrid3 = nullptr;  // names of the table columns
  MaskEdit* Ed_Zeile = nullptr;
  MaskEdit* Ed_Spalte = nullptr;
  QLabel* Lbl_Zeile = nullptr;
  QLabel* Lbl_Spalte = nullptr;
  QGroupBox* GroupBox1 = nullptr;  // "Columns designation"
  QGroupBox* GroupBox4 = nullptr;  // "Display"
  QGroupBox* GroupBox3 = nullptr;  // "Row designation" / "Designation"
  QPushButton* Button3 = nullptr;  // "&Pie"
  QPushButton* Btn_Loeschen = nullptr;
  QPushButton* Btn_Fertig = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The "Rows:" and "Columns:" counts; nothing after a field's refusal.
  std::optional<std::pair<int, int>> ReadCounts();
  void AlignValues();
  void SizeGrids(int rows, int columns);
  // The cells of the table that hold something (a value that is not zero, a designation), each named by
  // its grid and place.
  QStringList TableEntries() const;

  bool pie_ = false;
  QString lastRows_ = QStringLiteral("5");
  QString lastColumns_ = QStringLiteral("5");
  bool readingCounts_ = false;  // Ed_ZeileExit is reading the count fields
  QStringList keptEntries_;     // what the start or the last example put into the table
};

extern QPointer<TForm134> Form134;

}  // namespace kv
