// Finding tables on the local network through the avahi daemon, on the Qt event loop.
#include "net/discovery.h"

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-client/publish.h>
#include <avahi-common/address.h>
#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <avahi-common/strlst.h>
#include <net/if.h>

#include <QHostAddress>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "net/avahi_qt_poll.h"
#include "net/table_record.h"

namespace tarko::net {

namespace {

const std::string kServiceType(kTableServiceType);
/// How long to wait before trying the system bus again when even it cannot be reached.
constexpr int kRetryMs = 5000;
/// Announcements a finder follows at once (each with its resolver on the daemon); more are left
/// out until some go.
constexpr std::size_t kMaxAnnouncements = 64;
/// Names tried one after the other when the network says the name is taken.
constexpr int kMaxRenames = 32;

QString Error(int code) {
    return QString::fromUtf8(avahi_strerror(code));
}

/// The strings of an avahi TXT list, or nothing when there are too many to be a table's.
std::optional<std::vector<std::string>> TxtStrings(AvahiStringList* list) {
    std::vector<std::string> strings;
    for (; list != nullptr; list = avahi_string_list_get_next(list)) {
        if (strings.size() == kMaxTxtStrings) {
            return std::nullopt;
        }
        strings.emplace_back(reinterpret_cast<const char*>(avahi_string_list_get_text(list)),
                             avahi_string_list_get_size(list));
    }
    return strings;
}

/// An avahi TXT list of `strings`; the caller frees it with avahi_string_list_free.
AvahiStringList* TxtList(const std::vector<std::string>& strings) {
    AvahiStringList* list = nullptr;
    for (const std::string& text : strings) {
        list = avahi_string_list_add(list, text.c_str());
    }
    return list;
}

/// The address to connect to, numeric: an IPv6 link-local address carries its interface.
std::optional<QString> AddressText(const AvahiAddress* address, AvahiIfIndex interface) {
    if (address == nullptr) {
        return std::nullopt;
    }
    char text[AVAHI_ADDRESS_STR_MAX] = {};
    if (avahi_address_snprint(text, sizeof text, address) == nullptr) {
        return std::nullopt;
    }
    QHostAddress host;
    if (!host.setAddress(QString::fromLatin1(text)) ||
        (host.protocol() != QAbstractSocket::IPv4Protocol &&
         host.protocol() != QAbstractSocket::IPv6Protocol)) {
        return std::nullopt;
    }
    if (host.protocol() == QAbstractSocket::IPv6Protocol && host.isLinkLocal()) {
        char name[IF_NAMESIZE] = {};
        if (interface < 0 || if_indextoname(static_cast<unsigned>(interface), name) == nullptr) {
            return std::nullopt;
        }
        host.setScopeId(QString::fromLatin1(name));
    }
    return host.toString();
}

/// One connection to the avahi daemon. When the daemon goes away the connection is made again and
/// waits for it to come back; `running` is called each time the daemon is ready to take requests,
/// `lost` each time what was made on it no longer holds.
class DaemonLink {
public:
    DaemonLink() {
        retry_.setSingleShot(true);
        QObject::connect(&retry_, &QTimer::timeout, [this] { Reconnect(); });
    }
    ~DaemonLink() { Close(); }
    DaemonLink(const DaemonLink&) = delete;
    DaemonLink& operator=(const DaemonLink&) = delete;

    /// The daemon is ready for requests through `client`.
    std::function<void(AvahiClient*)> running;
    /// What was made with the client is gone (`dead`: the client is closed, and everything made
    /// with it must be freed now) or must be made again (the daemon is renaming its host).
    std::function<void(bool dead)> lost;
    std::function<void(const QString&)> notice;

    /// Connects; false when no daemon answers now.
    bool Open() {
        Close();
        int error = 0;
        client_ = avahi_client_new(poll_.api(), AvahiClientFlags(0), Changed, this, &error);
        return client_ != nullptr;
    }

