// The pet widgets on their templates: the slot box's looks and its take-off request, the popup
// list's background and rows (a list grown again shows the rows a smaller count hid), the tip
// manager's pet nodes, the obtained-model display's 4 s close on the virtual clock and its stage,
// the instance pet-help tip with the help queues it reads, the skill-upgrade reply reaching the
// pets or the mount by its type, and the pets' growth-guide entry.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../world_scene/TableRows.h"
#include "common/GameTexts.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_other_skill.h"
#include "config/tables/T_base_pet_help.h"
#include "config/tables/T_base_pet_order.h"
#include "config/tables/T_base_pet_zz.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/stronger/BeStrongRed.h"
#include "items/BagItem.h"
#include "protocol/BattleType.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/template/Template.h"
#include "features/instance/CopyMapData.h"
#include "features/mainui/ToolTimeTips.h"
#include "features/mount/MountHandlers.h"
#include "features/mount/MountLinks.h"
#include "features/mount/Pad_MountData.h"
#include "features/pet/BoxItem.h"
#include "features/pet/PetData.h"
#include "features/pet/PetNeighbourLinks.h"
#include "features/pet/PetSkillBox.h"
#include "features/pet/PopupListControl.h"
#include "features/pet/ToolInstancePetTip.h"
#include "features/pet/ToolTipGetPet.h"
#include "features/role/RoleInfo.h"
#include "features/stronger/StrongPet.h"
#include "items/GuiBagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/mount.pb.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/widgets/UiSceneManagerBase.h"
#include "uikit/TweenPosition.h"
#include "uikit/TweenRotation.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIPlayTween.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"
#include "world/skills/skillsInfo.h"

namespace {

using engine::GameObject;
using engine::Ref;

std::filesystem::path SourceDir() {
    // Without the variable, template paths are resolved against the working directory, so the test
    // binary has to be started from the source root in that case.
    const char* s = std::getenv("CORV_SOURCE_DIR");
    return s ? s : ".";
}

// A template that won't load marks the test as failed but doesn't stop it, because gtest's ASSERT
// macros can't be used in a function that returns a value. The caller then gets an empty Ref and
// has to check it before use.
Ref<GameObject> Load(const std::string& relative) {
    auto t = engine::Template::Load(SourceDir() / relative);
    EXPECT_TRUE(t) << relative;
    if (!t) return {};
    Ref<GameObject> go = t->Instantiate();
    go->SetActive(true);
    return go;
}

// The node a component sits on, as a path below root ("" for the root itself).
template <class C>
std::string PathOf(const Ref<C>& c, const Ref<GameObject>& root) {
    // An unbound part gets a text that no node path matches, so it fails the comparison with a
    // readable message and can't be taken for the root.
    if (!c) return "<unset>";
    std::string path;
    // Walks from the component's node up to the root and puts each name in front, so a label on
    // Lab below LabObj gives "LabObj/Lab". A node outside the root's tree doesn't crash the walk:
    // it ends at the missing parent and gives the path from that tree's top.
    for (Ref<engine::Transform> t = c->transform(); t && t != root->transform(); t = t->parent())
        path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

// Base fixture that owns the runtime and the objects a test makes. The list is declared after the
// runtime, so even the remaining references are released before the runtime ends.
class WidgetTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Objects are destroyed at once, while the runtime is still up, so that nothing of one
        // test's tree is left for the next. Failed loads are in the list as empty references and
        // are skipped.
        for (Ref<GameObject>& go : made)
            if (go) engine::DestroyImmediate(Ref<engine::Object>(go));
    }
    // The object is recorded for TearDown before the test sees it, so a test that stops early at
    // an ASSERT still gets its objects destroyed.
    Ref<GameObject> Make(const std::string& relative) { return made.emplace_back(Load(relative)); }

    engine::testing::RuntimeFixture rt;
    std::vector<Ref<GameObject>> made;
};

// Captures the requests the client sends.
class SentRequests {
public:
    // Takes over the client's send hook for the lifetime of this object. The hook captures this,
    // so the object must stay where it was built and the destructor must put the former hook back,
    // or a later send would write into a dead object.
    SentRequests() {
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        saved_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            // The pointer form of dynamic_cast gives null for other message types, so those are
            // counted without being kept. Mount-skill requests are copied, as the reference isn't
            // known to live beyond the call.
            if (auto* put = dynamic_cast<const Com::Message::C_MOUNT_SKILL_INFO*>(&m)) mountSkills.push_back(*put);
            ++count;
        };
    }
    ~SentRequests() { NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = saved_; }
    std::vector<Com::Message::C_MOUNT_SKILL_INFO> mountSkills;
    int count = 0;

private:
    std::function<void(const google::protobuf::Message&)> saved_;
};

