#include "space/intersections/two_plane_forms_window.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"

namespace kv {

QPointer<TForm53> Form53;

namespace {

const QString& StatusText() {
  static const QString text = QStringLiteral(" Operations with two planes");
  return text;
}

int PairKey(ChooserForm a, ChooserForm b) {
  const int i = int(a), j = int(b);
  return std::min(i, j) * 3 + std::max(i, j);
}

QHash<int, std::function<QWidget*()>>& PairWindows() {
  static QHash<int, std::function<QWidget*()>> windows;
  [[maybe_unused]] static const bool enrolled = EnrolTable(windows);
  return windows;
}

TopicWindowRow ChooserRow() {
  TopicWindowRow row =
      NamedTopicWindowRow(kTwoPlaneFormsWindow, QStringLiteral("Operations with two planes"), StatusText());
  row.statusMoments = kStatusAtPaint;
  row.helpContext = 7300;
  row.closeCaption = QStringLiteral("&Cancel");
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Rg_Ebene1"),
                     QStringLiteral("Rg_Ebene2")};
  return row;
}

}  // namespace

void RegisterTwoPlaneWindow(ChooserForm formP1, ChooserForm formP2, std::function<QWidget*()> factory) {
  PairWindows().insert(PairKey(formP1, formP2), std::move(factory));
}

void UnregisterTwoPlaneWindow(ChooserForm formP1, ChooserForm formP2) {
  PairWindows().remove(PairKey(formP1, formP2));
}

TForm53::TForm53(QWidget* parent) : TopicWindowFrame(ChooserRow(), parent) {
  AddItem(nullptr, QStringLiteral("Beenden1"), QStringLiteral("&Cancel"), [this] { close(); });
  AddHelpItem();
  auto* row = new QHBoxLayout;
  const char* captions[] = {"Normal-Form", "Point-Direction-Form", "Coordinate-Form"};
  for (int plane = 1; plane <= 2; ++plane) {
    auto* frame = new QGroupBox(QStringLiteral("Plane %1").arg(plane), this);
    frame->setObjectName(QStringLiteral("Groupbox%1").arg(plane));
    auto* frameLayout = new QVBoxLayout(frame);
    auto* group = new QGroupBox(plane == 1 ? QStringLiteral("Type of first plane") : QStringLiteral("Type of second plane"),
                                frame);
    group->setObjectName(QStringLiteral("Rg_Ebene%1").arg(plane));
    auto* groupLayout = new QVBoxLayout(group);
    auto& items = plane == 1 ? Rg_Ebene1 : Rg_Ebene2;
    for (int i = 0; i < 3; ++i) {
      items[std::size_t(i)] = new QRadioButton(QString::fromLatin1(captions[i]), group);
      items[std::size_t(i)]->setObjectName(QStringLiteral("Rg_Ebene%1_%2").arg(plane).arg(i));
      groupLayout->addWidget(items[std::size_t(i)]);
    }
    items[0]->setChecked(true);
    frameLayout->addWidget(group);
    row->addWidget(frame);
  }
  Root()->addLayout(row);
  auto* buttons = new QHBoxLayout;
  Btn_Weiter = NewButton(buttons, "Btn_Weiter", "&Next");
  buttons->addWidget(Btn_Fertig);
  buttons->addStretch(1);
  buttons->addWidget(NewHelpPicture(this, QStringLiteral("Image1")));
  Root()->addLayout(buttons);
  connect(Btn_Weiter, &QPushButton::clicked, this, [this] { Btn_WeiterClick(); });
  for (auto* items : {&Rg_Ebene1, &Rg_Ebene2})
    for (QRadioButton* item : *items) connect(item, &QRadioButton::toggled, this, [this] { UpdateNext(); });
  setMinimumSize(493, 231);
  UpdateNext();
}

int TForm53::Choice(int plane) const {
  const auto& items = plane == 1 ? Rg_Ebene1 : Rg_Ebene2;
  for (int i = 0; i < 3; ++i)
    if (items[std::size_t(i)]->isChecked()) return i;
  return 0;
}

void TForm53::SetChoice(int plane, int index) { (plane == 1 ? Rg_Ebene1 : Rg_Ebene2)[std::size_t(index)]->setChecked(true); }

void TForm53::UpdateNext() {
  Btn_Weiter->setEnabled(PairWindows().contains(PairKey(ChooserForm(Choice(1)), ChooserForm(Choice(2)))));
}

void TForm53::Btn_WeiterClick() {
  const auto factory = PairWindows().value(PairKey(ChooserForm(Choice(1)), ChooserForm(Choice(2))));
  if (!factory) return;
  QWidget* window = factory();
  if (!window) return;
  ShowForm(window, 1);
  SetStatusPanelText(StatusText());
}

bool TForm53::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) UpdateNext();
  return TopicWindowFrame::event(event);
}

}  // namespace kv
