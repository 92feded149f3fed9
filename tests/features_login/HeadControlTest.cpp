// The portrait widget as a template ships it: the atlas portrait by head-show key (whatever the
// row's kind), the career default, the own values for negative arguments, the frame, a missing
// record, the icon's alpha, the template's scale and the frame-delayed action.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/tables/T_base_headshow.h"
#include "config_tables/TableFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/login/HeadControl.h"
#include "features/login/HeadData.h"
#include "features/pvp/PlayerArena.h"
#include "features/social/ChatData.h"
#include "features/social/SocialData.h"
#include "hotfix/FillSlot.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "protocol/proto/pvp_records.pb.h"
#include "protocol/proto/rank_records.pb.h"
#include "protocol/proto/war_band_records.pb.h"
#include "features/role/RoleInfo.h"
#include "features/team/TeamRecords.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"

namespace {

// Instantiates a small portrait widget from this JSON template and checks what the SetIcon forms
// leave on its icon, frame and custom picture. The fixture stores four head-show rows, points
// PlayerManager at a local role and sets the worn frame and icon in the shared settings, so the
// values that replace negative arguments are known. Most tests call the drawing form with its six
// values and read the sprites back. The record test instead fills the hotfix slot of that form and
// compares only the arguments. Global state has to be put back: the role pointer and settings in
// TearDown, the slot and the picture hook in the tests that set them.
constexpr const char* kHead = R"({"root": {"name": "head", "components": [
  {"type": "HeadControl", "fields": {"Icon": {"ref": "Icon", "component": "UISprite"},
                                     "Frame": {"ref": "Frame", "component": "UISprite"},
                                     "CustomHead": {"ref": "Tex", "component": "UITexture"},
                                     "scale": 0.8}}],
  "children": [{"name": "Icon", "components": [{"type": "UISprite"}]},
               {"name": "Frame", "components": [{"type": "UISprite"}]},
               {"name": "Tex", "components": [{"type": "UITexture"}]}]}})";

// Shared set-up for the widget tests: tables first, then the role and settings, then the widget
// itself. head_ is a raw pointer into go_ and is valid only while that object lives.
class HeadIcons : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        // Row 3 is a frame, row 9 a portrait and row 4 a frame kept in a portrait row's kind:
        // the widget reads every row by its key alone.
        config_tables_test::Store<T_base_headshow>("HeadShowContainer",
                                                   "headshow_ID,TYPE,ICON,POS\n"
                                                   "3,0,frame_gold,\"0,-3.5,0\"\n"
                                                   "4,1,frame_odd,\"1,2\"\n"
                                                   "9,0,face_nine,\n"
                                                   "11,1,face_own,\n");
        // The two ids differ so that a test can tell which one a lookup used; the own picture is
        // expected under 4321, the cid.
        role_.playerid = 1234;
        role_.cid = 4321;
        role_.CAREER = 3;
        role_.sex = 1;
        PlayerManager::characterInfo = &role_;
        auto& settings = Pad_SystemSetData::Instance();
        // The settings object outlives the test, so its values are kept here and written back in
        // TearDown.
        savedFrame_ = settings.CurHeadFrame, savedIcon_ = settings.CurHeadIcon;
        settings.CurHeadFrame = 3;
        settings.CurHeadIcon = 11;
        auto t = engine::Template::Parse(kHead, "head");
        ASSERT_TRUE(t);
        go_ = t->Instantiate();
        head_ = go_->GetComponent<HeadControl>().get();
        ASSERT_NE(head_, nullptr);
        // The template's references must have resolved to the child components, because the tests
        // use all three pointers without checking them.
        ASSERT_TRUE(head_->Icon && head_->Frame && head_->CustomHead);
    }
    void TearDown() override {
        // go_ is empty when the template failed to parse, since TearDown still runs after a failed
        // assertion in SetUp, or when a test destroyed the widget itself and cleared the
        // reference.
        if (go_) engine::DestroyImmediate(engine::Ref<engine::Object>(go_));
        auto& settings = Pad_SystemSetData::Instance();
        settings.CurHeadFrame = savedFrame_, settings.CurHeadIcon = savedIcon_;
        // role_ is a member of this fixture, so the global pointer must not outlast it.
        PlayerManager::characterInfo = nullptr;
        StoredTables::TearDown();
    }
    bool FrameShown() const { return head_->Frame->gameObject()->activeSelf(); }

    engine::testing::RuntimeFixture rt_;
    RoleInfo role_;
    int32_t savedFrame_ = 0, savedIcon_ = 0;
    engine::Ref<engine::GameObject> go_;
    HeadControl* head_ = nullptr;
};

