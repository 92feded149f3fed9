// The boss panel's hunter and underground pages: the hunter cards with their refresh and
// walk-and-kill, and the underground bosses with the strongest one the player may fight chosen
// first, their gates, drops, kill allowance, last killer, attention and transfer.
#include <memory>
#include <string>

#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_boss_random.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_world_boss.h"
#include "engine/Log.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/bag/BagPacks.h"
#include "features/boss/BossLinks.h"
#include "features/boss/CServicesBoss.h"
#include "features/boss/Pad_BossData.h"
#include "features/boss/views/BossIns.h"
#include "features/boss/views/BossViewKit.h"
#include "features/boss/views/Pad_BossNew.h"
#include "features/boss/views/template_hunter_window.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "net/CServicesPlayer.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/widgets/BossCenterOnChild.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/ai/AIActs.h"
#include "world/ai/AImgr.h"
#include "world/combat/CServicesBattle.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"

// ---------------------------------------------------------------- hunter page

void Pad_BossNew::HandleHunterBossInfo(const std::vector<Com::Message::huangyeBossInfoMsg>& data, int32_t times) {
    // Cards are pooled: they are cloned from hunter_window once, kept in cards and refilled by
    // index on later lists, so a list of 5 after one of 3 clones two more. Without cardsParent
    // nothing is taken over, not even times.
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__HandleHunterBossInfo_List_Int32_Void__Delegate", this, &data, times);
    if (!cardsParent) return;
    engine::Ref<engine::Transform> parent = cardsParent->transform();
    if (!cards) cards.emplace();
    // The server keeps the number of hunter bosses; a longer list gets the cards it lacks
    // rather than reading past the ones made.
    while (hunter_window && cards->size() < data.size()) {
        engine::Ref<template_hunter_window> card = engine::Instantiate(hunter_window, parent);
        // A failed clone has to end the loop, because cards would not grow and the size condition
        // would stay true.
        if (!card) break;
        card->transform()->SetLocalScale({1, 1, 1});
        card->gameObject()->SetActive(true);
        card->Parent = engine::Ref<Pad_BossNew>(this);
        cards->push_back(card);
    }
    // Both bounds are needed: with no template, or after a failed clone, there are fewer cards
    // than bosses, and the bosses left over are not shown.
    for (size_t i = 0; i < data.size() && i < cards->size(); ++i)
        if ((*cards)[i]) (*cards)[i]->SetData(data[i]);
    cardsParent->Reposition();
    // Kept for OnClickReFreashCard, which picks its question by this count. The coin icon follows
    // the same limit, so it shows at 0 and hides from 1 upwards.
    currentTimes = times;
    if (coinSprite) bossview::SetActive(coinSprite->gameObject(), times < 1);
}

// The clicked card becomes the current one even when it has no Config or Data yet. The model and
// details are then left alone, and OnClickKill checks both again before it uses them.
void Pad_BossNew::OnClickBossCard(template_hunter_window* card) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnClickBossCard_template_hunter_window_Void__Delegate", this, card);
    if (!card) return;
    _currentClickHunter = engine::Ref<template_hunter_window>(card);
    if (card->Config && card->Data) {
        SpawnMonster(*card->Config);
        UpdateHuntBoss(*card);
    }
}

// Fills the details from the card's config row, while the drops come from the random-boss table
// under the same scene monster id. A table that is not loaded counts the same as a missing row,
// and the gift grid is then not refilled.
void Pad_BossNew::UpdateHuntBoss(template_hunter_window& card) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__UpdateHuntBoss_template_hunter_window_Void__Delegate", this, &card);
    if (!card.Config) return;
    bossview::SetText(HuntName, card.Config->NAME);
    bossview::SetText(HuntDes, bossview::Text("bossdes", "miaoshu_" + std::to_string(card.Config->SCENE_MONSTER_ID)));
    const auto* randoms = LoadConfigManager::BossRandomContainer;
    if (const T_base_boss_random* row = randoms ? randoms->dict.Get(card.Config->SCENE_MONSTER_ID) : nullptr)
        FillDrops(Giftgrid, row->DROP_INFO, false);
    UpdateHunterState();
}

