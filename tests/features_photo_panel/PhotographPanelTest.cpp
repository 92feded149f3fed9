// Photo mode opened from its packaged template over stored photo titles: the template binds what
// the panel reads; opening switches every visibility toggle on and keeps one title row per table
// row (also when opened again); a toggle off zeroes the players-shown setting until photo mode
// ends; a usable title row sends the choice; the server's choice shows its caption; players and
// pets that appear during photo mode follow the passers-by and pet toggles.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <google/protobuf/message.h>
#include <nlohmann/json.hpp>

#include "../config_tables/TableFixture.h"
#include "../ui/UiTestFixture.h"
#include "common/GameTexts.h"
#include "config/tables/T_base_photograph_info.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/asset/ImageCodec.h"
#include "engine/asset/Texture2D.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Routine.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/photo/Pad_PhotoData.h"
#include "features/photo/panel/Pad_Photograph.h"
#include "features/role/PhotoTitleInfo.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "protocol/proto/social.pb.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "hotfix/FillSlot.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "uikit/UICamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/sdk/JavaHelper.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UITexture.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"
#include "world/effects/headwords/HeadTexInfo.h"
#include "world/effects/headwords/HeadsDisplay.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/ElfController.h"
#include "world/entity/controller/PhotoModeLinks.h"
#include "world/objects/PetsManager.h"
#include "world/objects/RemotePlayerController.h"

namespace {

using engine::Ref;

// Each test opens the photo mode panel from its packaged template and drives it by calling its
// handlers, flipping its toggles or notifying a click, then reads back labels, active flags,
// settings and sent messages. SetUp puts a two-row title table, a stub language and a recorder for
// outgoing messages into process-wide state, and TearDown takes them out again so that one test
// does not reach into the next. Open is the common way in and returns null on failure, which is
// why its callers assert on the result before using it. Tests that replace further hooks or
// singletons put those back themselves at their end.
class PhotographPanelTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        // One caption has a "|" and the other has none, so both ways of splitting a caption are
        // covered. Any other key comes back as group.key, which lets a label's text prove which
        // key it asked for.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            if (g == "Photo" && k == "des_1") return std::string("阳光|沙滩");
            if (g == "Photo" && k == "des_2") return std::string("江湖");
            return std::string(g) + "." + std::string(k);
        });
        // Title 1 has SOURCE 0 and title 2 has SOURCE 1. The tests rely on this: the first row is
        // usable from the start, the second stays locked until the server lists it as owned.
        config_tables_test::Store<T_base_photograph_info>("photoContainer", "ID,SOURCE\n1,0\n2,1\n");
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        // The recorder replaces the real send and captures this fixture, so it must not stay
        // installed after the test object is gone. TearDown puts the saved handler back.
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back({m.GetDescriptor()->name(), m.SerializeAsString()});
        };
        InstallPhotoPanelLinks();
    }
    // The send handler goes back first and the base fixture is torn down last, the reverse of
    // SetUp, so the panel's data and links are cleared while the UI runtime still exists.
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        Pad_PhotoData::SetWenYi = nullptr;
        PhotoModeLinks::GetState = nullptr;
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        common::GameTexts::SetLanguage(nullptr);
        UiFixture::TearDown();
    }
    // Copies the built template into the fixture's package folder, runs the registered opener and
    // looks the panel up by its object name. Non-fatal checks are used because a fatal gtest
    // assertion cannot return from a function that yields a value, so a failure is recorded here
    // and the caller's ASSERT_TRUE(pad) ends the test.
    Pad_Photograph* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_Photograph.json",
                                   packageDir() / "UIPrefabs" / "Pad_Photograph.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // The capture starts just before the opener runs, so errors logged while the panel is
        // instantiated and during its first three frames fail the test even when the panel itself
        // comes up.
        engine::LogCapture cap;
        ui->RunOpener("ShowPad_ScreenCapture", true, false, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(3);
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error) ADD_FAILURE() << l.message;
        Ref<engine::Transform> node = ui->UIParent->Find("Pad_Photograph");
        auto* pad = node ? node->gameObject()->GetComponent<Pad_Photograph>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }

    // One outgoing message: the bare descriptor name without its package, and the serialized
    // bytes, so a test can compare the exact wire form.
    struct Sent {
        std::string name, bytes;
    };
    // Filled in sending order by the handler from SetUp. An empty list means that nothing was sent
    // since the test began.
    std::vector<Sent> sent;

