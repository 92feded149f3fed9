// The mount panel opened from its packaged template over three mounts of a small mount table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../config_tables/TableFixture.h"
#include "../ui/UiTestFixture.h"
#include "common/GameTexts.h"
#include "common/RewardCell.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_mount.h"
#include "config/tables/T_base_mount_star.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/bag/BagPacks.h"
#include "features/mount/MountBoxInfo.h"
#include "features/mount/MountInfo.h"
#include "features/mount/Pad_Mount.h"
#include "features/mount/Pad_MountData.h"
#include "features/role/RoleInfo.h"
#include "items/BagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/mount.pb.h"
#include "ui/PadDataManager.h"
#include "ui/GuiModelBag.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIScrollView.h"
#include "world/objects/MonsterModelSceneManager.h"
#include "uikit/UITexture.h"
#include "items/GuiBagItem.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;

// Keeps a role, the captured requests and the item services for one panel run. A test calls Own()
// first, then Open(), because the panel draws from the mount data present when it opens.
class MountPanelTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Tables, settings, bag and panel data outlive a single test, so they are reset here and
        // again in TearDown.
        LoadConfigManager::ResetTables();
        engine::Settings::DeleteAll();
        BagPacks::Renew();
        PadDataManager::DisposAll();
        // Texts come back as "group.key", so a test can expect "MountPanel.PutOn" without loading
        // any language table.
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        role.level = 30;
        role.fighterId = "F9001";
        // The global points at a member of this fixture; TearDown clears it before the role is
        // destroyed.
        PlayerManager::characterInfo = &role;
        // What the bag's installer gives the item checks.
        savedServices_ = RewardCell::services();
        // Works on a copy so that only the bag count changes and the other services stay as they
        // were.
        RewardCell::Services services = savedServices_;
        // The bag is looked up at every call, so a count follows a bag that a test renews or fills
        // later.
        services.bagCount = [](int32_t id) { return int64_t(BagPacks::Instance().GetItemCount(id)); };
        RewardCell::SetServices(services);
        NetSocket::ClientHandler::InitMsgIdMaps();
        // Each request is recorded as its type name, a space and its fields in short text form. A
        // message with no printed fields therefore leaves a trailing space, as in "C_MOUNT_USED ".
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
        };
        // Mounts 1 and 2 share model 5001; mount 3 has model 5003.
        Store<T_base_mount>("MountContainer", "MOUNT_ID,COST_ITEM,PRO,MODLE_ID,ICON_NAME,ANIMATIONSPEED\n"
                                              "1,\"7001,1\",\"1,500;3,50\",5001,mount_1,10\n"
                                              "2,\"7001,2\",\"1,900;3,90\",5001,mount_2,12\n"
                                              "3,\"7001,3\",\"1,1000;2,1000;3,100\",5003,mount_3,10\n");
        // Mount 3 has two star levels, adding 10 and 20 to attribute 1; mounts 1 and 2 have one
        // level each.
        Store<T_base_mount_star>("MountStarContainer", "ID,MOUNT_ID,MOUNT_STAR_LEVEL,COST_MONEY,COST_ITEM,PRO\n"
                                                       "1,1,1,10,\"7002,1\",\"1,10\"\n2,2,1,10,\"7002,1\",\"1,10\"\n"
                                                       "3,3,1,10,\"7002,1\",\"1,10\"\n4,3,2,20,\"7002,2\",\"1,20\"\n");
        // Both items named in the cost columns above need a row: 7001 for activation and 7002 for
        // stars.
        Store<T_base_item>("ItemContainer", "ITEM_ID\n7001\n7002\n");
        Store<T_base_modelshow>("ModelShowContainer",
                                "ID,UISCALE,BOSS_ROT,BOSS_HEIGHT,BOSS_WITDH\n5001,100,180,0,0\n5003,100,180,0,0\n");
    }
    void TearDown() override {
        // The callback captures this fixture, so it must be gone before the fixture is.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        PlayerManager::characterInfo = nullptr;
        RewardCell::SetServices(savedServices_);
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        BagPacks::Renew();
        engine::Settings::DeleteAll();
        LoadConfigManager::ResetTables();
        // The base fixture is torn down last, after everything set up on top of it, in the reverse
        // of SetUp.
        UiFixture::TearDown();
    }

    // The player owns the given mounts (star level each).
    void Own(std::vector<std::pair<int32_t, int32_t>> mounts) {
        // Builds the server's initial mount list and feeds it to the panel data directly, without
        // the network. The record id is 100 plus the mount id, so the two cannot be mistaken for
        // each other: mount 3 gets id 103.
        Com::Message::S_MOUNT_INIT msg;
        for (auto [id, star] : mounts) {
            auto* m = msg.add_playermountlist();
            m->set_id(100 + id);
            m->set_mountid(id);
            m->set_starlevel(star);
        }
        Pad_MountData* data = Pad_MountData::Get();
        // A fatal assertion leaves only this helper; the calling test goes on, with the failure
        // recorded.
        ASSERT_NE(data, nullptr);
        data->InitSelfMountInfo(msg);
    }

    // Copies the packaged template into the test package, runs the registered opener and returns
    // the panel, or null with a recorded failure. Callers assert on the result before using it.
    Pad_Mount* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        // Fatal assertions need a void function, so the missing variable is reported above and the
        // early return keeps a null pointer out of the path.
        if (!bin) return nullptr;
        // Overwriting is needed because several tests open the panel more than once, and a second
        // copy would otherwise fail on the existing file.
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_Mount.json",
                                   packageDir() / "UIPrefabs" / "Pad_Mount.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // Capture starts before the opener runs so that errors logged while the template loads and
        // binds are caught too.
        engine::LogCapture cap;
        int done = 0;
        ui->RunOpener("ShowPad_Mount", true, false, [&] { ++done; }, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(2);
        // Only errors that mention the panel or its slot class fail the test; other logged errors
        // are ignored.
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error && (l.message.find("Pad_Mount") != std::string::npos ||
                                                       l.message.find("MountBoxInfo") != std::string::npos))
                ADD_FAILURE() << l.message;
        // The opener must report completion exactly once, by the end of the two frames.
        EXPECT_EQ(done, 1);
        engine::Ref<engine::Transform> node = ui->UIParent->Find("Pad_Mount");
        // A missing node gives a null panel here, so the check below reports it instead of a
        // crash.
        auto* pad = node ? node->gameObject()->GetComponent<Pad_Mount>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }

    // Collects the slots under the grid in the order the component search returns them. The
    // pointers are borrowed, so fetch them again after each Open().
    static std::vector<MountBoxInfo*> Slots(Pad_Mount& pad) {
        std::vector<MountBoxInfo*> out;
        for (auto& b : pad.MountTransfromGird->gameObject()->GetComponentsInChildren<MountBoxInfo>(false))
            out.push_back(b.get());
        return out;
    }
    // Reads the object's own flag, not its parents' state. An unbound reference also counts as
    // inactive, which is why the binding test checks the fields themselves.
    static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    template <class W>
    static bool Active(const engine::Ref<W>& w) {
        return w && w->gameObject()->activeSelf();
    }
    // Runs the button's click handlers directly, with no pointer input, so neither the button's
    // position nor its visibility plays a part.
    static void Tap(const engine::Ref<UIButton>& b) {
        ASSERT_TRUE(b);
        EventDelegate::Execute(b->onClick);
    }

    RoleInfo role;
    std::vector<std::string> sent;
    // The services as they were before SetUp, put back in TearDown.
    RewardCell::Services savedServices_;
};

