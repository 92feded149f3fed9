#pragma once
// The small item records of costs, rewards and the temporary warehouse. BaseItemInfo objects
// are pooled: cost lists are rebuilt on every panel refresh.
#include <cstdint>
#include <string>
#include <vector>

#include "items/BagItem.h"

class BaseItemInfo {
public:
    virtual ~BaseItemInfo() = default;

    // A record from the pool (made 50 at a time), or a new one; `cnt` 1 either way.
    static BaseItemInfo* Allocate();
    // Resets the record and gives it to the pool; null is ignored.
    static void Release(BaseItemInfo* info);
    static void Release(std::vector<BaseItemInfo*>* list);
    // Records waiting in the pool (tests).
    static size_t PooledCount();

    uint32_t id = 0;
    uint32_t tpid = 0;  // item id
    bool bnd = false;
    uint32_t cnt = 1;
    uint32_t expire = 0;
    bool pick = false;
    uint32_t qual = 0;
    int32_t index = 0;
};

struct StoneInfo {
    uint32_t id = 0;
    uint32_t tpid = 0;
    bool bnd = false;
    bool is_active = false;
    uint32_t idx = 0;
    uint32_t grade = 0;
};

struct AdditionAttInfo {
    uint32_t att_id = 0;
    uint32_t att_lvl = 0;
};

struct Wh {};

class ItemInfo : public BaseItemInfo {
public:
    uint32_t flvl = 0;
    uint32_t fpt = 0;
    uint32_t fp = 0;
    int32_t exatt = 0;
    int32_t ex_att_grp = 0;
    uint32_t flag = 0;
    std::vector<StoneInfo> stn;
    uint32_t veriex_cnt = 0;
    AdditionAttInfo addition_att;
    uint32_t fh = 0;
    uint32_t dura = 0;
    Wh wh;
    uint32_t bcnt = 0;
    uint32_t kcnt = 0;
    bool brk = false;
    uint32_t t_lvl = 0;
};

class EquipInfo : public ItemInfo {
public:
    uint32_t avatar_id = 0;
    uint32_t avatar_expire = 0;
    uint32_t make_att = 0;
    bool exatt_show = false;
    bool add_att = false;

    // Every field but pick, qual, index and add_att, which keep their start values.
    EquipInfo Clone() const;
};

class OtherItemInfo : public ItemInfo {
public:
    uint32_t make_att = 0;
    uint32_t exatt_ex = 0;
    bool exatt_show = false;
    bool add_att = false;
};

struct Pkgs {
    uint32_t val = 0;
    std::string name;
};

class PackUpItemInfo : public BaseItemInfo {
public:
    std::vector<Pkgs> pkgs;
};

struct itemInfo {
    uint32_t maxi = 0;
    std::vector<BaseItemInfo> ci;
    std::vector<BaseItemInfo> nci;
    std::vector<ItemInfo> itm;
    std::vector<EquipInfo> eqp;
    uint32_t total_cnt = 0;
    uint32_t begin_idx = 0;
};

struct itmidx {
    int32_t itemid = 0;
    int32_t itemidx = 0;
};

enum class ItemPos : int32_t { body = 1, bag = 2 };

struct TmPrompt {
    BaseItemInfo item;
    ItemPos pos = ItemPos::bag;
    std::vector<std::string> buyitem;
    std::string type;
};

struct BastItemTemp {
    int32_t tp = 0;
    std::string config;
};

struct ItemTempConfig {
    std::string itemname;
    std::string value;
};

struct itemInfoData {
    std::string info;
    int32_t itemId = 0;
    int32_t itemCnt = 0;
    float time = 0.0f;
};

// A row of the temporary warehouse.
struct TempWareHouseItem {
    uint32_t id = 0;
    BagItemPtr item;
    int32_t index = 0;
};