private:
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

TEST_F(PhotographPanelTest, OpeningShowsEveryKindAndATogglesOffKeepsNoPlayersUntilTheEnd) {
    // The count is set before opening because the panel has to bring this very value back at the
    // end. 7 differs from the 0 used while a toggle is off, so the restore can be seen.
    Pad_SystemSetData::Instance().ShowPlayerNum = 7;
    Pad_Photograph* pad = Open();
    ASSERT_TRUE(pad);
    // Each of these is bound from the template, so a renamed or missing node in the packaged JSON
    // shows up here as a null reference.
    EXPECT_TRUE(pad->photo && pad->Cameraslider && pad->closeBtn && pad->wenYiLabelUp && pad->wenYiLabelDown &&
                pad->playerName && pad->svrName && pad->xiWangTitle && pad->decorate && pad->areabg && pad->setting &&
                pad->kaiFaZhong && pad->load && pad->wenyiPanel && pad->wenyiGrid && pad->shiLiGrid &&
                pad->titleTemplate && pad->setPanel && pad->photoTips);
    ASSERT_EQ(pad->toggles.size(), 5u);
    ASSERT_EQ(pad->systemLabel.size(), 5u);
    // The stub language echoes its key, so this text proves that label 3 asked for system_3 in
    // group Photo.
    EXPECT_EQ(pad->systemLabel[3]->text(), "Photo.system_3");
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(pad->GetState(i)) << i;
    EXPECT_TRUE(pad->isSlider);
    EXPECT_TRUE(pad->setPanel->activeSelf());
    // Row 3 is the player's own character, yet switching it off also takes the players-shown
    // setting from 7 to 0, while the passers-by toggle itself stays on.
    pad->toggles[3]->Set(false);  // ShowSelf
    EXPECT_FALSE(pad->GetState(Pad_Photograph::kSelf));
    EXPECT_TRUE(pad->GetState(Pad_Photograph::kPasserby));
    EXPECT_EQ(Pad_SystemSetData::Instance().ShowPlayerNum, 0);
    // Ending photo mode must restore the 7 saved on the way in and not leave the 0 written by the
    // toggle.
    pad->CloseCamera();
    EXPECT_FALSE(pad->IsShow());
    EXPECT_EQ(Pad_SystemSetData::Instance().ShowPlayerNum, 7);
}

