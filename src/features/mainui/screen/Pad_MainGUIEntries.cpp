// The main screen's feature entries: whether each shows (its row's level, task, day and guide
// rules and the entries with rules of their own), the one-time tip over a newly opened entry,
// the preview of the next feature, the treasure gate, the login-gift line, the pet entry's
// sprite and the become-stronger button; the entries' names, icons and opening effects, the
// level-or-task check of newly opened entries and the mount button.
#include <cmath>
#include <string>
#include <vector>

#include "common/ExtensionMethods.h"
#include "common/NumberFormat.h"
#include "features/social/SocialData.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_login_reward.h"
#include "config/tables/T_base_menu_advance.h"
#include "config/tables/T_base_menu_authority.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/activity/Pad_DailyChargeData.h"
#include "session/CharInfo.h"
#include "features/lottery/Pad_TreasureData.h"
#include "features/trial/Pad_WarLetterData.h"
#include "features/tutorial/Pad_Tutorial.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/pet/PetData.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/Pad_TransferData.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "features/welfare/Pad_LoginGiftData.h"
#include "features/artifact/Pad_ShenQiData.h"
#include "features/newserver/Pad_NewServerData.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIManager.h"
#include "ui/PadDataManager.h"
#include "features/haoli/Pad_HaoliData.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"
#include "ui/PadHost.h"
#include "ui/UIUtility.h"
#include "engine/object/Objects.h"
#include "features/stronger/Pad_StrongerData.h"
#include "features/role/PlayerFunData.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIEventListener.h"
#include "features/mainui/UIToolOpenFunction.h"
#include "world/player/PlayController.h"
#include "features/mainui/screen/Pad_MainGUIShared.h"
#include "features/login/HeadControl.h"
#include "world/combat/pad/PlayerSkillUseController.h"

using namespace mainscreen;

namespace {
// These are menu row ids, which count from 1. The icon of a row sits in slot id - 1, so row 8 has
// slot 7.
constexpr int kFirstCharge = 8, kNewServer = 35, kZeroBuy = 53, kDailyCharge = 54, kLotteryNormal = 56;
// A slot in APPIcon, not a row id: slot 32 belongs to row 33.
constexpr size_t kTreasureSlot = 32;
constexpr int kTreasureLevel = 24;

std::string T(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// The table is keyed by the id written as text. The result is null when the table is not loaded or
// has no such row, so callers test it.
const T_base_menu_authority* MenuRow(int id) {
    const auto* t = LoadConfigManager::MenuAuthorityContainer;
    return t ? t->dict.Get(std::to_string(id)) : nullptr;
}

// The current mission: the role's, else the mission data's next main task.
int CurrentMission() {
    // A role without a mission and no role at all both fall through to the mission data.
    const RoleInfo* role = PlayerManager::characterInfo;
    if (role && role->cur_mission_id != 0) return role->cur_mission_id;
    return MissionData::Instance().GameTaskID;
}

// Empty pieces are kept, so the number of pieces is one more than the number of separators: "3,7"
// gives two, "3," gives "3" and "", and an empty string gives one empty piece. Callers rely on
// this when they test for exactly two.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t at; (at = s.find(sep, start)) != std::string::npos; start = at + 1) out.push_back(s.substr(start, at - start));
    out.push_back(s.substr(start));
    return out;
}

// A row's mission id; anything but a decimal number reads 0 (logged), which locks nothing.
int TaskOf(const std::string& text) {
    // The parse only decides whether to log; the value returned comes from ToInt.
    if (!common::NumberFormat::ParseInt32(text))
        engine::LogError("T_base_menu_authority: TASK_ID \"" + text + "\" is no number; read as 0");
    return ExtensionMethods::ToInt(text);
}

// The rule counts only when the text has exactly two pieces. "12,5" needs a progress of 12 or
// more, and its second number is not read here; an empty text, "12" or "1,2,3" sets no condition
// and passes.
bool GuideOk(const std::string& guide, int progress) {
    const std::vector<std::string> parts = Split(guide, ',');
    return parts.size() != 2 || progress >= ExtensionMethods::ToInt(parts[0]);
}

// The rules of a row; `guideOf` the row whose guide rule applies.
bool RowShown(const T_base_menu_authority& row, const T_base_menu_authority& guideOf, int guideProgress) {
    const RoleInfo* role = PlayerManager::characterInfo;
    // A missing role counts as level 0. The level is widened to a signed 64-bit value so that a
    // negative SHOW_LEVEL compares as reached; in an unsigned comparison it would turn into a huge
    // number.
    const int64_t level = role ? int64_t(role->level) : 0;
    // Both levels must be reached, and being above either one is fine.
    const bool levelOk = level >= int64_t(row.SHOW_LEVEL) && (role ? role->ZzLevel : 0) >= row.ZZ_LEVEL;
    bool locked = false;
    if (!row.TASK_ID.empty()) {
        const int t = TaskOf(row.TASK_ID);
        const int m = CurrentMission();
        // With TASK_ID "100", mission 99 is locked and 101 is open. Mission 100 itself is open
        // only when OPEN_WAY is 1; otherwise the entry waits until the mission has moved past it.
        locked = m < t || (m == t && row.OPEN_WAY != 1);
    }
    // An OPEN_DAY of 0 means no day rule; 3 holds from the moment OpenDayCount returns 3.
    const bool dayOk = row.OPEN_DAY == 0 || Pad_MainGUI::OpenDayCount() >= row.OPEN_DAY;
    const bool open = levelOk && !locked && dayOk && GuideOk(guideOf.GUIDE_ID, guideProgress);
    // IS_APPEAR decides whether the rules matter at all: 0 shows the entry whatever they say, 2
    // shows it when all of them hold, and any other value hides it.
    if (row.IS_APPEAR == 0) return true;
    if (row.IS_APPEAR == 2) return open;
    return false;
}

// Entry 56 shows from the start of day F to the end of day G counted from the role's creation day.
bool LotteryWindowOpen() {
    const RoleInfo* role = PlayerManager::characterInfo;
    // AccountRoleOf is a callback that may be unset. Without it, without a role or without account
    // data the creation day is unknown, and the entry is then left open instead of hidden.
    const CharInfo* info = role && Pad_MainGUI::AccountRoleOf ? Pad_MainGUI::AccountRoleOf(int(role->cid)) : nullptr;
    if (!info || info->cid == 0) return true;
    const auto* ext = LoadConfigManager::CommonConstantExtContainer;
    const T_base_common_constant_ext* row = ext ? ext->Dic.Get(111) : nullptr;
    // A missing constant row closes the window, while a row whose value is not two numbers
    // separated by a comma leaves it open.
    if (!row) {
        engine::LogError("CommonConstantExt表不包含111");
        return false;
    }
    const std::vector<std::string> parts = Split(row->VALUE, ',');
    if (parts.size() != 2) return true;
    const int f = ExtensionMethods::ToInt(parts[0]), g = ExtensionMethods::ToInt(parts[1]);
    const common::DateTime created = TimerManager::StampToDateTime(int32_t(info->crtm));
    const common::DateTime now = TimerManager::StampToDateTime(TimerManager::Main().GetServerSeconds());
    // The time of day is dropped, so the window is counted from midnight of the creation day,
    // which is itself day 1.
    const common::DateTime day = created.Date();
    // With "2,5" and a role created on the 10th, the window opens at 00:00 on the 11th and lasts
    // through the 14th; the upper bound is 00:00 on the 15th, that instant included.
    return day.AddDays(f - 1) <= now && now <= day.AddDays(g);
}

}  // namespace