// Opens the panel with no mount owned and checks the template against the fields the code reads; a
// renamed or missing node shows up as an unbound field.
TEST_F(MountPanelTest, TemplateBindsEveryPathThePanelAndItsSlotsRead) {
    Own({});
    Pad_Mount* pad = Open();
    ASSERT_NE(pad, nullptr);
    // Pairing each field with its name lets one loop check them all and name the one that failed.
    const std::pair<const char*, bool> fields[] = {
        {"SlotTemplate", bool(pad->SlotTemplate)},     {"MountTexture", bool(pad->MountTexture)},
        {"ModelBag", bool(pad->ModelBag)},             {"SceneManager", bool(pad->SceneManager)},
        {"TogLab", bool(pad->TogLab)},                 {"CloseBtn", bool(pad->CloseBtn)},
        {"LeftHelpTip", bool(pad->LeftHelpTip)},       {"AllTitleLab", bool(pad->AllTitleLab)},
        {"ComptLabel", bool(pad->ComptLabel)},         {"MountName", bool(pad->MountName)},
        {"AttGrid", bool(pad->AttGrid)},               {"CostObj", bool(pad->CostObj)},
        {"CostItemObj", bool(pad->CostItemObj)},       {"CostGold", bool(pad->CostGold)},
        {"CostItemGrid", bool(pad->CostItemGrid)},     {"ActiveMountBtn", bool(pad->ActiveMountBtn)},
        {"MountWearBtn", bool(pad->MountWearBtn)},     {"MountWearLab", bool(pad->MountWearLab)},
        {"FourGameobj", bool(pad->FourGameobj)},       {"UpStarBtn", bool(pad->UpStarBtn)},
        {"WashBtn", bool(pad->WashBtn)},               {"MountSkillBtn", bool(pad->MountSkillBtn)},
        {"TransfromBtn", bool(pad->TransfromBtn)},     {"UpStarBtnLab", bool(pad->UpStarBtnLab)},
        {"WashBtnLab", bool(pad->WashBtnLab)},         {"MountSkillBtnLab", bool(pad->MountSkillBtnLab)},
        {"TransfromBtnLab", bool(pad->TransfromBtnLab)}, {"Transfrom2Btn", bool(pad->Transfrom2Btn)},
        {"Transfrom2BtnLab", bool(pad->Transfrom2BtnLab)}, {"MountTransfromGird", bool(pad->MountTransfromGird)},
        {"MountScrollView", bool(pad->MountScrollView)}, {"SecondPanelObj", bool(pad->SecondPanelObj)},
    };
    for (const auto& [name, bound] : fields) EXPECT_TRUE(bound) << name;
    EXPECT_EQ(pad->LeftReds.size(), 1u);
    ASSERT_EQ(pad->SecondReds.size(), 4u);
    for (auto& r : pad->SecondReds) EXPECT_TRUE(r);
    // Counts and names run parallel to the cost items, so the lists must have equal lengths.
    for (auto* list : {&pad->CostItemCount, &pad->CostItemName}) {
        EXPECT_EQ(list->size(), pad->CostItems.size());
        for (auto& l : *list) EXPECT_TRUE(l);
    }
    // The gold cost is bound, as checked above, but stays hidden for an unowned mount, whose
    // activation costs only an item.
    EXPECT_FALSE(Active(pad->CostGold));
    // Each attribute row: sprite, name and value.
    engine::Ref<engine::Transform> grid = pad->AttGrid->transform();
    // At least three rows are needed, since mount 3 has three attributes.
    ASSERT_GT(grid->childCount(), 2);
    for (int i = 0; i < grid->childCount(); ++i) {
        engine::Ref<engine::Transform> row = grid->GetChild(i);
        ASSERT_GE(row->childCount(), 3);
        EXPECT_TRUE(row->GetChild(0)->gameObject()->GetComponent<UISprite>());
        EXPECT_TRUE(row->GetChild(1)->gameObject()->GetComponent<UILabel>());
        EXPECT_TRUE(row->GetChild(2)->gameObject()->GetComponent<UILabel>());
    }
    // The page nodes sit inside the page frame.
    for (const char* page : {"MountSkill", "MountUpStar", "MountTransfrom", "MountWash"})
        EXPECT_TRUE(pad->SecondPanelObj->transform()->Find(page)) << page;
    // The template slot must already point back to this panel through Father, besides having its
    // own widgets bound.
    auto box = pad->SlotTemplate->GetComponent<MountBoxInfo>();
    ASSERT_TRUE(box);
    const std::pair<const char*, bool> slot[] = {
        {"Father", box->Father.get() == pad}, {"MountSp", bool(box->MountSp)},       {"Bg", bool(box->Bg)},
        {"SelectSp", bool(box->SelectSp)},   {"MountName", bool(box->MountName)},   {"MountLevel", bool(box->MountLevel)},
        {"MountStar", bool(box->MountStar)}, {"MountStarLevel", bool(box->MountStarLevel)},
        {"MountLock", bool(box->MountLock)}, {"SelfBtn", bool(box->SelfBtn)},       {"EqpTexture", bool(box->EqpTexture)},
        {"EqpLabel", bool(box->EqpLabel)},   {"Red", bool(box->Red)},
    };
    for (const auto& [name, bound] : slot) EXPECT_TRUE(bound) << name;
    // Captions come from the panel's language group.
    EXPECT_EQ(pad->MountWearLab->text(), "MountPanel.PutOn");
    EXPECT_EQ(pad->TogLab->text(), "MountPanel.Mount");
}

