#include "space/spheres/sphere_plane_details.h"

#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "space/details/plane_detail_sources.h"
#include "space/spheres/sphere_state.h"

namespace kv {

void RegisterSpherePlaneDetailSources() {
  // The sphere-and-plane window holds n in Ed_Eb_Norm_1 … 3 and the point r in Ed_Eb_Norm_4 … 6; the
  // normal vector's texts are shown without the blanks around them.
  RegisterPlaneDetailSource({4, kSpherePlaneWindow.ClassName(), PlaneOfSource::Only, [](PlaneDetailPass pass) {
                               const auto field = [](int i) {
                                 return TopicText(kSpherePlaneWindow.ClassName(), QStringLiteral("Ed_Eb_Norm_%1").arg(i));
                               };
                               return NormalFormDetails({field(4), field(5), field(6), field(1).trimmed(),
                                                         field(2).trimmed(), field(3).trimmed()},
                                                        pass);
                             }});
  // The two-spheres window's plane as its last calculation left it, converted last.
  RegisterPlaneDetailSource({18, kSphereSphereWindow.ClassName(), PlaneOfSource::Only, [](PlaneDetailPass pass) {
                               const auto& p = SphereIntersectionPlane;
                               return CoordinateFormDetails(std::array<Extended, 4>{p[0], p[1], p[2], p[3]}, pass);
                             }});
}

}  // namespace kv
