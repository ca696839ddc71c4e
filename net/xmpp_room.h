// A table's room: a members-only multi-user chat room (XEP-0045) that carries Tarko's game
// messages in an element of its own namespace, and plain chat lines as ordinary bodies, so any
// XMPP client in the room reads the chat. Friends are asked in with direct invitations
// (XEP-0249). Everything read from the room is bounded and checked before it goes further: a
// game element counts only from an occupant at the table, for this table, with a sequence above
// the last one taken from that occupant, and never from the room's history.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <set>

#include "net/xmpp_client.h"

namespace tarko::net {

/// The namespace of Tarko's game element.
inline constexpr char kTarkoXmppNamespace[] = "urn:vellicor:tarko:1";
/// Bounds on what the room reads.
inline constexpr int kMaxRoomNickBytes = 64;
inline constexpr int kMaxRoomAddressBytes = 512;
inline constexpr int kMaxTableIdBytes = 64;
inline constexpr int kMaxChatLineChars = 1000;
inline constexpr int kMaxInvitationReasonChars = 300;
inline constexpr int kMaxRoomOccupants = 64;
inline constexpr int kMaxServiceItems = 32;

/// Why a room could not be entered.
enum class XmppRoomError {
    NoRoomService,  // the account's server offers no room service
    NotMember,      // the room admits members only, and this account is none
    NoSuchRoom,     // no room at that address
    NickInUse,      // another occupant has this name
    RoomExists,     // a new room was asked for at an address already taken
    HidesAccounts,  // the room hides its occupants' accounts, so no game message could count
    Refused,        // the room or its server refused for another reason
};

/// The plain, translated sentence for `error`.
QString XmppRoomErrorText(XmppRoomError error);

/// Told what happens in the room. Calls come from the Qt event loop.
class XmppRoomListener {
public:
    virtual ~XmppRoomListener() = default;
    /// In the room, at `room`; `created` when this client made it (and owns it).
    virtual void RoomEntered(const QString& room, bool created) = 0;
    virtual void RoomFailed(XmppRoomError error) = 0;
    /// A game message from `from` (an address at the table), already checked.
    virtual void GameReceived(const QString& from, const QByteArray& payload) = 0;
    /// A chat line from the occupant named `nick`.
    virtual void ChatReceived(const QString& nick, const QString& text) = 0;
    /// An occupant came or went; `address` is its account (empty when the room hides it).
    virtual void OccupantJoined(const QString& nick, const QString& address) = 0;
    virtual void OccupantLeft(const QString& nick, const QString& address) = 0;
};

/// One table's room, on one signed-in client (destroyed before the client).
class XmppRoom final : public XmppStanzaObserver {
public:
    /// A room for the table `tableId` (letters, digits and '-' only, at most kMaxTableIdBytes).
    XmppRoom(XmppClient& client, XmppRoomListener& listener, QString tableId);
    /// Leaves the room.
    ~XmppRoom() override;
    XmppRoom(const XmppRoom&) = delete;
    XmppRoom& operator=(const XmppRoom&) = delete;

    /// Finds the room service of the account's server by service discovery and makes a new room
    /// there under a random name.
    void CreateOnOwnServer(const QString& nick);
    /// Makes a new room at `room` (name@service).
    void Create(const QString& room, const QString& nick);
    /// Enters the existing room `room`.
    void Join(const QString& room, const QString& nick);
    /// Enters the room entered before again, under the same name: after the client signed in
    /// afresh instead of resuming its session (the room keeps memberships, not occupants).
    void Reenter();
    /// Leaves the room (the destructor does so too).
    void Leave();

    /// The accounts (bare addresses) whose game messages count: the machines at the table.
    void SetTable(const QStringList& addresses);
    /// Sends a game message; false when not in the room or `payload` is too long.
    bool SendGame(const QByteArray& payload);
    /// Sends a chat line; false when not in the room, or the line is empty or too long.
    bool SendChat(const QString& text);
    /// Makes `address` a member (when this client owns the room) and sends it a direct invitation.
    bool Invite(const QString& address, const QString& reason);

    QString address() const { return room_; }
    bool entered() const { return state_ == State::In; }

    bool Observe(_xmpp_stanza_t* stanza) override;

private:
    enum class State { Out, Discovering, Entering, Configuring, In };
    void Enter(const QString& room, const QString& nick, bool create);
    void Fail(XmppRoomError error);
    bool ObservePresence(_xmpp_stanza_t* stanza, const QString& nick);
    bool ObserveMessage(_xmpp_stanza_t* stanza, const QString& nick);
    bool ObserveDiscovery(_xmpp_stanza_t* stanza);
    void Configure();
    bool FromHistory(_xmpp_stanza_t* stanza) const;

    XmppClient& client_;
    XmppRoomListener& listener_;
    QString tableId_;
    State state_ = State::Out;
    bool create_ = false;
    QString room_;
    QString nick_;
    QString pendingNick_;  // the nick to use once the room service is found
    QString configureId_;
    QString itemsId_;
    std::set<QString> infoIds_;
    std::map<QString, QString> occupants_;  // nick -> bare address (empty when hidden)
    std::set<QString> table_;               // bare addresses whose game messages count
    std::map<QString, quint64> lastSequence_;
    quint64 nextSequence_;
};

/// A direct invitation to a room.
struct XmppInvitation {
    QString from;  // the inviting account (bare address)
    QString room;
    QString reason;
};

/// Told of direct invitations to the signed-in account.
class XmppInvitationListener {
public:
    virtual ~XmppInvitationListener() = default;
    virtual void Invited(const XmppInvitation& invitation) = 0;
};

/// Watches a client for direct invitations (XEP-0249).
class XmppInvitations final : public XmppStanzaObserver {
public:
    XmppInvitations(XmppClient& client, XmppInvitationListener& listener);
    ~XmppInvitations() override;
    XmppInvitations(const XmppInvitations&) = delete;
    XmppInvitations& operator=(const XmppInvitations&) = delete;

    bool Observe(_xmpp_stanza_t* stanza) override;

private:
    XmppClient& client_;
    XmppInvitationListener& listener_;
};

}  // namespace tarko::net
