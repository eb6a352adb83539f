// The vector calculators and the numerical vector addition, driven as the user drives them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include "algebra/vectors/parallelepipedal_product_window.h"
#include "algebra/vectors/scalar_product_window.h"
#include "algebra/vectors/triple_product_window.h"
#include "algebra/vectors/vector_addition_window.h"
#include "algebra/vectors/vector_product_window.h"
#include "algebra/vectors/vector_projection_window.h"
#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/program_dir.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "support/algebra_window_test.h"
#include "support/refused_field.h"
#include "support/topic_window_driver.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::TypeInto;

class VectorWindowsTest : public testing_support::AlgebraWindowTest {
 protected:
  void SetUp() override {
    AlgebraWindowTest::SetUp();
    DecimalComma = false;
  }
  void TearDown() override {
    if (HelpWindow()) delete HelpWindow();
    for (QWidget* w : std::initializer_list<QWidget*>{Form38, Form18, Form19, Form43, Form83, Form17}) delete w;
    AlgebraWindowTest::TearDown();
  }
  VectorCalculatorWindow* OpenCalculator(const char* windowClass) {
    auto* w = qobject_cast<VectorCalculatorWindow*>(Open(QString::fromLatin1(windowClass)));
    if (w) QApplication::setActiveWindow(w);
    return w;
  }
  TForm17* OpenAddition() {
    auto* w = qobject_cast<TForm17*>(Open(QStringLiteral("TForm17")));
    if (w) QApplication::setActiveWindow(w);
    return w;
  }
  static QAction* ItemOf(QWidget* w, const char* name) {
    return static_cast<TopicWindowFrame*>(w)->Item(QString::fromLatin1(name));
  }
  static QString Shown(const QLabel* label) { return label && !label->isHidden() ? label->text() : QString(); }
  // Types whole numbers into the fields numbered, in order.
  static void TypeFields(VectorCalculatorWindow* w, const QList<int>& numbers, const QList<const char*>& texts) {
    for (int i = 0; i < numbers.size(); ++i) TypeInto(w->Field(numbers[i]), texts[i]);
  }
  QString SheetText(const char* item) const {
    if (listing_.pages.empty()) return QStringLiteral("<no page>");
    const PlacedText* t = listing_.pages[0].Find(QString::fromLatin1(item));
    return t ? t->text : QStringLiteral("<none>");
  }
};

TEST_F(VectorWindowsTest, EachItemOpensItsWindowWithHiddenResults) {
  const struct {
    const char* windowClass;
    const char* title;
    int first;
    int last;
    const char* result;
  } rows[] = {{"TForm38", "Vector product", 1, 6, "Lbl_X"},        {"TForm18", "Scalar product", 7, 6, "Lbl_Erg_Skalar"},
              {"TForm19", "Parallelepipedal product", 1, 11, "Lbl_Spat"}, {"TForm43", "Vector projection", 1, 6, "Lbl_X"},
              {"TForm83", "Triple product", 1, 11, "Lbl_X_1"}};
  for (const auto& row : rows) {
    VectorCalculatorWindow* w = OpenCalculator(row.windowClass);
    ASSERT_NE(w, nullptr) << row.windowClass;
    EXPECT_EQ(w->windowTitle(), QString::fromLatin1(row.title));
    QLabel* result = w->Result(QString::fromLatin1(row.result));
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isHidden()) << row.windowClass;
    EXPECT_EQ(w->InputFields().first(), w->Field(row.first));
    EXPECT_EQ(w->Field(1)->EditMask(), "#999999.999;1; ");
    // Enter walks the fields and wraps from the last to the first.
    ClickThroughWindow(w->Field(row.last));
    QTest::keyClick(w->Field(row.last), Qt::Key_Return);
    EXPECT_TRUE(w->Field(row.first)->hasFocus()) << row.windowClass;
    QTest::keyClick(w->Field(row.first), Qt::Key_Return);
    EXPECT_TRUE(w->InputFields()[1]->hasFocus()) << row.windowClass;
    w->Btn_Berechnen->click();
    EXPECT_FALSE(result->isHidden()) << row.windowClass;
    delete w;
  }
  TForm17* addition = OpenAddition();
  ASSERT_NE(addition, nullptr);
  EXPECT_EQ(addition->windowTitle(), "Numerical vector addition");
  EXPECT_TRUE(addition->Lbl_Betrag1->isHidden());
  EXPECT_TRUE(addition->Lbl_X->text().isEmpty());
  ClickThroughWindow(addition->Ed_6);
  QTest::keyClick(addition->Ed_6, Qt::Key_Return);
  EXPECT_TRUE(addition->Ed_7->hasFocus());
}

