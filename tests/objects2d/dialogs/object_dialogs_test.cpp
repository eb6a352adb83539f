// The dialogs of circles, lines, ranges, arrows, texts and points, driven as a user drives them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QWindow>
#include <cmath>
#include <functional>
#include <optional>

#include "core/messages.h"
#include "objects2d/dialogs/object_dialog.h"
#include "objects2d/dialogs/object_dialog_protocol.h"
#include "objects2d/model/object_state.h"
#include "platform/help_viewer.h"
#include "platform/printer.h"
#include "support/message_recorder.h"
#include "support/object_dialog_driver.h"

namespace kv {
namespace {

using testing_support::FieldText;
using testing_support::MessageRecorder;
using testing_support::Press;
using testing_support::ScopedDialogHand;
using testing_support::ScopedObjectFont;
using testing_support::TypeInto;

// A field's object name and the text for it. The text is a QString because some tests build it at
// run time, for example 150 characters long.
struct TypedText {
  const char* field;
  QString text;
};

// CreateObject() and EditObject() run a whole dialog, and the test then looks at the stored
// record. Both return true for a refusal, so a success is written as ASSERT_FALSE.
class ObjectDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallObjectDialogs(); }

  // Opens the kind's dialog for a new object, types, runs `more` and presses OK. Returns whether the
  // dialog stayed open; the messages shown are kept.
  bool CreateObject(Kind kind, const QList<TypedText>& typed, const std::function<void(ObjectDialog&)>& more = {}) {
    // Cleared first, so that Shown() afterwards holds the messages of this one dialog.
    messages_.Clear();
    ScopedDialogHand hand([&](ObjectDialog& d) {
      // The fields are typed before `more` runs, so it can set further controls or look at the
      // dialog just before OK.
      for (const TypedText& t : typed) TypeInto(&d, t.field, t.text);
      if (more) more(d);
      Press(&d, "Btn_Ok");
    });
    OpenNewObjectDialog(kind);
    // True means that OK was refused. The frame then closes the dialog as Cancel, so neither a
    // record nor a key is left behind.
    return hand.StillOpen();
  }
  // The same for an edit of `key`.
  bool EditObject(const QString& key, const std::function<void(ObjectDialog&)>& during) {
    messages_.Clear();
    ScopedDialogHand hand([&](ObjectDialog& d) {
      during(d);
      Press(&d, "Btn_Ok");
    });
    // False here would mean that the key could not be opened for editing; refused input is
    // reported by the return value below instead.
    EXPECT_TRUE(OpenObjectDialogForEdit(key));
    return hand.StillOpen();
  }
  QStringList Shown() const { return messages_.Texts(); }

  MessageRecorder messages_;
};

TEST_F(ObjectDialogsTest, EachDialogHasTheOptionControlsOfItsRowAndItsCaption) {
  const Kind kinds[] = {Kind::KRE, Kind::KRV, Kind::KDP, Kind::KKO, Kind::GPE, Kind::GHE, Kind::GVE, Kind::GSE, Kind::GTE,
                        Kind::BHO, Kind::BVE, Kind::PFE, Kind::PFD, Kind::STR, Kind::TEE, Kind::TME, Kind::PKT};
  for (Kind kind : kinds) {
    const KindRow& row = Row(kind);
    const DialogOptionRow* options = FindDialogOptions(row.dialog);
    ASSERT_NE(options, nullptr) << row.code;
    ScopedDialogHand hand([&](ObjectDialog& d) {
      EXPECT_EQ(d.objectName().toStdString(), row.dialog);
      EXPECT_EQ(d.windowTitle().toStdString(), row.caption);
      // Both arrays name the seven controls in the same order. A control added to one must go in
      // at the same place in the other, and the loop bound must follow.
      const bool present[] = {d.Combo1 != nullptr,   d.Pan_Col != nullptr,          d.Chb_Fuell != nullptr,
                              d.CbBoxBer != nullptr, d.Pan_ColFuell != nullptr,     d.Chb_Mittellinien != nullptr,
                              d.Btn_Col1 != nullptr};
      const bool wanted[] = {options->Combo1,       options->Pan_Col,          options->Chb_Fuell, options->CbBoxBer,
                             options->Pan_ColFuell, options->Chb_Mittellinien, options->Btn_Col1};
      for (int i = 0; i < 7; ++i) EXPECT_EQ(present[i], wanted[i]) << row.code << " control " << i;
      // The prefix is passed together with its size, so it does not have to end in a zero.
      const QString prefix = QString::fromLatin1(row.labelPrefix.data(), qsizetype(row.labelPrefix.size()));
      EXPECT_EQ(d.Lbl_Nr->text(), prefix + "-0");
    });
    OpenNewObjectDialog(kind);
    EXPECT_EQ(hand.Shown(), 1) << row.code;
    // The hand presses nothing, so the dialog ends as Cancel and the new record is dropped.
    EXPECT_EQ(High(kind), -1);
  }
}

