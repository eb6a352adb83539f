#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolButton>

#include "objects3d/dialogs/object_dialogs3d.h"
#include "objects3d/dialogs/object_list_window.h"
#include "objects3d/object_editor_fixture.h"
#include "platform/help_viewer.h"
#include "support/accelerator.h"
#include "support/message_recorder.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::MessageRecorder;

class ObjectDialogs3DTest : public testing_support::ObjectEditorTest {
 protected:
  static QString Label(QWidget* d, const char* name) { return d->findChild<QLabel*>(QLatin1String(name))->text(); }
  static QList<QString> Labels(QWidget* d) { return {Label(d, "Lbl_Anz"), Label(d, "Lbl_Nr"), Label(d, "Lbl_Ges")}; }
  static quint8 Pen(Kind3D kind, int index, bool width) {
    const quint32 tail = Layout3D(StoreOf(kind).type).tail;
    return ReadField(Record(kind, index), width ? PenWidthField(tail) : PenStyleField(tail));
  }
};

TEST_F(ObjectDialogs3DTest, ANewEllipseTakesTheNextNumberOfItsKind) {
  Run([&](TForm186& p) {
    for (Kind3D k : {Kind3D::ELL, Kind3D::KUG, Kind3D::ELL, Kind3D::ELL, Kind3D::KUG}) CreateObject3D(k);
    EXPECT_FALSE(p.Btn_Aendern->isEnabled());
    ObjectDialog3D* d = Open(p.BitBtn2);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), "Ellipse");
    EXPECT_EQ(d->parentWidget(), Form42.data());
    EXPECT_FALSE(d->isModal());
    EXPECT_EQ(Labels(d), (QList<QString>{"3", "ELL-3", "5"}));
    // The palette opens nothing else while a dialog is open.
    ClickThroughWindow(p.BitBtn4);
    EXPECT_EQ(OpenDialog3D(), d);
    Type(d, "Ed_X", "1.5");
    Type(d, "Ed_A", "5");
    Type(d, "Ed_B", "3");
    Type(d, "Ed_Gamma", "-45");
    const size_t segments = SolidSegs.size();
    Click(d, "Btn_Ok");
    Settle();
    EXPECT_FALSE(OpenDialog3D());
    EXPECT_EQ(ObjectOrder.last(), "ELL-3");
    EXPECT_EQ(ObjectOrder.size(), 6);
    EXPECT_EQ(EllipseObjects().last, 3);
    EXPECT_EQ(EllipseObjects().Length(), 5);
    EXPECT_EQ(Value(Kind3D::ELL, 3, "X"), 1.5);
    EXPECT_EQ(Value(Kind3D::ELL, 3, "A"), 5);
    EXPECT_EQ(Value(Kind3D::ELL, 3, "Gamma"), -45);
    EXPECT_EQ(ReadField(Record(Kind3D::ELL, 3), TEllipse3D::Colour), 16777215);
    EXPECT_GT(SolidSegs.size(), segments);
    EXPECT_TRUE(p.Btn_Aendern->isEnabled());
    EXPECT_TRUE(p.Btn_Loeschen->isEnabled());
    EXPECT_TRUE(p.Btn_Analyse->isEnabled());
    EXPECT_TRUE(p.SpeedButton2->isEnabled());
  });
}

