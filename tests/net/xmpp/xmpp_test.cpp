// The XMPP carrier against two real servers (test_prosody.sh starts them): signing in and its
// refusals, a members-only room across the two servers, game elements and chat lines, direct
// invitations, and the game elements a room must not pass on. Every wait is bounded in time.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <strophe.h>
#include <sys/socket.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "net/messages.h"
#include "net/xmpp_client.h"
#include "net/xmpp_room.h"

namespace tarko::net {
namespace {

// An upper bound, not a delay: a wait ends as soon as its condition holds, so the full ten seconds
// are spent only when something expected fails to come.
constexpr int kWaitMs = 10000;

// Runs the event loop until `done` holds or `ms` pass; returns whether it holds.
bool WaitFor(const std::function<bool()>& done, int ms = kWaitMs) {
    QElapsedTimer clock;
    clock.start();
    // The condition is asked before any event is handled, so a wait for something already true
    // returns at once.
    while (!done() && clock.elapsed() < ms) {
        // Events are handled in short slices so that the condition and the clock are looked at
        // again between them.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    // Asked once more, since the last slice may have made the condition true just as the time ran
    // out.
    return done();
}

// Lets whatever is in flight arrive (for checks that something did NOT arrive).
void Settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    // No condition ends this loop early, so each call costs its full time. It shows only that
    // nothing came within that time, so callers pair it with a check on an exact count or an empty
    // list.
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// Looks the address up in the accounts file, which holds one account a line: address, space,
// password. A missing file or an unknown address gives an empty password, so the trouble shows
// only later, when the sign-in fails.
QByteArray PasswordOf(const QString& address) {
    QFile file(qEnvironmentVariable("TARKO_XMPP_ACCOUNTS"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        const auto space = line.indexOf(' ');
        if (space > 0 && line.left(space) == address.toUtf8())
            return line.mid(space + 1);
    }
    return {};
}

// Builds an account that should work as it stands; tests of refusals then spoil one field of the
// result. Without the test authority the client has no reason to accept the servers' certificates,
// which the untrusted case relies on.
XmppAccount Account(const QString& address, bool trustTestAuthority = true) {
    XmppAccount account;
    account.address = address;
    account.password = PasswordOf(address);
    // The connection goes to this machine whatever the domain says, so the test domains need no
    // name lookup.
    account.host = QStringLiteral("127.0.0.1");
    const bool onB = address.endsWith(QLatin1String("@b.test"));
    account.port = static_cast<quint16>(
        qEnvironmentVariableIntValue(onB ? "TARKO_XMPP_PORT_B" : "TARKO_XMPP_PORT_A"));
    if (trustTestAuthority)
        account.extraAuthorityFile = qEnvironmentVariable("TARKO_XMPP_CA");
    return account;
}

// Counts and lists instead of a last value, so a test can tell one report from two and read the
// first of several.
struct Events final : XmppListener {
    int signedIn = 0;
    int resumed = 0;
    std::vector<XmppError> failures;
    std::vector<XmppError> disconnections;
    void SignedIn(bool resumedSession) override {
        ++signedIn;
        // Resumed sessions are counted in both numbers: after one sign-in and one resumption
        // signedIn is 2 and resumed is 1, while two fresh sign-ins give 2 and 0.
        resumed += resumedSession ? 1 : 0;
    }
    void SignInFailed(XmppError error) override { failures.push_back(error); }
    void Disconnected(XmppError error) override { disconnections.push_back(error); }
};

// Keeps what a room reports in order of arrival. Senders are named differently in the two lists:
// games are paired with the sender's account address, chats with the nick used in the room.
struct RoomEvents final : XmppRoomListener {
    QString room;
    bool created = false;
    std::vector<XmppRoomError> failures;
    std::vector<std::pair<QString, QByteArray>> games;
    std::vector<std::pair<QString, QString>> chats;
    std::vector<QString> joined;
    void RoomEntered(const QString& address, bool made) override {
        // Empty until the room is entered. Later steps take the room's address from here to join
        // it, to invite to it or to write raw stanzas to it.
        room = address;
        created = made;
    }
    void RoomFailed(XmppRoomError error) override { failures.push_back(error); }
    void GameReceived(const QString& from, const QByteArray& payload) override {
        games.emplace_back(from, payload);
    }
    void ChatReceived(const QString& nick, const QString& text) override {
        chats.emplace_back(nick, text);
    }
    void OccupantJoined(const QString& nick, const QString&) override { joined.push_back(nick); }
    void OccupantLeft(const QString&, const QString&) override {}
};

struct InvitationEvents final : XmppInvitationListener {
    std::vector<XmppInvitation> invitations;
    void Invited(const XmppInvitation& invitation) override { invitations.push_back(invitation); }
};

// A signed-in account with its listener.
struct Player {
    // Declared before the client, which is given a reference to it: members are destroyed in
    // reverse order, so the listener outlives the client that reports to it.
    Events events;
    XmppClient client{events};
    // Blocks until the sign-in has succeeded or failed. A constructor cannot use the fatal ASSERT
    // macros, so a failure is recorded but the object still comes into being; code that needs the
    // connection must check signedIn() itself.
    explicit Player(const QString& address) {
        EXPECT_TRUE(client.SignIn(Account(address)));
        EXPECT_TRUE(WaitFor([this] { return events.signedIn > 0 || !events.failures.empty(); }));
        EXPECT_EQ(events.signedIn, 1) << address.toStdString();
    }
};

class XmppTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This one variable stands for the whole environment: when it is set, the ports and the
        // authority file are taken to be set too. A skip in SetUp keeps the test body from
        // running.
        if (qEnvironmentVariableIsEmpty("TARKO_XMPP_ACCOUNTS")) {
            GTEST_SKIP() << "no test servers: run through test_prosody.sh";
        }
    }
};

TEST_F(XmppTest, SignsInAndOutOnEachServer) {
    for (const QString& address : {QStringLiteral("alice@a.test"), QStringLiteral("bob@b.test")}) {
        SCOPED_TRACE(address.toStdString());
        Player player(address);
        EXPECT_TRUE(player.client.signedIn());
        // The bound address is the account followed by a slash and a resource, so only its start
        // can be foretold.
        EXPECT_TRUE(player.client.boundAddress().startsWith(address + QLatin1Char('/')));
        player.client.SignOut();
        ASSERT_TRUE(WaitFor([&] { return !player.events.disconnections.empty(); }));
        // A sign-out that was asked for ends with None; a connection that is cut ends with Lost
        // instead.
        EXPECT_EQ(player.events.disconnections.front(), XmppError::None);
        EXPECT_FALSE(player.client.signedIn());
    }
}

TEST_F(XmppTest, RefusedSignInsSayWhyAndLeaveNoConnection) {
    QTcpServer closed;  // a port where nothing answers: bound, then closed again
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // Read before closing, because a QTcpServer that no longer listens reports port 0.
    const quint16 closedPort = closed.serverPort();
    closed.close();

    struct Case {
        const char* name;
        XmppAccount account;
        XmppError expected;
    };
    // Each bad account starts as a good one and has a single thing spoiled, so the error can be
    // put down to that thing.
    XmppAccount wrongPassword = Account(QStringLiteral("alice@a.test"));
    wrongPassword.password = "not-the-password";
    XmppAccount unknownHost = Account(QStringLiteral("alice@a.test"));
    // Changed after Account() has chosen the port, so the client still reaches the first server
    // and its password is alice's; only the domain asked for is wrong.
    unknownHost.address = QStringLiteral("alice@nowhere.test");
    XmppAccount misnamed = Account(QStringLiteral("alice@a.test"));
    misnamed.address = QStringLiteral("alice@misnamed.test");
    XmppAccount nobodyListens = Account(QStringLiteral("alice@a.test"));
    nobodyListens.port = closedPort;
    const std::vector<Case> cases = {
        {"wrong password", wrongPassword, XmppError::WrongPassword},
        {"untrusted certificate", Account(QStringLiteral("alice@a.test"), false),
         XmppError::UntrustedCertificate},
        {"certificate for another name", misnamed, XmppError::UntrustedCertificate},
        {"server without TLS", Account(QStringLiteral("dave@plain.test")), XmppError::NoTls},
        {"server does not serve the domain", unknownHost, XmppError::UnknownServer},
        {"nothing listens", nobodyListens, XmppError::Unreachable},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // A new listener and client for each row, so no failure or connection carries over from
        // the row before.
        Events events;
        XmppClient client(events);
        // SignIn returns true even for these accounts: it tells only that the attempt has begun.
        // The refusal itself comes later through the listener.
        ASSERT_TRUE(client.SignIn(row.account));
        ASSERT_TRUE(WaitFor([&] { return !events.failures.empty() || events.signedIn > 0; }));
        // Leaves time for a second failure report or a late sign-in, either of which the exact
        // counts below would catch.
        Settle(200);
        EXPECT_EQ(events.signedIn, 0);
        ASSERT_EQ(events.failures.size(), 1u);
        EXPECT_EQ(events.failures.front(), row.expected);
        EXPECT_FALSE(client.signedIn());
        EXPECT_TRUE(client.boundAddress().isEmpty());
        // The text shown to a user must name the domain, whichever error it explains.
        const QString text = XmppErrorText(events.failures.front(), client.domain());
        EXPECT_TRUE(text.contains(client.domain())) << text.toStdString();
    }
}

TEST_F(XmppTest, AddressesThatAreNoAccountAreRefusedAtOnce) {
    for (const char* address :
         {"", "alice", "@a.test", "alice@", "a@b@c", "alice@a.test/res", "al ice@a.test"}) {
        SCOPED_TRACE(address);
        Events events;
        XmppClient client(events);
        // Everything but the address is valid, so the address alone can be the reason for the
        // refusal. The answer is SignIn's return value; no wait is needed.
        XmppAccount account = Account(QStringLiteral("alice@a.test"));
        account.address = QString::fromUtf8(address);
        EXPECT_FALSE(client.SignIn(account));
    }
}

// Cuts this process's TCP connections to 127.0.0.1 at `port` as a network fault would (both
// directions shut); returns how many.
int CutConnectionsTo(quint16 port) {
    int cut = 0;
    // Descriptors 0 to 2 are the standard streams. The scan covers numbers up to 1023, and
    // getpeername fails for those that are closed or are not connected sockets, which passes them
    // over.
    for (int fd = 3; fd < 1024; ++fd) {
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0 ||
            peer.sin_family != AF_INET || ntohs(peer.sin_port) != port) {
            continue;
        }
        // Shut down but not closed: the descriptor still belongs to the client's connection, and
        // closing it here could let its number be reused while the client still holds it.
        if (shutdown(fd, SHUT_RDWR) == 0)
            ++cut;
    }
    return cut;
}

// Alice opens a table's room on her server, found by service discovery; Bob, on the other
// server, is invited directly and comes in.
class XmppRoomTest : public XmppTest {
protected:
    void SetUp() override {
        XmppTest::SetUp();
        // The skip in the base class returns only from the base's SetUp, so without this check the
        // fixture would go on and try to sign in.
        if (IsSkipped())
            return;
        alice = std::make_unique<Player>(QStringLiteral("alice@a.test"));
        bob = std::make_unique<Player>(QStringLiteral("bob@b.test"));
        // Player records a failed sign-in without stopping, so the fatal check is made here,
        // before anything is built on the two clients.
        ASSERT_TRUE(alice->client.signedIn() && bob->client.signedIn());
        // Set up before Alice invites, so that the invitation finds a listener when it arrives.
        bobInvitations = std::make_unique<XmppInvitations>(bob->client, bobInvited);
        aliceRoom = std::make_unique<XmppRoom>(alice->client, aliceEvents, kTable);
        aliceRoom->CreateOnOwnServer(QStringLiteral("Alice"));
        // Waits for either outcome, so a refusal ends the wait at once instead of using up the
        // whole time. The other waits for entry do the same.
        ASSERT_TRUE(WaitFor([&] { return aliceRoom->entered() || !aliceEvents.failures.empty(); }));
        ASSERT_TRUE(aliceEvents.created);
        ASSERT_TRUE(aliceEvents.room.endsWith(QLatin1String("@rooms.a.test")));

        ASSERT_TRUE(aliceRoom->Invite(QStringLiteral("bob@b.test"), QStringLiteral("A game?")));
        ASSERT_TRUE(WaitFor([&] { return !bobInvited.invitations.empty(); }));
        bobRoom = std::make_unique<XmppRoom>(bob->client, bobEvents, kTable);
        // Bob uses the address from the invitation, not the one Alice's listener holds, so a wrong
        // address in the invitation would make the setup fail.
        bobRoom->Join(bobInvited.invitations.front().room, QStringLiteral("Bob"));
        ASSERT_TRUE(WaitFor([&] { return bobRoom->entered() || !bobEvents.failures.empty(); }));
        ASSERT_TRUE(bobRoom->entered());
        const QStringList table = {QStringLiteral("alice@a.test"), QStringLiteral("bob@b.test")};
        // Both sides must know who is seated, because game elements from accounts not at the table
        // are ignored.
        aliceRoom->SetTable(table);
        bobRoom->SetTable(table);
        // Bob's own entry does not mean that Alice has heard of it yet. Waiting here lets each
        // test start with both sides aware of the other.
        ASSERT_TRUE(WaitFor([&] { return !aliceEvents.joined.empty(); }));
    }

