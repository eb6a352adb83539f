// The two polyhedra windows, driven as a user would: the lists, the memo and the vertex list, the
// display check boxes, the examples and layouts, the Graph command, print preview and help.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/program_dir.h"
#include "core/settings.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/viewer_control_window.h"
#include "platform/help_viewer.h"
#include "polyhedra/archimedean_solids_window.h"
#include "polyhedra/polyhedra_state.h"
#include "polyhedra/polyhedra_windows.h"
#include "polyhedra/special_polyhedra_window.h"
#include "reports/report_engine.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

void ClickRow(QListWidget* list, int row) {
  QListWidgetItem* item = list->item(row);
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

QStringList Lines(const QListWidget* list) {
  QStringList lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

class PolyhedronWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterPolyhedronWindows({});
  }
  void TearDown() override {
    delete Form314.data();
    delete Form315.data();
    testing_support::DeletePendingWindows();
    Example3DActive = 0;
    ProgramFolderTest::TearDown();
  }
  template <class T>
  T* Open(QPointer<T>& form) {
    CreateFormOnce(form);
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.data()));
    return form.data();
  }
  // Runs `press`; `during` runs while the viewer is shown, which then closes. The number of showings.
  int WhileViewerShown(const std::function<void()>& press, const std::function<void(TForm42&)>& during = {}) {
    int shown = 0;
    testing_support::ScopedModalHook hook([&](QWidget* form) {
      if (form != Form42.data()) return;
      ++shown;
      QApplication::processEvents();
      if (during) during(*Form42);
      Form42->BitBtn14Click();
    });
    press();
    testing_support::DeletePendingWindows();
    return shown;
  }
};

TEST_F(PolyhedronWindowTest, ArchimedeanWindowDescribesTheChosenSolid) {
  TForm314* w = Open(Form314);
  EXPECT_EQ(w->windowTitle(), "Archimedean solids");
  EXPECT_EQ(w->ListBox1->count(), 13);
  EXPECT_EQ(w->ListBox1->currentItem()->text(), "Snub Cube");
  EXPECT_EQ(w->Memo1->toPlainText().split(u'\n'),
            (QStringList{"32 triangles", "", "6 squares", "", "38 faces", "", "24 vertices", "", "60 edges", "",
                         "(3,3,3,3,4)"}));
  QStringList lines = Lines(w->ListBox3);
  ASSERT_EQ(lines.size(), 26);
  EXPECT_EQ(lines[0], "Points\tX\tY\tZ");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "Point 0:\t0.000\t0.700\t0.000");
  EXPECT_TRUE(lines[25].startsWith("Point 23:\t"));
  EXPECT_TRUE(PolyhedronVertexSegs.empty());
  EXPECT_EQ(ArchimedeanListing, 0);

  ClickRow(w->ListBox1, 2);
  EXPECT_EQ(w->Memo1->toPlainText().split(u'\n'),
            (QStringList{"6 octagons", "", "8 triangles", "", "14 faces", "", "24 vertices", "", "36 edges", "",
                         "(3,8,8)"}));
  EXPECT_EQ(SelectedSolidIndex, 2);
  ClickRow(w->ListBox1, 3);
  EXPECT_EQ(w->Memo1->toPlainText().split(u'\n'),
            (QStringList{"6 squares", "", "8 triangles", "", "14 faces", "", "12 vertices", "", "24 edges", "",
                         "(3,4,3,4)"}));
  lines = Lines(w->ListBox3);
  ASSERT_EQ(lines.size(), 14);
  EXPECT_EQ(lines[3], "Point 1:\t0.000\t0.375\t0.650");
  EXPECT_TRUE(PolyhedronVertexSegs.empty());
}

