// The windows "Point reflection" and "Rotation around point" on the transformation frame: their
// inputs, hidden mark controls, checks and OK, driven as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "core/decimal_separator.h"
#include "graph2d/graph_state.h"
#include "graph2d/scaling_dialog.h"
#include "objects2d/model/object_geometry.h"
#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_snapshot.h"
#include "objects2d/model/object_state.h"
#include "objects2d/operations/transformation_windows.h"
#include "objects2d/transformations/point_reflection_dialog.h"
#include "objects2d/transformations/rotation_dialog.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/object_dialog_driver.h"
#include "support/program_folder.h"
#include "support/system_click.h"
#include "support/type_into_field.h"
#include "support/type_number.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::FieldText;
using testing_support::MessageRecorder;
using testing_support::ScopedModalHook;
using testing_support::TypeInto;

class TurnWindowsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InstallObjectKinds();
    RegisterRotationWindow();
    RegisterPointReflectionWindow();
  }
  static qint32 Add(Kind kind, const std::function<void(ObjectRecord&)>& fill = {}) {
    const qint32 n = Store(kind).Append();
    ObjectRecord& r = Objects(kind)[size_t(n)];
    r.SetByteAt(r.Layout().isOriginal, 1);
    if (fill) fill(r);
    if (Capabilities(kind).syncGrips) Capabilities(kind).syncGrips(r);
    ObjectList << ObjectKey(kind, n);
    return n;
  }
  // Opens the window of `map` for the objects as "Operations with objects" does; `during` acts on it.
  // Returns whether the window was still open when `during` returned.
  template <typename Form>
  static bool Open(PlaneMap map, std::initializer_list<std::pair<Kind, qint32>> objects,
                   const std::function<void(Form&)>& during) {
    SelectedKinds.clear();
    SelectedIndices.clear();
    for (const auto& [kind, index] : objects) {
      SelectedKinds << KindCode(kind);
      SelectedIndices << QString::number(index);
    }
    CurrentKind = SelectedKinds[0];
    CurrentIndex = SelectedIndices[0].toInt();
    SetNewIndexFromKind(SelectedKinds);
    bool open = false;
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
  static bool Reflect(std::initializer_list<std::pair<Kind, qint32>> objects, const std::function<void(TForm169&)>& during) {
    return Open<TForm169>(PlaneMap::PointReflection, objects, during);
  }
  static bool Rotate(std::initializer_list<std::pair<Kind, qint32>> objects, const std::function<void(TForm167&)>& during) {
    return Open<TForm167>(PlaneMap::Rotation, objects, during);
  }
};

void Circle(ObjectRecord& r) { StoreCircleFigure(r, {3, 4, 1}); }

TEST_F(TurnWindowsTest, PointReflectionWindowShowsItsInputsAndKeepsItsMarkControlsHidden) {
  const qint32 c = Add(Kind::KRE, Circle);
  const qint32 g = Add(Kind::GSE, [](ObjectRecord& r) { StoreTwoPoints(r, {0, 0, 1, 1}); StoreTwoPointGrips(r); });
  const qint32 p = Add(Kind::PKT, [](ObjectRecord& r) { r.Set(TPunkt::BrushColor, qint32(0x445566)); });
  int circleHeight = 0;
  Reflect({{Kind::KRE, c}}, [&](TForm169& form) {
    EXPECT_EQ(form.windowTitle(), "Point reflection");
    EXPECT_EQ(form.GroupBox1->title(), "Point reflection");
    EXPECT_EQ(form.Label3->text(), "Reflection point P");
    EXPECT_EQ(form.Label4->text(), ";");
    EXPECT_EQ(FieldText(&form, "Ed_A"), QString("0") + QChar::fromLatin1(DecimalSeparator()) + "000");
    EXPECT_TRUE(form.Chb_SpiegelPkt->isHidden());
    EXPECT_EQ(form.Chb_SpiegelPkt->text(), "Mark reflection point");
    EXPECT_TRUE(form.Lbl_Text->isHidden());
    EXPECT_EQ(form.Lbl_Text->text(), "Text:");
    EXPECT_TRUE(form.Ed_Text->isHidden());
    EXPECT_FALSE(form.Chb_Objekt_Neu->isHidden());
    EXPECT_EQ(form.focusWidget(), form.Ed_A);
    const TransformationWindowRow& row = form.WindowRow();
    EXPECT_EQ(row.helpContext, 1077);
    EXPECT_EQ((std::array<int, 4>{row.d1, row.d2, row.d3, row.d4}), (std::array<int, 4>{25, 50, 10, 10}));
    circleHeight = form.sizeHint().height();
  });
  Reflect({{Kind::GSE, g}}, [&](TForm169& form) {
    EXPECT_TRUE(form.Chb_Fuell->isHidden());
    EXPECT_TRUE(form.CbBoxBer->isHidden());
    EXPECT_LT(form.sizeHint().height(), circleHeight);
  });
  Reflect({{Kind::PKT, p}}, [&](TForm169& form) {
    EXPECT_EQ(form.Lbl_Art->text(), "Line color:");
    EXPECT_TRUE(form.Combo1->isHidden());
    EXPECT_EQ(form.Pan_ColFuell->Colour(), 0x445566);
  });
}

