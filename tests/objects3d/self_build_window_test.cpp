/*
 * Drives the self-build window with clicks and keys and compares its list lines with the global
 * coordinate lists and the scene built from them. A typical test opens the window through the
 * fixture, types coordinates, presses a button and reads the outcome back. Messages and the modal
 * viewer are caught by a MessageRecorder and a ScopedModalHook, which must exist before the click
 * that calls for them. Checks on the shown scene run inside the hook, while the viewer call has
 * not yet returned.
 */
#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include "core/canvas.h"
#include "core/text_files.h"
#include "graph3d/scene_table.h"
#include "graph3d/wireframe_renderer.h"
#include "objects3d/selfbuild/self_build_scene.h"
#include "platform/help_viewer.h"
#include "reports/listing_sources.h"
#include "reports/report_engine.h"
#include "self_build_fixture.h"
#include "support/accelerator.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/refused_field.h"
#include "support/scene_texts.h"
#include "support/type_into_field.h"
#include "support/type_number.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::MessageRecorder;
using testing_support::ScopedModalHook;

class SelfBuildWindowTest : public testing_support::SelfBuildTest {
 protected:
  // The states come in the order delete, replace, delete all, renumber; the expected lists below
  // rely on it.
  static QList<bool> TableButtons(const TForm3* w) {
    return {w->Btn_Loeschen->isEnabled(), w->Btn_Ersetzen->isEnabled(), w->Btn_Alles_Loesch->isEnabled(),
            w->Btn_NeuNUm->isEnabled()};
  }
};

TEST_F(SelfBuildWindowTest, TheThousandthAddIsTheLast) {
  TForm3* w = Open();
  Type(w, {"0", "0", "0", "1", "1", "1"});
  MessageRecorder messages;
  // The fields keep their values after an add, so the same line goes in a thousand times:
  // duplicates are accepted.
  for (int i = 0; i < kSelfBuildAddLimit; ++i) w->Btn_Uebernehmen->click();
  EXPECT_EQ(w->Lb_Koord->count(), 1000);
  EXPECT_TRUE(messages.Requests().isEmpty());
  // The add past the limit brings message 138 and changes neither the list nor the stored
  // coordinates.
  w->Btn_Uebernehmen->click();
  EXPECT_EQ(messages.Indices(), QList<int>{138});
  EXPECT_TRUE(messages.Texts().value(0).contains("1000"));
  EXPECT_EQ(w->Lb_Koord->count(), 1000);
  EXPECT_EQ(SelfBuildX1.size(), 1000);
  // Each line takes two point numbers, so the entry at index 999 starts at 2 * 999 = 1998.
  EXPECT_TRUE(w->Lb_Koord->item(999)->text().startsWith("Line from P1998 : ("));
}

TEST_F(SelfBuildWindowTest, SixEqualValuesAreNoLineButEqualEndsAre) {
  TForm3* w = Open();
  MessageRecorder messages;
  // The fields are used as the window opens with them, all six equal. The refusal leaves the list
  // empty and the table unmodified.
  ClickThroughWindow(w->Btn_Uebernehmen);
  EXPECT_EQ(messages.Indices(), QList<int>{205});
  EXPECT_TRUE(messages.Texts().value(0).contains("With these input values no straight line segment is defined !"));
  EXPECT_EQ(w->Lb_Koord->count(), 0);
  EXPECT_EQ(w->TablesModified, 0);
  // Both ends are the same point, but the six values are not all equal, so the line is accepted.
  // The message count stays at the one from before.
  Add(w, {"1", "2", "3", "1", "2", "3"});
  EXPECT_EQ(messages.Requests().size(), 1);
  EXPECT_EQ(Lines(w), QStringList{"Line from P0 : (1,000 | 2,000 | 3,000)\t   to P1 :  (1,000 | 2,000 | 3,000)"});
  EXPECT_EQ(w->TablesModified, 1);
}

