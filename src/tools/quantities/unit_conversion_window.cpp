// The window "Conversion of important physical quantities".
#include "tools/quantities/unit_conversion_window.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"
#include "tools/quantities/unit_conversion.h"

namespace kv {

// Becomes null by itself when the window is destroyed, so test it before each use.
QPointer<TForm79> Form79;

namespace {

constexpr int kQuantitiesHelpContext = 7900;
// Eight digit places before the comma and three after it. FormActivate and RunExample both apply
// it, so the field has the same shape whichever of them runs first.
const QString kFactorMask = QStringLiteral("99999999,999;1; ");

}  // namespace

// Builds the menus, the three group boxes and the bottom bar and connects their signals. No kind
// is chosen at this point, so both lists start empty and both ratio texts hidden.
TForm79::TForm79(QWidget* parent)
    : NumberWindowFrame(kUnitConversionWindow.ObjectName(), QStringLiteral("Conversion of important physical quantities"),
                        QStringLiteral(" Conversion of important physical quantities"), kQuantitiesHelpContext,
                        parent) {
  AddItem(nullptr, QStringLiteral("Beenden1"), QStringLiteral("&Close"), [this] { close(); });
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  AddItem(examples, QStringLiteral("BeispielMasse1"), QStringLiteral("Example &Mass"), [this] { BeispielMasse1Click(); });
  AddItem(examples, QStringLiteral("BeispielLnge1"), QStringLiteral("Example &Lengths"), [this] { BeispielLnge1Click(); });
  AddItem(examples, QStringLiteral("BeispielWinkel1"), QStringLiteral("Example Velocity"),
          [this] { BeispielWinkel1Click(); });
  AddPrintMenu({});
  AddItem(nullptr, QStringLiteral("Hilfe1"), QStringLiteral("&Help"), [this] { Hilfe1Click(); });

  auto* top = new QWidget(this);
  top->setObjectName(QStringLiteral("Pan_Oben"));
  top->setFocusPolicy(Qt::StrongFocus);
  auto* topLayout = new QVBoxLayout(top);

  auto* kinds = new QGroupBox(QStringLiteral("Kind of quantity"), top);
  kinds->setObjectName(QStringLiteral("GroupBox1"));
  auto* kindGrid = new QGridLayout(kinds);
  int index = 0;
  for (const QuantityKindTable& kind : QuantityKinds()) {
    auto* button = new QToolButton(kinds);
    button->setObjectName(QString::fromLatin1(kind.button));
    button->setText(QString::fromUtf8(kind.caption));
    button->setAutoRaise(true);
    // Kind 13 is placed apart although kind 14 still follows it in the table. As index does not
    // advance for 13, the other twelve buttons get 0 to 11 without a gap: kind 14 has index 11 and
    // lands in row 1, column 5.
    const bool last = kind.kind == 13;
    button->setFixedSize(last ? 99 : 85, 25);
    const int number = kind.kind;
    connect(button, &QToolButton::clicked, this, [this, number] { ChooseKind(number); });
    kindButtons_ << button;
    // Two rows of six, "Acceleration" at the right between them.
    if (last) kindGrid->addWidget(button, 0, 6, 2, 1, Qt::AlignVCenter);
    else kindGrid->addWidget(button, index / 6, index % 6);
    if (!last) ++index;
  }
  topLayout->addWidget(kinds);

  auto* quantity = new QGroupBox(QStringLiteral("Physical quantity"), top);
  quantity->setObjectName(QStringLiteral("GroupBox2"));
  auto* lists = new QHBoxLayout(quantity);
  const auto list = [quantity](const char* name) {
    auto* box = new QListWidget(quantity);
    box->setObjectName(QString::fromLatin1(name));
    box->setFixedSize(300, 145);
    // Not a tab stop, but a clicked list takes the arrow keys.
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
  };
  Lb_Links = list("Lb_Links");
  Lb_Rechts = list("Lb_Rechts");
  auto* arrow = new QLabel(QStringLiteral("→"), quantity);
  arrow->setObjectName(QStringLiteral("Label4"));
  lists->addWidget(Lb_Links);
  lists->addWidget(arrow);
  lists->addWidget(Lb_Rechts);
  for (QListWidget* box : {Lb_Links, Lb_Rechts})
    connect(box, &QListWidget::currentRowChanged, this, [this] {
      // The signal can also fire while ChooseKind refills the lists or RunExample sets the rows;
      // updating_ keeps such half-finished selections from being converted.
      if (!updating_) Lb_LinksClick();
    });
  topLayout->addWidget(quantity);

  auto* conversion = new QGroupBox(QStringLiteral("Conversion"), top);
  conversion->setObjectName(QStringLiteral("GroupBox3"));
  auto* grid = new QGridLayout(conversion);
  const auto staticText = [conversion](const char* name) {
    auto* text = new QLabel(conversion);
    text->setObjectName(QString::fromLatin1(name));
    text->setFrameShape(QFrame::Box);
    text->setTextFormat(Qt::PlainText);
    text->setMinimumWidth(200);
    text->setStyleSheet(QStringLiteral("background: white; color: black;"));
    // Hidden explicitly, so that showing the window does not reveal an empty box; Lb_LinksClick
    // shows it once both lists have a row.
    text->hide();
    return text;
  };
  Ed_Faktor = new MaskEdit(conversion);
  Ed_Faktor->setObjectName(QStringLiteral("Ed_Faktor"));
  // Set before textChanged is connected below, so that no conversion runs while the window is
  // still being built.
  Ed_Faktor->SetText(QStringLiteral("1"));
  StaticText2 = staticText("StaticText2");
  StaticText1 = staticText("StaticText1");
  grid->addWidget(new QLabel(QStringLiteral("Num. value:"), conversion), 0, 0);
  grid->addWidget(Ed_Faktor, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Relation:"), conversion), 0, 2);
  grid->addWidget(StaticText2, 0, 3);
  grid->addWidget(new QLabel(QStringLiteral("Conversion factor:"), conversion), 1, 2);
  grid->addWidget(StaticText1, 1, 3);
  connect(Ed_Faktor, &QLineEdit::textChanged, this, [this] {
    if (!updating_) Ed_FaktorChange();
  });
  connect(Ed_Faktor, &QLineEdit::editingFinished, this, [this] {
    // Aligning may rewrite the text, which must not count as input. The former value is restored
    // rather than false, so that a signal arriving inside another guarded update does not lift
    // that guard early.
    const bool was = updating_;
    updating_ = true;
    AlignMaskEditTexts({Ed_Faktor});
    updating_ = was;
  });
  topLayout->addWidget(conversion);
  Root()->addWidget(top);

  auto* bottom = new QWidget(this);
  bottom->setObjectName(QStringLiteral("Pan_Unten"));
  bottom->setFixedHeight(55);
  auto* bottomLayout = new QHBoxLayout(bottom);
  Btn_Fertig = new QPushButton(QStringLiteral("Cl&ose"), bottom);
  Btn_Fertig->setObjectName(QStringLiteral("Btn_Fertig"));
  connect(Btn_Fertig, &QPushButton::clicked, this, [this] { close(); });
  auto* help = new QToolButton(bottom);
  help->setObjectName(QStringLiteral("Image1"));
  help->setText(QStringLiteral("?"));
  connect(help, &QToolButton::clicked, this, [this] { Hilfe1Click(); });
  bottomLayout->addWidget(Btn_Fertig);
  bottomLayout->addStretch();
  bottomLayout->addWidget(help);
  Root()->addWidget(bottom);

  AdjustFormLayout(this, 0, 20, 0,
                   {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                    QStringLiteral("Lb_Links"), QStringLiteral("Lb_Rechts"), QStringLiteral("Ed_Faktor")});
}

// Goes from the number to the table entry and from there to the button whose object name matches;
// null for a number without an entry, such as 7.
QToolButton* TForm79::KindButton(int kind) const {
  const QuantityKindTable* table = FindQuantityKind(kind);
  if (!table) return nullptr;
  for (QToolButton* button : kindButtons_)
    if (button->objectName() == QLatin1String(table->button)) return button;
  return nullptr;
}

bool TForm79::event(QEvent* event) {
  // A later activation (a message box or the print preview closing) keeps the shown ratios and the focus,
  // so that a refused field keeps it.
  if (event->type() == QEvent::WindowActivate && !activatedOnce_) {
    // Set before the call, so that an activation arriving while FormActivate runs cannot start it
    // again.
    activatedOnce_ = true;
    FormActivate();
  }
  return NumberWindowFrame::event(event);
}

// Applies the mask and hides both ratio texts, but leaves the chosen kind and the rows alone. The
// next change of a row or of the number shows the texts again if both rows are selected.
void TForm79::FormActivate() {
  updating_ = true;
  SetDecimalEditMasks({Ed_Faktor}, kFactorMask);
  AlignMaskEditTexts({Ed_Faktor});
  updating_ = false;
  // The panel is looked up by the object name given in the constructor; if the two differ, the
  // focus silently stays where it was.
  if (QWidget* top = findChild<QWidget*>(QStringLiteral("Pan_Oben"))) top->setFocus();
  StaticText1->hide();
  StaticText2->hide();
}

void TForm79::ChooseKind(int kind) {
  const QuantityKindTable* table = FindQuantityKind(kind);
  if (!table) return;
  // Reached only for a known number, so an unknown one leaves the former kind, lists and texts as
  // they were.
  quantityKind_ = kind;
  StaticText1->hide();
  StaticText2->hide();
  updating_ = true;
  Lb_Links->clear();
  Lb_Rechts->clear();
  // Both lists get the units in table order, because a row number serves directly as the index of
  // the factor. Sorting a list would pair names with the wrong factors.
  for (const QuantityUnit& unit : table->units) {
    Lb_Links->addItem(QString::fromUtf8(unit.name));
    Lb_Rechts->addItem(QString::fromUtf8(unit.name));
  }
  Lb_Links->setCurrentRow(-1);
  Lb_Rechts->setCurrentRow(-1);
  updating_ = false;
}

// Scales by whatever numericValue_ holds at the moment, so callers set it first. The kv:: is
// needed because this method hides the free function of the same name. An unselected row is passed
// on as -1 and gives 0.
Extended TForm79::ConvertQuantity() const {
  return kv::ConvertQuantity(quantityKind_, Lb_Links->currentRow(), Lb_Rechts->currentRow(), numericValue_);
}

// Rewrites both ratio texts from the kind, the two rows and the field. It reads the field afresh
// instead of relying on numericValue_, and does nothing until a kind is chosen.
void TForm79::Lb_LinksClick() {
  if (quantityKind_ == 0) return;
  // A field that does not convert keeps both texts as they were, so that they still belong together.
  const std::optional<double> value = ReadFieldNumber(Ed_Faktor);
  if (!value) return;
  const bool bothSelected = Lb_Links->currentRow() >= 0 && Lb_Rechts->currentRow() >= 0;
  // The factor is the conversion of 1, so the member is lent out for one call and gets the entered
  // number back below. With factors 1000 on the left and 1 on the right and 5 entered, the two
  // calls give 1000 and 5000.
  numericValue_ = 1;
  if (bothSelected) StaticText1->show(), StaticText2->show();
  // No more digits than the two factors carry.
  const int carried = ConversionDigits(quantityKind_, Lb_Links->currentRow(), Lb_Rechts->currentRow());
  StaticText1->setText(QStringLiteral("1 : ") + ConversionNumberText(ConvertQuantity(), carried));
  numericValue_ = *value;
  StaticText2->setText(ConversionNumberText(ConvertQuantity(), carried) + QStringLiteral(" : 1"));
}

void TForm79::Ed_FaktorChange() {
  const std::optional<double> value = ReadFieldNumber(Ed_Faktor);
  if (!value) return;
  // Stored here as well, because Lb_LinksClick returns before storing it while no kind is chosen.
  numericValue_ = *value;
  Lb_LinksClick();
}

// Resets the number to 1, fills the lists for the kind and selects both rows, then converts once.
// The order matters: ChooseKind clears any selection, so the rows can only be set after it.
void TForm79::RunExample(int kind, int left, int right) {
  updating_ = true;
  SetDecimalEditMasks({Ed_Faktor}, kFactorMask);
  Ed_Faktor->SetText(QStringLiteral("1"));
  AlignMaskEditTexts({Ed_Faktor});
  updating_ = false;
  ChooseKind(kind);
  // ChooseKind has reset the flag to false, so it is raised again; otherwise setting the left row
  // would already convert with no right row selected.
  updating_ = true;
  Lb_Links->setCurrentRow(left);
  Lb_Rechts->setCurrentRow(right);
  updating_ = false;
  Lb_LinksClick();
  if (QWidget* top = findChild<QWidget*>(QStringLiteral("Pan_Oben"))) top->setFocus();
}

// Rows count from 0, so 8 and 11 are the ninth and twelfth units of kind 1. Reordering a table's
// units changes what these examples show.
void TForm79::BeispielMasse1Click() { RunExample(1, 8, 11); }
void TForm79::BeispielLnge1Click() { RunExample(2, 7, 13); }
void TForm79::BeispielWinkel1Click() { RunExample(10, 2, 4); }

}  // namespace kv
