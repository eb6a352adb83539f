// The windows "Similarity transformation", "Shearing x-axis" and "Shearing y-axis": inputs, checks, OK
// with its relation, and help, driven as a user would.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "objects2d/model/object_geometry.h"
#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_snapshot.h"
#include "objects2d/model/object_state.h"
#include "objects2d/operations/transformation_windows.h"
#include "objects2d/transformations/shearing_x_dialog.h"
#include "objects2d/transformations/shearing_y_dialog.h"
#include "objects2d/transformations/similarity_dialog.h"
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
using testing_support::MessageRecorder;
using testing_support::ScopedModalHook;
using testing_support::TypeInto;

class SimilarityShearWindowsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InstallObjectKinds();
    RegisterSimilarityWindow();
    RegisterShearingXWindow();
    RegisterShearingYWindow();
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
  template <typename Form>
  static bool Open(PlaneMap map, std::initializer_list<std::pair<Kind, qint32>> objects,
                   const std::function<void(Form&)>& during) {
    SelectedKinds.clear();
    SelectedIndices.clear();
    for (const auto& [kind, index] : objects) {
      SelectedKinds << KindCode(kind);
      SelectedIndices << QString::number(index);
    }
    CurrentKind = SelectedKinds.isEmpty() ? QString() : SelectedKinds[0];
    CurrentIndex = SelectedIndices.isEmpty() ? 0 : SelectedIndices[0].toInt();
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
  static bool Similar(std::initializer_list<std::pair<Kind, qint32>> objects,
                      const std::function<void(TForm172&)>& during) {
    return Open<TForm172>(PlaneMap::Similarity, objects, during);
  }
};

void UnitCircleAt34(ObjectRecord& r) { StoreCircleFigure(r, {3, 4, 1}); }
void ArrowFrom11To32(ObjectRecord& r) {
  r.Set(TPfeil::GripX, 1.0, 0);
  r.Set(TPfeil::GripY, 1.0, 0);
  r.Set(TPfeil::GripX, 3.0, 1);
  r.Set(TPfeil::GripY, 2.0, 1);
}

TEST_F(SimilarityShearWindowsTest, SimilarityWindowShowsItsInputsInTheirOrder) {
  const qint32 c = Add(Kind::KRE, UnitCircleAt34);
  Similar({{Kind::KRE, c}}, [](TForm172& form) {
    EXPECT_EQ(form.windowTitle(), "Similarity transformation");
    EXPECT_EQ(form.GroupBox1->title(), "Similarity transformation");
    EXPECT_EQ(form.Label3->text(), "Rotation point P");
    EXPECT_EQ(form.Label8->text(), "Stretching factor:");
    EXPECT_TRUE(form.Chb_DrehStreckPkt->isHidden());
    EXPECT_EQ(form.Chb_DrehStreckPkt->text(), "Mark transformation point");
    const TransformationWindowRow& row = form.WindowRow();
    EXPECT_EQ(row.helpContext, 1076);
    EXPECT_EQ((std::array<int, 4>{row.d1, row.d2, row.d3, row.d4}), (std::array<int, 4>{25, 50, 5, 10}));
    EXPECT_EQ(form.focusWidget(), form.Ed_C);
    QTest::keyClick(form.Ed_C, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.Ed_A);
    QTest::keyClick(form.Ed_A, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.Ed_B);
    QTest::keyClick(form.Ed_B, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.Ed_D);
    QTest::keyClick(form.Ed_D, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.Ed_A);
  });
}

