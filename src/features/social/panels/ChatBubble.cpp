/*
 * Fills a grid with one template_bubble row per chat bubble style whose IS_SHOW is 1, refreshed
 * whenever the page is enabled. UpdateBubble gathers the matching table rows into _tmplist, then
 * fits the row objects kept in BubbleList to that list by index. Start sets the captions and the
 * close button. Close deactivates the page, and OnDisable then lets the parent chat panel show its
 * red mark if the chat data still reports one.
 */
#include "features/social/panels/ChatBubble.h"

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_chatbubble.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/social/ChatData.h"
#include "features/social/panels/Pad_Chat.h"
#include "features/social/panels/template_bubble.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UITools.h"
#include "world/effects/audio/AudioManager.h"

using engine::Field;

CORV_TYPE(ChatBubble, engine::Behaviour, Field("Parent", &ChatBubble::Parent), Field("Tips", &ChatBubble::Tips),
          Field("Title", &ChatBubble::Title), Field("tempbubble", &ChatBubble::tempbubble), Field("Grid", &ChatBubble::Grid),
          Field("CloseBtn", &ChatBubble::CloseBtn));

void ChatBubble::Start() {
    CORV_HOTFIX_HOOK(void, "__ChatBubble__Start_Void__Delegate", this);
    if (Tips) Tips->SetText(common::GameTexts::Language("chat", "Tips"));
    if (Title) Title->SetText(common::GameTexts::Language("chat", "Title"));
    if (CloseBtn) {
        engine::Ref<ChatBubble> self(this);
        UIEventListener::Get(CloseBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (ChatBubble* b = self.get()) b->Close();
        };
    }
}

void ChatBubble::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__ChatBubble__OnEnable_Void__Delegate", this);
    UpdateBubble();
}

void ChatBubble::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__ChatBubble__OnDisable_Void__Delegate", this);
    // The mark is switched on here but not off: when CheckBubbleRed is false, BubbleRed keeps the
    // state it had.
    ChatData* chat = PadDataManager::Get<ChatData>("chatData");
    if (Parent && Parent->BubbleRed && chat && chat->CheckBubbleRed()) Parent->BubbleRed->SetActive(true);
}

void ChatBubble::UpdateBubble() {
    CORV_HOTFIX_HOOK(void, "__ChatBubble__UpdateBubble_Void__Delegate", this);
    // The list holds pointers into the config table, not copies, so it is rebuilt from empty on
    // each call.
    _tmplist.clear();
    if (const auto* table = LoadConfigManager::ChatBubbleContainer)
        for (const T_base_chatbubble& row : table->list)
            if (row.IS_SHOW == 1) _tmplist.push_back(&row);
    if (!Grid || !tempbubble) return;
    // Row objects are added when short and kept when in excess. With 5 objects and 3 styles,
    // objects 0 to 2 are shown and filled, and 3 and 4 are deactivated until a later call needs
    // them.
    while (BubbleList.size() < _tmplist.size()) {
        engine::Ref<engine::GameObject> go = UITools::AddChild(Grid->gameObject(), tempbubble->gameObject());
        BubbleList.push_back(go->GetComponent<template_bubble>());
    }
    for (size_t i = 0; i < BubbleList.size(); ++i) {
        if (!BubbleList[i]) continue;
        BubbleList[i]->gameObject()->SetActive(i < _tmplist.size());
        if (i < _tmplist.size()) BubbleList[i]->SetInfo(_tmplist[i]);
    }
    Grid->Reposition();
}

void ChatBubble::Close() {
    CORV_HOTFIX_HOOK(void, "__ChatBubble__Close_Void__Delegate", this);
    gameObject()->SetActive(false);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}