    // Shared by the rooms of all players. An element marked with another table's name is ignored.
    static constexpr const char* kTable = "t-1";
    // The order of these members matters: rooms and the invitation receiver come after the players
    // and listeners they are given, so they are destroyed first and do not outlive them.
    std::unique_ptr<Player> alice, bob;
    RoomEvents aliceEvents, bobEvents;
    InvitationEvents bobInvited;
    std::unique_ptr<XmppInvitations> bobInvitations;
    std::unique_ptr<XmppRoom> aliceRoom, bobRoom;
};

TEST_F(XmppRoomTest, InvitationArrivesAsAStandardDirectInvitation) {
    ASSERT_EQ(bobInvited.invitations.size(), 1u);
    EXPECT_EQ(bobInvited.invitations.front().from, QStringLiteral("alice@a.test"));
    EXPECT_EQ(bobInvited.invitations.front().room, aliceEvents.room);
    EXPECT_EQ(bobInvited.invitations.front().reason, QStringLiteral("A game?"));
    // Bob alone: Alice's own entry is not reported to her as someone joining.
    EXPECT_EQ(aliceEvents.joined, std::vector<QString>{QStringLiteral("Bob")});
}

TEST_F(XmppRoomTest, GameElementsAndChatLinesCrossTheServers) {
    // JSON with every character XML must escape.
    const QByteArray payload = R"({"type":"pick","text":"<a & 'b' \"c\">"})";
    ASSERT_TRUE(aliceRoom->SendGame(payload));
    ASSERT_TRUE(bobRoom->SendChat(QStringLiteral("Good luck, Alice & co <3")));
    ASSERT_TRUE(WaitFor([&] { return !bobEvents.games.empty() && !aliceEvents.chats.empty(); }));
    EXPECT_EQ(bobEvents.games.front().first, QStringLiteral("alice@a.test"));
    EXPECT_EQ(bobEvents.games.front().second, payload);
    EXPECT_EQ(aliceEvents.chats.front().first, QStringLiteral("Bob"));
    EXPECT_EQ(aliceEvents.chats.front().second, QStringLiteral("Good luck, Alice & co <3"));
    // Nobody hears their own messages back as someone else's.
    Settle(300);
    EXPECT_TRUE(aliceEvents.games.empty());
    EXPECT_TRUE(bobEvents.chats.empty());
    // Each one message.
    EXPECT_EQ(bobEvents.games.size(), 1u);
    EXPECT_EQ(aliceEvents.chats.size(), 1u);
}

