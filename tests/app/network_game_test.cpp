// Two windows of one process at a table on 127.0.0.1: the Network Game box opens and joins it,
// the game is played in lockstep with the keys, and a guest keeps the game when the host leaves.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTcpServer>
#include <functional>
#include <map>

#include "app/network_dialog.h"
#include "app/options_dialog.h"
#include "app_fixture.h"
#include "net/join_code.h"
#include "net/table.h"

namespace tarko {
namespace {

using testing::SettingsFile;
using testing::WhenModal;

// Quick pace, two players: seats 1 and 3 (0 and 2), both persons.
constexpr const char* kTwoPersons = "[tarko]\nnump=2\npace=1\nhum0=1\nhum2=1\nsound=0\n";
constexpr int kWaitMs = 10000;  // the most any one step of the table is waited for

/// A free port on 127.0.0.1 for a table.
quint16 FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

/// A window over its own settings and record of games, shown, with tables kept to 127.0.0.1.
struct Machine {
    explicit Machine(const char* settings) : file(settings), store(file.Reopen()) {
        window = std::make_unique<CTarkoDlg>(*store, QString(), record.filePath("games.sqlite"));
        window->network().KeepToThisComputer();
        window->show();
    }
    ~Machine() { window.reset(); }
    NetworkPlay& play() { return window->network(); }
    const GameState& state() { return window->game().state(); }
    /// The seats of the games recorded here, "seat:kind" each, in order.
    QString RecordedSeats() {
        QString seats;
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            db.setDatabaseName(record.filePath("games.sqlite"));
            if (db.open()) {
                QSqlQuery query(db);
                if (query.exec("SELECT group_concat(seat || ':' || kind, ' ') FROM "
                               "(SELECT seat, kind FROM seats ORDER BY game_id, seat)") &&
                    query.next()) {
                    seats = query.value(0).toString();
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
        return seats;
    }
    QTemporaryDir record;
    SettingsFile file;
    std::unique_ptr<QtSettingsStore> store;
    std::unique_ptr<CTarkoDlg> window;
};

/// The texts of the message boxes shown (modal or not), each closed once read.
class Boxes {
public:
    Boxes() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
        timer_.start();
    }
    QStringList texts;

private:
    void Look() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box != nullptr && box->isVisible()) {
                texts << box->text();
                // A question is answered No: the center hole is passed by.
                QAbstractButton* button = box->button(QMessageBox::No);
                (button != nullptr ? button : box->button(QMessageBox::Ok))->click();
            }
        }
    }
    QTimer timer_;
};

net::Seats TwoSeats() {
    net::Seats seats;
    seats.playerCount = 2;
    seats.seats[0] = {net::kHost, false, "Ann", 1};
    seats.seats[2] = {net::kNoMachine, true, "Tavin", 1};
    return seats;
}

/// The host opens a two-player table, the guest takes its seat 3 and the host starts.
void Seat(Machine& host, Machine& guest, quint16 port) {
    QString error;
    ASSERT_TRUE(host.play().Open(TwoSeats(), port, error)) << error.toStdString();
    guest.play().Join(QStringLiteral("127.0.0.1"), port, host.play().code().toStdString(), "bee",
                      {"Bea"});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return guest.play().joining() == NetworkPlay::Joining::Seated; }, kWaitMs));
    host.play().Start(host.window->game().NewGameOptions());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return guest.play().playing() && guest.state().gameInProgress == 1; }, kWaitMs));
}

std::string DigestOf(Machine& machine) {
    const std::optional<SavedGame> game = machine.window->game().CaptureGame();
    return game ? net::ToHex(net::StateDigest(*game)) : std::string();
}

