// "Point coordinates": up to four points of the running demonstration typed in as numbers.
#pragma once

#include <QList>
#include <QPointer>

#include "demos/point_dialog.h"

namespace kv {

// The panels the dialog serves, in the order they are looked for.
const QList<PointDialogPanel>& Form325Panels();

class TForm325 : public PointCoordinateDialog {
 public:
  TForm325();
};

extern QPointer<TForm325> Form325;

void InstallForm325();

}  // namespace kv
