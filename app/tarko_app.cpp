#include "app/tarko_app.h"

#include <QApplication>
#include <cstdlib>
#include <iostream>

#include "app/display_check.h"
#include "app/main_window.h"
#include "app/settings_store.h"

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
    // Without a display Qt aborts; say why and leave with an error instead.
    if (const std::string reason = MissingDisplayReason(); !reason.empty()) {
        std::cerr << reason << '\n';
        return 1;
    }
    defaultHandler = qInstallMessageHandler(StartUpHandler);
    QApplication application(argc, argv);
    qInstallMessageHandler(defaultHandler);
    QCoreApplication::setOrganizationName(QStringLiteral("Vellicor"));
    QCoreApplication::setApplicationName(QStringLiteral("tarko"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.vellicor.Tarko"));  // taskbar icon

    QtSettingsStore store;
    CTarkoDlg window(store);
    window.show();
    return QApplication::exec();
}

}  // namespace tarko
