// The window "Polygons", driven as the user drives it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <utility>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/edit_masks.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "geometry/geometry_commands.h"
#include "geometry/polygon_graph.h"
#include "geometry/polygon_state.h"
#include "geometry/polygons_window.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "reports/report_engine.h"
#include "reports/table_reports.h"
#include "support/file_dialog_hook.h"
#include "support/full_disk.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

using testing_support::WhileGraphShown;

using testing_support::ClickThroughWindow;

// Drives the window through the global Form96, so a test calls Open() before any of the typing
// helpers. Settings, tables, polygon state and window pointers are global too; SetUp and TearDown
// reset them around each test, which keeps the tests independent of their order.
class PolygonsWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    LoadDisplaySettings();
    DecimalComma = false;
    ScalingType = 3;
    GraphSteps() = {};
    // The snapshot is taken after the display settings are loaded and before a test can change a
    // table, so TearDown puts back the loaded state.
    tables_ = SaveTables();
    ResetPolygonState();
    RegisterGeometryCommands({});
  }
  // The windows go first, while the settings and tables they may still use are in place; the base
  // class, set up first, is torn down last. A test may have closed a window itself, hence the
  // checks for null.
  void TearDown() override {
    if (Form2) delete Form2.data();
    if (Form96) delete Form96.data();
    if (HelpWindow()) delete HelpWindow();
    testing_support::DeletePendingWindows();
    RestoreTables(tables_);
    GraphSteps() = {};
    ResetGraphCanvases();
    ResetPolygonState();
    DecimalComma = false;
    ExampleRunning = ShowGraphText = 0;
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  // Makes the window the active one, because Qt reports a focus widget only within the active
  // window, and the Enter test relies on QApplication::focusWidget().
  static TForm96* Open() {
    CreateFormOnce(Form96);
    Form96->show();
    QApplication::setActiveWindow(Form96);
    return Form96.data();
  }
  // The click gives the field the focus for the keys, and moving the focus to Pan_Oben makes the
  // field lose it again. Only then is the text read in its padded form: "3.5" typed into a signed
  // field reads "     3.500".
  static void Type(MaskEdit* field, const QString& text) {
    ClickThroughWindow(field);
    QTest::keyClicks(field, text);
    Form96->Pan_Oben->setFocus();
  }
  // Fills vertices from number 1 on and then sets the count to the number of pairs: after four
  // pairs i is 5 and the count 4. Vertices beyond the count keep whatever they held before.
  static void TypeVertices(std::initializer_list<std::pair<const char*, const char*>> points) {
    int i = 1;
    for (const auto& [x, y] : points) {
      Type(Form96->Ed_X(i), QString::fromLatin1(x));
      Type(Form96->Ed_Y(i++), QString::fromLatin1(y));
    }
    Form96->Sp_Punktezahl->setValue(i - 1);
  }
  // The corners run counter-clockwise, which makes the area +16; the reverse order would give -16.
  static void TypeSquare() { TypeVertices({{"0", "0"}, {"4", "0"}, {"4", "4"}, {"0", "4"}}); }
  // The index counts from 0: translation, point reflection, line reflection, stretching, rotation,
  // similarity, shearing x, shearing y; -1 is no kind. QComboBox reports a change only when the
  // index differs, so choosing the kind a row already has triggers nothing.
  static void Choose(int row, int kind) { Form96->Combo(row)->setCurrentIndex(kind); }
  // The kind comes before the values because it decides which fields a row shows and which mask
  // they have. Rows count from 1, fields within a row from 0.
  static void TypeMap(int row, int kind, std::initializer_list<const char*> values) {
    Choose(row, kind);
    int k = 0;
    for (const char* v : values) Type(Form96->MapField(row, k++), QString::fromLatin1(v));
  }
  static QStringList ListLines() {
    QStringList lines;
    for (int i = 0; i < Form96->Lb_Koord->count(); ++i) lines << Form96->Lb_Koord->item(i)->text();
    return lines;
  }
  // The padding blanks are kept, so comparing two such lists compares the fields character by
  // character.
  static QStringList Texts(const QList<MaskEdit*>& fields) {
    QStringList texts;
    for (const MaskEdit* f : fields) texts << f->Text();
    return texts;
  }

  // What the messages said, without the question about typed values (message 144), which "No" answers.
  QStringList Said() const {
    QStringList texts;
    for (const MessageBoxRequest& r : messages_.Requests())
      if (r.catalogueIndex != 144) texts << r.text;
    return texts;
  }

  TableSnapshot tables_;
  // Answers "No" unless a test sets another answer, so the question about typed values never leads
  // to a save dialog in tests that only want to go on.
  testing_support::MessageRecorder messages_{MrNo};
};

const QString kSquareLine = "Origin:      (0.000 ; 0.000)  (4.000 ; 0.000)  (4.000 ; 4.000)  (0.000 ; 4.000)";

TEST_F(PolygonsWindowTest, ItOpensWithEveryFieldAtZero) {
  Open();
  EXPECT_EQ(Form96->windowTitle(), "Polygons");
  EXPECT_EQ(Form96->size(), QSize(783, 499));
  EXPECT_EQ(ActiveSection, kPolygonSection);
  for (MaskEdit* f : Form96->AllFields()) {
    EXPECT_EQ(f->Text(), "     0.000") << f->objectName().toStdString();
    // The mask has ten places, as many as the text "     0.000". Its first place takes a sign or a
    // digit, so the limits are -99999.999 and 999999.999.
    EXPECT_EQ(f->EditMask(), "#99999.999;1; ");
  }
  EXPECT_EQ(Form96->PointCount(), 3);
  for (int r = 1; r <= 4; ++r) {
    EXPECT_EQ(Form96->Combo(r)->currentText(), "");
    EXPECT_FALSE(Form96->Chb(r)->isChecked());
    // A row without a kind still shows its first two fields. isVisibleTo() asks about the field's
    // own state relative to the window, whether or not the window is on the screen.
    EXPECT_TRUE(Form96->MapField(r, 1)->isVisibleTo(Form96));
    EXPECT_FALSE(Form96->MapField(r, 2)->isVisibleTo(Form96));
    EXPECT_FALSE(Form96->MapField(r, 3)->isVisibleTo(Form96));
    EXPECT_EQ(Form96->MapLabel(r, 0)->text(), "");
  }
  for (int r = 1; r <= 4; ++r) {
    EXPECT_EQ(Form96->Combo(r)->itemText(6), "Shearing x-axis") << r;
    EXPECT_EQ(Form96->Combo(r)->itemText(7), "Shearing y-axis") << r;
  }
  EXPECT_TRUE(Form96->Chb_Nummer->isChecked() && Form96->Chb_Kontur->isChecked() && Form96->Chb_Hilfslinien->isChecked());
  EXPECT_FALSE(Form96->Chb_Fuell->isChecked() || Form96->Chb_Werte->isChecked() || Form96->Chb_Beschrift->isChecked());
  EXPECT_EQ(Form96->Btn_Fertig->text(), "Cl&ose");
}

