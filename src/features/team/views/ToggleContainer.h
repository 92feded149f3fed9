#pragma once
// A group of team targets in a target list: one TYPE of the target table with its name, its
// level lock, an arrow, the current-target mark and, for a type of several targets, one entry per
// target under LineParent. The list that made it (the team panel or the target chooser) gets its
// toggle changes, header taps and entry changes.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

struct T_base_team_src;
class ToggleContainer;
class ToggleContainerItem;
class TweenScale;
class UILabel;
class UISprite;
class UIToggle;
namespace engine {
class Transform;
class GameObject;
}

// What a target list does with its groups and entries.
class TeamTargetList {
public:
    virtual ~TeamTargetList() = default;
    virtual void LeftOptionValueChanged(engine::Ref<ToggleContainer> toggle, engine::Ref<TweenScale> tw) = 0;
    virtual void OnClickLeft(engine::Ref<ToggleContainer> toggle, engine::Ref<TweenScale> tw) = 0;
    virtual void LeftItemToggleChanged() = 0;
};

class ToggleContainer : public engine::Behaviour {
public:
    engine::Ref<UILabel> NameLab;
    engine::Ref<engine::Transform> LineParent;
    engine::Ref<ToggleContainerItem> ContainerItem;
    engine::Ref<UISprite> Arrow;
    engine::Ref<engine::GameObject> NowSlect;
    engine::Ref<UILabel> NowSlectLab;
    std::vector<engine::Ref<UIToggle>> _ItemToggles;
    int32_t _typeId = 0;
    std::vector<const T_base_team_src*> items;
    // The expand tween of the entry list, and the list this group belongs to.
    engine::Ref<TweenScale> Tween;
    engine::Ref<engine::Behaviour> Owner;

    void Start() override;

    const std::vector<engine::Ref<UIToggle>>& ItemToggles() const {
        CORV_HOTFIX_HOOK(const std::vector<engine::Ref<UIToggle>>&, "__ToggleContainer__ItemToggles_List__Delegate",
                         this);
        return _ItemToggles;
    }
    engine::Ref<UIToggle> Toggle() const;
    TeamTargetList* List() const;
    void SetData(int32_t typeid_, const std::vector<const T_base_team_src*>& rows);
    void creatContainerItem();
    void UpdataCardData();
    void SetArrow(bool isSlect);
    void SetSelectState(bool isSlect);
    void SetItemTextColor();
    void SetSelectItemTextColor();
    // Bound in the template: the group's toggle changed; its header was tapped.
    void OnToggleChanged();
    void OnClickHeader();

private:
    void UpdateLock();
};
