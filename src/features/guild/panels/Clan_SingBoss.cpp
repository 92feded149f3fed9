/*
 * Lists the guild boss floors, shows the details of the selected one and sends the request to
 * enter it. OnEnable asks for the records of all floors; HandleClanBossList then builds the rows
 * and starts a timer, which selects the open floor and scrolls to it. Every selection goes through
 * SetCurrentBossData, which stores currentBoss before UpdateBossData fills the model, record, buff
 * and reward widgets. The floors come from config tables and the clearance records from ClanData,
 * so either can be missing and is checked separately. The enter and head clicks act on
 * currentBoss, and the pop-up handlers merely show or hide panels that are already filled.
 */
#include "features/guild/panels/Clan_SingBoss.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/FrameTimerHeap.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_guildboss.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_skill_buff.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/ClanBossModel.h"
#include "features/guild/panels/ClanPageKit.h"
#include "features/guild/panels/Tog_Active.h"
#include "features/guild/panels/clan_activity_boss.h"
#include "features/instance/CServicesInstance.h"
#include "features/login/HeadControl.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "net/CServicesPlayer.h"
#include "protocol/proto/guild_task.pb.h"
#include "resources/DynamicUIManager.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "ui/GUIManager.h"
#include "ui/GuiModelBag.h"
#include "ui/UIDragRotation.h"
#include "uikit/SpringPanel.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UITools.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// The registered names are written out separately from the member pointers, so a new widget or
// click handler needs its own entry here.
CORV_TYPE(Clan_SingBoss, ClanPageBase, Field("textureBg", &Clan_SingBoss::textureBg),
          Field("textureTitle", &Clan_SingBoss::textureTitle), Field("DragBg", &Clan_SingBoss::DragBg),
          Field("TogActive", &Clan_SingBoss::TogActive), Field("firsthead", &Clan_SingBoss::firsthead),
          Field("bossListParent", &Clan_SingBoss::bossListParent),
          Field("boss_template", &Clan_SingBoss::boss_template), Field("boss_info", &Clan_SingBoss::boss_info),
          Field("boss_title", &Clan_SingBoss::boss_title), Field("btn_enter_text", &Clan_SingBoss::btn_enter_text),
          Field("firstNull", &Clan_SingBoss::firstNull), Field("BuffGetDes", &Clan_SingBoss::BuffGetDes),
          Field("OpenPlayerLab", &Clan_SingBoss::OpenPlayerLab), Field("buff_name", &Clan_SingBoss::buff_name),
          Field("buff_desc", &Clan_SingBoss::buff_desc), Field("firstawardtitle", &Clan_SingBoss::firstawardtitle),
          Field("normalawardtitle", &Clan_SingBoss::normalawardtitle), Field("tipstext", &Clan_SingBoss::tipstext),
          Field("titelDes", &Clan_SingBoss::titelDes), Field("btn_enter", &Clan_SingBoss::btn_enter),
          Field("BuffIcon", &Clan_SingBoss::BuffIcon), Field("buff_Icon", &Clan_SingBoss::buff_Icon),
          Field("modelParent", &Clan_SingBoss::modelParent), Field("buff", &Clan_SingBoss::buff),
          Field("award", &Clan_SingBoss::award), Field("tips", &Clan_SingBoss::tips),
          Field("BagItem", &Clan_SingBoss::BagItem), Field("firstawardParent", &Clan_SingBoss::firstawardParent),
          Field("normalawardParent", &Clan_SingBoss::normalawardParent),
          Method("OnClickEnter", &Clan_SingBoss::OnClickEnter), Method("OnClickHead", &Clan_SingBoss::OnClickHead),
          Method("OnClose", &Clan_SingBoss::OnClose), Method("OnClickOpenAward", &Clan_SingBoss::OnClickOpenAward),
          Method("OnClickCloseAward", &Clan_SingBoss::OnClickCloseAward),
          Method("OnClickOpenBuff", &Clan_SingBoss::OnClickOpenBuff),
          Method("OnClickCloseBuff", &Clan_SingBoss::OnClickCloseBuff),
          Method("OnClickOpenTips", &Clan_SingBoss::OnClickOpenTips),
          Method("OnClickCloseTips", &Clan_SingBoss::OnClickCloseTips));