TEST_F(PolygonsWindowTest, TheSquareRotatedAboutTheOrigin) {
  Open();
  TypeSquare();
  // The values are the centre x, the centre y and the angle. Turning by 90 takes (x ; y) to (-y ;
  // x), so (4 ; 0) becomes (0 ; 4) and (4 ; 4) becomes (-4 ; 4).
  TypeMap(1, 4, {"0", "0", "90"});
  EXPECT_TRUE(Form96->Chb(1)->isChecked()) << "choosing a kind ticks the row";
  EXPECT_EQ(Form96->MapLabel(1, 2)->text(), "Angle:");
  ClickThroughWindow(Form96->Btn_Berechnen);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(ListLines(), QStringList({kSquareLine, "Map 1   (0.000 ; 0.000)  (0.000 ; 4.000)  (-4.000 ; 4.000)  (-4.000 ; 0.000)"}));
  EXPECT_EQ(Form96->Lbl_Umfang->text(), "16 LU");
  EXPECT_EQ(Form96->Lbl_Flaeche->text(), "16 SU");
  EXPECT_EQ(Form96->Lbl_EckenSP->text(), "M (2 ; 2)");
  EXPECT_EQ(MapLinesPending, 0);
  // Calculating alone must not raise the flag that marks an open polygon graph.
  EXPECT_EQ(PolygonGraph, 0);
  // Calculated again the list starts afresh.
  ClickThroughWindow(Form96->Btn_Berechnen);
  EXPECT_EQ(ListLines().size(), 2);
}

TEST_F(PolygonsWindowTest, ASmallPolygonFarOutKeepsItsArea) {
  // Shoelace areas (fractions): the square of side 0.001 about (10000 ; 10000) has 1E-6, the triangle 5E-7;
  // far from the origin they read 0 SU.
  struct Case {
    std::vector<std::pair<const char*, const char*>> points;
    const char* area;
  };
  // Products of coordinates near 99999 are about 1E10, where neighbouring doubles lie about 2E-6
  // apart. That is more than the triangle's whole area of 5E-7, so a shoelace sum over the raw
  // coordinates cannot hold it. The third figure has the area 199999.998 * 0.001 / 2 = 99.999999,
  // shown as 100.
  const Case cases[] = {
      {{{"10000", "10000"}, {"10000.001", "10000"}, {"10000.001", "10000.001"}, {"10000", "10000.001"}}, "1E-6 SU"},
      {{{"99999", "99999"}, {"99999.001", "99999"}, {"99999", "99999.001"}}, "5E-7 SU"},
      {{{"-99999.999", "0"}, {"99999.999", "0"}, {"0", "0.001"}}, "100 SU"},  // 99.999999 to five decimals
      {{{"0", "0"}, {"4", "0"}, {"4", "4"}, {"0", "4"}}, "16 SU"},
  };
  Open();
  for (const Case& c : cases) {
    // Repeats the steps of TypeVertices, which takes an initializer list and cannot be given the
    // vector of a case. The triangles leave the fourth vertex of the square before them in its
    // fields, and the smaller count has to keep it out of the area.
    int i = 1;
    for (const auto& [x, y] : c.points) {
      Type(Form96->Ed_X(i), QString::fromLatin1(x));
      Type(Form96->Ed_Y(i++), QString::fromLatin1(y));
    }
    Form96->Sp_Punktezahl->setValue(i - 1);
    ClickThroughWindow(Form96->Btn_Berechnen);
    EXPECT_TRUE(messages_.Requests().isEmpty());
    EXPECT_EQ(Form96->Lbl_Flaeche->text(), c.area) << c.points[0].first;
  }
}

// The list shows the thousandths the corner fields take, of the corners and of their images.
TEST_F(PolygonsWindowTest, TheListKeepsTheTypedThousandths) {
  Open();
  // 99999.001 needs eight significant digits, so a text with the usual six would drop the
  // thousandth. Its image 100000.001 needs nine.
  TypeVertices({{"99999.001", "1.234"}, {"-0.001", "0"}, {"2", "-99999.999"}});
  TypeMap(1, 0, {"1", "0.001"});
  ClickThroughWindow(Form96->Btn_Berechnen);
  EXPECT_EQ(ListLines(), QStringList({"Origin:      (99999.001 ; 1.234)  (-0.001 ; 0.000)  (2.000 ; -99999.999)",
                                      "Map 1   (100000.001 ; 1.235)  (0.999 ; 0.001)  (3.000 ; -99999.998)"}));
  // Holds one text per corner, counted from 0, in the same form as the list.
  EXPECT_EQ(OriginPointTexts[0], "(99999.001 ; 1.234)");
}

TEST_F(PolygonsWindowTest, CalculateWithoutMapsListsOnlyTheOrigin) {
  Open();
  // The square runs clockwise here, so the surface is shown with its minus sign and not as an
  // absolute value.
  TypeVertices({{"0", "0"}, {"0", "4"}, {"4", "4"}, {"4", "0"}});
  ClickThroughWindow(Form96->Btn_Berechnen);
  EXPECT_EQ(ListLines(), QStringList({"Origin:      (0.000 ; 0.000)  (0.000 ; 4.000)  (4.000 ; 4.000)  (4.000 ; 0.000)"}));
  EXPECT_EQ(Form96->Lbl_Flaeche->text(), "-16 SU");
  // The coordinates of the list line without its heading "Origin:".
  EXPECT_EQ(OriginCoordinateLines[0], "  (0.000 ; 0.000)  (0.000 ; 4.000)  (4.000 ; 4.000)  (4.000 ; 0.000)");
  EXPECT_EQ(PolygonMapCount, 0);
}