TEST_F(XmppRoomTest, BurstOfLargestGameMessagesArrivesWholeAndInOrder) {
    // Each message as long as a table message may be, mostly characters XML escapes: over 10 KB
    // on the wire each, so one message spans reads and TLS records, and a burst fills the
    // socket. All must arrive without anything more coming from the network.
    constexpr int kBurst = 20;
    std::vector<QByteArray> sent;
    for (int i = 0; i < kBurst; ++i) {
        // The number in front makes every payload different, so a lost, doubled or swapped message
        // shows up in the comparison by index.
        QByteArray payload = QByteArray::number(i) + ':';
        while (payload.size() < static_cast<qsizetype>(kMaxMessageBytes))
            payload += "<&\"'x";
        // The filler grows five characters at a time and can pass the limit; cutting it back gives
        // a message of exactly the greatest length allowed.
        payload.truncate(static_cast<qsizetype>(kMaxMessageBytes));
        sent.push_back(payload);
        ASSERT_TRUE(aliceRoom->SendGame(payload));
    }
    // One byte too many and nothing at all are both refused by the return value, so neither adds
    // to the count Bob is expected to reach.
    EXPECT_FALSE(aliceRoom->SendGame(QByteArray(kMaxMessageBytes + 1, 'x')));
    EXPECT_FALSE(aliceRoom->SendGame({}));
    ASSERT_TRUE(WaitFor([&] { return bobEvents.games.size() >= kBurst; }));
    // The wait ends at the twentieth message; a duplicate would come after it and be caught by the
    // exact count.
    Settle(200);
    ASSERT_EQ(bobEvents.games.size(), sent.size());
    for (int i = 0; i < kBurst; ++i)
        EXPECT_EQ(bobEvents.games[i].second, sent[i]) << i;
}

