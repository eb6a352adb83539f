// The graph window's object creation commands and the command state that follows the store, in
// "Construction with objects" as a user meets them.
#include <gtest/gtest.h>

#include <QAction>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>

#include "core/display_settings.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "objects2d/dialogs/object_dialog.h"
#include "objects2d/dialogs/object_dialog_protocol.h"
#include "objects2d/model/object_command_state.h"
#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_state.h"
#include "objects2d/mouse/grips.h"
#include "objects2d/object_drawing.h"
#include "objects2d/object_modules.h"
#include "objects2d/operations/object_creation_commands.h"
#include "shell/demonstration_commands.h"
#include "support/construction_window.h"
#include "support/message_recorder.h"
#include "support/object_dialog_driver.h"
#include "support/program_folder.h"

namespace kv {
namespace {

using testing_support::MessageRecorder;
using testing_support::Press;
using testing_support::ScopedObjectFont;
using testing_support::TypeInto;

int CountNearPoint(const QImage& image, QPoint centre, int radius, QRgb colour) {
  int n = 0;
  for (int y = centre.y() - radius; y <= centre.y() + radius; ++y)
    for (int x = centre.x() - radius; x <= centre.x() + radius; ++x)
      if (QRect(QPoint(), image.size()).contains(x, y)) n += image.pixel(x, y) == colour;
  return n;
}

QPoint ScreenPoint(double x, double y) {
  return {int(std::nearbyint(ObjectPainter::Sx(x))), int(std::nearbyint(ObjectPainter::Sy(y)))};
}

class ObjectCommandsTest : public testing_support::ConstructionWindowFixture {
 protected:

  // Opens "Construction with objects", runs `during` in it and `onDialog` in each object dialog.
  void RunConstruction(const std::function<void(TForm2&)>& during,
                       const std::function<void(ObjectDialog&)>& onDialog) {
    ConstructionWindowFixture::RunConstruction("Beispiel11Click", "Konstruktion1", during, [&](QWidget* w) {
      if (auto* dialog = qobject_cast<ObjectDialog*>(w)) {
        QPointer<ObjectDialog> guard(dialog);
        onDialog(*dialog);
        dialogStillOpen_ = guard && guard->isVisible();
      }
    });
  }