TEST_F(WidgetTest, TemplatesBindEveryPartTheWidgetsRead) {
    Ref<GameObject> boxGo = Make("src/features/pet/ui/BoxItem.json");
    auto box = boxGo->GetComponent<BoxItem>();
    ASSERT_TRUE(box);
    const std::pair<std::string, std::string> boxParts[] = {
        {PathOf(box->Bg, boxGo), "Bg"},
        {PathOf(box->Icon, boxGo), "Icon"},
        {PathOf(box->SelectSp, boxGo), "SelectSp"},
        {PathOf(box->CirBg, boxGo), "CirBg"},
        {PathOf(box->MiddleLab, boxGo), "MiddleLab"},
        {PathOf(box->BottomLab, boxGo), "BottomLab"},
        {PathOf(box->StarList, boxGo), "StarList"},
        {PathOf(box->SelectPos, boxGo), "SelectPos"},
        {PathOf(box->DropDownBtn, boxGo), "DropDownBtn"},
    };
    for (const auto& [got, want] : boxParts) EXPECT_EQ(got, want);
    // The size is asserted first, since the loop below runs over whatever is there and would pass
    // on an empty list.
    ASSERT_EQ(box->StarSprites.size(), 5u);
    for (size_t i = 0; i < box->StarSprites.size(); ++i)
        EXPECT_EQ(PathOf(box->StarSprites[i], boxGo), "StarList/" + std::to_string(i));
    // The template has no red dot: the box makes it.
    EXPECT_FALSE(box->Red);

    Ref<GameObject> popGo = Make("src/features/pet/ui/PopupListControl.json");
    auto pop = popGo->GetComponent<PopupListControl>();
    ASSERT_TRUE(pop);
    const std::pair<std::string, std::string> popParts[] = {
        {PathOf(pop->Panel, popGo), "Panel"},
        {PathOf(pop->TitleLab, popGo), "Title/TitleLab"},
        {PathOf(pop->CloseBtn, popGo), "Panel/CloseBtn"},
        {PathOf(pop->Bg, popGo), "Panel/Bg"},
        {PathOf(pop->Grid, popGo), "Panel/Grid"},
        {PathOf(pop->Child, popGo), "Panel/Child"},
        {PathOf(pop->PlayTween, popGo), "Title"},
    };
    for (const auto& [got, want] : popParts) EXPECT_EQ(got, want);
    // Child is the hidden model row and the grid starts empty, so in the later tests the grid's
    // child count equals the number of rows the control has made.
    EXPECT_FALSE(pop->Child->activeSelf());
    EXPECT_EQ(pop->Grid->transform()->childCount(), 0);
}

TEST_F(WidgetTest, TipManagerPetNodesBindTheirPartsAndSlots) {
    Ref<GameObject> tipsGo = Make("src/ui/tips/ui/ToolTipsManager.json");
    auto tips = tipsGo->GetComponent<UIToolTipManager>();
    ASSERT_TRUE(tips);
    // The manager's field has a more general type; the cast gives an empty Ref when the node
    // carries another component, and the ASSERT stops before it is used.
    auto getPet = tips->TooltipGetPet.as<ToolTipGetPet>();
    ASSERT_TRUE(getPet);
    EXPECT_EQ(PathOf(getPet->closeBtn, tipsGo), "TooltipGetPet/closeBtn");
    ASSERT_TRUE(getPet->toolTimeGo);
    EXPECT_EQ(PathOf(getPet->toolTimeGo->transform(), tipsGo), "TooltipGetPet/TimeTips");
    auto strip = getPet->toolTimeGo->GetComponent<ToolTimeTips>();
    ASSERT_TRUE(strip);
    EXPECT_EQ(PathOf(strip->timeLabel, tipsGo), "TooltipGetPet/TimeTips/timeLabel");
    // The countdown strip is hidden in the template, so a strip seen active later was turned on by
    // a showing.
    EXPECT_FALSE(getPet->toolTimeGo->activeSelf());

    auto petTip = tips->InstancePetTip.as<ToolInstancePetTip>();
    ASSERT_TRUE(petTip);
    EXPECT_EQ(PathOf(petTip->Grid, tipsGo), "InstancePetTip/Grid");
    EXPECT_EQ(PathOf(petTip->Tween, tipsGo), "InstancePetTip");
    ASSERT_EQ(petTip->PetObjs.size(), ToolInstancePetTip::kSlots);
    // Init comes before the per-slot checks because the item, tween, label and tip arrays are
    // compared after it, while PetObjs is already bound by the template.
    petTip->Init();
    for (size_t j = 0; j < ToolInstancePetTip::kSlots; ++j) {
        const std::string slot = "InstancePetTip/Grid/" + std::to_string(j);
        SCOPED_TRACE(slot);
        EXPECT_EQ(PathOf(petTip->PetObjs[j]->transform(), tipsGo), slot);
        EXPECT_EQ(PathOf(petTip->_petItems[j], tipsGo), slot + "/Item");
        // The item and its swing tween sit on the same node, so disabling or moving Item in the
        // template affects both.
        EXPECT_EQ(PathOf(petTip->_petTween[j], tipsGo), slot + "/Item");
        EXPECT_EQ(PathOf(petTip->_petLabObj[j]->transform(), tipsGo), slot + "/LabObj");
        EXPECT_EQ(PathOf(petTip->_petLabs[j], tipsGo), slot + "/LabObj/Lab");
        EXPECT_EQ(PathOf(petTip->_petTipObj[j]->transform(), tipsGo), slot + "/TipObj");
        EXPECT_EQ(PathOf(petTip->_petTip[j], tipsGo), slot + "/TipObj/Tip");
    }
    EXPECT_FALSE(petTip->_first);
}

