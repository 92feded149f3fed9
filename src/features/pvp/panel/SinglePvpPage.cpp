/*
 * Shows the player's own arena standing and the offered opponents, and turns button presses into
 * server requests or page openings. ShowPage closes the sub-pages first and then fills the labels
 * and cards from the shared PvP state. The log and ranking buttons only send a request; RefreshLog
 * and RefreshRank are what show those pages. The refresh cool-down is held twice: as a stored
 * deadline that SetRefreshBtn reads, and as the running count _cachtTm that FixedUpdate takes
 * down.
 */
#include "features/pvp/panel/SinglePvpPage.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/TimerManager.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_vip_privilege.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/arena/DefensePet.h"
#include "features/login/HeadControl.h"
#include "features/pet/PetData.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/pet/panel/ChoosePet.h"
#include "features/pvp/CServicesPvp.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/Pad_Pvp.h"
#include "features/pvp/panel/PvpLog.h"
#include "features/pvp/panel/PvpPageCalls.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "features/pvp/panel/PvpPlayerInfo.h"
#include "features/pvp/panel/PvpRank.h"
#include "features/pvp/panel/PvpShopCalls.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Ref;
using namespace pvppanel;

CORV_TYPE(SinglePvpPage, PageBase, Field("Father", &SinglePvpPage::Father),
          Field("PlayerNameLab", &SinglePvpPage::PlayerNameLab), Field("Timer", &SinglePvpPage::Timer),
          Field("HeadIcon", &SinglePvpPage::HeadIcon), Field("RankLab", &SinglePvpPage::RankLab),
          Field("CombptLab", &SinglePvpPage::CombptLab),
          Field("ChallengeLeftCntTip", &SinglePvpPage::ChallengeLeftCntTip),
          Field("ChallengeLeftCntLab", &SinglePvpPage::ChallengeLeftCntLab),
          Field("RefreshBtn", &SinglePvpPage::RefreshBtn),
          Field("AddChallengeCntBtn", &SinglePvpPage::AddChallengeCntBtn),
          Field("OpenDefenseBtn", &SinglePvpPage::OpenDefenseBtn), Field("DefenseRed", &SinglePvpPage::DefenseRed),
          Field("OpenLogBtn", &SinglePvpPage::OpenLogBtn), Field("OpenRankBtn", &SinglePvpPage::OpenRankBtn),
          Field("RankRed", &SinglePvpPage::RankRed), Field("OpenShopBtn", &SinglePvpPage::OpenShopBtn),
          Field("OpenAwdBtn", &SinglePvpPage::OpenAwdBtn), Field("OpenHelpBtn", &SinglePvpPage::OpenHelpBtn),
          Field("PvpPlayerParent", &SinglePvpPage::PvpPlayerParent), Field("NormalPanel", &SinglePvpPage::NormalPanel),
          Field("ChosePetPanel", &SinglePvpPage::ChosePetPanel), Field("DefencePanel", &SinglePvpPage::DefencePanel),
          Field("LogPanel", &SinglePvpPage::LogPanel), Field("RankPanel", &SinglePvpPage::RankPanel),
          Field("ScorePanel", &SinglePvpPage::ScorePanel), Field("ShopPanel", &SinglePvpPage::ShopPanel));

namespace {

// The arena state with the own record, or null before the first full info.
const PlayerAllArena* Arena() {
    const PvpData& pvp = PvpData::Instance();
    // The pointer leads into PvpData's own state, so callers use it at once and do not keep it.
    return pvp.PlayerAllPvpData ? &*pvp.PlayerAllPvpData : nullptr;
}
int FreeChallenges() { return config::GeneralValues::GetCommonConstant(SinglePvpPage::kFreeConst); }

}  // namespace

int SinglePvpPage::LeftChallenges(const PlayerArenaInfo& info) {
    CORV_HOTFIX_HOOK(int, "__SinglePvpPage__LeftChallenges_Object_Int32__Delegate", nullptr, &info);
    // With 5 free, 2 bought and 4 used, 3 are left. With 5 free, none bought and 6 used the sum is
    // -1, which is returned as 0.
    const int left = FreeChallenges() + info.BuyArenaCnt - info.ArenaCnt;
    return left < 0 ? 0 : left;
}

