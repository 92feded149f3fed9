#pragma once
// A role's head: its icon inside its frame, or its uploaded picture, fetched from the player's
// server's back-stage service when the head store has none (once the widget is shown).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"

class UISprite;
class UITexture;
namespace Com::Message {
class BasePlayerMsg;
class BasePlayerMsg1;
class BaseRankMsg;
class GuildPlayerAppInvMsg;
class GuildPlayerMsg;
class WarBandPlayerAppInvMsg;
class WarBandPlayerMsg;
class WarBandRankMsg;
}  // namespace Com::Message
struct team_teammate;
struct team_info;
struct team_join_reqs;
class PlayerArena;
struct ChatMessage;
struct msg_buddy;

class HeadControl : public engine::Behaviour {
public:
    engine::Ref<UISprite> Icon, Frame;
    engine::Ref<UITexture> CustomHead;

    // -1 stands for the own role's value, for frame and icon the worn ones of the settings.
    // With isDIY the stored picture of the player shows (the icon when none is stored or it
    // does not decode), otherwise the icon's sprite, or the career's default head when the
    // icon is no head show.
    void SetIcon(bool isDIY, int64_t playerid, int32_t carrer, int32_t sex, int32_t frameid, int32_t iconid);
    // The head of a guild application's player (its picture flag, id, career, sex, frame and
    // icon); without an application, the head of all values 0.
    void SetIcon(const Com::Message::GuildPlayerAppInvMsg* app);
    // A team member's head; the head of all values 0 for none.
    void SetIcon(const team_teammate* data);
    // A team's leader's head; the head of all values 0 for none.
    void SetIcon(const team_info* data);
    // The head a record names (its picture flag, id, career, sex, frame and icon); the head of
    // all values 0 for none. A message's picture flag counts only when it is exactly 1; a chat
    // line's sender is the low 32 bits of its id.
    void SetIcon(const Com::Message::BasePlayerMsg* data);
    void SetIcon(const Com::Message::BasePlayerMsg1* data);
    void SetIcon(const team_join_reqs* data);
    void SetIcon(const PlayerArena* data);
    void SetIcon(const Com::Message::BaseRankMsg* data);
    void SetIcon(const Com::Message::WarBandRankMsg* data);
    void SetIcon(const ChatMessage* data);
    void SetIcon(const Com::Message::GuildPlayerMsg* data);
    void SetIcon(const Com::Message::WarBandPlayerMsg* data);
    void SetIcon(const Com::Message::WarBandPlayerAppInvMsg* data);
    void SetIcon(const msg_buddy* data);
    // The own role's head.
    void SetSelfIcon();
    // The empty slot: the plus sign, no frame, no picture.
    void SetNullIcon();
    // The frame of a head-show row, at the row's offset ("x,y,z"; any other form keeps the
    // frame where it is); no such frame row hides the frame.
    void SetFrame(int32_t frameid);
    // Shows the stored picture of a player, or fetches it (when the widget is hidden, once it
    // is shown).
    void SetDIYHead(int64_t playerid);
    void Awake() override;
    void OnEnable() override;
    // Runs the action after that many frames (at once for none), on the game manager so that
    // it outlives the widget.
    void DelayAction(int framTimes, std::function<void()> action);
    // Uniform scale of the widget, set in the template; applied when the widget is created.
    float scale = 1.0f;

    // Player whose picture waits for the widget to be shown; -1 when none.
    int64_t _preLoadPlayerID = -1;

    // The stored head picture of a player; null when none (set at start-up: the game data's
    // head store lives above this layer).
    static inline std::function<const std::vector<uint8_t>*(int64_t playerid)> HeadPicture;

private:
    engine::Routine DownloadHead(int64_t playerid);
    // Shows a picture's bytes; false when they are no picture or too large.
    bool ShowPicture(const std::vector<uint8_t>& bytes, int64_t playerid);
    // The player the widget shows now (a late reply for another is not drawn).
    int64_t shownPlayer_ = -1;
};