TEST_F(ObjectDialogs3DTest, RefusedInputShowsItsMessageAndStoresNothing) {
  struct Case {
    const char* kind;
    QPushButton* TForm186::*button;
    std::vector<std::pair<const char*, const char*>> typed;
    int message;  // 0: the number message
    const char* text;
    const char* lastField = nullptr;  // typed last, left by the click on OK
    const char* lastText = nullptr;
  };
  const Case cases[] = {
      {"circle, an angle above 360 before its radius 0", &TForm186::BitBtn6, {{"Ed_Alpha", "360.001"}, {"Ed_Radius", "0"}},
       190, "range from -360 to 360"},
      {"sphere of radius 0", &TForm186::BitBtn4, {}, 189, "no sphere is defined"},
      {"triangle with A = C", &TForm186::BitBtn10, {{"Ed_AX", "1"}, {"Ed_CX", "1"}, {"Ed_BY", "2"}}, 189, "no triangle"},
      {"line of one point", &TForm186::BitBtn1, {}, 189, "no straight line"},
      {"cone of height 0", &TForm186::BitBtn9, {{"Ed_Radius", "1"}}, 189, "no cone"},
      {"hollow cylinder of radius 0", &TForm186::BitBtn7, {{"Ed_Hoehe", "2"}}, 189, "no hollow cylinder"},
      {"parallelepiped without depth", &TForm186::bsSkinSpeedButton1, {{"Ed_Deltax", "1"}, {"Ed_Deltay", "1"}}, 189,
       "no parallelepiped"},
      {"rectangle without a side", &TForm186::BitBtn12, {{"Ed_A", "1"}}, 189, "no rectangle"},
      {"pyramid without height", &TForm186::BitBtn11, {{"Ed_a", "1"}, {"Ed_b", "1"}}, 189, "no pyramid"},
      {"ellipse with an emptied field", &TForm186::BitBtn2, {{"Ed_A", "2"}, {"Ed_B", "2"}}, 0,
       "An empty field is not a valid floating point value", "Ed_Y", ""},
      {"sphere with a lone sign", &TForm186::BitBtn4, {{"Ed_Radius", "1"}}, 0, "'-' is not a valid floating point value",
       "Ed_x", "-"},
      {"sphere with a lone sign and separator", &TForm186::BitBtn4, {{"Ed_Radius", "1"}}, 0,
       "'-' is not a valid floating point value", "Ed_x", "-."},
      {"text of blanks", &TForm186::BitBtn3, {{"Ed_Text", "    "}}, 204, "no representable text"},
  };
  Run([&](TForm186& p) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.kind);
      MessageRecorder messages;
      ObjectDialog3D* d = Open(p.*c.button);
      ASSERT_TRUE(d);
      for (const auto& [field, text] : c.typed) Type(d, field, QString::fromLatin1(text));
      if (c.lastField) {
        MaskEdit* last = d->Edit(QString::fromLatin1(c.lastField));
        const QString typed = QString::fromLatin1(c.lastText).replace(u'.', DecimalSeparatorChar());
        testing_support::TypeIntoField(last, typed, d->findChild<QPushButton*>("Btn_Ok"));
      } else {
        Click(d, "Btn_Ok");
      }
      ASSERT_EQ(messages.Requests().size(), 1);
      QString text = QString::fromLatin1(c.text);
      if (c.lastField) text.replace(u'.', DecimalSeparatorChar());
      EXPECT_TRUE(messages.Texts()[0].contains(text)) << messages.Texts()[0].toStdString();
      if (c.message) {
        EXPECT_EQ(messages.Indices()[0], c.message);
      }
      EXPECT_EQ(messages.Requests()[0].type, MsgError);
      ASSERT_EQ(OpenDialog3D(), d);
      if (c.lastField) {
        MaskEdit* last = d->Edit(QString::fromLatin1(c.lastField));
        EXPECT_EQ(d->focusWidget(), last);
        EXPECT_EQ(last->selectedText(), last->text());
      }
      EXPECT_TRUE(ObjectOrder.isEmpty());
      for (const Store3D& s : ObjectStores3D) EXPECT_EQ(s.last, -1);
      QTest::keyClick(d, Qt::Key_Escape);
      Settle();
      EXPECT_FALSE(OpenDialog3D());
    }
  });
}