namespace {

constexpr const char* kGroup = "guildActivity";
// Asked about the guild temple with this floor: all floors.
constexpr int32_t kAllFloors = 0;
// The corner label's style on the first-kill reward cells.
constexpr int32_t kFirstKillLabelType = 1;

// Holds a pointer to member, not a label, so one constant table serves every instance of the page.
struct FixedLabel {
    Ref<UILabel> Clan_SingBoss::*label;
    const char* key;
};
// Init walks this table, so a further fixed text needs just a new entry. Texts that depend on the
// selected floor are set in UpdateBossData.
constexpr FixedLabel kFixedLabels[] = {
    {&Clan_SingBoss::boss_info, "bossTips"},          {&Clan_SingBoss::boss_title, "bossReward"},
    {&Clan_SingBoss::btn_enter_text, "bossEnter"},    {&Clan_SingBoss::normalawardtitle, "normalaward"},
    {&Clan_SingBoss::firstawardtitle, "firstaward"},  {&Clan_SingBoss::tipstext, "tipstext"},
};

// Looks a text up in the guildActivity group. It differs from clanpage::Text, which writes a text
// into a label; the two are often nested in one call.
std::string Text(std::string_view key) { return common::GameTexts::Language(kGroup, key); }

const T_base_scene_monster* SceneMonster(int32_t id) {
    const auto* table = LoadConfigManager::SceneMonsterContainer;
    // The table is keyed by the decimal text of the id, so id 42 is found under "42".
    return table ? table->dict.Get(std::to_string(id)) : nullptr;
}

// The pointer is borrowed from ClanData, so use it at once and do not keep it across a data
// update.
const Com::Message::FloorInfoMsg* FloorRecord(int32_t floor) {
    const ClanData* clan = clanpage::Clan();
    if (!clan) return nullptr;
    const auto* rec = clan->clanBossInfo.Find(floor);
    // Two checks are needed: the floor may have no entry, and an entry may hold an empty pointer.
    return rec && *rec ? rec->get() : nullptr;
}

// The page treats this number as the floor open for entry: UpdateBossList scrolls to the row whose
// FLOOR equals it, and SetCurrentBossData shows the enter button for that floor alone. It is 0
// without guild data.
int32_t PassedFloor() {
    const ClanData* clan = clanpage::Clan();
    return clan ? clan->passedBossFloor : 0;
}

// The page class's one loaded callback, reused by every spawn.
const GuiModelBag::ModelLoaded& LoadedCallback() {
    // Being a function static, it is built on first use and the returned reference stays valid
    // afterwards.
    static const GuiModelBag::ModelLoaded callback = &ClanBossModel::OnModelLoaded;
    return callback;
}

}  // namespace

void Clan_SingBoss::Start() {
    CORV_HOTFIX_HOOK(void, "__Clan_SingBoss__Start_Void__Delegate", this);
    Init();
    if (DragBg) {
        Ref<Clan_SingBoss> self(this);
        // The listener holds a Ref to the page and checks it on each drag, since drags arrive long
        // after Start.
        UIEventListener::Get(DragBg)->onDrag = [self](Ref<engine::GameObject> go, engine::Vector2 delta) {
            if (self) self->OnDragObject(go, delta);
        };
    }
}

void Clan_SingBoss::Init() {
    CORV_HOTFIX_HOOK(void, "__Clan_SingBoss__Init_Void__Delegate", this);
    LoadTextureUi(textureTitle, kTitleTexture, true, {});
    // The list index is part of the text key: label 0 shows "singlebosstitle0", label 1
    // "singlebosstitle1". A longer list in the layout therefore needs more texts.
    for (size_t i = 0; i < titelDes.size(); ++i)
        clanpage::Text(titelDes[i], Text("singlebosstitle" + std::to_string(i)));
    for (const FixedLabel& f : kFixedLabels) clanpage::Text(this->*f.label, Text(f.key));
}

void Clan_SingBoss::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Clan_SingBoss__OnEnable_Void__Delegate", this);
    // Sent on each enable, so reopening the page asks for the records again; nothing is drawn
    // until HandleClanBossList runs.
    CServicesGuild::SendTempleInfo(kAllFloors);
}

