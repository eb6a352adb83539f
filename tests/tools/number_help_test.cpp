#include <gtest/gtest.h>

#include <QAction>

#include "core/program_dir.h"
#include "core/window_helpers.h"
#include "platform/help_viewer.h"
#include "support/message_recorder.h"
#include "support/program_folder.h"
#include "tools/numbers/bit_byte_window.h"
#include "tools/numbers/eratosthenes_sieve_window.h"
#include "tools/numbers/fraction_decimal_window.h"
#include "tools/numbers/logical_connectives_window.h"
#include "tools/numbers/long_arithmetic_window.h"
#include "tools/numbers/prime_numbers_window.h"
#include "tools/numbers/propositional_logic_window.h"

namespace kv {
namespace {

class NumberHelpTest : public testing_support::ProgramFolderTest {
 protected:
  void TearDown() override {
    if (HelpViewer* help = HelpWindow()) delete help;
    ProgramFolderTest::TearDown();
  }
  // Opens the window, chooses its help item and closes it again; the context shown, or 0.
  template <class T>
  int HelpOf(QPointer<T>& form) {
    CreateFormOnce(form);
    form->Item(QStringLiteral("Hilfe1"))->trigger();
    delete form.data();
    return HelpWindow() ? HelpWindow()->CurrentContext() : 0;
  }
};

TEST_F(NumberHelpTest, EveryWindowOpensItsOwnPage) {
  testing_support::MessageRecorder messages;
  SetHelpFolder(DataPath(QStringLiteral("Help/")));
  EXPECT_EQ(HelpOf(Form5), 7710);
  EXPECT_EQ(HelpOf(Form332), 26600);
  EXPECT_EQ(HelpOf(Form333), 26610);
  EXPECT_EQ(HelpOf(Form109), 4700);
  EXPECT_EQ(HelpOf(Form231), 4710);
  EXPECT_EQ(HelpOf(Form337), 26800);
  EXPECT_EQ(HelpOf(Form339), 26700);
  EXPECT_TRUE(messages.Requests().isEmpty());
}

}  // namespace
}  // namespace kv