TEST_F(SelfBuildWindowTest, FieldsThatAreNoNumberChangeNothing) {
  TForm3* w = Open();
  Add(w, {"1", "2", "3", "4", "5", "6"});
  const QStringList before = Lines(w);
  MessageRecorder messages;
  // Both texts can be typed but are not numbers. TypeIntoField presses the add button after
  // typing, and the click that follows tries replace with the same text.
  for (const char* text : {"-", ","}) {
    testing_support::ActivateWindow(w);
    testing_support::TypeIntoField(w->Ed_Y_2, QString::fromLatin1(text), w->Btn_Uebernehmen);
    ClickThroughWindow(w->Btn_Ersetzen);
    EXPECT_EQ(Lines(w), before) << text;
    EXPECT_EQ(w->focusWidget(), w->Ed_Y_2) << text;
    // The window is activated again when the message closes: the refused field keeps the focus.
    testing_support::ReturnFromMessageBox(w);
    testing_support::ExpectRefusedField(w->Ed_Y_2);
  }
  // Two texts, each refused once by add and once by replace, give four messages.
  EXPECT_EQ(messages.Requests().size(), 4);
  EXPECT_EQ(SelfBuildX1.size(), 1);
}

// A coordinate typed with an exponent does not fit the field's mask: it is refused, not taken as 13.
TEST_F(SelfBuildWindowTest, ACoordinateWithAnExponentIsRefused) {
  TForm3* w = Open();
  Add(w, {"1", "2", "3", "4", "5", "6"});
  const QStringList before = Lines(w);
  MessageRecorder messages;
  for (const char* text : {"1E3", "-2e1"}) {
    testing_support::ActivateWindow(w);
    testing_support::TypeIntoField(w->Ed_Y_2, QString::fromLatin1(text), w->Btn_Uebernehmen);
    ClickThroughWindow(w->Btn_Ersetzen);
    EXPECT_EQ(Lines(w), before) << text;
    // The next check calls last(), which must not be used on an empty list, so the test stops here
    // if no message came.
    ASSERT_FALSE(messages.Texts().isEmpty()) << text;
    // The message quotes the text as it was typed, so the field has not been cut or converted
    // before the check.
    EXPECT_TRUE(messages.Texts().last().startsWith(QStringLiteral("'%1' does not fit").arg(text)))
        << messages.Texts().last().toStdString();
    testing_support::ReturnFromMessageBox(w);
    testing_support::ExpectRefusedField(w->Ed_Y_2);
  }
  EXPECT_EQ(SelfBuildX1.size(), 1);
}

// Each accelerator of the window presses one control: Alt+A adds, Alt+L deletes all.
TEST_F(SelfBuildWindowTest, EveryAcceleratorHasItsOwnLetter) {
  TForm3* w = Open();
  // Collects the captions under their accelerator letter; a letter with two captions would be
  // ambiguous.
  QMap<QChar, QStringList> owners;
  const auto note = [&](const QString& text) {
    // The letter is the one after the ampersand, in upper case so that "&a" and "&A" count as the
    // same key. An ampersand at the very end names no letter.
    const qsizetype amp = text.indexOf(u'&');
    if (amp >= 0 && amp + 1 < text.size()) owners[text[amp + 1].toUpper()] << text;
  };
  for (const QAbstractButton* button : w->findChildren<QAbstractButton*>())
    if (button->isVisible()) note(button->text());
  // A label's accelerator works only through its buddy, so labels without one are left out.
  for (const QLabel* label : w->findChildren<QLabel*>())
    if (label->isVisible() && label->buddy()) note(label->text());
  // Only the titles in the menu bar are noted, because entries inside a menu do not compete with
  // the window's own letters.
  for (const QMenuBar* bar : w->findChildren<QMenuBar*>())
    for (const QAction* menu : bar->actions())
      if (menu->isVisible()) note(menu->text());
  for (auto it = owners.cbegin(); it != owners.cend(); ++it)
    EXPECT_EQ(it.value().size(), 1) << "Alt+" << QString(it.key()).toStdString() << ": " << it.value().join(", ").toStdString();

  Type(w, {"0", "0", "0", "1", "1", "1"});
  testing_support::PressAccelerator(w, Qt::Key_A);
  EXPECT_EQ(w->Lb_Koord->count(), 1);
  testing_support::PressAccelerator(w, Qt::Key_L);
  EXPECT_EQ(w->Lb_Koord->count(), 0);
  EXPECT_EQ(SelfBuildX1.size(), 0);
}

