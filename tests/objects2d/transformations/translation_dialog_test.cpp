// The window "Translation" with its frame: the layout for the source and the way it was opened, the
// style controls, the number fields, and OK with its checks, driven as a user would.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include "core/decimal_separator.h"
#include "core/messages.h"
#include "graph2d/graph_state.h"
#include "graph2d/scaling_dialog.h"
#include "objects2d/model/object_geometry.h"
#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_state.h"
#include "objects2d/operations/block_operations_window.h"
#include "objects2d/operations/transformation_windows.h"
#include "objects2d/transformations/translation_dialog.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "platform/printer.h"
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

class TranslationWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InstallObjectKinds();
    RegisterTranslationWindow();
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
  // Opens the window for the objects as "Operations with objects" does; `during` acts on it. Returns
  // whether the window was still open when `during` returned.
  static bool Open(std::initializer_list<std::pair<Kind, qint32>> objects, const std::function<void(TForm166&)>& during) {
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
      auto* form = qobject_cast<TForm166*>(w);
      if (!form) return;
      during(*form);
      open = Form166 && Form166->isVisible();
    });
    EXPECT_TRUE(OpenTransformationWindow(PlaneMap::Translation));
    EXPECT_EQ(Form166.data(), nullptr);
    SelectedKinds.clear();
    SelectedIndices.clear();
    return open;
  }
  static void Ok(TForm166& form) { ClickThroughWindow(form.Btn_Ok); }
};

void UnfilledCircle(ObjectRecord& r) {
  StoreCircleFigure(r, {1, 1, 2});
  r.Set(TKreis::BrushColor, qint32(0x00FF00));
}

TEST_F(TranslationWindowTest, UnfilledCircleShowsTheFillRowOnItemZeroAndBlue) {
  const qint32 c = Add(Kind::KRE, UnfilledCircle);
  Open({{Kind::KRE, c}}, [](TForm166& form) {
    EXPECT_EQ(form.windowTitle(), "Translation");
    EXPECT_EQ(form.GroupBox1->title(), "Translation");
    EXPECT_FALSE(form.CbBoxBer->isHidden());
    EXPECT_FALSE(form.Chb_Fuell->isHidden());
    EXPECT_FALSE(form.Chb_Fuell->isChecked());
    EXPECT_EQ(form.CbBoxBer->currentIndex(), 0);
    EXPECT_EQ(form.Pan_ColFuell->Colour(), clBlue);
    EXPECT_EQ(form.Style().brushStyle, 0);
    EXPECT_EQ(form.Style().brushColour, clBlue);
    EXPECT_FALSE(form.GroupBox3->isHidden());
    EXPECT_EQ(form.Chb_Objekt_Neu->text(), "Keep original object");
  });
}

TEST_F(TranslationWindowTest, FilledTriangleShowsItsBrush) {
  const qint32 t = Add(Kind::DRE, [](ObjectRecord& r) {
    ApplyTriangle(r, {0, 0, 4, 0, 0, 3});
    r.Set(TDreieck::Filled, quint8(1));
    r.Set(TDreieck::BrushStyle, quint8(5));
    r.Set(TDreieck::BrushColor, qint32(0x00AABB));
  });
  Open({{Kind::DRE, t}}, [](TForm166& form) {
    EXPECT_TRUE(form.Chb_Fuell->isChecked());
    EXPECT_EQ(form.CbBoxBer->currentIndex(), 3);
    EXPECT_EQ(form.Pan_ColFuell->Colour(), 0x00AABB);
    EXPECT_EQ(form.Style().brushStyle, 5);
  });
}

TEST_F(TranslationWindowTest, FilledSourcesShowTheItemOfTheirBrushStyle) {
  const struct {
    quint8 brushStyle;
    int item;
    quint8 newStyle;
  } cases[] = {{0, 0, 0}, {2, 1, 2}, {3, 2, 3}, {5, 3, 5}, {4, 4, 4}, {6, 5, 6}, {7, 6, 7}, {1, 0, 0}, {9, 0, 0}};
  for (const auto& c : cases) {
    const qint32 n = Add(Kind::KRE, [&](ObjectRecord& r) {
      UnfilledCircle(r);
      r.Set(TKreis::Filled, quint8(1));
      r.Set(TKreis::BrushStyle, c.brushStyle);
    });
    Open({{Kind::KRE, n}}, [&](TForm166& form) {
      EXPECT_EQ(form.CbBoxBer->currentIndex(), c.item) << int(c.brushStyle);
      EXPECT_EQ(form.Style().brushStyle, c.newStyle) << int(c.brushStyle);
      EXPECT_EQ(form.Pan_ColFuell->Colour(), 0x00FF00);
    });
  }
}