    void Close() {
        retry_.stop();
        if (client_ != nullptr) {
            avahi_client_free(client_);
            client_ = nullptr;
        }
    }

private:
    static void Changed(AvahiClient* client, AvahiClientState state, void* self) {
        auto& link = *static_cast<DaemonLink*>(self);
        switch (state) {
            case AVAHI_CLIENT_S_RUNNING:
                link.running(client);
                break;
            case AVAHI_CLIENT_S_COLLISION:
            case AVAHI_CLIENT_S_REGISTERING:
                link.lost(false);
                break;
            case AVAHI_CLIENT_FAILURE: {
                const int error = avahi_client_errno(client);
                link.lost(true);
                link.notice(error == AVAHI_ERR_DISCONNECTED
                                ? QStringLiteral("the avahi daemon has gone; waiting for it")
                                : QStringLiteral("the avahi daemon failed: ") + Error(error));
                // The client is freed outside its own callback.
                link.retry_.start(0);
                break;
            }
            case AVAHI_CLIENT_CONNECTING:
                break;
        }
    }

    /// A new client that waits for the daemon when it is not there (yet).
    void Reconnect() {
        if (client_ != nullptr) {
            avahi_client_free(client_);
            client_ = nullptr;
        }
        int error = 0;
        client_ = avahi_client_new(poll_.api(), AVAHI_CLIENT_NO_FAIL, Changed, this, &error);
        if (client_ == nullptr) {
            retry_.start(kRetryMs);
        }
    }

    AvahiQtPoll poll_;  // first in, last out: the client's watches live on it
    AvahiClient* client_ = nullptr;
    QTimer retry_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Announcing

class TableAnnouncer::Impl {
public:
    explicit Impl(TableAnnouncer& owner) : owner_(owner) {
        link_.running = [this](AvahiClient* client) { Register(client); };
        link_.lost = [this](bool dead) { Withdraw(dead); };
        link_.notice = [this](const QString& text) { Notice(text); };
    }
    ~Impl() { Stop(); }

    bool Start(const std::string& name, quint16 port, int openSeats) {
        Stop();
        name_ = name;
        port_ = port;
        openSeats_ = openSeats;
        renames_ = 0;
        return link_.Open();
    }

    void SetOpenSeats(int openSeats) {
        if (openSeats == openSeats_) {
            return;
        }
        openSeats_ = openSeats;
        if (group_ == nullptr || avahi_entry_group_is_empty(group_)) {
            return;  // the new number goes out with the next registration
        }
        AvahiStringList* txt = TxtList(TableTxt({kProtocolVersion, openSeats_}));
        const int result = avahi_entry_group_update_service_txt_strlst(
            group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, AvahiPublishFlags(0), name_.c_str(),
            kServiceType.c_str(), nullptr, txt);
        avahi_string_list_free(txt);
        if (result < 0) {
            // The service is registered anew, with the new number.
            avahi_entry_group_reset(group_);
            Register(avahi_entry_group_get_client(group_));
        }
    }

    void Stop() {
        link_.Close();  // frees the group with the client, which withdraws it
        group_ = nullptr;
        established_ = false;
    }

    QString name() const { return QString::fromStdString(name_); }
    bool established() const { return established_; }

private:
    void Notice(const QString& text) {
        if (owner_.onNotice) {
            owner_.onNotice(text);
        }
    }

    /// Adds the service to the entry group and commits it; a name taken on this machine is
    /// replaced at once.
    void Register(AvahiClient* client) {
        if (group_ == nullptr) {
            group_ = avahi_entry_group_new(client, GroupChanged, this);
            if (group_ == nullptr) {
                Notice(QStringLiteral("the table could not be announced: ") +
                       Error(avahi_client_errno(client)));
                return;
            }
        }
        if (!avahi_entry_group_is_empty(group_)) {
            return;
        }
        AvahiStringList* txt = TxtList(TableTxt({kProtocolVersion, openSeats_}));
        const int result = avahi_entry_group_add_service_strlst(
            group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, AvahiPublishFlags(0), name_.c_str(),
            kServiceType.c_str(), nullptr, nullptr, port_, txt);
        avahi_string_list_free(txt);
        if (result == AVAHI_ERR_COLLISION) {
            Rename(client);
            return;
        }
        const int committed = result < 0 ? result : avahi_entry_group_commit(group_);
        if (committed < 0) {
            Notice(QStringLiteral("the table could not be announced: ") + Error(committed));
        }
    }

