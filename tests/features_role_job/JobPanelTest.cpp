// The job change panel on its template: the two branches and their preview lists, the display
// modes and the pick, the condition line, the main button, the transfer-over view with its
// reward slots and close gate; the templates' bound paths; the transfer messages.
#include <gtest/gtest.h>

#include <map>

#include <fstream>
#include <string>
#include <vector>

#include "JobFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/SingleMsg.h"
#include "uikit/UIToggle.h"
#include "features/role/LookInfoPage.h"
#include "features/role/Pad_ChangeJob.h"
#include "features/role/Pad_LookPlayerInfo.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/RoleReplyHandlers.h"
#include "features/role/template_changejob_info.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace {

using jobtest::JobFixture;

// Every reference of a template names a node of the instance that holds the named component.
void ExpectEveryBoundPath(const std::filesystem::path& file, const engine::Ref<engine::GameObject>& root) {
    // Reads the template as plain JSON and looks up each reference in the built instance, so a
    // renamed node or a missing component shows up with its path. An object with a "ref" string is
    // a leaf of the walk; other objects and arrays are searched through.
    std::ifstream in(file);
    const nlohmann::json doc = nlohmann::json::parse(in);
    size_t refs = 0;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_object() && j.contains("ref") && j["ref"].is_string()) {
            ++refs;
            const std::string path = j["ref"];
            // An empty path means the root itself, which Find is not asked for.
            engine::Ref<engine::Transform> t = path.empty() ? root->transform() : root->transform()->Find(path);
            // ASSERT leaves only this call of the lambda; the walk goes on with the next sibling,
            // so one run lists all broken paths.
            ASSERT_TRUE(t) << file << ": " << path;
            // Transform needs no lookup: the node just found is one.
            if (j.contains("component") && j["component"] != "Transform")
                EXPECT_TRUE(t->gameObject()->GetComponentByTypeName(j["component"].get<std::string>()))
                    << file << ": " << path << " has no " << j["component"];
            return;
        }
        if (j.is_structured())
            for (const auto& v : j) walk(v);
    };
    walk(doc["root"]);
    // Guards against a walk that finds hardly anything and so passes without checking.
    EXPECT_GT(refs, 50u) << file;
}

