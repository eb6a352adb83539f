// The window "Circular segment - Circular section", driven as the user drives it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "core/display_settings.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "geometry/circle_segment_sector_window.h"
#include "geometry/geometry_commands.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "platform/mask_edit.h"
#include "reports/print_modes.h"
#include "reports/report_engine.h"
#include "reports/table_reports.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/accelerator.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/window_test_fixture.h"

namespace kv {
namespace {

using testing_support::TypeInto;
using testing_support::WhileGraphShown;

using testing_support::ClickThroughWindow;

// Fixture for the tests of Form76. A test opens the window, drives it with clicks and keys, and
// then reads fields, labels, recorded messages and the global graph state. That state outlives a
// window, so SetUp and TearDown bracket each test and keep one test's styles or print mode from
// reaching the next.
class CirclePartsWindowTest : public testing_support::GraphTopicWindowTest {
 protected:
  CirclePartsWindowTest() : GraphTopicWindowTest(DecimalPoint::AfterSettings) {}
  void SetUp() override {
    GraphTopicWindowTest::SetUp();
    ScalingType = 0;
    // Asked for here rather than at the end of a test, so that it also holds when an ASSERT leaves
    // the test early.
    RestoreTablesAfterTest();
    RegisterGeometryCommands({});
    CloseAfterTest(Form76);
  }
  // The print mode sits in a global registry and would outlast the window, so it is taken out by
  // its key once the base class has finished.
  void TearDown() override {
    GraphTopicWindowTest::TearDown();
    UnregisterPrintMode(kCirclePartsPrintMode);
  }

  // The window is activated after it is shown because several tests check hasFocus(), which is
  // true only for a widget of the active window.
  static TForm76* Open() {
    CreateFormOnce(Form76);
    Form76->show();
    QApplication::setActiveWindow(Form76);
    return Form76.data();
  }
  // Reads a field without the blanks around its value, so that a test compares the number alone
  // and not the padding of the mask.
  static QString Shown(const MaskEdit* field) { return field->Text().trimmed(); }
  static std::vector<QString> Listing() {
    return testing_support::SheetListing(Form76->Item(QStringLiteral("Drucken1")));
  }