TEST_F(WidgetTest, SlotBoxShapesIconsAndRedDot) {
    Ref<GameObject> boxGo = Make("src/features/pet/ui/BoxItem.json");
    auto box = boxGo->GetComponent<BoxItem>();
    struct Case {
        BoxItem::ShapeEnum shape;
        const char* frame;
        const char* select;
        const char* mask;
    };
    // One box goes through the three shapes in turn, so Init has to replace the frame, selection
    // and mask names left by the shape before it.
    const Case cases[] = {
        {BoxItem::ShapeEnum::CIRCLE, "技能框（未开启）", "技能选中", "蒙版"},
        {BoxItem::ShapeEnum::SQUARE, "特殊物品框", "选中", ""},
        {BoxItem::ShapeEnum::OTHER, "头像框", "选中", "蒙版"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        box->Init(c.shape);
        EXPECT_EQ(box->Bg->spriteName(), c.frame);
        EXPECT_EQ(box->SelectSp->spriteName(), c.select);
        EXPECT_EQ(box->CirBg->spriteName(), c.mask);
        // Init sets the sprite names but leaves selection, mask and stars hidden; whoever needs
        // them has to turn them on after Init.
        EXPECT_FALSE(box->SelectSp->gameObject()->activeSelf());
        EXPECT_FALSE(box->CirBg->gameObject()->activeSelf());
        EXPECT_FALSE(box->StarList->gameObject()->activeSelf());
    }
    box->SetIcon("", "", true, 0);
    EXPECT_EQ(box->Icon->spriteName(), "-9999999");
    box->SetIcon("pet_011", "AllIcon_Atlas", false, 48);
    EXPECT_EQ(box->Icon->width(), 48);
    // A null pet forgets the pet and keeps the icon.
    box->SetValue(nullptr);
    EXPECT_FALSE(box->PlayerPet);
    EXPECT_EQ(box->Icon->spriteName(), "pet_011");

    box->SetStar(3);
    EXPECT_TRUE(box->StarList->gameObject()->activeSelf());
    // Stars are lit from the left: with SetStar(3) the indices 0, 1 and 2 are active, 3 and 4 are
    // not.
    for (size_t i = 0; i < box->StarSprites.size(); ++i)
        EXPECT_EQ(box->StarSprites[i]->gameObject()->activeSelf(), i < 3) << i;

    box->SetRed(true);
    ASSERT_TRUE(box->Red);
    // Keeps the first dot to compare with later: turning the dot off must hide this same sprite,
    // neither destroying it nor making a second one.
    const Ref<UISprite> dot = box->Red;
    EXPECT_EQ(dot->gameObject()->name(), "Red");
    EXPECT_EQ(dot->transform()->parent(), boxGo->transform());
    EXPECT_EQ(dot->spriteName(), "提示红点");
    EXPECT_EQ(dot->depth(), 15);
    // Placed at (31.9, 33.2); made pixel-perfect, it lands on whole pixels.
    EXPECT_FLOAT_EQ(dot->transform()->localPosition().x, 32);
    EXPECT_FLOAT_EQ(dot->transform()->localPosition().y, 33);
    box->SetRed(false);
    EXPECT_EQ(box->Red, dot);
    EXPECT_FALSE(dot->gameObject()->activeSelf());

    int clicks = 0;
    // The sum tells the outcomes apart: 1 is one call with this box, 2 would be two calls, and 100
    // or more a call with some other box.
    box->OnClickAciton = [&](Ref<BoxItem> b) { clicks += b == box ? 1 : 100; };
    UIEventListener::Get(boxGo)->onClick(boxGo);
    EXPECT_EQ(clicks, 1);
    // Init also drops the click action, so an owner that reuses a box has to set its handler after
    // Init, not before.
    box->Init(BoxItem::ShapeEnum::SQUARE);
    EXPECT_FALSE(box->OnClickAciton);
}

TEST_F(WidgetTest, DropDownTakesAMountSkillOffExceptFromSlotOne) {
    Ref<GameObject> boxGo = Make("src/features/pet/ui/BoxItem.json");
    auto box = boxGo->GetComponent<BoxItem>();
    RoleInfo role;
    role.UseMountId = 3001;
    // The global holds a plain pointer to a local object, so it is set back to null at the end of
    // the test, before role goes out of scope.
    PlayerManager::characterInfo = &role;
    InstallMountLinks();
    SentRequests sent;
    // The button being visible and the request being sent are separate results: slot 1 and the
    // locked slot show the button, yet a click on it sends nothing.
    struct Case {
        int32_t index;
        int32_t skillId;
        bool locked;
        bool buttonShown;
        bool sends;
    };
    const Case cases[] = {
        {2, 7102, false, true, true},   // taken off
        {1, 7101, false, true, false},  // the first slot keeps its skill
        {3, 0, false, false, false},    // empty slot
        {4, 7104, true, true, false},   // locked slot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        auto skill = std::make_shared<PetSkillBox>();
        skill->Index = c.index;
        skill->SkillId = c.skillId;
        skill->Islock = c.locked;
        // The request carries the base id, 710, and not the id of the learned level, 7102, so both
        // are given different values here.
        skill->BaseSkillId = 710;
        skill->PetSkillIcon = "skill_710";
        box->SetPetSkill(skill);
        EXPECT_EQ(box->Icon->spriteName(), "skill_710");
        EXPECT_EQ(box->DropDownBtn->gameObject()->activeSelf(), c.buttonShown);
        // The capture is shared by the four cases, so each one is measured against the count
        // before its own click. The total goes from 0 to 1 in the first case and stays there.
        const size_t before = sent.mountSkills.size();
        // The button's click is bound in the template.
        for (EventDelegate& d : box->DropDownBtn->onClick) d.Execute();
        ASSERT_EQ(sent.mountSkills.size(), before + (c.sends ? 1 : 0));
        if (!c.sends) continue;
        const auto& m = sent.mountSkills.back();
        // Type 2 is what the take-off request carries, together with the slot index and the mount
        // in use from the role, 3001.
        EXPECT_EQ(m.type(), 2);
        EXPECT_EQ(m.skillbaseid(), 710);
        EXPECT_EQ(m.idx(), c.index);
        EXPECT_EQ(m.mountid(), 3001);
    }
    // The locked slot before this left the button visible, so its being hidden now is the work of
    // the null skill.
    box->SetPetSkill(nullptr);
    EXPECT_FALSE(box->DropDownBtn->gameObject()->activeSelf());
    // Both are static and outlive the test; left set, the first would point at a dead role and the
    // second would still send for later tests.
    PlayerManager::characterInfo = nullptr;
    BoxItem::SendPutMountSkillMsg = nullptr;
}

TEST_F(WidgetTest, PopupListSizesItsBackgroundAndShowsHiddenRowsWhenGrownAgain) {
    Ref<GameObject> popGo = Make("src/features/pet/ui/PopupListControl.json");
    auto pop = popGo->GetComponent<PopupListControl>();
    std::vector<std::string> clicked;
    std::vector<std::pair<std::string, bool>> hovered;
    auto click = [&](Ref<GameObject> row) { clicked.push_back(row->name()); };
    auto hover = [&](Ref<GameObject> row, bool on) { hovered.emplace_back(row->name(), on); };
    // Lists the active state of the rows in Childs, hidden ones included, because the control
    // keeps rows it doesn't need at the moment.
    auto shown = [&] {
        std::vector<bool> out;
        for (const Ref<GameObject>& row : pop->Childs) out.push_back(row->activeSelf());
        return out;
    };

    pop->SetPopupListControl(4, hover, click);
    // The width stays apart from the row count. The heights checked, 180 for 4 rows and 100 for 2,
    // fit 40 per row plus 20.
    EXPECT_EQ(pop->Bg->width(), 223);
    EXPECT_EQ(pop->Bg->height(), 180);
    ASSERT_EQ(pop->Childs.size(), 4u);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true}));

    // Fewer rows hide the rest; the background follows the count.
    pop->SetPopupListControl(2, hover, click);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(pop->Bg->height(), 100);
    // Grown again: the rows the smaller count hid are back, none made twice.
    pop->SetPopupListControl(3, hover, click);
    // Childs keeps its 4 entries: the third row is shown again and the fourth stays hidden. Code
    // that loops over Childs can't take its size as the number of visible rows.
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false}));
    pop->SetPopupListControl(6, hover, click);
    EXPECT_EQ(shown(), (std::vector<bool>(6, true)));
    // The 4 rows at hand are reused and 2 are added. Rows made afresh on each call would leave
    // more than 6 children in the grid.
    EXPECT_EQ(pop->Grid->transform()->childCount(), 6);

    pop->SetChildTitle(1, {"北境", "30分钟"});
    auto row1 = pop->Childs[1]->transform();
    // Texts go to the row's labels by child order, so reordering the children of Child in the
    // template would swap the name and the time.
    EXPECT_EQ(row1->GetChild(0)->gameObject()->GetComponent<UILabel>()->text(), "北境");
    EXPECT_EQ(row1->GetChild(1)->gameObject()->GetComponent<UILabel>()->text(), "30分钟");
    // More texts than the row has labels: nothing changes.
    pop->SetChildTitle(1, {"a", "b", "c"});
    EXPECT_EQ(row1->GetChild(0)->gameObject()->GetComponent<UILabel>()->text(), "北境");
    pop->SetChildName(1, "map_7");
    pop->SetChildName(99, "none");
    pop->SetSelectTitle("北境");
    EXPECT_EQ(pop->TitleLab->text(), "北境");

    // A row's click runs the action once (handlers replaced, not stacked) and closes the list.
    Ref<GameObject> row = pop->Childs[1];
    // Rows are reported to the handlers as objects, and the name set by SetChildName is how a
    // caller tells them apart. The index 99 above was past the end and was ignored.
    UIEventListener::Get(row)->onHover(row, true);
    // The list was set up four times with this row visible, so handlers that added up would have
    // logged map_7 four times.
    UIEventListener::Get(row)->onClick(row);
    EXPECT_EQ(clicked, std::vector<std::string>{"map_7"});
    ASSERT_EQ(hovered.size(), 1u);
    EXPECT_EQ(hovered[0], (std::pair<std::string, bool>{"map_7", true}));
}

