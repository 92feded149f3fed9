#pragma once
// The gauntlet data object (registry field "GloveData"): the three gauntlets' levels, experience,
// forge levels and failures, talent points and talents (passive skills), the worn gauntlet and its
// models, rune slots, pages and suits, the fight values, the red dots of the panel, its tabs and
// the main screen entry, and the two effect switches kept in the settings store. The role's
// property sync fills it (keys 44 to 52, no event); the gauntlet replies change single gauntlets
// and post PadGloveEvents so an open panel redraws.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/OrderedMap.h"
#include "ui/PadData_base.h"

struct T_base_quantao;
struct T_base_quantao_forge;
struct T_base_quantao_skill;
struct T_base_bd_skill;
class BagItem;
class StrongGlove;
namespace Com::Message {
class S_BD_SKILL_UPGRADE;
class S_BD_SKILL_RESET;
class S_GET_SKILL_DATA;
class S_QUANTAO_UPGRADE;
class S_QUANTAO_PUTON;
class S_QUANTAO_FORGE;
class S_QUANTAO_INLAY;
class S_QUANTAO_UNINLAY;
class S_QUANTAO_OPEN_PAGE;
class S_QUANTAO_SUIT_CHANGE;
class S_QUANTAO_SUIT_UPGRADE;
class S_QUANTAO_SYNTHETIZE;
}  // namespace Com::Message

// UI messages of the gauntlet panel. SetActive carries a bool (MsgOneParam<bool>), SetRuneTog
// and EquipRune an int32_t (MsgOneParam<int32_t>); the others carry nothing.
enum class PadGloveEvents : uint16_t {
    Initial = 40296,
    SetActive = 40297,
    RuneComposeFinish = 40298,
    SetRuneTog = 40299,
    EquipRune = 40300,
    UnEquipRune = 40301,
    UpdateActivePanel = 40302,
    UpdateData = 40303,
    MaxValue = 40308,
};

class Pad_GloveData : public PadData_base {
public:
    using Pairs = std::vector<std::pair<int32_t, int32_t>>;
    using BagItemPtr = std::shared_ptr<BagItem>;
    using ItemPack = common::OrderedMap<int32_t, BagItemPtr>;
    // Positions of a gauntlet's flag array (0 to 3 are the panel's tab indices).
    enum RedFlag : int32_t { kRedUpgrade = 0, kRedForge = 1, kRedTalent = 2, kRedRune = 3, kRedActive = 4 };
    static constexpr int32_t kRedFlags = 10;
    static constexpr int32_t kPages = 3;
    static constexpr int32_t kSlotsPerPage = 6;
    // T_base_item TYPE / SUB_TYPE of a rune.
    static constexpr int32_t kRuneType = 13000;
    static constexpr int32_t kRuneSubType = 13100;
    // T_base_bd_skill NEW_TYPE of a gauntlet talent; its reset type is the gauntlet index plus this.
    static constexpr int32_t kTalentNewType = 5;
    static constexpr int32_t kResetTypeBase = 50;

    Pad_GloveData(std::string padName, std::string padMemu);
    ~Pad_GloveData() override;

    // ---- state (levels and forging)
    int32_t _gloveNum = 3;
    bool _selfEffect = false;
    bool _allEffect = false;
    // Index of the worn gauntlet; 0 = none worn.
    int32_t CurEquipID = 0;
    std::map<int32_t, int32_t> _gloveLevel;  // 0 = not activated
    std::map<int32_t, int32_t> _gloveExp;
    std::map<int32_t, int32_t> _gloveForge;
    std::map<int32_t, int32_t> _gloveForgeFailNum;
    // An automatic forge run is going on: each forge reply sends the next request.
    bool GloveForgeAuto = false;
    std::map<int32_t, int32_t> _gloveTalent;  // unspent talent points
    // Per talent base skill id, its rows (one per level) in table order.
    std::map<int32_t, std::vector<const T_base_bd_skill*>> _talentData;
    // Per talent base skill id, the skill id of the learnt level; 0 = not learnt.
    std::map<int32_t, int32_t> _skillData;
    std::vector<const T_base_quantao_skill*> _tempskillList;
    std::vector<int32_t> _tempskillids;

