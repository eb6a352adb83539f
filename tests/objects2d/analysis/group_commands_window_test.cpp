// The group commands as a new user meets them in "Construction with objects": two circles and a
// triangle drawn with their dialogs, the circles restyled as a group, the triangles deleted, and the
// property analysis opened with Ctrl+Y.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include "graph2d/graph_layers.h"
#include "graph2d/graph_window.h"
#include "objects2d/analysis/group_properties_dialog.h"
#include "objects2d/analysis/object_groups_window.h"
#include "objects2d/analysis/property_analysis_window.h"
#include "objects2d/dialogs/object_dialog.h"
#include "objects2d/model/object_state.h"
#include "support/construction_window.h"
#include "support/message_recorder.h"
#include "support/object_dialog_driver.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::MessageRecorder;
using testing_support::Press;
using testing_support::ScopedObjectColours;
using testing_support::TypeInto;

// Runs one session in which two callbacks share the test's local variables: the first triggers
// menu commands, the second acts on the windows those commands open. Object dialogs do not reach
// the second callback, because the fixture fills them from a queue of prepared inputs. The checks
// after a command rely on its windows having been handled by then. Counters checked at the end
// prove that the expected windows really appeared.
constexpr TColor kUserRed = 0x0000FF;

// Counts exact matches only, so a blended edge pixel is left out. The mask drops alpha. A QImage
// pixel has red in the high colour byte (0xFF0000), while TColor has it in the low one (0x0000FF).
int RedPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == 0xFF0000) ++n;
  return n;
}

class GroupCommandsWindowTest : public testing_support::ConstructionWindowFixture {
 protected:
  // Runs the construction; each object dialog takes the next inputs, the other windows go to `other`.
  void RunConstruction(const std::function<void(TForm2&)>& during, const std::function<void(QWidget*)>& other) {
    ConstructionWindowFixture::RunConstruction("Beispiel11Click", "Konstruktion1", during, [&](QWidget* w) {
      if (auto* dialog = qobject_cast<ObjectDialog*>(w)) {
        // The assertion leaves only this lambda, but it keeps front() from being called on an
        // empty queue when more dialogs open than were prepared.
        ASSERT_FALSE(inputs_.empty());
        for (const auto& [field, text] : inputs_.front()) TypeInto(dialog, field, text);
        // Removed before OK is pressed, so a dialog opened during that press would already take
        // the next entry.
        inputs_.erase(inputs_.begin());
        Press(dialog, "Btn_Ok");
      } else {
        other(w);
      }
    });
  }

  // Has to run inside RunConstruction, whose window handler consumes the queue. The order of the
  // entries must match the order of the triggers below: two for M15, then one for M10.
  void DrawCirclesAndTriangle(TForm2& window) {
    inputs_ = {{{"Ed_A", "1"}, {"Ed_B", "1"}, {"Ed_C", "2"}},
               {{"Ed_A", "-3"}, {"Ed_B", "-2"}, {"Ed_C", "1"}},
               {{"Ed_A", "4"}, {"Ed_B", "0"}, {"Ed_C", "0"}, {"Ed_D", "0"}, {"Ed_E", "4"}, {"Ed_F", "3"}}};
    Trigger(window, "M15");
    Trigger(window, "M15");
    Trigger(window, "M10");
    // Indices count per kind from 0, so the triangle is DRE-0 although it is the third object.
    ASSERT_EQ(ObjectList, (QStringList{"KRE-0", "KRE-1", "DRE-0"}));
  }

  // One entry per expected dialog, taken from the front; each pair is a field's object name and
  // the text typed into it.
  std::vector<std::vector<std::pair<const char*, const char*>>> inputs_;
};