TEST_F(ObjectDialogs3DTest, AcceptedLimitsAndShapes) {
  struct Case {
    const char* kind;
    QPushButton* TForm186::*button;
    std::vector<std::pair<const char*, const char*>> typed;
    const char* key;
  };
  const Case cases[] = {
      {"circle at +360 and -360", &TForm186::BitBtn6, {{"Ed_Alpha", "360"}, {"Ed_Gamma", "-360"}, {"Ed_Radius", "1"}}, "KRE-0"},
      {"collinear triangle", &TForm186::BitBtn10, {{"Ed_BX", "1"}, {"Ed_CX", "2"}}, "DRE-0"},
      {"line (1,0,0)-(1,0,1)", &TForm186::BitBtn1, {{"Ed_Ax", "1"}, {"Ed_Bx", "1"}, {"Ed_Bz", "1"}}, "STR-0"},
      {"point at the origin", &TForm186::BitBtn5, {}, "PKT-0"},
      {"parallelepiped", &TForm186::bsSkinSpeedButton1, {{"Ed_Deltax", "1"}, {"Ed_Deltay", "2"}, {"Ed_Deltaz", "3"}}, "QUA-0"},
      {"rectangle", &TForm186::BitBtn12, {{"Ed_A", "3"}, {"Ed_B", "4"}}, "VIE-0"},
  };
  Run([&](TForm186& p) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.kind);
      MessageRecorder messages;
      ObjectDialog3D* d = Open(p.*c.button);
      ASSERT_TRUE(d);
      for (const auto& [field, text] : c.typed) Type(d, field, QString::fromLatin1(text));
      Click(d, "Btn_Ok");
      Settle();
      EXPECT_TRUE(messages.Requests().isEmpty());
      EXPECT_FALSE(OpenDialog3D());
      EXPECT_EQ(ObjectOrder.value(ObjectOrder.size() - 1), QLatin1String(c.key));
    }
    EXPECT_EQ(Value(Kind3D::KRE, 0, "Alpha"), 360);
    EXPECT_EQ(Value(Kind3D::KRE, 0, "Gamma"), -360);
    EXPECT_EQ(Value(Kind3D::STR, 0, "Z2"), 1);
    // A new line shows the counts of none before it.
    ObjectDialog3D* d = Open(p.BitBtn1);
    ASSERT_TRUE(d);
    EXPECT_EQ(Labels(d), (QList<QString>{"1", "LIN-1", "6"}));
    d->close();
    Settle();
    ObjectDialog3D* cuboid = Open(p.bsSkinSpeedButton1);
    ASSERT_TRUE(cuboid);
    QStringList captions;
    for (const QLabel* label : cuboid->Groupbox1->findChildren<QLabel*>()) captions << label->text();
    EXPECT_TRUE(captions.contains("Length/Width/Height")) << captions.join('|').toStdString();
    cuboid->close();
  });
}

// The dialogs spell "Centre" as the rest of the program does.
TEST_F(ObjectDialogs3DTest, TheCentreCaptionsAreSpelledAlike) {
  Run([&](TForm186& p) {
    for (QPushButton* button : {p.BitBtn12, p.BitBtn6, p.bsSkinSpeedButton1}) {
      ObjectDialog3D* d = Open(button);
      ASSERT_TRUE(d);
      QStringList captions;
      for (const QLabel* label : d->Groupbox1->findChildren<QLabel*>()) captions << label->text();
      SCOPED_TRACE(captions.join('|').toStdString());
      EXPECT_TRUE(captions.contains("Centre MP:"));
      EXPECT_FALSE(captions.join('|').contains("Center"));
      d->close();
      Settle();
    }
  });
}