  bool dialogStillOpen_ = false;
};

TEST_F(ObjectCommandsTest, ACircleWithCentreAndRadiusIsDrawnAndClosingAsksToSave) {
  MessageRecorder messages(MrNo);
  int opened = 0;
  RunConstruction(
      [&](TForm2& window) {
        EXPECT_FALSE(window.Item("M_Eigenschaft")->isEnabled());  // nothing to change yet
        Trigger(window, "M15");
        EXPECT_EQ(ObjectList, QStringList{"KRE-0"});
        EXPECT_EQ(ObjectsChanged, 1);
        const int right = CountNearPoint(ObjectLayer, ScreenPoint(3, 1), 1, qRgb(0, 0, 0));
        const int top = CountNearPoint(ObjectLayer, ScreenPoint(1, 3), 1, qRgb(0, 0, 0));
        EXPECT_GT(right, 0);
        EXPECT_GT(top, 0);
        EXPECT_EQ(CountNearPoint(ObjectLayer, ScreenPoint(1, 1), 1, qRgb(0, 0, 0)) > 0, false);
        // Its pickers are drawn: the red centre picker and a black one at the right grip.
        const GripVocabulary& grips = Capabilities(Kind::KRE).grips;
        const QPoint centre = grips.centre.pixel.Get(Objects(Kind::KRE)[0], 0);
        EXPECT_GT(CountNearPoint(ObjectLayer, centre, TrapRadius, qRgb(255, 0, 0)), 10);
        EXPECT_GT(CountNearPoint(ObjectLayer, grips.outer.pixel.Get(Objects(Kind::KRE)[0], 0), TrapRadius,
                                 qRgb(0, 0, 0)),
                  10);
        // Dragging the centre picker 30 pixels right moves the circle there.
        const QPoint press = centre + QPoint(kMouseOffsetX, 0);
        QTest::mousePress(window.Pb_PaintBox1, Qt::LeftButton, {}, press);
        QTest::mouseMove(window.Pb_PaintBox1, press + QPoint(15, 0));
        QTest::mouseMove(window.Pb_PaintBox1, press + QPoint(30, 0));
        QTest::mouseRelease(window.Pb_PaintBox1, Qt::LeftButton, {}, press + QPoint(30, 0));
        EXPECT_NEAR(Objects(Kind::KRE)[0].Get(TKreis::CentreX), 1 + 30 * ScaleX, ScaleX);
        EXPECT_NEAR(Objects(Kind::KRE)[0].Get(TKreis::CentreY), 1, ScaleY);
        EXPECT_DOUBLE_EQ(Objects(Kind::KRE)[0].Get(TKreis::Radius), 2);
        EXPECT_GT(CountNearPoint(ObjectLayer, ScreenPoint(3 + 30 * ScaleX, 1), 1, qRgb(0, 0, 0)), 0);
        EXPECT_EQ(CountNearPoint(ObjectLayer, ScreenPoint(1, 3), 1, qRgb(0, 0, 0)), 0) << "the old circle is gone";
        EXPECT_TRUE(window.Item("M_Eigenschaft")->isEnabled());
        EXPECT_TRUE(window.Item("M_Loeschen_Holen")->isEnabled());
        EXPECT_FALSE(window.Item("M_Letzte_OP")->isEnabled());
        EXPECT_EQ(SavedHighIndex[size_t(KindIndex(Kind::KRE))], 0);
        EXPECT_TRUE(messages.Indices().isEmpty());

        Trigger(window, "M15");  // radius 0 this time
        EXPECT_TRUE(dialogStillOpen_);
        EXPECT_EQ(messages.Indices(), QList<int>{121});
        EXPECT_EQ(ObjectList, QStringList{"KRE-0"});
        EXPECT_EQ(High(Kind::KRE), 0);
        messages.Clear();
      },
      [&](ObjectDialog& d) {
        if (++opened == 1) {
          TypeInto(&d, "Ed_A", "1");
          TypeInto(&d, "Ed_B", "1");
          TypeInto(&d, "Ed_C", "2");
        }
        Press(&d, "Btn_Ok");
      });
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(messages.Indices(), QList<int>{225});  // closing the graph window
}

TEST_F(ObjectCommandsTest, ATextFieldWithItsFontIsDrawnAtItsPosition) {
  MessageRecorder messages(MrNo);
  ObjectFont font;
  font.name = "DejaVu Sans";
  font.size = 14;
  font.colour = clRed;
  ScopedObjectFont fonts(font);
  RunConstruction(
      [&](TForm2& window) {
        Trigger(window, "Textfeld2");
        ASSERT_EQ(ObjectList, QStringList{"TME-0"});
        const ObjectRecord& r = Objects(Kind::TME)[0];
        EXPECT_EQ(r.Text(TTextField::Lines, 2), "third");
        EXPECT_EQ(r.Get(TTextField::FontSize), 14);
        // Red text to the right of and below the position (-2; 2).
        const QPoint at = ScreenPoint(-2, 2);
        int red = 0;
        for (int dy = -10; dy < 60; ++dy)
          for (int dx = 0; dx < 80; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (QRect(QPoint(), ObjectLayer.size()).contains(p)) red += ObjectLayer.pixel(p) == qRgb(255, 0, 0);
          }
        EXPECT_GT(red, 30);
        EXPECT_TRUE(window.Item("M_Eigenschaft")->isEnabled());
        EXPECT_FALSE(window.Item("M_Operationen")->isEnabled());  // a text is not operable
      },
      [&](ObjectDialog& d) {
        auto* memo = d.findChild<QPlainTextEdit*>("Memo_Text");
        QTest::keyClicks(memo, "first");
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, "second");
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, "third");
        TypeInto(&d, "Ed_A", "-2");
        TypeInto(&d, "Ed_B", "2");
        Press(&d, "Btn_Col1");
        Press(&d, "Btn_Ok");
      });
}

TEST_F(ObjectCommandsTest, CreationCommandsWaitForTheirDialogsAndKeepTheirPanelRule) {
  const QStringList stay = {"M2Click", "N561Click", "HorizontalRange1Click", "Verticalrange1Click"};
  const QStringList handlers = {"M1Click",   "M2Click",   "M3Click",         "M4Click",
                                "M6Click",   "M7Click",   "M13Click",        "M14Click",
                                "M15Click",  "N561Click", "M23Click",        "M25Click",
                                "M26Click",  "Textzeile2Click",              "HorizontalRange1Click",
                                "Verticalrange1Click",    "Textfeld2Click"};
  for (const QString& handler : handlers) {
    const CreationCommandRow* row = FindCreationCommand(handler);
    ASSERT_NE(row, nullptr) << handler.toStdString();
    EXPECT_TRUE(GraphCommandAvailable(handler)) << handler.toStdString();
    EXPECT_EQ(row->panelsHidden, !stay.contains(handler)) << handler.toStdString();
  }
  EXPECT_EQ(FindCreationCommand("M15Click")->kind, Kind::KRE);
  EXPECT_EQ(FindCreationCommand("Textzeile2Click")->kind, Kind::TEE);
  // A command is usable exactly while its kind has a dialog.
  RegisterObjectDialog(Kind::KRE, ObjectDialogOpener());
  EXPECT_TRUE(GraphCommandRegistered("M15Click"));
  EXPECT_FALSE(GraphCommandAvailable("M15Click"));
}

