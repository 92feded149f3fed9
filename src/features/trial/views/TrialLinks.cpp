/*
 * Connects the trial data to features that know it only through hooks. InstallTrialLinks fills the
 * function hooks and points the instance data at TowerRecord, so it must run before any of them is
 * needed. The callbacks look up their data when called and capture nothing, so that data may be
 * created or replaced after the install. Where it is absent they answer with zero, false or an
 * empty value.
 */
#include "features/trial/views/TrialLinks.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/data/GameDataManager.h"
#include "features/instance/CServicesInstance.h"
#include "features/instance/CopyMapData.h"
#include "features/instance/InstanceHandlers.h"
#include "features/instance/LevelData.h"
#include "features/instance/SaoDangData.h"
#include "features/instance/panels/tempAchivement.h"
#include "features/npc/pad_npc.h"
#include "features/role/RoleInfo.h"
#include "features/trial/CServicesJct.h"
#include "features/trial/Pad_BaBieTaData.h"
#include "features/trial/Pad_HeroTestData.h"
#include "features/trial/Pad_WarLetterData.h"
#include "features/trial/TowerInfos.h"
#include "features/trial/views/NineContent.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

namespace {

// The challenge tower's record as the instance data reaches it.
class TowerRecord final : public CopyMapData::TowerLinks {
public:
    // InitData runs before the record is returned, so the caller never holds an unfilled one.
    std::shared_ptr<TowerInfos> CreateTowerInfos(const Com::Message::S_REQ_JCT_DATA& data) override {
        CORV_HOTFIX_HOOK(std::shared_ptr<TowerInfos>, "__TowerRecord__CreateTowerInfos_Object_Object__Delegate", this,
                         &data);
        auto info = std::make_shared<TowerInfos>();
        info->InitData(data);
        return info;
    }
    std::pair<int32_t, int32_t> GetSweepCounts(const TowerInfos& info) override {
        using Result = std::pair<int32_t, int32_t>;
        // Result is named first because the comma inside std::pair<int32_t, int32_t> would split
        // the macro's arguments.
        CORV_HOTFIX_HOOK(Result, "__TowerRecord__GetSweepCounts_Object_Int32__Delegate", this, &info);
        return {info.SdJctNum, info.SdJctBuyNum};
    }
    void SetSweepCounts(TowerInfos& info, int32_t sdJctNum, int32_t sdJctBuyNum) override {
        CORV_HOTFIX_HOOK(void, "__TowerRecord__SetSweepCounts_Object_Int32_Int32_Void__Delegate", this, &info, sdJctNum,
                         sdJctBuyNum);
        // The same order as the pair from GetSweepCounts: the count first, the bought count
        // second.
        info.SdJctNum = sdJctNum;
        info.SdJctBuyNum = sdJctBuyNum;
    }
    void SetSweepState(TowerInfos& info, int32_t sdState) override {
        CORV_HOTFIX_HOOK(void, "__TowerRecord__SetSweepState_Object_Int32_Void__Delegate", this, &info, sdState);
        info.sweepState = sdState;
    }
    void SetMonsterGift(TowerInfos& info, int32_t jctId, int32_t state) override {
        CORV_HOTFIX_HOOK(void, "__TowerRecord__SetMonsterGift_Object_Int32_Int32_Void__Delegate", this, &info, jctId,
                         state);
        // Adds the entry or overwrites an earlier state for the same id. It does not touch
        // needRewad, which HasMonsterGift reads.
        info.monsterGift[jctId] = state;
    }
    bool HasMonsterGift(const TowerInfos& info) override {
        CORV_HOTFIX_HOOK(bool, "__TowerRecord__HasMonsterGift_Object_Boolean__Delegate", this, &info);
        // Answers from the needRewad list, not from the states in monsterGift.
        return !info.needRewad.empty();
    }
    void SetNeedRewadData(TowerInfos& info) override {
        CORV_HOTFIX_HOOK(void, "__TowerRecord__SetNeedRewadData_Object_Void__Delegate", this, &info);
        info.SetNeedRewadData();
    }
    int32_t GetRewadIndex(const TowerInfos& info) override {
        CORV_HOTFIX_HOOK(int32_t, "__TowerRecord__GetRewadIndex_Object_Int32__Delegate", this, &info);
        return info.GetRewadIndex();
    }
    int32_t GetNowIndex(const TowerInfos& info) override {
        CORV_HOTFIX_HOOK(int32_t, "__TowerRecord__GetNowIndex_Object_Int32__Delegate", this, &info);
        return info.GetNowIndex();
    }
    void SendReqJctData() override {
        CORV_HOTFIX_HOOK(void, "__TowerRecord__SendReqJctData_Void__Delegate", this);
        CServicesJct::SendReqJctData();
    }
};

// The hero trial's sweep runs in the form of the sweep-result window.
void ShowHeroSweep(const std::vector<Pad_HeroTestData::SweepRun>& runs) {
    std::vector<SaoDangData> list;
    list.reserve(runs.size());
    for (const auto& run : runs) {
        SaoDangData d;
        d.Times = run.Times;
        d.dropItems = run.dropItems;
        // The window's data wants message objects, so each item and number pair is rebuilt as a
        // SweepItem.
        for (const auto& [item, num] : run.fanPaiItems) {
            Com::Message::SweepItem s;
            s.set_itemid(item);
            s.set_itemnum(num);
            d.fanPaiItems.push_back(std::move(s));
        }
        d.gold = run.gold;
        d.exp = run.exp;
        list.push_back(std::move(d));
    }
    // The list is local and handed over by address, so the pointer is good only until this
    // function returns; it must not be kept. Without a tip manager the results are simply not
    // shown.
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowJctSaoDangPanelTip(&list, {});
}

}  // namespace

