// The Network Game box.
#include "app/network_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkInterface>
#include <QPushButton>
#include <QSpinBox>
#include <QSysInfo>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/translated_wording.h"
#include "net/discovery.h"
#include "net/join_code.h"
#include "net/messages.h"
#include "rules/board.h"

namespace tarko {
namespace {

// Both port fields start from this number, so a host and a guest who leave the field alone use the
// same port. Recall overwrites it once a box over the same window has been closed.
constexpr int kDefaultPort = 47474;
// A row of the list of found tables carries its address and port as item data under these two
// roles, so picking it fills in the fields without taking its translated text apart.
constexpr int kFoundAddressRole = Qt::UserRole;
constexpr int kFoundPortRole = Qt::UserRole + 1;

/// A label that names `buddy` for the keyboard and the screen reader.
QLabel* LabelFor(const QString& text, QWidget* buddy) {
    // The label has no parent here; the layout it is added to gives it one.
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    // The screen reader gets the words without the shortcut mark and the colon: "Port:" becomes
    // "Port". This overwrites any name the field had, so a caller that wants another name must set
    // it after this call.
    buddy->setAccessibleName(QString(text).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    return label;
}

QLabel* Note(const QString& text = {}) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    // Plain text shows error texts and joining news as they stand, even when they contain
    // something that looks like markup. Because the text can be selected, a join code or an
    // address can be copied by mouse or keyboard.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

// What the boxes over one window last held, for the rest of the program's run. The join code is
// kept here too, in memory only: nothing of it is ever written to disk.
class BoxMemory : public QObject {
public:
    // The class has no Q_OBJECT, so findChild cannot look for it by type. Of() finds it by this
    // object name and casts, which holds only while no other direct child of the window bears the
    // name.
    static constexpr const char* kName = "tarkoNetworkBoxMemory";
    /// The memory of `window`'s boxes, made on first use; null without a window.
    static BoxMemory* Of(QObject* window) {
        if (window == nullptr) {
            return nullptr;
        }
        auto* memory = static_cast<BoxMemory*>(
            window->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly));
        if (memory == nullptr) {
            memory = new BoxMemory;
            memory->setObjectName(QLatin1String(kName));
            // The window owns the memory: it outlives each box, is found again by the next one and
            // is deleted with the window.
            memory->setParent(window);
        }
        return memory;
    }

    // False until a first box has been closed. Recall checks it, since otherwise the zeros and
    // empty strings below would replace the defaults the tabs have just filled in.
    bool kept = false;
    // Open a table
    int players = 0;
    std::array<QString, kSeatCount> seatNames;
    // The choices are kept as positions in their lists, not as words, so they still fit when the
    // language changes between two boxes.
    std::array<int, kSeatCount> seatPlayers{};
    std::array<int, kSeatCount> skills{};
    int hostPort = 0;
    // Join a table
    QString address;
    int joinPort = 0;
    QString joinCode;
    QString machineName;
    int seatsToTake = 1;
    std::array<QString, 3> takenNames;
    bool watchOnly = false;
};

}  // namespace

// The addresses another machine could use, with the IPv4 ones first and the IPv6 ones after them,
// each group in the order the system lists it. Loopback and link-local addresses are left out
// because they mean something only on this machine or on one link. The list can be empty, which
// MakeOpenTab answers with a note of its own.
QStringList ReachableAddresses() {
    QStringList v4;
    QStringList v6;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.isLoopback() || address.isLinkLocal() || address.isNull() ||
            address.isMulticast()) {
            continue;
        }
        if (address.protocol() == QAbstractSocket::IPv4Protocol) {
            v4 << address.toString();
        } else if (address.protocol() == QAbstractSocket::IPv6Protocol) {
            v6 << address.toString();
        }
    }
    return v4 + v6;
}

