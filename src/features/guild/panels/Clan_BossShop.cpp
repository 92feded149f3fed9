/*
 * Fills a scrolling list of guild shop items, together with the member's score, the stock counts
 * and a purchase log. Enabling the page sends a request for the shop state and builds the rows
 * from the config table at once; UpdateBossShopCount and SetLogData later write what ClanData
 * holds into rows that already exist. The matching config rows are collected once into
 * exchangeShopCofs, which the row list and the item names in the log both read. List rows are
 * hidden and reused rather than destroyed, so child i stands for entry i.
 */
#include "features/guild/panels/Clan_BossShop.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_exchange_shop.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/ClanPageKit.h"
#include "features/guild/panels/Pad_Clan.h"
#include "features/guild/panels/TempClanBossShop.h"
#include "features/guild/panels/Tog_Active.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild_welfare.pb.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITools.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using namespace clanpage;

// Pairs a string name with each bound member. The strings are independent of the C++ identifiers,
// so renaming a member changes only the pointer side unless the string is edited too.
CORV_TYPE(Clan_BossShop, ClanPageBase, Field("ShopItemParent", &Clan_BossShop::ShopItemParent),
          Field("TempShopItem", &Clan_BossShop::TempShopItem), Field("mainClan", &Clan_BossShop::mainClan),
          Field("TogActive", &Clan_BossShop::TogActive), Field("MyScore", &Clan_BossShop::MyScore),
          Field("ShopTipsLab", &Clan_BossShop::ShopTipsLab), Field("PanleTitleLab", &Clan_BossShop::PanleTitleLab),
          Field("NoLogDes", &Clan_BossShop::NoLogDes), Field("BuyLogObj", &Clan_BossShop::BuyLogObj),
          Field("BuyLogCloseBg", &Clan_BossShop::BuyLogCloseBg), Field("BuyLog", &Clan_BossShop::BuyLog),
          Field("NoLogObj", &Clan_BossShop::NoLogObj), Method("OnClickClose", &Clan_BossShop::OnClickClose),
          Method("OnClickOpenLog", &Clan_BossShop::OnClickOpenLog),
          Method("OnClickCloseLog", &Clan_BossShop::OnClickCloseLog));

namespace {

// Gives an empty Ref when the parent, the child or its component is absent, so callers need only
// one test.
Ref<TempClanBossShop> Row(const Ref<engine::Transform>& parent, int i) {
    Ref<engine::Transform> child = parent ? parent->GetChild(i) : Ref<engine::Transform>();
    return child ? child->gameObject()->GetComponent<TempClanBossShop>() : Ref<TempClanBossShop>();
}

// Looks upward from the content to the enclosing scroll view; content outside one is left as it
// is.
void ResetScroll(const Ref<engine::Transform>& inside) {
    if (!inside) return;
    if (Ref<UIScrollView> view = inside->gameObject()->GetComponentInParent<UIScrollView>()) view->ResetPosition();
}

}  // namespace

void Clan_BossShop::Start() {
    CORV_HOTFIX_HOOK(void, "__Clan_BossShop__Start_Void__Delegate", this);
    Lang(PanleTitleLab, "bossshop", "panletitle");
    Lang(ShopTipsLab, "bossshop", "shoptipslab");
    Lang(NoLogDes, "bossshop", "nologtip");
    if (BuyLogCloseBg) {
        Ref<Clan_BossShop> self(this);
        // The background is a plain object rather than a button, so its click is caught through a
        // listener. The captured Ref is tested at click time before the call goes through it.
        UIEventListener::Get(BuyLogCloseBg)->onClick = [self](Ref<engine::GameObject>) {
            if (self) self->OnClickCloseLog();
        };
    }
}

void Clan_BossShop::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Clan_BossShop__OnEnable_Void__Delegate", this);
    // The rows below do not wait for the answer: they come from config alone, and the counts are
    // added by UpdateBossShopCount.
    CServicesGuild::SendGetGuildShopPoint();
    SetShopItemData();
}

