#pragma once
// Two small skill windows outside the skill panel: the short display of an opened skill (its
// icon flies in and the parts hide again after a second) and the skill tip window.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
class UISprite;
class UITweener;
struct skillsInfo;

class UIToolOpenSkill : public engine::Behaviour {
public:
    static constexpr uint32_t kPartsShowMs = 1000;

    engine::Ref<UISprite> uispriteIcon;
    engine::Ref<UILabel> uilabelTitle;
    engine::Ref<UITweener> twPos;
    engine::Ref<UITweener> twScl;
    engine::Ref<engine::GameObject> allChld;

    // Shows the display for the skill when isShow; nothing otherwise.
    void Show(const skillsInfo* skill, bool isShow);
    void Close();
    void OnDestroy() override;

private:
    uint32_t hideTimer_ = 0;
};

class UIToolSkilltip : public engine::Behaviour {
public:
    bool shown = false;
    engine::Ref<UISprite> uispriteIcon;
    engine::Ref<UILabel> uilabelTitle;
    engine::Ref<UILabel> uiexplain;

    void Show(const skillsInfo* skill, bool isShow, bool showAttributes);
    // The skill's icon, name and description (and its level line with the attributes).
    void SetPanel(const skillsInfo* skill, bool showAttributes);
};
