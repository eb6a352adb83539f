#include "space/line_details_window.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "space/column_widgets.h"
#include "space/first_line_details_view.h"
#include "space/line_details.h"
#include "space/line_details_view.h"
#include "space/operand_protocol.h"

namespace kv {

namespace {

constexpr int kLineDetailsHelpContext = 6750;

}  // namespace

LineDetailsWindow::LineDetailsWindow(const QString& windowClass, const QString& objectName, QWidget* parent)
    : TopicWindowFrame(
          [&] {
            TopicWindowRow row;
            row.windowClass = windowClass;
            row.objectName = objectName;
            row.caption = QStringLiteral("Details Straight line");
            row.statusMoments = 0;
            row.helpContext = kLineDetailsHelpContext;
            row.printMode = 77;
            row.report = ReportKind::Rep_2;
            row.closeCaption = QStringLiteral("&OK");
            row.layoutShift = 20;
            row.layoutNames = {"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4", "Groupbox6", "Groupbox5"};
            return row;
          }(),
          parent) {
  BuildControls();
  AddCloseItem();
  AddPrintMenu();
}

LineDetailsWindow::~LineDetailsWindow() = default;

QLabel* LineDetailsWindow::ValueLabel(const QString& name) const { return labels_.value(name); }

void LineDetailsWindow::BuildControls() {
  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  auto* columns = new QGridLayout(Pan_Oben);
  columns->setContentsMargins(0, 0, 0, 0);

  // Both sets: the display set on Pan_Oben with its pictures, the hand-over set on the hidden Panel1.
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setVisible(false);
  auto* handOver = new QGridLayout(Panel1);

  const auto value = [this](QWidget* parent, const QString& name) {
    auto* label = NewBoldLabel(parent, name);
    label->setObjectName(name);
    labels_.insert(name, label);
    return label;
  };

  // The point-direction form: s : (A) + λ * (v), each vector a column between two brackets.
  QGroupBox* pd = NewDetailsBox(Pan_Oben, "GroupBox2", QStringLiteral("Point-Direction-Form of this straight line"));
  {
    auto* row = new QHBoxLayout(pd);
    row->addWidget(NewBoldLabel(pd, QStringLiteral("s:")));
    const auto column = [&](const char* const names[3]) {
      row->addWidget(new ColumnBracket(ColumnBracket::Shape::Round, true, pd));
      auto* v = new QVBoxLayout;
      for (int i = 0; i < 3; ++i) {
        QLabel* l = value(pd, QString::fromLatin1(names[i]));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(70);
        v->addWidget(l);
      }
      row->addLayout(v);
      row->addWidget(new ColumnBracket(ColumnBracket::Shape::Round, false, pd));
    };
    static const char* const first[] = {"Lbl_X1", "Lbl_Y1", "Lbl_Z1"};
    static const char* const second[] = {"Lbl_X2", "Lbl_Y2", "Lbl_Z2"};
    column(first);
    row->addWidget(NewBoldLabel(pd, QStringLiteral("+ λ *")));
    column(second);
    row->addStretch(1);
  }
  QGroupBox* twoPoint = NewDetailsBox(Pan_Oben, "GroupBox1", QStringLiteral("Two-Point-Form of this straight line"));
  {
    auto* grid = new QGridLayout(twoPoint);
    static const char* const rows[2][3] = {{"Lbl_A_X", "Lbl_A_Y", "Lbl_A_Z"}, {"Lbl_B_X", "Lbl_B_Y", "Lbl_B_Z"}};
    for (int r = 0; r < 2; ++r) {
      grid->addWidget(NewBoldLabel(twoPoint, r == 0 ? QStringLiteral("P1 (") : QStringLiteral("P2 (")), r, 0);
      for (int i = 0; i < 3; ++i) {
        grid->addWidget(value(twoPoint, QString::fromLatin1(rows[r][i])), r, 1 + 2 * i);
        grid->addWidget(NewBoldLabel(twoPoint, i < 2 ? QStringLiteral("/") : QStringLiteral(")")), r, 2 + 2 * i);
      }
    }
    grid->setColumnStretch(7, 1);
  }
  QGroupBox* angles = NewDetailsBox(Pan_Oben, "GroupBox3", QStringLiteral("Vector angle of this straight line"));
  {
    auto* grid = new QGridLayout(angles);
    static const char* const names[] = {"Lbl_Alpha", "Lbl_Beta", "Lbl_Gamma"};
    static const char16_t* const greek[] = {u"α:", u"β:", u"γ:"};
    for (int i = 0; i < 3; ++i) {
      grid->addWidget(NewBoldLabel(angles, QStringLiteral("Vector angle "), true), i, 0);
      grid->addWidget(NewBoldLabel(angles, QString::fromUtf16(greek[i])), i, 1);
      grid->addWidget(value(angles, QString::fromLatin1(names[i])), i, 2);
    }
    grid->setColumnStretch(3, 1);
  }
  QGroupBox* origin = NewDetailsBox(Pan_Oben, "GroupBox5", QStringLiteral("Distance of this straight line from origin"));
  {
    auto* v = new QVBoxLayout(origin);
    v->addWidget(NewBoldLabel(origin, QStringLiteral("Distance of this straight line from origin:"), true));
    v->addWidget(value(origin, QStringLiteral("Lbl_Ursprung")));
  }
  QGroupBox* traces = NewDetailsBox(Pan_Oben, "GroupBox4", QStringLiteral("Points of intersection with the x-,y-,z-plane"));
  {
    auto* grid = new QGridLayout(traces);
    static const char* const names[] = {"Lbl_SX", "Lbl_SY", "Lbl_SZ"};
    for (int i = 0; i < 3; ++i) {
      auto* s = new QLabel(QStringLiteral("<b>S</b><sub>%1</sub><b>:</b>").arg(QChar(u'x' + i)), traces);
      grid->addWidget(s, i, 0);
      grid->addWidget(value(traces, QString::fromLatin1(names[i])), i, 1);
    }
    grid->setColumnStretch(2, 1);
  }
  QGroupBox* length = NewDetailsBox(Pan_Oben, "GroupBox6", QStringLiteral("Length of straight line"));
  {
    auto* v = new QVBoxLayout(length);
    v->addWidget(NewBoldLabel(length, QStringLiteral("Length of straight line P1-P2:"), true));
    v->addWidget(value(length, QStringLiteral("LbL_Strecke")));
  }
  columns->addWidget(pd, 0, 0);
  columns->addWidget(twoPoint, 1, 0);
  columns->addWidget(angles, 2, 0);
  columns->addWidget(origin, 0, 1);
  columns->addWidget(traces, 1, 1);
  columns->addWidget(length, 2, 1);
  Root()->addWidget(Pan_Oben);

  struct HandOverBox {
    const char* name;
    const char* caption;
    QStringList labels;
  };
  const HandOverBox boxes[] = {
      {"GroupBox8", "Point-Direction-Form of this straight line", {"Lbl_X1", "Lbl_Y1", "Lbl_Z1", "Lbl_X2", "Lbl_Y2", "Lbl_Z2"}},
      {"GroupBox7", "2-Point-Form of this straight line", {"Lbl_A_X", "Lbl_A_Y", "Lbl_A_Z", "Lbl_B_X", "Lbl_B_Y", "Lbl_B_Z"}},
      {"GroupBox9", "Angles of inclination of this straight line", {"Lbl_Alpha", "Lbl_Beta", "Lbl_Gamma"}},
      {"GroupBox10", "Points of intersection with the x-,y-,z-plane", {"Lbl_SX", "Lbl_SY", "Lbl_SZ"}},
      {"GroupBox11", "Length of this straight line", {"LbL_Strecke"}},
      {"GroupBox12", "Distance of this straight line from origin", {"Lbl_Ursprung"}},
  };
  int column = 0;
  for (const HandOverBox& b : boxes) {
    auto* box = new QGroupBox(QString::fromUtf8(b.caption), Panel1);
    box->setObjectName(QString::fromLatin1(b.name));
    auto* v = new QVBoxLayout(box);
    for (const QString& name : b.labels) v->addWidget(value(box, name + QStringLiteral("Graph")));
    handOver->addWidget(box, 0, column++);
  }
  Root()->addWidget(Panel1);

  Pan_Unten = NewDetailsFoot(this, Btn_Fertig);
  Root()->addWidget(Pan_Unten);
  Pan_Unten->setFocus(Qt::OtherFocusReason);
}

void LineDetailsWindow::FormCreate() {
  TopicWindowFrame::FormCreate();
  LineDetailWindows windows;
  windows.open = [](const QString& cls) { return TopicFormExists(cls); };
  windows.checked = [](const QString& cls, const QString& box) { return TopicChecked(cls, box); };
  windows.text = [](const QString& cls, const QString& field) { return TopicText(cls, field); };
  const LineDetailTexts texts = LineDetailTextsOf(ApplicableLineSources(windows));
  for (const QString& name : LineDetailLabelNames()) {
    if (QLabel* l = ValueLabel(name)) l->setText(texts.display.value(name));
    if (QLabel* l = ValueLabel(name + QStringLiteral("Graph"))) l->setText(texts.handOver.value(name));
  }
}

void LineDetailsWindow::showEvent(QShowEvent* event) {
  // The window opens centred on the screen.
  if (!centred_) {
    centred_ = true;
    adjustSize();
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  }
  TopicWindowFrame::showEvent(event);
}

void RegisterLineDetailsWindows() {
  RegisterGraphTopicForm(kLineDetailsView.ClassName(), Form180);
  RegisterGraphTopicForm(kFirstLineDetailsView.ClassName(), Form243);
  RegisterDetailsWindow(DetailsKind::Line, {[] { CreateFormOnce(Form180); },
                                            [] {
                                              CreateFormOnce(Form180);
                                              ShowForm(Form180, 1);
                                            },
                                            [] { delete Form180.data(); }});
  // The second line's window is only ever kept hidden.
  RegisterDetailsWindow(DetailsKind::SecondLine,
                        {[] { CreateFormOnce(Form243); }, {}, [] { delete Form243.data(); }});
}

}  // namespace kv
