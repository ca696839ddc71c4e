// The local die and the supplied faces.
#include "game/die_source.h"

#include "game/die_generator.h"

namespace tarko {

int SeededDie::NextFace() {
    return RollDie(nextSeed_());
}

int SuppliedFaces::NextFace() {
    if (faces_.empty()) {
        return 1;
    }
    const int face = faces_.front();
    faces_.pop_front();
    return face;
}

}  // namespace tarko
