#pragma once
// The view model of one mount of the mount table: its config row joined with the player's record
// of it when owned. Answers the mount panel's and pages' questions and builds their star, wash
// and transformation records; only the base attributes are cached.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "features/mount/MountStarInfo.h"
#include "features/mount/MountTransfromInfo.h"
#include "features/mount/MountWashInfo.h"
#include "features/pet/WashAttData.h"
#include "ui/UIUtility.h"

struct T_base_mount;
struct T_base_mount_recombine;
class PlayerMountInfo;

class MountInfo {
public:
    // Bits of the builders' flag: costs as bag items (wins when both are set), as pooled records.
    static constexpr uint32_t EN_InitBagItem = 1;
    static constexpr uint32_t EN_InitBaseItemInfo = 2;

    using AttMap = UIUtility::AttMap;
    using TranProMap = common::OrderedMap<int32_t, common::OrderedMap<int32_t, int32_t>>;

    bool IsActive() const;
    int32_t GetMountId() const;
    std::string GetMountName() const;
    std::string GetIcon() const;
    int32_t GetWashLevel() const;
    int32_t GetStarLevel() const;
    int32_t GetMaxStarLevel() const;
    bool IsStarMax() const;
    int32_t GetChageId() const;
    std::string GetMountModleId() const;
    // Null without a config row.
    const AttMap* BaseAtt();
    // The mount data object's transformation bonuses (null without one).
    const TranProMap* tranPro() const;
    const common::OrderedMap<int32_t, int32_t>* allTranPro() const;
    // Null when the mount has no activation cost. The shared lists of the item functions.
    const std::vector<BaseItemInfo*>* GetAciveBaseItems() const;
    const std::vector<BagItemPtr>* GetAciveItems() const;

    AttMap GetActuallyAtt();
    float GetBaseCoefficient() const;
    float GetUpstarCoefficient() const;
    float GetWashCoefficient() const;
    int32_t GetCombpt();
    bool CanActive() const;
    MountStarInfo GetStarInfo(uint32_t initFlag) const;
    // GetStarInfo's level, max flag, costs and money without the attribute maps: the red-dot
    // pass asks only these (and allocates nothing).
    MountStarInfo GetStarCost(uint32_t initFlag) const;
    std::unique_ptr<MountWashInfo> GetMountWashInfo(uint32_t initFlag) const;
    std::vector<WashAttData> GetWashAtt(int32_t max, const std::vector<const T_base_mount_recombine*>& list,
                                        const T_base_mount_recombine& recombineData, MountWashInfo& washInfo) const;
    static const T_base_mount_recombine* GetSelectRecombineData(const std::vector<const T_base_mount_recombine*>* list,
                                                               int32_t num);
    std::unique_ptr<MountTransfromInfo> GetTransfromInfo(uint32_t initFlag) const;

    std::shared_ptr<PlayerMountInfo> Info;
    const T_base_mount* Data = nullptr;

private:
    // The star record's level fields; false (logged without a config row) when there is none.
    bool StarHead(MountStarInfo& info) const;
    float Coefficient(int32_t allKey, int32_t oneKey) const;

    std::optional<AttMap> _baseAtt;
};
