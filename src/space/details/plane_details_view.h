// The window "Details of plane" of the plane shown or drawn.
#pragma once

#include <QPointer>

#include "space/details/plane_details_window.h"

namespace kv {

class TForm65 : public PlaneDetailsWindow {
  Q_OBJECT

 public:
  explicit TForm65(QWidget* parent = nullptr);
};

extern QPointer<TForm65> Form65;

}  // namespace kv
