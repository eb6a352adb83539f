#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/window_keys.h"
#include "demos/vectors/vector_diagrams.h"
#include "demos/vectors/vector_panels.h"
#include "graph2d/graph_registries.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm251> Form251;

TForm251::TForm251()
    : VectorPanel(kLinearCombinationPanel.windowClass, "Vectorial linear combination", Kind::Mode, Route::Change, {308, 8}, {208, 473}) {
  QGridLayout* grid = Grid();
  auto* factors = new QGroupBox(QStringLiteral("Factors"), Panel1);
  factors->setObjectName(QStringLiteral("GroupBox1"));
  auto* f = new QGridLayout(factors);
  const auto factorRow = [&](int row, const char* n1, const char* n2, const char* n3, QLabel*& l1, QLabel*& l2,
                             QLabel*& l3) {
    l1 = MakeLabel(factors, n1, QStringLiteral("Factor"));
    l2 = MakeLabel(factors, n2, QString());
    l3 = MakeLabel(factors, n3, QStringLiteral("Factor"));
    f->addWidget(l1, row, 0);
    f->addWidget(l2, row, 1);
    f->addWidget(l3, row, 2);
  };
  factorRow(0, "Lbl_Scr_R_1", "Lbl_Scr_R_2", "Lbl_Scr_R_3", Lbl_Scr_R_1, Lbl_Scr_R_2, Lbl_Scr_R_3);
  Scr_Faktor_R = MakeBar(factors, "Scr_Faktor_R", 0, 400, 195, nullptr);
  f->addWidget(Scr_Faktor_R, 1, 0, 1, 3);
  factorRow(2, "Lbl_Scr_S_1", "Lbl_Scr_S_2", "Lbl_Scr_S_3", Lbl_Scr_S_1, Lbl_Scr_S_2, Lbl_Scr_S_3);
  Scr_Faktor_S = MakeBar(factors, "Scr_Faktor_S", 0, 400, 195, nullptr);
  f->addWidget(Scr_Faktor_S, 3, 0, 1, 3);
  connect(Scr_Faktor_R, &QScrollBar::valueChanged, this, [this] { BarChanged(Scr_Faktor_R, "Scr_Faktor_RChange"); });
  connect(Scr_Faktor_S, &QScrollBar::valueChanged, this, [this] { BarChanged(Scr_Faktor_S, "Scr_Faktor_SChange"); });
  grid->addWidget(factors, 0, 0);

  auto* vectors = new QGroupBox(QStringLiteral("Vectors"), Panel1);
  vectors->setObjectName(QStringLiteral("GroupBox2"));
  auto* v = new QGridLayout(vectors);
  const auto field = [&](const char* name) {
    auto* edit = new MaskEdit(vectors);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(80);
    edit->installEventFilter(this);
    return edit;
  };
  Ed_AX = field("Ed_AX");
  Ed_AY = field("Ed_AY");
  Ed_BX = field("Ed_BX");
  Ed_BY = field("Ed_BY");
  Ed_CX = field("Ed_CX");
  Ed_CY = field("Ed_CY");
  Lbl_Fakt_a = MakeLabel(vectors, "Lbl_Fakt_a", QStringLiteral("Lbl_Fakt_a"));
  Lbl_Fakt_b = MakeLabel(vectors, "Lbl_Fakt_b", QStringLiteral("Lbl_Fakt_b"));
  Lbl_Plus = MakeLabel(vectors, "Lbl_Plus", QString());
  Lbl_S = MakeLabel(vectors, "Lbl_S", QStringLiteral("s ="));
  Lbl_Pfeil = MakeLabel(vectors, "Lbl_Pfeil", QStringLiteral("→"));
  Lbl_Vekt_CX = MakeLabel(vectors, "Lbl_Vekt_CX", QString());
  Lbl_Vekt_CY = MakeLabel(vectors, "Lbl_Vekt_CY", QString());
  v->addWidget(Lbl_Pfeil, 0, 0);
  v->addWidget(Lbl_S, 1, 0);
  v->addWidget(Lbl_Vekt_CX, 1, 1);
  v->addWidget(Lbl_Vekt_CY, 2, 1);
  v->addWidget(Ed_CX, 1, 2);
  v->addWidget(Ed_CY, 2, 2);
  v->addWidget(MakeLabel(vectors, "Label1", QStringLiteral("=")), 3, 0);
  v->addWidget(Lbl_Fakt_a, 3, 1);
  v->addWidget(MakeLabel(vectors, "Label2", QStringLiteral("* a")), 3, 2);
  v->addWidget(Ed_AX, 4, 1);
  v->addWidget(Ed_AY, 5, 1);
  v->addWidget(Lbl_Plus, 6, 0);
  v->addWidget(Lbl_Fakt_b, 6, 1);
  v->addWidget(MakeLabel(vectors, "Label3", QStringLiteral("* b")), 6, 2);
  v->addWidget(Ed_BX, 7, 1);
  v->addWidget(Ed_BY, 8, 1);
  grid->addWidget(vectors, 1, 0);

  Chb_Lin_Auswahl = MakeCheck(Panel1, "Chb_Lin_Auswahl", "With given sum vector", false,
                              [](QObject* sender) { RunGraphCommand(QStringLiteral("Chb_Lin_AuswahlClick"), sender); });
  Chb_Lin_Auswahl->hide();
  Btn_Vekt_Darst = new QPushButton(QStringLiteral("&Draw"), Panel1);
  Btn_Vekt_Darst->setObjectName(QStringLiteral("Btn_Vekt_Darst"));
  Btn_Vekt_Darst->hide();
  connect(Btn_Vekt_Darst, &QPushButton::clicked, this,
          [this] { RunGraphCommand(QStringLiteral("Btn_Vekt_DarstClick"), Btn_Vekt_Darst); });
  grid->addWidget(Chb_Lin_Auswahl, 2, 0);
  grid->addWidget(Btn_Vekt_Darst, 3, 0);
  grid->addWidget(bsSkinSpeedButton2, 4, 0);
  grid->setRowStretch(5, 1);

  // Creation step.
  SetDecimalEditMasks(Fields(), QStringLiteral("#99999,999;1; "));
  const QString decimal = QStringLiteral("-4") + DecimalSeparatorChar() + QStringLiteral("8");
  const QStringList texts = {
      QStringLiteral("3"), QStringLiteral("10"), QStringLiteral("3"), QStringLiteral("-6"), decimal,
      QStringLiteral("-8")};
  for (int i = 0; i < 6; ++i) Fields()[i]->SetText(texts[i]);
  AlignMaskEditTexts(Fields());
  Ed_CX->hide();
  Ed_CY->hide();
  Lbl_Scr_R_2->setText(QStringLiteral("λ ="));
  Lbl_Scr_S_2->setText(QStringLiteral("μ ="));
}