TEST_F(PolyhedronWindowTest, ArrowKeysChooseAsAClickDoes) {
  TForm315* w = Open(Form315);
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  ClickRow(w->ListBox1, 0);
  ASSERT_TRUE(w->ListBox1->hasFocus());
  QTest::keyClick(w->ListBox1, Qt::Key_End);
  EXPECT_EQ(SelectedSolidIndex, 91);
  EXPECT_EQ(Lines(w->ListBox3).size(), 20);  // the triangular hebesphenorotunda's 18 vertices
  QTest::keyClick(w->ListBox1, Qt::Key_Up);
  EXPECT_EQ(SelectedSolidIndex, 90);
  EXPECT_EQ(Lines(w->ListBox3).size(), 16);
  ClickRow(w->ListBox2, 0);
  QTest::keyClick(w->ListBox2, Qt::Key_Down);
  EXPECT_EQ(w->ListBox2->currentRow(), 1);
  EXPECT_EQ(Lines(w->ListBox3).size(), 64);  // "Deltoid 60 surfaces": 62 vertices
  EXPECT_EQ(w->ListBox1->currentRow(), -1);
}

TEST_F(PolyhedronWindowTest, DisplayBoxesShowAndClearEachOther) {
  TForm314* w = Open(Form314);
  EXPECT_TRUE(w->Chb_Fuellen->isChecked());
  EXPECT_FALSE(w->Chb_Kanten->isVisible());
  EXPECT_FALSE(w->Chb_Text->isVisible());
  ClickThroughWindow(w->Chb_Fuellen);
  EXPECT_TRUE(w->Chb_Kanten->isVisible());
  EXPECT_TRUE(w->Chb_Kanten->isChecked());
  EXPECT_TRUE(w->Chb_Text->isVisible());
  ClickThroughWindow(w->Chb_Text);
  EXPECT_TRUE(w->Chb_Text->isChecked());
  ClickThroughWindow(w->Chb_Kanten);
  EXPECT_FALSE(w->Chb_Text->isVisible());
  EXPECT_FALSE(w->Chb_Text->isChecked());
  ClickThroughWindow(w->Chb_Kanten);
  EXPECT_TRUE(w->Chb_Text->isVisible());
  ClickThroughWindow(w->Chb_Fuellen);
  EXPECT_FALSE(w->Chb_Kanten->isVisible());
}

TEST_F(PolyhedronWindowTest, ExampleTwoShowsTheTruncatedIcosahedronInTwoColours) {
  TForm314* w = Open(Form314);
  TColor pentagons = 1, hexagons = 1;
  QImage picture;
  EXPECT_EQ(WhileViewerShown([&] { w->Item("BeispielGraph")->trigger(); },
                             [&](TForm42& viewer) {
                               pentagons = ObjectColour[3];
                               hexagons = ObjectColour[4];
                               EXPECT_EQ(SceneCode, 112);
                               EXPECT_EQ(SelectedSolidIndex, 11);
                               EXPECT_EQ(FillSolids, 1);
                               EXPECT_EQ(viewer.windowTitle(), "3D-Archimedean solids");
                               picture = viewer.ViewerPicture.copy();
                             }),
            1);
  EXPECT_EQ(pentagons, 0u);
  EXPECT_EQ(hexagons, 16777215u);
  EXPECT_EQ(w->ListBox1->currentItem()->text(), "Truncated Icosahedron");
  EXPECT_TRUE(w->Memo1->toPlainText().startsWith("20 hexagons"));
  EXPECT_EQ(Lines(w->ListBox3).size(), 62);
  // Black pentagons and white hexagons in the picture.
  int black = 0, white = 0;
  for (int y = 0; y < picture.height(); y += 2)
    for (int x = 0; x < picture.width(); x += 2) {
      const QRgb p = picture.pixel(x, y) & 0xFFFFFF;
      black += p == 0;
      white += p == 0xFFFFFF;
    }
  EXPECT_GT(black, 500);
  EXPECT_GT(white, 500);
}

TEST_F(PolyhedronWindowTest, LayoutsResetTheirValuesAfterTheViewer) {
  TForm314* w = Open(Form314);
  for (const char* item : {"GraphLayout11", "GraphLayout81"}) {
    quint8 during = 0;
    EXPECT_EQ(WhileViewerShown([&] { w->Item(QString::fromLatin1(item))->trigger(); },
                               [&](TForm42&) { during = w->PresetLayout; }),
              1);
    EXPECT_EQ(during, 3) << item;
    EXPECT_EQ(w->PresetLayout, 0);
    EXPECT_EQ(ShowScaleText, 0);
    EXPECT_EQ(ShowValues, 0);
  }
}

