// The windows "Line reflection" and "Stretching" on the transformation frame: their inputs, tab and
// Enter order, hidden mark controls, refusals and OK, driven as a user would.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "graph2d/graph_state.h"
#include "objects2d/model/object_geometry.h"
#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_snapshot.h"
#include "objects2d/model/object_state.h"
#include "objects2d/operations/transformation_windows.h"
#include "objects2d/transformations/line_reflection_dialog.h"
#include "objects2d/transformations/stretching_dialog.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/object_dialog_driver.h"
#include "support/program_folder.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::MessageRecorder;
using testing_support::ScopedModalHook;
using testing_support::TypeInto;

// A test adds circles, drives one window through Mirror or Stretch, and then compares the stored
// records. Both helpers come back only after the window has been dealt with, so checks on the
// object lists can follow directly.
class MirrorWindowsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InstallObjectKinds();
    // The windows are requested by their PlaneMap value, not by class, so both are registered
    // before a test calls OpenTransformationWindow.
    RegisterLineReflectionWindow();
    RegisterStretchingWindow();
  }
  // Stores a circle marked as original and enters its key in ObjectList. The result is its index
  // within Kind::KRE, which the tests use both to select the circle and to read it back.
  static qint32 AddCircle(double cx, double cy, double r) {
    const qint32 n = Store(Kind::KRE).Append();
    ObjectRecord& rec = Objects(Kind::KRE)[size_t(n)];
    rec.SetByteAt(rec.Layout().isOriginal, 1);
    StoreCircleFigure(rec, {cx, cy, r});
    ObjectList << ObjectKey(Kind::KRE, n);
    return n;
  }
  // Opens the window of `map` for one circle as "Operations with objects" does; returns whether the
  // window was still open when `during` returned.
  template <typename Form>
  static bool Open(PlaneMap map, qint32 index, const std::function<void(Form&)>& during) {
    // The two lists run in parallel: entry i of the one gives the kind, entry i of the other the
    // index as text. Here each holds a single entry, and CurrentKind and CurrentIndex name the
    // same circle.
    SelectedKinds = QStringList{"KRE"};
    SelectedIndices = QStringList{QString::number(index)};
    CurrentKind = "KRE";
    CurrentIndex = index;
    SetNewIndexFromKind(SelectedKinds);
    bool open = false;
    // The hook also gets other windows, which the cast filters out. Visibility is read right after
    // `during`, while the form still exists: true means that OK was refused or never pressed,
    // false that the form closed. If no window of type Form turns up, `during` does not run and
    // the result stays false.
    ScopedModalHook hook([&](QWidget* w) {
      auto* form = qobject_cast<Form*>(w);
      if (!form) return;
      during(*form);
      open = form->isVisible();
    });
    EXPECT_TRUE(OpenTransformationWindow(map));
    SelectedKinds.clear();
    SelectedIndices.clear();
    return open;
  }
  static bool Mirror(qint32 index, const std::function<void(TForm170&)>& during) {
    return Open<TForm170>(PlaneMap::LineReflection, index, during);
  }
  static bool Stretch(qint32 index, const std::function<void(TForm171&)>& during) {
    return Open<TForm171>(PlaneMap::Stretching, index, during);
  }
};

TEST_F(MirrorWindowsTest, LineReflectionShowsTwoPointsAndWalksTheirFieldsInItsOrder) {
  const qint32 c = AddCircle(3, 4, 1);
  Mirror(c, [](TForm170& form) {
    EXPECT_EQ(form.windowTitle(), "Line reflection");
    EXPECT_EQ(form.GroupBox1->title(), "Line reflection");
    EXPECT_EQ(form.Label3->text(), "Points on line:");
    EXPECT_EQ(form.Label4->text(), "P1");
    EXPECT_EQ(form.Label6->text(), "P2");
    // isHidden() tells whether the control itself was hidden, whatever the state of its parents.
    // The captions are set all the same, as the checks below show.
    for (QWidget* hidden : std::initializer_list<QWidget*>{form.Chb_GerPkt, form.Lbl_Text1, form.Ed_Text1,
                                                            form.Lbl_Text2, form.Ed_Text2})
      EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_EQ(form.Chb_GerPkt->text(), "Mark points");
    EXPECT_EQ(form.Lbl_Text1->text(), "Text P1:");
    EXPECT_EQ(form.Lbl_Text2->text(), "Text P2:");
    const TransformationWindowRow& row = form.WindowRow();
    EXPECT_EQ(row.helpContext, 1078);
    EXPECT_EQ((std::array<int, 4>{row.d1, row.d2, row.d3, row.d4}), (std::array<int, 4>{55, 50, 10, 10}));
    EXPECT_EQ(form.focusWidget(), form.Ed_A);
    // Ed_A and Ed_B hold x and y of P1, Ed_C and Ed_D those of P2. Enter therefore visits both x
    // values, then both y values, and wraps round to Ed_A. The key goes to whichever field has the
    // focus, so each step starts where the last one ended.
    for (MaskEdit* next : {form.Ed_C, form.Ed_B, form.Ed_D, form.Ed_A}) {
      QTest::keyClick(form.focusWidget(), Qt::Key_Return);
      EXPECT_EQ(form.focusWidget(), next) << next->objectName().toStdString();
    }
    form.Ed_B->setFocus();
    QTest::keyClick(&form, Qt::Key_Tab);
    EXPECT_EQ(form.focusWidget(), form.Ed_D);
  });
}

