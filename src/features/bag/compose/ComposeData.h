#pragma once
// The compose feature's data object: the energy values of the day, the counts and refusal texts
// the compose and decompose pages read, the decomposable items of the bag and the red dots.
// The server does the work; everything here only decides what may be asked for.
#include <cstdint>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "config/ConfigStringDataBase.h"
#include "items/BagItem.h"
#include "ui/PadData_base.h"

class BaseItemInfo;
struct T_base_compose;
struct T_base_decompose;
namespace Com::Message {
class S_BLACKSMITH_COMPOSE;
class S_BLACKSMITH_DECOMPOSE;
}  // namespace Com::Message

// The compose panel's UI messages.
enum class PadComposeEvents : uint16_t {
    Initial = 40273,
    UpdateComposeRes = 40274,
    SetToggle = 40275,
    SetDefault = 40276,
    UpdateDeComposeRes = 40277,
    MaxValue = 40282,
};

class ComposeData : public PadData_base {
public:
    using BagItemMap = common::OrderedMap<int32_t, BagItemPtr>;
    using DecomposeRequest = std::vector<std::pair<int32_t, int32_t>>;  // PlayerBackpackID -> DECOMPOSE_ID

    ComposeData(std::string padName, std::string padMemu);

    // The registry's object ("PadComposeData"); null only when the registry refuses the field.
    static ComposeData* Instance();

    int32_t ComposeEnergyFree = 0;
    int32_t ComposeEnergyBuyCnt = 0;
    BagItemMap DeComposeBagItemPackIndexs;
    bool Red = false;
    std::vector<int32_t> RedPage;

    // Constant "1814" + bought energy - spent energy.
    static int32_t AvailableEnergy();

    const std::vector<ConfigStringDataBase>* GetCostItemStrList(int32_t id) const;
    int32_t GetCanComposeNum(const T_base_compose& composeData) const;
    int32_t GetCanComposeNum(const T_base_compose& composeData, std::string& errTxt) const;
    int32_t GetCanDeComposeNum(const T_base_decompose& composeData) const;
    int32_t GetCanDeComposeNum(const T_base_decompose& composeData, std::string& errTxt) const;
    bool IsDecomposeItem(int32_t tpid) const;
    const BagItemMap& GetDecommposeItem();
    DecomposeRequest GetAllCanDeComposeItemDic();
    bool HasCarryPage(int32_t page) const;

    bool CheckSingleRed() override;
    void CheckAllRed();

    void ComposeRes(Com::Message::S_BLACKSMITH_COMPOSE& msg);
    void DeComposeRes(Com::Message::S_BLACKSMITH_DECOMPOSE& msg);

    // Posts a payload-free compose panel message on the UI bus.
    static void Post(PadComposeEvents id);

private:
    // The cost records of one count, kept so the red-dot pass reuses the list's room.
    mutable std::vector<BaseItemInfo*> _costScratch;
};
