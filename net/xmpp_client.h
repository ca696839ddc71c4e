// One signed-in XMPP account, through libstrophe, driven by Qt's event loop: the connection's
// socket is watched by QSocketNotifiers, and a timer runs only for libstrophe's own deadlines (the
// connection attempt, the stream's features, closing), so nothing polls and no thread is added.
// TLS is required and the server's certificate is checked against the system's authorities (a
// test may add one authority); sign-in is SASL (SCRAM first); stream management is asked for
// when the server offers it. The password stays in memory and is never logged.
#pragma once

#include <QByteArray>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <memory>
#include <vector>

struct _xmpp_ctx_t;
struct _xmpp_conn_t;
struct _xmpp_stanza_t;
struct _xmpp_log_t;

namespace tarko::net {

/// Why a sign-in failed or a connection ended.
enum class XmppError {
    None,
    WrongPassword,         // the server refused the address and password
    UnknownServer,         // no such server, or the server does not serve this address's domain
    NoTls,                 // the server offers no encrypted connection
    UntrustedCertificate,  // the server's certificate is not trusted for its name
    Unreachable,           // nothing answers at the server's address
    Lost,                  // the connection broke after sign-in, or failed in another way
};

/// The plain, translated sentence for `error` about the server `server`.
QString XmppErrorText(XmppError error, const QString& server);

/// An account to sign in with.
struct XmppAccount {
    QString address;      // user@server
    QByteArray password;  // kept in memory only
    /// Where to connect instead of what the server's DNS records say (tests: 127.0.0.1), and the
    /// port (0: the standard one).
    QString host;
    quint16 port = 0;
    /// One more certificate authority to trust beside the system's (a test's own), or empty.
    QString extraAuthorityFile;
};

/// Told of the connection's life. Calls come from the Qt event loop, never from inside
/// libstrophe, so a listener may destroy the client in them.
class XmppListener {
public:
    virtual ~XmppListener() = default;
    /// Signed in, bound and present; `resumed` when Resume took up the session that was lost,
    /// with everything sent and received meanwhile (rooms stay entered).
    virtual void SignedIn(bool resumed) = 0;
    /// The sign-in failed: there is no connection.
    virtual void SignInFailed(XmppError error) = 0;
    /// A connection that was signed in ended.
    virtual void Disconnected(XmppError error) = 0;
};

/// Sees every stanza that reaches a signed-in client (rooms, invitations). Returns true when it
/// took the stanza, which then goes to no other observer.
class XmppStanzaObserver {
public:
    virtual ~XmppStanzaObserver() = default;
    virtual bool Observe(_xmpp_stanza_t* stanza) = 0;
};

/// One account's connection.
class XmppClient {
public:
    explicit XmppClient(XmppListener& listener);
    /// Closes the connection at once if there is one.
    ~XmppClient();
    XmppClient(const XmppClient&) = delete;
    XmppClient& operator=(const XmppClient&) = delete;

    /// Starts signing in; the listener hears how it went. False (and nothing started) when the
    /// address is not user@server or a connection is already under way.
    bool SignIn(const XmppAccount& account);
    /// After a signed-in connection was lost: connects again to the same server as the same
    /// account. The session goes on where it stopped when the server still holds it (stream
    /// management), or else a new one begins. The listener hears SignedIn or SignInFailed. False
    /// when no session was lost.
    bool Resume();
    /// Ends the stream politely; the listener hears Disconnected(None).
    void SignOut();
    bool signedIn() const { return state_ == State::Online && presenceId_.isEmpty(); }
    /// The address the server bound (user@server/resource), empty before sign-in.
    QString boundAddress() const;
    /// The account's domain.
    QString domain() const { return domain_; }

    /// Sends `stanza` (not released: the caller keeps its reference).
    void Send(_xmpp_stanza_t* stanza);
    /// The libstrophe context stanzas are built in; null before the first sign-in.
    _xmpp_ctx_t* context() const { return ctx_; }
    /// A fresh stanza id.
    QString NewId();

    /// Observers see stanzas in the order added; remove one before it is destroyed.
    void AddObserver(XmppStanzaObserver& observer);
    void RemoveObserver(XmppStanzaObserver& observer);

private:
    enum class State { Idle, Connecting, Online, Closing };
    friend struct XmppCallbacks;

    void Pump(int rounds);
    void WatchSocket(int fd);
    void ForgetSocket();
    void UpdateWatch();
    void Connect();
    void Connected();
    void Ended(bool hostUnknown, bool notAuthorized);
    void Deliver(_xmpp_stanza_t* stanza);
    void AnswerUnknown(_xmpp_stanza_t* stanza);
    static bool IsAnswerTo(_xmpp_stanza_t* stanza, const QString& id);
    void Log(int level, const char* message);
    void Release();

    XmppListener& listener_;
    std::unique_ptr<_xmpp_log_t> log_;
    _xmpp_ctx_t* ctx_ = nullptr;
    _xmpp_conn_t* conn_ = nullptr;
    State state_ = State::Idle;
    QString domain_;
    QByteArray host_;
    quint16 port_ = 0;
    QString lastBound_;  // the address of the last session, while it can be resumed
    bool resuming_ = false;
    QString presenceId_;  // the ping that follows the initial presence, until answered
    int fd_ = -1;
    bool tcpConnecting_ = false;
    std::unique_ptr<QSocketNotifier> readNotifier_;
    std::unique_ptr<QSocketNotifier> writeNotifier_;
    QTimer deadlines_;
    // What libstrophe said while signing in, to tell its failures apart.
    bool certificateRefused_ = false;
    bool tlsMissing_ = false;
    bool authenticationFailed_ = false;
    bool streamOpened_ = false;
    // Told to the listener once libstrophe has returned.
    enum class Event { SignedIn, SignInFailed, Disconnected };
    struct Pending {
        Event event;
        XmppError error;
        bool resumed = false;
    };
    std::vector<Pending> pending_;
    std::vector<XmppStanzaObserver*> observers_;
    std::vector<_xmpp_stanza_t*> delivered_;  // taken from libstrophe, not yet observed
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    unsigned long nextId_ = 1;
};

}  // namespace tarko::net
