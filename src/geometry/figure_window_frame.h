// The frame of the plane figure windows (triangles, quadrilateral, polygons, circles, ellipse): the top
// panel that holds the focus, the quantity fields and result labels, the button row with the help
// picture, the tab order of the fields, the menu bar with its examples menu, and the triangle windows'
// display and option boxes.
#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <initializer_list>

#include "core/topic_forms.h"  // FormLookup
#include "core/window_keys.h"
#include "frames/menu_item_rows.h"
#include "frames/topic_window_frame.h"
#include "graph2d/example_presets.h"
#include "platform/widget_declarations.h"

namespace kv {

// A quantity field: right-aligned, `width` pixels wide, with the Tag `tag` when it is not 0.
MaskEdit* NewQuantityField(QWidget* parent, const QString& name, int width, int tag = 0);
// A result label at least `minimumWidth` wide; `selectable`: its text can be selected with the mouse.
QLabel* NewResultLabel(QWidget* parent, const QString& name, int minimumWidth, bool selectable);
// Shows `text` in `label`, written smaller (down to three quarters of the label's font) where it would not
// fit the label's width, and again whenever the label is resized; a text that still does not fit is cut
// and shown whole in the label's tool tip.
void SetFittedText(QLabel* label, const QString& text);
// A line-style or fill sample picture.
QLabel* NewSampleLabel(QWidget* parent, const QString& name, QSize size);
// The field's text without its blanks at either end, as the listings show it.
QString TrimmedFieldText(const MaskEdit* field);
// Ticks the boxes `ticked` and clears the boxes `unticked`.
void SetCheckBoxes(std::initializer_list<QCheckBox*> ticked, std::initializer_list<QCheckBox*> unticked);
// Empties the fields with their masks removed.
void ClearMaskedFields(const QList<MaskEdit*>& fields);

class FigureWindowFrame : public TopicWindowFrame {
  Q_OBJECT

 public:
  using TopicWindowFrame::TopicWindowFrame;

 protected:
  // The panel over the window's fields; it takes the focus when the window wants no field entered.
  QFrame* NewTopPanel(const QString& name = QStringLiteral("Pan_Oben"));
  // A grid without margins on `panel`.
  static QGridLayout* NewPanelGrid(QWidget* panel);
  void FocusTopPanel();
  // Activating the window by keyboard or by the window system gives the top panel the focus; true when
  // this was an activation of the window.
  bool FocusTopPanelOnActivation(QEvent* event);

  // "&Close", the help picture `helpName` after a stretch, and the row put under the panel.
  QToolButton* EndButtonRow(QHBoxLayout* buttons, const QString& helpName);
  // The tab order runs through `fields` in this order.
  void ChainTabOrder(const QList<MaskEdit*>& fields);

  // The menu bar: "&Close", what `between` adds, the examples menu that `fillExamples` fills, "Examples
  // II" when `examplesII`, "&Print" and "&Help".
  void BuildFigureMenus(const std::function<void(QMenu*)>& fillExamples,
                        const QString& examplesName = QStringLiteral("BeispieleI1"),
                        const QString& examplesCaption = QStringLiteral("&Examples I"), bool examplesII = true,
                        const std::function<void()>& between = {});
  // An example item that runs with itself as the sender.
  QAction* AddExampleItem(QMenu* menu, const QString& name, const QString& caption,
                          std::function<void(QObject* sender)> run);
  // The items `rows` of `menu`: by AddItem, or by AddExampleItem where they run with their sender.
  template <class Window>
  void AddItemRows(QMenu* menu, std::initializer_list<MenuItemRow<Window>> rows) {
    AddMenuItemRows(menu, static_cast<Window*>(this), rows, ItemAdders());
  }
  MenuItemAdders ItemAdders();

  // A graphical example: the example colours of `sender`, `run`, then the user's styles back.
  void RunGraphicalExample(QObject* sender, const std::function<void()>& run);

  // The labels emptied, their named-control state with them.
  void ClearNamedLabels(const QList<QLabel*>& labels);
  // The fields emptied with their masks removed, their named-control state with them.
  void ClearNamedFields(const QList<MaskEdit*>& fields);

 private:
  QFrame* topPanel_ = nullptr;
};

// The row of a figure window: its class and object name, its caption, and the caption with a leading
// blank as its status text.
TopicWindowRow FigureWindowRow(const WindowKey& window, const QString& caption);

// ---- The triangle windows --------------------------------------------------------------------------

// The check boxes of the triangle's lines and circles: Chb_W, Chb_S, Chb_In, Chb_Um, Chb_H, Chb_M,
// Chb_Ankreise.
using TriangleLineBoxes = std::array<QCheckBox**, 7>;
using TriangleLineBoxValues = std::array<const QCheckBox*, 7>;
// The box "Display": `triangleCaption` with the sample Image1, then the line boxes with Image2 to
// Image7 and Image9.
QGroupBox* NewTriangleDisplayBox(QWidget* parent, const QString& name, const QString& triangleCaption,
                                 const TriangleLineBoxes& boxes);
// The box "Graph - Options": Chb_Text, Chb_Color with the fill sample Image8, Chb_Werte and Chb_HL.
QGroupBox* NewTriangleOptionsBox(QWidget* parent, const QString& name, QCheckBox*& text, QCheckBox*& colour,
                                 QCheckBox*& values, QCheckBox*& ledgers);
// The ledgers option is there only while the excircles are drawn.
void ShowLedgersWithExcircles(QCheckBox* excircles, QCheckBox* ledgers);

// The slot numbers the triangle painter draws: "0" for the triangle, then 1 to 7 for the ticked line
// boxes.
QStringList TriangleSlotNumbers(const TriangleLineBoxValues& boxes);

// A result row with one label for each side, a, b and c.
struct SideResultRow {
  const char* caption;
  const char* names[3];
  QLabel** labels[3];
};
// The rows from `firstRow` on: the caption in `captionColumn`, the labels in the three columns after it.
// Returns the row after the last.
int AddSideResultRows(QGridLayout* grid, QWidget* box, std::initializer_list<SideResultRow> rows, int firstRow,
                      int captionColumn);
// The headings "of side a", "of side b", "of side c" in row 0 from `firstColumn` on.
void AddSideHeadings(QGridLayout* grid, QWidget* box, int firstColumn);

}  // namespace kv
