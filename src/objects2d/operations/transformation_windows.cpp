/*
 * Keeps one factory slot per plane map and opens the matching window for a chosen object. Slots,
 * class names and words are all indexed by the map's number minus one. OpenTransformationForObject
 * passes its object through the shared selection lists, which the window works from, and empties
 * them once the modal window has closed.
 */
#include "objects2d/operations/transformation_windows.h"

#include <QHash>
#include <array>

#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph2d/graph_window.h"
#include "graph2d/painter_helpers.h"
#include "objects2d/model/object_snapshot.h"
#include "objects2d/model/object_state.h"

namespace kv {

namespace transformation_windows_detail {

struct MapRow {
  const char* windowClass;
  const char* word;
};
// Rows must stay in PlaneMap order: Rotation is 2 and reads row 1. The two shearings share a word
// but not a window.
constexpr MapRow kMapRows[kPlaneMapCount] = {
    {kObjects2dTranslationDialog.windowClass, "translation"}, {kObjects2dRotationDialog.windowClass, "rotation"},  {kObjects2dPointReflectionDialog.windowClass, "point reflection"},
    {kLineReflectionDialog.windowClass, "line reflection"}, {kObjects2dStretchingDialog.windowClass, "stretching"}, {kObjects2dSimilarityDialog.windowClass, "similarity transformation"},
    {kShearingXDialog.windowClass, "shearing"},    {kShearingYDialog.windowClass, "shearing"},
};

using FactoryTable = std::array<TransformationWindowFactory, kPlaneMapCount>;
// A function-local static is built on first use, so a registration made during static
// initialisation already finds the table; enrolment happens once, on that first call.
FactoryTable& Factories() {
  static FactoryTable table;
  [[maybe_unused]] static const bool enrolled = EnrolTable(table);
  return table;
}

constexpr quint8 kTranslationOnly = 0x01;
// Bits 0 to 5 are set, Translation to Similarity. For ShearX, MapAllowed shifts 0x3F right by 6
// and gets 0.
constexpr quint8 kNoShearing = 0x3F;

}  // namespace transformation_windows_detail

using namespace transformation_windows_detail;

QString TransformationWindowClass(PlaneMap map) { return QString::fromLatin1(kMapRows[int(map) - 1].windowClass); }
QString TransformationWord(PlaneMap map) { return QString::fromLatin1(kMapRows[int(map) - 1].word); }

void RegisterTransformationWindow(PlaneMap map, TransformationWindowFactory factory) {
  Factories()[size_t(int(map) - 1)] = std::move(factory);
}

bool TransformationWindowRegistered(PlaneMap map) { return bool(Factories()[size_t(int(map) - 1)]); }

bool OpenTransformationWindow(PlaneMap map) {
  // A copy, so the callable outlives a change of its slot while it runs.
  const TransformationWindowFactory factory = Factories()[size_t(int(map) - 1)];
  if (!factory) return false;
  ShowForm(factory(), 1);
  return true;
}

quint8 AllowedMaps(Kind kind) {
  switch (kind) {
    case Kind::GHE: case Kind::GVE: case Kind::BHO: case Kind::BVE:
    case Kind::TEE: case Kind::TME: case Kind::GPE: case Kind::GTE:
      return kTranslationOnly;
    case Kind::ELL: case Kind::VIE: case Kind::PKT: case Kind::KRE: case Kind::REC: case Kind::KRV:
    case Kind::KDP: case Kind::KKO: case Kind::KRA: case Kind::KRS: case Kind::PUF: case Kind::KRB:
      return kNoShearing;
    // A kind added without a case here is allowed all eight maps, shearings included.
    default:
      return kAllMaps;
  }
}

void OpenTransformationForObject(const QString& kindCode, qint32 index, quint8 operation) {
  SelectedKinds.clear();
  SelectedIndices.clear();
  CurrentKind = kindCode.left(3);
  CurrentIndex = index;
  SelectedKinds << kindCode;
  SelectedIndices << QString::number(index);
  // SetNewIndexFromKind stands first and so runs for any operation number; the range test then
  // protects the cast to PlaneMap and the table index behind it.
  if (SetNewIndexFromKind(SelectedKinds) && operation >= 1 && operation <= kPlaneMapCount)
    OpenTransformationWindow(PlaneMap(operation));
  SelectedKinds.clear();
  SelectedIndices.clear();
  // The grips' screen positions follow the moved objects, so the next press finds them where they are drawn.
  UpdateGripScreenCoords();
  if (Form2) Form2->RepaintGraph();
}

}  // namespace kv
