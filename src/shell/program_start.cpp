/*
 * Brings the program up, runs its message loop and takes it down again. RunProgram takes the
 * instance mark and calls StartProgram, which tests the screen, starts reading the start picture,
 * registers the modules and only then creates the main window. Two environment variables can add
 * an automatic quit or an automatic menu choice before the loop begins. The registration connects
 * the subsystems to the shell's registries, mostly through small callbacks that forward a window
 * class, a command handler or a flag.
 */
#include "shell/program_start.h"

#include "core/window_keys.h"
#include "demos/demo_modules.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "algebra/algebra_commands.h"
#include "analysis/analysis_commands.h"
#include "calculus/calculus_commands.h"
#include "calculus/differentiation_window.h"
#include "calculus/equations_window.h"
#include "calculus/integrals_window.h"
#include "calculus/integration_methods_window.h"
#include "calculus/rational_functions_window.h"
#include "calculus/taylor_series_window.h"
#include "calculus/upper_lower_sums_window.h"
#include "calculus/zero_calculation_window.h"
#include "core/formula/formula.h"
#include "core/window_helpers.h"
#include "demos/demo_points.h"
#include "geometry/conics/midpoint_conic_window.h"
#include "geometry/geometry_commands.h"
#include "graph2d/global_settings_dialog.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_state.h"
#include "graph3d/viewer_control_window.h"
#include "objects2d/object_modules.h"
#include "objects2d/operations/object_operation_commands.h"
#include "objects3d/objects3d_commands.h"
#include "platform/message_box.h"
#include "platform/screen_info.h"
#include "plotting/curve_families_window.h"
#include "plotting/fourier_series_window.h"
#include "plotting/functions_window.h"
#include "plotting/get_function_dialog.h"
#include "plotting/harmonic_synthesis_window.h"
#include "plotting/piecewise_functions_window.h"
#include "plotting/plotting_commands.h"
#include "plotting/tangent_normal_window.h"
#include "plotting/two_functions_window.h"
#include "plotting/value_tables_window.h"
#include "polyhedra/polyhedra_windows.h"
#include "shell/demonstration_commands.h"
#include "shell/main_window.h"
#include "shell/topic_commands.h"
#include "space/space_commands.h"
#include "stochastics/stochastics_commands.h"
#include "surfaces/surface_windows.h"
#include "tools/diagrams/diagram_data.h"
#include "tools/tools_commands.h"
#include "tools/tools_state.h"

namespace kv {

namespace {

// Ends the run once the window has painted for the first time.
class QuitAfterFirstPaint : public QObject {
 public:
  explicit QuitAfterFirstPaint(QObject* parent) : QObject(parent) {}

  // Returns false so that the paint still reaches the window. The quit is queued with a zero timer
  // and therefore runs after this paint has been delivered; done_ keeps later paints from queuing
  // it again.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      done_ = true;
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return false;
  }

 private:
  bool done_ = false;
};

// The menu path of an item as the screenshot sweep names it: captions without "&", joined by "|".
QString MenuPathText(const QStringList& captions) {
  // Example: the captions "&File" and "Bi&ographies" become "File|Biographies".
  QStringList plain;
  for (const QString& caption : captions) plain << QString(caption).remove(u'&').trimmed();
  return plain.join(u'|');
}

// Goes depth first and visits only items without a submenu. A submenu adds its caption to the path
// of the items below it, so an empty one yields nothing. The captions keep their "&" until
// MenuPathText builds the final path.
void WalkMenuItems(const QList<QAction*>& actions, const QStringList& above,
                   const std::function<void(const QString&, QAction*)>& visit) {
  for (QAction* action : actions) {
    if (action->isSeparator()) continue;
    const QStringList path = above + QStringList{action->text()};
    if (action->menu()) WalkMenuItems(action->menu()->actions(), path, visit);
    else visit(MenuPathText(path), action);
  }
}

// KALVENOR_OPEN_MENU (scripts/screenshot-sweep): "list" prints every main-menu item's path and
// ends the run; a path opens that item once the main window is shown.
void OpenMenuItemNamed(const QString& wanted) {
  if (wanted.isEmpty() || !Form106) return;
  // The zero timer fires once the message loop runs. With the window as context object, the call
  // is dropped if the window is destroyed first; `wanted` is captured by value because the
  // caller's string is gone by then.
  QTimer::singleShot(0, Form106.data(), [wanted] {
    bool found = false;
    WalkMenuItems(Form106->menuBar()->actions(), {}, [&](const QString& path, QAction* action) {
      if (wanted == QLatin1String("list")) {
        fprintf(stdout, "%s\n", path.toUtf8().constData());
      } else if (!found && path == wanted) {
        found = true;
        action->trigger();
      }
    });
    fflush(stdout);
    if (wanted == QLatin1String("list")) QCoreApplication::quit();
    else if (!found) fprintf(stderr, "No menu item %s\n", wanted.toUtf8().constData());
  });
}

}  // namespace

