#pragma once
// The partner data object (registry field "PartnerDataTemp"): one record per partner of the
// partner table, filled from the server's partner replies; the activation and skill questions
// of the partner page and the marriage red dots; the fighting partner's item id for the bag page.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/OrderedMap.h"
#include "features/partner/PartnerDataExtend.h"
#include "hotfix/Hook.h"
#include "ui/PadData_base.h"

namespace Com::Message {
class S_PARTNER_INFO;
class S_PARTNER_UPLEVEL;
class S_PARTNER_CALL;
}  // namespace Com::Message

class NewPartnerData : public PadData_base {
public:
    using Record = std::shared_ptr<PartnerDataExtend>;
    using RecordList = std::vector<Record>;

    NewPartnerData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}

    // The registered instance, nullptr before the registry exists.
    static NewPartnerData* Instance();

    const common::OrderedMap<int32_t, Record>& AllPartnerDic() const {
        using Result = const common::OrderedMap<int32_t, Record>&;
        CORV_HOTFIX_HOOK(Result, "__NewPartnerData__get_AllPartnerDic_Dictionary__Delegate", this);
        return _allPartnerDic;
    }
    const common::OrderedMap<PartnerSubType, RecordList>& TypePartnerDic() const {
        using Result = const common::OrderedMap<PartnerSubType, RecordList>&;
        CORV_HOTFIX_HOOK(Result, "__NewPartnerData__TypePartnerDic_Dictionary__Delegate", this);
        return _typePartnerDic;
    }

    // The record of a config id, nullptr for none.
    PartnerDataExtend* GetPartnerData(int32_t id) const;
    // BASE_SKILL_ID of the skill's active-skill row, 0 when that table lacks it.
    int32_t GetBaseSkillID(int32_t skillID) const;

    // Rebuilds every record from the partner tables and asks the server for the partner list.
    void InitPartnerData();
    void InitPartnerDataMsg(const Com::Message::S_PARTNER_INFO& msg);
    // Marks the skills learned at every level from level down to 1.
    void AddActiveSkill(int32_t id, int32_t level);
    void ChangePartnerItemId(const PartnerDataExtend& record);
    void UpLeveAndActivePartnerInfo(const Com::Message::S_PARTNER_UPLEVEL& msg);
    void ActivePartnerData(const Com::Message::S_PARTNER_UPLEVEL& msg);
    void UpLevelPartnerData(const Com::Message::S_PARTNER_UPLEVEL& msg);
    void PartnerStateHandle(const Com::Message::S_PARTNER_CALL& msg);
    // The shared result object, refilled by every call.
    const PartnerActiveInfo& CheckIsActive(int32_t id);
    std::string GetNextSkillTip(int32_t level, int32_t id) const;

    // Item id (ITEMID) of the fighting partner's row; 0 after it is sent to rest.
    int32_t UsePartnerId = 0;

private:
    // Posts the partner skill button's skill for the main screen; nothing when no skill table knows it.
    static void PostPartnerPos(int32_t zdSkill);

    common::OrderedMap<int32_t, Record> _allPartnerDic;
    common::OrderedMap<PartnerSubType, RecordList> _typePartnerDic;
    common::OrderedMap<int32_t, std::string> _allPartnerSkillDic;  // config id -> raw SKILLLIST
    PartnerActiveInfo _partnerActiveInfo;
};
