// The evolution pages and their preview widget on the template nodes: what each path shows, the
// requests of evolving and of converting into materials with their refusals and questions, the
// page closing after a request, and the two-path page filling only the widgets it has.
#include <cstdint>
#include <string>
#include <vector>

#include "FeedFixture.h"
#include "config/tables/T_base_pet_zz.h"
#include "features/pet/FeedOrEvoPetInfo.h"
#include "items/GuiBagItem.h"
#include "ui/tips/UIToolDialogTip.h"
#include "ui/widgets/AttUiControl.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace feedtest {
namespace {

using config_tables_test::Store;

// Row 12 (grade 1, full) evolves into row 31 (kind 3, grade 2, material 6001 x 2). Row 41 (grade 3)
// has two paths: row 51 (kind 5, material 6001) and row 61 (kind 6, material 6002, also giving item
// 7001 x 3 when its kind is owned). Kind 7 (grade 2, row 71) evolves at random into kinds 8 or 9.
constexpr const char* kOrders =
    "PET_ID,PET_BASE_ID,ORDER_LEVEL,EQUAL_ORDER,NEED_EXP,UP_ID,LEVEL_RATE,COST_ITEM,COMPOSE_ITEM,PRO,STYLE\n"
    "12,1,2,1,200,0,0,,,\"1,150\",0\n"
    "31,3,0,2,100,1,1000,\"6001,2\",,\"1,300\",0\n"
    "41,4,1,3,50,0,0,,,\"1,400\",0\n"
    "51,5,0,4,0,4,600,\"6001,1\",,\"1,500\",180501\n"
    "61,6,0,4,0,4,600,\"6002,1\",\"7001,3\",\"1,600\",180601\n"
    "71,7,1,2,50,0,0,,,\"1,70;2,7\",0\n"
    "81,8,0,3,0,7,500,,,\"1,80;3,8\",0\n"
    "82,9,0,3,0,7,500,,,\"1,90\",0\n";
// The two evolution materials, 6001 and 6002, and 7001, the item that converting gives, need rows
// here because the cells show them as bag items.
constexpr const char* kItems = "ITEM_ID,TYPE,SUB_TYPE\n6001,5000,1\n6002,5000,1\n7001,5000,1\n";

// Opens the one-path and two-path pages on previews made from the tables above. Tests press the
// widgets' handlers and compare the recorded upgrade requests, messages and dialog texts.
class EvoPages : public FeedFixture {
protected:
    void SetUp() override {
        FeedFixture::SetUp();
        Store<T_base_pet_order>("PetOrderContainer", kOrders);
        Store<T_base_item>("ItemContainer", kItems);
    }
    // Makes a pet with the given state and returns the preview of its next step. The caller owns
    // the preview; the pages get a bare pointer to it.
    std::unique_ptr<FeedOrEvoPetInfo> Preview(int32_t id, int32_t petId, int32_t baseId, int32_t grade, int32_t exp) {
        auto info = Pet(id, petId, baseId, grade, exp)->GetCurFeed();
        EXPECT_TRUE(info);
        return info;
    }
    UIToolDialogTip& Dialog() { return *tips->ToolDialogTip; }
    // True when the shared dialog is really visible and asks this very question. Text left from an
    // earlier, closed dialog does not count.
    bool Asking(const std::string& text) {
        return Dialog().gameObject()->activeInHierarchy() && Dialog().labTitle && Dialog().labTitle->text() == text;
    }
    // The frame counts as shown when both the father panel and the page's own object are active,
    // so either one being off makes this false.
    static bool FrameShown(const Pet_EvoBase& page) {
        return page.FatherPanel && page.FatherPanel->activeSelf() && page.gameObject()->activeSelf();
    }
    // The fields of an upgrade request that matter here, as a plain value, so that a whole list of
    // requests can be compared at once.
    struct Sent {
        int32_t id, petId, type;
        bool operator==(const Sent&) const = default;
    };
    std::vector<Sent> SentUpgrades() const {
        std::vector<Sent> out;
        for (const auto& m : upgrades) out.push_back({m.id(), m.petid(), m.type()});
        return out;
    }
};

TEST_F(EvoPages, OnePathShowsGradesMaterialsAndAttributesAndEvolvesAtOnceBelowGradeThree) {
    Bag({{6001, 2}});
    // Row 31 asks for two of item 6001, so this bag is exactly enough.
    auto info = Preview(3, 12, 1, 1, 200);
    // Experience 200 meets row 12's NEED_EXP, so the pet is full and its preview is an evolution.
    evo->OpenEvoInfo(info.get());
    ASSERT_TRUE(FrameShown(*evo));
    const EvoSimple& w = *evo->EvoOne;
    EXPECT_EQ(evo->Title->text(), "Pet.PetEvo");
    EXPECT_EQ(evo->Tips->text(), "[E74444]Pet.RandomEvoTip");
    EXPECT_EQ(w.CurGrade->text(), "[407FDC]common.Number1common.Grade");
    EXPECT_EQ(w.NextGrade->text(), "[407FDC]common.Number2common.Grade");
    EXPECT_EQ(w.CurIcon->spriteName(), "pet_001");
    EXPECT_EQ(w.NextIcon->spriteName(), "pet_003");
    // The widget has a fixed number of material cells. Row 31 needs one kind of material, so the
    // first cell is filled and the next is hidden.
    EXPECT_EQ(w._needItems.size(), size_t(EvoSimple::kMaterialCells));
    EXPECT_TRUE(Shown(w._needItems[0]));
    EXPECT_EQ(w._needItems[0]->bagItem()->ItemId, 6001);
    EXPECT_FALSE(Shown(w._needItems[1]));
    EXPECT_TRUE(Shown(w.EnterBtn));
    EXPECT_FALSE(Shown(w.GetMatirialsBtn));
    EXPECT_TRUE(w.Panel->activeSelf());
    // Row 12's "1,150" reads as attribute 1 with the value 150.
    EXPECT_EQ(w.AttUiControl->CurAtts[0]->text(), "[2E5B90]AttName.1  +150");
    EXPECT_TRUE(w._canEvo);

    clicks = 0;
    evo->EvoOne->OnClickEnter();
    // The request carries the pet's own id 3, the target row 31 and type 3, which is evolving. It
    // goes out with no question at this grade.
    EXPECT_EQ(SentUpgrades(), (std::vector<Sent>{{3, 31, 3}}));
    EXPECT_FALSE(FrameShown(*evo)) << "the widget's finish action closes the page";
    // Checked apart from FrameShown, which would also be false if just the page's own object were
    // off.
    EXPECT_FALSE(evo->FatherPanel->activeSelf());
    EXPECT_EQ(clicks, 1);
}

TEST_F(EvoPages, MissingMaterialsRefuseAndAFreshBagIsReadOnRefresh) {
    // One of the two needed, so evolving is refused until the bag is filled again below.
    Bag({{6001, 1}});
    auto info = Preview(3, 12, 1, 1, 200);
    evo->OpenEvoInfo(info.get());
    info.reset();  // the widget keeps its own copy of the materials
    clicks = 0;
    evo->EvoOne->OnClickEnter();
    EXPECT_TRUE(upgrades.empty());
    EXPECT_EQ(Pops("Pet.NoEnoughItem"), 1u);
    // The click is counted although the evolution was refused.
    EXPECT_EQ(clicks, 1);
    Bag({{6001, 2}});
    // The refresh counts the bag again against the materials the widget already holds; the page is
    // not opened a second time.
    evo->RefreshGoldAndItem();
    EXPECT_TRUE(evo->EvoOne->_canEvo);
    evo->EvoOne->OnClickEnter();
    EXPECT_EQ(SentUpgrades(), (std::vector<Sent>{{3, 31, 3}}));
}

// A help bonus that is only white space, full-width and no-break blanks among it, counts as none.
TEST_F(EvoPages, AHelpBonusOfOnlyWhiteSpaceShowsAsNotOpen) {
    // Gives kind 5 a help bonus row. Pet row 41's first path leads to kind 5, so the text is read
    // from the first widget.
    Store<T_base_pet_zz>("PetZzContainer", "ZZ_ID,PET_BASE_ID,ZZ_LEVEL,HELP_SUBTYPE,HELP_PRO,HELP_RATE,HELP_VALUE\n"
                                           "1,5,0,1,\"1,5\",0,0\n");
    Bag({{6001, 1}});
    const std::string notOpen = "[2E5B90]Pet.PetSpeicalAttPetHelp.NotOpen";
    texts["PetHelp.5"] = "\u3000\u00A0";
    // The preview is a temporary that dies at the end of this statement; the checks below read
    // what the widget has kept.
    evoTwo->OpenEvoInfo(Preview(5, 41, 4, 3, 50).get());
    EXPECT_EQ(evoTwo->Evos.at(0)->SpecialDesc->text(), notOpen);
    // With a usable text the same table row shows the attribute's name. This proves that the blank
    // text, not a missing bonus, gave the NotOpen result before.
    texts["PetHelp.5"] = "%s";
    evoTwo->OpenEvoInfo(Preview(5, 41, 4, 3, 50).get());
    EXPECT_NE(evoTwo->Evos.at(0)->SpecialDesc->text().find("AttName"), std::string::npos)
        << evoTwo->Evos.at(0)->SpecialDesc->text();
}

TEST_F(EvoPages, TwoPathsAskFirstAtGradeThreeAndAnOwnedLastFormConvertsIntoMaterials) {
    // Enough for the path to row 51. Nothing of 6002 is held, so the path to row 61 has no
    // materials to pay with.
    Bag({{6001, 1}});
    // Shown once while kind 6 is not owned: the second widget lists its material.
    evoTwo->OpenEvoInfo(Preview(5, 41, 4, 3, 50).get());
    ASSERT_TRUE(Shown(evoTwo->Evos.at(1)->_needItems.at(0)));
    // The owned pet has an id of its own, 9; what closes the path for pet 5 is the shared kind 6.
    Own(9, 6, 61, 4);  // kind 6 is owned now: its path cannot be taken again
    // The preview is made anew after the ownership changed, so that it describes the second path
    // as taken.
    auto info = Preview(5, 41, 4, 3, 50);
    ASSERT_TRUE(info->IsTwoEvoBg);
    evoTwo->OpenEvoInfo(info.get());
    evoTwo->RefreshGoldAndItem();
    EXPECT_FALSE(Shown(evoTwo->Evos[1]->_needItems[0])) << "a refresh does not bring back the old materials";
    // True with no 6002 in the bag, because converting does not ask for the path's material.
    EXPECT_TRUE(evoTwo->Evos[1]->_canEvo);
    ASSERT_EQ(evoTwo->Evos.size(), 2u);
    EXPECT_EQ(evoTwo->Tips->text(), "[E74444]Pet.CanNotChooseOldRoad");
    EvoSimple& open = *evoTwo->Evos[0];
    EvoSimple& taken = *evoTwo->Evos[1];
    EXPECT_TRUE(Shown(open.NextIcon));
    // 180501 is the STYLE value of row 51.
    EXPECT_EQ(open.NextIcon->gameObject()->name(), "180501") << "the next form's tip reads its item from the name";
    EXPECT_TRUE(Shown(open.SpecialDesc));
    EXPECT_EQ(open.SpecialDesc->text(), "[2E5B90]Pet.PetSpeicalAttPetHelp.NotOpen") << "kind 5 has no help bonus";
    EXPECT_FALSE(Shown(taken.NextIcon));
    EXPECT_TRUE(Shown(taken.NextComposeItem));
    // The item comes from row 61's COMPOSE_ITEM, "7001,3", and stands where the next form's icon
    // would be.
    EXPECT_EQ(taken.NextComposeItem->bagItem()->ItemId, 7001);
    EXPECT_FALSE(taken.Panel->activeSelf());
    EXPECT_TRUE(Shown(taken.CostTip));
    EXPECT_FALSE(Shown(taken.SpecialDesc));
    // A taken path swaps the evolve button for the convert button, so one of the two shows.
    EXPECT_TRUE(Shown(taken.GetMatirialsBtn));
    EXPECT_FALSE(Shown(taken.EnterBtn));
    EXPECT_EQ(taken.MaxTip->text(), "[2E5B90]Pet.NeedMatrialsTip");

    open.OnClickEnter();
    // From grade 3 on this page the click opens a question first; the request leaves on the
    // confirm.
    EXPECT_TRUE(upgrades.empty());
    ASSERT_TRUE(Asking("Pet.EvoConfirm"));
    Dialog().OnClickSure();
    EXPECT_EQ(SentUpgrades(), (std::vector<Sent>{{5, 51, 3}}));
    EXPECT_FALSE(FrameShown(*evoTwo));

    upgrades.clear();
    // Confirming closed the page, so it is opened again with the same preview, which the test
    // still owns.
    evoTwo->OpenEvoInfo(info.get());
    taken.OnClickGetMatries();
    ASSERT_TRUE(Asking("Pet.CanNotChooseOldRoad1"));
    Dialog().OnClickSure();
    // The same pet with the other path's row 61 and type 4, which is converting; evolving sent
    // type 3.
    EXPECT_EQ(SentUpgrades(), (std::vector<Sent>{{5, 61, 4}}));
}

TEST_F(EvoPages, ConvertingAPetThatAnEquipmentItemCarriesIsRefused) {
    // Owning kind 6 turns the second path into a conversion, the action under test.
    Own(9, 6, 61, 4);
    auto info = Preview(5, 41, 4, 3, 50);
    auto worn = std::dynamic_pointer_cast<EquipmentItem>(BagItem::Create(BagItemType::Equement, 6001));
    ASSERT_TRUE(worn);
    // This is the id given to the pet by Preview. The link from the equipment to the pet is what
    // causes the refusal.
    worn->PetId = 5;
    BagPacks::Instance().EquipmentPackIndexs.Set(18, worn);
    evoTwo->OpenEvoInfo(info.get());
    evoTwo->Evos[1]->OnClickGetMatries();
    EXPECT_EQ(Pops("Pet.CheckPetIsNotNull"), 1u);
    // The refusal comes before the question, so there is nothing to confirm.
    EXPECT_FALSE(Asking("Pet.CanNotChooseOldRoad1"));
    EXPECT_TRUE(upgrades.empty());
}

TEST_F(EvoPages, ARandomPathAtGradeTwoHidesTheNextValuesBehindTheQuestionMark) {
    // Rows 81 and 82 both name kind 7 as their origin, so the outcome is not known beforehand and
    // the preview is marked random.
    auto info = Preview(6, 71, 7, 2, 50);
    ASSERT_TRUE(info->IsRandom);
    evo->OpenEvoInfo(info.get());
    const EvoSimple& w = *evo->EvoOne;
    EXPECT_EQ(w.NextIcon->spriteName(), "技能问号icon");
    EXPECT_FALSE(UIEventListener::Get(w.NextIcon->gameObject())->onClick) << "no tip behind the question mark";
    const AttUiControl& att = *w.AttUiControl;
    EXPECT_EQ(att.NextAtts[0]->text(), "[198F4E]????");
    // The current value, 70 from row 71, stays readable; the next one is masked.
    EXPECT_EQ(att.CurAtts[0]->text(), "[2E5B90]AttName.1  +70");
    EXPECT_TRUE(att.Objs[0]->activeSelf());
}

TEST_F(EvoPages, TheTwoPathPageFillsOnlyTheWidgetsItHasAndClosesByItsButton) {
    auto info = Preview(5, 41, 4, 3, 50);
    // Leaves one widget for two paths. The page must report the missing one in the log and still
    // fill the first.
    evoTwo->Evos.pop_back();  // a page built with one widget too few
    // The capture has to exist before the page is opened, or the error would be logged unseen.
    engine::LogCapture log;
    evoTwo->OpenEvoInfo(info.get());
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "no preview widget for path 1"));
    EXPECT_EQ(evoTwo->Evos[0]->_evoId, 51);
    clicks = 0;
    // Pressed through the button itself, which also proves that the page has connected its close
    // handler.
    evoTwo->CloseBtn->OnClick();
    EXPECT_FALSE(FrameShown(*evoTwo));
    EXPECT_EQ(clicks, 1);
    // A pet without two paths only shows the frame.
    auto one = Preview(3, 12, 1, 1, 200);
    evoTwo->OpenEvoInfo(one.get());
    EXPECT_TRUE(FrameShown(*evoTwo));
    // 51 is left over from the earlier two-path preview: the one-path preview, which leads to row
    // 31, did not touch the widget.
    EXPECT_EQ(evoTwo->Evos[0]->_evoId, 51);
}

}  // namespace
}  // namespace feedtest
