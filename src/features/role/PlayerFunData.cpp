/*
 * Holds per-player data and answers lookups on it: purchases left, boss killers, buffered beds and
 * the divination red dot. Bed data comes in through SetBedData, which sorts it, pairs it with
 * table points and then calls the PlaceBeds hook; RemoveBedData undoes this for one player, in the
 * buffer as well as in the scene. The static hooks are tested before each call, so the object also
 * works while they are unset.
 */
#include "features/role/PlayerFunData.h"

#include <algorithm>
#include <string>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_bed_point.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/prestige/BedInfo.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/welfare_hall.pb.h"
#include "ui/PadHost.h"
#include "world/entity/PlayerManager.h"

namespace {
// The bed a record without its own bed id sleeps in.
constexpr int32_t kDefaultBedId = 200038;
// The divination panel's menu name and the level its red dot needs to pass.
constexpr const char* kDivineMenu = "divine";
constexpr int32_t kDivineRedAboveLevel = 14;
}  // namespace

std::shared_ptr<item_can_buy> PlayerFunData::GetShopDayItemCntData() const {
    CORV_HOTFIX_HOOK(std::shared_ptr<item_can_buy>, "__PlayerFunData__GetShopDayItemCntData_Object__Delegate", this);
    return _itemCanBuyData;
}

int32_t PlayerFunData::GetItemLeftCanBuyCnt(int32_t tpid, bool isDiamond) {
    CORV_HOTFIX_HOOK(int32_t, "__PlayerFunData__GetItemLeftCanBuyCnt_Int32_Boolean_Int32__Delegate", this, tpid,
                     isDiamond);
    // Three cases give 0: no buy log yet, a log without this shop, and a shop without this item. A
    // caller cannot tell them from an item that is sold out.
    if (!_itemCanBuyData) return 0;
    const auto& shop = isDiamond ? _itemCanBuyData->sell : _itemCanBuyData->bndsell;
    if (!shop) return 0;
    const auto it = shop->find(tpid);
    return it == shop->end() ? 0 : int32_t(it->second.left_cnt);
}

void PlayerFunData::SetBossKiller(std::shared_ptr<BossKillers> arr) {
    CORV_HOTFIX_HOOK(void, "__PlayerFunData__SetBossKiller_Dictionary_Void__Delegate", this, arr);
    _bosskiller = std::move(arr);
}

const msg_k_boss* PlayerFunData::GetBossKiller(uint32_t monid) {
    CORV_HOTFIX_HOOK(const msg_k_boss*, "__PlayerFunData__GetBossKiller_UInt32_msg_k_boss__Delegate", this, monid);
    if (!_bosskiller) return nullptr;
    const auto it = _bosskiller->find(monid);
    // The pointer leads into the shared map, so it must not be kept past a SetBossKiller call or
    // the removal of the entry.
    return it == _bosskiller->end() ? nullptr : &it->second;
}

void PlayerFunData::SetBedData(const Com::Message::S_OFFLINE_BED* msg) {
    CORV_HOTFIX_HOOK(void, "__PlayerFunData__SetBedData_S_OFFLINE_BED_Void__Delegate", this, msg);
    if (msg) {
        BedInfos.clear();
        // A copy, because the message is const while the sort and the default bed id below change
        // the entries.
        std::vector<Com::Message::OfflineBedMsg> beds(msg->offlinebedmsg().begin(), msg->offlinebedmsg().end());
        // Stable, so beds with equal offline times keep the order the server sent them in.
        std::stable_sort(beds.begin(), beds.end(), [](const auto& a, const auto& b) {
            return a.offlineguajitime() < b.offlineguajitime();
        });
        if (const auto* points = LoadConfigManager::BedPointContainer) {
            const size_t n = points->list.size();
            // Writing i + 1 < n instead of i < n - 1 avoids the unsigned wrap on an empty table.
            // With 4 rows and 5 beds, i runs from 0 to 2 and takes rows 3, 2 and 1; the two beds
            // with the longest offline times get no place.
            for (size_t i = 0; i + 1 < n && i < beds.size(); ++i) {
                const T_base_bed_point& row = points->list[n - 1 - i];
                auto info = std::make_shared<BedInfo>();
                if (beds[i].bedid() < 1) beds[i].set_bedid(kDefaultBedId);
                info->Bed = beds[i];
                info->Posx = row.x;
                info->Posy = row.y;
                info->PosId = row.id;
                BedInfos.push_back(std::move(info));
            }
        }
    }
    if (PlaceBeds) PlaceBeds();
}

void PlayerFunData::RemoveBedData(int32_t cid) {
    CORV_HOTFIX_HOOK(void, "__PlayerFunData__RemoveBedData_Int32_Void__Delegate", this, cid);
    // Null entries are tested first and stay in the list.
    std::erase_if(BedInfos, [cid](const std::shared_ptr<BedInfo>& b) { return b && b->Bed.playerid() == cid; });
    if (RemoveBedPlayer) RemoveBedPlayer(cid);
    PlayerManager* players = PlayerManager::Instance();
    // Without a bed parent there are no figures to look for; the buffer and the remote player's
    // figure are already dealt with by then.
    if (!players || !players->bedParent) return;
    // Bed figures are recognised by object name alone, the player id in decimal, so whatever
    // creates them has to name them that way.
    const std::string name = std::to_string(cid);
    // Collected first: destroying takes effect at the end of the frame, but the list is the
    // parent's own.
    std::vector<engine::Ref<engine::GameObject>> figures;
    for (engine::Transform* child : players->bedParent->children())
        if (child && child->gameObject()->name() == name) figures.push_back(child->gameObject());
    for (auto& go : figures) engine::Destroy(go.get());
}

bool PlayerFunData::GetCheckDivineRed() {
    CORV_HOTFIX_HOOK(bool, "__PlayerFunData__GetCheckDivineRed_Boolean__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    return CheckRedCanShow() && role && int32_t(role->level) > kDivineRedAboveLevel && CheckDivineRed;
}

bool PlayerFunData::CheckRedCanShow() {
    CORV_HOTFIX_HOOK(bool, "__PlayerFunData__CheckRedCanShow_Boolean__Delegate", this);
    // No dispatcher yet counts as open, as for every panel's red dot.
    const PadHost::OpenCondition c =
        PadHost::CheckOpenCondition ? PadHost::CheckOpenCondition(kDivineMenu) : PadHost::OpenCondition{};
    return c.level < 1 && c.transferLevel < 1;
}
