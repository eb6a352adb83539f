// The dialog "Options text" of the chart windows.
#include "tools/diagrams/text_options_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "core/window_picture.h"
#include "platform/help_viewer.h"
#include "tools/diagrams/chart_window.h"
#include "tools/diagrams/diagram_data.h"
#include "tools/diagrams/pie_chart_view.h"

namespace kv {

// Edits the texts, fonts and colours of the chart that OptionsChart points to. The constructor
// only builds the controls; FormCreate then saves the chart's present settings, fills the controls
// from them and connects the fields that act while the user types or chooses. Changes go straight
// into the chart's model and are shown at once through Repaint, so there is no separate apply
// step. "Ok" writes title and foot label once more and closes, whereas the menu item "Close"
// writes saved settings back first. Handlers that edit the series' value labels reach only the
// first TreatedCount() series.
QPointer<TForm205> Form205;

namespace {

// Holds the one replaceable font picker. Being local statics, the hook and its enrolment are set
// up on the first call, the hook first, so neither depends on the order in which globals of
// different source files are initialised.
ChartFontHook& FontHook() {
  static ChartFontHook hook;
  [[maybe_unused]] static const bool enrolled = EnrolTable(hook);
  return hook;
}

// AlignmentItem and AlignmentOfItem use the positions in this list as fixed numbers: 0 left, 1
// centre, 2 right. Reordering it means changing both.
const QStringList kAlignments = {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")};
const QStringList kMarkStyles = {QStringLiteral("Value"),         QStringLiteral("Percent"),
                                 QStringLiteral("Text"),          QStringLiteral("Text / Percent"),
                                 QStringLiteral("Text / Value"),  QStringLiteral("Percent / Total"),
                                 QStringLiteral("Value / Percent")};
// Entry i is the style for caption i of kMarkStyles, for example item 2, "Text", gives
// MarkStyle::Label. Both lists need the same length, because Cb_MarkStilClick indexes this one
// with a position found in the other.
constexpr MarkStyle kMarkStyleOfItem[] = {MarkStyle::Value,        MarkStyle::Percent,      MarkStyle::Label,
                                          MarkStyle::LabelPercent, MarkStyle::LabelValue,   MarkStyle::PercentTotal,
                                          MarkStyle::LabelPercentTotal};

// Tests single bits, so a vertical flag in the same value does no harm. Whatever has neither the
// left nor the right bit counts as centred.
int AlignmentItem(Qt::Alignment a) {
  if (a & Qt::AlignLeft) return 0;
  if (a & Qt::AlignRight) return 2;
  return 1;
}
// Reverse of AlignmentItem; an index of -1 from a failed search also ends up centred.
Qt::Alignment AlignmentOfItem(int i) { return i == 0 ? Qt::AlignLeft : i == 2 ? Qt::AlignRight : Qt::AlignHCenter; }

}  // namespace

// Hands back the former hook so that the caller can reinstall it afterwards. It has to be moved
// out before the new one overwrites it.
ChartFontHook SetChartFontHook(ChartFontHook hook) {
  ChartFontHook old = std::move(FontHook());
  FontHook() = std::move(hook);
  return old;
}

// An installed hook replaces the dialog completely and may change font and colour. The dialog
// itself yields only a font, so the start colour is passed through; on cancel the whole start
// choice comes back, which lets callers assign the result without checking.
ChartFontChoice PickChartFont(QWidget* parent, const ChartFontChoice& start) {
  if (FontHook()) return FontHook()(start);
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, start.font, parent, QStringLiteral("Font"));
  return ok ? ChartFontChoice{font, start.colour} : start;
}

TForm205::TForm205(QWidget* parent) : QWidget(parent) {
  setObjectName(kTextOptionsDialog.ObjectName());
  setWindowTitle(QStringLiteral("Options text"));
  // Passed as a function, not as a number, so PieDiagramMode can be read when help is requested
  // and not just while the window is built.
  SetFormHelpContext(this, [] { return PieDiagramMode ? 9000 : 10000; });
  auto* root = new QVBoxLayout(this);
  bsSkinMainMenuBar1 = new QMenuBar(this);
  bsSkinMainMenuBar1->setObjectName(QStringLiteral("bsSkinMainMenuBar1"));
  root->setMenuBar(bsSkinMainMenuBar1);
  QAction* close = bsSkinMainMenuBar1->addAction(QStringLiteral("&Close"));
  // Item() finds the menu actions by these object names, so renaming one breaks its lookup.
  close->setObjectName(QStringLiteral("Abbrechen1"));
  connect(close, &QAction::triggered, this, [this] { Abbrechen1Click(); });
  QMenu* print = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Print"));
  QAction* copy = print->addAction(QStringLiteral("Copy to clipboard"));
  copy->setObjectName(QStringLiteral("InZwischenablagekopieren1"));
  connect(copy, &QAction::triggered, this, [this] { CopyFormImageToClipboard(this); });
  QAction* printWindow = print->addAction(QStringLiteral("Print window"));
  printWindow->setObjectName(QStringLiteral("Fensterausdrucken1"));
  connect(printWindow, &QAction::triggered, this, [this] { PrintWindowCommand(this); });
  QAction* help = bsSkinMainMenuBar1->addAction(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("Hilfe1"));
  connect(help, &QAction::triggered, this, [this] { Hilfe1Click(); });

  const auto box = [this, root](const char* name, const char* caption) {
    auto* b = new QGroupBox(QString::fromUtf8(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    root->addWidget(b);
    return b;
  };
  const auto button = [this](QWidget* parent, const char* name, const char* caption, void (TForm205::*run)()) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    connect(b, &QPushButton::clicked, this, [this, run] { (this->*run)(); });
    return b;
  };
  // Builds one text section: edit field, optional position list and font button. The created
  // widgets are stored through e and c; a null c leaves out the position row, as for the axis
  // label. Capturing by reference is fine here because the lambda is called only inside this
  // constructor.
  const auto textBox = [&](const char* name, const char* caption, const char* edit, const char* combo,
                           const char* fontButton, const char* fontCaption, void (TForm205::*run)(), QLineEdit** e,
                           QComboBox** c) {
    QGroupBox* b = box(name, caption);
    auto* grid = new QGridLayout(b);
    *e = new QLineEdit(b);
    (*e)->setObjectName(QString::fromLatin1(edit));
    grid->addWidget(new QLabel(QStringLiteral("Text:"), b), 0, 0);
    grid->addWidget(*e, 0, 1);
    if (c) {
      *c = new QComboBox(b);
      (*c)->setObjectName(QString::fromLatin1(combo));
      (*c)->addItems(kAlignments);
      grid->addWidget(new QLabel(QStringLiteral("Position:"), b), 1, 0);
      grid->addWidget(*c, 1, 1);
    }
    QPushButton* font = button(b, fontButton, fontCaption, run);
    grid->addWidget(font, 0, 2);
    return std::pair{b, font};
  };
  textBox("GroupBox1", "Title", "Ed_Titel", "Cb_Ausricht1", "Button4", "Te&xt style", &TForm205::Button4Click, &Ed_Titel,
          &Cb_Ausricht1);
  QGroupBox* footBox = textBox("GroupBox2", "Foot label", "Ed_Fuss", "Cb_Ausricht2", "Button5", "Text &style",
                               &TForm205::Button5Click, &Ed_Fuss, &Cb_Ausricht2).first;
  // The box is kept so that FormCreate can hide the whole section for a pie.
  std::tie(GroupBox3, Button2) = textBox("GroupBox3", "Axis label", "Ed_Links", nullptr, "Button2", "T&ext style",
                                         &TForm205::Button2Click, &Ed_Links, nullptr);

  QGroupBox* marks = box("GroupBox4", "Values - Text style");
  auto* markGrid = new QGridLayout(marks);
  Cb_MarkStil = new QComboBox(marks);
  Cb_MarkStil->setObjectName(QStringLiteral("Cb_MarkStil"));
  Cb_MarkStil->addItems(kMarkStyles);
  markGrid->addWidget(new QLabel(QStringLiteral("Text style:"), marks), 0, 0);
  markGrid->addWidget(Cb_MarkStil, 0, 1);
  markGrid->addWidget(button(marks, "BitBtn4", "&Colours", &TForm205::BitBtn4Click), 1, 0);
  markGrid->addWidget(button(marks, "Button3", "&Text", &TForm205::Button3Click), 1, 1);

  QGroupBox* global = box("GroupBox5", "Global options");
  auto* globalGrid = new QGridLayout(global);
  Shape1 = new ColourShape(QStringLiteral("Shape1"), global);
  Shape1->setToolTip(QStringLiteral("Brush color"));
  Shape2 = new ColourShape(QStringLiteral("Shape2"), global);
  Shape2->setToolTip(QStringLiteral("Frame color"));
  Label_Frame = new QLabel(QStringLiteral("Frame colour:"), global);
  globalGrid->addWidget(new QLabel(QStringLiteral("Brush colour:"), global), 0, 0);
  globalGrid->addWidget(Shape1, 0, 1);
  globalGrid->addWidget(Label_Frame, 1, 0);
  globalGrid->addWidget(Shape2, 1, 1);
  connect(Shape1, &ColourShape::Released, this, [this] { Shape1MouseUp(); });
  connect(Shape2, &ColourShape::Released, this, [this] { Shape2MouseUp(); });

  auto* bottom = new QHBoxLayout;
  BitBtn1 = new QPushButton(QStringLiteral("&Ok"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  Btn_Fertig = new QPushButton(QStringLiteral("Cl&ose"), this);
  Btn_Fertig->setObjectName(QStringLiteral("Btn_Fertig"));
  // The explicit this-> is required: the local QAction named close hides the member function of
  // that name.
  connect(Btn_Fertig, &QPushButton::clicked, this, [this] { this->close(); });
  bottom->addWidget(BitBtn1);
  bottom->addWidget(Btn_Fertig);
  bottom->addStretch();
  root->addLayout(bottom);
  (void)footBox;
}

// Looked up afresh by each handler instead of being stored, since OptionsChart may be null;
// callers have to test the result.
ChartModel* TForm205::Model() const { return OptionsChart ? &OptionsChart->Model() : nullptr; }

int TForm205::TreatedCount() const {
  const ChartModel* m = Model();
  // Limits the requested count to the series that exist: 5 requested with 3 present gives 3, a
  // negative count gives 0. Without a chart it is 0, so loops over the series do not run.
  return m ? std::clamp(int(OptionsSeriesCount), 0, int(m->series.size())) : 0;
}

void TForm205::Repaint() {
  if (OptionsChart) OptionsChart->Changed();
}

// Gives null when no action below this window has that object name.
QAction* TForm205::Item(const QString& name) const { return findChild<QAction*>(name); }

// Has to run after OptionsChart is set: without a model it returns early, leaving the controls
// empty and the fields unconnected. It should run once per dialog, as a second call would connect
// the handlers again and save settings that may already be edited.
void TForm205::FormCreate() {
  AdjustFormLayout(this, 0, 20, 0, {});
  // The pie window counts as present as long as it exists; the QPointer turns null once it is
  // destroyed.
  pie_ = Form204 != nullptr;
  ChartModel* m = Model();
  if (!m) return;
  for (int i = 0; i < TreatedCount(); ++i) savedMarks_ = m->series[std::size_t(i)].marks;
  savedColour_ = m->colour;
  savedFrame_ = m->frameColour;
  // An empty optional records that there was no line at all, as opposed to a first line that is
  // empty.
  savedTitle_ = {m->title.font, m->title.colour, m->title.alignment,
                 m->title.lines.isEmpty() ? std::nullopt : std::optional<QString>(m->title.lines.first())};
  savedFoot_ = {m->foot.font, m->foot.colour, m->foot.alignment,
                m->foot.lines.isEmpty() ? std::nullopt : std::optional<QString>(m->foot.lines.first())};
  savedAxisFont_ = m->leftAxisFont;
  savedAxisColour_ = m->leftAxisColour;
  savedAxisCaption_ = m->leftAxisTitle;

  Cb_Ausricht1->setCurrentIndex(AlignmentItem(m->title.alignment));
  Cb_Ausricht2->setCurrentIndex(AlignmentItem(m->foot.alignment));
  // With no series, or a style missing from the table, the list stays without a selection.
  Cb_MarkStil->setCurrentIndex(-1);
  if (!m->series.empty())
    for (int i = 0; i < int(std::size(kMarkStyleOfItem)); ++i)
      if (kMarkStyleOfItem[i] == m->series.front().marks.style) Cb_MarkStil->setCurrentIndex(i);
  // The frame colour and axis label controls are not offered for a pie.
  if (pie_) {
    Label_Frame->hide();
    Shape2->hide();
    GroupBox3->hide();
  }
  // The pie's background fades into gradientEnd, so that is the colour shown for it.
  Shape1->SetColour(pie_ ? m->gradientEnd : m->colour);
  Shape2->SetColour(m->frameColour);
  if (savedTitle_.firstLine) Ed_Titel->setText(*savedTitle_.firstLine);
  if (savedFoot_.firstLine) Ed_Fuss->setText(*savedFoot_.firstLine);
  Ed_Links->setText(m->leftAxisTitle);

  // Takes a pointer to member so that title and foot label share the code. Only the first line is
  // replaced: typing "C" over the lines "A", "B" gives "C", "B". An empty list gets its first line
  // here.
  const auto setFirstLine = [this](ChartText ChartModel::*text, const QString& typed) {
    if (ChartModel* model = Model()) {
      QStringList& lines = (model->*text).lines;
      if (lines.isEmpty()) lines << typed;
      else lines[0] = typed;
      Repaint();
    }
  };
  // Connected after the fields were filled, since setText also emits textChanged and would
  // otherwise write to the chart while the dialog is still being set up.
  connect(Ed_Titel, &QLineEdit::textChanged, this, [setFirstLine](const QString& t) { setFirstLine(&ChartModel::title, t); });
  connect(Ed_Fuss, &QLineEdit::textChanged, this, [setFirstLine](const QString& t) { setFirstLine(&ChartModel::foot, t); });
  connect(Ed_Links, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (ChartModel* model = Model()) model->leftAxisTitle = t;
    Repaint();
  });
  // The signal activated comes only from a choice by the user, not from setCurrentIndex.
  connect(Cb_Ausricht1, &QComboBox::activated, this, [this] {
    if (ChartModel* model = Model()) model->title.alignment = AlignmentOfItem(kAlignments.indexOf(Cb_Ausricht1->currentText()));
    Repaint();
  });
  connect(Cb_Ausricht2, &QComboBox::activated, this, [this] {
    if (ChartModel* model = Model()) model->foot.alignment = AlignmentOfItem(kAlignments.indexOf(Cb_Ausricht2->currentText()));
    Repaint();
  });
  connect(Cb_MarkStil, &QComboBox::activated, this, [this] { Cb_MarkStilClick(); });
}

void TForm205::Button4Click() {
  if (ChartModel* m = Model()) {
    // Cancelling returns the values passed in, so the assignments below then change nothing.
    const ChartFontChoice chosen = PickChartFont(this, {m->title.font, m->title.colour});
    m->title.font = chosen.font;
    m->title.colour = chosen.colour;
  }
  Repaint();
}

void TForm205::Button5Click() {
  if (ChartModel* m = Model()) {
    const ChartFontChoice chosen = PickChartFont(this, {m->foot.font, m->foot.colour});
    m->foot.font = chosen.font;
    m->foot.colour = chosen.colour;
  }
  Repaint();
}

void TForm205::Button2Click() {
  if (ChartModel* m = Model()) {
    const ChartFontChoice chosen = PickChartFont(this, {m->leftAxisFont, m->leftAxisColour});
    m->leftAxisFont = chosen.font;
    m->leftAxisColour = chosen.colour;
  }
  Repaint();
}

void TForm205::Button3Click() {
  ChartModel* m = Model();
  if (!m || m->series.empty()) return;
  // The first series supplies the starting font and colour; the choice then goes to all treated
  // series.
  const ChartMarks& first = m->series.front().marks;
  const ChartFontChoice chosen = PickChartFont(this, {first.font, first.fontColour});
  for (int i = 0; i < TreatedCount(); ++i) {
    m->series[std::size_t(i)].marks.font = chosen.font;
    m->series[std::size_t(i)].marks.fontColour = chosen.colour;
  }
  Repaint();
}

void TForm205::BitBtn4Click() {
  ChartModel* m = Model();
  if (!m || m->series.empty()) return;
  const QColor start = m->series.front().marks.backColour;
  const QColor chosen = PickChartColour(this, start).value_or(start);
  for (int i = 0; i < TreatedCount(); ++i) m->series[std::size_t(i)].marks.backColour = chosen;
  Repaint();
}

void TForm205::Cb_MarkStilClick() {
  // Searched by caption; with nothing selected the text is empty, the result is -1 and the handler
  // stops below.
  const int item = kMarkStyles.indexOf(Cb_MarkStil->currentText());
  ChartModel* m = Model();
  if (!m || item < 0) return;
  for (int i = 0; i < TreatedCount(); ++i) m->series[std::size_t(i)].marks.style = kMarkStyleOfItem[item];
  Repaint();
}

void TForm205::Shape1MouseUp() {
  ChartModel* m = Model();
  if (!m) return;
  const QColor chosen = PickChartColour(this, m->colour).value_or(m->colour);
  m->colour = chosen;
  Shape1->SetColour(chosen);
  // The pie keeps a separate copy of the colour as the end of its gradient, which would otherwise
  // go on showing the old one.
  if (pie_) m->gradientEnd = chosen;
  Repaint();
}

void TForm205::Shape2MouseUp() {
  ChartModel* m = Model();
  if (!m) return;
  // Without a picked colour the present one is assigned to itself.
  m->frameColour = PickChartColour(this, m->frameColour).value_or(m->frameColour);
  Shape2->SetColour(m->frameColour);
  Repaint();
}

void TForm205::BitBtn1Click() {
  if (ChartModel* m = Model()) {
    // Replaces the whole list, so lines after the first are dropped, unlike while typing. An empty
    // field leaves one empty line, not an empty list.
    m->title.lines = QStringList{Ed_Titel->text()};
    m->foot.lines = QStringList{Ed_Fuss->text()};
  }
  Repaint();
  close();
}

void TForm205::Abbrechen1Click() {
  if (ChartModel* m = Model()) {
    for (int i = 0; i < TreatedCount(); ++i) {
      ChartMarks& marks = m->series[std::size_t(i)].marks;
      // Copies the four fields the dialog can edit one by one; the rest of the marks is not
      // touched.
      marks.style = savedMarks_.style;
      marks.font = savedMarks_.font;
      marks.fontColour = savedMarks_.fontColour;
      marks.backColour = savedMarks_.backColour;
    }
    m->colour = savedColour_;
    m->frameColour = savedFrame_;
    const auto restore = [](ChartText& text, const SavedText& saved) {
      text.font = saved.font;
      text.colour = saved.colour;
      text.alignment = saved.alignment;
      // If there was no line at first but typing created one, it is set to an empty string and the
      // list keeps that one entry.
      if (!text.lines.isEmpty()) text.lines[0] = saved.firstLine.value_or(QString());
    };
    restore(m->title, savedTitle_);
    restore(m->foot, savedFoot_);
    m->leftAxisFont = savedAxisFont_;
    m->leftAxisColour = savedAxisColour_;
    m->leftAxisTitle = savedAxisCaption_;
  }
  Repaint();
  close();
}

// Uses the same two contexts as the function given to SetFormHelpContext in the constructor; keep
// them equal so that both ways lead to the same help page.
void TForm205::Hilfe1Click() { OpenHelpContext(PieDiagramMode ? 9000 : 10000, this); }

void TForm205::keyPressEvent(QKeyEvent* event) {
  // A plain QWidget, unlike QDialog, does not close on Escape by itself. This way out restores
  // nothing, so edits already made stay in the chart.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace kv
