#include "net/xmpp_client.h"

#include <strophe.h>

#include <QCoreApplication>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <mutex>
#include <utility>

namespace tarko::net {

namespace {

// Reads after the socket turned readable: the first takes at most 4 KB from the socket, the others
// what TLS already holds of the same record (a record carries at most 16 KB), so nothing that has
// arrived waits for the next byte from the network.
constexpr int kDrainRounds = 5;
// libstrophe's deadlines while connecting or closing are checked at this interval.
constexpr int kDeadlineTickMs = 100;
// Longest address accepted for an account (a JID's parts are 1023 bytes each at most).
constexpr int kMaxAddressLength = 2047;

// Each libstrophe context belongs to one client; callbacks without user data (the certificate's
// verdict, the socket's creation, the log) find their client here. Qt's main thread only.
std::vector<std::pair<const xmpp_ctx_t*, XmppClient*>>& Clients() {
    static std::vector<std::pair<const xmpp_ctx_t*, XmppClient*>> clients;
    return clients;
}

XmppClient* ClientOf(const xmpp_ctx_t* ctx) {
    for (const auto& [key, client] : Clients()) {
        if (key == ctx)
            return client;
    }
    return nullptr;
}

}  // namespace

QString XmppErrorText(XmppError error, const QString& server) {
    switch (error) {
        case XmppError::None:
            return {};
        case XmppError::WrongPassword:
            return QCoreApplication::translate(
                       "XmppClient", "The server %1 did not accept this address and password.")
                .arg(server);
        case XmppError::UnknownServer:
            return QCoreApplication::translate("XmppClient", "There is no XMPP server for %1.")
                .arg(server);
        case XmppError::NoTls:
            return QCoreApplication::translate(
                       "XmppClient",
                       "The server %1 offers no encrypted connection, so Tarko does not sign in.")
                .arg(server);
        case XmppError::UntrustedCertificate:
            return QCoreApplication::translate(
                       "XmppClient",
                       "The server %1 could not prove who it is: its certificate is not trusted.")
                .arg(server);
        case XmppError::Unreachable:
            return QCoreApplication::translate("XmppClient", "Nothing answers at %1.").arg(server);
        case XmppError::Lost:
            return QCoreApplication::translate("XmppClient", "The connection to %1 was lost.")
                .arg(server);
    }
    return {};
}

// The C callbacks libstrophe calls, handed on to their client.
struct XmppCallbacks {
    static void Log(void* userdata, xmpp_log_level_t level, const char* area, const char* message);
    static int CertificateFailed(const xmpp_tlscert_t* cert, const char* const error);
    static int SocketMade(xmpp_conn_t* conn, void* sock);
    static void Connection(xmpp_conn_t* conn, xmpp_conn_event_t event, int error,
                           xmpp_stream_error_t* streamError, void* userdata);
    static int Stanza(xmpp_conn_t* conn, xmpp_stanza_t* stanza, void* userdata);
};

void XmppCallbacks::Log(void* userdata, xmpp_log_level_t level, const char* area,
                        const char* message) {
    // Debug lines carry the raw stream (the sign-in among it): they are never looked at.
    if (level == XMPP_LEVEL_DEBUG || area == nullptr || message == nullptr)
        return;
    static_cast<XmppClient*>(userdata)->Log(level, message);
}

int XmppCallbacks::CertificateFailed(const xmpp_tlscert_t* cert, const char* const /*error*/) {
    if (auto* client = ClientOf(xmpp_tlscert_get_ctx(cert)))
        client->certificateRefused_ = true;
    return 0;  // never connect to a server whose certificate is not trusted
}

int XmppCallbacks::SocketMade(xmpp_conn_t* conn, void* sock) {
    if (auto* client = ClientOf(xmpp_conn_get_context(conn))) {
        client->WatchSocket(*static_cast<int*>(sock));
    }
    return xmpp_sockopt_cb_keepalive(conn, sock);
}

void XmppCallbacks::Connection(xmpp_conn_t* conn, xmpp_conn_event_t event, int /*error*/,
                               xmpp_stream_error_t* streamError, void* /*userdata*/) {
    auto* client = ClientOf(xmpp_conn_get_context(conn));
    if (client == nullptr || client->conn_ != conn)
        return;
    if (event == XMPP_CONN_CONNECT) {
        client->Connected();
        return;
    }
    if (event == XMPP_CONN_RAW_CONNECT)
        return;
    const bool hostUnknown = streamError != nullptr && streamError->type == XMPP_SE_HOST_UNKNOWN;
    const bool notAuthorized =
        streamError != nullptr && streamError->type == XMPP_SE_NOT_AUTHORIZED;
    client->Ended(hostUnknown, notAuthorized);
}

int XmppCallbacks::Stanza(xmpp_conn_t* conn, xmpp_stanza_t* stanza, void* /*userdata*/) {
    if (auto* client = ClientOf(xmpp_conn_get_context(conn)))
        client->Deliver(stanza);
    return 1;
}

XmppClient::XmppClient(XmppListener& listener) : listener_(listener) {
    static std::once_flag initialized;
    std::call_once(initialized, [] {
        xmpp_initialize();
        // libstrophe writes with plain send() and TLS writes: a write to a connection the server
        // has just closed must fail with an error, not end the program.
        std::signal(SIGPIPE, SIG_IGN);
    });
    deadlines_.setInterval(kDeadlineTickMs);
    QObject::connect(&deadlines_, &QTimer::timeout, [this] { Pump(1); });
}

XmppClient::~XmppClient() {
    *alive_ = false;
    if (state_ == State::Online) {
        // Closes the stream rather than only the socket: the server then ends the session at
        // once, instead of holding it (and its place in rooms) for a resumption.
        xmpp_disconnect(conn_);
        for (int round = 0; round < kDrainRounds && conn_ != nullptr; ++round) {
            xmpp_run_once(ctx_, 0);
        }
    }
    Release();
    for (auto* stanza : delivered_)
        xmpp_stanza_release(stanza);
    if (ctx_ != nullptr) {
        auto& clients = Clients();
        clients.erase(std::remove_if(clients.begin(), clients.end(),
                                     [this](const auto& entry) { return entry.second == this; }),
                      clients.end());
        xmpp_ctx_free(ctx_);
    }
}

void XmppClient::Release() {
    ForgetSocket();
    deadlines_.stop();
    if (conn_ != nullptr) {
        xmpp_conn_t* conn = std::exchange(conn_, nullptr);  // its last callbacks find no client
        xmpp_conn_release(conn);
    }
    state_ = State::Idle;
}

bool XmppClient::SignIn(const XmppAccount& account) {
    if (state_ != State::Idle)
        return false;
    const QString& address = account.address;
    const auto at = address.indexOf(QLatin1Char('@'));
    if (address.size() > kMaxAddressLength || at <= 0 || at != address.lastIndexOf('@') ||
        at == address.size() - 1 || address.contains(QLatin1Char('/')) ||
        address.contains(QLatin1Char(' '))) {
        return false;
    }
    domain_ = address.mid(at + 1).toLower();

    if (ctx_ == nullptr) {
        log_ = std::make_unique<xmpp_log_t>(xmpp_log_t{&XmppCallbacks::Log, this});
        ctx_ = xmpp_ctx_new(nullptr, log_.get());
        Clients().emplace_back(ctx_, this);
    }
    Release();
    certificateRefused_ = tlsMissing_ = authenticationFailed_ = false;
    pending_.clear();

    conn_ = xmpp_conn_new(ctx_);
    xmpp_conn_set_flags(conn_, XMPP_CONN_FLAG_MANDATORY_TLS);
    xmpp_conn_set_jid(conn_, address.toUtf8().constData());
    xmpp_conn_set_pass(conn_, account.password.constData());
    if (!account.extraAuthorityFile.isEmpty()) {
        xmpp_conn_set_cafile(conn_, account.extraAuthorityFile.toUtf8().constData());
    }
    xmpp_conn_set_certfail_handler(conn_, &XmppCallbacks::CertificateFailed);
    xmpp_conn_set_sockopt_callback(conn_, &XmppCallbacks::SocketMade);
    xmpp_handler_add(conn_, &XmppCallbacks::Stanza, nullptr, nullptr, nullptr, nullptr);

    host_ = account.host.toUtf8();
    port_ = account.port;
    presenceId_.clear();
    lastBound_.clear();
    resuming_ = false;
    Connect();
    return true;
}

bool XmppClient::Resume() {
    if (state_ != State::Idle || conn_ == nullptr || lastBound_.isEmpty())
        return false;
    certificateRefused_ = tlsMissing_ = authenticationFailed_ = false;
    resuming_ = true;
    Connect();
    return true;
}

void XmppClient::Connect() {
    state_ = State::Connecting;
    deadlines_.start();
    if (xmpp_connect_client(conn_, host_.isEmpty() ? nullptr : host_.constData(), port_,
                            &XmppCallbacks::Connection, nullptr) != XMPP_EOK) {
        // No address for the server's name.
        Release();
        pending_.push_back({Event::SignInFailed, XmppError::UnknownServer});
        QTimer::singleShot(0, &deadlines_, [this] { Pump(0); });
    }
}

void XmppClient::SignOut() {
    if (state_ != State::Online && state_ != State::Connecting)
        return;
    state_ = State::Closing;
    lastBound_.clear();
    xmpp_disconnect(conn_);
    deadlines_.start();
    UpdateWatch();
}

QString XmppClient::boundAddress() const {
    if (conn_ == nullptr || state_ != State::Online)
        return {};
    const char* jid = xmpp_conn_get_bound_jid(conn_);
    return jid == nullptr ? QString() : QString::fromUtf8(jid);
}

void XmppClient::Send(xmpp_stanza_t* stanza) {
    if (state_ != State::Online)
        return;
    xmpp_send(conn_, stanza);
    UpdateWatch();  // the socket's turning writable sends it
}

QString XmppClient::NewId() {
    return QStringLiteral("tarko%1").arg(nextId_++);
}

void XmppClient::AddObserver(XmppStanzaObserver& observer) {
    observers_.push_back(&observer);
}

void XmppClient::RemoveObserver(XmppStanzaObserver& observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer),
                     observers_.end());
}

