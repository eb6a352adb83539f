// The shared frame of the equation windows and the grid and file pieces of the matrix windows.
#include "algebra/equation_grid.h"

#include <QStyle>

#include <QAction>
#include <QCloseEvent>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "algebra/algebra_window_parts.h"
#include "algebra/matrix_operations.h"
#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_dir.h"
#include "core/text_codec.h"
#include "core/text_files.h"
#include "core/typed_values_question.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/window_parts.h"
#include "platform/atomic_write.h"
#include "platform/file_dialogs.h"
#include "platform/fonts.h"
#include "platform/help_viewer.h"
#include "platform/string_grid.h"

namespace kv {

QString NumberCellMask() {
  return DecimalComma ? QStringLiteral("#999999,999999;1; ") : QStringLiteral("#999999.999999;1; ");
}

StringGrid* CreateNumberGrid(QWidget* parent, const QString& name, int columnWidth, bool masked) {
  auto* grid = new StringGrid(parent);
  grid->setObjectName(name);
  grid->horizontalHeader()->setDefaultSectionSize(columnWidth);
  grid->verticalHeader()->setDefaultSectionSize(20);
  grid->verticalHeader()->setMinimumSectionSize(20);
  grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
  grid->setTabKeyNavigation(true);
  // The cells were laid out for the 8 point sans serif font; in a larger one the six decimals no longer fit.
  grid->setFont(ProgramFont(QStringLiteral("MS Sans Serif"), 11));
  grid->setTextElideMode(Qt::ElideNone);
  // The cell editor opens as soon as a cell becomes current, so typing always edits the cell.
  grid->setEditTriggers(grid->editTriggers() | QAbstractItemView::CurrentChanged);
  if (masked) grid->SetEditMask(NumberCellMask());
  return grid;
}

int GridWidthForColumns(const StringGrid* grid) {
  if (!grid) return 0;
  int width = 2 * grid->frameWidth() + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
  if (!grid->verticalHeader()->isHidden()) width += grid->verticalHeader()->width();
  for (int c = 0; c < grid->columnCount(); ++c) width += grid->columnWidth(c);
  return width;
}

int FirstValueColumn(const StringGrid* grid) { return grid ? grid->FixedCols() : 0; }

void ShapeNumberGrid(StringGrid* grid, int valueRows, int valueCols,
                     const std::function<QString(int)>& columnHeader,
                     const std::function<QString(int)>& rowHeader, bool headerColumn) {
  const int first = headerColumn ? 1 : 0;
  grid->SetRowCount(valueRows + 1);
  grid->SetColCount(valueCols + first);
  grid->SetFixedRows(1);
  grid->SetFixedCols(first);
  for (int c = 1; c <= valueCols; ++c)
    grid->SetCells(c - 1 + first, 0, columnHeader ? columnHeader(c) : QString());
  if (headerColumn)
    for (int r = 1; r <= valueRows; ++r) grid->SetCells(0, r, rowHeader ? rowHeader(r) : QString());
  for (int r = 1; r <= valueRows; ++r)
    for (int c = first; c < grid->ColCount(); ++c) grid->SetCells(c, r, QString());
}

void AlignNumberGrids(const QList<StringGrid*>& grids) {
  QList<int> rows, cols;
  for (StringGrid* grid : grids) {
    rows << 1;
    cols << FirstValueColumn(grid);
  }
  AlignGridNumbers(rows, cols, grids);
}

void ZeroNumberGrids(const QList<StringGrid*>& grids) {
  QList<int> rows, cols;
  for (StringGrid* grid : grids) {
    rows << 1;
    cols << FirstValueColumn(grid);
  }
  ResetGridNumbers(rows, cols, grids);
  AlignGridNumbers(rows, cols, grids);
}

std::optional<Extended> ReadGridCell(StringGrid* grid, int col, int row) {
  return ReadCellNumber(grid, col, row, BlankField::Zero);
}

bool GridCellsReadable(const QList<StringGrid*>& grids) {
  for (StringGrid* grid : grids)
    for (int r = 1; r < grid->RowCount(); ++r)
      for (int c = FirstValueColumn(grid); c < grid->ColCount(); ++c)
        if (!ReadGridCell(grid, c, r)) return false;
  return true;
}

QLabel* NewEmptyCellHint(QWidget* parent) {
  auto* hint = new QLabel(QString::fromLatin1(kEmptyCellCountsAsZero), parent);
  hint->setObjectName(QStringLiteral("Lbl_EmptyCell"));
  return hint;
}

QStringList GridValueCells(const StringGrid* grid) {
  QStringList cells;
  if (!grid) return cells;
  for (int r = 1; r < grid->RowCount(); ++r)
    for (int c = FirstValueColumn(grid); c < grid->ColCount(); ++c) cells << grid->Cells(c, r);
  return cells;
}

QStringList GridValuesHeld(const QList<StringGrid*>& grids) {
  QStringList values;
  for (const StringGrid* grid : grids)
    for (const QString& cell : GridValueCells(grid)) {
      const std::optional<Extended> v = ShownCellNumber(cell);
      if (!v) {
        values << cell.trimmed();
      } else {
        values << (*v == 0 ? QString() : QString::number(double(*v), 'g', 17));
      }
    }
  return values;
}

void FillGridFromLines(StringGrid* grid, const QStringList& lines, int fileColumns) {
  if (!grid || fileColumns < 1) return;
  const int first = FirstValueColumn(grid);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const int row = int(i / fileColumns) + 1;
    const int col = int(i % fileColumns) + first;
    if (row < grid->RowCount() && col < grid->ColCount()) grid->SetCells(col, row, LoadedCellText(lines[i]));
  }
}