TEST_F(VectorWindowsTest, ExamplesShowTheirResults) {
  const struct {
    const char* windowClass;
    int example;
    QStringList labels;
    QStringList texts;
  } rows[] = {
      {"TForm38", 1, {"Lbl_X", "Lbl_Y", "Lbl_Z", "Lbl_A", "Lbl_Winkel"}, {"-6", "6", "-24", "25.4558 SU", "70.53 °"}},
      {"TForm38", 2, {"Lbl_X", "Lbl_Y", "Lbl_Z", "Lbl_A", "Lbl_Winkel"}, {"-8", "-28", "-2", "29.189 SU", "129.4 °"}},
      {"TForm18", 1,
       {"Lbl_Erg_Skalar", "Lbl_Erg_Laeng_Vek_1", "Lbl_Erg_Laeng_Vek_2", "Lbl_Erg_Winkel"},
       {"25", "5.745", "6.164", "45.09 °"}},
      {"TForm18", 2,
       {"Lbl_Erg_Skalar", "Lbl_Erg_Laeng_Vek_1", "Lbl_Erg_Laeng_Vek_2", "Lbl_Erg_Winkel"},
       {"11", "2.449", "6.403", "45.47 °"}},
      {"TForm19", 1, {"Lbl_Spat", "Lbl_Vol", "Lbl_Text"}, {"63.000", "63.000", ""}},
      {"TForm19", 2, {"Lbl_Spat", "Lbl_Vol", "Lbl_Text"}, {"-36.000", "36.000", ""}},
      {"TForm43", 1, {"Lbl_X", "Lbl_Y", "Lbl_Z"}, {"7", "3.5", "-3.5"}},
      {"TForm43", 2, {"Lbl_X", "Lbl_Y", "Lbl_Z"}, {"-0.705882", "0", "2.82353"}},
      {"TForm83", 1, {"Lbl_X_1", "Lbl_Y_1", "Lbl_Z_1", "Lbl_X_2", "Lbl_Y_2", "Lbl_Z_2"}, {"9", "18", "-36", "21", "0", "-42"}},
      {"TForm83", 2, {"Lbl_X_1", "Lbl_Y_1", "Lbl_Z_1", "Lbl_X_2", "Lbl_Y_2", "Lbl_Z_2"},
       {"-13", "-1", "-37", "23", "-7", "-31"}},
  };
  for (const auto& row : rows) {
    VectorCalculatorWindow* w = OpenCalculator(row.windowClass);
    ASSERT_NE(w, nullptr);
    ItemOf(w, row.example == 1 ? "Beispiell11" : "Beispiel21")->trigger();
    QStringList shown;
    for (const QString& label : row.labels) shown << Shown(w->Result(label));
    EXPECT_EQ(shown, row.texts) << row.windowClass << " " << row.example;
    EXPECT_TRUE(w->Pan_Oben->hasFocus());
    delete w;
  }
  EXPECT_TRUE(messages_->Requests().isEmpty());
}

