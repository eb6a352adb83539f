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
  PolyhedronWindowKind k = PolyhedronKind(kArchimedeanSolidsWindow, QStringLiteral("Archimedean solids"),
                                          kArchimedeanHelp, kArchimedeanPointsPrintMode, QStringLiteral("&Close"));
  k.special = false;
  k.groupCaption = QStringLiteral("Presentation");
  k.exampleEntries = {8, 8, 12, 8, 11, 12};
  struct Row {
    PolyhedronLayoutLook look;
    TColor o2, o4, o6;
  };
  const Row rows[8] = {{{1, false, 8388608, 8421504, 8421504, 0, 1, 0, 3}, 8388608, 12632256, 8421504},
                       {{1, false, 8421504, 16777215, 16777215, 0, 1, 0, 3}, 32768, 16711680, 8421504},
                       {{1, false, 8388608, 16711680, 16711680, 0, 1, 0, 3}, 8421504, 12632256, 255},
                       {{1, false, 8388608, 8388608, 8388608, 0, 1, 0, 3}, 16711680, 255, 16777215},
                       {{0, false, 8388608, 32768, 32768, 0, 1, 1, 3}, 255, 32768, 65535},
                       {{0, true, 8388608, 8388608, 8388608, 16777215, 1, 0, 2}, 128, 65280, 255},
                       {{0, false, 8388608, 16711680, 16711680, 0, 1, 1, 3}, 8388608, 12632256, 8421504},
                       {{0, false, 8388608, 16711680, 16711680, 0, 0, 0, 0}, 8421504, 7358680, 8421504}};
  for (int i = 0; i < 8; ++i) {
    const Row& w = rows[i];
    k.layouts[std::size_t(i)] = MakePolyhedronLayout(w.look, {16777215, w.o2, 16777215, w.o4, 16777215, w.o6});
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
