// The row at the foot of a topic window: its order, its buttons' names and captions, and their clicks.
#include "frames/foot_row_frame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/display_settings.h"
#include "core/settings.h"
#include "support/program_folder.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

// The title data the frame's constructor needs; the test checks none of these three values.
TopicWindowRow FootSampleRow() {
  TopicWindowRow row;
  row.windowClass = QStringLiteral("TFormFootSample");
  row.objectName = QStringLiteral("FormFootSample");
  row.caption = QStringLiteral("Foot sample");
  return row;
}

// The frame hands back the buttons it makes through &first and &second, and each handler appends
// its number to clicks, so a test sees which handler ran and in what order.
class FootSampleWindow : public FootRowFrame {
 public:
  // With a help picture (`picture` its name) the buttons stand right of the stretch, without one left.
  explicit FootSampleWindow(const QString& picture) : FootRowFrame(FootSampleRow()) {
    const std::initializer_list<FootButton> buttons{{&first, "Btn_First", "&First", [this] { clicks << 1; }},
                                                    {&second, "Btn_Second", "&Second", [this] { clicks << 2; }}};
    if (picture.isEmpty())
      AddLeftFootRow(buttons);
    else
      AddFootRow(buttons, picture);
  }
  // The foot row's items, as "picture:Name", "stretch", "button:Name".
  QStringList RowItems() const {
    // The foot row is looked up as the last item of the root layout. If that item is not a
    // horizontal box, the cast gives null, the loop is skipped and the list comes back empty.
    auto* row = qobject_cast<QHBoxLayout*>(Root()->itemAt(Root()->count() - 1)->layout());
    QStringList items;
    for (int i = 0; row && i < row->count(); ++i) {
      QWidget* w = row->itemAt(i)->widget();
      // An item without a widget is reported as the stretch; the cast then tells the picture, a
      // QToolButton, from the push buttons.
      if (!w)
        items << QStringLiteral("stretch");
      else if (qobject_cast<QToolButton*>(w))
        items << QStringLiteral("picture:") + w->objectName();
      else
        items << QStringLiteral("button:") + w->objectName();
    }
    return items;
  }

  QPushButton* first = nullptr;
  QPushButton* second = nullptr;
  QList<int> clicks;
};

class FootRowFrameTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    LoadDisplaySettings();
  }
  // Undoes SetUp in reverse: the settings close before the base class ends its part.
  void TearDown() override {
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
};

TEST_F(FootRowFrameTest, RowStandsInItsOrderAndButtonsRunTheirHandlers) {
  // Btn_Fertig is not among the buttons the sample passes in; the frame puts it last in both rows.
  const struct {
    QString picture;
    QStringList items;
  } cases[] = {
      {QStringLiteral("Image3"),
       {"picture:Image3", "stretch", "button:Btn_First", "button:Btn_Second", "button:Btn_Fertig"}},
      {QString(), {"button:Btn_First", "button:Btn_Second", "stretch", "button:Btn_Fertig"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture.toStdString());
    FootSampleWindow window(c.picture);
    EXPECT_EQ(window.RowItems(), c.items);
    ASSERT_TRUE(window.first && window.second);
    EXPECT_EQ(window.first->text(), QStringLiteral("&First"));
    EXPECT_EQ(window.second->objectName(), QStringLiteral("Btn_Second"));
    window.show();
    // The second button is clicked first, so swapped handlers would give {1, 2} and fail.
    ClickThroughWindow(window.second);
    ClickThroughWindow(window.first);
    EXPECT_EQ(window.clicks, (QList<int>{2, 1}));
  }
}

}  // namespace
}  // namespace kv