TEST_F(ObjectDialogs3DTest, OkByItsAcceleratorTakesTheNumberOfTheFieldStillBeingTyped) {
  struct Case {
    const char* kind;
    QPushButton* TForm186::*button;
    std::vector<std::pair<const char*, const char*>> left;  // typed and left before
    const char* field;  // typed last, still holding the focus when Alt+O is pressed
    const char* text;
    Kind3D store;
    const char* recordField;
    double value;
  };
  const Case cases[] = {
      {"sphere radius", &TForm186::BitBtn4, {}, "Ed_Radius", "1.5", Kind3D::KUG, "Radius", 1.5},
      {"cone height", &TForm186::BitBtn9, {{"Ed_Radius", "1"}}, "Ed_Hoehe", "12.25", Kind3D::KEG, "Height", 12.25},
      {"point z", &TForm186::BitBtn5, {}, "Ed_z", "-0.5", Kind3D::PKT, "Z", -0.5},
      {"ellipse angle", &TForm186::BitBtn2, {{"Ed_A", "2"}, {"Ed_B", "1"}}, "Ed_Gamma", "-7.5", Kind3D::ELL, "Gamma", -7.5},
  };
  Run([&](TForm186& p) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.kind);
      MessageRecorder messages;
      ObjectDialog3D* d = Open(p.*c.button);
      ASSERT_TRUE(d);
      for (const auto& [field, text] : c.left) Type(d, field, QString::fromLatin1(text));
      MaskEdit* edit = d->Edit(QString::fromLatin1(c.field));
      ASSERT_TRUE(edit);
      ClickThroughWindow(edit);
      edit->selectAll();
      QTest::keyClicks(edit, QString::fromLatin1(c.text).replace(u'.', DecimalSeparatorChar()));
      ASSERT_TRUE(edit->hasFocus());
      testing_support::PressAccelerator(d, Qt::Key_O);
      Settle();
      EXPECT_TRUE(messages.Requests().isEmpty()) << messages.Texts().join('\n').toStdString();
      EXPECT_FALSE(OpenDialog3D());
      ASSERT_EQ(StoreOf(c.store).last, 0);
      EXPECT_EQ(Value(c.store, 0, c.recordField), c.value);
      if (OpenDialog3D()) OpenDialog3D()->close();
      Settle();
    }
  });
}

TEST_F(ObjectDialogs3DTest, TextsAndPointsShareTheirNumbers) {
  Run([&](TForm186& p) {
    for (Kind3D k : {Kind3D::TXT, Kind3D::TXT, Kind3D::PKT}) CreateObject3D(k);
    ObjectDialog3D* point = Open(p.BitBtn5);
    ASSERT_TRUE(point);
    EXPECT_EQ(Labels(point), (QList<QString>{"3", "PNT-3", "3"}));
    EXPECT_FALSE(point->Combo1);
    point->close();
    Settle();
    auto* text = static_cast<TForm200*>(Open(p.BitBtn3));
    ASSERT_TRUE(text);
    EXPECT_EQ(Labels(text), (QList<QString>{"3", "TXT-3", "3"}));
    EXPECT_EQ(text->findChild<QGroupBox*>("Groupbox3")->title(), "Representation");
    testing_support::ScopedObjectFontAnswer font(ObjectFont{"Courier", 14, 2, 255});
    Click(text, "BitBtn1");
    EXPECT_EQ(text->Ed_Text->font().family(), "Courier");
    EXPECT_TRUE(text->Ed_Text->font().italic());
    const QString long120 = QString(120, u'x');
    Type(text, "Ed_Text", "  " + long120);
    Click(text, "Btn_Ok");
    Settle();
    ASSERT_EQ(ObjectOrder.last(), "TXT-3");
    const quint8* r = Record(Kind3D::TXT, 3);
    EXPECT_EQ(ReadShortString(r, TTextPoint3D::Text), QString(100, u'x'));
    EXPECT_EQ(ReadShortString(r, TTextPoint3D::FontName), "Courier");
    EXPECT_EQ(ReadField(r, TTextPoint3D::FontSize), 14);
    EXPECT_EQ(ReadField(r, TTextPoint3D::FontStyle), 2);
    EXPECT_EQ(ReadField(r, TTextPoint3D::Colour), 255);
    // A text leaves "&Operation" alone.
    EXPECT_TRUE(p.Btn_Aendern->isEnabled());
  });
}

