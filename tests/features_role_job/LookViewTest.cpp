// The player view on its template: the info page's cells by number, the second attributes
// compared with the main player's (ahead, behind, equal), the fill from a cached answer, the
// way-back link, and the model built when the look arrives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "JobFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "features/role/LookInfoPage.h"
#include "features/role/Pad_LookPlayerInfo.h"
#include "features/role/Pad_lookInfoData.h"
#include "features/role/RoleLinks.h"
#include "features/team/Pad_TeamData.h"
#include "config/tables/T_base_item.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/player.pb.h"
#include "ui/PadDataManager.h"
#include "ui/SelfAdaptionList.h"
#include "ui/tips/TipServices.h"
#include "uikit/UIAtlas.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

namespace {

using jobtest::JobFixture;

class LookView : public JobFixture {
protected:
    void SetUp() override {
        JobFixture::SetUp();
        // Copies the whole set of links, so the two replaced below come back together with the
        // rest.
        savedLinks_ = RoleLinks::links();
        savedSvrPos_ = TipServices::Get().equipSvrPos;
        // Cells follow the server positions one to one here; sub type s sits at position s.
        RoleLinks::links().equipPosBySvrPos = [](int pos) { return pos >= 1 && pos <= 15 ? pos : 0; };
        // Gives slot backgrounds predictable numbers: cell 3 becomes 30, and cells past 15 get 0.
        RoleLinks::links().equipByIndex = [](int cell) { return cell <= 15 ? cell * 10 : 0; };
        TipServices::Get().equipSvrPos = [](int subType, bool) { return subType; };
        PadDataManager::Dispos();
        // The template is built after the hooks are in place, so anything the page asks while
        // waking already gets the test's answers.
        root = Make("src/features/role/ui/Pad_LookInfo.json");
        ASSERT_TRUE(root);
        view = root->GetComponent<Pad_LookPlayerInfo>().get();
        ASSERT_NE(view, nullptr);
        page = view->InfoPage.get();
        ASSERT_NE(page, nullptr);
        rt.Frames(1);
    }
    void TearDown() override {
        // The links, the position hook and the two player ids are static and would otherwise leak
        // into the next test.
        RoleLinks::links() = savedLinks_;
        TipServices::Get().equipSvrPos = savedSvrPos_;
        Pad_lookInfoData::PlayerId = 0;
        Pad_LookPlayerInfo::playID = 0;
        PadDataManager::Dispos();
        JobFixture::TearDown();
    }
    // The row label of second attribute i: value text and comparison (empty when hidden).
    std::pair<std::string, std::string> Row(int i) {
        // A row is read by child position: child 1 is the value, child 2 the comparison, and the
        // comparison's first child the arrow. Reordering the row in the template breaks these
        // helpers.
        engine::Ref<engine::Transform> row = page->DetailedAttributesParent->GetChild(i);
        auto value = row->GetChild(1)->gameObject()->GetComponent<UILabel>();
        auto compare = row->GetChild(2)->gameObject();
        // A hidden comparison may still hold an old text, so it is reported as empty rather than
        // read.
        return {value->text(), compare->activeSelf() ? compare->GetComponent<UILabel>()->text() : std::string()};
    }
    std::string Arrow(int i) {
        return page->DetailedAttributesParent->GetChild(i)->GetChild(2)->GetChild(0)->gameObject()->GetComponent<UISprite>()->spriteName();
    }