/// Plays `turns` turn boundaries with Roll Die and the keys of whichever window's person is to
/// play: once each turn, as a person waits to see the roll or the move before going on; Roll Die
/// is clicked `rollClicks` times at once.
void PlayTurns(Machine& host, Machine& guest, std::int64_t turns, int rollClicks = 1) {
    std::map<Machine*, std::int64_t> doneAt;
    const auto playOn = [&] {
        for (Machine* machine : {&host, &guest}) {
            if (!host.play().playing() || !guest.play().playing()) {
                return true;  // the table ended: said below
            }
            const GameState& state = machine->state();
            const std::int64_t turn = machine->play().session()->tally().turns;
            if (!machine->play().PlaysHere(state.currentSeat) || doneAt[machine] == turn) {
                continue;
            }
            if (state.rollDieEnabled == 1) {
                doneAt[machine] = turn;
                for (int click = 0; click < rollClicks; ++click) {
                    machine->window->Command(kRollDieId);
                }
            } else if (state.awaitingPick == 1) {
                doneAt[machine] = turn;
                // The other window's keys offer none of this seat's marbles.
                Machine& other = machine == &host ? guest : host;
                if (!other.play().PlaysHere(other.state().currentSeat)) {
                    const int offered = other.state().pickHighlight;
                    QTest::keyClick(other.window.get(), Qt::Key_Right);
                    EXPECT_EQ(other.state().pickHighlight, offered);
                }
                QTest::keyClick(machine->window.get(), Qt::Key_Right);   // offers a marble
                QTest::keyClick(machine->window.get(), Qt::Key_Return);  // moves it
            }
        }
        return host.play().session()->tally().turns >= turns;
    };
    ASSERT_TRUE(QTest::qWaitFor(playOn, kWaitMs * 6));
    ASSERT_TRUE(host.play().playing() && guest.play().playing()) << "the table ended";
    // The guest reaches the same boundary, then both show the same game.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return guest.play().session()->tally().turns >= host.play().session()->tally().turns;
        },
        kWaitMs));
}

/// Both windows show the same game, and neither was ever out of step.
void ExpectInStep(Machine& host, Machine& guest) {
    EXPECT_EQ(DigestOf(host), DigestOf(guest));
    EXPECT_EQ(host.play().session()->tally().mismatches, 0);
    EXPECT_EQ(guest.play().session()->tally().mismatches, 0);
}

TEST(NetworkGameTest, TheBoxesOpenAndJoinATableAndAWrongCodeIsRefused) {
    Machine host(kTwoPersons);
    Machine guest(kTwoPersons);
    const quint16 port = FreePort();
    QString code;
    QString atTable;
    QString refused;
    QString seated;
    auto hostBox = WhenModal([&](QWidget* widget) {
        auto* box = dynamic_cast<NetworkDialog*>(widget);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Network Game");
        box->hostPort()->setValue(port);
        box->openButton()->click();
        code = box->codeLabel()->text();
        auto guestBox = testing::WhenShown(
            [box] {
                QWidget* modal = QApplication::activeModalWidget();
                return modal != box ? modal : nullptr;
            },
            [&](QWidget* other) {
                auto* join = dynamic_cast<NetworkDialog*>(other);
                ASSERT_NE(join, nullptr);
                join->tabs()->setCurrentIndex(1);
                join->address()->setText(QStringLiteral("127.0.0.1"));
                join->machineName()->setText(QStringLiteral("bee"));
                join->takenName(0)->setText(QStringLiteral("Bea"));
                join->joinPort()->setValue(port);
                // A well-formed code that is not the table's.
                const std::string right = host.play().code().toStdString();
                join->joinCode()->setText(right == "AAAAAA" ? "BBBBBB" : "AAAAAA");
                join->joinButton()->click();
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] { return guest.play().joining() == NetworkPlay::Joining::Failed; },
                    kWaitMs));
                refused = join->joinState()->text();
                join->joinCode()->setText(host.play().code().toLower());
                join->joinButton()->click();
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] { return guest.play().joining() == NetworkPlay::Joining::Seated; },
                    kWaitMs));
                seated = join->joinState()->text();
                EXPECT_TRUE(QTest::qWaitFor([&] { return box->atTable()->count() == 2; }, kWaitMs));
                atTable = box->atTable()->item(1)->text();
                join->reject();
            });
        guest.window->Command(kNetworkCommand);
        box->reject();
    });
    host.window->Command(kNetworkCommand);
    EXPECT_TRUE(code.startsWith("Join code: ")) << code.toStdString();
    EXPECT_EQ(refused, "Could not connect to 127.0.0.1: The join code is not right.");
    EXPECT_EQ(seated, "At the table. Waiting for the host to start the game.");
    EXPECT_EQ(atTable, "bee plays Bea") << atTable.toStdString();
    EXPECT_FALSE(guest.window->networkDialog());
}