TEST_F(ObjectDialogsTest, EachDialogOpensItsHelpPageOnF1AndSaysWhenItCannotPrint) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(QString());  // every page is missing: the missing-page hook hears each context asked for
  QList<int> asked;
  const MissingHelpPageHandler oldHandler = SetMissingHelpPageHandler([&](int context) { asked << context; });
  QTemporaryDir dir;
  const QPrinter::OutputFormat oldFormat = SharedPrinter().outputFormat();
  SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
  // The folder in this path does not exist, so the printer cannot open its file and the dialog has
  // to report that.
  SharedPrinter().setOutputFileName(dir.filePath("missing/folder/dialog.pdf"));
  const Kind kinds[] = {Kind::KRE, Kind::KRV, Kind::KDP, Kind::KKO, Kind::GPE, Kind::GHE, Kind::GVE, Kind::GSE, Kind::GTE,
                        Kind::BHO, Kind::BVE, Kind::PFE, Kind::PFD, Kind::STR, Kind::TEE, Kind::TME, Kind::PKT};
  for (Kind kind : kinds) {
    SCOPED_TRACE(Row(kind).code);
    // Emptied for each kind, so that this dialog must ask for exactly one help page and show
    // exactly one message.
    asked.clear();
    messages_.Clear();
    ScopedDialogHand hand([](ObjectDialog& d) {
      // F1 goes to the window and not to a chosen field, as a real key press would.
      QTest::keyClick(d.windowHandle(), Qt::Key_F1);
      d.Fensterausdrucken1->trigger();
    });
    OpenNewObjectDialog(kind);
    EXPECT_EQ(hand.Shown(), 1);
    EXPECT_EQ(asked, QList<int>({kObjectDialogHelpContext}));
    EXPECT_EQ(Shown(), QStringList({"The printer cannot be started."}));
  }
  // The name is cleared before the saved format is put back, because QPrinter can change its
  // format along with the file name.
  SharedPrinter().setOutputFileName(QString());
  SharedPrinter().setOutputFormat(oldFormat);
  SetMissingHelpPageHandler(oldHandler);
  SetHelpFolder(oldFolder);
}

