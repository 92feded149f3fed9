#pragma once
// One card of the fishing activity: the row's title and rewards and, where the row names an
// exchange, the player's count of its cost item against the count needed, with the exchange
// button.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class GuiBagItem;
class UIButton;
class UILabel;
class UISprite;
struct T_base_fish_activity;

class template_fish_card : public engine::Behaviour {
public:
    void Start() override;
    void SetConfig(const T_base_fish_activity* config);
    void UpdateData();
    void OnClickGet();
    bool HasConfig() const {
        CORV_HOTFIX_HOOK(bool, "__template_fish_card__HasConfig_Boolean__Delegate", this);
        return _config != nullptr;
    }

    // Set by the template.
    engine::Ref<UILabel> title, times, btn_get_text;
    engine::Ref<engine::GameObject> itemsParent;
    engine::Ref<UIButton> btn_get;
    engine::Ref<UISprite> num_icon;

    std::vector<engine::Ref<GuiBagItem>> bagItems;
    const T_base_fish_activity* _config = nullptr;

private:
    bool collected_ = false;
};