    /// Takes the next alternative name ("Name #2", "Name #3"...) and registers again.
    void Rename(AvahiClient* client) {
        established_ = false;
        if (++renames_ > kMaxRenames) {
            Notice(QStringLiteral("every name tried is taken: the table is not announced"));
            avahi_entry_group_reset(group_);
            return;
        }
        char* other = avahi_alternative_service_name(name_.c_str());
        const QString before = name();
        name_ = other;
        avahi_free(other);
        Notice(QStringLiteral("the name %1 is taken; trying %2").arg(before, name()));
        avahi_entry_group_reset(group_);
        Register(client);
    }

    /// The daemon no longer holds the announcement: a dead client's group is freed, else it is
    /// emptied and registered again when the daemon is running.
    void Withdraw(bool dead) {
        established_ = false;
        if (group_ == nullptr) {
            return;
        }
        if (dead) {
            avahi_entry_group_free(group_);
            group_ = nullptr;
        } else {
            avahi_entry_group_reset(group_);
        }
    }

    static void GroupChanged(AvahiEntryGroup* group, AvahiEntryGroupState state, void* self) {
        auto& impl = *static_cast<Impl*>(self);
        switch (state) {
            case AVAHI_ENTRY_GROUP_ESTABLISHED:
                impl.established_ = true;
                impl.Notice(QStringLiteral("table announced as %1").arg(impl.name()));
                break;
            case AVAHI_ENTRY_GROUP_COLLISION:
                impl.Rename(avahi_entry_group_get_client(group));
                break;
            case AVAHI_ENTRY_GROUP_FAILURE:
                impl.established_ = false;
                impl.Notice(QStringLiteral("the announcement failed: ") +
                            Error(avahi_client_errno(avahi_entry_group_get_client(group))));
                break;
            case AVAHI_ENTRY_GROUP_UNCOMMITED:
            case AVAHI_ENTRY_GROUP_REGISTERING:
                break;
        }
    }

    TableAnnouncer& owner_;
    std::string name_;
    quint16 port_ = 0;
    int openSeats_ = 0;
    int renames_ = 0;
    bool established_ = false;
    AvahiEntryGroup* group_ = nullptr;
    DaemonLink link_;  // last: closed first, while the fields above still stand
};

TableAnnouncer::TableAnnouncer() : impl_(std::make_unique<Impl>(*this)) {}
TableAnnouncer::~TableAnnouncer() = default;

bool TableAnnouncer::Start(const QString& tableName, quint16 port, int openSeats) {
    const std::string name = AnnounceableName(tableName.toStdString(), kMaxServiceNameBytes);
    if (name.empty() || port == 0) {
        impl_->Stop();
        return false;
    }
    return impl_->Start(name, port, std::clamp(openSeats, 0, kMaxOpenSeats));
}

void TableAnnouncer::SetOpenSeats(int openSeats) {
    impl_->SetOpenSeats(std::clamp(openSeats, 0, kMaxOpenSeats));
}

void TableAnnouncer::Stop() {
    impl_->Stop();
}
QString TableAnnouncer::name() const {
    return impl_->name();
}
bool TableAnnouncer::established() const {
    return impl_->established();
}

// ---------------------------------------------------------------------------------------------
// Browsing

class TableFinder::Impl {
public:
    explicit Impl(TableFinder& owner) : owner_(owner) {
        // The owner hears of changes from the event loop, outside avahi's callbacks, so that it
        // may stop or destroy the finder then; changes that come together are told once.
        changed_.setSingleShot(true);
        QObject::connect(&changed_, &QTimer::timeout, [this] {
            if (owner_.onChanged) {
                owner_.onChanged();
            }
        });
        link_.running = [this](AvahiClient* client) { Browse(client); };
        link_.lost = [this](bool dead) {
            if (dead) {
                Forget();
            }
        };
        link_.notice = [this](const QString& text) { Notice(text); };
    }
    ~Impl() { Stop(); }