int Pad_MainGUI::OpenDayCount() {
    CORV_HOTFIX_HOOK(int, "__Pad_MainGUI__OpenDayCount_Int32__Delegate", nullptr);
    const TimerManager& tm = TimerManager::Main();
    // Days are 24-hour spans from the server's opening, not calendar days, and a started span
    // counts in full: one hour after opening gives 1, 24 hours still gives 1, and 25 hours gives
    // 2.
    return int(std::ceil(float(tm.GetServerMilliseconds() - tm.ServerOpenTime) / 86400000.0f));
}

bool Pad_MainGUI::CheckAppShow(int id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_MainGUI__CheckAppShow_Int32_Boolean__Delegate", this, id);
    const T_base_menu_authority* row = MenuRow(id);
    if (!row) return false;
    // The row's own rules come first. The cases below can only take an entry away, so none of them
    // shows an entry that its row hides.
    bool shown = RowShown(*row, *row, Pad_Tutorial::GetGuildID());
    switch (id) {
        case kFirstCharge: {
            const RoleInfo* role = PlayerManager::characterInfo;
            // The entry goes once the role has received the charge reward. A missing role does not
            // hide it here; that is left to the row's rules.
            return shown && !(role && role->HaveReceiveChargeReward());
        }
        case kNewServer: {
            Pad_NewServerData& data = Pad_NewServerData::Instance();
            // CheckAppShow of the data object is run before ShowApp is read, so the answer rests
            // on its latest evaluation.
            data.CheckAppShow();
            return shown && data.ShowApp == 1;
        }
        case kZeroBuy: {
            const T_base_menu_authority* newServer = MenuRow(kNewServer);
            // Entry 53 also needs row 35 to pass its level, task, day and IS_APPEAR rules. The
            // guide rule applied to row 35 is that of row 53, since the second argument names the
            // row whose GUIDE_ID is read.
            const bool s35 = newServer && RowShown(*newServer, *row, Pad_Tutorial::GetGuildID());
            Pad_NewServerData& data = Pad_NewServerData::Instance();
            data.CheckAppShow();
            data.CheckZeroBuyShow();
            return shown && s35 && data.ShowApp == 1 && data.ShowZeroBuy == 1;
        }
        // An end time of 0 still shows the entry; only a negative one hides it.
        case kDailyCharge: return shown && Pad_DailyChargeData::Instance().GetEndTime() >= 0;
        case kLotteryNormal: return shown && LotteryWindowOpen();
        default: return shown;
    }
}