namespace {

QString FilesFolder() { return DataPath(QStringLiteral("Files")); }

QString FilterOf(const QString& pattern) { return QStringLiteral("Files ") + pattern + u'|' + pattern; }

QList<EquationGridWindow*>& OpenWindows() {
  static QList<EquationGridWindow*> windows;
  return windows;
}

}  // namespace

QString ChooseEquationFileToOpen(QWidget* parent, const QString& pattern) {
  FileDialogRequest request;
  request.title = QStringLiteral("Open file");
  request.filter = FilterOf(pattern);
  request.folder = FilesFolder();
  return RunFileDialog(request, parent);
}

QString ChooseEquationFileToSave(QWidget* parent, const QString& pattern, const QString& proposedName) {
  FileDialogRequest request;
  request.save = true;
  request.title = QStringLiteral("Save file");
  request.filter = FilterOf(pattern);
  request.folder = FilesFolder();
  QDir().mkpath(request.folder);
  request.fileName = proposedName;
  const QString name = RunFileDialog(request, parent);
  if (name.isEmpty()) return {};
  if (QFileInfo::exists(name) && AskCatalogMessage(26, {name}, MsgWarning, MbYes | MbNo) != MrYes) return {};
  return name;
}

bool WriteEquationFile(const QString& fileName, const QStringList& lines) {
  QString error;
  if (WriteFileAtomically(fileName, TextFileBytes(lines), &error)) return true;
  QString text = ComposeCatalogMessage(CatalogueTemplate(187), {QStringLiteral("writing"), QStringLiteral("written")});
  text += QStringLiteral("\n ") + QDir::toNativeSeparators(fileName);
  // The write names the file it failed on before the reason.
  const QString reason = error.section(QStringLiteral(": "), -1).trimmed();
  if (!reason.isEmpty()) text += QStringLiteral("\n Reason: ") + reason;
  ShowMessageBox({text, MsgError, MbOK, 187});
  return false;
}

std::optional<EquationFileContents> ReadCheckedEquationFile(const QString& fileName, EquationFileKind kind,
                                                            QStringList* linesRead, const EquationFileLimits& limits) {
  QStringList lines;
  if (!LoadTextLinesQuiet(fileName, lines) || lines.isEmpty()) return std::nullopt;
  int badLine = 0;
  QString why;
  std::optional<EquationFileContents> contents = ReadEquationFile(kind, lines, &badLine, limits, &why);
  if (!contents) {
    ShowPlainMessage(
        QStringLiteral("The file %1 could not be loaded: line %2 is not valid%3. Nothing was changed !")
            .arg(QFileInfo(fileName).fileName())
            .arg(badLine)
            .arg(why.isEmpty() ? QString() : QStringLiteral(" (") + why + u')'),
        MsgError);
    return std::nullopt;
  }
  if (linesRead) *linesRead = lines;
  return contents;
}

