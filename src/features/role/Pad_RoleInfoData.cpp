#include "features/role/Pad_RoleInfoData.h"

#include <algorithm>
#include <string>

#include "features/role/AchivesData.h"
#include "engine/io/Settings.h"
#include "features/role/RoleInfo.h"
#include "net/CServicesPlayer.h"
#include "protocol/proto/role_records.pb.h"
#include "world/entity/PlayerManager.h"

namespace {

RoleTitleData FromMsg(const Com::Message::PlayerTitleMsg& m) {
    RoleTitleData d;
    d.TitleID = m.titleid();
    d.isOwned = true;
    d.isTakeOn = m.state() == 1;
    d.CreatTime = m.createtime();
    d.endTime = m.avoidtime();
    d.putOnTime = m.putontime();
    return d;
}

constexpr double kSweepInterval = 4.0;

}  // namespace

Pad_RoleInfoData& Pad_RoleInfoData::Instance() {
    static Pad_RoleInfoData d;
    return d;
}

void Pad_RoleInfoData::ApplyTitle(const Com::Message::PlayerTitleMsg& m, bool existingTakesTimes) {
    auto it = titleOwnedList.find(m.titleid());
    if (it == titleOwnedList.end()) {
        titleOwnedList.emplace(m.titleid(), FromMsg(m));
        return;
    }
    it->second.isTakeOn = m.state() == 1;
    if (existingTakesTimes) {
        it->second.endTime = m.avoidtime();
        it->second.putOnTime = m.putontime();
    }
}

void Pad_RoleInfoData::AddNewTitle(const Com::Message::PlayerTitleMsg& m) {
    titleOwnedList.try_emplace(m.titleid(), FromMsg(m));
}

void Pad_RoleInfoData::OnGetTitleData(const Com::Message::PlayerTitleMsg* const* titles, int count, int32_t titleCnt) {
    titleOpened = titleCnt;
    for (int i = 0; i < count; ++i) ApplyTitle(*titles[i], false);
    if (++getTitleDataCount_ >= 2) {
        auto& worn = AchivesData::Instance().actAchives;
        worn.clear();
        for (int i = 0; i < count; ++i)
            if (titles[i]->state() != 0) worn.push_back(titles[i]->titleid());
    }
}

void Pad_RoleInfoData::OnPutOnTitle(int32_t titleID, int32_t errMsg, int32_t serverSeconds) {
    if (errMsg != 0) return;
    auto it = titleOwnedList.find(titleID);
    if (it == titleOwnedList.end()) return;
    it->second.isTakeOn = true;
    it->second.CreatTime = serverSeconds;  // sorts first on the owned-title page
    AchivesData::Instance().AddWorn(titleID);
    if (RoleInfo* r = PlayerManager::characterInfo;
        r && std::find(r->achs.begin(), r->achs.end(), titleID) == r->achs.end())
        r->achs.push_back(titleID);
}

void Pad_RoleInfoData::OnPutDownTitle(int32_t titleID) {
    if (auto it = titleOwnedList.find(titleID); it != titleOwnedList.end()) {
        it->second.isTakeOn = false;
        AchivesData::Instance().RemoveWorn(titleID);
    }
    if (RoleInfo* r = PlayerManager::characterInfo) std::erase(r->achs, titleID);
}

void Pad_RoleInfoData::OnLoseTitle(int32_t titleID) {
    auto it = titleOwnedList.find(titleID);
    if (it == titleOwnedList.end()) return;
    if (it->second.isTakeOn) AchivesData::Instance().RemoveWorn(titleID);
    titleOwnedList.erase(it);
}

int Pad_RoleInfoData::UpDateTitleEndTime(double realTime, int32_t serverSeconds) {
    if (realTime - lastSweep_ <= kSweepInterval) return 0;
    lastSweep_ = realTime;
    int sent = 0;
    for (const auto& [id, t] : titleOwnedList) {
        if (t.endTime > 0 && t.endTime <= serverSeconds) {
            if (sendLoseTitle)
                sendLoseTitle(id);
            else
                CServicesPlayer::SendLoseTitle(id);
            ++sent;
        }
    }
    return sent;
}

namespace {
std::string AutoAddPointKey() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return "AutoAddPointPrefab" + std::to_string(role ? role->cid : 0);
}
}  // namespace

bool Pad_RoleInfoData::GetAutoAddPoinTog() {
    const std::string stored = engine::Settings::GetString(AutoAddPointKey());
    if (!stored.empty()) AutoAddAttTog = stored == "True";
    return AutoAddAttTog;
}

void Pad_RoleInfoData::SetAutoAddPointTog(bool tog) { engine::Settings::SetString(AutoAddPointKey(), tog ? "True" : "False"); }

void Pad_RoleInfoData::Reset() {
    titleOwnedList.clear();
    titleOpened = 1;
    StrongRed.Reset();
    lastSweep_ = -1e300;
    getTitleDataCount_ = 0;
}