TEST_F(PolygonsWindowTest, RefusalsShowTheirMessageAndLeaveTheList) {
  Open();
  TypeSquare();
  // Puts a valid result into the list first; every refusal below must leave exactly these lines
  // standing.
  ClickThroughWindow(Form96->Btn_Berechnen);
  const QStringList before = ListLines();
  const struct {
    const char* what;
    std::function<void()> set;
    // The number of the expected message: 118 for a map whose predecessor is off, 119 for a factor
    // of 0, 120 for a line given by two equal points.
    int message;
  } cases[] = {
      {"map 2 without map 1", [] { Choose(1, 0); Choose(2, 0); Form96->Chb(1)->setChecked(false); }, 118},
      {"map 3 without map 2", [] { Choose(1, 0); Choose(3, 0); Form96->Chb(2)->setChecked(false); }, 118},
      {"stretching factor 0", [] { TypeMap(1, 3, {"1", "1", "0"}); }, 119},
      {"shearing factor 0", [] { TypeMap(1, 7, {"0"}); }, 119},
      {"similarity factor 0", [] { TypeMap(1, 5, {"1", "1", "30", "0"}); }, 119},
      {"line through one point", [] { TypeMap(1, 2, {"1", "1", "1", "1"}); }, 120},
  };
  for (const auto& c : cases) {
    messages_.Clear();
    for (int r = 1; r <= 4; ++r) {
      // Going back to no kind makes the next Choose a real change of index, which is what ticks
      // the row again. Without it a case that repeats the kind before it would run with the row
      // unticked.
      Form96->Combo(r)->setCurrentIndex(-1);
      Form96->Chb(r)->setChecked(false);
    }
    c.set();
    ClickThroughWindow(Form96->Btn_Berechnen);
    EXPECT_EQ(messages_.Indices(), QList<int>({c.message})) << c.what;
    EXPECT_EQ(ListLines(), before) << c.what;
    EXPECT_FALSE(Form96->InputAccepted()) << c.what;
  }
  // A vertical line and a rotation by 0 are accepted.
  messages_.Clear();
  for (int r = 2; r <= 4; ++r) Form96->Chb(r)->setChecked(false);
  // The last case left row 1 ticked with this kind, so only the values change. The line is x = 1,
  // which takes x to 2 - x: 0 becomes 2 and 4 becomes -2.
  TypeMap(1, 2, {"1", "1", "1", "2"});
  ClickThroughWindow(Form96->Btn_Berechnen);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(ListLines().value(1), "Map 1   (2.000 ; 0.000)  (-2.000 ; 0.000)  (-2.000 ; 4.000)  (2.000 ; 4.000)");
}

TEST_F(PolygonsWindowTest, EqualVerticesAreRefusedByValueWithinTheCount) {
  Open();
  TypeVertices({{"1", "1"}, {"2", "5"}, {"3", "3"}, {"5", "4"}});
  // Vertices 5 and 6 (both at zero) lie beyond the count.
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form96->Btn_Graph); }), 1);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // Sets another spelling of 1 directly, so that vertex 3 equals vertex 1 in value but not in
  // text. The assertion after it makes sure the spellings do differ; otherwise a comparison by
  // text would pass the test as well.
  Form96->Ed_X(3)->SetText("    01.000");
  Form96->Ed_Y(3)->SetText("   001.000");
  ASSERT_NE(Form96->Ed_X(3)->Text(), Form96->Ed_X(1)->Text());
  ClickThroughWindow(Form96->Btn_Berechnen);
  ASSERT_EQ(messages_.Indices(), QList<int>({117}));
  EXPECT_TRUE(messages_.Texts()[0].contains("Point [1.000 / 1.000] is defined several times."));
  EXPECT_EQ(messages_.Requests()[0].type, MsgError);
}

TEST_F(PolygonsWindowTest, AFieldThatIsNoNumberStopsBeforeAnythingChanges) {
  Open();
  TypeSquare();
  TypeMap(1, 0, {"1", "2"});
  // A lone minus sign fits the mask but is no number. The message has to name the field, y2, and
  // quote what it holds.
  testing_support::TypeIntoField(Form96->Ed_Y(2), "-", Form96->Ed_X(2));
  // The std::function wrappers give the two lambdas one common type, which the loop over a braced
  // list needs.
  for (const auto& press : {std::function<void()>([] { ClickThroughWindow(Form96->Btn_Berechnen); }),
                            std::function<void()>([] { ClickThroughWindow(Form96->Btn_Graph); })}) {
    messages_.Clear();
    testing_support::ScopedFileDialogHook dialogs;
    press();
    ASSERT_EQ(messages_.Texts().size(), 1);
    EXPECT_TRUE(messages_.Texts()[0].startsWith(QStringLiteral("y2: '-"))) << messages_.Texts()[0].toStdString();
    EXPECT_TRUE(messages_.Texts()[0].endsWith(QStringLiteral("' is not a valid floating point value")));
    EXPECT_TRUE(dialogs.Requests().isEmpty());
    // PolygonMapKinds holds the combo index plus one, with 0 for no map. The chosen translation
    // would appear as 1, so 0 shows that the fields are checked before the row is taken over.
    EXPECT_EQ(PolygonMapKinds[0], 0);
    EXPECT_EQ(Form96->Lb_Koord->count(), 0);
    EXPECT_FALSE(Form2);
  }
}

