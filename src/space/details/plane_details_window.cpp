#include "space/details/plane_details_window.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "space/column_widgets.h"
#include "space/details/plane_detail_sources.h"
#include "space/details/plane_details_view.h"
#include "space/operand_protocol.h"
#include "space/space_reports.h"
#include "space/space_state.h"

namespace kv {

namespace {

// The captions of the seven groups of one set: the display set and the second legend set in English,
// the legend set as its panel names them.
struct PlaneGroupCaptions {
  int firstBox;
  const char16_t* captions[7];
};
constexpr PlaneGroupCaptions kDisplayCaptions{
    1,
    {u"3-Point-Form of this plane", u"Point-Direction-Form of this plane", u"Normal-Form of this plane",
     u"Points of intersection with the axes", u"Coordinate-Form of this plane", u"Distance of the plane from origin",
     u"Normal vector of this plane"}};
constexpr PlaneGroupCaptions kLegendCaptions{
    8,
    {u"3-Point-Form of this plane", u"Point-Direction-Form of this plane", u"Normal-Form of this plane", u"Points of intersection with the axes",
     u"Coordinate-Form of this plane", u"Distance of the plane from origin", u"Normal vector of this plane"}};
constexpr PlaneGroupCaptions kSecondCaptions{
    15,
    {u"3-Point-Form of this plane", u"Point-Normal-Form of this plane", u"Normal-Form of this plane",
     u"Points of intersection with the axes", u"Coordinate-Form of this plane", u"Distance of the plane from origin",
     u"Normal vector of this plane"}};

int PlaneOpenerHelp() {
  for (const PlaneDetailSource& row : PlaneDetailSources())
    if (const auto* w = qobject_cast<const TopicWindowFrame*>(TopicForm(row.windowClass))) return w->Row().helpContext;
  return 0;
}

}  // namespace

PlaneDetailsWindow::PlaneDetailsWindow(QWidget* parent)
    : TopicWindowFrame(
          [this] {
            TopicWindowRow row;
            row.windowClass = kPlaneDetailsView.ClassName();
            row.objectName = kPlaneDetailsView.ObjectName();
            row.caption = QStringLiteral("Details of plane");
            row.statusMoments = 0;
            row.helpSource = [this] { return openerHelp_; };
            row.printMode = quint8(kPlaneDetailsPrintMode);
            row.report = ReportKind::Rep_2;
            row.closeCaption = QStringLiteral("&OK");
            row.layoutShift = 20;
            row.layoutNames = {"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4", "Groupbox6", "Groupbox7", "Groupbox5"};
            return row;
          }(),
          parent) {
  BuildControls();
  AddCloseItem();
  AddPrintMenu();
}

PlaneDetailsWindow::~PlaneDetailsWindow() = default;

QLabel* PlaneDetailsWindow::ValueLabel(const QString& name) const { return labels_.value(name); }

void PlaneDetailsWindow::BuildControls() {
  const auto value = [this](QWidget* parent, const QString& name) {
    auto* label = NewBoldLabel(parent, name);
    label->setObjectName(name);
    labels_.insert(name, label);
    return label;
  };
  // The seven groups of one set with their fixed texts; `suffix` names the set's labels.
  const auto buildSet = [&](QWidget* parent, const PlaneGroupCaptions& captions, const QString& suffix,
                            QGridLayout* into) {
    const auto box = [&](int i) {
      return NewDetailsBox(parent, QStringLiteral("GroupBox%1").arg(captions.firstBox + i),
                           QString::fromUtf16(captions.captions[i]));
    };
    const auto named = [&](QWidget* p, const char* name) { return value(p, QString::fromLatin1(name) + suffix); };
    const auto column = [&](QWidget* p, QHBoxLayout* row, const char* const names[3]) {
      row->addWidget(new ColumnBracket(ColumnBracket::Shape::Round, true, p));
      auto* v = new QVBoxLayout;
      for (int i = 0; i < 3; ++i) {
        QLabel* l = named(p, names[i]);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(60);
        v->addWidget(l);
      }
      row->addLayout(v);
      row->addWidget(new ColumnBracket(ColumnBracket::Shape::Round, false, p));
    };
    QGroupBox* three = box(0);
    {
      auto* grid = new QGridLayout(three);
      static const char* const rows[3][3] = {
          {"Lbl_A_X", "Lbl_A_Y", "Lbl_A_Z"}, {"Lbl_B_X", "Lbl_B_Y", "Lbl_B_Z"}, {"Lbl_C_X", "Lbl_C_Y", "Lbl_C_Z"}};
      for (int r = 0; r < 3; ++r) {
        grid->addWidget(NewBoldLabel(three, QStringLiteral("P%1 (").arg(r + 1)), r, 0);
        for (int i = 0; i < 3; ++i) {
          grid->addWidget(named(three, rows[r][i]), r, 1 + 2 * i);
          grid->addWidget(NewBoldLabel(three, i < 2 ? QStringLiteral("/") : QStringLiteral(")")), r, 2 + 2 * i);
        }
      }
      grid->setColumnStretch(7, 1);
    }
    QGroupBox* pd = box(1);
    {
      auto* row = new QHBoxLayout(pd);
      static const char* const r1[] = {"Lbl_X1", "Lbl_Y1", "Lbl_Z1"};
      static const char* const a[] = {"Lbl_X2", "Lbl_Y2", "Lbl_Z2"};
      static const char* const b[] = {"Lbl_X3", "Lbl_Y3", "Lbl_Z3"};
      row->addWidget(NewBoldLabel(pd, QStringLiteral("P:")));
      column(pd, row, r1);
      row->addWidget(NewBoldLabel(pd, QString::fromUtf16(u"+ λ *")));
      column(pd, row, a);
      row->addWidget(NewBoldLabel(pd, QString::fromUtf16(u"+ μ *")));
      column(pd, row, b);
      row->addStretch(1);
    }
    QGroupBox* normal = box(2);
    {
      auto* row = new QHBoxLayout(normal);
      static const char* const n[] = {"Lbl_NX", "Lbl_NY", "Lbl_NZ"};
      static const char* const r[] = {"Lbl_RX", "Lbl_RY", "Lbl_RZ"};
      row->addWidget(NewBoldLabel(normal, QStringLiteral("P:")));
      column(normal, row, n);
      row->addWidget(NewBoldLabel(normal, QStringLiteral("*")));
      column(normal, row, r);
      row->addWidget(NewBoldLabel(normal, QStringLiteral("= 0")));
      row->addStretch(1);
    }
    QGroupBox* axes = box(3);
    {
      auto* grid = new QGridLayout(axes);
      static const char* const names[] = {"Lbl_SX", "Lbl_SY", "Lbl_SZ"};
      for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(QStringLiteral("<b>S</b><sub>%1</sub><b>:</b>").arg(QChar(u'x' + i)), axes), i, 0);
        grid->addWidget(named(axes, names[i]), i, 1);
      }
      grid->setColumnStretch(2, 1);
    }
    QGroupBox* coordinate = box(4);
    {
      auto* row = new QHBoxLayout(coordinate);
      row->addWidget(NewBoldLabel(coordinate, QStringLiteral("P:")));
      row->addWidget(named(coordinate, "Lbl_Formel"));
      row->addStretch(1);
    }
    QGroupBox* origin = box(5);
    {
      auto* row = new QHBoxLayout(origin);
      row->addWidget(NewBoldLabel(origin, captions.firstBox == 8 ? QStringLiteral("Distance of the plane from origin:")
                                                                     : QStringLiteral("Distance of the plane from origin:")));
      row->addWidget(named(origin, "Lbl_Ursprung"));
      row->addStretch(1);
    }
    QGroupBox* vector = box(6);
    {
      auto* row = new QHBoxLayout(vector);
      static const char* const n[] = {"Lbl_NormX", "Lbl_NormY", "Lbl_NormZ"};
      // "n" under its vector arrow.
      auto* name = new QVBoxLayout;
      name->setSpacing(0);
      QLabel* arrow = NewBoldLabel(vector, QString::fromUtf16(u"\u2192"));
      arrow->setContentsMargins(0, 0, 0, -6);
      name->addStretch(1);
      name->addWidget(arrow);
      name->addWidget(NewBoldLabel(vector, QStringLiteral("n =")));
      name->addStretch(1);
      row->addLayout(name);
      column(vector, row, n);
      row->addSpacing(20);
      row->addWidget(NewBoldLabel(vector, captions.firstBox == 8 ? QStringLiteral("Abs. value of normal vector:")
                                                                     : QStringLiteral("Abs. value normal vector:")));
      row->addWidget(named(vector, "Lbl_Betrag_Norm"));
      row->addStretch(1);
    }
    into->addWidget(three, 0, 0);
    into->addWidget(pd, 1, 0);
    into->addWidget(normal, 2, 0);
    into->addWidget(axes, 0, 1);
    into->addWidget(coordinate, 1, 1);
    into->addWidget(origin, 2, 1);
    into->addWidget(vector, 3, 0, 1, 2);
  };

  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  auto* upper = new QGridLayout(Pan_Oben);
  upper->setContentsMargins(0, 0, 0, 0);
  buildSet(Pan_Oben, kDisplayCaptions, QString(), upper);
  Root()->addWidget(Pan_Oben);

  // The legend sets: containers that carry texts for the 3D picture and are never shown.
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  buildSet(Panel1, kLegendCaptions, QStringLiteral("Graph"), new QGridLayout(Panel1));
  Panel1->setVisible(false);
  Root()->addWidget(Panel1);
  Panel2 = new QFrame(Pan_Oben);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  buildSet(Panel2, kSecondCaptions, QStringLiteral("Graph2"), new QGridLayout(Panel2));
  Panel2->setVisible(false);
  upper->addWidget(Panel2, 4, 0, 1, 2);

  Pan_Unten = NewDetailsFoot(this, Btn_Fertig);
  Root()->addWidget(Pan_Unten);
  Pan_Unten->setFocus(Qt::OtherFocusReason);
}

