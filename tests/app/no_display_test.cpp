// The program without a display it can use: the command line is still answered (--help,
// --version, a clear refusal of a mistake), and anything that needs the window ends with a clear
// message and a failing exit status, never Qt's abort.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct DisplayCase {
    const char* name;
    const char* display;  // DISPLAY, or null for none
    std::vector<const char*> arguments;
    int status;
    std::vector<const char*> output;  // parts of what standard output must say
    std::vector<const char*> error;   // parts of what standard error must say
};

void PrintTo(const DisplayCase& row, std::ostream* out) {
    *out << row.name;
}

class WithoutDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(WithoutDisplay, AnswersOrExitsWithAMessage) {
    const DisplayCase& row = GetParam();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    if (row.display != nullptr) {
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(row.display));
    }
    QStringList arguments;
    for (const char* argument : row.arguments) {
        arguments << QString::fromLatin1(argument);
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TARKO_PROGRAM), arguments);
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), row.status);
    const std::string output = program.readAllStandardOutput().toStdString();
    const std::string error = program.readAllStandardError().toStdString();
    for (const char* text : row.output) {
        EXPECT_NE(output.find(text), std::string::npos) << "missing '" << text << "' in:\n"
                                                        << output;
    }
    for (const char* text : row.error) {
        EXPECT_NE(error.find(text), std::string::npos) << "missing '" << text << "' in:\n" << error;
    }
    // An answer goes to standard output, a complaint to standard error, never both.
    if (row.status == 0) {
        EXPECT_EQ(error.find("tarko:"), std::string::npos) << error;
    } else {
        EXPECT_EQ(output, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WithoutDisplay,
    ::testing::Values(
        DisplayCase{"None", nullptr, {}, 1, {}, {"no display"}},
        DisplayCase{"Unreachable", ":987", {}, 1, {}, {"cannot open the game window"}},
        DisplayCase{"Version", nullptr, {"--version"}, 0, {"tarko 2.0\n"}, {}},
        DisplayCase{"ShortVersion", nullptr, {"-v"}, 0, {"tarko 2.0\n"}, {}},
        DisplayCase{"Help", nullptr, {"--help"}, 0, {"Usage:", "--help", "--version"}, {}},
        // Qt's own options are listed, and taken out before the game's options are read.
        DisplayCase{"HelpAll", nullptr, {"--help-all"}, 0, {"--platform", "--session"}, {}},
        DisplayCase{"QtOptionBeforeVersion",
                    nullptr,
                    {"-platform", "offscreen", "--version"},
                    0,
                    {"tarko 2.0\n"},
                    {}},
        DisplayCase{"UnknownOption", nullptr, {"--frob"}, 2, {}, {"frob", "--help"}},
        DisplayCase{"UnknownShortOption", nullptr, {"-x"}, 2, {}, {"'x'", "--help"}},
        DisplayCase{"Argument", nullptr, {"board"}, 2, {}, {"'board'", "--help"}},
        DisplayCase{"MistakeBeforeVersion", nullptr, {"--frob", "--version"}, 2, {}, {"frob"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