TEST_F(ObjectDialogsTest, CircleDialogsComputeCentreAndRadius) {
  // The fields are the numbers in x² + y² - 4x + 6y = 3. The centre is (4/2, -6/2) = (2,-3), and
  // the squared radius 3 + 4 + 9 = 16 gives radius 4. The first grip is at x = 2 + 4 = 6.
  ASSERT_FALSE(CreateObject(Kind::KKO, {{"Ed_A", "-4"}, {"Ed_B", "6"}, {"Ed_C", "3"}}));
  const ObjectRecord& kko = Objects(Kind::KKO)[0];
  EXPECT_EQ(kko.Get(TKreis::CentreX), 2);
  EXPECT_EQ(kko.Get(TKreis::CentreY), -3);
  EXPECT_EQ(kko.Get(TKreis::Radius), 4);
  EXPECT_EQ(kko.Get(TKreis::FormRadiusSquared), 16);
  EXPECT_EQ(kko.Get(TKreis::FormConstant), 3);
  EXPECT_EQ(kko.Get(TKreis::GripX, 0), 6);

  // The angle at (0,0) is a right one, so the centre is halfway between (4,0) and (0,4), at (2,2),
  // and the radius is sqrt(2² + 2²) = sqrt(8). Points are indexed from 0, so index 1 is (4,0) and
  // index 2 is (0,4).
  ASSERT_FALSE(CreateObject(Kind::KDP, {{"Ed_Ax", "0"}, {"Ed_Ay", "0"}, {"Ed_Bx", "4"}, {"Ed_By", "0"},
                                        {"Ed_Cx", "0"}, {"Ed_Cy", "4"}}));
  const ObjectRecord& kdp = Objects(Kind::KDP)[0];
  EXPECT_NEAR(kdp.Get(TKreis::CentreX), 2, 1e-12);
  EXPECT_NEAR(kdp.Get(TKreis::CentreY), 2, 1e-12);
  EXPECT_NEAR(kdp.Get(TKreis::Radius), std::sqrt(8.0), 1e-12);
  EXPECT_EQ(kdp.Get(TKreis::PointX, 1), 4);
  EXPECT_EQ(kdp.Get(TKreis::PointCopyY, 2), 4);
  EXPECT_EQ(kdp.Get(TKreis::RadiusCopy), kdp.Get(TKreis::Radius));

  // Ed_C takes the squared radius here: 16 is stored as radius 4, and the edit below has to show
  // 16 again.
  ASSERT_FALSE(CreateObject(Kind::KRV, {{"Ed_A", "1"}, {"Ed_B", "2"}, {"Ed_C", "16"}}));
  EXPECT_EQ(Objects(Kind::KRV)[0].Get(TKreis::Radius), 4);
  QString shown;
  EditObject("KRV-0", [&](ObjectDialog& d) { shown = FieldText(&d, "Ed_C"); });
  EXPECT_EQ(shown, "16" + QString(QChar::fromLatin1(DecimalSeparator())) + "000");
  // The edit shows the typed coefficient -4, not the centre coordinate 2 that was computed from
  // it.
  EditObject("KKO-0", [&](ObjectDialog& d) { shown = FieldText(&d, "Ed_A"); });
  EXPECT_EQ(shown, "-4" + QString(QChar::fromLatin1(DecimalSeparator())) + "000");
  // Keys stand in the order of creation, and the two edits add none.
  EXPECT_EQ(ObjectList, (QStringList{"KKO-0", "KDP-0", "KRV-0"}));
}