// What the box held comes back in the next box over the same window, the join code too; nothing
// of it reaches the settings file; another window's box begins afresh. The Open tab shows this
// computer's addresses that others can reach.
TEST(NetworkGameTest, TheBoxRemembersItsFieldsForTheSessionAndShowsThisComputersAddresses) {
    Machine here(kTwoPersons);
    Machine other(kTwoPersons);
    const auto fill = WhenModal([](QWidget* widget) {
        auto* box = dynamic_cast<NetworkDialog*>(widget);
        ASSERT_NE(box, nullptr);
        box->players()->setValue(3);
        box->seatName(0)->setText(QStringLiteral("Hostess"));
        box->seatPlayer(1)->setCurrentIndex(NetworkDialog::Computer);
        box->hostPort()->setValue(40001);
        box->address()->setText(QStringLiteral("192.0.2.7"));
        box->joinPort()->setValue(40000);
        box->joinCode()->setText(QStringLiteral("QX7K2M"));
        box->machineName()->setText(QStringLiteral("bee"));
        box->seatsToTake()->setValue(2);
        box->takenName(0)->setText(QStringLiteral("Bea"));
        box->takenName(1)->setText(QStringLiteral("Bo"));
        box->reject();
    });
    here.window->Command(kNetworkCommand);

    struct Seen {
        int players = 0, seatPlayer = -1, hostPort = 0, joinPort = 0, seats = 0;
        QString name, address, code, machine, taken0, taken1, addresses;
    };
    const auto look = [](CTarkoDlg& window) {
        Seen seen;
        const auto read = WhenModal([&seen](QWidget* widget) {
            auto* box = dynamic_cast<NetworkDialog*>(widget);
            ASSERT_NE(box, nullptr);
            seen.players = box->players()->value();
            seen.seatPlayer = box->seatPlayer(1)->currentIndex();
            seen.hostPort = box->hostPort()->value();
            seen.joinPort = box->joinPort()->value();
            seen.seats = box->seatsToTake()->value();
            seen.name = box->seatName(0)->text();
            seen.address = box->address()->text();
            seen.code = box->joinCode()->text();
            seen.machine = box->machineName()->text();
            seen.taken0 = box->takenName(0)->text();
            seen.taken1 = box->takenName(1)->text();
            seen.addresses = box->addressesLabel()->text();
            box->reject();
        });
        window.Command(kNetworkCommand);
        return seen;
    };
    const Seen again = look(*here.window);
    EXPECT_EQ(again.players, 3);
    EXPECT_EQ(again.name, "Hostess");
    EXPECT_EQ(again.seatPlayer, NetworkDialog::Computer);
    EXPECT_EQ(again.hostPort, 40001);
    EXPECT_EQ(again.address, "192.0.2.7");
    EXPECT_EQ(again.joinPort, 40000);
    EXPECT_EQ(again.code, "QX7K2M");
    EXPECT_EQ(again.machine, "bee");
    EXPECT_EQ(again.seats, 2);
    EXPECT_EQ(again.taken0, "Bea");
    EXPECT_EQ(again.taken1, "Bo");

    QFile settings(here.file.path());
    if (settings.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(settings.readAll().contains("QX7K2M")) << "the join code reached the disk";
    }

    const Seen fresh = look(*other.window);
    EXPECT_EQ(fresh.code, "");
    EXPECT_EQ(fresh.address, "");
    EXPECT_EQ(fresh.players, 2);

    // The addresses: every one shown can be reached from another computer, and every IPv4
    // address of this computer that can is shown.
    const QStringList reachable = ReachableAddresses();
    for (const QString& address : reachable) {
        const QHostAddress parsed(address);
        EXPECT_FALSE(parsed.isLoopback() || parsed.isLinkLocal()) << address.toStdString();
        EXPECT_TRUE(again.addresses.contains(address)) << again.addresses.toStdString();
    }
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback() &&
            !address.isLinkLocal()) {
            EXPECT_TRUE(reachable.contains(address.toString())) << address.toString().toStdString();
        }
    }
    EXPECT_FALSE(again.addresses.contains(QStringLiteral("127.0.0.1")));
    EXPECT_TRUE(again.addresses.startsWith(reachable.isEmpty() ? "This computer has no address"
                                                               : "This computer's addresses: "))
        << again.addresses.toStdString();
}

