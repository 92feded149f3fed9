#pragma once
// The role panel's data. Partial: the owned titles, the open title slots and the expiry sweep.
#include <cstdint>
#include <functional>
#include <map>

#include "features/transfer/BeStrongRed.h"

namespace Com::Message {
class PlayerTitleMsg;
}

struct RoleTitleData {
    int32_t TitleID = 0;
    bool isOwned = false;
    bool isTakeOn = false;
    int32_t endTime = 0;  // server seconds; 0 or less never expires
    int32_t putOnTime = 0;
    int32_t CreatTime = 0;
};

class Pad_RoleInfoData {
public:
    static Pad_RoleInfoData& Instance();

    std::map<int32_t, RoleTitleData> titleOwnedList;
    int32_t titleOpened = 1;
    // The growth guide's sources (the features hand theirs in when they check their red dots).
    BeStrongRed StrongRed;

    // The three ways a title record arrives. existingTakesTimes: an owned title also takes
    // its end and put-on time (S_SYN_PLAYER_TITLE); otherwise only its worn state.
    void ApplyTitle(const Com::Message::PlayerTitleMsg& msg, bool existingTakesTimes);
    // S_GET_NEW_TITLE: added unless already owned.
    void AddNewTitle(const Com::Message::PlayerTitleMsg& msg);
    // S_GET_TITLE_DATA; from its second arrival on the worn display list is rebuilt.
    void OnGetTitleData(const Com::Message::PlayerTitleMsg* const* titles, int count, int32_t titleCnt);
    void OnPutOnTitle(int32_t titleID, int32_t errMsg, int32_t serverSeconds);
    void OnPutDownTitle(int32_t titleID);
    void OnLoseTitle(int32_t titleID);

    // Expiry sweep: at most once per 4 s of real time, one C_LOSE_TITLE per owned title
    // whose end time is above 0 and not later than the server second. Returns the number sent.
    int UpDateTitleEndTime(double realTime, int32_t serverSeconds);
    // Sender of the sweep (tests replace it); default CServicesPlayer::SendLoseTitle.
    std::function<void(int32_t)> sendLoseTitle;

    // The automatic attribute-point switch, stored per role under "AutoAddPointPrefab" + cid:
    // a stored text sets it ("True" is on); without one it keeps its value (on at first).
    bool AutoAddAttTog = true;
    bool GetAutoAddPoinTog();
    void SetAutoAddPointTog(bool tog);

    void Reset();

private:
    double lastSweep_ = -1e300;
    int getTitleDataCount_ = 0;
};