TEST_F(SelfBuildWindowTest, NewNumberingFollowsTheCountAndTheAutomaticBox) {
  TForm3* w = Open();
  Add(w, {"0", "0", "0", "1", "1", "1"});
  // With a single entry there is nothing to renumber, so the last button stays off until a second
  // entry is added.
  EXPECT_EQ(TableButtons(w), (QList<bool>{true, true, true, false}));
  Add(w, {"0", "0", "0", "2", "2", "2"});
  EXPECT_TRUE(w->Btn_NeuNUm->isEnabled());
  // While the automatic box is checked the button is off, whatever the count; clearing the box
  // brings it back for the two entries.
  ClickThroughWindow(w->Chb_NeuNum);
  EXPECT_FALSE(w->Btn_NeuNUm->isEnabled());
  ClickThroughWindow(w->Chb_NeuNum);
  EXPECT_TRUE(w->Btn_NeuNUm->isEnabled());
}

TEST_F(SelfBuildWindowTest, DeletingTheOnlyEntryLeavesNothingToShow) {
  TForm3* w = Open();
  Add(w, {"0", "0", "0", "1", "1", "1"});
  ClickThroughWindow(w->Btn_Loeschen);
  EXPECT_EQ(TableButtons(w), (QList<bool>{false, false, false, false}));
  EXPECT_EQ(SelfBuildX1.size(), 0);
  MessageRecorder messages;
  int viewers = 0;
  // The hook counts viewers, so a count of 0 shows that the empty table stopped at message 139
  // before any viewer opened.
  ScopedModalHook hook([&](QWidget*) { ++viewers; });
  ClickThroughWindow(w->Btn_Graph);
  EXPECT_EQ(messages.Indices(), QList<int>{139});
  EXPECT_EQ(viewers, 0);
}

TEST_F(SelfBuildWindowTest, NumbersStayUntilTheUserRenumbers) {
  TForm3* w = Open();
  // The three lines are P0 to P1, P2 to P3 and P4 to P5.
  for (const char* z : {"1", "2", "3"}) Add(w, {"0", "0", "0", "0", "0", z});
  w->Lb_Koord->setCurrentRow(0);
  ClickThroughWindow(w->Btn_Loeschen);
  QStringList lines = Lines(w);
  ASSERT_EQ(lines.size(), 2);
  // Deleting the first line leaves the numbers of the others alone, and the selection stays on row
  // 0, now the former second line.
  EXPECT_TRUE(lines[0].startsWith("Line from P2 : (")) << lines[0].toStdString();
  EXPECT_TRUE(lines[1].startsWith("Line from P4 : (")) << lines[1].toStdString();
  EXPECT_EQ(w->Lb_Koord->currentRow(), 0);
  // A new line is numbered from the count, not from the highest number in use: two entries are
  // left, so it starts at 2 * 2 = P4, although the line above starts at P4 too.
  Add(w, {"0", "0", "0", "0", "0", "4"});
  EXPECT_TRUE(Lines(w).value(2).startsWith("Line from P4 : ("));
  EXPECT_TRUE(Lines(w).value(2).contains("\t   to P5 :  ("));
  // Renumbering gives row i the points 2i and 2i + 1, which ends the double P4, and selects the
  // last row.
  ClickThroughWindow(w->Btn_NeuNUm);
  lines = Lines(w);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(lines[i].startsWith(QStringLiteral("Line from P%1 : (").arg(2 * i))) << i;
    EXPECT_TRUE(lines[i].contains(QStringLiteral("\t   to P%1 :  (").arg(2 * i + 1))) << i;
  }
  EXPECT_EQ(w->Lb_Koord->currentRow(), 2);
}

