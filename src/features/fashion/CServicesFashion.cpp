/*
 * Turns each fashion action into one protobuf message and passes it to the network client. The
 * calls are static, keep no state and return nothing, so a caller cannot tell here whether the
 * server accepted. Only dressing and undressing looks at local data first: it asks the fashion
 * data whether the piece is in the wardrobe and stops if so.
 */
#include "features/fashion/CServicesFashion.h"

#include "common/GameTexts.h"
#include "features/fashion/Pad_FasionShowData.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/fashion.pb.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"

void CServicesFashion::SendFashionActivate(int32_t FashionID) {
    CORV_HOTFIX_HOOK(void, "__CServicesFashion__SendFashionActivate_Int32_Void__Delegate", nullptr, FashionID);
    Com::Message::C_FASHION_ACTIVATE msg;
    msg.set_fashionid(FashionID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The arguments go out unchanged, so the caller has to pair them correctly: putting a fashion into
// slot 3 is PutState 2, Index 3, Type 1.
void CServicesFashion::SendFashionChuGui(int32_t PlayerFashionID, int32_t PutState, int32_t Index, int32_t Type) {
    CORV_HOTFIX_HOOK(void, "__CServicesFashion__SendFashionChuGui_Int32_Int32_Int32_Int32_Void__Delegate", nullptr,
                     PlayerFashionID, PutState, Index, Type);
    Com::Message::C_FASHION_CUPBOARD msg;
    msg.set_playerfashionid(PlayerFashionID);
    msg.set_putstate(PutState);
    msg.set_index(Index);
    msg.set_type(Type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesFashion::SendFashionDressUndress(int32_t PlayerFashionID, int32_t State) {
    CORV_HOTFIX_HOOK(void, "__CServicesFashion__SendFashionDressUndress_Int32_Int32_Void__Delegate", nullptr, PlayerFashionID, State);
    const auto* data = PadDataManager::Get<Pad_FasionShowData>("_fasionShow");
    // Both directions are refused, as State is not looked at. When the fashion data is missing the
    // check is skipped and the request is sent.
    if (data && data->CheckIsInCapBoard(PlayerFashionID)) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(common::GameTexts::Language("fashionWardrobe", "removefirst"),
                                    PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
        // Returns even when there is no tip manager, so the refusal holds but goes without a
        // message.
        return;
    }
    Com::Message::C_FASHION_DRESS_UNDRESS msg;
    msg.set_playerfashionid(PlayerFashionID);
    msg.set_state(State);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesFashion::SendFashionDue(int32_t PlayerFashionID) {
    CORV_HOTFIX_HOOK(void, "__CServicesFashion__SendFashionDue_Int32_Void__Delegate", nullptr, PlayerFashionID);
    Com::Message::C_FASHION_DUE msg;
    // The id field is repeated, so one message could carry several; this call adds just one.
    msg.add_playerfashionid(PlayerFashionID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesFashion::SendFashionGetList() {
    CORV_HOTFIX_HOOK(void, "__CServicesFashion__SendFashionGetList_Void__Delegate", nullptr);
    Com::Message::C_FASHION_GET_LIST msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesFashion::SendFashionUplevel(int32_t PlayerFashionID) {
    CORV_HOTFIX_HOOK(void, "__CServicesFashion__SendFashionUplevel_Int32_Void__Delegate", nullptr, PlayerFashionID);
    Com::Message::C_FASHION_UPLEVEL msg;
    msg.set_playerfashionid(PlayerFashionID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
