// The window "Polygons": a polygon of 3 to 12 vertices and up to four maps applied one after the other,
// their coordinates, perimeter, area and vertex mean, the graph, the polygon files and the sheet.
#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <array>

#include "geometry/figure_window_frame.h"
#include "geometry/polygon_state.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kPolygonSection = 22;
inline constexpr int kPolygonHelp = 3410;
inline constexpr int kPolygonPrintMode = 50;

class TForm96 : public FigureWindowFrame {
  Q_OBJECT

 public:
  explicit TForm96(QWidget* parent = nullptr);
  ~TForm96() override;

  // Ed_X_1 … Ed_X_12, Ed_Y_1 … Ed_Y_12 by vertex number.
  MaskEdit* Ed_X(int vertex) const { return x_[std::size_t(vertex - 1)]; }
  MaskEdit* Ed_Y(int vertex) const { return y_[std::size_t(vertex - 1)]; }
  // The four parameter fields of map row 1..4: 0 Li, 1 Li_2, 2 Mi, 3 Re.
  MaskEdit* MapField(int row, int field) const { return maps_[std::size_t(row - 1)].fields[std::size_t(field)]; }
  QComboBox* Combo(int row) const { return maps_[std::size_t(row - 1)].combo; }
  QCheckBox* Chb(int row) const { return maps_[std::size_t(row - 1)].active; }
  QLabel* MapLabel(int row, int label) const { return maps_[std::size_t(row - 1)].labels[std::size_t(label)]; }
  QList<MaskEdit*> CoordinateFields() const;  // x1..x12, then y1..y12
  QList<MaskEdit*> MapFields() const;
  QList<MaskEdit*> AllFields() const { return CoordinateFields() + MapFields(); }
  int PointCount() const;  // Sp_Punktezahl

  // The commands. `Sender` tells "&Calculate" (Btn_Berechnen: no graph window) from the others.
  void Btn_GraphClick(QObject* Sender);
  void Btn_BerechnenClick();
  void CalculatePolygonMaps();
  // The three result labels, and the map lines of Lb_Koord while MapLinesPending is set (then cleared).
  void ShowPolygonResults(const PolygonCalculation& c);
  void UpdateMapControls(int row);
  void Chb_1Click();
  void Chb_HilfslinienClick();
  void ffnen1Click();
  void Speichern1Click();
  void Beispiell11Click(QObject* Sender);
  void Beispiel21Click(QObject* Sender);
  void Beispiel31Click(QObject* Sender);
  void Beispiel41Click(QObject* Sender);
  void Beispiel51Click(QObject* Sender);
  bool InputAccepted() const { return inputAccepted_ != 0; }

  QFrame* Pan_Oben = nullptr;
  QSpinBox* Sp_Punktezahl = nullptr;
  QListWidget* Lb_Koord = nullptr;
  QLabel* Lbl_Umfang = nullptr;
  QLabel* Lbl_Flaeche = nullptr;
  QLabel* Lbl_EckenSP = nullptr;
  QCheckBox* Chb_Nummer = nullptr;
  QCheckBox* Chb_Fuell = nullptr;
  QCheckBox* Chb_Kontur = nullptr;
  QCheckBox* Chb_Linieobjekt = nullptr;
  QCheckBox* Chb_Werte = nullptr;
  QCheckBox* Chb_Hilfslinien = nullptr;
  QCheckBox* Chb_Beschrift = nullptr;
  QCheckBox* Chb_BezugsPkt = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QToolButton* Image2 = nullptr;

 protected:
  void StartState() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // What the fields hold, blank for a field without a digit.
  QStringList FieldValues() const;
  // Before an example, Open or Close replaces typed values: message 144 ("Yes" opens the save dialog).
  // False keeps them (the save cancelled or failed).
  bool MayReplaceFields();
  // The save dialog for the corners; true when the file was written.
  bool SaveCorners();
  struct MapRow {
    QComboBox* combo = nullptr;
    QCheckBox* active = nullptr;
    std::array<MaskEdit*, 4> fields{};
    std::array<QLabel*, 4> labels{};  // X, Y, factor, angle
  };
  void BuildControls();
  void BuildMenus();
  QWidget* NextField(MaskEdit* field) const;
  QList<MaskEdit*> ReadFields() const;  // the fields "&Graph" reads: coordinates and visible parameters of ticked rows
  void RunExample(int points, const QList<QCheckBox*>& ticked, int preset, QObject* Sender);
  void LoadExamplePreset(int preset);

  std::array<MaskEdit*, 12> x_{}, y_{};
  std::array<MapRow, 4> maps_{};
  quint8 inputAccepted_ = 0;
  // The numbers of the fields "&Graph" read last (ReadFields); a field hidden then is not read.
  QHash<const MaskEdit*, double> read_;
  double Read(const MaskEdit* field) const { return read_.value(field); }
  QStringList keptValues_;  // what the start, an example, a file or the last save put into the fields
};

extern QPointer<TForm96> Form96;

// The window's rows with the graph window and the report: its topic, painter section, legend block,
// sheet, layout presets and example colours.
void RegisterPolygonWindow();

}  // namespace kv