void Clan_BossShop::SetShopItemData() {
    CORV_HOTFIX_HOOK(void, "__Clan_BossShop__SetShopItemData_Void__Delegate", this);
    // The optional separates "not collected yet" from "collected and empty", so an empty result
    // does not start another pass over the table.
    if (!exchangeShopCofs) InitData();
    const int count = int(exchangeShopCofs->size());
    // Has to run before the loop, which expects child i to exist for entry i.
    UpdateList(count, ShopItemParent, TempShopItem);
    for (int i = 0; i < count; ++i)
        if (Ref<TempClanBossShop> row = Row(ShopItemParent, i)) row->SetData((*exchangeShopCofs)[size_t(i)]);
}

void Clan_BossShop::InitData() {
    CORV_HOTFIX_HOOK(void, "__Clan_BossShop__InitData_Void__Delegate", this);
    // Created before the table check, because SetShopItemData dereferences the optional right
    // after this call even when there is no table.
    exchangeShopCofs.emplace();
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without role data the level counts as 0, which leaves only rows whose SHOW_LEVEL is 0 or
    // negative.
    const int level = role ? role->level : 0;
    const auto* table = LoadConfigManager::ExchangeShopContainer;
    if (!table) return;
    // A negative SHOW_LEVEL means no level limit: at level 30, rows with -1, 0 and 30 pass and one
    // with 31 is left out. The list keeps pointers into the table, so the table's rows must stay
    // in place while this page uses them.
    for (const T_base_exchange_shop& row : table->list)
        if (row.TYPE == kShopType && (row.SHOW_LEVEL < 0 || row.SHOW_LEVEL <= level)) exchangeShopCofs->push_back(&row);
}

// Brings the visible children of parent to count by hiding the surplus or cloning temp for what is
// missing. With 5 children and a count of 3, children 3 and 4 are hidden; with 3 children and a
// count of 5, clones named "3" and "4" are added.
void Clan_BossShop::UpdateList(int count, Ref<engine::Transform> parent, Ref<engine::GameObject> temp) {
    CORV_HOTFIX_HOOK(void, "__Clan_BossShop__UpdateList_Int32_Transform_Object_Void__Delegate", this, count, parent,
                     temp);
    if (!parent) return;
    const int have = parent->childCount();
    if (have > count) {
        for (int i = count; i < have; ++i)
            if (Ref<engine::Transform> c = parent->GetChild(i)) c->gameObject()->SetActive(false);
    } else if (temp) {
        for (int i = have; i < count; ++i) {
            Ref<engine::GameObject> go = UITools::AddChild(parent->gameObject(), temp);
            if (!go) break;
            go->SetName(std::to_string(i));
            go->transform()->SetLocalScale(engine::Vector3::one());
            go->transform()->SetLocalPosition(engine::Vector3::zero());
            go->SetActive(true);
        }
    } else if (count > have) {
        // Reached only when rows are missing and there is no template; an equal count needs no
        // template and passes silently.
        engine::LogError("guild boss shop: no row template");
    }
    // Rows shown again after a shorter list.
    for (int i = 0; i < std::min(count, parent->childCount()); ++i)
        if (Ref<engine::Transform> c = parent->GetChild(i)) c->gameObject()->SetActive(true);
    // Comes last, once the rows are created and their visibility is settled.
    if (Ref<UIGrid> grid = parent->gameObject()->GetComponent<UIGrid>()) grid->Reposition();
}

// Matches stock entries to rows by shop id, not by position, so the entries may come in any order.
// An entry without a row is ignored, and hidden rows are searched as well.
void Clan_BossShop::UpdateBossShopCount() {
    CORV_HOTFIX_HOOK(void, "__Clan_BossShop__UpdateBossShopCount_Void__Delegate", this);
    const ClanData* clan = Clan();
    if (!clan) return;
    // Written before the test for the list parent, so the score appears even without a list.
    Text(MyScore, common::GameTexts::Language("bossshop", "myscore") + std::to_string(clan->BossShopScore));
    if (!ShopItemParent) return;
    for (const auto& info : clan->BossShopDataInfo) {
        if (!info) continue;
        for (int i = 0; i < ShopItemParent->childCount(); ++i) {
            Ref<TempClanBossShop> row = Row(ShopItemParent, i);
            if (row && row->ShopId() == info->shopid()) row->UpdateNum(info->stocknum(), info->newnum());
        }
    }
}

