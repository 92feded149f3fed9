/*
 * Runs a timed choice between the entries of one reward row. Opening the page shuffles the entries
 * over the slots and writes an id into the name of each button, which is how a click later knows
 * what to send. The ids already sent are remembered until the next opening, and the other buttons
 * are hidden after a choice. Update counts the time down and reports a failed choice at zero,
 * while closing or disabling the page sends the "no choice" answer.
 */
#include "features/marry/pages/MarrySelectGift.h"

#include <algorithm>

#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_reward.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/ClanData.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/marry/CServicesMarry.h"
#include "features/marry/MarryData.h"
#include "features/marry/pages/MarryPageKit.h"
#include "features/marry/pages/Pad_GetMarryPanel.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "world/ai/AImgr.h"

using engine::Field;
CORV_TYPE(MarrySelectGift, PageBase, Field("Father", &MarrySelectGift::Father), Field("Title", &MarrySelectGift::Title),
          Field("CloseBtn", &MarrySelectGift::CloseBtn), Field("Desc", &MarrySelectGift::Desc),
          Field("Items", &MarrySelectGift::Items), Field("SelectBtns", &MarrySelectGift::SelectBtns),
          Field("SelectBtnLabs", &MarrySelectGift::SelectBtnLabs), Field("LeftTm", &MarrySelectGift::LeftTm));

using namespace marrypage;

namespace {

float RealNow() { return engine::Time().realtimeSinceStartup(); }

// Keeps empty pieces: "5;7;" gives "5", "7" and "", and an empty string gives one empty piece. The
// loop also runs with from equal to the size, where substr is still valid; that is what yields the
// piece after a trailing separator.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t from = 0;
    while (from <= s.size()) {
        const size_t at = s.find(sep, from);
        out.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return out;
}

}  // namespace

void MarrySelectGift::InitPage() {
    CORV_HOTFIX_HOOK(void, "__MarrySelectGift__InitPage_Void__Delegate", this);
    // ShowPage calls this on every opening, but the setup must run once. The flag drops before the
    // base call, so a nested call returns at once.
    if (!first) return;
    first = false;
    PageBase::InitPage();
}

void MarrySelectGift::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__MarrySelectGift__InitLanguage_Void__Delegate", this);
    SetLabel(Title, MarryText("SelectTtile"));
    SetLabel(Desc, std::string(kFontC24) + MarryText("SelectDesc"));
    for (const auto& lab : SelectBtnLabs) SetLabel(lab, MarryText("Select"));
}

void MarrySelectGift::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__MarrySelectGift__InitUiEvents_Void__Delegate", this);
    engine::Ref<MarrySelectGift> self(this);
    OnClick(CloseBtn, self, [](MarrySelectGift& p, auto) { p.OnClickNoSelectRandom(); });
    // The handler needs the clicked object itself, because the reward id is stored in its name.
    for (const auto& btn : SelectBtns)
        OnClick(btn, self, [](MarrySelectGift& p, engine::Ref<engine::GameObject> go) { p.OnClickSelect(go); });
}

void MarrySelectGift::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__MarrySelectGift__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    // Forgets the ids sent during the last opening; otherwise picking the same reward again would
    // send nothing.
    cacheInts.clear();
    InitPage();
    SetItem();
    SetTm(TimerManager::Main().GetServerSeconds() + kChoiceSeconds);
    // Automatic play and the AI are halted so that the character does not carry on by itself while
    // the player chooses.
    if (Pad_MainGUI* main = Pad_MainGUI::Instance()) main->SetAutoGame(false);
    if (AImgr* ai = AImgr::MajorAI()) ai->stop();
}

void MarrySelectGift::SetItem() {
    CORV_HOTFIX_HOOK(void, "__MarrySelectGift__SetItem_Void__Delegate", this);
    std::vector<int> order;
    // Draws random indexes and skips repeats until all kChoices are present, giving a random order
    // without duplicates. The upper bound of Range has to be exclusive here, as index kChoices
    // would be no valid choice.
    while (order.size() < size_t(kChoices)) {
        const int n = engine::Random::Range(0, kChoices);
        if (std::find(order.begin(), order.end(), n) == order.end()) order.push_back(n);
    }
    const auto* rewards = LoadConfigManager::CommonRewardContainer;
    const T_base_common_reward* reward = rewards ? rewards->GetReward(kDoubleReward) : nullptr;
    if (!reward || reward->REWARD.empty()) {
        engine::LogWarningF("the couple gift choice has no reward {}", kDoubleReward);
        return;
    }
    const std::vector<std::string> entries = Split(reward->REWARD, ';');
    for (int i = 0; i < kChoices; ++i) {
        const size_t at = size_t(order[size_t(i)]);
        // A row with too few entries costs only the slots whose drawn index is out of range; the
        // others are still filled.
        if (at >= entries.size()) {
            engine::LogWarningF("reward {} holds {} entries, the choice expects {}", kDoubleReward, entries.size(), kChoices);
            continue;
        }
        const BagItemPtr item = ClanData::GetBagItem(Split(entries[at], ','), false);
        if (size_t(i) < Items.size() && Items[size_t(i)] && item) {
            Items[size_t(i)]->gameObject()->SetActive(true);
            Items[size_t(i)]->SetValue(GuiBagItem::Value(item->ItemId), false);
            Items[size_t(i)]->SetNumText("");
        }
        // The id follows the entry's place in the reward row, not the slot: entry 0 names its
        // button "2" and entry 1 names it "3", wherever the shuffle put them. OnClickSelect reads
        // this number back, so the offset must stay in step with what SendLoveSelect expects.
        if (size_t(i) < SelectBtns.size() && SelectBtns[size_t(i)])
            SelectBtns[size_t(i)]->SetName(std::to_string(order[size_t(i)] + 2));
    }
}