TEST_F(PolygonsWindowTest, MapRowsFollowTheirKind) {
  Open();
  ClickThroughWindow(Form96->Chb(2));
  EXPECT_FALSE(Form96->Chb(2)->isChecked()) << "no kind chosen";
  Choose(2, 2);
  EXPECT_EQ(Form96->MapLabel(2, 0)->text(), "       P1(x) =");
  EXPECT_EQ(Form96->MapLabel(2, 3)->text(), " P2(y) =");
  EXPECT_TRUE(Form96->MapField(2, 3)->isVisibleTo(Form96));
  // The third field is a signed coordinate in a line reflection and an unsigned factor in a
  // stretching. Changing the kind swaps the mask but keeps the number; the text becomes one place
  // shorter, hence the trimmed comparison below.
  Type(Form96->MapField(2, 2), "3.5");
  EXPECT_EQ(Form96->MapField(2, 2)->Text(), "     3.500");
  Choose(2, 3);
  EXPECT_EQ(Form96->MapField(2, 2)->EditMask(), "99999.999;1; ");
  EXPECT_EQ(Form96->MapField(2, 2)->Text().trimmed(), "3.500");
  EXPECT_FALSE(Form96->MapField(2, 3)->isVisibleTo(Form96));
  EXPECT_EQ(Form96->MapLabel(2, 2)->text(), "Factor:");
  EXPECT_FALSE(Form96->MapLabel(2, 3)->isVisibleTo(Form96));
  // A shearing has one value only, so the second field and its label go as well.
  Choose(2, 6);
  EXPECT_EQ(Form96->MapLabel(2, 0)->text(), "       Factor:");
  EXPECT_FALSE(Form96->MapField(2, 1)->isVisibleTo(Form96));
  EXPECT_FALSE(Form96->MapLabel(2, 1)->isVisibleTo(Form96));
  Choose(1, 5);
  // Row 1 has one more leading blank than the other row; the blanks are part of the label texts
  // compared here.
  EXPECT_EQ(Form96->MapLabel(1, 0)->text(), "  around P(x) =");
  Choose(2, 5);
  EXPECT_EQ(Form96->MapLabel(2, 0)->text(), " around P(x) =");
  // The widest row still fits the window.
  QApplication::processEvents();
  for (MaskEdit* field : {Form96->MapField(1, 3), Form96->MapField(2, 3), Form96->Ed_Y(12)}) {
    // A field's own position is relative to its parent, so it is mapped into window coordinates
    // before it is compared with the window's rectangle.
    const QRect placed(field->mapTo(Form96, QPoint(0, 0)), field->size());
    EXPECT_TRUE(Form96->rect().contains(placed)) << field->objectName().toStdString();
    EXPECT_GE(field->width(), 70) << field->objectName().toStdString();
  }
  // Unticking a row keeps it off; a row without a kind cannot be ticked.
  ClickThroughWindow(Form96->Chb(3));
  EXPECT_FALSE(Form96->Chb(3)->isChecked());
  EXPECT_TRUE(Form96->Chb(1)->isChecked());
}

TEST_F(PolygonsWindowTest, EnterWrapsAtTheLastVertexAndTheLastMapField) {
  Open();
  ClickThroughWindow(Form96->Ed_Y(12));
  // The keys go to whichever widget has the focus, not to a named field, so each press starts
  // where the last one led.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Form96->Ed_X(1));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Form96->Ed_Y(1));
  // Row 4 has no kind yet, so field 1 is its last visible one and Enter wraps there. As a line
  // reflection the row shows four fields, and the wrap moves to field 3.
  ClickThroughWindow(Form96->MapField(4, 1));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Form96->MapField(1, 0));
  Choose(4, 2);
  ClickThroughWindow(Form96->MapField(4, 3));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Form96->MapField(1, 0));
}

// An example, Open and Close ask before typed values go (message 144): "Yes" with a cancelled save dialog
// keeps them and the window, "Yes" with a name writes the corners, "No" lets the command go on. An
// example's values are nothing typed.
TEST_F(PolygonsWindowTest, ExamplesOpenAndCloseAskBeforeTypedValuesGo) {
  // This recorder answers "Yes", unlike the one of the fixture, and is the one the checks of this
  // test read.
  testing_support::MessageRecorder messages(MrYes);
  // Takes the modal window an example brings up and does nothing with it, so that the trigger
  // returns.
  testing_support::ScopedModalHook graph([](QWidget*) {});
  TForm96* w = Open();
  TypeSquare();
  const QStringList typed = Texts(w->CoordinateFields());
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"Example", [w] { w->Item("Beispiell11")->trigger(); }},
      {"Open", [w] { w->Item("ffnen1")->trigger(); }},
      {"Close", [w] { w->Item("Beenden1")->trigger(); }}};
  for (const auto& [name, command] : commands) {
    messages.Clear();
    {
      // Without a file name the hook stands for a cancelled dialog. It lives for one command only,
      // so its request count belongs to that command: for "Open" a second request would mean that
      // the open dialog came up despite the cancelled save.
      testing_support::ScopedFileDialogHook cancelled;
      command();
      ASSERT_EQ(cancelled.Requests().size(), 1) << name;  // the save dialog only
      EXPECT_TRUE(cancelled.Requests()[0].save) << name;
    }
    EXPECT_EQ(messages.Indices(), QList<int>{144}) << name;
    EXPECT_EQ(Texts(w->CoordinateFields()), typed) << name;
    EXPECT_TRUE(w->isVisible()) << name;
  }
  const QString file = Home("Files/typed.plg");
  // With the file gone, the save cannot ask about overwriting, and 144 stays the only message.
  QFile::remove(file);
  messages.Clear();
  {
    testing_support::ScopedFileDialogHook dialogs({file});
    w->Item("Beispiell11")->trigger();
  }
  EXPECT_EQ(messages.Indices(), QList<int>{144});
  EXPECT_TRUE(QFile::exists(file));
  EXPECT_NE(Texts(w->CoordinateFields()), typed);  // the example is in
  messages.Clear();
  // The fields now hold the values of the first example. Loading another over them must ask
  // nothing, while the single typed value after it brings the question back.
  w->Item("Beispiel21")->trigger();
  EXPECT_TRUE(messages.Texts().isEmpty());
  Type(w->Ed_X(1), "3");
  messages.Answer({MrNo});
  w->Item("Beenden1")->trigger();
  EXPECT_EQ(messages.Indices(), QList<int>{144});
  EXPECT_FALSE(w->isVisible());
}

