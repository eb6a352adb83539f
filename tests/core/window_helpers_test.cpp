/*
 * Exercises the window helpers against real Qt widgets. The window-life tests go through global
 * QPointer variables: CreateFormOnce fills one, ShowForm shows the window modally or not, and
 * closing it must leave the variable empty again, so a test that left a window behind would
 * disturb the next one using that variable. Modal shows run either in the real event loop, closed
 * by a timer, or through a ScopedModalHook that plays the user inside the ShowForm call. The later
 * tests build small forms, call a helper and compare geometry, colours, texts, scroll ranges, help
 * contexts and Alt letters with values worked out beforehand.
 */
#include "core/window_helpers.h"

#include <gtest/gtest.h>

#include "platform/help_viewer.h"
#include "support/modal_hook.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kv {
namespace {

// The simplest form type: it adds nothing to QWidget except the parent constructor, so whatever
// the tests see on it comes from the helpers.
class PlainWindow : public QWidget {
 public:
  explicit PlainWindow(QWidget* parent = nullptr) : QWidget(parent) {}
};

// A dialog that keeps what was typed when OK is pressed.
class InputDialog : public QDialog {
 public:
  explicit InputDialog(QWidget* parent = nullptr) : QDialog(parent) {
    auto* layout = new QVBoxLayout(this);
    edit = new QLineEdit(this);
    ok = new QPushButton(QStringLiteral("OK"), this);
    layout->addWidget(edit);
    layout->addWidget(ok);
    // The text is copied before accept(), because accepting ends the modal show and the dialog is
    // deleted with its edit field.
    connect(ok, &QPushButton::clicked, this, [this] {
      accepted_text = edit->text();
      accept();
    });
  }
  QLineEdit* edit;
  QPushButton* ok;
  // Static so that it outlives the dialog, which is gone by the time a test reads it. The tests
  // clear it first so that text from an earlier run can't pass for a result.
  static inline QString accepted_text;
};

// A main window has no accept() or reject() and no modal loop of its own, so ShowForm must manage
// its modal show without QDialog's help.
class MainLikeWindow : public QMainWindow {
 public:
  explicit MainLikeWindow(QWidget* parent = nullptr) : QMainWindow(parent) {}
};

// A window whose close can be refused, as one asking "save the changes ?" would.
class StubbornWindow : public QWidget {
 public:
  bool may_close = false;

