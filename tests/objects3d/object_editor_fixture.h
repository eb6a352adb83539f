// The object scene opened with its palette, as the user has it: the palette's buttons, the dialogs
// they open and the windows shown modally over the viewer, driven through the window system.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "core/decimal_separator.h"
#include "core/object_style.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/viewer_control_window.h"
#include "graph3d/viewer_picture_window.h"
#include "objects3d/dialogs/object_dialog3d.h"
#include "objects3d/model/object_store3d.h"
#include "objects3d/objects3d_commands.h"
#include "objects3d/palette/tools_panel.h"
#include "platform/mask_edit.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/system_click.h"

namespace kv::testing_support {

// Answers the colour dialog with one colour while it lives.
class ScopedObjectColourAnswer {
 public:
  explicit ScopedObjectColourAnswer(std::optional<TColor> answer)
      : old_(SetObjectColourHook([this, answer](TColor start) {
          starts_ << start;
          return answer;
        })) {}
  ~ScopedObjectColourAnswer() { SetObjectColourHook(std::move(old_)); }
  // The colours the dialog started on.
  const QList<TColor>& Starts() const { return starts_; }

 private:
  QList<TColor> starts_;
  ObjectColourHook old_;
};

// Answers the font dialog with one font while it lives.
class ScopedObjectFontAnswer {
 public:
  explicit ScopedObjectFontAnswer(std::optional<ObjectFont> answer)
      : old_(SetObjectFontHook([answer](const ObjectFont&) { return answer; })) {}
  ~ScopedObjectFontAnswer() { SetObjectFontHook(std::move(old_)); }

 private:
  ObjectFontHook old_;
};

class ObjectEditorTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterObjects3dCommands({});
  }
  void TearDown() override {
    delete Form42.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProgramFolderTest::TearDown();
  }
  // Opens the empty object scene and runs `body` while the viewer is shown; `modal` runs for every
  // other window shown modally meanwhile.
  void Run(const std::function<void(TForm186&)>& body) {
    int shown = 0;
    ScopedModalHook hook([&](QWidget* w) {
      if (w != Form42.data()) {
        if (modal) modal(w);
        return;
      }
      ++shown;
      QCoreApplication::processEvents();
      ASSERT_TRUE(Form186);
      ASSERT_TRUE(QTest::qWaitForWindowExposed(Form186.data()));
      body(*Form186);
      if (Form42) Form42->close();
    });
    OpenObjectScene(0);
    EXPECT_EQ(shown, 1);
  }
  std::function<void(QWidget*)> modal;

  // The dialog a palette button opened.
  static ObjectDialog3D* Open(QPushButton* button) {
    ClickThroughWindow(button);
    ObjectDialog3D* d = OpenDialog3D();
    EXPECT_NE(d, nullptr);
    if (d) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
    }
    return d;
  }
  // Clicks the field, types `text` over its selected text and leaves it; "." is the decimal separator.
  static void Type(QWidget* form, const char* name, QString text) {
    auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_NE(edit, nullptr) << name;
    if (qobject_cast<MaskEdit*>(edit)) text.replace(u'.', DecimalSeparatorChar());
    ClickThroughWindow(edit);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &out);
  }
  static void Click(QWidget* form, const char* button) {
    auto* b = form->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    ClickThroughWindow(b);
  }
  static void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static const quint8* Record(Kind3D kind, int index) { return StoreOf(kind).At(index); }
  static double Value(Kind3D kind, int index, const char* field) {
    return ReadField(Record(kind, index), Field<double>{FieldOffset3D(StoreOf(kind).type, field)});
  }
};

}  // namespace kv::testing_support