void XmppClient::Pump(int rounds) {
    const auto alive = alive_;
    for (int round = 0; round < rounds && ctx_ != nullptr; ++round)
        xmpp_run_once(ctx_, 0);
    UpdateWatch();

    // libstrophe has returned: now the stanzas and the connection's news go out, in order.
    std::vector<xmpp_stanza_t*> stanzas = std::exchange(delivered_, {});
    for (std::size_t i = 0; i < stanzas.size(); ++i) {
        if (!presenceId_.isEmpty() && IsAnswerTo(stanzas[i], presenceId_)) {
            presenceId_.clear();
            pending_.push_back({Event::SignedIn, XmppError::None, false});
        } else if (*alive) {
            const auto observers = observers_;
            bool taken = false;
            for (auto* observer : observers) {
                if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
                    continue;  // removed meanwhile
                if (observer->Observe(stanzas[i])) {
                    taken = true;
                    break;
                }
                if (!*alive)
                    break;
            }
            if (*alive && !taken)
                AnswerUnknown(stanzas[i]);
        }
        xmpp_stanza_release(stanzas[i]);
    }
    if (!*alive)
        return;
    for (auto events = std::exchange(pending_, {}); const auto& pending : events) {
        switch (pending.event) {
            case Event::SignedIn:
                listener_.SignedIn(pending.resumed);
                break;
            case Event::SignInFailed:
                listener_.SignInFailed(pending.error);
                break;
            case Event::Disconnected:
                listener_.Disconnected(pending.error);
                break;
        }
        if (!*alive)
            return;
    }
}

