// Questions to the person at this machine: whether to quit a game, to play another, to start a
// new game for a new player count, or to take the center hole.
#pragma once

#include <string>

namespace tarko {

enum class MessageIcon { Warning, Question };

class Questions {
public:
    virtual ~Questions() = default;

    /// A modal Yes/No message box; true for Yes. Timers and paints go on while it is open.
    virtual bool AskYesNo(const std::string& text, MessageIcon icon) = 0;
};

}  // namespace tarko
