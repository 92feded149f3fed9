/*
 * Shows the goddess boss and decides whether the player may enter the fight. Start wires the drag
 * area, captions and textures; OnEnable loads the boss on the first showing, replays its entrance
 * action on later ones, and then refreshes the activity information. That refresh goes through
 * InitInfo, where DrawWindow works out whether the activity is open now and SetButtonName combines
 * the answer with the guild's defence count. The boss row, once found, is kept in curnBossCof and
 * marks the model as already requested.
 */
#include "features/guild/panels/Clan_Goddess.h"

#include <string>

#include <fmt/format.h>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerHeap.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/ClanPageKit.h"
#include "features/guild/panels/Pad_Clan.h"
#include "features/guild/panels/Tog_Active.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild.pb.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "ui/GuiModelBag.h"
#include "ui/UIDragRotation.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"
#include "world/entity/AnimatorDefines.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using P = Clan_Goddess;
CORV_TYPE(Clan_Goddess, ClanPageBase, Field("textureBg", &P::textureBg), Field("textureTitle", &P::textureTitle),
          Field("mainClan", &P::mainClan), Field("TogActive", &P::TogActive), Field("ModeBag", &P::ModeBag),
          Field("DragBg", &P::DragBg), Field("BossName", &P::BossName), Field("ActiveTime", &P::ActiveTime),
          Field("RewardGrid", &P::RewardGrid), Field("BagItem", &P::BagItem), Field("RewdDes", &P::RewdDes),
          Field("BtnDes1", &P::BtnDes1), Field("RewardTitle", &P::RewardTitle), Field("Condition", &P::Condition),
          Field("EnterButton", &P::EnterButton), Method("OnClickEnter", &P::OnClickEnter),
          Method("OnClose", &P::OnClose));

using clanpage::Clan;
using clanpage::ClickSound;
using clanpage::Lang;
using clanpage::Show;

namespace {

constexpr int kShowAction = 10000;
// Written back after the entrance action, so that the parameter does not stay at kShowAction.
constexpr int kNoAction = -1;
constexpr uint32_t kShowActionMs = 100;

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

std::string Wrapped(std::string_view colour, std::string_view text) {
    return std::string(colour) + std::string(text) + "[-]";
}

// Gives 0 when there is no guild data, so missing data reads as not yet defended and the button
// then depends on the time window alone.
int32_t GoddessDefended() {
    const ClanData* clan = Clan();
    return clan && clan->myGuild.baseData ? clan->myGuild.baseData->protectgoddessnum() : 0;
}

}  // namespace

void Clan_Goddess::Start() {
    CORV_HOTFIX_HOOK(void, "__Clan_Goddess__Start_Void__Delegate", this);
    if (DragBg) {
        // The handler holds its own reference to the page and tests it on each drag, since the
        // listener sits on another object and may fire when the page is gone.
        engine::Ref<Clan_Goddess> self(this);
        UIEventListener::Get(DragBg)->onDrag = [self](engine::Ref<engine::GameObject> go, engine::Vector2 d) {
            if (self) self->OnDragObject(go, d);
        };
    }
    Lang(BtnDes1, "guildgoddess", "goddessbtnname");
    Lang(RewardTitle, "guildgoddess", "RewardTitle");
    Lang(Condition, "guildgoddess", "goddesstiaojian");
    Lang(RewdDes, "guildgoddess", "goddessdes");
    SetCount();
    LoadTextureUi(textureBg, "bossonebg", false, {});
    LoadTextureUi(textureTitle, "guildgoddesstitle", true, {});
}

void Clan_Goddess::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Clan_Goddess__OnEnable_Void__Delegate", this);
    // A kept row means the model was requested on an earlier showing, so its action is replayed
    // instead of spawning a second one. The child count is checked because the model may not be
    // there yet.
    if (curnBossCof) {
        if (ModeBag && ModeBag->transform()->childCount() > 0)
            PlayShowAction(ModeBag->transform()->GetChild(0)->gameObject());
    } else {
        LoadMonsterCof();
    }
    InitInfo();
}

void Clan_Goddess::SetCount() { CORV_HOTFIX_HOOK(void, "__Clan_Goddess__SetCount_Void__Delegate", this); }

// When the row is missing, curnBossCof stays null and the next OnEnable tries again.
void Clan_Goddess::LoadMonsterCof() {
    CORV_HOTFIX_HOOK(void, "__Clan_Goddess__LoadMonsterCof_Void__Delegate", this);
    const auto* table = LoadConfigManager::SceneMonsterContainer;
    const T_base_scene_monster* row = table ? table->dict.Get(kBossKey) : nullptr;
    if (!row) {
        engine::LogError(fmt::format("goddess page: no scene monster {}", kBossKey));
        return;
    }
    // Kept from here on, so that later showings take the replay branch of OnEnable.
    curnBossCof = row;
    SpawnMonster(*row);
    SetBossName(std::to_string(row->SCENE_MONSTER_ID), row->WORLD_LEVEL);
}

