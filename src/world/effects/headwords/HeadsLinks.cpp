// The hooks the head displays provide: damage words and HP bars, the world objects' model and
// leave steps, the registry's name, guild, title and emoticon refreshes, the minimap pass, the
// pet's and monsters' speech, the combo words and counter, the panel fades, and what the plates
// read of the main player and the login tables.
#include "world/effects/headwords/HeadsLinks.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_biaoqing.h"
#include "config/tables/T_base_combo_skill_client.h"
#include "session/LoginSession.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/guild/ClanData.h"
#include "features/mainui/UIFollowTarget.h"
#include "features/role/RoleInfo.h"
#include "ui/PadHost.h"
#include "uikit/UICamera.h"
#include "world/ai/monster/MonsterAI.h"
#include "world/combat/DamageProcess.h"
#include "world/combat/SkillBuffHooks.h"
#include "world/combat/SkillMgr.h"
#include "world/effects/headwords/HeadDisplayOwners.h"
#include "world/effects/headwords/HUDText.h"
#include "world/effects/headwords/HeadTexInfo.h"
#include "world/effects/headwords/HeadTextEffectManager.h"
#include "world/effects/headwords/HeadsDisplay.h"
#include "world/scene/MapWorldLinks.h"
#include "world/scene/ui/Pad_Map.h"
#include "world/effects/headwords/MiniMap.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/FighterRegistryHooks.h"
#include "world/combat/WorldServices.h"
#include "world/objects/MonsterController.h"
#include "world/objects/ViewHandlers.h"
#include "features/guild/GuildTaskHandlers.h"
#include "features/role/RoleLinks.h"
#include "world/player/DropItemController.h"
#include "world/player/PlayController.h"
#include "world/player/WorldManager.h"
#include "world/scene/MapManager.h"
#include "features/tutorial/TutorialHooks.h"
#include "features/team/Pad_TeamData.h"

