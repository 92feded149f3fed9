/*
 * Fills, places and shows a reward tip in a single Show call, which also takes the action that the
 * button runs. The action lives only as long as the tip is shown, since OnDisable drops it.
 */
#include "features/guild/panels/ItemTipPanel.h"

#include "common/UtilityTools.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/panels/ClanPageKit.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;

CORV_TYPE(ItemTipPanel, engine::Behaviour, Field("Des", &ItemTipPanel::Des),
          Field("RewardTitle", &ItemTipPanel::RewardTitle), Field("FunBtnLab", &ItemTipPanel::FunBtnLab),
          Field("Grid", &ItemTipPanel::Grid), Field("tempBagItem", &ItemTipPanel::tempBagItem),
          Method("OnClickFunBtn", &ItemTipPanel::OnClickFunBtn));

void ItemTipPanel::Start() {
    CORV_HOTFIX_HOOK(void, "__ItemTipPanel__Start_Void__Delegate", this);
    clanpage::Lang(RewardTitle, "ItemTip", "RewardTitle");
}

// Dropping the callback frees whatever it captured and keeps an old action from running on a later
// showing.
void ItemTipPanel::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__ItemTipPanel__OnDisable_Void__Delegate", this);
    action = nullptr;
}

void ItemTipPanel::Show(bool isshow, const std::vector<BagItemPtr>* rewards, const std::string& des,
                        engine::Ref<engine::Transform> parent, float offsetY, const std::string& btnlab,
                        std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__ItemTipPanel__Show_Boolean_List_String_Transform_Single_String_Action_Void__Delegate", this,
                     isshow, rewards, &des, &parent, offsetY, &btnlab, &act);
    // When hiding, the other arguments are ignored, so callers may pass empty ones.
    if (!isshow) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    clanpage::Text(Des, des);
    // A null item becomes an empty cell and is not skipped, so the cells keep the order and count
    // of the rewards.
    std::vector<std::optional<RewardItem>> cells;
    if (rewards)
        for (const BagItemPtr& b : *rewards)
            cells.push_back(b ? std::optional<RewardItem>(RewardItem{b->ItemId, b->Num, false, false, b}) : std::nullopt);
    UtilityTools::AddRewardToGrid(tempBagItem, cells, Grid, true, false, "[ffffff]", "", "", nullptr);
    clanpage::Text(FunBtnLab, btnlab);
    action = std::move(act);
    // The button's parent object is shown only with an action. The test reads the member because
    // act has just been moved from.
    if (FunBtnLab && FunBtnLab->transform()->parent())
        FunBtnLab->transform()->parent()->gameObject()->SetActive(bool(action));
    // The position is set after the parent, as it is relative to it. Without a parent the tip
    // stays where it is attached and only its local position changes.
    if (parent) transform()->SetParent(parent, false);
    transform()->SetLocalPosition({0, offsetY, 0});
}

void ItemTipPanel::OnClickFunBtn() {
    CORV_HOTFIX_HOOK(void, "__ItemTipPanel__OnClickFunBtn_Void__Delegate", this);
    if (action) action();
}
