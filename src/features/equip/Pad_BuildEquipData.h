#pragma once
// The forging data object (registry field "BuildEquip", panel "Pad_BuildEquip", menu
// "strengthen"): the main player's record of every server equipment slot (upgrade, strengthen,
// gems, refine), the setters the forging replies call, the forging scores and counts, the red
// dots of the five forging pages and the refine tables of the constant table.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Ref.h"
#include "features/equip/BuildEquipRed.h"
#include "hotfix/Hook.h"
#include "protocol/proto/equip_slot_records.pb.h"
#include "ui/PadData_base.h"

class BagItem;
class EquipmentItem;
class StrongEquip;
struct T_base_huancai;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Com::Message {
class S_GET_PLAYERPOS_INFO;
class S_BLACKSMITH_STRONG;
class S_BLACKSMITH_AVG_LEVELUP;
class S_BLACK_SMITH_LEVELUP;
class S_ACTIVATE_POS;
class S_SUCCINCT_OPEN_HOLE;
class S_SUCCINCT_PRO;
class S_SUCCINCT_HIGH_PRO;
class S_BLACKSMITH_BESET;
class S_BLACK_SMITH_BESET_CLEAR;
class S_STONE_LEVELUP;
class S_STONE_CUIQU;
class S_BLACKSMITH_OPEN_HOLE;
class S_EQUIPMENT_HUANCAI;
class S_EQUIPMENT_HUANCAI_DECOMPOSE;
class S_EQUIPMENT_G;
}  // namespace Com::Message

class Pad_BuildEquipData : public PadData_base {
public:
    using PosInfo = Com::Message::playerPosInfoMsg;
    using AttMap = common::OrderedMap<int32_t, int32_t>;
    using LevelAttMap = common::OrderedMap<int32_t, AttMap>;
    using ListTable = common::OrderedMap<int32_t, std::vector<int32_t>>;
    using ValueTable = common::OrderedMap<int32_t, int32_t>;

    Pad_BuildEquipData(std::string padName, std::string padMemu);
    ~Pad_BuildEquipData() override;
    // The registry's current object ("BuildEquip"); null only when the field is unknown.
    static Pad_BuildEquipData* Instance();

    // --- slot records
    // The stored record of the slot; a new record holding only Pos (not stored) when none.
    PosInfo GetPosInfo(int32_t pos) const;
    // Slot pos of a player the client has looked at; an empty record (Pos 0) when the player or
    // the slot is missing.
    PosInfo GetPosInfo(int32_t pos, int32_t playerid) const;
    // The stored record, or null; never adds one.
    const PosInfo* FindPosInfo(int32_t pos) const {
        CORV_HOTFIX_HOOK(const PosInfo*, "__Pad_BuildEquipData__FindPosInfo_Int32_Object__Delegate", this, pos);
        return _equipPosData.Find(pos);
    }
    int32_t EquipMentStoneAllLevel() const {
        CORV_HOTFIX_HOOK(int32_t, "__Pad_BuildEquipData__get_EquipMentStoneAllLevel_Int32__Delegate", this);
        return _equipMentStoneAllLevel;
    }
    // The item levels of the gems inlaid in the worn pieces' slots, summed anew.
    int32_t GetEquipMentStonLevelNum() const;
    // The refine page's warning toggle: ticked (true) ends the warnings.
    void SetShowLockWashAttFlag(bool flag);
    // Spawns a UI effect under Parent and returns its entity id; action gets the loaded object,
    // set up for the UI and hidden (never called when the load gives no object).
    int32_t DownLoadEffect(const std::string& effectName, engine::Ref<engine::Transform> Parent,
                           std::function<void(engine::Ref<engine::GameObject>)> action);

    // --- setters, one per forging reply (main thread)
    void SetEquipPosData(const Com::Message::S_GET_PLAYERPOS_INFO& msg);
    void SetStrongEquipPosData(const Com::Message::S_BLACKSMITH_STRONG& msg);
    void SetAvgUpLevelEquipPosData(const Com::Message::S_BLACKSMITH_AVG_LEVELUP& msg);
    void SetUpLevelEquipPosData(const Com::Message::S_BLACK_SMITH_LEVELUP& msg);
    void UpdataActivatePos(const Com::Message::S_ACTIVATE_POS& msg);
    void UpdataSuccinctOpenHole(const Com::Message::S_SUCCINCT_OPEN_HOLE& msg);
    void SuccinctPro(const Com::Message::S_SUCCINCT_PRO& msg);
    void SuccinctHigtPro(const Com::Message::S_SUCCINCT_HIGH_PRO& msg);
    void SetBesetEquipPosData(const Com::Message::S_BLACKSMITH_BESET& msg);
    void SetBesetClearEquipPosData(const Com::Message::S_BLACK_SMITH_BESET_CLEAR& msg);
    void SetStoneUpLevelData(const Com::Message::S_STONE_LEVELUP& msg);
    void SetStoneCuiQuData(const Com::Message::S_STONE_CUIQU& msg);
    void SetOpenHoleData(const Com::Message::S_BLACKSMITH_OPEN_HOLE& msg);
    void UpdateEquipMentHuanCai(const Com::Message::S_EQUIPMENT_HUANCAI& msg);
    void UpdateEquipMentHuanCaiDecompose(const Com::Message::S_EQUIPMENT_HUANCAI_DECOMPOSE& msg);
    void SetEquipMentGhuaData(const Com::Message::S_EQUIPMENT_G& msg);

