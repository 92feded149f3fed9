#pragma once
// The wing data object: the wing level, the worn wing look and the eight orbs with their levels
// and blessings, the attribute sums and fight value read from the wing tables, the wing red
// dots and the four wing replies. The role's property sync fills it (keys 58 to 60).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "ui/PadData_base.h"

struct T_base_wing;
struct T_base_wing_ball;
struct T_base_wing_ball_bless;
struct T_base_wing_show;
class StrongWing;
namespace Com::Message {
class S_WING_WEAR;
class S_WING_UPLEVEL;
class S_WING_BOLL_UPGRADE;
class S_WING_BOLL_BLESS;
}  // namespace Com::Message

// UI messages of the wing panel.
enum class PadWingEvents : uint16_t {
    Initial = 40317,
    UpdateBallUpgrade = 40318,
    UpdateBallBless = 40319,
    UpdateWingEquip = 40320,
    UpdateWingData = 40321,
    UpdateWingUpgrade = 40322,
    ShowUpgradeEffect = 40323,
    UpdateData = 40324,
    MaxValue = 40329,
};

class Pad_WingData : public PadData_base {
public:
    // Orbs are numbered 1 to kBallCount; the attribute and red rules walk exactly these.
    static constexpr int32_t kBallCount = 8;
    // The common constant holding the wing level from which blessing opens.
    static constexpr const char* kBlessOpenConstant = "2371";

    Pad_WingData(std::string padName, std::string padMemu);
    ~Pad_WingData() override;

    int32_t CurWingLevel = 0;
    // Id of the worn wing look (a key of the wing-show table), 0 for none.
    int32_t CurWingEquip = 0;
    std::map<int32_t, int32_t> _ballLevel;
    std::map<int32_t, int32_t> _ballBless;
    // The one result map of GetTotalPro, reused by every call.
    std::map<int32_t, int32_t> _templist;
    std::shared_ptr<StrongWing> _strong;
    bool UpgradeRed = false;
    bool UpLevelRed = false;
    bool BlessRed = false;
    std::map<int32_t, bool> _ballUpLvlRed;
    std::map<int32_t, bool> _ballBlessRed;

    // Replace every orb level / blessing level from a comma-separated text, orb 1 first.
    void UpdateBallLevel(const std::string& value);
    void UpdateBallBless(const std::string& value);
    int32_t GetBallLevel(int32_t id) const;
    int32_t GetBallBless(int32_t id) const;
    int32_t GetTotalBallLevel() const;
    // Every stored orb at level lvl or more (true before any orb text).
    bool CheckAllBallLevelUpLvl(int32_t lvl) const;
    // The next blessing level above lvl at which orb id's second blessing attribute grows; 0 none.
    int32_t GetNextUpProLvl(int32_t id, int32_t lvl) const;

    const T_base_wing_show* GetWingShowData(int32_t id) const;
    const T_base_wing_ball* GetBallLevelData(int32_t id, int32_t lvl) const;
    const T_base_wing_ball* GetBallLevelCurData(int32_t id) const;
    const T_base_wing_ball* GetBallLevelNextData(int32_t id) const;
    const T_base_wing_ball_bless* GetBallBlessData(int32_t id, int32_t lvl) const;
    const T_base_wing_ball_bless* GetBallBlessCurData(int32_t id) const;
    const T_base_wing_ball_bless* GetBallBlessNextData(int32_t id) const;
    const T_base_wing* GetCurWingData() const;
    const T_base_wing* GetNextWingData() const;
    int32_t GetCurWingModel() const;
    int32_t GetWingModel(int32_t id) const;
    // ITEM_ID of the worn look's show row; 0 without one.
    int32_t GetBagShowID() const;
    int32_t GetFightValue() const;
    // The summed attributes; the map is _templist itself: copy it before the next call.
    using ProMap = std::map<int32_t, int32_t>;
    const ProMap& GetTotalPro();

    void HandleWingWear(const Com::Message::S_WING_WEAR& msg);
    void HandleWingUpLevel(const Com::Message::S_WING_UPLEVEL& msg);
    void HandleWingBallUpgrade(const Com::Message::S_WING_BOLL_UPGRADE& msg);
    void HandleWingBallBless(const Com::Message::S_WING_BOLL_BLESS& msg);

    bool CheckSingleRed() override;
    bool CheckWingRed();
    bool CheckUpgradeRed();
    bool CheckUpLevelRed();
    bool CheckBlessRed();
    bool GetBallUpLvlRed(int32_t index) const;
    bool GetBallBlessRed(int32_t index) const;

    // Rebuilds the main player's equipment models when its controller and model part exist
    // (the world layers sit above this one; the look-source installer sets it).
    static inline std::function<void()> RefreshMainEquips;

private:
    // Calls add(key, value) for every attribute pair of the wing level, then per orb its level
    // row and its blessing row: the sources shared by the sums and the fight value.
    template <class Add>
    void ForEachPro(Add&& add) const;
};