TEST_F(ObjectDialogs3DTest, TheCylinderDialogStartsHollowAndKeepsAPenPairPerMode) {
  Run([&](TForm186& p) {
    auto* d = static_cast<TForm195*>(Open(p.BitBtn7));
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->Chb_Hohl->isChecked());
    EXPECT_EQ(d->Lbl_AnzCaption->text(), "Count of hollow cylinders:");
    EXPECT_EQ(Label(d, "Lbl_Nr"), "HCL-0");
    Type(d, "Ed_Radius", "1");
    Type(d, "Ed_Hoehe", "2");
    Click(d, "Btn_Ok");
    Settle();
    EXPECT_EQ(ObjectOrder, QStringList{"HOH-0"});

    d = static_cast<TForm195*>(Open(p.BitBtn7));
    ASSERT_TRUE(d);
    Type(d, "Ed_Radius", "1");
    Type(d, "Ed_Hoehe", "2");
    d->Combo1->setCurrentIndex(2);  // dash-dot, for the hollow cylinder
    ClickThroughWindow(d->Chb_Hohl, QPoint(6, d->Chb_Hohl->height() / 2));
    EXPECT_EQ(HollowCylinderMode, 0);
    EXPECT_EQ(d->windowTitle(), "Cylinder");
    EXPECT_EQ(d->Groupbox1->title(), "Cylinder");
    EXPECT_EQ(Labels(d), (QList<QString>{"0", "CYL-0", "1"}));
    Click(d, "Btn_Ok");
    Settle();
    EXPECT_EQ(ObjectOrder, (QStringList{"HOH-0", "ZYL-0"}));
    EXPECT_EQ(Pen(Kind3D::ZYL, 0, false), 0);
    EXPECT_EQ(Pen(Kind3D::ZYL, 0, true), 1);
  });
}

TEST_F(ObjectDialogs3DTest, TheStyleListStoresAndShowsThePenPair) {
  Run([&](TForm186& p) {
    struct Case {
      int item;
      quint8 style, width;
    };
    int n = 0;
    for (const Case c : {Case{3, 2, 1}, Case{4, 0, 2}, Case{2, 3, 1}, Case{1, 1, 1}}) {
      ObjectDialog3D* d = Open(p.BitBtn1);
      ASSERT_TRUE(d);
      Type(d, "Ed_Bx", QString::number(++n));
      d->Combo1->setCurrentIndex(c.item);
      Click(d, "Btn_Ok");
      Settle();
      EXPECT_EQ(Pen(Kind3D::STR, n - 1, false), c.style) << c.item;
      EXPECT_EQ(Pen(Kind3D::STR, n - 1, true), c.width) << c.item;
    }
    // Changing the line stored with style 3 selects dash-dot.
    EditingExistingObject = 1;
    SavedLastIndex = LineObjects().last;
    LineObjects().last = 2;
    OpenObjectDialog3D(Kind3D::STR, Form42.data(), false);
    ObjectDialog3D* d = OpenDialog3D();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Combo1->currentIndex(), 2);
    EXPECT_EQ(Labels(d), (QList<QString>{"4", "LIN-2", "4"}));
    EXPECT_EQ(d->Edit("Ed_Bx")->Text().trimmed(), QString("3.000").replace(u'.', DecimalSeparatorChar()));
    d->close();
    LineObjects().last = SavedLastIndex;
    EditingExistingObject = 0;
  });
}

// A coordinate a map left with more decimals than the field holds (1.23456) is rounded into the editing
// dialog (1.235), not cut (1.234), so that OK does not move the object by the cut.
TEST_F(ObjectDialogs3DTest, AnEditedObjectsCoordinatesAreRoundedIntoTheFields) {
  Run([&](TForm186& p) {
    ObjectDialog3D* d = Open(p.BitBtn1);
    ASSERT_TRUE(d);
    Type(d, "Ed_Bx", QStringLiteral("1"));
    Click(d, "Btn_Ok");
    Settle();
    Store3D& store = LineObjects();
    const int index = store.last;
    WriteField(store.At(index), Field<double>{FieldOffset3D(store.type, "X2")}, 1.23456);
    EditingExistingObject = 1;
    OpenObjectDialog3D(Kind3D::STR, Form42.data(), false);
    d = OpenDialog3D();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Edit("Ed_Bx")->Text().trimmed(), QString("1.235").replace(u'.', DecimalSeparatorChar()));
    d->close();
    EditingExistingObject = 0;
  });
}

