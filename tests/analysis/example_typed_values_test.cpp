// Newton interpolation and Polynomials (conditions) have no file of their own: an example asks before it
// replaces typed values.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <functional>

#include "analysis/analysis_commands.h"
#include "analysis/newton_interpolation_window.h"
#include "analysis/polynomial_conditions_window.h"
#include "core/messages.h"
#include "graph2d/graph_state.h"
#include "platform/mask_edit.h"
#include "support/message_recorder.h"
#include "support/type_into_field.h"
#include "support/window_test_fixture.h"

namespace kv {
namespace {

class ExampleTypedValuesTest : public testing_support::GraphTopicWindowTest {
 protected:
  ExampleTypedValuesTest() : GraphTopicWindowTest(DecimalPoint::AfterSettings) {}
  void SetUp() override {
    GraphTopicWindowTest::SetUp();
    BuildMessageCatalogue();
    RegisterAnalysisCommands({}, {});
    CloseAfterTest(Form86, Form297);
  }
  void TearDown() override {
    GraphTopicWindowTest::TearDown();
    ExampleRunning = 0;
    ShowGraphText = 0;
  }
  template <class T>
  static T* Show(QPointer<T>& form) {
    CreateFormOnce(form);
    form->show();
    QApplication::setActiveWindow(form);
    QCoreApplication::processEvents();
    return form.data();
  }
  testing_support::MessageRecorder messages_;
};

struct ExampleWindowCase {
  const char* name;
  std::function<TopicWindowFrame*()> open;
  std::function<MaskEdit*()> field, next;  // the field typed into, and where the focus goes then
  QStringList numeric, graphic;            // the example items
};

TEST_F(ExampleTypedValuesTest, ExamplesAskBeforeTheyReplaceTypedValues) {
  const ExampleWindowCase cases[] = {
      {"Newton interpolation", [] { return Show(Form86); }, [] { return Form86->Ed_Y(1); },
       [] { return Form86->Ed_X(2); }, {"Beispiel1", "Beispiel3"}, {"Beispiel2", "Beispiel4", "GraphLayout11"}},
      {"Polynomials", [] { return Show(Form297); }, [] { return Form297->Ed(2); }, [] { return Form297->Ed(3); },
       {"Beispiel1", "Beispiel3"}, {"Beispiel2", "Beispiel4", "GraphLayout11"}},
  };
  for (const ExampleWindowCase& c : cases) {
    SCOPED_TRACE(c.name);
    TopicWindowFrame* w = c.open();
    testing_support::TypeIntoField(c.field(), QStringLiteral("7"), c.next());
    const QString shown = c.field()->Text();
    ASSERT_TRUE(shown.contains(u'7'));
    for (const QString& item : c.numeric + c.graphic) {
      QAction* action = w->Item(item);
      ASSERT_NE(action, nullptr) << item.toStdString();
      messages_.Clear();
      messages_.Answer({MrNo});
      action->trigger();
      EXPECT_EQ(messages_.Texts().size(), 1) << item.toStdString();
      EXPECT_TRUE(messages_.Texts().value(0).contains("replaces the values typed")) << item.toStdString();
      EXPECT_EQ(c.field()->Text(), shown) << item.toStdString();
    }
    messages_.Clear();
    messages_.Answer({MrYes});
    w->Item(c.numeric.first())->trigger();
    EXPECT_EQ(messages_.Texts().size(), 1);
    EXPECT_NE(c.field()->Text(), shown);
    for (const QString& item : c.numeric) {
      messages_.Clear();
      w->Item(item)->trigger();
      EXPECT_FALSE(messages_.Texts().join(u'|').contains("replaces the values typed")) << item.toStdString();
    }
  }
}

}  // namespace
}  // namespace kv
