// The dialog "Options text": title, foot text, axis caption, value labels and colours of a chart.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/widget_declarations.h"
#include "tools/diagrams/chart_view.h"

namespace kv {

class ColourShape;

// Answers the font dialog of the diagram windows: the font and colour it ends with (the start values
// when it is cancelled).
struct ChartFontChoice {
  QFont font;
  QColor colour;
};
using ChartFontHook = std::function<ChartFontChoice(const ChartFontChoice& start)>;
ChartFontHook SetChartFontHook(ChartFontHook hook);
ChartFontChoice PickChartFont(QWidget* parent, const ChartFontChoice& start);

class TForm205 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm205(QWidget* parent = nullptr);
  void FormCreate();

  bool PieVariant() const { return pie_; }
  QAction* Item(const QString& name) const;

  void Button4Click();  // title font
  void Button5Click();  // foot font
  void Button2Click();  // axis caption font
  void Button3Click();  // value label font
  void BitBtn4Click();  // value label back colour
  void Cb_MarkStilClick();
  void Shape1MouseUp();
  void Shape2MouseUp();
  void BitBtn1Click();
  void Abbrechen1Click();
  void Hilfe1Click();

  QLineEdit* Ed_Titel = nullptr;
  QLineEdit* Ed_Fuss = nullptr;
  QLineEdit* Ed_Links = nullptr;
  QComboBox* Cb_Ausricht1 = nullptr;
  QComboBox* Cb_Ausricht2 = nullptr;
  QComboBox* Cb_MarkStil = nullptr;
  QPushButton* Button2 = nullptr;
  QGroupBox* GroupBox3 = nullptr;  // "Axis label"
  QLabel* Label_Frame = nullptr;
  ColourShape* Shape1 = nullptr;
  ColourShape* Shape2 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* Btn_Fertig = nullptr;
  QMenuBar* bsSkinMainMenuBar1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct SavedText {
    QFont font;
    QColor colour;
    Qt::Alignment alignment;
    std::optional<QString> firstLine;
  };
  ChartModel* Model() const;
  void Repaint();
  int TreatedCount() const;

  bool pie_ = false;
  ChartMarks savedMarks_;
  QColor savedColour_;
  QColor savedFrame_;
  SavedText savedTitle_;
  SavedText savedFoot_;
  QFont savedAxisFont_;
  QColor savedAxisColour_;
  QString savedAxisCaption_;
};

extern QPointer<TForm205> Form205;

}  // namespace kv
