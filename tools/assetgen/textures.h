// The surface materials of the boards: wood grain, veined marble and speckled stone.
#pragma once

#include "boards.h"
#include "colour.h"

namespace assetgen {

/// A material: the colour of its surface at any board pixel, and what the holes look like in it.
class Material {
public:
    explicit Material(BoardStyle style) : style_(style) {}

    /// The surface colour at board point (x, y); a pixel's colour is the one at its middle.
    Colour At(double x, double y) const;

    /// The colour at the bottom of a hole, `r` pixels from its middle (darkest in the middle).
    Colour HoleFloor(double r) const;

    /// How the raised title is tinted against the surface around it.
    Colour TitleTint(Colour surface) const;

private:
    Colour Wood(double x, double y) const;
    Colour VeinedMarble(double x, double y) const;
    Colour SpeckledStone(double x, double y) const;

    BoardStyle style_;
};

}  // namespace assetgen
