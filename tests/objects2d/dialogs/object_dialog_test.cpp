// The object dialog frame on the circle dialog: creation step, option controls, lock, OK and Cancel,
// and the new-object and edit protocols.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "core/messages.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "objects2d/dialogs/circle_centre_radius_dialog.h"
#include "objects2d/dialogs/object_dialog.h"
#include "objects2d/dialogs/object_dialog_protocol.h"
#include "objects2d/model/object_state.h"
#include "objects2d/operations/object_creation_commands.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "platform/printer.h"
#include "support/key_events.h"
#include "support/message_recorder.h"
#include "support/object_dialog_driver.h"

namespace kv {
namespace {

using testing_support::FieldText;
using testing_support::MessageRecorder;
using testing_support::PickItem;
using testing_support::Press;
using testing_support::ScopedDialogHand;
using testing_support::ScopedObjectColours;
using testing_support::TypeInto;

// Runs with the object dialogs installed and messages recorded, but does not reset the objects
// itself. Tests that build objects in a loop call ResetObjectState() in each pass, because
// MakeObjects() appends to ObjectList.
class ObjectDialogFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallObjectDialogs();
    messages_.emplace();  // no message box waits for a user
  }
  void TearDown() override {
    messages_.reset();
  }
  // Optional, so that recording starts in SetUp and ends in TearDown instead of lasting as long as
  // the fixture object.
  std::optional<MessageRecorder> messages_;

  // `count` circles of the kind, with their keys.
  static void MakeObjects(Kind kind, int count) {
    for (int i = 0; i < count; ++i) {
      KindStore& store = Store(kind);
      // SetHigh() comes first: it provides slot i for the indexing below and leaves High() at
      // count - 1. The original flag is then written through the layout's offset, because this
      // runs for more than one kind.
      store.SetHigh(i);
      ObjectRecord& r = store.objects[size_t(i)];
      r.SetByteAt(r.Layout().isOriginal, 1);
      // With radius 0 the dialog would refuse OK, and tests that edit these circles press it.
      if (kind == Kind::KRE) r.Set(TKreis::Radius, 1.0);
      ObjectList << ObjectKey(kind, i);
    }
  }
};

TEST_F(ObjectDialogFrameTest, NewCircleShowsItsNameAndCountAndCancelDropsTheRecord) {
  // Four ways out of the dialog that must all end as Cancel, with the same state afterwards.
  enum class Way { Button, Menu, Escape, Frame };
  for (Way way : {Way::Button, Way::Menu, Way::Escape, Way::Frame}) {
    ResetObjectState();
    MakeObjects(Kind::KRE, 3);
    MakeObjects(Kind::GSE, 1);
    ScopedDialogHand hand([&](ObjectDialog& d) {
      EXPECT_EQ(d.windowTitle(), "Circle with centre and radius");
      // Three circles exist, so the new one has index 3, and High() is already 3 while the dialog
      // is open. The counts leave it out: 3 circles, and 4 objects together with the GSE one.
      EXPECT_EQ(d.Lbl_Nr->text(), "CM-3");
      EXPECT_EQ(d.Lbl_Anz->text(), "3");
      EXPECT_EQ(d.Lbl_Ges->text(), "4");
      EXPECT_EQ(d.Lbl_AnzCaption->text(), "Quantity of circles with center:");
      EXPECT_EQ(High(Kind::KRE), 3);
      const ObjectRecord& r = Objects(Kind::KRE)[3];
      EXPECT_EQ(r.Get(TKreis::PenWidth), 1);
      EXPECT_EQ(r.Get(TKreis::PenColor), 0);
      EXPECT_EQ(r.Get(TKreis::BrushColor), 16711680);
      // The raw bytes are a length of 1, the letter N and a zero. The explicit size 3 is needed
      // because a QByteArray built from a plain string would end before that zero.
      EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(r.Data()) + TKreis::OriginLetter.offset, 3),
                QByteArray("\x01N\x00", 3));
      EXPECT_EQ(r.Get(TKreis::IsOriginal), 1);
      EXPECT_EQ(r.Get(TKreis::ShowAuxLines), 1);
      EXPECT_EQ(FieldText(&d, "Ed_C"), "0" + QString(QChar::fromLatin1(DecimalSeparator())) + "000");
      switch (way) {
        case Way::Button: Press(&d, "Btn_Abbruch"); break;
        case Way::Menu: d.Beenden1->trigger(); break;
        case Way::Escape: testing_support::PressHeldEscape(d.findChild<QWidget*>("Ed_A")); break;
        case Way::Frame: break;  // the hand leaves it open: the window frame closes it
      }
    });
    OpenNewObjectDialog(Kind::KRE);
    EXPECT_EQ(hand.Shown(), 1);
    // High() drops back to 2 while the slots stay, so size() is still 4. High(), not size(), tells
    // which records are in use.
    EXPECT_EQ(High(Kind::KRE), 2) << int(way);
    EXPECT_EQ(Objects(Kind::KRE).size(), 4u);
    EXPECT_EQ(Store(Kind::KRE).snapshot.size(), 4u);
    EXPECT_EQ(DialogCancelled, 1);
    EXPECT_EQ(ObjectList.size(), 4);
    EXPECT_FALSE(Form152);
  }
}

