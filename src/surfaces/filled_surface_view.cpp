// The filled surface view.
#include "surfaces/filled_surface_view.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "core/formula/formula.h"
#include "core/formula/formula_text.h"
#include "core/number_text.h"
#include "core/significant_text.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph3d/surface_plot.h"
#include "surfaces/filled_surface_panel.h"

namespace kv {

// Samples the opener's formula into a grid, hands it to the plot that fills the window and then
// opens the control panel. The constructor only builds the plot, its drawing hooks, the mouse menu
// and the timer; sampling waits for the first showEvent. The opener is known by its class name,
// and its fields are read by control name when they are needed. On the way to the plot x and y
// change places: the plot's Y axis carries the formula's x.
QPointer<Tform349> Form349;

// Blanks go first because the ranges come from masked fields, whose unfilled places can hold them.
std::optional<double> FilledRangeValue(const QString& text) { return NumberFromText(StripBlanks(text)); }

Tform349::Tform349(QWidget* parent) : QWidget(parent) {
  setObjectName(kFilledSurfaceView.ObjectName());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // Maximized; a window system that does not maximize still gets the screen's size.
  if (QScreen* screen = QGuiApplication::primaryScreen()) resize(screen->availableGeometry().size());
  setWindowState(Qt::WindowMaximized);
  // The explicit window wins if its form exists; otherwise the implicit one is taken without a
  // test. Implicit() later compares this name.
  opener_ = TopicFormExists(kFilledSurfaceWindow.ClassName()) ? kFilledSurfaceWindow.ClassName() : kImplicitFunctionWindow.ClassName();

  BracketCountValid = 0;
  RadianMode = 1;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Plot3D1 = new SurfacePlot(this);
  Plot3D1->setObjectName(QStringLiteral("Plot3D1"));
  layout->addWidget(Plot3D1);
  // The centre is half the screen, 960 and 540 on 1920 by 1080, because the plot has not been laid
  // out yet and has no size to go by.
  const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect(0, 0, 1000, 600);
  Plot3D1->Change([screen](SurfacePlotSettings& s) {
    s.CentX = screen.width() / 2;
    s.CentY = screen.height() / 2;
  });

  // Holds for the explicit window, and for the implicit one when none of its four buttons is
  // checked.
  gridCount_ = 40;
  if (Implicit()) {
    static const std::pair<const char*, int> grids[] = {
        {"RadioButton3", 30}, {"RadioButton4", 40}, {"RadioButton5", 50}, {"RadioButton6", 80}};
    for (const auto& [button, n] : grids)
      if (TopicChecked(opener_, QString::fromLatin1(button))) gridCount_ = n;
  }

  popMenMouse = new QMenu(this);
  popMenMouse->setObjectName(QStringLiteral("popMenMouse"));
  const std::pair<const char*, const char*> actions[] = {{"Rotate1", "Rotate"},
                                                         {"Pan1", "Transform"},
                                                         {"Zoom1", "Zoom"},
                                                         {"RotXOnly1", "Rotate by x-axis"},
                                                         {"RotZOnly1", "Rotate by y-axis"}};
  // The position in this list is the index SetMouseAction looks up, so both tables must keep the
  // same order.
  for (int i = 0; i < 5; ++i) {
    QAction* a = popMenMouse->addAction(QString::fromLatin1(actions[i].second));
    a->setObjectName(QString::fromLatin1(actions[i].first));
    connect(a, &QAction::triggered, this, [this, i] { SetMouseAction(i); });
  }
  Plot3D1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Plot3D1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { popMenMouse->popup(Plot3D1->mapToGlobal(at)); });

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(5);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

  // The plot counts cells from 0, the grid from 1: cell 0, 0 asks for Marked(1, 1). With N = 40,
  // cell 39 is the last one looked up; beyond it, handled keeps its value.
  Plot3D1->OnBeforeRenderPolygon = [this](int cellX, int cellY, bool& handled, QColor&) {
    if (cellX + 1 <= grid_.N && cellY + 1 <= grid_.N) handled = grid_.Marked(cellX + 1, cellY + 1);
  };
  Plot3D1->OnDataRendered = [this](QPainter& painter) {
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::NoBrush);
    // An empty region leaves an empty box: the view says why.
    const QString note = FilledRegionNote(grid_);
    if (!note.isEmpty()) {
      const int w = painter.fontMetrics().horizontalAdvance(note);
      painter.drawText(QPoint(int(std::lround(width() / 2.0 - w / 2.0)), int(std::lround(height() / 2.0)) - 20), note);
    }
    // The plot can be drawn while no panel exists; the formula is then left out.
    if (!Form350 || !Form350->CheckBox1->isChecked()) return;
    const QString text = QStringLiteral("Z = f(X,Y) = ") + OpenerText("Ed_Formel").trimmed();
    const int w = painter.fontMetrics().horizontalAdvance(text);
    const int left = int(std::lround(width() / 2.0 - w / 2.0));
    // The text's upper edge lies 220 pixels below the middle. drawText places the baseline, hence
    // the added ascent.
    const int top = int(std::lround(height() / 2.0)) + 220;
    painter.drawText(QPoint(left, top + painter.fontMetrics().ascent()), text);
  };
  // The redraw also brings in a changed "Text" box, since OnDataRendered reads it.
  Plot3D1->OnMouseMoveOverPlot = [this] { Plot3D1->update(); };
}