TEST_F(PhotographPanelTest, TitleRowsAreKeptPerTableRowAndAUsableOneSendsTheChoice) {
    Pad_Photograph* pad = Open();
    ASSERT_TRUE(pad);
    ASSERT_EQ(pad->_photoList.size(), 2u);
    // Hiding and showing runs the opening steps a second time. The row list and the grid's
    // children are both counted, because a leftover grid child would not show in the list's size.
    pad->ShowPad(false);
    pad->ShowPad(true);
    EXPECT_EQ(pad->_photoList.size(), 2u);
    EXPECT_EQ(pad->wenyiGrid->transform()->childCount(), 2);
    // Title 1 is everyone's and chosen; title 2 is not owned.
    pad->OnClickSelect(pad->_photoList[0]->gameObject());
    EXPECT_TRUE(sent.empty());
    // The ownership reply names title 2, and the rows are then filled again from the updated data
    // before the click. The same kind of tap that sent nothing for title 1 now sends a choice.
    Com::Message::S_ASK_PHOTO_INFO owned;
    owned.add_id(2);
    Pad_PhotoData::Get()->HavePhotDataInfo(owned);
    pad->InitPhotoTitleInfoData();
    pad->OnClickSelect(pad->_photoList[1]->gameObject());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "C_CHOOSE_PHOTO");
    // 0x08 is the tag of field 1 as a varint and 0x02 is the title id. The length is passed
    // explicitly so that the comparison covers exactly two bytes.
    EXPECT_EQ(sent[0].bytes, std::string("\x08\x02", 2));
    // The server's choice shows its caption; a caption without "|" has an empty second line.
    Com::Message::S_CHOOSE_PHOTO chosen;
    chosen.set_id(1);
    Pad_PhotoData::Get()->SetLastId(chosen);
    EXPECT_EQ(pad->wenYiLabelUp->text(), "阳光");
    EXPECT_EQ(pad->wenYiLabelDown->text(), "沙滩");
    // The second caption follows one that filled both labels, so an empty lower label proves that
    // the old "沙滩" is cleared and not left standing.
    chosen.set_id(2);
    Pad_PhotoData::Get()->SetLastId(chosen);
    EXPECT_EQ(pad->wenYiLabelUp->text(), "江湖");
    EXPECT_EQ(pad->wenYiLabelDown->text(), "");
}

// A caption not yet owned shows its lock, and a tap on the lock says how to get it.
struct PopSpy final : hotfix::TypedReplacement<void, std::string, PopTipMsgType, TipType, int> {
    // Not owned: it points at the test's local vector and must be set before the spy is published,
    // since Invoke writes through it without a check.
    std::vector<std::string>* out = nullptr;
    // Runs in place of the pop message method, so no tip is drawn. Only the text is kept; the
    // receiver, message type, tip type and number are ignored.
    void Invoke(void*, const std::string& m, const PopTipMsgType&, const TipType&, const int&) const override {
        out->push_back(m);
    }
};

TEST_F(PhotographPanelTest, ATapOnALockedCaptionsLockSaysHowToUnlockIt) {
    // The slot is found by its full generated name, so a change of the method's signature would
    // make this lookup come back null.
    hotfix::Slot* popSlot =
        hotfix::ILHFieldDelegateName::Find("__UIToolTipManager__ShowPopTipMessage_String_PopTipMsgType_TipType_Int32_Void__Delegate");
    ASSERT_NE(popSlot, nullptr);
    std::vector<std::string> pops;
    auto* spy = new PopSpy;
    spy->out = &pops;
    ASSERT_TRUE(popSlot->Publish(spy));
    Pad_Photograph* pad = Open();
    ASSERT_TRUE(pad);
    // Only the message matters here: a bare tips layer, its pop message watched.
    UIToolTipManager tips;
    // The instance points at a local object, so it is set back to null at the end of the test,
    // before that object leaves scope.
    UIToolTipManager::SetInstance(&tips);
    ASSERT_EQ(pad->_photoList.size(), 2u);
    engine::Ref<engine::GameObject> lock = pad->_photoList[1]->lockBg;
    ASSERT_TRUE(lock && lock->activeSelf()) << "title 2 is not owned";
    EXPECT_TRUE(lock->GetComponent<engine::BoxCollider>()) << "a finger can reach it";
    // The lock's own flag is already on while the caption panel is closed. Only after this call is
    // it active in the hierarchy, which the next check requires before the click.
    pad->OnClickOpenWenyi();
    ASSERT_TRUE(lock->activeInHierarchy());
    // The click goes through the UI event path and not straight to a handler, so it also covers
    // the wiring between the lock and its message.
    UICamera::Notify(lock, UICamera::Event::Click);
    EXPECT_EQ(pops, std::vector<std::string>{PhotoTitleInfo::kLockedText});
    // The slot outlives the test while the vector behind the spy does not, so the replacement is
    // taken out before returning.
    popSlot->Clear();
    UIToolTipManager::SetInstance(nullptr);
}

