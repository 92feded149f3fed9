/*
 * Gives the team views one way to reach labels, texts, player data, tips, sound and time. Calls on
 * a missing widget, tip manager or audio manager are dropped. The player level, own id and name id
 * fall back to 0 when their source is missing, so callers must read 0 as possibly unknown.
 */
#include "features/team/views/TeamViewTools.h"

#include <charconv>

#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "engine/Clock.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "features/role/RoleInfo.h"
#include "features/team/Pad_TeamData.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

namespace teamviews {

void SetLabel(const engine::Ref<UILabel>& lab, const std::string& text) {
    if (lab) lab->SetText(text);
}

void SetSprite(const engine::Ref<UISprite>& sprite, const std::string& name) {
    if (sprite) sprite->SetSpriteName(name);
}

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

std::string SrcName(int64_t srcId) { return TeamText("team_srcid_" + std::to_string(srcId)); }

Pad_TeamData& Data() { return Pad_TeamData::Instance(); }

RoleInfo* Role() { return PlayerManager::characterInfo; }

// Without a role the level is 0, so ToggleContainer then shows a group with an opening level of 1
// or more as locked.
int32_t PlayerLevel() { return Role() ? int32_t(Role()->level_()) : 0; }

int32_t OwnPlayerId() { return Pad_TeamData::OwnPlayerId ? Pad_TeamData::OwnPlayerId() : 0; }

void Float(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}

void Dialog(const std::string& text, std::function<void()> sure, std::function<void()> cancel) {
    // An empty cancel is replaced by a do-nothing function, so the tip gets a callable either way.
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(text, std::move(sure), cancel ? std::move(cancel) : [] {});
}

void PlayClick() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

int32_t ServerSeconds() { return TimerManager::Main().GetServerSeconds(); }

float RealNow() { return engine::Time().realtimeSinceStartup(); }

int32_t NameId(const engine::Ref<engine::GameObject>& go) {
    if (!go) return 0;
    const std::string& n = go->name();
    int32_t v = 0;
    auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
    // The whole name must be one number that fits int32_t: "1001" gives 1001, while "1001a", an
    // empty name and "99999999999" give 0. An object really named "0" looks the same as a failure.
    return ec == std::errc() && p == n.data() + n.size() ? v : 0;
}

void SetButtonEnabled(const engine::Ref<engine::GameObject>& go, bool on) {
    if (!go) return;
    // With a UIButton present the collider is not touched here.
    if (engine::Ref<UIButton> b = go->GetComponent<UIButton>()) b->SetIsEnabled(on);
    else SetClickable(go, on);
}

void SetClickable(const engine::Ref<engine::GameObject>& go, bool on) {
    if (!go) return;
    if (engine::Ref<engine::Collider> c = go->GetComponent<engine::Collider>()) c->SetEnabled(on);
}

engine::Ref<UILabel> FirstChildLabel(const engine::Ref<engine::GameObject>& go) {
    // GetChild(0) needs a child, so a childless button returns early; a first child without a
    // UILabel also gives null.
    if (!go || go->transform()->childCount() == 0) return {};
    return go->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>();
}

}  // namespace teamviews
