// The record families' drag rules: each fills the drag, release, block-move and trap slots of its kinds.
#pragma once

namespace kv {

void InstallLineDragRules();        // GHE GVE GSE GPE GTE
void InstallArrowDragRules();       // STR PFE PFD
void InstallCircleDragRules();      // KRE KRV KDP KKO, and VIE on its circumcircle
void InstallCirclePartDragRules();  // KRS KRA KRB
void InstallFigureDragRules();      // REC DRE ELL
void InstallSeriesDragRules();      // POL PLY PUF LFO PFO
void InstallPointTextDragRules();   // PKT TEE TME BHO BVE

}  // namespace kv