TEST_F(ObjectDialogFrameTest, CircleOkStoresTheFigureAndItsKey) {
  ScopedDialogHand hand([](ObjectDialog& d) {
    TypeInto(&d, "Ed_A", "1");
    TypeInto(&d, "Ed_B", "-1.5");
    TypeInto(&d, "Ed_C", "2");
    d.findChild<QCheckBox*>("Chb_Mittellinien")->setChecked(true);
    d.findChild<QCheckBox*>("Chb_Fuell")->setChecked(true);
    Press(&d, "Btn_Ok");
  });
  OpenNewObjectDialog(Kind::KRE);
  ASSERT_EQ(ObjectList, QStringList{"KRE-0"});
  EXPECT_EQ(DialogCancelled, 0);
  EXPECT_EQ(ObjectsChanged, 1);
  EXPECT_EQ(ObjectDialogAccepted, 1);
  const ObjectRecord& r = Objects(Kind::KRE)[0];
  EXPECT_EQ(r.Get(TKreis::CentreX), 1);
  EXPECT_EQ(r.Get(TKreis::CentreY), -1.5);
  EXPECT_EQ(r.Get(TKreis::Radius), 2);
  EXPECT_EQ(r.Get(TKreis::CentreLines), 1);
  EXPECT_EQ(r.Get(TKreis::Filled), 1);
  // Centre (1,-1.5) and radius 2 put the vertical centre line from -1.5 + 2 = 0.5 down to -1.5 - 2
  // = -3.5. The grips below go right, top, left, bottom, starting at x = 1 + 2 = 3.
  EXPECT_EQ(r.Get(TKreis::CentreLineY1), 0.5);
  EXPECT_EQ(r.Get(TKreis::CentreLineY2), -3.5);
  const double gx[4] = {3, 1, -1, 1}, gy[4] = {-1.5, 0.5, -1.5, -3.5};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(r.Get(TKreis::GripX, i), gx[i]) << i;
    EXPECT_EQ(r.Get(TKreis::GripY, i), gy[i]) << i;
  }
  EXPECT_EQ(r.Get(TKreis::CentreGripX), 1);
  EXPECT_EQ(SavedHighIndex[size_t(KindIndex(Kind::KRE))], 0);  // the undo point
}