 protected:
  // An ignored close event keeps the widget visible and also keeps Qt from deleting it under
  // WA_DeleteOnClose. A test has to set may_close before it can get rid of the window.
  void closeEvent(QCloseEvent* event) override {
    if (may_close)
      event->accept();
    else
      event->ignore();
  }
};

using testing_support::ScopedModalHook;

// Closing a window with WA_DeleteOnClose only posts its deletion. This delivers such posted
// deletions at once, for all objects, without running an event loop.
void ProcessDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// QPointers turn null by themselves when their object is destroyed, which is how the tests observe
// a deletion. They are shared between tests, and CreateFormOnce leaves a filled one alone, so each
// user must leave them empty.
QPointer<PlainWindow> FormPlain;
QPointer<InputDialog> FormDialog;
QPointer<MainLikeWindow> FormMain;

// The second CreateFormOnce must keep the same object, so the address of the first is remembered
// and compared. The plain delete then shows that the variable empties however the window dies, not
// just when it is closed.
TEST(WindowLife, CreateFormOnceCreatesOneWindowAndKeepsTheVariable) {
  ASSERT_FALSE(FormExists(FormPlain));
  CreateFormOnce(FormPlain);
  ASSERT_TRUE(FormExists(FormPlain));
  PlainWindow* first = FormPlain;
  CreateFormOnce(FormPlain);
  EXPECT_EQ(FormPlain.data(), first);
  EXPECT_TRUE(first->isWindow());
  EXPECT_TRUE(first->testAttribute(Qt::WA_DeleteOnClose));
  delete first;
  EXPECT_FALSE(FormExists(FormPlain));
  EXPECT_FALSE(FormExists(nullptr));
}

// A window whose creation step looks at its own variable, as windows that test which windows exist do.
class SelfAwareWindow;
// Declared ahead of the class because FormCreate reads this variable, while the variable needs the
// class name; the forward declaration breaks the circle.
QPointer<SelfAwareWindow> FormSelfAware;
class SelfAwareWindow : public QWidget {
 public:
  // Called by CreateFormOnce, not by the tests. It has to run after the variable is set: were it
  // run from the constructor, FormSelfAware would still be empty and saw_itself would stay false.
  void FormCreate() {
    ++creation_steps;
    saw_itself = FormSelfAware.data() == this;
  }
  int creation_steps = 0;
  bool saw_itself = false;
};

// The second CreateFormOnce finds the window there, so the count must stay at 1; a second run of
// the step would reset a window already in use.
TEST(WindowLife, CreationStepRunsOnceWithTheVariableSet) {
  CreateFormOnce(FormSelfAware);
  CreateFormOnce(FormSelfAware);
  ASSERT_TRUE(FormExists(FormSelfAware));
  EXPECT_EQ(FormSelfAware->creation_steps, 1);
  EXPECT_TRUE(FormSelfAware->saw_itself);
  delete FormSelfAware.data();
  EXPECT_FALSE(FormExists(FormSelfAware));
}

// A QWidget given a parent is normally embedded in it, so isWindow() shows that the helper keeps
// the window flag. Ownership still follows Qt: resetting the parent deletes the child and empties
// the variable.
TEST(WindowLife, ParentedWindowStaysAWindowAndDiesWithItsParent) {
  auto parent = std::make_unique<QWidget>();
  CreateFormOnce(FormPlain, parent.get());
  ASSERT_TRUE(FormPlain);
  EXPECT_TRUE(FormPlain->isWindow());
  EXPECT_EQ(FormPlain->parentWidget(), parent.get());
  parent.reset();
  EXPECT_FALSE(FormPlain);
}

// The mode is stored on both calls, 7 and then 12, although the second creates nothing. A window
// that is already open is thus asked for again with the new mode.
TEST(WindowLife, CreateFormOnceModeSetsPrintModeAlsoWhenTheWindowExists) {
  CreateFormOnceMode(FormPlain, 7);
  EXPECT_EQ(PrintMode, 7);
  PlainWindow* first = FormPlain;
  CreateFormOnceMode(FormPlain, 12);
  EXPECT_EQ(PrintMode, 12);
  EXPECT_EQ(FormPlain.data(), first);
  delete first;
}

// Shows the window in its variable modally with the real event loop, closes it from a timer by
// `close`, and returns the number of failures.
template <class T>
int ModalShowEndsWithEmptyVariable(QPointer<T>& var, const std::function<void(T*)>& close) {
  // The failures are counted rather than asserted here, so the caller compares one number with 0.
  // They cover a show that wasn't modal, a window that had to be hidden by the safety timer and a
  // variable still filled at the end.
  int failures = 0;
  CreateFormOnce(var);
  T* form = var;
  bool was_modal = false;
  // A zero timer fires once an event loop runs, which here is the one inside ShowForm, so the
  // window is already up. The form is the context object, so the timer is dropped if the form dies
  // first. Capturing locals by reference works because ShowForm blocks until the window is gone.
  QTimer::singleShot(0, form, [&] {
    was_modal = form->isVisible() && form->windowModality() == Qt::ApplicationModal;
    close(form);
  });
  // A window that would not close must not hang the test.
  QTimer safety;
  // hide() sends no close event, so it also gets past a window that refuses to close. The timeout
  // counts as a failure of its own.
  safety.setSingleShot(true);
  QObject::connect(&safety, &QTimer::timeout, [&] {
    ++failures;
    if (var) var->hide();
  });
  safety.start(5000);
  ShowForm(var, 1);
  if (!was_modal) ++failures;
  // Deleting a leftover window keeps the next call from finding it in the variable and reusing it.
  if (var) {
    ++failures;
    delete var.data();
  }
  return failures;
}

TEST(WindowLife, ModalShowEndsWhenTheWindowClosesAndLeavesTheVariableEmpty) {
  EXPECT_EQ(ModalShowEndsWithEmptyVariable<PlainWindow>(FormPlain, [](PlainWindow* w) { w->close(); }), 0);
  EXPECT_EQ(ModalShowEndsWithEmptyVariable<MainLikeWindow>(FormMain, [](MainLikeWindow* w) { w->close(); }),
            0);
  InputDialog::accepted_text.clear();
  // Typing and clicking OK takes the accept() path, while the call further down takes reject().
  // Both end a dialog without the test calling close(), and the variable must empty all the same.
  EXPECT_EQ(ModalShowEndsWithEmptyVariable<InputDialog>(FormDialog,
                                                         [](InputDialog* d) {
                                                           QTest::keyClicks(d->edit, "x^2");
                                                           QTest::mouseClick(d->ok, Qt::LeftButton);
                                                         }),
            0);
  EXPECT_EQ(InputDialog::accepted_text, "x^2");
  EXPECT_EQ(ModalShowEndsWithEmptyVariable<InputDialog>(FormDialog, [](InputDialog* d) { d->reject(); }), 0);
}

// Nothing but 1 counts as modal here: 0, 2 and 255 must all show the window modelessly, and the
// hook must stay at 0 calls because it belongs to modal shows.
TEST(WindowLife, ModelessShowReturnsAtOnceAndClosingEmptiesTheVariableOnceEventsRun) {
  int hook_calls = 0;
  ScopedModalHook hook([&](QWidget*) { ++hook_calls; });
  for (quint8 modal : {quint8(0), quint8(2), quint8(255)}) {
    CreateFormOnce(FormPlain);
    ShowForm(FormPlain, modal);
    ASSERT_TRUE(FormPlain) << int(modal);
    EXPECT_TRUE(FormPlain->isVisible()) << int(modal);
    EXPECT_EQ(FormPlain->windowModality(), Qt::NonModal) << int(modal);
    FormPlain->close();
    // No event loop runs in this test, so without this the closed window would still exist and the
    // variable would still be filled.
    ProcessDeferredDeletes();
    EXPECT_FALSE(FormPlain) << int(modal);
  }
  EXPECT_EQ(hook_calls, 0);
}

// Covers a literal null as well as an empty QPointer, in both modes. The hook count of 0 shows
// that a null window isn't handed on to the hook either.
TEST(WindowLife, ShowFormOfNoWindowDoesNothing) {
  int hook_calls = 0;
  ScopedModalHook hook([&](QWidget*) { ++hook_calls; });
  ShowForm(nullptr, 1);
  ShowForm(nullptr, 0);
  FormPlain.clear();
  ShowForm(FormPlain, 1);
  EXPECT_EQ(hook_calls, 0);
}

TEST(WindowLife, ModalShowGoesThroughTheHookAndReturnsWhenTheHookClosesTheWindow) {
  InputDialog::accepted_text.clear();
  QList<QWidget*> seen;
  bool modal_while_shown = false;
  ScopedModalHook hook([&](QWidget* w) {
    seen << w;
    auto* dialog = dynamic_cast<InputDialog*>(w);
    // ASSERT_NE returns from the enclosing function, which is this lambda, so on failure the hook
    // ends and the test goes on to its checks below.
    ASSERT_NE(dialog, nullptr);
    modal_while_shown = dialog->isVisible() && dialog->windowModality() == Qt::ApplicationModal;
    QTest::keyClicks(dialog->edit, "sin(x)");
    QTest::mouseClick(dialog->ok, Qt::LeftButton);
  });
  CreateFormOnce(FormDialog);
  // The raw address is taken before the show because FormDialog is null afterwards. It is then
  // compared as a value and not dereferenced.
  InputDialog* dialog = FormDialog;
  ShowForm(FormDialog, 1);
  EXPECT_EQ(seen, QList<QWidget*>{dialog});
  EXPECT_TRUE(modal_while_shown);
  EXPECT_EQ(InputDialog::accepted_text, "sin(x)");
  EXPECT_FALSE(FormDialog);
}

// The hook returns without touching the window, so ShowForm has to close it itself. The empty
// variable shows that the deletion is finished by the time ShowForm returns, with no
// ProcessDeferredDeletes() needed.
TEST(WindowLife, ModalShowClosesAWindowThatTheHookLeftOpen) {
  int hook_calls = 0;
  ScopedModalHook hook([&](QWidget*) { ++hook_calls; });
  CreateFormOnce(FormMain);
  ShowForm(FormMain, 1);
  EXPECT_EQ(hook_calls, 1);
  EXPECT_FALSE(FormMain);
}

QPointer<PlainWindow> FormInner;

// A window with a button that opens another window modally, as a topic window opens the graph window.
class OuterWindow : public QWidget {
 public:
  OuterWindow() {
    open = new QPushButton(QStringLiteral("Graph"), this);
    // The flag is taken right after the inner ShowForm returns, so it shows whether the inner
    // window was already gone for the code following the call. It is static because the outer
    // window is deleted before the test reads it.
    connect(open, &QPushButton::clicked, this, [] {
      CreateFormOnce(FormInner);
      ShowForm(FormInner, 1);
      inner_gone_after_show = !FormInner;
    });
  }
  QPushButton* open;
  static inline bool inner_gone_after_show = false;
};
QPointer<OuterWindow> FormOuter;

// The hook is re-entered: called for the outer window it clicks the button, whose slot shows the
// inner window and so calls the hook a second time before the first call has finished. The order
// outer, inner, outer again shows that the inner show ends completely before the outer one
// continues.
TEST(WindowLife, NestedModalShowsGoThroughTheHook) {
  OuterWindow::inner_gone_after_show = false;
  QStringList order;
  bool outer_open_during_inner = false;
  ScopedModalHook hook([&](QWidget* w) {
    if (w == FormOuter) {
      order << "outer";
      QTest::mouseClick(FormOuter->open, Qt::LeftButton);
      order << "outer again";
    } else if (w == FormInner) {
      order << "inner";
      outer_open_during_inner = FormOuter && FormOuter->isVisible();
      FormInner->close();
    }
  });
  CreateFormOnce(FormOuter);
  ShowForm(FormOuter, 1);
  EXPECT_EQ(order, QStringList({"outer", "inner", "outer again"}));
  EXPECT_TRUE(outer_open_during_inner);
  EXPECT_TRUE(OuterWindow::inner_gone_after_show);
  EXPECT_FALSE(FormOuter);
  EXPECT_FALSE(FormInner);
}

QPointer<StubbornWindow> FormStubborn;

// The hook leaves the window open and closeEvent refuses ShowForm's attempt to close it, so
// ShowForm must return with the window visible and the variable filled. Afterwards the test
// permits the close and removes the window, or FormStubborn would stay filled.
TEST(WindowLife, WindowThatRefusesToCloseStaysOpenAfterAHookedModalShow) {
  ScopedModalHook hook([](QWidget*) {});
  CreateFormOnce(FormStubborn);
  ShowForm(FormStubborn, 1);
  ASSERT_TRUE(FormStubborn);
  EXPECT_TRUE(FormStubborn->isVisible());
  FormStubborn->may_close = true;
  FormStubborn->close();
  ProcessDeferredDeletes();
  EXPECT_FALSE(FormStubborn);
}

// The window lives on the stack, so ShowForm must not delete it or switch on WA_DeleteOnClose. It
// comes back hidden and with its earlier modality, ready to be shown again.
TEST(WindowLife, WindowWithoutDeleteOnCloseSurvivesItsModalShowAsBefore) {
  ScopedModalHook hook([](QWidget*) {});
  PlainWindow window;
  ShowForm(&window, 1);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.windowModality(), Qt::NonModal);
  EXPECT_FALSE(window.testAttribute(Qt::WA_DeleteOnClose));
}

