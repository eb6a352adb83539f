#include "core/typed_values_question.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/real_message_box.h"

namespace kv {
namespace {

using How = testing_support::RealMessageBoxes::How;

// Each question before typed values or a changed file go, answered on the real box: Yes runs the save and
// goes on only when it saved, No goes on without it, Escape and the close button stay without saving.
TEST(TypedValuesQuestion, RealBoxAnswers) {
  struct Question {
    const char* text;
    std::function<bool(const std::function<bool()>&)> ask;
  };
  const Question questions[] = {
      {"Do you want to save the inputs ?", [](const auto& save) { return AskToSaveTypedValues(save); }},
      {"Do you want to save the inputs of series 2 ?",
       [](const auto& save) { return AskToSaveTypedValues(QStringLiteral("Do you want to save the inputs of series 2 ?"), save); }},
      {"The file [ pairs.wpa ] was changed.\nDo you want to save it ?",
       [](const auto& save) { return AskToSaveTypedFile(QStringLiteral("pairs.wpa"), save); }},
  };
  struct Answer {
    testing_support::RealMessageBoxes::Step step;
    bool saves;      // what the save reports
    bool goesOn;     // what the question returns
    int saveCalls;
  };
  const Answer answers[] = {
      {{How::Escape}, true, false, 0},           {{How::CloseButton}, true, false, 0},
      {{How::Button, "&No"}, true, true, 0},     {{How::Button, "&Yes"}, true, true, 1},
      {{How::Button, "&Yes"}, false, false, 1},
  };
  for (const Question& q : questions) {
    for (const Answer& a : answers) {
      testing_support::RealMessageBoxes boxes;
      boxes.Answer({a.step});
      int calls = 0;
      const bool goesOn = q.ask([&] {
        ++calls;
        return a.saves;
      });
      const std::string what = std::string(q.text) + " / " + std::to_string(int(a.step.how)) +
                               a.step.caption.toStdString();
      EXPECT_EQ(goesOn, a.goesOn) << what;
      EXPECT_EQ(calls, a.saveCalls) << what;
      ASSERT_EQ(boxes.Texts().size(), 1) << what;
      EXPECT_EQ(boxes.Texts()[0].trimmed(), QString::fromUtf8(q.text)) << what;
      EXPECT_EQ(boxes.Unexpected(), 0) << what;
    }
  }
}

// The question before an example replaces typed values: only Yes replaces them.
TEST(TypedValuesQuestion, ReplaceQuestionOnTheRealBox) {
  const std::pair<testing_support::RealMessageBoxes::Step, bool> answers[] = {
      {{How::Escape}, false}, {{How::CloseButton}, false}, {{How::Button, "&No"}, false}, {{How::Button, "&Yes"}, true}};
  for (const auto& [step, replaces] : answers) {
    testing_support::RealMessageBoxes boxes;
    boxes.Answer({step});
    EXPECT_EQ(AskToReplaceTypedValues(), replaces) << int(step.how);
    ASSERT_EQ(boxes.Buttons().size(), 1);
    EXPECT_EQ(boxes.Buttons()[0], (QStringList{"&Yes", "&No"}));
  }
}

}  // namespace
}  // namespace kv