bool XmppClient::IsAnswerTo(xmpp_stanza_t* stanza, const QString& id) {
    const char* name = xmpp_stanza_get_name(stanza);
    const char* type = xmpp_stanza_get_type(stanza);
    const char* stanzaId = xmpp_stanza_get_id(stanza);
    return name != nullptr && std::strcmp(name, "iq") == 0 && type != nullptr &&
           (std::strcmp(type, "result") == 0 || std::strcmp(type, "error") == 0) &&
           stanzaId != nullptr && id == QLatin1String(stanzaId);
}

void XmppClient::AnswerUnknown(xmpp_stanza_t* stanza) {
    // An iq request nobody here serves gets the standard refusal, as every entity must answer.
    const char* name = xmpp_stanza_get_name(stanza);
    const char* type = xmpp_stanza_get_type(stanza);
    if (name == nullptr || std::strcmp(name, "iq") != 0 || type == nullptr ||
        (std::strcmp(type, "get") != 0 && std::strcmp(type, "set") != 0)) {
        return;
    }
    xmpp_stanza_t* reply =
        xmpp_stanza_reply_error(stanza, "cancel", "service-unavailable", nullptr);
    if (reply != nullptr) {
        Send(reply);
        xmpp_stanza_release(reply);
    }
}

void XmppClient::WatchSocket(int fd) {
    ForgetSocket();
    fd_ = fd;
    tcpConnecting_ = true;
    readNotifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    writeNotifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
    QObject::connect(readNotifier_.get(), &QSocketNotifier::activated,
                     [this] { Pump(kDrainRounds); });
    QObject::connect(writeNotifier_.get(), &QSocketNotifier::activated, [this] {
        tcpConnecting_ = false;
        Pump(1);
    });
}