// How many pixels of the sample row of `item` stand out from the item's background (more than a
// quarter of the full range in some channel), and whether every one of them has `ink`.
struct StyleSampleInk {
  int count = 0;
  bool allInk = true;
};
StyleSampleInk StyleSampleRow(const QImage& image, const QRect& item, const QColor& ink) {
  StyleSampleInk result;
  const QColor back = image.pixelColor(item.left() + 2, item.top() + 2);
  for (int x = item.left() + 6; x < item.right() - 5; ++x) {
    const QColor c = image.pixelColor(x, item.top() + 6);
    if (std::max({std::abs(c.red() - back.red()), std::abs(c.green() - back.green()),
                  std::abs(c.blue() - back.blue())}) < 64)
      continue;
    ++result.count;
    if (c != ink) result.allInk = false;
  }
  return result;
}

TEST_F(ObjectDialogs3DTest, TheLineStylesShowOnTheListInAnyObjectColour) {
  Run([&](TForm186& p) {
    struct Case {
      std::optional<TColor> colour;  // none: the white the dialog starts with
      bool ownColour;                // drawn in the object's colour, else in the list's text colour
    };
    const Case cases[] = {{std::nullopt, false}, {0xFF0000, true}, {0x00FFFF, false}, {0x008000, true},
                          {0xF0F0F0, false}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.colour.value_or(16777215));
      ObjectDialog3D* d = Open(p.BitBtn1);
      ASSERT_TRUE(d);
      ASSERT_TRUE(d->Combo1);
      if (c.colour) {
        testing_support::ScopedObjectColourAnswer colour(*c.colour);
        Click(d, "BitBtn1");
      }
      ClickThroughWindow(d->Combo1);
      QAbstractItemView* list = d->Combo1->view();
      ASSERT_TRUE(list->isVisible());
      const QColor ink = c.ownColour ? ToQColor(c.colour.value_or(16777215)) : list->palette().color(QPalette::Text);
      const QImage shown = list->viewport()->grab().toImage();
      for (int row = 0; row < d->Combo1->count(); ++row) {
        const StyleSampleInk sample = StyleSampleRow(shown, list->visualRect(list->model()->index(row, 0)), ink);
        EXPECT_GT(sample.count, 8) << "item " << row;
        EXPECT_TRUE(sample.allInk) << "item " << row;
      }
      d->Combo1->hidePopup();
      // The closed field shows the chosen sample the same way.
      const QImage field = d->Combo1->grab().toImage();
      QStyleOptionComboBox option;
      option.initFrom(d->Combo1);
      const QRect edit =
          d->Combo1->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, d->Combo1);
      EXPECT_GT(StyleSampleRow(field, edit, ink).count, 8);
      Click(d, "Btn_Abbruch");
      Settle();
    }
  });
}

TEST_F(ObjectDialogs3DTest, EnterWrapsAndColourAndHelpWork) {
  Run([&](TForm186& p) {
    ObjectDialog3D* d = Open(p.BitBtn4);
    ASSERT_TRUE(d);
    MaskEdit* radius = d->Edit("Ed_Radius");
    radius->setFocus();
    QTest::keyClick(radius, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d->Edit("Ed_x"));
    testing_support::ScopedObjectColourAnswer colour(0x0000FF);
    Click(d, "BitBtn1");
    EXPECT_EQ(d->Colour(), 0x0000FFu);
    Click(d, "BitBtn1");
    EXPECT_EQ(colour.Starts(), (QList<TColor>{0, 0x0000FF}));
    const QString oldFolder = HelpFolder();
    SetHelpFolder(Home("Help/"));
    QTest::keyClick(d->windowHandle(), Qt::Key_F1);
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), 11100);
    EXPECT_EQ(HelpWindow()->CurrentTitle(), "3D objects in space: the object dialogs");
    delete HelpWindow();
    SetHelpFolder(oldFolder);
    Click(d, "Btn_Abbruch");
    Settle();
    EXPECT_FALSE(OpenDialog3D());
    EXPECT_TRUE(ObjectOrder.isEmpty());
    // The text field is the last input of the text dialog.
    auto* text = static_cast<TForm200*>(Open(p.BitBtn3));
    ASSERT_TRUE(text);
    text->Ed_Text->setFocus();
    QTest::keyClick(text->Ed_Text, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), text->Edit("Ed_x"));
    QTest::keyClick(text->Edit("Ed_z"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), text->Ed_Text);
    text->close();
  });
}

}  // namespace
}  // namespace kv
