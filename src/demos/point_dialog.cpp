/*
 * Lets the user type point coordinates for whichever of the dialog's panels is open. Each showing
 * runs Prepare, which writes and locks the fixed coordinates, fills the fields from DemoPointX and
 * DemoPointY, and remembers the texts and values it put there. OK reads the fields into a
 * TypedPoints, asks the panel's refuse function, and only then writes the point arrays, recomputes
 * the pixel positions and closes. Fields are handled as one flat list, x before y in each row, so
 * field i belongs to row i / 2 and the remembered lists must keep that order.
 */
#include "demos/point_dialog.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "demos/demo_panel.h"
#include "demos/demo_points.h"
#include "graph2d/graph_commands.h"
#include "graph2d/graph_state.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/view_transform.h"
#include "platform/mask_edit.h"

namespace kv {

namespace {

constexpr int kWidth = 285;
constexpr int kRangeWidth = 355;
constexpr int kRangeRows = 5;  // the ranges take points 1 to 10
constexpr int kDesignHeight = 224;
constexpr int kBottomPanel = 55;
const QString kNumberMask = QStringLiteral("#99,999;1; ");

}  // namespace

// Builds all the rows once; later openings only move, lock, hide or relabel them. rowCount must be
// from 1 to 20, because row 1 is used without a test and the arrays of TypedPoints end at index
// 20.
PointCoordinateDialog::PointCoordinateDialog(const QString& windowClass, int rowCount,
                                             const QList<PointDialogPanel>& panels)
    : windowClass_(windowClass), rowCount_(rowCount), panels_(panels) {
  setObjectName(windowClass);
  setWindowTitle(QStringLiteral("Point coordinates"));
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameShape(QFrame::Box);
  Bevel1->setFrameShadow(QFrame::Sunken);
  static const char* const kSeparators[] = {"Label3", "Lbl_Sep3", "Lbl_Sep1", "Lbl_Sep2"};
  for (int k = 0; k < rowCount_; ++k) {
    const int y = 24 + 32 * k;
    auto* label = new QLabel(QStringLiteral("P%1:").arg(k + 1), this);
    label->setObjectName(QStringLiteral("Lbl_") + QChar(char16_t(u'A' + k)));
    label->setGeometry(16, y + 3, 30, 17);
    auto* x = new MaskEdit(this);
    x->setObjectName(QStringLiteral("Ed_P%1X").arg(k + 1));
    x->setGeometry(48, y, 85, 21);
    auto* separator = new QLabel(QStringLiteral(";"), this);
    separator->setObjectName(k < 4 ? QString::fromLatin1(kSeparators[k]) : QStringLiteral("Lbl_Sep%1").arg(k + 1));
    separator->setGeometry(148, y + 3, 8, 17);
    auto* yField = new MaskEdit(this);
    yField->setObjectName(QStringLiteral("Ed_P%1Y").arg(k + 1));
    yField->setGeometry(168, y, 85, 21);
    for (MaskEdit* field : {x, yField}) {
      field->installEventFilter(this);
      connect(field, &QLineEdit::editingFinished, this, [field] { AlignMaskEditTexts({field}); });
    }
    RowLabels << label;
    XFields << x;
    YFields << yField;
    Separators << separator;
  }
  for (int k = 0; k < rowCount_; ++k) setTabOrder(k ? YFields[k - 1] : static_cast<QWidget*>(XFields[0]), XFields[k]);
  for (int k = 0; k < rowCount_; ++k) setTabOrder(XFields[k], YFields[k]);
  ButtonPanel = new QWidget(this);
  ButtonPanel->setObjectName(QStringLiteral("Panel1"));
  ButtonPanel->setFocusPolicy(Qt::StrongFocus);
  BtnOK = new QPushButton(QStringLiteral("&Ok"), ButtonPanel);
  BtnOK->setObjectName(QStringLiteral("BtnOK"));
  BtnOK->setGeometry(19, 15, 110, 25);
  Btn_Abbruch = new QPushButton(QStringLiteral("&Cancel"), ButtonPanel);
  Btn_Abbruch->setObjectName(QStringLiteral("Btn_Abbruch"));
  Btn_Abbruch->setGeometry(155, 15, 110, 25);
  for (QPushButton* button : {BtnOK, Btn_Abbruch}) {
    // Without a default button QDialog has nothing to press on Enter, so Enter is left to move
    // between the fields.
    button->setAutoDefault(false);
    button->setDefault(false);
  }
  setTabOrder(YFields.last(), BtnOK);
  setTabOrder(BtnOK, Btn_Abbruch);
  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
  connect(Btn_Abbruch, &QPushButton::clicked, this, [this] { reject(); });
  // F1 opens the page of the figure whose points the dialog holds.
  SetFormHelpContext(this, HelpContextSource([] { return GraphHelpContext(); }));
  // During construction this reaches the base RowsHeights even if a subclass overrides it; Prepare
  // sizes the dialog again at each showing.
  ShowRows(rowCount_);
}

QList<MaskEdit*> PointCoordinateDialog::AllFields() const {
  QList<MaskEdit*> fields;
  for (int k = 0; k < rowCount_; ++k) fields << XFields[k] << YFields[k];
  return fields;
}

// The first entry of panels_ whose form is found wins, so list order decides when several are
// open. The returned pointer refers into panels_.
const PointDialogPanel* PointCoordinateDialog::Served(QWidget** panel) const {
  for (const PointDialogPanel& row : panels_) {
    if (QWidget* form = TopicForm(row.panelClass)) {
      if (panel) *panel = form;
      return &row;
    }
  }
  if (panel) *panel = nullptr;
  return nullptr;
}

PointCoordinateDialog::RowsHeight PointCoordinateDialog::RowsHeights(int rows) const {
  static const int kHeights[] = {165, 197, 223};
  // The table applies to one to three rows while at least one row is hidden. With rowCount_ 4,
  // showing 2 rows gives a frame of 17 + 64 = 81 and a window of 197, unless the panel sets its
  // own twoRowHeight.
  int height = rows < rowCount_ && rows <= 3 ? kHeights[rows - 1] : kDesignHeight;
  if (const PointDialogPanel* row = Served(); row && rows == 2 && row->twoRowHeight) height = row->twoRowHeight;
  return {17 + 32 * rows, height};
}

void PointCoordinateDialog::ShowRows(int rows) {
  visibleRows_ = std::clamp(rows, 1, rowCount_);
  for (int k = 0; k < rowCount_; ++k)
    SetControlsVisible(k < visibleRows_, {RowLabels[k], XFields[k], Separators[k], YFields[k]});
  const RowsHeight size = RowsHeights(visibleRows_);
  const int width = Served() && Served()->ranges ? kRangeWidth : kWidth;
  Bevel1->setGeometry(8, 8, width - 20, size.frame);
  setFixedSize(width, size.window);
  ButtonPanel->setGeometry(0, size.window - kBottomPanel, width, kBottomPanel);
}

// Sets every position in both cases, because the same dialog may serve a pair panel after a range
// panel. The second field ends at 168 + 85 = 253 for pairs but at 234 + 85 = 319 for ranges, hence
// the wider window there.
void PointCoordinateDialog::PlaceFields(bool ranges) {
  for (int k = 0; k < rowCount_; ++k) {
    const int y = 24 + 32 * k;
    RowLabels[k]->setGeometry(16, y + 3, ranges ? 70 : 30, 17);
    XFields[k]->setGeometry(ranges ? 88 : 48, y, 85, 21);
    Separators[k]->setGeometry(ranges ? 184 : 148, y + 3, ranges ? 48 : 8, 17);
    Separators[k]->setText(ranges ? QStringLiteral("<= x <= ") : QStringLiteral(";"));
    YFields[k]->setGeometry(ranges ? 234 : 168, y, 85, 21);
  }
  BtnOK->move(ranges ? 63 : 19, 15);
  Btn_Abbruch->move(ranges ? 188 : 155, 15);
}

void PointCoordinateDialog::Prepare() {
  QWidget* panel = nullptr;
  const PointDialogPanel* row = Served(&panel);
  const QList<MaskEdit*> fields = AllFields();
  // Locks from the previous opening are lifted first, since another panel or another state may be
  // served now.
  for (MaskEdit* field : fields) field->setEnabled(true);
  if (row && row->fixed) {
    // Fixed values enter the point arrays before the fields are filled, so the locked fields show
    // them; they stay there even if the user cancels.
    for (const FixedCoordinate& fixed : row->fixed(panel)) {
      if (fixed.point < 1 || fixed.point > rowCount_) continue;
      (fixed.y ? DemoPointY : DemoPointX)[fixed.point] = fixed.value;
      (fixed.y ? YFields : XFields)[fixed.point - 1]->setEnabled(false);
    }
  }
  if (row && row->lockedRows) {
    for (int locked : row->lockedRows(panel))
      if (locked >= 1 && locked <= rowCount_) {
        XFields[locked - 1]->setEnabled(false);
        YFields[locked - 1]->setEnabled(false);
      }
  }
  const bool ranges = row && row->ranges;
  PlaceFields(ranges);
  SetDecimalEditMasks(fields, kNumberMask);
  // Must follow the general call, which covers the first row too.
  if (row && !row->firstRowMask.isEmpty()) SetDecimalEditMasks({XFields[0], YFields[0]}, row->firstRowMask);
  if (ranges) {
    for (int p = 1; p <= 2 * kRangeRows; ++p) DemoPointY[size_t(p)] = 0;
  }
  openedValues_.clear();
  for (int k = 0; k < rowCount_; ++k) {
    // A range row takes two points: the third row (k = 2) shows the x of points 5 and 6. Rows past
    // the fifth add nothing to openedValues_.
    if (ranges && k >= kRangeRows) break;
    const double first = ranges ? DemoPointX[size_t(2 * k + 1)] : DemoPointX[size_t(k + 1)];
    const double second = ranges ? DemoPointX[size_t(2 * k + 2)] : DemoPointY[size_t(k + 1)];
    // Rounded to the field's three decimals as the figure writes the point; one the mask cannot hold whole.
    SetNumberTextOrWhole(XFields[k], TableNumberText(first), first);
    SetNumberTextOrWhole(YFields[k], TableNumberText(second), second);
    openedValues_ << first << second;
  }
  AlignMaskEditTexts(fields);
  // Taken after the alignment, because OK compares against these texts and could otherwise see
  // untouched fields as edited.
  openedTexts_.clear();
  for (MaskEdit* field : fields) openedTexts_ << field->Text();
  // The default captions come back first: the panel's list may be shorter than the rows, and an
  // earlier panel may have left its own.
  for (int k = 0; k < rowCount_; ++k) RowLabels[k]->setText(QStringLiteral("P%1:").arg(k + 1));
  if (row) {
    const QStringList labels = row->labelsFor ? row->labelsFor(panel) : row->labels;
    for (int k = 0; k < labels.size() && k < rowCount_; ++k) RowLabels[k]->setText(labels[k]);
  }
  ShowRows(row && row->rows ? row->rows(panel) : rowCount_);
  ButtonPanel->setFocus();
}

void PointCoordinateDialog::BtnOKClick() {
  QWidget* panel = nullptr;
  const PointDialogPanel* row = Served(&panel);
  const QList<MaskEdit*> fields = AllFields();
  // Every field is read before anything is stored; a field left as it was opened keeps its point's own
  // value rather than the three decimals of its text.
  TypedPoints typed;
  for (int i = 0; i < fields.size(); ++i) {
    MaskEdit* field = fields[i];
    const QString text = StripBlanks(field->Text());
    // Hidden, locked and unchanged fields keep the value remembered at opening, so OK leaves the
    // points of hidden rows as they were. For example, i = 5 is row index 2 and holds the y of
    // point 3.
    const bool hidden = i / 2 >= visibleRows_;
    double value = openedValues_.value(i);
    if (!hidden && field->isEnabled() && field->Text() != openedTexts_.value(i)) {
      const std::optional<double> number = ReadFieldNumber(field);
      if (!number) return;
      value = *number;
    }
    const int point = i / 2 + 1;
    (i % 2 ? typed.yText : typed.xText)[point] = text;
    (i % 2 ? typed.y : typed.x)[point] = value;
  }
  if (row && row->refuse) {
    if (const int refused = row->refuse(panel, typed)) {
      if (refused >= 1 && refused <= visibleRows_) XFields[refused - 1]->setFocus();
      return;
    }
  }
  for (int k = 1; k <= rowCount_; ++k) {
    if (row && row->ranges) {
      if (k > kRangeRows) break;
      DemoPointX[size_t(2 * k - 1)] = typed.x[k];
      DemoPointX[size_t(2 * k)] = typed.y[k];
    } else {
      DemoPointX[k] = typed.x[k];
      DemoPointY[k] = typed.y[k];
    }
  }
  // Covers points up to DemoPointCount, not just those of the dialog, and needs the new
  // coordinates stored above. With ScaleX 0.02 and OriginX 300, x = 1.5 lands on 75 + 300 = 375; y
  // is subtracted because pixels count downwards.
  for (int k = 1; k <= std::min<int>(DemoPointCount, kDemoPointLimit); ++k)
    DemoPointPixels[k] = QPoint(int(std::nearbyint(DemoPointX[k] / ScaleX + OriginX)),
                                int(std::nearbyint(OriginY - DemoPointY[k] / ScaleY + 5)));
  MausOperation(BtnOK);
  accept();
}

void PointCoordinateDialog::showEvent(QShowEvent* event) {
  Prepare();
  QDialog::showEvent(event);
  ButtonPanel->setFocus();
}

bool PointCoordinateDialog::eventFilter(QObject* watched, QEvent* event) {
  if (auto* field = qobject_cast<MaskEdit*>(watched)) {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      // Enter is consumed here; focusNextChild passes over hidden and locked fields. The clamp in
      // ShowRows keeps visibleRows_ at 1 or more, so the index below is valid.
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (wrapAtLastRow && field == YFields[visibleRows_ - 1])
          XFields[0]->setFocus();
        else
          focusNextChild();
        return true;
      }
    } else if (event->type() == QEvent::MouseButtonRelease) {
      SelectAllMaskEdit(field);
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Escape arrives here as well as the Cancel button. The dialog sets the flag but does not clear
// it, so an opener that reads it has to clear it beforehand.
void PointCoordinateDialog::reject() {
  PointsDialogCancelled = 1;
  QDialog::reject();
}

}  // namespace kv