TEST_F(MirrorWindowsTest, EqualPointsGiveNoLineAndChangeNothing) {
  const qint32 c = AddCircle(3, 4, 1);
  // A copy, not a reference, since the comparison after the click needs the old values.
  const ObjectRecord before = Objects(Kind::KRE)[size_t(c)];
  MessageRecorder messages;
  // P1 and P2 are both (1, 2), which fixes no direction for a line. The window stays open with one
  // message, and neither the circle nor TransformationDone changes.
  const bool open = Mirror(c, [](TForm170& form) {
    TypeInto(&form, "Ed_A", "1");
    TypeInto(&form, "Ed_B", "2");
    TypeInto(&form, "Ed_C", "1");
    TypeInto(&form, "Ed_D", "2");
    ClickThroughWindow(form.Btn_Ok);
  });
  EXPECT_TRUE(open);
  EXPECT_EQ(messages.Indices(), QList<int>{174});
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains("straight line"));
  EXPECT_EQ(Objects(Kind::KRE)[size_t(c)], before);
  EXPECT_EQ(TransformationDone, 0);
}

TEST_F(MirrorWindowsTest, LineReflectionStoresThePointsAsTypedAndMirrorsTheCircle) {
  const qint32 c = AddCircle(3, 4, 1);
  MessageRecorder messages;
  // The points (1, 2) and (1, 5) give the vertical line x = 1. The centre (3, 4) goes to x = 2 * 1
  // - 3 = -1 and keeps y = 4. With the box checked the result is a new record at index 1, while
  // the source at index 0 keeps x = 3.
  const bool open = Mirror(c, [](TForm170& form) {
    TypeInto(&form, "Ed_A", "1");
    TypeInto(&form, "Ed_B", "2");
    TypeInto(&form, "Ed_C", "1");
    TypeInto(&form, "Ed_D", "5");
    form.Chb_Objekt_Neu->setChecked(true);
    ClickThroughWindow(form.Btn_Ok);
  });
  EXPECT_FALSE(open);
  EXPECT_TRUE(messages.Texts().isEmpty());
  ASSERT_EQ(High(Kind::KRE), 1);
  const ObjectRecord& r = Objects(Kind::KRE)[1];
  EXPECT_EQ(r.Get(TKreis::CentreX), -1);
  EXPECT_EQ(r.Get(TKreis::CentreY), 4);
  // Kind 4 marks a reflection, as 5 marks a stretching further down. The copy also records its
  // source and the two points exactly as entered.
  EXPECT_EQ(r.Get(TKreis::Relation.RelationKind), 4);
  EXPECT_EQ(r.Get(TKreis::Relation.SourceIndex), c);
  EXPECT_EQ((std::array<double, 4>{r.Get(TKreis::ReferencePoints.MirrorX1), r.Get(TKreis::ReferencePoints.MirrorY1),
                                   r.Get(TKreis::ReferencePoints.MirrorX2), r.Get(TKreis::ReferencePoints.MirrorY2)}),
            (std::array<double, 4>{1, 2, 1, 5}));
  EXPECT_EQ(Objects(Kind::KRE)[size_t(c)].Get(TKreis::CentreX), 3);
}