TEST_F(XmppRoomTest, MembersOnlyRoomKeepsOutTheUninvitedAndIgnoresGameElementsFromOffTheTable) {
    Player carol(QStringLiteral("carol@a.test"));
    RoomEvents carolEvents;
    {
        // Kept in its own block so that this refused room is gone before a second room object is
        // made for the same client.
        XmppRoom uninvited(carol.client, carolEvents, kTable);
        uninvited.Join(aliceEvents.room, QStringLiteral("Carol"));
        ASSERT_TRUE(WaitFor([&] { return !carolEvents.failures.empty() || uninvited.entered(); }));
        EXPECT_EQ(carolEvents.failures, std::vector<XmppRoomError>{XmppRoomError::NotMember});
    }
    // Invited, Carol comes in and watches, but takes no seat: her game elements count nowhere.
    // What was said before Carol came stays in the past: she asks for no history.
    ASSERT_TRUE(aliceRoom->SendChat(QStringLiteral("said before Carol came")));
    ASSERT_TRUE(aliceRoom->SendGame(R"({"type":"before"})"));
    // Once Bob has the chat line, the room has handled it, so it truly lies before Carol's entry.
    ASSERT_TRUE(WaitFor([&] { return !bobEvents.chats.empty(); }));
    ASSERT_TRUE(aliceRoom->Invite(QStringLiteral("carol@a.test"), {}));
    // Clears the earlier NotMember failure, which would otherwise end the next wait before Carol
    // is in.
    carolEvents = RoomEvents{};
    XmppRoom watcher(carol.client, carolEvents, kTable);
    watcher.SetTable({QStringLiteral("alice@a.test"), QStringLiteral("bob@b.test")});
    // Nothing here reports that the server has taken the invitation, so it is given a moment
    // before Carol tries to enter.
    Settle(300);
    watcher.Join(aliceEvents.room, QStringLiteral("Carol"));
    ASSERT_TRUE(WaitFor([&] { return watcher.entered() || !carolEvents.failures.empty(); }));
    ASSERT_TRUE(watcher.entered());
    ASSERT_TRUE(watcher.SendGame(R"({"type":"roll"})"));
    ASSERT_TRUE(watcher.SendChat(QStringLiteral("just watching")));
    ASSERT_TRUE(
        WaitFor([&] { return aliceEvents.chats.size() == 1 && bobEvents.chats.size() == 2; }));
    EXPECT_EQ(aliceEvents.chats.back().second, QStringLiteral("just watching"));
    // Carol sent her game element before the chat line on the same connection, so with the line
    // here the element has had its turn and was ignored.
    EXPECT_TRUE(aliceEvents.games.empty());
    EXPECT_EQ(bobEvents.games.size(), 1u);  // Alice's only
    Settle(300);
    EXPECT_TRUE(carolEvents.chats.empty());
    EXPECT_TRUE(carolEvents.games.empty());
}