// Holds the panel as built from its template, one frame after it was made active. The panel is
// driven by messages or by its click handlers, and the tests read its public widgets.
class ChangeJobPanel : public JobFixture {
protected:
    void SetUp() override {
        JobFixture::SetUp();
        root = Make("src/features/role/ui/Pad_ChangeJob.json");
        ASSERT_TRUE(root);
        // A raw pointer is enough, since roots_ keeps the object until TearDown.
        pad = root->GetComponent<Pad_ChangeJob>().get();
        ASSERT_NE(pad, nullptr);
        rt.Frames(1);
    }
    // Sends an event without parameters. The message is released as soon as SendMsg returns, and
    // the tests read the panel without running a frame, so both count on the handler having run
    // inside the call.
    void Send(PadChangeJobEvents id) {
        SingleMsg* m = SingleMsg::Allocate(uint16_t(id));
        CorvEventFrame::UIBase::SendMsg(*m);
        SingleMsg::Release(m);
    }
    // Switches the display mode; the number travels as the message's one parameter.
    void Mode(int mode) {
        auto* m = MsgOneParam<int>::Allocate(uint16_t(PadChangeJobEvents::OpenPanelByType), mode);
        CorvEventFrame::UIBase::SendMsg(*m);
        MsgOneParam<int>::Release(m);
    }
    // A click on a button of the panel, as the UI camera delivers it.
    void Click(const std::string& path) {
        engine::Ref<engine::Transform> t = root->transform()->Find(path);
        ASSERT_TRUE(t) << path;
        UIButton* b = t->gameObject()->GetComponent<UIButton>().get();
        ASSERT_NE(b, nullptr) << path;
        // The click handlers take no argument, so the pressed button is passed through
        // UIButton::current, which must be set before the call and cleared after it.
        UIButton::current = b;
        // The path chooses the handler: "TransferPanel/Left/job_left" contains "job_" and goes to
        // OnToggleJob, while "TransferPanel/btn_trans" goes to OnClickGoTo.
        if (path.find("job_") != std::string::npos) pad->OnToggleJob();
        else pad->OnClickGoTo();
        UIButton::current = nullptr;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    // The label's parent is the object that gets switched on and off, so its own active flag is
    // read, not the label's.
    static bool ButtonShown(const engine::Ref<UILabel>& l) { return l && l->transform()->parent()->gameObject()->activeSelf(); }
    // One line per list entry in display order: name, background sprite and line sprite, joined by
    // spaces. One comparison thus checks order, text and branch colour together.
    std::vector<std::string> Entries(const engine::Ref<UIGrid>& grid) {
        std::vector<std::string> out;
        for (Transform* c : grid->transform()->children()) {
            auto e = c->gameObject()->GetComponent<template_changejob_info>();
            out.push_back(e->name->text() + " " + e->bg->spriteName() + " " + e->line->spriteName());
        }
        return out;
    }
    using Transform = engine::Transform;

    engine::Ref<engine::GameObject> root;
    Pad_ChangeJob* pad = nullptr;
};

// Checks both templates against their instances, then a few array sizes and texts that the walk
// over single references does not cover.
TEST_F(ChangeJobPanel, TheTemplatesBindEveryPath) {
    ExpectEveryBoundPath(Source("src/features/role/ui/Pad_ChangeJob.json"), root);
    engine::Ref<engine::GameObject> look = Make("src/features/role/ui/Pad_LookInfo.json");
    ASSERT_TRUE(look);
    ExpectEveryBoundPath(Source("src/features/role/ui/Pad_LookInfo.json"), look);
    auto* view = look->GetComponent<Pad_LookPlayerInfo>().get();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->InfoPage);
    EXPECT_EQ(view->Toggles[0]->gameObject()->name(), "Info");
    EXPECT_EQ(view->Toggles[0]->group, 7);
    EXPECT_GE(view->InfoPage->_equipBagitems.size(), 10u);
    EXPECT_EQ(view->InfoPage->CenterAttribute.size(), 8u);
    EXPECT_EQ(view->InfoPage->DetailedAttributesParent->childCount(), 29);
    EXPECT_EQ(pad->changeOverAwd.size(), 4u);
    // The array counts from 0 and the text keys from 1, so slot 3 shows the key ending in 4.
    EXPECT_EQ(pad->changeOverLab[3]->text(), "ChangeJob.changeOverAwd4:{0}");
}

// The table has six rows: three of branch 11, two of branch 12 and one of career 5. The lists hold
// three and two entries, so the career 5 row has landed in neither.
TEST_F(ChangeJobPanel, BranchElevenIsLeftOrangeTwelveRightBlueAndCareerFiveNowhere) {
    EXPECT_EQ(pad->job_leftIcon->spriteName(), "icon_11_1");
    EXPECT_EQ(pad->btn_job_left_text->text(), "剑豪");
    EXPECT_EQ(pad->btn_job_left_text_check->text(), "剑豪");
    // Only the first part of DESC, up to the bar, goes into this label.
    EXPECT_EQ(pad->btn_job_left_info_1->text(), "d1_11");
    EXPECT_EQ(pad->job_rightIcon->spriteName(), "icon_12_1");
    EXPECT_EQ(pad->btn_job_right_info_1->text(), "d1_12");
    ASSERT_TRUE(pad->left_data && pad->right_data);
    EXPECT_EQ(pad->left_data->TRANSFER_CARR, 11);
    EXPECT_EQ(pad->right_data->TRANSFER_CARR, 12);
    EXPECT_EQ(pad->baseJob->text(), "common.carrer1:{0}");
    const std::vector<std::string> left = {"padTransfer.zzCarrer_11_1:{0} 橙色底 橙色条", "padTransfer.zzCarrer_11_2:{0} 橙色底 橙色条",
                                           "padTransfer.zzCarrer_11_3:{0} 橙色底 橙色条"};
    const std::vector<std::string> right = {"padTransfer.zzCarrer_12_1:{0} 蓝色底 蓝色条", "padTransfer.zzCarrer_12_2:{0} 蓝色底 蓝色条"};
    EXPECT_EQ(Entries(pad->left_listParent), left);
    EXPECT_EQ(Entries(pad->right_listParent), right);
    // Shown again: the lists are not rebuilt, the permission is asked again.
    Clear();
    root->SetActive(false);
    root->SetActive(true);
    rt.Frames(1);
    EXPECT_EQ(Entries(pad->left_listParent).size(), 3u);
    EXPECT_EQ(calls, std::vector<std::string>{"send C_CHECK_TRANSFER_FLAG"});
}

