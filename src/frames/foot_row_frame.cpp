// The frame of the topic windows with one row at the foot.
#include "frames/foot_row_frame.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv {

// Btn_Fertig is placed here but not made, so it must exist before the call. The stretch pushes the
// buttons to the right edge, with the help picture left alone at the other end.
void FootRowFrame::AddFootRow(std::initializer_list<FootButton> buttons, const QString& helpPicture) {
  auto* row = new QHBoxLayout;
  row->addWidget(NewHelpPicture(this, helpPicture));
  row->addStretch(1);
  AddButtons(row, buttons);
  row->addWidget(Btn_Fertig);
  Root()->addLayout(row);
}

void FootRowFrame::AddLeftFootRow(std::initializer_list<FootButton> buttons) {
  auto* row = new QHBoxLayout;
  AddButtons(row, buttons);
  row->addStretch(1);
  row->addWidget(Btn_Fertig);
  Root()->addLayout(row);
}

// The connection keeps its own copy of click, so the list of buttons may be a temporary that ends
// with the call.
void FootRowFrame::AddButtons(QBoxLayout* row, std::initializer_list<FootButton> buttons) {
  for (const FootButton& b : buttons) {
    *b.button = NewButton(row, b.name, b.caption);
    connect(*b.button, &QPushButton::clicked, this, b.click);
  }
}

}  // namespace kv