// Walks the rows in table order and shows the tip for the first that matches. There is a single
// tip object, so the search stops there and later matches are passed over.
void Pad_MainGUI::CheckAppTip() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckAppTip_Void__Delegate", this);
    const auto* table = LoadConfigManager::MenuAuthorityContainer;
    if (!table) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    const int64_t level = role ? int64_t(role->level) : 0;
    const int mission = CurrentMission();
    for (const T_base_menu_authority& row : table->list) {
        // TYPE is searched for digits, so one row can have several triggers: "13" fires when the
        // entry is about to appear or when its task is current. An empty TYPE never brings a tip.
        if (row.TYPE.empty()) continue;
        const int id = row.MENU_AUTHORITY_ID;
        // This trigger needs the icon to be still inactive, so the check has to run before the
        // icon is switched on. The size test guards the access to slot id - 1.
        const bool appears = row.TYPE.find('1') != std::string::npos && CheckAppShow(id) && id > 0 &&
                             int(APPIcon.size()) >= id && APPIcon[id - 1] && !APPIcon[id - 1]->activeSelf();
        // The level must be equal, not just reached: a TYPE_LEVEL of 20 matches at level 20 and no
        // longer at 21. Negative values never match.
        const bool byLevel = row.TYPE.find('2') != std::string::npos && row.TYPE_LEVEL >= 0 && level == row.TYPE_LEVEL;
        const bool byTask = row.TYPE.find('3') != std::string::npos && mission == row.TYPE_TASKID;
        if (appears || byLevel || byTask) {
            ShowAppTip(&row);
            return;
        }
    }
}

void Pad_MainGUI::ShowAppTip(const T_base_menu_authority* data) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowAppTip_T_base_menu_authority_Void__Delegate", this, data);
    if (!data || !AppTip) return;
    const int slot = data->MENU_AUTHORITY_ID - 1;
    // A row without an icon on this screen gets no tip, as there is nothing to hang it on.
    if (slot < 0 || slot >= int(APPIcon.size()) || !APPIcon[slot]) return;
    // The one tip object moves from icon to icon. The false keeps its local values instead of its
    // world position, and the offset set next is then measured from the icon. AppTipClickEvent
    // relies on this parent to know which entry carries the tip.
    AppTip->transform()->SetParent(APPIcon[slot]->transform(), false);
    AppTip->transform()->SetLocalPosition({-35, -90, 0});
    // Text rows and picture rows use different widgets, so all of them are emptied first. Without
    // this, the last tip's text could stand over a new picture, or the old picture could stay
    // until the new one has loaded.
    if (AppTipTex) AppTipTex->SetMainTexture(nullptr);
    if (AppTipSmallLab) AppTipSmallLab->SetText("");
    if (AppTipBigLab) AppTipBigLab->SetText("");
    AppTip->SetActive(true);
    UtilityTools::MoveOutOrBack(AppTip, true);
    const std::string id = std::to_string(data->MENU_AUTHORITY_ID);
    // A row without UINAME shows two texts looked up by its id; a row with one shows the texture
    // of that name instead.
    if (data->UINAME.empty()) {
        if (AppTipSmallLab) {
            AppTipSmallLab->SetText(T("AppTipSmall", id));
            // The label takes its natural size here, before the background is sized from its width
            // and height.
            AppTipSmallLab->MakePixelPerfect();
        }
        if (AppTipBigLab) AppTipBigLab->SetText(T("AppTipBig", id));
        if (AppTipBg && AppTipSmallLab) {
            // The background is the label plus a margin: a label of 120 by 30 gets one of 185 by
            // 70.
            AppTipBg->SetWidth(AppTipSmallLab->width() + 65);
            AppTipBg->SetHeight(AppTipSmallLab->height() + 40);
        }
    } else if (AppTipTex) {
        // The callback holds these two references and not this, so it does not reach into the
        // screen when the load completes. It tests both before use.
        engine::Ref<UITexture> tex = AppTipTex;
        engine::Ref<UISprite> bg = AppTipBg;
        DynamicUIManager::LoadTexture(
            data->UINAME, tex,
            [tex, bg] {
                // The texture's size is known only after loading, so the background is fitted
                // here: a picture of 100 by 40 gets 165 by 90.
                if (tex && bg) {
                    bg->SetWidth(tex->width() + 65);
                    bg->SetHeight(tex->height() + 50);
                }
            },
            true, nullptr);
    }
    const auto* constants = LoadConfigManager::CommonConstantContainer;
    const T_base_common_constant* close = constants ? constants->dict.Get("1825") : nullptr;
    // Without the constant row the time is 0, the same value that CloseAppTip leaves behind.
    _closeAppTipTime = close ? float(close->VALUE) : 0;
}

void Pad_MainGUI::AppTipClickEvent(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__AppTipClickEvent_GameObject_Void__Delegate", this, go);
    // ShowAppTip makes the tip a child of its entry's icon, so finding it below the tapped object
    // means that this entry carries it. A tap on another entry leaves the tip open.
    if (go && go->transform()->FindDeep("AppTip")) CloseAppTip();
}

