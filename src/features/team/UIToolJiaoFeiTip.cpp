#include "features/team/UIToolJiaoFeiTip.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_lhjf.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(UIToolJiaoFeiTip, engine::Behaviour, engine::Field("itemTemp", &UIToolJiaoFeiTip::itemTemp),
          engine::Field("itemList", &UIToolJiaoFeiTip::itemList), engine::Method("Close", &UIToolJiaoFeiTip::Close),
          engine::Method("OnClickRels", &UIToolJiaoFeiTip::OnClickRels));

namespace {
JiaoFeiRowCalls* Row(const engine::Ref<engine::Behaviour>& b) { return dynamic_cast<JiaoFeiRowCalls*>(b.get()); }
}  // namespace

void UIToolJiaoFeiTip::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolJiaoFeiTip__Show_Boolean_Void__Delegate", this, isShow);
    if (isFirst) SetItemData();
    UpdateNpcNum();
    shown = isShow;
    gameObject()->SetActive(isShow);
}

void UIToolJiaoFeiTip::SetItemData() {
    CORV_HOTFIX_HOOK(void, "__UIToolJiaoFeiTip__SetItemData_Void__Delegate", this);
    isFirst = false;
    const auto* table = LoadConfigManager::lhjfContainer;
    if (!table) return;
    for (size_t i = 0; i < table->list.size(); ++i) {
        const T_base_lhjf& row = table->list[i];
        JiaoFeiRowCalls* item = i < itemList.size() ? Row(itemList[i]) : nullptr;
        if (!item) {
            engine::LogErrorF("UIToolJiaoFeiTip: no row for map {} of the bandit table", row.MAP_ID);
            continue;
        }
        item->SetData(row.MAP_ID, row.DETAIL, row.VALUE, "");
        itemList[i]->gameObject()->SetActive(true);
    }
}

void UIToolJiaoFeiTip::UpdateNpcNum() {
    CORV_HOTFIX_HOOK(void, "__UIToolJiaoFeiTip__UpdateNpcNum_Void__Delegate", this);
    for (const engine::Ref<engine::Behaviour>& b : itemList)
        if (JiaoFeiRowCalls* item = Row(b)) item->UpdateNpcNum();
}

void UIToolJiaoFeiTip::Close() {
    CORV_HOTFIX_HOOK(void, "__UIToolJiaoFeiTip__Close_Void__Delegate", this);
    shown = false;
    gameObject()->SetActive(false);
}

void UIToolJiaoFeiTip::OnClickRels() {
    CORV_HOTFIX_HOOK(void, "__UIToolJiaoFeiTip__OnClickRels_Void__Delegate", this);
    UpdateNpcNum();
}
