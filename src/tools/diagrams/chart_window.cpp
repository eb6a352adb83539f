/*
 * Builds the common chart window and carries its controls' edits into the chart. The constructor
 * fills Chart1's model from the shared diagram tables for its series kind, so those tables must be
 * read before a window is created. After that the option handlers write a field of the model and
 * then call Changed() on the chart. The position in the colour list doubles as the index into the
 * model's series, which the colour shape and the colour choice both rely on. Saving and printing
 * take their image from Chart1->Picture().
 */
#include "tools/diagrams/chart_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/program_dir.h"
#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "core/window_picture.h"
#include "platform/file_dialogs.h"
#include "platform/help_viewer.h"
#include "platform/picture_files.h"
#include "platform/printer.h"
#include "tools/diagrams/diagram_data.h"
#include "tools/diagrams/text_options_dialog.h"

namespace kv {

namespace {

// The hook lives in a function-local static, so it exists from the first call on, whatever order
// the program's files are initialised in. The second static passes it to EnrolTable exactly once,
// after the hook has been constructed.
ChartColourHook& ColourHook() {
  static ChartColourHook hook;
  [[maybe_unused]] static const bool enrolled = EnrolTable(hook);
  return hook;
}

}  // namespace

// Hands back the previous hook so that the caller can put it back later. Setting an empty hook
// brings the real colour dialog back.
ChartColourHook SetChartColourHook(ChartColourHook hook) {
  ChartColourHook old = std::move(ColourHook());
  ColourHook() = std::move(hook);
  return old;
}

// A set hook replaces the dialog completely, and its empty answer counts as a cancel. QColorDialog
// reports a cancel as an invalid colour, which is turned into the same empty answer here.
std::optional<QColor> PickChartColour(QWidget* parent, const QColor& start) {
  if (ColourHook()) return ColourHook()(start);
  const QColor chosen = QColorDialog::getColor(start, parent, QStringLiteral("Colour"));
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
}

// Works on the box's layout, so call it after the layout has been installed; a box without one is
// left as it is. On a grid layout setSpacing sets both directions, which is why callers that want
// no vertical gap set that afterwards.
void CompactChartBox(QGroupBox* box) {
  if (QLayout* layout = box->layout()) {
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setSpacing(2);
  }
}

// The button ids are the positions in the item list, starting at 0, and ItemIndex, SetItemIndex
// and ClickItem all depend on that numbering.
RadioGroupBox::RadioGroupBox(const QString& name, const QString& caption, const QStringList& items, int start,
                             QWidget* parent, int columns)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
  setObjectName(name);
  auto* layout = new QGridLayout(this);
  // Division rounded up, so that a last, partly filled column still fits: 5 items in 2 columns
  // give (5 + 1) / 2 = 3 rows, and item 3 lands in row 0 of column 1. A column count below 1 is
  // treated as 1, which avoids dividing by zero.
  const int rows = (int(items.size()) + std::max(columns, 1) - 1) / std::max(columns, 1);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    group_->addButton(button, i);
    layout->addWidget(button, i % rows, i / rows);
  }
  CompactChartBox(this);
  layout->setVerticalSpacing(0);
  SetItemIndex(start);
  // The group emits idClicked for clicks, not for setChecked. That is why SetItemIndex stays
  // silent while ClickItem reaches the connected handlers.
  connect(group_, &QButtonGroup::idClicked, this, &RadioGroupBox::Clicked);
}

// Gives -1 when no button is checked, for instance after a start index outside the list.
int RadioGroupBox::ItemIndex() const { return group_->checkedId(); }

// An index without a button leaves the present choice alone. The group is exclusive, so checking
// one button unchecks the other.
void RadioGroupBox::SetItemIndex(int index) {
  if (QAbstractButton* b = group_->button(index)) b->setChecked(true);
}

void RadioGroupBox::ClickItem(int index) {
  if (QAbstractButton* b = group_->button(index)) b->click();
}

ColourShape::ColourShape(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  setFixedSize(40, 22);
}

