/*
 * Exercises the deletion of 3D objects, the text and icon of list rows, and the list window used
 * for deleting, changing and analysing. The model tests fill the stores through PutObject and call
 * the deletion functions directly, while the window tests click the buttons of the palette form.
 * Such a click opens a modal window, so a window test first assigns a lambda to modal, which
 * checks and operates the window before the click returns. The first coordinate serves as a mark,
 * so a record can be followed after its key has changed. ObjectOrder, the stores and the Form
 * pointers are global state shared by the tests and the code they drive.
 */
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include "objects3d/dialogs/numerical_analysis_view.h"
#include "objects3d/dialogs/object_dialogs3d.h"
#include "objects3d/dialogs/object_list_rows3d.h"
#include "objects3d/dialogs/object_list_window.h"
#include "objects3d/model/object_deletion3d.h"
#include "objects3d/object_editor_fixture.h"
#include "objects3d/objects3d_fixture.h"
#include "objects3d/palette/editor_windows.h"
#include "platform/help_viewer.h"
#include "support/message_recorder.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::MessageRecorder;

// The first coordinate of an object of the kind.
const char* FirstX(Kind3D kind) { return kind == Kind3D::STR || kind == Kind3D::DRE ? "X1" : "X"; }

// An object of the kind whose first field is `x` (for telling records apart).
void PutObject(Kind3D kind, double x) {
  // A negative index means that no object was made. ASSERT_GE then leaves only this helper; the
  // calling test runs on.
  const qint32 i = CreateObject3D(kind);
  ASSERT_GE(i, 0);
  WriteField(StoreOf(kind).At(i), Field<double>{FieldOffset3D(StoreOf(kind).type, FirstX(kind))}, x);
  // Kinds whose dialog row requires non-zero sizes get 1.0 in each checked field, so an ellipse is
  // later listed with a = 1.000 and b = 1.000.
  if (const DialogRow3D* row = DialogRowOf3D(kind); row && row->check == DialogCheck3D::NonZero)
    for (const char* size : row->checkFields)
      WriteField(StoreOf(kind).At(i), Field<double>{FieldOffset3D(StoreOf(kind).type, size)}, 1.0);
}

// Reads the mark PutObject wrote, through the same field offset, so a test can tell which record a
// renumbered key now names.
double X(Kind3D kind, int i) {
  return ReadField(StoreOf(kind).At(i), Field<double>{FieldOffset3D(StoreOf(kind).type, FirstX(kind))});
}

// Membership takes two fields in the tail of the record, a flag and a name, and the tail's place
// depends on the record type. The flag decides whether the list leaves the object out; an object
// with only the name is still listed.
void MakeBlockMember(Kind3D kind, int i) {
  const quint32 tail = Layout3D(StoreOf(kind).type).tail;
  WriteField(StoreOf(kind).At(i), InBlockField(tail), quint8(1));
  WriteShortString(StoreOf(kind).At(i), BlockNameField(tail), QStringLiteral("Stuhl1"));
}

class ObjectDeletion3DTest : public testing_support::Objects3dTest {};

