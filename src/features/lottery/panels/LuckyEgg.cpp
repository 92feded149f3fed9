/*
 * Shows one egg by its state and turns a tap into a smash request. Init has to run before SetEgg,
 * because it finds the sprite and button that SetEgg writes to; OnClickEgg then uses the type and
 * number SetEgg stored.
 */
#include "features/lottery/panels/LuckyEgg.h"

#include <string_view>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/lottery/PadLuckyEggEvents.h"
#include "hotfix/Hook.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UISprite.h"

CORV_TYPE(LuckyEgg, engine::Behaviour);

namespace {
// The sprite of each state, by state.
constexpr std::string_view kEggSprites[] = {"", "普通彩蛋", "至尊彩蛋", "普通彩蛋-破碎", "至尊彩蛋-破碎"};
}  // namespace

void LuckyEgg::Init() {
    CORV_HOTFIX_HOOK(void, "__LuckyEgg__Init_Void__Delegate", this);
    EggSprite = GetComponent<UISprite>();
    EggBtn = GetComponent<UIButton>();
    engine::Ref<LuckyEgg> self(this);
    UIEventListener::Get(gameObject())->onClick = [self](engine::Ref<engine::GameObject>) {
        if (self) self->OnClickEgg();
    };
}

// The state is stored before the range check, so a state such as 5 is logged and leaves the sprite
// as it was, and OnClickEgg ignores taps because 5 is neither normal nor golden. The button gets
// the name too, as its normal sprite.
void LuckyEgg::SetEgg(int32_t index, int32_t state) {
    CORV_HOTFIX_HOOK(void, "__LuckyEgg__SetEgg_Int32_Int32_Void__Delegate", this, index, state);
    _eggType = EggType(state);
    Index = index;
    if (state < 0 || state >= int32_t(std::size(kEggSprites))) {
        engine::LogError("数据越界");
        return;
    }
    const std::string name(kEggSprites[state]);
    if (EggSprite) EggSprite->SetSpriteName(name);
    if (EggBtn) EggBtn->SetNormalSprite(name);
}

void LuckyEgg::OnClickEgg() {
    CORV_HOTFIX_HOOK(void, "__LuckyEgg__OnClickEgg_Void__Delegate", this);
    if (_eggType != EggType::normal && _eggType != EggType::golden) return;
    PostUi<int32_t, std::vector<int32_t>, int32_t>(PadLuckyEggEvents::SmashEgg, int32_t(_eggType),
                                                  std::vector<int32_t>{Index}, 1);
}