void ColourShape::SetColour(const QColor& colour) {
  colour_ = colour;
  update();
}

void ColourShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(Qt::black);
  p.setBrush(colour_);
  // A one-pixel outline is drawn one pixel beyond the rectangle's width and height. For the 40 by
  // 22 shape the rectangle is therefore 39 by 21, which keeps the right and bottom edges visible.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Neither the button nor the position is examined, so a release of the right button counts as
// well.
void ColourShape::mouseReleaseEvent(QMouseEvent*) { emit Released(); }

// The order of the steps matters. Chart1 gets its model before the colour list is filled from it,
// and the list is filled last because its first item already triggers ComboBox1Change, which needs
// Shape1. Controls that a pie does without, CheckBox10 and ComboBox1, stay null there.
ChartWindow::ChartWindow(const QString& objectName, const QString& caption, SeriesKind kind, int helpContext,
                         QWidget* parent)
    : QWidget(parent), kind_(kind), helpContext_(helpContext) {
  setObjectName(objectName);
  setWindowTitle(caption);
  SetFormHelpContext(this, helpContext);
  const bool pie = kind == SeriesKind::Pie;
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(6, 2, 6, 6);
  root->setSpacing(6);
  // Ties the window to the size its contents ask for: it cannot be resized by hand, and it follows
  // when boxes are added or hidden.
  root->setSizeConstraint(QLayout::SetFixedSize);
  bsSkinMainMenuBar1 = new QMenuBar(this);
  bsSkinMainMenuBar1->setObjectName(QStringLiteral("bsSkinMainMenuBar1"));
  root->setMenuBar(bsSkinMainMenuBar1);
  // A null menu puts the command straight on the menu bar, where it runs at once instead of
  // opening a list.
  const auto add = [this](QMenu* menu, const char* name, const char* caption, std::function<void()> run) {
    return items_.Add(menu ? static_cast<QWidget*>(menu) : bsSkinMainMenuBar1, QString::fromLatin1(name),
                      QString::fromUtf8(caption), std::move(run));
  };
  add(nullptr, "Beenden1", "&Close", [this] { close(); });
  QMenu* save = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Save"));
  add(save, "Speichernwmf1", pie ? "&Save *.wmf" : "&Save as *.wmf", [this] { Speichernwmf1Click(); });
  QMenu* print = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Print"));
  add(print, "Ausdrucken1", "Print", [this] { Drucken1Click(); });
  add(print, "InZwischenablagekopieren1", "Copy to clipboard", [this] { CopyFormImageToClipboard(this); });
  add(print, "Fensterausdrucken1", "Print window", [this] { PrintWindowCommand(this); });
  add(nullptr, "Hilfe1", "&Help", [this] { Hilfe1Click(); });

  auto* middle = new QHBoxLayout;
  auto* diagram = new QGroupBox(QStringLiteral("Diagram"), this);
  diagram->setObjectName(QStringLiteral("GroupBox1"));
  auto* diagramLayout = new QVBoxLayout(diagram);
  Chart1 = new ChartView(diagram);
  Chart1->Model() = DiagramChartModel(kind);
  Chart1->Model().colour = QColor(0xDE, 0xDF, 0xDE);
  diagramLayout->addWidget(Chart1);
  CompactChartBox(diagram);
  middle->addWidget(diagram, 0, Qt::AlignTop);

  auto* column = new QWidget(this);
  options_ = new QVBoxLayout(column);
  options_->setContentsMargins(0, 0, 0, 0);
  options_->setSpacing(2);
  optionsBox_ = new QGroupBox(QStringLiteral("Options"), column);
  optionsBox_->setObjectName(QStringLiteral("GroupBox2"));
  auto* checks = new QGridLayout(optionsBox_);
  // The ticks set here are not written to the model, and later setChecked calls do not reach it
  // either, because the handlers listen to clicked. Code that changes a box has to run the handler
  // or set the model itself.
  const auto check = [this](const char* name, const char* caption, bool on) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), optionsBox_);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(on);
    return box;
  };
  CheckBox2 = check("CheckBox2", "&3D", true);
  CheckBox5 = check("CheckBox5", "Values", false);
  CheckBox7 = check("CheckBox7", "Legend", true);
  CheckBox8 = check("CheckBox8", "Title", true);
  const bool footLine = kind == SeriesKind::Area || kind == SeriesKind::Line;
  CheckBox9 = check("CheckBox9", footLine ? "Foot line" : "Foot text", true);
  checks->addWidget(CheckBox2, 0, 0);
  checks->addWidget(CheckBox5, 0, 1);
  checks->addWidget(CheckBox7, 0, 2);
  checks->addWidget(CheckBox8, 1, 0);
  checks->addWidget(CheckBox9, 1, 1);
  CompactChartBox(optionsBox_);
  checks->setVerticalSpacing(0);
  if (!pie) {
    CheckBox10 = check("CheckBox10", "Axes", true);
    checks->addWidget(CheckBox10, 1, 2);
    // Connected inside the branch because CheckBox10 exists only for the kinds with axes; the pie
    // model comes with its axes switched off.
    connect(CheckBox10, &QCheckBox::clicked, this, [this] {
      Chart1->Model().axesVisible = CheckBox10->isChecked();
      Chart1->Changed();
    });
  }
  connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
  connect(CheckBox5, &QCheckBox::clicked, this, [this] { CheckBox5Click(); });
  connect(CheckBox7, &QCheckBox::clicked, this, [this] {
    Chart1->Model().legendVisible = CheckBox7->isChecked();
    Chart1->Changed();
  });
  connect(CheckBox8, &QCheckBox::clicked, this, [this] {
    Chart1->Model().title.visible = CheckBox8->isChecked();
    Chart1->Changed();
  });
  connect(CheckBox9, &QCheckBox::clicked, this, [this] {
    Chart1->Model().foot.visible = CheckBox9->isChecked();
    Chart1->Changed();
  });
  options_->addWidget(optionsBox_);

  // The item order must match the alignments array in RadioGroup1Click, since the index is all
  // that passes between them. The start index 1 is "Right"; with two columns "Left" and "Right"
  // stand in the first one.
  RadioGroup1 = new RadioGroupBox(QStringLiteral("RadioGroup1"), QStringLiteral("Legend position"),
                                  {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Top"), QStringLiteral("Bottom")}, 1,
                                  column, 2);
  connect(RadioGroup1, &RadioGroupBox::Clicked, this, [this] { RadioGroup1Click(); });
  options_->addWidget(RadioGroup1);

  auto* colours = new QGroupBox(QStringLiteral("Colors"), column);
  colours->setObjectName(QStringLiteral("GroupBox3"));
  auto* colourLayout = new QHBoxLayout(colours);
  Shape1 = new ColourShape(QStringLiteral("Shape1"), colours);
  Shape1->setToolTip(QStringLiteral("Colors"));
  // The box keeps its height while the shape is hidden.
  QSizePolicy shapePolicy = Shape1->sizePolicy();
  shapePolicy.setRetainSizeWhenHidden(true);
  Shape1->setSizePolicy(shapePolicy);
  if (!pie) {
    ComboBox1 = new QComboBox(colours);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The list's width comes from the minimum length of 4 characters, so a long series name does
    // not widen the window, whose size follows its contents.
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBox1->setMinimumContentsLength(4);
    colourLayout->addWidget(ComboBox1, 1);
    // Unlike clicked, this signal also fires when code changes the index, so filling the list runs
    // the handler too.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(Shape1, &ColourShape::Released, this, [this] { Shape1MouseUp(); });
  } else {
    Shape1->hide();
  }
  colourLayout->addWidget(Shape1);
  CompactChartBox(colours);

  auto* text = new QGroupBox(QStringLiteral("Values - Text"), column);
  text->setObjectName(QStringLiteral("GroupBox4"));
  auto* textLayout = new QHBoxLayout(text);
  Btn_Uebernehmen = new QPushButton(QStringLiteral("&Text"), text);
  Btn_Uebernehmen->setObjectName(QStringLiteral("Btn_Uebernehmen"));
  connect(Btn_Uebernehmen, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  textLayout->addWidget(Btn_Uebernehmen);
  CompactChartBox(text);
  auto* lowRow = new QHBoxLayout;
  lowRow->addWidget(colours, 1);
  lowRow->addWidget(text);
  options_->addLayout(lowRow);
  // Takes up the spare height below the boxes. A box added to Options() later lands under this
  // stretch unless it is inserted at an earlier index.
  options_->addStretch();
  middle->addWidget(column);
  root->addLayout(middle);

  auto* bottom = new QHBoxLayout;
  Btn_Fertig = new QPushButton(pie ? QStringLiteral("Cl&ose") : QStringLiteral("&Close"), this);
  Btn_Fertig->setObjectName(QStringLiteral("Btn_Fertig"));
  connect(Btn_Fertig, &QPushButton::clicked, this, [this] { close(); });
  auto* help = new QToolButton(this);
  help->setObjectName(QStringLiteral("Image3"));
  help->setText(QStringLiteral("?"));
  connect(help, &QToolButton::clicked, this, [this] { Hilfe1Click(); });
  bottom->addWidget(Btn_Fertig);
  bottom->addStretch();
  bottom->addWidget(help);
  root->addLayout(bottom);

  AdjustFormLayout(this, 0, 20, 0, {});
  if (!pie) {
    for (const LegendEntry& entry : LegendEntries(Chart1->Model())) ComboBox1->addItem(entry.text);
    // A single series lists its points in the legend; the colour list names the series.
    if (Chart1->Model().series.size() == 1) {
      // Clearing sets the index to -1, which hides the colour shape through ComboBox1Change; the
      // one item added next brings the index back to 0. With 5 points the list would otherwise
      // offer 5 entries where only index 0 has a series.
      ComboBox1->clear();
      ComboBox1->addItem(LegendEntries(Chart1->Model()).empty() ? QString() : LegendEntries(Chart1->Model()).front().text);
    }
    ComboBox1->setCurrentIndex(0);
    // Needed although index 0 was just set: the first item added has already made it current, and
    // setting the same index again emits nothing.
    ShowSeriesColour();
  }
}

// Follows the way DiagramChartModel splits the table into series: 3 rows by 5 columns count 5
// series for bars and 3 for the kinds drawn by row. It reads the shared counts at the time of the
// call, not the chart's own list.
int ChartWindow::TreatedSeriesCount() const {
  if (kind_ == SeriesKind::Pie) return 1;
  return kind_ == SeriesKind::Bar ? DiagramColCount : DiagramRowCount;
}

// The result points into the model's own list, so it must not be kept while series are added or
// removed. Null means that the index has no series, as with the -1 of an empty list; without a
// colour list the first series is taken.
ChartSeries* ChartWindow::SelectedSeries() {
  auto& series = Chart1->Model().series;
  const int index = ComboBox1 ? ComboBox1->currentIndex() : 0;
  if (index < 0 || index >= int(series.size())) return nullptr;
  return &series[std::size_t(index)];
}

void ChartWindow::ShowSeriesColour() {
  const ChartSeries* s = SelectedSeries();
  // A series that colours its points singly has no one colour to show, so the shape is hidden for
  // it, as it is when nothing is selected.
  Shape1->setVisible(s && !s->colourEachPoint);
  if (s) Shape1->SetColour(s->colour);
}

void ChartWindow::CheckBox2Click() {
  Chart1->Model().view3D = CheckBox2->isChecked();
  Chart1->Changed();
}

void ChartWindow::CheckBox5Click() {
  for (ChartSeries& s : Chart1->Model().series) s.marks.visible = CheckBox5->isChecked();
  Chart1->Changed();
}

void ChartWindow::RadioGroup1Click() {
  static const LegendAlignment alignments[] = {LegendAlignment::Left, LegendAlignment::Right, LegendAlignment::Top,
                                               LegendAlignment::Bottom};
  const int index = RadioGroup1->ItemIndex();
  // With no button checked the index is -1, and the model keeps its alignment.
  if (index >= 0 && index < 4) Chart1->Model().legendAlignment = alignments[index];
  Chart1->Changed();
}

// SeriesChosen is the hook for derived windows. While the constructor fills the list, the empty
// base version runs, because the derived part does not exist yet; such a window has to set up its
// first display itself.
void ChartWindow::ComboBox1Change() {
  ShowSeriesColour();
  SeriesChosen();
}

void ChartWindow::Shape1MouseUp() {
  ChartSeries* s = SelectedSeries();
  if (!s) return;
  if (const std::optional<QColor> colour = PickChartColour(this, s->colour)) {
    s->colour = *colour;
    // The points carry their own copy of the colour, made when the model was built, so the series
    // and its points have to be changed together.
    for (ChartPoint& p : s->points) p.colour = *colour;
    Chart1->Changed();
  }
  ShowSeriesColour();
}

// The text options dialog learns its chart through two shared variables, which is why both are set
// before the form is created and shown. OptionsChart is a QPointer and turns null if the chart is
// destroyed.
void ChartWindow::Btn_GraphClick() {
  OptionsSeriesCount = TreatedSeriesCount();
  OptionsChart = Chart1;
  CreateFormOnce(Form205);
  ShowForm(Form205, 1);
  Chart1->Changed();
}

void ChartWindow::Speichernwmf1Click() {
  FileDialogRequest request;
  request.save = true;
  request.title = QStringLiteral("Save file");
  request.filter = QStringLiteral("Diagram files *.wmf|*.wmf");
  request.folder = DataPath(QStringLiteral("WMF"));
  // Creates the folder together with missing parents and does nothing if it is already there, so
  // the dialog has an existing folder to start in.
  QDir().mkpath(request.folder);
  request.fileName = QStringLiteral("*.wmf");
  const QString name = RunFileDialog(request, this);
  if (name.isEmpty()) return;
  // The question appears only for a file that already exists, and an answer other than Yes ends
  // the command with nothing written.
  if (QFileInfo::exists(name) && AskCatalogMessage(26, {name}, MsgWarning, MbYes | MbNo) != MrYes) return;
  QString error;
  if (!SavePictureFile(Chart1->Picture(), name, PictureFormat::Metafile, &error)) ShowPlainMessage(error, MsgError);
}

void ChartWindow::Drucken1Click() {
  QPrinter& printer = SharedPrinter();
  // The printer object is shared, so its orientation is noted here and put back at the end, also
  // when printing could not start.
  const QPageLayout::Orientation before = printer.pageLayout().orientation();
  printer.setPageOrientation(QPageLayout::Landscape);
  const QImage picture = Chart1->Picture();
  {
    // The inner block destroys the painter before the orientation is changed back, so the printer
    // is no longer being painted on at that point.
    QPainter painter;
    if (painter.begin(&printer)) {
      const QRect page = painter.viewport();
      // Takes the largest size that fits the page without distortion. A 400 by 200 picture on a
      // 3000 by 2000 page becomes 3000 by 1500 and is drawn from the top left corner, leaving the
      // lower 500 empty.
      const QSize fitted = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
      painter.drawImage(QRect(page.topLeft(), fitted), picture);
      painter.end();
    } else {
      ShowPlainMessage(QStringLiteral("The printer cannot be started."), MsgError);
    }
  }
  printer.setPageOrientation(before);
}

void ChartWindow::Hilfe1Click() { OpenHelpContext(helpContext_, this); }

// Escape closes the window from here when the focused control has not used the key itself. Other
// keys go to the base class, so normal handling continues.
void ChartWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool ChartWindow::event(QEvent* event) { return QWidget::event(event); }

}  // namespace kv