// A layout-free window as the original windows were drawn: controls placed by pixels.
struct PixelForm {
  PixelForm() {
    form.setGeometry(0, 0, 400, 300);
    // Sets name and position in one step and returns the widget as a plain QWidget*, which is why
    // the spin box is cast back below. x is the same for all; only y matters to the tests.
    auto place = [&](QWidget* w, const char* name, int y) {
      w->setObjectName(QLatin1String(name));
      w->move(10, y);
      return w;
    };
    place(new QLineEdit(&form), "Edit1", 10);
    place(new QLabel(QStringLiteral("a"), &form), "Label1", 40);
    panel = place(new QFrame(&form), "Panel1", 70);
    // A child of the panel, so its y of 5 counts from the panel's top and not from the form's.
    // Moving the panel carries it along without changing that value.
    place(new QCheckBox(QStringLiteral("c"), panel), "Inner", 5);
    place(new QPushButton(QStringLiteral("b"), &form), "Button1", 150);
    spin = static_cast<QSpinBox*>(place(new QSpinBox(&form), "Spin1", 180));
    place(new QLabel(QStringLiteral("unnamed"), &form), "", 210);
    // Another window parented to this one: not part of it.
    other = new QDialog(&form);
    place(new QLabel(QStringLiteral("other"), other), "Label1", 20);
  }
  // findChildren searches the whole tree, so the result also holds the nested control, the spin
  // box's inner parts, the other dialog and its label. Each y is relative to the widget's own
  // parent.
  std::map<QWidget*, int> Tops() const {
    std::map<QWidget*, int> tops;
    for (QWidget* w : form.findChildren<QWidget*>()) tops[w] = w->y();
    return tops;
  }
  QWidget form;
  QWidget* panel;
  QSpinBox* spin;
  QDialog* other;
};

