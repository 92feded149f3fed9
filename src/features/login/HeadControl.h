#pragma once
// A role's head: its icon inside its frame, or its uploaded picture. Partial: the settings
// panel's head of the own role; the login and roles feature completes it.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UISprite;
class UITexture;

class HeadControl : public engine::Behaviour {
public:
    engine::Ref<UISprite> Icon, Frame;
    engine::Ref<UITexture> CustomHead;

    // -1 stands for the own role's value, for frame and icon the worn ones of the settings.
    // With isDIY the stored picture of the player shows (the icon when none is stored or it
    // does not decode), otherwise the icon's sprite, or the career's default head when the
    // icon is no head show.
    void SetIcon(bool isDIY, int64_t playerid, int32_t carrer, int32_t sex, int32_t frameid, int32_t iconid);
    // The own role's head.
    void SetSelfIcon();
    // The empty slot: the plus sign, no frame, no picture.
    void SetNullIcon();
    // The frame of a head-show row, at the row's offset ("x,y,z"; any other form keeps the
    // frame where it is); no such frame row hides the frame.
    void SetFrame(int32_t frameid);

    // The stored head picture of a player; null when none (set at start-up: the game data's
    // head store lives above this layer).
    static inline std::function<const std::vector<uint8_t>*(int64_t playerid)> HeadPicture;
};