TEST_F(PolygonsWindowTest, SavedPolygonsOpenAgainInEitherLocale) {
  for (const bool comma : {false, true}) {
    SCOPED_TRACE(comma);
    DecimalComma = comma;
    const QString sep(DecimalSeparatorChar());
    // The window is made anew for each separator; the delete at the end of the loop is what lets
    // the next Open() create one, since the form is created only once.
    Open();
    TypeVertices({{"0", "0"}, {"4", "0"}, {"4", "-4"}, {"0", "4"}, {"7", "1"}});
    Type(Form96->Ed_X(2), "4" + sep + "5");
    Type(Form96->Ed_Y(3), "-4" + sep + "25");
    const QStringList typed = Texts(Form96->CoordinateFields());
    const QString name = Home("Files/sq.plg");
    QFile::remove(name);
    {
      testing_support::ScopedFileDialogHook dialogs({name});
      Form96->Item("Speichern1")->trigger();
      ASSERT_EQ(dialogs.Requests().size(), 1);
      EXPECT_EQ(dialogs.Requests()[0].title, "Save file");
      EXPECT_EQ(dialogs.Requests()[0].filter, "Files *.plg|*.plg");
      EXPECT_EQ(dialogs.Requests()[0].fileName, "*.plg");
    }
    QStringList written;
    ASSERT_TRUE(LoadTextLinesQuiet(name, written));
    // A file has 25 lines: twelve x, twelve y, then the count. Counted from 0, index 1 is x2,
    // index 14 = 12 + 2 is y3 and index 24 the count.
    EXPECT_EQ(written.value(1), "4" + sep + "5");
    EXPECT_EQ(written.value(14), "-4" + sep + "25");
    EXPECT_EQ(written.value(24), "5");
    // Spoils a value and the count, so that the comparison after Open fails unless both really
    // come from the file.
    Type(Form96->Ed_X(2), "9");
    Form96->Sp_Punktezahl->setValue(3);
    {
      testing_support::ScopedFileDialogHook dialogs({name});
      Form96->Item("ffnen1")->trigger();
      EXPECT_EQ(dialogs.Requests().value(0).title, "Open file");
    }
    EXPECT_EQ(Texts(Form96->CoordinateFields()), typed);
    EXPECT_EQ(Form96->PointCount(), 5);
    EXPECT_EQ(PolygonFileLines.size(), 25);
    // Saving over the file asks first; No keeps it.
    EXPECT_EQ(messages_.Indices(), QList<int>({144}));  // "No" to saving the typed 9 before Open
    messages_.Clear();
    // Message 26 is the question about overwriting. With "No" the typed 9 must not reach the file.
    messages_.Answer({MrNo});
    Type(Form96->Ed_X(2), "9");
    {
      testing_support::ScopedFileDialogHook dialogs({name});
      Form96->Item("Speichern1")->trigger();
    }
    EXPECT_EQ(messages_.Indices(), QList<int>({26}));
    messages_.Clear();
    QStringList kept;
    ASSERT_TRUE(LoadTextLinesQuiet(name, kept));
    EXPECT_EQ(kept, written);
    delete Form96.data();
  }
}

// The widest values the vertex mask takes, the smallest steps and negatives, at twelve vertices, open
// again as they were typed and saved.
TEST_F(PolygonsWindowTest, TwelveVerticesAtTheEdgesOfTheMaskOpenAgainAsSaved) {
  for (const bool comma : {false, true}) {
    SCOPED_TRACE(comma);
    DecimalComma = comma;
    const QString sep(DecimalSeparatorChar());
    Open();
    Form96->Sp_Punktezahl->setValue(12);
    // The first place of the mask is used once for the sign and once for a sixth digit, which
    // gives both ends of the range.
    const QStringList typed = {"-99999" + sep + "999", "999999" + sep + "999", "0" + sep + "001", "-0" + sep + "001",
                               "12" + sep + "5",      "-7"};
    const QList<MaskEdit*> fields = Form96->CoordinateFields();
    // The first twelve fields are x, the rest y. As 12 is a multiple of the six texts, i alone
    // would give each vertex y equal to x; adding i / 12 shifts the y by one, so vertex 1 gets
    // -99999.999 and 999999.999. Vertices 1 and 7 come out equal, which saving and opening have to
    // accept.
    for (int i = 0; i < fields.size(); ++i) Type(fields[i], typed[(i + i / 12) % typed.size()]);
    // Takes the texts after the fields have padded them, since these and not the typed ones must
    // come back.
    const QStringList shown = Texts(fields);
    const QString name = Home("Files/edges.plg");
    QFile::remove(name);
    {
      testing_support::ScopedFileDialogHook dialogs({name});
      Form96->Item("Speichern1")->trigger();
    }
    EXPECT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join('|').toStdString();
    for (MaskEdit* field : fields) Type(field, "1");
    Form96->Sp_Punktezahl->setValue(3);
    {
      testing_support::ScopedFileDialogHook dialogs({name});
      Form96->Item("ffnen1")->trigger();
    }
    EXPECT_TRUE(Said().isEmpty()) << Said().join('|').toStdString();
    messages_.Clear();
    EXPECT_EQ(Texts(fields), shown);
    EXPECT_EQ(Form96->PointCount(), 12);
    EXPECT_EQ(ReadFieldNumber(fields[0]), std::optional<double>(-99999.999));
    delete Form96.data();
  }
}

TEST_F(PolygonsWindowTest, ABadFileChangesNothing) {
  Open();
  TypeSquare();
  const QStringList before = Texts(Form96->CoordinateFields());
  QStringList lines;
  for (int i = 1; i <= 24; ++i) lines << QString::number(i);
  const QString shortFile = Home("Files/short.plg");
  ASSERT_TRUE(SaveTextLines(shortFile, lines));
  lines << "15";
  lines[6] = "7a";
  const QString letter = Home("Files/letter.plg");
  ASSERT_TRUE(SaveTextLines(letter, lines));
  for (const auto& [file, line] : {std::pair{shortFile, 25}, std::pair{letter, 7}}) {
    messages_.Clear();
    testing_support::ScopedFileDialogHook dialogs({file});
    Form96->Item("ffnen1")->trigger();
    ASSERT_EQ(Said().size(), 1);
    EXPECT_TRUE(Said()[0].contains(QStringLiteral("line %1 is not valid. Nothing was changed !").arg(line)));
    EXPECT_EQ(Texts(Form96->CoordinateFields()), before);
    EXPECT_EQ(Form96->PointCount(), 4);
  }
  // Fifteen points are more than the point count takes: not cut to twelve, but refused.
  lines[6] = "7";
  ASSERT_TRUE(SaveTextLines(letter, lines));
  {
    messages_.Clear();
    testing_support::ScopedFileDialogHook dialogs({letter});
    Form96->Item("ffnen1")->trigger();
    ASSERT_EQ(Said().size(), 1);
    EXPECT_TRUE(Said()[0].contains("letter.plg could not be loaded: line 25 is not valid"));
    EXPECT_EQ(Texts(Form96->CoordinateFields()), before);
    EXPECT_EQ(Form96->PointCount(), 4);
  }
  // Twelve open.
  lines[24] = "12";
  ASSERT_TRUE(SaveTextLines(letter, lines));
  messages_.Clear();
  testing_support::ScopedFileDialogHook dialogs({letter});
  Form96->Item("ffnen1")->trigger();
  EXPECT_TRUE(Said().isEmpty());
  EXPECT_EQ(Form96->PointCount(), 12);
  // The seventh line is x7, and the lines hold their own numbers.
  EXPECT_EQ(Form96->Ed_X(7)->Text(), "     7.000");
}