TEST_F(VectorWindowsTest, TypedValuesAreCalculatedExactly) {
  VectorCalculatorWindow* w = OpenCalculator("TForm19");
  TypeFields(w, {1, 2, 3, 4, 5, 6, 9, 10, 11}, {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"});
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(Shown(w->Result("Lbl_Spat")), "0.000");
  EXPECT_EQ(Shown(w->Result("Lbl_Text")), "Vectors are coplanar");
  // Not coplanar any more: the remark goes.
  TypeInto(w->Field(11), "5");
  w->Btn_Berechnen->click();
  EXPECT_EQ(Shown(w->Result("Lbl_Text")), QString());
  // All nine zero: no remark either.
  for (MaskEdit* field : w->InputFields()) field->SetText(QStringLiteral("0"));
  w->Btn_Berechnen->click();
  EXPECT_EQ(Shown(w->Result("Lbl_Spat")), "0.000");
  EXPECT_TRUE(w->Result("Lbl_Text")->isHidden());
  delete w;

  // Small vectors: the box product of 0.001·e1, 0.001·e2, 0.002·e3 is 2E-9 (exact), not 0.000.
  w = OpenCalculator("TForm19");
  TypeFields(w, {1, 2, 3, 4, 5, 6, 9, 10, 11}, {"0.001", "0", "0", "0", "0.001", "0", "0", "0", "-0.002"});
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(Shown(w->Result("Lbl_Spat")), "-2E-9");
  EXPECT_EQ(Shown(w->Result("Lbl_Vol")), "2E-9");
  EXPECT_EQ(Shown(w->Result("Lbl_Text")), QString());
  delete w;

  w = OpenCalculator("TForm38");
  TypeFields(w, {1, 2, 3, 4, 5, 6}, {"1.1", "2.2", "3.3", "0.3", "0.6", "0.9"});
  w->Btn_Berechnen->click();
  EXPECT_EQ(Shown(w->Result("Lbl_X")) + Shown(w->Result("Lbl_Y")) + Shown(w->Result("Lbl_Z")), "000");
  EXPECT_EQ(Shown(w->Result("Lbl_Winkel")), "0 °");
}

// Vectors that are not anti-parallel or perpendicular never read 180 ° or 90 ° (references: atan2 of the
// exact cross and dot products with mpmath).
TEST_F(VectorWindowsTest, AnAngleNearAStraightOrRightAngleIsNotShownAsOne) {
  VectorCalculatorWindow* w = OpenCalculator("TForm38");
  TypeFields(w, {1, 2, 3, 4, 5, 6}, {"-999999.999", "0.001", "0", "999999.999", "0", "0.001"});
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(Shown(w->Result("Lbl_Winkel")), "179.9999999 °");  // 179.99999991897°, was 180 °
  EXPECT_EQ(Shown(w->Result("Lbl_A")), "1414.21 SU");
  TypeFields(w, {1, 2, 3, 4, 5, 6}, {"999999.999", "999999.998", "0", "-999999.997", "999999.998", "0"});
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(Shown(w->Result("Lbl_Winkel")), "90 - 2.865E-17 °");
  delete w;

  w = OpenCalculator("TForm18");
  TypeFields(w, {7, 1, 2, 3, 8, 4, 5, 6}, {"-1", "10", "0", "0", "1", "10", "0.001", "0"});
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(Shown(w->Result("Lbl_Erg_Winkel")), "179.99 °");  // 180 - 0.0057296°, was 180 °
  EXPECT_EQ(Shown(w->Result("Lbl_Erg_Skalar")), "-100");
  TypeFields(w, {7, 1, 2, 3, 8, 4, 5, 6}, {"1", "1", "0", "0", "1", "0.001", "100", "0"});
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(Shown(w->Result("Lbl_Erg_Winkel")), "89.999 °");  // 89.99942704°, beside the product 0.001
  EXPECT_EQ(Shown(w->Result("Lbl_Erg_Skalar")), "0.001");
  EXPECT_TRUE(messages_->Requests().isEmpty());
}

TEST_F(VectorWindowsTest, AFieldThatIsNoNumberChangesNothing) {
  VectorCalculatorWindow* w = OpenCalculator("TForm38");
  ItemOf(w, "Beispiell11")->trigger();
  TypeInto(w->Field(2), "-");
  ClickThroughWindow(w->Btn_Berechnen);
  ASSERT_EQ(messages_->Requests().size(), 1);
  EXPECT_TRUE(messages_->Texts().first().contains(QStringLiteral("is not a valid floating point value")));
  EXPECT_EQ(Shown(w->Result("Lbl_X")), "-6");
  EXPECT_EQ(Shown(w->Result("Lbl_A")), "25.4558 SU");
  // The projection window reads its fields as they stand, without aligning them first.
  delete w;
  messages_->Clear();
  w = OpenCalculator("TForm43");
  ItemOf(w, "Beispiell11")->trigger();
  TypeInto(w->Field(5), "+");
  w->Btn_Berechnen->click();
  EXPECT_EQ(messages_->Requests().size(), 1);
  EXPECT_EQ(Shown(w->Result("Lbl_X")), "7");
}

TEST_F(VectorWindowsTest, AnEmptiedFieldStaysEmptyAndIsRefused) {
  VectorCalculatorWindow* w = OpenCalculator("TForm38");
  ItemOf(w, "Beispiell11")->trigger();
  testing_support::TypeIntoField(w->Field(4), QString(), w->Field(5));
  EXPECT_TRUE(NumberFieldBlank(w->Field(4))) << w->Field(4)->Text().toStdString();
  messages_->Clear();
  ClickThroughWindow(w->Btn_Berechnen);
  ASSERT_EQ(messages_->Requests().size(), 1);
  EXPECT_TRUE(messages_->Texts().first().contains(QStringLiteral("is not a valid floating point value")));
  testing_support::ExpectRefusedField(w->Field(4));
  EXPECT_EQ(Shown(w->Result("Lbl_X")), "-6");
  delete w;

  TForm17* addition = OpenAddition();
  addition->Beispiell11Click();
  const QString x = addition->Lbl_X->text();
  testing_support::TypeIntoField(addition->Ed_7, QString(), addition->Ed_8);
  EXPECT_TRUE(NumberFieldBlank(addition->Ed_7));
  messages_->Clear();
  ClickThroughWindow(addition->Btn_Berechnen);
  ASSERT_EQ(messages_->Requests().size(), 1);
  testing_support::ExpectRefusedField(addition->Ed_7);
  EXPECT_EQ(addition->Lbl_X->text(), x);
}

TEST_F(VectorWindowsTest, ThePrintPreviewShowsTheSheet) {
  VectorCalculatorWindow* w = OpenCalculator("TForm38");
  QAction* preview = ItemOf(w, "Drucken1");
  ASSERT_TRUE(preview && preview->isEnabled());
  preview->trigger();
  testing_support::DeletePendingWindows();
  EXPECT_EQ(SheetText("QRLabel21"), "Vector product");
  EXPECT_EQ(SheetText("QRLabel58"), "Area of the parallelogram: ");
  EXPECT_EQ(SheetText("QRLabel38"), "");
  ItemOf(w, "Beispiell11")->trigger();
  preview->trigger();
  testing_support::DeletePendingWindows();
  EXPECT_EQ(SheetText("QRLabel26"), "8.000");
  EXPECT_EQ(SheetText("QRLabel38"), "-6");
  EXPECT_EQ(SheetText("QRLabel58"), "Area of the parallelogram: 25.4558 SU");
  EXPECT_EQ(SheetText("QRLabel59"), "Angle between these vectors:70.53 °");
  // The arrows over a, b and a X b.
  for (const char* arrow : {"QRLabel52", "QRLabel53", "QRLabel54", "QRLabel76"})
    EXPECT_NE(SheetText(arrow), "<none>") << arrow;
  EXPECT_EQ(SheetText("QRLabel14"), "a X b");
  // Exactly the labels of the sheet print on the band, where the sheet puts them.
  QSet<QString> printed, wanted = {QStringLiteral("QRLabel21")};
  for (const PlacedText& t : listing_.pages[0].texts)
    if (t.bandName == QLatin1String("QRBand7")) printed << t.itemName;
  for (const SheetLabelRow& row : VectorSheetLabels(kVectorProductPrintMode, w->SheetFields())) wanted << row.name;
  EXPECT_EQ(printed, wanted);
  const PlacedText* name = listing_.pages[0].Find(QStringLiteral("QRLabel11"));
  const PlacedText* x = listing_.pages[0].Find(QStringLiteral("QRLabel26"));
  ASSERT_TRUE(name && x);
  EXPECT_EQ(x->rect.top() - name->rect.top(), 162 - 128);
  EXPECT_EQ(name->rect.left() - x->rect.left(), 125 - 112);
}

TEST_F(VectorWindowsTest, EachSheetPrintsExactlyItsLabels) {
  const struct {
    const char* windowClass;
    int mode;
    const char* title;
  } rows[] = {{"TForm38", 29, "Vector product"},       {"TForm18", 30, "Scalar product"},
              {"TForm19", 31, "Parallelepipedal product"}, {"TForm43", 32, "Vectorial projection"},
              {"TForm83", 33, "Triple product"},       {"TForm17", 49, "Numerical vector addition"}};
  for (const auto& row : rows) {
    auto* w = static_cast<TopicWindowFrame*>(Open(QString::fromLatin1(row.windowClass)));
    ASSERT_NE(w, nullptr);
    ItemOf(w, "Beispiell11")->trigger();
    ItemOf(w, "Drucken1")->trigger();
    testing_support::DeletePendingWindows();
    EXPECT_EQ(SheetText("QRLabel21"), QString::fromLatin1(row.title));
    const VectorSheetFields fields = row.mode == 49 ? static_cast<TForm17*>(w)->SheetFields()
                                                    : static_cast<VectorCalculatorWindow*>(w)->SheetFields();
    const QList<SheetLabelRow> table =
        row.mode == 49 ? VectorAdditionSheetLabels(fields) : VectorSheetLabels(row.mode, fields);
    QSet<QString> printed, wanted = {QStringLiteral("QRLabel21")};
    for (const PlacedText& t : listing_.pages[0].texts)
      if (t.bandName == QLatin1String("QRBand7")) printed << t.itemName;
    for (const SheetLabelRow& label : table) {
      wanted << label.name;
      if (label.caption) {
        EXPECT_EQ(SheetText(label.name.toLatin1().constData()), *label.caption) << label.name.toStdString();
      }
    }
    EXPECT_EQ(printed, wanted) << row.windowClass;
    delete w;
  }
}

TEST_F(VectorWindowsTest, TheBoxProductSheetDropsAnOldRemark) {
  VectorCalculatorWindow* w = OpenCalculator("TForm19");
  const QList<int> fields = {1, 2, 3, 4, 5, 6, 9, 10, 11};
  const QStringList coplanar = {"1", "2", "3", "2", "4", "6", "0", "0", "1"};
  for (int i = 0; i < fields.size(); ++i) w->Field(fields[i])->SetText(coplanar[i]);
  w->Btn_Berechnen->click();
  ItemOf(w, "Drucken1")->trigger();
  testing_support::DeletePendingWindows();
  EXPECT_EQ(SheetText("QRLabel20"), "Vectors are coplanar");
  w->Field(4)->SetText(QStringLiteral("5"));
  w->Btn_Berechnen->click();
  ASSERT_EQ(Shown(w->Result("Lbl_Spat")), "-6.000");
  ItemOf(w, "Drucken1")->trigger();
  testing_support::DeletePendingWindows();
  EXPECT_EQ(SheetText("QRLabel20"), "");
  EXPECT_EQ(SheetText("QRLabel58"), "Parallelepipedal product a * (b x c): -6.000");
}

TEST_F(VectorWindowsTest, TheHelpItemOpensEachPage) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  const struct {
    const char* windowClass;
    int context;
  } rows[] = {{"TForm38", 6200}, {"TForm18", 6300}, {"TForm19", 6400},
              {"TForm43", 6500}, {"TForm83", 6600}, {"TForm17", 6000}};
  for (const auto& row : rows) {
    QWidget* w = Open(QString::fromLatin1(row.windowClass));
    ASSERT_NE(w, nullptr);
    ItemOf(w, "Hilfe1")->trigger();
    ASSERT_NE(HelpWindow(), nullptr) << row.windowClass;
    EXPECT_EQ(HelpWindow()->CurrentContext(), row.context);
    EXPECT_FALSE(HelpWindow()->CurrentTitle().startsWith(QStringLiteral("Help page"))) << row.windowClass;
    delete HelpWindow();
    delete w;
  }
  SetHelpFolder(oldFolder);
  EXPECT_TRUE(messages_->Requests().isEmpty());
}

// A small product that is not 0 keeps its significant digits and is not called coplanar (exact products:
// 0.001³ = 1E-9, 0.1·0.1·0.123 = 0.00123).
TEST_F(VectorWindowsTest, ASmallParallelepipedalProductKeepsItsDigits) {
  VectorCalculatorWindow* w = OpenCalculator("TForm19");
  const struct {
    QList<const char*> fields;
    const char *product, *volume;
  } cases[] = {{{"0.001", "0", "0", "0", "0.001", "0", "0", "0", "0.001"}, "1E-9", "1E-9"},
               {{"0.1", "0", "0", "0", "-0.1", "0", "0", "0", "0.123"}, "-0.00123", "0.00123"}};
  for (const auto& c : cases) {
    TypeFields(w, {1, 2, 3, 4, 5, 6, 9, 10, 11}, c.fields);
    ClickThroughWindow(w->Btn_Berechnen);
    EXPECT_EQ(Shown(w->Result("Lbl_Spat")), c.product);
    EXPECT_EQ(Shown(w->Result("Lbl_Vol")), c.volume);
    EXPECT_EQ(Shown(w->Result("Lbl_Text")), QString());
  }
  EXPECT_TRUE(messages_->Requests().isEmpty());
  delete w;
}

TEST_F(VectorWindowsTest, AdditionExamplesAndOperators) {
  TForm17* w = OpenAddition();
  EXPECT_EQ(w->Cb_Addi->currentText(), "+");
  EXPECT_FALSE(w->Btn_Ergebnis->isEnabled());
  w->Beispiell11Click();
  EXPECT_EQ(w->Lbl_X->text() + u' ' + w->Lbl_Y->text() + u' ' + w->Lbl_Z->text(), "-2 5 -1");
  EXPECT_EQ(Shown(w->Lbl_Betrag1) + u' ' + Shown(w->Lbl_Betrag2) + u' ' + Shown(w->Lbl_BetragGes), "3.000 4.359 5.477");
  EXPECT_TRUE(w->Btn_Ergebnis->isEnabled());
  // An operator change empties c and waits for the next calculation.
  w->Cb_Addi->setCurrentIndex(1);
  EXPECT_TRUE(w->Lbl_X->text().isEmpty() && w->Lbl_Y->text().isEmpty() && w->Lbl_Z->text().isEmpty());
  EXPECT_FALSE(w->Btn_Ergebnis->isEnabled());
  w->Beispiell11Click();
  EXPECT_EQ(w->Lbl_X->text() + u' ' + w->Lbl_Y->text() + u' ' + w->Lbl_Z->text(), "0 -1 5");
  w->Cb_Addi->setCurrentIndex(0);
  w->Beispiel21Click();
  EXPECT_EQ(w->Lbl_X->text() + u' ' + w->Lbl_Y->text() + u' ' + w->Lbl_Z->text(), "28 -3 24");
  EXPECT_EQ(Shown(w->Lbl_Betrag1) + u' ' + Shown(w->Lbl_Betrag2) + u' ' + Shown(w->Lbl_BetragGes), "7.874 7.000 37.000");
  // Short vectors keep four significant digits of their lengths: sqrt(2)·0.001 = 0.00141421, sqrt(5)·0.001 =
  // 0.00223607, and the sum (0.002, 0.003, 0) has 0.00360555 (mpmath).
  TypeInto(w->Ed_7, "1");
  TypeInto(w->Ed_8, "1");
  const char* const small[6] = {"0.001", "0.001", "0", "0.001", "0.002", "0"};
  MaskEdit* fields[6] = {w->Ed_1, w->Ed_2, w->Ed_3, w->Ed_4, w->Ed_5, w->Ed_6};
  for (int i = 0; i < 6; ++i) TypeInto(fields[i], small[i]);
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(Shown(w->Lbl_Betrag1) + u' ' + Shown(w->Lbl_Betrag2) + u' ' + Shown(w->Lbl_BetragGes),
            "0.00141421 0.00223607 0.00360555");
}

// A length of eight whole digits shows the two decimals its ten digits reach (mpmath: |a| =
// 12407.2527562, |c| = 999.999·|a| = 12407240.3489851; was 12407240.350).
TEST_F(VectorWindowsTest, ALongSumShowsNoZeroPastItsDigits) {
  TForm17* w = OpenAddition();
  TypeInto(w->Ed_7, "999.999");
  TypeInto(w->Ed_1, "12345.678");
  TypeInto(w->Ed_2, "-1234.567");
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(Shown(w->Lbl_Betrag1) + u' ' + Shown(w->Lbl_BetragGes), "12407.253 12407240.35");
  EXPECT_TRUE(messages_->Requests().isEmpty());
}

TEST_F(VectorWindowsTest, UseResultCarriesCIntoA) {
  TForm17* w = OpenAddition();
  w->Beispiel21Click();
  ClickThroughWindow(w->Btn_Ergebnis);
  EXPECT_EQ(w->Ed_1->Text().trimmed() + u' ' + w->Ed_2->Text().trimmed() + u' ' + w->Ed_3->Text().trimmed(),
            "28.000 -3.000 24.000");
  EXPECT_FALSE(w->Btn_Ergebnis->isEnabled());
  EXPECT_TRUE(w->Lbl_X->text().isEmpty());
  ClickThroughWindow(w->Btn_Berechnen);
  EXPECT_EQ(w->Lbl_X->text() + u' ' + w->Lbl_Y->text() + u' ' + w->Lbl_Z->text(), "143 -13 114");
  EXPECT_TRUE(messages_->Requests().isEmpty());
}

TEST_F(VectorWindowsTest, UseResultRefusesWhatTheFieldsCannotHold) {
  const struct {
    const char* lambda;
    const char* text;
  } rows[] = {{"1000000", "too high"}, {"-100000", "too low"}};
  for (const auto& row : rows) {
    TForm17* w = OpenAddition();
    TypeInto(w->Ed_7, row.lambda);
    TypeInto(w->Ed_1, "10");
    ClickThroughWindow(w->Btn_Berechnen);
    const QString a = w->Ed_1->Text();
    messages_->Clear();
    ClickThroughWindow(w->Btn_Ergebnis);
    ASSERT_EQ(messages_->Indices(), QList<int>({46})) << row.text;
    EXPECT_TRUE(messages_->Texts().first().contains(QString::fromLatin1(row.text))) << messages_->Texts().first().toStdString();
    EXPECT_EQ(w->Ed_1->Text(), a);
    delete w;
  }
}

TEST_F(VectorWindowsTest, DeleteAllAndASecondOpeningStartFromTheDefaults) {
  TForm17* w = OpenAddition();
  w->Beispiel21Click();
  ClickThroughWindow(w->Btn_Alles_Loesch);
  EXPECT_EQ(w->Ed_7->Text().trimmed() + u' ' + w->Ed_8->Text().trimmed(), "1.000 1.000");
  for (MaskEdit* field : {w->Ed_1, w->Ed_2, w->Ed_3, w->Ed_4, w->Ed_5, w->Ed_6})
    EXPECT_EQ(field->Text().trimmed(), "0.000");
  EXPECT_EQ(w->Lbl_X->text() + w->Lbl_Y->text() + w->Lbl_Z->text(), "000");
  EXPECT_TRUE(w->Lbl_Betrag1->isHidden());
  EXPECT_FALSE(w->Btn_Ergebnis->isEnabled());
  w->Cb_Addi->setCurrentIndex(1);
  w->close();
  testing_support::DeletePendingWindows();
  ASSERT_TRUE(Form17.isNull());
  w = OpenAddition();
  EXPECT_EQ(w->Cb_Addi->currentText(), "+");
  // The fields start blank; the activation aligns them.
  EXPECT_EQ(w->Ed_1->Text().trimmed(), "0.000");
  EXPECT_EQ(w->Ed_7->Text().trimmed(), "1.000");
  EXPECT_TRUE(w->Lbl_Betrag1->isHidden());

  VectorCalculatorWindow* c = OpenCalculator("TForm18");
  c->Beispiell11Click();
  c->close();
  testing_support::DeletePendingWindows();
  c = OpenCalculator("TForm18");
  EXPECT_TRUE(c->Result("Lbl_Erg_Skalar")->isHidden());
  EXPECT_EQ(c->Field(1)->Text().trimmed(), "0.000");
  EXPECT_EQ(c->Field(7)->Text().trimmed(), "1.000");
}

TEST_F(VectorWindowsTest, TheAdditionSheetPrintsTheOperation) {
  TForm17* w = OpenAddition();
  ItemOf(w, "Drucken1")->trigger();
  testing_support::DeletePendingWindows();
  EXPECT_EQ(SheetText("QRLabel21"), "Numerical vector addition");
  EXPECT_EQ(SheetText("QRLabel58"), "| a | = ");
  w->Cb_Addi->setCurrentIndex(1);
  w->Beispiell11Click();
  ItemOf(w, "Drucken1")->trigger();
  testing_support::DeletePendingWindows();
  EXPECT_EQ(SheetText("QRLabel104"), "-1.000 * ");
  EXPECT_EQ(SheetText("QRLabel89") + u' ' + SheetText("QRLabel38") + u' ' + SheetText("QRLabel39"), "0 -1 5");
  EXPECT_EQ(SheetText("QRLabel58"), "| a | = 3.000");
}

}  // namespace
}  // namespace kv