TEST_F(SimilarityShearWindowsTest, SimilarityRefusesAngleThenFactor) {
  const qint32 c = Add(Kind::KRE, UnitCircleAt34);
  const ObjectRecord before = Objects(Kind::KRE)[size_t(c)];
  const struct {
    const char* angle;
    const char* factor;
    const char* message;  // null: accepted
  } cases[] = {{"0", "0", "absolute rotation angle"},  {"360.001", "1", "absolute rotation angle"},
               {"-360.001", "1", "absolute rotation angle"}, {"90", "0", "real stretching factor"},
               {"90", "-0.000", "real stretching factor"}};
  for (const auto& t : cases) {
    MessageRecorder messages;
    const bool open = Similar({{Kind::KRE, c}}, [&](TForm172& form) {
      TypeInto(&form, "Ed_C", t.angle);
      TypeInto(&form, "Ed_D", t.factor);
      ClickThroughWindow(form.Btn_Ok);
    });
    EXPECT_TRUE(open) << t.angle;
    EXPECT_EQ(messages.Indices(), QList<int>{176}) << t.angle << " " << t.factor;
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts()[0].trimmed(), QStringLiteral("With these input values no %1 is defined !").arg(QString::fromLatin1(t.message)))
        << t.angle;
    EXPECT_EQ(TransformationDone, 0);
    EXPECT_EQ(Objects(Kind::KRE)[size_t(c)], before);
  }
  MessageRecorder messages;
  EXPECT_TRUE(Similar({{Kind::KRE, c}}, [](TForm172& form) {
    testing_support::ActivateWindow(&form);
    testing_support::TypeIntoField(form.Ed_D, "abc", form.Btn_Ok);  // the mask takes no letter
  }));
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].startsWith("'abc' does not fit ")) << messages.Texts()[0].toStdString();
  EXPECT_TRUE(messages.Texts()[0].endsWith(": it takes numbers only."));
}

TEST_F(SimilarityShearWindowsTest, SimilarityMapsAndRecordsTheRelation) {
  const struct {
    const char* angle;
    const char* factor;
    double similarityAngle, mapAngle, cx, cy;
  } cases[] = {{"90", "2", 90, 90, -5, 5}, {"360", "1", 360, 0, 3, 4}, {"-360", "-1", -360, -360, -1, -2}};
  for (const auto& t : cases) {
    const qint32 n = Add(Kind::KRE, UnitCircleAt34);
    const bool open = Similar({{Kind::KRE, n}}, [&](TForm172& form) {
      TypeInto(&form, "Ed_C", t.angle);
      TypeInto(&form, "Ed_A", "1");
      TypeInto(&form, "Ed_B", "1");
      TypeInto(&form, "Ed_D", t.factor);
      ClickThroughWindow(form.Btn_Ok);
    });
    EXPECT_FALSE(open) << t.angle;
    const ObjectRecord& r = Objects(Kind::KRE)[size_t(n)];
    EXPECT_NEAR(r.Get(TKreis::CentreX), t.cx, 1e-12) << t.angle;
    EXPECT_NEAR(r.Get(TKreis::CentreY), t.cy, 1e-12) << t.angle;
    EXPECT_EQ(r.Get(TKreis::Relation.RelationKind), 6);
    EXPECT_EQ(r.Get(TKreis::Relation.SourceIndex), n);
    EXPECT_EQ(r.Text(TKreis::OriginLetter), "DS");
    EXPECT_EQ(r.Get(TKreis::SimilarityAngle), t.similarityAngle);
    EXPECT_EQ(r.Get(TKreis::RotationAngle), t.mapAngle) << t.angle;
    EXPECT_EQ(r.Get(TKreis::StretchFactor), QString(t.factor).toDouble());
    EXPECT_EQ(r.Get(TKreis::SimilarityFactor), QString(t.factor).toDouble());
    EXPECT_EQ(r.Get(TKreis::ReferencePoints.SimilarityCentreX), 1);
  }
}