// On each failure (no folder, no file, lock taken) fd_ stays -1 and Held() is false. O_CLOEXEC
// matters because a flock lock belongs to the open file: a started program that inherited the
// descriptor would keep the mark held after this one has ended.
InstanceMark::InstanceMark() {
  const QString path = LockPath();
  if (path.isEmpty()) return;
  // A lock on the open file, not a file written and flushed to disk: the system drops it when the
  // process ends however it ends, and taking it costs no wait for the disk.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  // LOCK_NB makes the call return at once; without it a second instance would wait here until the
  // first one ends.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return;
  }
  fd_ = fd;
}

// Closing the descriptor releases the lock. The file itself stays in the folder, and its presence
// alone does not mark a running instance.
InstanceMark::~InstanceMark() {
  if (fd_ >= 0) ::close(fd_);
}

bool InstanceMark::Held() const { return fd_ >= 0; }

// Falls back to the temporary folder when the system names no runtime folder. Instances see each
// other only when they arrive at the same path, so a change of name or folder separates them.
QString InstanceMark::LockPath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return folder.isEmpty() ? QString() : folder + QStringLiteral("/Kalvenor.lock");
}

void RegisterProgramModules() {
  // The topic commands write the graph window's hand-over state.
  BindGraphWindowState();
  InstallGraphWindowModules();
  InstallObjectModules();
  InstallDemonstrations();
  RegisterDemonstrationCommands();
  RegisterConstructionCommands();
  RegisterSineCosineCommand();
  RegisterVectorModeCommands();
  RegisterSectionCommands();
  RegisterPlottingCommands();
  RegisterCalculusWindows();
  RegisterGraph3dCommands(
      [](const QString& handler, std::function<void()> run) {
        RegisterCommandHandler(handler, [run = std::move(run)](const QString&) {
          // Reset before the command runs, so a 3D graph command starts with 0 whatever was left
          // there. The handler wrappers for the stochastics and 3D object commands below do not
          // touch it.
          ExampleRunning = 0;
          run();
        });
      },
      [](quint8* integralForm) { BindCommandFlag(CommandFlag::IntegralFunctionForm, integralForm); });
  RegisterSurfaceWindows([](const QString& windowClass, SurfaceWindowFactory factory) {
    RegisterTopicWindow(windowClass, std::move(factory));
  });
  RegisterPolyhedronWindows([](const QString& windowClass, PolyhedronWindowFactory factory) {
    RegisterTopicWindow(windowClass, std::move(factory));
  });
  RegisterTopicWindow(kFunctionsWindow.windowClass, Form1);
  RegisterAlgebraCommands([](const QString& windowClass, AlgebraWindowFactory factory) {
    RegisterTopicWindow(windowClass, std::move(factory));
  });
  RegisterStochasticsCommands(
      [](const QString& windowClass, StochasticsWindowFactory factory) {
        RegisterTopicWindow(windowClass, std::move(factory));
      },
      [](const QString& handler, std::function<void()> run) {
        RegisterCommandHandler(handler, [run = std::move(run)](const QString&) { run(); });
      });
  // The order of the two callbacks counts: the first files topic windows, the second demonstration
  // windows. Both have the same signature, so swapping them would compile and put the windows in
  // the wrong registry. The same holds for RegisterAnalysisCommands.
  RegisterGeometryCommands(
      [](const QString& windowClass, GeometryWindowFactory factory) {
        RegisterTopicWindow(windowClass, std::move(factory));
      },
      [](const QString& windowClass, GeometryWindowFactory factory) {
        RegisterDemonstrationWindow(windowClass, std::move(factory));
      });
  // The demonstration points 1 to 4 for the conic windows' calculations.
  SetConicDemoPointSource([](std::array<double, 4>& x, std::array<double, 4>& y) {
    // The demonstration arrays are read from index 1, the results filled from 0: x[0] takes
    // DemoPointX[1] and x[3] takes DemoPointX[4]. The points are read when the callback runs, not
    // when it is installed.
    for (size_t i = 0; i < 4; ++i) {
      x[i] = DemoPointX[i + 1];
      y[i] = DemoPointY[i + 1];
    }
  });
  RegisterAnalysisCommands(
      [](const QString& windowClass, AnalysisWindowFactory factory) {
        RegisterTopicWindow(windowClass, std::move(factory));
      },
      [](const QString& windowClass, AnalysisWindowFactory factory) {
        RegisterDemonstrationWindow(windowClass, std::move(factory));
      });
  RegisterSpaceCommands([](const QString& windowClass, SpaceWindowFactory factory) {
    RegisterTopicWindow(windowClass, std::move(factory));
  });
  RegisterObjects3dCommands(
      [](const QString& windowClass, Objects3dWindowFactory factory) {
        RegisterTopicWindow(windowClass, std::move(factory));
      },
      [](quint8* pointsMode) { BindCommandFlag(CommandFlag::SelfBuildPointsMode, pointsMode); },
      [](const QString& handler, std::function<void()> run) {
        RegisterCommandHandler(handler, [run = std::move(run)](const QString&) { run(); });
      });
  RegisterToolsCommands([](const QString& windowClass, std::function<QWidget*()> factory) {
    RegisterTopicWindow(windowClass, std::move(factory));
  });
  // The modes are bound by address, so the variables must live as long as the commands that use
  // them.
  BindCommandFlag(CommandFlag::WrittenAdditionMode, &WrittenAdditionMode);
  BindCommandFlag(CommandFlag::WrittenSubtractionMode, &WrittenSubtractionMode);
  BindCommandFlag(CommandFlag::PieDiagramMode, &PieDiagramMode);
  // Each class name comes from the window's own constant, so a renamed window class needs no
  // change in this list.
  RegisterTopicWindow(kGlobalSettingsDialog.windowClass, Form121);
  RegisterTopicWindow(kTwoFunctionsWindow.windowClass, Form10);
  RegisterTopicWindow(kCurveFamiliesWindow.windowClass, Form25);
  RegisterTopicWindow(kPiecewiseFunctionsWindow.windowClass, Form117);
  RegisterTopicWindow(kFourierSeriesWindow.windowClass, Form115);
  RegisterTopicWindow(kHarmonicSynthesisWindow.windowClass, Form241);
  RegisterTopicWindow(kTangentNormalWindow.windowClass, Form55);
  RegisterTopicWindow(kValueTablesWindow.windowClass, Form67);
  RegisterTopicWindow(kZeroCalculationWindow.windowClass, Form39);
  RegisterTopicWindow(kEquationsWindow.windowClass, Form75);
  RegisterTopicWindow(kTaylorSeriesWindow.windowClass, Form240);
  RegisterTopicWindow(kIntegralsWindow.windowClass, Form108);
  RegisterTopicWindow(kUpperLowerSumsWindow.windowClass, Form32);
  RegisterTopicWindow(kIntegrationMethodsWindow.windowClass, Form223);
  RegisterTopicWindow(kDifferentiationWindow.windowClass, Form111);
  RegisterTopicWindow(kRationalFunctionsWindow.windowClass, Form22);
  RegisterGetFunctionWindow(CreateFunctionsWindow);
}

