// The arena's widgets as their templates ship: the ticker's queue and its end tests, the
// team-mate bar, the camp-war ranking row and the transformation set's slots.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../features_pvp_panel/HostedPage.h"
#include "../ui_tips/TipsFixture.h"
#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "features/arena/Gs_SimplePvp.h"
#include "features/arena/HornNotice.h"
#include "features/arena/TransformSet.h"
#include "features/arena/tempPlayerIcon.h"
#include "features/campwar/template_score_rank.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "features/transform/Pad_TransformData.h"
#include "features/transform/panel/pvpTransformItem.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "protocol/proto/arena.pb.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UISlider.h"
#include "world/entity/PlayerManager.h"

namespace {

// Builds arena widgets from their shipped templates, drives them with clicks, data and simulated
// frames, and checks label texts, sprites, slots and outgoing messages. One fixture swaps the
// game's global hooks for recorders: messages to the server land in `sent` and pop tips in `pops`,
// the latter through the replacement declared here. Tests create widgets through the fixture's
// factories, so that teardown can destroy them while the hooks are still in place. The
// transformation tests extend that fixture with four known transformations, which must be stored
// before the set is instantiated. Time moves only when a test asks for frames, so a countdown or a
// scrolling line needs an explicit loop.
template <class... D>
class Spy final : public hotfix::TypedReplacement<void, D...> {
public:
    explicit Spy(std::function<void(const D&...)> f) : f_(std::move(f)) {}
    // The first argument, an untyped pointer, is ignored; the typed arguments go to the stored
    // function by reference, so a recorder that wants to keep one must copy it.
    void Invoke(void*, const D&... a) const override { f_(a...); }

private:
    std::function<void(const D&...)> f_;
};

// Shares recorders and one player between the widget tests. SetUp replaces process-wide state and
// TearDown undoes it, so anything a new test changes outside this fixture has to be put back by
// that test.
class ArenaWidgets : public tipstest::TipsFixture {
protected:
    void SetUp() override {
        TipsFixture::SetUp();
        PadDataManager::DisposAll();
        // Texts come back as group and key joined by a dot, so expectations such as
        // "Pvp.MaxTransformSet" name the text that was looked up and do not depend on a language
        // table.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        // The old handler is kept because the client handle outlives the test, while the new
        // lambda captures this fixture and must not stay installed after it.
        savedSend_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            // Each record is the message name, one space and the fields in short form, as in
            // "C_SAVE_RYJJ_BIANSHEN_ORDER IdList: 5 IdList: 7". The space is added even when no
            // field is set, so an empty message ends in a blank.
            sent.push_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
        };
        pop_ = hotfix::ILHFieldDelegateName::Find(
            "__UIToolTipManager__ShowPopTipMessage_String_PopTipMsgType_TipType_Int32_Void__Delegate");
        ASSERT_NE(pop_, nullptr);
        // The template arguments follow the parameter list spelled in the slot's name: string,
        // message type, tip type, int. Only the string is recorded.
        ASSERT_TRUE(pop_->Publish(new Spy<std::string, PopTipMsgType, TipType, int>(
            [this](const std::string& m, const PopTipMsgType&, const TipType&, const int&) { pops.push_back(m); })));
        role.level = 42;
        // Points at a fixture member, so TearDown has to null it before the fixture goes away.
        // Level 42 is what the transformation set later shows as "LV42".
        PlayerManager::characterInfo = &role;
    }
    void TearDown() override {
        // Widgets go first, while the pop tip slot, send hook and character are still the test's
        // own; whatever their destruction triggers then meets the same surroundings as the test
        // body.
        for (auto& go : made_)
            if (go) engine::DestroyImmediate(engine::Ref<engine::Object>(go));
        pop_->Clear();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        common::GameTexts::SetLanguage(nullptr);
        TipsFixture::TearDown();
    }
    // Instantiates a template file given relative to the source directory, activates it and
    // returns the component on its root. A template that fails to load gives an empty reference,
    // which callers must assert on before use. The object is recorded before the component lookup,
    // so it is destroyed even if the component is absent.
    template <class T>
    engine::Ref<T> Make(const std::string& file) {
        auto t = engine::Template::Load(tipstest::SourceDir() / file);
        if (!t) return {};
        engine::Ref<engine::GameObject> go = t->Instantiate();
        go->SetActive(true);
        made_.push_back(go);
        return go->GetComponent<T>();
    }
    // A page that ships only as a node of its host panel's template.
    template <class T>
    engine::Ref<T> MakeHosted(std::string_view host, std::string_view node) {
        engine::Ref<engine::GameObject> go = hostedpage::Take(host, node);
        if (!go) return {};
        go->SetActive(true);
        made_.push_back(go);
        return go->GetComponent<T>();
    }