TEST_F(XmppRoomTest, GameElementsThatAreOldMalformedOrForAnotherTableAreIgnored) {
    // Bob is at the table, so only the element's content decides. A valid element first, then
    // each hostile one raw, then a valid one: only the two valid ones may arrive.
    ASSERT_TRUE(bobRoom->SendGame("{\"ok\":1}"));
    ASSERT_TRUE(WaitFor([&] { return !aliceEvents.games.empty(); }));
    const QString room = aliceEvents.room;
    const std::string big(5000, 'x');
    // Each entry spoils one thing: the table, the age, the form of seq, the payload or the
    // namespace. The seq of 21 digits, about 1.2e20, is beyond even an unsigned 64-bit number,
    // which ends near 1.8e19.
    const std::vector<std::string> hostile = {
        "<game xmlns='urn:vellicor:tarko:1' table='t-2' seq='99999999999999999'>{}</game>",
        "<game xmlns='urn:vellicor:tarko:1' table='t-1' seq='1'>{}</game>",  // older
        "<game xmlns='urn:vellicor:tarko:1' table='t-1' seq='abc'>{}</game>",
        "<game xmlns='urn:vellicor:tarko:1' table='t-1' seq='123456789012345678901'>{}</game>",
        "<game xmlns='urn:vellicor:tarko:1' table='t-1'>{}</game>",
        "<game xmlns='urn:vellicor:tarko:1' table='t-1' seq='99999999999999999'></game>",
        "<game xmlns='urn:vellicor:tarko:1' table='t-1' seq='99999999999999999'>" + big + "</game>",
        "<game xmlns='urn:other' table='t-1' seq='99999999999999999'>{}</game>",
    };
    for (const auto& element : hostile) {
        // Written by hand and sent through the client, because SendGame would fill in proper
        // attributes itself.
        const std::string text =
            "<message type='groupchat' to='" + room.toStdString() + "'>" + element + "</message>";
        xmpp_stanza_t* stanza = xmpp_stanza_new_from_string(bob->client.context(), text.c_str());
        ASSERT_NE(stanza, nullptr) << text;
        bob->client.Send(stanza);
        // The stanza made from the string is the test's own reference, so it is released here
        // after sending.
        xmpp_stanza_release(stanza);
    }
    // Sent last on the same connection, so when it arrives the room has already passed on whatever
    // it would of the earlier ones.
    ASSERT_TRUE(bobRoom->SendGame("{\"ok\":2}"));
    ASSERT_TRUE(WaitFor([&] { return aliceEvents.games.size() >= 2; }));
    Settle(300);
    ASSERT_EQ(aliceEvents.games.size(), 2u);
    EXPECT_EQ(aliceEvents.games.back().second, QByteArray("{\"ok\":2}"));
}

