/*
 * Lays out a chat message as a left line (another player), a right line (the player) or a system
 * line. SetInfo controls the pass: it filters the links, picks the side, fills the texts, then
 * calls SetVip, SetTalkBg and UpdateDragBg, whose order matters because the later steps use the
 * visibility and sizes left by the earlier ones. Rows can be filled again with another message, so
 * each pass resets what the last one may have changed. Local notices take a short path of their
 * own. UpdateCollider is a separate step that SetInfo does not call.
 */
#include "features/social/panels/template_chat.h"

#include <string>
#include <vector>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_chatbubble.h"
#include "config/tables/T_base_realm.h"
#include "engine/math/Bounds.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/login/HeadControl.h"
#include "features/social/ChatData.h"
#include "features/social/panels/Pad_Chat.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "resources/DynamicUIManager.h"
#include "session/LoginSession.h"
#include "ui/links/UrlTrigger.h"
#include "ui/widgets/RichText.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIMath.h"
#include "uikit/UISprite.h"
#include "uikit/UISpriteAnimation.h"
#include "uikit/UITexture.h"
#include "uikit/UIWidget.h"
#include "world/entity/PlayerManager.h"
#include "features/role/RoleInfo.h"
#include "world/entity/BaseAttrInfo.h"

using engine::Field;

CORV_TYPE(template_chat, engine::Behaviour, Field("Left", &template_chat::Left), Field("Right", &template_chat::Right),
          Field("Sys", &template_chat::Sys), Field("LeftHeadIcon", &template_chat::LeftHeadIcon),
          Field("RightHeadIcon", &template_chat::RightHeadIcon), Field("LeftHeadBg", &template_chat::LeftHeadBg),
          Field("LeftType", &template_chat::LeftType), Field("RightType", &template_chat::RightType),
          Field("SysType", &template_chat::SysType), Field("LeftContent", &template_chat::LeftContent),
          Field("RightContent", &template_chat::RightContent), Field("SysContent", &template_chat::SysContent),
          Field("LeftName", &template_chat::LeftName), Field("RightName", &template_chat::RightName),
          Field("LeftLvl", &template_chat::LeftLvl), Field("RightLvl", &template_chat::RightLvl),
          Field("LeftTalkBg", &template_chat::LeftTalkBg), Field("RightTalkBg", &template_chat::RightTalkBg),
          Field("SysTalkBg", &template_chat::SysTalkBg),
          Field("LeftTalkBubbleEffect", &template_chat::LeftTalkBubbleEffect),
          Field("RightTalkBubbleEffect", &template_chat::RightTalkBubbleEffect),
          Field("SysTalkBubbleEffect", &template_chat::SysTalkBubbleEffect), Field("SysEffect", &template_chat::SysEffect),
          Field("Vip", &template_chat::Vip), Field("VipNum1", &template_chat::VipNum1),
          Field("VipNum2", &template_chat::VipNum2), Field("DragBg", &template_chat::DragBg));

