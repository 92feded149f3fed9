/*
 * Puts the forging data object on top of in-memory tables and objects the test owns, so forging
 * rules run with no server or page. SetUp points the static hooks and the current role at this
 * fixture's members; TearDown takes them away again before those members die. A test stores rows
 * with Items, fills the worn pack and bag with Wear and Hold, then calls Data() and checks its
 * answers. Side effects are read from ui.posted, texts, TakeSounds and the two flow counters.
 */
#pragma once
// The forging data object over stored tables, a main role and a worn pack and bag owned by the
// test; the UI messages it posts, the texts it looks up and the lines it logs are recorded.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "config_tables/TableFixture.h"
#include "engine/Log.h"
#include "engine/object/RuntimeFixture.h"
#include "features/equip/BuildEquipHooks.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/role/RoleInfo.h"
#include "items/BagItem.h"
#include "protocol/proto/equip_refine.pb.h"
#include "protocol/proto/equip_signet.pb.h"
#include "protocol/proto/equip_socket.pb.h"
#include "protocol/proto/equip_strengthen.pb.h"
#include "ui/PadDataManager.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/EntityManager.h"
#include "world/entity/PlayerManager.h"

namespace forge_test {

// The ids the forging setters post, with the value of a one- or two-value message.
class UiRecorder : public CorvEventFrame::KrellBase {
public:
    // Shared by the constructor and destructor, so what is registered is also what is
    // unregistered. A test comparing `posted` with an exact list checks just these ids.
    static constexpr uint16_t kIds[] = {39754, 39755, 39756, 39757, 39758, 39760, 39762,
                                        39763, 40366, 40370, 39776, 39778, 39779};
    UiRecorder() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~UiRecorder() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    // The casts match exact parameter types: a bool 39779 is stored as "39779(true)", two integers
    // as "id(a,b)", and a message of another payload type as its bare id.
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        std::string v;
        if (auto* b = dynamic_cast<MsgOneParam<bool>*>(&msg)) v = b->Data() ? "true" : "false";
        if (auto* i = dynamic_cast<MsgOneParam<int32_t>*>(&msg)) v = std::to_string(i->Data());
        if (auto* t = dynamic_cast<MsgTwoParam<int32_t, int32_t>*>(&msg))
            v = std::to_string(t->Data()) + "," + std::to_string(t->DataTwo());
        posted.push_back(v.empty() ? std::to_string(msg.msgId) : std::to_string(msg.msgId) + "(" + v + ")");
    }
    // Grows in order of arrival and is not emptied between steps; clear it before an exact
    // comparison.
    std::vector<std::string> posted;
};

