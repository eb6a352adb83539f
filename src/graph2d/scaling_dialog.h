// The part both scaling settings windows share: the axis, grid and scale options, the Lines list with
// its colour and line-type lists, the brush colours, "Save options permanently" and the commands; each
// window adds its view fields and their arithmetic.
#pragma once

#include <QColor>
#include <QHash>
#include <QFrame>
#include <QListWidget>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "core/style_sections.h"
#include "graph2d/graph_settings.h"
#include "platform/widget_declarations.h"

namespace kv {

// Answers the colour dialogs of the settings windows instead of the user: the colour chosen, or
// nothing for a cancelled dialog. Returns the hook it replaces; an empty hook shows the real dialog.
using ColourPickHook = std::function<std::optional<QColor>(const QColor& start)>;
ColourPickHook SetColourPickHook(ColourPickHook hook);
// The colour dialog ("Colours"), or the hook.
std::optional<QColor> PickColour(QWidget* parent, const QColor& start, const QString& title);

// A colour panel; a click runs `clicked`.
class ColourPanel : public QFrame {
 public:
  explicit ColourPanel(const QString& name, QWidget* parent);
  void SetColour(TColor colour);
  TColor Colour() const { return colour_; }
  std::function<void()> clicked;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  TColor colour_ = 0;
};

// A list whose rows are painted by `drawItem` at a fixed row height.
class OwnerDrawnList : public QListWidget {
 public:
  OwnerDrawnList(const QString& name, int rowHeight, QWidget* parent);
  void SetRows(int count);
  std::function<void(QPainter&, int row, const QRect&, bool selected)> drawItem;
  int RowHeight() const { return rowHeight_; }

 private:
  int rowHeight_;
};

class ScalingSettingsDialog : public QWidget {
 public:
  ScalingSettingsDialog(ScalingDialog kind, QWidget* parent);

  // The working copy of the active section's record, and of the fill colours.
  const TSectionStyle& EditedStyle() const { return edited_; }
  const std::array<TColor, kFillColourCount>& EditedFills() const { return fills_; }
  int CurrentLineRow() const { return currentRow_; }
  TColor OutsideAxisColour() const { return outsideColour_; }
  const SettingsLayout& Layout() const { return layout_; }

  // Handlers.
  void Btn_OkClick();
  void Btn_AbbruchClick();
  void Lb_LinieClick(int row);
  void ListBox1Click(int row);
  void ListBox2Click(int row);
  void Btn_KoordFarbeClick();
  void Rb_AussenClick();
  void Rb_InnenClick();
  void Btn_ObjektClick();
  void Btn_FuellClick();
  void Cb_ColorChange();
  void Hilfe1Click();

  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QGroupBox* Koordinatenbereich = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  QGroupBox* GroupBox5 = nullptr;
  QGroupBox* GroupBox6 = nullptr;
  QGroupBox* GroupBox7 = nullptr;
  QCheckBox* Chb_Werte = nullptr;
  QCheckBox* Chb_Optionen = nullptr;
  QCheckBox* Chb_Skal = nullptr;
  QCheckBox* Chb_Achsbeschr = nullptr;
  QCheckBox* Chb_Koord_Vorn = nullptr;
  QCheckBox* Chb_Raster = nullptr;
  QCheckBox* Chb_Speichern = nullptr;
  QRadioButton* Rb_Aussen = nullptr;
  QRadioButton* Rb_Innen = nullptr;
  QPushButton* Btn_KoordFarbe = nullptr;
  ColourPanel* Pan_Koord = nullptr;
  QLabel* St_Linie = nullptr;
  QLabel* St_Farbe = nullptr;
  QLabel* St_Text = nullptr;
  OwnerDrawnList* Lb_Linie = nullptr;
  OwnerDrawnList* ListBox1 = nullptr;
  OwnerDrawnList* ListBox2 = nullptr;
  QPushButton* Btn_Objekt = nullptr;
  ColourPanel* Pan_Objekt = nullptr;
  QLabel* St_Fuell = nullptr;
  QComboBox* Cb_Color = nullptr;
  QPushButton* Btn_Fuell = nullptr;
  ColourPanel* Pan_Fuell = nullptr;
  QPushButton* Btn_Ok = nullptr;
  QPushButton* Btn_Abbruch = nullptr;
  QToolButton* Image3 = nullptr;

 protected:
  // The opening steps; the window's view fields are filled by FillViewFields.
  void OpenSettings();
  virtual void FillViewFields() = 0;
  // Converts and checks the view fields; false (after its message) keeps the window open.
  virtual bool CheckView() = 0;
  // Puts the checked view in force.
  virtual void ApplyView() = 0;
  // The context of F1.
  virtual int KeyHelpContext() const = 0;
  // Edits of the view group, in tab order; Enter moves on and wraps to the first.
  void SetViewEdits(const QList<MaskEdit*>& edits);
  QList<MaskEdit*> ViewEdits() const { return viewEdits_; }
  // Writes a view edge into its field with 3 decimals where they hold its first ten digits (a value within
  // the rounding noise of `scale`, the view's extent, is 0); any other edge is written whole without the
  // mask, instead of rounded or of leaving the field's text before. OK keeps the edge exactly while the
  // field shows what it was opened with (ViewField).
  void ShowViewEdge(MaskEdit* edit, Extended value, Extended scale);
  // The field as OK reads it.
  ViewFieldReading ViewField(const MaskEdit* edit) const;
  // Shows the outcome's message when the view is refused; true when it is accepted.
  static bool AcceptView(const ViewOutcome& outcome);

  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ApplyLayout();
  void RefreshLines();
  void DrawLineRow(QPainter& p, int row, const QRect& rect, bool selected) const;
  // The window's colour dialog: it starts black and keeps the last colour chosen.
  std::optional<QColor> Pick();
  int FillItem() const;

  ScalingDialog kind_;
  SettingsLayout layout_;
  TSectionStyle edited_;
  std::array<TColor, kFillColourCount> fills_{};
  std::optional<TColor> graphObjectColour_;
  TColor outsideColour_ = 0;
  int currentRow_ = 0;
  QColor lastColour_ = Qt::black;  // the colour dialog keeps the last colour chosen
  QList<MaskEdit*> viewEdits_;
  QHash<const MaskEdit*, double> openedEdges_;
  QHash<const MaskEdit*, QString> openedEdgeTexts_;
};

}  // namespace kv
