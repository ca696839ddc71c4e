// The game's messages in the player's language, through Qt's translators. Where the language in
// force has no translation of a message, the game's own English text is said, exactly as ever.
#pragma once

#include "game/marble_places.h"
#include "game/wording.h"

namespace tarko {

class TranslatedWording final : public Wording {
public:
    std::string Say(const Words& words) const override;
};

/// The screen reader's descriptions of the marbles in the player's language.
class TranslatedPlaces final : public PlaceWords {
public:
    std::string Say(Piece piece, std::initializer_list<std::string> parts,
                    int count) const override;
    std::string Colour(int colour) const override;
};

/// The descriptions' words in the language in force, or null for the game's English ones.
const PlaceWords* PlaceWordsInForce();

}  // namespace tarko
