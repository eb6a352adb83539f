// The window "Defined pairs": up to twenty pairs of a base quantity x and a goal quantity y in fixed
// fields, saved to and opened from ".paa" files, and shown by the graph window in ten ways.
#pragma once

#include <QPointer>
#include <QStringList>
#include <array>

#include "frames/foot_row_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

struct DefinedPairsView;

inline constexpr int kDefinedPairsHelp = 7720;

class TForm129 : public FootRowFrame {
  Q_OBJECT

 public:
  explicit TForm129(QWidget* parent = nullptr);

  void Btn_LoeschenClick();
  void Btn_GraphClick();
  void ffnen1Click();
  // The save dialog for the pairs; true when they were written.
  bool Speichern1Click();
  bool LoadDefinedPairs(const QString& fileName);
  bool SaveDefinedPairs(const QString& fileName);
  // "Example &1" ... "&3" in the example colours of `item`, ending in the graph.
  void RunExample(int number, QObject* item);

  // The 40 field texts in form order X1, Y1, X2, Y2, ... X20, Y20.
  QStringList FieldTexts() const;
  QList<MaskEdit*> Fields() const;
  // The first field whose mask made another number of what was typed gets the field's rule and the
  // focus: true then.
  bool RefuseChangedTyping();
  // The checked display mode (1 ... 10) and how the picture is drawn.
  int DisplayMode() const;
  DefinedPairsView View() const;

  std::array<MaskEdit*, 20> Ed_X{};  // Ed_X1 ... Ed_X20
  std::array<MaskEdit*, 20> Ed_Y{};  // Ed_Y1 ... Ed_Y20
  std::array<QRadioButton*, 10> Rb{};  // Rb_1 ... Rb_10
  QCheckBox* Chb_Text = nullptr;
  QCheckBox* Chb_Mittel = nullptr;
  QCheckBox* Chb_Werte = nullptr;
  QLabel* Image4 = nullptr;
  QPushButton* Btn_Loeschen = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QStringList DefinedPairsLines;  // the lines of the last file opened

 protected:
  void StartState() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The field texts, empty for a field without a value.
  QStringList ShownTexts() const;
  // Before an example, Open or Close replaces the pairs: message 144 when they are no longer what the
  // start, an example, a file or the last save put there. False keeps them (a save cancelled or failed).
  bool MayReplacePairs();
  void BuildControls();
  void BuildMenus();
  void ModeChosen(int mode);
  void FillField(MaskEdit* field, const QString& text);

  QStringList keptTexts_;
};

extern QPointer<TForm129> Form129;

// The painter section of the window: it draws the handed-over pairs while the window is open.
void RegisterDefinedPairsSection();

}  // namespace kv