void Clan_SingBoss::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__Clan_SingBoss__OnDestroy_Void__Delegate", this);
    // A scroll may still be waiting when the page goes away. An id of 0 means that no timer is
    // pending.
    if (_addTimerId != 0) Tavik::Util::FrameTimerHeap::DelTimer(_addTimerId);
    _addTimerId = 0;
    // Releases the title texture that Init loaded, so both places must use the same constant.
    DynamicUIManager::UnLoadDynamicUI(kTitleTexture, eUnLoadSource::ReleaseResource);
    ClanPageBase::OnDestroy();
}

void Clan_SingBoss::HandleClanBossList() {
    CORV_HOTFIX_HOOK(void, "__Clan_SingBoss__HandleClanBossList_Void__Delegate", this);
    UpdateBossList();
}

void Clan_SingBoss::UpdateBossList() {
    CORV_HOTFIX_HOOK(void, "__Clan_SingBoss__UpdateBossList_Void__Delegate", this);
    // Filled once and kept. If the table is not loaded yet the list stays empty and the next call
    // tries again. The entries point into the table's own list, so they are valid only while that
    // list is not rebuilt.
    if (_sceneMonster.empty()) {
        if (const auto* table = LoadConfigManager::ClanBossContainer)
            for (const T_base_guildboss& row : table->list) _sceneMonster.push_back(&row);
    }
    if (!bossListParent || !boss_template) {
        engine::LogError("Clan_SingBoss: the floor list or its row template is missing");
        return;
    }
    // Adds just the rows still lacking, so a second answer with the same floors creates none and
    // only refreshes the data.
    while (bosslist.size() < _sceneMonster.size()) {
        Ref<engine::GameObject> go = UITools::AddChild(bossListParent->gameObject(), boss_template->gameObject());
        // A row without the behaviour is stored as null. This keeps bosslist[i] matched to
        // _sceneMonster[i] and lets the loop end; the loop below skips such rows.
        bosslist.push_back(go->GetComponent<clan_activity_boss>());
    }
    const int32_t passed = PassedFloor();
    const T_base_guildboss* target = nullptr;
    for (size_t i = 0; i < _sceneMonster.size(); ++i) {
        const T_base_guildboss* floor = _sceneMonster[i];
        if (!bosslist[i]) continue;
        bosslist[i]->gameObject()->SetActive(true);
        bosslist[i]->SetData(floor, Ref<Clan_SingBoss>(this));
        // If two config rows carried the same FLOOR, the later one would be taken.
        if (floor->FLOOR == passed) target = floor;
    }
    // Done after the loop, once every usable row has been made active.
    bossListParent->Reposition();
    if (!target) {
        // Every floor passed (or none matches): nothing is selected and nothing can be entered.
        clanpage::Show(btn_enter, false);
        // currentBoss is left as it was, so the details of an earlier selection stay on the page.
        return;
    }
    // Two list answers in quick succession would otherwise scroll twice; dropping the waiting
    // timer leaves just the newest target.
    if (_addTimerId != 0) Tavik::Util::FrameTimerHeap::DelTimer(_addTimerId);
    Ref<Clan_SingBoss> self(this);
    // The page may be gone when the timer fires, hence the Ref and its check. The target is a
    // plain pointer into the config table, which the page does not own.
    _addTimerId = Tavik::Util::FrameTimerHeap::AddTimer(kScrollDelayMs, 0, [self, target] {
        if (!self) return;
        // Cleared before the work starts, so neither OnDestroy nor a new list deletes a timer that
        // has already fired.
        self->_addTimerId = 0;
        self->ScrollToTarget(target);
    });
}

void Clan_SingBoss::ScrollToTarget(const T_base_guildboss* target) {
    CORV_HOTFIX_HOOK(void, "__Clan_SingBoss__ScrollToTarget_Object_Void__Delegate", this, target);
    // The floor is selected even when no scroll view is found; only the movement is skipped then.
    SetCurrentBossData(target);
    Ref<UIScrollView> view = bossListParent ? UITools::FindInParents<UIScrollView>(bossListParent->gameObject())
                                            : Ref<UIScrollView>();
    // The offset grows by one row height per floor number, not per list index: FLOOR 4 scrolls
    // four row heights. The floors are therefore expected to be numbered without gaps.
    if (view)
        SpringPanel::Begin(view->gameObject(), engine::Vector3(kScrollX, float(target->FLOOR) * kRowHeight, 0),
                           kSpringStrength);
}

