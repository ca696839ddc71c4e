#include "app/tarko_app.h"

#include <QApplication>
#include <iostream>

#include "app/display_check.h"
#include "app/main_window.h"
#include "app/settings_store.h"

namespace tarko {

int CTarkoApp::Run(int argc, char** argv) {
    // Without a display Qt aborts; say why and leave with an error instead.
    if (const std::string reason = MissingDisplayReason(); !reason.empty()) {
        std::cerr << reason << '\n';
        return 1;
    }
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vellicor"));
    QCoreApplication::setApplicationName(QStringLiteral("tarko"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.vellicor.Tarko"));  // taskbar icon

    QtSettingsStore store;
    CTarkoDlg window(store);
    window.show();
    return QApplication::exec();
}

}  // namespace tarko
