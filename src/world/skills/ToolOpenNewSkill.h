#pragma once
// The window that announces a newly opened skill during the tutorial: the skill's name and
// icon, a pause, the flight to its pad slot, then the request that puts the skill there. The
// tips layer holds it; the tutorial guide calls PlayEffect.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
class UISprite;
class TweenPosition;
class TweenScale;
struct T_base_zd_skill;
struct T_base_fz_skill;

class ToolOpenNewSkill : public engine::Behaviour {
public:
    static constexpr int kFlyDelayMs = 1800;

    engine::Ref<UILabel> Title, Des;
    engine::Ref<UISprite> Icon;
    // Moved onto the target button to read its place in the window's space.
    engine::Ref<engine::Transform> tempTrans;
    engine::Ref<TweenPosition> AnimPos;
    engine::Ref<TweenScale> AnimScale;
    engine::Ref<engine::GameObject> Star;
    const T_base_zd_skill* ZDConfig = nullptr;
    const T_base_fz_skill* FZConfig = nullptr;
    std::function<void()> done;
    int32_t _pos = 0;
    int32_t _skillid = 0;

    void Start() override;
    // ids: candidate skill ids joined by "_"; the first of the player's career is announced.
    void PlayEffect(const std::string& skillIds, std::function<void()> doneAct);
    bool GetConfig(const std::string& skillIds);
    // The flight to the skill's pad button (the critical slot's for an auxiliary skill, else the
    // first empty career slot's); without the pad's button the flight ends at once.
    void PlayAnimPos();
    // The flight's end: the window hides, done runs, the skill is put on its slot.
    void OnFlyFinished();
    // The main screen pad's button of a slot, none while the pad is not there.
    static engine::Ref<engine::Transform> PadButton(int32_t slot);
};
