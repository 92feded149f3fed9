// The marriage dialog on the tips layer's real template: texts, button modes, actions and the
// joystick rule.
#include "MarryNetFixture.h"

#include "engine/object/Transform.h"

using marrytest::MarryNetFixture;

namespace {

// Shows the marriage dialog through tips->ShowMarryDialogTip, then reads its controls or taps its
// buttons to see which action runs. The call takes the content, the second line, the confirm and
// cancel captions, the confirm and cancel actions, the one-button flag and a number that is 1
// where left-aligned text is expected. The same dialog object is shown again by a later call,
// which replaces texts, mode and actions together. The fixture's joystick list tells whether
// closing the dialog asked for the joystick.
class MarryDialog : public MarryNetFixture {};

TEST_F(MarryDialog, TheTemplateBindsEveryControlUnderTheTipNode) {
    ToolMarryTip& t = Dialog();
    // Each control is reduced to a bool next to its node name, so a template that lost one reports
    // that name instead of a bare false.
    const std::pair<const char*, bool> bound[] = {
        {"Title", bool(t.Title)},         {"ContentLab", bool(t.ContentLab)}, {"TipLab", bool(t.TipLab)},
        {"SureBtn", bool(t.SureBtn)},     {"CancelBtn", bool(t.CancelBtn)},   {"CancelBtn2", bool(t.CancelBtn2)},
    };
    for (const auto& [name, ok] : bound) {
        EXPECT_TRUE(ok) << name;
        EXPECT_TRUE(Node(std::string("ToolMarryTip/") + name)) << name;
    }
    EXPECT_TRUE(Node("ToolMarryTip/SureBtn/Label"));
    EXPECT_TRUE(Node("ToolMarryTip/CancelBtn/Label"));
    EXPECT_EQ(t.gameObject()->transform()->parent(), go->transform()) << "a direct child of the tip manager";
}

TEST_F(MarryDialog, EmptyTextsTakeTheCommonCaptionsAndLeaveLabelsBare) {
    // The fixture's language lookup answers with the key itself, so "common.confirm" proves which
    // entry was asked for. Empty content stays "" and must not become a lone colour tag.
    tips->ShowMarryDialogTip("", "", "", "", nullptr, nullptr, false, 2);
    ToolMarryTip& t = Dialog();
    EXPECT_TRUE(t.gameObject()->activeSelf());
    EXPECT_EQ(Caption(t.SureBtn), "common.confirm");
    EXPECT_EQ(Caption(t.CancelBtn), "common.cancel");
    EXPECT_EQ(Text(t.ContentLab), "");
    EXPECT_EQ(Text(t.TipLab), "");
    EXPECT_EQ(Text(t.Title), "character.Titleremind");

    tips->ShowMarryDialogTip("同坐吗", "第二行", "好", "不", nullptr, nullptr, false, 1);
    // The colour tag is put in front only when there is text: "同坐吗" becomes "[CC6686]同坐吗", and the
    // second line gets its own colour.
    EXPECT_EQ(Text(t.ContentLab), "[CC6686]同坐吗");
    EXPECT_EQ(Text(t.TipLab), "[A16868]第二行");
    EXPECT_EQ(Caption(t.SureBtn), "好");
    EXPECT_EQ(Caption(t.CancelBtn), "不");
    EXPECT_EQ(t.ContentLab->alignment(), UILabel::Alignment::Left);
    EXPECT_TRUE(t.CancelBtn->activeSelf());
    EXPECT_EQ(t.SureBtn->transform()->localPosition(), engine::Vector3(101.5f, -228.2f, 0));
}

TEST_F(MarryDialog, OneButtonModeStillClosesThroughTheSecondCancel) {
    int cancelled = 0, confirmed = 0;
    tips->ShowMarryDialogTip("x", "", "", "", [&] { ++confirmed; }, [&] { ++cancelled; }, true, 2);
    ToolMarryTip& t = Dialog();
    EXPECT_FALSE(t.CancelBtn->activeSelf());
    EXPECT_TRUE(t.CancelBtn2->activeSelf());
    // With a single button the confirm moves to x 11, while the two-button mode above puts it at
    // 101.5; the height stays the same.
    EXPECT_EQ(t.SureBtn->transform()->localPosition(), engine::Vector3(11, -228.2f, 0));
    Tap(t.CancelBtn2);
    EXPECT_FALSE(t.gameObject()->activeSelf());
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(confirmed, 0);
    // Without a cancel action the second cancel only closes.
    tips->ShowMarryDialogTip("x", "", "", "", [&] { ++confirmed; }, nullptr, true, 2);
    Tap(t.CancelBtn2);
    EXPECT_FALSE(t.gameObject()->activeSelf());
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(confirmed, 0);
}

TEST_F(MarryDialog, ASecondDialogReplacesBothActionsOfTheFirst) {
    std::vector<std::string> ran;
    tips->ShowMarryDialogTip("first", "", "", "", [&] { ran.push_back("sure1"); }, [&] { ran.push_back("cancel1"); },
                             false, 2);
    tips->ShowMarryDialogTip("second", "", "", "", [&] { ran.push_back("sure2"); }, [&] { ran.push_back("cancel2"); },
                             false, 2);
    // The first dialog was never answered, yet its actions must be gone: one tap gives just
    // "sure2", not "sure1" as well.
    Tap(Dialog().SureBtn);
    EXPECT_EQ(ran, (std::vector<std::string>{"sure2"}));
    tips->ShowMarryDialogTip("third", "", "", "", [&] { ran.push_back("sure3"); }, [&] { ran.push_back("cancel3"); },
                             false, 2);
    Tap(Dialog().CancelBtn);
    EXPECT_EQ(ran, (std::vector<std::string>{"sure2", "cancel3"}));
}

TEST_F(MarryDialog, AConfirmShowsTheJoystickOnlyWhenNoPanelIsOpen) {
    // The confirm may itself show the next dialog: that one keeps its own actions.
    int second = 0;
    // Dialog b is shown from inside a's confirm action, so hiding a and dropping its actions has
    // to be finished before that action runs; done afterwards, it would take b down too.
    tips->ShowMarryDialogTip("a", "", "", "", [&] {
        tips->ShowMarryDialogTip("b", "", "", "", [&] { ++second; }, nullptr, true, 2);
    }, nullptr, false, 2);
    Tap(Dialog().SureBtn);
    EXPECT_TRUE(Dialog().gameObject()->activeSelf()) << "the next dialog stays up";
    EXPECT_EQ(joystick, (std::vector<bool>{true}));
    Tap(Dialog().SureBtn);
    EXPECT_EQ(second, 1);

    joystick.clear();
    auto panel = engine::GameObject::Create("SomePad");
    PadBase::ActivePads().push_back(panel->AddComponent<PadBase>());
    tips->ShowMarryDialogTip("c", "", "", "", nullptr, nullptr, false, 2);
    Tap(Dialog().SureBtn);
    tips->ShowMarryDialogTip("d", "", "", "", nullptr, nullptr, false, 2);
    Tap(Dialog().CancelBtn);
    EXPECT_TRUE(joystick.empty());
    // The pad list is static, so an entry left behind would make later cases count a panel as
    // open. It is emptied before the panel is destroyed, so it holds no destroyed pad.
    PadBase::ActivePads().clear();
    engine::DestroyImmediate(engine::Ref<engine::Object>(panel));
}

}  // namespace