TEST_F(XmppRoomTest, DroppedConnectionResumesWithoutLosingAMessage) {
    const auto portB = static_cast<quint16>(qEnvironmentVariableIntValue("TARKO_XMPP_PORT_B"));
    // Exactly one, because Bob's is the only client connected to the second server; Alice's
    // connection goes to the other port and stays up.
    ASSERT_EQ(CutConnectionsTo(portB), 1);
    ASSERT_TRUE(WaitFor([&] { return !bob->events.disconnections.empty(); }));
    EXPECT_EQ(bob->events.disconnections.front(), XmppError::Lost);
    EXPECT_FALSE(bob->client.signedIn());

    // Said while Bob is away: his server holds it for the session.
    ASSERT_TRUE(aliceRoom->SendGame("{\"while\":\"away\"}"));
    ASSERT_TRUE(aliceRoom->SendChat(QStringLiteral("Are you there?")));
    // Gives the messages time to arrive if they could, so that the empty list shows they are being
    // held back.
    Settle(500);
    EXPECT_TRUE(bobEvents.games.empty());

    ASSERT_TRUE(bob->client.Resume());
    // The second report; the first came when the Player was made.
    ASSERT_TRUE(WaitFor([&] { return bob->events.signedIn == 2; }));
    EXPECT_EQ(bob->events.resumed, 1);
    ASSERT_TRUE(WaitFor([&] { return !bobEvents.games.empty() && !bobEvents.chats.empty(); }));
    EXPECT_EQ(bobEvents.games.front().second, QByteArray("{\"while\":\"away\"}"));
    EXPECT_EQ(bobEvents.chats.front().second, QStringLiteral("Are you there?"));
    // Still in the room, without entering it again.
    EXPECT_TRUE(bobRoom->entered());
    ASSERT_TRUE(bobRoom->SendGame("{\"back\":1}"));
    ASSERT_TRUE(WaitFor([&] { return !aliceEvents.games.empty(); }));
    EXPECT_EQ(aliceEvents.games.front().second, QByteArray("{\"back\":1}"));
}