  testing_support::MessageRecorder messages_;
};

// The starting state: the sector half is chosen, so only its Calculate button is enabled, and the
// graph stays disabled because nothing has been calculated yet.
TEST_F(CirclePartsWindowTest, ItOpensOnTheSectorHalfWithoutResults) {
  Open();
  EXPECT_EQ(Form76->windowTitle(), "Circular segment - Circular section");
  EXPECT_TRUE(Form76->Rb_Ausschnitt->isChecked());
  EXPECT_TRUE(Form76->Btn_Ausschnitt->isEnabled());
  EXPECT_FALSE(Form76->Btn_Segment->isEnabled());
  EXPECT_FALSE(Form76->Btn_Graph->isEnabled());
  EXPECT_TRUE(Form76->Chb_Color->isChecked());
  EXPECT_TRUE(Form76->Chb_Text->isChecked());
  EXPECT_FALSE(Form76->Chb_Linien->isChecked());
  EXPECT_EQ(ActiveSection, kCirclePartsSection);
  for (MaskEdit* f : Form76->SectionFields() + Form76->SegmentFields()) EXPECT_FALSE(f->IsMasked());
  EXPECT_EQ(Form76->Btn_Fertig->text(), "C&lose");  // the menu's "&Close" holds C
  // The sector's perimeter field holds the whole circle's, and its caption says so.
  QStringList captions;
  for (const QLabel* label : Form76->findChildren<QLabel*>()) captions << label->text();
  EXPECT_TRUE(captions.contains("Circle perimeter u:"));
  EXPECT_FALSE(captions.contains("Perimeter u:"));
}

TEST_F(CirclePartsWindowTest, ATypedSectorIsSolvedAndAClickIntoTheOtherHalfDisablesTheGraph) {
  Open();
  TypeInto(Form76->Ed_Radius_Ausschn, "6");
  // Enter must carry the focus to the area field, since the next keys are sent there without a
  // click.
  QTest::keyClick(Form76->Ed_Radius_Ausschn, Qt::Key_Return);
  EXPECT_TRUE(Form76->Ed_Flaeche_Ausschn->hasFocus());
  QTest::keyClicks(Form76->Ed_Flaeche_Ausschn, QStringLiteral("30"));
  ClickThroughWindow(Form76->Btn_Ausschnitt);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(Shown(Form76->Ed_Winkel_Ausschn), "95.493");
  EXPECT_EQ(Shown(Form76->Ed_Bogen_Ausschn), "10.000");
  EXPECT_EQ(Shown(Form76->Ed_Umfang_Kreis), "37.699");
  // The labels hold what cannot be typed: the chord 2·6·sin(47.746°), the full circle's area 36π,
  // and the segment cut off by the chord, 18·(1.66667 - sin 1.66667) = 12.08266.
  EXPECT_EQ(Form76->Lbl_Sehne->text(), "8.88212");
  EXPECT_EQ(Form76->Lbl_Kreis_Ges->text(), "113.09734");
  EXPECT_EQ(Form76->Lbl_AB->text(), "12.08266");
  EXPECT_TRUE(Form76->Btn_Graph->isEnabled());
  // Enter in the last field of the half goes back to its first.
  ClickThroughWindow(Form76->Ed_Bogen_Ausschn);
  QTest::keyClick(Form76->Ed_Bogen_Ausschn, Qt::Key_Return);
  EXPECT_TRUE(Form76->Ed_Radius_Ausschn->hasFocus());
  EXPECT_FALSE(Form76->Btn_Graph->isEnabled()) << "a click into a field";
  // A calculation writes its results into the input fields, so a second press finds radius, area,
  // angle, arc and perimeter all filled and cannot tell which two were meant.
  ClickThroughWindow(Form76->Btn_Ausschnitt);
  EXPECT_EQ(messages_.Indices(), QList<int>({95})) << "five fields are filled now";
  // No radio button is clicked here: entering a field of the other half is enough to switch the
  // choice and swap the two enabled Calculate buttons.
  ClickThroughWindow(Form76->Ed_Hoehe_Seg);
  EXPECT_TRUE(Form76->Rb_Segment->isChecked());
  EXPECT_FALSE(Form76->Btn_Ausschnitt->isEnabled());
  EXPECT_TRUE(Form76->Btn_Segment->isEnabled());
  EXPECT_EQ(Form76->Chb_Linien->text(), "Show straight lines AB and BM");
}

// Runs both examples in one window, so the second also proves that it clears what the first left
// behind. Example 2 is a segment of radius 6 and angle 125°: its arc is 6·2.18166 = 13.08997 and
// its sector area 18·2.18166 = 39.26991.
TEST_F(CirclePartsWindowTest, TheNumericalExamplesGiveTheirResults) {
  Open();
  Form76->Item("Beispiel1")->trigger();
  EXPECT_TRUE(Form76->Rb_Ausschnitt->isChecked());
  EXPECT_EQ(Shown(Form76->Ed_Winkel_Ausschn), "95.493");
  EXPECT_EQ(Form76->Lbl_AB->text(), "12.08266");
  Form76->Item("Beispiel2")->trigger();
  EXPECT_TRUE(Form76->Rb_Segment->isChecked());
  for (MaskEdit* f : Form76->SectionFields()) EXPECT_TRUE(Shown(f).isEmpty()) << "the example deletes first";
  EXPECT_EQ(Form76->Lbl_Sehne_2->text(), "10.64413");
  EXPECT_EQ(Form76->Lbl_Bogen->text(), "13.08997");
  EXPECT_EQ(Form76->Lbl_Kreis_Ges_2->text(), "113.09734");
  EXPECT_EQ(Form76->Lbl_Umfang->text(), "37.69911");
  EXPECT_EQ(Form76->Lbl_AB_2->text(), "39.26991");
  // The height is 6·(1 - cos 62.5°) = 3.2295, which three decimals show as 3.230. The next test
  // types this rounded value back in.
  EXPECT_EQ(Shown(Form76->Ed_Hoehe_Seg), "3.230") << "rounded to the mask";
  EXPECT_EQ(Shown(Form76->Ed_Flaeche_Seg), "24.525");
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// Feeds the rounded results of example 2 back as input. Height and area no longer belong exactly
// to radius 6 and 125°, so the solution lies close by, at 5.998 and 125.036°, and these are the
// correct results for the typed values.
TEST_F(CirclePartsWindowTest, ASegmentFromItsShownAreaAndHeightComesBack) {
  Open();
  ClickThroughWindow(Form76->Rb_Segment);
  TypeInto(Form76->Ed_Flaeche_Seg, "24.525");
  TypeInto(Form76->Ed_Hoehe_Seg, "3.23");
  ClickThroughWindow(Form76->Btn_Segment);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(Shown(Form76->Ed_Radius_Seg), "5.998");
  EXPECT_EQ(Shown(Form76->Ed_Winkel_Seg), "125.036");
}

// Area and radius are solved for the angle (mpmath: α 0.1311746011528°, h 6.55185391479E-4).
TEST_F(CirclePartsWindowTest, ASegmentFromItsAreaAndRadius) {
  Open();
  ClickThroughWindow(Form76->Rb_Segment);
  TypeInto(Form76->Ed_Radius_Seg, "1000");
  TypeInto(Form76->Ed_Flaeche_Seg, "0.001");
  ClickThroughWindow(Form76->Btn_Segment);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(Shown(Form76->Ed_Winkel_Seg), "0.131175");
  EXPECT_EQ(Shown(Form76->Ed_Hoehe_Seg), "0.000655185");
  EXPECT_EQ(Form76->Lbl_Sehne_2->text(), "2.28943");
  EXPECT_TRUE(Form76->Btn_Graph->isEnabled());
}

// Small results keep four significant digits (references by mpmath): a sector of r 0.001, α 1° and a
// segment of r 1000, α 0.01°.
TEST_F(CirclePartsWindowTest, SmallResultsKeepTheirSignificantDigits) {
  Open();
  TypeInto(Form76->Ed_Radius_Ausschn, "0.001");
  TypeInto(Form76->Ed_Winkel_Ausschn, "1");
  testing_support::PressAccelerator(Form76, Qt::Key_S);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(Shown(Form76->Ed_Radius_Ausschn), "0.001");
  EXPECT_EQ(Shown(Form76->Ed_Flaeche_Ausschn), "8.72665E-9");      // 8.72664625997E-9
  // Three decimals would leave 0.006 here, a single significant digit, so the field shows more
  // places than its usual format.
  EXPECT_EQ(Shown(Form76->Ed_Umfang_Kreis), "0.00628319");         // 0.00628318530718
  EXPECT_EQ(Shown(Form76->Ed_Bogen_Ausschn), "0.0000174533");      // 1.74532925199E-5
  EXPECT_EQ(Form76->Lbl_Sehne->text(), "0.0000174531");            // 1.74530709967E-5
  EXPECT_EQ(Form76->Lbl_Kreis_Ges->text(), "3.14159E-6");
  // The hardest value of the set: 0.001²/2·(α - sin α) with α = 0.0174533 rad, where the bracket
  // is only 8.861E-7. Digits lost in the subtraction would show at once.
  EXPECT_EQ(Form76->Lbl_AB->text(), "4.43041E-13");                // 4.43041329891E-13
  ClickThroughWindow(Form76->Rb_Segment);
  TypeInto(Form76->Ed_Radius_Seg, "1000");
  TypeInto(Form76->Ed_Winkel_Seg, "0.01");
  ClickThroughWindow(Form76->Btn_Segment);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(Shown(Form76->Ed_Flaeche_Seg), "4.43048E-7");          // 4.43048077176E-7
  EXPECT_EQ(Shown(Form76->Ed_Hoehe_Seg), "3.80772E-6");            // 3.80771774492E-6
  // The typed angle needs no extra digits: 0.010 is exact, so it keeps the usual three decimals
  // while area and height beside it switch to the longer form.
  EXPECT_EQ(Shown(Form76->Ed_Winkel_Seg), "0.010");
  EXPECT_EQ(Form76->Lbl_Sehne_2->text(), "0.17453");
  EXPECT_EQ(Form76->Lbl_Bogen->text(), "0.17453");
  EXPECT_EQ(Form76->Lbl_Kreis_Ges_2->text(), "3141592.65359");
  EXPECT_EQ(Form76->Lbl_Umfang->text(), "6283.18531");
  EXPECT_EQ(Form76->Lbl_AB_2->text(), "87.26646");
}

// The segment's small results, shown in full without the mask, stay whole when their fields are entered
// and left and when the sector is calculated afterwards.
TEST_F(CirclePartsWindowTest, SmallSegmentResultsStayWholeWhenEnteredAndWhenTheSectorIsCalculated) {
  Open();
  ClickThroughWindow(Form76->Rb_Segment);
  TypeInto(Form76->Ed_Radius_Seg, "1000");
  TypeInto(Form76->Ed_Winkel_Seg, "0.01");
  ClickThroughWindow(Form76->Btn_Segment);
  // ASSERT and not EXPECT: the checks below compare against the same two texts and would say
  // nothing about entering and leaving if the calculation had already differed.
  ASSERT_EQ(Shown(Form76->Ed_Flaeche_Seg), "4.43048E-7");  // 4.43048077176E-7 (mpmath)
  ASSERT_EQ(Shown(Form76->Ed_Hoehe_Seg), "3.80772E-6");    // 3.80771774492E-6
  // Visits each field in turn, so that area and height are both entered and left before their
  // texts are read again.
  ClickThroughWindow(Form76->Ed_Flaeche_Seg);
  ClickThroughWindow(Form76->Ed_Hoehe_Seg);
  ClickThroughWindow(Form76->Ed_Winkel_Seg);
  EXPECT_EQ(Shown(Form76->Ed_Flaeche_Seg), "4.43048E-7");
  EXPECT_EQ(Shown(Form76->Ed_Hoehe_Seg), "3.80772E-6");
  // An ordinary sector whose own results fit the usual decimals. Calculating it must not reformat
  // the segment's fields, which would cut 4.43048E-7 down to zero.
  TypeInto(Form76->Ed_Radius_Ausschn, "6");
  TypeInto(Form76->Ed_Winkel_Ausschn, "30");
  ClickThroughWindow(Form76->Btn_Ausschnitt);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(Shown(Form76->Ed_Flaeche_Seg), "4.43048E-7");
  EXPECT_EQ(Shown(Form76->Ed_Hoehe_Seg), "3.80772E-6");
}

TEST_F(CirclePartsWindowTest, TheChordOfAWideSectorKeepsItsDigits) {
  // c = 2·r·sin(α/2) (mpmath): the full circle has no chord (its sine of π read -1.00331E-19).
  struct Case {
    const char *radius, *angle, *chord;
  };
  // The angles near 360° make α/2 almost π, where the sine is tiny: 2000·sin(179.95°) = 1.74533.
  // The last row is a plain control, 4·sin(150°) = 2.
  const Case cases[] = {{"1", "360", "0"},
                        {"5", "360", "0"},
                        {"0.001", "359.999", "1.74533E-8"},  // 1.74532925193E-8
                        {"1000", "359.9", "1.74533"},        // 1.74532903047
                        {"2", "300", "2"}};
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.radius) + " " + c.angle);
    // The previous case has filled all five sector fields, and two more typed values would then be
    // refused, so each case begins with empty fields.
    ClickThroughWindow(Form76->Btn_Loeschen);
    TypeInto(Form76->Ed_Radius_Ausschn, c.radius);
    TypeInto(Form76->Ed_Winkel_Ausschn, c.angle);
    testing_support::PressAccelerator(Form76, Qt::Key_S);
    EXPECT_TRUE(messages_.Requests().isEmpty());
    EXPECT_EQ(Form76->Lbl_Sehne->text(), c.chord);
  }
}

