#include "objects3d/objects3d_commands.h"

#include <QRadioButton>

#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/scene_settings.h"
#include "graph3d/viewer_control_window.h"
#include "objects3d/dialogs/object_list_window.h"
#include "objects3d/model/object_store3d.h"
#include "objects3d/operations/operation_windows3d.h"
#include "objects3d/palette/tools_panel.h"
#include "objects3d/scene/object_scene.h"
#include "objects3d/selfbuild/self_build_scene.h"
#include "objects3d/selfbuild/self_build_window.h"
#include "reports/listing_modes.h"

namespace kv {

void OpenObjectScene(int example) {
  SceneCode = 305;
  CubeHalfSize = 0;
  CubeScale = 2;
  PointScale = 2;
  CoordRange = 2;
  ReadSceneSection(QStringLiteral("Self_Objekt"));
  Example3DObjectFile = quint8(example);
  OpenViewer();
}

void RegisterObjects3dCommands(const Objects3dWindowRegistration& registerWindow, const Objects3dFlagSink& flags,
                               const Objects3dHandlerSink& handlers) {
  InstallObjectScene();
  InstallToolsPalette();
  InstallObjectList3D();
  InstallObjectOperations3D();
  if (handlers) {
    handlers(QStringLiteral("ObjekteImRaumLeer1Click"), [] { OpenObjectScene(0); });
    for (int k = 1; k <= 3; ++k)
      handlers(QStringLiteral("ObjekteImRaumBeispiel%1Click").arg(k), [k] { OpenObjectScene(k); });
  }
  if (registerWindow)
    registerWindow(kSelfBuildWindow.ClassName(), []() -> QWidget* {
      CreateFormOnce(Form3);
      return Form3.data();
    });
  if (flags) flags(&SelfBuildPointsMode);
  RegisterGraphTopicForm(kSelfBuildWindow.ClassName(), Form3);
  InstallSelfBuildScenes();
  ListingMode listing = SelfbuildListingMode();
  listing.headerCaptions.push_back({QStringLiteral("QRLabel6"), [] {
                                      if (!Form3) return QString();
                                      if (Form3->Rb_Linien->isChecked()) return QStringLiteral("Lines");
                                      if (Form3->Rb_Punkte->isChecked()) return QStringLiteral("Points");
                                      return QString();
                                    }});
  RegisterListingMode(std::move(listing));
}

}  // namespace kv
