// The record families' modules: each fills the capability slots of its kinds.
#pragma once

#include <QPointF>
#include <QtGlobal>
#include <vector>

#include "objects2d/model/object_kinds.h"

namespace kv {

void InstallLineKinds();        // GHE GVE GSE GPE GTE (TGerade)
void InstallArrowKinds();       // STR PFE PFD (TPfeil)
void InstallCircleKinds();      // KRE KRV KDP KKO (TKreis)
void InstallCirclePartKinds();  // KRA KRB (TKreisAusschnitt), KRS (TKreisAbschnitt)
void InstallFigureKinds();      // REC DRE VIE ELL
void InstallSeriesKinds();      // POL PLY PUF LFO PFO
void InstallPointTextKinds();   // PKT TEE TME BHO BVE
// The grip vocabulary of the same families.
void InstallLineGrips();
void InstallArrowGrips();
void InstallCircleGrips();
void InstallCirclePartGrips();
void InstallFigureGrips();
void InstallSeriesGrips();
void InstallPointTextGrips();

// The vertex table of a regular polygon holds vertices 1 .. 100.
inline constexpr int kRegularPolygonVertexLimit = 100;
// The vertices 1 .. n of a regular polygon in world coordinates (vertex 1 first); none for a count that
// rounds below 1 or above the table.
std::vector<QPointF> RegularPolygonVertices(double angle, double cx, double cy, double count, double radius);

// A count of entries used, clamped to an array of `size` entries.
inline qint32 UsedEntries(qint64 count, qint32 size) {
  return qint32(count < 0 ? 0 : (count > size ? size : count));
}

}  // namespace kv
