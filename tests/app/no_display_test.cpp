// The program without a display it can use: a clear message and a failing exit status, never
// Qt's abort.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

namespace {

struct DisplayCase {
    const char* name;
    const char* display;  // DISPLAY, or null for none
    const char* message;  // part of what standard error must say
};

class WithoutDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(WithoutDisplay, ExitsWithAMessage) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    if (GetParam().display != nullptr) {
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(GetParam().display));
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TARKO_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const QByteArray error = program.readAllStandardError();
    EXPECT_TRUE(error.contains(GetParam().message)) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, WithoutDisplay,
                         ::testing::Values(DisplayCase{"None", nullptr, "no display"},
                                           DisplayCase{"Unreachable", ":987",
                                                       "cannot open the game window"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