void XmppClient::ForgetSocket() {
    // The notifiers may be the ones whose signal is running: they are disabled at once and
    // deleted once the loop is back, before libstrophe's descriptor number can be reused.
    for (auto* notifier : {&readNotifier_, &writeNotifier_}) {
        if (*notifier) {
            (*notifier)->setEnabled(false);
            notifier->release()->deleteLater();
        }
    }
    fd_ = -1;
    tcpConnecting_ = false;
}

void XmppClient::UpdateWatch() {
    if (!writeNotifier_ || conn_ == nullptr)
        return;
    writeNotifier_->setEnabled(tcpConnecting_ || xmpp_conn_send_queue_len(conn_) > 0);
}

void XmppClient::Connected() {
    state_ = State::Online;
    deadlines_.stop();
    const char* jid = xmpp_conn_get_bound_jid(conn_);
    const QString bound = jid == nullptr ? QString() : QString::fromUtf8(jid);
    // A resumed session keeps its address; a new one gets a new resource from the server.
    const bool resumed = resuming_ && !bound.isEmpty() && bound == lastBound_;
    resuming_ = false;
    lastBound_ = bound;
    if (resumed) {
        pending_.push_back({Event::SignedIn, XmppError::None, true});
        return;
    }
    // Present, so that messages to the bare address (invitations) reach this resource. The
    // server handles a client's stanzas in order: once it answers the ping that follows, the
    // presence has taken effect, and only then is the account signed in.
    xmpp_stanza_t* presence = xmpp_presence_new(ctx_);
    xmpp_send(conn_, presence);
    xmpp_stanza_release(presence);
    presenceId_ = NewId();
    xmpp_stanza_t* ping = xmpp_iq_new(ctx_, "get", presenceId_.toUtf8().constData());
    xmpp_stanza_set_to(ping, domain_.toUtf8().constData());
    xmpp_stanza_t* query = xmpp_stanza_new(ctx_);
    xmpp_stanza_set_name(query, "ping");
    xmpp_stanza_set_ns(query, "urn:xmpp:ping");
    xmpp_stanza_add_child(ping, query);
    xmpp_stanza_release(query);
    xmpp_send(conn_, ping);
    xmpp_stanza_release(ping);
}

void XmppClient::Ended(bool hostUnknown, bool notAuthorized) {
    // Bound but not yet present counts as still signing in.
    const State was =
        state_ == State::Online && !presenceId_.isEmpty() ? State::Connecting : state_;
    presenceId_.clear();
    ForgetSocket();
    deadlines_.stop();
    state_ = State::Idle;
    XmppError error = XmppError::Lost;
    if (certificateRefused_) {
        error = XmppError::UntrustedCertificate;
    } else if (hostUnknown) {
        error = XmppError::UnknownServer;
    } else if (tlsMissing_) {
        error = XmppError::NoTls;
    } else if (authenticationFailed_ || notAuthorized) {
        error = XmppError::WrongPassword;
    } else if (was == State::Connecting && !xmpp_conn_is_secured(conn_)) {
        // No stream came up: nothing answered, or not as an XMPP server.
        error = XmppError::Unreachable;
    }
    if (was == State::Online) {
        pending_.push_back({Event::Disconnected, error});
    } else if (was == State::Closing) {
        pending_.push_back({Event::Disconnected, XmppError::None});
    } else {
        if (!resuming_)
            lastBound_.clear();
        resuming_ = false;
        pending_.push_back({Event::SignInFailed, error});
    }
}

void XmppClient::Deliver(xmpp_stanza_t* stanza) {
    // Stanzas only: stream management's counters and acknowledgements are libstrophe's.
    const char* name = xmpp_stanza_get_name(stanza);
    if (state_ != State::Online || name == nullptr ||
        (std::strcmp(name, "message") != 0 && std::strcmp(name, "presence") != 0 &&
         std::strcmp(name, "iq") != 0)) {
        return;
    }
    delivered_.push_back(xmpp_stanza_clone(stanza));
}

void XmppClient::Log(int /*level*/, const char* message) {
    // libstrophe says why it gave up only in its log; its fixed sentences are matched here.
    if (std::strstr(message, "TLS is not supported") != nullptr)
        tlsMissing_ = true;
    if (std::strstr(message, "Cannot authenticate with known methods") != nullptr) {
        authenticationFailed_ = true;
    }
}

}  // namespace tarko::net