TEST_F(ObjectDialogFrameTest, AClickIntoANumberFieldSelectsItsWholeText) {
  // Wherever the click lands, the text is selected afterwards, so the digits typed replace it.
  QString selected, text;
  ScopedDialogHand hand([&](ObjectDialog& d) {
    auto* field = d.findChild<MaskEdit*>("Ed_C");
    ASSERT_NE(field, nullptr);
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 4, field->height() / 2));
    selected = field->selectedText();
    text = field->text();
    Press(&d, "Btn_Abbruch");
  });
  OpenNewObjectDialog(Kind::KRE);
  // An empty text would equal an empty selection and prove nothing.
  EXPECT_FALSE(text.isEmpty());
  EXPECT_EQ(selected, text);
}

TEST_F(ObjectDialogFrameTest, RefusedInputKeepsTheDialogOpenAndTheRecordUnchanged) {
  // One input is refused by the rule for circles, the other by the number conversion. A radius of
  // 0 gives a message with a catalogue index, the unreadable 1x is checked by its text alone.
  struct Case {
    const char* radius;
    bool masked;
    int catalogue;  // -1: the invalid number message
    QString text;
  };
  for (const Case& c : {Case{"0", true, 121, "\nWith these input values no circle is defined !"},
                        Case{"1x", false, -1, "Radius r: '1x' is not a valid floating point value"}}) {
    ResetObjectState();
    MessageRecorder messages;
    ScopedDialogHand hand([&](ObjectDialog& d) {
      TypeInto(&d, "Ed_A", "5");
      auto* radius = d.findChild<MaskEdit*>("Ed_C");
      // The mask comes off so that the letter x gets into the field and reaches the conversion.
      if (!c.masked) radius->SetEditMask(QString());
      radius->selectAll();
      QTest::keyClicks(radius, QString::fromLatin1(c.radius));  // still in the field
      Press(&d, "Btn_Ok");
      // Ed_A already holds a valid 5, yet the record still has 0: a refusal caused by a later
      // field must leave nothing of the earlier ones in the record.
      EXPECT_EQ(Objects(Kind::KRE)[0].Get(TKreis::CentreX), 0);
      if (c.catalogue < 0) {
        // The refused text is selected, for the user to type over.
        EXPECT_EQ(d.focusWidget(), radius);
        EXPECT_EQ(radius->selectedText(), radius->text());
      }
    });
    OpenNewObjectDialog(Kind::KRE);
    EXPECT_TRUE(hand.StillOpen()) << c.radius;
    ASSERT_EQ(messages.Requests().size(), 1);
    EXPECT_EQ(messages.Requests()[0].text, c.text);
    if (c.catalogue > 0) {
      EXPECT_EQ(messages.Indices()[0], c.catalogue);
    }
    EXPECT_EQ(messages.Requests()[0].type, MsgError);
    EXPECT_TRUE(ObjectList.isEmpty());
    EXPECT_EQ(High(Kind::KRE), -1);  // closed by the frame afterwards: Cancel
  }
}

