#include "features/marry/MarryData.h"

#include <utility>

#include "protocol/proto/marry_records.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "features/role/RoleInfo.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {
const PadDataManager::Registration<MarryData> kRegistration("Pad_MarryData");
}

std::function<void()> MarryData::DivorceAgree, MarryData::DivorceRefuse, MarryData::SweetAgree,
    MarryData::SweetRefuse, MarryData::BoxBuyAgree, MarryData::BoxOpen, MarryData::BoxAskMate, MarryData::MapCntOpen;

MarryData::MarryData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}

MarryData::~MarryData() = default;

MarryData* MarryData::Get() { return PadDataManager::Get<MarryData>("Pad_MarryData"); }

bool MarryData::IsMarried() const { return MyMarryInfo && MyMarryInfo->step() > 1; }
bool MarryData::IsMarryiedButNoWedding() const { return MyMarryInfo && MyMarryInfo->step() == 2; }
bool MarryData::IsMarryiedAndisReady() const { return MyMarryInfo && MyMarryInfo->step() == 3; }
bool MarryData::IsMarryiedAndWedding() const { return MyMarryInfo && MyMarryInfo->step() > 3; }
bool MarryData::IsMarryiedAndWeddingAndHasySchedule() const { return IsMarryiedAndisReady(); }

int32_t MarryData::GetMateId() const {
    if (!MyMarryInfo) return 0;
    const RoleInfo* role = PlayerManager::characterInfo;
    // The record names both sides; the mate is the side that is not the player.
    if (role && MyMarryInfo->mateid() == role->playerid) return MyMarryInfo->playerid();
    return MyMarryInfo->mateid();
}

// Bodies below are being completed.
int32_t MarryData::GetLoveValue() const { return 0; }
int32_t MarryData::GetLoveValue(int32_t) const { return 0; }
int32_t MarryData::GetMarryDay() const { return 0; }
std::string MarryData::GetMyWeddingDay() const { return {}; }
bool MarryData::IsAppointed(const T_base_marry_schedule_time&) const { return false; }
bool MarryData::IsSelfAppointed(int32_t) const { return false; }
std::string MarryData::GetAppointedTm(int32_t) const { return {}; }
int32_t MarryData::GetFightValue() const { return 0; }
int32_t MarryData::GetLockCombpt() const { return 0; }
int32_t MarryData::GetChairCombpt() const { return 0; }
int32_t MarryData::GetPartnerData() const { return 0; }
bool MarryData::IsRecordPlayerSide() const { return true; }
int32_t MarryData::OwnMarryGetCnt() const { return 0; }
int32_t MarryData::OwnMarryBoxTime() const { return 0; }
int32_t MarryData::OwnMarryBoxFlag() const { return 0; }
void MarryData::SetPlayerInfo(const Com::Message::S_SHOW_PLAYER_INFO&) {}
void MarryData::GetMateMapId(int32_t, std::function<void(int32_t)>, std::function<void()>) {}
void MarryData::CheckMapIsDownLoad(int32_t) {}
void MarryData::SetDailyRed() {}
void MarryData::ResetTitle() {}
void MarryData::SendMateRequests(int32_t) {}
void MarryData::UpdateTitle(bool) {}
void MarryData::SetMyMarryData(const Com::Message::S_MARRY_GET_INFO*) {}
void MarryData::SetMarryScheduleData(const Com::Message::S_GET_MARRY_SCHEDULE*) {}
void MarryData::SetMarryInfoFromMate(const Com::Message::S_MARRY_REQUEST*) {}
void MarryData::SetMarryReuest(const Com::Message::S_MARRY_HANDLE_REQUEST&) {}
void MarryData::DoMarrySchedule(const Com::Message::S_DO_MARRY_SCHEDULE*) {}
void MarryData::AcceptDivorceMsg(const Com::Message::S_MARRY_DIVORCER_REQUEST&) {}
void MarryData::DivorceHandleMsg(const Com::Message::S_MARRY_DIVORCER_HANDLE&) {}
void MarryData::GetMarrySweet(const Com::Message::S_MARRY_SWEET&) {}
void MarryData::MarryLockUpRes(const Com::Message::S_MARRY_UP&) {}
void MarryData::MarryChairRes(const Com::Message::S_MARRY_CHAIR&) {}
void MarryData::MarryBoxGetAwdRes(const Com::Message::S_GET_MARRY_BOX&) {}
void MarryData::MarryBoxBuyRes(const Com::Message::S_BUY_MARRY_BOX&) {}
void MarryData::RefreshCopymapCnt(const Com::Message::S_MARRY_INS_BUY&) {}
bool MarryData::CheckSingleRed() { return false; }
void MarryData::CheckAllRed() {}
bool MarryData::CheckLock() const { return false; }
bool MarryData::CheckChair() const { return false; }
bool MarryData::CheckMarryLevelFreeLeftCnt() const { return false; }
bool MarryData::CheckDailyRed() const { return false; }
int32_t MarryData::GetDailyRed() const { return 0; }
bool MarryData::IsSameDay(int32_t) const { return false; }
bool MarryData::CheckGetBoxLeftCnt() const { return false; }
bool MarryData::CheckGetBuyAwdBox() const { return false; }
bool MarryData::CheckGetDailyAwdBox() const { return false; }
bool MarryData::CheckPartner() const { return false; }
void MarryData::CheckAllPartnerRed(PartnerRed&) const {}
void MarryData::AddToRed(PartnerRed&, int32_t, int32_t, bool) {}
std::string MarryData::DailyRedKey() { return {}; }
