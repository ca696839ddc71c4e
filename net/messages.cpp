// The codec of the table's messages: JSON objects named by their "type", read through the saved
// game's strict reader and then member by member.
#include "net/messages.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <type_traits>

#include "game/json_document.h"

namespace tarko::net {

namespace {

// Turns messages into JSON text and back, and cuts a byte stream into the frames that carry them.
// On the way out MessageJson builds one object, InputJson and OptionsJson fill its nested parts,
// and EncodeMessage dumps it. On the way in DecodeMessage has the text parsed under size and depth
// limits, then ReadMessage takes the members through Members, where a failure sticks until Done is
// asked. Frame and FrameReader know nothing of JSON, so a payload from Next still has to go
// through DecodeMessage. Both halves must use the same member names, or a message is refused.
constexpr int kMaxDepth = 4;
constexpr std::int64_t kMaxMachineId = kMaxMachineNumber;
constexpr std::size_t kMaxNameBytes = 4 * kMaxNameLength;  // twelve characters of UTF-8
constexpr std::size_t kMaxTokenBytes = 64;
constexpr std::size_t kMaxReasonBytes = 200;
constexpr std::int64_t kMaxSkill = 3;  // Easy 0, Classic 1, Strong 2, Expert 3

// --- Writing -----------------------------------------------------------------------------------

JsonDocument OptionsJson(const Options& options) {
    // ReadOptions has to take each key set here: one written but not taken there makes its Done
    // false, and the whole message is refused.
    JsonDocument json;
    json["players"] = options.settings.playerCount;
    json["names"] = options.settings.playerName;
    json["humans"] = options.settings.isHuman;
    json["skills"] = options.settings.skill;
    json["colours"] = options.colours;
    return json;
}

// The branch is chosen at compile time by the alternative that `input` holds. ReadInput has no
// branch for the last kind, "resume", so a message that carried it would be refused on decoding.
JsonDocument InputJson(const Input& input) {
    return std::visit(
        [](const auto& value) -> JsonDocument {
            using T = std::decay_t<decltype(value)>;
            JsonDocument json;
            if constexpr (std::is_same_v<T, RollInput>) {
                json["kind"] = "roll";
            } else if constexpr (std::is_same_v<T, PickInput>) {
                json["kind"] = "pick";
                json["marble"] = value.marble;
            } else if constexpr (std::is_same_v<T, CenterHoleInput>) {
                json["kind"] = "center";
                json["takes"] = value.takesCenter;
            } else if constexpr (std::is_same_v<T, NewGameInput>) {
                json["kind"] = "new";
                json["options"] = OptionsJson(value.options);
            } else if constexpr (std::is_same_v<T, OptionsInput>) {
                json["kind"] = "options";
                json["options"] = OptionsJson(value.options);
                // Written only when set, so that the reader can tell "no choice made" from an
                // explicit false.
                if (value.startNewGame) {
                    json["newGame"] = *value.startNewGame;
                }
            } else if constexpr (std::is_same_v<T, HandOverInput>) {
                json["kind"] = "handover";
                json["seat"] = value.seat;
                json["computer"] = value.toComputer;
                json["skill"] = value.skill;
                json["person"] = value.person;
            } else {
                // A saved game never travels as an input: a snapshot carries it.
                json["kind"] = "resume";
            }
            return json;
        },
        input);
}

// The last branch takes whatever the others do not name, which is Closing. A new alternative of
// Message needs its own branch here and in ReadMessage: one that happened to have a `reason` would
// compile and go out as "closing".
JsonDocument MessageJson(const Message& message) {
    return std::visit(
        [](const auto& m) -> JsonDocument {
            using T = std::decay_t<decltype(m)>;
            JsonDocument json;
            if constexpr (std::is_same_v<T, Hello>) {
                json["type"] = "hello";
                json["version"] = m.version;
                json["code"] = m.code;
                json["machineName"] = m.machineName;
                json["seatNames"] = m.seatNames;
                json["token"] = m.token;
                json["seatSkills"] = m.seatSkills;
            } else if constexpr (std::is_same_v<T, Welcome>) {
                json["type"] = "welcome";
                json["machine"] = m.machine;
                json["token"] = m.token;
                json["underway"] = m.underway;
            } else if constexpr (std::is_same_v<T, Seats>) {
                json["type"] = "seats";
                json["players"] = m.playerCount;
                JsonDocument seats = JsonDocument::array();
                for (const SeatInfo& seat : m.seats) {
                    seats.push_back(JsonDocument{{"machine", seat.machine},
                                                 {"open", seat.open},
                                                 {"name", seat.name},
                                                 {"skill", seat.skill}});
                }
                json["seats"] = seats;
            } else if constexpr (std::is_same_v<T, Request>) {
                json["type"] = "request";
                json["seat"] = m.seat;
                json["input"] = InputJson(m.input);
            } else if constexpr (std::is_same_v<T, Ordered>) {
                json["type"] = "ordered";
                json["order"] = m.order;
                json["sender"] = m.sender;
                json["seat"] = m.seat;
                json["input"] = InputJson(m.input);
                // Zero is left out; the reader then keeps the default of Ordered::roll, which is
                // also 0.
                if (m.roll != 0) {
                    json["roll"] = m.roll;
                }
            } else if constexpr (std::is_same_v<T, Commit>) {
                json["type"] = "commit";
                json["roll"] = m.roll;
                json["machine"] = m.machine;
                json["commitment"] = ToHex(m.commitment);
                json["round"] = m.round;
            } else if constexpr (std::is_same_v<T, Reveal>) {
                json["type"] = "reveal";
                json["roll"] = m.roll;
                json["machine"] = m.machine;
                json["secret"] = ToHex(m.secret);
                json["round"] = m.round;
            } else if constexpr (std::is_same_v<T, StateHash>) {
                json["type"] = "hash";
                json["turn"] = m.turn;
                json["digest"] = ToHex(m.digest);
            } else if constexpr (std::is_same_v<T, Snapshot>) {
                json["type"] = "snapshot";
                json["order"] = m.order;
                json["turn"] = m.turn;
                json["roll"] = m.roll;
                json["game"] = m.savedGame;
            } else if constexpr (std::is_same_v<T, Refused>) {
                json["type"] = "refused";
                json["reason"] = m.reason;
            } else if constexpr (std::is_same_v<T, Presence>) {
                json["type"] = "presence";
                json["machine"] = m.machine;
                json["gone"] = m.gone;
                json["roll"] = m.roll;
                json["round"] = m.round;
                // Zero must be left out here, because the reader takes "grace" only from 1 up and
                // refuses a written 0.
                if (m.graceMs != 0) {
                    json["grace"] = m.graceMs;
                }
            } else if constexpr (std::is_same_v<T, Standing>) {
                json["type"] = "standing";
                json["games"] = m.gamesBegun;
                json["wins"] = m.wins;
                json["rolls"] = m.rolls;
                json["captures"] = m.captures;
                json["unfinished"] = m.unfinished;
            } else {
                json["type"] = "closing";
                json["reason"] = m.reason;
            }
            return json;
        },
        message);
}

// --- Reading -----------------------------------------------------------------------------------

/// The members of one object, each taken once; Done is true when every member was taken and
/// none failed.
class Members {
public:
    // Only a reference is kept, so the document must outlive this object. Anything but a JSON
    // object starts out failed, and every later Take then gives null; callers can therefore read
    // all fields in a row and check once, with Done.
    explicit Members(const JsonDocument& object) : object_(object), ok_(object.is_object()) {}