    RoleInfo role;
    std::vector<std::string> sent, pops;

private:
    std::vector<engine::Ref<engine::GameObject>> made_;
    hotfix::Slot* pop_ = nullptr;
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

TEST_F(ArenaWidgets, TheTickerPlaysQueuedLinesOneAfterAnotherWithAnIdleFrameBetween) {
    engine::Ref<HornNotice> horn = Make<HornNotice>("src/features/arena/ui/HornNotice.json");
    ASSERT_TRUE(horn && horn->Content);
    // On the screen: under the UI root's scale (720 pixels are 2 world units high).
    engine::Ref<engine::GameObject> uiRoot = engine::GameObject::Create("UI Root");
    uiRoot->transform()->SetLocalScale({2.0f / 720, 2.0f / 720, 2.0f / 720});
    // Passing false keeps the local values, so the ticker takes on the root's small scale instead
    // of being compensated for it.
    horn->transform()->SetParent(uiRoot->transform(), false);
    PvpData& pvp = PvpData::Instance();
    pvp.AddPvpLog("one", true);
    pvp.AddPvpLog("two", true);
    // The notice list is handed over whole: "one" starts on the next frame and "two" stays queued,
    // which is why adding "three" below gives a queue of 2.
    horn->AddNotice(pvp.GetPvpLog(true, false));
    rt.Frames(1, 0.02f);
    ASSERT_TRUE(horn->IsPlaying());
    EXPECT_EQ(horn->Content->text(), "one");
    EXPECT_EQ(pvp.GetPvpLog(true, false).size(), 1u) << "the started line is marked shown in the data";
    horn->AddNotice(PvpData::PVPLog{"three", false, 0});
    EXPECT_EQ(horn->Queued(), 2u) << "a line added while another plays waits";
    // Run the first line out: width + margin past the end at the template's speed, a line a
    // player can read (seconds on the screen, not a frame).
    int frames = 0;
    // The cap of 2000 frames at 0.05 s is 100 seconds of simulated time; it turns a line that
    // never ends into a failed assertion instead of a hang.
    while (horn->IsPlaying() && frames < 2000) {
        rt.Frames(1, 0.05f);
        ++frames;
    }
    EXPECT_GT(frames, 40) << "on the screen for more than two seconds";
    ASSERT_FALSE(horn->IsPlaying()) << "the first line ends";
    EXPECT_EQ(horn->Content->text(), "");
    rt.Frames(1, 0.05f);
    EXPECT_EQ(horn->Content->text(), "two") << "the next line starts on the frame after";

    // A rightward ticker ends at the mirrored test, so its queue moves on.
    horn->Init();
    horn->Direct = HornNotice::Direction::Right;
    horn->EndPos = horn->StartPos;  // the run ends one line's width and the margin to the right
    // "right" has to start on the very next frame for the loop below to run at all, so this also
    // shows that Init left neither "two" nor "three" ahead of it.
    horn->AddNotice(PvpData::PVPLog{"right", false, 0});
    horn->AddNotice(PvpData::PVPLog{"after", false, 0});
    rt.Frames(1, 0.05f);
    frames = 0;
    while (horn->Content->text() == "right" && frames < 2000) {
        rt.Frames(1, 0.05f);
        ++frames;
    }
    EXPECT_GT(frames, 1) << "the line moved before it ended";
    EXPECT_LT(frames, 2000) << "a rightward line ends";
    // The loop stops on the frame that takes "right" off the label; one more frame is needed
    // because of the idle frame between lines.
    rt.Frames(1, 0.05f);
    EXPECT_EQ(horn->Content->text(), "after");
}

TEST_F(ArenaWidgets, AMateWithoutMaximumHpShowsAnEmptyBar) {
    engine::Ref<tempPlayerIcon> icon = Make<tempPlayerIcon>("src/features/arena/ui/tempPlayerIcon.json");
    ASSERT_TRUE(icon && icon->PlayerName && icon->PlayerHpSlider && icon->PlayerIcon);
    team_teammate mate;
    mate.cid = 5;
    mate.name = "友";
    mate.maxHp = 200;
    // No current hp is set here, yet the bar starts full: with a positive maximum of 200 it reads
    // 1 until SetPlayerHp(50) makes it 50 / 200 = 0.25.
    icon->SetData(mate);
    EXPECT_EQ(icon->PlayerName->text(), "友");
    EXPECT_FLOAT_EQ(icon->PlayerHpSlider->value(), 1.f);
    icon->SetPlayerHp(50);
    EXPECT_FLOAT_EQ(icon->PlayerHpSlider->value(), 0.25f);
    // A zero maximum must give 0 and not a division by zero. The widget still keeps the mate's
    // data, as the cid check shows.
    mate.maxHp = 0;
    icon->SetData(mate);
    EXPECT_FLOAT_EQ(icon->PlayerHpSlider->value(), 0.f);
    ASSERT_TRUE(icon->Data());
    EXPECT_EQ(icon->Data()->cid, 5u);
}

TEST_F(ArenaWidgets, RankingRowsUseTheTopLabelForTheFirstThreeAndReadTheCampByOverload) {
    engine::Ref<template_score_rank> row = Make<template_score_rank>("src/features/campwar/ui/template_score_rank.json");
    ASSERT_TRUE(row && row->rankLabel && row->rank1Label && row->nameLabel && row->scoreLabel && row->campLabel);
    struct Case {
        int32_t rank;
        bool top;
    } cases[] = {{3, true}, {4, false}, {0, false}, {1, true}};
    for (const Case& c : cases) {
        row->InitRank("n", c.rank, 70, 0);
        EXPECT_EQ(row->rankLabel->gameObject()->activeSelf(), c.top) << c.rank;
        EXPECT_EQ(row->rank1Label->gameObject()->activeSelf(), !c.top) << c.rank;
        EXPECT_EQ((c.top ? row->rankLabel : row->rank1Label)->text(), std::to_string(c.rank));
    }
    EXPECT_EQ(row->scoreLabel->text(), "70");
    EXPECT_EQ(row->campLabel->text(), "zheng");
    // The u suffixes pick the unsigned overload, where the camp values mean something else: camp 0
    // is "zheng" in the signed form but "xie" here. Dropping a suffix changes what is tested.
    row->InitRank("n", 2u, 70u, 0u);
    EXPECT_EQ(row->campLabel->text(), "xie") << "the unsigned form reads camp 1 as zheng";
    row->InitRank("n", 2u, 70u, 1u);
    EXPECT_EQ(row->campLabel->text(), "zheng");
}

// The main screen's messages the result page posts.
struct Screen : CorvEventFrame::KrellBase {
    static constexpr uint16_t kIds[] = {39146, 39180, 39187, 39188};
    Screen() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~Screen() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& m) override { ids.push_back(m.msgId); }
    std::vector<uint16_t> ids;
};

