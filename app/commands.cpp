// The shell's commands of the main window: applying the options, the help menu, the help file,
// the about box, minimising and leaving.
#include <QApplication>
#include <QMenu>

#include "app/about_dialog.h"
#include "app/help_file.h"
#include "app/help_viewer.h"
#include "app/main_window.h"
#include "app/options_dialog.h"
#include "app/picture_button.h"

namespace tarko {

void CTarkoDlg::ApplyOptions() {
    game_.PauseForOptions();
    Settings& settings = game_.state().settings;
    const int oldPlayerCount = settings.playerCount;
    const int oldStyle = settings.boardStyle;
    const int oldScale = settings.scale;

    CSetDlg dialog(game_.state(), store_, pictures(), this);
    if (dialog.exec() == QDialog::Accepted) {
        if (settings.soundOn == 1) {
            Sounds();  // loaded now, so that the first clip is not lost to loading
        }
        const bool newPictures = settings.boardStyle != oldStyle || settings.scale != oldScale;
        if (newPictures) {
            pictures_.ReleasePictures();
        }
        if (settings.scale != oldScale) {
            // During a game every marble stays on its hole at the new size and the game goes on;
            // with no game in progress the board is set up afresh.
            if (game_.state().gameInProgress == 1) {
                game_.RescaleBoard();
            } else {
                game_.SetUpBoard();
            }
            PlaceWindow();
            LayOutControls();
        }
        if (newPictures) {
            pictures_.LoadPictures(settings.boardStyle, settings.scale);
            picturesPending_ = false;
        }
        if (settings.playerCount != oldPlayerCount) {
            if (game_.state().gameInProgress == 0) {
                WritePlayerCount(store_, settings.playerCount);
                game_.SetUpBoard();
                RepaintAll();
                return;
            }
            if (AskYesNo("Changing the number of players requires starting a new game.\n"
                         "Start a new game?",
                         MessageIcon::Warning)) {
                WritePlayerCount(store_, settings.playerCount);
                game_.state().gameInProgress = 0;
                game_.OnNewGame();
                return;
            }
            settings.playerCount = oldPlayerCount;
        }
    }
    game_.ResumeAfterOptions();
    RepaintAll();
}

void CTarkoDlg::ShowHelpMenu() {
    QMenu menu(this);
    QAction* contents = menu.addAction(QStringLiteral("Help contents\tF1"));
    QAction* about = menu.addAction(QStringLiteral("&About\tCtrl+A"));
    const QRect help = button(kHelpId)->geometry();
    QAction* chosen = menu.exec(mapToGlobal(QPoint(help.x() + help.width() + 5, help.y())));
    if (chosen == contents) {
        Command(kHelpContentsCommand);
    } else if (chosen == about) {
        Command(kAboutCommand);
    }
}

void CTarkoDlg::ShowHelpContents() {
    const QString path = HelpFilePath(QCoreApplication::applicationFilePath());
    if (!help_) {
        help_ = std::make_unique<HelpViewer>(this);
    }
    if (!help_->ShowFile(path, this)) {
        ShowMessage("Failed to launch help.", MessageIcon::Warning);
    }
}

void CTarkoDlg::ShowAbout() {
    CAboutDlg about(this);
    about.exec();
}

void CTarkoDlg::MinimizeWindow() {
    showMinimized();
}

void CTarkoDlg::ExitGame() {
    pictures_.ReleasePictures();
    picturesPending_ = true;
    QCoreApplication::exit(0);
}

}  // namespace tarko