void SinglePvpPage::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    // Cleared first so that a second call does not list the cards twice. Child order matters:
    // SetChallangePlayersInfo gives opponent i to card i.
    _playerInfo.clear();
    if (!PvpPlayerParent) return;
    for (int i = 0; i < PvpPlayerParent->childCount(); ++i)
        if (Ref<PvpPlayerInfo> card = PvpPlayerParent->GetChild(i)->gameObject()->GetComponent<PvpPlayerInfo>())
            _playerInfo.push_back(card);
}

void SinglePvpPage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__InitLanguage_Void__Delegate", this);
    SetButtonLabel(RefreshBtn, Text("Pvp", "RefreshPvpCnt"));
    SetButtonLabel(OpenDefenseBtn, Text("Pvp", "Defense"));
    SetButtonLabel(OpenLogBtn, Text("Pvp", "Log"));
    SetButtonLabel(OpenRankBtn, Text("Pvp", "Rank"));
    SetButtonLabel(OpenShopBtn, Text("Pvp", "Shop"));
    SetButtonLabel(OpenAwdBtn, Text("Pvp", "Awd"));
    SetButtonLabel(OpenHelpBtn, Text("Pvp", "Help"));
    SetLabel(ChallengeLeftCntTip, Text("Pvp", "LeftChallengeCnt"));
}

void SinglePvpPage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__InitUiEvents_Void__Delegate", this);
    Ref<SinglePvpPage> self(this);
    // Taking a member function pointer lets one helper wire all the buttons, and a button the
    // template leaves empty is passed over. Handlers are appended, so running InitUiEvents twice
    // would make one press send its request twice.
    auto bind = [this, self](const Ref<UIButton>& btn, void (SinglePvpPage::*fn)()) {
        if (!btn) return;
        btn->onClick.push_back(EventDelegate(
            [self, fn] {
                if (self) (self.get()->*fn)();
            },
            this));
    };
    bind(RefreshBtn, &SinglePvpPage::OnClickRefresh);
    bind(AddChallengeCntBtn, &SinglePvpPage::OnClickAddRefreshCnt);
    bind(OpenDefenseBtn, &SinglePvpPage::OnClickOpenDefense);
    bind(OpenLogBtn, &SinglePvpPage::OnClickOpenLog);
    bind(OpenRankBtn, &SinglePvpPage::OnClickOpenRank);
    bind(OpenShopBtn, &SinglePvpPage::OnClickOpenShop);
    bind(OpenAwdBtn, &SinglePvpPage::OnClickOpenAwd);
    bind(OpenHelpBtn, &SinglePvpPage::OnClickOpenHelp);
    // A saved defence team shows its new power on this page at once.
    if (auto* defence = dynamic_cast<DefensePet*>(DefencePanel.get()))
        defence->SetParentCombpt = [self](int32_t total) {
            // The int argument picks the overload that writes a finished total; the one without
            // arguments would add up role and pets again.
            if (self) self->SetCombpt(int(total));
        };
}

void SinglePvpPage::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    // Comes before the test for arena data, so the page opens on its normal panel with the
    // sub-pages closed even when there is nothing to fill in yet.
    ResetPage();
    const PlayerAllArena* arena = Arena();
    if (!arena) return;
    // Must follow ResetPage, which blanks the timer label. The label then stays blank until
    // FixedUpdate writes the first count.
    SetRefreshBtn();
    // The own name, portrait and power come from the role, so they show even when the state lacks the own record.
    SetSelfInfo(arena->PlayerArenaInfo ? &*arena->PlayerArenaInfo : nullptr, arena->SelfIdx);
    SetChallangePlayersInfo(&arena->ArenaList);
    RefreshBuyCnt();
}

void SinglePvpPage::ResetPage() {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__ResetPage_Void__Delegate", this);
    gameObject()->SetActive(true);
    SetVisible(NormalPanel, true);
    // The list needs a single element type, hence the wrapping of the more specific references in
    // Ref<PageBase>. Fields left empty are skipped in the loop.
    for (const Ref<PageBase>& page : {Ref<PageBase>(ChosePetPanel), DefencePanel, Ref<PageBase>(LogPanel),
                                      Ref<PageBase>(RankPanel), ScorePanel, ShopPanel})
        if (page) page->ShowPage(false);
    SetLabel(Timer, "");
}