namespace {

// The bubble type for which SetTalkBg turns SysEffect on.
constexpr int kChargeBubble = 1028;

template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
// A line's text goes through its emoticon label when it has one, so "@e" codes show as pictures.
void Text(const engine::Ref<UILabel>& l, const std::string& t) {
    if (!l) return;
    if (auto* rich = dynamic_cast<RichText*>(l.get())) rich->SetText(t);
    else l->SetText(t);
}
template <class W>
void Place(const engine::Ref<W>& w, float x, float y) {
    if (w) w->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
}

// A bubble row's anchors: left, right, bottom, top; none unless exactly four integers.
bool ParseAnchors(const std::string& text, int out[4]) {
    // Splits on commas and keeps empty fields, so "1,,2,3" has four parts and fails at the number
    // conversion, while a trailing comma makes a fifth part and fails the count.
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(',', start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    if (parts.size() != 4) return false;
    for (int i = 0; i < 4; ++i) {
        // A conversion that throws is reported as false. Earlier entries of out may be written by
        // then, so callers must not use the array after a false.
        try {
            out[i] = std::stoi(parts[size_t(i)]);
        } catch (...) {
            return false;
        }
    }
    return true;
}

void Anchor(const engine::Ref<UISprite>& bg, const engine::Ref<UILabel>& target, const int a[4]) {
    if (!bg || !target) return;
    // The array's order is left, right, bottom, top, but SetAnchor takes left, bottom, right, top,
    // hence the swapped middle indices: {-20, 10, -8, 15} is passed as -20, -8, 10, 15.
    bg->SetAnchor(target->gameObject(), a[0], a[2], a[1], a[3]);
}

void LoadTypeTexture(const engine::Ref<UITexture>& tex, const std::string& name) {
    if (!tex) return;
    // The component is added on first use and found again when the row is refilled.
    engine::Ref<TextureManager> mgr = tex->gameObject()->GetComponent<TextureManager>();
    if (!mgr) mgr = tex->gameObject()->AddComponent<TextureManager>();
    // The keeper records the name itself, letting go of a reused row's old picture first.
    mgr->LoadTextureNow(name);
}

}  // namespace

const std::vector<std::string>& template_chat::PlayerTextLinks() {
    CORV_HOTFIX_HOOK(const std::vector<std::string>&, "__template_chat__PlayerTextLinks_List__Delegate", nullptr);
    // The position the chat's position button sends and the item a player shows.
    static const std::vector<std::string> kinds{"MoveToPos", "showitem"};
    // The list is static, so the returned reference stays valid. SetInfo uses it both for the text
    // and for the click triggers, and the main screen's chat strip uses it too, so a new kind
    // added here takes effect in all three.
    return kinds;
}

std::string template_chat::Body(const ChatMessage& m) {
    CORV_HOTFIX_HOOK(std::string, "__template_chat__Body_ChatMessage_String__Delegate", nullptr, &m);
    // A message id replaces the text altogether: id 12 shows the entry "messageId_12", and
    // Condition is ignored.
    if (m.MessageId != 0) return common::GameTexts::Language("MessageText", "messageId_" + std::to_string(m.MessageId));
    return m.Condition;
}

bool template_chat::IsOwn(const ChatMessage& m) {
    CORV_HOTFIX_HOOK(bool, "__template_chat__IsOwn_ChatMessage_Boolean__Delegate", nullptr, &m);
    return m.SentByPlayer();
}

void template_chat::Awake() {
    CORV_HOTFIX_HOOK(void, "__template_chat__Awake_Void__Delegate", this);
    // The left head is the one that answers clicks; the player's own head on the right gets no
    // binding.
    if (!LeftHeadBg) return;
    engine::Ref<template_chat> self(this);
    UIEventListener::Get(LeftHeadBg)->onClick = [self](engine::Ref<engine::GameObject> go) {
        if (template_chat* t = self.get()) t->OnClickHead(go);
    };
}

void template_chat::SetInfo(std::shared_ptr<ChatMessage> data, engine::Ref<Pad_Chat> parent) {
    CORV_HOTFIX_HOOK(void, "__template_chat__SetInfo_ChatMessage_Pad_Chat_Void__Delegate", this, data.get(), parent);
    // Keeping the shared pointer lets OnClickHead read the sender later. Null clears it and leaves
    // the widgets untouched.
    Config = std::move(data);
    if (!Config) return;
    const ChatMessage& m = *Config;
    // A received player's line carries text another player typed: of its links only the kinds
    // the client itself writes into such text run; any other shows as plain text. The client's
    // own lines (local notices, system channel, message texts) keep every link.
    const bool typed = !m.isLocal && m.MessageType != 0 && m.MessageId == 0;
    const std::string body = typed ? UrlTrigger::PlainLinksExcept(Body(m), PlayerTextLinks()) : Body(m);
    // The same limit goes to the labels' triggers, so text and clicks agree. All three labels are
    // set on each pass, with an empty list for the client's own lines, or a refilled row would
    // keep the limit of its last message.
    for (const engine::Ref<UILabel>& label : {LeftContent, RightContent, SysContent}) {
        if (!label) continue;
        if (engine::Ref<UrlTrigger> trigger = label->gameObject()->GetComponent<UrlTrigger>())
            trigger->AllowedKeywords = typed ? PlayerTextLinks() : std::vector<std::string>{};
    }
    if (m.isLocal) {
        // A local line is a system line without bubble or drags.
        LoadTypeTexture(SysType, m.MessageType == 0 ? std::string("chat_geren") : ChatData::GetNameByType(m.MessageType));
        Text(SysContent, "[2E5B90]" + body);
        // This path returns before SetTalkBg, so the position and the type picture, which a styled
        // system bubble may have moved and hidden, are restored here.
        Place(SysContent, 5, 33);
        Show(SysType, true);
        Show(Left, false);
        Show(Right, false);
        Show(Vip, false);
        Show(Sys, true);
        return;
    }
    if (RightContent) {
        // The pivot comes first because the position set next is that of the pivot. With the top
        // right corner fixed, a longer text grows to the left and downwards.
        RightContent->SetPivot(UIWidget::Pivot::TopRight);
        Place(RightContent, -65, -8.7f);
    }
    _isCross = m.MessageType == ChatData::Cross;
    const bool own = IsOwn(m);
    const bool sys = m.MessageType == 0;
    std::string name = m.SenderName;
    if (_isCross) {
        // The quotient of the sender's id and the cross number identifies the server. With a
        // divisor of 1000, for example, the id 5012 would give server 5.
        const std::string server = LoginSession::GetServerName(int32_t(m.SenderId32() / BaseAttrInfo::CrossNumber()));
        // The server tag stands before the player's own name and after another's. The [-] ends the
        // tag's colour, so the name keeps the colour added further down.
        name = own ? "[d42b09][" + server + "][-]" + m.SenderName : m.SenderName + "[d42b09][" + server + "][-]";
    }
    // Exactly one of the three sides is on; type 0 wins over the sender, so a system line never
    // appears as a player's line.
    Show(Left, !sys && !own);
    Show(Right, !sys && own);
    Show(Sys, sys);
    // Must run before the left name is placed, as that position depends on whether the mark is
    // visible.
    SetVip(m.SenderVipType, !own, sys);
    if (sys) {
        LoadTypeTexture(SysType, ChatData::GetNameByType(0));
        Text(SysContent, "[2E5B90]" + body);
    } else if (!own) {
        if (LeftHeadIcon) LeftHeadIcon->SetIcon(&m);
        Text(LeftContent, "[2E5B90]" + body);
        Text(LeftName, " [A16868]" + name);
        Text(LeftLvl, std::to_string(m.Lvl));
        const bool vipShown = Vip && Vip->gameObject()->activeSelf();
        // A visible mark needs room in front of the name, which then starts at 104 instead of 50.
        Place(LeftName, vipShown ? 104.f : 50.f, 22);
    } else {
        if (RightHeadIcon) RightHeadIcon->SetIcon(&m);
        Text(RightContent, "[2E5B90]" + body);
        Text(RightLvl, std::to_string(m.Lvl));
        Text(RightName, "[198F4E]" + name);
    }
    // Called after the texts are set, since the backgrounds are anchored to the content labels and
    // take their size from them.
    SetTalkBg(!own, m.BubbleID, sys);
    if (parent) {
        // The drag handlers keep a Ref to the panel and test it when a drag arrives. With no
        // parent, the listeners stay as they were.
        engine::Ref<Pad_Chat> panel = parent;
        for (engine::GameObject* go : {SysContent ? SysContent->gameObject().get() : nullptr,
                                       LeftContent ? LeftContent->gameObject().get() : nullptr,
                                       RightContent ? RightContent->gameObject().get() : nullptr,
                                       DragBg ? DragBg->gameObject().get() : nullptr}) {
            if (!go) continue;
            UIEventListener::Get(engine::Ref<engine::GameObject>(go))->onDrag =
                [panel](engine::Ref<engine::GameObject> g, engine::Vector2) {
                    if (Pad_Chat* p = panel.get()) p->OnDragChat(g);
                };
        }
    }
    // Comes last because it measures the finished row.
    UpdateDragBg();
}

void template_chat::SetVip(int vip, bool isLeft, bool isSys) {
    CORV_HOTFIX_HOOK(void, "__template_chat__SetVip_Int32_Boolean_Boolean_Void__Delegate", this, vip, isLeft, isSys);
    if (!Vip) return;
    // System lines and levels below 1 have no mark; hiding it explicitly matters for a row that
    // showed one before.
    if (isSys || vip < 1) {
        Show(Vip, false);
        return;
    }
    Show(Vip, true);
    // The level is drawn with a sprite per digit: 12 gives "1" and "2", while 7 gives "7" in the
    // first place and hides the second.
    if (vip >= 10) {
        if (VipNum1) VipNum1->SetSpriteName(std::to_string(vip / 10));
        Show(VipNum2, true);
        if (VipNum2) VipNum2->SetSpriteName(std::to_string(vip % 10));
    } else {
        if (VipNum1) VipNum1->SetSpriteName(std::to_string(vip % 10));
        Show(VipNum2, false);
    }
    if (isLeft) {
        // The mark's own anchors no longer apply on the left.
        Vip->SetEnabled(false);
        Place(Vip, -135, 23);
    } else {
        // Undoes the disabling done for a left line, so that the anchors work again on a refilled
        // row.
        Vip->SetEnabled(true);
        if (RightName) {
            // Both anchors count from the name's left edge (relative 0): from -105 to 20 makes the
            // mark 125 wide and lets it follow the start of a name of varying length.
            Vip->leftAnchor.Set(RightName->transform(), 0, -105);
            Vip->rightAnchor.Set(RightName->transform(), 0, 20);
            Vip->UpdateAnchors();
        }
    }
}

void template_chat::SetTalkBg(bool isleft, int type, bool isSys) {
    CORV_HOTFIX_HOOK(void, "__template_chat__SetTalkBg_Boolean_Int32_Boolean_Void__Delegate", this, isleft, type, isSys);
    // Back to the plain system layout first: a styled system bubble below shifts the text and
    // hides the type picture, and a refilled row would otherwise keep that.
    Place(SysContent, 5, 33);
    Show(SysType, true);
    const auto* table = LoadConfigManager::ChatBubbleContainer;
    // A missing table and an unknown type are treated alike and lead to the default backgrounds.
    const T_base_chatbubble* row = table ? table->dict.Get(type) : nullptr;
    if (row) {
        // Off by default for a known bubble; the system branch below may switch it on again.
        Show(SysEffect, false);
        int a[4];
        // A row whose anchors do not have four fields leaves the backgrounds as they were.
        if (!ParseAnchors(isleft ? row->LEFTANCHOR : row->RIGHTANCHOR, a)) return;
        if (isleft && isSys) {
            Show(SysTalkBg, true);
            if (SysTalkBg) SysTalkBg->SetSpriteName(row->ICON);
            Anchor(SysTalkBg, SysContent, a);
            Show(SysEffect, type == kChargeBubble);
            SetBubbleEffect(SysTalkBubbleEffect, row->EFFECT, row->EFFECT_FPS);
            // The styled system bubble has no type picture, so the text moves left from x 5 to
            // -15.
            Place(SysContent, -15, 33);
            Show(SysType, false);
        } else {
            // One pair of lines serves both player sides: isleft picks the background here and the
            // matching content and effect below.
            const engine::Ref<UISprite>& bg = isleft ? LeftTalkBg : RightTalkBg;
            if (bg) bg->SetSpriteName(row->ICON);
            Anchor(bg, isleft ? LeftContent : RightContent, a);
            SetBubbleEffect(isleft ? LeftTalkBubbleEffect : RightTalkBubbleEffect, row->EFFECT, row->EFFECT_FPS);
        }
    } else {
        if (isleft && isSys) {
            Show(SysTalkBg, false);
        } else if (isleft) {
            if (LeftTalkBg) LeftTalkBg->SetSpriteName(common::GameTexts::Language("chat", "Bubble00"));
            // In ParseAnchors' order, left, right, bottom, top: the bubble reaches 20 beyond the
            // text on the left, 10 on the right, 8 below and 15 above.
            const int a[4] = {-20, 10, -8, 15};
            Anchor(LeftTalkBg, LeftContent, a);
        } else {
            if (RightTalkBg) RightTalkBg->SetSpriteName(common::GameTexts::Language("chat", "Bubble01"));
            const int a[4] = {-15, 24, -8, 15};
            Anchor(RightTalkBg, RightContent, a);
        }
        // The default bubbles have no animation, so one still running from an earlier message is
        // paused and hidden.
        for (const auto& fx : {LeftTalkBubbleEffect, RightTalkBubbleEffect}) {
            if (!fx) continue;
            fx->Pause();
            Show(fx, false);
        }
    }
    // Applies the new anchors at once, so that the bounds measured later by UpdateDragBg include
    // the backgrounds at their new size.
    for (const auto& bg : {LeftTalkBg, RightTalkBg, SysTalkBg})
        if (bg) bg->UpdateAnchors();
}

void template_chat::SetBubbleEffect(engine::Ref<UISpriteAnimation> effect, const std::string& effectName, int framesPerSecond) {
    CORV_HOTFIX_HOOK(void, "__template_chat__SetBubbleEffect_UISpriteAnimation_String_Int32_Void__Delegate", nullptr, effect,
                     effectName, framesPerSecond);
    if (!effect) return;
    // A bubble without an effect name hides the widget, which may still show the effect of an
    // earlier message.
    if (effectName.empty()) {
        Show(effect, false);
        return;
    }
    effect->ResetToBeginning();
    // The prefix decides which sprites belong to the animation, so it must be set before the list
    // is rebuilt, and the list must be ready before Play.
    effect->SetNamePrefix(effectName);
    effect->SetFramesPerSecond(framesPerSecond);
    effect->RebuildSpriteList();
    effect->Play();
    Show(effect, true);
}

void template_chat::UpdateDragBg() {
    CORV_HOTFIX_HOOK(void, "__template_chat__UpdateDragBg_Void__Delegate", this);
    if (!DragBg) return;
    // The drag area lies inside the measured row, so it is shrunk first. Left at an old height of
    // 200, it would hold the bounds at 200 or more and grow by 4 on each pass, even for a short
    // message.
    DragBg->SetHeight(10);
    const engine::Bounds b = UIMath::CalculateRelativeWidgetBounds(transform().get());
    DragBg->transform()->SetLocalPosition(engine::Vector3(-24, b.center.y, 0));
    // Centred on the content and 4 taller than it: bounds 80 high give a drag area of 84.
    DragBg->SetHeight(int(b.size().y + 4));
}

// Fits the click areas to the current sizes, so call it once the row's texts and heights are
// final. Just the visible side's content is resized; the drag area is resized in each case.
void template_chat::UpdateCollider() {
    CORV_HOTFIX_HOOK(void, "__template_chat__UpdateCollider_Void__Delegate", this);
    if (Left && Left->activeSelf()) {
        if (LeftContent) LeftContent->ResizeCollider();
    } else if (Right && Right->activeSelf()) {
        if (RightContent) RightContent->ResizeCollider();
    } else if (Sys && Sys->activeSelf()) {
        if (SysContent) SysContent->ResizeCollider();
    }
    if (DragBg) DragBg->ResizeCollider();
}

void template_chat::OnClickHead(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__template_chat__OnClickHead_GameObject_Void__Delegate", this, go);
    // The reply opens the operation menu on the sender; cross lines have no sender here.
    if (!Config || _isCross) return;
    // 102 is the same purpose value that tempFriend sends from a tap on a head.
    CServicesPlayer::SendSelectBasePlayer(Config->SenderId32(), 102);
}

// Builds the realm title from two texts, the colour code and the name: the code "[ff0000]" and the
// name "Novice" give "[ff0000][Novice][-]", where [-] ends the colour. An unknown id or a missing
// table gives an empty string.
std::string template_chat::GetTitle(int id) {
    CORV_HOTFIX_HOOK(std::string, "__template_chat__GetTitle_Int32_String__Delegate", nullptr, id);
    const auto* table = LoadConfigManager::RealmContainer;
    const T_base_realm* row = table ? table->dict.Get(id) : nullptr;
    if (!row) return {};
    return common::GameTexts::Language("RealmName", row->NAME + "color") + "[" +
           common::GameTexts::Language("RealmName", row->NAME) + "][-]";
}
