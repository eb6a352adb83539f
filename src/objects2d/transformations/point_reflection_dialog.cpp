#include "objects2d/transformations/point_reflection_dialog.h"

#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"

namespace kv {

QPointer<TForm169> Form169;

namespace {

constexpr TransformationWindowRow kPointReflectionRow{
    PlaneMap::PointReflection, kObjects2dPointReflectionDialog.windowClass, "Point reflection", 1077, "Ed_B", 25, 50, 10, 10};

}  // namespace

TForm169::TForm169(QWidget* parent)
    : CentredMapWindow(kPointReflectionRow, {"Reflection point P", nullptr, "Chb_SpiegelPkt", "Mark reflection point"},
                       parent) {
  Chb_SpiegelPkt = CentreMark();
}

// Every point P defines a point reflection: there is nothing to refuse.
std::optional<MapStep> TForm169::StepAbout(PlanePoint p) { return PointReflectionStep(p); }

void RegisterPointReflectionWindow() { RegisterTransformationForm(PlaneMap::PointReflection, Form169); }

}  // namespace kv
