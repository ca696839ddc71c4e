// The main window at a table on the local network: the Network Game box, the window's die and
// inputs turned to the table while a game is played there, the status line's turn texts and the
// table's news.
#include <QCoreApplication>
#include <QMessageBox>

#include "app/main_window.h"
#include "app/network_dialog.h"

namespace tarko {
namespace {

// Runs the window's side of a table game through callbacks that network() gives to NetworkPlay.
// TableBegun hands the die, the inputs, the seats and the turn wording to the table; TableEnded
// takes back the die, inputs and wording and may resume a kept game. A roll whose timer fires
// before its face has come is parked in rollWaiting_, and RollWhenFaceReady plays it once play
// advances or the look timer ticks. That timer, tableLook_, drives LookAtTable, which shows whom
// the table waits for and stops the timer when nothing needs watching.
constexpr int kLookMs = 1000;

}  // namespace

// Made on first use and kept. The early return also keeps the timer's connection single: a second
// connect would run LookAtTable twice a tick.
NetworkPlay& CTarkoDlg::network() {
    if (network_) {
        return *network_;
    }
    network_ = std::make_unique<NetworkPlay>(game_, tableFaces_);
    NetworkPlay& play = *network_;
    play.onBegun = [this] { TableBegun(); };
    play.onEnded = [this](const std::optional<SavedGame>& kept) { TableEnded(kept); };
    play.onChanged = [this] {
        if (networkDialog_ != nullptr) {
            networkDialog_->Refresh();
        }
    };
    play.onAdvanced = [this] { RollWhenFaceReady(); };
    // A parked roll has no timer pending any more, so rollWaiting_ has to count as busy too.
    play.busy = [this] {
        return rollWaiting_ || pacer_.IsPending(TimerId::Roll) || pacer_.IsPending(TimerId::Turn);
    };
    play.onStatus = [this](const QString& text) {
        showingWaiting_ = false;  // the news takes the place of whom the table waited for
        game_.SayOnStatusLine(text.toStdString());
    };
    play.onRefused = [this](const QString& text) { SayAside(text); };
    play.onWatch = [this] { tableLook_.start(); };
    play.onLost = [this] {
        SayAside(
            QCoreApplication::translate("NetworkGame", "The connection to the table was lost.") +
            QLatin1Char('\n') +
            QCoreApplication::translate(
                "NetworkGame",
                "The game is kept here: the computer plays the seats of the other computers, "
                "and you can play on."));
    };
    tableLook_.setInterval(kLookMs);
    connect(&tableLook_, &QTimer::timeout, this, [this] { LookAtTable(); });
    // A newly started roll timer replaces any parked roll, so the flag is cleared before the
    // session hears of it.
    pacer_.onStarted = [this](TimerId id) {
        if (id == TimerId::Roll) {
            rollWaiting_ = false;
            if (AtTable()) {
                network_->session()->RollStarted();
            }
        }
    };
    return play;
}

void CTarkoDlg::ShowNetworkGame() {
    NetworkPlay& play = network();
    NetworkDialog dialog(play, game_.NewGameOptions(), this);
    // exec() runs its own event loop, so onChanged can reach the dialog meanwhile; the pointer is
    // cleared before the dialog goes out of scope.
    networkDialog_ = &dialog;
    dialog.exec();
    networkDialog_ = nullptr;
}

void CTarkoDlg::TableBegun() {
    die_.Use(tableFaces_);
    // Whatever this window had under way gives way to the table's game.
    pacer_.StopTimer(TimerId::Roll);
    pacer_.StopTimer(TimerId::Turn);
    rollWaiting_ = false;
    tableWon_ = false;
    game_.RoutePersonInputs([this](const Input& input) { network_->Give(input); });
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Seats are made once and used again by later table games; tableSeats_ owns them.
        auto& controller = tableSeats_[static_cast<std::size_t>(seat)];
        if (!controller) {
            controller = std::make_unique<TableSeat>(seat, *network_, *this, wording_);
        }
        game_.SetController(seat, *controller);
    }
    tableWording_.turn = [this](const Words& words) -> std::optional<std::string> {
        // The words may name someone other than the player on turn. With seat 0 on turn and the
        // name of seat 2, the search gives 2. If two other seats share the name, the later one
        // wins; a name found nowhere leaves the current seat.
        int seat = game_.state().currentSeat;
        if (game_.state().settings.playerName[seat] != words.name) {
            for (int each = 0; each < kSeatCount; ++each) {
                if (game_.state().settings.playerName[each] == words.name) {
                    seat = each;
                }
            }
        }
        if (network_->PlaysHere(seat)) {
            return QCoreApplication::translate("NetworkGame", "%1's turn, at this computer.")
                .arg(ShownName(QString::fromStdString(words.name)))
                .toStdString();
        }
        if (network_->PlaysElsewhere(seat)) {
            return QCoreApplication::translate("NetworkGame", "%1's turn, at another computer.")
                .arg(QString::fromStdString(words.name))
                .toStdString();
        }
        return std::nullopt;  // a computer seat: the game's own words
    };
    showingWaiting_ = false;
    tableLook_.start();
}

