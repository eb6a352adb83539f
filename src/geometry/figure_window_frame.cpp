#include "geometry/figure_window_frame.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QFontMetrics>
#include <QVariant>
#include <utility>

#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_state.h"
#include "platform/mask_edit.h"

namespace kv {

MaskEdit* NewQuantityField(QWidget* parent, const QString& name, int width, int tag) {
  auto* field = new MaskEdit(parent);
  field->setObjectName(name);
  field->setAlignment(Qt::AlignRight);
  field->setFixedWidth(width);
  if (tag != 0) SetFieldTag(field, tag);
  return field;
}

QLabel* NewResultLabel(QWidget* parent, const QString& name, int minimumWidth, bool selectable) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setMinimumWidth(minimumWidth);
  if (selectable) label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

namespace {

constexpr char kFittedProperty[] = "kvFittedFont";

// The font `label` is given back when its text fits: the one it had before the first fitting.
QFont UnfittedFont(const QLabel* label) {
  const QVariant kept = label->property(kFittedProperty);
  return kept.isValid() ? kept.value<QFont>() : label->font();
}

void FitLabelFont(QLabel* label) {
  QFont font = UnfittedFont(label);
  const int room = label->contentsRect().width() - 2 * label->margin() - 2;
  const int width = QFontMetrics(font).horizontalAdvance(label->text());
  const bool fits = room <= 0 || width <= room;
  if (!fits) {
    // Fonts given in pixels step by pixels, the others by quarter points.
    const bool pixels = font.pointSizeF() <= 0;
    const qreal full = pixels ? font.pixelSize() : font.pointSizeF();
    const qreal step = pixels ? 1 : 0.25;
    for (qreal size = full - step; size >= full * 0.75; size -= step) {
      if (pixels)
        font.setPixelSize(int(size));
      else
        font.setPointSizeF(size);
      if (QFontMetrics(font).horizontalAdvance(label->text()) <= room) break;
    }
  }
  label->setFont(font);
  label->setToolTip(QFontMetrics(font).horizontalAdvance(label->text()) > room && room > 0 ? label->text()
                                                                                             : QString());
}

// Fits the label's font again when its width changes.
class FittedLabelWatcher : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize)
      if (auto* label = qobject_cast<QLabel*>(watched)) FitLabelFont(label);
    return false;
  }
};

}  // namespace

void SetFittedText(QLabel* label, const QString& text) {
  if (!label->property(kFittedProperty).isValid()) {
    label->setProperty(kFittedProperty, label->font());
    label->installEventFilter(new FittedLabelWatcher(label));
  }
  label->setText(text);
  FitLabelFont(label);
}

QLabel* NewSampleLabel(QWidget* parent, const QString& name, QSize size) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFixedSize(size);
  return label;
}

QString TrimmedFieldText(const MaskEdit* field) { return field->Text().trimmed(); }

void ClearMaskedFields(const QList<MaskEdit*>& fields) {
  for (MaskEdit* field : fields) {
    field->SetEditMask(QString());
    field->clear();
  }
}

void SetCheckBoxes(std::initializer_list<QCheckBox*> ticked, std::initializer_list<QCheckBox*> unticked) {
  for (QCheckBox* box : ticked) box->setChecked(true);
  for (QCheckBox* box : unticked) box->setChecked(false);
}

// ---- The frame -------------------------------------------------------------------------------------

QFrame* FigureWindowFrame::NewTopPanel(const QString& name) {
  topPanel_ = new QFrame(this);
  topPanel_->setObjectName(name);
  topPanel_->setFocusPolicy(Qt::ClickFocus);
  return topPanel_;
}

QGridLayout* FigureWindowFrame::NewPanelGrid(QWidget* panel) {
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  return grid;
}

void FigureWindowFrame::FocusTopPanel() {
  if (topPanel_ && topPanel_->isVisible() && topPanel_->isEnabled()) topPanel_->setFocus(Qt::OtherFocusReason);
}

bool FigureWindowFrame::FocusTopPanelOnActivation(QEvent* event) {
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return false;
  // A click that activated the window has already put the focus where the user clicked.
  if (QGuiApplication::mouseButtons() == Qt::NoButton) FocusTopPanel();
  return true;
}

QToolButton* FigureWindowFrame::EndButtonRow(QHBoxLayout* buttons, const QString& helpName) {
  buttons->addWidget(Btn_Fertig);
  buttons->addStretch(1);
  QToolButton* help = NewHelpPicture(this, helpName);
  buttons->addWidget(help);
  Root()->addLayout(buttons);
  return help;
}

void FigureWindowFrame::ChainTabOrder(const QList<MaskEdit*>& fields) {
  for (int i = 1; i < fields.size(); ++i) setTabOrder(fields[i - 1], fields[i]);
}

void FigureWindowFrame::BuildFigureMenus(const std::function<void(QMenu*)>& fillExamples, const QString& examplesName,
                                         const QString& examplesCaption, bool examplesII,
                                         const std::function<void()>& between) {
  AddCloseItem();
  if (between) between();
  fillExamples(AddMenu(examplesName, examplesCaption));
  if (examplesII) AddExamplesII();
  AddPrintMenu();
  AddHelpItem();
}

QAction* FigureWindowFrame::AddExampleItem(QMenu* menu, const QString& name, const QString& caption,
                                           std::function<void(QObject* sender)> run) {
  return AddItem(menu, name, caption, [this, name, run = std::move(run)] { run(Item(name)); });
}

