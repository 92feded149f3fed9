/*
 * Gives the mount page tests a real panel: SetUp replaces the shared tables, texts, bag and item
 * services, then instantiates the template, and TearDown puts the shared state back. A test stores
 * its tables, calls Ext where constants matter, feeds mounts through Init and items through Hold,
 * and then fills a page with the record from Shown. Sent turns an expected request into the text
 * form that is compared with the recorded calls, while Dialog and Text read what the player would
 * see.
 */
#pragma once
// The mount panel's template instantiated over the registry's mount data object and small mount
// tables, its second-level holder shown; requests and messages land in `calls`, texts read
// "group.key".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <google/protobuf/message.h>

#include "../config_tables/TableFixture.h"
#include "../features_role/RoleFixture.h"
#include "../ui/UiTestFixture.h"
#include "common/GameTexts.h"
#include "common/RewardCell.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_mount.h"
#include "config/tables/T_base_mount_recombine.h"
#include "core/data/GameConst.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/bag/BagPacks.h"
#include "features/mount/Pad_MountData.h"
#include "items/BagItem.h"
#include "protocol/proto/mount.pb.h"
#include "session/GameServices.h"
#include "ui/PadDataManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/UILabel.h"

namespace mountpagetest {

class MountPagesFixture : public roletest::RoleFixture {
protected:
    // The order matters. The base comes first, the saved services are copied before they are
    // replaced, and tables and atlas resolver are in place before the template is instantiated.
    // One frame then runs, and calls is cleared last so that nothing from the start-up counts in a
    // test.
    void SetUp() override {
        RoleFixture::SetUp();
        LoadConfigManager::ResetTables();
        BagPacks::Renew();
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        PadDataManager::DisposAll();
        // What the bag's installer gives the item checks.
        savedServices_ = RewardCell::services();
        // Starts as a copy of the current services, so replacing the bag count leaves the other
        // entries as they were.
        RewardCell::Services services = savedServices_;
        services.bagCount = [](int32_t id) { return int64_t(BagPacks::Instance().GetItemCount(id)); };
        RewardCell::SetServices(services);
        // The cost items of the pages' tables; the counts of money items name the coin item.
        config_tables_test::Store<T_base_general>("generalContainer", "KEY,VALUE\ncoin_icon,142101\n");
        config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,LEVEL,TYPE,SUB_TYPE\n5001,1,1000,0\n"
                                                                "7004,1,1000,0\n7005,1,1000,0\n7006,1,1000,0\n");
        // The pages draw from the atlases the package ships.
        savedResolver_ = uitest::ResolveShippedAtlases();
        auto t = engine::Template::Load(tipstest::SourceDir() / "src/features/mount/ui/Pad_Mount.json");
        // When the template fails to load, SetUp stops here with root still empty, which is why
        // TearDown tests root before destroying it.
        ASSERT_TRUE(t);
        root = t->Instantiate();
        root->SetActive(true);
        Find("SecondPanelObj")->SetActive(true);
        rt.Frames(1);
        calls.clear();
    }
    // The panel is destroyed first, while the resolver, services and data objects it may use are
    // still there. The base goes last, mirroring SetUp.
    void TearDown() override {
        if (root) engine::DestroyImmediate(engine::Ref<engine::Object>(root));
        engine::SetAssetResolver(savedResolver_);
        // The global points into consts_, which dies with the fixture, so it must be cleared
        // before then.
        GameServices::GameConst = nullptr;
        RewardCell::SetServices(savedServices_);
        PadDataManager::DisposAll();
        BagPacks::Renew();
        LoadConfigManager::ResetTables();
        RoleFixture::TearDown();
    }

    // A path that isn't in the template gives an empty ref. Callers that use the result directly
    // rely on the path being there.
    engine::Ref<engine::GameObject> Find(const std::string& path) const {
        engine::Ref<engine::Transform> t = root->transform()->Find(path);
        return t ? t->gameObject() : engine::Ref<engine::GameObject>();
    }
    template <class T>
    engine::Ref<T> Page(const std::string& name) const {
        engine::Ref<engine::GameObject> go = Find("SecondPanelObj/" + name);
        return go ? go->GetComponent<T>() : engine::Ref<T>();
    }
    // The extension constants, then the game constants read from them.
    void Ext(const std::string& csvRows) {
        config_tables_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n" + csvRows);
        // The constants are read from the table stored just above, so a later change to that table
        // needs another call of Ext. The global is set once the values have been read.
        consts_ = std::make_unique<GameConst>();
        consts_->InitialGeneralGameConst();
        GameServices::GameConst = consts_.get();
    }
    // Mounts enter the way the server would deliver them, as one init message, so the data object
    // builds its records itself.
    void Init(std::vector<Com::Message::PlayerMountMessage> mounts) {
        Com::Message::S_MOUNT_INIT msg;
        for (auto& m : mounts) *msg.add_playermountlist() = m;
        Pad_MountData::Get()->InitSelfMountInfo(msg);
    }
    // Gives null when no shown mount has the id. Tests that dereference the result must have
    // called Init with that mount first.
    std::shared_ptr<MountInfo> Shown(int32_t id) const {
        for (const auto& m : Pad_MountData::Get()->GetShowData())
            if (m && m->GetMountId() == id) return m;
        return nullptr;
    }
    // The item id doubles as the backpack id, so there is one entry per item and holding an item
    // again sets a new count. Other items stay until BagPacks::Renew.
    void Hold(int32_t itemId, int32_t n) {
        BagItemPtr bi = BagItem::Create(BagItemType::Generic, itemId);
        bi->PlayerBackpackID = itemId;
        bi->Num = n;
        BagPacks::Instance().BagItemPackIndexs.Set(itemId, bi);
    }
    // The message name is followed by its serialized bytes in hex, such as "send
    // C_MOUNT_UPGRADE_STAR 08 01". The bytes are taken as unsigned char so that values from 0x80
    // up print as two digits and not as negative numbers.
    static std::string Sent(const google::protobuf::Message& m) {
        std::string c = "send " + m.GetDescriptor()->name();
        for (unsigned char b : m.SerializeAsString()) c += fmt::format(" {:02X}", b);
        return c;
    }
    // A dialog that was never made and one that is hidden read the same. CloseDialog has to be
    // called between cases, or the title of an answered dialog could be read again.
    std::string Dialog() const {
        const auto& d = tips->ToolDialogTip;
        return d && d->gameObject()->activeSelf() && d->labTitle ? d->labTitle->text() : "<no dialog>";
    }
    void CloseDialog() {
        if (tips->ToolDialogTip) tips->ToolDialogTip->gameObject()->SetActive(false);
    }
    static std::string Text(const engine::Ref<UILabel>& l) { return l ? l->text() : "<none>"; }

    engine::Ref<engine::GameObject> root;

private:
    std::unique_ptr<GameConst> consts_;
    RewardCell::Services savedServices_;
    engine::AssetResolver savedResolver_;
};

}  // namespace mountpagetest
