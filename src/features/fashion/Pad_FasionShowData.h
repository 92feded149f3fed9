#pragma once
// The fashion data object (registry field "_fasionShow"). Partial: the fashions the player owns,
// from the full list and the synchronisation replies; the fashion panel's own state comes with
// the fashion feature.
#include "features/fashion/allPlayerFashionData.h"
#include "protocol/proto/fashion.pb.h"
#include "ui/PadData_base.h"

class Pad_FasionShowData : public PadData_base {
public:
    using PadData_base::PadData_base;

    allPlayerFashionData PFdata;

    // Replaces the owned fashions with the full list, in its order.
    void FreshFasionData(const google::protobuf::RepeatedPtrField<Com::Message::PlayerFashionMsg>& list);
    // Changed fashions take the new level, state and time; new ones are added (a type-5
    // fashion is not kept).
    void SynPlayerFashionMsgReturn(const Com::Message::S_SYN_PLAYER_FASHION& msg);
    bool Owns(int32_t fashionId) const { return PFdata.PFashionDic.ContainsKey(fashionId); }
};
