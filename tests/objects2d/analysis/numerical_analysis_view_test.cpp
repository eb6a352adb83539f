// The window "Numerical analysis of object characters" as a user meets it: a triangle drawn with its
// dialog, right-clicked and analysed, the list read and previewed as a report, and Escape.
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <cmath>

#include "core/window_helpers.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "objects2d/analysis/numerical_analysis_view.h"
#include "objects2d/analysis/property_analysis_window.h"
#include "objects2d/dialogs/object_dialog.h"
#include "objects2d/model/object_state.h"
#include "objects2d/mouse/grips.h"
#include "objects2d/operations/object_popup.h"
#include "objects2d/operations/object_visibility_commands.h"
#include "reports/listing_reports.h"
#include "support/construction_window.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/object_dialog_driver.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::Press;
using testing_support::ScopedDialogHand;
using testing_support::ScopedModalHook;
using testing_support::ScopedPreviewHook;
using testing_support::TypeInto;

// Fixture for driving the analysis through the real windows. Dialog hands and modal hooks have to
// be in place before the action that opens a window is triggered, because they do the typing,
// checking and closing while that action is still running. An ASSERT inside such a lambda or
// helper leaves only that function, not the whole test, so results are carried out in captured
// variables and checked again afterwards.
class AnalysisWindowTest : public testing_support::ConstructionWindowFixture {
 protected:
  // Hides the base class's function of the same name and fixes the example and construction it
  // starts with. The recorder lives for the whole run, so it also answers the question asked on
  // closing.
  void RunConstruction(const std::function<void(TForm2&)>& during) {
    testing_support::MessageRecorder messages(MrNo);  // no saving when the window closes
    ConstructionWindowFixture::RunConstruction("Beispiel11Click", "Konstruktion1", during);
  }

  // The triangle (4/0), (0/0), (4/3) through the graph window's "Triangle" and its dialog.
  static void DrawTriangle(TForm2& window) {
    // The hand must exist before the menu action and outlive it, since it fills in the dialog that
    // the action opens.
    ScopedDialogHand hand([](ObjectDialog& dialog) {
      const std::pair<const char*, const char*> fields[] = {{"Ed_A", "4"}, {"Ed_B", "0"}, {"Ed_C", "0"},
                                                            {"Ed_D", "0"}, {"Ed_E", "4"}, {"Ed_F", "3"}};
      for (const auto& [field, text] : fields) TypeInto(&dialog, field, text);
      Press(&dialog, "Btn_Ok");
    });
    Trigger(window, "M10");
    // Highest index 0 means exactly one triangle, the object that AnalyseTriangle then reads.
    ASSERT_EQ(High(Kind::DRE), 0);
  }

  // The right click on the triangle's picker opens the object popup; "Characteristics analysis".
  static void AnalyseTriangle(TForm2& window) {
    // The grip coordinates read next come from the record, so they are refreshed first.
    RefreshAllGrips();
    const ObjectRecord& r = Objects(Kind::DRE)[0];
    const double wx = r.Get(TDreieck::CentreGripX), wy = r.Get(TDreieck::CentreGripY);
    // World coordinates become pixels by dividing by the scale and adding the origin. Y is
    // subtracted because pixel rows grow downwards. With a ScaleX of 0.02, for instance, a grip at
    // x = 3 lies 150 pixels right of the origin. The added 45 and 5 move the click from the grip's
    // point onto the picker.
    const QPoint at(int(std::nearbyint(wx / ScaleX + OriginX)) + 45, int(std::nearbyint(OriginY - wy / ScaleY)) + 5);
    // Any earlier selection is dropped, so what the popup offers follows from this click.
    ClearGripSelection();
    QTest::mousePress(window.Pb_PaintBox1, Qt::RightButton, {}, at);
    QTest::mouseRelease(window.Pb_PaintBox1, Qt::RightButton, {}, at);
    ASSERT_TRUE(window.PopupMenu1->isVisible());
    // The popup is only checked and hidden; its action is triggered directly below.
    window.PopupMenu1->hide();
    QAction* analysis = window.Item("PopMenu2");
    ASSERT_TRUE(analysis->isVisible() && analysis->isEnabled());
    // Returns only after the analysis window has been closed again, so callers can check the state
    // afterwards.
    analysis->trigger();
  }

  // Gathers the texts printed by one report item over all pages, in page order. An item that
  // printed nothing gives an empty list.
  static QStringList AllTexts(const ReportDocument& doc, const QString& item) {
    QStringList texts;
    for (const ReportPage& page : doc.pages)
      for (const PlacedText& text : page.texts)
        if (text.itemName == item) texts << text.text;
    return texts;
  }
};