void CTarkoDlg::TableEnded(const std::optional<SavedGame>& kept) {
    tableLook_.stop();
    die_.Use(pacer_.die());
    game_.RoutePersonInputs({});
    tableWording_.turn = {};
    rollWaiting_ = false;
    tableWon_ = false;
    showingWaiting_ = false;
    // Resumed last, when the window's own die, inputs and wording are back in place.
    if (kept) {
        game_.ResumeGame(*kept);
    }
}

void CTarkoDlg::Tick(int id) {
    if (id == static_cast<int>(TimerId::Roll) && AtTable() && !network_->session()->FaceReady()) {
        rollWaiting_ = true;  // the face comes with the die round; nothing spins meanwhile
        if (!tableLook_.isActive()) {
            tableLook_.start();  // the host lets go of a machine that keeps the round waiting
        }
        return;
    }
    game_.OnTimer(id);
    // Asked again, since the timer's work can end the table game.
    if (AtTable()) {
        network_->PlayHeld();
    }
}

void CTarkoDlg::RollWhenFaceReady() {
    if (!rollWaiting_) {
        return;
    }
    // Put off to the event loop, so the roll does not run inside the callback that reported the
    // advance. Everything is checked again by then, and if several calls are queued, the first
    // clears the flag and the rest do nothing.
    QTimer::singleShot(0, this, [this] {
        if (rollWaiting_ && AtTable() && network_->session()->FaceReady()) {
            rollWaiting_ = false;
            game_.OnTimer(static_cast<int>(TimerId::Roll));
            if (AtTable()) {
                network_->PlayHeld();
            }
        }
    });
}

void CTarkoDlg::LookAtTable() {
    if (!AtTable()) {
        return;
    }
    network_->Look();
    if (const std::optional<QString> waiting = network_->WaitingText()) {
        showingWaiting_ = true;
        game_.SayOnStatusLine(waiting->toStdString());
    } else if (showingWaiting_) {
        showingWaiting_ = false;
        game_.Reword();
    }
    RollWhenFaceReady();
    // A roll queued just above has not run yet, so rollWaiting_ still counts here.
    if (AtTable() && !network_->Watchful(rollWaiting_ || !network_->session()->FaceReady())) {
        tableLook_.stop();  // nobody away and no round waiting: the table idles
    }
}

void CTarkoDlg::SayAside(const QString& text) {
    // Not modal, so play goes on behind it; the box deletes itself when closed.
    auto* box = new QMessageBox(QMessageBox::Information, QCoreApplication::applicationName(), text,
                                QMessageBox::Ok, this);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->show();
}

// Returns true only after telling the player; away from a table it is silent and the caller may go
// on.
bool CTarkoDlg::RefusedAtTable() {
    if (!AtTable()) {
        return false;
    }
    ShowBox(QCoreApplication::translate("NetworkGame",
                                        "Only the host can start a new game or change the options "
                                        "during a network game.")
                .toStdString(),
            MessageIcon::Warning, QMessageBox::Ok);
    return true;
}

void CTarkoDlg::NewTableGame() {
    if (network_->role() != NetworkPlay::Role::Host) {
        RefusedAtTable();
        return;
    }
    if (game_.state().gameInProgress == 1 &&
        !AskYesNo(wording_.Say({Phrase::QuitQuestion, {}, {}}), MessageIcon::Warning)) {
        return;
    }
    // The table may have closed while the question was open.
    if (AtTable()) {
        // The table's seats as they are played now, with the colours the host may have changed.
        Options options = game_.NewGameOptions();
        options.colours = game_.CurrentOptions().colours;
        network_->session()->Give(net::kNoSeat, AsSent(NewGameInput{options}));
    }
}

// A win away from a table leaves the flag false.
void CTarkoDlg::Won(int /*seat*/) {
    tableWon_ = AtTable();
}

}  // namespace tarko