void Pad_MainGUI::CloseAppTip() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CloseAppTip_Void__Delegate", this);
    if (AppTip) UtilityTools::MoveOutOrBack(AppTip, false);
    // The time is cleared even when there is no tip object, so no old closing time is carried
    // over.
    _closeAppTipTime = 0;
}

void Pad_MainGUI::CheckPreview() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckPreview_Void__Delegate", this);
    // The icon is sent out first and brought back only if a row below qualifies, so an entry that
    // has just opened does not keep its preview.
    if (previewIcon) UtilityTools::MoveOutOrBack(previewIcon, false);
    const auto* table = LoadConfigManager::MenuAdvanceContainer;
    if (!table) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    const int64_t level = role ? int64_t(role->level) : 0;
    const int mission = CurrentMission();
    for (const T_base_menu_advance& row : table->list) {
        bool locked = false;
        if (!row.TASK_ID.empty()) {
            // Here reaching the mission is enough. RowShown is stricter and keeps an entry locked
            // during that mission unless OPEN_WAY is 1.
            locked = mission < TaskOf(row.TASK_ID);
        }
        const bool dayOk = row.OPEN_DAY == 0 || OpenDayCount() >= row.OPEN_DAY;
        const bool open = !locked && level >= row.SHOW_LEVEL && dayOk && GuideOk(row.GUIDE_ID, Pad_Tutorial::GetGuildID());
        // A row is previewed from its ADVANCE_LEVEL until it opens. With ADVANCE_LEVEL 20,
        // SHOW_LEVEL 30 and no other rule, that is levels 20 to 29; if a task or day rule still
        // fails at 30, the preview stays. An ADVANCE_LEVEL of 0 means no preview.
        if (open || level < row.ADVANCE_LEVEL || row.ADVANCE_LEVEL == 0) continue;
        // This points into the loaded table and is no copy, so it is valid only as long as that
        // table is.
        currPreview = &row;
        if (previewIcon) {
            UtilityTools::MoveOutOrBack(previewIcon, true);
            if (engine::Ref<UISprite> s = previewIcon->GetComponentInChildren<UISprite>(true)) s->SetSpriteName(row.ICON);
        }
        const std::string id = std::to_string(row.MENU_ADVANCE_ID);
        if (previewTitle) previewTitle->SetText(T("menu_advance", "name_" + id));
        if (previewDes) previewDes->SetText(T("menu_advance", "des_" + id));
        return;
    }
}

// The treasure entry stays only while its activity runs (this never turns it on).
void Pad_MainGUI::CheckTeasure() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckTeasure_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    Pad_TreasureData* treasure = Pad_TreasureData::Get();
    const bool allowed = role && int64_t(role->level) >= kTreasureLevel && treasure && treasure->CheckCanOpen();
    // The current state is part of the condition, so the icon can only be switched off.
    // CheckLevelOrMission must therefore set the icon from its row before it calls this.
    if (kTreasureSlot < APPIcon.size() && APPIcon[kTreasureSlot])
        APPIcon[kTreasureSlot]->SetActive(APPIcon[kTreasureSlot]->activeSelf() && allowed);
    // The grids are laid out after the change, so that a hidden icon leaves no gap.
    for (const auto& g : AppGrids)
        if (g) g->Reposition();
}

// A point that downloaded scripts replace; nothing of its own.
void Pad_MainGUI::CheckExtralShow() { CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckExtralShow_Void__Delegate", this); }

void Pad_MainGUI::reinitTipTimer(int timer) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__reinitTipTimer_Int32_Void__Delegate", this, timer);
    const RoleInfo* role = PlayerManager::characterInfo;
    // The key starts with the role's cid, so characters on the same device keep separate values:
    // cid 1001 writes "1001_320". Without a role nothing is saved.
    if (role) engine::Settings::SetInt(std::to_string(role->cid) + "_320", timer);
}