TEST(NetworkGameTest, TwoWindowsPlayInLockstepAndOnlyTheHostBeginsAGame) {
    Boxes boxes;
    Machine host(kTwoPersons);
    Machine guest(kTwoPersons);
    Seat(host, guest, FreePort());
    // Every seat as the host ordered it, the guest's seat 3 included.
    for (Machine* machine : {&host, &guest}) {
        EXPECT_EQ(machine->state().settings.playerName[0], "Ann");
        EXPECT_EQ(machine->state().settings.playerName[2], "Bea");
        EXPECT_EQ(machine->state().settings.isHuman[2], 1);
    }
    EXPECT_EQ(host.state().statusText, "Ann's turn, at this computer.");
    EXPECT_EQ(guest.state().statusText, "Ann's turn, at another computer.");
    // The guest's keys do nothing for the host's seat.
    guest.window->Command(kRollDieId);
    QApplication::processEvents();
    EXPECT_EQ(host.state().rollDieEnabled, 1);

    // A double click on Roll Die rolls once on both machines, with nothing refused.
    ASSERT_NO_FATAL_FAILURE(PlayTurns(host, guest, 8, 2));
    ExpectInStep(host, guest);
    EXPECT_EQ(host.play().session()->tally().refusalsSent, 0);
    EXPECT_TRUE(boxes.texts.filter(QStringLiteral("Refused")).isEmpty())
        << boxes.texts.join('|').toStdString();

    const std::string before = DigestOf(guest);
    boxes.texts.clear();
    guest.window->Command(kNewGameId);
    guest.window->Command(kOptionsId);
    EXPECT_EQ(boxes.texts,
              QStringList(2,
                          "Only the host can start a new game or change the options during a "
                          "network game."));
    EXPECT_EQ(DigestOf(guest), before);
}