// The order matters. Both tabs must exist before Recall can fill their fields, and the finder must
// exist before ShowFound reads it. Refresh comes last, so that the state of play_ decides the
// texts and what is enabled, whatever Recall has put back.
NetworkDialog::NetworkDialog(NetworkPlay& play, const Options& current, QWidget* parent)
    : QDialog(parent), play_(play), current_(current) {
    setWindowTitle(QCoreApplication::translate("NetworkDialog", "Network Game"));
    // Refresh closes the box when a game begins, which it sees as a change from this value. Taking
    // it now lets the box stay open when it is opened during a game.
    wasPlaying_ = play_.playing();
    tabs_ = new QTabWidget(this);
    tabs_->addTab(MakeOpenTab(current),
                  QCoreApplication::translate("NetworkDialog", "Open a table"));
    tabs_->addTab(MakeJoinTab(), QCoreApplication::translate("NetworkDialog", "Join a table"));
    auto* close = new QPushButton(QCoreApplication::translate("NetworkDialog", "Close"));
    // A dialog's push buttons are auto-default unless told otherwise, and one with the focus would
    // then take over Enter from the open tab's button.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(close);
    layout->addLayout(row);
    // Enter presses the open tab's own button.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        open_->setDefault(index == 0);
        join_->setDefault(index == 1);
    });
    if (play_.role() == NetworkPlay::Role::Guest) {
        tabs_->setCurrentIndex(1);
    }
    // currentChanged is not sent when the tab stays the same, so the default button is set here
    // once by hand.
    open_->setDefault(tabs_->currentIndex() == 0);
    join_->setDefault(tabs_->currentIndex() == 1);
    finder_ = std::make_unique<net::TableFinder>();
    finder_->onChanged = [this] { ShowFound(); };
    // A play kept to this computer starts no search of the network. ShowFound runs all the same,
    // so the note about an empty list is right from the start.
    if (!play_.thisComputerOnly()) {
        finder_->Start();
    }
    ShowFound();
    Recall();
    Refresh();
}

NetworkDialog::~NetworkDialog() = default;

// QDialog's accept and reject both end here, so the fields are kept whether the box is closed by
// its button, by Escape or by Refresh when a game begins.
void NetworkDialog::done(int result) {
    Remember();
    QDialog::done(result);
}

// Reads all the fields, hidden ones too: a seat that is out of play for the moment comes back with
// its name and choices when the number of players is raised in a later box. Without a parent
// window nothing is kept.
void NetworkDialog::Remember() const {
    BoxMemory* memory = BoxMemory::Of(parent());
    if (memory == nullptr) {
        return;
    }
    memory->kept = true;
    memory->players = players_->value();
    for (std::size_t i = 0; i < kSeatCount; ++i) {
        memory->seatNames[i] = seatNames_[i]->text();
        memory->seatPlayers[i] = seatPlayers_[i]->currentIndex();
        memory->skills[i] = skills_[i]->currentIndex();
    }
    memory->hostPort = hostPort_->value();
    memory->address = address_->text();
    memory->joinPort = joinPort_->value();
    memory->joinCode = joinCode_->text();
    memory->machineName = machineName_->text();
    memory->seatsToTake = seatsToTake_->value();
    for (std::size_t i = 0; i < takenNames_.size(); ++i) {
        memory->takenNames[i] = takenNames_[i]->text();
    }
    memory->watchOnly = watchOnly_->isChecked();
}

void NetworkDialog::Recall() {
    const BoxMemory* memory = BoxMemory::Of(parent());
    if (memory == nullptr || !memory->kept) {
        return;
    }
    // A table open or joined here shows what it was opened or joined with, which is what was
    // kept; otherwise the fields come back as they were left.
    players_->setValue(memory->players);
    for (std::size_t i = 0; i < kSeatCount; ++i) {
        seatNames_[i]->setText(memory->seatNames[i]);
        seatPlayers_[i]->setCurrentIndex(memory->seatPlayers[i]);
        skills_[i]->setCurrentIndex(memory->skills[i]);
    }
    hostPort_->setValue(memory->hostPort);
    address_->setText(memory->address);
    joinPort_->setValue(memory->joinPort);
    joinCode_->setText(memory->joinCode);
    machineName_->setText(memory->machineName);
    seatsToTake_->setValue(memory->seatsToTake);
    for (std::size_t i = 0; i < takenNames_.size(); ++i) {
        takenNames_[i]->setText(memory->takenNames[i]);
    }
    watchOnly_->setChecked(memory->watchOnly);
    // The setters above signal only when a value really changes; this call settles the rows
    // whichever of them did.
    UpdateRows();
}