void Pad_MainGUI::ShowAdvanceTips(int id, const T_base_login_reward* row) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowAdvanceTips_Int32_T_base_login_reward_Void__Delegate", this, id, row);
    // The row is remembered even when it is null; in that case the widgets below keep what they
    // last showed.
    advanceTipRow = row;
    if (!row) return;
    if (loginIcon) {
        loginIcon->SetSpriteName(row->ICON);
        loginIcon->MakePixelPerfect();
        // The button has its own normal sprite and puts it back when its state changes, so it must
        // be given the new name as well, or the old icon would return after a press.
        if (engine::Ref<UIButton> b = loginIcon->GetComponent<UIButton>()) b->SetNormalSprite(row->ICON);
    }
    const std::string reward = std::to_string(row->REWARD_ID);
    if (loginLabel) loginLabel->SetText(T("login_gift", "name_" + reward));
    // Whether this very row can be taken now, not whether some other row can.
    const Pad_LoginGiftData* gift = PadDataManager::Get<Pad_LoginGiftData>("_logingiftData");
    const bool canTake = gift && gift->CheckSingleRed(*row);
    std::string line = canTake ? T("login_gift", "receive") : T("login_gift", "receivetips_" + reward);
    // The artifact's reward reads the artifact's level gate and forging state.
    Pad_ShenQiData* artifact = Pad_ShenQiData::Current();
    // From here the line may be replaced, but only if the row shown is the artifact's own reward.
    // When none of the cases below holds, the line chosen above stays.
    if (artifact && artifact->ShenQi && artifact->ShenQi->REWARD_ID == row->REWARD_ID) {
        const T_base_general* gate = LoadConfigManager::GetGeneralConfig("actiface_level");
        // A missing config row gives a gate of 0, which holds nobody back.
        const int32_t level = gate ? ExtensionMethods::ToInt(gate->VALUE) : 0;
        const RoleInfo* role = PlayerManager::characterInfo;
        const ShenQiInfo& state = artifact->GetShenQiData();
        // The order matters: below the level gate the player reads the level text even if
        // perfectNum has already reached 100. The other two cases need a shenQiID of 0 or less,
        // and 100 in perfectNum wins over a JC_residue that has run out.
        if (role && int64_t(role->level) < level && level >= 0)
            line = T("login_gift", "shenQiReceive");
        else if (state.shenQiID <= 0 && state.JFInfo.perfectNum >= 100)
            line = T("login_gift", "receive");
        else if (state.shenQiID <= 0 && state.JFInfo.JC_residue <= 0)
            line = T("login_gift", "receivetips_15");
    }
    if (loginGiftDes) loginGiftDes->SetText(line);
}

std::string Pad_MainGUI::GetPetName() const {
    CORV_HOTFIX_HOOK(std::string, "__Pad_MainGUI__GetPetName_String__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    const PetData* data = PetData::Get();
    const PlayerPetPtr pet = role && data ? data->GetPetInfoById(role->PetUseId) : nullptr;
    // With no role, no pet data or no pet in use, the name is empty, and the caller has to allow
    // for that.
    if (!pet) return std::string();
    // The entry's sprite is named by the base id even when that id is 0 or less.
    return pet->PetBaseId < 1 ? "pet_" + std::to_string(pet->PetBaseId) : PetInfo::GetPetIcon(pet->PetBaseId);
}

// ---------------------------------------------------------------- red dots

void Pad_MainGUI::SetStrongIcon() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetStrongIcon_Void__Delegate", this);
    if (!StrongIcon) return;
    const T_base_general* row = LoadConfigManager::GetGeneralConfig("turnstrong");
    // A missing row gives a gate of 0, so every level passes and only the red-dot check below
    // decides.
    const int gate = row ? ExtensionMethods::ToInt(row->VALUE) : 0;
    const RoleInfo* role = PlayerManager::characterInfo;
    const int64_t level = role ? int64_t(role->level) : 0;
    // With a gate of 30 the icon is hidden at level 29, and from 30 on it follows StrongRed. A
    // negative gate blocks nobody.
    if (gate >= 0 && level < gate) {
        StrongIcon->SetActive(false);
        return;
    }
    StrongIcon->SetActive(Pad_RoleInfoData::Instance().StrongRed.CheckCanShow());
}

void Pad_MainGUI::CheckSocialRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckSocialRedPoint_Void__Delegate", this);
    // Evaluated only: the friend entry's dot follows the social notice message.
    if (SocialData* social = PadDataManager::Get<SocialData>("_socialData")) (void)social->CheckFriendRed();
}

bool Pad_MainGUI::FriendRed(int state) {
    CORV_HOTFIX_HOOK(bool, "__Pad_MainGUI__FriendRed_Int32_Boolean__Delegate", nullptr, state);
    // Any value other than 0 counts as red, negative ones included.
    return state != 0;
}

void Pad_MainGUI::ShowOfflineReward(bool isshow) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowOfflineReward_Boolean_Void__Delegate", this, isshow);
    if (OfflineReward) OfflineReward->SetActive(isshow);
    // The offline-reward button shares this grid with the become-stronger button, so the grid is
    // laid out again after the button changes.
    if (SkillTipGrid) SkillTipGrid->Reposition();
}

bool mainscreen::FirstChargeOpenNow() {
    const Pad_HaoliData* haoli = PadDataManager::Get<Pad_HaoliData>("HaoliData");
    // Before the data object exists the offer counts as closed.
    return haoli && haoli->CheckFirstChargeOpen();
}

void Pad_MainGUI::SetAppName() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetAppName_Void__Delegate", this);
    // Evaluated once before the loop and kept in the member, because the gift entry's name below
    // depends on it.
    firstChargeOpen = mainscreen::FirstChargeOpenNow();
    for (size_t k = 0; k < APPIcon.size(); ++k) {
        if (!APPIcon[k]) continue;
        // The true includes inactive children, so entries that are still hidden get their names
        // too.
        engine::Ref<UILabel> label = APPIcon[k]->GetComponentInChildren<UILabel>(true);
        if (!label) continue;
        // Name keys count from 1, so slot 0 reads "appname_1". The gift slot is the exception: it
        // reads key 8 while the offer is open and key 29 otherwise.
        int key = int(k) + 1;
        // The first-charge offer's name while it is open.
        if (k == size_t(AppType::Gift)) key = firstChargeOpen ? 8 : 29;
        label->SetText(common::GameTexts::Language("maingui", "appname_" + std::to_string(key)));
    }
}