namespace {

std::string SiteName(int64_t serverNo) {
    const auto& data = LoginSession::serverData;
    if (!data.is_object()) return {};
    auto list = data.find("gameConfigList");
    if (list == data.end() || !list->is_array()) return {};
    for (const auto& entry : *list) {
        auto no = entry.find("serverno");
        if (no == entry.end()) continue;
        const bool same = no->is_number() ? no->get<int64_t>() == serverNo
                          : no->is_string() ? no->get<std::string>() == std::to_string(serverNo)
                                            : false;
        if (!same) continue;
        auto site = entry.find("siteName");
        return site != entry.end() && site->is_string() ? site->get<std::string>() : std::string();
    }
    return {};
}

// A dropped item never had head texts of its own.
void RemoveHeadTexts(const BaseController& bc) {
    if (PlayerManager::Instance() && bc.ObType != eObjectType::DropItem)
        if (HeadTextEffectManager* m = HeadTextEffectManager::Instance()) m->RemoveHeadHudText(bc.FighterID);
}

IHeadDisplay* MainTarget(engine::Ref<engine::Transform>* anchor) {
    PlayController* pc = PlayController::Instance();
    if (!pc || !pc->components) return nullptr;
    auto* skills = dynamic_cast<SkillMgr*>(pc->components->skillmgr.get());
    BaseController* t = skills ? skills->skillmgrtarget() : nullptr;
    if (!t) return nullptr;
    if (anchor && t->cacheModelInfo) *anchor = t->cacheModelInfo->nameTrans;
    return t;
}

// Head words and head HP bars: combat's damage words, the panels that hide or fade the head
// layers, and the cameras the head displays follow with.
void InstallHeadWords() {
    DamageProcess::ShowDamageWords = [](const DelayDamageInfo& info) {
        if (HeadTextEffectManager* m = HeadTextEffectManager::Instance()) m->AddDamageHeadTextByDelayDamageInfo(info);
    };
    // A fighter in combat with the player's side shows its bar from then on.
    DamageProcess::ShowHpBar = [](const std::string& fighterId) {
        if (HeadTextEffectManager* m = HeadTextEffectManager::Instance()) m->SetHpShowState(fighterId, true);
    };
    PadHost::HeadTextSetHideShow = [](bool show) {
        if (HeadTextEffectManager* m = HeadTextEffectManager::Instance()) m->SetHideShow(show);
    };
    PadHost::HeadTextChangeAlpha = [](float alpha) {
        if (HeadTextEffectManager* m = HeadTextEffectManager::Instance()) m->ChangeAlpha(alpha);
    };
    PadHost::SetHpHudRectAlpha = [](float alpha) {
        if (HeadTextEffectManager* m = HeadTextEffectManager::Instance()) m->SetHpHudRectAlpha(alpha);
    };
    UIFollowTarget::DefaultCameras = [](engine::Ref<engine::Camera>& world, engine::Ref<UICamera>& ui) {
        if (!world)
            if (WorldManager* w = WorldManager::Instance()) world = w->MainCamera;
        if (!ui) ui = UICamera::mainCamera();
    };
    // Newcomers in view that are team mates show their hit points.
    NetSocket::Handler::SSynAroundDataHandler::TeamListHpShow = [] {
        if (HeadTextEffectManager* heads = HeadTextEffectManager::Instance()) heads->SetTeamListHpShow();
    };
}

// The skill use of the main player with the combo counter over its head: one more for each
// matched step, back to 0 when the combo ends (finished or failed).
ePlayerUseSkillResult UseSkill(PlayController& pc, int skillId, bool isAI, const std::string& combo,
                               engine::Vector2 target) {
    SkillMgr* skills = SkillMgr::Of(&pc);
    if (!skills) return ePlayerUseSkillResult::NotValid;
    const ePlayerUseSkillResult r = combo.empty() ? skills->MajorPlayerUseSkill(skillId, isAI, target)
                                                  : skills->MajorUseComboSkill(combo, isAI, target);
    if (HeadTextEffectManager* words = HeadTextEffectManager::Instance()) {
        if (r == ePlayerUseSkillResult::ComboMatch || r == ePlayerUseSkillResult::ComboFinishMatch) words->ShowCombo(1);
        switch (r) {
            case ePlayerUseSkillResult::ComboFinishMatch:
            case ePlayerUseSkillResult::ComboXpNotEnough:
            case ePlayerUseSkillResult::InComboCD:
            case ePlayerUseSkillResult::ComboTimeOut:
            case ePlayerUseSkillResult::ComboNoMatch:
            case ePlayerUseSkillResult::ComboUnknown: words->ResetCombo(); break;
            default: break;
        }
    }
    return r;
}

void InstallHeadPlates() {
    PadHost::HeadsDisplayChangeAlpha = [](float alpha) {
        if (HeadsDisplay* hd = HeadsDisplay::Instance()) hd->ChangeAlpha(alpha);
    };
    WorldObjectHooks::ModelHeadEntries = [](BaseController& bc) { HeadDisplayOwners::OnModelLoaded(bc); };
    WorldObjectHooks::ShowNpcPlate = [](BaseController& bc) { HeadDisplayOwners::ShowNpcPlate(bc); };
    WorldObjectHooks::HideNpcPlate = [](BaseController& bc) { HeadDisplayOwners::HideNpcPlate(bc); };
    // The shown and shielded flags of an object's plate, which the position pass reads.
    WorldObjectHooks::HeadEntry = [](int index, int group) -> WorldObjectHooks::HeadEntryFlags {
        HeadsDisplay* hd = HeadsDisplay::Instance();
        if (!hd) return {};
        HeadTexInfo* plate = nullptr;
        if (group < 0) {
            plate = hd->PlayerPlate(index);
        } else if (const GeneralHeadInfoGroup* g = hd->FindHeadinfoGroup(group);
                   g && index >= 0 && size_t(index) < g->headinfos.size()) {
            plate = g->headinfos[size_t(index)].get();
        }
        if (!plate) return {};
        return {&plate->CanNameShow, &plate->IsShield};
    };
    WorldObjectHooks::UpdateNameFollowObj = [](engine::Ref<engine::Transform> anchor, int index, eObjectType type) {
        if (HeadsDisplay* hd = HeadsDisplay::Instance()) hd->UpdateNameFollowObj(anchor, index, type);
    };
    // A monster out of view keeps its name plate for its return; the rest goes.
    MonsterController::LeaveViewHeads = [](MonsterController& mc) {
        if (HeadTextEffectManager* texts = HeadTextEffectManager::Instance()) texts->RemoveHeadHudText(mc.FighterID);
        if (MiniMap* mm = MiniMap::instance()) mm->RemoveMiniMapIcon(mc.GUID, mc.ObType, mc.MonsterType);
        if (HeadsDisplay* hd = HeadsDisplay::Instance(); hd && mc.mHeadSpeakIndex >= 0)
            mc.mHeadSpeakIndex = hd->RemoveHeadInfo_general(mc.mHeadSpeakIndex, GeneralHeadInfoGroup::generalSpeak);
    };
    // A dead monster's plates: its own (any valid index, 0 included) and the picked monster's.
    MonsterController::DeathHeads = [](MonsterController& mc) {
        if (HeadTextEffectManager* texts = HeadTextEffectManager::Instance()) texts->RemoveHeadHudText(mc.FighterID);
        if (HeadsDisplay* heads = HeadsDisplay::Instance()) {
            if (mc.mHeadInfoIndex_HeadDisplay() >= 0) heads->Hide(&mc);
            heads->MonsterHide();
        }
        if (MiniMap* map = MiniMap::instance()) map->RemoveMiniMapIcon(mc.GUID, mc.ObType, mc.MonsterType);
    };
    MonsterController::FadeHeads = [](MonsterController& mc) {
        if (HeadsDisplay* hd = HeadsDisplay::Instance(); hd && mc.mHeadSpeakIndex >= 0)
            mc.mHeadSpeakIndex = hd->RemoveHeadInfo_general(mc.mHeadSpeakIndex, GeneralHeadInfoGroup::generalSpeak);
    };
    MonsterController::BuffHeads = [](MonsterController& mc, const MonsterInfo& info) {
        if (HeadsDisplay* hd = HeadsDisplay::Instance())
            hd->UpdateGeneralHead(&mc, info.name, GeneralHeadInfoGroup::collectedMonster, &info.BuffList);
    };
    // A leaving object's head texts go first, then its plates and its minimap icon; a torn-down
    // model takes its texts and plates but leaves the icon to its walking owner.
    WorldObjectHooks::RemoveHeadEntries = [](BaseController& bc) {
        RemoveHeadTexts(bc);
        HeadDisplayOwners::OnLeave(bc);
    };
    WorldObjectHooks::RemoveModelHeadEntries = [](BaseController& bc) {
        RemoveHeadTexts(bc);
        HeadDisplayOwners::RemovePlates(bc);
    };
    WorldObjectHooks::HeadDisplayExists = [] { return HeadsDisplay::Instance() != nullptr; };
    FighterRegistryHooks::UpdateHeadDisplay = [](BaseController& bc, int64_t serverNo) {
        HeadDisplayOwners::RefreshName(bc, serverNo);
    };
    FighterRegistryHooks::UpdateHeadBuffs = [](BaseController& bc, int64_t serverNo, const std::vector<int32_t>& buffs) {
        if (HeadsDisplay* hd = HeadsDisplay::Instance()) hd->UpdateHeadDisplay(&bc, std::string(), std::string(), serverNo, &buffs);
    };
    FighterRegistryHooks::UpdateSchool = [](BaseController& bc, const std::string& line, uint32_t clanId, int32_t opt) {
        if (HeadsDisplay* hd = HeadsDisplay::Instance()) hd->UpdateSchool(&bc, line, clanId, opt, false);
    };
    ClanData::RedNameColor = [](const IHeadDisplay* owner) { return HeadsDisplay::RedNameColorValue(owner, false); };
    // A guild member's position changed: the remote player's guild line over its head follows.
    ClanData::SetRemotePlayerClanLine = [](int32_t playerid,
                                           const std::function<std::string(const std::string&)>& line) {
        PlayerManager* players = PlayerManager::Instance();
        HeadsDisplay* hd = HeadsDisplay::Instance();
        if (!players || !hd) return;
        for (const auto& [id, bc] : players->Recipients) {
            if (!bc || bc->ObType != eObjectType::RemoteCharacter) continue;
            const BaseAttrInfo* attr = bc->BaseAttr();
            if (!attr || int64_t(attr->cid) != int64_t(playerid)) continue;
            const std::string text = line(attr->clanName);
            if (text.empty())
                hd->UpdateSchool(bc, std::string(), 0, 0, false);
            else
                hd->UpdateSchool(bc, text, attr->clanid, attr->opt, false);
            return;
        }
    };
    FighterRegistryHooks::UpdateTitles = [](BaseController& bc, const std::vector<int32_t>& titles) {
        if (HeadsDisplay* hd = HeadsDisplay::Instance()) hd->UpdateTitles(&bc, &titles);
    };
    FighterRegistryHooks::UpdateEmoticon = [](BaseController& bc, int32_t emoticonId, bool add) {
        HeadsDisplay* hd = HeadsDisplay::Instance();
        const auto* table = LoadConfigManager::BiaoqingContainer;
        const T_base_biaoqing* row = table ? table->dict.Get(std::to_string(emoticonId)) : nullptr;
        if (hd && row) hd->UpdateEmoticon(&bc, add, *row);
    };
    FighterRegistryHooks::MiniMapUpdatePos = [](BaseController& bc) {
        if (MiniMap* mm = MiniMap::instance(); mm && bc.CacheTrans)
            mm->UpdatePos(bc.GUID, bc.ObType, bc.MonsterType, bc.CacheTrans->position());
    };
    // A buff that changes head displays: the main player's head display is drawn again.
    SkillBuffHooks::HeadDisplaysChanged = [](const std::vector<int>&) {
        HeadsDisplay* heads = HeadsDisplay::Instance();
        PlayController* me = PlayController::Instance();
        if (heads && me) heads->UpdateHeadDisplay(me, "", "", 0, nullptr);
    };
    // A new name: the main player's head display is drawn again.
    RoleLinks::links().redrawMainHeadDisplay = [] {
        HeadsDisplay* heads = HeadsDisplay::Instance();
        PlayController* me = PlayController::Instance();
        if (heads && me) heads->UpdateHeadDisplay(me, "", "", 0, nullptr);
    };
    MapManager::MiniMapChangeMap = [](int32_t mapId) {
        if (MiniMap* mini = MiniMap::instance()) mini->OnChangeMap(mapId);
    };
    SkillBuffHooks::ShowHeadBuff = [](const std::string& fighterId, int buffId) {
        if (HeadTextEffectManager* h = HeadTextEffectManager::Instance()) h->ShowBuff(fighterId, buffId);
    };
    SkillBuffHooks::RemoveHeadTexts = [](const std::string& fighterId) {
        if (HeadTextEffectManager* h = HeadTextEffectManager::Instance()) h->RemoveHeadHudText(fighterId);
    };
    HeadsDisplay::MainPlayerReady = [] {
        PlayController* pc = PlayController::Instance();
        return pc && pc->components;
    };
    HeadsDisplay::MainPlayerTarget = &MainTarget;
    HeadsDisplay::OwnServerName = [] { return LoginSession::server_name; };
    HeadsDisplay::SiteNameOf = &SiteName;
}

// Words over a fighter's name for the bubble's usual 3 s; its speech plate hangs on the name
// anchor of its model, so a fighter without one shows nothing.
void SpeakOverName(BaseController& who, const std::string& words) {
    HeadsDisplay* hd = HeadsDisplay::Instance();
    if (!hd) return;
    if (who.mHeadSpeakIndex < 0 && who.cacheModelInfo && who.cacheModelInfo->nameTrans)
        who.mHeadSpeakIndex = hd->AddHeadSpeak_general(
            engine::Ref<engine::GameObject>(who.cacheModelInfo->nameTrans->gameObject()), GeneralHeadInfoGroup::generalSpeak);
    hd->ShowSpeak_general(&who, true, words, 3);
}

void InstallSpeech() {
    PlotHooks::PetHeadSpeak = [](BaseController& pet, const std::string& text, int seconds) {
        HeadsDisplay* hd = HeadsDisplay::Instance();
        if (!hd) return -1;
        const engine::Ref<engine::Transform> anchor =
            pet.cacheModelInfo ? pet.cacheModelInfo->nameTrans : engine::Ref<engine::Transform>();
        if (!anchor) return -1;
        if (pet.mHeadSpeakIndex < 0)
            pet.mHeadSpeakIndex =
                hd->AddHeadSpeak_general(engine::Ref<engine::GameObject>(anchor->gameObject()), GeneralHeadInfoGroup::generalSpeak);
        hd->ShowSpeak_general(&pet, true, text, uint32_t(std::max(seconds, 0)));
        return pet.mHeadSpeakIndex;
    };
    PlayerHooks::UseSkill = &UseSkill;
    PlayerHooks::ComboHeadWords = [](PlayController& pc, ePlayerUseSkillResult r) {
        HeadsDisplay* hd = HeadsDisplay::Instance();
        if (!hd) return;
        if (r == ePlayerUseSkillResult::ComboMatch) {
            hd->ShowYap(&pc, true);
        } else if (r == ePlayerUseSkillResult::ComboFinishMatch) {
            const int32_t set = WorldServices::ComboSystem ? WorldServices::ComboSystem->GetFinishedComboSetID(pc.GUID) : -1;
            const auto* table = LoadConfigManager::ComboSkillSetContainer;
            const T_base_combo_skill_client* row = table ? table->dict.Get(set) : nullptr;
            hd->ShowComboFinish(&pc, row ? row->COMBO_WORDS_1 : std::string(), true);
        } else {
            hd->ShowComboFail(&pc, true);
        }
    };
    SkillMgr::MonsterTargetHead = [](BaseController& monster, const std::string& line) {
        HeadsDisplay* hd = HeadsDisplay::Instance();
        if (!hd || !monster.cacheModelInfo || !monster.cacheModelInfo->nameTrans) return;
        const auto* mc = dynamic_cast<MonsterController*>(&monster);
        hd->UpdateMonsterHeadInfo(&monster, line, monster.cacheModelInfo->nameTrans, mc ? mc->SceneMonsterId : 0);
    };
    MonsterAI::HeadSpeak = &SpeakOverName;
    SkillMgr::HeadSpeak = &SpeakOverName;
}

}  // namespace

