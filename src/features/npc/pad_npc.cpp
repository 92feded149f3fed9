#include "features/npc/pad_npc.h"

#include "common/CorvEventFrame/PostUi.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "uikit/UILabel.h"

CORV_TYPE(pad_npc, PadBase, engine::Field("bg", &pad_npc::bg), engine::Field("npcName", &pad_npc::npcName));

namespace {
constexpr uint16_t kShowMainGuiParts = 39121;
constexpr uint16_t kShowMainGuiOther = 39126;
constexpr uint16_t kShowTitleChangeAlpha = 39039;

void SendBool(uint16_t id, bool v) {
    PostUi(id, v);
}
}  // namespace

std::string& pad_npc::NpcCallbackUrl() { return PadHost::NpcCallbackUrl; }

void pad_npc::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__pad_npc__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
}

void pad_npc::ShowPad(bool isShow, NpcTalkType type) {
    CORV_HOTFIX_HOOK(void, "__pad_npc__ShowPad_Boolean_NpcTalkType_Void__Delegate", this, isShow, type);
    talkType = type;
    if (type == NpcTalkType::TALK_TYPE_DOWN && isShow) {
        PostUi<bool, const std::vector<int>*>(kShowMainGuiParts, false, nullptr);
        SendBool(kShowMainGuiOther, false);
        SendBool(kShowTitleChangeAlpha, false);
        if (PadHost::HeadTextSetHideShow) PadHost::HeadTextSetHideShow(false);
    }
    ShowPad(isShow);
}

void pad_npc::OnOpenTimelineTalk(int modleid, const std::string& str) {
    CORV_HOTFIX_HOOK(void, "__pad_npc__OnOpenTimelineTalk_Int32_String_Void__Delegate", this, modleid, str);
    talkModelId = modleid;
    talkText = str;
    talkFinished = true;
    if (engine::Ref<engine::Transform> t = transform()->Find("Talk"))
        if (engine::Ref<UILabel> label = t->gameObject()->GetComponent<UILabel>()) label->SetText(str);
}
