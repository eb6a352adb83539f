// "Example 6 with objects" of "Mathematical functions I" with a damaged copy of its object file.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

#include "core/style_sections.h"
#include "core/types.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "objects2d/model/object_state.h"
#include "plotting/functions_window.h"
#include "plotting/plotting_commands.h"
#include "support/construction_window.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/system_click.h"

namespace kv {
namespace example_object_file_test {
namespace {

using testing_support::MessageRecorder;

using testing_support::ClickThroughWindow;

// Opens the menu `menuName` of the window's menu bar and chooses its item `itemName`, both by mouse.
void ChooseFromMenu(QMenuBar* bar, const char* menuName, const char* itemName) {
  // A failed ASSERT leaves just this function, not the calling test, which notices it because the
  // graph window was then not shown once.
  QMenu* menu = bar->findChild<QMenu*>(QString::fromLatin1(menuName));
  ASSERT_NE(menu, nullptr) << menuName;
  ClickThroughWindow(bar, bar->actionGeometry(menu->menuAction()).center());
  ASSERT_TRUE(menu->isVisible()) << menuName;
  QAction* item = nullptr;
  for (QAction* a : menu->actions())
    if (a->objectName() == QLatin1StringView(itemName)) item = a;
  ASSERT_NE(item, nullptr) << itemName;
  ClickThroughWindow(menu, menu->actionGeometry(item).center());
}

// Counts exact matches only; a pixel blended with the background is not included.
int CountColour(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
  return n;
}

class ExampleObjectFileTest : public testing_support::ConstructionWindowFixture {
 protected:
  void SetUp() override {
    ConstructionWindowFixture::SetUp();
    RegisterPlottingCommands();
    CreateFormOnce(Form1);
    Form1->show();
  }
  void TearDown() override {
    // The window is deleted before the base fixture takes down its own part.
    if (Form1) delete Form1.data();
    ConstructionWindowFixture::TearDown();
  }
};

TEST_F(ExampleObjectFileTest, ADamagedFileIsReportedAndTheExampleShowsItsCurves) {
  const QString path = DataPath(QStringLiteral("Graphics/Example4.obo"));
  QFile shipped(path);
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  // The intact content is read once, and each damaged version is built from it, so the cases stay
  // independent although they overwrite the same file.
  const QByteArray bytes = shipped.readAll();
  shipped.close();
  ASSERT_GT(bytes.size(), 100);
  // The first two damages change the length. The third replaces nine bytes in place, from offset
  // 20 to 28, so the size still fits and the content itself has to be checked.
  const struct {
    const char* name;
    QByteArray bytes;
  } damages[] = {{"cut short", bytes.left(bytes.size() - 7)},
                 {"too long", bytes + QByteArray(5, '\0')},
                 {"key list broken", bytes.left(20) + QByteArray(9, '\xff') + bytes.mid(29)}};
  for (const auto& d : damages) {
    SCOPED_TRACE(d.name);
    QFile file(path);
    // Opening with WriteOnly empties the file first, so the shortened version leaves no old bytes
    // at its end.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(d.bytes);
    file.close();
    MessageRecorder messages;
    int shown = 0;
    QList<int> messagesBeforeShow;
    QStringList terms;
    int curvePixels = 0;
    // Starts at -1 so that a hook that never ran is not mistaken for an empty construction.
    qsizetype objects = -1;
    QString loadedName;
    {
      // The values are copied while the graph window is up, because the messages recorded at that
      // moment show whether the report came first. Other modal widgets are ignored.
      testing_support::ScopedModalHook hook([&](QWidget* w) {
        if (w != Form2.data()) return;
        ++shown;
        messagesBeforeShow = messages.Indices();
        terms = FunctionTerms;
        objects = ObjectList.size();
        loadedName = LoadedObjectFile;
        curvePixels = CountColour(PaintBoxSurface, ToQColor(SectionStyles[0].Colours[1]).rgb());
      });
      ChooseFromMenu(Form1->bsSkinMainMenuBar1, "Beispiele1", "Beispiel61");
    }
    EXPECT_EQ(shown, 1);
    // The user learns which file could not be read before the graph window shows.
    EXPECT_EQ(messagesBeforeShow, QList<int>({187}));
    // Checked after the window has closed, so a second report during or after the display would
    // fail here too.
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains(QDir::toNativeSeparators(path)));
    // The example's curves without objects, no half-read construction.
    EXPECT_EQ(terms.mid(0, 2), QStringList({"2*SIN(X+2)", "2*SIN(X)"}));
    EXPECT_GT(curvePixels, 100);
    EXPECT_EQ(objects, 0);
    EXPECT_NE(loadedName, QStringLiteral("Example4.obo"));
    // Removes the graph window so that the next damaged version starts without it.
    if (Form2) delete Form2.data();
  }
}

}  // namespace
}  // namespace example_object_file_test
}  // namespace kv