void PlaneDetailsWindow::FormCreate() {
  TopicWindowFrame::FormCreate();
  openerHelp_ = PlaneOpenerHelp();
  const PlaneDetailSets sets =
      ConvertPlaneDetailSources(DetailsFirstPlane != 0, [](const QString& cls) { return TopicFormExists(cls); });
  converted_ = sets.any && !sets.failed && sets.display && sets.legend;
  if (!converted_) return;
  const auto write = [this](const PlaneDetailSet& set, const QString& suffix) {
    for (auto it = set.texts.cbegin(); it != set.texts.cend(); ++it)
      if (QLabel* l = ValueLabel(it.key() + suffix)) l->setText(it.value());
  };
  write(*sets.display, QString());
  write(*sets.legend, QStringLiteral("Graph"));
  if (sets.second) write(*sets.second, QStringLiteral("Graph2"));
  DetailsCoeffA = double(sets.legend->a);
  DetailsCoeffB = double(sets.legend->b);
  DetailsCoeffC = double(sets.legend->c);
  DetailsCoeffD = double(sets.legend->d);
}

void PlaneDetailsWindow::showEvent(QShowEvent* event) {
  // The window opens centred on the screen.
  if (!centred_) {
    centred_ = true;
    adjustSize();
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  }
  TopicWindowFrame::showEvent(event);
}

bool CreatePlaneDetails() {
  ReleasePlaneDetails();
  CreateFormOnce(Form65);
  if (Form65 && Form65->Converted()) return true;
  ReleasePlaneDetails();
  return false;
}

void ShowPlaneDetails() { ShowForm(Form65, 1); }

void ReleasePlaneDetails() { delete Form65.data(); }

HiddenPlaneDetails::HiddenPlaneDetails() : created_(CreatePlaneDetails()) {}

HiddenPlaneDetails::~HiddenPlaneDetails() { ReleasePlaneDetails(); }

void RegisterPlaneDetailsWindow() {
  RegisterSinglePlaneDetailSources();
  RegisterGraphTopicForm(kPlaneDetailsView.ClassName(), Form65);
  RegisterDetailsWindow(DetailsKind::Plane, {[] { CreatePlaneDetails(); },
                                             [] {
                                               if (!CreatePlaneDetails()) {
                                                 ShowInvalidNumberMessage(QString());
                                                 return;
                                               }
                                               ShowPlaneDetails();
                                               ReleasePlaneDetails();
                                             },
                                             ReleasePlaneDetails});
}

}  // namespace kv