// Modes 0 and 2 move the named controls, mode 1 moves those not named. Whatever moves, the form's
// height changes by shift plus extra.
TEST(AdjustFormLayout, MovesNamedOrUnnamedControlsAndGrowsALayoutFreeWindow) {
  struct Case {
    quint8 mode;
    int shift;
    int extra;
    QStringList names;
    QStringList moved;
  };
  // In the first case Edit1 goes from 10 to 30, Inner from 5 to 25, and the height from 300 to
  // 320, so names match without regard to case or outer blanks. Blank names match nothing, not
  // even the unnamed label. In the last case that label is the one not named and goes from 210 to
  // 205, while the form shrinks to 295.
  const QList<Case> cases = {
      {0, 20, 0, {" edit1 ", "INNER"}, {"Edit1", "Inner"}},
      {2, 15, 3, {"button1", "unknown"}, {"Button1"}},
      {0, 0, 7, {"Edit1", "Label1"}, {}},
      {0, 20, 5, {}, {}},
      {0, 20, 0, {"", "  "}, {}},
      {1, 10, 0, {"Edit1"}, {"Label1", "Panel1", "Inner", "Button1", "Spin1", ""}},
      {1, -5, 0, {"edit1", "label1", "panel1", "inner", "button1", "spin1"}, {""}},
  };
  for (const Case& c : cases) {
    PixelForm pixel;
    const auto before = pixel.Tops();
    const int height = pixel.form.height();
    AdjustFormLayout(&pixel.form, c.mode, c.shift, c.extra, c.names);
    EXPECT_EQ(pixel.form.height(), height + c.shift + c.extra) << c.names.join(',').toStdString();
    for (const auto& [w, top] : before) {
      if (w->parentWidget() == pixel.spin) continue;  // the spin box places its own parts
      // The window() test leaves out the other dialog and its label: their names may match, but
      // they belong to a window of their own and must stay put.
      const bool moved = w->window() == &pixel.form && c.moved.contains(w->objectName());
      EXPECT_EQ(w->y(), top + (moved ? c.shift : 0))
          << "mode " << int(c.mode) << " " << w->metaObject()->className() << " '"
          << w->objectName().toStdString() << "'";
    }
  }
}

// Both labels are called Label1. The form's own goes from 40 to 60 and is coloured, while the one
// in the child dialog keeps its 20 and its background.
TEST(AdjustFormLayout, DoesNotColourOrMoveAnotherWindowParentedToTheForm) {
  PixelForm pixel;
  AdjustFormLayout(&pixel.form, 0, 20, 0, {"Label1"});
  auto* own = pixel.form.findChild<QLabel*>("Label1", Qt::FindDirectChildrenOnly);
  auto* other = pixel.other->findChild<QLabel*>("Label1");
  ASSERT_TRUE(own && other);
  EXPECT_TRUE(own->autoFillBackground());
  EXPECT_EQ(own->y(), 60);
  EXPECT_FALSE(other->autoFillBackground());
  EXPECT_EQ(other->y(), 20);
}

// Where a layout places the controls, the shift of 20 and the extra of 10 must have no effect, as
// the layout would undo them anyway. Colouring and flattening still apply.
TEST(AdjustFormLayout, ColoursAndFlattensControlsInALayoutWindowWithoutMovingThem) {
  QWidget form;
  auto* layout = new QVBoxLayout(&form);
  QList<QWidget*> coloured = {new QLabel(QStringLiteral("l")), new QFrame, new QGroupBox(QStringLiteral("g")),
                              new QRadioButton(QStringLiteral("r")), new QCheckBox(QStringLiteral("c"))};
  // QListWidget inherits QFrame just as QLabel does, so a bare "is it a frame" check would colour
  // it too. The list shows that such descendants, buttons and plain widgets are left alone.
  QList<QWidget*> plain = {new QPushButton(QStringLiteral("b")), new QListWidget, new QWidget};
  auto* edit = new QLineEdit;
  auto* spin = new QDoubleSpinBox;
  for (QWidget* w : coloured + plain + QList<QWidget*>{edit, spin}) {
    w->setObjectName(QStringLiteral("Named"));
    layout->addWidget(w);
  }
  // The form is shown and the events are run first so that the layout has settled. Otherwise its
  // first pass could move the controls after the positions were noted and look like the helper's
  // work.
  form.resize(300, 400);
  form.show();
  QCoreApplication::processEvents();
  const QSize size = form.size();
  std::map<QWidget*, QPoint> positions;
  for (QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) positions[w] = w->pos();
  AdjustFormLayout(&form, 0, 20, 10, {"named"});
  EXPECT_EQ(form.size(), size);
  for (const auto& [w, pos] : positions) EXPECT_EQ(w->pos(), pos) << w->metaObject()->className();
  const QColor colour(222, 223, 222);
  for (QWidget* w : coloured) {
    EXPECT_TRUE(w->autoFillBackground()) << w->metaObject()->className();
    EXPECT_EQ(w->palette().color(w->backgroundRole()), colour) << w->metaObject()->className();
  }
  for (QWidget* w : plain) EXPECT_FALSE(w->autoFillBackground()) << w->metaObject()->className();
  EXPECT_FALSE(edit->hasFrame());
  EXPECT_FALSE(spin->hasFrame());
}

