// The main screen's chat box: its small and big size, the channel filter, the voice-channel
// offer and cycle and the hold-to-talk key.
#include <string>
#include <vector>

#include "common/GameTexts.h"
#include "engine/math/Bounds.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/role/RoleInfo.h"
#include "features/social/ChatData.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UIPivot.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "uikit/UIToggle.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

namespace {

void UIClick() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

std::string Voice(int n) { return common::GameTexts::Language("chat", "VoiceChose" + std::to_string(n)); }

bool InTeam() { return Pad_TeamData::Instance().SelfHasTeam(); }
bool InGuild() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role && role->clanid != 0;
}

void ShowLabel(const engine::Ref<UILabel>& l, bool show) {
    if (l && l->gameObject()->activeSelf() != show) l->gameObject()->SetActive(show);
}

// Bottom-right when the lines are taller than the view (the newest line then sits at the
// bottom), else top-left.
void PivotFor(const engine::Ref<UIScrollView>& view) {
    if (!view) return;
    engine::Ref<UIPanel> panel = view->panel();
    if (!panel) return;
    view->InvalidateBounds();
    const float content = view->bounds().size().y;
    view->contentPivot = content > panel->GetViewSize().y ? UIPivot::BottomRight : UIPivot::TopLeft;
}

}  // namespace

void Pad_MainGUI::OnClickChatArrow() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickChatArrow_Void__Delegate", this);
    BindBarNodes();
    const bool smallShown = ChatSmall && ChatSmall->activeSelf();
    if (ChatBig) ChatBig->SetActive(smallShown);
    if (ChatSmall) ChatSmall->SetActive(!smallShown);
    const bool big = smallShown;
    if (ChatTable) ChatTable->Reposition();
    if (ChatTableBig) ChatTableBig->Reposition();
    PivotFor(big ? ChatScrollViewBig : ChatScrollView);
    if (engine::Ref<UISprite> bg = ChatBg ? ChatBg->GetComponent<UISprite>() : engine::Ref<UISprite>())
        bg->SetHeight(big ? 200 : 100);
    if (HornBg) HornBg->transform()->SetLocalPosition(big ? engine::Vector3(-25, 215, 0) : engine::Vector3(-25, 115, 0));
    if (ChatApp) ChatApp->SetLocalPosition(big ? engine::Vector3(0, 100, 0) : engine::Vector3(0, 0, 0));
    engine::Ref<UIScrollView> view = big ? ChatScrollViewBig : ChatScrollView;
    DelayAction(3, [view] {
        if (view) view->ResetPosition();
    });
    UIClick();
}

void Pad_MainGUI::OnClickChatSet() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickChatSet_Void__Delegate", this);
    BindBarNodes();
    if (ChatData* chat = PadDataManager::Get<ChatData>("chatData"))
        for (size_t k = 0; k < ChannelSettingTogs.size(); ++k)
            if (ChannelSettingTogs[k]) ChannelSettingTogs[k]->Set(chat->ChannelSettingOf(int(k)), false);
    if (ChatSettingPanel) ChatSettingPanel->SetActive(true);
    UIClick();
}

void Pad_MainGUI::OnClickConfirmChatSet() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickConfirmChatSet_Void__Delegate", this);
    BindBarNodes();
    if (ChatData* chat = PadDataManager::Get<ChatData>("chatData")) {
        std::vector<bool> values;
        for (const auto& t : ChannelSettingTogs) values.push_back(t && t->value());
        chat->UpdateChannelSetting(values);
    }
    if (ChatSettingPanel) ChatSettingPanel->SetActive(false);
    UpdateMainChat();
    UIClick();
}

void Pad_MainGUI::UpdateVoiceChose() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateVoiceChose_Void__Delegate", this);
    BindBarNodes();
    std::vector<std::string> texts{Voice(1), Voice(2), Voice(3)};
    const std::string current = CurVoiceChose ? CurVoiceChose->text() : std::string();
    const bool team = InTeam(), guild = InGuild();
    ShowLabel(VoiceChose1, team || guild);
    ShowLabel(VoiceChose2, team && guild);
    if (!(team || guild)) return;
    if (!(team && guild)) texts = {Voice(1), team ? Voice(2) : Voice(3)};
    bool first = true;
    for (const std::string& t : texts) {
        if (t == current) continue;
        if (first) {
            if (VoiceChose1) VoiceChose1->SetText(t);
            first = false;
        } else if (VoiceChose2) {
            VoiceChose2->SetText(t);
        }
    }
}

void Pad_MainGUI::ChangeVoiceChose() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ChangeVoiceChose_GameObject_Void__Delegate", this);
    if (!CurVoiceChose) return;
    const std::string current = CurVoiceChose->text();
    const bool team = InTeam(), guild = InGuild();
    std::string next = current;
    if (current == Voice(1))
        next = team ? Voice(2) : guild ? Voice(3) : Voice(1);
    else if (current == Voice(2))
        next = guild ? Voice(3) : Voice(1);
    else if (current == Voice(3))
        next = Voice(1);
    CurVoiceChose->SetText(next);
}

void Pad_MainGUI::PressVoiceChose(bool ispress) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__PressVoiceChose_GameObject_Boolean_Void__Delegate", this, ispress);
    if (ispress) {
        _pressVoiceTime = 0;
        return;
    }
    _pressVoiceTime = -1;
    if (VoiceAnim && VoiceAnim->activeSelf()) VoiceAnim->SetActive(false);
}