TEST_F(XmppRoomTest, SigningInAfreshEntersTheRoomAgain) {
    bob->client.SignOut();
    ASSERT_TRUE(WaitFor([&] { return !bob->events.disconnections.empty(); }));
    // The lost connection in the test above can be resumed, but a sign-out gives the session up.
    EXPECT_FALSE(bob->client.Resume());  // signed out: there is no session to resume
    ASSERT_TRUE(bob->client.SignIn(Account(QStringLiteral("bob@b.test"))));
    ASSERT_TRUE(WaitFor([&] { return bob->events.signedIn == 2; }));
    EXPECT_EQ(bob->events.resumed, 0);
    // Takes no address or nick, so the room object must still have those from Join. The table is
    // not set again either, yet Alice's element has to be accepted below.
    bobRoom->Reenter();
    ASSERT_TRUE(WaitFor([&] { return bobRoom->entered() || !bobEvents.failures.empty(); }));
    ASSERT_TRUE(bobRoom->entered());
    ASSERT_TRUE(aliceRoom->SendGame("{\"again\":1}"));
    ASSERT_TRUE(WaitFor([&] { return !bobEvents.games.empty(); }));
    EXPECT_EQ(bobEvents.games.front().second, QByteArray("{\"again\":1}"));
}

TEST_F(XmppRoomTest, RoomsATableCannotUseAreRefusedWithTheirReason) {
    // Bob makes a room that hides its occupants' accounts (the server's default for a room
    // accepted as it is), with plain stanzas as any client would.
    const std::string hidden = "hidden@rooms.a.test";
    // The first stanza enters a room that does not exist yet, which creates it with Bob as owner.
    // The second submits an empty settings form, which accepts the defaults and opens the room to
    // others.
    for (const std::string& text :
         {"<presence to='" + hidden +
              "/Bob2'><x xmlns='http://jabber.org/protocol/muc'/></presence>",
          "<iq type='set' id='instant' to='" + hidden +
              "'><query xmlns='http://jabber.org/protocol/muc#owner'>"
              "<x xmlns='jabber:x:data' type='submit'/></query></iq>"}) {
        xmpp_stanza_t* stanza = xmpp_stanza_new_from_string(bob->client.context(), text.c_str());
        ASSERT_NE(stanza, nullptr);
        bob->client.Send(stanza);
        xmpp_stanza_release(stanza);
    }
    // The replies to the raw stanzas are not looked at, so the server is simply given time to
    // finish the room.
    Settle(500);

    Player carol(QStringLiteral("carol@a.test"));
    struct Case {
        const char* name;
        QString room;
        bool create;
        XmppRoomError expected;
    };
    const std::vector<Case> cases = {
        {"no room there", QStringLiteral("nothing-here@rooms.a.test"), false,
         XmppRoomError::NoSuchRoom},
        {"not invited", aliceEvents.room, false, XmppRoomError::NotMember},
        {"room hides accounts", QString::fromStdString(hidden), false,
         XmppRoomError::HidesAccounts},
        {"new room asked where one is", QString::fromStdString(hidden), true,
         XmppRoomError::RoomExists},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        RoomEvents events;
        XmppRoom room(carol.client, events, kTable);
        if (row.create) {
            room.Create(row.room, QStringLiteral("Carol"));
        } else {
            room.Join(row.room, QStringLiteral("Carol"));
        }
        ASSERT_TRUE(WaitFor([&] { return !events.failures.empty() || room.entered(); }));
        EXPECT_FALSE(room.entered());
        // Compares the whole list, so a second failure report for one attempt would fail as well
        // as a wrong reason.
        EXPECT_EQ(events.failures, std::vector<XmppRoomError>{row.expected});
        EXPECT_FALSE(XmppRoomErrorText(row.expected).isEmpty());
    }

    // Invited, Carol may come in, but not under a name someone in the room has.
    ASSERT_TRUE(aliceRoom->Invite(QStringLiteral("carol@a.test"), {}));
    Settle(300);
    RoomEvents events;
    XmppRoom room(carol.client, events, kTable);
    room.Join(aliceEvents.room, QStringLiteral("Alice"));
    ASSERT_TRUE(WaitFor([&] { return !events.failures.empty() || room.entered(); }));
    EXPECT_EQ(events.failures, std::vector<XmppRoomError>{XmppRoomError::NickInUse});
}

