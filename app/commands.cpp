// The shell's commands of the main window: applying the options, the help menu, the help file,
// the about box, minimising, leaving and saving the game on the way out.
#include <QApplication>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "app/about_dialog.h"
#include "app/help_file.h"
#include "app/help_viewer.h"
#include "app/main_window.h"
#include "app/options_dialog.h"
#include "app/picture_button.h"
#include "app/statistics_window.h"

namespace tarko {
namespace {

// How often and how far apart a window brought to the front asks again for the keyboard.
constexpr int kActivateRetries = 5;
constexpr int kActivateRetryMs = 100;

}  // namespace

bool CTarkoDlg::ChooseOptions(CSetDlg& dialog) {
    dialog.LimitSizes(screen()->availableGeometry().size(), screen()->devicePixelRatio());
    dialog.SetLanguage(ReadLanguage(store_));
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // The language is written with the options, which flush the store, and spoken at once.
    WriteLanguage(store_, dialog.language());
    UseLanguage(dialog.language());
    if (dialog.chosen().settings.soundOn == 1) {
        Sounds();  // loaded now, so that the first clip is not lost to loading
    }
    return true;
}

void CTarkoDlg::ApplyOptions() {
    game_.PauseForOptions();
    CSetDlg dialog(game_.CurrentOptions(), pictures(), this);
    if (!ChooseOptions(dialog)) {
        game_.ResumeAfterOptions();
        RepaintAll();
        return;
    }
    game_.ApplyOptions(dialog.chosen());
}

void CTarkoDlg::TableOptions() {
    if (network_->role() != NetworkPlay::Role::Host) {
        RefusedAtTable();
        return;
    }
    // The table plays on meanwhile: the other machines' die rounds cannot wait for this one.
    CSetDlg dialog(game_.CurrentOptions(), pictures(), this);
    dialog.KeepSeats();
    if (!ChooseOptions(dialog)) {
        RepaintAll();
        return;
    }
    game_.ApplyLooks(dialog.chosen().settings);
    if (!AtTable()) {
        return;  // the table ended meanwhile
    }
    // The seats' names, colours and skills go to every machine as the host's input.
    const Options now = game_.CurrentOptions();
    Options shared = dialog.chosen();
    shared.settings.playerCount = now.settings.playerCount;
    shared.settings.isHuman = now.settings.isHuman;
    if (shared.settings.playerName != now.settings.playerName ||
        shared.settings.skill != now.settings.skill || shared.colours != now.colours) {
        network_->session()->Give(net::kNoSeat, AsSent(OptionsInput{shared, false}));
    }
}

namespace {

QString HelpMenuEntry(const QString& text, QKeyCombination key) {
    // The key as the language names it ("Strg+S" in German), from Qt's own translations.
    return text + QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
}

}  // namespace

void CTarkoDlg::ShowHelpMenu() {
    QMenu menu(this);
    QAction* contents = menu.addAction(HelpMenuEntry(
        QCoreApplication::translate("CTarkoDlg", "Help contents", "help menu"), Qt::Key_F1));
    QAction* about = menu.addAction(HelpMenuEntry(
        QCoreApplication::translate("CTarkoDlg", "&About", "help menu"), Qt::CTRL | Qt::Key_A));
    QAction* statistics = menu.addAction(
        HelpMenuEntry(QCoreApplication::translate("CTarkoDlg", "&Statistics", "help menu"),
                      Qt::CTRL | Qt::Key_S));
    QAction* network = menu.addAction(
        HelpMenuEntry(QCoreApplication::translate("CTarkoDlg", "&Network game", "help menu"),
                      Qt::CTRL | Qt::Key_T));
    const QRect help = button(kHelpId)->geometry();
    QAction* chosen = menu.exec(mapToGlobal(QPoint(help.x() + help.width() + 5, help.y())));
    if (chosen == contents) {
        Command(kHelpContentsCommand);
    } else if (chosen == about) {
        Command(kAboutCommand);
    } else if (chosen == statistics) {
        Command(kStatisticsCommand);
    } else if (chosen == network) {
        Command(kNetworkCommand);
    }
}

void CTarkoDlg::ShowHelpContents() {
    // The help in the language the window speaks, or the English help when it has none.
    const QString path = HelpFileFor(QCoreApplication::applicationFilePath(), translation_.code());
    if (!help_) {
        help_ = std::make_unique<HelpViewer>(this);
    }
    if (!help_->ShowFile(path, this)) {
        ShowBox(QCoreApplication::translate("CTarkoDlg", "Failed to launch help.").toStdString(),
                MessageIcon::Warning, QMessageBox::Ok);
    }
}

void CTarkoDlg::ShowStatistics() {
    // Games written so far are in the file before it is read.
    recordWriter_.Flush();
    StatisticsWindow window(recordWriter_.path(), this);
    window.exec();
}

void CTarkoDlg::ShowAbout() {
    CAboutDlg about(this);
    about.exec();
}

void CTarkoDlg::MinimizeWindow() {
    showMinimized();
}

void CTarkoDlg::ExitGame() {
    SaveGame();
    surface_.ReleasePictures();
    QCoreApplication::exit(0);
}

void CTarkoDlg::SaveGame() {
    if (const std::optional<SavedGame> saved = game_.CaptureGame()) {
        autosave_.Keep(*saved);
    }
}

void CTarkoDlg::BringToFront() {
    if (isMinimized()) {
        showNormal();
    } else {
        show();
    }
    raise();
    activateWindow();
    // X ignores a focus request stamped earlier than the last change of focus, and the window's
    // last known server time may be old. Each request stamps the window's user time, which brings
    // a fresh time back: the request is made again a few times until the window is active.
    for (int retry = 1; retry <= kActivateRetries; ++retry) {
        QTimer::singleShot(retry * kActivateRetryMs, this, [this] {
            if (!isActiveWindow()) {
                activateWindow();
            }
        });
    }
}

}  // namespace tarko