// Accepts null: the enter button is hidden and UpdateBossData returns at once, leaving the other
// widgets as they were.
void Clan_SingBoss::SetCurrentBossData(const T_base_guildboss* boss) {
    CORV_HOTFIX_HOOK(void, "__Clan_SingBoss__SetCurrentBossData_T_base_guildboss_Void__Delegate", this, boss);
    currentBoss = boss;
    // The reward and buff pop-ups describe one floor, so both are closed before their contents
    // change.
    clanpage::Show(award, false);
    clanpage::Show(buff, false);
    // Other floors can be looked at, but the button appears just for the one whose number equals
    // PassedFloor().
    clanpage::Show(btn_enter, boss && boss->FLOOR == PassedFloor());
    UpdateBossData();
}

// Reads the second number of each of the first two parts: "1,50;2,30" gives x = 50 and y = 30.
// Further parts are ignored.
void Clan_SingBoss::BuffRates(const std::string& effectValue, float& x, float& y) {
    CORV_HOTFIX_HOOK(void, "__Clan_SingBoss__BuffRates_String_Single_Single_Void__Delegate", nullptr, effectValue, x,
                     y);
    // Zeroed first, so a part without a rate yields 0 and not the caller's old value.
    x = y = 0;
    const std::vector<std::string> parts = ExtensionMethods::StringSplit(effectValue, ";");
    float* out[2] = {&x, &y};
    for (size_t i = 0; i < 2; ++i) {
        const std::vector<std::string> nums =
            i < parts.size() ? ExtensionMethods::StringSplit(parts[i], ",") : std::vector<std::string>{};
        if (nums.size() < 2) {
            engine::LogErrorF("Clan_SingBoss: buff effect \"{}\" has no rate in part {}", effectValue, i);
            // Goes on to the next part, so a broken first part does not cost the second its rate.
            continue;
        }
        *out[i] = ExtensionMethods::ToFloat(nums[1]);
    }
}

