#pragma once
// The card collection data object (registry field "CardData", panel "Pad_Card", menu "card"):
// the collection level, per-page progress and ability skills, the role cards with their shared
// experience pool and the claimed collection targets, all as the server reports them (the role's
// property sync, keys 32-35 and 55-57, and the card and skill replies). It answers the card
// panel's queries, computes the feature's red dots and its fight value, and posts PadCardEvents.
// The server is authoritative: nothing here decides what a request may send.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "ui/PadData_base.h"

struct T_base_bd_skill;
struct T_base_tujian_card;
struct T_base_tujian_show;
class BagItem;
class StrongCard;
namespace Com::Message {
class S_BD_SKILL_UPGRADE;
class S_BD_SKILL_RESET;
class S_GET_SKILL_DATA;
class S_TUJIAN_CARD_UPGRADE;
class S_TUJIAN_CARD_SUIT;
}  // namespace Com::Message

class Pad_CardData : public PadData_base {
public:
    using BagItemPtr = std::shared_ptr<BagItem>;
    using ItemPack = common::OrderedMap<int32_t, BagItemPtr>;
    using ShowList = std::vector<const T_base_tujian_show*>;
    using TypeMap = common::OrderedMap<int32_t, ShowList>;  // group (TYPE) -> its entries

    // Pages of the card panel, of T_base_tujian_show.PAGE and of the red-dot keys.
    static constexpr int32_t kPages = 10;
    static constexpr int32_t kRolePageType2 = 5, kRolePageType1 = 6;
    // T_base_bd_skill NEW_TYPE of a card ability skill (also the reset type).
    static constexpr int32_t kSkillNewType = 4;
    // T_base_item TYPE and SUB_TYPE of a card item; EFFECT_VALUE1 names the card.
    static constexpr int32_t kCardItemType = 22000, kCardItemSubType = 22000;

    Pad_CardData(std::string padName, std::string padMemu);
    ~Pad_CardData() override;

    // ---- state (declaration order of the game's object)
    std::vector<int32_t> _pageOpenConfig;
    ShowList _tempTujianList;
    TypeMap _tempTujianDic;
    int32_t PlayerLvl = 0;  // collection level
    int32_t CurExp = 0;     // collection experience towards the next level
    // Slot p - 1 is page p's progress value.
    std::array<int32_t, kPages> TypeExp{};
    // Ability page (MINI_TYPE) -> its base skill ids, in table order.
    common::OrderedMap<int32_t, std::vector<int32_t>> AbilityPageData;
    // Base skill id -> its level rows, in table order.
    common::OrderedMap<int32_t, std::vector<const T_base_bd_skill*>> AbilityData;
    // Base skill id -> learned skill id (its current level row); 0 = not learned.
    std::map<int32_t, int32_t> SkillData;
    int32_t SkillPoint = 0;
    std::vector<int32_t> _tempskillids;
    int32_t CardExp = 0;  // the card experience pool shared by all cards
    // Card id -> level; missing or 0 = not active.
    std::map<int32_t, int32_t> _cardLvl;
    std::vector<int32_t> _tempCard;
    std::vector<int32_t> _receiveTarget;
    std::map<int32_t, bool> _tujianRed;  // per page; key 0 carries the ability skills
    std::map<int32_t, bool> _skillRed;   // per base skill id
    std::map<int32_t, bool> _cardRed;    // per card id
    std::shared_ptr<StrongCard> _strong;
    // Page -> whether its toggle shows, asked once per pass (unset: not asked yet this pass).
    std::map<int32_t, std::optional<bool>> _togshow;
    // Slot 0: a spare card item of an active TYPE 2 card is in the bag; slot 1: TYPE 1.
    std::array<bool, 2> _breakRed{};

    // ---- set-up
    // Once after entering the game: the ability tables, then the pages the configuration opens.
    void InitData();
    void InitAbilityData();