// The tip manager on the virtual clock with a scene loader that never finishes.
class GetPetDisplay : public WidgetTest {
protected:
    void SetUp() override {
        tipsGo = Make("src/ui/tips/ui/ToolTipsManager.json");
        tipsGo->SetName("ToolTipsManager");
        tips = tipsGo->GetComponent<UIToolTipManager>();
        ASSERT_TRUE(tips);
        rt.Frames(1);
        display = tips->TooltipGetPet.as<ToolTipGetPet>();
        ASSERT_TRUE(display);
        // Records the scene name and keeps the completion callback in loaded without running it,
        // so a test decides when the scene arrives, or whether it does at all. A new request
        // overwrites the kept callback.
        UiSceneManagerBase::LoadUIScene = [this](std::string name, engine::Ref<UiSceneManagerBase> ui,
                                                 UiSceneManagerBase::SceneAct act) {
            loads.push_back(name);
            loaded = [ui, act = std::move(act)](const std::string& n) { act(ui, n); };
            return true;
        };
        UiSceneManagerBase::UnloadUIScene = [this](const std::string& name) { unloads.push_back(name); };
        // As the main screen's installer sets it.
        ToolTimeTips::ClosePetTip = [this] { tips->ShowGetPetTips(0, false, std::string()); };
    }
    // The static hooks capture this fixture, so they are cleared before the tree is destroyed;
    // nothing that runs during the destruction can then call back into it. The manager's instance
    // pointer is dropped last, after its object is gone.
    void TearDown() override {
        UiSceneManagerBase::LoadUIScene = nullptr;
        UiSceneManagerBase::UnloadUIScene = nullptr;
        ToolTimeTips::ClosePetTip = nullptr;
        WidgetTest::TearDown();
        UIToolTipManager::SetInstance(nullptr);
    }
    bool Shown() const { return display->gameObject()->activeSelf(); }
    // Runs frames of 0.1 s until t seconds have passed since the call.
    void Seconds(float t) { rt.Frames(int(t * 10 + 0.5f), 0.1f); }