// The map's portals carry a delivery name over them; the map's panels hide the heads.
void InstallMapHeads() {
    MapWorldLinks::AddDeliveryHead = [](engine::Ref<engine::GameObject> go, const std::string& name) -> int32_t {
        HeadsDisplay* hd = HeadsDisplay::Instance();
        return hd ? hd->AddHeadInfo_general(go, eObjectType::Chair, name, nullptr, GeneralHeadInfoGroup::delivery, 0, nullptr)
                  : -1;
    };
    MapWorldLinks::RemoveDeliveryHead = [](int32_t index) {
        if (HeadsDisplay* hd = HeadsDisplay::Instance()) hd->RemoveHeadInfo_general(index, GeneralHeadInfoGroup::delivery);
    };
    MapWorldLinks::ShowHeads = [](bool show) {
        if (HeadsDisplay* hd = HeadsDisplay::Instance()) hd->SetHideShow(show);
    };
    // The small map's markers are the main screen's mini map's icons.
    Pad_Map::MiniMapIconTemplates = [] {
        mappanel::MiniMapIcons icons;
        if (const MiniMap* mm = MiniMap::instance())
            icons = {mm->PlayIcon, mm->NpcIcon, mm->LinkIcon, mm->MonsterIcon, mm->bossIcon};
        return icons;
    };
}