void Clan_SingBoss::UpdateBossData() {
    CORV_HOTFIX_HOOK(void, "__Clan_SingBoss__UpdateBossData_Void__Delegate", this);
    // The sections below depend on different tables and records, and each is skipped on its own
    // when its data is missing.
    if (!currentBoss) return;
    if (const T_base_scene_monster* mon = SceneMonster(currentBoss->BOSS_ID)) {
        SpawnMonster(mon);
        // Replaces the fixed text that Init put in this label with the monster's name.
        clanpage::Text(boss_title,
                       common::GameTexts::Language("MonsterName", std::to_string(mon->SCENE_MONSTER_ID)));
    }
    // Stays 0 when the floor has no record, which leads to the "nobuffeffect" text below.
    int32_t passes = 0;
    if (const Com::Message::FloorInfoMsg* rec = FloorRecord(currentBoss->FLOOR)) {
        // A record can exist before anyone has cleared the floor; an id below 1 marks that case,
        // and a hint takes the place of the player's name.
        if (rec->playerid() < 1) {
            clanpage::Text(firstNull, Text("NoHeadTip"));
            clanpage::Show(firsthead, false);
            if (firsthead) firsthead->SetNullIcon();
        } else {
            clanpage::Show(firsthead, true);
            if (firsthead)
                firsthead->SetIcon(rec->playercustomheadshow() == 1, rec->playerid(), rec->carr(), rec->gender(), -1,
                                   -1);
            clanpage::Text(firstNull, rec->playername());
        }
        // The same count fills the "openplayer" text and scales the buff below.
        passes = rec->pastcount();
        clanpage::Text(OpenPlayerLab, common::StringFormat::Format(Text("openplayer"), passes));
    }
    const auto* instances = LoadConfigManager::InstanceContainer;
    const T_base_instance* inst = instances ? instances->dict.Get(std::to_string(currentBoss->COPY_ID)) : nullptr;
    const auto* buffs = LoadConfigManager::SkillBuffContainer;
    // The buff is reached in two steps: the floor's COPY_ID finds the instance, whose ADD_BUFF_ID
    // finds the buff. A gap at either step gives null and skips the whole buff section.
    const T_base_skill_buff* row = inst && buffs ? buffs->dict.Get(inst->ADD_BUFF_ID) : nullptr;
    if (row) {
        const std::string id = std::to_string(row->BUFF_ID);
        clanpage::Text(buff_name, common::GameTexts::Language("skillbuffname", id));
        clanpage::Text(buff_desc, common::GameTexts::Language("skillbuffdesc", id));
        std::string des;
        // With no clearance the effect is not parsed at all, so BuffRates cannot log an error for
        // it.
        if (passes < 1) {
            des = Text("nobuffeffect");
        } else {
            float x = 0, y = 0;
            BuffRates(row->EFFECT_VALUE, x, y);
            // Each clearance adds one hundredth of the rate: 3 passes at rate 50 give 3 * 50 *
            // 0.01 = 1.5. The "0.#" pattern keeps at most one decimal, so 2.0 is shown as "2".
            des = common::StringFormat::Format(Text("buffeffect"),
                                               common::NumberFormat::Format(float(passes) * x * 0.01f, "0.#"),
                                               common::NumberFormat::Format(float(passes) * y * 0.01f, "0.#"));
        }
        const RoleInfo* role = PlayerManager::characterInfo;
        // Added behind either text, so a player of sufficient level sees it even when there is no
        // buff yet.
        if (role && role->viplvl >= kVipBuffLevel) des += Text("vipBuffEffect");
        clanpage::Text(BuffGetDes, des);
        if (GUIManager* ui = GUIManager::Instance()) ui->LoadIconTexture(row->ICON, BuffIcon, false, "AllIcon_Atlas2");
    }
    const std::string& first = currentBoss->FIRST_REWARD;
    const std::string& release = currentBoss->RELEASE_REWARD;
    // Counts the ";" separated first-kill entries, so "a;b" gives 2. Empty text is set to 0
    // directly and never reaches StringSplit. The count decides below which cells get the mark.
    const size_t firstCount = first.empty() ? 0 : ExtensionMethods::StringSplit(first, ";").size();
    // The clearance records are shown only behind first-kill records; without first-kill
    // records the text is empty and the grid keeps what it showed.
    const std::string shown = !first.empty() && !release.empty() ? first + ";" + release : first;
    if (!firstawardParent) return;
    UtilityTools::AddRewardToGrid(BagItem ? BagItem->gameObject() : Ref<engine::GameObject>(), shown,
                                  firstawardParent, true, true, "", false);
    // The grid sits in the reward pop-up, hidden while a floor is chosen: the shown cells are
    // taken by their own state so the marks are there when the pop-up opens.
    std::vector<Ref<GuiBagItem>> cells;
    // Inactive children are left out, as they would shift the index that is compared with
    // firstCount. The cells are expected in the order of the shown text, first-kill entries in
    // front.
    for (engine::Transform* t : firstawardParent->transform()->children())
        if (t && t->gameObject()->activeSelf())
            if (Ref<GuiBagItem> cell = t->gameObject()->GetComponent<GuiBagItem>()) cells.push_back(cell);
    const std::string mark = common::GameTexts::Language("bagitem", "lableDes1");
    // Every cell is set, not just the marked ones, so a reused cell loses an old mark. With
    // firstCount 2 and five cells, cells 0 and 1 are marked and 2 to 4 are not.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->SetLable(i < firstCount, mark, kFirstKillLabelType);
}

void Clan_SingBoss::SpawnMonster(const T_base_scene_monster* mon) {
    CORV_HOTFIX_HOOK(void, "__Clan_SingBoss__SpawnMonster_T_base_scene_monster_Void__Delegate", this, mon);
    ClanBossModel::Spawn(modelParent, mon, LastMonID, _dragRotate, ClanBossModel::kPageScale, LoadedCallback());
}