// Each case first shows valid results and then provokes a refusal, so that empty labels and a
// disabled graph are the work of the refused calculation's path and not just the window's starting
// state.
TEST_F(CirclePartsWindowTest, RefusalsEmptyTheResultsAndDisableTheGraph) {
  // The limits behind the cases: a circle of radius 1 has the area 3.14159, so 4 is too large; a
  // typed 0 counts as no value. A segment ends below the half circle: with radius 3 that means a
  // height under 3, an angle up to 180° and an area up to 4.5π = 14.137. With height 3, an area of
  // 10 lies below that same 14.137 and would need more than a half circle.
  const struct {
    bool segment;
    std::vector<std::pair<MaskEdit* TForm76::*, const char*>> typed;
    int message;
  } cases[] = {
      {false, {{&TForm76::Ed_Radius_Ausschn, "6"}, {&TForm76::Ed_Umfang_Kreis, "20"}}, 98},
      {false, {{&TForm76::Ed_Radius_Ausschn, "1"}, {&TForm76::Ed_Flaeche_Ausschn, "4"}}, 101},
      {false,
       {{&TForm76::Ed_Radius_Ausschn, "1"}, {&TForm76::Ed_Flaeche_Ausschn, "2"}, {&TForm76::Ed_Bogen_Ausschn, "3"}},
       95},
      {false, {{&TForm76::Ed_Radius_Ausschn, "1"}, {&TForm76::Ed_Flaeche_Ausschn, "0"}}, 95},
      {true, {{&TForm76::Ed_Radius_Seg, "3"}, {&TForm76::Ed_Hoehe_Seg, "3"}}, 108},
      {true, {{&TForm76::Ed_Radius_Seg, "3"}, {&TForm76::Ed_Winkel_Seg, "181"}}, 173},
      {true, {{&TForm76::Ed_Radius_Seg, "3"}, {&TForm76::Ed_Flaeche_Seg, "14.2"}}, 173},
      {true, {{&TForm76::Ed_Flaeche_Seg, "10"}, {&TForm76::Ed_Hoehe_Seg, "3"}}, 173},
  };
  Open();
  for (const auto& c : cases) {
    messages_.Answer({MrYes});  // the example replaces the values the last case typed
    Form76->Item("Beispiel1")->trigger();  // results in the labels
    messages_.Answer({});
    // The example may have asked its question; clearing the record leaves only the refusal for the
    // check of the indices.
    messages_.Clear();
    ClickThroughWindow(c.segment ? Form76->Rb_Segment : Form76->Rb_Ausschnitt);
    ClickThroughWindow(Form76->Btn_Loeschen);
    for (const auto& [field, text] : c.typed) TypeInto(Form76->*field, text);
    ClickThroughWindow(c.segment ? Form76->Btn_Segment : Form76->Btn_Ausschnitt);
    // Stops the test on a mismatch, because the next check reads Texts()[0] and needs at least one
    // recorded message.
    ASSERT_EQ(messages_.Indices(), QList<int>({c.message}));
    if (c.message == 95) {
      EXPECT_TRUE(messages_.Texts()[0].contains("Exactly 2 values"));
    }
    for (QLabel* l : Form76->ResultLabels()) EXPECT_TRUE(l->text().isEmpty()) << c.message;
    EXPECT_FALSE(Form76->Btn_Graph->isEnabled());
  }
}

