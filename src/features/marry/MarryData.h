#pragma once
// The marriage data object (the registry's "Pad_MarryData"): the player's marriage record, the
// day's wedding schedule, what is known of the mate, the couple-gift state at the end of the
// couple instance and the marriage red dots. Every marriage page reads it; the marriage reply
// handlers call its update operations.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/marry/MarryConst.h"
#include "features/marry/MarryRed.h"
#include "hotfix/Hook.h"
#include "ui/FeaturePadCalls.h"
#include "ui/PadData_base.h"

namespace Com::Message {
class BasePlayerMsg;
class PlayerMarryMsg;
class MarryScheduleMsg;
class S_SHOW_PLAYER_INFO;
class S_BATTLE_RESULT;
class S_MARRY_GET_INFO;
class S_GET_MARRY_SCHEDULE;
class S_MARRY_REQUEST;
class S_MARRY_HANDLE_REQUEST;
class S_DO_MARRY_SCHEDULE;
class S_MARRY_DIVORCER_REQUEST;
class S_MARRY_DIVORCER_HANDLE;
class S_MARRY_SWEET;
class S_MARRY_UP;
class S_MARRY_CHAIR;
class S_GET_MARRY_BOX;
class S_BUY_MARRY_BOX;
class S_MARRY_INS_BUY;
class S_DO_MARRY_SWEET;
class S_SYN_MARRY_SWEET;
}  // namespace Com::Message
struct T_base_marry_schedule_time;
struct PartnerDataExtend;

// The mate's part of the main player's head title.
struct MarryHeadMate {
    std::string MateName;
    int32_t MateGender = 0;
    int32_t MateFlag = 0;
};

class MarryData : public PadData_base, public MateInfoCalls {
public:
    MarryData(std::string padName, std::string padMemu);
    ~MarryData() override;

    // The registry's object; null only before the registry is up.
    static MarryData* Get();

    // ---- state, in the game's order ----
    // The wedding slots of the schedule day as last received; empty until the first reply.
    std::vector<std::shared_ptr<Com::Message::MarryScheduleMsg>> CurDayyScheduleInfo;
    bool HasScheduleInfo = false;  // a schedule reply came (an empty list is still a reply)
    // The player's own marriage record, or null while single or not yet told.
    std::shared_ptr<Com::Message::PlayerMarryMsg> MyMarryInfo;
    // The slot the couple booked, from the booking reply.
    std::shared_ptr<Com::Message::MarryScheduleMsg> MyMarryScheduleInfo;
    // The spouse's player record, or null.
    std::shared_ptr<Com::Message::BasePlayerMsg> MateBasePlayerMsg;
    // The spouse's detailed record (show type 5), or null.
    std::shared_ptr<Com::Message::S_SHOW_PLAYER_INFO> MateDetialInfo;
    int32_t MateStage = 0;
    int32_t MateLevel = 0;
    // Couple-gift result at the end of the couple instance: 0 none yet, 3 failed, 4 double reward.
    int32_t EndState = 0;
    // The couple instance's battle result, kept until the couple gift is settled.
    std::shared_ptr<Com::Message::S_BATTLE_RESULT> EndMsg;
    // Server seconds; a transfer to the mate is allowed once the server time passes it by 29 s.
    int32_t CanTransTm = 0;
    // True while the couple-gift reply is being turned into the end panel.
    bool SendMsg = false;
    // The proposal was accepted: the next marriage-info reply opens the married page.
    bool IsYesMarry = false;
    // Armed by a page before it asks for the mate's base record by the mate-map code; the reply
    // calls it once with the mate's map id.
    std::function<void(int32_t mapId)> BacKAct;
    // Run once the mate's map is present locally.
    std::function<void()> DoneAction;
    ::MarryRed MarryRed;

    const Com::Message::BasePlayerMsg* MateRecord() const override {
        CORV_HOTFIX_HOOK(const Com::Message::BasePlayerMsg*, "__MarryData__MateRecord_BasePlayerMsg__Delegate", this);
        return MateBasePlayerMsg.get();
    }

