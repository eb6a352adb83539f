// The texts the 3D engine writes onto its pictures, as a test sees them.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <memory>
#include <vector>

#include "graph3d/segment_store.h"

namespace kv::testing_support {

struct SceneText {
  int x = 0, y = 0;
  QString text;
  bool operator==(const SceneText&) const = default;
};

// Records every text from now on (the ones of `colour` only, when given).
inline std::shared_ptr<std::vector<SceneText>> WatchSceneTexts(std::optional<TColor> colour = {}) {
  auto seen = std::make_shared<std::vector<SceneText>>();
  SceneTextObserver() = [seen, colour](int x, int y, const QString& text, TColor c) {
    if (!colour || c == *colour) seen->push_back({x, y, text});
  };
  return seen;
}

inline std::vector<QString> TextsOf(const std::vector<SceneText>& seen) {
  std::vector<QString> texts;
  for (const SceneText& t : seen) texts.push_back(t.text);
  return texts;
}

}  // namespace kv::testing_support