void ShowAlgebraHelp(int context, QWidget* parent) { OpenHelpContext(context, parent); }

EquationGridWindow* OpenEquationWindow() { return OpenWindows().isEmpty() ? nullptr : OpenWindows().last(); }

// ---- The frame ---------------------------------------------------------------------------------------

EquationGridWindow::EquationGridWindow(const EquationWindowSettings& settings, QWidget* parent)
    : AlgebraWindow(settings.objectName, settings.caption, parent), settings_(settings) {
  OpenWindows() << this;
  SetFormHelpContext(this, settings_.helpContext);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(8, 4, 8, 8);

  Pan_Oben = NewTopPanel(this, Qt::StrongFocus);
  auto* top = new QVBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);

  GroupBox1 = new QGroupBox(settings_.optionsCaption, Pan_Oben);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  options_ = new QHBoxLayout(GroupBox1);
  options_->addStretch(1);
  top->addWidget(GroupBox1);

  GroupBox2 = new QGroupBox(settings_.caption, Pan_Oben);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  auto* system = new QHBoxLayout(GroupBox2);
  Gb_Links = new QGroupBox(QStringLiteral("Coefficients"), GroupBox2);
  Gb_Links->setObjectName(QStringLiteral("Gb_Links"));
  auto* left = new QVBoxLayout(Gb_Links);
  StGd_Links = CreateNumberGrid(Gb_Links, QStringLiteral("StGd_Links"), 75);
  StGd_Links->setMinimumSize(560, 330);
  left->addWidget(StGd_Links);
  system->addWidget(Gb_Links, 1);
  Lbl_Gleich = new QLabel(QStringLiteral("="), GroupBox2);
  Lbl_Gleich->setObjectName(QStringLiteral("Lbl_Gleich"));
  system->addWidget(Lbl_Gleich);
  Gb_Rechts = new QGroupBox(QStringLiteral("Constant values"), GroupBox2);
  Gb_Rechts->setObjectName(QStringLiteral("Gb_Rechts"));
  auto* right = new QVBoxLayout(Gb_Rechts);
  StdG_Rechts = CreateNumberGrid(Gb_Rechts, QStringLiteral("StdG_Rechts"), settings_.constantsColumnWidth,
                                 settings_.constantsMasked);
  StdG_Rechts->setFixedWidth(settings_.constantsColumnWidth + 24);
  right->addWidget(StdG_Rechts);
  system->addWidget(Gb_Rechts);
  top->addWidget(GroupBox2, 1);
  Lbl_EmptyCell = NewEmptyCellHint(Pan_Oben);
  top->addWidget(Lbl_EmptyCell);
  root->addWidget(Pan_Oben, 1);

  auto* buttons = new QHBoxLayout;
  Image3 = AddRowHelpButton(buttons, this, this, QStringLiteral("Image3"), [this] { HelpClick(); });
  Btn_Berechnen = AddRowButton(buttons, this, this, QStringLiteral("Btn_Berechnen"), QStringLiteral("&Calculate"),
                               [this] { Calculate(); });
  Btn_Fertig = AddRowButton(buttons, this, this, QStringLiteral("Btn_Fertig"), QStringLiteral("Cl&ose"),
                            [this] { close(); });
  root->addLayout(buttons);

  for (StringGrid* grid : {StGd_Links, StdG_Rechts}) {
    grid->installEventFilter(this);
    grid->viewport()->installEventFilter(this);
  }
  BuildMenus();
  AdjustFormLayout(this, 0, 20, 3,
                   {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Gb_Links"),
                    QStringLiteral("Gb_Rechts")});
}

