#include "space/details/plane_detail_sources.h"

#include <algorithm>

#include "core/shared_state.h"
#include "core/topic_forms.h"
#include "core/window_keys.h"

namespace kv {

namespace {

std::vector<PlaneDetailSource>& PlaneSourceTable() {
  static std::vector<PlaneDetailSource> rows;
  [[maybe_unused]] static const bool enrolled = EnrolTable(rows);
  return rows;
}

QStringList PlaneSourceFields(const QString& windowClass, int first, int count) {
  QStringList texts;
  for (int i = 0; i < count; ++i) texts << TopicText(windowClass, QStringLiteral("Ed_%1").arg(first + i));
  return texts;
}

void MergePlaneSet(std::optional<PlaneDetailSet>& into, const PlaneDetailSet& set) {
  if (!into) {
    into = set;
    return;
  }
  for (auto it = set.texts.cbegin(); it != set.texts.cend(); ++it) into->texts.insert(it.key(), it.value());
  into->a = set.a, into->b = set.b, into->c = set.c, into->d = set.d;
}

bool PlaneRowApplies(const PlaneDetailSource& row, bool firstPlane) {
  switch (row.plane) {
    case PlaneOfSource::Only: return true;
    case PlaneOfSource::P1: return firstPlane;
    case PlaneOfSource::P2: return !firstPlane;
  }
  return false;
}

}  // namespace

void RegisterPlaneDetailSource(PlaneDetailSource source) {
  auto& rows = PlaneSourceTable();
  std::erase_if(rows, [&source](const PlaneDetailSource& r) {
    return r.order == source.order && r.windowClass == source.windowClass && r.plane == source.plane;
  });
  const auto at = std::upper_bound(rows.begin(), rows.end(), source.order,
                                   [](int order, const PlaneDetailSource& r) { return order < r.order; });
  rows.insert(at, std::move(source));
}

const std::vector<PlaneDetailSource>& PlaneDetailSources() { return PlaneSourceTable(); }

void RegisterSinglePlaneDetailSources() {
  RegisterPlaneDetailSource({1, kPlanePointDirectionWindow.ClassName(), PlaneOfSource::Only,
                             [](PlaneDetailPass pass) {
                               return PointDirectionDetails(PlaneSourceFields(kPlanePointDirectionWindow.ClassName(), 1, 9), pass);
                             }});
  RegisterPlaneDetailSource({2, kPlaneThreePointWindow.ClassName(), PlaneOfSource::Only,
                             [](PlaneDetailPass pass) {
                               return ThreePointDetails(PlaneSourceFields(kPlaneThreePointWindow.ClassName(), 1, 9), pass);
                             },
                             true});
  RegisterPlaneDetailSource({3, kPlaneNormalFormWindow.ClassName(), PlaneOfSource::Only,
                             [](PlaneDetailPass pass) {
                               return NormalFormDetails(PlaneSourceFields(kPlaneNormalFormWindow.ClassName(), 1, 6), pass);
                             }});
  RegisterPlaneDetailSource({5, kPlaneCoordinateFormWindow.ClassName(), PlaneOfSource::Only,
                             [](PlaneDetailPass pass) {
                               return CoordinateFormDetails(PlaneSourceFields(kPlaneCoordinateFormWindow.ClassName(), 1, 4), pass);
                             }});
}

PlaneDetailSets ConvertPlaneDetailSources(bool firstPlane, const std::function<bool(const QString&)>& open) {
  PlaneDetailSets sets;
  const std::vector<PlaneDetailSource> rows = PlaneDetailSources();
  for (const PlaneDetailPass pass : {PlaneDetailPass::Display, PlaneDetailPass::Legend}) {
    std::optional<PlaneDetailSet>& target = pass == PlaneDetailPass::Display ? sets.display : sets.legend;
    std::optional<PlaneDetailSet> typedPoints;
    for (const PlaneDetailSource& row : rows) {
      if (!row.convert || !open(row.windowClass)) continue;
      if (pass == PlaneDetailPass::Legend && row.plane == PlaneOfSource::P2) {
        // Only the picture reads this set, and Graph tests both planes first: an undefined plane P2
        // leaves it out and does not stop the details of plane P1.
        if (const std::optional<PlaneDetailSet> second = row.convert(PlaneDetailPass::SecondLegend))
          MergePlaneSet(sets.second, *second);
      }
      if (!PlaneRowApplies(row, firstPlane)) continue;
      sets.any = true;
      const std::optional<PlaneDetailSet> set = row.convert(pass);
      if (!set) {
        sets.failed = true;
        continue;
      }
      MergePlaneSet(target, *set);
      if (row.typedPointsWin) typedPoints = set;
    }
    if (target && typedPoints)
      for (const QString& name : PlaneDetailLabelNames())
        if (name.startsWith(QStringLiteral("Lbl_A_")) || name.startsWith(QStringLiteral("Lbl_B_")) ||
            name.startsWith(QStringLiteral("Lbl_C_")))
          target->texts.insert(name, typedPoints->texts.value(name));
  }
  return sets;
}

}  // namespace kv
