// The six picture buttons: faces cut from the button surface at its density, and the die drawn on
// the Roll Die button.
#pragma once

#include <QPainter>
#include <QRect>
#include <QSize>

#include "ui/pictures.h"

namespace tarko {

/// The face of button `id` in the button surface, raised or pressed; an empty QRect for an
/// unknown id.
QRect ButtonFaceSource(int id, bool pressed);

/// The button's size on the window: its face's size times the scale (empty for an unknown id).
QSize ButtonSize(int id, int scale);

/// Paints button `id` with its top left at the painter's origin, in device pixels: the raised or
/// pressed face as the button surface holds it, and on a raised Roll Die button with dieShown 1
/// the die showing dieValue. An unknown id paints nothing.
void DrawButton(QPainter& painter, int id, bool pressed, bool dieShown, int dieValue,
                const Pictures& pictures);

/// Paints the keyboard focus ring over a button of `size`: a rounded frame inset from its edge,
/// white on black like the keyboard pick's ring on the board.
void DrawFocusRing(QPainter& painter, QSize size, int scale);

/// Paints the die for `value` (1..6) in the Roll Die button's coordinates at `scale` device
/// pixels per button pixel: a dark red shadow (12..43), a red face (10..41) with rounded corners,
/// and white pips, all times the scale.
void DrawDie(QPainter& painter, int value, double scale);

}  // namespace tarko
