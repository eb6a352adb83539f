#include "core/messages.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(Messages, ComposeInsertsEachArgumentOnceAndBreaksLines) {
  EXPECT_EQ(ComposeCatalogMessage("%s is defined incorrectly %s !", {"f1(x)", ""}),
            "\rf1(x) is defined incorrectly  !");
  // An argument that itself holds "%s" is not expanded again.
  EXPECT_EQ(ComposeCatalogMessage("A %s B %s", {"%s", "x"}), "\rA %s B x");
  EXPECT_EQ(ComposeCatalogMessage("one%ftwo", {}), "\rone\rtwo");
  EXPECT_EQ(ComposeCatalogMessage("missing %s", {}), "\rmissing ");
}

TEST(Messages, SinkReceivesPlainAndCatalogueMessages) {
  QStringList seen;
  QList<int> indices;
  MessageSink old = SetMessageSink([&](const QString& text, MessageType, int index) {
    seen << text;
    indices << index;
  });
  ShowPlainMessage("File X is missed oder defect !");
  ShowCatalogMessage(68, {}, MsgError);
  SetMessageSink(old);
  ASSERT_EQ(seen.size(), 2);
  EXPECT_EQ(seen[0], "File X is missed oder defect !");
  EXPECT_EQ(indices[0], -1);
  EXPECT_EQ(seen[1], "\rvalue is  too largely for faculty !");
  EXPECT_EQ(indices[1], 68);
}

}  // namespace
}  // namespace kv