// A vertex of a file is rounded into its field's mask or the file is refused; whatever Open puts into the
// fields, Save writes a file that opens to the same fields and saves to the same bytes.
TEST_F(PolygonsWindowTest, FileValuesAreRoundedIntoTheFieldsOrTheFileIsRefused) {
  struct Case {
    const char* line;   // x of the first vertex in the file
    const char* shown;  // what its field then shows ("." the locale's separator), nullptr: refused
  };
  // Either separator is read in either locale. Ties go to the even digit: 0.0005 to 0.000, 0.0015
  // to 0.002, 12.3455 to 12.346. -0.0004 loses its sign along with its digits. -99999.9996 would
  // round to -100000.000, which has eleven characters for ten places, and is refused; 999999.9994
  // rounds down to 999999.999 and just fits.
  const Case cases[] = {
      {"5,06382315", "5.064"},      {"5.06382", "5.064"},        {"-99999.9996", nullptr},
      {"999999.9994", "999999.999"}, {"1234567", nullptr},        {"0.0005", "0.000"},
      {"0,0015", "0.002"},           {"-0.0004", "0.000"},        {"-12.34550", "-12.346"},
  };
  QByteArray rest;
  for (int i = 2; i <= 24; ++i) rest += QByteArray::number(i) + "\r\n";
  rest += "4\r\n";
  for (const bool comma : {false, true}) {
    DecimalComma = comma;
    const QString sep(DecimalSeparatorChar());
    Open();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.line) + (comma ? " comma" : " point"));
      TypeSquare();
      const QStringList before = Texts(Form96->CoordinateFields());
      Put("Files/damaged.plg", QByteArray(c.line) + "\r\n" + rest);
      messages_.Clear();
      testing_support::ScopedFileDialogHook dialogs({Home("Files/damaged.plg")});
      Form96->Item("ffnen1")->trigger();
      if (!c.shown) {
        EXPECT_EQ(Said().size(), 1);
        EXPECT_EQ(Texts(Form96->CoordinateFields()), before);
        // A refused file leaves nothing to save, so the round trip below is for accepted values
        // only.
        continue;
      }
      const QString shown = QString::fromLatin1(c.shown).replace(u'.', sep);
      EXPECT_TRUE(Said().isEmpty());
      EXPECT_EQ(Form96->Ed_X(1)->Text().trimmed(), shown);
      EXPECT_EQ(Form96->Ed_Y(12)->Text().trimmed(), "24" + sep + "000");
      const QStringList opened = Texts(Form96->CoordinateFields());
      // Both targets are removed so that the saves ask nothing; a question about overwriting would
      // show up in Said() below.
      QFile::remove(Home("Files/saved.plg"));
      QFile::remove(Home("Files/again.plg"));
      dialogs.Answer({Home("Files/saved.plg")});
      Form96->Item("Speichern1")->trigger();
      // Changes the fields between saving and opening, so that equal texts afterwards can only
      // come from the file.
      TypeSquare();
      dialogs.Answer({Home("Files/saved.plg")});
      Form96->Item("ffnen1")->trigger();
      EXPECT_EQ(Texts(Form96->CoordinateFields()), opened);
      EXPECT_EQ(Form96->PointCount(), 4);
      dialogs.Answer({Home("Files/again.plg")});
      Form96->Item("Speichern1")->trigger();
      EXPECT_TRUE(Said().isEmpty());
      EXPECT_EQ(Bytes("Files/again.plg"), Bytes("Files/saved.plg"));
    }
    delete Form96.data();
  }
}

TEST_F(PolygonsWindowTest, AFailedWriteKeepsTheOldFile) {
  Open();
  TypeSquare();
  const QString name = Home("Files/old.plg");
  ASSERT_TRUE(SaveTextLines(name, {"old"}));
  messages_.Answer({MrYes});
  {
    testing_support::ScopedFileDialogHook dialogs({name});
    testing_support::ScopedFullDisk disk(40);
    // Makes sure that the simulated full disk is in force; without it the save would succeed and
    // the test would prove nothing about failure.
    ASSERT_TRUE(disk.Active());
    Form96->Item("Speichern1")->trigger();
  }
  // The overwrite question is answered with "Yes", and then 187 reports the failed write. Agreeing
  // to overwrite must not cost the old file when the new one cannot be written.
  EXPECT_EQ(messages_.Indices(), QList<int>({26, 187}));
  QStringList kept;
  ASSERT_TRUE(LoadTextLinesQuiet(name, kept));
  EXPECT_EQ(kept, QStringList({"old"}));
}

TEST_F(PolygonsWindowTest, TheGraphListsItsMapsOnceAndRepaintsAddNothing) {
  InstallGraphWindowModules();
  Open();
  TypeSquare();
  TypeMap(1, 0, {"1", "0"});
  TypeMap(2, 1, {"0", "0"});
  // With both of these modes set, the graph must still come up as the polygon graph, with its
  // caption.
  TopicGraphMode = FunctionPlotMode = 1;
  QString caption;
  QStringList during;
  quint8 flag = 0;
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form96->Btn_Graph); },
                            [&] {
                              caption = Form2->windowTitle();
                              flag = PolygonGraph;
                              // Two extra paints: a paint that added its maps to the list again
                              // would leave more than the three lines expected below.
                              PaintContent();
                              PaintContent();
                              during = ListLines();
                            }),
            1);
  EXPECT_EQ(caption, "Representation of polygons");
  // The flag is up only while the graph is shown, so it is copied inside the callback and checked
  // again as 0 afterwards.
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(PolygonGraph, 0);
  ASSERT_EQ(during.size(), 3);
  EXPECT_EQ(during[1], "Map 1   (1.000 ; 0.000)  (5.000 ; 0.000)  (5.000 ; 4.000)  (1.000 ; 4.000)");
  // The point reflection about the origin works on the image of map 1, so (1 ; 0) becomes (-1 ; 0)
  // and (5 ; 4) becomes (-5 ; -4).
  EXPECT_EQ(during[2], "Map 2   (-1.000 ; 0.000)  (-5.000 ; 0.000)  (-5.000 ; -4.000)  (-1.000 ; -4.000)");
  // Each map has three entries here, so index 0 starts map 1 and index 3 starts map 2.
  EXPECT_EQ(MapCoordinateLines[3], "  (-1.000 ; 0.000)  (-5.000 ; 0.000)  (-5.000 ; -4.000)  (-1.000 ; -4.000)");
  EXPECT_EQ(Form96->Lbl_Umfang->text(), "16 LU");
  EXPECT_TRUE(SlotNumbers.isEmpty());
  // Counted from 0, so this is the x of the second corner.
  EXPECT_EQ(PolygonX[1], 4);
}

