#include "polyhedra/special_polyhedra_window.h"

#include <QListWidget>
#include <QRadioButton>

#include "core/window_keys.h"
#include "polyhedra/polyhedra_state.h"
#include "polyhedra/polyhedron_tables.h"
#include "reports/point_table_report.h"

namespace kv {

QPointer<TForm315> Form315;

namespace {

PolyhedronWindowKind SpecialKind() {
  PolyhedronWindowKind k = PolyhedronKind(kSpecialPolyhedraWindow, QStringLiteral("Special Polyhedrons"),
                                          kSpecialPolyhedraHelp, kSpecialPolyhedronPointsPrintMode,
                                          QStringLiteral("Cl&ose"));
  k.special = true;
  k.groupCaption = QStringLiteral("Special polyhedrons");
  k.exampleEntries = {12, 8, 68, 34, 81, 68};
  const std::array<TColor, 6> standard{12615935, 12615808, 12632256, 12632256, 16777215, 8421504};
  const PolyhedronLayoutLook rows[8] = {{1, false, 8388608, 8421504, 8421504, 0, 1, 0, 3},
                                        {1, false, 8421504, 16777215, 16777215, 0, 1, 0, 3},
                                        {1, false, 8388608, 16711680, 16711680, 0, 1, 0, 3},
                                        {1, false, 8388608, 8421440, 8388608, 0, 1, 0, 3},
                                        {0, false, 8388608, 32768, 32768, 0, 1, 1, 3},
                                        {0, true, 8388608, 8388608, 8388608, 16777215, 1, 0, 2},
                                        {0, false, 8388608, 4210816, 16711680, 0, 1, 1, 3},
                                        {0, false, 8388608, 16711680, 16711680, 0, 0, 0, 0}};
  for (int i = 0; i < 8; ++i) {
    PolyhedronLayout& l = k.layouts[std::size_t(i)];
    l = MakePolyhedronLayout(
        rows[i], i == 2 ? std::array<TColor, 6>{12615680, 8421504, 16777215, 12632256, 16777215, 12615935} : standard);
    if (i == 6) l.highBackground1 = 255;
  }
  return k;
}

}  // namespace

TForm315::TForm315(QWidget* parent) : PolyhedronWindow(SpecialKind(), parent) {
  for (int i = 0; i < kSeriesACount; ++i) {
    ListBox1->addItem(SeriesAName(i));
    // A solid the tables hold no data for cannot be chosen.
    if (!FindPolyhedron(PolyhedronSeries::SeriesA, i)) {
      QListWidgetItem* item = ListBox1->item(i);
      item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    }
  }
  for (int i = 0; i < kSeriesBCount; ++i) ListBox2->addItem(SeriesBName(i));
  connect(ListBox2, &QListWidget::itemClicked, this, [this] { ListBox2Click(); });
  connect(ListBox2, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && ListBox2->hasFocus()) ListBox2Click();
  });
}

TForm315::~TForm315() { SpecialPolyhedronListing = 0; }

void TForm315::StartState() {
  SpecialPolyhedronListing = 0;
  PresetLayout = 0;
  ListBox1->setCurrentRow(0);
  ListBox2->setCurrentRow(-1);
  ListBox1Click();
}

quint8& TForm315::ListingFlag() { return SpecialPolyhedronListing; }

void TForm315::ListBox1Click() {
  SelectedSolidIndex = quint8(ListBox1->currentRow());
  RadioButton1->setChecked(true);
  ListBox2->setCurrentRow(-1);
  FillVertexList();
}

void TForm315::ListBox2Click() {
  RadioButton2->setChecked(true);
  ListBox1->setCurrentRow(-1);
  FillVertexList();
}

int TForm315::GraphEntry() const {
  if (RadioButton1->isChecked()) return ListBox1->currentRow();
  if (RadioButton2->isChecked()) return ListBox2->currentRow();
  return -1;
}

void TForm315::SelectExampleEntry(int entry) {
  ListBox1->setCurrentRow(entry);
  ListBox1Click();
}

void TForm315::ExampleColours() {
  ObjectColour[1] = 255;
  ObjectColour[2] = 8421504;
  ObjectColour[3] = 16711680;
  ObjectColour[4] = 7358680;
  ObjectColour[5] = 12615680;
  ObjectColour[6] = 8421504;
}

}  // namespace kv
