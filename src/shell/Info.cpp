#include "shell/Info.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/window_helpers.h"
#include "platform/fonts.h"
#include "shell/special_commands.h"

namespace kv {

QPointer<TfoInfo> foInfo;

namespace {

QFont InfoFont(int pixelHeight) {
  QFont font = ProgramFont(QStringLiteral("Serpentine"), pixelHeight, true);
  // Serpentine is seldom installed; a bold sans face keeps the look.
  font.setFamilies(
      {QStringLiteral("Serpentine"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
  return font;
}

QLabel* BlackCentredLabel(const QString& text, int pixelHeight, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(InfoFont(pixelHeight));
  label->setAlignment(Qt::AlignCenter);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  return label;
}

}  // namespace

TfoInfo::TfoInfo(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("foInfo"));
  setWindowTitle(QStringLiteral("Information"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  outer->addWidget(Panel1);
  // Panel1 covers the whole client area, so the box is painted through it.
  Panel1->installEventFilter(this);

  auto* layout = new QVBoxLayout(Panel1);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(12);
  Panel4 = new QFrame(Panel1);
  Panel4->setObjectName(QStringLiteral("Panel4"));
  Panel4->setFrameShape(QFrame::Box);
  Panel4->setFrameShadow(QFrame::Plain);
  Panel4->setFixedSize(393, 73);
  auto* names = new QVBoxLayout(Panel4);
  names->setContentsMargins(2, 2, 2, 2);
  names->setSpacing(0);
  lblApp = BlackCentredLabel(QStringLiteral("Kalvenor"), 32, Panel4);
  lblApp->setObjectName(QStringLiteral("lblApp"));
  Label2 = BlackCentredLabel(QStringLiteral("Version 4.0"), 13, Panel4);
  Label2->setObjectName(QStringLiteral("Label2"));
  names->addWidget(lblApp, 1);
  names->addWidget(Label2);
  layout->addWidget(Panel4, 0, Qt::AlignHCenter);

  Btn_Berechnen = new QPushButton(QStringLiteral("&OK"), Panel1);
  Btn_Berechnen->setObjectName(QStringLiteral("Btn_Berechnen"));
  Btn_Berechnen->setFixedSize(110, 25);
  Btn_Berechnen->setDefault(true);
  layout->addWidget(Btn_Berechnen, 0, Qt::AlignHCenter);
  connect(Btn_Berechnen, &QPushButton::clicked, this, &QDialog::accept);

  setFixedWidth(418);
  setFixedHeight(sizeHint().height());
}

void TfoInfo::FormCreate() { AdjustFormLayout(this, 0, 0, 0, {}); }

void TfoInfo::FormPaint() { SetStatusPanelText(QStringLiteral("  Info")); }

bool TfoInfo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Panel1 && event->type() == QEvent::Paint) FormPaint();
  return QDialog::eventFilter(watched, event);
}

void TfoInfo::paintEvent(QPaintEvent* event) {
  FormPaint();
  QDialog::paintEvent(event);
}

void TfoInfo::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    if (!event->isAutoRepeat()) close();  // a held key closes one window
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace kv
