// Start-up links of the head displays and the mini map: the world objects' model and leave
// steps, the registry's name, guild, title and emoticon refreshes, the minimap pass, the pet's
// speech, the panel fade, and what the plates read of the main player and the login tables.
#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_biaoqing.h"
#include "config/tables/T_base_combo_skill_client.h"
#include "config/tables/T_base_link.h"
#include "core/data/GameDataManager.h"
#include "core/game/StartupServices.h"
#include "core/system/SystemManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/bag/BagPacks.h"
#include "features/guild/ClanData.h"
#include "features/mainui/HpReserveTip.h"
#include "features/mainui/MobileInfo.h"
#include "protocol/proto/item_records.pb.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/mainui/tempTipIcon.h"
#include "features/mainui/TitleShow.h"
#include "features/mainui/ToolTimeTips.h"
#include "ui/UIToolTipManager.h"
#include "net/NetworkManager.h"
#include "features/role/RoleInfo.h"
#include "features/team/Pad_TeamData.h"
#include "ui/PadHost.h"
#include "world/ai/monster/MonsterAI.h"
#include "world/combat/SkillMgr.h"
#include "world/effects/headwords/HeadDisplayOwners.h"
#include "world/effects/headwords/HeadTexInfo.h"
#include "world/effects/headwords/HeadsDisplay.h"
#include "world/effects/headwords/HeadTextEffectManager.h"
#include "world/effects/headwords/MiniMap.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/BuffState.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/FighterRegistryHooks.h"
#include "world/entity/controller/WorldServices.h"
#include "world/objects/MonsterController.h"
#include "world/player/PlayController.h"

namespace {

// Turns a server number into the site name of its entry in the server data's gameConfigList.
// Missing data, a list that is not an array or a number without an entry gives an empty string.
// InstallHeads hands this function to HeadsDisplay as SiteNameOf.
std::string SiteName(int64_t serverNo) {
    const auto& data = SystemManager::serverData;
    if (!data.is_object()) return {};
    auto list = data.find("gameConfigList");
    if (list == data.end() || !list->is_array()) return {};
    for (const auto& entry : *list) {
        auto no = entry.find("serverno");
        if (no == entry.end()) continue;
        // The serverno may be stored as a number or as text, so both forms are compared. Server 12
        // matches 12 and "12", but not "012", because the text test is an exact string comparison.
        // A value of another kind counts as no match.
        const bool same = no->is_number() ? no->get<int64_t>() == serverNo
                          : no->is_string() ? no->get<std::string>() == std::to_string(serverNo)
                                            : false;
        if (!same) continue;
        auto site = entry.find("siteName");
        // The first entry with the right number ends the search, even when its siteName is absent
        // or not a string. The result is then empty and later entries are not tried.
        return site != entry.end() && site->is_string() ? site->get<std::string>() : std::string();
    }
    return {};
}

// Finds what the main player has targeted by way of the skill manager among the player's
// components. A null at any step (player, components, skill manager, target) means no target. The
// anchor is an optional output: pass null when only the target is wanted.
IHeadDisplay* MainTarget(engine::Ref<engine::Transform>* anchor) {
    PlayController* pc = PlayController::Instance();
    if (!pc || !pc->components) return nullptr;
    auto* skills = dynamic_cast<SkillMgr*>(pc->components->skillmgr.get());
    BaseController* t = skills ? skills->skillmgrtarget() : nullptr;
    if (!t) return nullptr;
    // The anchor is written only when the target has its model info. Otherwise the caller's value
    // stays as it was, so it should be set to a known state before the call.
    if (anchor && t->cacheModelInfo) *anchor = t->cacheModelInfo->nameTrans;
    return t;
}

}  // namespace