    Ref<GameObject> tipsGo;
    Ref<UIToolTipManager> tips;
    Ref<ToolTipGetPet> display;
    std::vector<std::string> loads, unloads;
    std::function<void(const std::string&)> loaded;
};

TEST_F(GetPetDisplay, ClosesAfterFourSecondsAndRunsItsActionOnce) {
    int done = 0;
    display->Show(9001, true, "petland", [&] { ++done; });
    EXPECT_TRUE(Shown());
    EXPECT_EQ(display->_modelID, 9001);
    EXPECT_EQ(loads, std::vector<std::string>{"petland"});
    ASSERT_TRUE(display->TimeTips);
    EXPECT_TRUE(display->TimeTips->gameObject()->activeSelf());
    // Runs 35 frames of 0.1 s, which is still short of the 4 s close.
    Seconds(3.5f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(done, 0);
    // Another 15 frames bring the total to 5 s, past the close, so the display is gone, the action
    // has run and the scene was let go.
    Seconds(1.5f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(unloads, std::vector<std::string>{"petland"});
    // The countdown strip went with the display.
    EXPECT_FALSE(display->TimeTips);
    // Runs well beyond a second 4 s period to show that no timer is left that could run the action
    // again.
    Seconds(5);
    EXPECT_EQ(done, 1);
}

TEST_F(GetPetDisplay, CloseButtonEndsOnTheNextFrameAndASecondShowReplacesTheAction) {
    int first = 0, second = 0;
    display->Show(9001, true, "petland", [&] { ++first; });
    // Shown again while still open: the second model and action take the place of the first, whose
    // action is dropped and never run.
    display->Show(9002, true, "petland", [&] { ++second; });
    EXPECT_EQ(display->_modelID, 9002);
    rt.Frames(2, 0.1f);
    for (EventDelegate& d : display->closeBtn->onClick) d.Execute();
    // The click just asks for the end; the display stays visible until the next frame handles it.
    // Code that reads the state right after a click must expect it to be open.
    EXPECT_TRUE(Shown());
    rt.Frames(1, 0.1f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The first showing's strip still counts; its end finds the display closed.
    Seconds(5);
    // About 5.3 s have passed since the first showing, so its 4 s strip has run out by now without
    // a second call of the action.
    EXPECT_EQ(second, 1);
}

TEST_F(GetPetDisplay, LoadedSceneStagesTheStyleFacingTheCameraOnlyWhileShown) {
    std::vector<std::pair<std::string, int32_t>> staged;
    engine::Vector3 facing;
    // The holder has to be a Behaviour on the given object. UIPlayTween serves here because the
    // ShowModel hook below reads nothing but the holder's game object.
    ToolTipGetPet::AddModelHolder = [](Ref<GameObject> holder) {
        return Ref<engine::Behaviour>(holder->GetOrAddComponent<UIPlayTween>());
    };
    ToolTipGetPet::ShowModel = [&](Ref<engine::Behaviour> holder, int32_t style, engine::Vector3 lookAt) {
        staged.emplace_back(holder->gameObject()->name(), style);
        facing = lookAt;
    };
    const engine::Scene previous = engine::SceneManager::GetActiveScene();
    // The scene is active while the two objects are created, so that they belong to petland, and
    // the former scene is made active again before the display is shown.
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("petland"));
    GameObject::Create("MonsterPos");
    Ref<GameObject> eye = GameObject::Create("Main Camera");
    eye->AddComponent<engine::Camera>();
    // The z of -6 comes back in the look-at point below, which shows that the model is turned
    // towards this camera's position.
    eye->transform()->SetPosition({0, 2, -6});
    engine::SceneManager::SetActiveScene(previous);

    display->Show(9001, true, "petland", nullptr);
    // Asserted because calling an empty std::function throws.
    ASSERT_TRUE(loaded);
    loaded("petland");
    ASSERT_EQ(staged.size(), 1u);
    EXPECT_EQ(staged[0], (std::pair<std::string, int32_t>{"MonsterPos", 9001}));
    EXPECT_FLOAT_EQ(facing.z, -6);
    // After staging, _first is false, which is why the repeated callback below finds nothing to
    // do. Closing sets it to true again, so the next showing looks its parts up anew.
    EXPECT_FALSE(display->_first);
    EXPECT_TRUE(display->_done);
    // The parts are looked up once per showing.
    loaded("petland");
    EXPECT_EQ(staged.size(), 1u);

    // Closed before its scene came: the scene goes again, nothing is staged.
    display->Show(0, false, std::string(), nullptr);
    EXPECT_TRUE(display->_first);
    display->Show(9002, true, "petland", nullptr);
    // A copy of the callback is kept so that it can be run after the display has closed, as a slow
    // load would do.
    std::function<void(const std::string&)> late = loaded;
    display->Show(0, false, std::string(), nullptr);
    // Empties the record of the closings so far, so the one petland entry checked below comes from
    // the late callback alone.
    unloads.clear();
    late("petland");
    EXPECT_EQ(unloads, std::vector<std::string>{"petland"});
    EXPECT_EQ(staged.size(), 1u);
    // The ShowModel hook refers to local variables of this test and must not survive it.
    ToolTipGetPet::AddModelHolder = nullptr;
    ToolTipGetPet::ShowModel = nullptr;
}

// The instance pet-help tip over real tables: kinds 11 and 13 not owned, 12 owned; the role
// stands in a hero trial, help type 998.
class InstancePetHelp : public WidgetTest {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        // STYLE is the column these rows share with the item rows below: kind 12 has style 5012,
        // and the item with that style is 180112.
        scene_test::Store("PetOrderContainer", T_base_pet_order::Desc(),
                          {{{"PET_ID", 1101}, {"PET_BASE_ID", 11}, {"STYLE", 5011}},
                           {{"PET_ID", 1201}, {"PET_BASE_ID", 12}, {"STYLE", 5012}},
                           {{"PET_ID", 1301}, {"PET_BASE_ID", 13}, {"STYLE", 5013}}});
        scene_test::Store("ItemContainer", T_base_item::Desc(),
                          {{{"ITEM_ID", 180111}, {"STYLE", 5011}},
                           {{"ITEM_ID", 180112}, {"STYLE", 5012}},
                           {{"ITEM_ID", 180113}, {"STYLE", 5013}}});
        scene_test::Store("PetZzContainer", T_base_pet_zz::Desc(),
                          {{{"ZZ_ID", 1}, {"PET_BASE_ID", 11}, {"ZZ_LEVEL", 0}, {"HELP_PRO", ""}},
                           {{"ZZ_ID", 2}, {"PET_BASE_ID", 12}, {"ZZ_LEVEL", 0}, {"HELP_PRO", "17,5"}},
                           {{"ZZ_ID", 3}, {"PET_BASE_ID", 12}, {"ZZ_LEVEL", 1}, {"HELP_PRO", "19,5"}},
                           {{"ZZ_ID", 4}, {"PET_BASE_ID", 12}, {"ZZ_LEVEL", 0}, {"HELP_PRO", "65,3;17,1"}},
                           {{"ZZ_ID", 5}, {"PET_BASE_ID", 13}, {"ZZ_LEVEL", 0}, {"HELP_PRO", "18,2"}}});
        // Texts come back as "group.key", so the tests check which text was asked for, such as
        // "Pet.NoHelpWar", without depending on a translation.
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        // Old pad data is thrown away before Own adds a pet; done afterwards, it would take the
        // new pet with it.
        PadDataManager::DisposAll();
        InstallPetNeighbourLinks();
        role.PlayerBattleType = int32_t(BattleType::BATLE_TYPE_HERO_TEST);
        PlayerManager::characterInfo = &role;
        Own(900, 12);
        tipsGo = Make("src/ui/tips/ui/ToolTipsManager.json");
        tips = tipsGo->GetComponent<UIToolTipManager>();
        ASSERT_TRUE(tips);
        rt.Frames(1);
        tip = tips->InstancePetTip.as<ToolInstancePetTip>();
        ASSERT_TRUE(tip);
    }
    // The tree is destroyed first, while role, texts and tables still exist, and the global state
    // it could read is reset after that.
    void TearDown() override {
        WidgetTest::TearDown();
        UIToolTipManager::SetInstance(nullptr);
        PlayerManager::characterInfo = nullptr;
        CopyMapData::PetBaseIdOf = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
    }
    // Adds a pet with its own id and its kind. Help queues name pets by id, such as 900, while the
    // tip's list names kinds, such as 12.
    void Own(int32_t id, int32_t baseId) {
        Com::Message::PlayerPetMessage m;
        m.set_id(id);
        m.set_petbaseid(baseId);
        PetData::Get()->PetInfos.push_back(std::make_shared<PlayerPetInfo>(&m));
    }
    // Sends a queue with a single pair for the given help type, with the pet's id as the key, in
    // the form UpdatePetQueue takes.
    void Place(int32_t petId, int32_t type) {
        google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg> queue;
        Com::Message::IntIntMapMsg* pair = queue.Add();
        pair->set_key(petId);
        pair->set_value(1);
        CopyMapData::Instance().UpdatePetQueue(queue, type);
    }
    // An unset object counts as not active, so callers can ask without checking first.
    bool Active(const Ref<GameObject>& go) const { return go && go->activeSelf(); }
    std::string Status(size_t j) const { return tip->_petLabs[j]->text(); }

    RoleInfo role;
    Ref<GameObject> tipsGo;
    Ref<UIToolTipManager> tips;
    Ref<ToolInstancePetTip> tip;
};

TEST_F(InstancePetHelp, TipNamesWhereAKindHelpsByItsFirstAptitudeZeroAttribute) {
    // For kind 12 the row with aptitude 1 is passed over, and of the two with aptitude 0 the later
    // one, "65,3;17,1", decides. Its first attribute is 65; the 17 of the earlier row plays no
    // part.
    const std::pair<int32_t, std::string> cases[] = {
        {11, "copymapBtnName.4_0,"},  // no help attributes, kind 11
        {12, "copymapBtnName.5"},     // the last aptitude-0 row starts with 65
        {13, "copymapBtnName.4_0"},   // attribute 18 is in no list
        {14, "copymapBtnName.4_1"},   // no aptitude row
    };
    for (const auto& [kind, text] : cases) EXPECT_EQ(ToolInstancePetTip::GetTip(kind), text) << kind;
    ASSERT_TRUE(ToolInstancePetTip::GetPetItem(12));
    EXPECT_EQ(ToolInstancePetTip::GetPetItem(12)->ITEM_ID, 180112);
    // Kind 14 has no pet order row, hence no style to find an item by, and the result is null.
    EXPECT_FALSE(ToolInstancePetTip::GetPetItem(14));
}

TEST_F(InstancePetHelp, SlotsShowOwnedAndMissingKindsAndDropThePlacedWithoutASwing) {
    tip->RefreshBuyPet();  // before any list: nothing
    EXPECT_FALSE(tip->_last);
    // The list's order decides the slots: kind 11 goes to slot 0, kind 12 to slot 1, and the third
    // slot is hidden.
    const std::vector<int> pets{11, 12};
    tips->ShowPetHelpTip(true, &pets);
    ASSERT_TRUE(tip->gameObject()->activeSelf());
    EXPECT_TRUE(Active(tip->PetObjs[0]));
    EXPECT_TRUE(Active(tip->PetObjs[1]));
    EXPECT_FALSE(Active(tip->PetObjs[2]));
    for (size_t j = 0; j < 2; ++j) {
        ASSERT_TRUE(tip->_petItems[j]->bagItem());
        EXPECT_EQ(tip->_petItems[j]->bagItem()->ItemId, j == 0 ? 180111 : 180112);
        // Both icons are gray although kind 12 is owned: owning a pet isn't enough while it isn't
        // placed to help.
        EXPECT_TRUE(tip->_petItems[j]->IconSprite->isGray());
        EXPECT_TRUE(tip->_petTween[j]->enabled()) << "slot " << j << " swings";
    }
    // Not owned: where it helps; owned but not placed: not helping.
    EXPECT_TRUE(Active(tip->_petTipObj[0]));
    EXPECT_FALSE(Active(tip->_petLabObj[0]));
    EXPECT_EQ(Status(0), "bagtitle.gotoget");
    EXPECT_EQ(tip->_petTip[0]->text(), "copymapBtnName.4_0,");
    EXPECT_FALSE(Active(tip->_petTipObj[1]));
    EXPECT_TRUE(Active(tip->_petLabObj[1]));
    EXPECT_EQ(Status(1), "Pet.NoHelpWar");

    // Showing the tip started the swings. They are stopped by hand here, so a refresh that started
    // one again would be noticed below.
    for (const auto& swing : tip->_petTween) swing->SetEnabled(false);
    // Kind 12 placed in the current help type drops off; kind 11 gained but not placed stays.
    Place(900, 998);
    Own(901, 11);
    // The refresh takes no list; it works from the one kept in _last and cuts it from {11, 12} to
    // {11}.
    tip->RefreshBuyPet();
    ASSERT_TRUE(tip->_last);
    EXPECT_EQ(*tip->_last, std::vector<int32_t>{11});
    EXPECT_TRUE(Active(tip->PetObjs[0]));
    EXPECT_FALSE(Active(tip->PetObjs[1]));
    EXPECT_EQ(Status(0), "Pet.NoHelpWar");
    EXPECT_FALSE(Active(tip->_petTipObj[0]));
    EXPECT_FALSE(tip->_petTween[0]->enabled());

    tip->OnClickCloseTip();
    for (const auto& holder : tip->_petTipObj) EXPECT_FALSE(Active(holder));
    tips->ShowPetHelpTip(false, nullptr);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
}

TEST_F(InstancePetHelp, HelpQueuesAnswerBusyFightingAndTheOwnedPairs) {
    CopyMapData& copy = CopyMapData::Instance();
    Place(900, 998);
    google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg> queue;
    // Sets just the ids, so the 12 found in the answer further down must come from the owned pet
    // and not from the queue.
    for (int32_t id : {900, 777}) queue.Add()->set_key(id);  // 777 is no longer owned
    copy.UpdatePetQueue(queue, 998);
    // Pet 900 is in the queue of type 998: for that type it is fighting and not busy, while for
    // type 200 it is busy, being placed elsewhere, and not fighting.
    EXPECT_TRUE(copy.IsFighting(900, 998));
    EXPECT_FALSE(copy.IsBusy(900, 998));
    EXPECT_TRUE(copy.IsBusy(900, 200));
    EXPECT_FALSE(copy.IsFighting(900, 200));
    const auto& first = copy.GetShowPet(998);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].key(), 900);
    EXPECT_EQ(first[0].value(), 12);
    // One list, refilled by every call.
    const auto& second = copy.GetShowPet(200);
    // Both names refer to the same list, so the checks on first have to come before the second
    // call, and a caller that needs the old content must copy it.
    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(second.empty());

    struct Case {
        int32_t battle;
        int32_t help;
    };
    // The role is read at each call, so changing its battle type is enough to change the answer. A
    // battle type without help gives 0.
    for (const Case& c : {Case{19, 998}, Case{11, 993}, Case{31, 999}, Case{1, 0}}) {
        role.PlayerBattleType = c.battle;
        EXPECT_EQ(copy.GetCurPetHelpType(), c.help) << c.battle;
    }
    // In any multi-player instance the type is 991.
    copy.CurrentInstanceID = 4242;
    // No instance row is stored yet, so 991 comes from the battle type without a table lookup.
    role.PlayerBattleType = int32_t(BattleType::BATTLE_TYPE_MUILT_INS);
    EXPECT_EQ(copy.GetCurPetHelpType(), 991);
    role.PlayerBattleType = int32_t(BattleType::BATTLE_TYPE_SINGLE_INS);
    EXPECT_EQ(copy.GetCurPetHelpType(), 0);  // no instance row
    // A single instance helps when a help row names its type.
    scene_test::Store("InstanceContainer", T_base_instance::Desc(), {{{"INSTANCE_ID", 4242}, {"TYPE", 200}}});
    // The instance row alone isn't enough: its type 200 has no help row yet, so the answer is
    // still 0.
    EXPECT_EQ(copy.GetCurPetHelpType(), 0);
    scene_test::Store("PetHelpContainer", T_base_pet_help::Desc(), {{{"ID", 1}, {"SUB_TYPE", 200}, {"NUM", 2}}});
    // Instance 4242 has type 200, the new help row has SUB_TYPE 200, and that type itself becomes
    // the help type.
    EXPECT_EQ(copy.GetCurPetHelpType(), 200);
}

