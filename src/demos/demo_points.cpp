#include "demos/demo_points.h"

#include "core/shared_state.h"

namespace kv {

std::array<double, kDemoPointLimit + 1> DemoPointX{}, DemoPointY{};
std::array<QPoint, kDemoPointLimit + 1> DemoPointPixels{};
double DemoRadius = 8;
std::array<double, 5> TopicPointX{}, TopicPointY{};
std::array<QPoint, 3> SectionPointPixels{};
double SectionPointX1 = 0, SectionPointY1 = 0, SectionPointX2 = 0, SectionPointY2 = 0;

namespace {

[[maybe_unused]] const bool demoPointsResetRegistered = RegisterStateReset([] {
  DemoPointX = {};
  DemoPointY = {};
  DemoPointPixels = {};
  DemoRadius = 8;
  TopicPointX = {};
  TopicPointY = {};
  SectionPointPixels = {};
  SectionPointX1 = SectionPointY1 = SectionPointX2 = SectionPointY2 = 0;
});

}  // namespace

}  // namespace kv