TEST_F(SelfBuildWindowTest, PointsAreRenumberedWithALeadingBlank) {
  TForm3* w = Open(true);
  // The fields of the second point are hidden in points mode, so three texts fill an entry.
  EXPECT_FALSE(w->Ed_X_2->isVisible());
  EXPECT_EQ(w->Label9->text(), "X:");
  Add(w, {"1", "2", "3"});
  EXPECT_EQ(Lines(w), QStringList{"Point P0 : (1,000 | 2,000 | 3,000)"});
  Add(w, {"4", "5", "6"});
  Add(w, {"7", "8", "9"});
  // With the automatic box checked, the delete below renumbers at once, without a click on the
  // renumber button.
  ClickThroughWindow(w->Chb_NeuNum);
  w->Lb_Koord->setCurrentRow(1);
  ClickThroughWindow(w->Btn_Loeschen);
  // Renumbered points lose the word "Point" and begin with a blank, unlike the line an add writes.
  // The former P2 is now P1.
  EXPECT_EQ(Lines(w), (QStringList{" P0 : (1,000 | 2,000 | 3,000)", " P1 : (7,000 | 8,000 | 9,000)"}));
  EXPECT_EQ(w->Lb_Koord->currentRow(), 0);
  // Points store only a first end, so the lists for the second end stay empty.
  EXPECT_TRUE(SelfBuildX2.isEmpty());
}

TEST_F(SelfBuildWindowTest, ReplaceChangesOnlyTheSelectedEntry) {
  TForm3* w = Open();
  for (const char* z : {"1", "2", "3"}) Add(w, {"0", "0", "0", "0", "0", z});
  const QStringList before = Lines(w);
  // The selected row decides what is replaced. The entry keeps its numbers P2 and P3, and the
  // selection stays on it.
  w->Lb_Koord->setCurrentRow(1);
  Type(w, {"9", "8", "7", "6", "5", "4"});
  ClickThroughWindow(w->Btn_Ersetzen);
  const QStringList after = Lines(w);
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[2], before[2]);
  EXPECT_EQ(after[1], "Line from P2 : (9,000 | 8,000 | 7,000)\t   to P3 :  (6,000 | 5,000 | 4,000)");
  EXPECT_EQ(w->Lb_Koord->currentRow(), 1);
  // An entry is kept both as text and as number. Both must follow the replacement, here the end's
  // Z as "4,000" and the start's X as 9.0.
  EXPECT_EQ(SelfBuildZ2, (QStringList{"1,000", "4,000", "3,000"}));
  EXPECT_EQ(SelfBuildValues[1][0], 9.0);
}

// The raised range is shown as it is used: one with a third decimal, or beyond the field's four integer
// places, is written whole instead of cut to the field's places.
TEST_F(SelfBuildWindowTest, TheRangeFieldIsRaisedToTheLargestValue) {
  struct Case {
    const char* largest;
    bool checked;
    const char* field;
    double range;
    const char* fieldAfter;
  };
  // The sign does not count: -7,3 needs a range of 7.3, and a checked field of 5 is raised to 7.3
  // + 0.01 = 7.31. A 9 is large enough and stays. Unchecked, the range is exactly 7.3 and the
  // field keeps its 5. The last two cases give 1.234 + 0.01 = 1.244 and 9999.999 + 0.01 =
  // 10000.009.
  const Case cases[] = {{"-7,3", true, "5", 7.31, "7,31"},          {"-7,3", true, "9", 9, "9,00"},
                        {"-7,3", false, "5", 7.3, "5,00"},          {"1,234", true, "1", 1.244, "1,244"},
                        {"-9999,999", true, "5", 10000.009, "10000,009"}};
  for (const Case& c : cases) {
    TForm3* w = Open();
    Add(w, {c.largest, "0", "0", "1", "0", "0"});
    w->Chb_Koord_Selbstdef->setChecked(c.checked);
    // An empty hook answers the modal viewer; the ranges can be read afterwards because they are
    // global.
    ScopedModalHook hook([](QWidget*) {});
    testing_support::ActivateWindow(w);
    // Typing ends with a press on the graph button, which takes the range over.
    testing_support::TypeIntoField(w->Ed_Koordmax, QString::fromLatin1(c.field), w->Btn_Graph);
    EXPECT_DOUBLE_EQ(CubeHalfSize, c.range) << c.field;
    EXPECT_DOUBLE_EQ(RangeSaved, c.range);
    EXPECT_DOUBLE_EQ(CoordRange, c.range);
    EXPECT_DOUBLE_EQ(CubeScale, 2 / c.range);
    EXPECT_DOUBLE_EQ(PointScale, CubeScale);
    EXPECT_EQ(StripBlanks(w->Ed_Koordmax->Text()), c.fieldAfter);
    w->TablesModified = 0;
    delete Form3.data();
  }
}