TEST_F(MountPanelTest, OpeningSelectsTheRiddenMountsSlotWithItsMarker) {
    // Slots count from 0 and mounts from 1, so riding mount 3 selects slot 2. Riding nothing (0)
    // or a mount outside the table (9) falls back to slot 0.
    struct Case {
        int32_t ridden;
        size_t selected;
    } cases[] = {{3, 2}, {2, 1}, {0, 0}, {9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ridden);
        // Set before opening, because the panel chooses its first selection from the ridden mount.
        role.UseMountId = c.ridden;
        Own({{2, 0}, {3, 1}});
        Pad_Mount* pad = Open();
        ASSERT_NE(pad, nullptr);
        std::vector<MountBoxInfo*> slots = Slots(*pad);
        ASSERT_EQ(slots.size(), 3u);
        EXPECT_EQ(pad->SelectIndex, int32_t(c.selected));
        for (size_t i = 0; i < slots.size(); ++i) {
            EXPECT_EQ(slots[i]->gameObject()->name(), std::to_string(i));
            EXPECT_EQ(Active(slots[i]->SelectSp), i == c.selected) << i;
            // For 0 and 9 no slot matches, so no marker shows even though slot 0 is selected.
            EXPECT_EQ(Active(slots[i]->EqpTexture), int32_t(i) + 1 == c.ridden) << i;
        }
        EXPECT_EQ(pad->SelectMoundId(), int32_t(c.selected) + 1);
        EXPECT_EQ(pad->MountName->text(), "MountName." + std::to_string(c.selected + 1));
        // Closes the panel and lets a frame pass before the next case opens it again.
        pad->ShowPad(false);
        rt.Frames(1);
    }
}