Tform349::~Tform349() = default;

// A missing form or field gives an empty text, which the callers can use without a test.
QString Tform349::OpenerText(const char* control) const {
  const auto* field = TopicControl<QLineEdit>(opener_, QString::fromLatin1(control));
  return field ? field->text() : QString();
}

// An index outside the table goes to the nearest end: -1 becomes rotate, 9 becomes maRotZOnly.
void Tform349::SetMouseAction(int action) {
  static const PlotMouseAction modes[] = {PlotMouseAction::maRotate, PlotMouseAction::maPan, PlotMouseAction::maZoom,
                                          PlotMouseAction::maRotXOnly, PlotMouseAction::maRotZOnly};
  const PlotMouseAction mode = modes[std::clamp(action, 0, 4)];
  Plot3D1->Change([mode](SurfacePlotSettings& s) { s.MouseAction = mode; });
}

void Tform349::Button3Click() {
  FilledGridInput in;
  // The opener's Graph command has refused ranges without a number; a range of 0 is taken as 1.
  in.RangeY = FilledRangeValue(OpenerText("Edit2")).value_or(1);
  in.RangeX = FilledRangeValue(OpenerText("Edit3")).value_or(1);
  in.Formula = OpenerText("Ed_Formel").trimmed();
  in.N = gridCount_;
  in.Implicit = Implicit();
  // Kept as a member because both drawing hooks go on reading it after the plot has its copy of
  // the values.
  grid_ = ComputeFilledGrid(in);

  Plot3D1->SuspendRepaint();
  // Here the axes are crossed. With an x range of 3 and a y range of 5, the plot's X axis runs
  // from -5 to 5 and its Y axis from -3 to 3; the caption below crosses them back.
  Plot3D1->SetRangeHigh(SurfacePlot::Axis::X, grid_.RangeY);
  Plot3D1->SetRangeLow(SurfacePlot::Axis::X, -grid_.RangeY);
  Plot3D1->SetRangeHigh(SurfacePlot::Axis::Y, grid_.RangeX);
  Plot3D1->SetRangeLow(SurfacePlot::Axis::Y, -grid_.RangeX);
  const int n = grid_.N;
  // The size comes before the elements, which are then set at indices from 1 to n.
  Plot3D1->SetGridSize(n, n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) Plot3D1->SetElem(i, j, grid_.Value(i, j));
  const double z = double(grid_.ZExtent);
  Plot3D1->SetRangeHigh(SurfacePlot::Axis::Z, z);
  Plot3D1->SetRangeLow(SurfacePlot::Axis::Z, -z);
  // The same values as the panel's "With frame", which is checked at its start, so both agree
  // without a call of its handler.
  Plot3D1->Change([](SurfacePlotSettings& s) {
    s.ColorCubeFrame = 14737632;
    s.ColorCubeHidLin = 5263440;
    s.BoxStyle = BoundBoxStyle::bbFrame;
  });
  Plot3D1->ResumeRepaint();

  // A range of small values keeps its digits (-3.15E-6 <= Z <= 3.15E-6, not -0.000 <= Z <= 0.000).
  const auto number = [](double v) { return FixedSignificantText(v, 3, 10); };
  using A = SurfacePlot::Axis;
  const QString title = Implicit() ? QStringLiteral("3D-Implicit functions  ") : QStringLiteral("3D - Surfaces in explicit form  ");
  setWindowTitle(title + number(Plot3D1->RangeLow(A::Y)) + QStringLiteral(" <= X <= ") + number(Plot3D1->RangeHigh(A::Y)) +
                 QStringLiteral("     ") + number(Plot3D1->RangeLow(A::X)) + QStringLiteral(" <= Y <= ") +
                 number(Plot3D1->RangeHigh(A::X)) + QStringLiteral("     ") + number(Plot3D1->RangeLow(A::Z)) +
                 QStringLiteral(" <= Z <= ") + number(Plot3D1->RangeHigh(A::Z)));
}

// At an interval of 5 ms a full turn takes at least 360 * 5 = 1800 ms.
void Tform349::Timer1Timer() {
  Plot3D1->Change([](SurfacePlotSettings& s) { s.ViewAngleZ -= 1; });
}

// Only the first show samples. Sampling has to come before the panel, because Button3Click sets
// the box to a frame and would undo a preset that removes it or asks for faces.
void Tform349::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_) return;
  shown_ = true;
  Button3Click();
  CreateFormOnce(Form350, this);
  ShowForm(Form350, 0);
  // The view reaches the screen after the panel; the panel goes back on top once it has.
  QTimer::singleShot(0, Form350.data(), [] {
    if (Form350) Form350->raise();
  });
}

void Tform349::closeEvent(QCloseEvent* event) {
  Timer1->stop();
  // Must be set before the panel is closed: its closeEvent would otherwise close this view again.
  closing_ = true;
  // Every control of the panel acts on this view: it goes with it.
  if (Form350 && Form350->isVisible()) Form350->close();
  QWidget::closeEvent(event);
  // Cleared so that a view shown again can still be closed by its panel.
  closing_ = false;
}

void Tform349::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // The panel's closeEvent closes the view in turn, so one Escape ends both.
    if (Form350) Form350->close();
    else close();
    return;
  }
  // Taken here too, since the keyboard may be with the view while the panel is off the screen.
  if (event->key() == Qt::Key_Insert && Form350) {
    Form350->ShowPanelAgain();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace kv