EquationWindowSettings NamedEquationSettings(const WindowKey& window, const QString& caption) {
  EquationWindowSettings s;
  s.objectName = window.ObjectName();
  s.caption = caption;
  s.statusText = QLatin1Char(' ') + caption;
  return s;
}

EquationGridWindow::~EquationGridWindow() { OpenWindows().removeAll(this); }

void EquationGridWindow::BuildMenus() {
  bsSkinMainMenuBar1 = NewAlgebraMenuBar(this, layout());
  AddItem(nullptr, QStringLiteral("Schlieen1"), QStringLiteral("&Close"), [this] { close(); });
  QMenu* examples = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Examples"));
  examples->setObjectName(QStringLiteral("Beispiele1"));
  for (int k = 1; k <= settings_.examples; ++k)
    AddItem(examples, QStringLiteral("Beispiel%1").arg(k), QStringLiteral("Example &%1").arg(k), [this, k] {
      // The example replaces the grids: typed values are saved or given up first.
      if (!MayReplaceGridValues()) return;
      RunExample(k);
      KeepGridValues();
    });
  QMenu* file = bsSkinMainMenuBar1->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("Datei1"));
  AddItem(file, QStringLiteral("Laden1"), settings_.loadCaption, [this] { LoadClick(); });
  AddItem(file, QStringLiteral("Speichern1"), settings_.saveCaption, [this] { SaveClick(); });
  AddAlgebraPrintMenu(this, items_, bsSkinMainMenuBar1);
  AddItem(nullptr, QStringLiteral("Hilfe1"), QStringLiteral("&Help"), [this] { HelpClick(); });
}

QSpinBox* EquationGridWindow::AddOrderSpin(const QString& name, const QString& label, int minimum,
                                           int maximum, int value, std::function<void(int)> changed) {
  auto* caption = new QLabel(label, GroupBox1);
  auto* spin = new QSpinBox(GroupBox1);
  spin->setObjectName(name);
  spin->setRange(minimum, maximum);
  spin->setValue(value);
  if (QLineEdit* edit = spin->findChild<QLineEdit*>()) edit->setReadOnly(true);
  spin->setProperty("shownValue", value);
  connect(spin, &QSpinBox::valueChanged, this, [this, spin, changed = std::move(changed)](int v) {
    // Return in the box sends the order it holds again: the grids stay as they are.
    if (v == spin->property("shownValue").toInt()) return;
    // A new order empties the grids: typed values are saved or given up first; kept, the order stays.
    if (!MayReplaceGridValues()) {
      SetSpinQuietly(spin, spin->property("shownValue").toInt());
      return;
    }
    spin->setProperty("shownValue", v);
    changed(v);
    KeepGridValues();
  });
  const int at = options_->count() - 1;  // before the stretch
  options_->insertWidget(at, caption);
  options_->insertWidget(at + 1, spin);
  return spin;
}

void EquationGridWindow::SetSpinQuietly(QSpinBox* spin, int value) {
  const bool blocked = spin->blockSignals(true);
  spin->setValue(value);
  spin->blockSignals(blocked);
  spin->setProperty("shownValue", spin->value());
}

QList<StringGrid*> EquationGridWindow::Grids() const { return {StGd_Links, StdG_Rechts}; }

void EquationGridWindow::AlignBothGrids() { AlignNumberGrids(Grids()); }

void EquationGridWindow::KeepGridValues() { keptValues_ = GridValuesHeld(Grids()); }

bool EquationGridWindow::MayReplaceGridValues() {
  AlignBothGrids();
  if (!TypedValuesDiffer(GridValuesHeld(Grids()), keptValues_)) return true;
  return AskToSaveTypedValues([this] { return SaveClick(); });
}

void EquationGridWindow::closeEvent(QCloseEvent* event) {
  if (!MayReplaceGridValues()) {
    event->ignore();
    return;
  }
  AlgebraWindow::closeEvent(event);
}

