// The game's messages in the player's language, through Qt's translators. Where the language in
// force has no translation of a message, the game's own English text is said, exactly as ever.
#pragma once

#include <QString>
#include <array>
#include <string>

#include "game/marble_places.h"
#include "game/settings.h"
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

/// A seat's name as the window shows and speaks it. The first seat's default name "Player" is a
/// word, not a name, and is said in the language in force ("Spieler"); every other name, the other
/// defaults and every name a player typed, is shown exactly as it is. The settings, the saved game
/// and the record of games keep the English "Player", so that the word follows the language.
QString ShownName(const QString& name);
std::string ShownName(const std::string& name);
std::array<std::string, kSeatCount> ShownNames(const std::array<std::string, kSeatCount>& names);

/// The name kept for the text in seat `seat`'s name box: the box's text as CleanName keeps it, but
/// the language's word for "Player" (as ShownName shows it, in any seat) is kept as "Player", so
/// that the word is never stored in one language and a box confirmed unchanged keeps its name.
std::string KeptName(const QString& text, int seat);

/// The descriptions' words in the language in force, or null for the game's English ones.
const PlaceWords* PlaceWordsInForce();

}  // namespace tarko