// Walks one panel through choice, preview and an unknown mode in turn, so each step also shows
// that the mode before it leaves nothing behind that matters.
TEST_F(ChangeJobPanel, ModesAndThePickOfABranch) {
    Mode(Pad_ChangeJob::kModeChoice);
    EXPECT_EQ(pad->CurrentToggleIndex, 2);
    EXPECT_TRUE(pad->title->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(pad->leftinfoParent));
    EXPECT_FALSE(Shown(pad->rightinfoParent));
    // Each branch has two buttons, a plain one and a checked one, and shows one of them at a time.
    // With nothing picked both plain ones are visible.
    EXPECT_TRUE(ButtonShown(pad->btn_job_left_text) && ButtonShown(pad->btn_job_right_text));
    EXPECT_FALSE(ButtonShown(pad->btn_job_left_text_check) || ButtonShown(pad->btn_job_right_text_check));

    Click("TransferPanel/Left/job_left");
    EXPECT_TRUE(Shown(pad->leftinfoParent));
    EXPECT_FALSE(Shown(pad->rightinfoParent));
    EXPECT_TRUE(ButtonShown(pad->btn_job_left_text_check));
    EXPECT_FALSE(ButtonShown(pad->btn_job_left_text));
    EXPECT_TRUE(ButtonShown(pad->btn_job_right_text));
    // Picking the other side must also undo the first pick: the left description hides and the
    // left plain button comes back.
    Click("TransferPanel/Right/job_right");
    EXPECT_TRUE(Shown(pad->rightinfoParent));
    EXPECT_FALSE(Shown(pad->leftinfoParent));
    EXPECT_TRUE(ButtonShown(pad->btn_job_right_text_check));
    EXPECT_TRUE(ButtonShown(pad->btn_job_left_text));

    // Preview: both selected, both described, no title; the job buttons do nothing; the main
    // button with the permission sends the left branch.
    Mode(Pad_ChangeJob::kModePreview);
    EXPECT_FALSE(pad->title->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(pad->leftinfoParent) && Shown(pad->rightinfoParent));
    EXPECT_TRUE(ButtonShown(pad->btn_job_left_text_check) && ButtonShown(pad->btn_job_right_text_check));
    // In choice mode this click would hide the right description; that it stays visible shows that
    // the job buttons are ignored in preview.
    Click("TransferPanel/Left/job_left");
    EXPECT_TRUE(Shown(pad->rightinfoParent));
    MissionData::Instance().IsCanTransfer = true;
    Clear();
    Click("TransferPanel/btn_trans");
    // The payload is protobuf: 08 is the tag of field 1 as a varint and 0B is 11, the left branch.
    EXPECT_EQ(calls, std::vector<std::string>{"send C_TRANSFER_FIRST 08 0B"});

    // Another mode changes nothing but is kept.
    Mode(5);
    EXPECT_EQ(pad->CurrentToggleIndex, 5);
    EXPECT_TRUE(Shown(pad->leftinfoParent));
}

