// The frame of the windows that collect measured values in lists.
#include "stochastics/statistics/value_list_frame.h"

#include <QAction>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/list_box_numbers.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "platform/mask_edit.h"
#include "platform/message_box.h"

namespace kv {

void ValueListFrame::BuildValueButtons(const char* calculateCaption) {
  AddLeftFootRow({{&Btn_Uebernehmen, "Btn_Uebernehmen", "&Add", [this] { Btn_UebernehmenClick(); }},
                  {&Btn_Loeschen, "Btn_Loeschen", "&Delete", [this] { Btn_LoeschenClick(); }},
                  {&Btn_Ersetzen, "Btn_Ersetzen", "&Replace", [this] { Btn_ErsetzenClick(); }},
                  {&Btn_Alles_Loesch, "Btn_Alles_Loesch", "D&elete all", [this] { Btn_Alles_LoeschClick(); }},
                  {&Btn_Berechnen, "Btn_Berechnen", calculateCaption, [this] { Btn_BerechnenClick(); }},
                  {&Btn_Graph, "Btn_Graph", "&Graph", [this] { Btn_GraphClick(); }}});
}

void ValueListFrame::AddExampleItems(QMenu* menu, std::span<const ValueExampleItem> items,
                                     const std::function<void(int number, bool graph, QObject* item)>& run) {
  for (const ValueExampleItem& item : items) {
    const QString name = QString::fromLatin1(item.name);
    const int number = item.number;
    const bool graph = item.graph;
    AddItem(menu, name, QString::fromLatin1(item.caption),
            [this, run, name, number, graph] { run(number, graph, Item(name)); });
  }
}

void ValueListFrame::AddWindowPrintItems(QMenu* menu, const QString& printWindow) {
  menu->addSeparator();
  AddItem(menu, QStringLiteral("InZwischenablagekopieren1"), QStringLiteral("Copy to clipboard"),
          [this] { InZwischenablagekopieren1Click(); });
  AddItem(menu, QStringLiteral("Fensterausdrucken1"), printWindow, [this] { Fensterausdrucken1Click(); });
}

bool ValueListFrame::EnterPressed(QObject* watched, QEvent* event) const {
  if (event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  const int key = static_cast<QKeyEvent*>(event)->key();
  return widget && widget->window() == this && (key == Qt::Key_Return || key == Qt::Key_Enter);
}

void RecentFileItems::Attach(QWidget* window, QMenu* menu, std::function<void(const QString&)> open) {
  window_ = window;
  menu_ = menu;
  open_ = std::move(open);
}

void RecentFileItems::Load() {
  files_.Load();
  Build();
}

void RecentFileItems::Add(const QString& fileName) {
  files_.Add(fileName);
  Build();
}

void RecentFileItems::Build() {
  for (QAction* a : items_) {
    menu_->removeAction(a);
    delete a;
  }
  items_.clear();
  const QStringList names = files_.Names();
  for (int i = 0; i < names.size(); ++i) {
    auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(names[i]), menu_);
    action->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
    const QString name = names[i];
    QObject::connect(action, &QAction::triggered, window_, [this, name] { open_(name); });
    items_ << action;
  }
  if (!items_.isEmpty()) {
    auto* separator = new QAction(menu_);
    separator->setSeparator(true);
    items_.prepend(separator);
  }
  auto* separator = new QAction(menu_);
  separator->setSeparator(true);
  items_ << separator;
  auto* close = new QAction(closeCaption_, menu_);
  close->setObjectName(QStringLiteral("CloseItem"));
  QObject::connect(close, &QAction::triggered, window_, [window = window_] { window->close(); });
  items_ << close;
  menu_->addActions(items_);
}

QString FileCaption(const QString& caption, const QString& fileName) {
  return caption + QStringLiteral("   [ ") + QFileInfo(fileName).fileName() + QStringLiteral(" ]");
}

QStringList LocaleTexts(std::span<const char* const> texts) {
  QStringList list;
  for (const char* t : texts) list << DecimalToLocale(QString::fromLatin1(t));
  return list;
}

QString ZeroInputText() { return DecimalComma ? QStringLiteral("0,0") : QStringLiteral("0.0"); }

QString ValueLineText(const QString& line) {
  const qsizetype blank = line.indexOf(u' ');
  return (blank < 0 ? line : line.mid(blank)).trimmed();
}

void PutValueInput(MaskEdit* field, const QString& mask, const QString& text) {
  SetDecimalEditMasks({field}, mask);
  if (!field->SetText(text)) {
    field->SetEditMask(QString());
    field->SetText(text);
  }
  AlignMaskEditTexts({field});
}

std::optional<double> ValueLineNumber(const QString& line) { return NumberFromText(ValueLineText(line)); }

bool ReadValuePair(MaskEdit* xField, MaskEdit* yField, QString& x, QString& y) {
  // A field the mask made another number than the one typed is refused with the field's rule.
  if (RefuseTypedNumber(xField) || RefuseTypedNumber(yField)) return false;
  x = StripBlanks(xField->Text());
  y = StripBlanks(yField->Text());
  for (MaskEdit* field : {xField, yField}) {
    if (!NumberFromText(StripBlanks(field->Text()))) {
      ShowInvalidNumberMessage(field);
      return false;
    }
  }
  return true;
}

bool PutValueLine(QListWidget* box, std::uint8_t replace, const QString& text) {
  if (AddAlignedNumber(box, replace, text, 10, 6)) return true;
  const auto v = NumberFromText(text);
  return v && AddAlignedNumber(box, replace, FixedText(*v, 6), 10, 6);
}

}  // namespace kv