    // ---- queries ----
    bool IsMarried() const;                           // a record past step 1
    bool IsMarryiedButNoWedding() const;              // step 2
    bool IsMarryiedAndisReady() const;                // step 3
    bool IsMarryiedAndWedding() const;                // step 4 and on
    bool IsMarryiedAndWeddingAndHasySchedule() const; // step 3
    // The other spouse's player id, 0 without a record.
    int32_t GetMateId() const;
    int32_t GetLoveValue() const;
    int32_t GetLoveValue(int32_t mateid) const;
    int32_t GetMarryDay() const;
    std::string GetMyWeddingDay() const;
    bool IsAppointed(const T_base_marry_schedule_time& data) const;
    bool IsSelfAppointed(int32_t id) const;
    std::string GetAppointedTm(int32_t marryId) const;
    int32_t GetFightValue() const;
    int32_t GetLockCombpt() const;
    int32_t GetChairCombpt() const;
    int32_t GetPartnerData() const;

    // The player's own side of a paired record value.
    bool IsRecordPlayerSide() const;
    int32_t OwnMarryGetCnt() const;
    int32_t OwnMarryBoxTime() const;
    int32_t OwnMarryBoxFlag() const;

    // ---- acting ----
    void SetPlayerInfo(const Com::Message::S_SHOW_PLAYER_INFO& msg);
    void GetMateMapId(int32_t cid, std::function<void(int32_t)> act, std::function<void()> doneAction);
    void CheckMapIsDownLoad(int32_t mapId);
    void SetDailyRed();
    void ResetTitle();
    // The mate's base and detailed records are asked for (purpose 105 or 106).
    void SendMateRequests(int32_t purpose);
    // The main player's head title, with the mate's name when withMate and known.
    void UpdateTitle(bool withMate);

    // ---- update operations fed by replies ----
    void SetMyMarryData(const Com::Message::S_MARRY_GET_INFO* msg);
    void SetMarryScheduleData(const Com::Message::S_GET_MARRY_SCHEDULE* msg);
    void SetMarryInfoFromMate(const Com::Message::S_MARRY_REQUEST* msg);
    void SetMarryReuest(const Com::Message::S_MARRY_HANDLE_REQUEST& msg);
    void DoMarrySchedule(const Com::Message::S_DO_MARRY_SCHEDULE* msg);
    void AcceptDivorceMsg(const Com::Message::S_MARRY_DIVORCER_REQUEST& msg);
    void DivorceHandleMsg(const Com::Message::S_MARRY_DIVORCER_HANDLE& msg);
    void GetMarrySweet(const Com::Message::S_MARRY_SWEET& msg);
    void MarryLockUpRes(const Com::Message::S_MARRY_UP& msg);
    void MarryChairRes(const Com::Message::S_MARRY_CHAIR& msg);
    void MarryBoxGetAwdRes(const Com::Message::S_GET_MARRY_BOX& msg);
    void MarryBoxBuyRes(const Com::Message::S_BUY_MARRY_BOX& msg);
    void RefreshCopymapCnt(const Com::Message::S_MARRY_INS_BUY& msg);
    // Couples on their chairs (with the couple chairs, in MarryDataSweet.cpp).
    void DoMarrySweetMsg(const Com::Message::S_DO_MARRY_SWEET& msg);
    void SynMarrySweetMsg(const Com::Message::S_SYN_MARRY_SWEET& msg);

    // ---- red dots ----
    bool CheckSingleRed() override;
    void CheckAllRed();
    bool CheckLock() const;
    bool CheckChair() const;
    bool CheckMarryLevelFreeLeftCnt() const;
    bool CheckDailyRed() const;
    int32_t GetDailyRed() const;
    bool IsSameDay(int32_t tm) const;
    bool CheckGetBoxLeftCnt() const;
    bool CheckGetBuyAwdBox() const;
    bool CheckGetDailyAwdBox() const;
    bool CheckPartner() const;
    void CheckAllPartnerRed(PartnerRed& partnerReds) const;
    // An entry of the partner data's list of every partner: config id and record.
    using PartnerEntry = std::pair<const int32_t, std::shared_ptr<PartnerDataExtend>>;
    // One partner's red: selectInfo's id under the sub type of the entry's partner row.
    void AddToRed(PartnerRed& partnerReds, const PartnerEntry& entry, const PartnerDataExtend& selectInfo,
                  bool canUp) const;
    // The settings key of the daily reminder date: the role's fighter id and "__MarryCopyRed".
    static std::string DailyRedKey();

    // The head display rebuilds the main player's head title from the role, with the mate's part
    // when given (null: without a mate). Set by the marriage pages' links.
    static inline std::function<void(const MarryHeadMate* mate)> UpdateHeadMarry;

    // The dialogs' actions, made once and reused by repeated dialogs.
    static std::function<void()> DivorceAgree, DivorceRefuse, SweetAgree, SweetRefuse, BoxBuyAgree, BoxOpen,
        BoxAskMate, MapCntOpen;
};