// The name is looked up by the monster id in the MonsterName texts. Level 60 gives "Lv.60 "
// followed by that name.
void Clan_Goddess::SetBossName(const std::string& id, int32_t level) {
    CORV_HOTFIX_HOOK(void, "__Clan_Goddess__SetBossName_String_Int32_Void__Delegate", this, id, level);
    clanpage::Text(BossName, common::StringFormat::Format("Lv.{0} {1}", level, Text("MonsterName", id)));
}

void Clan_Goddess::SpawnMonster(const T_base_scene_monster& mon) {
    CORV_HOTFIX_HOOK(void, "__Clan_Goddess__SpawnMonster_T_base_scene_monster_Void__Delegate", this, &mon);
    // The cached rotation component belongs to the model shown before. Clearing it makes
    // OnDragObject look it up again on the new one.
    _dragRotate = {};
    const auto* shows = LoadConfigManager::ModelShowContainer;
    const T_base_modelshow* show = shows ? shows->dic.Get(mon.STYLE) : nullptr;
    if (!show) {
        engine::LogError(fmt::format("goddess page: no model show {} for the boss", mon.STYLE));
        return;
    }
    if (!ModeBag) return;
    // The action is started from the callback, which receives the loaded object; straight after
    // this call there may be no model to animate.
    ModeBag->SpawnNuiModel(ModeBag->transform(), mon.STYLE, float(show->UISCALE), float(show->BOSS_ROT), {}, 0, 0,
                           [](int, engine::Ref<engine::GameObject> go, const std::string&) { PlayShowAction(go); });
}

// Static, so the spawn callback can use it without holding the page. A null model or one without
// an animator is skipped.
void Clan_Goddess::PlayShowAction(engine::Ref<engine::GameObject> model) {
    CORV_HOTFIX_HOOK(void, "__Clan_Goddess__PlayShowAction_GameObject_Void__Delegate", nullptr, model);
    if (!model) return;
    engine::Ref<engine::Animator> anim = model->GetComponentInChildren<engine::Animator>();
    if (!anim) return;
    anim->SetInteger(AnimatorDefines::ParamHash_Action, kShowAction);
    // The animator is tested again inside the timer because the model can be destroyed during the
    // 100 ms.
    Tavik::Util::TimerHeap::AddTimer(kShowActionMs, 0, [anim] {
        if (anim) anim->SetInteger(AnimatorDefines::ParamHash_Action, kNoAction);
    });
}

void Clan_Goddess::OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 deltaPos) {
    CORV_HOTFIX_HOOK(void, "__Clan_Goddess__OnDragObject_GameObject_Vector2_Void__Delegate", this, go, deltaPos);
    // The rotation component is found, or added, on the first drag and then reused. While no model
    // is loaded the drag is dropped and the next one tries again.
    if (!_dragRotate) {
        if (!ModeBag || ModeBag->transform()->childCount() < 1) return;
        engine::Ref<engine::GameObject> model = ModeBag->transform()->GetChild(0)->gameObject();
        _dragRotate = model->GetComponent<UIDragRotation>();
        if (!_dragRotate) _dragRotate = model->AddComponent<UIDragRotation>();
    }
    // A third of the movement is passed on, which slows the turning: a drag of (30, -6) turns the
    // model by (10, -2).
    if (_dragRotate) _dragRotate->OnDragObject(engine::Vector2(deltaPos.x / 3.0f, deltaPos.y / 3.0f));
}

