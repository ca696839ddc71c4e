// The carrier on TCP, against machines that do not behave: a host on 127.0.0.1 and raw sockets
// that flood it, hold connections open without a word, guess codes, or come and go for a long
// evening. Every loop is bounded in count and time.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/tcp_carrier.h"

namespace tarko::net {
namespace {

constexpr int kWaitMs = 20000;  // the longest any step waits before the test fails

bool RunUntil(const std::function<bool()>& done, int limitMs = kWaitMs) {
    QTimer wakeUp;
    wakeUp.start(5);
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return done();
}

Seats TableOfFour() {
    Seats seats;
    seats.playerCount = 4;
    seats.seats[0] = SeatInfo{kHost, false, "Host", 1};
    for (int seat = 1; seat < kSeatCount; ++seat) {
        seats.seats[seat] = SeatInfo{kNoMachine, true, "", 1};
    }
    return seats;
}

Hello HelloWith(const std::string& code, std::vector<std::string> seatNames) {
    Hello hello;
    hello.code = code;
    hello.machineName = "desk";
    hello.seatNames = std::move(seatNames);
    return hello;
}

/// A socket that speaks frames by hand, as a machine written apart from this program would.
class RawMachine {
public:
    explicit RawMachine(quint16 port) { socket_.connectToHost("127.0.0.1", port); }
    bool Connected() {
        return RunUntil([this] { return socket_.state() == QAbstractSocket::ConnectedState; });
    }
    void Write(const std::string& bytes) {
        socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
        socket_.flush();
    }
    void Say(const Message& message) { Write(Frame(EncodeMessage(message))); }
    /// The next message from the host, if one comes.
    std::optional<Message> Hear() {
        std::optional<Message> heard;
        RunUntil([&] {
            reader_.Add(socket_.readAll().toStdString());
            if (const std::optional<std::string> payload = reader_.Next()) {
                heard = DecodeMessage(*payload);
                return true;
            }
            return socket_.state() == QAbstractSocket::UnconnectedState;
        });
        return heard;
    }
    bool Closed() const { return socket_.state() == QAbstractSocket::UnconnectedState; }

private:
    QTcpSocket socket_;
    FrameReader reader_;
};

std::string ClosingReason(const std::optional<Message>& message) {
    const auto* closing = message ? std::get_if<Closing>(&*message) : nullptr;
    return closing != nullptr ? closing->reason : std::string("(no closing)");
}

class TcpCarrierTest : public ::testing::Test {
protected:
    void Open(std::function<std::uint64_t()> clock = {}) {
        host_ = std::make_unique<TcpHost>(TableOfFour(), code_, std::move(clock));
        host_->onJoined = [this](MachineId) { ++joined_; };
        host_->onLeft = [this](MachineId) { ++left_; };
        host_->onMessage = [this](MachineId from, const Message& message) {
            heard_.emplace_back(from, message);
        };
        host_->onNotice = [this](const std::string&) { ++notices_; };
        ASSERT_TRUE(host_->Open(QHostAddress(QHostAddress::LocalHost), 0));
    }
    /// A machine of this program joined with `seatNames`; null when it was not welcomed.
    std::unique_ptr<TcpGuest> Join(std::vector<std::string> seatNames, std::string* why = nullptr) {
        auto guest = std::make_unique<TcpGuest>(HelloWith(code_, std::move(seatNames)));
        std::optional<std::string> closed;
        guest->onClosed = [&closed](const std::string& reason) { closed = reason; };
        guest->Connect("127.0.0.1", host_->port());
        RunUntil([&] { return guest->machine() != kNoMachine || closed.has_value(); });
        guest->onClosed = nullptr;
        if (guest->machine() == kNoMachine) {
            if (why != nullptr) {
                *why = closed.value_or("(no answer)");
            }
            return nullptr;
        }
        return guest;
    }