TEST(PetGrowthEntry, LinksTheFirstPageWithSomethingToDo) {
    struct Case {
        std::vector<StrongEnum> set;
        const char* link;
    };
    // Feeding belongs to page 0, levelling to page 1 and stars to page 2; the lowest page with
    // something to do wins. With nothing to do the link still names page 0.
    const Case cases[] = {
        {{}, "openui_pet_0"},
        {{StrongEnum::UPSTAR_PET}, "openui_pet_2"},
        {{StrongEnum::UPLEVEL_PET, StrongEnum::UPSTAR_PET}, "openui_pet_1"},
        {{StrongEnum::FEED_PET, StrongEnum::UPSTAR_PET}, "openui_pet_0"},
    };
    // The hook is shared by the whole test process, so it is saved here and put back after the
    // loop.
    const auto savedLimit = BeStrongRed::CheckStrongLimit;
    BeStrongRed::CheckStrongLimit = [](const std::string&) { return true; };  // the role's limit admits it
    for (const Case& c : cases) {
        StrongPet entry;
        entry.Add(StrongEnum::FEED_PET, false);
        // A later Add for the same kind replaces the earlier one. In the last case feeding goes
        // from false to true; had it stayed false, stars alone would have given page 2.
        for (StrongEnum e : c.set) entry.Add(e, true);
        EXPECT_EQ(entry.Link(), c.link);
        EXPECT_EQ(entry.Check(), !c.set.empty());
    }
    BeStrongRed::CheckStrongLimit = savedLimit;
    EXPECT_EQ(StrongPet().GetSortIndex(), 4);
}

