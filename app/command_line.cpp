#include "app/command_line.h"

#include <QCommandLineParser>
#include <iostream>

namespace tarko {
namespace {

// Says what is wrong with the command line, the way Qt's own parser would, plus where to look.
int Refuse(const QString& problem) {
    std::cerr << "tarko: " << problem.toStdString() << "\nTry 'tarko --help' for the options.\n";
    return 2;
}

}  // namespace

std::optional<int> AnswerCommandLine(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A marble race for two to four players on a cross-shaped board."));
    parser.addHelpOption();
    parser.addVersionOption();
    if (!parser.parse(QCoreApplication::arguments())) {
        return Refuse(parser.errorText());
    }
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
        return Refuse(QStringLiteral("The game takes no arguments: '%1'.").arg(extra.first()));
    }
    // The parse succeeded, so this only prints the help or the version, when asked for, and exits.
    parser.process(application);
    return std::nullopt;
}

}  // namespace tarko