TEST_F(PolygonsWindowTest, TheSlotListFollowsTheDisplayBoxes) {
  Open();
  TypeSquare();
  TypeMap(1, 0, {"1", "0"});
  TypeMap(2, 0, {"1", "0"});
  const struct {
    bool kontur, fuell, linie;
    // With the three boxes off, the slots 0 to 3 are listed. In these cases Chb_Linieobjekt takes
    // out 1, while Chb_Kontur or Chb_Fuell takes out 0, 2 and 3; with both groups on nothing is
    // left.
    QStringList numbers;
  } cases[] = {{false, false, false, {"0", "1", "2", "3"}},
               {false, false, true, {"0", "2", "3"}},
               {true, false, false, {"1"}},
               {false, true, true, {}}};
  for (const auto& c : cases) {
    Form96->Chb_Kontur->setChecked(c.kontur);
    Form96->Chb_Fuell->setChecked(c.fuell);
    Form96->Chb_Linieobjekt->setChecked(c.linie);
    QStringList numbers;
    // The numbers are copied while the graph is shown, because the list is empty again once it
    // closes.
    WhileGraphShown([] { ClickThroughWindow(Form96->Btn_Graph); }, [&] { numbers = SlotNumbers; });
    EXPECT_EQ(numbers, c.numbers);
  }
}

