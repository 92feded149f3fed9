// Item use of the store. Partial: the daily counts are kept; the use rules come with item use.
#include "features/bag/BagPacks.h"
#include "hotfix/Hook.h"
#include "protocol/proto/map_records.pb.h"

void BagPacks::UpdateItemUseNum(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& useNum) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__UpdateItemUseNum_RepeatedField`1_Void__Delegate", this, useNum);
    if (usedNum.get() != &useNum)
        usedNum = std::make_unique<google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>>(useNum);
}

void BagPacks::AutoUseTreatureMap() {
    CORV_HOTFIX_HOOK(void, "__BagPacks__AutoUseTreatureMap_Void__Delegate", this);
}
