// The object dialogs of the editor of objects in space, one class per kind on the shared frame.
#pragma once

#include "objects3d/dialogs/circle_dialog.h"
#include "objects3d/dialogs/cone_dialog.h"
#include "objects3d/dialogs/cylinder_dialog.h"
#include "objects3d/dialogs/ellipse_dialog.h"
#include "objects3d/dialogs/line_dialog.h"
#include "objects3d/dialogs/parallelepiped_dialog.h"
#include "objects3d/dialogs/point_dialog.h"
#include "objects3d/dialogs/pyramid_dialog.h"
#include "objects3d/dialogs/rectangle_dialog.h"
#include "objects3d/dialogs/sphere_dialog.h"
#include "objects3d/dialogs/text_dialog.h"
#include "objects3d/dialogs/triangle_dialog.h"