// Notes the coordinate behind each key, deletes, and compares the survivors' coordinates in the
// sequence of ObjectOrder. In the first case ELL-1 moves down to index 0 and its entry becomes
// ELL-0 without changing place. TXT and PKT share one index range, so removing PKT-1 turns TXT-2
// into TXT-1.
TEST_F(ObjectDeletion3DTest, SurvivorsMoveDownAndTheirKeysAreRenamedInPlace) {
  struct Case {
    std::vector<Kind3D> objects;
    QStringList order;  // empty: the order of creation
    // The deleted keys are those valid before the deletion; the result is the whole order after
    // it.
    QStringList deleted, result;
  };
  using K = Kind3D;
  // In the last case the order STR-2, STR-0, STR-1 carries the marks 3, 1, 2. Without STR-0 the
  // other two drop by one index each, so STR-1, STR-0 must read 3, 2.
  const Case cases[] = {
      {{K::ELL, K::KUG, K::ELL, K::ELL, K::TXT, K::PKT, K::TXT}, {}, {"ELL-0", "ELL-2", "PKT-1"},
       {"KUG-0", "ELL-0", "TXT-0", "TXT-1"}},
      // A loaded file may hold the keys of one store out of index order.
      {{K::STR, K::STR, K::KUG}, {"STR-1", "KUG-0", "STR-0"}, {"STR-1", "STR-0"}, {"KUG-0"}},
      {{K::STR, K::STR, K::STR}, {"STR-2", "STR-0", "STR-1"}, {"STR-0"}, {"STR-1", "STR-0"}},
  };
  for (const Case& c : cases) {
    // Each case counts its indices from 0 again, which the literal keys in the table depend on.
    ResetObjectEditor();
    for (size_t i = 0; i < c.objects.size(); ++i) PutObject(c.objects[i], double(i + 1));
    if (!c.order.isEmpty()) ObjectOrder = c.order;
    QMap<QString, double> before;
    for (const QString& key : std::as_const(ObjectOrder)) {
      // The dereference relies on the keys in ObjectOrder being well formed; ParseKey3D yields an
      // empty result for others.
      const ObjectKey3D k = *ParseKey3D(key);
      before[key] = X(k.kind, k.index);
    }
    // Collected before the deletion, because afterwards the same key may name another record.
    QList<double> kept;
    for (const QString& key : std::as_const(ObjectOrder))
      if (!c.deleted.contains(key)) kept << before[key];
    // The result is false as long as at least one object remains.
    EXPECT_FALSE(DeleteObjects3D(c.deleted));
    EXPECT_EQ(ObjectOrder, c.result);
    QList<double> after;
    for (const QString& key : std::as_const(ObjectOrder)) {
      const ObjectKey3D k = *ParseKey3D(key);
      after << X(k.kind, k.index);
    }
    EXPECT_EQ(after, kept) << c.result.join(' ').toStdString();
    // A store keeps one spare record behind the last used one: two used records mean last = 1 and
    // length 3, and a store with last = -1 has length 1.
    for (const Store3D& s : ObjectStores3D) EXPECT_EQ(s.Length(), s.last + 2);
  }
  EXPECT_EQ(LineObjects().last, 1);
}

TEST_F(ObjectDeletion3DTest, TheLastObjectEmptiesTheSceneAndDeleteAllLeavesNoRecord) {
  PutObject(Kind3D::KUG, 1);
  PutObject(Kind3D::KUG, 2);
  // The scene needs segments first, or finding it empty after the deletion would prove nothing.
  Build();
  ASSERT_FALSE(SolidSegs.empty());
  // True reports that the last object is gone; the built scene is emptied along with it.
  EXPECT_TRUE(DeleteObjects3D({"KUG-0", "KUG-1"}));
  EXPECT_TRUE(SolidSegs.empty());
  EXPECT_EQ(SphereObjects().Length(), 1);  // the spare
  PutObject(Kind3D::ELL, 1);
  PutObject(Kind3D::TXT, 1);
  // Fills the backups with real records, so that the check on them below can notice if they were
  // left alone.
  ObjectBackups = ObjectStores3D;
  DeleteAllObjects3D();
  // Deleting everything drops the spare records too, so the length is 0 here and not the 1 that
  // remains after deleting by key.
  for (const Store3D& s : ObjectStores3D) {
    EXPECT_EQ(s.last, -1);
    EXPECT_EQ(s.Length(), 0);
  }
  for (const Store3D& s : ObjectBackups) EXPECT_EQ(s.Length(), 0);
  EXPECT_TRUE(ObjectOrder.isEmpty());
}

