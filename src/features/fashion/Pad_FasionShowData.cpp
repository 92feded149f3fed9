#include "features/fashion/Pad_FasionShowData.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fashion.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_FasionShowData> kRegistration("_fasionShow");

const T_base_fashion* FashionRow(int32_t id) {
    const auto* table = LoadConfigManager::FashionContainer;
    return table ? table->dict.Get(id) : nullptr;
}

std::shared_ptr<playerFashionMsg> Record(const Com::Message::PlayerFashionMsg& m) {
    auto rec = std::make_shared<playerFashionMsg>();
    rec->PlayerFashionID = m.playerfashionid();
    rec->FashionID = m.fashionid();
    rec->Level = m.level();
    rec->State = m.state();
    rec->AvoidTime = m.avoidtime();
    return rec;
}
}  // namespace

void Pad_FasionShowData::FreshFasionData(const google::protobuf::RepeatedPtrField<Com::Message::PlayerFashionMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__Pad_FasionShowData__FreshFasionData_List_Void__Delegate", this, &list);
    PFdata.Clear();
    for (const auto& m : list) {
        std::shared_ptr<playerFashionMsg> rec = Record(m);
        if (const T_base_fashion* row = FashionRow(rec->FashionID))
            rec->Type = row->TYPE;
        else
            engine::LogError("！！！！not fashion id = " + std::to_string(rec->FashionID));
        PFdata.PFashion.push_back(rec);
        PFdata.PFashionDic.Set(rec->FashionID, rec);
    }
}

void Pad_FasionShowData::SynPlayerFashionMsgReturn(const Com::Message::S_SYN_PLAYER_FASHION& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_FasionShowData__SynPlayerFashionMsgReturn_S_SYN_PLAYER_FASHION_Void__Delegate", this,
                     &msg);
    for (const auto& e : msg.fashionlist()) {
        if (e.fashionid() == 0 && e.playerfashionid() == 0) continue;
        if (std::shared_ptr<playerFashionMsg>* known = PFdata.PFashionDic.Find(e.fashionid()); known && *known) {
            (*known)->Level = e.level();
            (*known)->State = e.state();
            (*known)->AvoidTime = e.avoidtime();
            continue;
        }
        std::shared_ptr<playerFashionMsg> rec = Record(e);
        const T_base_fashion* row = FashionRow(rec->FashionID);
        if (row && row->TYPE == 5) continue;
        if (row) rec->Type = row->TYPE;
        PFdata.PFashion.push_back(rec);
        PFdata.PFashionDic.Set(rec->FashionID, rec);
    }
}
