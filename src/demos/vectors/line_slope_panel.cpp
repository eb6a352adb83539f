/*
 * Builds the panel for the slope of a straight line and resets its bars. Moving a bar repaints the
 * figure through Paint, while the point's check box goes through a graph command instead. The
 * constructor first creates the widgets and then places them in the grid in one pass.
 */
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "core/window_keys.h"
#include "demos/vectors/vector_panels.h"
#include "graph2d/graph_registries.h"

namespace kv {

QPointer<TForm247> Form247;

TForm247::TForm247()
    : VectorPanel(kLineSlopePanel.windowClass, "Slope of a straight line", Kind::Mode, Route::Change, {362, 62}, {227, 422}) {
  const auto paint = [](QObject* sender) { Paint(sender); };
  QGridLayout* grid = Grid();
  Label87 = MakeLabel(Panel1, "Label87", QStringLiteral("Equation of straight line:"));
  Lbl_Gleichung = MakeLabel(Panel1, "Lbl_Gleichung", QString());
  Lbl_Steig = MakeLabel(Panel1, "Lbl_Steig", QString());
  Lbl_Steig->setStyleSheet(QStringLiteral("color: blue;"));
  // The starting positions 10 here and for Scr_Abschn are the ones the origin state restores.
  Scr_Steig = MakeBar(Panel1, "Scr_Steig", -40, 40, 10, paint);
  Lbl_Abschn = MakeLabel(Panel1, "Lbl_Abschn", QString());
  Scr_Abschn = MakeBar(Panel1, "Scr_Abschn", -360, 360, 10, paint);
  Label90 = MakeLabel(Panel1, "Label90", QStringLiteral("Transform slope triangle"));
  Scr_Dreieck = MakeBar(Panel1, "Scr_Dreieck", -300, 300, 0, paint);
  Chb_Pkt = MakeCheck(Panel1, "Chb_Pkt", "Show point", false,
                      [](QObject* sender) { RunGraphCommand(QStringLiteral("Chb_PktClick"), sender); });
  Label92 = MakeLabel(Panel1, "Label92", QStringLiteral("Transform point in x-position"));
  // This label and the bar Scr_Schieb start hidden; the grid gives hidden widgets no space.
  Label92->hide();
  Scr_Schieb = MakeBar(Panel1, "Scr_Schieb", -300, 300, 0, paint);
  Scr_Schieb->hide();
  Lbl_Pkt = MakeLabel(Panel1, "Lbl_Pkt", QString());
  Lbl_Pkt->setStyleSheet(QStringLiteral("color: red;"));
  OriginState = new QPushButton(QStringLiteral("&Origin state"), Panel1);
  OriginState->setObjectName(QStringLiteral("bsSkinSpeedButton1"));
  // A click leaves the keyboard focus where it was.
  OriginState->setFocusPolicy(Qt::NoFocus);
  connect(OriginState, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
  // The list order is the order from top to bottom. The empty row after the last widget takes the
  // spare height, so the widgets stay together at the top.
  int row = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{Label87, Lbl_Gleichung, Lbl_Steig, Scr_Steig, Lbl_Abschn,
                                                    Scr_Abschn, Label90, Scr_Dreieck, Chb_Pkt, Label92, Scr_Schieb,
                                                    Lbl_Pkt, OriginState, bsSkinSpeedButton2})
    grid->addWidget(w, row++, 0);
  grid->setRowStretch(row, 1);
}

// Scr_Dreieck and the point's check box keep their state.
void TForm247::SpeedButton2Click() {
  Scr_Steig->setValue(10);
  Scr_Abschn->setValue(10);
  Scr_Schieb->setValue(0);
  // A bar already at its target value reports no change, so this explicit call repaints even when
  // nothing moved.
  Paint(Scr_Steig);
}

}  // namespace kv