void EquationGridWindow::RebuildGrids() {
  StdG_Rechts->SetColCount(1);
  StdG_Rechts->SetFixedCols(0);
  ShapeNumberGrid(
      StdG_Rechts, ValueRows(), 1, [this](int) { return settings_.constantsHeader; }, {}, false);
  ShapeNumberGrid(
      StGd_Links, ValueRows(), ValueCols(), [this](int c) { return ColumnHeader(c); },
      [this](int r) { return RowHeader(r); });
  ZeroNumberGrids(Grids());
  KeepGridValues();
}

void EquationGridWindow::WriteExampleCells(const QList<double>& coefficients,
                                           const QList<double>& constants) {
  const int cols = ValueCols();
  for (qsizetype i = 0; i < coefficients.size(); ++i)
    StGd_Links->SetCells(int(i % cols) + 1, int(i / cols) + 1, ExampleCellText(coefficients[i]));
  for (qsizetype i = 0; i < constants.size(); ++i)
    StdG_Rechts->SetCells(0, int(i) + 1, ExampleCellText(constants[i]));
}

void EquationGridWindow::LoadClick() {
  // The file replaces the grids: typed values are saved or given up first.
  if (!MayReplaceGridValues()) return;
  const QString name = ChooseEquationFileToOpen(this, settings_.filePattern);
  if (name.isEmpty()) return;
  QStringList lines;
  const std::optional<EquationFileContents> contents =
      ReadCheckedEquationFile(name, settings_.fileKind, &lines, FileLimits());
  if (!contents) return;
  FileLines = lines;
  ApplyFileCounts(*contents);
  RebuildGrids();
  FillGridFromLines(StGd_Links, contents->coefficients, contents->columns);
  FillGridFromLines(StdG_Rechts, contents->constants, 1);
  KeepGridValues();
}

bool EquationGridWindow::SaveClick() {
  AlignBothGrids();
  // A cell that holds no number would give a line that Open refuses.
  if (!GridCellsReadable(Grids())) return false;
  const QString name = ChooseEquationFileToSave(this, settings_.filePattern, settings_.filePattern);
  if (name.isEmpty()) return false;
  const QPair<int, int> counts = FileCounts();
  FileLines = EquationFileLines(settings_.fileKind, counts.first, counts.second, GridValueCells(StGd_Links),
                                GridValueCells(StdG_Rechts));
  if (!WriteEquationFile(name, FileLines)) return false;
  KeepGridValues();
  return true;
}

void EquationGridWindow::HelpClick() { ShowAlgebraHelp(settings_.helpContext, this); }

EquationPrintInput EquationGridWindow::PrintInput(const QStringList& results) const {
  EquationPrintInput in;
  in.orderLine = PrintOrderLine();
  in.title = PrintTitle();
  in.relation = PrintRelation();
  for (int r = 1; r < StGd_Links->RowCount(); ++r) {
    QStringList row;
    for (int c = 1; c < StGd_Links->ColCount(); ++c) row << StGd_Links->Cells(c, r);
    in.coefficientRows << row;
    in.constants << StdG_Rechts->Cells(0, r);
  }
  in.results = results;
  return in;
}

bool EquationGridWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool grid = watched == StGd_Links || watched == StdG_Rechts || watched == StGd_Links->viewport() ||
                    watched == StdG_Rechts->viewport();
  if (grid && event->type() == QEvent::MouseButtonRelease) AlignBothGrids();
  if (grid && settings_.alignOnUpDown && event->type() == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) AlignBothGrids();
  }
  return QWidget::eventFilter(watched, event);
}

void EquationGridWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    if (!event->isAutoRepeat()) close();
    return;
  }
  if (settings_.alignOnUpDown && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down))
    AlignBothGrids();
  QWidget::keyPressEvent(event);
}

void EquationGridWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only the first showing zeroes the grids: coming back from the results dialog keeps the input.
  if (!event->spontaneous() && !zeroed_) {
    zeroed_ = true;
    ZeroNumberGrids(Grids());
    KeepGridValues();
  }
}

bool EquationGridWindow::event(QEvent* event) {
  if (event->type() == QEvent::Paint && !settings_.statusText.isEmpty())
    SetStatusPanelText(settings_.statusText);
  return QWidget::event(event);
}

}  // namespace kv