// Writes the log into the rows already under BuyLog and creates none: with 20 rows, entries from
// index 20 on are not displayed. Nothing happens while the log view is closed.
void Clan_BossShop::SetLogData() {
    CORV_HOTFIX_HOOK(void, "__Clan_BossShop__SetLogData_Void__Delegate", this);
    if (!BuyLogObj || !BuyLogObj->activeSelf()) return;
    const ClanData* clan = Clan();
    const size_t entries = clan ? clan->GuildShopPointLogMsg.size() : 0;
    const int rows = BuyLog ? BuyLog->childCount() : 0;
    for (int i = 0; i < rows; ++i) {
        Ref<engine::Transform> row = BuyLog->GetChild(i);
        if (!row) continue;
        // A null entry hides its own row without moving the later ones up.
        const bool shown = size_t(i) < entries && clan->GuildShopPointLogMsg[size_t(i)];
        row->gameObject()->SetActive(shown);
        if (!shown) continue;
        const auto& entry = *clan->GuildShopPointLogMsg[size_t(i)];
        // The text belongs to the row's second child; a row with fewer children yields an empty
        // label.
        Ref<engine::Transform> second = row->childCount() > 1 ? row->GetChild(1) : Ref<engine::Transform>();
        Ref<UILabel> label = second ? second->gameObject()->GetComponent<UILabel>() : Ref<UILabel>();
        Text(label, common::StringFormat::Format(common::GameTexts::Language("guild", "bossshoplog"),
                                                 UtilityTools::ConvertIntToDataTime(entry.time()), entry.name(),
                                                 GetItemNameByShopId(entry.shopid())));
    }
    // Missing clan data counts as zero entries, so the empty notice shows in that case too.
    Show(NoLogObj, entries == 0);
    ResetScroll(BuyLog);
}

// Builds "name*amount" from the comma-separated GET_ITEM_INFO: for "1,205,3" the name is looked up
// under "205" and "*3" is appended. The result is empty before InitData has run, for an id not in
// the list, when GetBagItem refuses the parts, or with fewer than three parts.
std::string Clan_BossShop::GetItemNameByShopId(int id) const {
    CORV_HOTFIX_HOOK(std::string, "__Clan_BossShop__GetItemNameByShopId_Int32_String__Delegate", this, id);
    if (!exchangeShopCofs) return {};
    for (const T_base_exchange_shop* row : *exchangeShopCofs) {
        if (!row || row->SHOP_ID != id || row->GET_ITEM_INFO.empty()) continue;
        const std::vector<std::string> parts = ExtensionMethods::StringSplit(row->GET_ITEM_INFO, ",");
        if (!ClanData::GetBagItem(parts, false) || parts.size() < 3) return {};
        return common::GameTexts::Language("ItemName", parts[1]) + "*" + parts[2];
    }
    return {};
}

void Clan_BossShop::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Clan_BossShop__OnClickClose_Void__Delegate", this);
    gameObject()->SetActive(false);
    if (TogActive) TogActive->AdjustShow(2, 0);
    ClickSound();
}

void Clan_BossShop::OnClickOpenLog() {
    CORV_HOTFIX_HOOK(void, "__Clan_BossShop__OnClickOpenLog_Void__Delegate", this);
    // The view is opened before the request goes out, because SetLogData returns early while
    // BuyLogObj is inactive.
    Show(BuyLogObj, true);
    CServicesGuild::SendGetGuildShopPointLog();
    ClickSound();
}

void Clan_BossShop::OnClickCloseLog() {
    CORV_HOTFIX_HOOK(void, "__Clan_BossShop__OnClickCloseLog_Void__Delegate", this);
    Show(BuyLogObj, false);
    ClickSound();
}