    // The pointer returned points into the document. A missing name fails the whole object, so an
    // optional member must be asked for with Has first.
    const JsonDocument* Take(const char* name) {
        if (!ok_ || !object_.contains(name)) {
            ok_ = false;
            return nullptr;
        }
        taken_.insert(name);
        return &object_.at(name);
    }
    // Does not count the member as taken: one that is seen but never taken still makes Done false.
    bool Has(const char* name) const { return ok_ && object_.contains(name); }

    // Returns `min` on failure, so that callers can cast the result at once without leaving the
    // range; the value itself is thrown away when Done turns out false.
    std::int64_t Int(const char* name, std::int64_t min, std::int64_t max) {
        const JsonDocument* value = Take(name);
        if (value == nullptr || !value->is_number_integer()) {
            ok_ = false;
            return min;
        }
        // Without this check a huge unsigned number would wrap in the signed read below:
        // 18446744073709551615 would become -1, which passes as kNoSeat or kNoMachine where those
        // are allowed.
        if (value->is_number_unsigned() && value->get<std::uint64_t>() > INT64_MAX) {
            ok_ = false;
            return min;
        }
        const std::int64_t number = value->get<std::int64_t>();
        if (number < min || number > max) {
            ok_ = false;
            return min;
        }
        return number;
    }
    // Takes the full unsigned 64-bit range, which Int cannot. A negative number or a fraction is
    // not held as unsigned, so it fails.
    std::uint64_t Count(const char* name) {
        const JsonDocument* value = Take(name);
        if (value == nullptr || !value->is_number_unsigned()) {
            ok_ = false;
            return 0;
        }
        return value->get<std::uint64_t>();
    }
    bool Bool(const char* name) {
        const JsonDocument* value = Take(name);
        if (value == nullptr || !value->is_boolean()) {
            ok_ = false;
            return false;
        }
        return value->get<bool>();
    }
    // The limit counts bytes, not characters, and is checked through a reference before the string
    // is copied.
    std::string Text(const char* name, std::size_t maxBytes) {
        const JsonDocument* value = Take(name);
        if (value == nullptr || !value->is_string() ||
            value->get_ref<const std::string&>().size() > maxBytes) {
            ok_ = false;
            return {};
        }
        return value->get<std::string>();
    }
    // Over-long text makes Text fail and return an empty string; whatever FromHex then makes of
    // it, the object has already failed.
    Digest Hex(const char* name) {
        Digest bytes{};
        if (!FromHex(Text(name, 64), bytes)) {
            ok_ = false;
        }
        return bytes;
    }
    // The array must have exactly N items. After a bad item the ones before it stay filled in, so
    // the result counts only if Done holds.
    template <std::size_t N>
    std::array<std::int32_t, N> Ints(const char* name, int min, int max) {
        std::array<std::int32_t, N> numbers{};
        const JsonDocument* value = Take(name);
        if (value == nullptr || !value->is_array() || value->size() != N) {
            ok_ = false;
            return numbers;
        }
        for (std::size_t i = 0; i < N; ++i) {
            const JsonDocument& item = (*value)[i];
            // An unsigned item above INT64_MAX turns negative when read as signed, and is refused
            // because the callers pass 0 as `min`. A caller with a negative `min` would need the
            // extra check that Int makes.
            if (!item.is_number_integer() || item.get<std::int64_t>() < min ||
                item.get<std::int64_t>() > max) {
                ok_ = false;
                return numbers;
            }
            numbers[i] = static_cast<std::int32_t>(item.get<std::int64_t>());
        }
        return numbers;
    }
    // `maxCount` is an upper bound only: fewer texts, or none, are accepted, and a caller that
    // needs an exact number checks it itself.
    std::vector<std::string> Texts(const char* name, std::size_t maxCount, std::size_t maxBytes) {
        std::vector<std::string> texts;
        const JsonDocument* value = Take(name);
        if (value == nullptr || !value->is_array() || value->size() > maxCount) {
            ok_ = false;
            return texts;
        }
        for (const JsonDocument& item : *value) {
            if (!item.is_string() || item.get_ref<const std::string&>().size() > maxBytes) {
                ok_ = false;
                return {};
            }
            texts.push_back(item.get<std::string>());
        }
        return texts;
    }
    void Fail() { ok_ = false; }
    // Comparing sizes is enough, because taken_ holds distinct names that were all found in the
    // object. A "hash" message with "type", "turn", "digest" and one unknown member has 4 members
    // but 3 taken, so it is refused.
    bool Done() const { return ok_ && taken_.size() == object_.size(); }

private:
    const JsonDocument& object_;
    bool ok_;
    std::set<std::string> taken_;
};

// Accepts the null that a failed Take gives, so callers can pass its result straight in.
std::optional<Options> ReadOptions(const JsonDocument* json) {
    if (json == nullptr) {
        return std::nullopt;
    }
    Members members(*json);
    Options options;
    options.settings.playerCount = static_cast<std::int32_t>(members.Int("players", 2, 4));
    const std::vector<std::string> names = members.Texts("names", kSeatCount, kMaxNameBytes);
    // Texts has already refused more than kSeatCount names; this refuses fewer, so that the loop
    // below can index every seat.
    if (names.size() != kSeatCount) {
        members.Fail();
    } else {
        for (int seat = 0; seat < kSeatCount; ++seat) {
            // An empty name is replaced by the seat's default, so options sent with an empty name
            // do not come back identical.
            options.settings.playerName[seat] =
                names[seat].empty() ? std::string(kDefaultNames[seat]) : names[seat];
        }
    }
    options.settings.isHuman = members.Ints<kSeatCount>("humans", 0, 1);
    options.settings.skill = members.Ints<kSeatCount>("skills", 0, kMaxSkill);
    const std::array<std::int32_t, kSeatCount> colours = members.Ints<kSeatCount>("colours", 0, 5);
    std::copy(colours.begin(), colours.end(), options.colours.begin());
    if (!members.Done()) {
        return std::nullopt;
    }
    return options;
}

// Nothing is returned for an unknown kind as well: no branch sets `input`, and the empty optional
// goes out even if Done holds.
std::optional<Input> ReadInput(const JsonDocument* json) {
    if (json == nullptr) {
        return std::nullopt;
    }
    Members members(*json);
    const std::string kind = members.Text("kind", 16);
    std::optional<Input> input;
    if (kind == "roll") {
        input = RollInput{};
    } else if (kind == "pick") {
        input = PickInput{static_cast<int>(members.Int("marble", 0, kMarbleCount - 1))};
    } else if (kind == "center") {
        input = CenterHoleInput{members.Bool("takes")};
    } else if (kind == "handover") {
        HandOverInput handOver;
        handOver.seat = static_cast<int>(members.Int("seat", 0, kSeatCount - 1));
        handOver.toComputer = members.Bool("computer");
        handOver.skill = static_cast<int>(members.Int("skill", 0, kMaxSkill));
        handOver.person = members.Bool("person");
        input = handOver;
    } else if (kind == "new") {
        // Bad options fail the Members inside ReadOptions, not the one here. Leaving `input` empty
        // is what carries the refusal outward.
        if (const std::optional<Options> options = ReadOptions(members.Take("options"))) {
            input = NewGameInput{*options};
        }
    } else if (kind == "options") {
        OptionsInput chosen;
        const std::optional<Options> options = ReadOptions(members.Take("options"));
        // "newGame" is taken even if the options were bad; the order does not matter, since
        // `input` is set only when the options were read.
        if (members.Has("newGame")) {
            chosen.startNewGame = members.Bool("newGame");
        }
        if (options) {
            chosen.options = *options;
            input = chosen;
        }
    }
    if (!members.Done()) {
        return std::nullopt;
    }
    return input;
}

// An item that is not an object needs no check by the caller, since its Members starts out failed.
// The machine may be kNoMachine here, whereas the other messages take numbers from 0 up.
std::optional<SeatInfo> ReadSeat(const JsonDocument& json) {
    Members members(json);
    SeatInfo seat;
    seat.machine = static_cast<MachineId>(members.Int("machine", kNoMachine, kMaxMachineId));
    seat.open = members.Bool("open");
    seat.name = members.Text("name", kMaxNameBytes);
    seat.skill = static_cast<std::int32_t>(members.Int("skill", 0, kMaxSkill));
    if (!members.Done()) {
        return std::nullopt;
    }
    return seat;
}

std::optional<Message> ReadMessage(const JsonDocument& json) {
    Members members(json);
    // Taking "type" also counts it for Done. A type longer than 16 bytes reads as empty and
    // matches no branch.
    const std::string type = members.Text("type", 16);
    std::optional<Message> message;
    if (type == "hello") {
        Hello m;
        // Any version is read, so that the host can tell a machine of another one why it closes.
        m.version = static_cast<std::int32_t>(members.Int("version", 0, INT32_MAX));
        // Only the length is bounded here: a shorter code or one with characters outside the
        // alphabet still decodes.
        m.code = members.Text("code", kJoinCodeLength);
        m.machineName = members.Text("machineName", kMaxNameBytes);
        m.seatNames = members.Texts("seatNames", kSeatCount, kMaxNameBytes);
        m.token = members.Text("token", kMaxTokenBytes);
        const JsonDocument* skills = members.Take("seatSkills");
        // "seatSkills" must be present even when empty. Otherwise it needs one entry per seat
        // name, so "seatNames" has to be read before it: two names with one skill are refused.
        if (skills == nullptr || !skills->is_array() ||
            (!skills->empty() && skills->size() != m.seatNames.size())) {
            members.Fail();
        } else {
            for (const JsonDocument& skill : *skills) {
                if (!skill.is_number_integer() || skill.get<std::int64_t>() < 0 ||
                    skill.get<std::int64_t>() > kMaxSkill) {
                    members.Fail();
                    break;
                }
                m.seatSkills.push_back(static_cast<std::int32_t>(skill.get<std::int64_t>()));
            }
        }
        // Set even when a member failed; the check at the end of the function discards it.
        message = m;
    } else if (type == "welcome") {
        Welcome m;
        m.machine = static_cast<MachineId>(members.Int("machine", 0, kMaxMachineId));
        m.token = members.Text("token", kMaxTokenBytes);
        m.underway = members.Bool("underway");
        message = m;
    } else if (type == "seats") {
        Seats m;
        m.playerCount = static_cast<std::int32_t>(members.Int("players", 2, 4));
        const JsonDocument* seats = members.Take("seats");
        // The array always has kSeatCount entries, even when "players" is lower.
        if (seats == nullptr || !seats->is_array() || seats->size() != kSeatCount) {
            members.Fail();
        } else {
            for (int i = 0; i < kSeatCount; ++i) {
                // Each seat is read through a Members of its own, so its failure has to be passed
                // on to the outer one by hand.
                const std::optional<SeatInfo> seat = ReadSeat((*seats)[i]);
                if (!seat) {
                    members.Fail();
                    break;
                }
                m.seats[i] = *seat;
            }
        }
        message = m;
    } else if (type == "request" || type == "ordered") {
        // Request's two fields are also in Ordered, so both types are read into an Ordered and a
        // request is copied out of it at the end. The fields only an order has are not taken for a
        // request, so a request that carries "sender" fails Done.
        Ordered m;
        if (type == "ordered") {
            m.order = members.Count("order");
            m.sender = static_cast<MachineId>(members.Int("sender", 0, kMaxMachineId));
            if (members.Has("roll")) {
                m.roll = members.Count("roll");
            }
        }
        // kNoSeat is let through for inputs that belong to no seat, such as a new game.
        m.seat = static_cast<std::int32_t>(members.Int("seat", kNoSeat, kSeatCount - 1));
        const std::optional<Input> input = ReadInput(members.Take("input"));
        if (!input) {
            members.Fail();
        } else {
            m.input = *input;
        }
        if (type == "ordered") {
            message = m;
        } else {
            message = Request{m.seat, m.input};
        }
    } else if (type == "commit") {
        Commit m;
        m.roll = members.Count("roll");
        m.machine = static_cast<MachineId>(members.Int("machine", 0, kMaxMachineId));
        m.commitment = members.Hex("commitment");
        // UINT32_MAX fits in the signed 64-bit range Int works in, so the whole range of a round
        // is accepted and the cast loses nothing.
        m.round = static_cast<std::uint32_t>(members.Int("round", 0, UINT32_MAX));
        message = m;
    } else if (type == "reveal") {
        Reveal m;
        m.roll = members.Count("roll");
        m.machine = static_cast<MachineId>(members.Int("machine", 0, kMaxMachineId));
        m.secret = members.Hex("secret");
        m.round = static_cast<std::uint32_t>(members.Int("round", 0, UINT32_MAX));
        message = m;
    } else if (type == "hash") {
        StateHash m;
        m.turn = members.Count("turn");
        m.digest = members.Hex("digest");
        message = m;
    } else if (type == "snapshot") {
        Snapshot m;
        m.order = members.Count("order");
        m.turn = members.Count("turn");
        m.roll = members.Count("roll");
        // The saved game travels as a string, so its own nesting does not count towards kMaxDepth
        // and its content is not examined here. The whole text is already held to
        // kMaxMessageBytes, and unescaping does not lengthen a string.
        m.savedGame = members.Text("game", kMaxMessageBytes);
        message = m;
    } else if (type == "refused") {
        message = Refused{members.Text("reason", kMaxReasonBytes)};
    } else if (type == "presence") {
        Presence m;
        m.machine = static_cast<MachineId>(members.Int("machine", 0, kMaxMachineId));
        m.gone = members.Bool("gone");
        m.roll = members.Count("roll");
        m.round = static_cast<std::uint32_t>(members.Int("round", 0, UINT32_MAX));
        if (members.Has("grace")) {
            m.graceMs = static_cast<std::uint32_t>(members.Int("grace", 1, UINT32_MAX));
        }
        message = m;
    } else if (type == "standing") {
        Standing m;
        m.gamesBegun = members.Count("games");
        const JsonDocument* wins = members.Take("wins");
        if (wins == nullptr || !wins->is_array() || wins->size() != kSeatCount) {
            members.Fail();
        } else {
            for (std::size_t seat = 0; seat < kSeatCount; ++seat) {
                // Wins are 64-bit counts, so they are checked one by one here; Ints would narrow
                // them to 32 bits.
                if (!(*wins)[seat].is_number_unsigned()) {
                    members.Fail();
                    break;
                }
                m.wins[seat] = (*wins)[seat].get<std::uint64_t>();
            }
        }
        m.rolls = members.Count("rolls");
        m.captures = members.Count("captures");
        m.unfinished = members.Count("unfinished");
        message = m;
    } else if (type == "closing") {
        message = Closing{members.Text("reason", kMaxReasonBytes)};
    }
    // Both tests are needed: an object whose only member is an unknown "type" passes Done, but
    // leaves `message` empty.
    if (!message || !members.Done()) {
        return std::nullopt;
    }
    return message;
}

}  // namespace

// The length is not checked here. DecodeMessage refuses text over kMaxMessageBytes, so whoever
// fills a message must keep it within that.
std::string EncodeMessage(const Message& message) {
    return MessageJson(message).dump();
}

std::optional<Message> DecodeMessage(std::string_view text) {
    // A new-game request uses all four levels: the message, its input, the options and the arrays
    // inside them. Nesting any message deeper means raising kMaxDepth.
    const std::optional<JsonDocument> json = ReadJsonDocument(text, kMaxMessageBytes, kMaxDepth);
    if (!json) {
        return std::nullopt;
    }
    return ReadMessage(*json);
}

std::string Frame(std::string_view payload) {
    std::string frame(4, '\0');
    const auto size = static_cast<std::uint32_t>(payload.size());
    for (int i = 0; i < 4; ++i) {
        // The shifts are 24, 16, 8 and 0, and the cast keeps the low byte. A payload of 300 bytes
        // gives 0, 0, 1, 44, since 1 * 256 + 44 = 300.
        frame[i] = static_cast<char>(size >> (24 - 8 * i));
    }
    frame += payload;
    return frame;
}

void FrameReader::Add(std::string_view bytes) {
    if (spoiled_) {
        return;
    }
    // What has been read is cut off the front only once it is at least half the buffer: each
    // byte is moved at most once for every byte read before it.
    if (start_ > 0 && start_ >= pending_.size() - start_) {
        moved_ += pending_.size() - start_;
        pending_.erase(0, start_);
        start_ = 0;
    }
    pending_ += bytes;
}

// One Add may bring several frames, so call this until it gives nothing. Nothing means either that
// more bytes are needed or that the stream is spoiled, which spoiled() tells apart. A frame of
// length 0 gives an empty string, not nothing.
std::optional<std::string> FrameReader::Next() {
    if (spoiled_ || pending() < 4) {
        return std::nullopt;
    }
    std::uint32_t size = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // The cast to an unsigned byte matters where char is signed: a byte of 0x80 or more would
        // otherwise be sign-extended and set all the higher bits of the length.
        size = (size << 8) | static_cast<std::uint8_t>(pending_[start_ + i]);
    }
    // This must come before the sum 4 + size, which is 32-bit: a length of 0xFFFFFFFF would wrap
    // to 3 and look as if it had arrived. It also stops the buffer from growing towards an
    // oversized frame. A length of exactly kMaxMessageBytes is accepted.
    if (size > kMaxMessageBytes) {
        spoiled_ = true;
        pending_.clear();
        start_ = 0;
        return std::nullopt;
    }
    // start_ has not moved yet, so the same length is read again on the next call. A 300-byte
    // payload is returned once 304 bytes are pending.
    if (pending() < 4 + size) {
        return std::nullopt;
    }
    std::string payload = pending_.substr(start_ + 4, size);
    start_ += 4 + size;
    // When everything has been read the buffer is simply emptied, so the next Add has nothing to
    // move.
    if (start_ == pending_.size()) {
        pending_.clear();
        start_ = 0;
    }
    return payload;
}

}  // namespace tarko::net