TEST_F(MirrorWindowsTest, StretchingTakesTheFactorFirstAndRefusesZero) {
  const qint32 c = AddCircle(3, 4, 1);
  // This first opening only looks at captions and focus and never presses OK.
  Stretch(c, [](TForm171& form) {
    EXPECT_EQ(form.windowTitle(), "Stretching");
    EXPECT_EQ(form.Label3->text(), "Stretch at point P");
    EXPECT_EQ(form.Label5->text(), "Stretch factor:");
    EXPECT_TRUE(form.Chb_StreckPkt->isHidden());
    EXPECT_EQ(form.Chb_StreckPkt->text(), "Mark stretching point");
    EXPECT_TRUE(form.Ed_Text->isHidden());
    const TransformationWindowRow& row = form.WindowRow();
    EXPECT_EQ(row.helpContext, 1079);
    EXPECT_EQ((std::array<int, 4>{row.d1, row.d2, row.d3, row.d4}), (std::array<int, 4>{25, 55, 10, 13}));
    EXPECT_EQ(form.focusWidget(), form.Ed_C);
    QTest::keyClick(form.Ed_C, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.Ed_A);
    QTest::keyClick(form.Ed_A, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.Ed_B);
  });
  const ObjectRecord before = Objects(Kind::KRE)[size_t(c)];
  MessageRecorder messages;
  // A factor of 0 would shrink every figure to the point P, so OK reports message 176 and leaves
  // the window open.
  EXPECT_TRUE(Stretch(c, [](TForm171& form) {
    TypeInto(&form, "Ed_C", "0");
    ClickThroughWindow(form.Btn_Ok);
  }));
  EXPECT_EQ(messages.Indices(), QList<int>{176});
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_EQ(messages.Texts()[0].trimmed(), "With these input values no stretching factor is defined !");
  EXPECT_EQ(Objects(Kind::KRE)[size_t(c)], before);
  EXPECT_EQ(TransformationDone, 0);
}

TEST_F(MirrorWindowsTest, StretchingMapsInPlaceOrMakesACopy) {
  // A centre C goes to P + k * (C - P), and the radius is multiplied by k. For k = -2 and P = (0,
  // 0), the circle (1, 1) with radius 1 gets centre (-2, -2) and radius -2: the sign is kept. For
  // k = 3 and P = (1, 1) the centre is the fixed point, so only the radius grows, to 3.
  const struct {
    const char *k, *px, *py;
    bool keep;
    double cx, cy, radius;
  } cases[] = {{"1", "0", "0", true, 1, 1, 1}, {"-2", "0", "0", false, -2, -2, -2}, {"3", "1", "1", false, 1, 1, 3}};
  for (const auto& c : cases) {
    const qint32 n = AddCircle(1, 1, 1);
    const bool open = Stretch(n, [&](TForm171& form) {
      TypeInto(&form, "Ed_C", c.k);
      TypeInto(&form, "Ed_A", c.px);
      TypeInto(&form, "Ed_B", c.py);
      form.Chb_Objekt_Neu->setChecked(c.keep);
      ClickThroughWindow(form.Btn_Ok);
    });
    EXPECT_FALSE(open) << c.k;
    // A copy is the last record of its kind; without one the result replaces the circle at n.
    const ObjectRecord& r = Objects(Kind::KRE)[size_t(c.keep ? High(Kind::KRE) : n)];
    if (c.keep) {
      EXPECT_EQ(High(Kind::KRE), n + 1);
    }
    EXPECT_EQ(r.Get(TKreis::CentreX), c.cx) << c.k;
    EXPECT_EQ(r.Get(TKreis::CentreY), c.cy) << c.k;
    EXPECT_EQ(r.Get(TKreis::Radius), c.radius) << c.k;
    EXPECT_EQ(r.Get(TKreis::Relation.RelationKind), 5);
    EXPECT_EQ(r.DoubleAt(FindField(r.Type(), "StretchFactor")->offset), QString(c.k).toDouble());
    // r refers into the object list, so the reset has to come after the last check on it.
    ResetObjectState();
  }
}

TEST_F(MirrorWindowsTest, HelpOpensEachPage) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(QStringLiteral(KV_OBJECTS2D_FIXTURES "/../../../data/Help"));
  const qint32 c = AddCircle(3, 4, 1);
  // The help entry is triggered while the form is open, and the page must match the helpContext of
  // that form's window row.
  Mirror(c, [](TForm170& form) { form.Hilfe1->trigger(); });
  ASSERT_NE(HelpWindow(), nullptr);
  EXPECT_EQ(HelpWindow()->CurrentContext(), 1078);
  // Removing the first help window makes sure that context 1079 below comes from the second call.
  delete HelpWindow();
  Stretch(c, [](TForm171& form) { form.Hilfe1->trigger(); });
  ASSERT_NE(HelpWindow(), nullptr);
  EXPECT_EQ(HelpWindow()->CurrentContext(), 1079);
  delete HelpWindow();
  SetHelpFolder(oldFolder);
}

}  // namespace
}  // namespace kv