TEST_F(ObjectDialogsTest, InputThatDefinesNoObjectIsRefusedWithItsMessage) {
  // An input and the full message it must bring, including the line break or blank in front.
  struct Case {
    Kind kind;
    QList<TypedText> typed;
    QString message;
  };
  const QString noCircle = "\nWith these input values no circle is defined !";
  // KKO with -1 has a squared radius of -1, and with blank fields one of 0. In the decimal KDP
  // case (11.129, 33.449) is exactly halfway between the other two points. The ranges with 1 and
  // 1.000 show that bounds are compared as numbers, not as text, and a TEE text of blanks counts
  // as empty.
  const QList<Case> cases = {
      {Kind::KKO, {{"Ed_A", "0"}, {"Ed_B", "0"}, {"Ed_C", "-1"}}, noCircle},
      {Kind::KKO, {}, noCircle},
      {Kind::KRV, {{"Ed_A", "3"}}, noCircle},
      {Kind::KDP, {{"Ed_Ax", "1"}, {"Ed_Ay", "1"}, {"Ed_Bx", "2"}, {"Ed_By", "2"}, {"Ed_Cx", "3"}, {"Ed_Cy", "3"}},
       noCircle},
      {Kind::KDP, {{"Ed_Ax", "1"}, {"Ed_Ay", "1"}, {"Ed_Bx", "1"}, {"Ed_By", "1"}, {"Ed_Cx", "3"}}, noCircle},
      // On one line as typed, though not quite as binary fractions: the bisectors' slopes made a circle
      // of radius 99481304 of them.
      {Kind::KDP,
       {{"Ed_Ax", "16.06"}, {"Ed_Ay", "35.101"}, {"Ed_Bx", "6.198"}, {"Ed_By", "31.797"}, {"Ed_Cx", "11.129"},
        {"Ed_Cy", "33.449"}},
       noCircle},
      {Kind::GSE, {{"Ed_A", "2"}, {"Ed_B", "3"}, {"Ed_C", "2"}, {"Ed_D", "3"}},
       "\nWith these input values no line is defined !"},
      {Kind::GPE, {{"Ed_A", "2"}, {"Ed_B", "3"}, {"Ed_C", "2"}, {"Ed_D", "3"}},
       "\nWith these input values no straight line is defined !"},
      {Kind::BHO, {{"Ed_A", "1"}, {"Ed_B", "1.000"}},
       "\nFor the representation of a horizontal range 2 values different from each other are necessary !"},
      {Kind::BVE, {{"Ed_A", "1"}, {"Ed_B", "1.000"}},
       "\nFor the representation of a vertical range 2 values different from each other are necessary !"},
      {Kind::PFE, {{"Ed_A", "1"}, {"Ed_B", "1"}, {"Ed_C", "1"}, {"Ed_D", "1"}},
       "\nFor the representation of a arrow 2 values different from each other are necessary !"},
      {Kind::PFD, {}, "\nFor the representation of a double arrow 2 values different from each other are necessary !"},
      {Kind::STR, {{"Ed_A", "1"}, {"Ed_B", "1"}, {"Ed_C", "1"}, {"Ed_D", "1"}},
       "\nWith these input values no line segment is defined !"},
      {Kind::TEE, {{"Ed_Text", "    "}}, "\n There is no representable text in the input field !"},
  };
  for (const Case& c : cases) {
    ResetObjectState();
    EXPECT_TRUE(CreateObject(c.kind, c.typed)) << Row(c.kind).code;
    // Comparing with a list of one also rules out a second message for the same input.
    EXPECT_EQ(Shown(), QStringList{c.message}) << Row(c.kind).code;
    ASSERT_FALSE(messages_.Requests().isEmpty());
    EXPECT_EQ(messages_.Requests()[0].type, MsgError);
    EXPECT_TRUE(ObjectList.isEmpty());
    EXPECT_EQ(High(c.kind), -1);  // the frame closed it afterwards: Cancel
  }
}

