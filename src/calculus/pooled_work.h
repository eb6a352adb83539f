// Buffers of the integration runs taken from a pool and given back, so that repeated runs (a window's
// Calculate, every repaint of the strips) reuse their memory instead of touching fresh pages each time.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace kv {

// Work is default-constructible and tells its size in nodes (Nodes()); a run started while another one
// polls gets a workspace of its own; workspaces beyond kKeptNodes nodes are released.
inline constexpr std::size_t kKeptNodes = 40001;
template <class Work>
class PooledWork {
 public:
  PooledWork() {
    std::vector<std::unique_ptr<Work>>& pool = Pool();
    if (pool.empty()) {
      work_ = std::make_unique<Work>();
    } else {
      work_ = std::move(pool.back());
      pool.pop_back();
    }
  }
  ~PooledWork() {
    if (work_->Nodes() <= kKeptNodes) Pool().push_back(std::move(work_));
  }
  PooledWork(const PooledWork&) = delete;
  PooledWork& operator=(const PooledWork&) = delete;
  Work* operator->() { return work_.get(); }
  Work& operator*() { return *work_; }

 private:
  static std::vector<std::unique_ptr<Work>>& Pool() {
    static std::vector<std::unique_ptr<Work>> pool;
    return pool;
  }
  std::unique_ptr<Work> work_;
};

}  // namespace kv