TEST_F(MountPanelTest, SlotsShowOwnedAndLockedMounts) {
    Own({{3, 2}});
    Pad_Mount* pad = Open();
    ASSERT_NE(pad, nullptr);
    std::vector<MountBoxInfo*> slots = Slots(*pad);
    ASSERT_EQ(slots.size(), 3u);
    // Mount 1 is not owned, mount 3 is at star 2.
    EXPECT_EQ(slots[0]->MountStarLevel->text(), "0");
    // An unowned mount shows star "0" but a blank level, whereas an owned one shows "LV.0" as long
    // as the server sent no level.
    EXPECT_EQ(slots[0]->MountLevel->text(), "");
    EXPECT_TRUE(Active(slots[0]->MountLock));
    EXPECT_FALSE(Active(slots[0]->MountStar));
    EXPECT_EQ(slots[0]->MountSp->spriteName(), "mount_1");
    EXPECT_EQ(slots[2]->MountStarLevel->text(), "2");
    EXPECT_EQ(slots[2]->MountLevel->text(), "LV.0");
    EXPECT_FALSE(Active(slots[2]->MountLock));
    EXPECT_TRUE(Active(slots[2]->MountStar));
    EXPECT_EQ(slots[2]->EqpLabel->text(), "Trans.IsEquip");
    // Unowned first mount selected: cost area and activate button, no ride button.
    EXPECT_TRUE(Active(pad->CostObj));
    EXPECT_TRUE(Active(pad->ActiveMountBtn));
    EXPECT_TRUE(Active(pad->Transfrom2Btn));
    EXPECT_FALSE(Active(pad->FourGameobj));
    EXPECT_FALSE(Active(pad->MountWearBtn));
    // Tapping the owned slot swaps the middle part and the selection frame.
    slots[2]->OnClickSelect();
    EXPECT_EQ(pad->SelectIndex, 2);
    EXPECT_FALSE(Active(slots[0]->SelectSp));
    EXPECT_TRUE(Active(slots[2]->SelectSp));
    EXPECT_FALSE(Active(pad->CostObj));
    EXPECT_TRUE(Active(pad->FourGameobj));
    EXPECT_TRUE(Active(pad->MountWearBtn));
    // Its attributes in table order, star 2 adding 20 to key 1; rows past them hidden.
    engine::Ref<engine::Transform> grid = pad->AttGrid->transform();
    // Mount 3 starts with 1000, 1000 and 100 for keys 1, 2 and 3. Only the row of its current star
    // counts: 1000 + 20 is 1020, not 1030 with star 1's 10 added as well.
    const char* values[] = {"1020", "1000", "100"};
    for (int i = 0; i < grid->childCount(); ++i) {
        engine::Ref<engine::GameObject> row = grid->GetChild(i)->gameObject();
        // The template has a fixed set of rows, so those beyond the mount's three attributes must
        // be switched off.
        EXPECT_EQ(row->activeSelf(), i < 3) << i;
        if (i < 3) EXPECT_EQ(grid->GetChild(i)->GetChild(2)->gameObject()->GetComponent<UILabel>()->text(), values[i]);
    }
}