TEST_F(ObjectDialogFrameTest, LineStyleAndBrushItemsAreStoredAndShownAgain) {
  ScopedDialogHand make([](ObjectDialog& d) {
    TypeInto(&d, "Ed_C", "1");
    PickItem(&d, "Combo1", 4);
    PickItem(&d, "CbBoxBer", 3);  // without "Fill"
    Press(&d, "Btn_Ok");
  });
  OpenNewObjectDialog(Kind::KRE);
  const ObjectRecord& r = Objects(Kind::KRE)[0];
  // Line item 4 is style 0 at width 2, while item 0 is style 0 at width 1, so both values are
  // needed to find the item again.
  EXPECT_EQ(r.Get(TKreis::PenStyle), 0);
  EXPECT_EQ(r.Get(TKreis::PenWidth), 2);
  EXPECT_EQ(r.Get(TKreis::BrushStyle), 5);
  EXPECT_EQ(r.Get(TKreis::Filled), 0);

  int lineItem = -1, brushItem = -1;
  bool fill = true;
  ScopedDialogHand look([&](ObjectDialog& d) {
    lineItem = d.Combo1->currentIndex();
    brushItem = d.CbBoxBer->currentIndex();
    fill = d.Chb_Fuell->isChecked();
    Press(&d, "Btn_Ok");
  });
  ASSERT_TRUE(OpenObjectDialogForEdit("KRE-0"));
  EXPECT_EQ(lineItem, 4);
  // Brush item 3 was stored as style 5, but with Filled at 0 the reopened dialog shows item 0.
  EXPECT_EQ(brushItem, 0);
  EXPECT_FALSE(fill);
  EXPECT_EQ(ObjectDialogAccepted, 0);  // no geometry text changed

  struct Item {
    int item;
    quint8 style, width;
  };
  // Items 2 and 3 stand for styles 3 and 2, so an item number is not a style number and must be
  // converted in both directions.
  for (const Item& i : {Item{0, 0, 1}, Item{1, 1, 1}, Item{2, 3, 1}, Item{3, 2, 1}, Item{4, 0, 2}}) {
    EXPECT_EQ(kPenStyleItems[size_t(i.item)].penStyle, i.style);
    EXPECT_EQ(PenStyleItemOf(i.style, i.width), i.item);
  }
  // The way there and back works only if no two of the seven brush items share a style.
  for (int item = 0; item < 7; ++item) EXPECT_EQ(BrushItemOf(kBrushStyleOfItem[size_t(item)]), item);
}

TEST_F(ObjectDialogFrameTest, CancelOfAnEditPutsBackTheRecordWithItsLabels) {
  MakeObjects(Kind::KRE, 2);
  Objects(Kind::KRE)[1].Labels()[0] = "M";
  // A full copy, labels included, because the record itself changes while the dialog is open.
  const ObjectRecord before = Objects(Kind::KRE)[1];
  // The colours are handed out in order: red to SpeedButton2, green to SpeedButton3.
  ScopedObjectColours colours({clRed, clGreen});
  ScopedDialogHand hand([&](ObjectDialog& d) {
    EXPECT_EQ(d.Lbl_Nr->text(), "CM-1");
    EXPECT_EQ(d.Lbl_Anz->text(), "2");
    EXPECT_EQ(High(Kind::KRE), 1);
    Press(&d, "SpeedButton2");
    Press(&d, "SpeedButton3");
    PickItem(&d, "Combo1", 2);
    Objects(Kind::KRE)[1].Labels()[0] = "changed";
    // Colours and line style reach the record at once, not at OK, which is why Cancel has to put
    // the whole old record back.
    EXPECT_EQ(Objects(Kind::KRE)[1].Get(TKreis::PenColor), clRed);
    EXPECT_EQ(Objects(Kind::KRE)[1].Get(TKreis::BrushColor), clGreen);
    EXPECT_EQ(Objects(Kind::KRE)[1].Get(TKreis::PenStyle), 3);
    Press(&d, "Btn_Abbruch");
  });
  ASSERT_TRUE(OpenObjectDialogForEdit("KRE-1"));
  EXPECT_EQ(Objects(Kind::KRE)[1], before);
  EXPECT_EQ(DialogCancelled, 1);
  EXPECT_EQ(High(Kind::KRE), 1);
  EXPECT_EQ(EditMode, 0);
  EXPECT_EQ(PropertiesMode, 0);
  EXPECT_EQ(ObjectList.size(), 2);
}

