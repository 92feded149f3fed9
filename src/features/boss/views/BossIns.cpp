/*
 * Shows bosses in two forms, a list card and a row of the revive list, and carries out the row's
 * revive and go-to clicks. SetInfo of either form keeps a pointer to the table row it is given,
 * works out the seconds until revival once, and paints the view; after that Update only counts
 * those seconds down. The card resolves its map or floor row before it paints, because the grey
 * state is decided from that row's level limits. Both forms use the same death-time lookup and
 * one-second tick, and take the player's level and world level from BossLinks::Role().
 */
#include "features/boss/views/BossIns.h"

#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimeData.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_world_boss.h"
#include "config/tables/T_base_zldt.h"
#include "engine/Clock.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/boss/BossLinks.h"
#include "features/instance/CServicesInstance.h"
#include "hotfix/Hook.h"
#include "ui/PadConst.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/FeatureTipCalls.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/ai/AIActs.h"
#include "world/ai/AImgr.h"
#include "world/entity/CacheExtralTransformCodec.h"
#include "world/player/PlayController.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/SceneHandlers.h"

using engine::Field;
// Only the fields that are filled from outside are registered, under these strings. The state
// SetInfo works out, such as _mon, map and isDed, is left out.
CORV_TYPE(BossIns, engine::Behaviour, Field("toggle", &BossIns::toggle), Field("BossIcon", &BossIns::BossIcon),
          Field("BossNameBg", &BossIns::BossNameBg), Field("BossName", &BossIns::BossName),
          Field("ReliveTime", &BossIns::ReliveTime), Field("TimeBg", &BossIns::TimeBg),
          Field("Attention", &BossIns::Attention), Field("Lvl", &BossIns::Lvl),
          Field("ExtralTransforms", &BossIns::ExtralTransforms));
CORV_TYPE(TempBossTimeItem, engine::Behaviour, Field("NameLab", &TempBossTimeItem::NameLab),
          Field("ReliveTimeLab", &TempBossTimeItem::ReliveTimeLab), Field("ReliveBtn", &TempBossTimeItem::ReliveBtn),
          Field("StateLab", &TempBossTimeItem::StateLab), Field("GoToBossBtn", &TempBossTimeItem::GoToBossBtn),
          Field("BtnLab", &TempBossTimeItem::BtnLab));