TEST_F(TranslationWindowTest, ThickLineShowsItemFourAndAnotherItemCountsOnceChosen) {
  const qint32 g = Add(Kind::GSE, [](ObjectRecord& r) { r.Set(TGerade::PenWidth, quint8(2)); });
  Open({{Kind::GSE, g}}, [](TForm166& form) {
    EXPECT_EQ(form.Combo1->currentIndex(), 4);
    EXPECT_EQ(form.Style().penStyle, 0);
    EXPECT_EQ(form.Style().penWidth, 2);
    EXPECT_TRUE(form.Chb_Fuell->isHidden());
    form.Combo1->setCurrentIndex(1);
    EXPECT_EQ(form.Style().penStyle, 1);
    EXPECT_EQ(form.Style().penWidth, 1);
  });
}

TEST_F(TranslationWindowTest, PointAndTextShowWhatTheyCarry) {
  const qint32 p = Add(Kind::PKT, [](ObjectRecord& r) { r.Set(TPunkt::BrushColor, qint32(0x112233)); });
  Open({{Kind::PKT, p}}, [](TForm166& form) {
    EXPECT_TRUE(form.Combo1->isHidden());
    EXPECT_EQ(form.Lbl_Art->text(), "Line color:");
    EXPECT_EQ(form.Pan_ColFuell->Colour(), 0x112233);
    EXPECT_FALSE(form.Chb_Fuell->isChecked());
  });
  const qint32 t = Add(Kind::TEE, [](ObjectRecord& r) { r.SetText(TTextLine::FontName, "Courier"); });
  Open({{Kind::TEE, t}}, [](TForm166& form) {
    EXPECT_TRUE(form.Combo1->isHidden());
    EXPECT_TRUE(form.Pan_Col->isHidden());
    EXPECT_EQ(form.Style().fontName, "Courier");
  });
}

TEST_F(TranslationWindowTest, GroupsFollowAuxLinesSeveralObjectsAndTheBlocksWindow) {
  const qint32 a = Add(Kind::KRE, UnfilledCircle);
  const qint32 b = Add(Kind::KRE, UnfilledCircle);
  int alone = 0;
  Open({{Kind::KRE, a}}, [&](TForm166& form) { alone = form.sizeHint().height(); });
  Open({{Kind::KRE, a}, {Kind::KRE, b}}, [&](TForm166& form) {
    EXPECT_TRUE(form.GroupBox3->isHidden());
    EXPECT_FALSE(form.GroupBox2->isHidden());
    EXPECT_EQ(form.Chb_Objekt_Neu->text(), "Keep original objects");
    EXPECT_LT(form.sizeHint().height(), alone);
  });
  AuxLinesVisible = 1;
  Open({{Kind::KRE, a}}, [&](TForm166& form) {
    EXPECT_TRUE(form.GroupBox2->isHidden());
    EXPECT_TRUE(form.Chb_Objekt_Neu->isChecked());
    EXPECT_LT(form.sizeHint().height(), alone);
  });
  AuxLinesVisible = 0;
  Form219 = new TForm219;
  Open({{Kind::KRE, a}}, [&](TForm166& form) {
    EXPECT_TRUE(form.GroupBox2->isHidden());
    EXPECT_TRUE(form.GroupBox3->isHidden());
    EXPECT_FALSE(form.Chb_Objekt_Neu->isChecked());
  });
  delete Form219.data();
}

TEST_F(TranslationWindowTest, HorizontalAndVerticalObjectsOfferOneShift) {
  for (Kind kind : {Kind::GHE, Kind::BHO, Kind::GVE, Kind::BVE}) {
    const qint32 n = Add(kind);
    const bool horizontal = kind == Kind::GHE || kind == Kind::BHO;
    Open({{kind, n}}, [&](TForm166& form) {
      EXPECT_EQ(form.Ed_A->isHidden(), horizontal);
      EXPECT_EQ(form.Lbl_X->isHidden(), horizontal);
      EXPECT_EQ(form.Ed_B->isHidden(), !horizontal);
      EXPECT_EQ(form.Lbl_DeltaY->isHidden(), !horizontal);
    });
  }
}

TEST_F(TranslationWindowTest, FieldsStartAtZeroAndEnterInTheLastGoesBackToTheFirst) {
  const qint32 c = Add(Kind::KRE, UnfilledCircle);
  Open({{Kind::KRE, c}}, [](TForm166& form) {
    QString mask = "#99999,999;1; ";
    if (!DecimalComma) mask.replace(u',', u'.');
    EXPECT_EQ(form.Ed_A->EditMask(), mask);
    EXPECT_EQ(FieldText(&form, "Ed_A"), QString("0") + QChar::fromLatin1(DecimalSeparator()) + "000");
    form.Ed_B->setFocus();
    QTest::keyClick(form.Ed_B, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.Ed_A);
    QTest::keyClick(form.Ed_A, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.Ed_B);
  });
}