TEST_F(SelfBuildWindowTest, GraphShowsTheTableOverTheWindow) {
  for (bool points : {false, true}) {
    TForm3* w = Open(points);
    if (points) {
      Add(w, {"1", "2", "3"});
      // The labels need two boxes: one for the text and one for the coordinates, which has to be
      // visible before it can be clicked.
      ClickThroughWindow(w->Chb_Text);
      ASSERT_TRUE(w->Chb_Koord->isVisible());
      ClickThroughWindow(w->Chb_Koord);
    } else {
      Add(w, {"0", "0", "0", "1", "1", "1"});
    }
    QStringList labels;
    int viewers = 0;
    // These checks have to run here: the table window must still be visible behind the viewer, and
    // the scene code must already be set. An ASSERT leaves only the lambda, so the viewer count is
    // checked again after the click.
    ScopedModalHook hook([&](QWidget* form) {
      ASSERT_EQ(form, Form42.data());
      ++viewers;
      EXPECT_TRUE(Form3 && Form3->isVisible());
      EXPECT_EQ(SceneCode, 107);
      PaintBox box{400, 300};
      BuildScenePicture(box, true);
      // One entry and the closing record of zeros.
      EXPECT_EQ(SelfBuildSegs.size(), 2u);
      const auto texts = testing_support::WatchSceneTexts();
      QImage image(400, 300, QImage::Format_RGB32);
      Canvas canvas(&image);
      SceneRowOf(107).Draw(canvas);
      // The observer is global; it is taken out here so that later drawing is not recorded.
      SceneTextObserver() = nullptr;
      for (const QString& t : testing_support::TextsOf(*texts)) labels << t;
    });
    ClickThroughWindow(w->Btn_Graph);
    EXPECT_EQ(viewers, 1);
    if (points) {
      // The scene counts its points from 1 and separates the coordinates with slashes, while the
      // list calls the same point P0.
      EXPECT_EQ(labels, QStringList{"P 1 (1,000/2,000/3,000)"});
      EXPECT_TRUE(Lines(w).value(0).startsWith("Point P0"));
    } else {
      EXPECT_TRUE(labels.isEmpty());
    }
    w->TablesModified = 0;
    delete Form3.data();
  }
}

// Points that the view puts on one spot keep their labels apart: the later label moves a line.
TEST_F(SelfBuildWindowTest, LabelsOfPointsOnOneSpotStayApart) {
  TForm3* w = Open(true);
  Add(w, {"1", "2", "3"});
  Add(w, {"1,2", "2", "3"});  // one behind the other in the start view
  Add(w, {"1", "2,02", "3"});
  ClickThroughWindow(w->Chb_Text);
  ClickThroughWindow(w->Chb_Koord);
  std::vector<QRect> cells;
  ScopedModalHook hook([&](QWidget*) {
    PaintBox box{400, 300};
    BuildScenePicture(box, true);
    const auto texts = testing_support::WatchSceneTexts();
    QImage image(400, 300, QImage::Format_RGB32);
    Canvas canvas(&image);
    // The bold copy is made before drawing, and the label sizes are measured with it, since the
    // observer delivers only text and position.
    QFont bold = canvas.Font;
    bold.setBold(true);
    SceneRowOf(107).Draw(canvas);
    SceneTextObserver() = nullptr;
    const QFontMetrics metrics(bold);
    for (const testing_support::SceneText& t : *texts)
      cells.emplace_back(t.x, t.y, metrics.horizontalAdvance(t.text), metrics.height());
  });
  ClickThroughWindow(w->Btn_Graph);
  // Exactly three texts means that each point has its label and nothing else was written; without
  // this the loop could pass with no cells to compare.
  ASSERT_EQ(cells.size(), 3u);
  // Compares each pair once: 0 with 1, 0 with 2 and 1 with 2.
  for (std::size_t i = 0; i < cells.size(); ++i)
    for (std::size_t k = i + 1; k < cells.size(); ++k) EXPECT_FALSE(cells[i].intersects(cells[k])) << i << " " << k;
  w->TablesModified = 0;
  delete Form3.data();
}