TEST_F(ObjectDialogFrameTest, EditOfAnObjectOthersDependOnLocksTheGeometry) {
  // With AuxLinesVisible at 1, both the source and its image are locked. At 0 the same source can
  // be edited, and without a relation between the two circles nothing is locked.
  struct Case {
    quint8 aux;
    bool imageOfEdited;  // KRE-1 is an image of KRE-0 (else of nothing)
    const char* edited;
    bool locked;
  };
  for (const Case& c : {Case{1, true, "KRE-0", true}, Case{0, true, "KRE-0", false}, Case{1, true, "KRE-1", true},
                        Case{1, false, "KRE-0", false}}) {
    ResetObjectState();
    AuxLinesVisible = c.aux;
    MakeObjects(Kind::KRE, 2);
    if (c.imageOfEdited) {
      ObjectRecord& image = Objects(Kind::KRE)[1];
      image.Set(TKreis::IsOriginal, quint8(0));
      image.Set(TKreis::Relation.SourceIndex, qint32(0));
    }
    bool enabled = false, optionsEnabled = false;
    ScopedDialogHand hand([&](ObjectDialog& d) {
      enabled = d.findChild<QWidget*>("Ed_A")->isEnabled() && d.findChild<QWidget*>("Ed_C")->isEnabled();
      optionsEnabled = d.Combo1->isEnabled() && d.SpeedButton2->isEnabled();
      Press(&d, "Btn_Ok");
    });
    ASSERT_TRUE(OpenObjectDialogForEdit(QString::fromLatin1(c.edited)));
    EXPECT_EQ(enabled, !c.locked) << c.edited << " aux " << int(c.aux);
    EXPECT_TRUE(optionsEnabled);
  }
}

TEST_F(ObjectDialogFrameTest, EditPutsHighBackEvenWhenTheDialogThrows) {
  MakeObjects(Kind::KRE, 3);
  {
    // The hook throws in place of showing the dialog. EXPECT_THROW catches the exception, so the
    // old hook is put back before the next dialog.
    const ModalShowHook old = SetModalShowHook([](QWidget*) { throw std::runtime_error("dialog failed"); });
    EXPECT_THROW(OpenObjectDialogForEdit("KRE-0"), std::runtime_error);
    SetModalShowHook(old);
  }
  // The edited object has index 0 and three exist, so an index left over from the edit would show
  // here. The mode flags must be cleared on this path too.
  EXPECT_EQ(High(Kind::KRE), 2);
  EXPECT_EQ(EditMode, 0);
  EXPECT_EQ(PropertiesMode, 0);
  if (Form152) delete Form152.data();  // the edit copy goes back to its own record
  EXPECT_EQ(High(Kind::KRE), 2);
  EXPECT_EQ(Objects(Kind::KRE).size(), 4u);
  // An index past the end and an unknown kind code both give false.
  EXPECT_FALSE(OpenObjectDialogForEdit("KRE-7"));
  EXPECT_FALSE(OpenObjectDialogForEdit("XYZ-0"));
}

TEST_F(ObjectDialogFrameTest, ListingEditLeavesPropertiesModeToItsCaller) {
  MakeObjects(Kind::KRE, 1);
  // Set by the test in the caller's place. The edit must leave this 1 alone, whereas it sets and
  // clears EditMode itself.
  PropertiesMode = 1;
  ScopedDialogHand hand([](ObjectDialog& d) {
    EXPECT_EQ(EditMode, 1);
    TypeInto(&d, "Ed_C", "3");
    Press(&d, "Btn_Ok");
  });
  ASSERT_TRUE(OpenObjectDialogForEdit("KRE-0", EditCaller::Listing));
  EXPECT_EQ(PropertiesMode, 1);
  EXPECT_EQ(EditMode, 0);
  EXPECT_EQ(Objects(Kind::KRE)[0].Get(TKreis::Radius), 3);
  EXPECT_EQ(ObjectDialogAccepted, 1);
  EXPECT_EQ(ObjectList.size(), 1);
}

