/*
 * Shows one boss of the list and walks the player to it on a click. SetInfo reads the boss's rows,
 * its position, whether the five-element requirement is met and when it revives; Update then
 * rewrites the state label from those fields every frame. The click starts a walk across maps
 * whose callback is OnArrive, which either starts the auto-fight or asks the list for the next
 * boss. _isDie links these steps: SetInfo sets it, Update clears it when the revival is due, and
 * OnArrive acts on it.
 */
#include "features/boss/views/TempZldtBoss.h"

#include <memory>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_zldt.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/boss/BossLinks.h"
#include "features/boss/Pad_BossData.h"
#include "features/boss/views/BossViewKit.h"
#include "features/boss/views/ZldtBossListCalls.h"
#include "hotfix/Hook.h"
#include "ui/MainGuiEvents.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "world/ai/AIActs.h"
#include "world/ai/AImgr.h"

using engine::Field;

CORV_TYPE(TempZldtBoss, engine::Behaviour, Field("Parent", &TempZldtBoss::Parent), Field("Name", &TempZldtBoss::Name),
          Field("Lvl", &TempZldtBoss::Lvl), Field("TimeLab", &TempZldtBoss::TimeLab), Field("Bg", &TempZldtBoss::Bg));

namespace {

// The main screen's auto-fight start.
constexpr auto kZldtAutoGame = MainGuiEvents::AutoGame;

std::string Refreshed() { return std::string(UIConst::Font_C7) + bossview::Text("crossserver", "haverefresh"); }
std::string NoFiveAtt() { return std::string(UIConst::Font_C17) + bossview::Text("fuyinjindi", "nofiveatt"); }

}  // namespace

ZldtBossListCalls* TempZldtBoss::List() const {
    CORV_HOTFIX_HOOK(ZldtBossListCalls*, "__TempZldtBoss__List_Object__Delegate", this);
    // Parent is held as a plain Behaviour, so the list's interface has to be found at run time.
    // The result is null if Parent is unset or does not implement it.
    return Parent ? dynamic_cast<ZldtBossListCalls*>(Parent.get()) : nullptr;
}

void TempZldtBoss::Awake() {
    CORV_HOTFIX_HOOK(void, "__TempZldtBoss__Awake_Void__Delegate", this);
    // Without a background object the entry has nothing to click, and no handler is set.
    if (!Bg) return;
    engine::Ref<TempZldtBoss> self(this);
    UIEventListener::Get(Bg)->onClick = [self](engine::Ref<engine::GameObject> go) {
        if (self) self->OnClickBoss(go);
    };
}

// Binds the entry to a boss and its place in the list. An id without a scene row changes nothing
// but _index.
void TempZldtBoss::SetInfo(int monid, int index) {
    CORV_HOTFIX_HOOK(void, "__TempZldtBoss__SetInfo_Int32_Int32_Void__Delegate", this, monid, index);
    _index = index;
    const auto* scenes = LoadConfigManager::SceneMonsterContainer;
    const T_base_scene_monster* row = scenes ? scenes->dict.Get(config::DecKey(monid)) : nullptr;
    if (!row) return;
    Config = row;
    bossview::SetText(Name, bossview::Text("MonsterName", std::to_string(monid)));
    // POS holds the coordinates as text: "120,85" becomes (120, 85), and further parts are
    // ignored. With fewer than two parts the old position stays and a warning is logged.
    const auto pos = ExtensionMethods::StringSplit(row->POS, ",");
    if (pos.size() >= 2)
        BossPos = {float(ExtensionMethods::ToInt(pos[0])), float(ExtensionMethods::ToInt(pos[1]))};
    else
        engine::LogWarning("Fuyin boss " + std::to_string(monid) + ": POS \"" + row->POS + "\" is no x,y pair, position kept");
    const auto* monsters = LoadConfigManager::MonsterContainer;
    if (const T_base_monster* mon = monsters ? monsters->dict.Get(config::DecKey(row->MONSTER_ID)) : nullptr) {
        _monConfig = mon;
        bossview::SetText(Lvl, common::StringFormat::Format(bossview::Text("common", "lvllimit"), mon->LEVEL));
    }
    // Without a monster row the requirement counts as met.
    const auto& suit = BossLinks::links().IsSuitFiveAtt;
    // An unset IsSuitFiveAtt link also counts as met. The order of the tests matters: the monster
    // row is dereferenced only after both null checks.
    _suitFiveAtt = !_monConfig || !suit || suit(*_monConfig);
    if (!_suitFiveAtt) {
        bossview::SetText(TimeLab, NoFiveAtt());
        return;
    }
    const int32_t death = Pad_BossData::Instance().GetBossDieTime(monid);
    // A death time below 1 means there is no death to count from, so the boss is up.
    if (death < 1) {
        _isDie = false;
    } else {
        const int32_t left = Pad_BossData::GetBossReviveTime(*row, death);
        _isDie = left > 0;
        if (left > 0) {
            // The remaining time is stored as a moment on the server's clock, so the countdown
            // does not depend on the frame rate. With 90 seconds left at second 1000 this is 1090,
            // and at 1030 Update finds 60 left.
            _reviveTime = left + TimerManager::Main().GetServerSeconds();
            // The label is left to Update, which writes the countdown; going on would mark a dead
            // boss as refreshed.
            return;
        }
    }
    bossview::SetText(TimeLab, Refreshed());
}