void Pad_MainGUI::SetAppIcon() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetAppIcon_Void__Delegate", this);
    const auto* table = MenuTable();
    if (!table) return;
    // By id: a repeated id is its last row, once.
    for (const auto& [id, entry] : table->dict) {
        if (!entry) continue;
        const T_base_menu_authority& row = *entry;
        // AppIcons holds the sprites and APPIcon the entry objects. Both are indexed by id - 1,
        // and a row without a sprite is skipped.
        const int slot = row.MENU_AUTHORITY_ID - 1;
        if (slot < 0 || slot >= int(AppIcons.size()) || !AppIcons[slot]) continue;
        if (!row.SHOW_EFFECT.empty()) DownLoadEffect(row.SHOW_EFFECT, AppIcons[slot]->gameObject()->transform(), 60, 60, 60);
        AppIcons[slot]->SetSpriteName(row.ICON);
        // The size is taken from the sprite now set, so this has to follow SetSpriteName.
        AppIcons[slot]->MakePixelPerfect();
        // The shape-shift button's entry tells the skill pad the level it shows from.
        if (playerskillusec && playerskillusec->ShapeChangeBtn &&
            AppIcons[slot]->gameObject() == playerskillusec->ShapeChangeBtn)
            playerskillusec->SetShapLevel(row.SHOW_LEVEL);
    }
}

void Pad_MainGUI::SetSmallFunctionName() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetSmallFunctionName_Void__Delegate", this);
    for (size_t i = 0; i < SmallFunctionButtonName.size(); ++i) {
        if (!SmallFunctionButtonName[i]) continue;
        // These keys count from 0, unlike the entries' names: button 0 reads "buttonname_0".
        if (engine::Ref<UILabel> l = SmallFunctionButtonName[i]->GetComponent<UILabel>())
            l->SetText(common::GameTexts::Language("smallfunction", "buttonname_" + std::to_string(i)));
    }
}

void Pad_MainGUI::DownLoadEffect(const std::string& effectName, engine::Ref<engine::Transform> parent, float sx, float sy,
                                 float sz) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__DownLoadEffect_String_Transform_Single_Single_Single_Void__Delegate", this,
                     effectName, parent, sx, sy, sz);
    // An effect needs a transform to hang on; without one the request is dropped.
    if (!parent) return;
    UIUtility::DownLoadEffect(effectName, parent, {sx, sy, sz});
}

// Re-evaluates every entry when the level or the mission may have changed. The table's rules set
// the icons first, then the later checks correct single entries, and the head menu copies the
// result last; moving a later check before the loop would let the loop overwrite it. The argument
// is not used, and the hook is handed false.
void Pad_MainGUI::CheckLevelOrMission(bool /*isright*/) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckLevelOrMission_Boolean_Void__Delegate", this, false);
    CheckPreview();
    const auto* table = MenuTable();
    if (table) {
        for (const auto& [key, row] : table->dict) {
            const int id = ToInt(key);
            const int slot = id - 1;
            // Row 40 is left out, so this loop never changes its icon. Rows whose id has no slot
            // or no icon are skipped as well.
            if (slot < 0 || slot >= int(APPIcon.size()) || id == 40 || !APPIcon[slot]) continue;
            const bool show = CheckAppShow(id);
            // The open tip announces an entry about to appear.
            if (show && !APPIcon[slot]->activeSelf()) CheckAppTip();
            // Switched on only after CheckAppTip has run, since its first trigger looks for an
            // icon that is still inactive.
            APPIcon[slot]->SetActive(show);
            if (id == 25) {
                const RoleInfo* role = PlayerManager::characterInfo;
                // The pet sprite is asked for only while the entry shows and a pet is in use, that
                // is with a PetUseId above 0.
                SetPetIcon(show && role && role->PetUseId > 0);
            }
        }
    }
    // The loop may have switched this icon on by its row. It is forced off here, and
    // SetStrongerShow governs the separate WanaBeStrong button.
    if (APPIcon.size() > size_t(AppType::Stronger) && APPIcon[size_t(AppType::Stronger)])
        APPIcon[size_t(AppType::Stronger)]->SetActive(false);
    for (const auto& g : AppGrids)
        if (g) g->Reposition();
    // The login-gift entry goes once every reward is claimed.
    if (const Pad_LoginGiftData* gift = PadDataManager::Get<Pad_LoginGiftData>("_logingiftData"); gift && loginIcon) {
        // Once everything is claimed the icon goes and neither text nor effect is refreshed.
        // Otherwise it is switched on again first, then filled from the next reward row, and the
        // effect follows whether there is a reward at present.
        if (gift->IsReceiveAllRewards()) {
            loginIcon->gameObject()->SetActive(false);
        } else {
            if (!loginIcon->gameObject()->activeSelf()) loginIcon->gameObject()->SetActive(true);
            LoginGiftAdvance();
            ShowLoginGiftEffect(gift->CheckCurrentIsReward());
        }
    }
    // The war-letter, divine and treasure checks only switch off what the loop switched on, while
    // CheckTransfer sets its icon outright. All of them need the loop's result to be in place.
    CheckWarLetter();
    CheckDivine();
    CheckTeasure();
    CheckTransfer();
    SetStrongerShow();
    CheckExtralShow();
    // Last, because it copies the final state of the icons.
    SyncHeadMenuApps();
}