    // ---- property sync
    void UpdatePlayerLvl(int32_t value, int32_t type);
    void UpdateTypeExp(const std::string& strvalue);
    void UpdateSkillPoint(int32_t value);
    void UpdateCardExp(int32_t value, int32_t type);
    void UpdataCardLevel(const std::string& value);
    void UpdateTargetReceive(const std::string& value);

    // ---- replies
    void HandleTujianCardUpgrade(const Com::Message::S_TUJIAN_CARD_UPGRADE& msg);
    void HandleTujianCardSuit(const Com::Message::S_TUJIAN_CARD_SUIT& msg);
    // The card skills (NEW_TYPE 4) of the skill-data reply, into SkillData.
    void HandleGetSkillData(const Com::Message::S_GET_SKILL_DATA& msg);
    // A passive upgrade reply whose new row is a card skill.
    void HandleUpgradeSkill(const Com::Message::S_BD_SKILL_UPGRADE& msg);
    // The card skills' reset reply (type 4): every card skill unlearned.
    void HandleResetBdSkill(const Com::Message::S_BD_SKILL_RESET& msg);

    // ---- collection queries (the returned list or map is reused by the next call)
    bool CheckPageOpen(int32_t page) const;
    const ShowList& GetTujianDataByPage(int32_t page);
    const TypeMap& GetTujianTypeDataByPage(int32_t page);
    int32_t GetTypeExp(int32_t page) const;

    // ---- card queries
    int32_t GetCurLvl(int32_t id) const;
    bool CardIsActive(int32_t id) const;
    const T_base_tujian_card* GetCardData(int32_t id, int32_t lvl) const;
    const T_base_tujian_card* GetCurCardData(int32_t id) const;
    const T_base_tujian_card* GetNextCardData(int32_t id) const;
    int32_t GetCardType(int32_t id) const;
    // Distinct card ids of that TYPE in table order; -1 selects every card. Reused list.
    const std::vector<int32_t>& GetCardIDs(int32_t type);
    int32_t GetMaxCardProgress(int32_t type) const;
    int32_t GetActiveNum(int32_t type) const;
    bool TargetHaveReceive(int32_t id) const;

    // ---- ability skill queries (by BASE_SKILL_ID)
    int32_t GetMaxSkillLvl(int32_t baseid) const;
    int32_t GetCurSkillLvl(int32_t baseid) const;
    int32_t GetTotalSkillLevel(int32_t minitype) const;
    const T_base_bd_skill* GetCurSkillData(int32_t baseid) const;
    const T_base_bd_skill* GetNextSkillData(int32_t baseid) const;
    const T_base_bd_skill* GetMaxSkillData(int32_t baseid) const;
    bool CheckBeforeSkill(int32_t baseid) const;
    bool CheckBeforeSkill(int32_t baseid, int32_t& beforeid) const;

    // ---- red dots
    bool GetTujianRed(int32_t page) const;
    bool GetSkillRed(int32_t baseid) const;
    bool GetCardRed(int32_t id) const;
    bool GetBreakRed(int32_t type) const;
    bool IsTujianRed(int32_t id) const;
    // One slot per group of GetTujianTypeDataByPage(page); none when the page has no group.
    std::optional<std::vector<bool>> GetTypeRed(int32_t page);
    bool CheckSingleRed() override;
    bool CheckTujianRed();
    bool CheckSkillRed();
    bool CheckCardRed();
    void CheckCardBreakRed();

    // ---- fight value
    int32_t GetFightValue() const;
    int32_t GetSkillFightValue() const;
    int32_t GetCardFightValue() const;

    // What the card data reads of the bag, a layer above (set by the bag's installer): its item
    // cells, walked for spare card items, and the held count of an item id.
    static inline std::function<const ItemPack*()> BagItems;
    static inline std::function<int64_t(int32_t itemId)> ItemNum;

private:
    // The role-level, sex and career filters of the collection lists.
    static bool ShownForRole(const T_base_tujian_show& row, bool levelFilter);
    // The rows of a card skill, none for a base id that is not one.
    const std::vector<const T_base_bd_skill*>* SkillRows(int32_t baseid) const;
};
