// The frame of the calculus windows, on a small window of its own.
#include "frames/calculus_window_frame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "core/decimal_separator.h"
#include "frames/topic_window_frame.h"  // NewUpperCaseEdit
#include "platform/mask_edit.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

// A formula field, the range fields, the accuracy choice and Calculate and Close.
class SampleCalculusWindow : public CalculusWindowFrame {
 public:
  SampleCalculusWindow() : CalculusWindowFrame({QStringLiteral("FormSample"), QStringLiteral("Sample"), QString(), 0}) {
    QVBoxLayout* top = NewTopPanel();
    Ed_Formel = NewUpperCaseEdit(Pan_Oben, QStringLiteral("Ed_Formel"));
    top->addWidget(Ed_Formel);
    auto* middle = new QHBoxLayout;
    middle->addWidget(NewRangeGroup(Pan_Oben, QStringLiteral("from x ="), QStringLiteral("to x =")));
    middle->addWidget(NewAccuracyGroup(Pan_Oben, QStringLiteral("GroupBox3"), QStringLiteral("Accuracy"), 1));
    top->addLayout(middle);
    Root()->addWidget(Pan_Oben);
    AddButtonRow(QStringLiteral("Image4"), {{&Btn_Berechnen, "Btn_Berechnen", "&Calculate", [this] { ++calculations; }},
                                            {&Btn_Fertig, "Btn_Fertig", "Cl&ose", [this] { Btn_FertigClick(); }}});
    AddMenuBar();
    const auto save = [this](QObject* item) { saved << item->objectName(); };
    AddFormulaMenu(QStringLiteral("Formelholen1"),
                   {QStringLiteral("Normalform1"), QStringLiteral("Parameterform1"), QStringLiteral("Polarform1")},
                   QStringLiteral("&All formulae"), {}, save, {});
    AddFormulaPopup(QStringLiteral("P_Formelholen1"), QStringLiteral("P_Formelspeichern1"),
                    {QStringLiteral("P_Normalform1"), QStringLiteral("P_Parameterform1"), QStringLiteral("P_Polarform1")},
                    {}, save);
    CalculusKeyRow keys;
    keys.fieldEvent = [this](QObject* watched, QEvent* event) { RangeFieldEvent(watched, event); };
    keys.entersNext = [this](QObject* w) { return w == Ed_Formel || w == Ed_Von || w == Ed_Bis; };
    keys.wraps = {{Ed_Bis, Ed_Formel}};
    keys.formulaFields = {Ed_Formel};
    keys.formulaEdited = [this] { ++edits; };
    WatchKeys(std::move(keys));
  }

  using CalculusWindowFrame::ScanStep;
  void SetCalculating(bool on) { calculating_ = on; }
  bool CloseAfterCalculation() const { return closeAfterCalculation_; }

  QLineEdit* Ed_Formel = nullptr;
  int calculations = 0;
  int edits = 0;
  int closings = 0;
  QStringList saved;

 protected:
  void Closing() override { ++closings; }
};