void Pad_MainGUI::SyncHeadMenuApps() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SyncHeadMenuApps_Void__Delegate", this);
    if (!HeadMenuApps) return;
    // An entry follows its feature's icon, which every opening rule and filter above has set.
    static constexpr std::string_view kPrefix = "HeadApp";
    for (engine::Transform* t : HeadMenuApps->transform()->children()) {
        if (!t) continue;
        const std::string& name = t->gameObject()->name();
        if (name.rfind(kPrefix, 0) != 0) continue;
        // The number between the prefix and the underscore is an APPIcon slot, not a row id:
        // "HeadApp7_x" gives 7. Without an underscore the length passed is huge, and substr then
        // takes the rest of the name, so "HeadApp12" gives 12.
        const int slot = ToInt(name.substr(kPrefix.size(), name.find('_') - kPrefix.size()));
        // A slot that is out of range or has no icon hides the menu entry.
        const bool shown = slot >= 0 && slot < int(APPIcon.size()) && APPIcon[slot] && APPIcon[slot]->activeSelf();
        t->gameObject()->SetActive(shown);
    }
    HeadMenuApps->Reposition();
}

// Finds the first row that opens exactly now and plays its opening effect. The action is either
// handed to that effect or run directly, also when no row matches, so a caller may put its next
// step there.
void Pad_MainGUI::CheckFunctionOpen(std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckFunctionOpen_Action_Void__Delegate", this, action);
    const auto* table = MenuTable();
    const RoleInfo* role = PlayerManager::characterInfo;
    if (table && role) {
        // The level is unsigned, the column signed: a negative SHOW_LEVEL is never equal and always reached.
        const int64_t level = int64_t(role->level);
        for (const T_base_menu_authority& row : table->list) {
            // Rows with any other IS_SHOW open without an announcement.
            if (row.IS_SHOW != 1) continue;
            // A row matches by level at the exact moment both levels equal its own, or by task
            // while its mission is current and both levels are reached. With SHOW_LEVEL 30,
            // ZZ_LEVEL 0 and TASK_ID "500" that is level 30 with ZzLevel 0, or mission 500 at
            // level 30 or above.
            const bool byLevel = row.SHOW_LEVEL >= 0 && level == int64_t(row.SHOW_LEVEL) && role->ZzLevel == row.ZZ_LEVEL;
            const bool byTask = !row.TASK_ID.empty() && role->cur_mission_id == ToInt(row.TASK_ID) &&
                                level >= int64_t(row.SHOW_LEVEL) && role->ZzLevel >= row.ZZ_LEVEL;
            if (!byLevel && !byTask) continue;
            engine::Ref<engine::Transform> target;
            // With FLY_POS "1" the effect aims at the player's head, otherwise at the entry's
            // icon.
            if (row.FLY_POS != "1") {
                if (row.MENU_AUTHORITY_ID < 1) {
                    engine::LogErrorF("CheckFunctionOpen: menu row {} names no entry slot", row.MENU_AUTHORITY_ID);
                    continue;
                }
                // A row beyond the icon list is passed over and the search goes on. A slot that
                // exists but is empty still counts as the match, with no target.
                if (int(APPIcon.size()) < row.MENU_AUTHORITY_ID) continue;
                if (APPIcon[row.MENU_AUTHORITY_ID - 1]) target = APPIcon[row.MENU_AUTHORITY_ID - 1]->transform();
            } else if (PlayerHead) {
                target = PlayerHead->gameObject()->transform();
            }
            openingRow = row.MENU_AUTHORITY_ID;
            // The opening tip flies to target and then runs the action.
            openingTarget = target;
            UIToolTipManager* tips = UIToolTipManager::Instance();
            // The cast gives null if the tip object is missing or of another type. The action is
            // moved only in this branch, so it is still whole for the direct call below.
            if (auto* open = tips ? dynamic_cast<UIToolOpenFunction*>(tips->ToolOpenFunction.get()) : nullptr)
                open->PlayEffect(row, target, std::move(action));
            else if (action)
                action();
            // One opening is announced per call; further rows that match are left out.
            return;
        }
    }
    // No row opened, so the id of an earlier opening is cleared before the action runs.
    openingRow = 0;
    if (action) action();
}

void Pad_MainGUI::CheckWarLetter() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckWarLetter_Void__Delegate", this);
    const size_t slot = size_t(AppType::WarLetter);
    // Only an icon that is already on is tested, so this can hide the entry but never show it.
    // Missing war-letter data hides it.
    if (slot < APPIcon.size() && APPIcon[slot] && APPIcon[slot]->activeSelf())
        APPIcon[slot]->SetActive(Pad_WarLetterData::Get() && Pad_WarLetterData::Get()->CanOpen());
    if (!AppGrids.empty() && AppGrids[0]) AppGrids[0]->Reposition();
}

