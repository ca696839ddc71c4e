// The program's command line: Qt's own options, --help and --version; anything else is refused.
#pragma once

#include <QCoreApplication>
#include <optional>

namespace tarko {

/// Answers the command line of a constructed application, whose constructor has already taken
/// out Qt's own options (-platform, -style, ...). --help, --help-all and --version print their
/// text on standard output and end the program with status 0; an unknown option or any argument
/// is named on standard error and gives status 2. Returns nothing when the game should start.
std::optional<int> AnswerCommandLine(const QCoreApplication& application);

}  // namespace tarko
