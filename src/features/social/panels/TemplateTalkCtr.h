#pragma once
// One line of a private conversation in the social panel: head and text on the left (the
// friend) or the right (the player), and the time of the line.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

struct TalkData;
struct msg_buddy;
class HeadControl;
class UILabel;

class TemplateTalkCtr : public engine::Behaviour {
public:
    static constexpr int kMaxTextWidth = 360;

    engine::Ref<UILabel> TimeLab;
    engine::Ref<engine::GameObject> Left, Right;
    engine::Ref<HeadControl> LHead, RHead;
    engine::Ref<UILabel> LNamelab, LContentlab, RNamelab, RContentlab;
    // The time of the latest talk line shown.
    static inline int32_t CurrentTimeStamp = 0;

    void ShowTalk(const msg_buddy& buddy, const TalkData& talkData);
};