// Records what a plain XMPP client would see: the raw stanzas, read with libstrophe alone.
struct PlainClientView final : XmppStanzaObserver {
    std::vector<std::string> bodies;
    std::vector<std::string> invitationRooms;
    // Called with raw stanzas of every kind; only messages are recorded, and the answer is false
    // for all of them.
    bool Observe(xmpp_stanza_t* stanza) override {
        if (std::strcmp(xmpp_stanza_get_name(stanza), "message") != 0)
            return false;
        if (xmpp_stanza_t* body = xmpp_stanza_get_child_by_name(stanza, "body")) {
            // libstrophe allocates this text for the caller, so it is copied and then freed with
            // the stanza's context. It is null when the body is empty, which is recorded as an
            // empty string.
            char* text = xmpp_stanza_get_text(body);
            bodies.emplace_back(text ? text : "");
            xmpp_free(xmpp_stanza_get_context(stanza), text);
        }
        if (xmpp_stanza_t* x = xmpp_stanza_get_child_by_ns(stanza, "jabber:x:conference")) {
            // Unlike the body text this pointer belongs to the stanza: it is copied and must not
            // be freed.
            const char* jid = xmpp_stanza_get_attribute(x, "jid");
            invitationRooms.emplace_back(jid ? jid : "");
        }
        return false;
    }
};

TEST_F(XmppRoomTest, PlainClientsSeeTheChatAndTheInvitationAndAreHeard) {
    // Carol's client speaks plain XMPP only: no Tarko room, raw stanzas in and out.
    Player carol(QStringLiteral("carol@a.test"));
    PlainClientView view;
    carol.client.AddObserver(view);
    ASSERT_TRUE(aliceRoom->Invite(QStringLiteral("carol@a.test"), QStringLiteral("Watch?")));
    ASSERT_TRUE(WaitFor([&] { return !view.invitationRooms.empty(); }));
    EXPECT_EQ(view.invitationRooms.front(), aliceEvents.room.toStdString());

    const std::string room = aliceEvents.room.toStdString();
    // The order matters: a room accepts group messages only from its occupants, so the presence
    // that enters it has to go first.
    for (const std::string& text :
         {"<presence to='" + room +
              "/carol'><x xmlns='http://jabber.org/protocol/muc'/></presence>",
          "<message type='groupchat' to='" + room +
              "'><body>hello from a plain client</body></message>"}) {
        xmpp_stanza_t* stanza = xmpp_stanza_new_from_string(carol.client.context(), text.c_str());
        ASSERT_NE(stanza, nullptr);
        carol.client.Send(stanza);
        xmpp_stanza_release(stanza);
    }
    ASSERT_TRUE(WaitFor([&] { return !aliceEvents.chats.empty() && !bobEvents.chats.empty(); }));
    // The nick is the lower-case one from the raw presence, which shows that it comes from the
    // room address and not from any Tarko data.
    EXPECT_EQ(aliceEvents.chats.front(),
              std::make_pair(QStringLiteral("carol"), QStringLiteral("hello from a plain client")));
    EXPECT_EQ(bobEvents.chats.front().second, QStringLiteral("hello from a plain client"));

    ASSERT_TRUE(bobRoom->SendChat(QStringLiteral("Hi Carol")));
    ASSERT_TRUE(WaitFor([&] {
        // Searched for instead of read from the front, because the room also sends Carol her own
        // line back.
        return std::find(view.bodies.begin(), view.bodies.end(), "Hi Carol") != view.bodies.end();
    }));
    // The view is declared after carol and so destroyed before her client; it is taken off here so
    // that the client does not keep a destroyed observer.
    carol.client.RemoveObserver(view);
}

}  // namespace
}  // namespace tarko::net

int main(int argc, char** argv) {
    // Must exist before the tests run, since the waits process events through it and the clients
    // need its event loop.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