namespace {

constexpr uint16_t kShowPadBag = 39022;
// Map units per path-finding cell.
constexpr int32_t kAstarScale = 25;
// A wild boss farther off than this is reached by a map transfer instead of starting the fight act
// from where the player stands.
constexpr int kStartTransferDistance = 90;

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

void SetText(const engine::Ref<UILabel>& l, const std::string& text) {
    if (l) l->SetText(text);
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

const T_base_map* MapRow(int32_t id) {
    const auto* maps = LoadConfigManager::MapContainer;
    return maps ? maps->dict.Get(id) : nullptr;
}

const T_base_zldt* ZldtRow(int32_t id) {
    const auto* zldts = LoadConfigManager::ZldtContainer;
    return zldts ? zldts->dict.Get(config::DecKey(id)) : nullptr;
}

// Level row missing, or the player has the level and the job-transfer level.
bool Reaches(bool found, int32_t level, int32_t zzLevel) {
    // A missing row sets no limit, so a gap in the tables leaves the boss open instead of locking
    // it.
    if (!found) return true;
    const BossRoleFacts role = BossLinks::Role();
    // Both limits must hold: for a row asking level 80 and ZZ_LEVEL 2, a player with level 85 and
    // ZzLevel 1 is refused.
    return role.level >= level && role.ZzLevel >= zzLevel;
}

// One real-time second since the last tick: the tick time moves on.
bool Tick(float& t) {
    const float now = engine::Time().realtimeSinceStartup();
    if (now - t < 1.0f) return false;
    // The time becomes now and is not moved on by exactly one second, so a gap of five seconds
    // gives one tick and no burst of five.
    t = now;
    return true;
}

}  // namespace

namespace BossEntries {

int32_t SecondsLeft(const T_base_scene_monster& row) {
    const auto& dead = Pad_BossData::Instance().BossDeadTime;
    const auto it = dead.find(row.SCENE_MONSTER_ID);
    return it == dead.end() ? 0 : Pad_BossData::GetBossReviveTime(row, it->second);
}

// MUTATION_MONSTER holds pairs of world level and monster key. With "3,1001;4,1002", world level 4
// gives key 1002, while level 5 matches nothing and keeps defaultKey. The result is null when the
// key is empty, the table is not loaded or the key is unknown, so callers must test it.
const T_base_monster* ShownMonster(const T_base_scene_monster& row, const std::string& defaultKey) {
    std::string key = defaultKey;
    const int32_t worldlvl = BossLinks::Role().worldlvl;
    if (!row.MUTATION_MONSTER.empty())
        for (const std::string& entry : ExtensionMethods::StringSplit(row.MUTATION_MONSTER, ";")) {
            const auto parts = ExtensionMethods::StringSplit(entry, ",");
            // The level is compared as text, so an entry written "04" does not match world level
            // 4. The loop goes on after a match, so the last matching entry wins.
            if (parts.size() >= 2 && parts[0] == std::to_string(worldlvl)) key = parts[1];
        }
    const auto* monsters = LoadConfigManager::MonsterContainer;
    return monsters && !key.empty() ? monsters->dict.Get(key) : nullptr;
}

}  // namespace BossEntries

void BossIns::Awake() {
    CORV_HOTFIX_HOOK(void, "__BossIns__Awake_Void__Delegate", this);
    // Indexes the list by name. emplace keeps the first entry when a name occurs twice.
    for (const CacheExtralTransform& e : ExtralTransforms) CacheExtralTransforms.emplace(e.Name, e);
}

// The order matters: bosstype, _mon and isDed come first, then the map or floor row, then the
// painting that reads them all, and the attention mark last.
void BossIns::SetInfo(const T_base_scene_monster& data, BossType bt) {
    CORV_HOTFIX_HOOK(void, "__BossIns__SetInfo_T_base_scene_monster_BossType_Void__Delegate", this, &data, bt);
    bosstype = bt;
    // Only the address is kept, so the row must outlive the card; UpdateAttention reads it again
    // later.
    _mon = &data;
    isDed = false;
    if (const auto* bosses = LoadConfigManager::WorldBossContainer) {
        const int32_t worldlvl = BossLinks::Role().worldlvl;
        // A world boss can have several rows for one monster, told apart by SHOW_LEVEL, and needs
        // the one of the current world level. The other kinds take the first row of the monster.
        for (const T_base_world_boss& b : bosses->list)
            if (b.MAP_MONSTER_ID == data.SCENE_MONSTER_ID && (bt != BossType::WorldBoss || b.SHOW_LEVEL == worldlvl)) {
                _boss = &b;
                break;
            }
    }
    if (BossIcon) BossIcon->SetSpriteName(data.BOSS_BANNER);
    _reliveLeftTime = BossEntries::SecondsLeft(data);
    // Set before the switch because the painting below reads it. The Shenji case takes its seconds
    // from another cache.
    isDed = _reliveLeftTime > 0;
    switch (bt) {
    case BossType::WorldBoss:
    case BossType::WildBoss:
        map = MapRow(data.SCENE_ID);
        SetFieldInfo(data, "", true);
        break;
    case BossType::PersonalBoss: {
        // A personal boss has no map check: WORLD_LEVEL is the limit and also the text shown in
        // place of a name. The text turns red when the boss is dead or the player is too low, but
        // only a low level greys the card. At level 70 against 75 it is both red and grey.
        const bool low = BossLinks::Role().level < data.WORLD_LEVEL;
        SetGery(low);
        SetText(BossName, std::string(isDed || low ? "[e74444]" : "[672ae3]") + std::to_string(data.WORLD_LEVEL) +
                              Text("common", "level"));
        break;
    }
    case BossType::DigongBoss:
        map = MapRow(data.SCENE_ID);
        SetFieldInfo(data, "Lv.", false);
        break;
    case BossType::ShenjiBoss: SetShenjiInfo(data); break;
    case BossType::FuyinBoss:
        // Here SCENE_ID names a floor row, not a map, so the map is found in a second step through
        // MAP_ID.
        zlmap = ZldtRow(data.SCENE_ID);
        if (zlmap) map = MapRow(zlmap->MAP_ID);
        SetFieldInfo(data, "Lv.", false);
        break;
    default: break;
    }
    UpdateAttention();
}

void BossIns::SetInfo(const T_base_scene_monster& data, const TimeData& time) {
    // The time value goes to the hook alone. This overload leaves _mon, bosstype and the countdown
    // as they were.
    CORV_HOTFIX_HOOK(void, "__BossIns__SetInfo_T_base_scene_monster_TimeData_Void__Delegate", this, &data, &time);
    if (BossIcon) BossIcon->SetSpriteName(data.BOSS_BANNER);
    SetText(BossName, "世界Boss");
}

bool BossIns::MayGo() const {
    CORV_HOTFIX_HOOK(bool, "__BossIns__MayGo_Boolean__Delegate", this);
    // For these two kinds the floor row sets the limits, although map is filled as well; the map's
    // own LEVEL is not asked.
    if (bosstype == BossType::ShenjiBoss || bosstype == BossType::FuyinBoss)
        return Reaches(zlmap != nullptr, zlmap ? zlmap->PLAYER_LEVEL : 0, zlmap ? zlmap->ZZ_LEVEL : 0);
    return Reaches(map != nullptr, map ? map->LEVEL : 0, map ? map->ZZ_LEVEL : 0);
}

void BossIns::SetFieldInfo(const T_base_scene_monster& data, const std::string& lvlPrefix, bool lvlLimitText) {
    CORV_HOTFIX_HOOK(void, "__BossIns__SetFieldInfo_Object_String_Boolean_Void__Delegate", this, &data, lvlPrefix,
                     lvlLimitText);
    // MayGo reads bosstype and the map or floor row, so SetInfo must have set them before this
    // call.
    SetGery(isDed || !MayGo());
    SetText(ReliveTime, "");
    SetActive(TimeBg, isDed);
    SetText(BossName, Text("MonsterName", std::to_string(data.SCENE_MONSTER_ID)));
    const bool world = bosstype == BossType::WorldBoss || bosstype == BossType::WildBoss;
    // World and wild bosses pass an empty default, so their level comes only from the world-level
    // entry. Underground and Fuyin bosses fall back to MONSTER_ID.
    if (const T_base_monster* mon = BossEntries::ShownMonster(data, world ? "" : std::to_string(data.MONSTER_ID))) {
        _monData = mon;
        // The first form puts the level into a language text, the second puts it behind the
        // prefix, so level 60 with "Lv." gives "Lv.60".
        SetText(Lvl, lvlLimitText ? common::StringFormat::Format(Text("common", "lvllimit"), mon->LEVEL)
                                  : lvlPrefix + std::to_string(mon->LEVEL));
    }
}

void BossIns::SetShenjiInfo(const T_base_scene_monster& data) {
    CORV_HOTFIX_HOOK(void, "__BossIns__SetShenjiInfo_Object_Void__Delegate", this, &data);
    zlmap = ZldtRow(data.SCENE_ID);
    if (zlmap) map = MapRow(zlmap->MAP_ID);
    _reliveLeftTime = 0;
    // These kinds have no revive countdown and count as alive, so the cache is not asked for them.
    const bool special = data.TYPE == 4 || data.MONSTER_TYPE == 6 || data.MONSTER_TYPE == 21;
    if (special) {
        isDed = false;
    } else {
        // Shenji death times are kept by floor and then by monster, apart from BossDeadTime. Both
        // lookups use find, so a floor or monster without a record adds nothing to the cache.
        const auto& cache = Pad_BossData::Instance().CacheShenjiBossInfo;
        if (auto floor = cache.find(data.SCENE_ID); floor != cache.end())
            if (auto rec = floor->second.find(data.SCENE_MONSTER_ID); rec != floor->second.end()) {
                _reliveLeftTime = Pad_BossData::GetBossReviveTime(data, rec->second.deadtime());
                isDed = _reliveLeftTime > 0;
            }
    }
    SetGery(isDed || !MayGo());
    SetText(ReliveTime, "");
    SetActive(TimeBg, isDed);
    if (const T_base_monster* mon = BossEntries::ShownMonster(data, std::to_string(data.MONSTER_ID))) {
        _monData = mon;
        SetText(Lvl, "Lv." + std::to_string(mon->LEVEL));
    }
    // TYPE 4 goes before MONSTER_TYPE: a row with TYPE 4 and MONSTER_TYPE 6 reads cardName_4, one
    // with only MONSTER_TYPE 21 reads cardName_21. Kind 0 means an ordinary boss, shown by its
    // monster name.
    const int32_t kind = data.TYPE == 4 ? 4 : (data.MONSTER_TYPE == 6 || data.MONSTER_TYPE == 21) ? data.MONSTER_TYPE : 0;
    if (kind != 0) {
        SetText(BossName, Text("boss", "cardName_" + std::to_string(kind)));
        // Must follow the level text set above, since a special card shows its card name without a
        // level.
        SetText(Lvl, "");
    } else {
        SetText(BossName, Text("MonsterName", std::to_string(data.SCENE_MONSTER_ID)));
    }
}

// Works both ways, so a card used again for another boss gets its colours back. Text colours stay
// as they are; only the outlines change, between grey and blue.
void BossIns::SetGery(bool isgrey) {
    CORV_HOTFIX_HOOK(void, "__BossIns__SetGery_Boolean_Void__Delegate", this, isgrey);
    if (BossIcon) ExtensionMethods::SetGray(engine::Ref<UIWidget>(BossIcon), isgrey);
    if (BossNameBg) ExtensionMethods::SetGray(engine::Ref<UIWidget>(BossNameBg), isgrey);
    const engine::Color outline = isgrey ? engine::Color::FromBytes(107, 107, 107, 255) : engine::Color::FromBytes(73, 105, 177, 255);
    if (BossName) BossName->SetEffectColor(outline);
    if (Lvl) Lvl->SetEffectColor(outline);
}

void BossIns::SetToggle(bool isopen) {
    CORV_HOTFIX_HOOK(void, "__BossIns__SetToggle_Boolean_Void__Delegate", this, isopen);
    // The second argument has the toggle's change handlers run, as a tap would.
    if (toggle) toggle->Set(isopen, true);
}

void BossIns::UpdateAttention() {
    CORV_HOTFIX_HOOK(void, "__BossIns__UpdateAttention_Void__Delegate", this);
    if (!Attention) return;
    if (!_mon || (bosstype != BossType::WorldBoss && bosstype != BossType::WildBoss && bosstype != BossType::DigongBoss)) {
        Attention->SetActive(false);
        return;
    }
    // The mark is stored as the monster's own id under that monster's key. For id 501 a stored 501
    // shows it; a missing setting reads as 0 and hides it.
    Attention->SetActive(engine::Settings::GetInt(Pad_BossData::AttentionKey(_mon->SCENE_MONSTER_ID), 0) ==
                         _mon->SCENE_MONSTER_ID);
}

// isRevive makes sure the revived text is written once and not on each tick. From 2 seconds left,
// the ticks show 1, then 0, and the third writes the revived text and hides the holder.
void BossIns::Update() {
    CORV_HOTFIX_HOOK(void, "__BossIns__Update_Void__Delegate", this);
    if (!Tick(t)) return;
    if (_reliveLeftTime >= 1) {
        isRevive = false;
        --_reliveLeftTime;
        SetText(ReliveTime, ExtensionMethods::TimeFormat(_reliveLeftTime));
        SetActive(TimeBg, true);
    } else if (!isRevive) {
        isRevive = true;
        SetText(ReliveTime, Text("boss", "revive"));
        SetActive(TimeBg, false);
    }
}

void TempBossTimeItem::Start() {
    CORV_HOTFIX_HOOK(void, "__TempBossTimeItem__Start_Void__Delegate", this);
    SetText(StateLab, Text("boss", "reviveBtn"));
    SetText(BtnLab, Text("boss", "BtnRevive"));
    // The click handlers hold this reference instead of a bare this and test it before they call
    // the row.
    engine::Ref<TempBossTimeItem> self(this);
    if (ReliveBtn)
        UIEventListener::Get(ReliveBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickRelive();
        };
    if (GoToBossBtn)
        UIEventListener::Get(GoToBossBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickMoveToBoos();
        };
}

void TempBossTimeItem::SetInfo(const T_base_scene_monster& data, BossType bt) {
    CORV_HOTFIX_HOOK(void, "__TempBossTimeItem__SetInfo_T_base_scene_monster_BossType_Void__Delegate", this, &data, bt);
    bosstype = bt;
    _mon = &data;
    isDed = false;
    _reliveLeftTime = 0;
    // Needs bosstype, which decides how SCENE_ID is read.
    SetMapId(data);
    _reliveLeftTime = BossEntries::SecondsLeft(data);
    isDed = _reliveLeftTime > 0;
    // One of the two buttons is shown at a time: revive for a dead boss, go-to for a living one.
    SetActive(ReliveBtn, isDed);
    SetActive(GoToBossBtn, !isDed);
    SetText(ReliveTimeLab, isDed ? "[E74444]" + ExtensionMethods::TimeFormat(_reliveLeftTime)
                                 : "[68FF54]" + Text("boss", "revive"));
    const auto* monsters = LoadConfigManager::MonsterContainer;
    // The level comes straight from the MONSTER_ID row, without the world-level choice the cards
    // make. A missing monster row prints "Lv.0".
    const T_base_monster* mon = monsters ? monsters->dict.Get(config::DecKey(data.MONSTER_ID)) : nullptr;
    SetText(NameLab, Text("MonsterName", std::to_string(data.SCENE_MONSTER_ID)) + " Lv." +
                         std::to_string(mon ? mon->LEVEL : 0));
}

// Wild and underground rows carry the map id in SCENE_ID; a Shenji row carries a floor id, which
// leads to the map. Other kinds, and a floor that is not found, leave _mapid unchanged.
void TempBossTimeItem::SetMapId(const T_base_scene_monster& data) {
    CORV_HOTFIX_HOOK(void, "__TempBossTimeItem__SetMapId_Object_Void__Delegate", this, &data);
    if (bosstype == BossType::WildBoss || bosstype == BossType::DigongBoss) {
        _mapid = data.SCENE_ID;
    } else if (bosstype == BossType::ShenjiBoss) {
        if (const T_base_zldt* z = ZldtRow(data.SCENE_ID)) _mapid = z->MAP_ID;
    }
}

void TempBossTimeItem::Update() {
    CORV_HOTFIX_HOOK(void, "__TempBossTimeItem__Update_Void__Delegate", this);
    if (!Tick(t)) return;
    if (_reliveLeftTime > 0) {
        // Counts down before showing, so the first tick after SetInfo already shows one second
        // less.
        --_reliveLeftTime;
        SetText(ReliveTimeLab, "[E74444]" + ExtensionMethods::TimeFormat(_reliveLeftTime));
        isRevive = false;
    } else if (!isRevive) {
        isRevive = true;
        SetText(ReliveTimeLab, "[68FF54]" + Text("boss", "revive"));
    }
}

void TempBossTimeItem::OnClickRelive() {
    CORV_HOTFIX_HOOK(void, "__TempBossTimeItem__OnClickRelive_Void__Delegate", this);
    if (!_mon) return;
    // The request carries the boss kind as a number: 1 wild, 2 underground, 3 Shenji, and 0 for
    // any other kind.
    int32_t kind = 0;
    switch (bosstype) {
    case BossType::WildBoss: kind = 1; break;
    case BossType::DigongBoss: kind = 2; break;
    case BossType::ShenjiBoss: kind = 3; break;
    default: break;
    }
    // Underground bosses also need a kill left. At 0 the player gets a tip and no request is sent.
    if (bosstype == BossType::DigongBoss && BossLinks::Role().DigongBossKillLimitNum < 1) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(Text("BossKill", "NoCount"), UIToolTipManager::SYSMSG_TYPE_MIDMSG,
                                    UIToolTipManager::TYPE_NONE, 0);
        return;
    }
    CServicesInstance::SendReliveBoss(_mon->SCENE_MONSTER_ID, kind);
}