TEST_F(ArenaWidgets, TheResultPageShowsTheRankAndAwardsAndLeavesOnceWhenTheCountEnds) {
    engine::Ref<Gs_SimplePvp> page = MakeHosted<Gs_SimplePvp>(hostedpage::kEnd, "SimplePvpPanel");
    ASSERT_TRUE(page && page->RankArrow && page->selfIndex && page->time && page->expValue && page->goldValue);
    ASSERT_TRUE(page->LevelBtn && page->WinBg && page->WinTitle && page->TweenPos);
    PvpData& pvp = PvpData::Instance();
    pvp.PlayerAllPvpData.emplace();
    pvp.PlayerAllPvpData->SelfIdx = 57;
    Screen screen;
    Com::Message::S_PLAYER_ARENA_WIN_OR_LOSE loss;
    loss.set_type(2);
    loss.set_selfidx(3);
    // The award map holds only key 7, which neither value label reads, so both must fall back to
    // "0" rather than stay blank.
    auto* other = loss.add_awdmap();
    other->set_key(7);
    other->set_value(9);
    page->Show(loss, {});
    EXPECT_TRUE(page->gameObject()->activeSelf());
    EXPECT_EQ(page->RankArrow->spriteName(), "") << "a loss: no arrow";
    EXPECT_EQ(page->WinBg->spriteName(), "失败底");
    EXPECT_EQ(page->expValue->text(), "0") << "no key 14";
    EXPECT_EQ(page->goldValue->text(), "0") << "no key 1";
    // The whole vector is compared, so this fixes the order of the two posts and also that the
    // other two registered ids, 39180 and 39187, were not posted.
    EXPECT_EQ(screen.ids, (std::vector<uint16_t>{39188, 39146})) << "type 2 also stops the auto-play";

    Com::Message::S_PLAYER_ARENA_WIN_OR_LOSE win;
    win.set_type(1);
    win.set_selfidx(3);
    // Key 14 appears twice on purpose, as 500 and then 600, with key 1 in between; the page must
    // show 600, neither the first value nor the sum 1100.
    for (auto [k, v] : {std::pair{14, 500}, std::pair{1, 30}, std::pair{14, 600}}) {
        auto* a = win.add_awdmap();
        a->set_key(k);
        a->set_value(v);
    }
    page->Show(win, {});
    EXPECT_EQ(page->RankArrow->spriteName(), "C");
    EXPECT_EQ(page->WinBg->spriteName(), "胜利底");
    EXPECT_EQ(page->expValue->text(), "600") << "a later record of the key wins";
    EXPECT_EQ(page->goldValue->text(), "30");
    rt.Frames(1, 0.1f);
    EXPECT_EQ(page->time->text(), "[68ff54]19[-]copyend.timeextdes");
    // Cleared so that the count of quit messages below covers just the countdown.
    sent.clear();
    // Up to 400 frames of 0.1 s give 40 seconds, well over the 19 shown, and the loop ends early
    // once the page hides itself.
    for (int i = 0; i < 400 && page->gameObject()->activeSelf(); ++i) rt.Frames(1, 0.1f);
    EXPECT_FALSE(page->gameObject()->activeSelf());
    // Five more frames after closing would expose a second quit message from a countdown that kept
    // running.
    rt.Frames(5, 0.1f);
    int quits = 0;
    for (const std::string& m : sent) quits += m.starts_with("C_QUIT_MAP");
    EXPECT_EQ(quits, 1) << "the map is left once";
    // PvpData is a shared instance, so the data emplaced for this test is removed again.
    pvp.PlayerAllPvpData.reset();
}