// A control whose own palette sets the background colour keeps it; one that sets just the text
// colour is still given the layout colour behind its red text.
TEST(AdjustFormLayout, ControlsWithAColourOfTheirOwnKeepIt) {
  QWidget form;
  auto* group = new QGroupBox(QStringLiteral("g"), &form);
  auto* plain = new QLabel(QStringLiteral("p"), group);
  auto* tile = new QLabel(QStringLiteral("t"), group);
  auto* box = new QFrame(group);
  auto* text = new QLabel(QStringLiteral("r"), group);  // a colour of its own for the text only
  const QList<std::pair<QWidget*, QColor>> own = {{tile, Qt::red}, {box, Qt::yellow}};
  for (const auto& [w, colour] : own) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, colour);
    w->setPalette(palette);
  }
  QPalette red = text->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  text->setPalette(red);
  // The second pass meets the colours set by the first one. The helper must neither overwrite the
  // tile and the box now nor treat its own colour as one the controls brought along.
  for (int pass = 0; pass < 2; ++pass) {
    AdjustFormLayout(&form, 0, 0, 0, {});
    const QColor layout(222, 223, 222);
    for (QWidget* w : {static_cast<QWidget*>(group), static_cast<QWidget*>(plain), static_cast<QWidget*>(text)}) {
      EXPECT_TRUE(w->autoFillBackground()) << pass;
      EXPECT_EQ(w->palette().color(w->backgroundRole()), layout) << pass;
    }
    for (const auto& [w, colour] : own) EXPECT_EQ(w->palette().color(QPalette::Window), colour) << pass;
    EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(Qt::red));
  }
}

// A type derived from QLineEdit, to show that the clearing reaches descendants and not just the
// exact class.
class MaskEditStub : public QLineEdit {};

TEST(ClearNamedControls, EmptiesLabelsAndEditsWhoseNameMatchesExactly) {
  QWidget form;
  // Gives the widget to the form, which then owns and deletes it, and sets its name. It returns
  // QWidget*, hence the casts at the calls.
  auto make = [&form](QWidget* w, const char* name) {
    w->setParent(&form);
    w->setObjectName(QLatin1String(name));
    return w;
  };
  auto* label = static_cast<QLabel*>(make(new QLabel(QStringLiteral("3.5")), "Lbl_Result"));
  auto* edit = static_cast<QLineEdit*>(make(new QLineEdit(QStringLiteral("x^2")), "Ed_F"));
  auto* other_case = static_cast<QLineEdit*>(make(new QLineEdit(QStringLiteral("keep")), "ed_f"));
  auto* mask = static_cast<QLineEdit*>(make(new MaskEditStub, "Med_A"));
  mask->setText(QStringLiteral("1,25"));
  auto* button = static_cast<QPushButton*>(make(new QPushButton(QStringLiteral("Go")), "Btn_Go"));
  auto* unnamed = static_cast<QLabel*>(make(new QLabel(QStringLiteral("unnamed")), ""));
  // The entries name the controls; one of them belongs to another window.
  QLabel elsewhere;
  elsewhere.setObjectName(QStringLiteral("Lbl_Result"));
  elsewhere.setText(QStringLiteral("there"));
  QLabel no_name;
  // The entries serve as names to look up in the form, not as the widgets to clear: "elsewhere"
  // causes the form's own Lbl_Result to be emptied but keeps its text. Null is passed over, an
  // entry without a name doesn't match the unnamed label, and the button keeps its text although
  // it is listed.
  ClearNamedControls(&form, {&elsewhere, nullptr, edit, mask, button, &no_name});
  EXPECT_EQ(label->text(), "");
  EXPECT_EQ(edit->text(), "");
  EXPECT_EQ(mask->text(), "");
  EXPECT_EQ(other_case->text(), "keep");
  EXPECT_EQ(button->text(), "Go");
  EXPECT_EQ(unnamed->text(), "unnamed");
  EXPECT_EQ(elsewhere.text(), "there");
}

TEST(SetControls, AListWhoseFirstEntryIsEmptyIsSkippedWhole) {
  struct Case {
    bool first_control;
    bool first_item;
  };
  // The two lists are judged separately. With {false, true} the controls list starts with null, so
  // b stays enabled although its entry is valid, while x and y are disabled.
  for (const Case& c : QList<Case>{{false, true}, {true, false}, {true, true}, {false, false}}) {
    QWidget form;
    auto* a = new QLineEdit(&form);
    auto* b = new QLineEdit(&form);
    QAction x(&form), y(&form);
    // The null at the end stands after a valid entry, so it must be passed over without stopping
    // the work on the others.
    QList<QWidget*> controls = {c.first_control ? a : nullptr, b, nullptr};
    QList<QAction*> items = {c.first_item ? &x : nullptr, &y, nullptr};
    SetControlsEnabled(controls, items, false);
    EXPECT_EQ(a->isEnabled(), !c.first_control);
    EXPECT_EQ(b->isEnabled(), !c.first_control);
    EXPECT_EQ(x.isEnabled(), !c.first_item);
    EXPECT_EQ(y.isEnabled(), !c.first_item);
  }
  SetControlsEnabled({}, {}, true);  // empty lists are skipped too
}

// Unlike SetControlsEnabled, a null in first place doesn't cause the rest of the list to be
// skipped: the label and the action behind it are still changed.
TEST(SetControls, VisibilityPassesOverNullEntries) {
  QWidget form;
  auto* a = new QLabel(&form);
  QAction x(&form);
  SetControlsVisible(false, {nullptr, a});
  SetMenuItemsVisible(false, {nullptr, &x});
  // isHidden() reports the control's own state. isVisible() would be false in both directions
  // here, since the form itself isn't shown.
  EXPECT_TRUE(a->isHidden());
  EXPECT_FALSE(x.isVisible());
  SetControlsVisible(true, {a});
  SetMenuItemsVisible(true, {&x});
  EXPECT_FALSE(a->isHidden());
  EXPECT_TRUE(x.isVisible());
}