void Pad_MainGUI::CheckDivine() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckDivine_Void__Delegate", this);
    const size_t slot = size_t(AppType::Divine);
    if (slot >= APPIcon.size() || !APPIcon[slot]) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    // The icon's own state is part of the condition. Once hidden here, the entry stays hidden
    // until CheckLevelOrMission switches it on again, even if divinationState has returned to 0.
    const bool show = APPIcon[slot]->activeSelf() && role && role->divinationState == 0;
    APPIcon[slot]->SetActive(show);
    checkDivineRed = show;
    // The divine red dot reads the player-function data's flag.
    if (PlayerFunData* fun = PlayerFunData::Current ? PlayerFunData::Current() : nullptr) fun->CheckDivineRed = show;
}

void Pad_MainGUI::CheckTransfer() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckTransfer_Void__Delegate", this);
    const Pad_TransferData* transfer = Pad_TransferData::Get();
    transferAppShow = transfer && transfer->CheckTransferAppShow();
    // Slot 43 is the icon of row 44. Unlike the checks above, this one can switch its icon on as
    // well as off, whatever the table's rules gave.
    if (APPIcon.size() > 43 && APPIcon[43]) APPIcon[43]->SetActive(transferAppShow);
}

void Pad_MainGUI::SetStrongerShow() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetStrongerShow_Void__Delegate", this);
    if (!WanaBeStrong) return;
    Pad_StrongerData* stronger = Pad_StrongerData::Get();
    // Missing data counts like a failed check and hides the button.
    if (!stronger || !stronger->CheckRedCanShow()) {
        WanaBeStrong->SetActive(false);
        return;
    }
    // The fight values are refreshed before CheckSingleRed, and firstStrongerRed is read after
    // both, so the dot does not rest on values from before the refresh.
    stronger->RefreshAllFightValue();
    stronger->CheckSingleRed();
    WanaBeStrong->SetActive(true);
    if (engine::Ref<engine::Transform> red = WanaBeStrong->transform()->Find("Red")) {
        red->gameObject()->SetActive(stronger->firstStrongerRed);
        if (SkillTipGrid) SkillTipGrid->Reposition();
    }
}

void Pad_MainGUI::InitAllAppTipClickEvent() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__InitAllAppTipClickEvent_Void__Delegate", this);
    // A tap on an entry closes the arrival tip that sits on it; the shortcut entries are bound
    // already and close it before their shortcut runs.
    for (const auto& icon : APPIcon) {
        if (!icon) continue;
        engine::Ref<UIEventListener> l = UIEventListener::Get(icon);
        // A handler is added only where there is none, so a second call leaves the existing ones
        // in place.
        if (!l->onClick) l->onClick = [this](engine::Ref<engine::GameObject> go) { AppTipClickEvent(go); };
    }
    // Set without that test: the buff background always gets this handler, and repeating the call
    // changes nothing.
    if (buffShowBg)
        UIEventListener::Get(buffShowBg)->onClick = [this](engine::Ref<engine::GameObject> go) { OnClickBuffShowPanel(go); };
}

void Pad_MainGUI::UpDateHorseBtnActive() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpDateHorseBtnActive_Void__Delegate", this);
    if (!HorseBtn) return;
    // Current is a callback that may be unset, so it is tested before it is called.
    const PlayerFunData* fun = PlayerFunData::Current ? PlayerFunData::Current() : nullptr;
    PlayController* player = PlayController::Instance();
    // Missing function data counts as being outside the tower, but a missing player hides the
    // button, since nobody is there to ride.
    HorseBtn->SetActive(!(fun && fun->InTower) && player && player->HaveMount());
}

void Pad_MainGUI::setRidertimer() { CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__setRidertimer_Void__Delegate", this); }

void Pad_MainGUI::SetLoginGiftShow(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetLoginGiftShow_Boolean_Void__Delegate", this, isShow);
    if (Icons) Icons->SetActive(isShow);
}

void Pad_MainGUI::ShowLoginGiftEffect(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowLoginGiftEffect_Boolean_Void__Delegate", this, show);
    // The effect changes only while the Icons group is on. While the group is off, a call has no
    // effect, with false as well, and the effect object keeps its last state.
    if (Icons && Icons->activeSelf() && loginEffect) loginEffect->SetActive(show);
}

void Pad_MainGUI::LoginGiftAdvance() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__LoginGiftAdvance_Void__Delegate", this);
    const Pad_LoginGiftData* gift = PadDataManager::Get<Pad_LoginGiftData>("_logingiftData");
    if (!gift) return;
    // CheckLevelOrMission has made this test before it calls here; it is repeated for callers that
    // come directly.
    if (gift->IsReceiveAllRewards() && loginIcon) loginIcon->gameObject()->SetActive(false);
    // With no row to offer, the icon and texts stay as they are. The 0 is a filler, as
    // ShowAdvanceTips passes its id to the hook and does not use it otherwise.
    if (const T_base_login_reward* row = gift->GetFirstCanReceiveData()) ShowAdvanceTips(0, row);
}
