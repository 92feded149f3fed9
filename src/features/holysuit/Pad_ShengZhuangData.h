#pragma once
// The holy-suit data object (registry field "_ShengZhuangData"): the signet slot layout, the
// ShengYuan points, the red-dot flags of the signet pages, suit piece counts and bonuses, the
// holy-soul counts and the combat power of the worn signets. Partial: the holy-suit feature
// completes it.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "ui/PadData_base.h"

class Pad_ShengZhuangData : public PadData_base {
public:
    using PadData_base::PadData_base;

    // Signet slots of the page's left and centre groups, in the order the cells are laid out.
    static constexpr std::array<const char*, 6> LeftSignetEqpsPos{"120", "121", "122", "123", "124", "125"};
    static constexpr std::array<int32_t, 6> LeftSignetEqpsPosInt{120, 121, 122, 123, 124, 125};
    static constexpr std::array<int32_t, 5> CnterSignetEqpsPos{130, 126, 127, 128, 129};
    static constexpr std::array<int32_t, 2> FUYIN_SUIT_TYPE{3, 4};
    static constexpr std::array<int32_t, 2> SHENGZHUANG_SUIT_TYPE{1, 2};
    // Pieces of one suit (worn or in the holy-suit bag) that unlock its holy-soul fashion.
    static constexpr int32_t kZhanHunPieces = 10;

    // The player's ShengYuan points (the signet strengthen currency), as the server last sent them.
    int ShengYuanNum = 0;
    // Red dots of the signet strengthen, holy-soul and breakdown pages; set by the red-dot check.
    bool checkSignetEqpStrengthen = false;
    bool checkShengHun = false;
    bool checkSignetBagOut = false;
    // Holy-soul item id -> how many were used (numbered property 240).
    std::map<int32_t, int32_t> ShengHunNum;

    // The signet breakdown reply: the bag has already applied its deletions and yield; tells the
    // signet page to reload its breakdown view (40367).
    void FuYinDescompose(int32_t result);
    // "id,count;id,count": replaces the counts, then tells the holy pages (40368).
    void UpdateShengHunNum(const std::string& value);
    // Distinct item ids of the suit in the holy-suit bag and among the worn suit pieces.
    int32_t GetAllSuitNum(int32_t suitId) const;
    // Distinct item ids of the suit among the worn signets.
    int32_t GetEquipmentSignetNum(int32_t suitId) const;
    // For every signet suit with worn pieces, the bonuses active for its distinct piece count:
    // plain ones into values, rate ones into rates (attribute id -> sum).
    void SaveHaveAllEquipmentSignetSuitPro(std::map<int32_t, int64_t>& values, std::map<int32_t, int64_t>& rates) const;
    // Adds every owned holy soul's base attributes times its used count.
    void GetShengHunAllPro(std::map<int32_t, int64_t>& pro);
    // Attribute id -> value of one holy-soul item (listed in extended constant 94); none when not listed.
    std::optional<std::map<int32_t, int32_t>> GetShengHunbBaseProByItemId(int32_t itemId);
    // Worn signet scores, the active suit bonuses' score and the holy-soul bonus.
    int32_t GetSignetAllEqpScore();
    // 1: the suit's holy-soul fashion can be had; 2: it is owned; 0 otherwise.
    int32_t GetFasionState(int32_t suitId) const;
    bool CheckZhanHunById(int32_t suitId) const { return GetFasionState(suitId) == 1; }

private:
    // Built on first use from extended constant 94 and each listed item's PRO.
    std::optional<std::map<int32_t, std::map<int32_t, int32_t>>> _shengHunBasePro;
    void LoadShengHunBasePro();
};
