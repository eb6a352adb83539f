/*
 * Connects object kinds with their dialogs and creation commands, in three groups that can be
 * installed separately. Each kind listed here is registered twice, once with its dialog pointer
 * and once with the handler name that creates it. It also holds the message display that the
 * dialogs' CheckInputs methods share.
 */
#include "objects2d/dialogs/figure_dialogs.h"

#include "core/messages.h"
#include "objects2d/dialogs/arrow_series_dialog.h"
#include "objects2d/dialogs/circle_section_dialog.h"
#include "objects2d/dialogs/circle_segment_dialog.h"
#include "objects2d/dialogs/circular_arc_dialog.h"
#include "objects2d/dialogs/ellipse_dialog.h"
#include "objects2d/dialogs/line_series_dialog.h"
#include "objects2d/dialogs/object_dialog_protocol.h"
#include "objects2d/dialogs/point_series_dialog.h"
#include "objects2d/dialogs/polygon_dialog.h"
#include "objects2d/dialogs/polyline_dialog.h"
#include "objects2d/dialogs/rectangle_dialog.h"
#include "objects2d/dialogs/regular_polygon_dialog.h"
#include "objects2d/dialogs/triangle_dialog.h"
#include "objects2d/operations/object_creation_commands.h"

namespace kv {

namespace {

void RegisterCreationRow(const char* handler, Kind kind, bool panelsHidden) {
  RegisterCreationCommand({QString::fromLatin1(handler), kind, panelsHidden});
}

}  // namespace

bool ShowInputRefusal(const InputRefusal& refusal) {
  // A refusal that tests false means the input was accepted.
  if (!refusal) return false;
  const MessageType type = refusal.error ? MsgError : MsgInformation;
  // A negative message number means that the argument is itself the full text. Otherwise the
  // number selects a catalogue message and the argument, if not empty, is its single insert.
  if (refusal.message < 0) {
    ShowPlainMessage(refusal.argument, type);
  } else {
    ShowCatalogMessage(refusal.message, refusal.argument.isEmpty() ? QStringList() : QStringList{refusal.argument},
                       type);
  }
  return true;
}

// The kind must agree between a dialog line and its creation line. The last argument differs by
// command: it is false for the regular polygon and true for the other three.
void InstallFigureDialogs() {
  RegisterObjectDialog(Kind::REC, Form141);
  RegisterObjectDialog(Kind::DRE, Form142);
  RegisterObjectDialog(Kind::VIE, Form143);
  RegisterObjectDialog(Kind::ELL, Form147);
  RegisterCreationRow("M9Click", Kind::REC, true);
  RegisterCreationRow("M10Click", Kind::DRE, true);
  RegisterCreationRow("Regularpolygon1Click", Kind::VIE, false);
  RegisterCreationRow("M22Click", Kind::ELL, true);
}

// Of these three commands only the sector's passes false as its last argument.
void InstallCirclePartDialogs() {
  RegisterObjectDialog(Kind::KRA, Form150);
  RegisterObjectDialog(Kind::KRS, Form155);
  RegisterObjectDialog(Kind::KRB, Form165);
  RegisterCreationRow("x1Click", Kind::KRA, false);
  RegisterCreationRow("M19Click", Kind::KRS, true);
  RegisterCreationRow("M20Click", Kind::KRB, true);
}

// All five series commands pass true as the last argument.
void InstallSeriesDialogs() {
  RegisterObjectDialog(Kind::LFO, Form144);
  RegisterObjectDialog(Kind::PFO, Form162);
  RegisterObjectDialog(Kind::POL, Form145);
  RegisterObjectDialog(Kind::PLY, Form164);
  RegisterObjectDialog(Kind::PUF, Form158);
  RegisterCreationRow("Linienfolge1Click", Kind::LFO, true);
  RegisterCreationRow("M_PfeilfolgeClick", Kind::PFO, true);
  RegisterCreationRow("Polylinie2Click", Kind::POL, true);
  RegisterCreationRow("Polygon3Click", Kind::PLY, true);
  RegisterCreationRow("Serieofpoints1Click", Kind::PUF, true);
}

}  // namespace kv
