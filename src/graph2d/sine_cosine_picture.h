// The topic "Sine - Cosine graphically": the unit circle with the sine and cosine curves, the angle of
// the trigonometry panel's scroll bar carried over to both curves, and the panel's values.
#pragma once

#include <QString>

namespace kv {

struct TrigonometryTexts {
  QString degree, radian, sine, cosine, tangent, cotangent;
};

// The panel's texts for a whole angle of 0 to 360 degrees.
TrigonometryTexts TrigonometryTextsOf(int degrees);

// The angle's moving parts and the unchanging lines at `degrees`, drawn in the copy mode on the graph
// canvas; TrigPanelValues records their places.
void DrawSineCosineAngle(int degrees);

// Painter section 29, Scroll1Change and the panel's two buttons.
void InstallSineCosinePicture();

}  // namespace kv