void SinglePvpPage::SetSelfInfo(const PlayerArenaInfo* selfInfo, int selfIndex) {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__SetSelfInfo_PlayerArenaInfo_Int32_Void__Delegate", this, selfInfo,
                     selfIndex);
    // Without a role the name label keeps its old text, while the power below counts the role as
    // 0.
    if (const RoleInfo* role = Role()) SetName(role->name);
    SetIcon();
    SetCombpt();
    SetRank(selfIndex);
}

void SinglePvpPage::SetName(const std::string& playerName) {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__SetName_String_Void__Delegate", this, playerName);
    SetLabel(PlayerNameLab, playerName);
}

void SinglePvpPage::SetIcon() {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__SetIcon_Void__Delegate", this);
    if (HeadIcon) HeadIcon->SetSelfIcon();
}

void SinglePvpPage::SetCombpt() {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__SetCombpt_Void__Delegate", this);
    const RoleInfo* role = Role();
    // Added up in 64 bits and narrowed only for the label. A role of 1000 with defence pets of 200
    // and 300 shows 1500.
    int64_t total = role ? role->combpt : 0;
    // The defence pets count with their full attributes, those the player still owns.
    const PvpData& pvp = PvpData::Instance();
    // Null is passed when no defence team has been received, and the result is tested before use,
    // so the role's power then stands alone.
    if (const auto pets = DefensePet::GetSelfPetById(pvp.DefensePet ? &pvp.DefensePet->ArenaPetList : nullptr))
        for (const DefensePet::PetPtr& pet : *pets) total += ChoosePet::PetCombpt(*pet);
    SetCombpt(int(total));
}

void SinglePvpPage::SetCombpt(int combpt) {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__SetCombpt_Int32_Void__Delegate", this, combpt);
    SetLabel(CombptLab, std::to_string(combpt));
}

void SinglePvpPage::SetRank(int rank) {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__SetRank_Int32_Void__Delegate", this, rank);
    SetLabel(RankLab, std::to_string(rank));
}

void SinglePvpPage::SetChallangePlayersInfo(const std::vector<PlayerArena>* list) {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__SetChallangePlayersInfo_List_Void__Delegate", this, list);
    // An absent or empty list leaves every card as it was instead of blanking it.
    if (!list || list->empty()) return;
    // Cards beyond the list keep what they showed.
    for (size_t i = 0; i < _playerInfo.size() && i < list->size(); ++i)
        if (_playerInfo[i]) _playerInfo[i]->SetInfo((*list)[i]);
}

// The lighter counterpart of ShowPage: it renews rank, opponents and counts, but leaves open
// sub-pages, the name, the power and the cool-down alone.
void SinglePvpPage::RefreshChallengeCnt() {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__RefreshChallengeCnt_Void__Delegate", this);
    const PlayerAllArena* arena = Arena();
    if (!arena) return;
    SetRank(arena->SelfIdx);
    SetChallangePlayersInfo(&arena->ArenaList);
    RefreshBuyCnt();
}

void SinglePvpPage::RefreshBuyCnt() {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__RefreshBuyCnt_Void__Delegate", this);
    const PlayerArenaInfo* info = ArenaRecord();
    if (!info) return;
    // Both numbers come from the same record, so the label's left and maximum parts belong
    // together.
    SetChallengeCnt(LeftChallenges(*info), GetMaxChallengeCnt(info->ArenaCnt));
}

// While free challenges remain the maximum is the free number; after that it is ARENA_NUM from the
// row of the player's VIP level. With 5 free, 4 entries give 5 and 5 entries give the VIP value. A
// missing role, table or row gives 0, and since OnClickAddRefreshCnt uses the result as its
// purchase limit, confirming then sends nothing.
int SinglePvpPage::GetMaxChallengeCnt(int entertimes) const {
    CORV_HOTFIX_HOOK(int, "__SinglePvpPage__GetMaxChallengeCnt_Int32_Int32__Delegate", this, entertimes);
    const int free = FreeChallenges();
    if (entertimes < free) return free;
    const RoleInfo* role = Role();
    const auto* vip = LoadConfigManager::VipPrivilegeContainer;
    const T_base_vip_privilege* row = vip && role ? vip->dict.Get(config::DecKey(role->viplvl)) : nullptr;
    return row ? row->ARENA_NUM : 0;
}

