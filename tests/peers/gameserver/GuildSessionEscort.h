#pragma once
// The game server's side of the guild escort for the end-to-end tests and the demo: the day's
// three offers, a start (after the client's transfer to the route's start NPC) that takes its
// offer and counts the day's escorts, offer resets, blessings with the guild's ranking, and the
// carts owned (cart 1) with their activation. Requests stay in the stand-in's received frames.
#include <cstdint>
#include <functional>

namespace peers {

class GameServerStandIn;

class GuildSessionEscort {
public:
    using ServerClock = std::function<int64_t()>;  // server time in milliseconds

    static constexpr int32_t kBenison = 2859, kBenisonRank = 2860, kBenisonRankReply = 2861, kOwnCarts = 2862,
                             kOwnCartsReply = 2863, kActivateCart = 2864, kActivateCartReply = 2865,
                             kOffers = 3847, kOffersReply = 3848, kStart = 3849, kStartReply = 3850, kReset = 3851,
                             kResetReply = 3852;
    // An escort lasts half an hour; two a day.
    static constexpr int32_t kEscortSeconds = 1800, kDailyEscorts = 2;

    static void Install(GameServerStandIn& server, ServerClock clock);
};

}  // namespace peers