// The host's options at a table: the seats' names reach every machine in the game under way,
// the number of players and who plays each seat stay the table's, the board style is the host's
// own look, and each machine's stored options keep their own seats.
TEST(NetworkGameTest, TheHostsOptionsRenameASeatEverywhereAndChangeItsOwnLooksOnly) {
    Boxes boxes;
    Machine host(kTwoPersons);
    Machine guest(kTwoPersons);
    Seat(host, guest, FreePort());
    ASSERT_NO_FATAL_FAILURE(PlayTurns(host, guest, 2));
    bool seatsKept = false;
    auto options = WhenModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<CSetDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        seatsKept = !dialog->control(kFourPlayersId)->isEnabled() &&
                    !dialog->control(kFirstHumanId + 5)->isEnabled();
        static_cast<QLineEdit*>(dialog->control(kFirstNameEditId))->setText("Anna");
        static_cast<QAbstractButton*>(dialog->control(kBlueBoardId))->click();
        static_cast<QAbstractButton*>(dialog->control(kOkId))->click();
    });
    host.window->Command(kOptionsId);
    EXPECT_TRUE(seatsKept);
    // Taken where the game waits for a person, or else at a roll no machine has begun.
    ASSERT_NO_FATAL_FAILURE(PlayTurns(host, guest, 6));
    ExpectInStep(host, guest);
    for (Machine* machine : {&host, &guest}) {
        EXPECT_EQ(machine->state().settings.playerName[0], "Anna");
        EXPECT_EQ(machine->state().settings.playerCount, 2);
        EXPECT_EQ(machine->state().settings.isHuman[2], 1);
    }
    EXPECT_EQ(host.state().settings.boardStyle, 2);
    EXPECT_EQ(guest.state().settings.boardStyle, 0);
    EXPECT_EQ(host.file.Reopen()->GetProfileInt(kSettingsSection, "board", -1), 2);
    EXPECT_EQ(host.file.Reopen()->GetProfileString(kSettingsSection, "name1", "?"), "Player");
    EXPECT_EQ(guest.file.Reopen()->GetProfileString(kSettingsSection, "name1", "?"), "?");
}

TEST(NetworkGameTest, TheGuestKeepsTheGameWhenTheHostLeaves) {
    Boxes boxes;
    Machine host(kTwoPersons);
    Machine guest(kTwoPersons);
    Seat(host, guest, FreePort());
    ASSERT_NO_FATAL_FAILURE(PlayTurns(host, guest, 3));
    host.play().Close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !guest.play().playing(); }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, kWaitMs));
    EXPECT_TRUE(boxes.texts.front().startsWith("The connection to the table was lost."));
    // The game goes on here: the host's seat is the computer's now, the guest's still a person's.
    EXPECT_EQ(guest.state().gameInProgress, 1);
    EXPECT_EQ(guest.state().settings.isHuman[0], 0);
    EXPECT_EQ(guest.state().settings.isHuman[2], 1);
    EXPECT_EQ(guest.state().settings.playerName[2], "Bea");
}

TEST(NetworkGameTest, TheHostSaysWhomItWaitsForWhenAGuestHasGone) {
    Boxes boxes;
    Machine host(kTwoPersons);
    auto guest = std::make_unique<Machine>(kTwoPersons);
    Seat(host, *guest, FreePort());
    ASSERT_NO_FATAL_FAILURE(PlayTurns(host, *guest, 2));
    guest.reset();  // its connection ends with it
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return host.state().statusText.starts_with("Waiting for bee... "); }, kWaitMs));
    EXPECT_TRUE(host.state().statusText.ends_with(" s"));
    EXPECT_TRUE(host.play().playing());
}

