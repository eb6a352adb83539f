#include "space/intersections/intersection_result_view.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "core/window_helpers.h"
#include "core/window_keys.h"

namespace kv {

QPointer<TForm66> Form66;

namespace {

TopicWindowRow ResultRow() {
  TopicWindowRow row;
  row.windowClass = kIntersectionResultView.ClassName();
  row.objectName = kIntersectionResultView.ObjectName();
  row.caption = QStringLiteral("Angle of intersection / Line of intersection of two planes");
  row.statusMoments = 0;
  row.helpContext = 7300;
  row.closeCaption = QStringLiteral("&OK");
  row.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3")};
  return row;
}

QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text = {}) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

}  // namespace

TForm66::TForm66(QWidget* parent) : TopicWindowFrame(ResultRow(), parent) {
  AddCloseItem();
  AddPrintMenu();
  const QString lambda = QString::fromUtf16(u"\u03BB");

  auto* definition = new QGroupBox(QStringLiteral("Definition intersection line"), this);
  definition->setObjectName(QStringLiteral("Groupbox1"));
  auto* defRow = new QHBoxLayout(definition);
  defRow->addWidget(new QLabel(QStringLiteral("s: r(") + lambda + ") = r1 + " + lambda + " * a", definition));
  defRow->addWidget(new QLabel(QStringLiteral("(P-D-Form)"), definition));
  defRow->addStretch(1);
  Root()->addWidget(definition);

  auto* line = new QGroupBox(QStringLiteral("Intersection line"), this);
  line->setObjectName(QStringLiteral("Groupbox3"));
  auto* grid = new QGridLayout(line);
  grid->addWidget(new QLabel(QStringLiteral("r1"), line), 0, 0, Qt::AlignHCenter);
  grid->addWidget(new QLabel(QStringLiteral("a"), line), 0, 3, Qt::AlignHCenter);
  Lbl_X1 = NamedLabel(line, "Lbl_X1");
  Lbl_Y1 = NamedLabel(line, "Lbl_Y1");
  Lbl_Z1 = NamedLabel(line, "Lbl_Z1");
  Lbl_X2 = NamedLabel(line, "Lbl_X2");
  Lbl_Y2 = NamedLabel(line, "Lbl_Y2");
  Lbl_Z2 = NamedLabel(line, "Lbl_Z2");
  QLabel* first[] = {Lbl_X1, Lbl_Y1, Lbl_Z1};
  QLabel* second[] = {Lbl_X2, Lbl_Y2, Lbl_Z2};
  for (int i = 0; i < 3; ++i) {
    first[i]->setAlignment(Qt::AlignRight);
    second[i]->setAlignment(Qt::AlignRight);
    grid->addWidget(first[i], i + 1, 0);
    grid->addWidget(second[i], i + 1, 3);
  }
  grid->addWidget(new QLabel(QStringLiteral("+  ") + lambda + "  *", line), 2, 1, 1, 2, Qt::AlignCenter);
  grid->setColumnMinimumWidth(0, 90);
  grid->setColumnMinimumWidth(3, 90);
  Root()->addWidget(line);

  auto* angle = new QGroupBox(QStringLiteral("Intersection angle"), this);
  angle->setObjectName(QStringLiteral("Groupbox2"));
  auto* angleRow = new QHBoxLayout(angle);
  auto* head = new QLabel(QStringLiteral("Angle of intersection of the planes:"), angle);
  QFont f = head->font();
  f.setBold(true);
  f.setUnderline(true);
  head->setFont(f);
  angleRow->addWidget(head);
  Lbl_Winkel = NamedLabel(angle, "Lbl_Winkel");
  angleRow->addWidget(Lbl_Winkel);
  angleRow->addStretch(1);
  Root()->addWidget(angle);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Btn_Fertig);
  Root()->addLayout(buttons);
  setMinimumSize(420, 350);
}

void TForm66::ShowResult(const std::array<QString, 3>& point, const std::array<QString, 3>& direction,
                         const QString& angle) {
  QLabel* first[] = {Lbl_X1, Lbl_Y1, Lbl_Z1};
  QLabel* second[] = {Lbl_X2, Lbl_Y2, Lbl_Z2};
  for (std::size_t i = 0; i < 3; ++i) {
    first[i]->setText(point[i]);
    second[i]->setText(direction[i]);
  }
  Lbl_Winkel->setText(angle);
}

HiddenResultWindow::HiddenResultWindow() { CreateFormOnce(Form66); }

HiddenResultWindow::~HiddenResultWindow() { delete Form66.data(); }

}  // namespace kv
