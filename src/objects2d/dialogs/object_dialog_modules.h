// The object dialog modules: each registers the dialogs of its kinds.
#pragma once

namespace kv {

void InstallCircleDialogs();  // KRE KRV KDP KKO
void InstallLineDialogs();    // GPE GHE GVE GSE GTE
void InstallRangeDialogs();   // BHO BVE
void InstallArrowDialogs();   // PFE PFD STR
void InstallTextDialogs();    // TEE TME
void InstallPointDialog();    // PKT

void InstallObjectCreationCommands();
void InstallObjectCommandState();

}  // namespace kv
