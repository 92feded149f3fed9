#pragma once
// The game server's side of the public chat for the end-to-end tests and the demo. Every
// C_SEND_CHAT comes back as the S_SEND_CHAT of the sending role (the world sees it too). A line
// whose text is a cue makes the server speak instead: "#lines" sends two world lines and one
// guild line of 路人甲 (2002), "#notice" sends the world notice 103 with a player and an item, and
// "#links" sends a world line with a leave-instance link, a guild line with a walk link and
// the notice of "#notice"; "#horn" sends 路人甲's kingdom horn (style kHornStyle, a row of the
// demo's chat notices); "#memes" activates emoji set kMemesSet for good (S_ACTIVE_MEMES); "#quiz" opens guild question 1 (kind 900, open kQuizSeconds past the server's clock), settles it answered (902) and ends the game (901).
// C_BUBBLE_WEAR is answered with the worn bubble valid for ever; C_SELECT_BASE_PLAYER with the
// asked player's base record and the asker's From code.
#include <cstdint>

namespace peers {

class GameServerStandIn;

class SocialSessionChat {
public:
    static constexpr int32_t kSendChat = 7001, kSendChatReply = 7002, kBubbleWear = 7003, kBubbleWearReply = 7004,
                             kWorldNotice = 8401, kSelectBase = 4013, kSelectBaseReply = 4014, kActiveMemes = 7006;
    static constexpr int32_t kMemesSet = 1;
    static constexpr int32_t kFriendId = 2002;
    static constexpr int64_t kQuizSeconds = 86400;
    static constexpr const char* kFriendName = "路人甲";
    static constexpr int32_t kHornStyle = 101;
    static constexpr const char* kHornText = "今晚八点王城集合，不见不散";

    static void Install(GameServerStandIn& server);
};

}  // namespace peers
