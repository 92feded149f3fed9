#pragma once
// One help row of the guild aid page: an open ask of a guild member (who asks, which item,
// how many were given of how many, the own count) with its help button or the helped stamp,
// and the time the ask stays open, counted down each frame.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Com::Message {
class playerHelpMsg;
}
namespace engine {
class GameObject;
}
class GuiBagItem;
class UIButton;
class UILabel;
class UITexture;

class clan_welfare_help_line : public engine::Behaviour {
public:
    using Ask = std::shared_ptr<Com::Message::playerHelpMsg>;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // Once, when the row is made: the button's text and the taps.
    void Init();
    void SetData(Ask ask, int index);
    void UpdateData();
    // The time label for the seconds left now; it is written only when the text changes.
    void UpdateTime();
    void OnClickHelp();
    void OnClickMemberName();

    engine::Ref<engine::GameObject> bg1, bg2;
    engine::Ref<GuiBagItem> bagitem;
    engine::Ref<UILabel> memberName, time, num_value, receive_title, receive_value;
    engine::Ref<UIButton> btn_help;
    engine::Ref<UILabel> btn_help_text;
    engine::Ref<UITexture> isHelped;
    Ask _data;
    int _index = 0;
    // Server time in seconds at which the ask closes; 0 until the row is filled. Kept as a
    // double: server seconds are too large for a float to count single seconds.
    double endtime = 0;

private:
    // The seconds left last written into the time label (-1: none yet).
    int64_t shownLeft_ = -1;
    // Uses of the stamp picture taken by this row's showings, given back when it goes.
    int stampLoads_ = 0;
};