// A label that would run over an axis' arrow head or letter moves a line: the point at the end of the
// Y axis in the start view.
TEST_F(SelfBuildWindowTest, PointLabelsLeaveTheAxisLettersFree) {
  TForm3* w = Open(true);
  Add(w, {"-2", "2", "0"});
  ClickThroughWindow(w->Chb_Text);
  ClickThroughWindow(w->Chb_Koord);
  std::vector<QRect> cells, marks;
  ScopedModalHook hook([&](QWidget*) {
    PaintBox box{400, 300};
    BuildScenePicture(box, true);
    // The axes are switched on before their mark boxes are asked for, and the picture is built
    // first, so that boxes and labels belong to the same 400 by 300 view.
    ShowAxes = 1;
    marks = AxisMarkBoxes();
    const auto texts = testing_support::WatchSceneTexts();
    QImage image(400, 300, QImage::Format_RGB32);
    Canvas canvas(&image);
    QFont bold = canvas.Font;
    bold.setBold(true);
    SceneRowOf(107).Draw(canvas);
    SceneTextObserver() = nullptr;
    const QFontMetrics metrics(bold);
    // Only the label of the point is kept; the axis letters are texts too and would overlap their
    // own boxes.
    for (const testing_support::SceneText& t : *texts)
      if (t.text.startsWith("P 1")) cells.emplace_back(t.x, t.y, metrics.horizontalAdvance(t.text), metrics.height());
  });
  ClickThroughWindow(w->Btn_Graph);
  ASSERT_EQ(cells.size(), 1u);
  // With no boxes the loop below would check nothing and still pass.
  ASSERT_FALSE(marks.empty());
  for (const QRect& m : marks) EXPECT_FALSE(m.intersects(cells[0])) << m.x() << "," << m.y();
  w->TablesModified = 0;
  delete Form3.data();
}

TEST_F(SelfBuildWindowTest, PreviewListsTwoRowsPerLine) {
  TForm3* w = Open();
  for (const char* z : {"1", "2", "3"}) Add(w, {"0", "0", "0", "0", "0", z});
  std::vector<ReportDocument> documents;
  {
    // The hook runs the report and keeps its pages in place of a preview window. It ends with the
    // block, before the pages are examined.
    testing_support::ScopedPreviewHook preview([&](Report& report) { documents.push_back(report.Run()); });
    w->Item("Drucken1")->trigger();
  }
  ASSERT_EQ(documents.size(), 1u);
  QStringList rows;
  QString heading;
  for (const ReportPage& page : documents[0].pages)
    for (const PlacedText& t : page.texts) {
      if (t.itemName == "QRLabel2") rows << t.text;
      if (t.itemName == "QRLabel6") heading = t.text;
    }
  EXPECT_EQ(heading, "Lines");
  // Three lines with two rows each: line i fills rows 2i and 2i + 1, so row 5 is the end of the
  // third line, with Z = 3. The rows carry no point numbers.
  ASSERT_EQ(rows.size(), 6);
  EXPECT_EQ(rows[0], " Line from P : (0,000 | 0,000 | 0,000)");
  EXPECT_EQ(rows[5], "      to P : (0,000 | 0,000 | 3,000)");
  // The lists made for printing are emptied once the report is done.
  EXPECT_TRUE(SelfbuildPrintFrom.isEmpty());
}

TEST_F(SelfBuildWindowTest, EscapeAsksThenCloses) {
  TForm3* w = Open();
  Add(w, {"0", "0", "0", "1", "1", "1"});
  // Becomes null when the window is destroyed, which tells a deleted window from one that is
  // merely hidden.
  QPointer<TForm3> guard(w);
  // The question is answered with No, and the window still closes and drops its entries.
  MessageRecorder messages(MrNo);
  QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
  // Carries out the pending deletion now; without it the pointers could still be set when they are
  // checked.
  testing_support::DeletePendingWindows();
  EXPECT_EQ(messages.Indices(), QList<int>{144});
  EXPECT_TRUE(guard.isNull());
  EXPECT_TRUE(Form3.isNull());
  EXPECT_TRUE(SelfBuildX1.isEmpty());
}

