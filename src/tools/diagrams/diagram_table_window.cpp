// The window "Diagrams", the data of the diagram tool.
#include "tools/diagrams/diagram_table_window.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/typed_values_question.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"
#include "platform/string_grid.h"
#include "tools/diagrams/area_chart_view.h"
#include "tools/diagrams/bar_chart_view.h"
#include "tools/diagrams/diagram_data.h"
#include "tools/diagrams/horizontal_bar_chart_view.h"
#include "tools/diagrams/line_chart_view.h"
#include "tools/diagrams/pie_chart_view.h"
#include "tools/diagrams/point_chart_view.h"

namespace kv {

// Turns null by itself when the window is destroyed.
QPointer<TForm134> Form134;

namespace {

// One template serves the differently typed window variables. Call it after ReadDiagramTable has
// succeeded, because a chart window takes its data from the shared tables while it is being
// constructed.
template <class T>
void OpenChartWindow(QPointer<T>& variable) {
  CreateFormOnce(variable);
  ShowForm(variable, 1);
}

// Without fixed rows, fixed columns or headers, cell (0, 0) is an ordinary data cell in all three
// grids, and grid indices equal table indices. The row height of 20 set here is counted on again
// where pie mode fixes the height of the value grid.
StringGrid* NewGrid(QWidget* parent, const char* name, int columnWidth) {
  auto* grid = new StringGrid(parent);
  grid->setObjectName(QString::fromLatin1(name));
  grid->SetFixedCols(0);
  grid->SetFixedRows(0);
  grid->horizontalHeader()->setDefaultSectionSize(columnWidth);
  grid->verticalHeader()->setDefaultSectionSize(20);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  return grid;
}

}  // namespace

// The shared mode is read during construction and kept in pie_, so a later change of
// PieDiagramMode does not alter a window that is already built.
TForm134::TForm134(QWidget* parent)
    : NumberWindowFrame(kDiagramTableWindow.ObjectName(), PieDiagramMode ? QStringLiteral("Pie diagram") : QStringLiteral("Diagrams"),
                        PieDiagramMode ? QStringLiteral(" Pie Diagram") : QStringLiteral(" Diagrams"),
                        PieDiagramMode ? 9000 : 10000, parent),
      pie_(PieDiagramMode != 0) {
  AddItem(nullptr, QStringLiteral("Beenden1"), QStringLiteral("&Close"), [this] { close(); });
  // One record supplies the type command, the example command and the button of a chart kind,
  // which keeps the three in step. A further kind also needs its own case in the switch of
  // Button3Click.
  struct ChartCommand {
    SeriesKind kind;
    const char* type;
    const char* typeCaption;
    const char* example;
    const char* exampleCaption;
    const char* button;
    const char* buttonCaption;
  };
  const ChartCommand commands[] = {
      {SeriesKind::Pie, "M_Torte", "Pie", "M_Bsp_Torte", "Example &Pie", "Button3", "&Pie"},
      {SeriesKind::Bar, "M_Balken", "Bar", "M_Bsp_Balken", "Example &Bar", "Button4", "&Bar"},
      {SeriesKind::Area, "M_Flaeche", "Area", "M_Bsp_Flaeche", "Example Area", "Button5", "&Area"},
      {SeriesKind::Line, "M_Linie", "Line", "M_Bsp_Linie", "Example &Line", "Button6", "Li&ne"},
      {SeriesKind::Point, "M_Punkt", "Point", "M_Bsp_Punkt", "Example &Point", "Button7", "&Point"},
      {SeriesKind::HorizBar, "M_HorizBalken", "&Horiz. bar", "M_Bsp_HorizBalken", "Example &Horiz. bar", "Button8", "&Hor. bar"},
  };
  QMenu* type = AddMenu(QStringLiteral("Typ1"), QStringLiteral("&Type"));
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  for (const ChartCommand& c : commands) {
    // The handlers capture this copy by value. The record it comes from is local to the
    // constructor and is gone by the time a command is clicked.
    const SeriesKind kind = c.kind;
    QAction* t = AddItem(type, QString::fromLatin1(c.type), QString::fromUtf8(c.typeCaption), [this, kind] { Button3Click(kind); });
    QAction* e = AddItem(examples, QString::fromLatin1(c.example), QString::fromUtf8(c.exampleCaption),
                         [this, kind] { M_Bsp_TorteClick(kind); });
    // Pie mode offers the pie alone, the diagrams mode everything else.
    t->setVisible((kind == SeriesKind::Pie) == pie_);
    e->setVisible((kind == SeriesKind::Pie) == pie_);
  }
  AddPrintMenu({});
  AddItem(nullptr, QStringLiteral("Hilfe1"), QStringLiteral("&Help"), [this] { Hilfe1Click(); });

  auto* data = new QGroupBox(QStringLiteral("Data"), this);
  data->setObjectName(QStringLiteral("GroupBox6"));
  auto* dataGrid = new QGridLayout(data);
  GroupBox1 = new QGroupBox(QStringLiteral("Columns designation"), data);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  StringGrid2 = NewGrid(GroupBox1, "StringGrid2", 100);
  // This grid has a single column with one label per table row; StringGrid3 is its counterpart, a
  // single row with one label per table column. SizeGrids keeps both in step with the value grid.
  StringGrid2->SetColCount(1);
  (new QVBoxLayout(GroupBox1))->addWidget(StringGrid2);
  auto* values = new QGroupBox(QStringLiteral("Values"), data);
  values->setObjectName(QStringLiteral("GroupBox2"));
  Stringgrid1 = NewGrid(values, "Stringgrid1", 80);
  Stringgrid1->setToolTip(QString::fromLatin1(kEmptyCellCountsAsZero));
  // The mask has to use the same decimal separator as the cell texts. It is eleven characters
  // wide, which is also the length of the zero text and the example values written into the cells.
  Stringgrid1->SetEditMask(DecimalComma ? QStringLiteral("#999999,999;1; ") : QStringLiteral("#999999.999;1; "));
  auto* valuesColumn = new QVBoxLayout(values);
  valuesColumn->addWidget(Stringgrid1);
  Lbl_EmptyCell = new QLabel(QString::fromLatin1(kEmptyCellCountsAsZero), values);
  Lbl_EmptyCell->setObjectName(QStringLiteral("Lbl_EmptyCell"));
  valuesColumn->addWidget(Lbl_EmptyCell);
  GroupBox3 = new QGroupBox(pie_ ? QStringLiteral("Designation") : QStringLiteral("Row designation"), data);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  StringGrid3 = NewGrid(GroupBox3, "StringGrid3", 80);
  StringGrid3->SetRowCount(1);
  StringGrid3->setFixedHeight(46);
  (new QVBoxLayout(GroupBox3))->addWidget(StringGrid3);
  dataGrid->addWidget(GroupBox1, 0, 0);
  dataGrid->addWidget(values, 0, 1);
  dataGrid->addWidget(GroupBox3, 1, 1);
  GroupBox1->setFixedWidth(140);
  Root()->addWidget(data, 1);

  auto* lower = new QHBoxLayout;
  auto* counts = new QGroupBox(QStringLiteral("Rows - Columns"), this);
  counts->setObjectName(QStringLiteral("GroupBox5"));
  auto* countLayout = new QHBoxLayout(counts);
  // Creates a count field and hands its label back through the pointer, so that pie mode can hide
  // the two together. The text "5" matches the 5 by 5 size given to the grids at the end of the
  // constructor, and the event filter makes leaving the field apply its count.
  const auto countField = [this, counts, countLayout](const char* name, const char* caption, QLabel** label) {
    *label = new QLabel(QString::fromUtf8(caption), counts);
    auto* field = new MaskEdit(counts);
    field->setObjectName(QString::fromLatin1(name));
    field->SetEditMask(QStringLiteral("9999;1; "));
    field->SetText(QStringLiteral("5"));
    field->installEventFilter(this);
    countLayout->addWidget(*label);
    countLayout->addWidget(field);
    return field;
  };
  Ed_Zeile = countField("Ed_Zeile", "Rows:", &Lbl_Zeile);
  Ed_Spalte = countField("Ed_Spalte", pie_ ? "Count:" : "Columns:", &Lbl_Spalte);
  lower->addWidget(counts);
  GroupBox4 = new QGroupBox(QStringLiteral("Display"), this);
  GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
  auto* display = new QHBoxLayout(GroupBox4);
  lower->addWidget(GroupBox4);
  Root()->addLayout(lower);

  auto* bottom = new QHBoxLayout;
  for (const ChartCommand& c : commands) {
    auto* button = new QPushButton(QString::fromUtf8(c.buttonCaption), this);
    button->setObjectName(QString::fromLatin1(c.button));
    const SeriesKind kind = c.kind;
    connect(button, &QPushButton::clicked, this, [this, kind] { Button3Click(kind); });
    // The pie button stands in the bottom row because the box with the other chart buttons is
    // hidden in pie mode.
    if (kind == SeriesKind::Pie) {
      Button3 = button;
      bottom->addWidget(button);
      button->setVisible(pie_);
    } else {
      display->addWidget(button);
    }
  }
  Btn_Loeschen = new QPushButton(QStringLiteral("&Delete"), this);
  Btn_Loeschen->setObjectName(QStringLiteral("Btn_Loeschen"));
  connect(Btn_Loeschen, &QPushButton::clicked, this, [this] { Btn_LoeschenClick(); });
  Btn_Fertig = new QPushButton(QStringLiteral("Cl&ose"), this);
  Btn_Fertig->setObjectName(QStringLiteral("Btn_Fertig"));
  connect(Btn_Fertig, &QPushButton::clicked, this, [this] { close(); });
  auto* help = new QToolButton(this);
  help->setObjectName(QStringLiteral("Image3"));
  help->setText(QStringLiteral("?"));
  connect(help, &QToolButton::clicked, this, [this] { Hilfe1Click(); });
  bottom->addWidget(Btn_Loeschen);
  bottom->addWidget(Btn_Fertig);
  bottom->addStretch();
  bottom->addWidget(help);
  Root()->addLayout(bottom);

  // Pie mode works with one row of values, so the row labels and the row count disappear. The
  // hidden count field still holds its text, since ReadCounts goes on reading it.
  if (pie_) {
    GroupBox1->hide();
    Lbl_Zeile->hide();
    Ed_Zeile->hide();
    GroupBox4->hide();
    // One row of values above the grid's own scroll bar.
    Stringgrid1->setFixedHeight(2 * Stringgrid1->frameWidth() + 20 + Stringgrid1->horizontalScrollBar()->sizeHint().height());
  }
  Stringgrid1->installEventFilter(this);
  connect(Stringgrid1, &QTableWidget::cellClicked, this, [this] { AlignValues(); });
  AdjustFormLayout(this, 0, 20, 0, {});

  // The start contents: every one of the 100 x 100 cells holds the zero text, so a larger table shows zeros.
  Stringgrid1->SetColCount(kDiagramLimit);
  Stringgrid1->SetRowCount(kDiagramLimit);
  StringGrid2->SetCells(0, 0, QString());
  StringGrid3->SetCells(0, 0, QString());
  ResetGridNumbers3({0}, {0}, {Stringgrid1});
  // Has to come after the filling above, which covers the grid at the size it has at that moment.
  SizeGrids(5, 5);
  AlignValues();
  // Records what the table holds before the user types. M_Bsp_TorteClick compares against this
  // list to find out whether typed entries would be lost.
  keptEntries_ = TableEntries();
}

// Lists the table's contents as texts with their positions, for example "value 2 0 7.500" for
// column 2, row 0. Because the position is part of the text, the same number in another cell
// counts as a different entry. Blank cells and zeros are left out, so an untouched table gives an
// empty list.
QStringList TForm134::TableEntries() const {
  QStringList entries;
  const auto add = [&entries](const char* grid, int c, int r, const QString& text) {
    if (!text.trimmed().isEmpty())
      entries << QStringLiteral("%1 %2 %3 ").arg(QLatin1String(grid)).arg(c).arg(r) + text.trimmed();
  };
  for (int r = 0; r < Stringgrid1->RowCount(); ++r)
    for (int c = 0; c < Stringgrid1->ColCount(); ++c) {
      const QString text = Stringgrid1->Cells(c, r);
      // A text made up of zeros, separators, minus signs and blanks counts as zero, so "-0.000" is
      // skipped while "10" is kept. An empty text passes the test as well.
      const bool zero = std::all_of(text.begin(), text.end(), [](QChar ch) {
        return ch == u'0' || ch == u'.' || ch == u',' || ch == u'-' || ch.isSpace();
      });
      if (!zero) add("value", c, r, text);
    }
  for (int r = 0; r < StringGrid2->RowCount(); ++r) add("row", 0, r, StringGrid2->Cells(0, r));
  for (int c = 0; c < StringGrid3->ColCount(); ++c) add("column", c, 0, StringGrid3->Cells(c, 0));
  return entries;
}

void TForm134::AlignValues() { AlignGridNumbers({0}, {0}, {Stringgrid1}); }

// The label grids are resized together with the value grid, so each row and column keeps a label
// cell. In pie mode the row count passed in is replaced by 1.
void TForm134::SizeGrids(int rows, int columns) {
  if (pie_) rows = 1;
  Stringgrid1->SetColCount(columns);
  StringGrid3->SetColCount(columns);
  Stringgrid1->SetRowCount(rows);
  StringGrid2->SetRowCount(rows);
}

// Reads the rows first and stops at the first refusal, so the user deals with one field at a time.
// DiagramCount brings the results into range: 250 becomes 100 and 0 becomes 1.
std::optional<std::pair<int, int>> TForm134::ReadCounts() {
  const std::optional<double> rows = ReadFieldNumber(Ed_Zeile);
  if (!rows) return std::nullopt;
  const std::optional<double> columns = ReadFieldNumber(Ed_Spalte);
  if (!columns) return std::nullopt;
  return std::pair{DiagramCount(*rows), DiagramCount(*columns)};
}

// Runs when either count field is left, and takes both counts over together. If one of them is
// refused, the grids keep their size.
void TForm134::Ed_ZeileExit() {
  // A refused field takes the focus back while it is being left, which takes it out of the other count
  // field as well: that leaving is part of this one.
  if (readingCounts_) return;
  readingCounts_ = true;
  const std::optional<std::pair<int, int>> counts = ReadCounts();
  readingCounts_ = false;
  if (!counts) {
    // A refused typed text stays as typed until the user mends it; an emptied field gets its count back.
    if (!Ed_Zeile->ShowsTypedText()) Ed_Zeile->SetText(lastRows_);
    if (!Ed_Spalte->ShowsTypedText()) Ed_Spalte->SetText(lastColumns_);
    // Selects the whole text of the field that now has the focus, so the next typing replaces it.
    for (MaskEdit* field : {Ed_Zeile, Ed_Spalte})
      if (field->hasFocus()) field->selectAll();
    return;
  }
  const auto [rows, columns] = *counts;
  lastRows_ = IntegerText(rows);
  lastColumns_ = IntegerText(columns);
  // Writes the counts back as they were accepted, so a typed 250 shows as 100 and the field agrees
  // with the table.
  Ed_Zeile->SetText(lastRows_);
  Ed_Spalte->SetText(lastColumns_);
  // Cells the table grows into start as zero.
  const int oldRows = Stringgrid1->RowCount();
  // The old sizes must be noted before SizeGrids runs, because the loop below recognises new cells
  // by them.
  const int oldColumns = Stringgrid1->ColCount();
  SizeGrids(rows, columns);
  // Growing from 5 to 7 rows fills rows 5 and 6 where they are empty. Text already present in a
  // new cell is kept, and a cell the user emptied inside the old area stays empty.
  for (int r = 0; r < Stringgrid1->RowCount(); ++r)
    for (int c = 0; c < Stringgrid1->ColCount(); ++c)
      if ((r >= oldRows || c >= oldColumns) && Stringgrid1->Cells(c, r).isEmpty())
        Stringgrid1->SetCells(c, r, QStringLiteral("   0   ") + DecimalSeparatorChar() + QStringLiteral("000"));
  AlignValues();
}

// Empties values and labels in the current size of the grids, then puts the number cells back to
// their start text. The count fields and the table size do not change.
void TForm134::Btn_LoeschenClick() {
  for (StringGrid* grid : {Stringgrid1, StringGrid2, StringGrid3})
    for (int r = 0; r < grid->RowCount(); ++r)
      for (int c = 0; c < grid->ColCount(); ++c) grid->SetCells(c, r, QString());
  ResetGridNumbers3({0}, {0}, {Stringgrid1});
  AlignValues();
}

// The common path of the type menu, the buttons and the examples: read the counts, read the table
// into the shared data, then open the window of that kind. A refusal at either reading step ends
// it before a window opens. The callbacks use this window's grids and are called only while
// ReadDiagramTable runs.
void TForm134::Button3Click(SeriesKind kind) {
  const std::optional<std::pair<int, int>> counts = ReadCounts();
  if (!counts) return;
  DiagramTableSource source;
  source.rows = counts->first;
  source.columns = counts->second;
  // A cell left without any text counts as 0; one that holds something must be a number.
  source.cell = [this, kind](int c, int r) {
    const bool empty = Stringgrid1->Cells(c, r).trimmed().isEmpty();
    const std::optional<Extended> v = ReadCellNumber(Stringgrid1, c, r, empty ? BlankField::Zero : BlankField::Refuse);
    // Negative values are refused for the pie alone; the other kinds accept them. The message
    // counts columns from 1, so index 2 is reported as column 3.
    if (v && kind == SeriesKind::Pie && *v < 0) {
      // A slice is a share of the whole: a negative value has none (its size would be taken silently).
      ShowPlainMessage(QStringLiteral("A pie diagram shows shares of a whole, and a negative value has no share: ") +
                       StripBlanks(Stringgrid1->Cells(c, r)) + QStringLiteral(" in column ") + IntegerText(c + 1) +
                       QStringLiteral(". Type values of 0 or more."));
      Stringgrid1->setFocus(Qt::OtherFocusReason);
      // QTableWidget expects the row first, whereas Cells and SetCells of the grid take the column
      // first.
      Stringgrid1->setCurrentCell(r, c);
      if (QTableWidgetItem* item = Stringgrid1->item(r, c)) item->setSelected(true);
      // The empty result makes ReadDiagramTable stop at this cell, so the user gets one message
      // and the cursor stays on the cell to be mended.
      return std::optional<double>();
    }
    // The cell is read as Extended and narrowed here, because the shared table stores double.
    return v ? std::optional<double>(double(*v)) : std::nullopt;
  };
  source.rowLabel = [this](int r) { return StringGrid2->Cells(0, r); };
  source.colLabel = [this](int c) { return StringGrid3->Cells(c, 0); };
  // On false a cell has been refused and the shared data is unchanged, so no chart is opened for
  // it.
  if (!ReadDiagramTable(source)) return;
  switch (kind) {
    case SeriesKind::Pie: OpenChartWindow(Form204); break;
    case SeriesKind::Bar: OpenChartWindow(Form203); break;
    case SeriesKind::Area: OpenChartWindow(Form207); break;
    case SeriesKind::Line: OpenChartWindow(Form208); break;
    case SeriesKind::Point: OpenChartWindow(Form206); break;
    case SeriesKind::HorizBar: OpenChartWindow(Form209); break;
  }
}

// Loads the sample table and shows it at once in the chosen kind of chart; the examples of all six
// kinds use the same numbers.
void TForm134::M_Bsp_TorteClick(SeriesKind kind) {
  // The first index is the table row, a country, and the second the column, a year. The pie
  // example draws the first row: 1, 8, 12, 1, 16.
  static const int values[5][5] = {{1, 8, 12, 1, 16}, {7, 2, 9, 4, 5}, {4, 1, 11, 3, 8}, {2, 6, 3, 5, 10}, {9, 13, 2, 6, 14}};
  static const char* const rows[] = {"China", "Japan", "Great Britain", "France", "Germany"};
  // The example replaces the table: typed values go only when the user says so.
  AlignValues();
  const QStringList now = TableEntries();
  // An entry missing from keptEntries_ was typed or changed since the last record, and one is
  // enough to ask. Removed entries do not count. Going from one example straight to another
  // therefore raises no question.
  if (std::any_of(now.begin(), now.end(), [this](const QString& e) { return !keptEntries_.contains(e); }) &&
      !AskToReplaceTypedValues())
    return;
  // Comes before the resizing, so that cells outside the 5 by 5 example are emptied while they
  // still belong to the grids.
  Btn_LoeschenClick();
  const bool pieExample = kind == SeriesKind::Pie;
  Stringgrid1->SetRowCount(pieExample ? 1 : 5);
  StringGrid2->SetRowCount(pieExample ? 1 : 5);
  Stringgrid1->SetColCount(5);
  StringGrid3->SetColCount(5);
  Ed_Zeile->SetText(QStringLiteral("5"));
  Ed_Spalte->SetText(QStringLiteral("5"));
  // The remembered counts must follow the fields; otherwise a field emptied later would get back a
  // count from before the example.
  lastRows_ = lastColumns_ = QStringLiteral("5");
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) {
      const int v = values[r][c];
      // Eleven characters: blanks, then the value with three decimals.
      Stringgrid1->SetCells(c, r, QString(v < 10 ? 6 : 5, u' ') + FixedText(v, 3, 8));
    }
  // One loop serves both label grids, with r as the row of a country and as the column of a year.
  for (int r = 0; r < 5; ++r) {
    StringGrid2->SetCells(0, r, QString::fromLatin1(rows[r]));
    StringGrid3->SetCells(r, 0, QStringLiteral("%1. year").arg(r + 1));
  }
  AlignValues();
  // Makes the example the new record, so its own numbers are not taken for typed values later. It
  // follows AlignValues so that the recorded texts have the same form as those compared next time.
  keptEntries_ = TableEntries();
  Button3Click(kind);
}

// Watches the count fields and the value grid. Returning true keeps an event from its widget,
// which happens here only when a count field has regained the focus; the rest goes on to the base
// class.
bool TForm134::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == Ed_Zeile || watched == Ed_Spalte) && event->type() == QEvent::FocusOut) {
    Ed_ZeileExit();
    // A refused field has taken the focus back: its own leaving would drop the selection of its text.
    if (static_cast<QWidget*>(watched)->hasFocus()) return true;
  }
  // Done on release because the press has already placed the cursor, which would undo an earlier
  // selection.
  if ((watched == Ed_Zeile || watched == Ed_Spalte) && event->type() == QEvent::MouseButtonRelease) SelectAllMaskEdit(watched);
  if (watched == Stringgrid1 && event->type() == QEvent::FocusOut) AlignValues();
  // Up and Down leave the current row, so the numbers are aligned first; the key then goes on and
  // still moves the cell.
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) AlignValues();
  }
  return NumberWindowFrame::eventFilter(watched, event);
}

}  // namespace kv