class TransformSetTest : public ArenaWidgets {
protected:
    // The base SetUp comes first because it disposes all pad data; transformations stored before
    // it would be lost.
    void SetUp() override {
        ArenaWidgets::SetUp();
        Pad_TransformData* data = Pad_TransformData::Get();
        ASSERT_TRUE(data);
        for (int32_t id : {5, 6, 7, 8}) {
            auto t = std::make_unique<Pad_TransformData::TransData>(id);
            // Star 0 already counts as owned; only the negative star locks an item, so 5, 6 and 7
            // can be chosen and 8 cannot.
            t->SetStar(id == 8 ? -1 : 0);  // 8 is not owned
            data->GetAllTransformData().Set(id, std::move(t));
        }
        set = Make<TransformSet>("src/features/arena/ui/TransformSet.json");
        ASSERT_TRUE(set);
        ASSERT_EQ(set->CurnTransformItems.size(), 3u);
    }
    // Gives the transformation id in each slot from first to last, with 0 for an empty slot; no
    // test transformation uses id 0, so the two cannot be confused.
    std::vector<int32_t> Slots() const {
        std::vector<int32_t> out;
        for (const auto& s : set->CurnTransformItems) out.push_back(s->Data() ? s->Data()->TransformID() : 0);
        return out;
    }
    // Finds the list entry by id, not by position. It returns an empty reference if no entry
    // matches, so ask only for ids the shown list contains.
    engine::Ref<pvpTransformItem> Item(int32_t id) const {
        for (const auto& i : set->ItemList)
            if (i->Data() && i->Data()->TransformID() == id) return i;
        return {};
    }
    engine::Ref<TransformSet> set;
};