void SinglePvpPage::SetChallengeCnt(int leftCnt, int maxCnt) {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__SetChallengeCnt_Int32_Int32_Void__Delegate", this, leftCnt, maxCnt);
    // The bracketed prefix is a colour code inside the label text, red when nothing is left and
    // green otherwise: 0 of 5 is written as [E74444]0/5.
    SetLabel(ChallengeLeftCntLab, fmt::format("{}{}/{}", leftCnt < 1 ? "[E74444]" : "[198F4E]", leftCnt, maxCnt));
}

void SinglePvpPage::RefreshLog() {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__RefreshLog_Void__Delegate", this);
    if (LogPanel) LogPanel->ShowPage(true);
}

void SinglePvpPage::RefreshRank() {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__RefreshRank_Void__Delegate", this);
    if (RankPanel) RankPanel->ShowPage(true);
}

void SinglePvpPage::RefreshAwd(int id) {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__RefreshAwd_Int32_Void__Delegate", this, id);
    // The cast goes to the interface, so this page does not depend on the award page's class. An
    // empty field and a page without the interface end in the same debug log.
    auto* score = ScorePanel ? dynamic_cast<PvpScoreCalls*>(ScorePanel.get()) : nullptr;
    if (!score) {
        engine::LogDebug("SinglePvpPage: no point-award page to refresh");
        return;
    }
    // score is a raw pointer to the same object that page refers to, so testing page inside the
    // callback covers both if the load finishes later.
    Ref<PageBase> page = ScorePanel;
    ScorePanel->LoadResource([page, score, id] {
        if (page) score->RefreshAwd(id);
    });
}

void SinglePvpPage::RefreshShopItem() {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__RefreshShopItem_Void__Delegate", this);
    // An empty field returns here quietly, without the error PvpShopOf would log. A closed shop is
    // not laid out either.
    if (!ShopPanel || !ShopPanel->IsShow()) return;
    if (PvpShopCalls* shop = PvpShopOf(ShopPanel, "SinglePvpPage.RefreshShopItem")) shop->RefreshShopItem();
}

void SinglePvpPage::SaveCoolDown() {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__SaveCoolDown_Void__Delegate", this);
    // The deadline is absolute server time, which lets it survive closing the page: pressed at
    // second 1000 it stores 1010, and reopening at 1004 leaves 6. _cachtTm starts the count for
    // the page that is already open.
    engine::Settings::SetInt(kRefreshKey, TimerManager::Main().GetServerSeconds() + kRefreshCoolDown);
    _cachtTm = kRefreshCoolDown;
}

void SinglePvpPage::SetRefreshBtn() {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__SetRefreshBtn_Void__Delegate", this);
    const int now = TimerManager::Main().GetServerSeconds();
    // The default of 0 makes a device that has never refreshed count as past its deadline, so the
    // button starts enabled.
    const int stored = engine::Settings::GetInt(kRefreshKey, 0);
    if (stored < now) {
        _cachtTm = 0;
        ExtensionMethods::SetBtnGrey(RefreshBtn, false);
        return;
    }
    // A deadline of this very second keeps the button grey until the next fixed step.
    ExtensionMethods::SetBtnGrey(RefreshBtn, true);
    _cachtTm = stored - now;
}

// Takes the cool-down down by one whenever more than a second of real time has passed since the
// last step, then frees the button. One step takes off one second however long the gap was; only
// SetRefreshBtn matches the count to the stored deadline again. If the last step is more than a
// second old when a cool-down of 10 starts, the first label written is 9s.
void SinglePvpPage::FixedUpdate() {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__FixedUpdate_Void__Delegate", this);
    if (_cachtTm > 0) {
        const float now = engine::Time().realtimeSinceStartup();
        if (now - tm <= 1.0f) return;
        --_cachtTm;
        tm = now;
        SetLabel(Timer, std::to_string(_cachtTm) + "s");
        // On reaching 0 the code falls through, so the button is freed and the label just written
        // as 0s is cleared in the same step.
        if (_cachtTm > 0) return;
    }
    // With no cool-down this part is reached on every fixed step, so the state and the text are
    // tested first and written only when they need to change.
    if (RefreshBtn && RefreshBtn->state() == UIButtonColor::State::Disabled)
        ExtensionMethods::SetBtnGrey(RefreshBtn, false);
    if (Timer && !Timer->text().empty()) SetLabel(Timer, "");
}

