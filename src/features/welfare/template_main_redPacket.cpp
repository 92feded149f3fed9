/*
 * Keeps the data of one red-packet offer and moves the offer away when its delay ends.
 * SetRedPacketInfo stores which packet is on offer, isSelf tests against it, and ShowWaitTime runs
 * the single timer tracked in waitTimer.
 */
#include "features/welfare/template_main_redPacket.h"

#include "common/FrameTimerHeap.h"
#include "common/UtilityTools.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "protocol/proto/player_records.pb.h"
#include "resources/DynamicUIManager.h"

CORV_TYPE(template_main_redPacket, engine::Behaviour);

void template_main_redPacket::ShowWaitTime(int32_t milliseconds) {
    CORV_HOTFIX_HOOK(void, "__template_main_redPacket__ShowWaitTime_Int32_Void__Delegate", this, milliseconds);
    // The timer outlives nothing: it holds the offer by handle and does nothing once it is gone.
    engine::Ref<engine::GameObject> offer = gameObject();
    // The earlier timer is removed first; otherwise it would still fire and move the newer offer
    // out early.
    if (waitTimer) Tavik::Util::FrameTimerHeap::DelTimer(waitTimer);
    engine::Ref<template_main_redPacket> self(this);
    // Negative delays become 0, since -1 cast to uint32_t would wait 4294967295 milliseconds.
    waitTimer = Tavik::Util::FrameTimerHeap::AddTimer(uint32_t(milliseconds < 0 ? 0 : milliseconds), 0, [offer, self] {
        // Forgetting the fired timer keeps a later call from deleting an id that is no longer
        // running.
        if (self) self->waitTimer = 0;
        if (offer) UtilityTools::MoveOutOrBack(offer, false);
    });
}

void template_main_redPacket::SetRedPacketInfo(int32_t packetId, int32_t id, const Com::Message::BasePlayerMsg& from) {
    CORV_HOTFIX_HOOK(void, "__template_main_redPacket__SetRedPacketInfo_Int32_Int32_BasePlayerMsg_Void__Delegate", this,
                     packetId, id, &from);
    PacketID = packetId;
    Id = id;
    // Stores a copy, so the caller's message need not outlive this call.
    sender = std::make_shared<const Com::Message::BasePlayerMsg>(from);
}

bool template_main_redPacket::isSelf(int32_t packetId) const {
    CORV_HOTFIX_HOOK(bool, "__template_main_redPacket__isSelf_Int32_Boolean__Delegate", this, packetId);
    // Compares PacketID, not Id. Until SetRedPacketInfo has run, PacketID is 0 and so matches 0.
    return PacketID == packetId;
}

void template_main_redPacket::Update() {
    CORV_HOTFIX_HOOK(void, "__template_main_redPacket__Update_Void__Delegate", this);
    UpdateTipsTime();
}

void template_main_redPacket::UpdateTipsTime() {
    CORV_HOTFIX_HOOK(void, "__template_main_redPacket__UpdateTipsTime_Void__Delegate", this);
}

void template_main_redPacket::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__template_main_redPacket__OnDestroy_Void__Delegate", this);
    DynamicUIManager::UnLoadDynamicUI("qiang", eUnLoadSource::PanelClose);
}