// After this, _starTm stays fixed and Update moves _endTm down towards it, so the remaining time
// is their difference.
void MarrySelectGift::SetTm(int32_t endTm) {
    CORV_HOTFIX_HOOK(void, "__MarrySelectGift__SetTm_Int32_Void__Delegate", this, endTm);
    _endTm = endTm;
    _starTm = TimerManager::Main().GetServerSeconds();
}

void MarrySelectGift::OnClickSelect(const engine::Ref<engine::GameObject>& go) {
    CORV_HOTFIX_HOOK(void, "__MarrySelectGift__OnClickSelect_GameObject_Void__Delegate", this, go);
    const int32_t id = NameNumber(go);
    // A button no reward renamed (the reward row was missing) names no id: nothing goes out.
    if (id < 0) {
        engine::LogError("couple gift choice: button " + (go ? go->name() : std::string("<none>")) +
                         " names no reward id; nothing sent");
    } else if (std::find(cacheInts.begin(), cacheInts.end(), id) == cacheInts.end()) {
        // Recorded along with the send, so a second tap on the button that stays visible does not
        // send the id again.
        cacheInts.push_back(id);
        CServicesMarry::SendLoveSelect(id);
        HideOtherBtn(go);
    }
    // A repeated tap sends nothing more but still gets this message.
    Tip("WaitforOtherSelect");
}

void MarrySelectGift::HideOtherBtn(const engine::Ref<engine::GameObject>& go) {
    CORV_HOTFIX_HOOK(void, "__MarrySelectGift__HideOtherBtn_Object_Void__Delegate", this, go);
    // Buttons are compared by name, which works because SetItem gives them different numbers.
    for (const auto& btn : SelectBtns)
        if (btn && go && btn->name() != go->name()) btn->SetActive(false);
}

void MarrySelectGift::ShowOtherBtn() {
    CORV_HOTFIX_HOOK(void, "__MarrySelectGift__ShowOtherBtn_Void__Delegate", this);
    for (const auto& btn : SelectBtns)
        if (btn) btn->SetActive(true);
}

void MarrySelectGift::OnClickNoSelectRandom() {
    CORV_HOTFIX_HOOK(void, "__MarrySelectGift__OnClickNoSelectRandom_Void__Delegate", this);
    const MarryData* marry = Marry();
    // Once the double reward is earned, this handler no longer sends "no choice" itself.
    if (!marry || marry->EndState != kDoubleEarned) CServicesMarry::SendLoveSelect(kNoChoice);
    ShowPage(false);
    if (Father) Father->ShowPad(false, 0);
}

void MarrySelectGift::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__MarrySelectGift__OnDisable_Void__Delegate", this);
    // Leaving the page in any way answers "no choice" (the server keeps the first answer).
    CServicesMarry::SendLoveSelect(kNoChoice);
    // Undoes HideOtherBtn, so the next opening starts with all buttons visible.
    ShowOtherBtn();
}

void MarrySelectGift::Update() {
    CORV_HOTFIX_HOOK(void, "__MarrySelectGift__Update_Void__Delegate", this);
    const float now = RealNow();
    // Limits the countdown to one step per second of real time, independent of frame rate and time
    // scale.
    if (now - cacheTime < 1.0f) return;
    if (_endTm > 0 && _starTm > 0 && _starTm < _endTm) {
        --_endTm;
        SetLabel(LeftTm, std::string(kFontC6) + TimerManager::time_ydms(uint32_t(_endTm - _starTm), false));
        // With a start of 1000 and an end of 1030, the first step shows 29 seconds. At the
        // thirtieth both are 1000, the label shows zero and the failure is reported; the check
        // above then fails, so it is reported once per countdown.
        if (_endTm == _starTm) FailCoupleGift();
    }
    cacheTime = now;
}

// Leaves just the second button visible, as after a choice; TestOpen brings the others back.
void MarrySelectGift::Test() {
    CORV_HOTFIX_HOOK(void, "__MarrySelectGift__Test_Void__Delegate", this);
    for (size_t i = 0; i < SelectBtns.size(); ++i)
        if (SelectBtns[i]) SelectBtns[i]->SetActive(i == 1);
}

void MarrySelectGift::TestOpen() {
    CORV_HOTFIX_HOOK(void, "__MarrySelectGift__TestOpen_Void__Delegate", this);
    ShowOtherBtn();
}
