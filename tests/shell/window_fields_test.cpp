// Every masked number field of every window the main window opens, typed into as a user does with texts
// its mask has no place for: a sign, a separator, an exponent, a letter, a digit beyond the places before
// and after the separator. Each is kept as typed and refused by the shared reader with the field's name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHash>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <utility>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/window_helpers.h"
#include "platform/mask_edit.h"
#include "shell/main_window.h"
#include "shell/program_start.h"
#include "shell/topic_commands.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/system_click.h"

namespace kv {
namespace {

// The windows are walked in shards, so that each test stays short.
constexpr int kShards = 4;

class WindowFieldsTest : public testing_support::ProgramFolderTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ASSERT_TRUE(StartProgram());
  }
  void TearDown() override {
    delete Form106.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProgramFolderTest::TearDown();
  }

  // Opens every registered topic window of this shard once through its menu command and runs `act`
  // while it is shown.
  static int ForShardWindows(int shard, const std::function<void(const QString&, QWidget*)>& act) {
    QSet<QString> done;
    int walked = 0;
    for (const TopicCommand& command : TopicCommands()) {
      const QString key = command.windowClass.toUpper();
      if (done.contains(key) || !TopicWindowRegistered(command.windowClass)) continue;
      done.insert(key);
      if (int(done.size()) % kShards != shard) continue;
      ++walked;
      bool first = true;
      testing_support::ScopedModalHook hook([&](QWidget* window) {
        if (std::exchange(first, false)) act(command.windowClass, window);
      });
      RunCommand(command.handler, command.sender);
    }
    return walked;
  }

  testing_support::MessageRecorder messages_;
};

struct RefusedText {
  QString typed;
  const char* kind;
};

// The texts of each kind that the field's mask cannot hold.
QList<RefusedText> RefusedTexts(const MaskEdit* field) {
  const QString sep = DecimalSeparatorChar();
  QList<RefusedText> texts;
  texts << RefusedText{field->SignedMask() ? QStringLiteral("5-3") : QStringLiteral("-5"), "sign"};
  texts << RefusedText{field->HasSeparator() ? u'1' + sep + u'2' + sep + u'3' : u'2' + sep + u'5', "separator"};
  texts << RefusedText{QStringLiteral("1E3"), "exponent"};
  texts << RefusedText{QStringLiteral("1X3"), "letter"};
  // A probability's mask ("\\0,999") has no place before its fixed "0,": its digits are decimals.
  if (field->IntegerPlaces() > 0)
    texts << RefusedText{QString(field->IntegerPlaces() + 1, u'1'), "digit beyond the places"};
  if (field->HasSeparator())
    texts << RefusedText{QStringLiteral("0") + sep + QString(field->DecimalPlaces() + 1, u'1'),
                         "decimal beyond the places"};
  return texts;
}

bool FixedDigitsInFront(const QString& mask) { return mask.startsWith(u'\\'); }

TEST_P(WindowFieldsTest, EveryNumberFieldKeepsAndRefusesWhatItsMaskCannotHold) {
  int fields = 0;
  QStringList uncaptioned, emptied, repeated;
  const int windows = ForShardWindows(GetParam(), [&](const QString& windowClass, QWidget* window) {
    // The fields of every page of the window's tab widgets, each once.
    QSet<MaskEdit*> walked;
    QHash<QString, QString> fieldOfCaption;
    QList<std::pair<QTabWidget*, int>> pages{{nullptr, -1}};
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
      for (int page = 0; page < tabs->count(); ++page) pages.append({tabs, page});
    for (const auto& [tabs, page] : pages) {
      if (tabs != nullptr) {
        if (!tabs->isVisible() || !tabs->isTabEnabled(page)) continue;
        tabs->setCurrentIndex(page);
      }
      for (MaskEdit* field : window->findChildren<MaskEdit*>()) {
        if (!field->isVisible() || !field->isEnabled() || field->isReadOnly() || !field->HoldsTyping()) continue;
        if (walked.contains(field)) continue;
        walked.insert(field);
        const std::string where = (windowClass + u' ' + field->objectName()).toStdString();
        SCOPED_TRACE(where);
        ++fields;
        const QString caption = FieldCaption(field);
        if (caption.isEmpty()) uncaptioned << windowClass + u' ' + field->objectName();
        else if (fieldOfCaption.contains(caption))
          repeated << windowClass + u' ' + fieldOfCaption.value(caption) + u'/' + field->objectName() + u'"' + caption + u'"';
        else fieldOfCaption.insert(caption, field->objectName());
        const QString mask = field->EditMask();
        const QString before = field->Text();
        for (const RefusedText& text : RefusedTexts(field)) {
          SCOPED_TRACE(text.kind);
          testing_support::ClickThroughWindow(field);
          if (!field->hasFocus()) field->setFocus(Qt::MouseFocusReason);
          field->selectAll();
          QTest::keyClick(field, Qt::Key_Backspace);
          field->setCursorPosition(0);
          QTest::keyClicks(field, text.typed);
          // Leaving the field runs its focus-out handlers.
          QTest::keyClick(field, Qt::Key_Tab);
          // A window may empty its fields when the focus moves on (the degree and radian fields empty each
          // other): that is no other number.
          if (!field->ShowsTypedText() && NumberFieldBlank(field)) {
            emptied << windowClass + u' ' + field->objectName();
            field->SetEditMask(mask);
            field->SetText(before);
            continue;
          }
          // What the field shows as typed: the mask's fixed digits ("0," of a probability) stand in front.
          const QString shown = field->ShowsTypedText() ? field->Text() : QString();
          EXPECT_TRUE(shown == text.typed || (shown.endsWith(text.typed) && FixedDigitsInFront(mask)))
              << "mask " << mask.toStdString() << " shows " << field->Text().toStdString() << " for "
              << text.typed.toStdString();
          EXPECT_EQ(field->RefusedTyping(), shown) << "mask " << mask.toStdString();
          messages_.Clear();
          EXPECT_FALSE(ReadFieldExtended(field)) << text.typed.toStdString();
          ASSERT_EQ(messages_.Texts().size(), 1) << text.typed.toStdString();
          const QString message = messages_.Texts().first();
          EXPECT_TRUE(message.startsWith(u'\'' + shown + QStringLiteral("' does not fit "))) << message.toStdString();
          if (!caption.isEmpty()) {
            EXPECT_TRUE(message.contains(QStringLiteral(" the field ") + caption + u':')) << message.toStdString();
          }
          EXPECT_EQ(field->Text(), shown);
          field->SetEditMask(mask);
          field->SetText(before);
        }
        EXPECT_FALSE(field->ShowsTypedText());
      }
    }
  });
  uncaptioned.removeDuplicates();
  emptied.removeDuplicates();
  std::printf("shard %d: %d windows, %d fields; emptied on leaving: %s\n", GetParam(), windows, fields,
              qPrintable(emptied.join(u' ')));
  EXPECT_GT(windows, 8);
  EXPECT_GT(fields, 0);
  // Every field names itself, and no two fields of one window share a name.
  EXPECT_EQ(uncaptioned, QStringList()) << qPrintable(uncaptioned.join(u' '));
  EXPECT_EQ(repeated, QStringList()) << qPrintable(repeated.join(u' '));
}

INSTANTIATE_TEST_SUITE_P(Shards, WindowFieldsTest, ::testing::Range(0, kShards));

}  // namespace
}  // namespace kv
