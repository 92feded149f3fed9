#pragma once
// The growth guide: the role's list of "become stronger" sources, one per feature. Partial: the
// sources' interface, the flag-keeping base and the skill entry; the guide's panel comes with
// the growth feature. The list holds its sources weakly, so a feature data object renewed at
// logout leaves no dangling entry behind.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

enum class StrongEnum : int32_t {
    NORMAL_SKILL = 0,
    TALENT_SKILL = 1,
    XINFA_SKILL = 2,
    UPLEVEL_EQUIP = 3,
    STRENGTN_EQUIP = 4,
    INLAY_EQUIP = 5,
    LIANHUA_EQUIP = 6,
    HUANCAI_EQUIP = 7,
    UPSTAR_MOUNT = 8,
    WASH_MOUNT = 9,
    FEED_PET = 13,
    UPLEVEL_PET = 14,
    UPSTAR_PET = 15,
    STRENGTH_SHENQI = 17,
    JF_SHENGQI = 18,
    SHENGZHUANG_REPLACE = 28,
    SHENGZHUANG_UP = 29,
    UPSTAR_FASHION = 16,
    UPLEVEL_WING = 23,
    BLESSING_WING = 24,
    UPLEVEL_GLOVE = 19,
    FORGE_GLOVE = 20,
    ADDPOINT_GLOVE = 21,
    UPGRADE_TAIL = 22,
    UPSTAR_TRANSFROM = 10,
    TALENT_TRANSFROM = 11,
    UPGRADE_TRANSFROM = 12,
    CARD_SKILL = 25,
};

class IStrong {
public:
    virtual ~IStrong() = default;
    // Something to improve.
    virtual bool Check() = 0;
    virtual int32_t GetSortIndex() const = 0;
    // The source applies to the player now.
    virtual bool IsWork() = 0;
    virtual void Clear() = 0;
    virtual std::string GetBtnName() = 0;
    virtual void LinkFun() = 0;
};

class StrongBase : public IStrong {
public:
    bool Check() override;
    bool IsWork() override { return true; }
    void Clear() override { flags_.clear(); }
    std::string GetBtnName() override { return {}; }
    void LinkFun() override {}
    // A true value overwrites; a false value is only added when the flag is new.
    void Add(StrongEnum enumName, bool show);
    // The flag, absent as false.
    bool Get(StrongEnum enumName) const;
    size_t Count() const { return flags_.size(); }

private:
    std::map<StrongEnum, bool> flags_;
};

// The skill feature's entry.
class StrongSkill : public StrongBase {
public:
    static constexpr int32_t kSortIndex = 0;
    int32_t GetSortIndex() const override { return kSortIndex; }
};

// The forging entry: its button opens the first forging page with something to do.
class StrongEquip : public StrongBase {
public:
    static constexpr int32_t kSortIndex = 1;
    int32_t GetSortIndex() const override { return kSortIndex; }
    std::string GetBtnName() override;
    void LinkFun() override;
    // The text link LinkFun follows.
    std::string Link() const;
};

class BeStrongRed {
public:
    // Appends the source unless a living source with the same sort index is listed.
    void AddList(const std::shared_ptr<IStrong>& strongRed);
    // Any listed source that works and has something to improve.
    bool CheckCanShow();
    // Those sources, by sort index.
    std::vector<std::shared_ptr<IStrong>> GetShowList();
    size_t Count() const;
    void Reset() { RedList.clear(); }
    // Whether the entry of that sort index (decimal text) takes part for the player now (the
    // role home sets it; unset, no entry that asks takes part).
    static inline std::function<bool(const std::string& sortIndex)> CheckStrongLimit;

    std::vector<std::weak_ptr<IStrong>> RedList;
};

// The tail's entry: the tail level can be raised; its button opens the tail panel.
class StrongTail : public StrongBase {
public:
    static constexpr int32_t kSortIndex = 8;
    int32_t GetSortIndex() const override { return kSortIndex; }
    bool IsWork() override;
    std::string GetBtnName() override;
    void LinkFun() override;
};

// The transformation's entry: its button opens the star-up tab, else the advance tab, else the
// transformation panel.
class StrongTrasnform : public StrongBase {
public:
    static constexpr int32_t kSortIndex = 3;
    int32_t GetSortIndex() const override { return kSortIndex; }
    bool IsWork() override;
    std::string GetBtnName() override;
    void LinkFun() override;
};