// The screen test comes first, so a refusal leaves no registered module, picture thread or window
// behind. A screen exactly kMinimumScreenWidth wide is accepted.
bool StartProgram() {
  if (CurrentScreen().width < kMinimumScreenWidth) {
    MessageBoxRequest request;
    request.text = NarrowScreenMessage();
    request.type = MsgInformation;
    request.buttons = MbOK;
    ShowMessageBox(request);
    return false;
  }
  // Started before the registration, so that the picture can be read while the modules are being
  // registered; the creation step inside CreateFormOnce picks it up. The registration in turn has
  // to precede the window, whose menu items are enabled according to the commands available.
  PreloadStartPicture();
  RegisterProgramModules();
  CreateFormOnce(Form106);
  if (!Form106) return false;
  QCoreApplication::setApplicationName(QStringLiteral("KALVENOR"));
  // Without a window manager nothing maximises the window, so it starts at the screen's full size.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) Form106->setGeometry(screen->availableGeometry());
  Form106->showMaximized();
  return true;
}

int RunProgram() {
  // A named local, so the lock is held until the function returns, after the main window has been
  // deleted. Held() is not asked, because a second instance may run as well.
  const InstanceMark mark;
  if (!StartProgram()) return 0;
  // Closing the main window ends the run even while other windows (the help window) are open.
  const QMetaObject::Connection ending =
      QObject::connect(Form106.data(), &QObject::destroyed, qApp, &QCoreApplication::quit);
  // The filter is a child of the window and is deleted with it. Only the exact value "1" switches
  // it on.
  if (qEnvironmentVariable("KALVENOR_QUIT_AFTER_PAINT") == QLatin1String("1"))
    Form106->installEventFilter(new QuitAfterFirstPaint(Form106.data()));
  OpenMenuItemNamed(qEnvironmentVariable("KALVENOR_OPEN_MENU"));
  const int code = QApplication::exec();
  // Disconnected first, so that deleting the window below does not call quit() after the loop has
  // ended. If the window was already destroyed, Form106 is null and the delete does nothing.
  QObject::disconnect(ending);
  delete Form106.data();
  return code;
}

// A null or empty `what` gives the general text; DeliverGuarded passes null for exceptions not
// derived from std::exception. The message box handles events while it is open, so another handler
// can fail and come back here, which is what the static flag catches. It is cleared once the box
// has closed, so the next failure is shown.
void ReportEscapedException(const char* what) {
  static bool reporting = false;
  if (reporting) return;  // a failure while the message is shown is not shown again
  reporting = true;
  MessageBoxRequest request;
  request.text =
      what && *what ? QString::fromLocal8Bit(what) : QStringLiteral("An unexpected error occurred.");
  request.type = MsgError;
  request.buttons = MbOK;
  ShowMessageBox(request);
  reporting = false;
}

}  // namespace kv
