#pragma once
// Skill-use tip cards: small tappable cards (icon and text) that slide into a row on the main
// screen, one per state; a tap runs the caller's action and releases the card. The manager
// pools the cards (the first one placed in the panel is also the template of the others); the
// script layer drives it.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}
class TweenPosition;
class UIEventListener;
class UILabel;
class UISprite;

class UISkillUseSingleTip : public engine::Behaviour {
public:
    void Initial(const std::string& spritename, const std::string& labeltxt, std::function<void()> onclick);
    void Release();
    // Does nothing of its own: the place where a script attaches the card's deactivation.
    void OnDisable() override;

    engine::Ref<TweenPosition> tweenpos;
    engine::Ref<UISprite> sprite;
    engine::Ref<UILabel> label;
    engine::Ref<UIEventListener> listener;
    std::function<void()> ondisable;

private:
    void ResetPlace();
};

struct SkillTip {
    bool isFree = true;
    engine::Ref<engine::GameObject> tipgo;
    engine::Ref<UISkillUseSingleTip> singletip;
    std::string statename;
};

class UISKillUseTipManager : public engine::Behaviour {
public:
    // Space between cards along the row (leftwards).
    static constexpr float kCardSpacing = -73.0f;

    void Awake() override;
    // Does nothing of its own: the place where a script attaches the manager's teardown.
    void OnDestroy() override;

    engine::Ref<engine::GameObject> AddSkillUseTip(const std::string& spriteName, const std::string& statename,
                                                   std::function<void()> onclick);
    void RemoveSkillUseTip(const std::string& statename);
    bool HasSkill(const std::string& name) const;

    engine::Ref<engine::GameObject> tipTemplate;
    std::vector<SkillTip> skilltips;

private:
    SkillTip& Wrap(engine::Ref<engine::GameObject> card);
};