engine::Vector3 TempBossTimeItem::GetNearPos(const T_base_scene_monster& data) const {
    CORV_HOTFIX_HOOK(engine::Vector3, "__TempBossTimeItem__GetNearPos_Object_Object__Delegate", this, &data);
    return CServicesMap::GetNearPos(data);
}

bool TempBossTimeItem::CheckSceneAsset(int32_t mapID) const {
    CORV_HOTFIX_HOOK(bool, "__TempBossTimeItem__CheckSceneAsset_Int32_Boolean__Delegate", this, mapID);
    return CServicesMap::CheckSceneAsset(mapID);
}

// Ends in one of three ways: fight at once, fight after a transfer, or no fight when the wild
// boss's map resources are absent. In all three the revive list is closed and the bag event is
// posted.
void TempBossTimeItem::OnClickMoveToBoos() {
    CORV_HOTFIX_HOOK(void, "__TempBossTimeItem__OnClickMoveToBoos_Void__Delegate", this);
    if (!_mon) return;
    // Worked out now and copied into the fight step, which may run after the transfer and then
    // needs neither this row nor its table data.
    const engine::Vector3 pos = GetNearPos(*_mon);
    // Fights at the boss's point once the player stands on its map.
    auto fight = [pos] {
        AImgr* ai = AImgr::MajorAI();
        if (!ai) return;
        // The running act is stopped first, so the new one does not start beside it.
        ai->stop();
        // The act takes path-finding cells, not map units: x = 1260 becomes 1260 / 25 = 50.4, cut
        // to cell 50.
        ai->doAct(std::make_unique<AIActAutoGame>(int32_t(pos.x / kAstarScale), int32_t(pos.z / kAstarScale),
                                                   std::vector<engine::Vector2>{}, 0, false));
    };
    // Only a wild boss may lie on another map: its map's resources must be present, and from far
    // off the player is transferred first. Underground and Shenji rows are on the current map.
    bool fightNow = true;
    if (bosstype == BossType::WildBoss) {
        PlayController* player = PlayController::Instance();
        if (!CheckSceneAsset(_mapid)) {
            fightNow = false;
        } else if (player && !player->IsInRange(pos, kStartTransferDistance)) {
            CServicesMap::Transfer(_mon->SCENE_MONSTER_ID, 7, 1, 0, 0, false);
            // Hands the fight step to the transfer handler and replaces any step still stored
            // there. fightNow must be false here, or the act would start before the transfer is
            // done.
            NetSocket::Handler::SMapTransferHandler::actionBack = fight;
            fightNow = false;
        }
    }
    if (fightNow) fight();
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        if (auto* list = dynamic_cast<BossReliveListCalls*>(tips->BossReliveList.get())) list->Show(false);
    PostUi<bool, bool, std::function<void()>, PadConst::OpenUiType>(kShowPadBag, false, false, std::function<void()>{},
                                                                    PadConst::OpenUiType::NODE);
}
