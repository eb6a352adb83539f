// The equation windows without a file of their own ask before an example replaces typed values.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>

#include "core/settings.h"
#include "support/algebra_window_test.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

// The settings are set up after the base fixture and closed before it, so the base part is in
// place for as long as they are open.
class ExampleTypedValuesTest : public testing_support::AlgebraWindowTest {
 protected:
  void SetUp() override {
    AlgebraWindowTest::SetUp();
    InitGlobalSettings();
    DecimalComma = false;
  }
  void TearDown() override {
    // Windows waiting for deletion go first, while the settings are still open.
    testing_support::DeletePendingWindows();
    CloseGlobalSettings();
    AlgebraWindowTest::TearDown();
  }
};

struct ExampleWindowCase {
  const char* windowClass;
  const char* field;  // the field a value is typed into
  const char* next;   // the field the focus moves on to
  const char* typed;
  // The list only refers to its array, which lives as long as the table because the table is
  // brace-initialised at namespace scope. Its first item is also the one answered with Yes, so a
  // list must not be empty and that item must give the field another value than the typed one.
  std::initializer_list<const char*> examples;  // every example item that replaces it
};

const ExampleWindowCase kExampleWindows[] = {
    {"TForm94", "Ed_A_1", "Ed_B_1", "7", {"Beispiel1", "Beispiel3", "Beispiel2", "Beispiel4", "GraphLayout11"}},
    {"TForm107", "Ed_2", "Ed_1", "-5",
     {"Beispiel11", "Beispiel21", "Beispiel41", "Beispiel31", "Beispiel1mitGraph1", "GraphLayout21"}},
    {"TForm233", "Ed_Formel2", "Ed_Formel3", "u-v", {"Beispiel1", "Beispiel2"}},
    {"TForm116", "Ed_Formel", "Ed_Start", "x-y",
     {"Beispiel1numerisch1", "Beispiel2numerisch1", "Beispiel1graphisch1", "Beispiel2graphisch1", "GraphLayout11"}},
    {"TForm116", "Ed_Start", "Ed_Von_Anz", "3",
     {"Beispiel1numerisch1", "Beispiel2numerisch1", "Beispiel1graphisch1", "Beispiel2graphisch1"}},
    {"TForm132", "Ed_Start2", "Ed_Von_Anz", "-2",
     {"Beispiel1numerisch1", "Beispiel2numerisch1", "Beispiel1graphisch1", "Beispiel2graphisch1", "GraphLayout11"}},
    {"TForm133", "Ed_Bis_Anz", "Ed_Anz", "7",
     {"Beispiel1numerisch1", "Beispiel2numerisch1", "Beispiel1graphisch1", "Beispiel2graphisch1", "GraphLayout11"}},
};

// "No" keeps the typed value and shows no example; "Yes" lets the example in; an example's values
// replaced by the next example are nothing typed.
TEST_F(ExampleTypedValuesTest, ExamplesAskBeforeTheyReplaceTypedValues) {
  for (const ExampleWindowCase& c : kExampleWindows) {
    SCOPED_TRACE(std::string(c.windowClass) + " " + c.field);
    QPointer<QWidget> w = Open(QString::fromLatin1(c.windowClass));
    ASSERT_NE(w, nullptr);
    // Keyboard focus needs an active window, and the step from field to next depends on it.
    QApplication::setActiveWindow(w);
    auto* field = w->findChild<QLineEdit*>(QString::fromLatin1(c.field));
    auto* next = w->findChild<QLineEdit*>(QString::fromLatin1(c.next));
    testing_support::TypeIntoField(field, QString::fromLatin1(c.typed), next);
    // Read after the field is left, so it holds the text as the window has formatted it; formulas
    // come back in capitals, "u-v" as "U-V".
    const QString shown = field->text();
    ASSERT_TRUE(shown.contains(QString::fromLatin1(c.typed).toUpper())) << shown.toStdString();
    for (const char* example : c.examples) {
      auto* item = w->findChild<QAction*>(QString::fromLatin1(example));
      ASSERT_NE(item, nullptr) << example;
      messages_->Clear();
      messages_->Answer({MrNo});
      // The list of modal windows grows over the whole test, so each item is measured against the
      // size just before its trigger.
      const int modals = shown_.size();
      item->trigger();
      EXPECT_EQ(messages_->Texts().size(), 1) << example;
      EXPECT_TRUE(messages_->Texts().value(0).contains("replaces the values typed")) << example;
      EXPECT_EQ(field->text(), shown) << example;
      EXPECT_EQ(shown_.size(), modals) << example;  // no graph of the example either
    }
    const QString first = QString::fromLatin1(*c.examples.begin());
    messages_->Clear();
    messages_->Answer({MrYes});
    w->findChild<QAction*>(first)->trigger();
    EXPECT_EQ(messages_->Texts().size(), 1);
    EXPECT_NE(field->text(), shown);
    // Goes through the first item again too, now over an example's own values. Other messages may
    // appear; only the question about typed values must not.
    for (const char* example : c.examples) {
      messages_->Clear();
      w->findChild<QAction*>(QString::fromLatin1(example))->trigger();
      EXPECT_FALSE(messages_->Texts().join(u'|').contains("replaces the values typed"))
          << example << messages_->Texts().join(u'|').toStdString();
    }
    // TForm116 stands twice in the table, so each case must end its window for the next to start
    // without these values.
    delete w.data();
  }
}

}  // namespace
}  // namespace kv