class CalculusWindowFrameTest : public testing::Test {
 protected:
  void SetUp() override {
    decimalComma_ = DecimalComma;
    DecimalComma = false;
    window_ = std::make_unique<SampleCalculusWindow>();
    window_->show();
    QApplication::setActiveWindow(window_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  void TearDown() override {
    window_.reset();
    DecimalComma = decimalComma_;
  }

  std::unique_ptr<SampleCalculusWindow> window_;
  bool decimalComma_ = false;
};

TEST_F(CalculusWindowFrameTest, TheSharedControlsAndItemsKeepTheirNames) {
  SampleCalculusWindow* w = window_.get();
  for (const char* name : {"Pan_Oben", "GroupBox2", "GroupBox3", "Ed_Von", "Ed_Bis", "Rb_Grob", "Rb_Mittel", "Rb_Fein",
                           "Rb_Sehrfein", "Image4", "Btn_Berechnen", "Btn_Fertig", "bsSkinMainMenuBar1", "Formel1",
                           "Formelspeichern1", "PopupMenu1", "P_Formelspeichern1"})
    EXPECT_NE(w->findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
  for (const char* name : {"Formelholen1", "Normalform1", "Parameterform1", "Polarform1", "AlleFormeln1",
                           "P_Formelholen1", "P_Normalform1", "P_Parameterform1", "P_Polarform1"})
    EXPECT_NE(w->Item(QString::fromLatin1(name)), nullptr) << name;
  EXPECT_EQ(w->Item("Parameterform1")->text(), "in parametric form");
  EXPECT_EQ(w->Item("AlleFormeln1")->text(), "&All formulae");
  w->Item("P_Polarform1")->trigger();
  EXPECT_EQ(w->saved, QStringList{"P_Polarform1"});
  EXPECT_EQ(w->Btn_Fertig->text(), "Cl&ose");
}

TEST_F(CalculusWindowFrameTest, TheAccuracyChoiceGivesTheScanStep) {
  SampleCalculusWindow* w = window_.get();
  EXPECT_TRUE(w->Rb_Mittel->isChecked());
  const struct {
    QRadioButton* radio;
    long double step;
  } cases[] = {{w->Rb_Grob, 0.1L}, {w->Rb_Mittel, 0.05L}, {w->Rb_Fein, 0.01L}, {w->Rb_Sehrfein, 0.005L}};
  for (const auto& c : cases) {
    ClickThroughWindow(c.radio);
    EXPECT_EQ(w->ScanStep(), c.step) << c.radio->objectName().toStdString();
  }
}

TEST_F(CalculusWindowFrameTest, EnterWalksTheFieldsAndACommaBecomesAPoint) {
  SampleCalculusWindow* w = window_.get();
  ClickThroughWindow(w->Ed_Formel);
  ASSERT_TRUE(w->Ed_Formel->hasFocus());
  QTest::keyClicks(w->Ed_Formel, "x,5");
  EXPECT_EQ(w->Ed_Formel->text(), "X.5");
  EXPECT_EQ(w->edits, 1);
  for (QWidget* next : std::initializer_list<QWidget*>{w->Ed_Von, w->Ed_Bis, w->Ed_Formel}) {
    QTest::keyClick(w->windowHandle(), Qt::Key_Return);
    EXPECT_TRUE(next->hasFocus()) << next->objectName().toStdString();
  }
  EXPECT_TRUE(w->AbortRequested());  // every key asks a running calculation to stop
}

TEST_F(CalculusWindowFrameTest, ClosingWaitsForARunningCalculation) {
  SampleCalculusWindow* w = window_.get();
  w->SetCalculating(true);
  QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
  ClickThroughWindow(w->Btn_Fertig);
  w->Beenden1Click();
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->CloseAfterCalculation());
  EXPECT_EQ(w->closings, 0);
  w->SetCalculating(false);
  QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(w->closings, 1);
}

TEST(CalculusWindowFrame, TheSaveItemTellsTheForm) {
  QObject item;
  const struct {
    const char* name;
    FormulaForm form;
  } cases[] = {{"Normalform1", FormulaForm::Current}, {"P_Parameterform1", FormulaForm::Parametric},
               {"M_Polarform2", FormulaForm::Polar}, {"M_normal2", FormulaForm::Current}};
  for (const auto& c : cases) {
    item.setObjectName(QString::fromLatin1(c.name));
    EXPECT_EQ(SavedFormOf(&item), c.form) << c.name;
  }
  EXPECT_EQ(SavedFormOf(nullptr), FormulaForm::Current);
}

TEST(CalculusWindowFrame, TheLayoutItemsAreTheFourOfTheMenu) {
  const std::array<QString, 4> names = CalculusWindowFrame::LayoutItemNames();
  EXPECT_EQ(names[0], "GraphLayout11");
  EXPECT_EQ(names[3], "GraphLayout41");
}

}  // namespace
}  // namespace kv
