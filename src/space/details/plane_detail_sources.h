// The windows that hold a plane the details window converts, in their fixed order: each row names its
// window, which of its planes it holds, and how it converts that plane. Both passes run the rows whose
// windows are open in order, and a later row overwrites what an earlier one wrote; the three typed
// points of the three-point window stay in the three-point group while it is open.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "space/details/plane_details.h"

namespace kv {

enum class PlaneOfSource { Only, P1, P2 };

struct PlaneDetailSource {
  int order = 0;
  QString windowClass;  // TForm47
  PlaneOfSource plane = PlaneOfSource::Only;
  std::function<std::optional<PlaneDetailSet>(PlaneDetailPass)> convert;
  bool typedPointsWin = false;  // its three-point group wins over later rows
};
// A row with the order, window and plane of one already there replaces it.
void RegisterPlaneDetailSource(PlaneDetailSource source);
const std::vector<PlaneDetailSource>& PlaneDetailSources();

// The rows of the four single-plane windows, reading their fields.
void RegisterSinglePlaneDetailSources();

// The three sets of one creation; `failed` when a row that applies could not convert, `any` when one
// applied at all. The legend set of a window with two planes follows `firstPlane`; its second legend
// set always comes from its plane P2, and is left out when that plane is not defined.
struct PlaneDetailSets {
  std::optional<PlaneDetailSet> display, legend, second;
  bool any = false, failed = false;
};
PlaneDetailSets ConvertPlaneDetailSources(bool firstPlane, const std::function<bool(const QString&)>& open);

}  // namespace kv
