/*
 * Shows one guild member's open ask for an item, counts down its remaining time and lets the
 * player help. SetData keeps the ask and the row's index and runs UpdateData, which turns the
 * remaining time into a fixed end on the server clock; Update then compares that end with the
 * clock each frame through UpdateTime. The helped stamp's picture is taken in OnEnable and given
 * back in OnDestroy, with stampLoads_ keeping the two in balance. Taps only send requests: the row
 * changes its look when UpdateData next runs.
 */
#include "features/guild/panels/clan_welfare_help_line.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "net/CServicesPlayer.h"
#include "protocol/proto/guild_task.pb.h"
#include "resources/DynamicUIManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

using engine::Field;
using engine::Method;

CORV_TYPE(clan_welfare_help_line, engine::Behaviour, Field("bg1", &clan_welfare_help_line::bg1),
          Field("bg2", &clan_welfare_help_line::bg2), Field("bagitem", &clan_welfare_help_line::bagitem),
          Field("memberName", &clan_welfare_help_line::memberName), Field("time", &clan_welfare_help_line::time),
          Field("num_value", &clan_welfare_help_line::num_value),
          Field("receive_title", &clan_welfare_help_line::receive_title),
          Field("receive_value", &clan_welfare_help_line::receive_value),
          Field("btn_help", &clan_welfare_help_line::btn_help),
          Field("btn_help_text", &clan_welfare_help_line::btn_help_text),
          Field("isHelped", &clan_welfare_help_line::isHelped),
          Method("OnClickHelp", &clan_welfare_help_line::OnClickHelp),
          Method("OnClickMemberName", &clan_welfare_help_line::OnClickMemberName));

namespace {

// Who asks for a player's details: the aid page.
constexpr int kSelectFromAid = 102;
// Loading and unloading both use this key; they have to agree for the uses taken to be given back.
const std::string kStamp = "ishelped";

std::string Welfare(std::string_view key) { return common::GameTexts::Language("guildWelfare", key); }

// Takes the Ref of a widget and switches the object it sits on. For a Ref to a GameObject itself
// the plain overload below is the better match and is chosen over this template.
template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Attaches a row method to the button on the given object. The button must sit on that very
// object: if it is absent, the error is logged and the row works on without that tap. Handlers are
// appended, so a second call for the same object would make one tap run the method twice.
void OnClick(engine::Ref<engine::GameObject> go, engine::Ref<clan_welfare_help_line> self,
             void (clan_welfare_help_line::*fn)()) {
    if (!go) return;
    engine::Ref<UIButton> btn = go->GetComponent<UIButton>();
    if (!btn) {
        engine::LogErrorF("guild aid: {} of the help row has no button", go->name());
        return;
    }
    btn->onClick.push_back(EventDelegate(
        [self, fn] {
            if (self) (self.get()->*fn)();
        },
        self.get()));
}

}  // namespace

void clan_welfare_help_line::Awake() {
    CORV_HOTFIX_HOOK(void, "__clan_welfare_help_line__Awake_Void__Delegate", this);
    Init();
}

void clan_welfare_help_line::Init() {
    CORV_HOTFIX_HOOK(void, "__clan_welfare_help_line__Init_Void__Delegate", this);
    if (btn_help_text) btn_help_text->SetText(Welfare("doHelp"));
    engine::Ref<clan_welfare_help_line> self(this);
    if (btn_help) OnClick(btn_help->gameObject(), self, &clan_welfare_help_line::OnClickHelp);
    // The member name is a label, so its object needs a button component of its own for the tap to
    // work.
    if (memberName) OnClick(memberName->gameObject(), self, &clan_welfare_help_line::OnClickMemberName);
}

void clan_welfare_help_line::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__clan_welfare_help_line__OnEnable_Void__Delegate", this);
    if (!isHelped) return;
    // Each enabling takes another use of the picture, so a row shown three times holds three. A
    // row without a stamp widget returned above and counts none.
    DynamicUIManager::LoadTexture(kStamp, isHelped, nullptr, false, nullptr);
    ++stampLoads_;
}

void clan_welfare_help_line::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__clan_welfare_help_line__OnDestroy_Void__Delegate", this);
    // Gives back all the uses in one call. The count is then cleared, so that a further call would
    // return nothing twice.
    if (stampLoads_ > 0) DynamicUIManager::UnLoadDynamicUI(kStamp, eUnLoadSource::PanelClose, stampLoads_);
    stampLoads_ = 0;
}