TEST_F(HeadIcons, ThePortraitAndFrameByKeyTheCareerDefaultAndTheOwnValues) {
    // Inputs come first, then the expected sprites. Icon key 7 and frame key 8 have no row.
    // Without a portrait row the name is built from career and sex: 2 and 1 give head_2_1_c, while
    // -4 and -2 fall back to the role's 3 and 1 and give head_3_1_c. A frame of -1 or -7 becomes
    // the worn frame 3, and an icon of -9 the worn icon 11.
    struct Case {
        const char* what;
        int64_t player;
        int32_t career, sex, frame, icon;
        const char* sprite;
        const char* frameSprite;  // "" when the frame is hidden
    } cases[] = {
        {"no portrait row: the career's default and the own frame", 5, 2, 1, -1, 7, "head_2_1_c", "frame_gold"},
        {"a portrait row", 5, 2, 1, 3, 9, "face_nine", "frame_gold"},
        {"rows are found by key whatever their kind", 5, 2, 1, 4, 4, "frame_odd", "frame_odd"},
        {"no frame row hides the frame", 5, 2, 1, 8, 7, "head_2_1_c", ""},
        {"every negative value stands for the own one", -2, -5, -3, -7, -9, "face_own", "frame_gold"},
        {"a negative career and sex with no portrait row", 5, -4, -2, 8, 7, "head_3_1_c", ""},
    };
    // One widget runs through the cases in order, so the case that hides the frame is followed by
    // one that must show it again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        head_->SetIcon(false, c.player, c.career, c.sex, c.frame, c.icon);
        EXPECT_EQ(head_->Icon->spriteName(), c.sprite);
        EXPECT_TRUE(head_->Icon->gameObject()->activeSelf());
        EXPECT_FALSE(head_->CustomHead->gameObject()->activeSelf());
        // The first character is tested: an empty string starts with the terminating zero, which
        // means the frame is expected to be hidden.
        EXPECT_EQ(FrameShown(), *c.frameSprite != 0);
        if (*c.frameSprite) EXPECT_EQ(head_->Frame->spriteName(), c.frameSprite);
    }
}

TEST_F(HeadIcons, AFrameMovesOnlyByThreeOffsetsAndTheIconComesBackOpaque) {
    // The icon is made mostly transparent first, so the 1.0 below can only come from SetIcon.
    head_->Icon->SetAlpha(0.25f);
    head_->SetIcon(false, 5, 2, 1, 3, 9);
    EXPECT_FLOAT_EQ(head_->Icon->alpha(), 1.0f);
    const engine::Vector3 moved = head_->Frame->gameObject()->transform()->localPosition();
    EXPECT_FLOAT_EQ(moved.y, -3.5f);
    // Frame key 4 does have a row and its sprite is used, but its offset "1,2" has two parts. The
    // y stays at the -3.5 set by row 3 instead of becoming 2.
    head_->SetIcon(false, 5, 2, 1, 4, 9);  // "1,2": two parts keep the place
    EXPECT_FLOAT_EQ(head_->Frame->gameObject()->transform()->localPosition().y, -3.5f);
}