// Assigns the hooks through which other layers reach the head displays, the minimap and the tips
// without depending on them directly. The displays are looked up inside each hook when it runs,
// not here, so they need not exist yet at installation. Run it once, after the hooks that it wraps
// have been set.
void StartupServices::InstallHeads() {
    PadHost::HeadsDisplayChangeAlpha = [](float alpha) {
        if (HeadsDisplay* hd = HeadsDisplay::Instance()) hd->ChangeAlpha(alpha);
    };
    WorldObjectHooks::ModelHeadEntries = [](BaseController& bc) { HeadDisplayOwners::OnModelLoaded(bc); };
    // A monster out of view keeps its name plate for its return; the rest goes.
    MonsterController::LeaveViewHeads = [](MonsterController& mc) {
        if (HeadTextEffectManager* texts = HeadTextEffectManager::Instance()) texts->RemoveHeadHudText(mc.FighterID);
        if (MiniMap* mm = MiniMap::instance()) mm->RemoveMiniMapIcon(mc.GUID, mc.ObType, mc.MonsterType);
        // An index of 0 or more stands for an existing speech entry. What the removal returns is
        // stored back, because the speech hooks below add a new entry only when this index is
        // negative.
        if (HeadsDisplay* hd = HeadsDisplay::Instance(); hd && mc.mHeadSpeakIndex >= 0)
            mc.mHeadSpeakIndex = hd->RemoveHeadInfo_general(mc.mHeadSpeakIndex, GeneralHeadInfoGroup::generalSpeak);
    };
    // The head texts' removal (set with the effects) runs first, then the plates and the icon go.
    WorldObjectHooks::RemoveHeadEntries = [texts = WorldObjectHooks::RemoveHeadEntries](BaseController& bc) {
        // The captured hook may be empty, and calling an empty function object would throw, so it
        // is tested first.
        if (texts) texts(bc);
        HeadDisplayOwners::OnLeave(bc);
    };
    FighterRegistryHooks::UpdateHeadDisplay = [](BaseController& bc, int64_t serverNo) {
        HeadDisplayOwners::RefreshName(bc, serverNo);
    };
    FighterRegistryHooks::UpdateSchool = [](BaseController& bc, const std::string& line, uint32_t clanId, int32_t opt) {
        if (HeadsDisplay* hd = HeadsDisplay::Instance()) hd->UpdateSchool(&bc, line, clanId, opt, false);
    };
    FighterRegistryHooks::UpdateTitles = [](BaseController& bc, const std::vector<int32_t>& titles) {
        // The titles go on as a pointer to the caller's vector, not as a copy made here.
        if (HeadsDisplay* hd = HeadsDisplay::Instance()) hd->UpdateTitles(&bc, &titles);
    };
    FighterRegistryHooks::UpdateEmoticon = [](BaseController& bc, int32_t emoticonId, bool add) {
        HeadsDisplay* hd = HeadsDisplay::Instance();
        const auto* table = LoadConfigManager::BiaoqingContainer;
        // The emoticon table is keyed by text, so id 7 is looked up as "7". Without a row nothing
        // happens, for a removal (add false) just as for an addition, since the row is handed on
        // in both cases.
        const T_base_biaoqing* row = table ? table->dict.Get(std::to_string(emoticonId)) : nullptr;
        if (hd && row) hd->UpdateEmoticon(&bc, add, *row);
    };
    FighterRegistryHooks::MiniMapUpdatePos = [](BaseController& bc) {
        // The position is read from the cached transform, so an object without one leaves its
        // minimap icon where it was.
        if (MiniMap* mm = MiniMap::instance(); mm && bc.CacheTrans)
            mm->UpdatePos(bc.GUID, bc.ObType, bc.MonsterType, bc.CacheTrans->position());
    };
    // Shows a pet's words and returns its speech index, or -1 when there is no head display. The
    // entry is made at the first words and then reused through mHeadSpeakIndex. A pet without a
    // MainObject gets no entry, so the returned index can still be negative.
    PlotHooks::PetHeadSpeak = [](BaseController& pet, const std::string& text, int seconds) {
        HeadsDisplay* hd = HeadsDisplay::Instance();
        if (!hd) return -1;
        if (pet.mHeadSpeakIndex < 0 && pet.MainObject)
            pet.mHeadSpeakIndex = hd->AddHeadSpeak_general(pet.MainObject, GeneralHeadInfoGroup::generalSpeak);
        // The clamp has to come before the cast: -5 becomes 0 here, while casting it directly to
        // uint32_t would give 4294967291 seconds.
        hd->ShowSpeak_general(&pet, true, text, uint32_t(std::max(seconds, 0)));
        return pet.mHeadSpeakIndex;
    };
    // Chooses the combo words by the result of the skill use. Only ComboMatch and ComboFinishMatch
    // are told apart; any other result shows the fail words, so a new enum value would land there
    // too.
    PlayerHooks::ComboHeadWords = [](PlayController& pc, ePlayerUseSkillResult r) {
        HeadsDisplay* hd = HeadsDisplay::Instance();
        if (!hd) return;
        if (r == ePlayerUseSkillResult::ComboMatch) {
            hd->ShowYap(&pc, true);
        } else if (r == ePlayerUseSkillResult::ComboFinishMatch) {
            // With no combo system the set id is -1. If that key, or the table itself, yields no
            // row, the finish display still appears but with empty words.
            const int32_t set = WorldServices::ComboSystem ? WorldServices::ComboSystem->GetFinishedComboSetID(pc.GUID) : -1;
            const auto* table = LoadConfigManager::ComboSkillSetContainer;
            const T_base_combo_skill_client* row = table ? table->dict.Get(set) : nullptr;
            hd->ShowComboFinish(&pc, row ? row->COMBO_WORDS_1 : std::string(), true);
        } else {
            hd->ShowComboFail(&pc, true);
        }
    };
    // Collects the buff ids in the order of the main screen's list, skipping null entries. Without
    // a main screen the list is empty.
    HeadTexInfo::MainScreenBuffIds = [] {
        std::vector<int32_t> ids;
        if (Pad_MainGUI* gui = Pad_MainGUI::Instance())
            for (const auto& b : gui->BuffSkillList())
                if (b) ids.push_back(b->BuffId);
        return ids;
    };
    tempTipIcon::ShowTeamInvite = [] { Pad_TeamData::Instance().ShowInviteTip(); };
    tempTipIcon::ShowGuildInvite = [] {
        if (ClanData* clan = GameDataManager::clanData.get()) clan->ShowInviteToGuidTip();
    };
    Pad_TeamData::PlayerBattleType = [] {
        const RoleInfo* r = PlayerManager::characterInfo;
        return r ? r->PlayerBattleType : 0;
    };
    tempTipIcon::RemoveTipIcon = [](TipsIconType kind) {
        if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->RemoveTipIcon(int(kind));
    };
    SkillMgr::MonsterTargetHead = [](BaseController& monster, const std::string& line) {
        HeadsDisplay* hd = HeadsDisplay::Instance();
        if (!hd || !monster.cacheModelInfo || !monster.cacheModelInfo->nameTrans) return;
        const auto* mc = dynamic_cast<MonsterController*>(&monster);
        // The words hang on the target's name transform, so a target without one is skipped above.
        // The scene monster id is known only to a MonsterController; another kind of controller
        // passes 0.
        hd->UpdateMonsterHeadInfo(&monster, line, monster.cacheModelInfo->nameTrans, mc ? mc->SceneMonsterId : 0);
    };
    // A monster's words stay up for the bubble's usual 3 s.
    MonsterAI::HeadSpeak = [](BaseController& monster, const std::string& words) {
        HeadsDisplay* hd = HeadsDisplay::Instance();
        if (!hd) return;
        // The speech entry is created once and kept in mHeadSpeakIndex. It hangs on the object
        // that carries the name transform, or on MainObject if there is none. If neither exists,
        // no entry is added and the index stays negative.
        if (monster.mHeadSpeakIndex < 0) {
            engine::Ref<engine::GameObject> anchor =
                monster.cacheModelInfo && monster.cacheModelInfo->nameTrans
                    ? engine::Ref<engine::GameObject>(monster.cacheModelInfo->nameTrans->gameObject())
                    : monster.MainObject;
            if (anchor) monster.mHeadSpeakIndex = hd->AddHeadSpeak_general(anchor, GeneralHeadInfoGroup::generalSpeak);
        }
        hd->ShowSpeak_general(&monster, true, words, 3);
    };
    // Ready means that the player and its components exist, which are the same first two
    // conditions that MainTarget checks.
    HeadsDisplay::MainPlayerReady = [] {
        PlayController* pc = PlayController::Instance();
        return pc && pc->components;
    };
    HeadsDisplay::MainPlayerTarget = &MainTarget;
    HeadsDisplay::OwnServerName = [] { return SystemManager::server_name; };
    HeadsDisplay::SiteNameOf = &SiteName;
    MobileInfo::Latency = [] { return int(NetSocket::NetworkManager::ClientHandle().Ping()); };
    ToolTimeTips::CurrentPower = [] {
        const RoleInfo* r = PlayerManager::characterInfo;
        return r ? int(r->combpt) : 0;
    };
    ToolTimeTips::IsChangingMap = [] { return SystemManager::IsChangingMap; };
    ToolTimeTips::ClosePetTip = [] {
        if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowGetPetTips(0, false, std::string());
    };
    // Reports how many of an item the bag holds and one record that holds it. The two come from
    // separate lookups: the count from GetItemCount, the backpackId from a walk over the records.
    // With no matching record backpackId keeps its default.
    HpReserveTip::BagCount = [](int32_t itemId) {
        HpReserveTip::BagEntry e;
        const BagPacks& bag = BagPacks::Instance();
        e.count = int(bag.GetItemCount(itemId));
        for (const auto& [id, rec] : bag.bag)
            if (rec.itemid() == itemId) {
                // The first match in the bag's own order wins. If records 11 and 15 both hold the
                // item, only the one met first is reported.
                e.backpackId = id;
                break;
            }
        return e;
    };
    HpReserveTip::Reserve = [] {
        const RoleInfo* r = PlayerManager::characterInfo;
        return r ? int64_t(r->BloodPool) : int64_t(0);
    };
    TitleShow::Amounts = [] {
        TitleShow::Money m;
        // The braces fill Money by position, so the order yb, bndyb, redyb, gold must follow the
        // order of its fields. Reordering those fields without changing this line would show
        // amounts under the wrong heading. Without role data the defaults stay.
        if (const RoleInfo* r = PlayerManager::characterInfo) m = {r->yb, r->bndyb, r->redyb, r->gold};
        return m;
    };
    // A missing table and an unknown link id both give an empty string, so the caller cannot tell
    // them apart.
    TitleShow::LinkText = [](int linkId) {
        const auto* table = LoadConfigManager::LinkContainer;
        const T_base_link* row = table ? table->Dic.Get(linkId) : nullptr;
        return row ? row->LINK : std::string();
    };
}