    engine::Ref<engine::GameObject> root;
    Pad_LookPlayerInfo* view = nullptr;
    LookInfoPage* page = nullptr;

private:
    RoleLinks savedLinks_;
    std::function<int(int, bool)> savedSvrPos_;
};

// Five cells lie on each side. Numbers 1 to 5 run down LeftEquip from Cell0, 6 to 10 along
// BottomEquip, and 11 to 15 run backwards through RightEquip, from Cell4 to Cell0.
TEST_F(LookView, CellsAreNumberedLeftBottomThenRightInReverse) {
    ASSERT_EQ(page->_equipBagitems.size(), 15u);
    auto name = [&](int n) {
        GuiBagItem* c = page->Cell(n);
        // A cell is named by parent and object, because Cell0 exists under all three parents.
        return c ? c->transform()->parent()->gameObject()->name() + "/" + c->gameObject()->name() : std::string();
    };
    EXPECT_EQ(name(1), "LeftEquip/Cell0");
    EXPECT_EQ(name(5), "LeftEquip/Cell4");
    EXPECT_EQ(name(6), "BottomEquip/Cell0");
    EXPECT_EQ(name(11), "RightEquip/Cell4");
    EXPECT_EQ(name(15), "RightEquip/Cell0");
    // The slot backgrounds come from the common atlas, as the bag's own slots do.
    const auto common = std::make_shared<UIAtlas>("Common_Atlas");
    page->Cell(3)->DefaultAtlas = common;
    page->SetEquipmentBg();
    // The number in the sprite name comes from equipByIndex, which returns 30 for cell 3.
    EXPECT_EQ(page->Cell(3)->BgSprite->spriteName(), "pos_30");
    EXPECT_EQ(page->Cell(3)->BgSprite->atlas(), common);
}

// The difference is the main player's value minus the other's: 1000 - 900 gives +100 in green with
// the up arrow, 68 - 80 gives -12 in red with the down arrow, and 40 - 40 hides the comparison.
TEST_F(LookView, SecondAttributesAreComparedFromTheMainPlayersSide) {
    role.Max_HP = 1000;  // ahead by 100
    role.ATK = 68;       // behind by 12
    role.DEF = 40;       // equal
    common::OrderedMap<int32_t, float> atts;
    atts.Set(1, 900);
    // Rows are filled in the order of the map, not by attribute id: id 3 lands in row 1 and id 4
    // in row 2.
    atts.Set(3, 80);
    atts.Set(4, 40);
    page->SetSecondAtt(atts);
    EXPECT_EQ(Row(0), (std::pair<std::string, std::string>{"900", "[198F4E]  +100"}));
    EXPECT_EQ(Arrow(0), "提升箭头");
    EXPECT_EQ(Row(1), (std::pair<std::string, std::string>{"80", "[E74444]  -12"}));
    EXPECT_EQ(Arrow(1), "下箭头");
    EXPECT_EQ(Row(2), (std::pair<std::string, std::string>{"40", ""}));
    // The rows past the shown attributes hide: a second player with fewer attributes shows none
    // of the first one's values.
    const int rows = page->DetailedAttributesParent->childCount();
    // Without a fourth row the loop below could not show that unused rows hide.
    ASSERT_GT(rows, 3);
    for (int i = 0; i < rows; ++i)
        EXPECT_EQ(page->DetailedAttributesParent->GetChild(i)->gameObject()->activeSelf(), i < 3) << i;
    common::OrderedMap<int32_t, float> fewer;
    fewer.Set(1, 500);
    page->SetSecondAtt(fewer);
    EXPECT_TRUE(page->DetailedAttributesParent->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(page->DetailedAttributesParent->GetChild(1)->gameObject()->activeSelf());
}

// The second attributes' list as it ships: its background grows with the rows shown and a
// stripe lies under every other row, as on the bag's own attribute page.
TEST_F(LookView, TheSecondAttributesBackgroundGrowsWithTheRowsAndStripesEveryOther) {
    SelfAdaptionList* list = page->SelfAdaption.get();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->Bg && list->ListParent && list->ValueParent);
    // If the list counted the children of another node, its height would not follow the rows that
    // SetSecondAtt shows.
    EXPECT_EQ(list->ValueParent->transform().get(), page->DetailedAttributesParent.get())
        << "the rows the list shows are the rows the page fills";
    EXPECT_FALSE(list->Bg->spriteName().empty());
    engine::Transform& stripes = list->ListParent->transformRef();
    // Five rows need three stripes, so fewer in the template would leave the check below
    // incomplete.
    ASSERT_GE(stripes.childCount(), 3);
    // Five comes before two so that the second pass has to shrink the background and hide stripes
    // again, not just grow from nothing.
    for (int count : {5, 2}) {
        common::OrderedMap<int32_t, float> atts;
        for (int i = 1; i <= count; ++i) atts.Set(i, float(i * 10));
        page->SetSecondAtt(atts);
        // One row is 43 high: five rows give 215 and two give 86.
        EXPECT_EQ(list->Bg->height(), count * 43) << count;
        for (int i = 0; i < stripes.childCount(); ++i)
            EXPECT_EQ(stripes.GetChild(i)->gameObject()->activeSelf(), i < (count + 1) / 2) << count << " stripe " << i;
        EXPECT_FALSE(stripes.GetChild(0)->gameObject()->GetComponent<UISprite>()->spriteName().empty());
    }
}

// Follows one stored answer through the whole page, then places worn pieces by hand and clears the
// partner's cell.
TEST_F(LookView, TheCachedAnswerFillsThePageAndThePartnerCellClears) {
    Com::Message::S_SHOW_PLAYER_INFO info;
    auto* p = info.mutable_playermsg();
    p->set_playerid(1234);
    p->set_name("路人甲");
    p->set_level(20);
    p->set_charm(7);
    p->set_gender(1);
    info.set_matename("");
    info.set_skilllvl(9);
    info.set_fashionnum(4);
    // The strengthen level is part of the answer, keyed by server position, and not of the worn
    // piece. This entry is the source of the "+3" checked further down.
    auto* pos = info.mutable_playerfacademsg()->add_playerposinfomsglist();
    pos->set_pos(2);
    pos->set_stronglevel(3);
    // The answer is stored before the view opens, so ShowPad can fill the page from it without
    // waiting for a reply.
    Pad_lookInfoData::Instance().OnShowPlayerInfo(info);

    view->ShowPad(true, 1234, 0);
    EXPECT_TRUE(page->gameObject()->activeSelf());
    EXPECT_EQ(page->RightRoleNameLabel->text(), "路人甲");
    EXPECT_EQ(page->LevelLabel->text(), "20");
    EXPECT_EQ(page->Charm->text(), "7");
    // The answer names no army, so this label falls back to the same text as the missing partner
    // below.
    EXPECT_EQ(page->ArmyLabel->text(), "common.wuClan:{0}");
    EXPECT_EQ(page->LoverLabel->text(), "common.wuClan:{0}");
    EXPECT_EQ(page->genderValue->text(), "bagpage.gender_1:{0}");
    EXPECT_EQ(page->AchiveLabel->text(), "[2E5B90]common.Achive:{0}:[-] [407FDC]0");
    // The first centre line shows the skill level 9 from the answer, and the last one the fashion
    // count 4.
    EXPECT_EQ(page->CenterAttribute[0]->text(), "OtherPlayer.Att_0:{0}：9");
    EXPECT_EQ(page->CenterAttribute[7]->text(), "OtherPlayer.Att_7:{0}：4");
    EXPECT_EQ(page->RightUpLabel[0]->text(), "common.Name:{0}");
    EXPECT_EQ(view->RightTitle->text(), "character.translate:{0}");
    // The link ends with the two numbers given to ShowPad in reverse order: first the 0, then the
    // player id.
    EXPECT_EQ(view->GetCallBackUrl(), "openui_lookinfo_0_1234");

    // A worn piece at server position 2 takes cell 2 with the strengthen mark of its slot.
    T_base_item row;
    row.TYPE = 6000;  // common equipment: only it shows a strengthen mark
    row.SUB_TYPE = 2;
    auto piece = std::make_shared<EquipmentItem>();
    piece->ItemIndex = 2;
    piece->ItemConfig = &row;
    common::OrderedMap<int32_t, std::shared_ptr<EquipmentItem>> worn;
    worn.Set(1, piece);
    page->SetEquipMent(worn);
    EXPECT_EQ(page->Cell(2)->CountLabel->text(), "+3");
    // Cell 1 stays unmarked although the map key was 1: the piece's ItemIndex chooses the cell,
    // not its key.
    EXPECT_EQ(page->Cell(1)->CountLabel->text(), "");
    ASSERT_NE(page->Cell(2)->bagItem(), nullptr);

    // A partner id of 0 clears cell 8 even with a worn piece placed there.
    auto eighth = std::make_shared<EquipmentItem>();
    // The map key and the sub type are both 2 here and only ItemIndex is 8, so finding the piece
    // in cell 8 proves which of them places it.
    eighth->ItemIndex = 8;
    eighth->ItemConfig = &row;
    common::OrderedMap<int32_t, std::shared_ptr<EquipmentItem>> atEight;
    atEight.Set(2, eighth);
    page->SetEquipMent(atEight);
    ASSERT_NE(page->Cell(8)->bagItem(), nullptr);
    // This answer carries no partner id, so it reads as 0.
    page->SetSpecialEquip(info);
    ASSERT_NE(page->Cell(8)->bagItem(), nullptr) << "a cleared cell holds an empty record";
    EXPECT_EQ(page->Cell(8)->bagItem()->ItemId, 0);
}

TEST_F(LookView, TheLookAnswerBuildsTheModelOfThePlayerShownAndWaitsWhenTheViewIsHidden) {
    Com::Message::S_SHOW_PLAYER_INFO info;
    info.mutable_playermsg()->set_playerid(1234);
    Pad_lookInfoData::Instance().OnShowPlayerInfo(info);
    view->ShowPad(true, 1234, 0);
    Com::Message::S_SELECT_PLAYER_FACADE look;
    // The id and the look sit in two parallel lists, so one entry is added to each.
    look.add_playeridlist(1234);
    look.add_facademsglist();
    look.set_from(Pad_TeamData::kFromPlayerView);
    // The team data knows the view only through this hook. It parks the id in PlayerId, and the
    // view takes it from there and sets it back to 0 once it has used it.
    Pad_TeamData::SetLookPlayerId = [](int32_t id) { Pad_lookInfoData::PlayerId = id; };
    Pad_TeamData::Instance().SetMateFacade(look);
    EXPECT_EQ(Pad_LookPlayerInfo::playID, 1234) << "RefrehModel reached the shown view";
    EXPECT_EQ(Pad_lookInfoData::PlayerId, 0) << "the view took the id";

    // Hidden: the id waits until the next show.
    view->Close();
    // Reset by hand, so that a later 1234 can only come from the second answer.
    Pad_LookPlayerInfo::playID = 0;
    Pad_TeamData::Instance().SetMateFacade(look);
    // With the view hidden nobody takes the id, so it stays parked and playID is left alone.
    EXPECT_EQ(Pad_lookInfoData::PlayerId, 1234);
    EXPECT_EQ(Pad_LookPlayerInfo::playID, 0);
    // Opening the view picks up the parked id, which is why the same answer need not be sent
    // again.
    view->ShowPad(true, 1234, 0);
    EXPECT_EQ(Pad_LookPlayerInfo::playID, 1234);
    EXPECT_EQ(Pad_lookInfoData::PlayerId, 0);
    // The hook is static, so it is cleared before the next test.
    Pad_TeamData::SetLookPlayerId = nullptr;
}

// Opens the view for a player without a stored answer: the first toggle and the page still come
// on. Close must switch both off, so that the next opening selects the toggle afresh.
TEST_F(LookView, HidingDeselectsTheTogglesAndHidesThePage) {
    view->ShowPad(true, 55, 0);
    EXPECT_TRUE(view->Toggles[0]->value());
    EXPECT_TRUE(page->gameObject()->activeSelf());
    view->Close();
    EXPECT_FALSE(view->Toggles[0]->value());
    EXPECT_FALSE(page->gameObject()->activeSelf());
    // The player id outlives the closing; only the display state is reset.
    EXPECT_EQ(Pad_LookPlayerInfo::playerID(), 55);
}

}  // namespace
