// The window "Polynomial functions": sum, product, quotient and remainder of two polynomials of degree
// at most 8, their graphs, the polynomial files and the polynomial sheet.
#pragma once

#include <QPointer>
#include <QStringList>
#include <array>
#include <optional>

#include "analysis/polynomial_arithmetic.h"
#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kPolynomialSection = 8;
inline constexpr int kPolynomialHelp = 2700;
inline constexpr int kPolynomialPrintMode = 9;

class TForm87 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm87(QWidget* parent = nullptr);
  ~TForm87() override;

  // The coefficient field of a_k (Ed_A_k) and of b_k (Ed_B_k).
  MaskEdit* Ed_A(int k) const { return a_[std::size_t(k)]; }
  MaskEdit* Ed_B(int k) const { return b_[std::size_t(k)]; }
  QList<MaskEdit*> CoefficientFields() const;  // tab order: Ed_A_8 … Ed_A_0, Ed_B_8 … Ed_B_0
  // The display box of a curve and its function term and slot.
  QCheckBox* DisplayBox(PolynomialCurve curve) const { return boxes_[std::size_t(curve)]; }
  static QStringList MemoLines(const QPlainTextEdit* memo);

  void BitBtn1Click();  // "&Delete"
  bool Btn_BerechnenClick();
  void Btn_GraphClick();
  void ffnen1Click();
  // The save dialog for both polynomials; true when the file was written.
  bool Speichern1Click();
  void Ausdrucken1Click();
  void Beispiel1Click();
  void Beispiel3Click();
  void Beispiel2Click(QObject* Sender);
  void Beispiel4Click(QObject* Sender);

  QFrame* Pan_Oben = nullptr;
  QPlainTextEdit* Memo5 = nullptr;  // sum
  QPlainTextEdit* Memo6 = nullptr;  // product
  QPlainTextEdit* Memo8 = nullptr;  // quotient
  QPlainTextEdit* Memo7 = nullptr;  // remainder
  QCheckBox* Chb_Polynom1 = nullptr;
  QCheckBox* Chb_Polynom2 = nullptr;
  QCheckBox* Chb_Produkt = nullptr;
  QCheckBox* Chb_Quotient = nullptr;
  QCheckBox* Chb_Rest = nullptr;
  QCheckBox* Chb_Summe = nullptr;
  QPushButton* Btn_Loeschen = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QToolButton* Image7 = nullptr;

  // The texts of the legend, built by the Graph command.
  QString LegendTextA, LegendTextB, LegendTextSum, LegendTextProduct, LegendTextQuotient, LegendTextRemainder;
  // The lines of the last polynomial file read or written.
  QStringList PolynomialFileLines;

 protected:
  void StartState() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // What the coefficient fields hold, blank for an emptied one or a 0.
  QStringList FieldValues() const;
  // Before an example, Open or Close replaces typed coefficients: message 144 ("Yes" opens the save
  // dialog). False keeps them (the save cancelled or failed).
  bool MayReplaceTypedValues();
  QStringList keptValues_;  // what the start, an example, a file or the last save put there
  void BuildControls();
  void BuildMenus();
  // The coefficients of the fields (A or B); empty after the invalid-number message.
  std::optional<PolynomialCoeffs> ReadCoefficients(bool second) const;
  void ShowMemo(QPlainTextEdit* memo, const QStringList& lines);
  void RunExample(int example);
  void RunGraphicExample(QObject* sender, int example, QCheckBox* third, bool showText);
  void FocusTopPanel();

  std::array<MaskEdit*, 9> a_{};
  std::array<MaskEdit*, 9> b_{};
  std::array<QCheckBox*, kPolynomialCurveCount> boxes_{};
};

extern QPointer<TForm87> Form87;

// The window's rows with the graph window and the report window.
void RegisterPolynomialArithmeticWindow();

}  // namespace kv