MenuItemAdders FigureWindowFrame::ItemAdders() {
  return {[this](QMenu* menu, const QString& name, const QString& caption, std::function<void()> run) {
            AddItem(menu, name, caption, std::move(run));
          },
          [this](QMenu* menu, const QString& name, const QString& caption, std::function<void(QObject*)> run) {
            AddExampleItem(menu, name, caption, std::move(run));
          }};
}

void FigureWindowFrame::RunGraphicalExample(QObject* sender, const std::function<void()>& run) {
  ExampleRunning = 1;
  SetExampleColours(sender);
  run();
  ExampleRunning = 0;
  RestoreSectionStyles();
}

void FigureWindowFrame::ClearNamedLabels(const QList<QLabel*>& labels) {
  ClearNamedControls(this, QList<QWidget*>(labels.begin(), labels.end()));
  for (QLabel* label : labels) label->clear();
}

void FigureWindowFrame::ClearNamedFields(const QList<MaskEdit*>& fields) {
  ClearNamedControls(this, QList<QWidget*>(fields.begin(), fields.end()));
  ClearMaskedFields(fields);
}

TopicWindowRow FigureWindowRow(const WindowKey& window, const QString& caption) {
  TopicWindowRow row;
  row.windowClass = window.ClassName();
  row.objectName = window.ObjectName();
  row.caption = caption;
  row.statusText = u' ' + caption;
  return row;
}

// ---- The triangle windows --------------------------------------------------------------------------

namespace {

const QSize kTriangleSampleSize(40, 14);

}  // namespace

QGroupBox* NewTriangleDisplayBox(QWidget* parent, const QString& name, const QString& triangleCaption,
                                 const TriangleLineBoxes& boxes) {
  auto* display = new QGroupBox(QStringLiteral("Display"), parent);
  display->setObjectName(name);
  auto* layout = new QGridLayout(display);
  layout->addWidget(new QLabel(triangleCaption, display), 0, 0);
  layout->addWidget(NewSampleLabel(display, QStringLiteral("Image1"), kTriangleSampleSize), 0, 1);
  const struct {
    const char* name;
    const char* caption;
    const char* sample;
  } rows[] = {
      {"Chb_W", "Bisectors", "Image2"},        {"Chb_S", "Medians", "Image3"},   {"Chb_In", "Incircle", "Image4"},
      {"Chb_Um", "Circumcircle", "Image5"},    {"Chb_H", "Altitudes", "Image6"}, {"Chb_M", "Perpendiculars", "Image7"},
      {"Chb_Ankreise", "Excircles", "Image9"},
  };
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    auto* box = new QCheckBox(QString::fromLatin1(rows[i].caption), display);
    box->setObjectName(QString::fromLatin1(rows[i].name));
    *boxes[i] = box;
    layout->addWidget(box, int(i) + 1, 0);
    layout->addWidget(NewSampleLabel(display, QString::fromLatin1(rows[i].sample), kTriangleSampleSize), int(i) + 1, 1);
  }
  return display;
}

QGroupBox* NewTriangleOptionsBox(QWidget* parent, const QString& name, QCheckBox*& text, QCheckBox*& colour,
                                 QCheckBox*& values, QCheckBox*& ledgers) {
  auto* options = new QGroupBox(QStringLiteral("Graph - Options"), parent);
  options->setObjectName(name);
  auto* layout = new QGridLayout(options);
  const auto box = [options](const char* boxName, const char* caption) {
    auto* b = new QCheckBox(QString::fromLatin1(caption), options);
    b->setObjectName(QString::fromLatin1(boxName));
    return b;
  };
  text = box("Chb_Text", "Text");
  colour = box("Chb_Color", "Fill triangle");
  values = box("Chb_Werte", "Show values");
  ledgers = box("Chb_HL", "Ledgers");
  layout->addWidget(text, 0, 0);
  layout->addWidget(colour, 1, 0);
  layout->addWidget(NewSampleLabel(options, QStringLiteral("Image8"), kTriangleSampleSize), 1, 1);
  layout->addWidget(values, 2, 0);
  layout->addWidget(ledgers, 3, 0);
  return options;
}

void ShowLedgersWithExcircles(QCheckBox* excircles, QCheckBox* ledgers) {
  if (excircles->isChecked()) {
    ledgers->setVisible(true);
  } else {
    ledgers->setVisible(false);
    ledgers->setChecked(false);
  }
}

QStringList TriangleSlotNumbers(const TriangleLineBoxValues& boxes) {
  const char* const numbers[] = {"1", "2", "3", "4", "5", "6", "7"};
  QStringList numbered = {QStringLiteral("0")};
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (boxes[i]->isChecked()) numbered << QString::fromLatin1(numbers[i]);
  return numbered;
}

int AddSideResultRows(QGridLayout* grid, QWidget* box, std::initializer_list<SideResultRow> rows, int firstRow,
                      int captionColumn) {
  int line = firstRow;
  for (const SideResultRow& row : rows) {
    grid->addWidget(new QLabel(QString::fromLatin1(row.caption), box), line, captionColumn);
    for (int i = 0; i < 3; ++i) {
      *row.labels[i] = NewResultLabel(box, QString::fromLatin1(row.names[i]), 110, true);
      grid->addWidget(*row.labels[i], line, captionColumn + 1 + i);
    }
    ++line;
  }
  return line;
}

void AddSideHeadings(QGridLayout* grid, QWidget* box, int firstColumn) {
  const char* columns[] = {"of side a", "of side b", "of side c"};
  for (int i = 0; i < 3; ++i) grid->addWidget(new QLabel(QString::fromLatin1(columns[i]), box), 0, firstColumn + i);
}

}  // namespace kv