void clan_welfare_help_line::SetData(Ask ask, int index) {
    CORV_HOTFIX_HOOK(void, "__clan_welfare_help_line__SetData_playerHelpMsg_Int32_Void__Delegate", this, ask, index);
    _data = std::move(ask);
    _index = index;
    UpdateData();
}

void clan_welfare_help_line::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__clan_welfare_help_line__UpdateData_Void__Delegate", this);
    if (!_data) return;
    const Com::Message::playerHelpMsg& ask = *_data;
    // Rows alternate by index: 0 and 2 show bg1, 1 and 3 show bg2.
    Show(bg1, _index % 2 == 0);
    Show(bg2, _index % 2 != 0);
    // The ask carries the seconds left, not a moment in time. With 3600 left at server second 1000
    // the end is 4600, and from then on only the clock has to be read.
    endtime = double(ask.restime()) + double(TimerManager::Main().GetServerSeconds());
    // The seconds left are never negative, so -1 matches none of them and forces the label to be
    // written, even if the new ask has as many seconds left as the old one.
    shownLeft_ = -1;
    UpdateTime();
    if (memberName) memberName->SetText(ask.name());
    if (bagitem) bagitem->SetValue(GuiBagItem::Value(ask.itemid()), false);
    const int32_t owned = BagPacks::Instance().GetItemNum(ask.itemid());
    // The colour code goes in front of the text, one for owning at least one of the item and
    // another for owning none.
    if (num_value)
        num_value->SetText(std::string(owned >= 1 ? UIConst::Font_C7 : UIConst::Font_C17) +
                           common::StringFormat::Format(Welfare("ownNumber"), owned));
    const std::string itemName = common::GameTexts::Language("ItemName", std::to_string(ask.itemid()));
    if (receive_title) receive_title->SetText(common::StringFormat::Format(Welfare("needItem"), itemName));
    if (receive_value)
        receive_value->SetText(UIUtility::GetColor(ask.havenum(), ask.itemnum()) +
                               common::StringFormat::Format(Welfare("needNumber"), ask.havenum(), ask.itemnum()));
    const ClanData* clan = GameDataManager::clanData.get();
    // Matched by the ask's id, not the member's, so two asks of one member are told apart. Without
    // guild data the ask counts as not yet helped.
    const bool helped =
        clan && std::find(clan->helpedIds.begin(), clan->helpedIds.end(), ask.id()) != clan->helpedIds.end();
    // The stamp and the help button exclude each other, and the own count goes with the button.
    // All three are set for both outcomes because the row may have shown another ask before.
    Show(isHelped, helped);
    Show(btn_help, !helped);
    Show(num_value, !helped);
}

void clan_welfare_help_line::Update() {
    CORV_HOTFIX_HOOK(void, "__clan_welfare_help_line__Update_Void__Delegate", this);
    // endtime is 0 until UpdateData has run, which keeps an unfilled row from writing a time.
    if (endtime > 0) UpdateTime();
}

void clan_welfare_help_line::UpdateTime() {
    CORV_HOTFIX_HOOK(void, "__clan_welfare_help_line__UpdateTime_Void__Delegate", this);
    // Once the end has passed the value stays at 0. With an end of 4600 the clock at 4590 gives 10
    // and at 4591 gives 9.
    const double left = std::max(0.0, endtime - double(TimerManager::Main().GetServerSeconds()));
    // Capped at the largest 32-bit unsigned value, so the conversion to uint32_t below cannot wrap
    // a very long time into a short one.
    const int64_t whole = int64_t(std::min(left, 4294967295.0));
    // Most frames fall within the second already shown.
    if (whole == shownLeft_) return;
    shownLeft_ = whole;
    if (time) time->SetText(TimerManager::get_time_ydms(uint32_t(whole), false));
}

void clan_welfare_help_line::OnClickHelp() {
    CORV_HOTFIX_HOOK(void, "__clan_welfare_help_line__OnClickHelp_Void__Delegate", this);
    // The helps left and the items owned are the server's to check.
    if (!_data) return;
    // Sent by the ask's id, ahead of the two queries, so that both are requested after the help
    // and not before it.
    CServicesGuild::SendGuildHelpMember(_data->id());
    CServicesGuild::SendShowGuildHelp();
    CServicesGuild::SendGetAskHelpInfo();
}

void clan_welfare_help_line::OnClickMemberName() {
    CORV_HOTFIX_HOOK(void, "__clan_welfare_help_line__OnClickMemberName_Void__Delegate", this);
    // Here the asking player's id is needed; the ask's own id serves only the help request.
    if (_data) CServicesPlayer::SendSelectBasePlayer(_data->playerid(), kSelectFromAid);
}