TEST_F(TurnWindowsTest, EnterWalksThePointReflectionFieldsAndBack) {
  const qint32 c = Add(Kind::KRE, Circle);
  Reflect({{Kind::KRE, c}}, [](TForm169& form) {
    QTest::keyClick(form.Ed_A, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.Ed_B);
    QTest::keyClick(form.Ed_B, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.Ed_A);
  });
}

TEST_F(TurnWindowsTest, PointReflectionMapsInPlaceOrAsACopy) {
  const qint32 c = Add(Kind::KRE, Circle);
  const bool open = Reflect({{Kind::KRE, c}}, [](TForm169& form) {
    TypeInto(&form, "Ed_A", "1");
    TypeInto(&form, "Ed_B", "1");
    ClickThroughWindow(form.Btn_Ok);
  });
  EXPECT_FALSE(open);
  EXPECT_EQ(TransformationDone, 1);
  const ObjectRecord& r = Objects(Kind::KRE)[size_t(c)];
  EXPECT_EQ(r.Get(TKreis::CentreX), -1);
  EXPECT_EQ(r.Get(TKreis::CentreY), -2);
  EXPECT_EQ(r.Get(TKreis::Relation.RelationKind), 3);
  EXPECT_EQ(r.Get(TKreis::Relation.SourceIndex), c);
  EXPECT_EQ(r.Get(TKreis::ReferencePoints.ReflectionCentreX), 1);
  EXPECT_EQ(High(Kind::KRE), 0);

  // Left at (0; 0), P is the origin.
  Reflect({{Kind::KRE, c}}, [](TForm169& form) {
    form.Chb_Objekt_Neu->setChecked(true);
    ClickThroughWindow(form.Btn_Ok);
  });
  ASSERT_EQ(High(Kind::KRE), 1);
  EXPECT_EQ(ObjectList.last(), "KRE-1");
  EXPECT_EQ(Objects(Kind::KRE)[1].Get(TKreis::CentreX), 1);
  EXPECT_EQ(Objects(Kind::KRE)[1].Get(TKreis::CentreY), 2);
  EXPECT_EQ(Objects(Kind::KRE)[size_t(c)].Get(TKreis::CentreX), -1);
}

TEST_F(TurnWindowsTest, PointReflectionRefusesAFieldThatIsNoNumber) {
  const qint32 c = Add(Kind::KRE, Circle);
  const ObjectRecord before = Objects(Kind::KRE)[size_t(c)];
  MessageRecorder messages;
  const bool open = Reflect({{Kind::KRE, c}}, [](TForm169& form) {
    testing_support::ActivateWindow(&form);
    testing_support::TypeIntoField(form.Ed_B, "x", form.Btn_Ok);  // the mask takes no letter
  });
  EXPECT_TRUE(open);
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].startsWith("'x' does not fit ")) << messages.Texts()[0].toStdString();
  EXPECT_TRUE(messages.Texts()[0].endsWith(": it takes numbers only."));
  EXPECT_EQ(Objects(Kind::KRE)[size_t(c)], before);
  EXPECT_EQ(TransformationDone, 0);
}

TEST_F(TurnWindowsTest, RotationWindowTakesTheAngleFirst) {
  const qint32 c = Add(Kind::KRE, Circle);
  Rotate({{Kind::KRE, c}}, [](TForm167& form) {
    EXPECT_EQ(form.windowTitle(), "Rotation around point");
    EXPECT_EQ(form.Label3->text(), "Rotation point P");
    EXPECT_EQ(form.Label5->text(), "Rotation angle");
    EXPECT_EQ(form.Label6->text(), QStringLiteral("\u03B1"));
    // "Rotation angle α:" reads as one caption: a blank before the letter, the colon right after it.
    EXPECT_EQ(form.Label7->text(), ":");
    EXPECT_EQ(form.Label7->x(), form.Label6->geometry().right() + 1);
    EXPECT_EQ(form.Label6->x() - form.Label5->geometry().right() - 1,
              form.Label5->fontMetrics().horizontalAdvance(u' '));
    EXPECT_EQ(form.Label5->width(), form.Label5->sizeHint().width());
    EXPECT_TRUE(form.Chb_Drehpkt->isHidden());
    EXPECT_EQ(form.Chb_Drehpkt->text(), "Mark rotation point");
    EXPECT_TRUE(form.Ed_Text->isHidden());
    EXPECT_EQ(form.WindowRow().helpContext, 1075);
    EXPECT_EQ(form.focusWidget(), form.Ed_C);
    QTest::keyClick(form.Ed_C, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.Ed_A);
    QTest::keyClick(form.Ed_A, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.Ed_B);
    form.Ed_B->setFocus();
    QTest::keyClick(&form, Qt::Key_Tab);
    EXPECT_NE(form.focusWidget(), form.Ed_B);
  });
}