void SinglePvpPage::OnClickRefresh() {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__OnClickRefresh_Void__Delegate", this);
    RecordLevel19("10");
    // The button is greyed and the deadline stored before the request goes out, so the cool-down
    // runs whatever the server answers.
    ExtensionMethods::SetBtnGrey(RefreshBtn, true);
    SaveCoolDown();
    CServicesPvp::SendPlayerPvpInfoMsg(2, 0);
    PlayClick();
}

void SinglePvpPage::OnClickAddRefreshCnt() {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__OnClickAddRefreshCnt_Void__Delegate", this);
    if (const PlayerArenaInfo* info = ArenaRecord()) {
        // Only the free challenges count here. With 5 free and 4 used the player is told that free
        // ones remain; with 5 used the dialog opens, even if bought challenges are still left.
        if (FreeChallenges() - info->ArenaCnt < 1) {
            // The limit is the one of the record current when the button was pressed.
            const int bought = info->BuyArenaCnt, max = GetMaxChallengeCnt(info->ArenaCnt);
            // Reset as a whole so that nothing from an earlier purchase stays in it. It is a
            // member because the dialog receives its address and would outlive a local variable.
            _buyData = ShowVipBuyData{};
            _buyData.Type = 0;
            _buyData.needMoney = config::GeneralValues::GetCommonConstant(kPriceConst);
            _buyData.instanceId = 0;
            _buyData.nowTimes = bought;
            // The numbers are captured by value because info belongs to the shared PvP data, which
            // may have been rebuilt before the player confirms. With 2 bought and a maximum of 3
            // the request is sent; with 3 bought it is not.
            _buyData.ConfirmAc = [bought, max](int n) {
                if (bought < max) CServicesPvp::SendPlayerPvpInfoMsg(3, n);
            };
            if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowVipBuyNum(true, &_buyData, true);
        } else {
            Float(Text("Pvp", "LeftFreeCnt"));
        }
    }
    PlayClick();
}

void SinglePvpPage::OnClickOpenDefense() {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__OnClickOpenDefense_Void__Delegate", this);
    if (DefencePanel && !DefencePanel->IsShow())
        DefencePanel->ShowPage(true);
    else if (!DefencePanel)
        engine::LogDebug("SinglePvpPage: no defence page");
    PlayClick();
}

void SinglePvpPage::OnClickOpenLog() {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__OnClickOpenLog_Void__Delegate", this);
    CServicesPvp::SendGetPvpLog(1);
    PlayClick();
}

void SinglePvpPage::OnClickOpenRank() {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__OnClickOpenRank_Void__Delegate", this);
    // Set before the request so that the flag is already in place when the ranking arrives.
    PvpData::Instance().ReSetRank = true;
    CServicesPvp::SendGetPvpRank(1);
    PlayClick();
}

void SinglePvpPage::OnClickOpenShop() {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__OnClickOpenShop_Void__Delegate", this);
    // The panel's shop page is kept in this page's own field, so RefreshShopItem finds it from
    // then on too.
    if (!ShopPanel && Father) ShopPanel = Father->ShopPanel;
    // An empty shop field is logged by the shop calls; the page opens on the arena shop.
    if (PvpShopOf(ShopPanel, "SinglePvpPage.OnClickOpenShop")) ShopPanel->ShowPage(true, 0);
    PlayClick();
}

void SinglePvpPage::OnClickOpenAwd() {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__OnClickOpenAwd_Void__Delegate", this);
    // Opened straight away, with no request sent from here, unlike the log and the ranking.
    if (ScorePanel) ScorePanel->ShowPage(true);
    PlayClick();
}

void SinglePvpPage::OnClickOpenHelp() {
    CORV_HOTFIX_HOOK(void, "__SinglePvpPage__OnClickOpenHelp_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowHelpTip(Text("Pvp", "HelpTip"), false, engine::Vector3::zero());
    PlayClick();
}