// Copies the state and time texts from the current card's own labels, so the details repeat what
// the card shows at the moment of the call. A card without one of these labels blanks the matching
// text here. _lastState records the state that the copied texts belong to.
void Pad_BossNew::UpdateHunterState() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__UpdateHunterState_Void__Delegate", this);
    if (!_currentClickHunter) return;
    _lastState = _currentClickHunter->CurState;
    bossview::SetText(StateName, _currentClickHunter->status ? _currentClickHunter->status->text() : std::string());
    bossview::SetText(StateTime, _currentClickHunter->time ? _currentClickHunter->time->text() : std::string());
}

// Asks before refreshing. With currentTimes at 3 the question is relivetips_1 with 3 filled in; at
// 0 it is relivetips_2, which takes no number. Only the first callback sends the request, and
// currentTimes is not lowered here: it changes when HandleHunterBossInfo receives a new list.
void Pad_BossNew::OnClickReFreashCard() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnClickReFreashCard_Void__Delegate", this);
    const std::string desc = currentTimes < 1
                                 ? bossview::Text("boss", "relivetips_2")
                                 : common::StringFormat::Format(bossview::Text("boss", "relivetips_1"), currentTimes);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(desc, "", "", [] { CServicesBoss::RefreashBossInfo(); }, [] {}, 0, 0, false);
}

// Sends the player's AI to the selected hunter boss. The monster id comes from the config row, but
// the map and position come from the card's Data, so both must be present. The panel closes even
// if there is no AI to take the acts.
void Pad_BossNew::OnClickKill() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnClickKill_Void__Delegate", this);
    if (!_currentClickHunter || !_currentClickHunter->Config || !_currentClickHunter->Data) return;
    const auto& data = *_currentClickHunter->Data;
    if (AImgr* ai = AImgr::MajorAI()) {
        // The stack runs the last act first: the walk, then the kill.
        ai->doAct(std::make_unique<AIActKillMon>(_currentClickHunter->Config->SCENE_MONSTER_ID, 0, 0, 0, false, false, false,
                                                 0, SelectTargetType::HP_Distance, 0.0f, std::function<void()>{}, false));
        ai->doAct(std::make_unique<AIActCrossMapMove>(0, data.mapid(), data.posx(), data.posy(), 0, 0, "",
                                                       std::function<void()>{}));
    }
    ShowPad(false);
}

// ---------------------------------------------------------------- underground page

void Pad_BossNew::InitDigongBoss() {
    // Chooses the last entry in list order whose map and monster gates the player meets, so the
    // result is the strongest boss only while the list runs from weak to strong. With level gates
    // of 100, 200 and 300, a level 250 player gets index 1. A negative LEVEL means no level gate;
    // ZZ_LEVEL has no such exception.
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__InitDigongBoss_Void__Delegate", this);
    const auto entries = FillBossList(Pad_BossData::Instance().DigongBoss, int(BossType::DigongBoss));
    const BossRoleFacts role = BossLinks::Role();
    size_t chosen = 0;
    engine::Ref<BossIns> selected;
    for (size_t i = 0; i < entries.size(); ++i) {
        const engine::Ref<BossIns>& entry = entries[i];
        // FillBossList has already turned the first entry on, so each toggle is cleared here and
        // exactly one is set again after the loop.
        bossview::SetToggle(entry->toggle, false);
        const T_base_map* map = entry->map;
        if (!map || (map->LEVEL >= 0 && role.level < map->LEVEL) || role.ZzLevel < map->ZZ_LEVEL) continue;
        if (!entry->_monData || (entry->_monData->LEVEL >= 0 && role.level < entry->_monData->LEVEL)) continue;
        selected = entry;
        chosen = i;
    }
    _curBossIns = selected;
    // Index 0 stands both for "the first entry passed" and for "none passed". Either way the first
    // entry is selected and the list goes back to its start, so a player below all the gates still
    // sees a boss. With an empty list _curBossIns stays null.
    if (chosen == 0 || !_curBossIns) {
        if (!entries.empty()) {
            _curBossIns = entries.front();
            bossview::SetToggle(entries.front()->toggle, true);
            if (chosen == 0 && BossScrollView) BossScrollView->ResetPosition();
        }
    } else {
        bossview::SetToggle(_curBossIns->toggle, true);
        // The delayed callback holds its own references instead of reading the panel's fields, so
        // selecting another boss in the meantime does not change which entry is centred.
        engine::Ref<BossIns> target = _curBossIns;
        engine::Ref<BossCenterOnChild> center = CenterOnChild;
        DelayAction(1, [center, target] {
            if (center && target) center->CenterOn(target->transform());
        });
    }
    UpdateDigongBoss();
}

