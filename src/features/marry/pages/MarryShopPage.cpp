/*
 * Builds the shop's rows once from the config table and refreshes the player's balances on each
 * show. ShowPage runs the one-time setup first and then RefreshOwnCion, while InitGameObject
 * creates the rows, collects them in _childs and has SetItemInfo fill them. Balances change during
 * play and table rows are filled at creation, so only the balances are written again on a show.
 */
#include "features/marry/pages/MarryShopPage.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_marry_shop.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/marry/pages/MarryPageKit.h"
#include "features/marry/pages/MarryShopChild.h"
#include "features/marry/pages/Pad_GetMarryPanel.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

using engine::Field;
CORV_TYPE(MarryShopPage, PageBase, Field("Father", &MarryShopPage::Father), Field("TitleLab", &MarryShopPage::TitleLab),
          Field("CloseBtn", &MarryShopPage::CloseBtn), Field("OwnCionLabs", &MarryShopPage::OwnCionLabs),
          Field("ShopTemplate", &MarryShopPage::ShopTemplate), Field("Grid", &MarryShopPage::Grid));

using namespace marrypage;

void MarryShopPage::InitPage() {
    CORV_HOTFIX_HOOK(void, "__MarryShopPage__InitPage_Void__Delegate", this);
    // ShowPage calls this on each show; the flag lets only the first call reach the base setup, so
    // rows and handlers aren't set up again.
    if (!_first) return;
    _first = false;
    PageBase::InitPage();
}

void MarryShopPage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__MarryShopPage__InitLanguage_Void__Delegate", this);
    SetLabel(TitleLab, MarryText("MarryShopTitle"));
}

void MarryShopPage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__MarryShopPage__InitUiEvents_Void__Delegate", this);
    OnClick(CloseBtn, engine::Ref<MarryShopPage>(this), [](MarryShopPage& p, auto) { p.OnClickClose(); });
}

void MarryShopPage::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__MarryShopPage__InitGameObject_Void__Delegate", this);
    const auto* shop = LoadConfigManager::MarryShopContainer;
    if (!shop || !Grid || !ShopTemplate) return;
    // The copies must exist before they can be collected, and _childs must be filled before
    // SetItemInfo walks it.
    UIUtility::GeneratePrefab(int32_t(shop->list.size()), ShopTemplate, Grid->transform(), Grid.get(), true);
    _childs = Grid->gameObject()->GetComponentsInChildren<MarryShopChild>(true);
    SetItemInfo();
}

void MarryShopPage::SetItemInfo() {
    CORV_HOTFIX_HOOK(void, "__MarryShopPage__SetItemInfo_Void__Delegate", this);
    const auto* shop = LoadConfigManager::MarryShopContainer;
    if (!shop) return;
    // Row i takes record i, and the loop stops at the shorter list: with 12 records and 10 rows,
    // the last two records go unshown. Each row keeps a pointer into this list, so the list must
    // not be rebuilt while rows still use it.
    for (size_t i = 0; i < _childs.size() && i < shop->list.size(); ++i)
        if (MarryShopChild* row = _childs[i].get()) row->SetItem(shop->list[i]);
}

void MarryShopPage::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__MarryShopPage__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    InitPage();
    RefreshOwnCion();
}

// Also called by Pad_GetMarryPanel on its kRefreshCion message, so the balances can change while
// the shop is open. Without a role the labels keep their last text.
void MarryShopPage::RefreshOwnCion() {
    CORV_HOTFIX_HOOK(void, "__MarryShopPage__RefreshOwnCion_Void__Delegate", this);
    const RoleInfo* role = Role();
    if (!role) return;
    // The order here decides which label shows what: label 0 gets yb, label 1 bndyb, label 2
    // redyb. Labels past the third are left untouched.
    const int64_t values[] = {role->yb, role->bndyb, role->redyb};
    for (size_t i = 0; i < OwnCionLabs.size() && i < 3; ++i) SetLabel(OwnCionLabs[i], UIUtility::GetSuitBagItemNum(values[i]));
}

void MarryShopPage::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__MarryShopPage__OnClickClose_Void__Delegate", this);
    ShowPage(false);
}