TEST_F(SimilarityShearWindowsTest, ACopyOfACircleThroughThreePointsMapsItsPoints) {
  const qint32 n = Add(Kind::KDP, [](ObjectRecord& r) {
    StoreCircleFigure(r, {0, 0, 1});
    const double xs[3] = {1, 0, -1}, ys[3] = {0, 1, 0};
    for (int k = 0; k < 3; ++k) {
      r.Set(TKreis::PointX, xs[k], k);
      r.Set(TKreis::PointY, ys[k], k);
    }
  });
  const ObjectRecord source = Objects(Kind::KDP)[size_t(n)];
  Similar({{Kind::KDP, n}}, [](TForm172& form) {
    TypeInto(&form, "Ed_C", "90");
    TypeInto(&form, "Ed_D", "2");
    form.Chb_Objekt_Neu->setChecked(true);
    ClickThroughWindow(form.Btn_Ok);
  });
  ASSERT_EQ(High(Kind::KDP), 1);
  EXPECT_EQ(Objects(Kind::KDP)[size_t(n)], source);
  const ObjectRecord& copy = Objects(Kind::KDP)[1];
  EXPECT_EQ(copy.Get(TKreis::PointX, 0), 0);
  EXPECT_EQ(copy.Get(TKreis::PointY, 0), 2);
  EXPECT_EQ(copy.Get(TKreis::PointX, 1), -2);
  EXPECT_EQ(copy.Get(TKreis::Radius), 2);
  EXPECT_EQ(copy.Get(TKreis::Relation.SourceIndex), n);
}

TEST_F(SimilarityShearWindowsTest, AnEmptySelectionChangesNothing) {
  const qint32 c = Add(Kind::KRE, UnitCircleAt34);
  const ObjectRecord before = Objects(Kind::KRE)[size_t(c)];
  SelectedKinds.clear();
  SelectedIndices.clear();
  CurrentKind = KindCode(Kind::KRE);
  CurrentIndex = c;
  ScopedModalHook hook([&](QWidget* w) {
    if (auto* form = qobject_cast<TForm172*>(w)) {
      TypeInto(form, "Ed_C", "45");
      TypeInto(form, "Ed_D", "2");
      ClickThroughWindow(form->Btn_Ok);
    }
  });
  ASSERT_TRUE(OpenTransformationWindow(PlaneMap::Similarity));
  EXPECT_EQ(TransformationDone, 1);
  EXPECT_EQ(Objects(Kind::KRE)[size_t(c)], before);
  EXPECT_EQ(High(Kind::KRE), 0);
}

TEST_F(SimilarityShearWindowsTest, ShearingWindowsReadTheirFactor) {
  const qint32 s = Add(Kind::STR, ArrowFrom11To32);
  Open<TForm173>(PlaneMap::ShearX, {{Kind::STR, s}}, [](TForm173& form) {
    EXPECT_EQ(form.windowTitle(), "Shearing x-axis");
    EXPECT_EQ(form.GroupBox1->title(), "Shearing x-axis");
    EXPECT_EQ(form.Label2->text(), "Factor:");
    EXPECT_EQ(form.WindowRow().helpContext, 1080);
    EXPECT_EQ(form.WindowRow().d4, 13);
    EXPECT_EQ(form.focusWidget(), form.Ed_A);
  });
  Open<TForm174>(PlaneMap::ShearY, {{Kind::STR, s}}, [](TForm174& form) {
    EXPECT_EQ(form.windowTitle(), "Shearing y-axis");
    EXPECT_EQ(form.Label2->text(), "Factor");
    EXPECT_EQ(form.WindowRow().helpContext, 1081);
    EXPECT_EQ(form.WindowRow().d4, 11);
    EXPECT_NE(form.findChild<QPushButton*>("bsSkinSpeedButton1"), nullptr);
    EXPECT_NE(form.findChild<QPushButton*>("bsSkinSpeedButton2"), nullptr);
  });
  const ObjectRecord before = Objects(Kind::STR)[size_t(s)];
  for (const char* zero : {"0", "-0.000"}) {
    MessageRecorder messages;
    EXPECT_TRUE(Open<TForm173>(PlaneMap::ShearX, {{Kind::STR, s}}, [&](TForm173& form) {
      TypeInto(&form, "Ed_A", zero);
      ClickThroughWindow(form.Btn_Ok);
    }));
    EXPECT_EQ(messages.Indices(), QList<int>{176});
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts()[0].trimmed(), "With these input values no real shearing factor is defined !");
    EXPECT_EQ(Objects(Kind::STR)[size_t(s)], before);
  }
}

