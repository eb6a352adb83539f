// The record families' modules: each fills the capability slots of its kinds.
#pragma once

#include <QtGlobal>

#include "objects2d/object_kinds.h"

namespace kv {

void InstallLineKinds();        // GHE GVE GSE GPE GTE (TGerade)
void InstallArrowKinds();       // STR PFE PFD (TPfeil)
void InstallCircleKinds();      // KRE KRV KDP KKO (TKreis)
void InstallCirclePartKinds();  // KRA KRB (TKreisAusschnitt), KRS (TKreisAbschnitt)
void InstallFigureKinds();      // REC DRE VIE ELL
void InstallSeriesKinds();      // POL PLY PUF LFO PFO
void InstallPointTextKinds();   // PKT TEE TME BHO BVE

// A count of entries used, clamped to an array of `size` entries.
inline qint32 UsedEntries(qint64 count, qint32 size) {
  return qint32(count < 0 ? 0 : (count > size ? size : count));
}

}  // namespace kv