TEST_F(HeadIcons, AMissingRecordDrawsTheHeadOfAllZerosNotThePlus) {
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind ? "team leader" : "team member");
        // Each round first draws face_nine with a visible frame, so a head or frame left over from
        // an earlier draw would fail the checks below.
        head_->SetIcon(false, 5, 2, 1, 3, 9);
        // A bare nullptr would not say which of the pointer overloads is meant, so the cast picks
        // the record type.
        if (kind) head_->SetIcon(static_cast<const team_info*>(nullptr));
        else head_->SetIcon(static_cast<const team_teammate*>(nullptr));
        // A null record counts as career 0 and sex 0, which gives head_0_0_c; frame key 0 has no
        // row yet, so the frame is hidden.
        EXPECT_EQ(head_->Icon->spriteName(), "head_0_0_c");
        EXPECT_FALSE(FrameShown());
    }
    // The portraits draw from the common atlas, which holds that head too.
    const char* src = std::getenv("CORV_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(src ? src : ".") /
                     "assets/bundles_ui/texture/common_atlas.prefab.corvpak/common_atlas.atlas.json");
    // Exceptions are turned off, so a missing or broken atlas file gives a discarded value, and
    // the is_object check reports it as a plain test failure. The path starts at CORV_SOURCE_DIR,
    // or at the working directory when that is not set.
    const nlohmann::json atlas = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(atlas.is_object());
    bool held = false;
    for (const auto& sprite : atlas["sprites"]) held = held || sprite.value("name", "") == "head_0_0_c";
    EXPECT_TRUE(held) << "the common atlas lacks head_0_0_c";
    // With a head-show row 0, that row is the portrait and the frame.
    config_tables_test::Store<T_base_headshow>("HeadShowContainer", "headshow_ID,TYPE,ICON,POS\n0,1,face_zero,\n");
    head_->SetIcon(static_cast<const team_teammate*>(nullptr));
    EXPECT_EQ(head_->Icon->spriteName(), "face_zero");
    EXPECT_TRUE(FrameShown());
}

// Every record form reads its six fields and hands them to the drawing form: a message's flag
// only when exactly 1, a chat line's sender by the low 32 bits of its id; no record gives zeros.
TEST_F(HeadIcons, EachRecordFormHandsItsSixFieldsToTheDrawingForm) {
    struct Six {
        bool diy;
        int64_t id;
        int32_t carr, sex, frame, icon;
        bool operator==(const Six&) const = default;
    };
    std::vector<Six> drawn;
    const std::string slot = "__HeadControl__SetIcon_Boolean_Int32_Int32_Int32_Int32_Int32_Void__Delegate";
    // The extra parentheses keep the commas of the template arguments from splitting the macro's
    // argument. The function takes the widget first and a 64-bit id, although the slot's name
    // spells that id as Int32.
    ASSERT_TRUE((hotfix::FillSlot<void(void*, bool, int64_t, int32_t, int32_t, int32_t, int32_t)>(
        slot, [&drawn](void*, bool d, int64_t id, int32_t c, int32_t s, int32_t f, int32_t i) {
            drawn.push_back({d, id, c, s, f, i});
        })));
    // The messages share these setter names but not one for the sex, which is set_gender in some
    // and set_sex in others, so each caller sets that field itself.
    auto proto = [](auto& m, int custom) {
        m.set_playercustomheadshow(custom);
        m.set_playerid(77);
        m.set_career(2);
        m.set_wearheadshowframid(3);
        m.set_wearheadshowid(9);
    };
    Com::Message::BasePlayerMsg base;
    proto(base, 1);
    base.set_gender(1);
    Com::Message::BasePlayerMsg1 base1;
    // The 2 here and the 0 of the guild message are the two values that must read as "no custom
    // picture"; the other messages carry 1.
    proto(base1, 2);
    base1.set_gender(1);
    Com::Message::BaseRankMsg rank;
    proto(rank, 1);
    rank.set_gender(1);
    Com::Message::WarBandRankMsg bandRank;
    proto(bandRank, 1);
    bandRank.set_sex(1);
    Com::Message::GuildPlayerMsg guild;
    proto(guild, 0);
    guild.set_sex(1);
    Com::Message::WarBandPlayerMsg band;
    proto(band, 1);
    band.set_sex(1);
    Com::Message::WarBandPlayerAppInvMsg bandApp;
    proto(bandApp, 1);
    bandApp.set_sex(1);
    team_join_reqs join;
    join.IsCustom = true, join.cid = 77, join.carr = 2, join.sex = 1, join.FrameID = 3, join.HeadID = 9;
    PlayerArena arena;
    arena.IsCustomHead = true, arena.PlayerId = 77, arena.Carrer = 2, arena.Sex = 1, arena.HeadFrameID = 3, arena.HeadID = 9;
    ChatMessage chat;
    // The sender id has 5 in its upper half and 77 in its lower half, 21474836557 in all. The form
    // must hand on 77.
    chat.IsCustom = true, chat.SenderId = (int64_t(5) << 32) | 77, chat.Carr = 2, chat.Sex = 1, chat.HeadFrameID = 3,
    chat.HeadID = 9;
    msg_buddy buddy;
    buddy.havecustomhead = true, buddy.fcid = 77, buddy.carr = 2, buddy.sex = 1, buddy.headframe = 3, buddy.headicon = 9;
    // The records carry the same player, so three expected results cover the whole list, the null
    // records included.
    const Six on{true, 77, 2, 1, 3, 9}, off{false, 77, 2, 1, 3, 9}, none{false, 0, 0, 0, 0, 0};
    const std::pair<std::function<void()>, Six> cases[] = {
        {[&] { head_->SetIcon(&base); }, on},       {[&] { head_->SetIcon(&base1); }, off},
        {[&] { head_->SetIcon(&rank); }, on},       {[&] { head_->SetIcon(&bandRank); }, on},
        {[&] { head_->SetIcon(&guild); }, off},     {[&] { head_->SetIcon(&band); }, on},
        {[&] { head_->SetIcon(&bandApp); }, on},    {[&] { head_->SetIcon(&join); }, on},
        {[&] { head_->SetIcon(&arena); }, on},      {[&] { head_->SetIcon(&chat); }, on},
        {[&] { head_->SetIcon(&buddy); }, on},
        {[&] { head_->SetIcon(static_cast<const msg_buddy*>(nullptr)); }, none},
        {[&] { head_->SetIcon(static_cast<const Com::Message::BaseRankMsg*>(nullptr)); }, none},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        drawn.clear();
        cases[i].first();
        // Each form must reach the drawing form exactly once, neither skipping it nor drawing
        // twice.
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0], cases[i].second);
    }
    // The slot's function refers to the local drawn, so it has to be removed before the test
    // returns.
    hotfix::ClearSlot(slot);
}

