// The app tests run against real widgets on Qt's offscreen platform unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string_view>

int main(int argc, char** argv) {
    // No test may touch the user's own settings or saved game.
    QTemporaryDir config;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform == nullptr || *platform == '\0' || std::string_view(platform) == "offscreen") {
        // A 1920 x 1200 screen, on which the large board fits (the offscreen default is 800 x 800).
        const QString screens = config.filePath(QStringLiteral("screens.json"));
        QFile file(screens);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1920,)"
                       R"( "height": 1200, "dpr": 1.0}]})");
        }
        file.close();
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).toLocal8Bit().constData(), 1);
    }
    // English whatever the desktop's language, as the tests of the texts expect; the language
    // tests set these themselves.
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("LANGUAGE");
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    QTemporaryDir data;
    setenv("XDG_DATA_HOME", data.path().toLocal8Bit().constData(), 1);

    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vellicor"));
    QCoreApplication::setApplicationName(QStringLiteral("tarko"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