// With a widest text of 200 pixels the extent is 200 + 70 + 15 = 285, or 275 for the narrow
// variant with its margin of 60. An empty box gets just the 15, without a margin.
TEST(ListBoxScrollWidth, ExtentIsTheWidestTextPlusMarginPlus15) {
  QListWidget empty;
  QListWidget box;
  box.addItems({"a", "f(x) = x^3 - 2x^2 + 7x - 12", "mm"});
  QFont italic = box.font();
  italic.setItalic(true);
  box.setFont(italic);
  const int plain = QFontMetrics(italic).horizontalAdvance("f(x) = x^3 - 2x^2 + 7x - 12");
  QFont bold = italic;
  // With the flag set, the text is measured in bold and upright, whatever the box's own font. The
  // box keeps its italic font, as checked below, so the expected width has to come from this
  // separate copy.
  bold.setItalic(false);
  bold.setBold(true);
  const int wide = QFontMetrics(bold).horizontalAdvance("f(x) = x^3 - 2x^2 + 7x - 12");

  SetListBoxScrollWidth(false, {&empty, nullptr, &box});
  EXPECT_EQ(ListBoxScrollExtent(&empty), 15);
  EXPECT_EQ(ListBoxScrollExtent(&box), plain + 70 + 15);
  SetListBoxScrollWidthNarrow(false, {&box});
  EXPECT_EQ(ListBoxScrollExtent(&box), plain + 60 + 15);
  SetListBoxScrollWidth(true, {&box});
  EXPECT_EQ(ListBoxScrollExtent(&box), wide + 70 + 15);
  EXPECT_EQ(box.font(), italic);
  EXPECT_EQ(ListBoxScrollExtent(nullptr), 0);
}

// The box scrolls sideways exactly when a line is wider than its viewport: a line that fits, even
// within the extent's margin, gives no scroll bar ("No inflection points were found").
TEST(ListBoxScrollWidth, BoxScrollsSidewaysExactlyWhenALineIsWiderThanItsViewport) {
  QListWidget box;
  box.addItems({"short", "a somewhat longer entry of the list"});
  box.resize(120, 100);
  box.show();
  SetListBoxScrollWidth(false, {&box});
  const int extent = ListBoxScrollExtent(&box);
  // The rest of the test means something only if the text really is too wide for the 120 pixel
  // box, whatever font the platform picks.
  ASSERT_GT(extent, 120);
  QCoreApplication::processEvents();
  const int line = box.fontMetrics().horizontalAdvance("a somewhat longer entry of the list");
  EXPECT_GT(box.horizontalScrollBar()->maximum(), 0);
  // Maximum plus viewport width is the rightmost pixel that can be scrolled into view, so this
  // shows that the end of the line can be reached.
  EXPECT_GE(box.horizontalScrollBar()->maximum() + box.viewport()->width(), line);

  // Wide enough for the line, though not for the extent.
  box.resize(line + 2 * box.frameWidth() + 16, 100);
  QCoreApplication::processEvents();
  // Makes sure the box is in the interesting range: wide enough for the line but narrower than the
  // extent. A scroll bar driven by the extent alone would still show here.
  ASSERT_LT(box.viewport()->width(), extent);
  EXPECT_EQ(box.horizontalScrollBar()->maximum(), 0);

  // The extent is computed when the helper is called, so it is called again after the clear; it
  // then falls back to 15.
  box.clear();
  SetListBoxScrollWidth(false, {&box});
  EXPECT_EQ(ListBoxScrollExtent(&box), 15);
}

// A window that records the modifiers of each F1 that reaches it.
class KeyWindow : public QWidget {
 public:
  KeyWindow() : edit(new QLineEdit(this)) {}
  QLineEdit* edit;
  QList<int> keys;

 protected:
  // Records F1 only when no help page was asked for, since a handled F1 doesn't get this far. An
  // edit field leaves F1 alone, so the key pressed there passes on to its parent.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_F1) keys << int(event->modifiers());
  }
};

TEST(FormHelpContext, F1InAnyControlOpensThePageOfTheWindowsContextNow) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(QString());  // every page is missing: the missing-page hook hears each context asked for
  QList<int> asked;
  // The handler and the folder are global settings, so the old ones are kept and put back at the
  // end. The handler refers to the local list and must not stay installed after the test returns.
  const MissingHelpPageHandler oldHandler = SetMissingHelpPageHandler([&](int context) { asked << context; });
  KeyWindow window;
  window.show();
  window.edit->setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  int context = 0;
  // The key is sent to the native window, not to the edit field, so it takes the same way through
  // the application and the focus widget as a real key press.
  QTest::keyClick(window.windowHandle(), Qt::Key_F1);  // no context: the window gets the key
  // The source is a function, asked when F1 is pressed. Changing the variable to 2100 later
  // therefore takes effect without setting the context again.
  SetFormHelpContext(&window, [&context] { return context; });
  QTest::keyClick(window.windowHandle(), Qt::Key_F1);  // a source giving 0 passes it on too
  context = 2100;
  // Asking through a control inside the window gives the window's context, so a caller needn't
  // find the window first.
  EXPECT_EQ(FormHelpContext(window.edit), 2100);
  QTest::keyClick(window.windowHandle(), Qt::Key_F1);
  QTest::keyClick(window.windowHandle(), Qt::Key_F1, Qt::ShiftModifier);  // Shift+F1 is a key of its own
  // A fixed number replaces the function set before: the variable still holds 2100, but the next
  // F1 must ask for 2200.
  SetFormHelpContext(&window, 2200);
  QTest::keyClick(window.windowHandle(), Qt::Key_F1);
  // Of the five key presses, the third and the last open a page. The first two, with no context
  // and with 0, and the one with Shift reach the window instead.
  EXPECT_EQ(asked, QList<int>({2100, 2200}));
  EXPECT_EQ(window.keys, QList<int>({Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier}));
  EXPECT_EQ(FormHelpContext(nullptr), 0);
  SetMissingHelpPageHandler(oldHandler);
  SetHelpFolder(oldFolder);
}

