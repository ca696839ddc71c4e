// The game's messages in the player's language, through Qt's translators. Where the language in
// force has no translation of a message, the game's own English text is said, exactly as ever.
#pragma once

#include "game/wording.h"

namespace tarko {

class TranslatedWording final : public Wording {
public:
    std::string Say(const Words& words) const override;
};

}  // namespace tarko