// Tests weekday, server age and hour in that order, writes the text of the first test that fails,
// and returns true when none does. The rewards are drawn in each of these cases. Without a table
// row it returns false and leaves the time text alone.
bool Clan_Goddess::DrawWindow() {
    CORV_HOTFIX_HOOK(bool, "__Clan_Goddess__DrawWindow_Boolean__Delegate", this);
    const auto* table = LoadConfigManager::DailyActivityContainer;
    const T_base_daily_activity* row = table ? table->dict.Get(kActivityId) : nullptr;
    if (!row) {
        engine::LogError(fmt::format("goddess page: no daily activity {}", kActivityId));
        return false;
    }
    START_HOUR = row->START_HOUR;
    START_MIN = row->START_MIN;
    END_HOUR = row->END_HOUR;
    END_MIN = row->END_MIN;
    const common::DateTime now = TimerManager::Main().GetServerTime();
    const common::DateTime day = now.Date();
    // Seconds from midnight of the server's day: 20:30 is 20 * 3600 + 30 * 60 = 73,800.
    const common::DateTime start = day.AddSeconds(double(START_HOUR * 3600 + START_MIN * 60));
    const common::DateTime end = day.AddSeconds(double(END_HOUR * 3600 + END_MIN * 60));
    bool open = false;
    const std::vector<std::string> days = ExtensionMethods::StringSplit(row->DATE, ",");
    // Table weekdays start at 1 and DayOfWeek() at 0, so a DayOfWeek() of 4 matches the entry "5".
    const std::string today = std::to_string(now.DayOfWeek() + 1);
    bool allowed = false;
    for (const std::string& d : days) allowed = allowed || d == today;
    const RoleInfo* role = PlayerManager::characterInfo;
    const int32_t openDays = role ? role->OpenServiceDays : 0;
    if (!allowed) {
        std::string names;
        for (const std::string& d : days) {
            // An empty entry, as a trailing comma would leave, has no weekday to name.
            if (d.empty()) continue;
            if (!names.empty()) names += "、";
            names += ExtensionMethods::ToWeekDay(ExtensionMethods::ToInt(d) - 1);
        }
        clanpage::Text(ActiveTime, std::string(UIConst::Font_C10) +
                                       common::StringFormat::Format(Text("Pvp", "PvpMultipItemOpenTime"), names));
    } else if (openDays < row->OPEN_DAY) {
        clanpage::Text(ActiveTime,
                       common::StringFormat::Format(Wrapped(UIConst::Font_C10, Text("activeitem", "openday")),
                                            Wrapped(UIConst::Font_C10, std::to_string(row->OPEN_DAY - openDays))));
    } else if (now < start || now > end) {
        const std::string window = fmt::format("{:02}:{:02}-{:02}:{:02}", START_HOUR, START_MIN, END_HOUR, END_MIN);
        clanpage::Text(ActiveTime, common::StringFormat::Format(Wrapped(UIConst::Font_C10, Text("activeitem", "opentime")),
                                                        Wrapped(UIConst::Font_C10, window)));
    } else {
        clanpage::Text(ActiveTime, Wrapped(UIConst::Font_C13, Text("activeitem", "opendoor")));
        open = true;
    }
    UtilityTools::AddRewardToGrid(BagItem, row->REWARD_INFO, RewardGrid, false, false, "", false);
    return open;
}

// The order matters. DrawWindow writes the time text first, and the "over" text then replaces it
// once the goddess has been defended; the other way round the window text would win.
void Clan_Goddess::InitInfo() {
    CORV_HOTFIX_HOOK(void, "__Clan_Goddess__InitInfo_Void__Delegate", this);
    const bool open = DrawWindow();
    if (GoddessDefended() >= 1)
        clanpage::Text(ActiveTime, std::string(UIConst::Font_C10) + Text("guildgoddess", "activeOver"));
    SetButtonName(open);
}

void Clan_Goddess::SetButtonName(bool isOpen) {
    CORV_HOTFIX_HOOK(void, "__Clan_Goddess__SetButtonName_Boolean_Void__Delegate", this, isOpen);
    // Both conditions are needed: inside the window but with one defence done, the button is grey
    // and its caption loses the shadow.
    const bool live = GoddessDefended() < 1 && isOpen;
    if (EnterButton) {
        EnterButton->SetIsEnabled(live);
        ExtensionMethods::SetGray(EnterButton, !live);
    }
    if (BtnDes1) BtnDes1->SetEffectStyle(live ? UILabel::Effect::Shadow : UILabel::Effect::None);
}

// Redraws everything, since a changed defence count affects both the time text and the button.
void Clan_Goddess::UpDateGoddessState() {
    CORV_HOTFIX_HOOK(void, "__Clan_Goddess__UpDateGoddessState_Void__Delegate", this);
    InitInfo();
}

void Clan_Goddess::OnClickEnter() {
    CORV_HOTFIX_HOOK(void, "__Clan_Goddess__OnClickEnter_Void__Delegate", this);
    // Without the resources of the instance map no request goes out and no click sound is played.
    if (!SectionUpdateManager::isContainsMapRes(kInstanceMap)) return;
    CServicesGuild::SendEnterProtectGoddess();
    ClickSound();
}

void Clan_Goddess::OnClose() {
    CORV_HOTFIX_HOOK(void, "__Clan_Goddess__OnClose_Void__Delegate", this);
    gameObject()->SetActive(false);
    if (TogActive) TogActive->SetCommonShow(true);
    ClickSound();
}