QList<MaskEdit*> TForm251::Fields() const { return {Ed_AX, Ed_AY, Ed_BX, Ed_BY, Ed_CX, Ed_CY}; }

void TForm251::AlignNumberFields() {
  // A field without a number keeps its text, so that the paint can tell.
  for (MaskEdit* edit : Fields()) {
    double value = 0;
    const QByteArray name = edit->objectName().toLatin1();
    if (CombinationFieldNumber(this, name.constData(), value)) AlignMaskEditTexts({edit});
  }
}

void TForm251::BarChanged(QScrollBar* bar, const char* handler) {
  AlignNumberFields();
  // A field being edited is left first (and says so when it holds no number).
  if (Panel1->focusPolicy() != Qt::NoFocus && Panel1->isVisible()) Panel1->setFocus();
  RunGraphCommand(QString::fromLatin1(handler), bar);
}

bool TForm251::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<MaskEdit*>(watched);
  if (!edit) return VectorPanel::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key != Qt::Key_Return && key != Qt::Key_Enter) break;
      const QList<MaskEdit*> fields = Fields();
      const qsizetype at = fields.indexOf(edit);
      for (qsizetype step = 1; step <= fields.size(); ++step) {
        MaskEdit* next = fields[(at + step) % fields.size()];
        if (next->isVisible()) {
          next->setFocus(Qt::TabFocusReason);
          break;
        }
      }
      return true;
    }
    case QEvent::MouseButtonRelease:
      SelectAllMaskEdit(edit);
      break;
    case QEvent::FocusOut: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
      double value = 0;
      const QByteArray name = edit->objectName().toLatin1();
      if (CombinationFieldNumber(this, name.constData(), value)) AlignMaskEditTexts({edit});
      RunGraphCommand(QStringLiteral("Scr_Faktor_RChange"), edit);
      break;
    }
    default:
      break;
  }
  return VectorPanel::eventFilter(watched, event);
}

}  // namespace kv