TEST_F(AnalysisWindowTest, ATriangleAnalysedFromItsPopupShowsItsValuesAndEscapeCloses) {
  // Counts the hook's calls. Without the check at the end, a window that never opened would skip
  // every expectation inside the hook unnoticed.
  int shown = 0;
  RunConstruction([&](TForm2& window) {
    DrawTriangle(window);
    ScopedModalHook hook([&](QWidget* w) {
      auto* form = dynamic_cast<TForm177*>(w);
      ASSERT_NE(form, nullptr);
      ++shown;
      EXPECT_EQ(form, Form177.data());
      EXPECT_EQ(form->windowTitle(), "Numerical analysis of object characters");
      EXPECT_EQ(form->size(), QSize(717, 358));
      EXPECT_EQ(form->parentWidget(), Form2.data());
      EXPECT_EQ(form->windowType(), Qt::Tool);
      EXPECT_EQ(FormHelpContext(form), kNumericalAnalysisHelpContext);
      EXPECT_EQ(AnalysisDetailed, 1);
      const QStringList lines = form->Lines();
      // An ASSERT, because the lines are indexed up to 12 below.
      ASSERT_EQ(lines.size(), 15);
      EXPECT_EQ(lines[0], "Object: Triangle No. 0   (T-0)");
      EXPECT_EQ(lines[2], "P1 (4,000/0,000)   P2 (0,000/0,000)   P3 (4,000/3,000)");
      // The right angle is at P1, between the sides of 4 and 3, so the third side is 5.
      EXPECT_EQ(lines[6], "Side lengths: a = P1-P2 = 4,000  b = P1-P3 = 3,000  c = P2-P3 = 5,000");
      // Area 4 * 3 / 2 = 6 and perimeter 4 + 3 + 5 = 12. The inradius is the area over half the
      // perimeter, 6 / 6 = 1, and the circumradius half the hypotenuse, 2.5.
      EXPECT_EQ(lines[11], "Area A = 6,000  Perimeter p = 12,000  Inradius r = 1,000  Circumradius R = 2,500");
      // The incentre lies one inradius from both legs, at (4 - 1, 0 + 1). The circumcentre is the
      // midpoint of the hypotenuse from (0/0) to (4/3).
      EXPECT_EQ(lines[12], "Incentre (3,000/1,000)   Circumcentre (2,000/1,500)");
      // The key goes to the native window rather than to a chosen widget, so Qt delivers it as it
      // would a user's key press.
      QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
      EXPECT_FALSE(form->isVisible());
    });
    AnalyseTriangle(window);
    // The global pointer must be empty once the modal call has returned.
    EXPECT_FALSE(Form177);
  });
  EXPECT_EQ(shown, 1);
}

TEST_F(AnalysisWindowTest, PrintPreviewGivesOneRowPerLineUnderTheTitle) {
  ReportDocument doc;
  int bandHeight = 0, labelPoints = 0;
  // Runs the report in place of showing it and copies what is needed, because Form7 no longer
  // exists when the results are checked.
  ScopedPreviewHook preview([&](Report& report) {
    doc = report.Run();
    ASSERT_TRUE(Form7);
    // The previewed report is Rep2, while the band height and label font are read from Rep on the
    // same form.
    EXPECT_EQ(&report, &Form7->Rep2);
    bandHeight = Form7->Rep.Band("QRBand2")->height;
    labelPoints = Form7->Rep.Item("QRLabel2")->font.pointSize();
  });
  QStringList lines;
  RunConstruction([&](TForm2& window) {
    DrawTriangle(window);
    ScopedModalHook hook([&](QWidget* w) {
      auto* form = dynamic_cast<TForm177*>(w);
      ASSERT_NE(form, nullptr);
      lines = form->Lines();
      QAction* item = form->findChild<QAction*>("Ausdrucken1");
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->text(), "Print preview");
      item->trigger();
      // The preview must leave the analysis window open, so that its own button can close it
      // afterwards.
      EXPECT_TRUE(form->isVisible());
      ClickThroughWindow(form->Btn_Ok);
      EXPECT_FALSE(form->isVisible());
    });
    AnalyseTriangle(window);
  });
  // Windows waiting for deletion are removed now; only then can Form7 be expected to be empty.
  testing_support::DeletePendingWindows();
  EXPECT_FALSE(Form7);
  EXPECT_EQ(bandHeight, 25);
  EXPECT_EQ(labelPoints, 10);
  // Guards the comparison of rows below, which two empty lists would pass.
  ASSERT_FALSE(lines.isEmpty());
  ASSERT_FALSE(doc.pages.empty());
  ASSERT_NE(doc.pages[0].Find("QRLabel36"), nullptr);
  EXPECT_EQ(doc.pages[0].Find("QRLabel36")->text, "Object properties");
  QStringList rows;
  // Each printed row is the list's line with one space in front.
  for (const QString& line : lines) rows << " " + line;
  EXPECT_EQ(AllTexts(doc, "QRLabel26"), rows);
  // The analysis fills a single column, so the labels of the others must print nothing.
  for (int n = 27; n <= 35; ++n) EXPECT_TRUE(AllTexts(doc, "QRLabel" + QString::number(n)).isEmpty()) << n;
}