TEST_F(MountPanelTest, RideButtonRidesTheSelectedMountOrGetsOff) {
    // Tapping the ridden mount offers to get off and sends a request without a mount id. Another
    // owned mount sends its own id: slot 1 sends 2 and slot 2 sends 3.
    struct Case {
        int32_t ridden;
        size_t tapped;
        const char* request;
        const char* caption;
    } cases[] = {
        {3, 2, "C_MOUNT_USED ", "MountPanel.PutOff"},
        {3, 1, "C_MOUNT_USED MountID: 2", "MountPanel.PutOn"},
        {0, 2, "C_MOUNT_USED MountID: 3", "MountPanel.PutOn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        role.UseMountId = c.ridden;
        // Emptied for each case so that the last request cannot be one left from the case before.
        sent.clear();
        Own({{2, 0}, {3, 1}});
        Pad_Mount* pad = Open();
        ASSERT_NE(pad, nullptr);
        Slots(*pad)[c.tapped]->OnClickSelect();
        // The caption must follow the selection before the button is pressed.
        EXPECT_EQ(pad->MountWearLab->text(), c.caption);
        Tap(pad->MountWearBtn);
        // Reading the last element of an empty list is undefined, so this has to stop the test
        // first.
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back(), c.request);
        pad->ShowPad(false);
        rt.Frames(1);
    }
}