// A picture of a 640 x 360 screen: shown once the screen was read (a frame end and a frame), the
// close button back and the decoration gone; the save button writes it as a PNG of the screen's
// size into the data folder's Pictures and shows the save notice; back to the live view clears it.
engine::Routine NoNotice(int& started) {
    // The count is held by reference, so the caller's variable must outlive the routine.
    ++started;
    // This statement makes the function a coroutine, so it yields a routine that ends without
    // waiting and without touching the panel.
    co_return;
}

// Each share button shows the not-yet-available notice for a second of game time, through the
// notice routine: a fix filled into its slot is what the buttons start.
TEST_F(PhotographPanelTest, TheShareButtonsShowTheNoticeForASecondThroughItsRoutine) {
    Pad_Photograph* pad = Open();
    ASSERT_TRUE(pad);
    ASSERT_TRUE(pad->kaiFaZhong);
    // Both buttons run the same checks through pointers to members. The notice is switched off at
    // the start of each round, so its appearance can only come from the button under test.
    for (void (Pad_Photograph::*share)() : {&Pad_Photograph::OnClickWeiXin, &Pad_Photograph::OnClickPengYouQuan}) {
        pad->kaiFaZhong->SetActive(false);
        (pad->*share)();
        EXPECT_TRUE(pad->kaiFaZhong->activeSelf());
        // Nine frames of 0.1 s make 0.9 s, just under the second. Three more make 1.2 s, which
        // leaves room for the frame on which the routine starts or ends.
        rt.Frames(9, 0.1f);
        EXPECT_TRUE(pad->kaiFaZhong->activeSelf()) << "still up before the second is out";
        rt.Frames(3, 0.1f);
        EXPECT_FALSE(pad->kaiFaZhong->activeSelf());
    }
    constexpr const char* kTips = "__Pad_Photograph__Tips_IEnumerator__Delegate";
    int started = 0;
    // The replacement receives the panel as an untyped pointer. Its lambda refers to locals of
    // this test, so the slot is cleared before they go away.
    ASSERT_TRUE((hotfix::FillSlot<engine::Routine(void*)>(kTips, [&](void* self) {
        EXPECT_EQ(self, static_cast<void*>(pad));
        return NoNotice(started);
    })));
    pad->OnClickWeiXin();
    pad->OnClickPengYouQuan();
    rt.Frames(2);
    hotfix::ClearSlot(kTips);
    // One start per button. The loop above left the notice hidden, so finding it still hidden
    // afterwards shows that the built-in routine did not run beside the replacement.
    EXPECT_EQ(started, 2);
    EXPECT_FALSE(pad->kaiFaZhong->activeSelf()) << "the fix replaced the notice";
}