TEST_F(TurnWindowsTest, RotationRefusesNoTurnAndMoreThanAFullTurn) {
  const qint32 c = Add(Kind::KRE, Circle);
  const ObjectRecord before = Objects(Kind::KRE)[size_t(c)];
  for (const char* angle : {"0", "360.001", "400"}) {
    MessageRecorder messages;
    const bool open = Rotate({{Kind::KRE, c}}, [&](TForm167& form) {
      TypeInto(&form, "Ed_C", angle);
      ClickThroughWindow(form.Btn_Ok);
    });
    EXPECT_TRUE(open) << angle;
    EXPECT_EQ(messages.Indices(), QList<int>{176}) << angle;
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts()[0].trimmed(), "With these input values no absolute rotation angle is defined !");
    EXPECT_EQ(TransformationDone, 0);
    EXPECT_EQ(Objects(Kind::KRE)[size_t(c)], before);
  }
  MessageRecorder messages;
  EXPECT_TRUE(Rotate({{Kind::KRE, c}}, [](TForm167& form) {
    testing_support::ActivateWindow(&form);
    testing_support::TypeIntoField(form.Ed_C, "x", form.Btn_Ok);  // the mask takes no letter
  }));
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].startsWith("'x' does not fit ")) << messages.Texts()[0].toStdString();
  EXPECT_TRUE(messages.Texts()[0].endsWith(": it takes numbers only."));
  EXPECT_EQ(Objects(Kind::KRE)[size_t(c)], before);
}

TEST_F(TurnWindowsTest, RotationStoresTheAngleAndTurnsTheObject) {
  const struct {
    const char* angle;
    double stored, cx, cy;
  } cases[] = {{"90", 90, -2, 3}, {"-90", -90, 4, -1}, {"360", 0, 3, 4}, {"-450", -450, 4, -1}};
  for (const auto& c : cases) {
    const qint32 n = Add(Kind::KRE, Circle);
    const bool open = Rotate({{Kind::KRE, n}}, [&](TForm167& form) {
      TypeInto(&form, "Ed_C", c.angle);
      TypeInto(&form, "Ed_A", "1");
      TypeInto(&form, "Ed_B", "1");
      ClickThroughWindow(form.Btn_Ok);
    });
    EXPECT_FALSE(open) << c.angle;
    const ObjectRecord& r = Objects(Kind::KRE)[size_t(n)];
    EXPECT_NEAR(r.Get(TKreis::CentreX), c.cx, 1e-12) << c.angle;
    EXPECT_NEAR(r.Get(TKreis::CentreY), c.cy, 1e-12) << c.angle;
    EXPECT_EQ(r.Get(TKreis::RotationAngle), c.stored) << c.angle;
    EXPECT_EQ(r.Get(TKreis::Relation.RelationKind), 2);
    EXPECT_EQ(r.Get(TKreis::ReferencePoints.RotationCentreX), 1);
  }
}

// The dialog's message stands over the dialog, also while its help window, opened with F1, is active.
TEST_F(TurnWindowsTest, TheRotationMessageStandsOverTheDialogWhileItsHelpIsActive) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(QStringLiteral(KV_OBJECTS2D_FIXTURES "/../../../data/Help"));
  const qint32 c = Add(Kind::KRE, Circle);
  MessageRecorder messages;
  Rotate({{Kind::KRE, c}}, [&](TForm167& form) {
    TypeInto(&form, "Ed_C", "0");
    QTest::keyClick(form.windowHandle(), Qt::Key_F1);
    ASSERT_NE(HelpWindow(), nullptr);
    QApplication::setActiveWindow(HelpWindow());
    ASSERT_EQ(QApplication::activeWindow(), HelpWindow());
    ClickThroughWindow(form.Btn_Ok);
    ASSERT_EQ(messages.Indices(), QList<int>{176});
    EXPECT_EQ(messages.Parents(), QList<QWidget*>{&form});
  });
  delete HelpWindow();
  SetHelpFolder(oldFolder);
}

TEST_F(TurnWindowsTest, HelpOpensEachPage) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(QStringLiteral(KV_OBJECTS2D_FIXTURES "/../../../data/Help"));
  const qint32 c = Add(Kind::KRE, Circle);
  Reflect({{Kind::KRE, c}}, [](TForm169& form) { form.Hilfe1->trigger(); });
  ASSERT_NE(HelpWindow(), nullptr);
  EXPECT_EQ(HelpWindow()->CurrentContext(), 1077);
  delete HelpWindow();
  Rotate({{Kind::KRE, c}}, [](TForm167& form) { form.Hilfe1->trigger(); });
  ASSERT_NE(HelpWindow(), nullptr);
  EXPECT_EQ(HelpWindow()->CurrentContext(), 1075);
  delete HelpWindow();
  SetHelpFolder(oldFolder);
}

}  // namespace
}  // namespace kv
