/*
 * Shows the tip for a received flower gift and runs its two answers. Show copies the giver's id,
 * the flower's id and, if the giver is a friend, the friend record out of the message and the
 * friend list, so the buttons need neither later. ChatBtn and BackFlowersBtn work from these
 * copies, post their UI events and then hide the tip. Where this code changes the shown flag, it
 * changes the object's active state with it.
 */
#include "features/social/ToolTipFlowers.h"

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/social/FlowersData.h"
#include "hotfix/Hook.h"
#include "protocol/proto/social.pb.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"

CORV_TYPE(ToolTipFlowers, engine::Behaviour, engine::Method("OnClickClose", &ToolTipFlowers::OnClickClose),
          engine::Field("_name", &ToolTipFlowers::_name),
          engine::Field("intimacy", &ToolTipFlowers::intimacy), engine::Field("charm", &ToolTipFlowers::charm),
          engine::Field("chatbtn", &ToolTipFlowers::chatbtn), engine::Field("giveBtn", &ToolTipFlowers::giveBtn));

namespace {

constexpr uint16_t kShowPadGiveFlowers = 39080, kGiveFriendFlowers = 40195, kOnClickChat = 39316;

using Act = std::function<void()>;

// The callback travels with the event and is not called here, so work that must follow the panel's
// opening belongs in it, not after this call.
void ShowGivePanel(bool show, Act done) {
    PostUi(kShowPadGiveFlowers, show, false, std::move(done));
}

}  // namespace

void ToolTipFlowers::Awake() {
    CORV_HOTFIX_HOOK(void, "__ToolTipFlowers__Awake_Void__Delegate", this);
    engine::Ref<ToolTipFlowers> self(this);
    if (chatbtn)
        UIEventListener::Get(chatbtn->gameObject())->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->ChatBtn();
        };
    if (giveBtn)
        UIEventListener::Get(giveBtn->gameObject())->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->BackFlowersBtn();
        };
}

void ToolTipFlowers::Show(bool isShow, const void* msg) {
    CORV_HOTFIX_HOOK(void, "__ToolTipFlowers__Show_Boolean_Void_Void__Delegate", this, isShow, msg);
    // The cast selects the typed overload; passing msg as it is would call this one again. Nothing
    // checks the type, so the caller must pass an S_RELATION_LOVE or null.
    Show(isShow, static_cast<const Com::Message::S_RELATION_LOVE*>(msg));
}

void ToolTipFlowers::Show(bool isShow, const Com::Message::S_RELATION_LOVE* msg) {
    CORV_HOTFIX_HOOK(void, "__ToolTipFlowers__Show_Boolean_S_RELATION_LOVE_Void__Delegate", this, isShow, msg);
    // A null message hides the tip even when isShow is true.
    if (!isShow || !msg) {
        shown = false;
        gameObject()->SetActive(false);
        return;
    }
    ShowGivePanel(false, nullptr);
    // A gift to somebody else leaves the tip as it was, but the give panel has already been told
    // to hide.
    if (msg->targetid() != FlowersData::MainPlayerId()) return;
    shown = true;
    gameObject()->SetActive(true);
    std::string giver;
    // Without this, a giver who is not in the friend list would leave the previous giver's record
    // for BackFlowersBtn.
    buddy.reset();
    // The list compares unsigned ids. A negative id is kept out because the cast would turn -1
    // into 4294967295.
    if (msg->playerid() >= 0)
        if (SocialData* social = PadDataManager::Get<SocialData>("_socialData"))
            if (BuddyList* friends = social->getBuddyList(1))
                for (const auto& b : *friends)
                    if (b && b->fcid == uint32_t(msg->playerid())) {
                        giver = b->name;
                        // A copy, so the friend list may change while the tip is open.
                        buddy = *b;
                        break;
                    }
    PlayerID = msg->playerid();
    itemID = msg->itemid();
    using common::GameTexts;
    // The gift's giver is named from the friend list, so for a stranger this part stays empty. The
    // flower's name is found by its id as text: item 12 looks up "12" under ItemName.
    if (_name)
        _name->SetText(std::string(c22) + giver + "[-]  " + c2 + GameTexts::Language("ToolPanel", "TipFlowers01") + "  " +
                       c6 + GameTexts::Language("ItemName", std::to_string(itemID)));
    if (intimacy)
        intimacy->SetText(std::string(c2) + GameTexts::Language("ToolPanel", "TipFlowers02") + c7 + "  +" +
                          std::to_string(msg->loveadd()));
    if (charm)
        charm->SetText(std::string(c2) + GameTexts::Language("ToolPanel", "TipFlowers03") + c7 + "  +" +
                       std::to_string(msg->charmadd()));
}

void ToolTipFlowers::ChatBtn() {
    CORV_HOTFIX_HOOK(void, "__ToolTipFlowers__ChatBtn_Void__Delegate", this);
    PadHost::Linkfun("openui_social_1", PadConst::OpenUiType::OPENTYPE_DEFAULT);
    // PlayerID comes from the message and not from the friend record, so this also works for a
    // giver who is no friend.
    PostUi(kOnClickChat, PlayerID);
    shown = false;
    gameObject()->SetActive(false);
}

void ToolTipFlowers::BackFlowersBtn() {
    CORV_HOTFIX_HOOK(void, "__ToolTipFlowers__BackFlowersBtn_Void__Delegate", this);
    // Taken into locals because the callback may run later, when another gift could have
    // overwritten the members; it captures values and not this object.
    const int32_t item = itemID;
    // A giver outside the friend list goes as an empty record (id 0): the form opens with no friend.
    const msg_buddy giver = buddy.value_or(msg_buddy());
    ShowGivePanel(true, [item, giver] {
        PostUi(kGiveFriendFlowers, item, giver);
    });
    shown = false;
    gameObject()->SetActive(false);
}

void ToolTipFlowers::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__ToolTipFlowers__OnClickClose_Void__Delegate", this);
    // Leaves the hiding to the manager, which acts on the tips as a whole and not just on this
    // one.
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
}
