// The Network Game box: open a table here for players on other computers, or join one. It shows
// and drives the window's NetworkPlay; the game itself begins in the window.
#pragma once

#include <QDialog>
#include <QStringList>
#include <array>
#include <memory>

#include "app/network_play.h"
#include "game/settings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace tarko::net {
class TableFinder;
}

namespace tarko {

/// This computer's addresses that others can reach, as they are typed: IPv4 first, then IPv6;
/// neither loopback nor link-local ones.
QStringList ReachableAddresses();

class NetworkDialog : public QDialog {
public:
    /// Over `parent`, showing `play`; the seats' names and skills begin as `current` has them.
    NetworkDialog(NetworkPlay& play, const Options& current, QWidget* parent);
    ~NetworkDialog() override;

    /// Shows the table as `play` has it now; closes the box once the game has begun.
    void Refresh();

    // The controls, for the tests and the screen reader's tests.
    QTabWidget* tabs() const { return tabs_; }
    QSpinBox* players() const { return players_; }
    QLineEdit* seatName(int seat) const { return seatNames_[static_cast<std::size_t>(seat)]; }
    QComboBox* seatPlayer(int seat) const { return seatPlayers_[static_cast<std::size_t>(seat)]; }
    QSpinBox* hostPort() const { return hostPort_; }
    QPushButton* openButton() const { return open_; }
    QPushButton* startButton() const { return start_; }
    QLabel* codeLabel() const { return code_; }
    QListWidget* atTable() const { return atTable_; }
    QListWidget* found() const { return found_; }
    QLineEdit* address() const { return address_; }
    QSpinBox* joinPort() const { return joinPort_; }
    QLineEdit* joinCode() const { return joinCode_; }
    QLineEdit* machineName() const { return machineName_; }
    QSpinBox* seatsToTake() const { return seatsToTake_; }
    QLineEdit* takenName(int i) const { return takenNames_[static_cast<std::size_t>(i)]; }
    QCheckBox* watchOnly() const { return watchOnly_; }
    QPushButton* joinButton() const { return join_; }
    QLabel* joinState() const { return joinState_; }
    QLabel* addressesLabel() const { return addresses_; }

    /// Who plays a seat, in the order of the seat's box.
    enum Who { PersonHere = 0, OtherMachine = 1, Computer = 2 };

    /// Remembers the fields of both tabs for the next box over the same window, in memory only.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* MakeOpenTab(const Options& current);
    QWidget* MakeJoinTab();
    void OpenOrClose();
    void JoinOrLeave();
    void ShowFound();
    void UpdateRows();
    void Remember() const;
    void Recall();

    NetworkPlay& play_;
    Options current_;
    bool wasPlaying_ = false;
    QTabWidget* tabs_ = nullptr;
    // Open a table
    QSpinBox* players_ = nullptr;
    std::array<QLabel*, kSeatCount> seatLabels_{};
    std::array<QLineEdit*, kSeatCount> seatNames_{};
    std::array<QComboBox*, kSeatCount> seatPlayers_{};
    std::array<QLabel*, kSeatCount> skillLabels_{};
    std::array<QComboBox*, kSeatCount> skills_{};
    QSpinBox* hostPort_ = nullptr;
    QPushButton* open_ = nullptr;
    QLabel* code_ = nullptr;
    QLabel* tableInfo_ = nullptr;
    QListWidget* atTable_ = nullptr;
    QPushButton* start_ = nullptr;
    QLabel* addresses_ = nullptr;
    // Join a table
    std::unique_ptr<net::TableFinder> finder_;
    QListWidget* found_ = nullptr;
    QLabel* noneFound_ = nullptr;
    QLineEdit* address_ = nullptr;
    QSpinBox* joinPort_ = nullptr;
    QLineEdit* joinCode_ = nullptr;
    QLineEdit* machineName_ = nullptr;
    QSpinBox* seatsToTake_ = nullptr;
    std::array<QLabel*, 3> takenLabels_{};
    std::array<QLineEdit*, 3> takenNames_{};
    QCheckBox* watchOnly_ = nullptr;
    QPushButton* join_ = nullptr;
    QLabel* joinState_ = nullptr;
    QString openError_;
};

}  // namespace tarko
