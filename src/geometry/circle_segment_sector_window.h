// The window "Circular segment - Circular section": a circular sector or a circular segment computed
// from two of its quantities and drawn in the graph window.
#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>

#include "geometry/figure_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kCirclePartsSection = 18;
inline constexpr int kCirclePartsHelp = 3010;
inline constexpr int kCirclePartsPrintMode = 16;
inline constexpr int kCirclePartsFill = 4;

// The results of the last calculation, shared by both halves. CirclePartArea is the sector's area
// after a sector and the segment's after a segment.
extern double CircleRadius, CirclePartArea, CirclePerimeter, CircleAngle, CircleArcLength, CircleChord,
    CircleArea, SectionSegmentArea, SegmentHeight, SegmentSectorArea;

class TForm76 : public FigureWindowFrame {
  Q_OBJECT

 public:
  explicit TForm76(QWidget* parent = nullptr);
  ~TForm76() override;

  QList<MaskEdit*> SectionFields() const;  // r, A, u, alpha, b
  QList<MaskEdit*> SegmentFields() const;  // r, A, h, alpha
  QList<QLabel*> ResultLabels() const;

  void Btn_AusschnittClick();
  void Btn_SegmentClick();
  void Btn_GraphClick();
  void Btn_LoeschenClick();
  void Rb_AusschnittClick();
  void Rb_SegmentClick();
  void Beispiel1Click();
  void Beispiel3Click(QObject* Sender);
  void BeispielKreissegmentgraphisch1Click(QObject* Sender);
  void Beispiel2Click();
  void Beispiel4Click(QObject* Sender);
  void BeispielKreissegmentgraphisch2Click(QObject* Sender);

  int CountGivenSectionFields() const;  // Tag below 6
  int CountGivenSegmentFields() const;  // Tag above 5

  // The rows of the one-column listing (print mode 16).
  QString ListingTitle() const;
  QStringList ListingEntries() const;

  QFrame* Pan_Oben = nullptr;
  QRadioButton* Rb_Ausschnitt = nullptr;
  QRadioButton* Rb_Segment = nullptr;
  MaskEdit* Ed_Radius_Ausschn = nullptr;
  MaskEdit* Ed_Flaeche_Ausschn = nullptr;
  MaskEdit* Ed_Umfang_Kreis = nullptr;
  MaskEdit* Ed_Winkel_Ausschn = nullptr;
  MaskEdit* Ed_Bogen_Ausschn = nullptr;
  MaskEdit* Ed_Radius_Seg = nullptr;
  MaskEdit* Ed_Flaeche_Seg = nullptr;
  MaskEdit* Ed_Hoehe_Seg = nullptr;
  MaskEdit* Ed_Winkel_Seg = nullptr;
  QLabel* Lbl_Kreis_Ges = nullptr;
  QLabel* Lbl_AB = nullptr;
  QLabel* Lbl_Sehne = nullptr;
  QLabel* Lbl_Bogen = nullptr;
  QLabel* Lbl_Kreis_Ges_2 = nullptr;
  QLabel* Lbl_AB_2 = nullptr;
  QLabel* Lbl_Sehne_2 = nullptr;
  QLabel* Lbl_Umfang = nullptr;
  QCheckBox* Chb_Linien = nullptr;
  QCheckBox* Chb_Color = nullptr;
  QCheckBox* Chb_Text = nullptr;
  QCheckBox* Chb_Werte = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* Image3 = nullptr;
  QLabel* Image4 = nullptr;
  QToolButton* Image5 = nullptr;  // the help picture
  QPushButton* Btn_Ausschnitt = nullptr;
  QPushButton* Btn_Segment = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Loeschen = nullptr;

 protected:
  void StartState() override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void ClearResults();
  void Refuse(int message);
  void FillExample(bool segment, const char* radius, const char* second, int graphicalBoxes);
  void RunGraphicalFill(QObject* Sender, bool segment, const char* second, int graphicalBoxes);
};

extern QPointer<TForm76> Form76;

// The window's rows with the graph window and the report: its topic, painter sections, legend,
// listing, layout presets and example colours.
void RegisterCircularSegmentWindow();

}  // namespace kv