TEST(MenuRule, AMenuWithoutEnabledItemsIsDisabledUpToTheMenuBar) {
  QMainWindow window;
  QMenu* top = window.menuBar()->addMenu("&Top");
  QMenu* sub = top->addMenu("&Sub");
  QAction* item = sub->addAction("Item");
  top->addSeparator();
  EXPECT_TRUE(top->menuAction()->isEnabled());
  // Disabling the single item empties "Sub" of enabled items, which disables its entry in "Top",
  // and that in turn leaves "Top" with nothing enabled. Enabling the item undoes the whole chain.
  item->setEnabled(false);
  EXPECT_FALSE(MenuHasEnabledItem(sub));
  EXPECT_FALSE(sub->menuAction()->isEnabled());
  EXPECT_FALSE(top->menuAction()->isEnabled());  // its separator is no item
  item->setEnabled(true);
  EXPECT_TRUE(sub->menuAction()->isEnabled());
  EXPECT_TRUE(top->menuAction()->isEnabled());

  // A menu the program disables itself stays disabled; one it enables still needs an enabled item.
  sub->menuAction()->setEnabled(false);
  // Switching the item off and on makes the rule run again. It must remember that the program
  // itself disabled the menu and not enable it just because an item is available.
  item->setEnabled(false);
  item->setEnabled(true);
  EXPECT_FALSE(sub->menuAction()->isEnabled());
  item->setEnabled(false);
  // Here the program's wish is "enabled" but there is no enabled item yet, so the menu stays
  // disabled. The wish is kept: adding "Later" alone is enough to enable the menu, and removing it
  // disables the menu again.
  sub->menuAction()->setEnabled(true);
  EXPECT_FALSE(sub->menuAction()->isEnabled());
  QAction* later = sub->addAction("Later");
  EXPECT_TRUE(sub->menuAction()->isEnabled());
  sub->removeAction(later);
  EXPECT_FALSE(sub->menuAction()->isEnabled());
}

// Alt letters: the menu bar first, then the controls in their order, "Close" after the visible ones and
// hidden controls last; a later holder takes the next free letter of its own text that no other holder
// was built with (any free one when there is none), or none.
TEST(MnemonicRule, EachLetterHasOneHolderAndOnlyTheAmpersandMoves) {
  struct Case {
    std::vector<std::string> menus, buttons, hidden;                         // as built
    std::vector<std::string> menusShown, buttonsShown, hiddenShown;          // once the window is shown
  };
  // In the second case "Point" loses P to "Print" and skips o, which "Close" was built with, so it
  // takes i. In the first, the "Close" title gives C to "Calculate" and moves on to l. "AB" ends
  // without a letter because a and b are both held. "&&" is a literal ampersand and doesn't mark
  // anything.
  const Case cases[] = {
      {{"&Close"}, {"&Calculate"}, {}, {"C&lose"}, {"&Calculate"}, {}},
      {{"&Print", "&Help"}, {"&Point", "Cl&ose"}, {}, {"&Print", "&Help"}, {"Po&int", "Cl&ose"}, {}},
      {{"Fil&e", "&Examples", "E&xamples II"}, {}, {}, {"Fil&e", "Ex&amples", "E&xamples II"}, {}, {}},
      {{"&Derivatives"}, {"&Delete", "&Close"}, {}, {"&Derivatives"}, {"D&elete", "&Close"}, {}},
      {{}, {"&Density", "&Di&stribution"}, {}, {}, {"&Density", "D&istribution"}, {}},
      {{}, {"&Save", "&S && T"}, {}, {}, {"&Save", "S && &T"}, {}},
      {{}, {"&ab", "&Ba", "&AB"}, {}, {}, {"&ab", "&Ba", "AB"}, {}},
      {{"&Close"}, {"&Copy"}, {"&Calculate"}, {"C&lose"}, {"&Copy"}, {"C&alculate"}},
      {{}, {"&1", "&1 more"}, {}, {}, {"&1", "1 &more"}, {}},
      // An "&" before a blank or a sign marks the next letter, also where that letter is taken.
      {{}, {"& New random board", "&( x )", "Stop &."}, {}, {}, {" &New random board", "( &x )", "&Stop ."}, {}},
      {{"&New"}, {"& New random board"}, {}, {"&New"}, {" N&ew random board"}, {}},
  };
  for (const Case& c : cases) {
    PlainWindow window;
    auto* layout = new QVBoxLayout(&window);
    auto* bar = new QMenuBar(&window);
    layout->setMenuBar(bar);
    std::vector<QAction*> menus;
    std::vector<QPushButton*> buttons, hidden;
    for (const std::string& text : c.menus) menus.push_back(bar->addMenu(QString::fromStdString(text))->menuAction());
    for (const std::string& text : c.buttons) {
      buttons.push_back(new QPushButton(QString::fromStdString(text), &window));
      layout->addWidget(buttons.back());
    }
    for (const std::string& text : c.hidden) {
      hidden.push_back(new QPushButton(QString::fromStdString(text), &window));
      // Hidden before the window is shown, so that it is already hidden when the letters are dealt
      // and comes last in the order.
      hidden.back()->hide();
    }
    // The letters are dealt when the window is shown. The texts are read straight afterwards,
    // without running events, so the user doesn't see the texts as built.
    window.show();
    auto texts = [](const auto& holders) {
      std::vector<std::string> shown;
      for (const auto* holder : holders) shown.push_back(holder->text().toStdString());
      return shown;
    };
    EXPECT_EQ(texts(menus), c.menusShown);
    EXPECT_EQ(texts(buttons), c.buttonsShown);
    EXPECT_EQ(texts(hidden), c.hiddenShown);
  }
}

