#pragma once

class QWidget;

namespace tornavela {

// Makes the wizard's hotspots, links and picture buttons known to screen readers as what
// they are (buttons and links that can be pressed), not as the plain labels they are made of.
// Safe to call more than once.
void installAccessibility();

// Presses a control the way its own keyboard or mouse press does: a hotspot or link, a
// picture button, or a push button. False when the control is none of these.
bool pressControl(QWidget *control);

} // namespace tornavela