void Pad_BossNew::UpdateDigongBoss() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__UpdateDigongBoss_Void__Delegate", this);
    // 5 is the underground page. A non-null result also means that _curBossIns is set, which the
    // lines below rely on.
    const T_base_scene_monster* mon = Selected(5);
    if (!mon) return;
    bossview::SetActive(KillTag, _curBossIns->isDed);
    if (DigongBossGuanzhuTog) bossview::SetActive(DigongBossGuanzhuTog->gameObject(), _curBossIns->isDed);
    // The last killer is cleared before the new request goes out, so the previous boss's killer is
    // neither shown nor clickable until ShowDigongHistoryKillPanel fills in the name and id again.
    bossview::SetText(LastKillDigongBossPlayer, "");
    _curDigongFirstID = 0;
    CServicesBattle::SendGetKillBossPlayer(mon->SCENE_MONSTER_ID);
    const T_base_map* map = PanelMap(mon->SCENE_ID);
    if (!map) {
        engine::LogError("MapContainer not contanin monster scene id:" + std::to_string(mon->SCENE_ID));
        return;
    }
    // The table's revive time is divided by 1000 as an integer, so 90500 is passed on as 90.
    bossview::SetText(DigongBossMap, common::StringFormat::Format(bossview::Text("boss", "Digongdes"), map->NAME, map->LEVEL,
                                                                  DigongBossRefreshTime(mon->RELIVE_TIME / 1000)));
    SpawnMonster(*mon);
    ShowAttention(DigongGuanZhuLab, DigongBossGuanzhuTog, mon->SCENE_MONSTER_ID);
    // The name, description, drops and entry limits need the world-boss row. The map line, model
    // and attention above do not, and are shown without it.
    if (_curBossIns->_boss) {
        FillDrops(DigongDropGrid, _curBossIns->_boss->DROP_INFO, true);
        if (DigongDropGrid) DigongDropGrid->Reposition();
        const std::string id = std::to_string(mon->SCENE_MONSTER_ID);
        bossview::SetText(DigongBossName, bossview::Text("MonsterName", id));
        bossview::SetText(DigongBossDes, bossview::Text("bossdes", "miaoshu_" + id));
        // Each half of the limit text is coloured by its own test, the same tests on the map that
        // InitDigongBoss uses. A player with ZzLevel 2 and level 80 on a map asking for 3 and 75
        // sees the first half red and the second green. The monster's own level is not part of
        // this text.
        const BossRoleFacts role = BossLinks::Role();
        // The level part's colour stays open, as the game writes it.
        bossview::SetText(goLimit, std::string(role.ZzLevel < map->ZZ_LEVEL ? "[e74444]" : "[68ff54]") +
                                       std::to_string(map->ZZ_LEVEL) + bossview::Text("common", "ZzLevel") + "[-]" +
                                       (map->LEVEL >= 0 && role.level < map->LEVEL ? "[e74444]" : "[68ff54]") +
                                       std::to_string(map->LEVEL) + bossview::Text("common", "level"));
    }
    UpdateDigongBossKillNum();
    UpdateRefreshTime();
    // Index 35 exists only from 36 labels on, hence the size check before the access.
    if (TextDess.size() >= 36 && TextDess[35]) {
        TextDess[35]->SetColor(engine::Color(1.0f, 250.0f / 255.0f, 190.0f / 255.0f, 1.0f));
        TextDess[35]->SetEffectColor(engine::Color(195.0f / 255.0f, 73.0f / 255.0f, 0.0f, 1.0f));
    }
}

// Takes the time already divided by the caller. The sentence, "revives {0} after death", is fixed
// here and does not come from the language table as the page's other texts do.
std::string Pad_BossNew::DigongBossRefreshTime(int32_t refreshTime) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_BossNew__DigongBossRefreshTime_Int32_String__Delegate", nullptr, refreshTime);
    return common::StringFormat::Format("死亡{0}后复活", UIUtility::FormatTotalDay(refreshTime));
}