TEST_F(SimilarityShearWindowsTest, ShearingACopyNamesItsSource) {
  for (qint32 k = 0; k < 4; ++k) Add(Kind::REC, [](ObjectRecord& r) { ApplyRectangle(r, {1, 1, 3, 2, 0}); });
  const ObjectRecord source = Objects(Kind::REC)[3];
  const bool open = Open<TForm173>(PlaneMap::ShearX, {{Kind::REC, 3}}, [](TForm173& form) {
    TypeInto(&form, "Ed_A", "1");
    form.Chb_Objekt_Neu->setChecked(true);
    ClickThroughWindow(form.Btn_Ok);
  });
  EXPECT_FALSE(open);
  ASSERT_EQ(High(Kind::REC), 4);
  EXPECT_EQ(ObjectList.last(), "REC-4");
  EXPECT_EQ(Objects(Kind::REC)[3], source);
  const ObjectRecord& image = Objects(Kind::REC)[4];
  EXPECT_EQ(image.Get(TRechteck::Relation.RelationKind), 7);
  EXPECT_EQ(image.Get(TRechteck::Relation.SourceIndex), 3);
  EXPECT_EQ(image.Text(TRechteck::OriginLetter), "SX");
  EXPECT_EQ(image.Get(TRechteck::ShearFactor), 1);
  EXPECT_EQ(image.Get(TRechteck::X1), 2);

  const qint32 s = Add(Kind::STR, ArrowFrom11To32);
  Open<TForm174>(PlaneMap::ShearY, {{Kind::STR, s}}, [](TForm174& form) {
    TypeInto(&form, "Ed_A", "2");
    ClickThroughWindow(form.Btn_Ok);
  });
  const ObjectRecord& arrow = Objects(Kind::STR)[size_t(s)];
  EXPECT_EQ(arrow.Get(TPfeil::Relation.RelationKind), 8);
  EXPECT_EQ(arrow.Get(TPfeil::ShearFactorY), 2);
  EXPECT_EQ(arrow.Get(TPfeil::ShearFactor), 0);
  EXPECT_EQ(arrow.Text(TPfeil::OriginLetter), "SY");
  EXPECT_EQ(arrow.Get(TPfeil::Y2), 8);
}

TEST_F(SimilarityShearWindowsTest, HelpOpensEachPage) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(QStringLiteral(KV_OBJECTS2D_FIXTURES "/../../../data/Help"));
  const qint32 s = Add(Kind::STR, ArrowFrom11To32);
  Similar({{Kind::STR, s}}, [](TForm172& form) { form.Hilfe1->trigger(); });
  ASSERT_NE(HelpWindow(), nullptr);
  EXPECT_EQ(HelpWindow()->CurrentContext(), 1076);
  delete HelpWindow();
  Open<TForm173>(PlaneMap::ShearX, {{Kind::STR, s}}, [](TForm173& form) { form.Hilfe1->trigger(); });
  ASSERT_NE(HelpWindow(), nullptr);
  EXPECT_EQ(HelpWindow()->CurrentContext(), 1080);
  delete HelpWindow();
  Open<TForm174>(PlaneMap::ShearY, {{Kind::STR, s}}, [](TForm174& form) { form.Hilfe1->trigger(); });
  ASSERT_NE(HelpWindow(), nullptr);
  EXPECT_EQ(HelpWindow()->CurrentContext(), 1081);
  delete HelpWindow();
  SetHelpFolder(oldFolder);
}

}  // namespace
}  // namespace kv
