#pragma once
// One selectable instance card: the type's name and entry counter, the weekdays it opens on,
// its level lock and the double-drop mark. The selection panel fills one per configured type.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

struct T_base_instance;
class UILabel;
class UISprite;
class UITexture;
class UIToggle;
namespace engine {
class GameObject;
}

class copymap_card : public engine::Behaviour {
public:
    // --- bound in the template ---
    engine::Ref<UILabel> level, times, openDay, status;
    engine::Ref<UISprite> bg, icon;
    engine::Ref<engine::GameObject> open, close;
    engine::Ref<UIToggle> toggle;
    // The double-drop times: shown by the downloaded scripts only (see SetDoule).
    engine::Ref<UISprite> ExtraSp;
    engine::Ref<UILabel> StLab, EndLab;

    // A double-drop event runs for the instance type; the operator activities' home sets it.
    static inline std::function<bool(int32_t type)> IsDoubleDrop;

    // The first fill's set-up: the double-drop mark.
    void Init();
    void InitDouble();
    void SetBaseValue(const T_base_instance* row, int index);
    void SetNameColor(bool isSelect);
    // The double-drop window of the card: what it shows lives in the downloaded scripts.
    void SetDoule(int32_t start, int32_t end, int32_t type);
    int Index() const {
        CORV_HOTFIX_HOOK(int, "__copymap_card__Index_Int32__Delegate", this);
        return _index;
    }
    const T_base_instance* data() const {
        CORV_HOTFIX_HOOK(const T_base_instance*, "__copymap_card__data_Object__Delegate", this);
        return _data;
    }
    // The weekday names of DAY when the instance is closed today, else "" (today 1 = Sunday).
    static std::string OpenDayText(const std::string& day, int today);

private:
    int _index = 0;
    const T_base_instance* _data = nullptr;
    bool _first = true;
    engine::Ref<UITexture> ExtraTexture;
};