// The allowance belongs to the role, not to the selected boss. The number is appended, so the
// language text must read correctly with the number at its end.
void Pad_BossNew::UpdateDigongBossKillNum() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__UpdateDigongBossKillNum_Void__Delegate", this);
    bossview::SetText(bossKillNumLimit, bossview::Text("copyguide", "digongBossNumLimit2") +
                                            std::to_string(BossLinks::Role().DigongBossKillLimitNum));
}

// The answer goes to one of two places. While the history panel is open it is handed to ShenJiBoss
// and this page's label and id stay as they are; otherwise the name is shown and the id is kept
// for OnClickDigongHitoryKillBtn.
void Pad_BossNew::ShowDigongHistoryKillPanel(const std::string& playerName, int32_t playerId) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__ShowDigongHistoryKillPanel_String_Int32_Void__Delegate", this, playerName, playerId);
    if (DigongHistoryKillPanel && DigongHistoryKillPanel->activeSelf()) {
        if (ShenJiBoss) ShenJiBoss->ShowShenJiHistoryKillPanel(playerName, playerId);
        return;
    }
    bossview::SetText(LastKillDigongBossPlayer, playerName);
    _curDigongFirstID = playerId;
}

void Pad_BossNew::OnClickDigongHitoryKillBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnClickDigongHitoryKillBtn_Void__Delegate", this);
    if (!_curBossIns) return;
    // An id of 0 means that no killer is known, so no player info is requested.
    if (_curDigongFirstID != 0) CServicesPlayer::SendSelectBasePlayer(_curDigongFirstID, kKillerInfoFrom);
    bossview::Click();
}

void Pad_BossNew::OnCloseDigongHitoryKill() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnCloseDigongHitoryKill_Void__Delegate", this);
    bossview::SetActive(DigongHistoryKillPanel, false);
}

void Pad_BossNew::ShowKillCountItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__ShowKillCountItem_Void__Delegate", nullptr);
    BagItemPtr held = BagPacks::Instance().GetBagItemByItemId(kKillCountItem);
    // A held item is copied because posType is changed below; writing to the bag's own object
    // would alter the item the bag still holds.
    BagItemPtr item = held ? std::make_shared<BagItem>(*held) : BagItem::Create(BagItemType::Generic, kKillCountItem);
    if (!item) return;
    item->posType = PositionType(15);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowPad(true, item, true);
}

void Pad_BossNew::OnAddDigongBossNumBtnClick() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnAddDigongBossNumBtnClick_Void__Delegate", this);
    ShowKillCountItem();
    bossview::Click();
}

void Pad_BossNew::OnClickDigongBossChallenge() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnClickDigongBossChallenge_Void__Delegate", this);
    if (_curBossIns) OnClickDigongBossTransfer();
}

// A missing scene asset closes the panel without a transfer, while an unknown map or a refused
// gate leaves it open so that another boss can be chosen.
void Pad_BossNew::OnClickDigongBossTransfer() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnClickDigongBossTransfer_Void__Delegate", this);
    if (!_curBossIns || !_curBossIns->_mon) return;
    // Stopped before the checks, so an automatic action already running ends even when the
    // transfer is then refused.
    if (AImgr* ai = AImgr::MajorAI()) ai->stop();
    if (!CheckSceneAsset(_curBossIns->_mon->SCENE_ID)) {
        ShowPad(false);
        return;
    }
    const T_base_map* map = PanelMap(_curBossIns->_mon->SCENE_ID);
    if (!map || !PassMapGate(*map)) return;
    if (AImgr* ai = AImgr::MajorAI()) ai->stop();
    const engine::Vector2 pos = GetSelectPos();
    if (const MapManager* maps = MapManager::Instance(); maps && maps->currentLine != 1) CServicesMap::SendChangeLine(1);
    CServicesMap::SendMapTransfer(map->MAP_ID, 8, [] {}, 0, int32_t(pos.x), int32_t(pos.y));
    ShowPad(false);
}

void Pad_BossNew::OnClickDigongBossGuanZhu() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnClickDigongBossGuanZhu_Void__Delegate", this);
    ToggleAttention(DigongGuanZhuLab, 5);
}

// Gives the same answer as the wild page's check, since both pages keep their selection in
// _curBossIns.
bool Pad_BossNew::GetDigongGuanZhuState() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_BossNew__GetDigongGuanZhuState_Boolean__Delegate", this);
    return GetGuanZhuState();
}