QWidget* NetworkDialog::MakeOpenTab(const Options& current) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Note(QCoreApplication::translate(
        "NetworkDialog",
        "Choose who plays each seat, open the table, and give the others its join code.")));
    auto* grid = new QGridLayout;
    players_ = new QSpinBox;
    players_->setRange(2, 4);
    players_->setValue(current.settings.playerCount);
    grid->addWidget(LabelFor(QCoreApplication::translate("NetworkDialog", "Players:"), players_), 0,
                    0);
    grid->addWidget(players_, 0, 1);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const auto i = static_cast<std::size_t>(seat);
        auto* name =
            new QLineEdit(ShownName(QString::fromStdString(current.settings.playerName[i])));
        name->setMaxLength(static_cast<int>(kMaxNameLength));
        auto* who = new QComboBox;
        // The order must match the values PersonHere, OtherMachine and Computer, which are used as
        // positions in this list here, in UpdateRows and in OpenOrClose.
        who->addItems({QCoreApplication::translate("NetworkDialog", "A person here"),
                       QCoreApplication::translate("NetworkDialog", "Another machine"),
                       QCoreApplication::translate("NetworkDialog", "The computer")});
        who->setCurrentIndex(seat == 0 ? PersonHere : OtherMachine);
        auto* skill = new QComboBox;
        // The position is the skill number itself: Easy is 0, Classic 1, Strong 2 and Expert 3. It
        // comes from the settings as a position and goes to the table as one, so the order must
        // not change. The words are looked up under CSetDlg, and so share that context's
        // translations.
        skill->addItems({QCoreApplication::translate("CSetDlg", "Easy", "computer skill"),
                         QCoreApplication::translate("CSetDlg", "Classic", "computer skill"),
                         QCoreApplication::translate("CSetDlg", "Strong", "computer skill"),
                         QCoreApplication::translate("CSetDlg", "Expert", "computer skill")});
        skill->setCurrentIndex(current.settings.skill[i]);
        const QString seatText =
            QCoreApplication::translate("NetworkDialog", "Seat %1:").arg(seat + 1);
        seatLabels_[i] = LabelFor(seatText, name);
        // LabelFor has named only the name field, so the other two are named here. For the second
        // seat, "Seat 2:" gives "Seat 2" for the choice of player, and the skill, which the line
        // above named "Skill", becomes "Seat 2 Skill".
        who->setAccessibleName(QString(seatText).remove(QLatin1Char(':')));
        skillLabels_[i] = LabelFor(QCoreApplication::translate("NetworkDialog", "Skill:"), skill);
        skill->setAccessibleName(QString(seatText).remove(QLatin1Char(':')) + QLatin1Char(' ') +
                                 skill->accessibleName());
        seatNames_[i] = name;
        seatPlayers_[i] = who;
        skills_[i] = skill;
        grid->addWidget(seatLabels_[i], seat + 1, 0);
        grid->addWidget(name, seat + 1, 1);
        grid->addWidget(who, seat + 1, 2);
        grid->addWidget(skillLabels_[i], seat + 1, 3);
        grid->addWidget(skill, seat + 1, 4);
        // Connected only after the starting choice is set. UpdateRows goes through all the seats
        // and the port field, so a signal sent while this loop still runs would reach widgets that
        // are not made yet.
        connect(who, &QComboBox::currentIndexChanged, this, [this] { UpdateRows(); });
    }
    hostPort_ = new QSpinBox;
    hostPort_->setRange(1, 65535);
    hostPort_->setValue(kDefaultPort);
    grid->addWidget(LabelFor(QCoreApplication::translate("NetworkDialog", "Port:"), hostPort_),
                    kSeatCount + 1, 0);
    grid->addWidget(hostPort_, kSeatCount + 1, 1);
    layout->addLayout(grid);
    // The addresses the host reads out to the others.
    const QStringList reachable = ReachableAddresses();
    addresses_ =
        Note(reachable.isEmpty()
                 ? QCoreApplication::translate(
                       "NetworkDialog", "This computer has no address that others can reach.")
                 : QCoreApplication::translate("NetworkDialog", "This computer's addresses: %1")
                       .arg(reachable.join(QStringLiteral(", "))));
    addresses_->setAccessibleName(addresses_->text());
    layout->addWidget(addresses_);
    connect(players_, &QSpinBox::valueChanged, this, [this] { UpdateRows(); });

    open_ = new QPushButton(QCoreApplication::translate("NetworkDialog", "Open Table"));
    connect(open_, &QPushButton::clicked, this, [this] { OpenOrClose(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(open_);
    buttons->addStretch();
    layout->addLayout(buttons);

    code_ = Note();
    QFont large = code_->font();
    large.setPointSizeF(large.pointSizeF() * 1.8);
    large.setBold(true);
    code_->setFont(large);
    layout->addWidget(code_);
    tableInfo_ = Note();
    layout->addWidget(tableInfo_);
    atTable_ = new QListWidget;
    atTable_->setMaximumHeight(fontMetrics().height() * 6);
    layout->addWidget(
        LabelFor(QCoreApplication::translate("NetworkDialog", "At the table:"), atTable_));
    layout->addWidget(atTable_);
    layout->addWidget(Note(QCoreApplication::translate(
        "NetworkDialog", "Seats nobody has taken are played by the computer at Classic skill.")));
    start_ = new QPushButton(QCoreApplication::translate("NetworkDialog", "Start"));
    start_->setAutoDefault(false);
    connect(start_, &QPushButton::clicked, this, [this] {
        // Refresh follows at once: if play_ is playing when Start returns, it closes the box,
        // otherwise it shows the table as it now stands.
        play_.Start(current_);
        Refresh();
    });
    auto* startRow = new QHBoxLayout;
    startRow->addWidget(start_);
    startRow->addStretch();
    layout->addLayout(startRow);
    layout->addStretch();
    // The keys go down each seat's row, then on to the port and the buttons.
    QWidget* previous = players_;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const auto i = static_cast<std::size_t>(seat);
        for (QWidget* next :
             {static_cast<QWidget*>(seatNames_[i]), static_cast<QWidget*>(seatPlayers_[i]),
              static_cast<QWidget*>(skills_[i])}) {
            setTabOrder(previous, next);
            previous = next;
        }
    }
    for (QWidget* next : {static_cast<QWidget*>(hostPort_), static_cast<QWidget*>(open_),
                          static_cast<QWidget*>(atTable_), static_cast<QWidget*>(start_)}) {
        setTabOrder(previous, next);
        previous = next;
    }
    // Runs before the join tab is made, which is why UpdateRows tests that tab's fields for null.
    UpdateRows();
    return page;
}

QWidget* NetworkDialog::MakeJoinTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    found_ = new QListWidget;
    found_->setMaximumHeight(fontMetrics().height() * 6);
    layout->addWidget(
        LabelFor(QCoreApplication::translate("NetworkDialog", "Tables on this network:"), found_));
    layout->addWidget(found_);
    noneFound_ = Note(QCoreApplication::translate(
        "NetworkDialog",
        "No table found. Tables are found when avahi-daemon runs; you can always type the "
        "address."));
    layout->addWidget(noneFound_);
    // Copies the picked table's address and port into the fields. The join code is not touched:
    // the guest still has to type it.
    const auto take = [this](QListWidgetItem* item) {
        if (item != nullptr) {
            address_->setText(item->data(kFoundAddressRole).toString());
            joinPort_->setValue(item->data(kFoundPortRole).toInt());
        }
    };
    connect(found_, &QListWidget::itemClicked, this, take);
    connect(found_, &QListWidget::itemActivated, this, take);

    auto* grid = new QGridLayout;
    int row = 0;
    // The texts passed in are marked with QT_TRANSLATE_NOOP because the translation tools collect
    // literals only and would not see a text that reaches translate through a variable.
    const auto add = [&](const char* text, QWidget* field) {
        grid->addWidget(LabelFor(QCoreApplication::translate("NetworkDialog", text), field), row,
                        0);
        grid->addWidget(field, row, 1);
        ++row;
    };
    address_ = new QLineEdit;
    add(QT_TRANSLATE_NOOP("NetworkDialog", "Address:"), address_);
    joinPort_ = new QSpinBox;
    joinPort_->setRange(1, 65535);
    joinPort_->setValue(kDefaultPort);
    add(QT_TRANSLATE_NOOP("NetworkDialog", "Port:"), joinPort_);
    joinCode_ = new QLineEdit;
    joinCode_->setMaxLength(static_cast<int>(net::kJoinCodeLength));
    add(QT_TRANSLATE_NOOP("NetworkDialog", "Join code:"), joinCode_);
    machineName_ = new QLineEdit(QSysInfo::machineHostName().left(32));
    add(QT_TRANSLATE_NOOP("NetworkDialog", "This computer's name:"), machineName_);
    seatsToTake_ = new QSpinBox;
    // The upper end must not exceed the number of name rows: JoinOrLeave and UpdateRows use this
    // value to step through the three name fields.
    seatsToTake_->setRange(1, 3);
    add(QT_TRANSLATE_NOOP("NetworkDialog", "Seats to take:"), seatsToTake_);
    for (int i = 0; i < 3; ++i) {
        auto* name = new QLineEdit(
            i == 0 ? QSysInfo::machineHostName().left(static_cast<int>(kMaxNameLength))
                   : QString());
        name->setMaxLength(static_cast<int>(kMaxNameLength));
        takenLabels_[static_cast<std::size_t>(i)] =
            LabelFor(QCoreApplication::translate("NetworkDialog", "Name %1:").arg(i + 1), name);
        takenNames_[static_cast<std::size_t>(i)] = name;
        grid->addWidget(takenLabels_[static_cast<std::size_t>(i)], row, 0);
        grid->addWidget(name, row, 1);
        ++row;
    }
    watchOnly_ =
        new QCheckBox(QCoreApplication::translate("NetworkDialog", "Watch only (take no seat)"));
    grid->addWidget(watchOnly_, row, 1);
    layout->addLayout(grid);
    // Connected once all the fields of the tab exist, since UpdateRows touches every one of them
    // as soon as seatsToTake_ is set.
    connect(seatsToTake_, &QSpinBox::valueChanged, this, [this] { UpdateRows(); });
    connect(watchOnly_, &QCheckBox::toggled, this, [this] { UpdateRows(); });
    join_ = new QPushButton(QCoreApplication::translate("NetworkDialog", "Join"));
    connect(join_, &QPushButton::clicked, this, [this] { JoinOrLeave(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(join_);
    buttons->addStretch();
    layout->addLayout(buttons);
    // No name of its own: a screen reader reads the joining news as it stands.
    joinState_ = Note();
    layout->addWidget(joinState_);
    layout->addStretch();
    return page;
}

// Works out from play_'s role and the current choices which rows are shown and which fields can be
// changed. It changes no values, so what is typed in a hidden row is still there when the row
// returns. The fields of an open table or a joined one are locked, because play_ was given them
// when it began.
void NetworkDialog::UpdateRows() {
    const bool open = play_.role() == NetworkPlay::Role::Host;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const auto i = static_cast<std::size_t>(seat);
        const bool plays = SeatPlays(seat, players_->value());
        const bool computer = seatPlayers_[i]->currentIndex() == Computer;
        seatLabels_[i]->setVisible(plays);
        seatNames_[i]->setVisible(plays);
        seatPlayers_[i]->setVisible(plays);
        skillLabels_[i]->setVisible(plays && computer);
        skills_[i]->setVisible(plays && computer);
        seatNames_[i]->setEnabled(!open);
        seatPlayers_[i]->setEnabled(!open);
        skills_[i]->setEnabled(!open);
    }
    players_->setEnabled(!open);
    hostPort_->setEnabled(!open);
    // The role alone is not enough: a guest whose joining has failed or whose table has closed
    // counts as not joined, so the fields open up for another try. JoinOrLeave and Refresh make
    // the same test, and the three must agree or the button would say one thing and do another.
    const bool joined = play_.role() == NetworkPlay::Role::Guest &&
                        play_.joining() != NetworkPlay::Joining::Failed &&
                        play_.joining() != NetworkPlay::Joining::Closed;
    const bool watch = watchOnly_ != nullptr && watchOnly_->isChecked();
    if (seatsToTake_ != nullptr) {
        for (int i = 0; i < 3; ++i) {
            // With 2 seats to take, the first two name rows show and the third is hidden; watching
            // hides all three.
            const bool shown = !watch && i < seatsToTake_->value();
            takenLabels_[static_cast<std::size_t>(i)]->setVisible(shown);
            takenNames_[static_cast<std::size_t>(i)]->setVisible(shown);
            takenNames_[static_cast<std::size_t>(i)]->setEnabled(!joined);
        }
        seatsToTake_->setEnabled(!watch && !joined);
        for (QWidget* field :
             {static_cast<QWidget*>(address_), static_cast<QWidget*>(joinPort_),
              static_cast<QWidget*>(joinCode_), static_cast<QWidget*>(machineName_),
              static_cast<QWidget*>(watchOnly_)}) {
            field->setEnabled(!joined);
        }
    }
}

// One button with two jobs: for a host it closes the table, otherwise it opens one from the
// fields. Both ways end in Refresh, which words the button anew.
void NetworkDialog::OpenOrClose() {
    if (play_.role() == NetworkPlay::Role::Host) {
        play_.Close();
        Refresh();
        return;
    }
    net::Seats seats;
    seats.playerCount = players_->value();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const auto i = static_cast<std::size_t>(seat);
        net::SeatInfo& info = seats.seats[i];
        const int who = seatPlayers_[i]->currentIndex();
        info.name = KeptName(seatNames_[i]->text(), seat);
        // A person here makes the seat the host's. The other two choices leave it without a
        // machine, and only "Another machine" opens it for a guest, provided the seat is in play
        // at this number of players. The computer's seat takes the chosen skill; the rest get 1,
        // Classic, the skill the note in this tab promises for seats nobody takes.
        info.machine = who == PersonHere ? net::kHost : net::kNoMachine;
        info.open = who == OtherMachine && SeatPlays(seat, seats.playerCount);
        info.skill = who == Computer ? skills_[i]->currentIndex() : 1;
    }
    QString error;
    // The last failure stays in view until the next attempt, since Refresh shows it whenever no
    // table is open here.
    openError_.clear();
    const int port = hostPort_->value();
    // The cast loses nothing: the spin box holds the port between 1 and 65535.
    if (!play_.Open(seats, static_cast<quint16>(port), error)) {
        openError_ = QCoreApplication::translate("NetworkDialog",
                                                 "The table could not be opened on port %1: %2")
                         .arg(port)
                         .arg(error);
    }
    Refresh();
}

void NetworkDialog::JoinOrLeave() {
    if (play_.role() == NetworkPlay::Role::Guest &&
        play_.joining() != NetworkPlay::Joining::Failed &&
        play_.joining() != NetworkPlay::Joining::Closed) {
        play_.Leave();
        Refresh();
        return;
    }
    const std::string code = net::NormalizedCode(joinCode_->text().trimmed().toStdString());
    // An empty result means that what was typed is no join code. The message is written straight
    // into the joining news and stands until the next Refresh replaces it.
    if (code.empty()) {
        joinState_->setText(QCoreApplication::translate(
            "NetworkDialog", "The join code has six letters and digits."));
        joinCode_->setFocus();
        return;
    }
    // Someone who only watches sends an empty list, which asks for no seat. Otherwise there is one
    // entry per seat to take, empty ones included, so its length is the number of seats asked for.
    std::vector<std::string> names;
    if (!watchOnly_->isChecked()) {
        for (int i = 0; i < seatsToTake_->value(); ++i) {
            // A seat whose name is left empty keeps the host's name for it.
            names.push_back(
                CleanName(takenNames_[static_cast<std::size_t>(i)]->text().toStdString(), 1));
        }
    }
    QString machine = machineName_->text().trimmed();
    if (machine.isEmpty()) {
        machine = QSysInfo::machineHostName();
    }
    // What becomes of the attempt is told through play_'s joining state and text, which Refresh
    // reads.
    play_.Join(address_->text().trimmed(), static_cast<quint16>(joinPort_->value()), code,
               machine.toStdString(), names);
    Refresh();
}

// Builds the list afresh whenever the finder reports a change. The selection is lost with the old
// rows, but an address and port already picked stay in their fields.
void NetworkDialog::ShowFound() {
    found_->clear();
    for (const net::FoundTable& table : finder_->tables()) {
        // The translation fills in %n with the number of open seats and picks the plural form for
        // it; the host and the port go in afterwards.
        auto* item = new QListWidgetItem(QCoreApplication::translate("NetworkDialog",
                                                                     "%1, port %2: %n open seat(s)",
                                                                     nullptr, table.openSeats)
                                             .arg(table.host)
                                             .arg(table.port));
        item->setData(kFoundAddressRole, table.address);
        item->setData(kFoundPortRole, table.port);
        found_->addItem(item);
    }
    noneFound_->setVisible(found_->count() == 0);
}

// Brings the whole box in line with play_, and can be called again whenever play_ has changed. It
// reads play_ and changes only the box.
void NetworkDialog::Refresh() {
    if (!wasPlaying_ && play_.playing()) {
        accept();  // the game has begun in the window
        return;
    }
    // Kept up to date so that a box opened during a game closes when the next one begins: once a
    // call finds that the game has ended, the value falls to false, and the next start counts as a
    // change.
    wasPlaying_ = play_.playing();
    const bool host = play_.role() == NetworkPlay::Role::Host;
    open_->setText(host ? QCoreApplication::translate("NetworkDialog", "Close Table")
                        : QCoreApplication::translate("NetworkDialog", "Open Table"));
    code_->setText(
        host ? QCoreApplication::translate("NetworkDialog", "Join code: %1").arg(play_.code())
             : QString());
    // A label's accessible name does not follow its text, so it is set again each time; otherwise
    // a screen reader could go on reading an old code.
    code_->setAccessibleName(code_->text());
    QStringList info;
    if (host) {
        info << QCoreApplication::translate("NetworkDialog",
                                            "The table is open on port %1. The others need this "
                                            "computer's address, the port and the join code.")
                    .arg(play_.port());
        info << (play_.announced()
                     ? QCoreApplication::translate("NetworkDialog",
                                                   "The table is announced on the local network.")
                     : QCoreApplication::translate(
                           "NetworkDialog",
                           "The table is not announced: no avahi-daemon runs. The others can "
                           "still type this computer's address."));
    } else if (!openError_.isEmpty()) {
        info << openError_;
    }
    tableInfo_->setText(info.join(QLatin1Char('\n')));
    atTable_->clear();
    atTable_->addItems(play_.AtTable());
    start_->setEnabled(host && !play_.playing());
    const bool joined = play_.role() == NetworkPlay::Role::Guest &&
                        play_.joining() != NetworkPlay::Joining::Failed &&
                        play_.joining() != NetworkPlay::Joining::Closed;
    join_->setText(joined ? QCoreApplication::translate("NetworkDialog", "Leave Table")
                          : QCoreApplication::translate("NetworkDialog", "Join"));
    joinState_->setText(play_.JoiningText());
    // A joined guest cannot turn to opening a table, nor a host to joining one. As play_ has one
    // role at a time, at least one tab stays open.
    tabs_->setTabEnabled(0, play_.role() != NetworkPlay::Role::Guest || !joined);
    tabs_->setTabEnabled(1, !host);
    UpdateRows();
}

void NetworkDialog::keyPressEvent(QKeyEvent* event) {
    // Enter on a table found fills in its address and port; it does not join at once.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        focusWidget() == found_) {
        // The list has had the key first and has sent itemActivated, which filled in the fields,
        // and then passes the key on to the dialog. QDialog's own handler would now press the
        // default button, Join, so the key stops here.
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace tarko
