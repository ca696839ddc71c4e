// The codec: every message comes back as it was written, and anything else is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/messages.h"

namespace tarko::net {
namespace {

// Checks the codec and the framing below it: messages are encoded and decoded again, faulty texts
// are refused, and byte streams are cut back into payloads. SomeOptions fills the options carried
// by the samples of EveryMessage, which the round trip runs through. A payload travels by Frame
// into a FrameReader, where Add takes bytes in pieces of whatever size and Next hands out one
// whole payload or nothing.
Options SomeOptions() {
    Options options;
    options.settings.playerCount = 3;
    options.settings.isHuman = {1, 1, 0, 0};
    options.settings.playerName = {"Ann", "Bo", "Tavin", "Nubbs"};
    options.settings.skill = {1, 1, 2, 0};
    options.colours = {5, 4, 3, 2};
    return options;
}

// Samples for the round trip. Several types appear more than once, so that members with a default
// are written both set and left out: Welcome with and without its last flag, Hello with and
// without skills, OptionsInput with false and with no value. A new message or input type needs a
// sample here to be covered.
std::vector<Message> EveryMessage() {
    Seats seats;
    seats.playerCount = 3;
    seats.seats[0] = SeatInfo{0, false, "Ann", 1};
    seats.seats[1] = SeatInfo{kNoMachine, true, "", 1};
    seats.seats[2] = SeatInfo{kNoMachine, false, "Tavin", 2};
    return {
        Hello{kProtocolVersion, "K7Q2MX", "desk", {"Bo", "Cy"}, "", {2, 0}},
        Hello{kProtocolVersion, "K7Q2MX", "desk", {"Bo", "Cy"}, ""},
        Hello{kProtocolVersion, "K7Q2MX", "tv", {}, "ab12"},
        Welcome{2, "00ff"},
        Welcome{3, "00ff", true},
        Standing{12, {3, 4, 0, 5}, 4711, 380, 1},
        seats,
        Request{1, RollInput{}},
        Request{1, PickInput{6}},
        Request{1, CenterHoleInput{true}},
        Ordered{41, 1, 1, PickInput{7}},
        Ordered{42, 0, kNoSeat, NewGameInput{SomeOptions()}},
        Ordered{43, 0, kNoSeat, OptionsInput{SomeOptions(), false}},
        Ordered{44, 0, kNoSeat, OptionsInput{SomeOptions(), std::nullopt}},
        Ordered{45, 0, 2, HandOverInput{2, true, 1, false}, 33},
        Ordered{46, 0, 2, HandOverInput{2, false, 2, true}},
        Commit{9, 3, Sha256Of("c"), 2},
        Reveal{9, 3, Sha256Of("s"), 2},
        StateHash{12, Sha256Of("state")},
        Snapshot{44, 12, 30, "{\"format\": 1}\n"},
        Refused{"It is not that seat's turn."},
        Presence{2, true, 31, 1},
        Presence{2, true, 31, 1, 59990},
        Closing{"The table is full."},
    };
}

TEST(MessagesTest, EveryMessageComesBackAsWritten) {
    for (const Message& message : EveryMessage()) {
        const std::string text = EncodeMessage(message);
        // The reader refuses frames above this size, so an ordinary message that outgrew it could
        // be written but not received.
        EXPECT_LE(text.size(), kMaxMessageBytes);
        const std::optional<Message> read = DecodeMessage(text);
        // Ends the test on failure, because the next lines dereference the result.
        ASSERT_TRUE(read.has_value()) << text;
        // Writing the decoded message again and comparing the texts spares a member-by-member
        // comparison of each type; the index check adds that the variant holds the same type.
        EXPECT_EQ(EncodeMessage(*read), text);
        EXPECT_EQ(read->index(), message.index()) << text;
    }
}

TEST(MessagesTest, RefusesAnythingElse) {
    const std::string big(kMaxMessageBytes, 'x');
    // Many samples are one step outside a valid range: seat 4 where seats end at 3, marble 16
    // where marbles end at 15, machine 256 where 255 still fits in a byte, a code of seven
    // characters where codes have six.
    const char* const texts[] = {
        "",
        "hello",
        "[]",
        "{}",
        R"({"type":"shout"})",
        R"({"type":"welcome","machine":1,"token":"a"})",  // a member missing
        R"({"type":"welcome","machine":1,"token":"a","underway":false,"extra":0})",  // one too many
        R"({"type":"welcome","machine":"1","token":"a","underway":false})",  // of the wrong kind
        R"({"type":"welcome","machine":256,"token":"a","underway":false})",  // out of range
        R"({"type":"welcome","machine":1,"token":"a","underway":1})",        // of the wrong kind
        R"({"type":"welcome","machine":1,"token":"a","underway":false,"machine":2})",  // twice
        R"({"type":"request","seat":4,"input":{"kind":"roll"}})",
        R"({"type":"request","seat":0,"input":{"kind":"pick","marble":16}})",
        R"({"type":"request","seat":0,"input":{"kind":"pick"}})",
        R"({"type":"request","seat":0,"input":{"kind":"resume"}})",
        R"({"type":"request","seat":0,"input":{"kind":"roll","marble":1}})",
        R"({"type":"commit","roll":-1,"machine":0,"commitment":"00"})",
        R"({"type":"reveal","roll":1,"machine":0,"secret":"zz"})",
        R"({"type":"commit","roll":1,"machine":0,"commitment":"0000000000000000000000000000000000000000000000000000000000000000"})",
        R"({"type":"reveal","roll":1,"machine":0,"secret":"0000000000000000000000000000000000000000000000000000000000000000","round":-1})",
        R"({"type":"presence","machine":1,"gone":true,"roll":3})",
        R"({"type":"hello","version":1,"code":"TOOLONG","machineName":"a","seatNames":[],"token":"","seatSkills":[]})",
        // A skill for a seat not wanted, one out of range, a missing list.
        R"({"type":"hello","version":1,"code":"ABCDEF","machineName":"a","seatNames":["b"],"token":"","seatSkills":[1,1]})",
        R"({"type":"hello","version":1,"code":"ABCDEF","machineName":"a","seatNames":["b"],"token":"","seatSkills":[4]})",
        R"({"type":"hello","version":1,"code":"ABCDEF","machineName":"a","seatNames":["b"],"token":""})",
        R"({"type":"hello","version":1,"code":"ABCDEF","machineName":"a","seatNames":["1","2","3","4","5"],"token":""})",
        R"({"type":"presence","machine":1,"gone":{"deep":{"deeper":{"deepest":[1]}}}})",
        R"({"type":"closing","reason":"bye"} trailing)",
        R"({"type":"standing","games":1,"wins":[1,0,0],"rolls":1,"captures":0,"unfinished":0})",
        R"({"type":"standing","games":1,"wins":[1,0,0,-1],"rolls":1,"captures":0,"unfinished":0})",
    };
    for (const char* text : texts) {
        EXPECT_FALSE(DecodeMessage(text).has_value()) << text;
    }
    // Here the JSON and its members are in order. The reason alone fills the limit, so the text
    // around it makes the message too large.
    EXPECT_FALSE(DecodeMessage(R"({"type":"closing","reason":")" + big + R"("})").has_value());
}

TEST(MessagesTest, FramesArriveInAnyPiecesAndTooLargeOnesSpoilTheStream) {
    FrameReader reader;
    const std::string stream = Frame("first") + Frame("") + Frame("third");
    // A byte at a time also splits the length in front of each payload, so the reader must wait
    // for that as well. The view points at a loop variable, so the bytes have to be kept by the
    // reader itself.
    for (const char byte : stream) {
        reader.Add(std::string_view(&byte, 1));
    }
    EXPECT_EQ(reader.Next(), "first");
    // An empty payload is a frame like the others; it must not be confused with nullopt, which
    // means that no whole frame has arrived.
    EXPECT_EQ(reader.Next(), "");
    EXPECT_EQ(reader.Next(), "third");
    EXPECT_EQ(reader.Next(), std::nullopt);

    FrameReader spoiled;
    // The first four bytes are enough to refuse a frame one byte over the limit, before its
    // payload arrives or is stored.
    spoiled.Add(Frame(std::string(kMaxMessageBytes + 1, 'x')).substr(0, 4));
    EXPECT_EQ(spoiled.Next(), std::nullopt);
    EXPECT_TRUE(spoiled.spoiled());
    // A spoiled stream stays spoiled: once a length is refused, nothing tells where the next frame
    // begins, so even a good one is not read.
    spoiled.Add(Frame("later"));
    EXPECT_EQ(spoiled.Next(), std::nullopt);
}

// A burst of many small frames in one read, or a stream fed a byte at a time, is read in time
// linear in its bytes: what the reader moves to make room never exceeds what it was given.
TEST(MessagesTest, FramesAreReadInTimeLinearInTheBytes) {
    struct Case {
        const char* what;
        std::string frame;
        std::size_t frames;
        std::size_t piece;  // bytes added at once; 0: all at once
    };
    const std::vector<Case> cases{
        {"empty frames in one read", Frame(""), 16384, 0},
        {"small frames in one read", Frame("{}"), 8192, 0},
        {"empty frames a byte at a time", Frame(""), 4096, 1},
        {"large frames in pieces", Frame(std::string(kMaxMessageBytes, 'x')), 64, 1000},
    };
    for (const Case& c : cases) {
        std::string stream;
        for (std::size_t i = 0; i < c.frames; ++i) {
            stream += c.frame;
        }
        FrameReader reader;
        std::size_t read = 0;
        // Zero becomes the size of the whole stream, so the loop below runs once; as a step it
        // would never advance.
        const std::size_t piece = c.piece == 0 ? stream.size() : c.piece;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            // The last piece may be shorter, as substr stops at the end of the stream.
            reader.Add(std::string_view(stream).substr(at, piece));
            // Next is called until it has nothing more, since one piece can complete thousands of
            // frames or none.
            while (const std::optional<std::string> payload = reader.Next()) {
                EXPECT_EQ(Frame(*payload), c.frame) << c.what;
                ++read;
            }
        }
        EXPECT_EQ(read, c.frames) << c.what;
        EXPECT_EQ(reader.pending(), 0U) << c.what;
        // Counting moved bytes gives the same result on a slow machine, unlike measuring time. If
        // the rest were shifted down after each of 16384 equal frames, about 8191 times the
        // stream's size would be moved.
        EXPECT_LE(reader.bytesMoved(), stream.size()) << c.what;
    }
}

}  // namespace
}  // namespace tarko::net
