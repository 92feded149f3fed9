#include "features/artifact/Pad_ShenQiData.h"

#include "config/LoadConfigManager.h"
#include "hotfix/Hook.h"
#include "protocol/proto/artifact.pb.h"
#include "ui/PadDataManager.h"

namespace {

const PadDataManager::Registration<Pad_ShenQiData> kRegistration("_shenQiData");

int32_t Constant(int32_t key) { return LoadConfigManager::GetCommonConstant(key); }

}  // namespace

JFBaseInfo::JFBaseInfo() {
    dailyNum = Constant(1803);
    hp = float(Constant(1805)) / 1000.0f;
    attack = float(Constant(1806)) / 1000.0f;
    escape = float(Constant(1807)) / 1000.0f;
    redNum = Constant(1808);
    orangeNum = Constant(1809);
    yellowNum = Constant(1810);
}

JLBaseInfo::JLBaseInfo() {
    dailyNum = Constant(1804);
    redNum = Constant(1811);
    orangeNum = Constant(1812);
    yellowNum = Constant(1813);
}

Pad_ShenQiData::Pad_ShenQiData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {}

Pad_ShenQiData* Pad_ShenQiData::Current() { return PadDataManager::Get<Pad_ShenQiData>("_shenQiData"); }

ShenQiInfo& Pad_ShenQiData::GetShenQiData() {
    CORV_HOTFIX_HOOK(ShenQiInfo&, "__Pad_ShenQiData__GetShenQiData_ShenQiInfo__Delegate", this);
    if (!info_) info_ = std::make_unique<ShenQiInfo>();
    return *info_;
}

JFBaseInfo& Pad_ShenQiData::GetJFBaseInfo() {
    CORV_HOTFIX_HOOK(JFBaseInfo&, "__Pad_ShenQiData__GetJFBaseInfo_JFBaseInfo__Delegate", this);
    return GetShenQiData().JFInfo;
}

JLBaseInfo& Pad_ShenQiData::GetJLBaseInfo() {
    CORV_HOTFIX_HOOK(JLBaseInfo&, "__Pad_ShenQiData__GetJLBaseInfo_JLBaseInfo__Delegate", this);
    return GetShenQiData().JLInfo;
}

void Pad_ShenQiData::InitAratifact(const Com::Message::S_INIT_ARTIFACT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQiData__InitAratifact_S_INIT_ARTIFACT_Void__Delegate", this, msg);
    ShenQiInfo& info = GetShenQiData();
    info.shenQiID = msg.artifactid();
    info.use = msg.use();
    info.JFInfo = JFBaseInfo();
    info.JLInfo = JLBaseInfo();
}

bool Pad_ShenQiData::IsHasShenQi() {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShenQiData__IsHasShenQi_Boolean__Delegate", this);
    return GetShenQiData().shenQiID > 0;
}

bool Pad_ShenQiData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShenQiData__CheckSingleRed_Boolean__Delegate", this);
    const ShenQiInfo& info = GetShenQiData();
    if (info.shenQiID < 1) return false;
    const bool unsealing = info.JFInfo.perfectNum > 99 || info.JFInfo.JC_residue >= 1;
    return unsealing && info.JLInfo.JL_residue > 0;
}
