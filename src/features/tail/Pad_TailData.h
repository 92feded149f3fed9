#pragma once
// The tail data object (registry field "TailData"): what the server reports of the player's
// tail (level, refined skills, lit hearts, enchant step and element points), the lookups the tail
// pages make in the tail tables, the tail's fight value and its red dots. The role's property
// sync writes it without a message; the tail replies write it and tell the tail panel.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hotfix/Hook.h"
#include "ui/PadData_base.h"

struct T_base_tail;
struct T_base_tail_bless;
struct T_base_tail_enchant;
struct T_base_tail_addpoint;
class StrongTail;

namespace Com::Message {
class S_TAIL_UPGRADE;
class S_TAIL_SKILL_XILIAN;
class S_TAIL_SKILL_XILIAN_CONFIRM;
class S_TAIL_BLESS;
class S_TAIL_FUMO;
class S_TAIL_BUY_POINT;
class S_TAIL_ADD_WX_POINT;
}  // namespace Com::Message

class Pad_TailData : public PadData_base {
public:
    // A refined skill: first the skill's base id (Key), second its level (Value).
    using SkillList = std::vector<std::pair<int32_t, int32_t>>;
    static constexpr int32_t kElements = 5;
    // The tabs of the tail panel, by index.
    static constexpr int32_t kTabUpLevel = 0, kTabXilian = 1, kTabBless = 2, kTabEnchant = 3;

    Pad_TailData(std::string padName, std::string padMemu);
    ~Pad_TailData() override;

    bool CheckSingleRed() override;

    // ---- level and model ----
    int32_t TailLevel() const {
        CORV_HOTFIX_HOOK(int32_t, "__Pad_TailData__get_TailLevel_Int32__Delegate", this);
        return tailLevel;
    }
    // A new level whose tail row exists dresses the main player (once its model is built) in
    // that row's model; the level is stored in every case.
    void SetTailLevel(int32_t level);
    bool IsActive() const {
        CORV_HOTFIX_HOOK(bool, "__Pad_TailData__IsActive_Boolean__Delegate", this);
        return tailLevel > 0;
    }
    // MODEL_ID of the current level's row (or of that level's); 0 without one.
    int32_t GetTailModel();
    int32_t GetTailModel(int32_t taillvl);
    // The row of level 1 (the activation's cost); none without one.
    const T_base_tail* GetActiveTailData() const;
    // The row of the current level; none without one (also before the tail is active).
    const T_base_tail* GetTailUplvlData() const;
    // The row of the next level; none at the top level.
    const T_base_tail* GetTailNextUplvlData() const;
    // The tail level reaches the level that opens tab index ("tail_openlevel"); false for an
    // index past the configured tabs.
    bool CheckTogShow(int32_t index);
    // The game-data start after entering the world: the tab levels are read once.
    void InitData();

    // The main player's look takes a tail model (the player home sets it).
    static inline std::function<void(int32_t modelId)> UpdateMainPlayerTail;
    // Another player in view, by its player id, shows the tail of that level (the world
    // objects home sets it).
    static inline std::function<void(int64_t playerId, int32_t level)> UpdateRemotePlayerTail;

    // ---- refined skills ----
    // Each list given replaces its field (cur: CurSkills, next: NewSkills).
    void UpdateSkills(const SkillList* curskills, const SkillList* newskills);
    // "base,level;base,level": entries with fewer than two numbers are skipped.
    void UpdateCurSkills(const std::string& value);
    void UpdateNewSkills(const std::string& value);

    // ---- blesses and hearts ----
    // One heart per bless row in table order, lit by bit i of flag (none when negative).
    void UpdateBlessActive(int32_t flag);
    // Heart id (1-based) gets flag; an id outside the hearts changes nothing.
    void UpdateBlessActiveByID(int32_t id, int32_t flag);
    bool IsHeartActive(int32_t id) const;
    // The rows of that bless in table order; the object's own list, valid until the next call.
    const std::vector<const T_base_tail_bless*>& GetTailBlessData(int32_t blessId);
    // Every heart of the bless is lit (true for a bless without rows).
    bool IsBlessActive(int32_t blessId) const;

