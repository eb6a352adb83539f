// The window "Conversion of number types": a whole number in decimal, hexadecimal, binary, octal and
// Roman notation, converted from the one the user typed.
#pragma once

#include <QPointer>
#include <array>

#include "frames/foot_row_frame.h"
#include "platform/widget_declarations.h"
#include "stochastics/extras/number_types.h"

namespace kv {

inline constexpr int kNumberTypesHelp = 7700;
inline constexpr quint8 kNumberTypesPrintMode = 26;

class TForm84 : public FootRowFrame {
  Q_OBJECT

 public:
  explicit TForm84(QWidget* parent = nullptr);
  ~TForm84() override;

  void Btn_BerechnenClick();
  void Beispiell11Click();
  void Beispiel21Click();

  NumberType Source() const;
  void SetSource(NumberType type);
  // The five fields in the order of NumberType.
  MaskEdit* Field(NumberType type) const { return fields_[std::size_t(type)]; }
  QRadioButton* Button(NumberType type) const { return buttons_[std::size_t(type)]; }
  // The five lines the print preview lists.
  QStringList PrintLines() const;

  MaskEdit* Ed_Dezi = nullptr;
  MaskEdit* Ed_Hex = nullptr;
  MaskEdit* Ed_Bin = nullptr;
  MaskEdit* Ed_Okt = nullptr;
  MaskEdit* Ed_Roem = nullptr;
  QFrame* Pan_Oben = nullptr;
  QPushButton* Btn_Berechnen = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RunExample(NumberType type, const char* text);

  std::array<MaskEdit*, 5> fields_{};
  std::array<QRadioButton*, 5> buttons_{};
};

extern QPointer<TForm84> Form84;

// Print mode 26: the number in its five notations.
void RegisterNumberTypesReport();

}  // namespace kv