void Clan_SingBoss::OnDragObject(Ref<engine::GameObject> go, engine::Vector2 delta) {
    CORV_HOTFIX_HOOK(void, "__Clan_SingBoss__OnDragObject_GameObject_Vector2_Void__Delegate", this, go, delta);
    // Uses the same modelParent and _dragRotate that SpawnMonster hands over, so the drag turns
    // the model spawned there.
    ClanBossModel::Turn(modelParent, _dragRotate, delta, ClanBossModel::RotationFind::Add);
}

void Clan_SingBoss::OnClickEnter() {
    CORV_HOTFIX_HOOK(void, "__Clan_SingBoss__OnClickEnter_Void__Delegate", this);
    clanpage::ClickSound();
    // Does nothing beyond the click sound when no floor is selected, an earlier request is still
    // in its waiting time, or the temple map's resources are absent.
    if (!currentBoss || enterWait.Waiting() || !SectionUpdateManager::isContainsMapRes(kTempleMap)) return;
    CServicesInstance::SendEnterInstance(currentBoss->COPY_ID, 0);
    // Started only after a request has gone out, so a refused click does not make the player wait.
    enterWait.Start(btn_enter ? btn_enter->gameObject() : engine::Ref<engine::GameObject>());
}

void Clan_SingBoss::OnClickHead() {
    CORV_HOTFIX_HOOK(void, "__Clan_SingBoss__OnClickHead_Void__Delegate", this);
    // The record is looked up at click time, not kept from the last drawing, so it reflects the
    // data held now.
    const Com::Message::FloorInfoMsg* rec = currentBoss ? FloorRecord(currentBoss->FLOOR) : nullptr;
    // A floor without a record and a record without a player end in the same hint.
    if (rec && rec->playerid() != 0) CServicesPlayer::SendSelectBasePlayer(rec->playerid(), 103);
    else clanpage::Tip(Text("NoHeadTip"));
    clanpage::ClickSound();
}

void Clan_SingBoss::OnClose() {
    CORV_HOTFIX_HOOK(void, "__Clan_SingBoss__OnClose_Void__Delegate", this);
    // The page is hidden, not destroyed: its rows and selection survive, and OnEnable asks for the
    // records again when it is reopened.
    gameObject()->SetActive(false);
    if (TogActive) TogActive->SetCommonShow(true);
    clanpage::ClickSound();
}

void Clan_SingBoss::OnClickOpenAward() {
    CORV_HOTFIX_HOOK(void, "__Clan_SingBoss__OnClickOpenAward_Void__Delegate", this);
    // Just shows the panel: UpdateBossData filled and marked the cells when the floor was
    // selected.
    clanpage::Show(award, true);
    clanpage::ClickSound();
}

void Clan_SingBoss::OnClickCloseAward() {
    CORV_HOTFIX_HOOK(void, "__Clan_SingBoss__OnClickCloseAward_Void__Delegate", this);
    clanpage::Show(award, false);
    clanpage::ClickSound();
}

void Clan_SingBoss::OnClickOpenBuff() {
    CORV_HOTFIX_HOOK(void, "__Clan_SingBoss__OnClickOpenBuff_Void__Delegate", this);
    // The buff name, description and effect were also written at selection time, so nothing is
    // computed here.
    clanpage::Show(buff, true);
    clanpage::ClickSound();
}

void Clan_SingBoss::OnClickCloseBuff() {
    CORV_HOTFIX_HOOK(void, "__Clan_SingBoss__OnClickCloseBuff_Void__Delegate", this);
    clanpage::Show(buff, false);
    clanpage::ClickSound();
}

void Clan_SingBoss::OnClickOpenTips() {
    CORV_HOTFIX_HOOK(void, "__Clan_SingBoss__OnClickOpenTips_Void__Delegate", this);
    // Unlike the reward and buff panels, this one is not closed by choosing another floor; it
    // stays until OnClickCloseTips.
    clanpage::Show(tips, true);
    clanpage::ClickSound();
}

void Clan_SingBoss::OnClickCloseTips() {
    CORV_HOTFIX_HOOK(void, "__Clan_SingBoss__OnClickCloseTips_Void__Delegate", this);
    clanpage::Show(tips, false);
    clanpage::ClickSound();
}
