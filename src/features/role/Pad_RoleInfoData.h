#pragma once
// The role panel's data object ("RoleInfoData" of PadDataManager): the owned titles, the open
// title slots, the expiry sweep, the growth guide's sources, and what the role pages show: the
// attribute lists, the automatic point allocation and its switch, the detail table, the
// equipment-advancement steps and the be-stronger limits.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <vector>

#include "common/OrderedMap.h"
#include "config/tables/T_base_add_att_point.h"
#include "config/tables/T_base_character_class.h"
#include "features/role/RoleRecords.h"
#include "features/stronger/BeStrongRed.h"
#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"
#include "ui/PadData_base.h"

class BagItem;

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
    const TitleMap& TitleOwnedList() const {
        CORV_HOTFIX_HOOK(const TitleMap&, "__Pad_RoleInfoData__TitleOwnedList_Dictionary__Delegate", this);
        return _titleOwnedList;
    }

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

    // --- the role pages' data ---
    // Attribute id -> value, in the order the pages show them.
    using AttMap = common::OrderedMap<int32_t, float>;
    using StepRows = std::map<int32_t, std::map<int32_t, T_base_character_class>>;
    using AddAttRows = common::OrderedMap<int32_t, T_base_add_att_point>;

    // Advancement rows by step (UPLEVEL), then class level; none until the first UpdateStepsData.
    std::optional<StepRows> StepsData;
    // The role's state of each step; none until the first UpdateStepsData.
    std::optional<std::map<int32_t, StepLvData>> myStepData;
    // The role's allocation rows by POINT (built once, on the first use).
    AddAttRows AutoAddData;
    // Read by isCanAdvanced; nothing sets it.
    bool canAdvanced = false;
    // Red-dot flag per step (1 on, 0 off).
    std::map<int32_t, int32_t> RedList;

    // The detail table: three groups of label and value texts of equal length.
    struct DetailGroup {
        std::vector<std::string> labels, values;
    };
    std::array<DetailGroup, 3> DetailGroups;
    // What the last step reading found: the property labels and values of the step's row (and
    // of its next level when that applies), and per sub-type of the step's equipment
    // requirement whether the worn item meets the level and the quality.
    struct StepView {
        std::vector<std::string> labels, values, nextValues;
        struct EquipCheck {
            int32_t subType = 0;
            bool worn = false, levelMet = false, qualityMet = false;
        };
        std::vector<EquipCheck> equips;
    };
    StepView LastStep;

    // Builds the base (isBase) or second attribute list and hands it to the bag panel's page
    // (the add-point page when isAddPoint).
    void GetAtt(bool isBase, bool isAddPoint);
    // The role's allocation table (career and transfer level), built on the first call.
    AddAttRows GetAutoAddAttPoint();
    // The increments of the base attributes for leftCount points; none (logged) when the
    // table lacks a row it needs, so that nothing is sent.
    std::optional<AttMap> AutoAddAttPoint(int32_t leftCount);
    // Sends the automatic allocation of the unassigned points when the switch is on.
    void AutoAddPointWhenEqualCondition();
    // Fills DetailGroups; a property id without a row ends the build where it is (logged).
    void GetDetailProperty();
    // Applies the step states, then unlocks the steps whose condition is met.
    void UpdateStepsData(const std::vector<StepLvData>& list);
    void SetClockState();
    void GetAdvancedData(int32_t step);
    void InitPropertyInfo(int32_t step, int32_t AdLevel, int32_t exp, bool isClockStep, bool isJiHuo);
    void InitAdvancedEquip(int32_t step);
    // The first worn item whose item sub-type is pos, in the worn-equipment order; null.
    BagItemPtr GetEquipByPos(int32_t pos);
    void SendCultureMessage();
    void SendActiveMessage(int32_t step);
    bool isCanAdvanced();
    bool isActiveToStep(int32_t step);
    void addRed(int32_t step);
    void removeRed(int32_t step);
    // The be-stronger ids that may show (common constant ext 87), built on the first read.
    std::vector<std::string> BeStrongLimit();
    bool CheckStrongLimit(const std::string& idStr);
    void GetRoleInfo();
    void AddModeToPanel();
    void GetDoubleInfo();
    void SetLeftTabClockState();

private:
    TitleMap _titleOwnedList;
    std::optional<std::vector<std::string>> _beStrongLimit;
};