// The graph settings are globals that exist only while the graph window is open, so they are
// copied inside the second callback and checked afterwards. Once the window has closed they must
// be back at their empty state, or the next graph would inherit them.
TEST_F(CirclePartsWindowTest, GraphHandsOverTheSlotsAndResetsTheFlag) {
  InstallGraphWindowModules();
  Open();
  Form76->Item("Beispiel1")->trigger();
  for (const bool lines : {false, true}) {
    Form76->Chb_Linien->setChecked(lines);
    QStringList handed;
    // The starting values differ from the expected 1 and 0, so a callback that never ran cannot
    // pass unnoticed.
    quint8 section = 0, segment = 9;
    QString caption;
    EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form76->Btn_Graph); },
                              [&] {
                                handed = SlotNumbers;
                                section = CircularSectionGraph;
                                segment = CircularSegmentGraph;
                                caption = Form2->windowTitle();
                              }),
              1);
    // The check box for the straight lines adds slot 2; the two slots of the plain figure stay the
    // same.
    EXPECT_EQ(handed, lines ? QStringList({"0", "1", "2"}) : QStringList({"0", "1"}));
    EXPECT_EQ(section, 1);
    EXPECT_EQ(segment, 0);
    EXPECT_EQ(caption, "Representation of a circular section");
    EXPECT_EQ(CircularSectionGraph, 0);
    EXPECT_TRUE(SlotNumbers.isEmpty());
  }
  Form76->Item("Beispiel2")->trigger();
  quint8 segment = 0;
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form76->Btn_Graph); }, [&] { segment = CircularSegmentGraph; }), 1);
  EXPECT_EQ(segment, 1);
  EXPECT_EQ(CircularSegmentGraph, 0);
}