void InstallTrialLinks() {
    // Static because towerLinks keeps a bare pointer to it; an ordinary local would leave that
    // pointer dangling after the install. A second call sets the same object again.
    static TowerRecord tower;
    CopyMapData::towerLinks = &tower;
    Pad_WarLetterData::RoleValues = [] {
        Pad_WarLetterData::RoleValue v;
        // With no character loaded the caller gets a default RoleValue.
        if (const RoleInfo* role = PlayerManager::characterInfo) {
            v.level = int64_t(role->level_());
            v.combpt = role->combpt;
            v.wuxunId = role->wuxunId;
            v.prestige = role->prestige;
        }
        return v;
    };
    Pad_BaBieTaData::SendBbtInsInfo = [] { CServicesInstance::SendBbtInsInfo(); };
    Pad_HeroTestData::ShowSweepResults = ShowHeroSweep;
    // The return type is spelled out because a lambda cannot deduce one from a braced list. The
    // free sweeps come first, the bought ones second.
    NineContent::SweepTimes = []() -> std::pair<int32_t, int32_t> {
        LevelData* level = GameDataManager::levelData.get();
        if (!level) return {0, 0};
        return {level->FreeeSweepTimes(), level->VipBuyTimes()};
    };
    // The battle results and the hero end page: the floor fought, the floor cleared, entries left.
    InstanceLinks::curHeroId = [] {
        const Pad_HeroTestData* hero = Pad_HeroTestData::Get();
        // 0 stands for no hero when the trial data is absent.
        return hero ? hero->CurHeroID : 0;
    };
    InstanceLinks::updateLastFloor = [](int32_t heroId) {
        if (Pad_HeroTestData* hero = Pad_HeroTestData::Get()) hero->UpdateLastFloor(heroId);
    };
    InstanceLinks::leftHeroEnterTimes = [] {
        const Pad_HeroTestData* hero = Pad_HeroTestData::Get();
        // Without the data no entries are left, so a caller sees the trial as used up and not as
        // open.
        return hero ? hero->GetLeftEnterTimes() : 0;
    };
    // Without the hero data both this and CanReceiveAwd say false: a reward is then neither
    // claimed nor ready to claim.
    tempAchivement::HaveReceiveAwd = [](int32_t type, int32_t id) {
        const Pad_HeroTestData* hero = Pad_HeroTestData::Get();
        return hero && hero->HaveReceiveAwd(type, id);
    };
    tempAchivement::CanReceiveAwd = [](int32_t type, int32_t id) {
        const Pad_HeroTestData* hero = Pad_HeroTestData::Get();
        return hero && hero->CanReceiveAwd(type, id);
    };
    // Empty both when there is no letter data and when the NPC has no letter that can be entered;
    // the caller cannot tell the two apart.
    pad_npc::GetCanEnterWarLetterInstance = [](int npcId) -> std::optional<pad_npc::WarLetter> {
        Pad_WarLetterData* letters = Pad_WarLetterData::Get();
        const Pad_WarLetterData::WarLetter* letter = letters ? letters->GetCanEnterWarLetterInstance(npcId) : nullptr;
        if (!letter) return std::nullopt;
        // Copies the two ids, so the caller holds no pointer into the letter data.
        return pad_npc::WarLetter{letter->NpcId, letter->InstanceId};
    };
}
