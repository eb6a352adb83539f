#include "objects2d/measure_points_dialog.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <optional>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph2d/graph_commands.h"
#include "graph2d/graph_window.h"
#include "objects2d/mouse/measuring.h"
#include "objects2d/operations/object_visibility_commands.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm329> Form329;

namespace {

const QString kMeasurePointMask = QStringLiteral("#9999,999;1; ");

}  // namespace

TForm329::TForm329(QWidget* parent) : QDialog(parent) {
  setObjectName(kMeasurePointsDialog.ClassName());
  setWindowTitle(QStringLiteral("Coordinate values - Measure points"));
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(285, 160);
  auto* bevel = new QFrame(this);
  bevel->setObjectName(QStringLiteral("Bevel1"));
  bevel->setFrameShape(QFrame::Box);
  bevel->setFrameShadow(QFrame::Sunken);
  bevel->setGeometry(8, 8, 269, 81);
  const char* const labels[] = {"Lbl_A", "Lbl_B"};
  MaskEdit** fields[][2] = {{&Ed_P1X, &Ed_P1Y}, {&Ed_P2X, &Ed_P2Y}};
  for (int k = 0; k < 2; ++k) {
    const int y = 22 + 34 * k;
    auto* label = new QLabel(QStringLiteral("P%1:").arg(k + 1), this);
    label->setObjectName(QString::fromLatin1(labels[k]));
    label->setGeometry(16, y + 3, 26, 17);
    for (int c = 0; c < 2; ++c) {
      auto* field = new MaskEdit(this);
      field->setObjectName(QStringLiteral("Ed_P%1%2").arg(k + 1).arg(c ? 'Y' : 'X'));
      field->setGeometry(c ? 166 : 48, y, 95, 21);
      field->installEventFilter(this);
      connect(field, &QLineEdit::editingFinished, this, [field] { AlignFilledMaskEditTexts({field}); });
      *fields[k][c] = field;
    }
    auto* separator = new QLabel(QStringLiteral(";"), this);
    separator->setObjectName(QStringLiteral("Lbl_Sep%1").arg(k + 1));
    separator->setGeometry(151, y + 3, 8, 17);
  }
  BtnOK = new QPushButton(QStringLiteral("&Ok"), this);
  BtnOK->setObjectName(QStringLiteral("BtnOK"));
  BtnOK->setGeometry(19, 115, 110, 25);
  Btn_Abbruch = new QPushButton(QStringLiteral("&Cancel"), this);
  Btn_Abbruch->setObjectName(QStringLiteral("Btn_Abbruch"));
  Btn_Abbruch->setGeometry(155, 115, 110, 25);
  for (QPushButton* button : {BtnOK, Btn_Abbruch}) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
  setTabOrder(Ed_P1X, Ed_P1Y);
  setTabOrder(Ed_P1Y, Ed_P2X);
  setTabOrder(Ed_P2X, Ed_P2Y);
  setTabOrder(Ed_P2Y, BtnOK);
  setTabOrder(BtnOK, Btn_Abbruch);
  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
  connect(Btn_Abbruch, &QPushButton::clicked, this, [this] { Btn_AbbruchClick(); });
  SetFormHelpContext(this, HelpContextSource([] { return GraphHelpContext(); }));

  MeasureCancelled = 1;
  SetDecimalEditMasks(Fields(), kMeasurePointMask);
  AlignMaskEditTextsOrZero(Fields());
}

void TForm329::BtnOKClick() {
  double values[4] = {};
  QString texts[4];
  const QList<MaskEdit*> fields = Fields();
  for (int i = 0; i < 4; ++i) {
    texts[i] = StripBlanks(fields[i]->Text());
    const std::optional<double> number = ReadFieldNumber(fields[i]);
    if (!number) return;
    values[i] = *number;
  }
  if (texts[0] == texts[2] && texts[1] == texts[3]) {
    ShowCatalogMessage(228, {}, MsgError);
    Ed_P2X->setFocus();
    return;
  }
  MeasureP1X = values[0];
  MeasureP1Y = values[1];
  MeasureP2X = values[2];
  MeasureP2Y = values[3];
  MeasureCancelled = 0;
  accept();
}

void TForm329::Btn_AbbruchClick() { reject(); }

void TForm329::reject() {
  MeasureCancelled = 1;
  QDialog::reject();
}

void TForm329::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TForm329::eventFilter(QObject* watched, QEvent* event) {
  if (auto* field = qobject_cast<MaskEdit*>(watched)) {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (field == Ed_P2Y)
          Ed_P1X->setFocus();
        else
          focusNextChild();
        return true;
      }
    } else if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::FocusIn) {
      SelectAllMaskEdit(field);
    }
  }
  return QDialog::eventFilter(watched, event);
}

void RunMeasurePointsDialog() {
  if (Form329) delete Form329.data();
  Form329 = new TForm329(Form2.data());
  Form329->setAttribute(Qt::WA_DeleteOnClose);
  ShowForm(Form329, 1);
}

void InstallMeasurePointsDialog() {
  RegisterObjectManagementWindow(kMeasurePointsDialog.ClassName(), RunMeasurePointsDialog);
}

}  // namespace kv