TEST_F(ObjectDialogsTest, LineDialogsStoreTheirPointsAndGrips) {
  // The input for a line and the two points expected in its record. One set of fields serves for
  // every kind here, because all of them store their points in TGerade.
  struct Case {
    Kind kind;
    QList<TypedText> typed;
    double x1, y1, x2, y2;
  };
  // GTE takes slope and intercept and stores the points at x = 1 and x = 2: for -2 and 1 the y
  // values are -2 + 1 = -1 and -4 + 1 = -3. GHE and GVE take one number, which lands in X1 for
  // both, with the other three at 0.
  const QList<Case> cases = {
      {Kind::GTE, {{"Ed_A", "0"}, {"Ed_B", "4"}}, 1, 4, 2, 4},
      {Kind::GTE, {{"Ed_A", "-2"}, {"Ed_B", "1"}}, 1, -1, 2, -3},
      {Kind::GSE, {{"Ed_A", "2"}, {"Ed_B", "0"}, {"Ed_C", "2"}, {"Ed_D", "5"}}, 2, 0, 2, 5},
      {Kind::GPE, {{"Ed_A", "1"}, {"Ed_B", "2"}, {"Ed_C", "3"}, {"Ed_D", "4"}}, 1, 2, 3, 4},
      {Kind::GHE, {{"Ed_A", "2.5"}}, 2.5, 0, 0, 0},
      {Kind::GVE, {{"Ed_A", "-1"}}, -1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Gives each case an empty store, so its object has index 0 and its key stands alone in the
    // list.
    ResetObjectState();
    ASSERT_FALSE(CreateObject(c.kind, c.typed)) << Row(c.kind).code;
    const ObjectRecord& r = Objects(c.kind)[0];
    EXPECT_EQ(r.Get(TGerade::X1), c.x1) << Row(c.kind).code;
    EXPECT_EQ(r.Get(TGerade::Y1), c.y1) << Row(c.kind).code;
    EXPECT_EQ(r.Get(TGerade::X2), c.x2) << Row(c.kind).code;
    EXPECT_EQ(r.Get(TGerade::Y2), c.y2) << Row(c.kind).code;
    EXPECT_EQ(r.Get(TGerade::GripX, 0), c.x1);
    EXPECT_EQ(r.Get(TGerade::GripY, 0), c.y1);
    EXPECT_EQ(ObjectList, QStringList{ObjectKey(c.kind, 0)});
  }
  // The last pass reset the state and made a GVE line, so nothing of the earlier GTE lines may be
  // left.
  EXPECT_EQ(Objects(Kind::GTE).size(), 0u);
  ResetObjectState();
  CreateObject(Kind::GTE, {{"Ed_A", "-2"}, {"Ed_B", "1"}});
  // The typed slope and intercept are kept in the record next to the points computed from them.
  EXPECT_EQ(Objects(Kind::GTE)[0].Get(TGerade::Slope), -2);
  EXPECT_EQ(Objects(Kind::GTE)[0].Get(TGerade::Intercept), 1);
}

// An object's numbers go into its dialog rounded to the fields' three decimals, or whole
// where the mask has no room for them, never cut; OK without a change keeps the object exactly, and a
// field typed over is read as typed.
TEST_F(ObjectDialogsTest, AnEditedObjectShowsItsNumbersRoundedAndOkWithoutAChangeKeepsThem) {
  ResetObjectState();
  ASSERT_FALSE(CreateObject(Kind::GPE, {{"Ed_A", "1"}, {"Ed_B", "2"}, {"Ed_C", "3"}, {"Ed_D", "4"}}));
  // Put straight into the record below, because 0.12389 and 99999.9996 have more decimals than the
  // fields show and could not be set up by typing.
  const double x1 = 0.12389, y1 = 1234567.25, x2 = -2.0626, y2 = 99999.9996;
  ObjectRecord& r = Objects(Kind::GPE)[0];
  r.Set(TGerade::X1, x1);
  r.Set(TGerade::Y1, y1);
  r.Set(TGerade::X2, x2);
  r.Set(TGerade::Y2, y2);
  const QString sep(QChar::fromLatin1(DecimalSeparator()));
  QStringList shown;
  EXPECT_FALSE(EditObject("GPE-0", [&](ObjectDialog& d) {
    for (const char* name : {"Ed_A", "Ed_B", "Ed_C", "Ed_D"}) shown << FieldText(&d, name);
  }));
  // 0.12389 -> 0.124; 1234567.25 has seven integer digits; -2.0626 -> -2.063; 99999.9996 -> 100000.000.
  EXPECT_EQ(shown, (QStringList{"0" + sep + "124", "1234567" + sep + "25", "-2" + sep + "063", "100000" + sep + "000"}));
  EXPECT_TRUE(Shown().isEmpty()) << Shown().join(u'|').toStdString();
  const ObjectRecord& kept = Objects(Kind::GPE)[0];
  // Compared exactly on purpose: numbers read back from the fields would be 0.124 for X1 and
  // 100000 for Y2.
  EXPECT_EQ(kept.Get(TGerade::X1), x1);
  EXPECT_EQ(kept.Get(TGerade::Y1), y1);
  EXPECT_EQ(kept.Get(TGerade::X2), x2);
  EXPECT_EQ(kept.Get(TGerade::Y2), y2);
  // Only Ed_A is typed over. Whether the text or the stored number counts is decided field by
  // field, so X1 becomes 5 while Y1 stays as it was.
  ASSERT_FALSE(EditObject("GPE-0", [&](ObjectDialog& d) { TypeInto(&d, "Ed_A", "5"); }));
  EXPECT_EQ(Objects(Kind::GPE)[0].Get(TGerade::X1), 5);
  EXPECT_EQ(Objects(Kind::GPE)[0].Get(TGerade::Y1), y1);
}

TEST_F(ObjectDialogsTest, RangesKeepTheirBoundsAsTypedAndTheirFill) {
  // The bounds stay in typed order: 5 goes to Y1 and -1 to Y2, without sorting. BHO uses the Y
  // members and BVE, further down, the X members.
  ASSERT_FALSE(CreateObject(Kind::BHO, {{"Ed_A", "5"}, {"Ed_B", "-1"}},
                            [](ObjectDialog& d) { d.findChild<QCheckBox*>("Chb_Fuell")->setChecked(true); }));
  const ObjectRecord& h = Objects(Kind::BHO)[0];
  EXPECT_EQ(h.Get(TRange::Y1), 5);
  EXPECT_EQ(h.Get(TRange::Y2), -1);
  EXPECT_EQ(h.Get(TRange::X1), 0);
  EXPECT_EQ(h.Get(TRange::Filled), 1);
  EXPECT_EQ(h.Get(TRange::GripY, 1), -1);
  ASSERT_FALSE(CreateObject(Kind::BVE, {{"Ed_A", "-3"}, {"Ed_B", "2"}}));
  const ObjectRecord& v = Objects(Kind::BVE)[0];
  EXPECT_EQ(v.Get(TRange::X1), -3);
  EXPECT_EQ(v.Get(TRange::X2), 2);
  // The fill ticked for the BHO range is not carried over into this new object.
  EXPECT_EQ(v.Get(TRange::Filled), 0);
  bool fill = false;
  // The hand just looks and presses OK, so the stored tick must show and ObjectDialogAccepted must
  // stay 0.
  EditObject("BHO-0", [&](ObjectDialog& d) { fill = d.findChild<QCheckBox*>("Chb_Fuell")->isChecked(); });
  EXPECT_TRUE(fill);
  EXPECT_EQ(ObjectDialogAccepted, 0);
}

TEST_F(ObjectDialogsTest, ArrowsAreFilledAndLineSegmentsNever) {
  const QList<TypedText> points = {{"Ed_A", "1"}, {"Ed_B", "1"}, {"Ed_C", "1"}, {"Ed_D", "4"}};
  ASSERT_FALSE(CreateObject(Kind::PFE, points));
  // A new arrow is filled without a tick by the user, unlike a new range.
  EXPECT_EQ(Objects(Kind::PFE)[0].Get(TPfeil::Filled), 1);
  EXPECT_EQ(Objects(Kind::PFE)[0].Get(TPfeil::BrushColor), clBlue);
  EXPECT_EQ(Objects(Kind::PFE)[0].Get(TPfeil::Y2), 4);
  ASSERT_FALSE(CreateObject(Kind::PFD, points,
                            [](ObjectDialog& d) { d.findChild<QCheckBox*>("Chb_Fuell")->setChecked(false); }));
  EXPECT_EQ(Objects(Kind::PFD)[0].Get(TPfeil::Filled), 0);
  ASSERT_FALSE(CreateObject(Kind::STR, points, [](ObjectDialog& d) {
    // A line segment has no fill box to read, so Filled and the brush colour must come out as 0.
    EXPECT_EQ(d.findChild<QCheckBox*>("Chb_Fuell"), nullptr);
    EXPECT_EQ(d.Groupbox1->title(), "Line segment AB");
  }));
  EXPECT_EQ(Objects(Kind::STR)[0].Get(TPfeil::Filled), 0);
  EXPECT_EQ(Objects(Kind::STR)[0].Get(TPfeil::BrushColor), 0);
  bool fill = true;
  // The stored 0 has to win over the tick that a new arrow starts with, both on screen and in the
  // record after OK.
  EditObject("PFD-0", [&](ObjectDialog& d) { fill = d.findChild<QCheckBox*>("Chb_Fuell")->isChecked(); });
  EXPECT_FALSE(fill);
  EXPECT_EQ(Objects(Kind::PFD)[0].Get(TPfeil::Filled), 0);
  EXPECT_EQ(ObjectList, (QStringList{"PFE-0", "PFD-0", "STR-0"}));
}

TEST_F(ObjectDialogsTest, TextLinesKeepTheirAngleAndAtMostAHundredCharacters) {
  // An angle as typed and as it must stand in the record.
  struct Case {
    QString angle;
    double stored;
  };
  // One turn is taken off, not as many as fit: 360 becomes 0, and 725 becomes 365 rather than 5. A
  // negative angle is stored as typed.
  for (const Case& c : {Case{"360", 0}, Case{"725", 365}, Case{"-30", -30}}) {
    ResetObjectState();
    ASSERT_FALSE(CreateObject(Kind::TEE, {{"Ed_Text", "  Hello  "}, {"Ed_Dreh", c.angle}, {"Ed_A", "1"}}));
    const ObjectRecord& r = Objects(Kind::TEE)[0];
    EXPECT_EQ(r.Get(TTextLine::SelfRotationAngle), c.stored) << c.angle.toStdString();
    // The blanks around the text are dropped before it is stored.
    EXPECT_EQ(r.Text(TTextLine::Text), "Hello");
    EXPECT_EQ(r.Text(TTextLine::FontName), "MS Sans Serif");
    EXPECT_EQ(r.Get(TTextLine::FontSize), 8);
    EXPECT_EQ(r.Get(TTextLine::GripX), 1);
  }
  ResetObjectState();
  // Different letters for the first 100 and the last 50 characters show that the end is cut off,
  // not the beginning.
  const QString wide = QString(100, u'a') + QString(50, u'b');
  ASSERT_FALSE(CreateObject(Kind::TEE, {{"Ed_Text", wide}}));
  EXPECT_EQ(Objects(Kind::TEE)[0].Text(TTextLine::Text), QString(100, u'a'));
}

TEST_F(ObjectDialogsTest, FontDialogSizesStayWithinOneByte) {
  ObjectFont chosen;
  // Name and size both go past their limits. The name is cut from 45 to 40 characters, and the
  // size 300 becomes 255, not the 44 that plain truncation to one byte would leave.
  chosen.name = QString(45, u'F');
  chosen.size = 300;
  chosen.style = 1 | 2;
  chosen.colour = clRed;
  ScopedObjectFont font(chosen);
  ASSERT_FALSE(CreateObject(Kind::TEE, {{"Ed_Text", "x"}}, [](ObjectDialog& d) {
    Press(&d, "Btn_Col1");
    // The chosen font shows in the text field at once, before OK.
    EXPECT_TRUE(d.findChild<QLineEdit*>("Ed_Text")->font().italic());
  }));
  ASSERT_EQ(font.Starts().size(), 1);
  // The font choice must open with the default font of a new text, not with an empty one.
  EXPECT_EQ(font.Starts()[0].name, "MS Sans Serif");
  EXPECT_EQ(font.Starts()[0].size, 8);
  const ObjectRecord& r = Objects(Kind::TEE)[0];
  EXPECT_EQ(r.Get(TTextLine::FontSize), 255);
  EXPECT_EQ(r.Text(TTextLine::FontName), QString(40, u'F'));
  // The two style bits 1 and 2 are stored together as 3, and the font's colour goes into the pen
  // colour.
  EXPECT_EQ(r.Get(TTextLine::FontStyle), 3);
  EXPECT_EQ(r.Get(TTextLine::PenColor), clRed);
}

TEST_F(ObjectDialogsTest, TextFieldsKeepTwentyOneLines) {
  // Makes a function that types `count` lines and leaves those before index `first` blank. Its
  // captures are by value because it runs after this call has returned, when the parameters are
  // gone.
  auto typeLines = [](int count, int first) {
    return [count, first](ObjectDialog& d) {
      auto* memo = d.findChild<QPlainTextEdit*>("Memo_Text");
      for (int i = 0; i < count; ++i) {
        // Return goes in front of each line but the first, so no empty line is left at the end.
        if (i) QTest::keyClick(memo, Qt::Key_Return);
        if (i >= first) QTest::keyClicks(memo, QStringLiteral("line %1").arg(i + 1));
      }
    };
  };
  ASSERT_FALSE(CreateObject(Kind::TME, {{"Ed_A", "2"}}, typeLines(30, 0)));
  const ObjectRecord& r = Objects(Kind::TME)[0];
  EXPECT_EQ(r.Text(TTextField::Lines, 0), "line 1");
  // Of the 30 typed lines, 21 are kept, at indices 0 to 20.
  EXPECT_EQ(r.Text(TTextField::Lines, 20), "line 21");
  EXPECT_EQ(r.Get(TTextField::GripX), 2);

  QStringList shown;
  EditObject("TME-0", [&](ObjectDialog& d) {
    shown = d.findChild<QPlainTextEdit*>("Memo_Text")->toPlainText().split(u'\n');
  });
  EXPECT_EQ(shown.size(), 21);
  EXPECT_EQ(shown.last(), "line 21");

  ResetObjectState();
  // Indices 0 to 20 stay blank and only the 22nd line has text. It falls outside the 21 lines
  // kept, so what remains is blank and is refused.
  EXPECT_TRUE(CreateObject(Kind::TME, {}, typeLines(22, 21)));
  EXPECT_EQ(Shown(), QStringList{"\n There is no representable text in the input field !"});
  EXPECT_TRUE(ObjectList.isEmpty());

  ResetObjectState();
  const QString wide = QString(150, u'w');
  ASSERT_FALSE(CreateObject(Kind::TME, {}, [&](ObjectDialog& d) {
    QTest::keyClicks(d.findChild<QPlainTextEdit*>("Memo_Text"), wide);
  }));
  // A line longer than 100 characters is cut, not wrapped: the other 50 do not turn up in the next
  // line.
  EXPECT_EQ(Objects(Kind::TME)[0].Text(TTextField::Lines, 0), QString(100, u'w'));
  EXPECT_EQ(Objects(Kind::TME)[0].Text(TTextField::Lines, 1), "");
}

TEST_F(ObjectDialogsTest, NewPointIsAFilledDotOfDiameterThreeAtTheOrigin) {
  int diameter = 0;
  // Nothing is typed before this runs, so it sees the values that a new point starts with.
  ASSERT_FALSE(CreateObject(Kind::PKT, {}, [&](ObjectDialog& d) {
    diameter = d.findChild<QSpinBox*>("Sp_DM")->value();
    EXPECT_EQ(d.Combo1, nullptr);
    EXPECT_TRUE(d.findChild<QCheckBox*>("Chb_Fuell")->isChecked());
  }));
  EXPECT_EQ(diameter, 3);
  const ObjectRecord& p = Objects(Kind::PKT)[0];
  EXPECT_EQ(p.Get(TPunkt::X), 0);
  EXPECT_EQ(p.Get(TPunkt::Y), 0);
  EXPECT_EQ(p.Get(TPunkt::PointSize), 3);
  EXPECT_EQ(p.Get(TPunkt::Filled), 1);
  EXPECT_EQ(p.Get(TPunkt::PenColor), clBlack);
  EXPECT_EQ(p.Get(TPunkt::BrushColor), clBlue);
  EXPECT_EQ(ObjectList, QStringList{"PKT-0"});

  EditObject("PKT-0", [](ObjectDialog& d) {
    d.findChild<QCheckBox*>("Chb_Fuell")->setChecked(false);
    d.findChild<QSpinBox*>("Sp_DM")->setValue(5);
  });
  EXPECT_EQ(Objects(Kind::PKT)[0].Get(TPunkt::Filled), 0);
  EXPECT_EQ(Objects(Kind::PKT)[0].Get(TPunkt::PointSize), 5);
  // Fill and diameter have changed in the record, but they do not count as a change of geometry,
  // so this stays 0.
  EXPECT_EQ(ObjectDialogAccepted, 0);
}

}  // namespace
}  // namespace kv
