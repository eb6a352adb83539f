#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "core/window_keys.h"
#include "demos/vectors/vector_panels.h"

namespace kv {

QPointer<TForm248> Form248;

TForm248::TForm248()
    : VectorPanel(kLineVectorsPanel.windowClass, "Straight line and vectors", Kind::Mode, Route::Change, {390, -5}, {176, 515}) {
  const auto paint = [](QObject* sender) { Paint(sender); };
  QGridLayout* grid = Grid();
  GroupBox6 = new QGroupBox(QStringLiteral("Straight line"), Panel1);
  GroupBox6->setObjectName(QStringLiteral("GroupBox6"));
  auto* line = new QGridLayout(GroupBox6);
  line->addWidget(MakeLabel(GroupBox6, "Label63", QStringLiteral("Slope")), 0, 0);
  Lbl_Y = MakeLabel(GroupBox6, "Lbl_Y", QString());
  line->addWidget(Lbl_Y, 0, 1);
  Scr_gerade1 = MakeBar(GroupBox6, "Scr_gerade1", -40, 40, 5, paint);
  line->addWidget(Scr_gerade1, 1, 0, 1, 2);
  line->addWidget(MakeLabel(GroupBox6, "Label64", QStringLiteral("Segment")), 2, 0);
  Lbl_M = MakeLabel(GroupBox6, "Lbl_M", QString());
  line->addWidget(Lbl_M, 2, 1);
  Scr_gerade2 = MakeBar(GroupBox6, "Scr_gerade2", -40, 40, 0, paint);
  line->addWidget(Scr_gerade2, 3, 0, 1, 2);
  grid->addWidget(GroupBox6, 0, 0);

  GroupBox1 = new QGroupBox(QStringLiteral("Vectors"), Panel1);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* vectors = new QGridLayout(GroupBox1);
  struct Row {
    const char *caption, *captionName, *name, *colour;
    QLabel **x, **y;
    QScrollBar** bar;
    const char* barName;
    int position;
  };
  const Row rows[] = {{"Vector", "Label55", "a", "blue", &Lbl_Ax, &Lbl_Ay, &Scr_Stuetz, "Scr_Stuetz", 3},
                      {"Direction vector", "Label56", "b", "red", &Lbl_Bx, &Lbl_By, &Scr_Richtung, "Scr_Richtung", 8},
                      {"Position vector", "Label58", "c", "green", &Lbl_Cx, &Lbl_Cy, &Scr_Ort, "Scr_Ort", 8}};
  int r = 0;
  for (const Row& row : rows) {
    const QString colour = QStringLiteral("color: %1;").arg(QString::fromLatin1(row.colour));
    QLabel* caption = MakeLabel(GroupBox1, row.captionName, QString::fromLatin1(row.caption));
    caption->setStyleSheet(colour);
    vectors->addWidget(caption, r++, 0, 1, 3);
    QLabel* name = MakeLabel(GroupBox1, "", QStringLiteral("→\n") + QString::fromLatin1(row.name));
    name->setStyleSheet(colour);
    name->setAlignment(Qt::AlignCenter);
    *row.x = MakeLabel(GroupBox1, row.x == &Lbl_Ax ? "Lbl_Ax" : row.x == &Lbl_Bx ? "Lbl_Bx" : "Lbl_Cx", QString());
    *row.y = MakeLabel(GroupBox1, row.y == &Lbl_Ay ? "Lbl_Ay" : row.y == &Lbl_By ? "Lbl_By" : "Lbl_Cy", QString());
    (*row.x)->setStyleSheet(colour);
    (*row.y)->setStyleSheet(colour);
    vectors->addWidget(name, r, 0, 2, 1);
    vectors->addWidget(*row.x, r, 1);
    vectors->addWidget(*row.y, r + 1, 1);
    r += 2;
    *row.bar = MakeBar(GroupBox1, row.barName, -20, 20, row.position, paint);
    vectors->addWidget(*row.bar, r++, 0, 1, 3);
  }
  grid->addWidget(GroupBox1, 1, 0);
  grid->addWidget(bsSkinSpeedButton2, 2, 0);
  grid->setRowStretch(3, 1);
}

void TForm248::CreationStep() {
  // Each change paints and writes the component labels.
  Scr_gerade1->setValue(5);
  Scr_gerade2->setValue(3);
  Scr_Stuetz->setValue(3);
  Scr_Richtung->setValue(8);
  Scr_Ort->setValue(8);
}

}  // namespace kv
