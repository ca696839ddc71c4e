#include "app/tarko_app.h"

#include <QApplication>
#include <QSessionManager>
#include <QStandardPaths>
#include <cstdlib>
#include <iostream>

#include "app/command_line.h"
#include "app/display_check.h"
#include "app/game_record.h"
#include "app/main_window.h"
#include "app/settings_store.h"
#include "app/single_instance.h"
#include "app/termination.h"

namespace tarko {
namespace {

QtMessageHandler defaultHandler = nullptr;

// While the display is being opened, Qt's fatal error (a display that is named but cannot be
// reached) ends the program with a message and an error status instead of an abort.
void StartUpHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        defaultHandler(type, context, message);
        return;
    }
    std::cerr << "tarko: cannot open the game window: " << message.toStdString() << '\n';
    std::_Exit(1);
}

}  // namespace

int CTarkoApp::Run(int argc, char** argv) {
    // Without a display Qt aborts. The command line is still read and answered, on Qt's minimal
    // platform, which needs no display and shows nothing; a -platform option still takes
    // precedence over it.
    const std::string missingDisplay = MissingDisplayReason();
    if (!missingDisplay.empty()) {
        qputenv("QT_QPA_PLATFORM", "minimal");
    }
    defaultHandler = qInstallMessageHandler(StartUpHandler);
    QApplication application(argc, argv);
    qInstallMessageHandler(defaultHandler);
    if (!missingDisplay.empty()) {
        qunsetenv("QT_QPA_PLATFORM");
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Vellicor"));
    QCoreApplication::setApplicationName(QStringLiteral("tarko"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARKO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.vellicor.Tarko"));  // taskbar icon

    if (const std::optional<int> status = AnswerCommandLine(application)) {
        return *status;
    }
    if (!missingDisplay.empty() && QGuiApplication::platformName() == QStringLiteral("minimal")) {
        std::cerr << missingDisplay << '\n';
        return 1;
    }

    // One window for each data folder: a second start raises the first window and ends.
    SingleInstance instance(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    if (!instance.Claim()) {
        return 0;
    }
    QtSettingsStore store;
    CTarkoDlg window(store, Autosave::DefaultPath(), GameRecord::DefaultPath());
    instance.OnRaise([&window] { window.BringToFront(); });
    window.show();
    // However the program ends short of a crash (Exit, the last window closed, the session
    // ending, SIGTERM), the game in progress is saved first.
    const TerminationSignals endingSignals;
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &window,
                     [&window] { window.SaveGame(); });
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager&) { window.SaveGame(); });
    return QApplication::exec();
}

}  // namespace tarko