void TempZldtBoss::Update() {
    CORV_HOTFIX_HOOK(void, "__TempZldtBoss__Update_Void__Delegate", this);
    // An unmet five-element requirement keeps its warning whatever the boss's state; the revival
    // is still followed so that a walk on arrival knows whether the boss is up.
    std::string state;
    if (_isDie) {
        const int32_t left = _reviveTime - TimerManager::Main().GetServerSeconds();
        if (left < 1) {
            state = Refreshed();
            // From this frame on the boss counts as alive, so a walk that is still under way will
            // end in the fight.
            _isDie = false;
        } else {
            _reviveTimeData.SetTime(left);
            state = std::string(UIConst::Font_C17) + _reviveTimeData.ToFormatString(3, false, true);
        }
    } else {
        state = Refreshed();
    }
    bossview::SetText(TimeLab, _suitFiveAtt ? state : NoFiveAtt());
}

void TempZldtBoss::OnClickBoss(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__TempZldtBoss__OnClickBoss_GameObject_Void__Delegate", this, go);
    const auto* zldts = LoadConfigManager::ZldtContainer;
    // CurFuyinMapID is used as the key of a floor row, and the map to walk to is that row's
    // MAP_ID. Without a row or a positive map id the click does nothing.
    const T_base_zldt* floor = zldts ? zldts->dict.Get(config::DecKey(Pad_BossData::Instance().CurFuyinMapID)) : nullptr;
    if (!floor || floor->MAP_ID <= 0) return;
    engine::Ref<TempZldtBoss> self(this);
    // The walk may end long after the click, so its callback holds a Ref to the entry and tests it
    // first.
    auto walk = std::make_unique<AIActCrossMapMove>(0, floor->MAP_ID, int32_t(BossPos.x), int32_t(BossPos.y), 0, 0, "",
                                                    [self] {
                                                        if (self) self->OnArrive();
                                                    });
    if (AImgr* ai = AImgr::MajorAI()) {
        // The current act is stopped before the walk takes over. If there is no AI, the unique_ptr
        // simply discards the walk.
        ai->stop();
        ai->doAct(std::move(walk));
    }
}

// Reads the state at arrival, not at the click. Update has kept it current, so a boss that revived
// during the walk is fought.
void TempZldtBoss::OnArrive() {
    CORV_HOTFIX_HOOK(void, "__TempZldtBoss__OnArrive_Void__Delegate", this);
    if (_isDie) {
        // Hands over the place after this one, so the search moves forward through the list.
        // Without a list the walk just ends here.
        if (ZldtBossListCalls* list = List()) list->SearchNextBoss(_index + 1);
        return;
    }
    PostUi(kZldtAutoGame);
}