// A menu-bar title renamed or added while the window is shown takes a free letter; the letters already
// given stay, also when the window is shown again.
TEST(MnemonicRule, ATitleRenamedLaterLeavesTheButtonsTheirLetters) {
  PlainWindow window;
  auto* layout = new QVBoxLayout(&window);
  auto* bar = new QMenuBar(&window);
  layout->setMenuBar(bar);
  QAction* help = bar->addAction("&Help");
  auto* point = new QPushButton("&Point", &window);
  layout->addWidget(point);
  window.show();
  // P is held by the button, so the renamed title takes its next free letter, r. The title added
  // next also starts with P and takes o.
  help->setText("&Print");
  EXPECT_EQ(help->text(), "P&rint");
  QAction* added = bar->addAction("&Point list");
  EXPECT_EQ(added->text(), "P&oint list");
  // Dealing the letters afresh would start with the menu bar again. The second show must leave all
  // three texts as they are, so that letters the user has learned stay put.
  window.hide();
  window.show();
  EXPECT_EQ(point->text(), "&Point");
  EXPECT_EQ(help->text(), "P&rint");
  EXPECT_EQ(added->text(), "P&oint list");
}

// An item's short cut on a title's letter gives way (and comes back once no holder has the letter); a title
// that moves keeps off the items' short cuts; the items of a menu hold distinct letters; "Calculate" holds
// Alt+C before a "&Close" on the menu bar; a title without a letter takes one.
TEST(MnemonicRule, ItemShortcutsYieldAndMenuItemsHoldDistinctLetters) {
  PlainWindow window;
  auto* layout = new QVBoxLayout(&window);
  auto* bar = new QMenuBar(&window);
  layout->setMenuBar(bar);
  QMenu* file = bar->addMenu("&File");
  QMenu* objects = bar->addMenu("&Objects");
  QMenu* other = bar->addMenu("&Orbit");  // O is taken, R is an item's short cut
  QAction* close = bar->addAction("&Close");
  QMenu* examples = bar->addMenu("Examples");
  QAction* numerically = examples->addAction("Example &1 numerically");
  QAction* graphically = examples->addAction("Example &1 graphically");
  QAction* textField = objects->addAction("Te&xt field");
  // Alt+F is also the letter of the File menu. Left as it is, the key would be ambiguous and Qt
  // would trigger neither, so the item's short cut is expected to be empty once the window is
  // shown.
  textField->setShortcut(QKeySequence("Alt+F"));
  QAction* rectangle = objects->addAction("Rectangle");
  rectangle->setShortcut(QKeySequence("Alt+R"));
  // Built with a as its letter, yet it ends up with C, while the "Close" title, which was built
  // with C, moves to l.
  auto* calculate = new QPushButton("C&alculate", &window);
  layout->addWidget(calculate);
  // Gives File an enabled item. A menu without one is disabled by the rule tested above, and Alt+F
  // could then not open it.
  file->addAction("Open");
  window.show();
  EXPECT_EQ(file->title(), "&File");
  EXPECT_EQ(objects->title(), "&Objects");
  EXPECT_EQ(other->title(), "Or&bit");
  EXPECT_EQ(close->text(), "C&lose");
  EXPECT_EQ(calculate->text(), "&Calculate");
  EXPECT_EQ(examples->title(), "&Examples");
  // Both items were built with 1. The first keeps it, and the second takes g, the next letter of
  // its own text that no other item holds.
  EXPECT_EQ(numerically->text(), "Example &1 numerically");
  EXPECT_EQ(graphically->text(), "Example 1 &graphically");
  EXPECT_TRUE(textField->shortcut().isEmpty());
  EXPECT_EQ(rectangle->shortcut(), QKeySequence("Alt+R"));

  // Alt+F opens File through the window system; the item's dialog does not run.
  int textFields = 0;
  QObject::connect(textField, &QAction::triggered, [&] { ++textFields; });
  QTest::keyClick(window.windowHandle(), Qt::Key_F, Qt::AltModifier);
  EXPECT_EQ(QApplication::activePopupWidget(), file);
  // An open popup takes the keyboard and the mouse, so it is closed before the test goes on.
  if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
  EXPECT_EQ(textFields, 0);

  // Once File has another letter, the item has its short cut again; an item added later takes a free letter.
  file->setTitle("F&ile");
  // The short cut was set aside, not lost: as soon as no title holds F, the item gets back the
  // Alt+F it was given.
  EXPECT_EQ(textField->shortcut(), QKeySequence("Alt+F"));
  QAction* later = examples->addAction("Example &1 again");
  // The item was added after the letters of this menu were dealt, so its text is checked with the
  // menu open, as the user would see it. 1 is taken and the next letter, a, is free.
  examples->popup(QPoint(0, 0));
  EXPECT_EQ(later->text(), "Example 1 &again");
  examples->close();
}

// A hidden title whose letters are all taken or items' short cuts goes without while hidden; once shown it
// takes an item's short cut rather than stay without a letter.
TEST(MnemonicRule, AHiddenTitleTakesAnItemsShortcutOnlyOnceShown) {
  PlainWindow window;
  auto* layout = new QVBoxLayout(&window);
  auto* bar = new QMenuBar(&window);
  layout->setMenuBar(bar);
  QMenu* top = bar->addMenu("&Top");
  QAction* item = top->addAction("Item");
  // Reserves O: "To" has just the letters T and o, the first held by "Top" and the second used by
  // this short cut, so nothing free is left for it.
  item->setShortcut(QKeySequence("Alt+O"));
  QMenu* to = bar->addMenu("&To");
  to->menuAction()->setVisible(false);
  window.show();
  EXPECT_EQ(to->title(), "To");
  EXPECT_EQ(item->shortcut(), QKeySequence("Alt+O"));
  // Showing the title while the window is open deals its letter at once. A visible title ranks
  // above an item's short cut, so it takes o and the item's Alt+O is emptied, while "Top" keeps
  // its T.
  to->menuAction()->setVisible(true);
  EXPECT_EQ(to->title(), "T&o");
  EXPECT_TRUE(item->shortcut().isEmpty());
  EXPECT_EQ(top->title(), "&Top");
}

}  // namespace
}  // namespace kv