TEST_F(PhotographPanelTest, ATakenPictureIsShownAndSavedAsAPngOfTheScreen) {
    // A copy and not a reference, because the next lines change the shared facts in place. It is
    // written back at the end of the test.
    const engine::DeviceFacts savedFacts = engine::Device::Facts();
    engine::Device::Facts().screenWidth = 640;
    engine::Device::Facts().screenHeight = 360;
    Pad_Photograph* pad = Open();
    ASSERT_TRUE(pad);
    // The capture only begins here: the close button goes away at once so that it is not in the
    // picture, and the picture itself appears some frames later.
    pad->OnClickScreenCapture();
    EXPECT_FALSE(pad->closeBtn->activeSelf()) << "hidden while the screen is read";
    EXPECT_TRUE(pad->xiWangTitle->activeSelf());
    rt.Frames(3);
    EXPECT_TRUE(pad->closeBtn->activeSelf());
    EXPECT_TRUE(pad->photo->gameObject()->activeSelf());
    EXPECT_FALSE(pad->decorate->activeSelf());
    ASSERT_TRUE(pad->photo->mainTexture());
    EXPECT_EQ(pad->photo->mainTexture()->width(), 640u) << "the picture keeps the screen's size";

    EXPECT_FALSE(pad->photoTips->gameObject()->activeSelf());
    // Called through the listener on the save button, so the test also proves that the button is
    // wired and not only that saving works.
    UIEventListener::Get(pad->load)->onClick(pad->load);
    const std::filesystem::path file = pad->lastSavedFile();
    EXPECT_EQ(file.parent_path(), engine::paths::DataFolder() / "Pictures");
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test: a name with anything before "Screenshot_" gives npos and fails.
    EXPECT_EQ(file.filename().string().rfind("Screenshot_", 0), 0u) << file;
    // The file is read back and decoded, so the size comes from the saved PNG and not from the
    // texture still held by the panel.
    const auto bytes = engine::files::ReadAllBytes(file);
    ASSERT_TRUE(bytes);
    std::string error;
    const auto image = engine::image::DecodePng(*bytes, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 640u);
    EXPECT_EQ(image->height, 360u);
    EXPECT_TRUE(pad->photoTips->gameObject()->activeSelf());
    // The media scanner is handed the storage root the picture folder lies in.
    const std::vector<std::string> scanned = engine::sdk::JavaHelper::Instance().ScannedPaths();
    ASSERT_FALSE(scanned.empty());
    EXPECT_EQ(scanned.back(), engine::paths::DataFolder().string());

    // Back to the live view the texture must be released as well as the picture hidden, and the
    // decoration returns.
    pad->ClosePhtot();
    EXPECT_FALSE(pad->photo->gameObject()->activeSelf());
    EXPECT_FALSE(pad->photo->mainTexture());
    EXPECT_TRUE(pad->decorate->activeSelf());
    engine::Device::Facts() = savedFacts;
}