TEST_F(GroupCommandsWindowTest, ANewUserRestylesTheCirclesDeletesTheTrianglesAndOpensTheAnalysis) {
  MessageRecorder messages(MrNo);  // no saving when the graph window closes
  // One red for each pass through the properties window: the cancelled listing and the confirmed
  // one.
  ScopedObjectColours colours({kUserRed, kUserRed});
  // The window callback captures this by reference, so changing it between two triggers changes
  // which button ends the next listing.
  bool cancelListing = true;
  int listings = 0, analyses = 0;
  RunConstruction(
      [&](TForm2& window) {
        DrawCirclesAndTriangle(window);
        const int pickers = RedPixels(ObjectLayer);  // the centre pickers are red
        // Restyled, then the listing cancelled: the circles come back as they were.
        Trigger(window, "M_Grupp_Eigen");
        EXPECT_EQ(Objects(Kind::KRE)[0].Get(TKreis::PenColor), clBlack);
        EXPECT_EQ(Objects(Kind::KRE)[1].Get(TKreis::PenColor), clBlack);
        cancelListing = false;
        Trigger(window, "M_Grupp_Eigen");
        for (qint32 i : {0, 1}) {
          EXPECT_EQ(Objects(Kind::KRE)[size_t(i)].Get(TKreis::PenColor), kUserRed);
          // Row 4 of the line list, chosen in the callback below, stands for a width of 2.
          EXPECT_EQ(Objects(Kind::KRE)[size_t(i)].Get(TKreis::PenWidth), 2);
        }
        EXPECT_EQ(Objects(Kind::DRE)[0].Get(TDreieck::PenColor), clBlack);
        // Compared with the count taken before restyling, because the layer already held red
        // pixels.
        EXPECT_GT(RedPixels(ObjectLayer), pickers + 50) << "the circles are drawn red";

        // Forgets earlier messages so that the index check during the deletion sees only its own.
        // The queued answers serve the "must be selected" message first and the confirmation
        // second.
        messages.Clear();
        messages.Answer({MrOk, MrYes});
        Trigger(window, "M_Gruppe_Loeschen");
        EXPECT_EQ(ObjectList, (QStringList{"KRE-0", "KRE-1"}));
        EXPECT_EQ(High(Kind::DRE), -1);

        QAction* analysis = window.Item("M_Analyse");
        ASSERT_NE(analysis, nullptr);
        EXPECT_EQ(analysis->shortcut(), QKeySequence("Ctrl+Y"));
        // Opened through the menu item; the shortcut is only compared, not typed.
        Trigger(window, "M_Analyse");
      },
      [&](QWidget* w) {
        if (auto* listing = dynamic_cast<TForm159*>(w)) {
          ++listings;
          if (listing->Mode() == GroupListingMode::Properties) {
            ASSERT_EQ(listing->KindCodes(), (QStringList{"KRE", "DRE"}));
            listing->Lb_Art->setCurrentRow(0);
            ClickThroughWindow(listing->Btn_Eigenschaft);
            ClickThroughWindow(cancelListing ? listing->Btn_Abbruch : listing->Btn_Ok);
          } else {
            ASSERT_EQ(listing->Mode(), GroupListingMode::Delete);
            // Pressed with nothing ticked: the listing must answer with message 181 and stay open
            // for the second attempt.
            ClickThroughWindow(listing->Btn_Ok);
            ASSERT_EQ(messages.Indices(), QList<int>{181});
            EXPECT_TRUE(messages.Texts()[0].contains("To delete a group it must be selected !"));
            ASSERT_EQ(listing->KindCodes(), (QStringList{"KRE", "DRE"}));
            // Row 1 is DRE in the list checked just above, so the circles stay unticked.
            listing->ChLB_Art->item(1)->setCheckState(Qt::Checked);
            ClickThroughWindow(listing->Btn_Ok);
          }
        } else if (auto* properties = dynamic_cast<TForm178*>(w)) {
          ClickThroughWindow(properties->BitBtn1);
          properties->Combo1->setCurrentIndex(4);
          ClickThroughWindow(properties->Btn_Ok);
        } else if (auto* form = dynamic_cast<TForm176*>(w)) {
          ++analyses;
          EXPECT_EQ(form->parentWidget(), Form2.data());
          EXPECT_EQ(form->Keys(), (QStringList{"KRE-0", "KRE-1"}));
          ClickThroughWindow(form->Btn_Abbruch);
        }
      });
  // Two restyling passes and one deletion.
  EXPECT_EQ(listings, 3);
  EXPECT_EQ(analyses, 1);
}

}  // namespace
}  // namespace kv