TEST_F(TransformSetTest, TheStoredOrderFillsTheSlotsAndSavingClosesTheGaps) {
    // The order is stored before ShowPad, which lays out the slots from it. The 0 in the middle
    // keeps its place as a gap on screen but is left out of the saved list, which becomes 5, 7.
    PvpData::Instance().MultiplayerPvpTransformOrder = {5, 0, 7};
    set->ShowPad(true);
    EXPECT_EQ(set->TransformSaveBtnLab->text(), "pvp_3v3.TransformSaveBtnLab");
    EXPECT_EQ(set->LevelLab->text(), "LV42");
    ASSERT_EQ(set->ItemList.size(), 4u);
    EXPECT_EQ(Slots(), (std::vector<int32_t>{5, 0, 7}));
    EXPECT_TRUE(Item(5)->IsGointoBattle());
    EXPECT_FALSE(Item(6)->IsGointoBattle());
    set->OnClickSave();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_SAVE_RYJJ_BIANSHEN_ORDER IdList: 5 IdList: 7"}));

    // The first empty slot takes the next item, even before filled ones; a marked item comes out.
    Item(6)->OnClick();
    EXPECT_EQ(Slots(), (std::vector<int32_t>{5, 6, 7}));
    // The set is full at this point, so an owned item would raise the limit tip; the empty `pops`
    // shows that the lock is checked before the room.
    Item(8)->OnClick();
    EXPECT_TRUE(pops.empty()) << "a locked item does nothing";
    Item(5)->OnClick();
    EXPECT_EQ(Slots(), (std::vector<int32_t>{0, 6, 7}));
    EXPECT_FALSE(Item(5)->IsGointoBattle());
    Item(5)->OnClick();
    Item(5)->OnClick();
    EXPECT_EQ(Slots(), (std::vector<int32_t>{0, 6, 7})) << "in, then out of that same slot";
    Item(5)->OnClick();
    EXPECT_EQ(Slots(), (std::vector<int32_t>{5, 6, 7})) << "a re-added item takes the first empty slot";
    // A full set: a further owned item shows the limit and changes nothing.
    Item(5)->SetGointoBattleShow(false);
    pops.clear();
    Item(5)->OnClick();
    EXPECT_EQ(pops, (std::vector<std::string>{"Pvp.MaxTransformSet"}));
    // Tapping a slot empties it and unmarks its item.
    set->CurnTransformItems[2]->OnClick();
    EXPECT_EQ(Slots(), (std::vector<int32_t>{5, 6, 0}));
    EXPECT_FALSE(Item(7)->IsGointoBattle());
}

TEST_F(TransformSetTest, AStoredIdWithoutATransformationLeavesItsSlotEmpty) {
    // 99 has no transformation and 6 stays in the second slot instead of moving up; the list is
    // one entry short, so the third slot is empty too.
    PvpData::Instance().MultiplayerPvpTransformOrder = {99, 6};
    set->ShowPad(true);
    EXPECT_EQ(Slots(), (std::vector<int32_t>{0, 6, 0}));
    set->OnClickSave();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_SAVE_RYJJ_BIANSHEN_ORDER IdList: 6"}));
    // Slots are emptied directly to reach a save with nothing chosen; the message is still sent,
    // which lets the player store an empty set.
    for (const auto& s : set->CurnTransformItems) s->ClearData();
    sent.clear();
    set->OnClickSave();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_SAVE_RYJJ_BIANSHEN_ORDER "})) << "an empty IdList";
}

}  // namespace