// Circles through three points typed into "Circle in three-point form" and analysed from "Property
// analysis" (references from mpmath on the stored doubles). Points nearly on one line, or two points
// close together far from the third, lost digits in the bisectors' slopes and Heron's product: the
// first gave the radius 724999.935 and the centre's y -724997.499, the second (602454.712/553275.095)
// and 783187.514.
TEST_F(AnalysisWindowTest, ACircleThroughThreePointsListsItsCentreAndRadiusToEveryDigit) {
  // `typed` pairs the dialog's field names with the text entered there; `line` must appear in the
  // list as a whole line.
  struct Case {
    QList<std::pair<const char*, const char*>> typed;
    const char* line;
  };
  // In the first case the middle point rises 0.001 above a chord that it divides into 29 and 50.
  // The radius is thus about 29 * 50 / (2 * 0.001) = 725000, and the centre's x is the chord's
  // middle, 41. The last case is an easy one: a right angle at the origin gives the centre (2/2)
  // and the radius sqrt(8) = 2.828.
  const Case cases[] = {
      {{{"Ed_Ax", "1.5"}, {"Ed_Ay", "2.5"}, {"Ed_Bx", "30.5"}, {"Ed_By", "2.501"}, {"Ed_Cx", "80.5"}, {"Ed_Cy", "2.5"}},
       "M (41,000/-724997,500)  Radius r = 725000,001"},
      {{{"Ed_Ax", "13046.288"}, {"Ed_Ay", "37542.729"}, {"Ed_Bx", "13046.295"}, {"Ed_By", "37542.721"},
        {"Ed_Cx", "76341.706"}, {"Ed_Cy", "-26886.321"}},
       "M (602454,697/553275,080)  Radius r = 783187,162"},
      {{{"Ed_Ax", "100000.1"}, {"Ed_Ay", "100000.2"}, {"Ed_Bx", "100001.3"}, {"Ed_By", "100000.7"},
        {"Ed_Cx", "100000.4"}, {"Ed_Cy", "100002.9"}},
       "M (100000,241/100001,551)  Radius r = 1,358"},
      {{{"Ed_Ax", "0"}, {"Ed_Ay", "0"}, {"Ed_Bx", "4"}, {"Ed_By", "0"}, {"Ed_Cx", "0"}, {"Ed_Cy", "4"}},
       "M (2,000/2,000)  Radius r = 2,828"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    QStringList lines;
    RunConstruction([&](TForm2& window) {
      ScopedDialogHand hand([&](ObjectDialog& dialog) {
        for (const auto& [field, text] : c.typed) TypeInto(&dialog, field, QString::fromLatin1(text));
        Press(&dialog, "Btn_Ok");
      });
      Trigger(window, "M14");
      ASSERT_EQ(High(Kind::KDP), 0);
      // One hook serves two nested windows. The click on Btn_Eigenschaft inside the first branch
      // opens the analysis window, which calls the hook again for the second branch. Only after
      // Escape has closed that window does the first branch go on and close the list.
      ScopedModalHook hook([&](QWidget* w) {
        if (auto* list = dynamic_cast<TForm176*>(w)) {
          // The row must be selected before the button is clicked, as the selection decides which
          // object is analysed.
          list->Lb_Objekte->setCurrentRow(int(list->Keys().indexOf("KDP-0")));
          ClickThroughWindow(list->Btn_Eigenschaft);
          ClickThroughWindow(list->Btn_Ok);
        } else if (auto* form = dynamic_cast<TForm177*>(w)) {
          lines = form->Lines();
          QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
        }
      });
      Trigger(window, "M_Analyse");
    });
    // `lines` is still empty if the analysis window never opened, so that case fails here as well.
    EXPECT_TRUE(lines.contains(QString::fromLatin1(c.line))) << lines.join(u'\n').toStdString();
  }
}

// The graph window's popup offers no analysis for texts and ranges; an opener that asks for one
// anyway gets an empty list.
TEST_F(AnalysisWindowTest, KindsWithoutABlockOpenAnEmptyList) {
  for (const char* code : {"TEE", "BHO", "XYZ"}) {
    SCOPED_TRACE(code);
    Kind kind;
    // XYZ is no known code, so no object is created for it and the unset `kind` is not used.
    if (KindOfCode(QString::fromLatin1(code), &kind)) ObjectList << ObjectKey(kind, Store(kind).Append());
    // The request is passed through these globals, so they are set before the window is opened.
    AnalysisKind = QString::fromLatin1(code);
    AnalysisIndex = 0;
    AnalysisDetailed = 1;
    // Starts at -1 so that a window that never appeared can't be mistaken for one with an empty
    // list.
    int count = -1;
    ScopedModalHook hook([&count](QWidget* w) {
      if (auto* form = dynamic_cast<TForm177*>(w)) count = form->Lb_Objekte->count();
    });
    ShowObjectManagementWindow("TForm177");
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(Form177);
  }
}

}  // namespace
}  // namespace kv