    const std::string code_ = "K7Q2MX";
    std::unique_ptr<TcpHost> host_;
    int joined_ = 0;
    int left_ = 0;
    int notices_ = 0;
    std::vector<std::pair<MachineId, Message>> heard_;
};

// An evening of machines that come to watch and go again: their numbers come round again, and
// never pass what the codec takes, so the three hundredth is welcomed like the first.
TEST_F(TcpCarrierTest, MachineNumbersComeRoundAgain) {
    Open();
    std::unique_ptr<TcpGuest> player = Join({"Gina"});
    ASSERT_NE(player, nullptr);
    for (int visit = 1; visit <= 300; ++visit) {
        std::string why;
        std::unique_ptr<TcpGuest> watcher = Join({}, &why);
        ASSERT_NE(watcher, nullptr) << "visit " << visit << ": " << why;
        EXPECT_LE(watcher->machine(), kMaxMachineNumber);
        EXPECT_NE(watcher->machine(), player->machine());
        watcher.reset();
        ASSERT_TRUE(RunUntil([&] { return left_ == visit; })) << "visit " << visit;
    }
}

// Connections that never say a word, however many, keep no machine with the code from its seat;
// the host holds only a few of them from one address at a time.
TEST_F(TcpCarrierTest, SilentConnectionsKeepNoMachineOut) {
    Open();
    std::vector<std::unique_ptr<RawMachine>> silent;
    for (int i = 0; i < 3 * kMaxHandshakes; ++i) {
        silent.push_back(std::make_unique<RawMachine>(host_->port()));
        ASSERT_TRUE(silent.back()->Connected());
    }
    // The host has taken them all (the first let go, or the last turned away) when the machine
    // with the code comes, well before any of their handshake deadlines.
    ASSERT_TRUE(RunUntil([&] { return silent.front()->Closed() || silent.back()->Closed(); }));
    std::string why;
    EXPECT_NE(Join({"Gina"}, &why), nullptr) << why;
    int open = 0;
    for (const auto& machine : silent) {
        open += machine->Closed() ? 0 : 1;
    }
    EXPECT_LE(open, kMaxHandshakesPerAddress);
}

// A seated machine sends four megabytes of empty frames in one go: the host is not held up by
// them, the honest machine's request is taken, and the flooding machine is let go after a few
// frames that are no message.
TEST_F(TcpCarrierTest, AFloodOfFramesStarvesNoOtherMachine) {
    Open();
    std::unique_ptr<TcpGuest> honest = Join({"Gina"});
    ASSERT_NE(honest, nullptr);
    RawMachine flooder(host_->port());
    ASSERT_TRUE(flooder.Connected());
    flooder.Say(HelloWith(code_, {"Flo"}));
    const std::optional<Message> welcome = flooder.Hear();
    ASSERT_TRUE(welcome && std::holds_alternative<Welcome>(*welcome));
    std::string flood;
    flood.reserve(4 << 20);
    while (flood.size() < (4U << 20)) {
        flood += Frame("");
    }
    flooder.Write(flood);
    honest->Send(kHost, Request{1, RollInput{}});
    const MachineId gina = honest->machine();
    EXPECT_TRUE(RunUntil([&] {
        return std::any_of(heard_.begin(), heard_.end(),
                           [gina](const auto& heard) { return heard.first == gina; });
    }));
    EXPECT_TRUE(RunUntil([&] { return left_ == 1; }));
    EXPECT_LE(notices_, kMaxBadFrames + 2);
}

// Wrong codes from one address: a few are free, then the address waits before any further code
// is looked at, even the right one; after the wait the right code is taken.
TEST_F(TcpCarrierTest, WrongCodesFromAnAddressAreSlowedDown) {
    std::uint64_t now = 5000;
    Open([&now] { return now; });
    struct Try {
        std::string code;
        std::string refusal;  // empty: welcomed
    };
    const std::vector<Try> tries{
        {"AAAAAA", std::string(RefusalText(NetRefusal::WrongCode))},
        {"AAAAAB", std::string(RefusalText(NetRefusal::WrongCode))},
        {"AAAAAC", std::string(RefusalText(NetRefusal::WrongCode))},
        {"AAAAAD", std::string(RefusalText(NetRefusal::WrongCode))},
        {code_, std::string(RefusalText(NetRefusal::TooManyTries))},
    };
    for (const Try& attempt : tries) {
        RawMachine guesser(host_->port());
        ASSERT_TRUE(guesser.Connected());
        guesser.Say(HelloWith(attempt.code, {}));
        EXPECT_EQ(ClosingReason(guesser.Hear()), attempt.refusal) << attempt.code;
    }
    now += CodeGuard::kFirstWaitMs;
    std::string why;
    EXPECT_NE(Join({"Gina"}, &why), nullptr) << why;
}

// A seated machine that reads nothing of what it is sent: the host queues no more than a bounded
// amount for it, then lets it go.
TEST_F(TcpCarrierTest, AMachineThatReadsNothingIsLetGoOnceItsQueueIsFull) {
    Open();
    RawMachine deaf(host_->port());
    ASSERT_TRUE(deaf.Connected());
    deaf.Say(HelloWith(code_, {"Deaf"}));
    const std::optional<Message> welcome = deaf.Hear();
    ASSERT_TRUE(welcome && std::holds_alternative<Welcome>(*welcome));
    const Refused big{std::string(3000, 'x')};
    // Sixty-four megabytes, were they all queued.
    for (int sent = 0; sent < 20000 && left_ == 0; ++sent) {
        host_->Send(std::get<Welcome>(*welcome).machine, big);
        if (sent % 100 == 0) {
            QCoreApplication::processEvents();
        }
    }
    EXPECT_TRUE(RunUntil([&] { return left_ == 1; }));
    EXPECT_LE(host_->bytesSent(), static_cast<std::size_t>(kMaxQueuedBytes) + (32U << 20));
}

}  // namespace
}  // namespace tarko::net

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
