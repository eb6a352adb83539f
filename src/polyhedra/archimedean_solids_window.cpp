#include "polyhedra/archimedean_solids_window.h"

#include <QEvent>
#include <QListWidget>
#include <QBoxLayout>
#include <QGroupBox>
#include <QPlainTextEdit>

#include "core/window_keys.h"
#include "polyhedra/polyhedra_state.h"
#include "polyhedra/polyhedron_tables.h"
#include "reports/point_table_report.h"

namespace kv {

QPointer<TForm314> Form314;

namespace {

PolyhedronWindowKind ArchimedeanKind() {
  PolyhedronWindowKind k;
  k.special = false;
  k.groupCaption = QStringLiteral("Presentation");
  TopicWindowRow& r = k.row;
  r.windowClass = kArchimedeanSolidsWindow.ClassName();
  r.objectName = kArchimedeanSolidsWindow.ObjectName();
  r.caption = QStringLiteral("Archimedean solids");
  r.statusMoments = 0;
  r.helpContext = kArchimedeanHelp;
  r.printMode = kArchimedeanPointsPrintMode;
  r.closeCaption = QStringLiteral("&Close");
  r.layoutShift = 20;
  r.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox3")};
  k.exampleEntries = {8, 8, 12, 8, 11, 12};
  struct Row {
    quint8 scaleText;
    bool values;
    TColor background, o2, o4, o6, frameFill, frameColour;
    quint8 visible, axes, mode;
  };
  const Row rows[8] = {{1, false, 8388608, 8388608, 12632256, 8421504, 8421504, 0, 1, 0, 3},
                       {1, false, 8421504, 32768, 16711680, 8421504, 16777215, 0, 1, 0, 3},
                       {1, false, 8388608, 8421504, 12632256, 255, 16711680, 0, 1, 0, 3},
                       {1, false, 8388608, 16711680, 255, 16777215, 8388608, 0, 1, 0, 3},
                       {0, false, 8388608, 255, 32768, 65535, 32768, 0, 1, 1, 3},
                       {0, true, 8388608, 128, 65280, 255, 8388608, 16777215, 1, 0, 2},
                       {0, false, 8388608, 8388608, 12632256, 8421504, 16711680, 0, 1, 1, 3},
                       {0, false, 8388608, 8421504, 7358680, 8421504, 16711680, 0, 0, 0, 0}};
  for (int i = 0; i < 8; ++i) {
    PolyhedronLayout& l = k.layouts[std::size_t(i)];
    const Row& w = rows[i];
    l.showScaleText = w.scaleText;
    l.showValues = w.values;
    l.background = w.background;
    l.objects = {16777215, w.o2, 16777215, w.o4, 16777215, w.o6};
    l.frameFillHigh = l.frameFillLow = w.frameFill;
    l.frameColour = w.frameColour;
    l.frameVisible = w.visible;
    l.showAxes = w.axes;
    l.frameMode = w.mode;
  }
  return k;
}

}  // namespace

QStringList ArchimedeanMemoLines(int index) {
  const ArchimedeanData& d = ArchimedeanDataOf(index);
  QStringList lines;
  for (const auto& [count, plural] : d.kinds) {
    if (count == 0) break;
    lines << QStringLiteral("%1 %2").arg(count).arg(QString::fromLatin1(plural)) << QString();
  }
  lines << QStringLiteral("%1 faces").arg(d.faces) << QString();
  lines << QStringLiteral("%1 vertices").arg(d.vertices) << QString();
  lines << QStringLiteral("%1 edges").arg(d.edges) << QString();
  lines << QString::fromLatin1(d.configuration);
  return lines;
}

TForm314::TForm314(QWidget* parent) : PolyhedronWindow(ArchimedeanKind(), parent) {
  Memo1 = new QPlainTextEdit(GroupBox1);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setFrameShape(QFrame::NoFrame);
  QFont bold = Memo1->font();
  bold.setBold(true);
  Memo1->setFont(bold);
  QPalette pal = Memo1->palette();
  pal.setColor(QPalette::Base, ToQColor(14606302));
  Memo1->setPalette(pal);
  Memo1->installEventFilter(this);
  ListRow()->insertWidget(1, Memo1, 2);
  for (int i = 0; i < kArchimedeanCount; ++i) ListBox1->addItem(ArchimedeanName(i));
}

TForm314::~TForm314() { ArchimedeanListing = 0; }

void TForm314::StartState() {
  ArchimedeanListing = 0;
  PresetLayout = 0;
  ListBox1->setCurrentRow(0);
  ListBox1Click();
}

quint8& TForm314::ListingFlag() { return ArchimedeanListing; }

void TForm314::ListBox1Click() {
  SelectedSolidIndex = quint8(ListBox1->currentRow());
  FillVertexList();
  Memo1->clear();
  Memo1->setPlainText(ArchimedeanMemoLines(ListBox1->currentRow()).join(u'\n'));
}

void TForm314::SelectExampleEntry(int entry) {
  ListBox1->setCurrentRow(entry);
  ListBox1Click();
}

void TForm314::ExampleColours() {
  const bool football = ListBox1->currentRow() == 11;
  ObjectColour[1] = 255;
  ObjectColour[2] = 8421504;
  ObjectColour[3] = football ? 0 : 16711680;
  ObjectColour[4] = football ? 16777215 : 7358680;
  ObjectColour[5] = 12615935;
  ObjectColour[6] = 12615680;
}

bool TForm314::eventFilter(QObject* watched, QEvent* event) {
  // The memo is read, not edited: the focus goes on to the upper panel.
  if (watched == Memo1 && event->type() == QEvent::FocusIn && Pan_Oben->isVisible() && Pan_Oben->isEnabled())
    Pan_Oben->setFocus();
  return PolyhedronWindow::eventFilter(watched, event);
}

}  // namespace kv
