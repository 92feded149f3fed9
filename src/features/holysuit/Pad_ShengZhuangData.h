#pragma once
// The holy-suit data object (registry field "_ShengZhuangData"): the holy-suit and signet slot
// layouts, suit piece counts and bonuses, the holy-suit and signet scores (single precision, as
// the server computes them), the holy-soul fashion state, the five-element check, the holy
// souls, the ShengYuan points and the seven red-dot checks of the holy-suit panel. It keeps no
// copy of the pieces: every answer is read from the bag and the tables on demand.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/OrderedMap.h"

#include "hotfix/Hook.h"
#include "ui/PadData_base.h"

namespace Com::Message {
class S_FUYIN_DESCOMPOSE;
}

struct T_base_monster;
class StrongShengzhuang;

class Pad_ShengZhuangData : public PadData_base {
public:
    using AttIntMap = common::OrderedMap<int32_t, int32_t>;
    using SuitPieces = common::OrderedMap<int32_t, std::vector<int32_t>>;

    Pad_ShengZhuangData(std::string padName, std::string padMemu);
    ~Pad_ShengZhuangData() override;

    // Holy-suit server slots: all, and the page's left, centre and right groups.
    static constexpr std::array<int32_t, 10> AllEqpsPos{40, 41, 49, 45, 42, 43, 44, 48, 46, 47};
    static constexpr std::array<int32_t, 3> LeftEqpsPos{40, 41, 49};
    static constexpr std::array<int32_t, 4> CnterEqpsPos{45, 42, 43, 44};
    static constexpr std::array<int32_t, 3> RightEqpsPos{48, 46, 47};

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
    // Red dots of the holy-suit panel; each keeps the result of the last CheckSingleRed.
    bool checkBagEqp = false;
    bool checkEqpStrengthen = false;
    bool checkZhanHun = false;
    bool checkSignetBagEqp = false;
    bool checkSignetEqpStrengthen = false;
    bool checkShengHun = false;
    bool checkSignetBagOut = false;
    // Holy-soul item id -> how many were used (numbered property 240).
    std::map<int32_t, int32_t> ShengHunNum;

    // The signet breakdown reply (its ShengYuan yield): the bag has already applied its
    // deletions; tells the signet page to reload its breakdown view (40367) and shows the yield.
    void UpdateFuyinDescompose(const Com::Message::S_FUYIN_DESCOMPOSE& msg);
    // "id,count;id,count": replaces the counts, then tells the holy pages (40368).
    void UpdateShengHunNum(const std::string& value);
    // Holy suit id -> distinct item ids seen in the holy-suit bag or worn. Only grows: a piece
    // once counted keeps counting after it has left.
    const SuitPieces& GetAllSuitEqp() const;
    // Signet suit id -> distinct worn item ids, rebuilt on every call.
    const SuitPieces& GetAllEquipmentSignetEqp() const;
    // Worn holy-suit pieces of the suit (the same id worn twice counts twice).
    int32_t GetSuitNum(int32_t suitId) const;
    // Distinct item ids of the holy suit ever seen in the holy-suit bag or worn.
    int32_t GetAllSuitNum(int32_t suitId) const;
    // Sum of one base attribute over the suit's distinct pieces (worn, then bagged).
    int32_t EqpBaseProNum(int32_t suitId, int32_t protype) const;
    // The same over the distinct worn signets.
    int32_t EqpSignetBaseProNum(int32_t suitId, int32_t protype) const;
    // Attribute id -> summed bonus, in the order the attributes first came in.
    using ProSums = common::OrderedMap<int32_t, int64_t>;
    // Adds the active holy-suit bonuses: plain ones into values, percent ones into rates.
    void SaveHaveAllSuitPro(ProSums& values, ProSums& rates) const;
    // Distinct item ids of the suit among the worn signets.
    int32_t GetEquipmentSignetNum(int32_t suitId) const;
    // For every signet suit with worn pieces, the bonuses active for its distinct piece count:
    // plain ones into values, rate ones into rates (attribute id -> sum).
    void SaveHaveAllEquipmentSignetSuitPro(ProSums& values, ProSums& rates) const;
    // Adds every owned holy soul's base attributes times its used count.
    void GetShengHunAllPro(std::map<int32_t, int64_t>& pro);
    // Attribute id -> value of one holy-soul item (listed in extended constant 94); none when not listed.
    std::optional<std::map<int32_t, int32_t>> GetShengHunbBaseProByItemId(int32_t itemId);
    // Combat points of the used holy souls, with their special-attribute terms.
    int32_t GetShengHunCpmbpt();
    // Worn holy-suit scores plus the converted suit bonuses.
    int32_t GetAllEqpScore() const;
    // Worn signet scores, the active suit bonuses' score, the special terms and the holy souls.
    int32_t GetSignetAllEqpScore();
    // The score base of a special attribute type ("fuyingpro"); 0 for any other type.
    int32_t EqpSignetSpecialProCpmbpt(int32_t protype) const;
    // Summed item scores of the worn signets whose sub type the special attribute covers.
    int32_t GetSpecialProPosCpmbpt(int32_t protype) const;
    // 1: the suit's holy-soul fashion can be claimed (exactly ten pieces); 2: it is owned; 0 otherwise.
    int32_t GetFasionState(int32_t suitId) const;
    bool CheckZhanHunById(int32_t suitId) const {
        CORV_HOTFIX_HOOK(bool, "__Pad_ShengZhuangData__CheckZhanHunById_Int32_Boolean__Delegate", this, suitId);
        return GetFasionState(suitId) == 1;
    }
    // The worn signets' five-element sums, as the bag keeps them.
    const AttIntMap& GetAllEqpFiveAtt() const;
    // The worn signets meet the monster's (or the given) five-element demands; a null monster passes.
    bool IsSuitFiveAtt(const T_base_monster* mon) const;
    bool IsSuitFiveAtt(const AttIntMap& req) const;

    // Runs the seven checks, keeps their flags and the growth-guide marks; true when any is set.
    bool CheckSingleRed() override;
    bool CheckEqpBag() const;
    bool CheckSignetEqpBag() const;
    bool CheckEqpStrengthen() const;
    bool CheckSignetEqpStrengthen() const;
    bool CheckZhanHun() const;
    bool CheckShengHun();
    bool CheckSignetBagOut() const;

    const std::shared_ptr<StrongShengzhuang>& Strong() const {
        CORV_HOTFIX_HOOK(const std::shared_ptr<StrongShengzhuang>&, "__Pad_ShengZhuangData__Strong_Object__Delegate",
                         this);
        return _strong;
    }

private:
    mutable SuitPieces suitAllEqpList;
    mutable SuitPieces suitEquipmentSignetEqpList;
    mutable std::optional<std::vector<std::string>> specialProType;
    mutable std::optional<std::vector<std::string>> _signetSubType;
    std::optional<std::vector<std::string>> tempShItemId;
    std::shared_ptr<StrongShengzhuang> _strong;
    // Built on first use from extended constant 94 and each listed item's PRO.
    std::optional<std::map<int32_t, std::map<int32_t, int32_t>>> _shengHunBasePro;
    void SetShengHunPro();
};