TEST_F(TranslationWindowTest, AClickSelectsTheFieldSoTypingReplacesIt) {
  // As the user does it: a click through the window system, then the digits, with no other selection.
  const qint32 c = Add(Kind::KRE, UnfilledCircle);
  Open({{Kind::KRE, c}}, [](TForm166& form) {
    for (MaskEdit* field : {form.Ed_A, form.Ed_B}) {
      ClickThroughWindow(field, QPoint(field->width() - 4, field->height() / 2));
      EXPECT_EQ(field->selectedText(), field->text());
      QTest::keyClicks(field, QStringLiteral("7"));
    }
    form.Ed_A->setFocus();
    EXPECT_EQ(FieldText(&form, "Ed_A"), QString("7") + QChar::fromLatin1(DecimalSeparator()) + "000");
    EXPECT_EQ(FieldText(&form, "Ed_B"), QString("7") + QChar::fromLatin1(DecimalSeparator()) + "000");
  });
}

TEST_F(TranslationWindowTest, ZeroVectorIsRefusedAndTheWindowStaysOpen) {
  const qint32 c = Add(Kind::KRE, UnfilledCircle);
  const ObjectRecord before = Objects(Kind::KRE)[size_t(c)];
  MessageRecorder messages;
  const bool open = Open({{Kind::KRE, c}}, [](TForm166& form) { Ok(form); });
  EXPECT_TRUE(open);
  EXPECT_EQ(messages.Indices(), QList<int>{176});
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_EQ(messages.Texts()[0].trimmed(), "With these input values no translation is defined !");
  EXPECT_EQ(TransformationDone, 0);
  EXPECT_EQ(Objects(Kind::KRE)[size_t(c)], before);
}

TEST_F(TranslationWindowTest, AFieldThatIsNoNumberChangesNothing) {
  const qint32 c = Add(Kind::KRE, UnfilledCircle);
  const ObjectRecord before = Objects(Kind::KRE)[size_t(c)];
  MessageRecorder messages;
  const bool open = Open({{Kind::KRE, c}}, [](TForm166& form) {
    TypeInto(&form, "Ed_B", "2");
    testing_support::ActivateWindow(&form);
    testing_support::TypeIntoField(form.Ed_A, "-", form.Btn_Ok);
  });
  EXPECT_TRUE(open);
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains("is not a valid floating point value"));
  EXPECT_EQ(TransformationDone, 0);
  EXPECT_EQ(Objects(Kind::KRE)[size_t(c)], before);
  EXPECT_EQ(High(Kind::KRE), 0);
}

TEST_F(TranslationWindowTest, OkMovesTheObjectOrAKeptCopy) {
  const qint32 c = Add(Kind::KRE, UnfilledCircle);
  const bool open = Open({{Kind::KRE, c}}, [](TForm166& form) {
    TypeInto(&form, "Ed_A", "2");
    TypeInto(&form, "Ed_B", "-1.5");
    Ok(form);
  });
  EXPECT_FALSE(open);
  EXPECT_EQ(TransformationDone, 1);
  EXPECT_EQ(Objects(Kind::KRE)[size_t(c)].Get(TKreis::CentreX), 3);
  EXPECT_EQ(Objects(Kind::KRE)[size_t(c)].Get(TKreis::CentreY), -0.5);
  EXPECT_EQ(Objects(Kind::KRE)[size_t(c)].Get(TKreis::Relation.RelationKind), 1);
  Open({{Kind::KRE, c}}, [](TForm166& form) {
    TypeInto(&form, "Ed_A", "1");
    form.Chb_Objekt_Neu->setChecked(true);
    Ok(form);
  });
  ASSERT_EQ(High(Kind::KRE), 1);
  EXPECT_EQ(ObjectList.last(), "KRE-1");
  EXPECT_EQ(Objects(Kind::KRE)[1].Get(TKreis::CentreX), 4);
  EXPECT_EQ(Objects(Kind::KRE)[1].Get(TKreis::PenColor), 0);
}