class Forge : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        PadDataManager::DisposAll();
        entities = std::make_unique<EntityManager>();
        EntityManager::SetCurrent(entities.get());
        audio = engine::GameObject::Create("GameManager")->AddComponent<Audio::AudioManager>();
        rt.Frames(1, 0.02f);
        // Echoes "group.key" as the text, so no language table is needed and a wrong key shows up
        // in the result.
        common::GameTexts::SetLanguage([this](std::string_view g, std::string_view k) {
            texts.push_back(std::string(g) + "." + std::string(k));
            return std::string(g) + "." + std::string(k);
        });
        // Level 40 lies below the opening level 50 used by the red dot tests, while the currencies
        // are ample; a test sets the value whose threshold it examines.
        role.level_(40);
        role.gold = 100000;
        role.yb = 1000;
        role.Energy = 1000;
        role.GemEnergy = 1000;
        PlayerManager::characterInfo = &role;
        BuildEquipHooks::WornEquipment = [this] { return &worn; };
        BuildEquipHooks::BagItems = [this] { return &bag; };
        // Sums over stacks: one 9001 in bag slot 60 and one in 61 count as 2. Worn pieces are not
        // included.
        BuildEquipHooks::ItemCount = [this](int32_t id) {
            int32_t n = 0;
            for (const auto& [k, it] : bag)
                if (it && it->ItemId == id) n += it->Num;
            return n;
        };
        // Totals are keyed by item id, not by bag slot. An item held before its table row was
        // stored has no ItemConfig and is left out.
        BuildEquipHooks::ItemIdsBySubType = [this](const std::vector<int32_t>& subs) {
            common::OrderedMap<int32_t, int32_t> out;
            for (const auto& [k, it] : bag)
                if (it && it->ItemConfig && std::find(subs.begin(), subs.end(), it->ItemConfig->SUB_TYPE) != subs.end())
                    out.GetOrAdd(it->ItemId) += it->Num;
            return out;
        };
        BuildEquipHooks::RefreshMainModelFlow = [this] { ++modelFlows; };
        BuildEquipHooks::RefreshMainCharacterModelFlow = [this] { ++characterFlows; };
    }
    // The hooks are static and capture this fixture, and characterInfo points at its role, so they
    // must be emptied before the members are destroyed. The current entity manager is likewise
    // unset before its owner releases it.
    void TearDown() override {
        BuildEquipHooks::WornEquipment = nullptr;
        BuildEquipHooks::BagItems = nullptr;
        BuildEquipHooks::ItemCount = nullptr;
        BuildEquipHooks::ItemIdsBySubType = nullptr;
        BuildEquipHooks::RefreshMainModelFlow = nullptr;
        BuildEquipHooks::RefreshMainCharacterModelFlow = nullptr;
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        audio = {};
        EntityManager::SetCurrent(nullptr);
        entities.reset();
        StoredTables::TearDown();
    }
    // Fetched anew on each call, because SetUp and TearDown both dispose the data managers.
    static Pad_BuildEquipData& Data() { return *Pad_BuildEquipData::Instance(); }

    // Call it before Wear or Hold: both look up the row once, on creation. PRO needs quotes when
    // it contains commas.
    static void Items(const std::string& rows) {
        config_tables_test::Store<T_base_item>(
            "ItemContainer", "ITEM_ID,NAME,LEVEL,TYPE,SUB_TYPE,QUALITY,PRO,TIZHEN_PRO\n" + rows);
    }
    // A worn piece of an item row at an item index.
    std::shared_ptr<EquipmentItem> Wear(int32_t bagId, int32_t itemId, int32_t itemIndex = 0) {
        auto item = std::dynamic_pointer_cast<EquipmentItem>(BagItem::Create(BagItemType::Equement, itemId));
        item->ItemConfig = LoadConfigManager::ItemContainer ? LoadConfigManager::ItemContainer->GetItemData(itemId)
                                                            : nullptr;
        item->ItemId = itemId;
        item->ItemIndex = itemIndex;
        item->PlayerBackpackID = bagId;
        item->Num = 1;
        worn.Set(bagId, item);
        return item;
    }
    // bagId is the key in the bag, so two stacks of the same item need different ids.
    BagItemPtr Hold(int32_t bagId, int32_t itemId, int32_t num) {
        BagItemPtr item = BagItem::Create(BagItemType::Generic, itemId);
        item->ItemConfig = LoadConfigManager::ItemContainer ? LoadConfigManager::ItemContainer->GetItemData(itemId)
                                                            : nullptr;
        item->ItemId = itemId;
        item->PlayerBackpackID = bagId;
        item->Num = num;
        bag.Set(bagId, item);
        return item;
    }
    // Sounds started since the last call (the same-name spacing is reset each time).
    int TakeSounds() {
        // Measured by the growth of the entity id counter: from 12 to 14 gives 2. Anything else
        // that draws an id between calls is counted too.
        const int n = EntityManager::EntityUID - soundMark;
        soundMark = EntityManager::EntityUID;
        if (audio) audio->aManager_Sound->_lastPlaySoundName.clear();
        return n;
    }
    // The texts looked up of one group.
    int TextCount(const std::string& groupKey) const { return int(std::count(texts.begin(), texts.end(), groupKey)); }

    // Declared first, so it is destroyed after the other members of this class.
    engine::testing::RuntimeFixture rt;
    std::unique_ptr<EntityManager> entities;
    engine::Ref<Audio::AudioManager> audio;
    // Starts at the counter's present value, since the counter is static and carries on from
    // earlier tests.
    int soundMark = EntityManager::EntityUID;
    UiRecorder ui;
    RoleInfo role;
    BuildEquipHooks::WornPack worn;
    BuildEquipHooks::ItemPack bag;
    std::vector<std::string> texts;
    int modelFlows = 0;
    int characterFlows = 0;
};

}  // namespace forge_test