    // ---- enchant and element points ----
    // "p1,p2,...": the first five parts set the elements, missing parts keep theirs.
    void UpdateFiveProPoint(const std::string& value);
    int32_t GetCurFivePoint(int32_t pos) const;
    // The number of point rows of element pos + 1 (the most points it takes).
    int32_t GetMaxFivePoint(int32_t pos) const;
    const T_base_tail_enchant* GetCurEnchantData() const;
    const T_base_tail_enchant* GetNextEnchantData() const;
    // Unspent plus spent points.
    int32_t GetMaxPoint() const;
    // The points bought beyond the current step's free ones (0 without a step).
    int32_t GetHaveBuyPoint() const;
    // The point row of element pos at its current points; none at 0 points.
    const T_base_tail_addpoint* GetCurAddPointData(int32_t pos) const;
    // The point row one point further.
    const T_base_tail_addpoint* GetNextAddPointData(int32_t pos) const;

    // ---- fight values ----
    int32_t CalculateFightValue();
    int32_t GetXilianFightValue();
    int32_t GetBlessFightValue();
    int32_t GetEnchantFightValue();
    int32_t GetFightValue();

    // ---- server replies (main thread) ----
    void HandleTailUpgrade(const Com::Message::S_TAIL_UPGRADE& msg);
    void HandleTailSkillXilian(const Com::Message::S_TAIL_SKILL_XILIAN& msg);
    void HandleTailSkillXilianConfirm(const Com::Message::S_TAIL_SKILL_XILIAN_CONFIRM& msg);
    void HandleTailBless(const Com::Message::S_TAIL_BLESS& msg);
    void HandleTailFumo(const Com::Message::S_TAIL_FUMO& msg);
    void HandleTailBuyPoint(const Com::Message::S_TAIL_BUY_POINT& msg);
    void HandleTailAddWXPoint(const Com::Message::S_TAIL_ADD_WX_POINT& msg);

    // ---- red dots of the four tabs ----
    bool CheckUpLvlRed();
    bool CheckXilianRed();
    bool CheckBlessRed();
    bool CheckRnchantRed();

    // ---- state ----
    // The tail's level; 0 means not activated.
    int32_t tailLevel = 0;
    SkillList CurSkills;  // saved refined skills
    SkillList NewSkills;  // the last refine's preview, not saved yet
    int32_t EnchantLevel = 0;
    int32_t CurEnchantPoint = 0;  // element points not spent
    int32_t EnchantFailNum = 0;
    std::array<int32_t, kElements> FiveProPoint{};  // spent points, element pos + 1 at pos
    bool UpLvlRed = false;
    bool XilianRed = true;
    bool BlessRed = false;
    bool EnchantRed = false;
    // The bag panel lights its tail dots once at the first check after the tail opens.
    bool FirstCheckRed = true;
    // Per heart ID: whether it can be lit now (filled by CheckBlessRed).
    std::map<int32_t, bool> BlessRedId;

    // Read-only views for the pages and tests.
    const std::vector<int32_t>& BlessActive() const {
        CORV_HOTFIX_HOOK(const std::vector<int32_t>&, "__Pad_TailData__BlessActive_List__Delegate", this);
        return _blessActive;
    }
    const std::shared_ptr<StrongTail>& Strong() const {
        CORV_HOTFIX_HOOK(const std::shared_ptr<StrongTail>&, "__Pad_TailData__Strong_Object__Delegate", this);
        return _strong;
    }

private:
    void ParseLevelLimit();
    bool Affordable(int64_t money, const std::string& items) const;

    std::optional<std::vector<int32_t>> _levelLimit;  // open level per tab, parsed on first use
    std::vector<int32_t> _blessActive;                  // one per bless row: 1 lit
    std::vector<const T_base_tail_bless*> _blessList;
    int32_t _checkXilianTimes = 1;  // the refine dot rises once per data object
    std::shared_ptr<StrongTail> _strong;
};