// The command state as the store leaves it, read from the graph window's items.
TEST_F(ObjectCommandsTest, CommandStateFollowsWhatIsHiddenAndWhatCanBeOperated) {
  struct Case {
    const char* name;
    std::function<void()> build;
    quint8 auxLines;
    bool properties, show, operations;
  };
  auto add = [](Kind kind, bool hidden) {
    KindStore& store = Store(kind);
    store.SetHigh(store.high + 1);
    ObjectRecord& r = store.objects[size_t(store.high)];
    r.SetByteAt(r.Layout().hidden, hidden ? 1 : 0);
    ObjectList << ObjectKey(kind, store.high);
  };
  const Case cases[] = {
      {"one hidden, one shown", [&] { add(Kind::KRE, true), add(Kind::GSE, false); }, 0, true, true, true},
      {"all hidden", [&] { add(Kind::KRE, true), add(Kind::GSE, true); }, 0, false, true, false},
      {"texts only", [&] { add(Kind::TEE, false), add(Kind::TME, false); }, 0, true, false, false},
      {"GHE outside aux lines", [&] { add(Kind::GHE, false); }, 0, true, false, true},
      {"GHE with aux lines", [&] { add(Kind::GHE, false); }, 1, true, false, false},
  };
  MessageRecorder messages(MrNo);
  RunConstruction(
      [&](TForm2& window) {
        for (const Case& c : cases) {
          ClearObjectStores();
          c.build();
          AuxLinesVisible = c.auxLines;
          UpdateObjectCommands(int(ObjectList.size()) - 1);
          EXPECT_EQ(window.Item("M_Eigenschaft")->isEnabled(), c.properties) << c.name;
          EXPECT_EQ(window.Item("M_Hilfslinienzeigen")->isEnabled(), c.properties) << c.name;
          EXPECT_TRUE(window.Item("M_Loeschen_Holen")->isEnabled()) << c.name;
          EXPECT_EQ(window.Item("M_Operationen")->isEnabled(), c.operations) << c.name;
          EXPECT_EQ(HasOperableObjects(), c.operations) << c.name;
          EXPECT_EQ(window.Item("M_Drucken")->isEnabled(), c.properties) << c.name;  // a construction section
          const ObjectCommandState expected = !c.show ? ObjectCommandState::NoneHidden
                                              : c.properties ? ObjectCommandState::SomeHidden
                                                             : ObjectCommandState::AllHidden;
          EXPECT_EQ(CommandStateFor(int(ObjectList.size()) - 1), expected) << c.name;
        }
        // The empty store disables what needs an object.
        ClearObjectStores();
        UpdateObjectCommands(-1);
        for (const char* item : {"M_Loeschen_Holen", "M_Eigenschaft", "M_Operationen", "M_Drucken"})
          EXPECT_FALSE(window.Item(item)->isEnabled()) << item;
        EXPECT_FALSE(window.Item("M_Koord")->isVisible());
        EXPECT_TRUE(AllObjectsHidden());
      },
      [](ObjectDialog&) {});
}

TEST_F(ObjectCommandsTest, AFileLoadChangesTheCommandsWithoutRepainting) {
  MessageRecorder messages(MrNo);
  RunConstruction(
      [&](TForm2& window) {
        KindStore& store = Store(Kind::KRE);
        store.SetHigh(0);
        Objects(Kind::KRE)[0].Set(TKreis::Radius, 2.0);
        ObjectList << "KRE-0";
        const int before = window.RepaintCount();
        const QImage picture = ObjectLayer.copy();
        ObjectFileLoading = 1;
        UpdateObjectCommands(0);
        ObjectFileLoading = 0;
        EXPECT_TRUE(window.Item("M_Eigenschaft")->isEnabled());
        EXPECT_EQ(window.RepaintCount(), before);
        EXPECT_EQ(ObjectLayer, picture);
        UpdateObjectCommands(0);
        EXPECT_NE(ObjectLayer, picture);
      },
      [](ObjectDialog&) {});
}

}  // namespace
}  // namespace kv