    // ---- rune state
    // Per gauntlet, the item id in each slot position (index = position - 1), 0 = empty.
    std::map<int32_t, std::vector<int32_t>> _runeData;
    std::map<int32_t, int32_t> _runePage;  // opened pages, 1 when missing
    std::vector<BagItemPtr> _tempRuneList;
    std::vector<int32_t> _tempRuneIDList;
    std::map<int32_t, int32_t> _suitLvl;  // suit id -> level, 0 = not gained
    std::vector<int32_t> _tempSuitList;

    // ---- red dots
    std::shared_ptr<StrongGlove> _strong;
    std::map<int32_t, std::array<bool, kRedFlags>> _gloveRed;
    std::map<int32_t, std::array<bool, kPages>> PageRed;
    std::vector<int32_t> _tempbaglist;
    std::vector<int32_t> _tempsuitlist;

    // ---- getters by gauntlet index (missing gives 0)
    int32_t GetGloveLevel(int32_t id) const;
    int32_t GetGloveExp(int32_t id) const;
    int32_t GetGloveForge(int32_t id) const;
    int32_t GetGloveForgeFailNum(int32_t id) const;
    int32_t GetGloveTalent(int32_t id) const;
    bool IsGloveActive(int32_t id) const;
    // Any gauntlet activated.
    bool IsActive() const;

    // ---- config rows (nullptr when none)
    const T_base_quantao* GetGloveData(int32_t id, int32_t level) const;
    const T_base_quantao* GetCurGloveData(int32_t id) const;
    const T_base_quantao* GetNextGloveData(int32_t id) const;
    const T_base_quantao_forge* GetForgeData(int32_t id, int32_t level) const;
    const T_base_quantao_forge* GetCurForgeData(int32_t id) const;
    const T_base_quantao_forge* GetNextForgeData(int32_t id) const;
    const T_base_quantao_forge* GetRemotePlayerForgeData(int32_t id, int32_t level) const;
    // Every forge row of the gauntlet from that forge level up, in file order (a new list).
    std::vector<const T_base_quantao_forge*> GetAllAfterForgeData(int32_t id, int32_t level) const;
    int32_t GetBaseGloveBless(int32_t id) const;
    // The talent-tree rows of the gauntlet; the shared list, valid until the next call.
    const std::vector<const T_base_quantao_skill*>& GetSkillsShowData(int32_t id);

    // ---- models: a negative id means the worn gauntlet, a negative level its forge level
    int32_t GetEquipLeftModelID(int32_t id, int32_t lvl) const;
    int32_t GetEquipRightModelID(int32_t id, int32_t lvl) const;
    // SHOW_ITEM of the worn gauntlet's current forge row; 0 without one.
    int32_t GetBagShowID() const;

    // ---- talents
    const std::vector<const T_base_bd_skill*>* GetSkills(int32_t baseid) const;
    int32_t GetSkillMaxLvl(int32_t baseid) const;
    const T_base_bd_skill* GetSkillMaxSkill(int32_t baseid) const;
    const T_base_bd_skill* GetCurSkill(int32_t baseid) const;
    const T_base_bd_skill* GetNextSkill(int32_t baseid) const;
    void InitTalentData();
    // Game-data start: the red dots, then the talent tables (every talent not learnt).
    void InitData();

    // ---- fight values (0 while no gauntlet is worn)
    int32_t GetUpLvlFightValue() const;
    int32_t GetForgeFightValue() const;
    int32_t GetTalentFightValue() const;
    int32_t GetSuitFightValue(int32_t suit) const;
    int32_t GetRuneFightValue() const;
    int32_t GetFightValue() const;

    // ---- property sync
    void UpdateLevel(const std::string& value);
    void UpdateExp(const std::string& value);
    void UpdateForge(const std::string& value);
    void UpdateForgeFailNum(const std::string& value);
    void UpdateTalent(const std::string& value);
    // Groups by ';' (gauntlet 1 first): each group becomes that gauntlet's whole slot list.
    void UpdateRuneData(const std::string& value);
    void UpdateRunePage(const std::string& value);
    void UpdateSuitLvl(const std::string& value);