    // --- attribute lists and scores
    void GetEqpUpLevelProData(int32_t eqppos, int32_t level, AttMap& externList) const;
    void GetCurrnPosStrengthenPro(int32_t eqppos, int32_t level, AttMap& proList, AttMap& externProList,
                                  AttMap* zhuiJiaProList) const;
    void GetCurrnPosStrengthenAddPro(int32_t eqppos, LevelAttMap& addProList) const;
    // The first recolour row of the slot covering the level; null when none.
    const T_base_huancai* GetHuanCaisCofByPosLv(int32_t pos, int32_t level) const;
    int32_t GetCurrnPosEqpUpLevelCombpt(int32_t pos, int32_t posLevel);
    int32_t GetCurrnPosEqpStrengthenCombpt(const BagItem& bagitem, int32_t eqppos, int32_t posLevel);
    int32_t GetCurrnPosEqpStoneCombpt(int32_t eqppos) const;
    int32_t GetCurrnEqpBaseCombpt(const BagItem* eqp) const;
    int32_t GetAllBodyEqpUplevelCombpt();
    int32_t GetAllBodyEqpStrengthenCombpt();
    int32_t GetAllBodyEqpStoneCombpt() const;
    int32_t GetAllBodyEqpLianHuaCombpt() const;
    int32_t GetAllBodyEqpBaseCombpt() const;
    // Worn pieces whose slot record has Level (StrongLevel) at least level.
    int32_t GetEquipMentUpLevelNum(int32_t level) const;
    int32_t GetEquipMentStrengthenLevelNum(int32_t level) const;
    // The strengthen chain level the main player's model shows, 0 for none.
    int32_t GetStrengthenChainLevel() const;

    // --- red dots
    bool CheckSingleRed() override;
    void CheckAllRedPoint();
    bool CheckEquipUpLevel();
    bool CheckEquipStrong();
    bool CheckEquipInlay();
    bool CheckEquipLianHua();
    bool CheckEquipHuanCai();
    void CheckEquipUpLevelBackRed();
    void CheckEquipStrongerBackRed();
    void CheckEquipInlayBackRed();
    void CheckEquipLianHuaBackRed();
    void CheckEquipHuanCaiBackRed();
    bool EquipCanUpLevel(const EquipmentItem& item) const;
    bool EquipCanStrong(const EquipmentItem& item) const;
    bool EquipCanInlay(const EquipmentItem& item);
    bool EquipCanLianHua(int32_t srvEqpPos);
    bool EquipCanHuanCai(const EquipmentItem& item) const;
    BuildItemRed GetEquipCanUpLevel(const EquipmentItem& item) const;
    BuildItemRed GetEquipCanStrong(const EquipmentItem& item) const;
    BuildItemRed GetEquipInlayLevel(const EquipmentItem& item);
    BuildItemRed GetEquipCanLianHua(int32_t srvEqpPos);
    BuildItemRed GetEquipCanHuanCai(const EquipmentItem& item) const;
    bool StoneCanUp(int32_t tpid) const;
    bool CanExtraction(int32_t level) const;

    // --- refine tables (built from the constant table on first read, then kept)
    void InitLianHuaNeedItemData();
    void InitAttOpenPriceData();
    void InitOpenPosLevelData();
    void InitFixedPriceData();
    void InitProMaxNumData();
    // The material (item id, count, ...) of a refine with clockNum locked attributes; null when
    // the table lists none.
    const std::vector<int32_t>* GetLianHuaNeedItem(int32_t clockNum);
    int32_t GetFixedPrice(int32_t clockNum);
    int32_t GetAttOpenPrice(int32_t pos, int32_t index);
    int32_t GetOpenPosLevel(int32_t pos);
    int32_t GetProMaxNum(int32_t proId);