TEST_F(ObjectDeletion3DTest, RowsShowLabelParametersAndAnIconInTheObjectsColour) {
  PutObject(Kind3D::ELL, 2);
  PutObject(Kind3D::STR, 1);
  PutObject(Kind3D::DRE, 1);
  WriteField(TriangleObjects().At(0), TTriangle3D::X2, 4.0);
  // The label is made from kind and index alone, so number 12 needs no record. The code in
  // parentheses is for display and can differ from the key: HOH objects are shown as HCL.
  EXPECT_EQ(RowLabel3D(Kind3D::ELL, 0), "Ellipse No. 0  (ELL-0)");
  EXPECT_EQ(RowLabel3D(Kind3D::HOH, 12), "Hollow cylinder No. 12  (HCL-12)");
  EXPECT_EQ(RowParameters3D(Kind3D::ELL, EllipseObjects().At(0)),
            "   M (2.000/0.000/0.000)   a = 1.000   b = 1.000   alpha = 0.000   beta = 0.000   gamma = 0.000");
  EXPECT_EQ(RowParameters3D(Kind3D::STR, LineObjects().At(0)), "   A (1.000/0.000/0.000)   B (0.000/0.000/0.000)");
  EXPECT_EQ(RowParameters3D(Kind3D::DRE, TriangleObjects().At(0)),
            "   P1 (1.000/0.000/0.000)   P2  (4.000/0.000/0.000)   P3  (0.000/0.000/0.000)");
  // A small value that is not 0 keeps its digits.
  PutObject(Kind3D::KUG, 1);
  WriteField(SphereObjects().At(0), Field<double>{FieldOffset3D(StoreOf(Kind3D::KUG).type, "Radius")}, 0.0004);
  WriteField(SphereObjects().At(0), Field<double>{FieldOffset3D(StoreOf(Kind3D::KUG).type, "X")}, 0.00025);
  EXPECT_EQ(RowParameters3D(Kind3D::KUG, SphereObjects().At(0)), "   M (0.00025/0.000/0.000)   r = 0.0004");

  struct Case {
    Kind3D kind;
    TColor colour;
    QPoint at;  // a point of the icon's outline, the row at the top
    QColor expected;
  };
  // A TColor has red in its lowest byte, so 255 is red and 0xFF0000 is blue. White would be
  // invisible on the white row, and that icon is expected in black. The PKT icon stays black even
  // with the colour 255.
  for (const Case& c : {Case{Kind3D::QUA, 16777215, {17, 10}, Qt::black}, Case{Kind3D::QUA, 255, {17, 10}, Qt::red},
                        Case{Kind3D::STR, 0xFF0000, {40, 10}, Qt::blue}, Case{Kind3D::PKT, 255, {30, 10}, Qt::black}}) {
    ResetObjectEditor();
    PutObject(c.kind, 0);
    WriteField(StoreOf(c.kind).At(0), Field<qint32>{FieldOffset3D(StoreOf(c.kind).type, "Colour")}, qint32(c.colour));
    QImage image(600, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    PaintObjectListRow(p, ObjectOrder[0], QRect(0, 0, 600, 20), Qt::white, Qt::black);
    p.end();
    EXPECT_EQ(image.pixelColor(c.at), c.expected) << ObjectOrder[0].toStdString();
  }
  // A key of no known kind paints its background only.
  QImage image(600, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  // The yellow background differs from the white fill, so the pixel shows that the row was painted
  // at all, and its colour at an icon position shows that no icon was drawn.
  PaintObjectListRow(p, QStringLiteral("XYZ-0"), QRect(0, 0, 600, 20), Qt::yellow, Qt::black);
  p.end();
  EXPECT_EQ(image.pixelColor(30, 10), QColor(Qt::yellow));
}

class ObjectList3DTest : public testing_support::ObjectEditorTest {
 protected:
  // Checks row `row` of the check list by a click on its box.
  static void CheckRow(QListWidget* list, int row) {
    // Asks the style for the place of the check box, since it varies with platform and theme.
    // Without HasCheckIndicator the style would reserve no room for a box.
    QStyleOptionViewItem opt;
    opt.initFrom(list);
    opt.rect = list->visualItemRect(list->item(row));
    opt.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, list);
    // Item rectangles are in viewport coordinates, so the click goes to the viewport and not to
    // the list widget itself.
    ClickThroughWindow(list->viewport(), box.center());
  }
  static QStringList Rows(QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
    return rows;
  }
};

TEST_F(ObjectList3DTest, CheckedObjectsAreDeletedAndTheOthersRenumbered) {
  Run([&](TForm186& p) {
    // The running number becomes the mark: ELL-1 gets 3 and TXT-2 gets 7, the values looked for
    // after the renumbering.
    int shown = 0;
    for (Kind3D k : {Kind3D::ELL, Kind3D::KUG, Kind3D::ELL, Kind3D::ELL, Kind3D::TXT, Kind3D::PKT, Kind3D::TXT})
      PutObject(k, ++shown);
    PutObject(Kind3D::KRE, 9);
    MakeBlockMember(Kind3D::KRE, 0);
    p.Aktivieren();
    MessageRecorder messages;
    int opened = 0;
    // A failed ASSERT in here leaves only the lambda; the test goes on after the palette click.
    modal = [&](QWidget* w) {
      auto* list = qobject_cast<TForm191*>(w);
      ASSERT_TRUE(list);
      ++opened;
      EXPECT_EQ(list->windowTitle(), "Delete objects");
      EXPECT_EQ(list->ListRole(), TForm191::Role::Delete);
      EXPECT_TRUE(list->ChLb_Objekte->isVisible());
      EXPECT_FALSE(list->Lb_Objekte->isVisible());
      EXPECT_FALSE(list->Btn_Eigenschaft->isVisible());
      // The block's circle is not listed.
      EXPECT_EQ(Rows(list->ChLb_Objekte),
                (QStringList{"ELL-0", "KUG-0", "ELL-1", "ELL-2", "TXT-0", "PKT-1", "TXT-2"}));
      // With no box checked the button only shows message 180, and the window stays open for the
      // second attempt.
      ClickThroughWindow(list->Btn_Loeschen);
      EXPECT_EQ(messages.Indices(), QList<int>{180});
      EXPECT_TRUE(messages.Texts().value(0).contains("To delete an object"));
      EXPECT_TRUE(list->isVisible());
      // Rows 0, 3 and 5 are ELL-0, ELL-2 and PKT-1.
      for (int row : {0, 3, 5}) CheckRow(list->ChLb_Objekte, row);
      EXPECT_EQ(list->ChLb_Objekte->item(3)->checkState(), Qt::Checked);
      ClickThroughWindow(list->Btn_Loeschen);
    };
    ClickThroughWindow(p.Btn_Loeschen);
    EXPECT_EQ(opened, 1);
    // The pointer to the list window is null again once the modal click has returned.
    EXPECT_FALSE(Form191);
    EXPECT_EQ(ObjectOrder, (QStringList{"KUG-0", "ELL-0", "TXT-0", "TXT-1", "KRE-0"}));
    EXPECT_EQ(X(Kind3D::ELL, 0), 3);
    EXPECT_EQ(X(Kind3D::TXT, 1), 7);
    // One ellipse and two texts remain, each store with its spare record on top.
    EXPECT_EQ(EllipseObjects().Length(), 2);
    EXPECT_EQ(TextPointObjects().Length(), 3);
    EXPECT_EQ(AnalysisMode, 0);

    // Deleting every listed object while a block's object remains keeps the scene and the buttons.
    modal = [&](QWidget* w) {
      auto* list = qobject_cast<TForm191*>(w);
      ASSERT_TRUE(list);
      // Checks the four rows still listed; KRE-0 has no row because it belongs to a block, so it
      // survives.
      for (int row = 0; row < list->ChLb_Objekte->count(); ++row) CheckRow(list->ChLb_Objekte, row);
      ClickThroughWindow(list->Btn_Loeschen);
    };
    ClickThroughWindow(p.Btn_Loeschen);
    EXPECT_EQ(ObjectOrder, QStringList{"KRE-0"});
    EXPECT_FALSE(SolidSegs.empty());
    EXPECT_TRUE(p.Btn_Analyse->isEnabled());
  });
}

TEST_F(ObjectList3DTest, DeleteAllAsksAndAlsoTakesTheBlocks) {
  Run([&](TForm186& p) {
    PutObject(Kind3D::KUG, 1);
    PutObject(Kind3D::KRE, 2);
    MakeBlockMember(Kind3D::KRE, 0);
    BuildObjectScene(Form41->PaintBox1);
    p.Aktivieren();
    // The loop's first part runs once, before both answers. It enables the block button by hand,
    // so that finding it disabled at the end shows a change.
    for (p.Btn_Blockloesen->setEnabled(true); const int answer : {MrNo, MrYes}) {
      MessageRecorder messages(answer);
      modal = [&](QWidget* w) {
        auto* list = qobject_cast<TForm191*>(w);
        ASSERT_TRUE(list);
        ClickThroughWindow(list->Btn_AlleLoeschen);
      };
      ClickThroughWindow(p.Btn_Loeschen);
      // The list closes after either answer; only the effect on the objects differs.
      EXPECT_FALSE(Form191);
      EXPECT_EQ(messages.Indices(), QList<int>{200});
      EXPECT_TRUE(messages.Texts().value(0).contains("delete all objects"));
      if (answer == MrNo) {
        EXPECT_EQ(ObjectOrder, (QStringList{"KUG-0", "KRE-0"}));
        EXPECT_FALSE(SolidSegs.empty());
      }
    }
    EXPECT_TRUE(ObjectOrder.isEmpty());
    EXPECT_TRUE(SolidSegs.empty());
    for (QPushButton* b : {p.Btn_Analyse, p.Btn_Aendern, p.Btn_Loeschen, p.Btn_Op, p.Btn_Blockloesen,
                           p.Btn_BlockLoeschen, p.Btn_BlockOP})
      EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // The block's circle never had a row in the list, yet deleting all removes it as well.
    EXPECT_EQ(CircleObjects().last, -1);
  });
}

TEST_F(ObjectList3DTest, CharacteristicsEditsTheObjectInPlaceInAModalDialog) {
  Run([&](TForm186& p) {
    for (int i = 0; i < 3; ++i) PutObject(Kind3D::ELL, i + 1);
    PutObject(Kind3D::HOH, 5);
    // A block name left behind without membership: the object is listed, and the edit clears the name.
    WriteShortString(EllipseObjects().At(1), BlockNameField(TEllipse3D::kTail), QStringLiteral("Stuhl1"));
    // This QByteArray constructor copies the bytes, so the snapshot of the neighbouring record
    // cannot follow later writes to the store.
    const QByteArray others(reinterpret_cast<const char*>(EllipseObjects().At(0)), 196);
    p.Aktivieren();
    int dialogs = 0;
    // The lambda runs for the list and, nested within that run, for each dialog the list opens; it
    // tells them apart by type. Only object dialogs are counted.
    modal = [&](QWidget* w) {
      if (auto* list = qobject_cast<TForm191*>(w)) {
        EXPECT_EQ(list->windowTitle(), "Changing properties of objects");
        EXPECT_FALSE(list->ChLb_Objekte->isVisible());
        EXPECT_FALSE(list->Btn_AlleLoeschen->isVisible());
        EXPECT_EQ(Rows(list->Lb_Objekte), (QStringList{"ELL-0", "ELL-1", "ELL-2", "HOH-0"}));
        list->Lb_Objekte->setCurrentRow(1);
        ClickThroughWindow(list->Btn_Eigenschaft);
        // The record was edited where it stands: there are still three ellipses, and the editing
        // flag is back at 0.
        EXPECT_EQ(EllipseObjects().last, 2);
        EXPECT_EQ(EditingExistingObject, 0);
        // A double click on the hollow cylinder opens the cylinder dialog in its hollow role.
        QCoreApplication::sendPostedEvents();
        // The rectangle is taken after the queued events were delivered, since pending layout work
        // could still move the row.
        const QRect row = list->Lb_Objekte->visualItemRect(list->Lb_Objekte->item(3));
        ASSERT_FALSE(row.isEmpty());
        QTest::mouseClick(list->Lb_Objekte->viewport(), Qt::LeftButton, {}, row.center());
        EXPECT_EQ(list->Lb_Objekte->currentRow(), 3);
        QTest::mouseDClick(list->Lb_Objekte->viewport(), Qt::LeftButton, {}, row.center());
        ClickThroughWindow(list->Btn_Abbruch);
        return;
      }
      auto* d = qobject_cast<ObjectDialog3D*>(w);
      ASSERT_TRUE(d);
      ++dialogs;
      EXPECT_TRUE(d->isModal() || d->windowModality() == Qt::ApplicationModal);
      EXPECT_EQ(d->parentWidget(), Form191.data());
      // The first dialog belongs to row 1. It shows the count of ellipses, the key and the x mark
      // 2, written with a decimal comma where the list rows use a point.
      if (dialogs == 1) {
        EXPECT_EQ(d->findChild<QLabel*>("Lbl_Anz")->text(), "3");
        EXPECT_EQ(d->findChild<QLabel*>("Lbl_Nr")->text(), "ELL-1");
        EXPECT_EQ(d->Edit("Ed_X")->Text().trimmed(), "2,000");
        Type(d, "Ed_B", "7");
        Click(d, "Btn_Ok");
      } else {
        // The hollow cylinder has no dialog class of its own: the cylinder dialog runs with
        // HollowCylinderMode at 1, hides the check box for the choice and shows the code HCL for
        // the key HOH-0.
        auto* cylinder = dynamic_cast<TForm195*>(d);
        ASSERT_TRUE(cylinder);
        EXPECT_EQ(HollowCylinderMode, 1);
        EXPECT_FALSE(cylinder->Chb_Hohl->isVisible());
        EXPECT_EQ(cylinder->windowTitle(), "Hollow cylinder");
        EXPECT_EQ(cylinder->findChild<QLabel*>("Lbl_Nr")->text(), "HCL-0");
        Type(d, "Ed_Radius", "3");
        Click(d, "Btn_Abbruch");
      }
    };
    ClickThroughWindow(p.Btn_Aendern);
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(ObjectOrder, (QStringList{"ELL-0", "ELL-1", "ELL-2", "HOH-0"}));
    EXPECT_EQ(ReadField(EllipseObjects().At(1), TEllipse3D::B), 7);
    EXPECT_EQ(ReadField(EllipseObjects().At(1), TEllipse3D::X), 2);
    EXPECT_EQ(ReadShortString(EllipseObjects().At(1), BlockNameField(TEllipse3D::kTail)), "");
    EXPECT_EQ(ReadField(EllipseObjects().At(1), InBlockField(TEllipse3D::kTail)), 0);
    // The record next to the edited one must be the same byte for byte.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(EllipseObjects().At(0)), 196), others);
    EXPECT_EQ(ReadField(HollowCylinderObjects().At(0), TCylinder3D::Radius), 1);  // cancelled
    EXPECT_EQ(EllipseObjects().last, 2);
  });
}

TEST_F(ObjectList3DTest, TheAnalysisOpensBesideTheListAndOutlivesIt) {
  // The help folder is global, so it is remembered here and put back at the end.
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  Run([&](TForm186& p) {
    PutObject(Kind3D::TXT, 1);
    PutObject(Kind3D::KEG, 2);
    // Radius 3 and height 4 give a slant height of 5, the root of 9 + 16, which the analysis must
    // list.
    WriteField(ConeObjects().At(0), TCone3D::Radius, 3.0);
    WriteField(ConeObjects().At(0), TCone3D::Height, 4.0);
    p.Aktivieren();
    modal = [&](QWidget* w) {
      auto* list = qobject_cast<TForm191*>(w);
      ASSERT_TRUE(list);
      EXPECT_EQ(list->windowTitle(), "Property analysis");
      QTest::keyClick(list->windowHandle(), Qt::Key_F1);
      ASSERT_TRUE(HelpWindow());
      EXPECT_EQ(HelpWindow()->CurrentContext(), 11130);
      delete HelpWindow();
      // A text has no analysis.
      ClickThroughWindow(list->Btn_Eigenschaft);
      EXPECT_FALSE(Form188);
      list->Lb_Objekte->setCurrentRow(1);
      ClickThroughWindow(list->Btn_Eigenschaft);
      ASSERT_TRUE(Form188);
      ASSERT_TRUE(QTest::qWaitForWindowExposed(Form188.data()));
      // While the list is open it is the parent of the analysis window, which matters when the
      // list closes first.
      EXPECT_EQ(Form188->parentWidget(), list);
      EXPECT_EQ(Form188->Lines().value(0), "Object: Cone No. 0   (CON-0)");
      EXPECT_TRUE(Form188->Lines().contains(" Slant height s = 5,0000"));
      // Both windows take clicks. A second request brings the open window to the front as it is.
      QPointer<TForm188> analysis = Form188;
      // Row 0 is the text, so the first click opens nothing. The second asks for the cone again
      // and must leave the same window in place, which the kept pointer confirms.
      list->Lb_Objekte->setCurrentRow(0);
      ClickThroughWindow(list->Btn_Eigenschaft);
      list->Lb_Objekte->setCurrentRow(1);
      ClickThroughWindow(list->Btn_Eigenschaft);
      EXPECT_EQ(Form188, analysis);
      EXPECT_TRUE(AnyObjectDialogOpen());
      ClickThroughWindow(Form188->Btn_Ok);
      Settle();
      EXPECT_FALSE(Form188);
      ClickThroughWindow(list->Btn_Eigenschaft);
      ASSERT_TRUE(Form188);
      ASSERT_TRUE(QTest::qWaitForWindowExposed(Form188.data()));
      ClickThroughWindow(list->Btn_Abbruch);
    };
    ClickThroughWindow(p.Btn_Analyse);
    EXPECT_FALSE(Form191);
    ASSERT_TRUE(Form188);
    EXPECT_TRUE(Form188->isVisible());
    // Qt deletes child widgets with their parent, so the window must have passed from the list to
    // Form42 before the list went away.
    EXPECT_EQ(Form188->parentWidget(), Form42.data());
    EXPECT_EQ(AnalysisMode, 0);
    // While it is open the palette opens nothing; its OK closes it.
    ClickThroughWindow(p.BitBtn4);
    EXPECT_FALSE(OpenDialog3D());
    ClickThroughWindow(Form188->Btn_Ok);
    Settle();
    EXPECT_FALSE(Form188);
  });
  // Reached even if an ASSERT inside the lambdas failed, because that returns from the lambda
  // alone.
  SetHelpFolder(oldFolder);
}

}  // namespace
}  // namespace kv
