// The stand-ins' shared fault options.
#include <gtest/gtest.h>

#include "peers/faults/PeerFaults.h"

// Checks the fault options from their text to their effect. AddFail takes target=fault with an
// optional :count and sets an error text exactly when it refuses. TakeOptions removes its own
// options from the arguments and leaves the others in order; Next then uses up a target's count,
// so "/x=500:2" gives two server errors and then nothing. Corrupted data differs but keeps its
// length.
TEST(PeerFaults, FailOptionsCountsAndOptions) {
    struct Case {
        const char* option;
        bool ok;
    } cases[] = {{"/a=404", true}, {"/a=500:2", true}, {"/a=reset:1", true}, {"1031=hang", true},
                 {"/a", false},    {"=404", false},     {"/a=418", false},    {"/a=404:x", false}, {"/a=404:", false}};
    for (const auto& c : cases) {
        peers::PeerFaults f;
        std::string error;
        EXPECT_EQ(f.AddFail(c.option, error), c.ok) << c.option;
        EXPECT_EQ(error.empty(), c.ok) << c.option;
    }
    peers::PeerFaults f;
    std::vector<std::string> args = {"--root", "dir", "--fail", "/x=500:2", "--corrupt", "/y", "--port", "0"};
    std::string error;
    ASSERT_TRUE(f.TakeOptions(args, error)) << error;
    EXPECT_EQ(args, (std::vector<std::string>{"--root", "dir", "--port", "0"}));
    EXPECT_EQ(f.Next("/x"), peers::FaultKind::ServerError);
    EXPECT_EQ(f.Next("/x"), peers::FaultKind::ServerError);
    EXPECT_EQ(f.Next("/x"), std::nullopt);
    EXPECT_EQ(f.Next("/other"), std::nullopt);
    EXPECT_TRUE(f.Corrupt("/y"));
    EXPECT_EQ(peers::PeerFaults::Corrupted("abcdefgh").size(), 8u);
    EXPECT_NE(peers::PeerFaults::Corrupted("abcdefgh"), "abcdefgh");
    std::vector<std::string> bad = {"--fail"};
    EXPECT_FALSE(f.TakeOptions(bad, error));
}