// A guest that stays away past its grace: the computer plays its seat on both windows; back, it
// plays it again, and the abandoned game's record names the other machine's seat as remote.
TEST(NetworkGameTest, TheComputerPlaysForAGuestAwayAndHandsItsSeatBack) {
    Boxes boxes;
    Machine host(kTwoPersons);
    Machine guest(kTwoPersons);
    const quint16 port = FreePort();
    Seat(host, guest, port);
    host.play().session()->SetGrace(1000);
    ASSERT_NO_FATAL_FAILURE(PlayTurns(host, guest, 2));
    // The table's news as the host's status line shows it.
    QStringList shown;
    host.play().onStatus = [&, say = host.play().onStatus](const QString& text) {
        say(text);
        shown << QString::fromStdString(host.state().statusText);
    };
    // The host's person plays on while the guest's seat goes its way.
    const auto playHostUntil = [&host](const std::function<bool()>& done) {
        return QTest::qWaitFor(
            [&] {
                if (host.state().rollDieEnabled == 1) {
                    host.window->Command(kRollDieId);
                } else if (host.state().awaitingPick == 1) {
                    QTest::keyClick(host.window.get(), Qt::Key_Right);
                    QTest::keyClick(host.window.get(), Qt::Key_Return);
                }
                return done();
            },
            kWaitMs * 3);
    };
    guest.play().Leave();
    ASSERT_TRUE(playHostUntil([&] {
        return shown.contains("The computer plays for bee now.") &&
               host.state().settings.isHuman[2] == 0;
    })) << shown.join('|').toStdString();
    EXPECT_TRUE(host.play().session()->HandedOver(1));

    guest.play().Join(QStringLiteral("127.0.0.1"), port, host.play().code().toStdString(), "bee",
                      {"Bea"});
    ASSERT_TRUE(playHostUntil([&] {
        return shown.contains("bee plays again.") && host.state().settings.isHuman[2] == 1 &&
               guest.play().playing() && DigestOf(guest) == DigestOf(host);
    })) << shown.join('|').toStdString()
        << "; the guest: " << guest.state().statusText;
    EXPECT_EQ(guest.state().settings.isHuman[2], 1);
    EXPECT_FALSE(host.play().session()->HandedOver(1));

    // A new game ends the one under way: each window records its own person and the other's.
    host.play().session()->Give(net::kNoSeat,
                                AsSent(NewGameInput{host.window->game().NewGameOptions()}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.RecordedSeats().isEmpty(); }, kWaitMs));
    EXPECT_EQ(host.RecordedSeats(), "0:0 2:2");
}

// A guest's window closed and started again has not the return token the host gave the window
// that left: saying the same computer and seat names does not make it that guest. It is told the
// table is full, without taking the seat or a board that never moves; the host goes on counting
// the grace down, and the computer takes the seat at its end.
TEST(NetworkGameTest, AWindowStartedAgainIsNotTakenForTheGuestByItsName) {
    Boxes boxes;
    Machine host(kTwoPersons);
    auto guest = std::make_unique<Machine>(kTwoPersons);
    const quint16 port = FreePort();
    Seat(host, *guest, port);
    host.play().session()->SetGrace(1000);
    ASSERT_NO_FATAL_FAILURE(PlayTurns(host, *guest, 2));
    guest.reset();  // Exit: its connection ends with it
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.play().session()->Gone().empty(); }, kWaitMs));

    Machine again(kTwoPersons);
    again.play().Join(QStringLiteral("127.0.0.1"), port, host.play().code().toStdString(), "bee",
                      {"Bea"});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return again.play().joining() == NetworkPlay::Joining::Failed; }, kWaitMs));
    EXPECT_FALSE(again.play().playing());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (host.state().rollDieEnabled == 1) {
                host.window->Command(kRollDieId);
            } else if (host.state().awaitingPick == 1) {
                QTest::keyClick(host.window.get(), Qt::Key_Right);
                QTest::keyClick(host.window.get(), Qt::Key_Return);
            }
            return host.play().session()->HandedOver(1) && host.state().settings.isHuman[2] == 0;
        },
        kWaitMs * 3))
        << host.state().statusText;
}

TEST(NetworkGameTest, ASpectatorJoiningAfterTheStartSeesTheSameBoard) {
    Boxes boxes;
    Machine host(kTwoPersons);
    Machine guest(kTwoPersons);
    Machine watcher(kTwoPersons);
    const quint16 port = FreePort();
    Seat(host, guest, port);
    ASSERT_NO_FATAL_FAILURE(PlayTurns(host, guest, 2));
    watcher.play().Join(QStringLiteral("127.0.0.1"), port, host.play().code().toStdString(), "owl",
                        {});
    ASSERT_NO_FATAL_FAILURE(PlayTurns(host, guest, 4));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return watcher.play().playing() && DigestOf(watcher) == DigestOf(host); }, kWaitMs));
    EXPECT_EQ(watcher.state().settings.playerName[2], "Bea");
}

}  // namespace
}  // namespace tarko