TEST_F(SelfBuildWindowTest, HelpAndF1OpenItsPage) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  TForm3* w = Open();
  EXPECT_EQ(w->windowTitle(), "3D - Selfbuild  I");
  // Three ways to the same page: the menu entry, F1 in a coordinate field and a click on the
  // picture.
  for (const std::function<void()>& ask : std::vector<std::function<void()>>{
           [w] { w->Item("Hilfe1")->trigger(); }, [w] { QTest::keyClick(w->Ed_X_1, Qt::Key_F1); },
           [w] { ClickThroughWindow(w->Image3); }}) {
    ask();
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), 5300);
    EXPECT_EQ(HelpWindow()->CurrentTitle(), "3D - Selfbuild: lines and points in space");
    // Deleted after each way, so that the next one has to open the help by itself instead of
    // finding it open.
    delete HelpWindow();
  }
  // The help folder is a global setting, so the old one is put back for the tests that follow.
  SetHelpFolder(oldFolder);
}

TEST_F(SelfBuildWindowTest, EnterGoesFromTheLastCoordinateBackToTheFirst) {
  TForm3* w = Open();
  w->Ed_Y_1->setFocus();
  QTest::keyClick(w->Ed_Y_1, Qt::Key_Return);
  EXPECT_EQ(w->focusWidget(), w->Ed_Z_1);
  // The last field leads back to the first, so the next entry can be typed without the mouse.
  w->Ed_Z_2->setFocus();
  QTest::keyClick(w->Ed_Z_2, Qt::Key_Return);
  EXPECT_EQ(w->focusWidget(), w->Ed_X_1);
  delete Form3.data();
  w = Open(true);
  w->Ed_Z_1->setFocus();
  QTest::keyClick(w->Ed_Z_1, Qt::Key_Return);
  // The focus may be nowhere, and the next line would then use a null pointer.
  ASSERT_NE(w->focusWidget(), nullptr);
  EXPECT_TRUE(w->focusWidget()->isVisible()) << "the hidden second point is skipped";
  EXPECT_NE(w->focusWidget(), w->Ed_Z_1);
}

TEST_F(SelfBuildWindowTest, EachModeShowsItsOwnMenuItems) {
  struct Case {
    bool points;
    QStringList shown, hidden;
  };
  const Case cases[] = {
      {false, {"Beispiel11", "Beispiel31", "GraphAutosimulation1", "GraphLayout101"},
       {"Beispiel41", "Beispiel61", "GraphAutosimulation2"}},
      {true, {"Beispiel41", "Beispiel61"}, {"Beispiel11", "Beispiel31"}}};
  for (const Case& c : cases) {
    TForm3* w = Open(c.points);
    for (const QString& name : c.shown) EXPECT_TRUE(w->Item(name)->isVisible()) << name.toStdString();
    for (const QString& name : c.hidden) EXPECT_FALSE(w->Item(name)->isVisible()) << name.toStdString();
    EXPECT_EQ(w->Rb_Punkte->isChecked(), c.points);
    EXPECT_EQ(w->Rb_Linien->isChecked(), !c.points);
    // The list is narrower for points, whose lines hold one point instead of two.
    EXPECT_EQ(w->Lb_Koord->width(), c.points ? 345 : 545);
    delete Form3.data();
  }
}

TEST_F(SelfBuildWindowTest, TheMainWindowOpensTheModeOfItsFlag) {
  quint8* bound = nullptr;
  QString registered;
  Objects3dWindowFactory factory;
  // Registers again with callbacks that keep what the main window would receive: the window class
  // with its factory, and the address of the mode flag.
  RegisterObjects3dCommands(
      [&](const QString& windowClass, Objects3dWindowFactory f) {
        registered = windowClass;
        factory = std::move(f);
      },
      [&](quint8* flag) { bound = flag; });
  EXPECT_EQ(registered, "TForm3");
  ASSERT_EQ(bound, &SelfBuildPointsMode);
  *bound = 1;
  // The factory reads the flag when it is called, so a 1 written after the registration still
  // opens points mode.
  auto* w = qobject_cast<TForm3*>(factory());
  ASSERT_TRUE(w);
  // The window is also held by Form3, through which the fixture deletes it.
  EXPECT_EQ(w, Form3.data());
  EXPECT_TRUE(w->PointsMode());
  // The window has not been shown, so isVisible would be false for every field. isVisibleTo tells
  // whether this one would appear with the window.
  EXPECT_FALSE(w->Ed_Z_2->isVisibleTo(w));
}

}  // namespace
}  // namespace kv
