/*
 * Looks up protobuf messages by class name at run time, fills them from text and turns them into
 * bytes, with hex conversion in both directions for comparing and printing. FromText builds on
 * New, and both hand ownership to the caller through unique_ptr. A failed lookup, parse or write
 * in FromText and Encode is recorded as a non-fatal gtest failure, so the calling test runs on;
 * New itself reports nothing and just returns null.
 */
#include "WireCases.h"

#include <cctype>
#include <cstdio>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

namespace familya {

Bytes Hex(std::string_view text) {
    Bytes out;
    int nibbles = 0;
    unsigned value = 0;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        // Digits build up high nibble first: "AC" gives 10, then 10 * 16 + 12 = 172. White space
        // may stand anywhere, but the text must otherwise be hex digits in pairs.
        value = value * 16 + unsigned(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10);
        if (++nibbles == 2) {
            out.push_back(uint8_t(value));
            nibbles = 0;
            value = 0;
        }
    }
    return out;
}

std::string ToHex(const Bytes& bytes) {
    std::string s;
    char buf[4];
    for (uint8_t b : bytes) {
        std::snprintf(buf, sizeof buf, s.empty() ? "%02X" : " %02X", b);
        s += buf;
    }
    return s;
}

std::unique_ptr<google::protobuf::Message> New(std::string_view name) {
    const auto* d =
        google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName("Com.Message." + std::string(name));
    if (!d) return nullptr;
    const auto* proto = google::protobuf::MessageFactory::generated_factory()->GetPrototype(d);
    return std::unique_ptr<google::protobuf::Message>(proto->New());
}

std::unique_ptr<google::protobuf::Message> FromText(std::string_view name, const std::string& text) {
    auto msg = New(name);
    EXPECT_NE(msg, nullptr) << name;
    if (!msg) return nullptr;
    // Bad text fails the test, yet the message is still returned, so null means only an unknown
    // class.
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, msg.get())) << name << ": " << text;
    return msg;
}

Bytes Encode(const google::protobuf::Message& msg) {
    Bytes out(msg.ByteSizeLong());
    EXPECT_TRUE(msg.SerializeToArray(out.data(), int(out.size())));
    return out;
}

const std::vector<std::string>& FamilyFiles() {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<std::string> files = {
        "combat", "combat_drop", "combat_records", "skill", "task", "instance", "boss_hall", "hero_trial",
        "boss_auction", "achievement", "world_boss", "battle_result", "challenge_tower", "babieta_tower",
        "daily_task", "entrust_task", "pet", "pet_records", "pet_home", "card", "mount", "partner", "wing",
        "fashion", "tail", "transform", "star_gem", "holy_equip", "artifact", "equip", "equip_socket",
        "equip_refine", "equip_strengthen", "equip_signet", "glove", "guild", "guild_task", "guild_welfare",
        "guild_battle", "guild_escort", "team", "team_match", "social", "social_records"};
    return files;
}

}  // namespace familya
