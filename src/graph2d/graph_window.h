// The 2D graph window "Graph": the drawing area with its layers, menus and buttons, zoom and scroll,
// opened modally by topic windows and demonstrations and closed with their cleanup.
#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/widget_declarations.h"

namespace kv {

// The paint box of the graph window: shows PaintBoxSurface with the rubber band over it, and hands the
// mouse to the graph window's mouse steps in its own pixels.
class GraphPaintBox : public QWidget {
 public:
  explicit GraphPaintBox(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

class TForm2 : public QWidget {
 public:
  explicit TForm2(QWidget* parent = nullptr);
  ~TForm2() override;

  // The creation step; runs once Form2 holds the window.
  void FormCreate();

  // Steps of one opening.
  void FormShow();
  void FormResize();
  void FormActivate();
  void FormCanResize();
  void FormPaint();

  // The repaint of every command: the parametric painter while ParametricTerms is set, else the
  // content painter; without a registered painter the layers are composed as they are.
  void RepaintGraph();
  // Composes the layers into CompositeLayer and shows it.
  void ComposeAndPresent();
  // Places the curve box Pb_PaintBox2 for the drawing size (where no painter's frame places it).
  void PlaceCurveBox();
  // Places the scroll bars beside the curve box, over its length: the vertical one at its right, the
  // horizontal one below its x scale values. Runs whenever the curve box moves or changes its size.
  void PlaceScrollBars();
  // Where the horizontal bar stands at the bottom of the window (above Pan_Koordinaten); the topic
  // panels are placed from it.
  int ScrollBarBaseTop() const;

  // View commands.
  void Sp_Btn_Zoom_GroesserClick();  // zoom in
  void Sp_Btn_Zoom_KleinerClick();   // zoom out
  void Sp_Btn_Zoom_UrsprungClick();  // reset view to default
  void Scb_ScrollBar_VerChange();
  void Scb_ScrollBar_HorChange();
  void FormKeyDown(int key);
  void UpdateResetViewState();
  void M_MausZoomClick();

  // Close commands.
  void Beenden1Click();
  void Sp_Btn_SchliessenClick();
  void SpeedButton9Click();

  // Enables or disables items and buttons by name; one whose command is not registered stays disabled.
  void SetCommandsEnabled(const QStringList& names, bool enabled) { SetItemEnabled(names, enabled); }
  // The caption of Pan_Koordinaten (the coordinates under the mouse).
  void SetCoordinatesCaption(const QString& text);
  QString CoordinatesCaption() const;
  // Opens PopupMenu1 at a paint-box position when one of its items is visible.
  void OpenObjectPopup(const QPoint& at);

  // Menu items and buttons by component name; null when there is none.
  QAction* Item(const QString& name) const;
  QToolButton* Button(const QString& name) const;
  QWidget* Control(const QString& name) const;

  bool Painting() const { return paintDepth_ > 0; }
  int RepaintCount() const { return repaintCount_; }

  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QMenu* PopupMenu1 = nullptr;  // the drawing area's pop-up menu
  QFrame* pan_buttons = nullptr;
  QFrame* Pan_Koordinaten = nullptr;
  QScrollBar* Scb_ScrollBar_Hor = nullptr;
  QScrollBar* Scb_ScrollBar_Ver = nullptr;
  GraphPaintBox* Pb_PaintBox1 = nullptr;
  QWidget* Pb_PaintBox2 = nullptr;
  QFrame* Pan_Trigon = nullptr;
  QFrame* Pan_Bedien = nullptr;
  QFrame* Shape1 = nullptr;
  QScrollBar* ScrollBar100 = nullptr;
  QScrollBar* ScrollBar200 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  bool ScrollLockedNow() const;
  void BuildMenus();
  void BuildButtons();
  void BuildPanels();
  void PlaceStripButtons();
  void LayOutFrame();
  // The widest drawing with equal scaling whose rows, scale values and horizontal bar fit the window.
  int FittingEqualDrawWidth(int drawWidth) const;
  // A fixed drawing size on a screen 800 or 1024 pixels wide, where the drawing's size is given.
  bool DrawingSizeFixedByScreen() const;
  // The close step; false when the window stays open.
  bool FormClose();
  // Enables the items and buttons; one whose handler is not registered stays disabled.
  void SetItemEnabled(const QStringList& names, bool enabled);
  static bool CommandAvailable(const QObject* itemOrButton);
  // Disables every item and button whose command does not exist in this build.
  void DisableMissingCommands();
  void SetItemVisible(const QStringList& names, bool visible);
  // Puts image `image` of the window's image list on the items and buttons.
  void SetItemImage(const QStringList& names, int image);
  void SetCaption(const QString& name, const QString& caption);

  QLabel* coordinates_ = nullptr;
  QHash<QString, QAction*> items_;
  QHash<QString, QToolButton*> buttons_;
  int paintDepth_ = 0;
  int repaintCount_ = 0;
  bool closeAfterPaint_ = false;
  bool repaintPending_ = false;  // a repaint was asked for while one ran
  bool shown_ = false;
};

extern QPointer<TForm2> Form2;

// Repaints the graph window's paint box from PaintBoxSurface at once, so that a painter still running
// (the slow simulation pass) shows the step it has just composed.
void ShowPaintBoxSurfaceNow();

}  // namespace kv
