#pragma once
// The role panel's data object ("RoleInfoData" of PadDataManager). Partial: the owned titles,
// the open title slots, the expiry sweep, the growth guide's sources and the automatic
// attribute-point switch.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include <vector>

#include "common/OrderedMap.h"
#include "features/role/RoleRecords.h"
#include "features/transfer/BeStrongRed.h"
#include "ui/PadData_base.h"

namespace Com::Message {
class PlayerTitleMsg;
class S_GET_TITLE_DATA;
class S_SYN_PLAYER_TITLE;
class S_GET_NEW_TITLE;
class S_PUT_ON_TITLE;
}  // namespace Com::Message

// One owned title.
struct RoleTitleData {
    int32_t TitleID = 0;
    int32_t CreatTime = 0;  // server seconds it was gained; the put-on confirmation renews it
    bool isOwned = false;
    bool isTakeOn = false;
    int32_t endTime = 0;  // server seconds; 0 or less never ends
    int32_t putOnTime = 0;
};

class Pad_RoleInfoData : public PadData_base {
public:
    explicit Pad_RoleInfoData(std::string padName = {}, std::string padMemu = {})
        : PadData_base(std::move(padName), std::move(padMemu)) {}
    // The registry's current object (made anew whenever play leaves the map step): hold no
    // reference to it across frames.
    static Pad_RoleInfoData& Instance();

    using TitleMap = common::OrderedMap<int32_t, RoleTitleData>;

    // The number of titles the role may wear at once.
    int32_t titleOpened = 1;
    // Run once when the next new title is added, then cleared.
    std::function<void()> OnGetNewTitle;
    // The growth guide's sources (the features hand theirs in when they check their red dots).
    BeStrongRed StrongRed;

    // Owned titles in arrival order (the title page and the queries walk it in that order).
    const TitleMap& TitleOwnedList() const { return _titleOwnedList; }

    // S_GET_TITLE_DATA: the slot count, new titles added, owned ones take only their worn flag.
    void OnGetTitleData(const Com::Message::S_GET_TITLE_DATA& msg);
    // S_SYN_PLAYER_TITLE: owned titles take worn flag, end and put-on time; new ones are added.
    void OnSynTitleData(const Com::Message::S_SYN_PLAYER_TITLE& msg);
    // S_GET_NEW_TITLE: added unless already owned.
    void SetNewTitleData(const Com::Message::S_GET_NEW_TITLE& msg);
    void OnLoseTitle(int32_t titleid);
    void SPutOnTitle(const Com::Message::S_PUT_ON_TITLE& msg);
    void SPutDownTitle(int32_t titleId);
    void OnGetBuyTitleCnt(int32_t cnt);
    // Asks the server to remove every owned title whose end time has come (the game manager
    // calls it at most once per 4 s; the title goes when the server answers).
    void UpDateTitleEndTime();
    // The largest owned title id of category 3, or 0.
    int32_t GetBestUpStepTitleId() const;
    // The first worn title in arrival order, or 0.
    int32_t GetNowShowTitleId() const;

    // The automatic attribute-point switch, stored per role under "AutoAddPointPrefab" + cid:
    // a stored text sets it ("True" is on); without one it keeps its value (on at first).
    bool AutoAddAttTog = true;
    bool GetAutoAddPoinTog();
    void SetAutoAddPointTog(bool tog);

    // The step table: one record per step, in first-arrival order.
    std::vector<StepLvData> stepsData;
    // Each record replaces the one of its step (or is appended).
    void UpdateStepsData(const std::vector<StepLvData>& list);

private:
    TitleMap _titleOwnedList;
};