// Refreshes one panel under four states. Level 29 is below the required 30 and gets the level
// text; level 30 is enough and gets the mission text. Without a row for 1750 even level 1 gets the
// mission text, so no level is demanded. With the permission the line is empty at level 1 too, so
// the permission is looked at before the level.
TEST_F(ChangeJobPanel, TheConditionLineFollowsThePermissionAndTheLevelOf1750) {
    struct Case {
        bool allowed;
        int constant;  // 0: no row
        uint32_t level;
        const char* condition;
        const char* caption;
    } cases[] = {
        {false, 30, 29, "transfer.openLevel:{0}", "transfer.transferExperience:{0}"},
        {false, 30, 30, "transfer.finishMission:{0}", "transfer.transferExperience:{0}"},
        {false, 0, 1, "transfer.finishMission:{0}", "transfer.transferExperience:{0}"},
        {true, 30, 1, "", "transfer.transferButton:{0}"},
    };
    for (const Case& c : cases) {
        // A constant of 0 becomes an empty list, so the row is absent rather than present with the
        // value 0.
        Constants(c.constant ? std::vector<std::pair<int32_t, int32_t>>{{1750, c.constant}} : std::vector<std::pair<int32_t, int32_t>>{});
        role.level = c.level;
        MissionData::Instance().IsCanTransfer = c.allowed;
        Send(PadChangeJobEvents::handleCheckChangeJob);
        EXPECT_EQ(pad->condtion_text->text(), c.condition) << c.level << " " << c.constant;
        EXPECT_EQ(pad->btn_trans_text->text(), c.caption) << c.level << " " << c.constant;
    }
}

TEST_F(ChangeJobPanel, WithThePermissionAndNoPickTheMainButtonOnlyTips) {
    Mode(Pad_ChangeJob::kModeChoice);
    MissionData::Instance().IsCanTransfer = true;
    // Empties the record so that the comparison below sees only what the click causes.
    Clear();
    Click("TransferPanel/btn_trans");
    EXPECT_EQ(calls, std::vector<std::string>{"pop transfer.pleaseSelectCareer:{0}"});
    Click("TransferPanel/Right/job_right");
    Clear();
    Click("TransferPanel/btn_trans");
    // 0C is 12, the right branch just picked.
    EXPECT_EQ(calls, std::vector<std::string>{"send C_TRANSFER_FIRST 08 0C"});
}

TEST_F(ChangeJobPanel, TheOverViewHoldsItsCloseForFourSecondsAndLightsASlotEachSecond) {
    // Step 1 of branch 12 is the row with id 21, whose icon is icon_12_1; the icon and the tip
    // below both follow from these two fields.
    role.ZzLevel = 1;
    role.ZzCAREER = 12;
    Send(PadChangeJobEvents::handleChangeJobOver);
    EXPECT_FALSE(Shown(pad->TransferPanel));
    EXPECT_TRUE(Shown(pad->TransferOverPanel));
    EXPECT_EQ(pad->ChooseCareerIcon->spriteName(), "icon_12_1");
    EXPECT_EQ(pad->ChooseCareerTips->text(), "transfer.transferOverTips:padTransfer.zzCarrer_12_1:{0}");
    // A slot counts as lit when its lock object is hidden.
    auto lit = [&] {
        int n = 0;
        for (const auto& lock : pad->changeOverlock) n += !lock->activeSelf();
        return n;
    };
    EXPECT_EQ(lit(), 0);
    // A slot not yet reached is tinted black; the red channel goes from 0 to 1 when it lights up.
    EXPECT_EQ(pad->changeOverAwd[0]->color().r, 0.0f);
    for (int second = 1; second <= 4; ++second) {
        // Fifty frames of 0.02 s add up to one second, but float sums can end just short of it.
        // The extra 0.001 s carries the clock past the mark.
        rt.Frames(50, 0.02f);
        rt.Frames(1, 0.001f);
        EXPECT_EQ(lit(), second) << second << " s";
        // Closing is tried after 1, 2 and 3 seconds only, since the gate opens around the fourth.
        if (second < 4) {
            pad->OnClickClose();
            EXPECT_TRUE(root->activeSelf()) << "close ignored at " << second << " s";
        }
    }
    EXPECT_EQ(pad->changeOverAwd[3]->color().r, 1.0f);
    // Another 0.1 s takes the clock to about 4.1 s, clearly past the gate, where the hint is
    // visible and closing works.
    rt.Frames(5, 0.02f);
    EXPECT_TRUE(pad->closeTips->gameObject()->activeSelf());
    pad->OnClickClose();
    EXPECT_FALSE(pad->IsShow());
}