TEST_F(ObjectDialogFrameTest, EnterMovesToTheNextInputAndFromTheLastBackToTheFirst) {
  ScopedDialogHand hand([](ObjectDialog& d) {
    d.activateWindow();
    QWidget* a = d.findChild<QWidget*>("Ed_A");
    QWidget* b = d.findChild<QWidget*>("Ed_B");
    QWidget* c = d.findChild<QWidget*>("Ed_C");
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Return);
    // The dialog's own focusWidget() names the child that last took the focus, so the check does
    // not depend on which window is active.
    EXPECT_EQ(d.focusWidget(), b);
    c->setFocus();
    QTest::keyClick(c, Qt::Key_Return);
    EXPECT_EQ(d.focusWidget(), a);
    EXPECT_TRUE(d.isVisible());  // Enter never presses OK
  });
  OpenNewObjectDialog(Kind::KRE);
  EXPECT_TRUE(ObjectList.isEmpty());
}

TEST_F(ObjectDialogFrameTest, HelpOpensItsPageOrSaysThatItHasNone) {
  QTemporaryDir empty;
  const QString oldFolder = HelpFolder();
  for (bool withPage : {true, false}) {
    SetHelpFolder(withPage ? QStringLiteral(KV_OBJECTS2D_FIXTURES "/../../../data/Help") : empty.path());
    int missing = 0;
    const MissingHelpPageHandler oldHandler = SetMissingHelpPageHandler([&](int context) {
      EXPECT_EQ(context, kObjectDialogHelpContext);
      ++missing;
    });
    ScopedDialogHand hand([](ObjectDialog& d) { d.Hilfe1->trigger(); });
    OpenNewObjectDialog(Kind::KRE);
    EXPECT_EQ(missing, withPage ? 0 : 1);
    if (withPage) {
      ASSERT_NE(HelpWindow(), nullptr);
      EXPECT_EQ(HelpWindow()->CurrentContext(), kObjectDialogHelpContext);
      // Deleted so that the second pass cannot meet the window of the first.
      delete HelpWindow();
    }
    // The handler refers to the local `missing`, so it has to be replaced before the pass ends.
    SetMissingHelpPageHandler(oldHandler);
  }
  SetHelpFolder(oldFolder);
}

TEST_F(ObjectDialogFrameTest, PrintWindowPrintsTheDialog) {
  QTemporaryDir dir;
  const QString file = dir.filePath("dialog.pdf");
  // QPrinter writes PDF for a file name ending in .pdf, so no format is set. The name is cleared
  // afterwards because the printer is shared.
  SharedPrinter().setOutputFileName(file);
  ScopedDialogHand hand([](ObjectDialog& d) { d.Fensterausdrucken1->trigger(); });
  OpenNewObjectDialog(Kind::KRE);
  SharedPrinter().setOutputFileName(QString());
  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
}

TEST_F(ObjectDialogFrameTest, PanelsStayVisibleOnlyForTheCommandsThatKeepThem) {
  QWidget panel;
  const QString panelClass = PanelTable().first().windowClass;
  // The first class name of the panel table is borrowed for a plain widget, whose visibility can
  // then be read while the dialog is open.
  RegisterPanelWindow(panelClass, PanelWindow{[] {}, [&panel]() -> QWidget* { return &panel; }});
  struct Case {
    const char* handler;
    bool panelShown;
  };
  for (const Case& c : {Case{"M15Click", false}, Case{"M2Click", true}, Case{"N561Click", true},
                        Case{"HorizontalRange1Click", true}, Case{"Textzeile2Click", false}}) {
    panel.show();
    bool shownDuring = false;
    ScopedDialogHand hand([&](ObjectDialog& d) {
      shownDuring = panel.isVisible();
      Press(&d, "Btn_Abbruch");
    });
    RunGraphCommand(QString::fromLatin1(c.handler), nullptr);
    // A command that opened nothing would leave shownDuring at false and look like a hidden panel.
    EXPECT_EQ(hand.Shown(), 1) << c.handler;
    EXPECT_EQ(shownDuring, c.panelShown) << c.handler;
    EXPECT_TRUE(panel.isVisible()) << c.handler;  // shown again after a cancelled dialog
  }
}

}  // namespace
}  // namespace kv