TEST_F(PhotographPanelTest, PlayersAndPetsAppearingDuringPhotoModeFollowTheirToggles) {
    Pad_Photograph* pad = Open();
    ASSERT_TRUE(pad);
    // The running client's pet part and main player, as the world sets them.
    auto savedHidePets = WorldObjectHooks::HidePets;
    // The head display layer exists in the running client: a follower's model-ready steps go on.
    auto savedHeads = WorldObjectHooks::ModelHeadEntries;
    auto savedHeadDisplay = WorldObjectHooks::HeadDisplayExists;
    WorldObjectHooks::ModelHeadEntries = [](BaseController&) {};
    WorldObjectHooks::HeadDisplayExists = [] { return true; };
    // Despite the hook's name the flag means show. A controller without components or without a
    // PetsManager is passed over.
    WorldObjectHooks::HidePets = [](BaseController& bc, bool show) {
        if (auto* pets = bc.components ? dynamic_cast<PetsManager*>(bc.components->petMgr.get()) : nullptr)
            pets->HidePets(show);
    };
    BaseController* savedMain = BaseController::MainCharacter;
    Ref<engine::GameObject> mainObject = engine::GameObject::Create("main");
    BaseController* main = mainObject->AddComponent<BaseController>().get();
    BaseController::MainCharacter = main;
    // The first three flags are the state before anyone appears, the last two the expected
    // visibility. The last case has both toggles off but no photo mode, so both models must show:
    // the toggles count only while photo mode is on.
    struct Case {
        const char* what;
        bool inPhoto, passerbyOn, petOn, playerShown, petShown;
    } cases[] = {
        {"both toggles off", true, false, false, false, false},
        {"passers-by on, pets off", true, true, false, true, false},
        {"passers-by off, pets on", true, false, true, false, true},
        {"not in photo mode", false, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        main->_isPhoto = c.inPhoto;
        // The toggles are set before the player and the pet exist, so the result comes from the
        // check made when a model arrives and not from hiding models already present.
        pad->toggles[Pad_Photograph::kPasserby]->Set(c.passerbyOn);
        pad->toggles[Pad_Photograph::kPet]->Set(c.petOn);

        Ref<engine::GameObject> go = engine::GameObject::Create("walker");
        Ref<RemotePlayerController> rp = go->AddComponent<RemotePlayerController>();
        rp->FighterID = "walker";
        // Calling the load callback with a made-up model stands for a finished load; this is the
        // point at which the new model's visibility is decided.
        rp->OnLoadAssetSuccess(true, 0, engine::GameObject::Create("model", rp->transform()), "");
        ASSERT_TRUE(rp->CoreModel);
        EXPECT_EQ(rp->CoreModel->activeSelf(), c.playerShown);

        Ref<engine::GameObject> ownerObject = engine::GameObject::Create("owner");
        BaseController* owner = ownerObject->AddComponent<BaseController>().get();
        owner->MainObject = ownerObject;
        owner->CacheTrans = ownerObject->transform();
        // The owner is put together by hand, with its object, transform and pet manager in place
        // before the pet is spawned from them.
        owner->components = std::make_unique<Components>();
        owner->components->petMgr = std::make_unique<PetsManager>(owner);
        auto* pets = static_cast<PetsManager*>(owner->components->petMgr.get());
        ElfInfo info;
        info.Style = 5;
        pets->SpawnPet(owner, eElfType::BaoBao, info);
        ElfController* elf = pets->GetTargetPetController(eElfType::BaoBao, 0);
        ASSERT_NE(elf, nullptr);
        elf->OnLoadAssetSuccess(true, 0, engine::GameObject::Create("m", elf->transform()), "");
        ASSERT_TRUE(elf->CoreModel);
        EXPECT_EQ(elf->CoreModel->activeSelf(), c.petShown);

        // The pet manager was built with a pointer to the owner, so it is released before the
        // object that carries the owner is destroyed.
        owner->components.reset();
        engine::DestroyImmediate(ownerObject);
        engine::DestroyImmediate(go);
    }
    // The static pointer is moved back before the object behind it is destroyed, so it does not
    // dangle.
    BaseController::MainCharacter = savedMain;
    engine::DestroyImmediate(mainObject);
    WorldObjectHooks::HidePets = savedHidePets;
    WorldObjectHooks::ModelHeadEntries = savedHeads;
    WorldObjectHooks::HeadDisplayExists = savedHeadDisplay;
}

// The head display of the map scene, made from the scene's own template.
Ref<engine::GameObject> MakeHeadsDisplay() {
    // Without the environment variable the path is taken from the working directory. If the scene
    // cannot be read the text is empty and the JSON parse throws, which fails the test.
    const char* src = std::getenv("CORV_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(src ? src : ".") / "assets/scenes/Map.json");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json scene = nlohmann::json::parse(text.str());
    // The matching root is wrapped as a template of its own, so only the head display is
    // instantiated and not the whole map. An empty reference is returned when no root matches, and
    // the caller asserts on it.
    for (const auto& r : scene["roots"])
        if (r["name"] == "Panel_HeadsDisplay")
            if (auto t = engine::Template::Parse(nlohmann::json{{"root", r}}.dump(), "heads")) return t->Instantiate();
    return {};
}

// Each visibility row hides and shows the names of its own kind; leaving photo mode shows the
// names of every kind again and brings back the tip panel that the way in hid.
TEST_F(PhotographPanelTest, HeadNamesFollowTheirTogglesAndLeavingShowsThemAllWithTheTipPanel) {
    Ref<engine::GameObject> tipsObj = engine::GameObject::Create("ToolTipsManager");
    Ref<UIToolTipManager> tips = tipsObj->AddComponent<UIToolTipManager>();
    UIToolTipManager::SetInstance(tips.get());
    tips->TipPanel = engine::GameObject::Create("TipPanel", tipsObj->transform());
    Ref<engine::GameObject> headsObj = MakeHeadsDisplay();
    ASSERT_TRUE(headsObj);
    HeadsDisplay* heads = HeadsDisplay::Instance();
    ASSERT_NE(heads, nullptr);
    // Keeps the plates' owners alive for the whole test and lets the end destroy them in one loop.
    std::vector<Ref<engine::GameObject>> owners;
    auto lend = [&](eObjectType kind) -> HeadTexInfo* {
        Ref<engine::GameObject> owner = owners.emplace_back(engine::GameObject::Create("owner"));
        HeadTitleInfo info;
        const int32_t index = heads->SetHeadInfo(owner, kind, info);
        return heads->PlayerPlate(index);
    };
    // Plates of the two general groups have their own index per group, so they are fetched with
    // group and index and not through PlayerPlate.
    auto lendGeneral = [&](GeneralHeadInfoGroup::GroupType group) -> HeadTexInfo* {
        Ref<engine::GameObject> owner = owners.emplace_back(engine::GameObject::Create("owner"));
        const int32_t index = heads->AddHeadInfo_general(owner, eObjectType::Npc, "n", nullptr, group, 0, nullptr);
        return heads->GetGeneralHeadinfo(group, index);
    };
    HeadTexInfo* self = lend(eObjectType::MajorCharacter);
    HeadTexInfo* passer = lend(eObjectType::RemoteCharacter);
    HeadTexInfo* monster = lend(eObjectType::Monster);
    HeadTexInfo* drop = lend(eObjectType::DropItem);
    HeadTexInfo* npc = lendGeneral(GeneralHeadInfoGroup::npc);
    HeadTexInfo* normal = lendGeneral(GeneralHeadInfoGroup::normal);
    ASSERT_TRUE(self && passer && monster && drop && npc && normal);
    // The order follows the toggle rows, so entry i belongs to toggles[i]. The general plates are
    // judged by their CanNameShow flag, the others by whether their object is active.
    auto shown = [&] {
        return std::vector<bool>{npc->CanNameShow,
                                 monster->gameObject()->activeSelf(),
                                 passer->gameObject()->activeSelf(),
                                 self->gameObject()->activeSelf(),
                                 normal->CanNameShow};
    };

    Pad_Photograph* pad = Open();
    ASSERT_TRUE(pad);
    tips->ShowTipPanel(false);  // as the photo buttons do on the way in
    EXPECT_EQ(shown(), (std::vector<bool>(5, true)));
    // One row at a time goes off and on again. With row 2 off the expected list is true, true,
    // false, true, true, so a toggle that reached another kind would be caught.
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        pad->toggles[row]->Set(false);
        std::vector<bool> want(5, true);
        want[row] = false;
        EXPECT_EQ(shown(), want);
        pad->toggles[row]->Set(true);
        EXPECT_EQ(shown(), (std::vector<bool>(5, true)));
    }
    for (int row = 0; row < 5; ++row) pad->toggles[row]->Set(false);
    // Drops have no toggle of their own, so their plate is hidden by hand to see which way out
    // brings it back.
    drop->gameObject()->SetActive(false);
    EXPECT_EQ(shown(), (std::vector<bool>(5, false)));
    EXPECT_FALSE(tips->TipPanel->activeSelf());
    pad->CloseCamera();
    EXPECT_FALSE(pad->IsShow());
    EXPECT_EQ(shown(), (std::vector<bool>(5, true)));
    EXPECT_TRUE(drop->gameObject()->activeSelf()) << "every kind's names come back on the way out";
    EXPECT_TRUE(tips->TipPanel->activeSelf());

    // Photo mode ended by hiding the panel shows the players', monsters' and the two groups' names.
    pad->ShowPad(true);
    for (int row = 0; row < 5; ++row) pad->toggles[row]->Set(false);
    drop->gameObject()->SetActive(false);
    pad->ShowPad(false);
    EXPECT_EQ(shown(), (std::vector<bool>(5, true)));
    EXPECT_FALSE(drop->gameObject()->activeSelf()) << "drops are not among them";

    // The instance is cleared before the object that holds the tips component is destroyed.
    UIToolTipManager::SetInstance(nullptr);
    for (Ref<engine::GameObject>& o : owners) engine::DestroyImmediate(o);
    engine::DestroyImmediate(headsObj);
    engine::DestroyImmediate(tipsObj);
}

}  // namespace
