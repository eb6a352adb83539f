// The dialogs in which the user types the coordinates of a demonstration's points: rows of two masked
// fields, rows the running figure does not use hidden, fixed coordinates written and locked at opening,
// and an OK that stores the points only when every field is a number and the figure accepts them.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "platform/widget_declarations.h"

namespace kv {

// The texts (without blanks) and numbers of the fields as OK reads them; index 1 .. rows.
struct TypedPoints {
  std::array<QString, 21> xText, yText;
  std::array<double, 21> x{}, y{};
  // Both texts of p equal those of q.
  bool Same(int p, int q) const { return xText[p] == xText[q] && yText[p] == yText[q]; }
};

struct FixedCoordinate {
  int point;
  bool y;
  double value;
};

// How a dialog serves one panel: found by the panel's class while it is open.
struct PointDialogPanel {
  QString panelClass;
  std::function<int(const QWidget* panel)> rows;                       // rows shown
  QStringList labels;                                                  // captions of rows 1 ..; the rest keep theirs
  std::function<QList<FixedCoordinate>(const QWidget* panel)> fixed;   // may be empty
  // The point whose input is refused (its first field gets the focus), 0 when accepted; may be empty.
  std::function<int(const QWidget* panel, const TypedPoints& points)> refuse;
  QString firstRowMask;  // empty: the dialog's mask
  int twoRowHeight = 0;  // 0: the size table's
  // Captions that depend on the panel's state; when set they replace `labels`.
  std::function<QStringList(const QWidget* panel)> labelsFor;
  // Rows (1 ..) whose two fields are locked; may be empty.
  std::function<QList<int>(const QWidget* panel)> lockedRows;
  // Each row is a range "lower <= x <= upper": its fields hold the x of points 2k - 1 and 2k, and the
  // y of every point the dialog covers is 0.
  bool ranges = false;
};

class PointCoordinateDialog : public QDialog {
 public:
  PointCoordinateDialog(const QString& windowClass, int rowCount, const QList<PointDialogPanel>& panels);

  // Adapts the dialog to the open panel: fixed values, masks, texts, rows, labels; the button panel
  // takes the focus. Runs each time the dialog is shown.
  void Prepare();
  void BtnOKClick();

  QList<QLabel*> RowLabels;
  QList<MaskEdit*> XFields, YFields;
  QList<QLabel*> Separators;
  QFrame* Bevel1 = nullptr;
  QWidget* ButtonPanel = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* Btn_Abbruch = nullptr;

  // The panel served now and its row; null when none of the dialog's panels is open.
  const PointDialogPanel* Served(QWidget** panel = nullptr) const;
  int VisibleRows() const { return visibleRows_; }

 protected:
  // The frame's and the window's height with `rows` rows shown; the default is the four-row table.
  struct RowsHeight {
    int frame, window;
  };
  virtual RowsHeight RowsHeights(int rows) const;
  // Enter in the y field of the last row shown goes back to the first field.
  bool wrapAtLastRow = false;

  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

 private:
  void ShowRows(int rows);
  // The fields as pairs of coordinates, or as the lower and upper ends of ranges.
  void PlaceFields(bool ranges);
  QList<MaskEdit*> AllFields() const;

  QString windowClass_;
  int rowCount_;
  QList<PointDialogPanel> panels_;
  int visibleRows_ = 0;
  QStringList openedTexts_;       // field texts as opened, in reading order
  QList<double> openedValues_;    // the point values behind them
};

}  // namespace kv
