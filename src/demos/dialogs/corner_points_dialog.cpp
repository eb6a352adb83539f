#include "demos/dialogs/corner_points_dialog.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <optional>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "demos/demo_panel.h"
#include "demos/demo_points.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_commands.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm93> Form93;

namespace {

constexpr int kCornerDialogWidth = 285;
const QString kCornerMask = QStringLiteral("#99999,999;1; ");

}  // namespace

TForm93::TForm93() {
  setObjectName(kCornerPointsDialog.ClassName());
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameShape(QFrame::Box);
  Bevel1->setFrameShadow(QFrame::Sunken);
  static const char* const kLabelNames[] = {"Label24", "Label25", "Label26", "Lbl_D"};
  static const char* const kSeparatorNames[] = {"Label27", "Label28", "Label29", "Lbl_Sep"};
  for (int k = 0; k < 4; ++k) {
    const QChar letter(char16_t(u'A' + k));
    const int y = 22 + 34 * k;
    auto* label = new QLabel(QString(letter) + ':', this);
    label->setObjectName(QString::fromLatin1(kLabelNames[k]));
    label->setGeometry(16, y + 3, 24, 17);
    auto* x = new MaskEdit(this);
    x->setObjectName(QStringLiteral("Ed_%1_X").arg(letter));
    x->setGeometry(44, y, 95, 21);
    auto* separator = new QLabel(QStringLiteral(";"), this);
    separator->setObjectName(QString::fromLatin1(kSeparatorNames[k]));
    separator->setGeometry(146, y + 3, 8, 17);
    auto* yField = new MaskEdit(this);
    yField->setObjectName(QStringLiteral("Ed_%1_Y").arg(letter));
    yField->setGeometry(162, y, 95, 21);
    for (MaskEdit* field : {x, yField}) {
      field->installEventFilter(this);
      connect(field, &QLineEdit::editingFinished, this, [field] { AlignFilledMaskEditTexts({field}); });
    }
    RowLabels << label;
    XFields << x;
    YFields << yField;
    Separators << separator;
  }
  for (int k = 0; k < 4; ++k) {
    if (k) setTabOrder(YFields[k - 1], XFields[k]);
    setTabOrder(XFields[k], YFields[k]);
  }
  BtnOK = new QPushButton(QStringLiteral("&Ok"), this);
  BtnOK->setObjectName(QStringLiteral("BtnOK"));
  Btn_Abbruch = new QPushButton(QStringLiteral("&Cancel"), this);
  Btn_Abbruch->setObjectName(QStringLiteral("Btn_Abbruch"));
  for (QPushButton* button : {BtnOK, Btn_Abbruch}) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
  setTabOrder(YFields.last(), BtnOK);
  setTabOrder(BtnOK, Btn_Abbruch);
  connect(BtnOK, &QPushButton::clicked, this, [this] { Btn_FertigClick(); });
  connect(Btn_Abbruch, &QPushButton::clicked, this, [this] { Btn_AbbruchClick(); });
  // F1 opens the page of the running figure.
  SetFormHelpContext(this, HelpContextSource([] { return GraphHelpContext(); }));
  Prepare();
}

QList<MaskEdit*> TForm93::ShownFields() const {
  QList<MaskEdit*> fields;
  for (int k = 0; k < corners_; ++k) fields << XFields[k] << YFields[k];
  return fields;
}

void TForm93::Prepare() {
  const bool quadrilateral = CurrentDemonstrationIs(kDemoQuadrilateralGraphically);
  corners_ = quadrilateral ? 4 : 3;
  setWindowTitle(quadrilateral ? QStringLiteral("Point coordinates - Quadrilateral")
                               : QStringLiteral("Point coordinates - Triangle"));
  const int height = quadrilateral ? 268 : 230;
  setFixedSize(kCornerDialogWidth, height);
  Bevel1->setGeometry(8, 8, kCornerDialogWidth - 16, quadrilateral ? 145 : 110);
  SetControlsVisible(quadrilateral, {RowLabels[3], XFields[3], Separators[3], YFields[3]});
  BtnOK->setGeometry(19, height - 40, 110, 25);
  Btn_Abbruch->setGeometry(155, height - 40, 110, 25);

  QList<MaskEdit*> all;
  for (int k = 0; k < 4; ++k) all << XFields[k] << YFields[k];
  SetDecimalEditMasks(all, kCornerMask);
  openedValues_.clear();
  for (int k = 0; k < 4; ++k) {
    SetNumberTextOrWhole(XFields[k], FixedLabel(DemoPointX[size_t(k + 1)], 2), DemoPointX[size_t(k + 1)]);
    SetNumberTextOrWhole(YFields[k], FixedLabel(DemoPointY[size_t(k + 1)], 2), DemoPointY[size_t(k + 1)]);
    openedValues_ << DemoPointX[size_t(k + 1)] << DemoPointY[size_t(k + 1)];
  }
  AlignFilledMaskEditTexts(all);
  openedTexts_.clear();
  for (MaskEdit* field : all) openedTexts_ << field->Text();
}

void TForm93::Btn_FertigClick() {
  // Everything is read and checked before a point changes; an untouched field keeps its point's exact
  // value, not the two decimals it was shown with.
  const QList<MaskEdit*> fields = ShownFields();
  QList<double> values;
  for (int i = 0; i < fields.size(); ++i) {
    double value = openedValues_.value(i);
    if (fields[i]->Text() != openedTexts_.value(i)) {
      const std::optional<double> number = ReadFieldNumber(fields[i]);
      if (!number) return;
      value = *number;
    }
    values << value;
  }
  for (int p = 0; p < corners_; ++p)
    for (int q = p + 1; q < corners_; ++q) {
      if (values[2 * p] == values[2 * q] && values[2 * p + 1] == values[2 * q + 1]) {
        ShowCatalogMessage(117, {"[" + FixedLabel(values[2 * p], 3) + " / " + FixedLabel(values[2 * p + 1], 3) + "]"},
                           MsgError);
        XFields[q]->setFocus();
        return;
      }
    }
  for (int k = 0; k < corners_; ++k) {
    DemoPointX[size_t(k + 1)] = values[2 * k];
    DemoPointY[size_t(k + 1)] = values[2 * k + 1];
  }
  for (int k = 1; k <= std::min<int>(DemoPointCount, kDemoPointLimit); ++k)
    DemoPointPixels[size_t(k)] = QPoint(int(std::nearbyint(DemoPointX[size_t(k)] / ScaleX + OriginX)),
                                        int(std::nearbyint(OriginY - DemoPointY[size_t(k)] / ScaleY + 5)));
  accept();
}

void TForm93::Btn_AbbruchClick() { reject(); }

void TForm93::reject() {
  PointsDialogCancelled = 1;
  QDialog::reject();
}

void TForm93::showEvent(QShowEvent* event) {
  Prepare();
  QDialog::showEvent(event);
}

void TForm93::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TForm93::eventFilter(QObject* watched, QEvent* event) {
  if (auto* field = qobject_cast<MaskEdit*>(watched)) {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (field == YFields[corners_ - 1])
          XFields[0]->setFocus();
        else
          focusNextChild();
        return true;
      }
    } else if (event->type() == QEvent::MouseButtonRelease) {
      SelectAllMaskEdit(field);
    } else if (event->type() == QEvent::FocusIn) {
      SelectAllMaskEdit(field);
    }
  }
  return QDialog::eventFilter(watched, event);
}

void InstallForm93() {
  RegisterPointDialog(kCornerPointsDialog.ClassName(), []() -> QDialog* {
    Form93 = new TForm93();
    return Form93.data();
  });
}

}  // namespace kv