    bool Start() {
        Stop();
        return link_.Open();
    }

    void Stop() {
        link_.Close();  // frees the browser and the resolvers with the client
        changed_.stop();
        browser_ = nullptr;
        announcements_.clear();
        tables_.clear();
    }

    const std::vector<FoundTable>& tables() const { return tables_; }

private:
    /// An announcement seen on one interface and protocol, with its resolver, which follows it
    /// (a change of its TXT record, of its address) until it goes.
    struct Announcement {
        AvahiIfIndex interface = AVAHI_IF_UNSPEC;
        AvahiProtocol protocol = AVAHI_PROTO_UNSPEC;
        std::string name;
        std::string domain;
        AvahiServiceResolver* resolver = nullptr;
        std::optional<FoundTable> table;  // once resolved and found well-formed
    };

    void Notice(const QString& text) {
        if (owner_.onNotice) {
            owner_.onNotice(text);
        }
    }

    void Browse(AvahiClient* client) {
        if (browser_ != nullptr) {
            return;
        }
        browser_ = avahi_service_browser_new(client, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC,
                                             kServiceType.c_str(), nullptr, AvahiLookupFlags(0),
                                             BrowserEvent, this);
        if (browser_ == nullptr) {
            Notice(QStringLiteral("cannot browse for tables: ") +
                   Error(avahi_client_errno(client)));
        }
    }

    /// The daemon's client is dead: its browser and resolvers go, and the tables with them.
    void Forget() {
        if (browser_ != nullptr) {
            avahi_service_browser_free(browser_);
            browser_ = nullptr;
        }
        for (Announcement& announcement : announcements_) {
            if (announcement.resolver != nullptr) {
                avahi_service_resolver_free(announcement.resolver);
            }
        }
        announcements_.clear();
        Publish();
    }

    auto Find(AvahiIfIndex interface, AvahiProtocol protocol, std::string_view name,
              std::string_view domain) {
        return std::find_if(announcements_.begin(), announcements_.end(), [&](const auto& a) {
            return a.interface == interface && a.protocol == protocol && a.name == name &&
                   a.domain == domain;
        });
    }

    static void BrowserEvent(AvahiServiceBrowser* browser, AvahiIfIndex interface,
                             AvahiProtocol protocol, AvahiBrowserEvent event, const char* name,
                             const char* type, const char* domain, AvahiLookupResultFlags,
                             void* self) {
        auto& impl = *static_cast<Impl*>(self);
        switch (event) {
            case AVAHI_BROWSER_NEW:
                impl.Add(avahi_service_browser_get_client(browser), interface, protocol, name, type,
                         domain);
                break;
            case AVAHI_BROWSER_REMOVE:
                impl.Remove(interface, protocol, name, domain);
                break;
            case AVAHI_BROWSER_FAILURE:
                impl.Notice(QStringLiteral("browsing for tables failed: ") +
                            Error(avahi_client_errno(avahi_service_browser_get_client(browser))));
                break;
            case AVAHI_BROWSER_ALL_FOR_NOW:
            case AVAHI_BROWSER_CACHE_EXHAUSTED:
                break;
        }
    }

    void Add(AvahiClient* client, AvahiIfIndex interface, AvahiProtocol protocol, const char* name,
             const char* type, const char* domain) {
        if (name == nullptr || domain == nullptr || type == nullptr ||
            !IsPlainName(name, kMaxServiceNameBytes) || !IsPlainName(domain, kMaxHostNameBytes) ||
            Find(interface, protocol, name, domain) != announcements_.end()) {
            return;
        }
        if (announcements_.size() >= kMaxAnnouncements) {
            return;
        }
        // The address is looked up in the protocol the announcement came by.
        AvahiServiceResolver* resolver =
            avahi_service_resolver_new(client, interface, protocol, name, type, domain, protocol,
                                       AvahiLookupFlags(0), ResolverEvent, this);
        if (resolver == nullptr) {
            return;
        }
        announcements_.push_back({interface, protocol, name, domain, resolver, std::nullopt});
    }