TEST_F(HeadIcons, TheOwnPictureIsLookedUpAndAwaitedByTheRolesCid) {
    std::vector<int64_t> asked;
    // Returning null means that no picture is at hand, which sends the widget on to wait for one;
    // the hook only notes the id it was asked for.
    HeadControl::HeadPicture = [&](int64_t id) -> const std::vector<uint8_t>* {
        asked.push_back(id);
        return nullptr;
    };
    go_->SetActive(false);  // hidden: the download waits, so no request leaves the test
    head_->SetSelfIcon();
    EXPECT_TRUE(asked.empty()) << "no custom picture: the atlas portrait";
    role_.HaveCustomHead = true;
    head_->SetSelfIcon();
    // Player -1 stands for the own player, so this second way in must ask for the same 4321.
    head_->SetIcon(true, -1, 2, 1, 3, 9);
    // Cleared before the checks because the hook refers to the local asked.
    HeadControl::HeadPicture = nullptr;
    EXPECT_EQ(asked, (std::vector<int64_t>{4321, 4321}));
    EXPECT_EQ(head_->_preLoadPlayerID, 4321);
    EXPECT_TRUE(head_->CustomHead->gameObject()->activeSelf());
}

// No SetIcon call and no frame comes before these reads, so the template's 0.8 must already be on
// the transform after Instantiate. It goes to x and y only, and z stays at 1.
TEST_F(HeadIcons, TheTemplatesScaleIsAppliedAtCreation) {
    const engine::Vector3 s = go_->transform()->localScale();
    EXPECT_FLOAT_EQ(s.x, 0.8f);
    EXPECT_FLOAT_EQ(s.y, 0.8f);
    EXPECT_FLOAT_EQ(s.z, 1.0f);
    EXPECT_EQ(HeadData::HeadDiameter, 72);
}

TEST_F(HeadIcons, ADelayedActionRunsAtItsFrameAndOutlivesTheWidget) {
    std::vector<int> ran;
    // This call and the next run their action before they return, which is why the list reads 0
    // and then -2 with no frame passed.
    head_->DelayAction(0, [&] { ran.push_back(0); });
    head_->DelayAction(-2, [&] { ran.push_back(-2); });
    EXPECT_EQ(ran, (std::vector<int>{0, -2})) << "none or fewer frames: at once";
    head_->DelayAction(3, [&] { ran.push_back(3); });
    rt_.Frames(2);
    EXPECT_EQ(ran.size(), 2u) << "not before the third frame";
    // The widget is destroyed after two of the three frames. Two more frames then pass the due
    // one, and the action must still run although its widget is gone.
    engine::DestroyImmediate(engine::Ref<engine::Object>(go_));
    // The empty reference tells TearDown that there is nothing left to destroy.
    go_ = {};
    rt_.Frames(2);
    EXPECT_EQ(ran, (std::vector<int>{0, -2, 3}));
}

}  // namespace