TEST_F(PolygonsWindowTest, TheExamplesOpenTheGraphWithTheirPresets) {
  Open();
  const struct {
    const char* item;
    int points, maps;
    // These are combo indices plus one: 3 is a line reflection, 6 a similarity, and 0 a row
    // without a map.
    QList<int> kinds;
    const char* firstX;
    bool fuell, beschrift;
  } examples[] = {{"Beispiell11", 3, 1, {3, 0, 0, 0}, "   -12.000", false, false},
                  {"Beispiel21", 8, 4, {4, 6, 5, 3}, "   -18.000", false, true},
                  {"Beispiel31", 5, 4, {4, 2, 1, 6}, "   -10.000", false, false},
                  {"Beispiel41", 5, 4, {4, 2, 1, 6}, "   -10.000", true, true},
                  {"Beispiel51", 5, 4, {4, 2, 1, 6}, "   -10.000", true, false}};
  for (const auto& e : examples) {
    int count = 0, maps = 0, running = 0, text = 0;
    QList<int> kinds;
    // The values are collected while the graph is up and compared after it has closed, so a
    // failure is reported with the name of its example.
    EXPECT_EQ(WhileGraphShown([&] { Form96->Item(QString::fromLatin1(e.item))->trigger(); },
                              [&] {
                                count = PolygonPointCount;
                                maps = PolygonMapCount;
                                running = ExampleRunning;
                                text = ShowGraphText;
                                for (quint8 k : PolygonMapKinds) kinds << k;
                              }),
              1)
        << e.item;
    EXPECT_EQ(count, e.points) << e.item;
    EXPECT_EQ(maps, e.maps) << e.item;
    EXPECT_EQ(kinds, e.kinds) << e.item;
    EXPECT_EQ(Form96->Ed_X(1)->Text(), e.firstX) << e.item;
    EXPECT_EQ(Form96->Chb_Fuell->isChecked(), e.fuell) << e.item;
    EXPECT_EQ(Form96->Chb_Beschrift->isChecked(), e.beschrift) << e.item;
    EXPECT_EQ(running, 1) << e.item;
    EXPECT_EQ(text, 1) << e.item;
  }
  EXPECT_EQ(Form96->MapField(2, 2)->Text(), "     0.000") << "a point reflection leaves Mi at 0";
  // Row 4 is a similarity, whose fourth field is the factor.
  EXPECT_EQ(Form96->MapField(4, 3)->Text(), "     0.500");
  // Example 2's angle follows the locale.
  WhileGraphShown([] { Form96->Item("Beispiel21")->trigger(); });
  EXPECT_EQ(Form96->MapField(2, 2)->Text(), "   220.000");
  EXPECT_EQ(Form96->MapField(1, 2)->Text(), "    0.500");
  EXPECT_TRUE(messages_.Requests().isEmpty());
  delete Form96.data();
  DecimalComma = true;
  Open();
  WhileGraphShown([] { Form96->Item("Beispiel21")->trigger(); });
  // The angle is 200 here and 220 above: the value itself changes with the locale, not only the
  // separator.
  EXPECT_EQ(Form96->MapField(2, 2)->Text(), "   200,000");
  EXPECT_EQ(Form96->MapField(2, 3)->Text(), "     1,500");
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(PolygonsWindowTest, EachLayoutItemRunsExampleTwo) {
  Open();
  // Copies, not references: the tables change while a layout runs, and the checks need the values
  // from before.
  const TSectionStyle stored = SectionStyles[std::size_t(kPolygonSection)];
  const auto fills = FillColours;
  const struct {
    const char* item;
    // The fill colour expected while the graph is shown. The first layout leaves entry 20 as it
    // was, so its case takes the stored value.
    TColor first, fill20;
  } layouts[] = {{"GraphLayout11", 255, fills[20]},
                 {"GraphLayout21", 32768, 32768},
                 {"GraphLayout31", 16711680, 16711680},
                 {"GraphLayout41", 16711680, 32768}};
  for (const auto& l : layouts) {
    TSectionStyle during;
    TColor fill = 0;
    int maps = 0;
    EXPECT_EQ(WhileGraphShown([&] { Form96->Item(QString::fromLatin1(l.item))->trigger(); },
                              [&] {
                                // A layout's colours hold only while its graph is shown, so they
                                // are copied in the callback. After it closes, the style entries
                                // and the fill must be back at the stored values, which also gives
                                // the next layout a clean start.
                                during = SectionStyles[std::size_t(kPolygonSection)];
                                fill = FillColours[20];
                                maps = PolygonMapCount;
                              }),
              1)
        << l.item;
    EXPECT_EQ(during.Colours[1], l.first) << l.item;
    EXPECT_EQ(fill, l.fill20) << l.item;
    EXPECT_EQ(maps, 4) << l.item;
    // The reload reads entries 1 to 6 back.
    for (std::size_t i = 1; i <= 6; ++i) {
      EXPECT_EQ(SectionStyles[std::size_t(kPolygonSection)].Colours[i], stored.Colours[i]) << l.item << " " << i;
      EXPECT_EQ(SectionStyles[std::size_t(kPolygonSection)].Bold[i], stored.Bold[i]) << l.item << " " << i;
    }
    EXPECT_EQ(SectionStyles[std::size_t(kPolygonSection)].KoordZeig, stored.KoordZeig) << l.item;
    EXPECT_EQ(FillColours[20], fills[20]) << l.item;
  }
}

TEST_F(PolygonsWindowTest, ThePreviewShowsTheSheet) {
  Open();
  TypeVertices({{"0", "0"}, {"4", "0"}, {"2", "3"}});
  TypeMap(1, 0, {"1", "2"});
  TypeMap(2, 4, {"0", "0", "90"});
  // The sheet prints the calculated lists and measures, so the calculation comes before the
  // preview.
  ClickThroughWindow(Form96->Btn_Berechnen);
  std::vector<ReportDocument> documents;
  {
    // The hook is handed the report in place of a preview on the screen, runs it and keeps the
    // finished pages for the checks.
    testing_support::ScopedPreviewHook hook([&](Report& report) { documents.push_back(report.Run()); });
    ASSERT_TRUE(Form96->Item("Drucken1")->isEnabled());
    Form96->Item("Drucken1")->trigger();
    testing_support::DeletePendingWindows();
  }
  ASSERT_EQ(documents.size(), 1u);
  ASSERT_FALSE(documents[0].pages.empty());
  const ReportPage& page = documents[0].pages[0];
  const auto text = [&page](const char* label) {
    const PlacedText* t = page.Find(QString::fromLatin1(label));
    return t ? t->text : QStringLiteral("<none>");
  };
  EXPECT_EQ(text("QRLabel21"), "Polygons");
  EXPECT_EQ(text("QRLabel74"), "  P1 (0.000/0.000)  P2 (4.000/0.000)  P3 (2.000/3.000)");
  EXPECT_EQ(text("QRLabel19"), "1. Translation: by x = 1.000 , by y = 2.000");
  EXPECT_EQ(text("QRLabel90"), "2. Rotation about point: P (0.000/0.000)");
  EXPECT_EQ(text("QRLabel41"), "  (0.000 ; 0.000)  (4.000 ; 0.000)  (2.000 ; 3.000)");
  EXPECT_EQ(text("QRLabel66"), "Map 1:   (1.000 ; 2.000)  (5.000 ; 2.000)  (3.000 ; 5.000)");
  // The rotation works on the image of map 1: (1 ; 2) becomes (-2 ; 1) and (3 ; 5) becomes (-5 ;
  // 3). Surface and mass point below belong to the original triangle: 4 * 3 / 2 = 6 and (6/3 ;
  // 3/3) = (2 ; 1).
  EXPECT_EQ(text("QRLabel69"), "Map 2:   (-2.000 ; 1.000)  (-2.000 ; 5.000)  (-5.000 ; 3.000)");
  EXPECT_EQ(text("QRLabel72"), "Map 3: not existing");
  EXPECT_EQ(text("QRLabel116"), "Map 4: not existing");
  EXPECT_EQ(text("QRLabel119"), "Perimeter: " + Form96->Lbl_Umfang->text());
  EXPECT_EQ(text("QRLabel120"), "Surface: 6 SU");
  EXPECT_EQ(text("QRLabel121"), "Mass point of edges: M (2 ; 1)");
}

TEST_F(PolygonsWindowTest, TheSheetPrintsTheTextsAsTheyStand) {
  PolygonSheetFields s;
  // Twelve x, then twelve y, as in a polygon file. The nines lie beyond the count of 3 and must
  // not be printed.
  const char* typed[] = {"0", "4", "2", "9", "9", "9", "9", "9", "9", "9", "9", "9",
                         "0", "0", "3", "9", "9", "9", "9", "9", "9", "9", "9", "9"};
  for (int i = 0; i < 24; ++i) s.points[std::size_t(i)] = QString::fromLatin1(typed[i]);
  s.count = 3;
  s.listCount = 3;
  s.perimeter = "12 LU";
  s.area = "6 SU";
  s.mean = "M (2 ; 1)";
  // The sheet takes the maps from this global table and not from the fields passed in. Only the
  // first lines of maps 1 and 2 are filled, so map 3 has to read as not existing.
  MapCoordinateLines[0] = "  (1.000 ; 2.000)";
  MapCoordinateLines[3] = "  (3.000 ; 4.000)";
  CreateFormOnceMode(Form21, quint8(kPolygonPrintMode));
  ASSERT_TRUE(Form21);
  FillPolygonSheet(*Form21, s);
  const auto caption = [](const char* label) { return Form21->Label(QString::fromLatin1(label))->caption; };
  // The texts appear as typed, "4" and not "4.000": filling the sheet does not format numbers
  // again.
  EXPECT_EQ(caption("QRLabel74"), "  P1 (0/0)  P2 (4/0)  P3 (2/3)");
  EXPECT_EQ(caption("QRLabel75"), "");
  EXPECT_EQ(caption("QRLabel66"), "Map 1:   (1.000 ; 2.000)");
  // The unused second line of an existing map is fourteen blanks, whereas that of a missing map is
  // empty.
  EXPECT_EQ(caption("QRLabel67"), QString(14, ' '));
  EXPECT_EQ(caption("QRLabel69"), "Map 2:   (3.000 ; 4.000)");
  EXPECT_EQ(caption("QRLabel72"), "Map 3: not existing");
  EXPECT_EQ(caption("QRLabel73"), "");
  EXPECT_EQ(caption("QRLabel119"), "Perimeter: 12 LU");
  EXPECT_EQ(caption("QRLabel19"), "") << "map row 1 not ticked";
  EXPECT_TRUE(Form21->Label("QRLabel118")->enabled);
  EXPECT_FALSE(Form21->Label("QRLabel36")->enabled);
  // TearDown deletes Form2 and Form96 by name but not this form.
  delete Form21.data();
}

TEST_F(PolygonsWindowTest, HelpOpensItsPageAndEscapeCloses) {
  // The help folder is global, so the old one is kept and put back once the help window is gone.
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  Open();
  ClickThroughWindow(Form96->Image2);
  ASSERT_TRUE(HelpWindow());
  EXPECT_EQ(HelpWindow()->CurrentContext(), 3410);
  EXPECT_EQ(HelpWindow()->CurrentTitle(), "Polygons");
  delete HelpWindow();
  SetHelpFolder(oldFolder);
  // Escape is sent to the native window, so it takes the same way through Qt as a real key press.
  QTest::keyClick(Form96->windowHandle(), Qt::Key_Escape);
  // Closing leaves the deletion pending; only after it is carried out does the global pointer
  // become null.
  testing_support::DeletePendingWindows();
  EXPECT_TRUE(Form96.isNull());
}

}  // namespace
}  // namespace kv