TEST_F(TranslationWindowTest, CancelAndEscapeChangeNothing) {
  const qint32 c = Add(Kind::KRE, UnfilledCircle);
  const ObjectRecord before = Objects(Kind::KRE)[size_t(c)];
  Open({{Kind::KRE, c}}, [](TForm166& form) {
    TypeInto(&form, "Ed_A", "2");
    ClickThroughWindow(form.Btn_Abbruch);
  });
  Open({{Kind::KRE, c}}, [](TForm166& form) {
    TypeInto(&form, "Ed_A", "2");
    QTest::keyClick(&form, Qt::Key_Escape);
  });
  EXPECT_EQ(Objects(Kind::KRE)[size_t(c)], before);
  EXPECT_EQ(TransformationDone, 0);
}

TEST_F(TranslationWindowTest, ColourDialogStartsOnTheColourLastChosenInTheWindow) {
  const qint32 c = Add(Kind::KRE, UnfilledCircle);
  QList<TColor> starts;
  QList<TColor> answers = {0x0000AA, 0x00BB00};
  const ObjectColourHook old = SetObjectColourHook([&](TColor start) -> std::optional<TColor> {
    starts << start;
    return answers.takeFirst();
  });
  Open({{Kind::KRE, c}}, [](TForm166& form) {
    ClickThroughWindow(form.SpeedButton2);
    ClickThroughWindow(form.Btn_Fuell);
    EXPECT_EQ(form.Pan_Col->Colour(), 0x0000AA);
    EXPECT_EQ(form.Style().penColour, 0x0000AA);
    EXPECT_EQ(form.Style().brushColour, 0x00BB00);
  });
  SetObjectColourHook(old);
  EXPECT_EQ(starts, (QList<TColor>{clBlack, 0x0000AA}));
}

TEST_F(TranslationWindowTest, PrintWindowPrintsTheWindow) {
  QTemporaryDir dir;
  const QString file = dir.filePath("translation.pdf");
  SharedPrinter().setOutputFileName(file);
  const qint32 c = Add(Kind::KRE, UnfilledCircle);
  const bool open = Open({{Kind::KRE, c}}, [](TForm166& form) { form.Fensterausdrucken1->trigger(); });
  SharedPrinter().setOutputFileName(QString());
  EXPECT_TRUE(open);
  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
}

// A frame whose map turns by 90 degrees: a horizontal line cannot follow it.
class QuarterTurnWindow : public TransformationWindow {
 public:
  QuarterTurnWindow() : TransformationWindow(kRow, nullptr) { NumberEdit("Ed_A"); }

 protected:
  std::optional<MapStep> ReadMapStep() override {
    MapStep step;
    step.map = PlaneMap::Rotation;
    step.affine = Rotation({0, 0}, 90);
    step.angle = 90;
    return step;
  }

 private:
  static constexpr TransformationWindowRow kRow{PlaneMap::Rotation, "TForm167", "Rotation around point", 1075,
                                                 "Ed_A", 25, 50, 5, 3};
};

TEST_F(TranslationWindowTest, ObjectsThatCannotFollowTheMapAreCountedInOneMessage) {
  const qint32 h = Add(Kind::GHE, [](ObjectRecord& r) { r.Set(TGerade::GripX, 2.0, 0); });
  const qint32 c = Add(Kind::KRE, UnfilledCircle);
  const ObjectRecord line = Objects(Kind::GHE)[size_t(h)];
  SelectedKinds = QStringList{"GHE", "KRE"};
  SelectedIndices = QStringList{QString::number(h), QString::number(c)};
  CurrentKind = "GHE";
  CurrentIndex = h;
  MessageRecorder messages;
  QuarterTurnWindow window;
  window.FormCreate();
  window.Btn_OkClick();
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].startsWith("1 of the chosen objects"));
  EXPECT_EQ(Objects(Kind::GHE)[size_t(h)], line);
  EXPECT_EQ(Objects(Kind::KRE)[size_t(c)].Get(TKreis::CentreX), -1);
  EXPECT_EQ(Objects(Kind::KRE)[size_t(c)].Get(TKreis::Relation.RelationKind), 2);
  EXPECT_EQ(TransformationDone, 1);
  SelectedKinds.clear();
  SelectedIndices.clear();
}

TEST_F(TranslationWindowTest, HelpOpensItsPage) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(QStringLiteral(KV_OBJECTS2D_FIXTURES "/../../../data/Help"));
  const qint32 c = Add(Kind::KRE, UnfilledCircle);
  Open({{Kind::KRE, c}}, [](TForm166& form) { form.Hilfe1->trigger(); });
  ASSERT_NE(HelpWindow(), nullptr);
  EXPECT_EQ(HelpWindow()->CurrentContext(), 1074);
  delete HelpWindow();
  SetHelpFolder(oldFolder);
}

}  // namespace
}  // namespace kv