// The examples recolour the section's global style for the time of the graph only. The style is
// therefore copied while the graph is open and compared with the stored one after it has closed.
TEST_F(CirclePartsWindowTest, TheGraphicalExamplesShowTheirFigureInTheExampleColours) {
  const struct {
    const char* item;
    bool segment, boxes;
    const char* angle;
  } examples[] = {{"Beispiel3", false, true, "95.493"},
                  {"BeispielKreissegmentgraphisch1", false, false, "95.493"},
                  {"Beispiel4", true, true, "145.000"},
                  {"BeispielKreissegmentgraphisch2", true, false, "120.000"}};
  const TSectionStyle stored = SectionStyles[std::size_t(kCirclePartsSection)];
  Open();
  for (const auto& e : examples) {
    SCOPED_TRACE(e.item);
    TSectionStyle during;
    quint8 text = 0;
    EXPECT_EQ(WhileGraphShown([&] { Form76->Item(QString::fromLatin1(e.item))->trigger(); },
                              [&] {
                                during = SectionStyles[std::size_t(kCirclePartsSection)];
                                text = ShowGraphText;
                              }),
              1);
    // A TColor keeps red in the low byte and blue in the third: 16711680 is 0xFF0000, thus blue,
    // and 255 is 0x0000FF, thus red.
    EXPECT_EQ(during.Colours[1], 16711680u) << "entry 1 blue";
    EXPECT_EQ(during.Colours[2], 255u) << "entry 2 red";
    EXPECT_EQ(Form76->Rb_Segment->isChecked(), e.segment);
    EXPECT_EQ(Shown(e.segment ? Form76->Ed_Winkel_Seg : Form76->Ed_Winkel_Ausschn), e.angle);
    for (QCheckBox* box : {Form76->Chb_Werte, Form76->Chb_Text, Form76->Chb_Color, Form76->Chb_Linien})
      EXPECT_EQ(box->isChecked(), e.boxes);
    EXPECT_EQ(SectionStyles[std::size_t(kCirclePartsSection)], stored);
    EXPECT_EQ(text, 1);
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

// The layout items use the same sector as example 1, hence the chord 8.88212 for each. They differ
// only in the styles, which must be restored after every single graph, not just after the last.
TEST_F(CirclePartsWindowTest, TheLayoutItemsRunTheSectorExampleAndRestoreTheSection) {
  const TSectionStyle stored = SectionStyles[std::size_t(kCirclePartsSection)];
  Open();
  for (const char* item : {"GraphLayout11", "GraphLayout21", "GraphLayout31", "GraphLayout41"}) {
    EXPECT_EQ(WhileGraphShown([&] { Form76->Item(QString::fromLatin1(item))->trigger(); }), 1) << item;
    EXPECT_EQ(SectionStyles[std::size_t(kCirclePartsSection)], stored) << item;
    EXPECT_EQ(Form76->Lbl_Sehne->text(), "8.88212") << item;
  }
}

TEST_F(CirclePartsWindowTest, ThePrintPreviewListsTheChosenHalf) {
  Open();
  Form76->Item("Beispiel1")->trigger();
  std::vector<QString> lines = Listing();
  // The size is asserted first because the lines are then read by index: one heading and eight
  // values for the sector, and one value more for the segment.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "Circular section");
  EXPECT_EQ(lines[1], " Radius r: 6.000");
  EXPECT_EQ(lines[2], " Area segment ABM: 30.000 SU");
  EXPECT_EQ(lines[4], QString::fromUtf8(" Angle alpha: 95.493\u00b0"));
  EXPECT_EQ(lines[8], " Chord c: 8.88212");
  Form76->Item("Beispiel2")->trigger();
  // Blanks are put around the label's text on purpose: the listing must print the bare number, as
  // the check of lines[7] shows.
  Form76->Lbl_AB_2->setText(QStringLiteral("  39.26991 "));
  lines = Listing();
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "Circular segment");
  EXPECT_EQ(lines[7], " Area circular sector ABM: 39.26991 SU");
  EXPECT_EQ(lines[9], " Perimeter p: 37.69911");
}

}  // namespace
}  // namespace kv