    void Remove(AvahiIfIndex interface, AvahiProtocol protocol, const char* name,
                const char* domain) {
        if (name == nullptr || domain == nullptr) {
            return;
        }
        const auto found = Find(interface, protocol, name, domain);
        if (found == announcements_.end()) {
            return;
        }
        if (found->resolver != nullptr) {
            avahi_service_resolver_free(found->resolver);
        }
        announcements_.erase(found);
        Publish();
    }

    static void ResolverEvent(AvahiServiceResolver* resolver, AvahiIfIndex interface, AvahiProtocol,
                              AvahiResolverEvent event, const char* name, const char*, const char*,
                              const char* host, const AvahiAddress* address, uint16_t port,
                              AvahiStringList* txt, AvahiLookupResultFlags, void* self) {
        auto& impl = *static_cast<Impl*>(self);
        const auto found = std::find_if(impl.announcements_.begin(), impl.announcements_.end(),
                                        [&](const auto& a) { return a.resolver == resolver; });
        if (found == impl.announcements_.end()) {
            return;
        }
        if (event == AVAHI_RESOLVER_FOUND) {
            found->table = Checked(interface, name, host, address, port, txt);
        } else {
            // The records did not come in time, or went: the announcement stays unshown until
            // the browser sees it again.
            avahi_service_resolver_free(resolver);
            found->resolver = nullptr;
            found->table.reset();
        }
        impl.Publish();
    }

    /// The table an announcement describes, when every field of it is well-formed.
    static std::optional<FoundTable> Checked(AvahiIfIndex interface, const char* name,
                                             const char* host, const AvahiAddress* address,
                                             uint16_t port, AvahiStringList* txt) {
        if (name == nullptr || host == nullptr || port == 0 ||
            !IsPlainName(name, kMaxServiceNameBytes) || !IsPlainName(host, kMaxHostNameBytes)) {
            return std::nullopt;
        }
        const std::optional<QString> where = AddressText(address, interface);
        const std::optional<std::vector<std::string>> strings = TxtStrings(txt);
        const std::optional<TableRecord> record =
            strings ? ReadTableTxt(*strings) : std::optional<TableRecord>();
        if (!where || !record) {
            return std::nullopt;
        }
        return FoundTable{QString::fromUtf8(name), QString::fromUtf8(host), *where, port,
                          record->openSeats,       record->protocol};
    }

    /// Makes the list of tables from the announcements, one per name (an IPv4 address first),
    /// and tells the owner when it changed.
    void Publish() {
        std::vector<const Announcement*> order;
        for (const Announcement& announcement : announcements_) {
            if (announcement.table) {
                order.push_back(&announcement);
            }
        }
        std::stable_sort(order.begin(), order.end(), [](const auto* a, const auto* b) {
            return (a->protocol == AVAHI_PROTO_INET) > (b->protocol == AVAHI_PROTO_INET);
        });
        std::vector<FoundTable> tables;
        for (const Announcement* announcement : order) {
            const FoundTable& table = *announcement->table;
            if (std::none_of(tables.begin(), tables.end(),
                             [&](const FoundTable& t) { return t.name == table.name; })) {
                tables.push_back(table);
            }
        }
        std::sort(tables.begin(), tables.end(),
                  [](const FoundTable& a, const FoundTable& b) { return a.name < b.name; });
        if (tables == tables_) {
            return;
        }
        tables_ = std::move(tables);
        changed_.start(0);
    }

    TableFinder& owner_;
    AvahiServiceBrowser* browser_ = nullptr;
    std::vector<Announcement> announcements_;
    std::vector<FoundTable> tables_;
    QTimer changed_;
    DaemonLink link_;  // last: closed first, while the fields above still stand
};

TableFinder::TableFinder() : impl_(std::make_unique<Impl>(*this)) {}
TableFinder::~TableFinder() = default;

bool TableFinder::Start() {
    return impl_->Start();
}
void TableFinder::Stop() {
    impl_->Stop();
}
const std::vector<FoundTable>& TableFinder::tables() const {
    return impl_->tables();
}

}  // namespace tarko::net