TEST_F(PolyhedronWindowTest, SeriesBClickClearsSeriesAAndGraphShowsIt) {
  TForm315* w = Open(Form315);
  EXPECT_EQ(w->windowTitle(), "Special Polyhedrons");
  EXPECT_EQ(w->ListBox1->count(), 92);
  EXPECT_EQ(w->ListBox2->count(), 16);
  EXPECT_EQ(w->ListBox1->currentItem()->text(), "Johnson polyhedron No. 1");
  EXPECT_EQ(Lines(w->ListBox3).size(), 7);
  EXPECT_EQ(Lines(w->ListBox3)[2], "Point 0:\t-0.504\t1.000\t0.098");
  for (int i = 0; i < 92; ++i) EXPECT_TRUE(w->ListBox1->item(i)->flags() & Qt::ItemIsEnabled) << i;
  ClickRow(w->ListBox1, 90);
  EXPECT_EQ(SelectedSolidIndex, 90);
  EXPECT_EQ(Lines(w->ListBox3).size(), 16);
  ClickRow(w->ListBox2, 15);
  EXPECT_TRUE(w->RadioButton2->isChecked());
  EXPECT_FALSE(w->RadioButton1->isChecked());
  EXPECT_EQ(w->ListBox1->currentRow(), -1);
  EXPECT_EQ(SelectedSolidIndex, 90);  // left to the Graph command
  EXPECT_EQ(Lines(w->ListBox3).size(), 16);
  quint8 chosen = 0;
  EXPECT_EQ(WhileViewerShown([&] { ClickThroughWindow(w->Btn_Graph); },
                             [&](TForm42& viewer) {
                               chosen = SelectedSolidIndex;
                               EXPECT_EQ(viewer.windowTitle(), "3D-Special polyhedrons");
                               EXPECT_EQ(PolyhedronVertexSegs.size(), 15u);
                             }),
            1);
  EXPECT_EQ(chosen, 15);
  // Back to series A.
  ClickRow(w->ListBox1, 12);
  EXPECT_TRUE(w->RadioButton1->isChecked());
  EXPECT_EQ(w->ListBox2->currentRow(), -1);
}

TEST_F(PolyhedronWindowTest, PrintPreviewListsTheVertices) {
  TForm314* w = Open(Form314);
  ClickRow(w->ListBox1, 11);
  std::vector<ReportDocument> documents;
  {
    testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
    w->Item("Drucken1")->trigger();
    testing_support::DeletePendingWindows();
  }
  ASSERT_EQ(documents.size(), 1u);
  QStringList titles, first, last;
  for (const ReportPage& page : documents[0].pages) {
    if (const auto* title = page.Find("QRLabel1")) titles << title->text;
    for (const PlacedText& t : page.texts) {
      if (t.itemName == "QRLabel2") first << t.text;
      if (t.itemName == "QRLabel10") last << t.text;
    }
  }
  ASSERT_FALSE(titles.isEmpty());
  EXPECT_EQ(titles[0], "Truncated Icosahedron");
  ASSERT_EQ(first.size(), 62);
  EXPECT_EQ(first[0], " Points");
  EXPECT_EQ(last[0], " Z");
  EXPECT_EQ(first[2], " Point 0:");
}

TEST_F(PolyhedronWindowTest, HelpOfBothWindows) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  const struct {
    std::function<QWidget*()> open;
    int context;
    const char* title;
  } rows[] = {{[this] { return Open(Form314); }, 23300, "Archimedean solids"},
              {[this] { return Open(Form315); }, 23400, "Special polyhedrons"}};
  for (const auto& row : rows) {
    QWidget* w = row.open();
    QApplication::setActiveWindow(w);
    QTest::keyClick(w->windowHandle(), Qt::Key_F1);
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), row.context);
    EXPECT_EQ(HelpWindow()->CurrentTitle(), row.title);
    delete HelpWindow();
    QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
    testing_support::DeletePendingWindows();
  }
  EXPECT_TRUE(Form314.isNull());
  EXPECT_TRUE(Form315.isNull());
  SetHelpFolder(oldFolder);
}

}  // namespace
}  // namespace kv