// The hint is hidden while the gate is closed. If hiding the panel halfway did not restore it, the
// next opening would start without it. The check reads the object's own flag, which can be true
// under an inactive root.
TEST_F(ChangeJobPanel, HidingDuringTheGateShowsTheCloseHintAgain) {
    Send(PadChangeJobEvents::handleChangeJobOver);
    EXPECT_FALSE(pad->closeTips->gameObject()->activeSelf());
    root->SetActive(false);
    EXPECT_TRUE(pad->closeTips->gameObject()->activeSelf());
}

// ---- the transfer messages ----

class TransferMessages : public JobFixture {
protected:
    // Takes a message the way the network does: it is serialized, parsed by a fresh handler and
    // then applied. buildMessage must come before action, which works on the parsed content.
    template <class H, class M>
    void Run(const M& msg) {
        H h;
        const std::string bytes = msg.SerializeAsString();
        h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
        h.action();
    }
};

TEST_F(TransferMessages, TheFlagSetsThePermissionAndTellsTheTransferPanelThenTheJobPanel) {
    Recorder panels;
    static constexpr uint16_t kPanels[] = {RoleUiEvents::CheckTransfer, RoleUiEvents::handleCheckChangeJob};
    CorvEventFrame::UIBase::RegistSelf(&panels, kPanels);
    // Only flag 1 grants the permission. The value 2 in the middle shows that it is also taken
    // away, and the last 1 that it can return. Both panels are told every time, whatever the flag.
    for (int flag : {1, 2, 1}) {
        panels.ids.clear();
        Com::Message::S_CHECK_TRANSFER_FLAG m;
        m.set_flag(flag);
        Run<NetSocket::Handler::SCheckTransferFlagHandler>(m);
        EXPECT_EQ(MissionData::Instance().IsCanTransfer, flag == 1) << flag;
        // The order matters here: 40284 is CheckTransfer and 39920 is handleCheckChangeJob.
        EXPECT_EQ(panels.ids, (std::vector<uint16_t>{40284, 39920})) << flag;
    }
    // The recorder is a local object, so it must be unregistered before the test returns, or the
    // event frame would keep a pointer to a dead one.
    CorvEventFrame::UIBase::UnRegistSelf(&panels, kPanels);
}

TEST_F(TransferMessages, TheCareerChoiceRefreshesAndSubmitsTaskFortyAndTheStepIsMerged) {
    Com::Message::S_SELECT_CAREER career;
    career.set_career(3);
    Run<NetSocket::Handler::SSelectCareerHandler>(career);
    EXPECT_EQ(role.CAREER, 3);
    EXPECT_EQ(ui.ids, std::vector<uint16_t>{RoleUiEvents::SetCharacterInfo.id});
    // 28 is hexadecimal for 40, the task's number, in field 1.
    EXPECT_EQ(calls, std::vector<std::string>{"send C_SUBMIT_TASK 08 28"});

    Pad_RoleInfoData& data = Pad_RoleInfoData::Instance();
    // Two open steps of the role data; the answer's step takes its level and experience.
    data.myStepData = std::map<int32_t, StepLvData>{{1, {1, 1, 0, false}}, {2, {2, 1, 5, false}}};
    Com::Message::S_EQUIPMENT_UPLEVEL up;
    up.set_advancelevel(2);
    up.set_uplevel(3);
    up.set_exp(120);
    Run<NetSocket::Handler::SEquipmentUpLevelHandler>(up);
    // Still two steps: the answer for step 2 changes the existing entry, from level 1 and
    // experience 5 to level 3 and 120, and adds none.
    ASSERT_EQ(data.myStepData->size(), 2u);
    EXPECT_EQ(data.myStepData->at(2).step, 2);
    EXPECT_EQ(data.myStepData->at(2).level, 3);
    EXPECT_EQ(data.myStepData->at(2).exp, 120);
    EXPECT_FALSE(data.myStepData->at(2).isClockStep);
}

}  // namespace
