/*
 * Drives the diagram data window, the chart windows opened from it and the text dialog opened from
 * those, mostly by clicking and typing as a user would. The windows are reached through global
 * pointers, and table values and counts pass through globals such as DiagramRowCount, so the
 * fixture must delete the windows after a test. A chart window or the text dialog opened by a
 * click runs modally: its checks sit in a ScopedModalHook lambda, which has to be installed before
 * the click. Results are read from the chart model, from computed shapes, or from pixels of the
 * painted picture.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include "core/decimal_separator.h"
#include "core/program_dir.h"
#include "core/window_helpers.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "platform/picture_files.h"
#include "platform/printer.h"
#include "platform/string_grid.h"
#include "shell/topic_commands.h"
#include "support/diagram_example.h"
#include "support/file_dialog_hook.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/report_preview_hook.h"
#include "support/type_into_field.h"
#include "tools/diagrams/area_chart_view.h"
#include "tools/diagrams/bar_chart_view.h"
#include "tools/diagrams/diagram_data.h"
#include "tools/diagrams/diagram_table_window.h"
#include "tools/diagrams/horizontal_bar_chart_view.h"
#include "tools/diagrams/line_chart_view.h"
#include "tools/diagrams/pie_chart_view.h"
#include "tools/diagrams/point_chart_view.h"
#include "tools/diagrams/text_options_dialog.h"
#include "tools/tools_commands.h"

namespace kv {
namespace {

// Gives the tests the program folder of its base class and clears away the global windows they
// leave behind. Without that, a window from one test would still be there, with its mode and
// table, when the next one asks for it.
class DiagramWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void TearDown() override {
    // The dialog goes first, before the windows it can be opened from.
    delete Form205.data();
    // The list copies the raw pointers before its first delete, so none of these windows may be
    // the Qt parent of a later one, which would then be deleted twice. Windows a test never opened
    // are null, and deleting null does nothing.
    for (QWidget* w : std::initializer_list<QWidget*>{Form203, Form204, Form206, Form207, Form208, Form209, Form134}) delete w;
    if (HelpViewer* help = HelpWindow()) delete help;
    testing_support::DeletePendingWindows();
    // The base class comes last, once the windows are gone.
    ProgramFolderTest::TearDown();
  }
  // The mode is set before the window is created and shown, so both steps see the wanted value.
  // The window is shown without a modal loop, so the test goes on and can drive it directly.
  static void OpenData(bool pie) {
    PieDiagramMode = pie ? 1 : 0;
    CreateFormOnce(Form134);
    Form134->show();
  }
  // Takes the column first and the row second, like Cells, while Qt's own item and setCurrentCell
  // take the row first. The text is trimmed because cells are padded with blanks.
  static QString Cell(int c, int r) { return Form134->Stringgrid1->Cells(c, r).trimmed(); }
  // A click through the window system, which modality filters.
  static void Click(QWidget* w) {
    // The event is sent to the native window, not to the widget, so a window blocked by a modal
    // one does not receive it. The window must have been shown before, since windowHandle is null
    // until the native window exists.
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, w->mapTo(w->window(), w->rect().center()));
  }
};

// Dark pixels of a picture inside a rectangle.
int DarkPixels(const QImage& picture, const QRect& area) {
  // The loops are clipped to the picture, so an area partly outside it counts just the pixels that
  // exist, and one wholly outside gives 0.
  int dark = 0;
  for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), picture.height() - 1); ++y)
    for (int x = std::max(area.left(), 0); x <= std::min(area.right(), picture.width() - 1); ++x)
      dark += qGray(picture.pixel(x, y)) < 100 ? 1 : 0;
  return dark;
}

// Runs the whole path in nested modal windows: the command opens the data window, its example item
// opens the bar chart, and the button there opens the text dialog. The hook lambda is therefore
// entered again while an outer call still waits inside trigger or click.
TEST_F(DiagramWindowTest, AsANewUserWould) {
  testing_support::MessageRecorder messages;
  RegisterToolsCommands([](const QString& windowClass, std::function<QWidget*()> factory) {
    RegisterTopicWindow(windowClass, std::move(factory));
  });
  // Ties the command layer's flag to the variable that holds the mode of the data window, so that
  // running a command can select the mode.
  BindCommandFlag(CommandFlag::PieDiagramMode, &PieDiagramMode);
  ASSERT_TRUE(CommandAvailable("SonstigeDiagramme1Click"));
  ASSERT_TRUE(CommandAvailable("M92Click"));
  ASSERT_TRUE(CommandAvailable("M93Click"));
  const QString file = DataPath(QStringLiteral("WMF/chart.wmf"));
  // Answers the file dialog with this path, so the save item below writes the picture where the
  // end of the test reads it back.
  testing_support::ScopedFileDialogHook dialogs({file});
  QImage saved;
  QStringList seen;
  QString cellAfterwards;
  testing_support::ScopedModalHook hook([&](QWidget* form) {
    seen << form->windowTitle();
    if (auto* data = qobject_cast<TForm134*>(form)) {
      EXPECT_FALSE(data->PieMode());
      // The rule for empty cells stands below the values, not only in a tooltip.
      EXPECT_TRUE(data->Lbl_EmptyCell->isVisible());
      EXPECT_EQ(data->Lbl_EmptyCell->text(), "An empty cell counts as 0.");
      EXPECT_GT(data->Lbl_EmptyCell->mapTo(data, QPoint()).y(), data->Stringgrid1->mapTo(data, QPoint()).y());
      data->Item("M_Bsp_Balken")->trigger();
      // Reached only after the chart window opened by the line above has closed, so the cell shows
      // what the example left in the table.
      cellAfterwards = data->Stringgrid1->Cells(4, 0).trimmed();
    } else if (auto* bars = qobject_cast<TForm203*>(form)) {
      EXPECT_TRUE(bars->Chart1->Model().view3D);
      bars->CheckBox2->click();
      EXPECT_FALSE(bars->Chart1->Model().view3D);
      bars->RadioButton3->click();
      const std::vector<BarShape> shapes = BarShapes(bars->Chart1->Model(), LayoutChart(bars->Chart1->Model(), bars->Chart1->size()));
      // Every series stacks on the one before, though the mode was set on the first.
      for (const BarShape& s : shapes) {
        for (const BarShape& below : shapes) {
          // Screen y grows downwards, so the bottom of an upper segment must equal the top of the
          // one beneath it. For series 2 the partner is series 1; series 0 stands on the axis and
          // has none. Only the first point is compared.
          if (s.series > 0 && s.point == 0 && below.series == s.series - 1 && below.point == 0) {
            EXPECT_NEAR(s.rect.bottom(), below.rect.top(), 1e-9);
          }
        }
      }
      // Returns after the text dialog has closed; the branch for TForm205 below has by then typed
      // the title and accepted it.
      bars->Btn_Uebernehmen->click();
      EXPECT_EQ(bars->Chart1->Model().title.lines, QStringList({"Exports"}));
      bars->Item("Speichernwmf1")->trigger();
      // Taken after the title change and with nothing altered since the save, so it can be
      // compared with the saved file pixel by pixel.
      saved = bars->Chart1->Picture();
      bars->close();
    } else if (auto* text = qobject_cast<TForm205*>(form)) {
      EXPECT_FALSE(text->PieVariant());
      text->Ed_Titel->selectAll();
      QTest::keyClicks(text->Ed_Titel, "Exports");
      text->BitBtn1->click();
    }
  });
  RunCommand("SonstigeDiagramme1Click");
  // The titles are recorded on entry to the hook, so their order is the order in which the windows
  // opened, not the order in which they closed.
  EXPECT_EQ(seen, QStringList({"Diagrams", "Bar diagrams", "Options text"}));
  EXPECT_EQ(cellAfterwards, "16,000");
  EXPECT_EQ(PieDiagramMode, 0);
  EXPECT_TRUE(messages.Requests().isEmpty());
  QFile in(file);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const QImage back = DecodeMetafile(in.readAll());
  ASSERT_FALSE(back.isNull());
  // QImage treats images of different formats as unequal even when their pixels match, so both are
  // brought to RGB32 first.
  EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), saved.convertToFormat(QImage::Format_RGB32));
}

// The examples replace the table: typed values go only after "Yes" to the question; what an example put
// there goes without one.
TEST_F(DiagramWindowTest, ExamplesAskBeforeTheyReplaceTypedValues) {
  testing_support::MessageRecorder messages(MrNo);
  // An empty hook is enough here: the charts that the examples open are not looked at, but must
  // not hold up the test.
  testing_support::ScopedModalHook charts([](QWidget*) {});
  OpenData(false);
  StringGrid* grid = Form134->Stringgrid1;
  grid->setFocus(Qt::MouseFocusReason);
  // Row 1, column 2 in Qt's order, which is Cell(2, 1) in the checks below.
  grid->setCurrentCell(1, 2);
  grid->editItem(grid->item(1, 2));
  QLineEdit* editor = nullptr;
  // The in-place editor is a child of the viewport. Only a visible one counts, as the grid may
  // keep others that are not in use.
  for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
    if (e->isVisible()) editor = e;
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, "42");
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  // Leaving the cell formats the number to three decimals, so 42 becomes 42,000 where the
  // separator is a comma.
  const QString typed = QStringLiteral("42") + DecimalSeparatorChar() + QStringLiteral("000");  // aligned
  for (const char* item : {"M_Bsp_Balken", "M_Bsp_Linie"}) {
    messages.Clear();
    // Answered with No, so the example must leave the typed value alone. The second item must ask
    // again, since the refusal does not make the value any less typed.
    Form134->Item(item)->trigger();
    ASSERT_EQ(messages.Texts().size(), 1) << item;
    EXPECT_TRUE(messages.Texts()[0].contains("replaces the values typed")) << item;
    EXPECT_EQ(Cell(2, 1), typed) << item;
  }
  messages.Clear();
  // With Yes the example overwrites the cell, and the table then holds no typed values. That is
  // why the next item below raises no question.
  messages.Answer({MrYes});
  Form134->Item("M_Bsp_Balken")->trigger();
  EXPECT_EQ(messages.Texts().size(), 1);
  EXPECT_NE(Cell(2, 1), typed);
  messages.Clear();
  Form134->Item("M_Bsp_Linie")->trigger();
  EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(DiagramWindowTest, BadCellGivesTheMessageAndNoChart) {
  testing_support::MessageRecorder messages;
  OpenData(false);
  int charts = 0;
  testing_support::ScopedModalHook hook([&](QWidget*) { ++charts; });
  // A separator with no digit on either side is not a number, unlike an empty cell, which is read
  // as 0 further down.
  Form134->Stringgrid1->SetCells(2, 3, QStringLiteral("   ,   "));
  // A marker value. If the refused click had already stored the counts, this would read 5 instead,
  // so it shows that the check comes before the globals are written.
  DiagramRowCount = 7;
  Form134->findChild<QPushButton*>("Button4")->click();
  EXPECT_EQ(charts, 0);
  ASSERT_EQ(messages.Requests().size(), 1);
  EXPECT_TRUE(messages.Texts().first().contains("is not a valid floating point value"));
  EXPECT_EQ(DiagramRowCount, 7);
  // The refused cell is the grid's selected cell.
  EXPECT_EQ(Form134->Stringgrid1->currentRow(), 3);
  EXPECT_EQ(Form134->Stringgrid1->currentColumn(), 2);
  EXPECT_TRUE(Form134->Stringgrid1->item(3, 2)->isSelected());

  Form134->Stringgrid1->SetCells(2, 3, QString());
  Form134->findChild<QPushButton*>("Button4")->click();
  EXPECT_EQ(charts, 1);
  // The accepted table now overwrites the marker with the real count, and the emptied cell arrives
  // as 0.
  EXPECT_EQ(DiagramRowCount, 5);
  EXPECT_EQ(DiagramValues[3][2], 0);
}

TEST_F(DiagramWindowTest, CountFieldsAreBroughtIntoRange) {
  testing_support::MessageRecorder messages;
  SetHelpFolder(DataPath(QStringLiteral("Help/")));
  OpenData(false);
  QTest::keyClick(Form134, Qt::Key_F1);
  ASSERT_NE(HelpWindow(), nullptr);
  EXPECT_EQ(HelpWindow()->CurrentContext(), 10000);
  const struct {
    const char* rows;
    const char* columns;
    const char* rowsShown;
    const char* columnsShown;
    int gridRows, gridColumns;
  } cases[] = {{"0", "150", "1", "100", 1, 100}, {"3", "2", "3", "2", 3, 2}, {"", "4", "3", "2", 3, 2}};
  for (const auto& c : cases) {
    Form134->Ed_Zeile->SetText(QString::fromLatin1(c.rows));
    Form134->Ed_Spalte->SetText(QString::fromLatin1(c.columns));
    Form134->Ed_ZeileExit();
    EXPECT_EQ(Form134->Ed_Zeile->Text().trimmed(), c.rowsShown);
    EXPECT_EQ(Form134->Ed_Spalte->Text().trimmed(), c.columnsShown);
    EXPECT_EQ(Form134->Stringgrid1->RowCount(), c.gridRows);
    EXPECT_EQ(Form134->Stringgrid1->ColCount(), c.gridColumns);
  }
  EXPECT_EQ(messages.Requests().size(), 1);  // the empty field
  // Row 2 was cut off by the first case and came back with the second; it holds a formatted zero
  // and not an empty text.
  EXPECT_EQ(Cell(1, 2), "0,000");
  // Clearing sets the values to zero but keeps the size of the table.
  Form134->Btn_LoeschenClick();
  EXPECT_EQ(Form134->Stringgrid1->RowCount(), 3);
  EXPECT_EQ(Cell(0, 0), "0,000");
}

// Tab out of an emptied "Rows:" field: one message, the old count back, and the field keeps the focus.
TEST_F(DiagramWindowTest, AnEmptiedCountLeftWithTabIsRefusedOnce) {
  testing_support::MessageRecorder messages;
  OpenData(false);
  // Focus moves only in a window that is exposed and active. Without these two steps the Tab below
  // might not leave the field, and no check of the count would run.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form134.data()));
  QApplication::setActiveWindow(Form134);
  for (MaskEdit* field : {Form134->Ed_Zeile, Form134->Ed_Spalte}) {
    SCOPED_TRACE(field->objectName().toStdString());
    messages.Clear();
    const QString before = field->Text();
    testing_support::SelectAllAndType(field, "");
    // Sent to the window and not to the field, so that the key takes the normal route through
    // focus handling and the field is really left.
    QTest::keyClick(Form134->windowHandle(), Qt::Key_Tab);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("is not a valid floating point value"));
    EXPECT_EQ(field->Text(), before);
    testing_support::ExpectRefusedField(field);
  }
}

TEST_F(DiagramWindowTest, PieModeStretchRotateAndHelp) {
  testing_support::MessageRecorder messages;
  SetHelpFolder(DataPath(QStringLiteral("Help/")));
  OpenData(true);
  EXPECT_EQ(Form134->windowTitle(), "Pie diagram");
  EXPECT_FALSE(Form134->Ed_Zeile->isVisible());
  // The rows field is hidden in pie mode but still carries a count, and that count matches the
  // five slices checked below.
  EXPECT_EQ(Form134->Ed_Zeile->Text().trimmed(), "5");
  EXPECT_TRUE(Form134->Button3->isVisible());
  Form134->Item("Hilfe1")->trigger();
  ASSERT_NE(HelpWindow(), nullptr);
  EXPECT_EQ(HelpWindow()->CurrentContext(), 9000);
  // An ASSERT inside the lambda leaves only the lambda, and a window that never opens would run no
  // check at all. This flag, tested at the end, proves that the checks were reached.
  bool checked = false;
  testing_support::ScopedModalHook hook([&](QWidget* form) {
    auto* pie = qobject_cast<TForm204*>(form);
    ASSERT_NE(pie, nullptr);
    checked = true;
    std::vector<double> slices;
    for (const ChartPoint& p : pie->Chart1->Model().series[0].points) slices.push_back(p.value);
    EXPECT_EQ(slices, (std::vector<double>{1, 8, 12, 1, 16}));
    EXPECT_EQ(DiagramRowCount, 5);
    // A fixed start makes the steps predictable. Eight clicks of 4 lead from 62 down to 30, where
    // the direction turns, so the ninth click gives 34 again.
    pie->Chart1->Model().customXRadius = 62;
    std::vector<int> radii;
    for (int i = 0; i < 9; ++i) {
      pie->Button3->click();
      radii.push_back(pie->Chart1->XRadius());
    }
    EXPECT_EQ(radii, (std::vector<int>{58, 54, 50, 46, 42, 38, 34, 30, 34}));
    pie->Button4->click();
    EXPECT_EQ(pie->Chart1->Model().pieRotation, 5);
    pie->CheckBox4->click();
    EXPECT_TRUE(pie->Chart1->Model().usePatterns);
    pie->CheckBox5->click();
    EXPECT_TRUE(pie->Chart1->Model().series[0].marks.visible);
    // The slice under the pointer shows its colour.
    const PieGeometry shape = PieShape(pie->Chart1->Model(), LayoutChart(pie->Chart1->Model(), pie->Chart1->size()));
    // A slice is a pair of start angle and width in degrees. Slice 2 has the value 12 out of a
    // total of 38, so it is about 113.7 degrees wide and its middle lies about 56.8 degrees past
    // its start.
    const double mid = (shape.slices[2].first + shape.slices[2].second / 2) * 3.14159265358979 / 180;
    // Half the radius keeps the point well away from both the centre and the rim. The sine is
    // subtracted because the angles run counterclockwise while screen y grows downwards.
    const QPoint inside = (shape.centre + QPointF(std::cos(mid) * shape.xRadius / 2, -std::sin(mid) * shape.yRadius / 2)).toPoint();
    pie->Chart1MouseMove(inside);
    EXPECT_FALSE(pie->Shape1->isHidden());
    EXPECT_EQ(pie->Shape1->Colour(), pie->Chart1->Model().series[0].points[2].colour);
    // The hook supplies the new colour in place of the user's choice. The previous hook is put
    // back straight after the click, as it is global and would reach later tests.
    const ChartColourHook old = SetChartColourHook([](const QColor&) { return QColor(1, 2, 3); });
    pie->PieSeries1Click(inside);
    SetChartColourHook(old);
    EXPECT_EQ(pie->Chart1->Model().series[0].points[2].colour, QColor(1, 2, 3));
    pie->Chart1MouseMove(QPoint(2, 2));
    EXPECT_TRUE(pie->Shape1->isHidden());
  });
  Form134->Item("M_Bsp_Torte")->trigger();
  EXPECT_TRUE(checked);
}

TEST_F(DiagramWindowTest, ValuesSwitchAllSeriesAndPrintIsOneLandscapePage) {
  testing_support::MessageRecorder messages;
  SetHelpFolder(DataPath(QStringLiteral("Help/")));
  testing_support::FillDiagramExample();
  CreateFormOnce(Form209);
  ASSERT_TRUE(Form209);
  Form209->Item("Hilfe1")->trigger();
  ASSERT_NE(HelpWindow(), nullptr);
  EXPECT_EQ(HelpWindow()->CurrentContext(), 10000);
  EXPECT_TRUE(messages.Requests().isEmpty());
  ChartModel& m = Form209->Chart1->Model();
  ASSERT_EQ(m.series.size(), 5u);
  EXPECT_EQ(Form209->ComboBox1->count(), 5);
  EXPECT_EQ(Form209->ComboBox1->itemText(4), "Germany");
  Form209->CheckBox5->click();
  for (const ChartSeries& s : m.series) EXPECT_TRUE(s.marks.visible);
  Form209->CheckBox5->click();
  for (const ChartSeries& s : m.series) EXPECT_FALSE(s.marks.visible);
  // One step up from 60. The new width has to arrive in all five series, not just in the one
  // picked in the combo box.
  Form209->SpinEdit1->stepUp();
  for (const ChartSeries& s : m.series) EXPECT_EQ(s.barWidthPercent, 61);
  Form209->RadioGroup3->ClickItem(2);
  for (const ChartSeries& s : m.series) EXPECT_EQ(s.multiBar, MultiBar::Stacked);

  const QString pdf = DataPath(QStringLiteral("chart.pdf"));
  QPrinter& printer = SharedPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  // Starting from portrait makes both halves of the check count: the page must come out in
  // landscape, and the shared printer must be back in portrait afterwards.
  printer.setPageOrientation(QPageLayout::Portrait);
  Form209->Item("Ausdrucken1")->trigger();
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
  // The printer object is shared, so the file name must not stay set for whoever prints next.
  printer.setOutputFileName(QString());
  QFile in(pdf);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const QByteArray bytes = in.readAll();
  // The character after the word is part of the pattern, so that the page tree node, /Type /Pages,
  // is not counted as a page.
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
  const qsizetype box = bytes.indexOf("/MediaBox [");
  ASSERT_GE(box, 0);
  // The 11 skips the length of "/MediaBox [" itself. What stands before the closing bracket is
  // left, bottom, right and top; with the origin at 0 the last two are width and height.
  const QList<QByteArray> numbers = bytes.mid(box + 11, 40).split(']').first().trimmed().split(' ');
  ASSERT_EQ(numbers.size(), 4);
  EXPECT_GT(numbers[2].toDouble(), numbers[3].toDouble());  // wider than high
}

TEST_F(DiagramWindowTest, OptionsTextCloseRestoresTheTitle) {
  testing_support::FillDiagramExample();
  CreateFormOnce(Form203);
  ASSERT_TRUE(Form203);
  ChartModel& m = Form203->Chart1->Model();
  // These go into the live model before the dialog opens, because they are what its fields show at
  // first and what cancelling has to bring back.
  m.title.lines = QStringList{"Old"};
  m.foot.lines = QStringList{"Foot"};
  m.foot.alignment = Qt::AlignRight;
  bool opened = false;
  testing_support::ScopedModalHook hook([&](QWidget* form) {
    auto* text = qobject_cast<TForm205*>(form);
    ASSERT_NE(text, nullptr);
    opened = true;
    EXPECT_EQ(text->Cb_Ausricht2->currentText(), "Right");
    EXPECT_EQ(text->Ed_Titel->text(), "Old");
    text->Ed_Titel->setText("New");
    // The edit reaches the chart at once, without an accept button, so cancelling must actively
    // undo it.
    EXPECT_EQ(m.title.lines, QStringList({"New"}));
    text->Cb_MarkStil->setCurrentIndex(5);
    // Setting the index from code does not emit activated, the signal of a choice made by the
    // user, so the handler is called directly.
    text->Cb_MarkStilClick();
    for (const ChartSeries& s : m.series) EXPECT_EQ(s.marks.style, MarkStyle::PercentTotal);
    text->Item("Abbrechen1")->trigger();
  });
  Form203->Btn_Uebernehmen->click();
  EXPECT_TRUE(opened);
  EXPECT_EQ(OptionsSeriesCount, 5);
  EXPECT_EQ(m.title.lines, QStringList({"Old"}));
  for (const ChartSeries& s : m.series) EXPECT_EQ(s.marks.style, MarkStyle::Value);
}

TEST_F(DiagramWindowTest, PieModeShowsItsWholeValueRow) {
  OpenData(true);
  QCoreApplication::processEvents();
  StringGrid* values = Form134->Stringgrid1;
  ASSERT_EQ(values->RowCount(), 1);
  // The rectangle is in viewport coordinates, and a horizontal scroll bar takes its height from
  // the viewport. The row must therefore fit into what the bar leaves over.
  const QRect row = values->visualRect(values->model()->index(0, 0));
  EXPECT_GE(row.top(), 0);
  EXPECT_LT(row.bottom(), values->viewport()->height());
  EXPECT_FALSE(values->horizontalScrollBar()->isHidden());
}

TEST_F(DiagramWindowTest, PieTitleStandsOutOnTheGradient) {
  OpenData(true);
  QImage picture;
  QRect title;
  testing_support::ScopedModalHook hook([&](QWidget* form) {
    if (auto* pie = qobject_cast<TForm204*>(form)) {
      ASSERT_TRUE(pie->Chart1->Model().gradientVisible);
      Click(pie->Btn_Uebernehmen);
      picture = pie->Chart1->Picture();
      // Its lowest rows touch the legend's frame.
      title = LayoutChart(pie->Chart1->Model(), pie->Chart1->size()).titleRect.toRect().adjusted(0, 0, 0, -3);
    } else if (auto* text = qobject_cast<TForm205*>(form)) {
      text->Ed_Titel->selectAll();
      QTest::keyClicks(text->Ed_Titel, "Exports");
      Click(text->BitBtn1);
    }
  });
  Click(Form134->Button3);
  ASSERT_FALSE(picture.isNull());
  ASSERT_FALSE(title.isEmpty());
  // The white letters differ clearly from the background beside them.
  int standing = 0;
  // The background is sampled anew in each row, just inside the left edge, so the change of the
  // gradient from row to row is not mistaken for lettering. Only a difference of more than 100
  // grey levels counts.
  for (int y = title.top(); y <= title.bottom(); ++y) {
    const int background = qGray(picture.pixel(title.left() + 1, y));
    for (int x = title.left(); x <= title.right(); ++x) standing += std::abs(qGray(picture.pixel(x, y)) - background) > 100 ? 1 : 0;
  }
  EXPECT_GT(standing, 30);
}

TEST_F(DiagramWindowTest, APieOfZerosSaysItHasNoSlice) {
  OpenData(true);
  QImage picture;
  QRect plot;
  testing_support::ScopedModalHook hook([&](QWidget* form) {
    if (auto* pie = qobject_cast<TForm204*>(form)) {
      picture = pie->Chart1->Picture();
      // The inset of 4 pixels keeps the edges of the plot area out of the count, so what is found
      // there was drawn inside it.
      plot = LayoutChart(pie->Chart1->Model(), pie->Chart1->size()).plotRect.toRect().adjusted(4, 4, -4, -4);
      pie->close();
    }
  });
  // The value row starts as zeros; the chart then stood empty with only the legend beside it.
  Click(Form134->Button3);
  ASSERT_FALSE(picture.isNull());
  int written = 0;
  for (int y = plot.top(); y <= plot.bottom(); ++y) {
    const int background = qGray(picture.pixel(plot.left(), y));
    for (int x = plot.left(); x <= plot.right(); ++x) written += std::abs(qGray(picture.pixel(x, y)) - background) > 60 ? 1 : 0;
  }
  EXPECT_GT(written, 100);
}

// A negative value has no share of a whole: the pie is refused with the cell named, not drawn by its size.
TEST_F(DiagramWindowTest, APieOfANegativeValueIsRefused) {
  testing_support::MessageRecorder messages;
  OpenData(true);
  int charts = 0;
  testing_support::ScopedModalHook hook([&](QWidget* form) {
    ++charts;
    if (auto* pie = qobject_cast<TForm204*>(form)) pie->close();
  });
  // Plain positive values in the five columns leave the one cell set next as the only possible
  // reason for a refusal.
  for (int c = 0; c < 5; ++c) Form134->Stringgrid1->SetCells(c, 0, QStringLiteral("2"));
  Form134->Stringgrid1->SetCells(3, 0, QStringLiteral("  -3.000"));
  Click(Form134->Button3);
  EXPECT_EQ(charts, 0);
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains("negative value")) << messages.Texts()[0].toStdString();
  // Columns are counted from 1 in the message, so index 3 is named as column 4, and the value is
  // quoted without its padding.
  EXPECT_TRUE(messages.Texts()[0].contains("-3.000 in column 4")) << messages.Texts()[0].toStdString();
  EXPECT_EQ(Form134->Stringgrid1->currentColumn(), 3);
  EXPECT_EQ(Form134->Stringgrid1->Cells(3, 0).trimmed(), "-3.000");

  messages.Clear();
  Form134->Stringgrid1->SetCells(3, 0, QStringLiteral("3"));
  Click(Form134->Button3);
  EXPECT_EQ(charts, 1);
  EXPECT_TRUE(messages.Texts().isEmpty());

  // A model that holds one anyway (a pie of another source) is drawn without slices.
  ChartModel model = DiagramChartModel(SeriesKind::Pie);
  ASSERT_FALSE(model.series.empty());
  model.series.front().points[1].value = -1;
  EXPECT_TRUE(PieHasNegativeValue(model));
  for (const auto& slice : PieShape(model, LayoutChart(model, QSize(400, 300))).slices) EXPECT_EQ(slice.second, 0);
}

TEST_F(DiagramWindowTest, HorizontalBarLabelsAreWhole) {
  testing_support::FillDiagramExample();
  // Changed after the example is filled in and before the window is created, so that the chart is
  // built with this long label.
  DiagramColLabels[1] = QStringLiteral("Great Britain");
  CreateFormOnce(Form209);
  ASSERT_TRUE(Form209);
  const ChartModel& m = Form209->Chart1->Model();
  const QImage picture = Form209->Chart1->Picture();
  const QRectF plot = LayoutChart(m, Form209->Chart1->size()).plotRect;
  const QFontMetricsF metrics{QFont()};
  const std::vector<ChartPoint>& points = m.series.front().points;
  const double slot = plot.height() / double(points.size());
  for (int i = 0; i < int(points.size()); ++i) {
    // The first point is at the bottom. In a plot 300 high with 5 points a slot is 60, so point 0
    // is centred 30 above the lower edge and point 1 at 90.
    const double y = plot.bottom() - (i + 0.5) * slot;
    const QRect band(0, int(y - metrics.height() / 2), int(plot.left()) - 2, int(metrics.height()));
    int left = -1, right = -1;
    // Finds the first and last pixel column with something dark in the label's band, which gives
    // the painted extent of the text.
    for (int x = band.left(); x <= band.right(); ++x)
      if (DarkPixels(picture, QRect(x, band.top(), 1, band.height())) > 0) {
        if (left < 0) left = x;
        right = x;
      }
    SCOPED_TRACE(points[std::size_t(i)].label.toStdString());
    // Column 0 must stay blank, since ink there would mean a label cut off by the edge of the
    // picture. The -1 of a band without any ink fails here too.
    ASSERT_GE(left, 1);
    // Ink is a little narrower than the advance width, which includes the space around the
    // letters, hence the 3 pixels of tolerance.
    EXPECT_GE(right - left + 1, metrics.horizontalAdvance(points[std::size_t(i)].label) - 3);
  }
}

TEST_F(DiagramWindowTest, ChartWindowsHaveTheirSizeAndKeepIt) {
  testing_support::FillDiagramExample();
  const auto check = [](QWidget* w) {
    SCOPED_TRACE(w->windowTitle().toStdString());
    w->show();
    // Lets the layout settle before the size is measured. The tolerances allow heights from 465 to
    // 505 and widths from 745 to 835.
    QCoreApplication::processEvents();
    EXPECT_NEAR(w->height(), 485, 20);
    EXPECT_NEAR(w->width(), 790, 45);
  };
  CreateFormOnce(Form203);
  check(Form203);
  CreateFormOnce(Form206);
  check(Form206);
  CreateFormOnce(Form207);
  check(Form207);
  CreateFormOnce(Form208);
  check(Form208);
  CreateFormOnce(Form209);
  check(Form209);
  CreateFormOnce(Form204);
  check(Form204);
  // The slice under the pointer shows its colour without the window growing.
  const QSize before = Form204->size();
  const PieGeometry shape = PieShape(Form204->Chart1->Model(), LayoutChart(Form204->Chart1->Model(), Form204->Chart1->size()));
  EXPECT_TRUE(Form204->Shape1->isHidden());
  // Ten pixels below the centre the pointer is inside a slice, not on the point where the slices
  // meet.
  QTest::mouseMove(Form204->windowHandle(), Form204->Chart1->mapTo(Form204, shape.centre.toPoint() + QPoint(0, 10)));
  QCoreApplication::processEvents();
  EXPECT_FALSE(Form204->Shape1->isHidden());
  EXPECT_EQ(Form204->size(), before);
}

}  // namespace
}  // namespace kv
