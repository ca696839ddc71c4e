/*
 * Builds, enters and reads a group chat room that carries game messages and chat over XMPP, and
 * picks up direct invitations to such rooms. Outgoing calls build stanzas and hand them to the
 * client, while answers come back through Observe, which sorts them by state_, sender and kind.
 * Creating on the own server runs discovery, entry and configuration in turn; joining goes
 * straight to entry. The room's presences fill occupants_, which maps a nick to its account, and
 * game messages are then judged by that map, the table's accounts and the last sequence taken.
 * Stanzas are reference counted, so each one built here is released after sending.
 */
#include "net/xmpp_room.h"

#include <strophe.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QRandomGenerator>
#include <cstring>
#include <utility>

#include "net/messages.h"

namespace tarko::net {

namespace {

constexpr char kMucNs[] = "http://jabber.org/protocol/muc";
constexpr char kMucUserNs[] = "http://jabber.org/protocol/muc#user";
constexpr char kMucOwnerNs[] = "http://jabber.org/protocol/muc#owner";
constexpr char kMucAdminNs[] = "http://jabber.org/protocol/muc#admin";
constexpr char kDataNs[] = "jabber:x:data";
constexpr char kDiscoItemsNs[] = "http://jabber.org/protocol/disco#items";
constexpr char kDiscoInfoNs[] = "http://jabber.org/protocol/disco#info";
constexpr char kConferenceNs[] = "jabber:x:conference";
constexpr char kDelayNs[] = "urn:xmpp:delay";
constexpr char kStanzasNs[] = "urn:ietf:params:xml:ns:xmpp-stanzas";
constexpr char kGameElement[] = "game";
// Children looked at in one stanza, at most: a stanza with more is read only that far.
constexpr int kMaxChildren = 32;
// The largest 64-bit value, 18446744073709551615, has 20 digits, so no valid sequence is cut off
// by this limit.
constexpr int kMaxSequenceDigits = 20;

// `a` may be null, as it is for a missing attribute, type or name, and then matches nothing. `b`
// must not be null.
bool Is(const char* a, const char* b) {
    return a != nullptr && std::strcmp(a, b) == 0;
}

// The attribute `name` of `stanza`, or a null string when it is missing or longer than `maxBytes`.
QString Attribute(xmpp_stanza_t* stanza, const char* name, int maxBytes) {
    const char* value = xmpp_stanza_get_attribute(stanza, name);
    // The length is taken in UTF-8 bytes before any conversion, so an oversized value is never
    // turned into a QString.
    if (value == nullptr || std::strlen(value) > static_cast<std::size_t>(maxBytes))
        return {};
    return QString::fromUtf8(value);
}

// The text of `stanza`, or a null array when it is longer than `maxBytes`.
QByteArray Text(xmpp_stanza_t* stanza, std::size_t maxBytes) {
    char* text = xmpp_stanza_get_text(stanza);
    // An element without text gives an empty array and one with too much gives a null array.
    // isEmpty() is true for both, which is what ObserveMessage relies on.
    if (text == nullptr)
        return QByteArray("");
    QByteArray result;
    if (std::strlen(text) <= maxBytes)
        result = QByteArray(text);
    // libstrophe allocates the text for the caller, so it must be freed here on both paths, with
    // the allocator of the stanza's own context.
    xmpp_free(xmpp_stanza_get_context(stanza), text);
    return result;
}

// The first child of `stanza` named `name` in `ns`, among its first kMaxChildren children.
xmpp_stanza_t* Child(xmpp_stanza_t* stanza, const char* name, const char* ns) {
    int seen = 0;
    // Children of every kind count towards the limit, text nodes and other names included: a match
    // in 33rd place is not found.
    for (xmpp_stanza_t* child = xmpp_stanza_get_children(stanza);
         child != nullptr && seen < kMaxChildren; child = xmpp_stanza_get_next(child), ++seen) {
        if (Is(xmpp_stanza_get_name(child), name) &&
            (ns == nullptr || Is(xmpp_stanza_get_ns(child), ns))) {
            // The pointer is borrowed from `stanza`: it must not be released, and is good only
            // while `stanza` lives.
            return child;
        }
    }
    return nullptr;
}

// Cuts at the first slash: "a@b/c/d" gives "a@b", and an address without a slash comes back whole.
QString BareOf(const QString& address) {
    return address.section(QLatin1Char('/'), 0, 0);
}

// Keeps everything after the first slash, because a nick may contain slashes itself: "a@b/c/d"
// gives "c/d". Null when there is no slash.
QString ResourceOf(const QString& address) {
    const auto slash = address.indexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : address.mid(slash + 1);
}

// A new element `name` in `ns` (none when null).
xmpp_stanza_t* Element(xmpp_ctx_t* ctx, const char* name, const char* ns = nullptr) {
    // The caller owns the one reference returned and must release it or pass it to Adopt.
    xmpp_stanza_t* element = xmpp_stanza_new(ctx);
    xmpp_stanza_set_name(element, name);
    if (ns != nullptr)
        xmpp_stanza_set_ns(element, ns);
    return element;
}

// Adds `child` to `parent` and gives up this reference to it; returns the child.
xmpp_stanza_t* Adopt(xmpp_stanza_t* parent, xmpp_stanza_t* child) {
    // Adding a child takes a second reference, so releasing ours leaves the parent as owner. The
    // returned pointer therefore stays good only as long as the parent does, and releasing the
    // outermost stanza frees the whole tree.
    xmpp_stanza_add_child(parent, child);
    xmpp_stanza_release(child);
    return child;
}

void AddText(xmpp_ctx_t* ctx, xmpp_stanza_t* parent, const QByteArray& text) {
    xmpp_stanza_t* node = xmpp_stanza_new(ctx);
    xmpp_stanza_set_text_with_size(node, text.constData(), static_cast<std::size_t>(text.size()));
    Adopt(parent, node);
}

void SetAttribute(xmpp_stanza_t* stanza, const char* name, const QString& value) {
    xmpp_stanza_set_attribute(stanza, name, value.toUtf8().constData());
}

// A data form field with one value.
void AddField(xmpp_ctx_t* ctx, xmpp_stanza_t* form, const char* var, const char* value) {
    xmpp_stanza_t* field = Adopt(form, Element(ctx, "field"));
    xmpp_stanza_set_attribute(field, "var", var);
    AddText(ctx, Adopt(field, Element(ctx, "value")), QByteArray(value));
}

bool ValidTableId(const QString& id) {
    if (id.isEmpty() || id.size() > kMaxTableIdBytes)
        return false;
    for (const QChar c : id) {
        if (!(c.isDigit() || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-')) {
            return false;
        }
    }
    return true;
}

bool ValidNick(const QString& nick) {
    // The limit is in UTF-8 bytes, not characters: 40 two-byte letters make 80 bytes and are
    // refused.
    const auto bytes = nick.toUtf8().size();
    return !nick.trimmed().isEmpty() && bytes <= kMaxRoomNickBytes;
}

bool ValidRoomAddress(const QString& room) {
    // Wants exactly one '@' with something on both sides, and no resource. For "a@b", at is 1 and
    // the size 3, so 1 < 2 passes; for "a@", 1 < 1 fails.
    const auto at = room.indexOf(QLatin1Char('@'));
    return room.toUtf8().size() <= kMaxRoomAddressBytes && at > 0 && at < room.size() - 1 &&
           !room.contains(QLatin1Char('/')) && room.count(QLatin1Char('@')) == 1;
}

// The sequence in `text`: decimal digits only, at most kMaxSequenceDigits; 0 when malformed.
quint64 ParseSequence(const QString& text) {
    if (text.isEmpty() || text.size() > kMaxSequenceDigits)
        return 0;
    for (const QChar c : text) {
        // isDigit() also accepts the digits of other scripts, which lie above '9' in Unicode; the
        // second test turns those away.
        if (!c.isDigit() || c.unicode() > '9')
            return 0;
    }
    bool ok = false;
    // Twenty digits can still be too large: 18446744073709551616 clears `ok` and gives 0, which
    // ObserveMessage drops like any malformed sequence.
    const quint64 value = text.toULongLong(&ok);
    return ok ? value : 0;
}

// The status codes of a room's presence (muc#user), among its first children.
std::set<int> StatusCodes(xmpp_stanza_t* x) {
    std::set<int> codes;
    int seen = 0;
    for (xmpp_stanza_t* child = xmpp_stanza_get_children(x);
         child != nullptr && seen < kMaxChildren; child = xmpp_stanza_get_next(child), ++seen) {
        if (Is(xmpp_stanza_get_name(child), "status")) {
            // A code that is missing, not a number or longer than three bytes becomes 0, which no
            // caller looks for.
            codes.insert(Attribute(child, "code", 3).toInt());
        }
    }
    return codes;
}

// The defined condition of an error stanza's <error/>, or empty.
QString ErrorCondition(xmpp_stanza_t* stanza) {
    xmpp_stanza_t* error = Child(stanza, "error", nullptr);
    if (error == nullptr)
        return {};
    int seen = 0;
    for (xmpp_stanza_t* child = xmpp_stanza_get_children(error);
         child != nullptr && seen < kMaxChildren; child = xmpp_stanza_get_next(child), ++seen) {
        if (Is(xmpp_stanza_get_ns(child), kStanzasNs)) {
            const char* name = xmpp_stanza_get_name(child);
            if (name != nullptr && std::strlen(name) < 64)
                return QString::fromUtf8(name);
        }
    }
    return {};
}

}  // namespace

bool XmppRoom::FromHistory(xmpp_stanza_t* stanza) const {
    // The room marks what it replays from its history with a delay in its own name (and strips
    // such marks from what occupants send). Other delays, such as the one the server adds to
    // what it held for a resumed session, do not make a message old: its sequence decides.
    int seen = 0;
    for (xmpp_stanza_t* child = xmpp_stanza_get_children(stanza);
         child != nullptr && seen < kMaxChildren; child = xmpp_stanza_get_next(child), ++seen) {
        // room_ is kept in lower case, so the sender is lowered before comparing. A delay without
        // a sender gives an empty string and does not match an entered room.
        if (Is(xmpp_stanza_get_name(child), "delay") && Is(xmpp_stanza_get_ns(child), kDelayNs) &&
            Attribute(child, "from", kMaxRoomAddressBytes).toLower() == room_) {
            return true;
        }
    }
    return false;
}

QString XmppRoomErrorText(XmppRoomError error) {
    switch (error) {
        case XmppRoomError::NoRoomService:
            return QCoreApplication::translate("XmppRoom",
                                               "Your server offers no group chat rooms.");
        case XmppRoomError::NotMember:
            return QCoreApplication::translate("XmppRoom",
                                               "This table's room admits invited players only.");
        case XmppRoomError::NoSuchRoom:
            return QCoreApplication::translate("XmppRoom", "There is no table at this address.");
        case XmppRoomError::NickInUse:
            return QCoreApplication::translate("XmppRoom",
                                               "Someone in this room already has this name.");
        case XmppRoomError::RoomExists:
            return QCoreApplication::translate("XmppRoom",
                                               "A room at this address exists already.");
        case XmppRoomError::HidesAccounts:
            return QCoreApplication::translate(
                "XmppRoom", "This room hides who its occupants are, so no table can meet in it.");
        case XmppRoomError::Refused:
            return QCoreApplication::translate("XmppRoom", "The room did not let you in.");
    }
    // Reached only by a value outside the enumerators. The switch has no default, so compilers can
    // warn when a new error lacks its sentence.
    return {};
}

XmppRoom::XmppRoom(XmppClient& client, XmppRoomListener& listener, QString tableId)
    : client_(client),
      listener_(listener),
      tableId_(ValidTableId(tableId) ? std::move(tableId) : QStringLiteral("table")),
      // Sequences go on from the clock's microseconds, so a program started again on the same
      // account continues above every sequence it sent before.
      nextSequence_(static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()) * 1000) {
    // From here on the client may call Observe; state_ is Out, so stanzas are passed over until a
    // room is asked for.
    client_.AddObserver(*this);
}

XmppRoom::~XmppRoom() {
    // Leave needs a working client to send its farewell, and the observer must be removed before
    // this object is gone. Both are why the client has to outlive the room.
    Leave();
    client_.RemoveObserver(*this);
}

void XmppRoom::CreateOnOwnServer(const QString& nick) {
    if (state_ != State::Out || !client_.signedIn() || !ValidNick(nick)) {
        Fail(XmppRoomError::Refused);
        return;
    }
    state_ = State::Discovering;
    // Kept until ObserveDiscovery has found a service and can call Enter.
    pendingNick_ = nick;
    // The answer is recognised by this id in ObserveDiscovery.
    itemsId_ = client_.NewId();
    xmpp_ctx_t* ctx = client_.context();
    xmpp_stanza_t* iq = xmpp_iq_new(ctx, "get", itemsId_.toUtf8().constData());
    SetAttribute(iq, "to", client_.domain());
    Adopt(iq, Element(ctx, "query", kDiscoItemsNs));
    client_.Send(iq);
    xmpp_stanza_release(iq);
}

void XmppRoom::Create(const QString& room, const QString& nick) {
    Enter(room, nick, true);
}

void XmppRoom::Join(const QString& room, const QString& nick) {
    Enter(room, nick, false);
}

void XmppRoom::Enter(const QString& room, const QString& nick, bool create) {
    // Discovering is allowed because ObserveDiscovery calls this once it has found a service. In
    // any other state but Out a room is already being entered or occupied.
    if ((state_ != State::Out && state_ != State::Discovering) || !client_.signedIn() ||
        !ValidRoomAddress(room) || !ValidNick(nick)) {
        Fail(XmppRoomError::Refused);
        return;
    }
    state_ = State::Entering;
    create_ = create;
    // Observe compares senders in lower case, so the address has to be stored that way.
    room_ = room.toLower();
    nick_ = nick;
    // The room announces its occupants afresh on entry. lastSequence_ is deliberately not cleared
    // here: game messages taken before re-entering stay old afterwards.
    occupants_.clear();
    xmpp_ctx_t* ctx = client_.context();
    xmpp_stanza_t* presence = xmpp_presence_new(ctx);
    SetAttribute(presence, "to", room_ + QLatin1Char('/') + nick_);
    xmpp_stanza_t* x = Adopt(presence, Element(ctx, "x", kMucNs));
    // No history: nothing said before this machine came may reach the game.
    xmpp_stanza_set_attribute(Adopt(x, Element(ctx, "history")), "maxstanzas", "0");
    client_.Send(presence);
    xmpp_stanza_release(presence);
}

void XmppRoom::Reenter() {
    if (room_.isEmpty() || nick_.isEmpty())
        return;
    // Enter accepts no call from state In, so the state is reset first, without sending a
    // farewell. As `create` is false, a room that has vanished meanwhile ends in NoSuchRoom
    // instead of being made anew.
    state_ = State::Out;
    Enter(room_, nick_, false);
}

void XmppRoom::Leave() {
    // Before entry the room knows nothing of us, and without a signed-in client nothing can be
    // sent, so only the state changes. Answers to a discovery still under way are then ignored,
    // since Observe passes everything over in state Out.
    if (state_ == State::Out || state_ == State::Discovering || !client_.signedIn()) {
        state_ = State::Out;
        return;
    }
    xmpp_stanza_t* presence = xmpp_presence_new(client_.context());
    xmpp_stanza_set_type(presence, "unavailable");
    SetAttribute(presence, "to", room_ + QLatin1Char('/') + nick_);
    client_.Send(presence);
    xmpp_stanza_release(presence);
    // The listener is not told. The room's own echo of this departure finds state Out and is
    // ignored.
    state_ = State::Out;
}

void XmppRoom::SetTable(const QStringList& addresses) {
    table_.clear();
    // Brought to the same form as the addresses in occupants_, or the lookup in ObserveMessage
    // would miss: "A@B/x" is stored as "a@b".
    for (const auto& address : addresses)
        table_.insert(BareOf(address).toLower());
}

bool XmppRoom::SendGame(const QByteArray& payload) {
    if (state_ != State::In || payload.isEmpty() ||
        payload.size() > static_cast<qsizetype>(kMaxMessageBytes)) {
        return false;
    }
    xmpp_ctx_t* ctx = client_.context();
    xmpp_stanza_t* message =
        xmpp_message_new(ctx, "groupchat", room_.toUtf8().constData(), nullptr);
    xmpp_stanza_t* game = Adopt(message, Element(ctx, kGameElement, kTarkoXmppNamespace));
    SetAttribute(game, "table", tableId_);
    // A number is used up only by a message that is really sent. Receivers want rising numbers,
    // not consecutive ones, so gaps do no harm.
    SetAttribute(game, "seq", QString::number(nextSequence_++));
    AddText(ctx, game, payload);
    client_.Send(message);
    xmpp_stanza_release(message);
    return true;
}

bool XmppRoom::SendChat(const QString& text) {
    if (state_ != State::In || text.trimmed().isEmpty() || text.size() > kMaxChatLineChars) {
        return false;
    }
    xmpp_stanza_t* message =
        xmpp_message_new(client_.context(), "groupchat", room_.toUtf8().constData(), nullptr);
    // The room sends the line back to its author too, but ObserveMessage drops what carries our
    // own nick, so ChatReceived is not called for it.
    xmpp_message_set_body(message, text.toUtf8().constData());
    client_.Send(message);
    xmpp_stanza_release(message);
    return true;
}

bool XmppRoom::Invite(const QString& address, const QString& reason) {
    // Membership and invitation go to the account, not to one device, so a resource is cut off
    // before the address is checked.
    const QString bare = BareOf(address);
    if (state_ != State::In || !ValidRoomAddress(bare) ||
        reason.size() > kMaxInvitationReasonChars) {
        return false;
    }
    xmpp_ctx_t* ctx = client_.context();
    // Membership first: the room admits members only, and the server handles both in order.
    xmpp_stanza_t* iq = xmpp_iq_new(ctx, "set", client_.NewId().toUtf8().constData());
    // The id of this request is not kept: Observe takes the room's answer without acting on it. A
    // true result therefore means that both stanzas were sent, not that membership was granted.
    SetAttribute(iq, "to", room_);
    xmpp_stanza_t* query = Adopt(iq, Element(ctx, "query", kMucAdminNs));
    xmpp_stanza_t* item = Adopt(query, Element(ctx, "item"));
    xmpp_stanza_set_attribute(item, "affiliation", "member");
    SetAttribute(item, "jid", bare);
    client_.Send(iq);
    xmpp_stanza_release(iq);

    // Goes straight to the account rather than through the room. It has no type, which
    // XmppInvitations::Observe lets through.
    xmpp_stanza_t* message = xmpp_message_new(ctx, nullptr, bare.toUtf8().constData(), nullptr);
    xmpp_stanza_t* x = Adopt(message, Element(ctx, "x", kConferenceNs));
    SetAttribute(x, "jid", room_);
    if (!reason.isEmpty())
        SetAttribute(x, "reason", reason);
    client_.Send(message);
    xmpp_stanza_release(message);
    return true;
}

void XmppRoom::Fail(XmppRoomError error) {
    // Set before the listener is called, so that the listener can start another attempt from
    // within RoomFailed.
    state_ = State::Out;
    listener_.RoomFailed(error);
}

// Returns true for stanzas that belong to this room or its discovery, even when they are ignored,
// and false for the rest.
bool XmppRoom::Observe(xmpp_stanza_t* stanza) {
    if (state_ == State::Out)
        return false;
    if (state_ == State::Discovering)
        return ObserveDiscovery(stanza);
    // Room for the address, the slash and the nick: 512 + 1 + 64 = 577 bytes. A longer sender
    // gives a null string and the stanza is passed over.
    const QString from = Attribute(stanza, "from", kMaxRoomAddressBytes + kMaxRoomNickBytes + 1);
    if (from.isNull() || BareOf(from).toLower() != room_)
        return false;
    const char* name = xmpp_stanza_get_name(stanza);
    const QString nick = ResourceOf(from);
    if (Is(name, "presence"))
        return ObservePresence(stanza, nick);
    if (Is(name, "message"))
        return ObserveMessage(stanza, nick);
    if (Is(name, "iq")) {
        const QString id = Attribute(stanza, "id", 64);
        // Only the answer to Configure moves the state. Other iq stanzas from the room, such as
        // answers to Invite's membership request, are taken without effect.
        if (state_ == State::Configuring && id == configureId_) {
            if (Is(xmpp_stanza_get_type(stanza), "result")) {
                state_ = State::In;
                listener_.RoomEntered(room_, true);
            } else {
                // Leave must come before Fail: once Fail has set the state to Out, Leave would
                // send nothing and we would remain in the room.
                Leave();
                Fail(XmppRoomError::Refused);
            }
        }
        return true;
    }
    return false;
}

// Works in two rounds. The answer to the items query names the server's services, and each
// candidate is asked what it is; the first to answer as a text conference is used, and the others
// no longer matter.
bool XmppRoom::ObserveDiscovery(xmpp_stanza_t* stanza) {
    if (!Is(xmpp_stanza_get_name(stanza), "iq"))
        return false;
    const QString id = Attribute(stanza, "id", 64);
    const bool result = Is(xmpp_stanza_get_type(stanza), "result");
    if (id == itemsId_) {
        itemsId_.clear();
        xmpp_stanza_t* query = result ? Child(stanza, "query", kDiscoItemsNs) : nullptr;
        int seen = 0;
        xmpp_ctx_t* ctx = client_.context();
        // An error answer leaves `query` null, so nothing is asked and the search ends in
        // NoRoomService. Only <item/> elements count towards the limit, which caps the info
        // queries of one answer at 32.
        for (xmpp_stanza_t* item = query ? xmpp_stanza_get_children(query) : nullptr;
             item != nullptr && seen < kMaxServiceItems; item = xmpp_stanza_get_next(item)) {
            if (!Is(xmpp_stanza_get_name(item), "item"))
                continue;
            ++seen;
            const QString jid = Attribute(item, "jid", kMaxRoomAddressBytes);
            // A service is addressed by a bare domain; an address with '@' or '/' is something
            // else and is not asked.
            if (jid.isEmpty() || jid.contains(QLatin1Char('@')) || jid.contains('/'))
                continue;
            const QString infoId = client_.NewId();
            infoIds_.insert(infoId);
            xmpp_stanza_t* iq = xmpp_iq_new(ctx, "get", infoId.toUtf8().constData());
            SetAttribute(iq, "to", jid);
            Adopt(iq, Element(ctx, "query", kDiscoInfoNs));
            client_.Send(iq);
            xmpp_stanza_release(iq);
        }
        if (infoIds_.empty())
            Fail(XmppRoomError::NoRoomService);
        return true;
    }
    // Erasing both recognises the answer as ours and ticks it off, so an empty set further down
    // means that no candidate is left to wait for.
    if (infoIds_.erase(id) == 0)
        return false;
    xmpp_stanza_t* query = result ? Child(stanza, "query", kDiscoInfoNs) : nullptr;
    int seen = 0;
    for (xmpp_stanza_t* identity = query ? xmpp_stanza_get_children(query) : nullptr;
         identity != nullptr && seen < kMaxChildren;
         identity = xmpp_stanza_get_next(identity), ++seen) {
        if (Is(xmpp_stanza_get_name(identity), "identity") &&
            Is(xmpp_stanza_get_attribute(identity, "category"), "conference") &&
            Is(xmpp_stanza_get_attribute(identity, "type"), "text")) {
            const QString service = Attribute(stanza, "from", kMaxRoomAddressBytes);
            // The remaining answers are not needed: Enter leaves the Discovering state, so Observe
            // no longer sends them here.
            infoIds_.clear();
            // A fresh name no one can guess: "tarko-" and 60 random bits.
            const QString node =
                QStringLiteral("tarko-%1")
                    .arg(QRandomGenerator::system()->generate64() & 0xFFFFFFFFFFFFFFFull, 15, 16,
                         QLatin1Char('0'));
            // The number is padded to 15 hex digits, so the part before '@' has 21 characters.
            // Enter checks the finished address and reports a failure itself.
            Enter(node + QLatin1Char('@') + service, pendingNick_, true);
            return true;
        }
    }
    // This candidate was no room service and no other answer is awaited.
    if (infoIds_.empty())
        Fail(XmppRoomError::NoRoomService);
    return true;
}

bool XmppRoom::ObservePresence(xmpp_stanza_t* stanza, const QString& nick) {
    const char* type = xmpp_stanza_get_type(stanza);
    if (Is(type, "error")) {
        // An error matters only as the reply to our entry. Later ones are taken without changing
        // the state.
        if (state_ == State::Entering) {
            const QString condition = ErrorCondition(stanza);
            if (condition == QLatin1String("registration-required")) {
                Fail(XmppRoomError::NotMember);
            } else if (condition == QLatin1String("item-not-found")) {
                Fail(XmppRoomError::NoSuchRoom);
            } else if (condition == QLatin1String("conflict")) {
                Fail(XmppRoomError::NickInUse);
            } else {
                Fail(XmppRoomError::Refused);
            }
        }
        return true;
    }
    // Presence from the room itself carries no nick and describes no occupant.
    if (nick.isEmpty() || nick.toUtf8().size() > kMaxRoomNickBytes)
        return true;
    xmpp_stanza_t* x = Child(stanza, "x", kMucUserNs);
    if (x == nullptr)
        return true;
    const std::set<int> codes = StatusCodes(x);
    xmpp_stanza_t* item = Child(x, "item", nullptr);
    // An occupant's address may carry a resource, hence the extra 1024 bytes before BareOf cuts it
    // off. The result is empty when the room does not show the account.
    const QString address =
        item ? BareOf(Attribute(item, "jid", kMaxRoomAddressBytes + 1024)).toLower() : QString();
    const bool self = codes.count(110) > 0;

    if (Is(type, "unavailable")) {
        const auto occupant = occupants_.find(nick);
        // Only a nick that was recorded is reported as gone, so OccupantLeft is not called for one
        // that was turned away below for lack of space.
        if (occupant != occupants_.end()) {
            occupants_.erase(occupant);
            if (!self)
                listener_.OccupantLeft(nick, address);
        }
        if (self && state_ == State::In)
            state_ = State::Out;
        return true;
    }
    // Must be read before the assignment below, which inserts the nick. With 64 occupants recorded
    // a new nick is ignored, while known ones are still updated.
    const bool known = occupants_.count(nick) > 0;
    if (!known && occupants_.size() >= static_cast<std::size_t>(kMaxRoomOccupants))
        return true;
    occupants_[nick] = address;

    if (self && state_ == State::Entering) {
        // Our own presence decides the entry. Create with codes {110, 201} goes on to Configure,
        // and with {110} fails as RoomExists. Join with {110, 100} is in, with {110} fails as
        // HidesAccounts, and with {110, 201} fails as NoSuchRoom. Where it fails, Leave comes
        // first because it sends nothing once Fail has run.
        const bool created = codes.count(201) > 0;
        if (create_ && !created) {
            Leave();
            Fail(XmppRoomError::RoomExists);
        } else if (!create_ && created) {
            // Entering made the room: there was none. Leaving an unconfigured room removes it.
            Leave();
            Fail(XmppRoomError::NoSuchRoom);
        } else if (created) {
            // RoomEntered waits until the room has accepted its configuration; Observe handles
            // that answer.
            Configure();
        } else if (codes.count(100) == 0) {
            // Game messages count by their sender's account: a room must show it to everyone.
            Leave();
            Fail(XmppRoomError::HidesAccounts);
        } else {
            state_ = State::In;
            listener_.RoomEntered(room_, false);
        }
        return true;
    }
    // Repeated presences, such as a change of availability, are not a new arrival. Occupants
    // announced while we are still entering are reported here too, so the listener can hear of
    // them before RoomEntered.
    if (!self && !known)
        listener_.OccupantJoined(nick, address);
    return true;
}

void XmppRoom::Configure() {
    // Until the answer with configureId_ arrives, ObserveMessage drops what is said in the room,
    // and the Send methods and Invite refuse.
    state_ = State::Configuring;
    configureId_ = client_.NewId();
    xmpp_ctx_t* ctx = client_.context();
    xmpp_stanza_t* iq = xmpp_iq_new(ctx, "set", configureId_.toUtf8().constData());
    SetAttribute(iq, "to", room_);
    xmpp_stanza_t* query = Adopt(iq, Element(ctx, "query", kMucOwnerNs));
    xmpp_stanza_t* form = Adopt(query, Element(ctx, "x", kDataNs));
    xmpp_stanza_set_type(form, "submit");
    AddField(ctx, form, "FORM_TYPE", "http://jabber.org/protocol/muc#roomconfig");
    // This is why Invite has to grant membership before it sends the invitation.
    AddField(ctx, form, "muc#roomconfig_membersonly", "1");
    // Occupants see each other's accounts: a game message counts by its sender's account.
    AddField(ctx, form, "muc#roomconfig_whois", "anyone");
    // A room that is not persistent ends with its last occupant, so a later Reenter can find it
    // gone.
    AddField(ctx, form, "muc#roomconfig_persistentroom", "0");
    AddField(ctx, form, "muc#roomconfig_publicroom", "0");
    AddField(ctx, form, "muc#roomconfig_allowinvites", "0");
    AddField(ctx, form, "muc#roomconfig_changesubject", "0");
    client_.Send(iq);
    xmpp_stanza_release(iq);
}

// Returns true throughout, since Observe has already established that the message comes from this
// room.
bool XmppRoom::ObserveMessage(xmpp_stanza_t* stanza, const QString& nick) {
    if (state_ != State::In)
        return true;
    // Errors, the subject, and anything from the room's history are not the game's.
    if (!Is(xmpp_stanza_get_type(stanza), "groupchat") || nick.isEmpty() || nick == nick_ ||
        FromHistory(stanza) || Child(stanza, "subject", nullptr)) {
        return true;
    }
    if (xmpp_stanza_t* game = Child(stanza, kGameElement, kTarkoXmppNamespace)) {
        // A room message names its sender by nick only; the account behind it comes from the
        // presences. A sender with a hidden account, or one not recorded, cannot be matched to the
        // table.
        const auto occupant = occupants_.find(nick);
        if (occupant == occupants_.end() || occupant->second.isEmpty() ||
            table_.count(occupant->second) == 0) {
            return true;  // not at the table
        }
        if (Attribute(game, "table", kMaxTableIdBytes) != tableId_)
            return true;
        const quint64 sequence = ParseSequence(Attribute(game, "seq", kMaxSequenceDigits));
        // Kept by account rather than nick, so coming back under another name does not start the
        // count again. A new entry starts at 0, so the first valid sequence passes. After 1005, a
        // second 1005 or a 1004 is dropped, and 1009 is taken.
        quint64& last = lastSequence_[occupant->second];
        if (sequence == 0 || sequence <= last)
            return true;  // malformed, or old
        const QByteArray payload = Text(game, kMaxMessageBytes);
        if (payload.isEmpty())
            return true;
        // Recorded only once the payload has proved usable, so an empty or oversized one does not
        // use up its number, and before the listener runs.
        last = sequence;
        listener_.GameReceived(occupant->second, payload);
        return true;
    }
    // Chat is taken from any occupant, at the table or not. A message with a game element has
    // returned above, so its body is not shown as chat.
    if (xmpp_stanza_t* body = Child(stanza, "body", nullptr)) {
        // A first bound in bytes: 1000 characters at 4 bytes each allow 4000. No line within the
        // limit needs more, and the exact count is checked after decoding.
        const QByteArray text = Text(body, static_cast<std::size_t>(kMaxChatLineChars) * 4);
        const QString line = QString::fromUtf8(text);
        if (!line.trimmed().isEmpty() && line.size() <= kMaxChatLineChars) {
            listener_.ChatReceived(nick, line);
        }
    }
    return true;
}

XmppInvitations::XmppInvitations(XmppClient& client, XmppInvitationListener& listener)
    : client_(client), listener_(listener) {
    client_.AddObserver(*this);
}

XmppInvitations::~XmppInvitations() {
    // The client must still exist here, and must not call an observer that is gone.
    client_.RemoveObserver(*this);
}

bool XmppInvitations::Observe(xmpp_stanza_t* stanza) {
    if (!Is(xmpp_stanza_get_name(stanza), "message"))
        return false;
    const char* type = xmpp_stanza_get_type(stanza);
    // Room messages are not direct invitations, and an error may be one of our own invitations
    // coming back. A message without a type passes both tests.
    if (Is(type, "groupchat") || Is(type, "error"))
        return false;
    xmpp_stanza_t* x = Child(stanza, "x", kConferenceNs);
    if (x == nullptr)
        return false;
    XmppInvitation invitation;
    invitation.from = BareOf(Attribute(stanza, "from", kMaxRoomAddressBytes + 1024)).toLower();
    invitation.room = Attribute(x, "jid", kMaxRoomAddressBytes).toLower();
    const QString reason = Attribute(x, "reason", kMaxInvitationReasonChars * 4);
    // A reason that is too long is dropped, but the invitation still counts. One above 1200 bytes
    // has already come back null from Attribute.
    invitation.reason = reason.size() <= kMaxInvitationReasonChars ? reason : QString();
    // An invitation without a sender or with a malformed room address is taken but not passed on,
    // so the listener can rely on both being present.
    if (invitation.from.isEmpty() || !ValidRoomAddress(invitation.room))
        return true;
    listener_.Invited(invitation);
    return true;
}

}  // namespace tarko::net
