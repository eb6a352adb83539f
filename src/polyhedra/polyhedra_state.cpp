#include "polyhedra/polyhedra_state.h"

#include <QListWidget>

#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "graph3d/graph3d_state.h"

namespace kv {

quint8 ArchimedeanListing = 0;
quint8 SpecialPolyhedronListing = 0;
quint8 LatticeListingOnly = 0;

void ResetPolyhedraState() { ArchimedeanListing = SpecialPolyhedronListing = LatticeListingOnly = 0; }

PolyhedronChoice CurrentPolyhedronChoice() {
  PolyhedronChoice c;
  c.barPosition = PanelBar1Position;
  QString window;
  if (TopicFormExists(kArchimedeanSolidsWindow.ClassName())) {
    window = kArchimedeanSolidsWindow.ClassName();
    c.window = PolyhedronSource::Archimedean;
    c.listing = ArchimedeanListing != 0;
  } else if (TopicFormExists(kSpecialPolyhedraWindow.ClassName())) {
    window = kSpecialPolyhedraWindow.ClassName();
    c.window = PolyhedronSource::Special;
    c.listing = SpecialPolyhedronListing != 0;
    c.seriesA = TopicChecked(window, QStringLiteral("RadioButton1"));
    c.seriesB = TopicChecked(window, QStringLiteral("RadioButton2"));
    if (const QListWidget* list = TopicControl<QListWidget>(window, QStringLiteral("ListBox2")))
      c.seriesBIndex = list->currentRow();
  } else {
    return c;
  }
  c.fill = TopicChecked(window, QStringLiteral("Chb_Fuellen"));
  c.hiddenLines = TopicChecked(window, QStringLiteral("Chb_Kanten"));
  c.points = TopicChecked(window, QStringLiteral("Chb_Text"));
  return c;
}

}  // namespace kv