void InstallHeadsLinks() {
    // A drop's name: a plate of the item group over the drop.
    auto& drops = DropItemController::HeadNames();
    drops.hasDisplay = [] { return HeadsDisplay::Instance() != nullptr; };
    drops.add = [](engine::Ref<engine::GameObject> owner, const std::string& text) -> int {
        HeadsDisplay* hd = HeadsDisplay::Instance();
        return hd ? hd->AddHeadInfo_general(owner, eObjectType::DropItem, text, nullptr, GeneralHeadInfoGroup::item, 0,
                                            nullptr)
                  : -1;
    };
    drops.remove = [](int index) {
        if (HeadsDisplay* hd = HeadsDisplay::Instance()) hd->RemoveHeadInfo_general(index, GeneralHeadInfoGroup::item);
    };
    drops.setNameSize = [](int index, int size) -> int {
        HeadsDisplay* hd = HeadsDisplay::Instance();
        return hd ? hd->GetHeadInfoNameSize(GeneralHeadInfoGroup::item, index, size) : -1;
    };
    // The normal-attack lesson hides the head-text layer while it runs; the manager itself (and
    // the head plates and combo counts it drives) stays on.
    TutorialHooks::Get().showHeadTexts = [](bool show) {
        HeadTextEffectManager* heads = HeadTextEffectManager::Instance();
        if (heads && heads->hudText) heads->hudText->gameObject()->SetActive(show);
    };
    // A numbered property that the main player's head shows (the escort robbery state): its
    // head display and school line are drawn again.
    NetSocket::Handler::GuildTasks::links().mainPlayerSchool = [](const std::string& school, uint32_t clanId, int32_t opt,
                                                                  bool isCamp) {
        HeadsDisplay* heads = HeadsDisplay::Instance();
        PlayController* me = PlayController::Instance();
        if (heads && me) heads->UpdateSchool(me, school, clanId, opt, isCamp);
    };
    RoleLinks::links().updateMainHeadDisplay = [] {
        HeadsDisplay* heads = HeadsDisplay::Instance();
        PlayController* me = PlayController::Instance();
        if (!heads || !me) return;
        heads->UpdateHeadDisplay(me, "", "", 0, nullptr);
        heads->UpdateSchool(me);
    };
    InstallHeadWords();
    InstallHeadPlates();
    InstallSpeech();
    InstallMapHeads();
    // Team changes show the hp bars over the mates in view.
    Pad_TeamData::SetTeamListHpShow = [] {
        if (HeadTextEffectManager* heads = HeadTextEffectManager::Instance()) heads->SetTeamListHpShow();
    };
}