    // ---- runes and suits
    int32_t GetRunePageNum(int32_t id) const;
    int32_t GetRuneData(int32_t id, int32_t page, int32_t pos) const;
    // The rune items of the bag, one entry per bag cell; shared lists, refilled on each call.
    const std::vector<BagItemPtr>& GetBagRunes();
    const std::vector<int32_t>& GetBagRunesId();
    int32_t GetSuitNum() const;
    int32_t GetSuitLvl(int32_t suitid) const;
    const Pairs* GetSuitNeed(int32_t suitid) const;
    // Cost of the level after lvl (the current level when lvl is below 0).
    const Pairs* GetSuitCost(int32_t suitid, int32_t lvl) const;
    const Pairs* GetCurSuitPro(int32_t suitid) const;
    const Pairs* GetNextSuitPro(int32_t suitid) const;
    bool IsSuitInUse(int32_t qtid, int32_t page, int32_t suitid) const;
    // The pool is list, or without one the page's runes followed by the bag's rune ids.
    bool IsSuitCanUse(int32_t qtid, int32_t page, int32_t suitid, const std::vector<int32_t>* list);
    bool IsHaveRune(int32_t qtid, int32_t page, int32_t itemid, const std::vector<int32_t>* list);
    int32_t GetSuitIDByList(const std::vector<int32_t>& list) const;
    int32_t GetCurEquipSuit(int32_t qtid, int32_t page) const;

    // ---- replies
    void HandleQuantaoUpgrade(const Com::Message::S_QUANTAO_UPGRADE& msg);
    void HandleQuantaoPutOn(const Com::Message::S_QUANTAO_PUTON& msg);
    void HandleQuantaoForge(const Com::Message::S_QUANTAO_FORGE& msg);
    void HandleQuantaoInlay(const Com::Message::S_QUANTAO_INLAY& msg);
    void HandleQuantaoUnInlay(const Com::Message::S_QUANTAO_UNINLAY& msg);
    void HandleQuantaoOpenPage(const Com::Message::S_QUANTAO_OPEN_PAGE& msg);
    void HandleQuantaoSuitChange(const Com::Message::S_QUANTAO_SUIT_CHANGE& msg);
    void HandleQuantaoSuitUpgrade(const Com::Message::S_QUANTAO_SUIT_UPGRADE& msg);
    void HandleQuantaoSynThetize(const Com::Message::S_QUANTAO_SYNTHETIZE& msg);
    void HandleResetBdSkill(const Com::Message::S_BD_SKILL_RESET& msg);
    void HandleUpgradeSkill(const Com::Message::S_BD_SKILL_UPGRADE& msg);
    void HandleGetSkillData(const Com::Message::S_GET_SKILL_DATA& msg);

    // ---- red dots
    bool CheckSingleRed() override;
    bool CheckActiveRed();
    bool CheckUpgradeRed();
    bool CheckForgeRed();
    bool CheckTalentRed();
    bool CheckRuneRed();
    bool CheckPageRed(int32_t id, int32_t page);
    bool GetGloveRed(int32_t id, int32_t page) const;
    // The rune page's tab dot of one page (false before a check).
    bool GetPageRed(int32_t id, int32_t page) const;

    // ---- effect switches, stored per role in the settings store
    bool HideSelfEffect() const;
    void SetHideSelfEffect(bool value);
    bool HideAllEffect() const;
    void SetHideAllEffect(bool value);
    // The settings keys: the role id in decimal followed by the suffix; empty without a role.
    static std::string SelfEffectKey();
    static std::string AllEffectKey();

    // What the gauntlet data needs of the homes above it (each set by its own installer): the
    // main player's gauntlet model refresh, its gauntlet parts shown or hidden, every other
    // player's gauntlet parts shown or hidden again, and the bag's item cells. Other players
    // read the "_glove_alleffect" setting when they dress.
    static inline std::function<void()> RefreshMainGlove;
    static inline std::function<void()> ShowMainGlove;
    static inline std::function<void(bool hideAll)> ShowRemoteGlove;
    static inline std::function<const ItemPack*()> BagItems;

private:
    // Attribute rule: BATTLE_RATE times value, truncated pair by pair; unknown attributes add 0.
    static int32_t PairsFightValue(const Pairs* pairs);
    // The page's six slot values (positions beyond the list read 0).
    void PageSlots(int32_t id, int32_t page, std::vector<int32_t>& out) const;
    bool SuitNeedsIn(int32_t suitid, const std::vector<int32_t>& pool) const;
    void FillPool(int32_t qtid, int32_t page, const std::vector<int32_t>* list);
    // The slot of (gauntlet, position) when the gauntlet has a list holding it; else a logged error.
    int32_t* SlotAt(int32_t id, int32_t pos, const char* what);
    void EnsureRed();
};