TEST(PetSkillReply, ReachesThePetsForPetTypesAndTheMountForMountTypes) {
    engine::testing::RuntimeFixture rt;
    LoadConfigManager::ResetTables();
    scene_test::Store("PetSkillContainer", T_base_other_skill::Desc(),
                      {{{"SKILL_ID", 61002}, {"BASE_SKILL_ID", 6100}, {"SKILL_LEVEL", 2}, {"OTHER_TYPE", 1}},
                       {{"SKILL_ID", 71001}, {"BASE_SKILL_ID", 7100}, {"SKILL_LEVEL", 1}, {"OTHER_TYPE", 3}}});
    PadDataManager::DisposAll();
    // Its constructor fills the message id maps, and its hook catches a request should handling
    // the reply send one.
    SentRequests sent;
    struct Case {
        int32_t type;
        int32_t newSkill;
        bool pets;
        bool mount;
    };
    // The last two cases carry the same skill and differ in the reply's type alone: 5 brings it to
    // the mount, 7 to neither side. So the type decides, not the skill's row.
    const Case cases[] = {{2, 61002, true, false}, {5, 71001, false, true}, {7, 71001, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Starts each case with empty pad data. Otherwise the skill learned by the mount with type
        // 5 would still be there for type 7 and break its check.
        PadDataManager::DisposAll();
        Com::Message::S_OTHER_SKILL_UPGRADE msg;
        msg.set_type(c.type);
        msg.set_newskillid(c.newSkill);
        // The reply goes through the handler as bytes, the way it would arrive. The handler is
        // given a pointer and a size, so the string is kept in a named local that outlives the
        // calls.
        const std::string bytes = msg.SerializeAsString();
        NetSocket::Handler::SPetSkillHandler h;
        h.buildMessage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, 11474);
        h.action();
        PetData* pets = PetData::Get();
        Pad_MountData* mounts = Pad_MountData::Get();
        ASSERT_TRUE(pets && mounts);
        // Looks for both base ids, so a mount skill that ended up with the pets would fail the
        // check too.
        EXPECT_EQ(pets->AllLearnSkills.Find(6100) != nullptr || pets->AllLearnSkills.Find(7100) != nullptr, c.pets);
        // Learned skills are filed by base id, 7100, while the entry holds the id of the level
        // reached, 71001. Find gives null when the key is missing.
        const std::shared_ptr<skillsInfo>* learned = mounts->AllLearnSkills.Find(7100);
        EXPECT_EQ(learned != nullptr, c.mount);
        if (learned) EXPECT_EQ((*learned)->SkId, 71001u);
    }
    PadDataManager::DisposAll();
    LoadConfigManager::ResetTables();
}

}  // namespace