    // --- fields, in the game's declaration order
    bool ShowLockWashAttFlag = true;
    int32_t SuccinctProNum = 0;
    // Server slot -> the player's record of it.
    common::OrderedMap<int32_t, PosInfo> _equipPosData;
    // Slots whose worn pieces the upgrade, strengthen and inlay dots examine.
    std::array<int32_t, 10> checkpos{1, 2, 11, 4, 5, 18, 14, 9, 7, 10};
    // Slots the refine dots examine.
    std::array<int32_t, 10> checkLianHuapos{1, 2, 11, 4, 5, 18, 14, 9, 7, 10};
    int32_t _equipMentStoneAllLevel = 0;
    // Scratch maps of the last slot score (callers never hold them across calls).
    AttMap _externPro, _Pro, _addPro;
    std::shared_ptr<StrongEquip> _strong;
    bool checklianhua = false;
    std::shared_ptr<BuildEquipRed> EquipRed;
    std::optional<ListTable> NeedItemData, AttOpenPriceData;
    std::optional<ValueTable> OpenPosLevelData, ProMaxNumData, FixedPriceData;

private:
    // The stored record of the slot, made (Pos set, the rest empty) when missing.
    PosInfo& Record(int32_t pos, bool* created = nullptr);
    // Posts the messages without values, in order, through one held message.
    static void Post(std::initializer_list<uint16_t> ids);
    // Fills a page entry of EquipRed from the worn pieces of checkpos.
    void FillWornPage(BuildEquipLeftRed& page, BuildItemRed (Pad_BuildEquipData::*check)(const EquipmentItem&));
    // The yes/no form over the same pieces.
    bool AnyWorn(bool (Pad_BuildEquipData::*check)(const EquipmentItem&), bool onlyCheckpos);
    bool InCheckpos(int32_t pos) const;
    // The detailed inlay check; stopAtFirst gives the yes/no form (CanOpenBox set for "yes").
    BuildItemRed InlayCheck(const EquipmentItem& item, bool stopAtFirst);
    BuildItemRed LianHuaCheck(int32_t srvEqpPos);
    bool UpLevelCheck(const EquipmentItem& item) const;
    bool StrongCheck(const EquipmentItem& item) const;
    bool HuanCaiCheck(const EquipmentItem& item) const;
    // Non-const adaptors for the page walks.
    bool EquipCanUpLevelW(const EquipmentItem& item) {
        CORV_HOTFIX_HOOK(bool, "__Pad_BuildEquipData__EquipCanUpLevelW_EquipmentItem_Boolean__Delegate", this, &item);
        return EquipCanUpLevel(item);
    }
    bool EquipCanStrongW(const EquipmentItem& item) {
        CORV_HOTFIX_HOOK(bool, "__Pad_BuildEquipData__EquipCanStrongW_EquipmentItem_Boolean__Delegate", this, &item);
        return EquipCanStrong(item);
    }
    bool EquipCanHuanCaiW(const EquipmentItem& item) {
        CORV_HOTFIX_HOOK(bool, "__Pad_BuildEquipData__EquipCanHuanCaiW_EquipmentItem_Boolean__Delegate", this, &item);
        return EquipCanHuanCai(item);
    }
    BuildItemRed GetEquipCanUpLevelW(const EquipmentItem& item) {
        CORV_HOTFIX_HOOK(BuildItemRed, "__Pad_BuildEquipData__GetEquipCanUpLevelW_EquipmentItem_BuildItemRed__Delegate",
                         this, &item);
        return GetEquipCanUpLevel(item);
    }
    BuildItemRed GetEquipCanStrongW(const EquipmentItem& item) {
        CORV_HOTFIX_HOOK(BuildItemRed, "__Pad_BuildEquipData__GetEquipCanStrongW_EquipmentItem_BuildItemRed__Delegate",
                         this, &item);
        return GetEquipCanStrong(item);
    }
    BuildItemRed GetEquipCanHuanCaiW(const EquipmentItem& item) {
        CORV_HOTFIX_HOOK(BuildItemRed, "__Pad_BuildEquipData__GetEquipCanHuanCaiW_EquipmentItem_BuildItemRed__Delegate",
                         this, &item);
        return GetEquipCanHuanCai(item);
    }
    void RefreshMainModelFlow() const;
    void RefreshMainCharacterModelFlow() const;
    // The inlay check's scratch (the slot's gem text, its holes' entries and gem ids), kept so
    // the red-dot pass reuses their room.
    std::string _inlayBeset;
    std::vector<std::string_view> _inlayTexts;
    std::vector<int32_t> _inlayGems;
};
