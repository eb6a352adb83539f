#include "graph3d/topic_query.h"

#include "core/shared_state.h"

namespace kv {

namespace {

class NoTopics final : public TopicQuery {
 public:
  bool Open(const QString&) const override { return false; }
  bool Checked(const QString&, const QString&) const override { return false; }
  QString Text(const QString&, const QString&) const override { return {}; }
  int ItemIndex(const QString&, const QString&) const override { return -1; }
  int Page(const QString&, const QString&) const override { return -1; }
};

const TopicQuery*& QueryHook() {
  static const TopicQuery* query = nullptr;
  [[maybe_unused]] static const bool enrolled = EnrolTable(query);
  return query;
}

}  // namespace

const TopicQuery& Topics() {
  static const NoTopics none;
  const TopicQuery* query = QueryHook();
  return query ? *query : none;
}

void SetTopicQuery(const TopicQuery* Query) { QueryHook() = Query; }

}  // namespace kv
