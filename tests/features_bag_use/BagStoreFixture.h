#pragma once
// A fresh bag store over stored item rows and a main role, filled by hand; the requests it
// sends and the UI messages it posts are recorded.
#include <memory>
#include <string>

#include "config/tables/T_base_fighter_property.h"
#include "features/bag/BagPacks.h"
#include "features/role/RoleInfo.h"
#include "features_bag_use/BagUseFixture.h"
#include "items/BagItem.h"
#include "protocol/proto/bag.pb.h"
#include "world/entity/PlayerManager.h"

namespace baguse_test {

class BagStore : public SendRecorder {
protected:
    // The item rows' columns the store reads.
    static constexpr const char* kColumns =
        "ITEM_ID,NAME,LEVEL,CAREER,SEX,CAMP,TYPE,SUB_TYPE,QUALITY,EFFECT_VALUE,PT,ITEM_TIMES,ITEM_ADD_TIMES,"
        "VIP_LEVEL_ADD,PROMPT_USE,AVOID_TIME,ZZ_LEVEL,PRO";

    void SetUp() override {
        SendRecorder::SetUp();
        // Attribute 1 scores one point per unit.
        config_tables_test::Store<T_base_fighter_property>("FighterPropertyContainer", "TYPE,NAME,BATTLE_RATE\n1,攻击,1\n");
        BagPacks::Renew();
        role.level_(40);
        role.sex = 1;
        role.CAREER = 1;
        role.camp = 1;
        PlayerManager::characterInfo = &role;
    }
    void TearDown() override {
        PlayerManager::characterInfo = nullptr;
        BagPacks::Renew();
        SendRecorder::TearDown();
    }
    static BagPacks& Store() { return BagPacks::Instance(); }
    // An item of a row under a bag id in a container.
    template <class Pack>
    static BagItemPtr Put(Pack& pack, int32_t bagId, int32_t itemId, int32_t num, int32_t bind = 0) {
        BagItemPtr item = BagItem::Create(BagItemType::Generic, itemId);
        item->ItemConfig = LoadConfigManager::GetItemBaseConfig(std::to_string(itemId));
        item->ItemId = itemId;
        item->PlayerBackpackID = bagId;
        item->Num = num;
        item->IsBinding = bind;
        pack.Set(bagId, item);
        return item;
    }
    static BagPacks::EquipRef Wear(BagPacks::EquipPack& pack, int32_t bagId, int32_t itemId, int32_t num = 1) {
        auto item = std::dynamic_pointer_cast<EquipmentItem>(BagItem::Create(BagItemType::Equement, itemId));
        item->ItemConfig = LoadConfigManager::GetItemBaseConfig(std::to_string(itemId));
        item->ItemId = itemId;
        item->PlayerBackpackID = bagId;
        item->Num = num;
        pack.Set(bagId, item);
        return item;
    }
    // The counts of the C_USE_BACKPACK_ITEM requests sent, as (bag id, Num).
    std::vector<std::pair<int32_t, int32_t>> Uses() const {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const auto& m : SentOf<Com::Message::C_USE_BACKPACK_ITEM>()) {
            EXPECT_EQ(m.index(), 0);
            EXPECT_EQ(m.getexpcondition(), 1);
            out.emplace_back(m.playerbackpackid(), m.num());
        }
        return out;
    }

    RoleInfo role;
};

}  // namespace baguse_test