TEST_F(MountPanelTest, ActivateSendsOnlyWhenTheBagHoldsTheCost) {
    // Mount 1 costs one of item 7001, so 0 falls just short and 1 is exactly enough.
    for (int32_t have : {0, 1}) {
        SCOPED_TRACE(have);
        sent.clear();
        // A fresh bag for each pass keeps the item count at exactly the number under test.
        BagPacks::Renew();
        if (have) {
            BagItemPtr item = BagItem::Create(BagItemType::Generic, 7001);
            item->PlayerBackpackID = 1;
            item->Num = have;
            // The item goes in under the same index as its PlayerBackpackID, 1.
            BagPacks::Instance().BagItemPackIndexs.Set(1, item);
        }
        // With nothing owned and nobody ridden, the panel selects mount 1, the one the request
        // must name.
        Own({});
        Pad_Mount* pad = Open();
        ASSERT_NE(pad, nullptr);
        EXPECT_TRUE(Active(pad->CostItemObj));
        Tap(pad->ActiveMountBtn);
        // Compares only the last request, after ruling out an empty list, so other messages sent
        // while opening do not disturb the result.
        const bool requested = !sent.empty() && sent.back() == "C_MOUNT_ACTIVATE MountID: 1";
        // Checks both ways: the request must go out with one item and must not with none.
        EXPECT_EQ(requested, have == 1);
        pad->ShowPad(false);
        rt.Frames(1);
    }
}

TEST_F(MountPanelTest, SkillButtonWithNoMountRiddenOpensNothing) {
    role.UseMountId = 0;
    // Mount 3 is owned but not ridden. Its star 5 is above the two levels in the star table, so
    // the panel also has to open without a matching star row.
    Own({{3, 5}});
    Pad_Mount* pad = Open();
    ASSERT_NE(pad, nullptr);
    Slots(*pad)[2]->OnClickSelect();
    Tap(pad->MountSkillBtn);
    // Owning and selecting the mount is not enough for the skill page; with no mount ridden the
    // second frame stays closed.
    EXPECT_FALSE(Active(pad->SecondPanelObj));
    // The transformation preview of a mount not owned opens the frame and hides the model.
    Slots(*pad)[0]->OnClickSelect();
    Tap(pad->Transfrom2Btn);
    EXPECT_TRUE(Active(pad->SecondPanelObj));
    EXPECT_FALSE(Active(pad->ModelBag));
}

TEST_F(MountPanelTest, ActivationReplyRedrawsTheListAndTheSelectedMount) {
    Own({{3, 1}});
    Pad_Mount* pad = Open();
    ASSERT_NE(pad, nullptr);
    // These slots are fetched once and checked again after the reply, so the redraw must update
    // the existing slots rather than replace them.
    std::vector<MountBoxInfo*> slots = Slots(*pad);
    ASSERT_EQ(slots.size(), 3u);
    ASSERT_TRUE(Active(slots[0]->MountLock));
    // Mount 1, selected, is now owned: its slot unlocks and the middle offers the ride button.
    Com::Message::S_MOUNT_ACTIVATE msg;
    // Only the ids are set. The star and level stay at their defaults, which the slot later shows
    // as "0" and "LV.0".
    msg.mutable_playermount()->set_id(101);
    msg.mutable_playermount()->set_mountid(1);
    // Hands the reply straight to the handler; the checks follow with no frame in between, so the
    // redraw must happen within this call.
    Pad_MountData::Get()->ActiveMountRes(msg);
    EXPECT_FALSE(Active(slots[0]->MountLock));
    // Mount 2 was not in the reply and must stay locked.
    EXPECT_TRUE(Active(slots[1]->MountLock));
    EXPECT_EQ(slots[0]->MountStarLevel->text(), "0");
    EXPECT_EQ(slots[0]->MountLevel->text(), "LV.0");
    EXPECT_TRUE(Active(pad->MountWearBtn));
    EXPECT_TRUE(Active(pad->FourGameobj));
    EXPECT_FALSE(Active(pad->CostObj));
    // The redraw must keep the selection on slot 0, although mount 3 was owned first.
    EXPECT_EQ(pad->SelectIndex, 0);
    EXPECT_TRUE(Active(slots[0]->SelectSp));
}

}  // namespace
