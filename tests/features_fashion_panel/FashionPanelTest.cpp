// The fashion panel opened from its packaged template over small fashion tables: what the panel
// reads of its template, the war-spirit tab's order, the wardrobe chooser's filters, the detail's
// star and cost rules, the model view's part and toggle rules, and the requests' bytes.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../features_wingfashion/WingFashionFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/GameEvents.h"
#include "common/eGameEventTypes.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_fashion_store.h"
#include "config/tables/T_base_fashion_uplevel.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/object/Transform.h"
#include "features/fashion/CServicesFashion.h"
#include "features/fashion/FashionHandlers.h"
#include "features/fashion/Pad_FasionShowData.h"
#include "features/fashion/Pad_Fashion.h"
#include "features/fashion/cabinetTips.h"
#include "features/fashion/template_cabinet_line.h"
#include "features/fashion/template_fashion_add.h"
#include "features/fashion/template_fashion_show.h"
#include "features/glove/Pad_GloveData.h"
#include "features/tail/Pad_TailData.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/fashion.pb.h"
#include "ui/GuiModelBag.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

namespace {

using config_tables_test::Store;

struct Owned {
    // playerFashionId is the id of the player's own piece, which requests and wardrobe slots use;
    // fashionId is the row in the fashion table. A state of 2 is worn and 1 is owned but not worn.
    // avoidTime is the end in server seconds, 0 for a permanent fashion.
    int32_t playerFashionId, fashionId, level, state, avoidTime;
};

// Holds small fashion tables and the steps a test takes: Open brings the panel up, List feeds it a
// server list, Select changes tabs, and the helpers read the result. The tests open the panel
// first and send the list afterwards, so the list also has to reach a panel that is already open.
class FashionPanel : public wingfashion::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // Clothes 201-203 and 250 (a whole model), hair 301, war spirits 1100, 1150 (and 1199 of
        // another career), gauntlet 800, wings 400.
        Store<T_base_fashion>("FashionContainer",
                              "ID,TYPE,SEX,CAREER,COST_ITEM,STYLE,PRO,ITEM_SHOW,FASHION_SHOW\n"
                              "201,2,2,0,\"7001,1\",2001,\"1,1000\",9201,0\n"
                              "202,2,2,0,\"7001,1\",2002,\"1,10\",9202,0\n"
                              "203,2,2,0,\"7001,1\",2003,\"1,10\",9203,0\n"
                              "250,2,2,0,\"7001,1\",2050,\"1,10\",9250,5001\n"
                              "301,3,2,0,\"7001,1\",3001,\"1,10\",9301,0\n"
                              "1100,11,2,0,\"7001,1\",1101,\"1,10\",9110,0\n"
                              "1199,11,2,3,\"7001,1\",1101,\"1,10\",9119,0\n"
                              "800,8,2,0,\"7001,1\",8001,\"1,10\",9800,0\n"
                              "400,4,2,0,\"7004,1\",4001,\"1,10\",9400,0\n"
                              "1150,11,2,0,\"7001,1\",1151,\"1,10\",9115,0\n");
        // Two star levels of 201. MULTI_PRO counts in thousandths: 150 at level 3 adds 150 to a
        // value of 1000. The row of the next level, 4, states the price of the next star: five of
        // 7002, with 7003 as the common item.
        Store<T_base_fashion_uplevel>("FashionUplevelContainer",
                                      "FASHION_ID,CURRENT_LEVEL,NEED_ITEM,COMMON_ITEM,MULTI_PRO\n"
                                      "201,3,\"7002,2\",0,150\n"
                                      "201,4,\"7002,5\",7003,200\n");
        Store<T_base_fashion_store>("FashionStoreContainer", "ID,LEVEL,COST_DIAMOND\n1,1,0\n2,1,0\n3,50,200\n");
        Store<T_base_item>("ItemContainer", "ITEM_ID,QUALITY,ICON\n7001,1,i1\n7002,2,i2\n7003,2,i3\n7004,1,i4\n9201,4,i9201\n");
        // Only 2003 has a particle effect, which the night background test relies on. 5001 is the
        // whole model named by fashion 250.
        Store<T_base_modelshow>("ModelShowContainer", "ID,UISCALE,RelaEquipParticleID\n5001,100,\n2003,100,fx1\n");
        // Row 86 lists the fashion types that may go into the wardrobe, here 2 and 3, the clothes
        // and the hair.
        Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n86,\"2,3\"\n");
        // One point of attribute 1 is worth 0.5 in the combat score.
        Store<T_base_fighter_property>("FighterPropertyContainer", "TYPE,NAME,BATTLE_RATE,IS_RATE\n1,hp,0.5,0\n");
        data = PadDataManager::Get<Pad_FasionShowData>("_fasionShow");
        ASSERT_NE(data, nullptr);
    }
    void TearDown() override {
        Fixture::TearDown();
    }

    // Delivers a fashion list the way the network does: the message is serialised, parsed again by
    // the real handler, and then applied. Each slot pair is the wardrobe slot and the
    // playerFashionId stored in it, with 0 for an empty slot.
    void List(std::initializer_list<Owned> owned, std::initializer_list<std::pair<int, int>> slots = {}) {
        Com::Message::S_FASHION_GET_LIST msg;
        for (const Owned& o : owned) {
            auto* m = msg.add_playerfashionmsg();
            m->set_playerfashionid(o.playerFashionId);
            m->set_fashionid(o.fashionId);
            m->set_level(o.level);
            m->set_state(o.state);
            m->set_avoidtime(o.avoidTime);
        }
        for (auto [slot, id] : slots) {
            auto* s = msg.add_fashioncupboard();
            s->set_key(slot);
            s->set_value(id);
        }
        NetSocket::Handler::SFashionGetListHandler handler;
        // The handler is given only a pointer and a size, so the bytes stay in a named local until
        // action() has run.
        const std::string bytes = msg.SerializeAsString();
        handler.buildMessage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, 6502);
        handler.action();
    }

    // Copies the built template into the test's package folder, runs the opener and returns the
    // panel's component, or null when a step failed. The checks are EXPECT because googletest's
    // ASSERT needs a function returning void; each caller therefore asserts on the pointer before
    // using it.
    Pad_Fashion* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_Fashion.json",
                                   packageDir() / "UIPrefabs" / "Pad_Fashion.json",
                                   std::filesystem::copy_options::overwrite_existing);
        int done = 0;
        ui->RunOpener("ShowPad_Fashion", true, false, [&] { ++done; }, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        // The opener gets two frames before its callback is counted; exactly one call is expected.
        rt.Frames(2);
        EXPECT_EQ(done, 1);
        engine::Ref<engine::Transform> node = ui->UIParent->Find("Pad_Fashion");
        auto* pad = node ? node->gameObject()->GetComponent<Pad_Fashion>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }
    // SetSelectIndex as the text link sends it: left index, top index.
    static void Select(int32_t left, int32_t top) {
        // The message is allocated, sent and released by hand, in that order. It is given back
        // right after SendMsg, so a receiver has to take its two values during the call.
        auto* m = MsgTwoParam<int32_t, int32_t>::Allocate(uint16_t(PadFashionEvents::SetSelectIndex), left, top);
        CorvEventFrame::UIBase::SendMsg(*m);
        MsgTwoParam<int32_t, int32_t>::Release(m);
    }
    // Keeps the order of tmplist, so comparing the result checks the sorting as well as the
    // filter.
    static std::vector<int32_t> Ids(const Pad_Fashion& pad) {
        std::vector<int32_t> ids;
        for (const T_base_fashion* row : pad.tmplist) ids.push_back(row->ID);
        return ids;
    }
    // Null when the player has no record of the fashion. Takes the fashion's table id, not the
    // player's own id.
    std::shared_ptr<playerFashionMsg> Record(int32_t fashionId) {
        const auto* rec = data->PFdata.PFashionDic.Find(fashionId);
        return rec ? *rec : nullptr;
    }
    // An unbound label gives a text of its own, so it cannot be mistaken for a label that is
    // empty.
    static std::string Text(const engine::Ref<UILabel>& l) { return l ? l->text() : "<unbound>"; }

    Pad_FasionShowData* data = nullptr;
};

TEST_F(FashionPanel, TemplateBindsEveryPathThePanelReads) {
    Pad_Fashion* pad = Open();
    ASSERT_NE(pad, nullptr);
    // Pairs each field's name with whether it is bound. With EXPECT in the loop below, one run
    // names all the fields the template fails to bind, not just the first.
    const std::pair<const char*, bool> fields[] = {
        {"modelParent", bool(pad->modelParent)}, {"MainBg", bool(pad->MainBg)}, {"NightMainBg", bool(pad->NightMainBg)},
        {"TrendsObj", bool(pad->TrendsObj)}, {"BgBoxCollider", bool(pad->BgBoxCollider)}, {"preview", bool(pad->preview)},
        {"upstar", bool(pad->upstar)}, {"cabinet", bool(pad->cabinet)}, {"btn_close_bg", bool(pad->btn_close_bg)},
        {"topToggles", bool(pad->topToggles)}, {"leftToggles", bool(pad->leftToggles)},
        {"btn_add_text", bool(pad->btn_add_text)}, {"fashion_show", bool(pad->fashion_show)},
        {"showParent", bool(pad->showParent)}, {"preview_desc", bool(pad->preview_desc)},
        {"restoreBtn", bool(pad->restoreBtn)}, {"item_show", bool(pad->item_show)},
        {"item_show_bg", bool(pad->item_show_bg)}, {"stars", bool(pad->stars)}, {"curr_attr", bool(pad->curr_attr)},
        {"curr_stars", bool(pad->curr_stars)}, {"next_attr", bool(pad->next_attr)}, {"next_stars", bool(pad->next_stars)},
        {"need_text", bool(pad->need_text)}, {"top_middle_text", bool(pad->top_middle_text)},
        {"middle_text", bool(pad->middle_text)}, {"itemsParent", bool(pad->itemsParent)},
        {"need_item_1", bool(pad->need_item_1)}, {"need_item_1_name", bool(pad->need_item_1_name)},
        {"need_item_2", bool(pad->need_item_2)}, {"need_item_2_name", bool(pad->need_item_2_name)},
        {"btn_up_text", bool(pad->btn_up_text)}, {"itemNeedTips", bool(pad->itemNeedTips)},
        {"topUpAttr", bool(pad->topUpAttr)}, {"topEnd", bool(pad->topEnd)}, {"downUpAttr", bool(pad->downUpAttr)},
        {"downEnd", bool(pad->downEnd)}, {"btn_upgrade", bool(pad->btn_upgrade)}, {"Red", bool(pad->Red)},
        {"ComptLabel", bool(pad->ComptLabel)}, {"PutBtn", bool(pad->PutBtn)}, {"PutLabel", bool(pad->PutLabel)},
        {"cabinet_desc", bool(pad->cabinet_desc)}, {"template_cabinet", bool(pad->template_cabinet)},
        {"cabinetParent", bool(pad->cabinetParent)}, {"cabinetTpis", bool(pad->cabinetTpis)},
        {"TpisGrid", bool(pad->TpisGrid)}, {"cabinetTipsPrefab", bool(pad->cabinetTipsPrefab)},
        {"closeTips", bool(pad->closeTips)}, {"cabinet_des", bool(pad->cabinet_des)}, {"AddPanel", bool(pad->AddPanel)},
        {"template_add", bool(pad->template_add)}, {"addParent", bool(pad->addParent)},
        {"SecondTitle", bool(pad->SecondTitle)}, {"SecondHelpTip", bool(pad->SecondHelpTip)},
        {"TimeLeft", bool(pad->TimeLeft)}, {"normalAttPanel", bool(pad->normalAttPanel)},
        {"baseAttrLab", bool(pad->baseAttrLab)}, {"AttrPrefab", bool(pad->AttrPrefab)},
        {"AttrParent", bool(pad->AttrParent)}, {"AttrGrid", bool(pad->AttrGrid)}, {"chuanXieBtn", bool(pad->chuanXieBtn)},
        {"titleName", bool(pad->titleName)}, {"ActiveBtn", bool(pad->ActiveBtn)}, {"ActiveBtnLab", bool(pad->ActiveBtnLab)},
        {"wingAttPanel", bool(pad->wingAttPanel)}, {"wingBaseAttrLab", bool(pad->wingBaseAttrLab)},
        {"wingAttrUpgradeLab", bool(pad->wingAttrUpgradeLab)}, {"wingAttrParent", bool(pad->wingAttrParent)},
        {"wingAttrPrefab", bool(pad->wingAttrPrefab)}, {"wingAttrAddParent", bool(pad->wingAttrAddParent)},
        {"wingAttrAddPrefab", bool(pad->wingAttrAddPrefab)}, {"wingAttrGrid", bool(pad->wingAttrGrid)},
        {"wingAttrAddGrid", bool(pad->wingAttrAddGrid)}, {"Tog", bool(pad->Tog)}, {"TogGridObj", bool(pad->TogGridObj)},
        {"WeaponTog", bool(pad->WeaponTog)}, {"GloveTog", bool(pad->GloveTog)}, {"TailTog", bool(pad->TailTog)},
        {"WingTog", bool(pad->WingTog)}, {"ShowTogBtnLab", bool(pad->ShowTogBtnLab)},
        {"ShowTogBtn", bool(pad->ShowTogBtn)}, {"HideTogBtnLab", bool(pad->HideTogBtnLab)},
        {"HideTogBtn", bool(pad->HideTogBtn)},
    };
    for (const auto& [name, bound] : fields) EXPECT_TRUE(bound) << name;
    // Five top tabs with two labels and a red dot each; three left tabs with their labels.
    for (const auto* list : {&pad->TopTogglesLabs, &pad->TopTogglesInSideLabs}) {
        // The sizes are asserted before anything is indexed; a short list ends the test here.
        ASSERT_EQ(list->size(), 5u);
        for (const auto& l : *list) EXPECT_TRUE(l);
    }
    ASSERT_EQ(pad->TopToggles.size(), 5u);
    ASSERT_EQ(pad->TopToggleReds.size(), 5u);
    ASSERT_EQ(pad->Toggles.size(), 3u);
    ASSERT_EQ(pad->LeftReds.size(), 3u);
    ASSERT_EQ(pad->ShowTogs.size(), 4u);
    // The position is the top index Select takes: 3 is the war-spirit tab and 4 the shield tab.
    const char* topNames[] = {"btn_cloth", "btn_weapen", "btn_hair", "btn_warSpirit", "btn_shield"};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(pad->TopToggles[i]->gameObject()->name(), topNames[i]);
    const char* leftNames[] = {"btn_preview", "btn_upstar", "btn_cabinet"};
    const char* leftTexts[] = {"fashionTitle.preview", "fashionTitle.upgrade", "fashionTitle.wardrobe"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pad->Toggles[i]->gameObject()->name(), leftNames[i]);
        // The text sits two levels down, on the first child of the toggle's first child, so a
        // change of nesting in the template shows up here.
        EXPECT_EQ(Text(pad->Toggles[i]->transform()->GetChild(0)->GetChild(0)->gameObject()->GetComponent<UILabel>()),
                  leftTexts[i]);
    }
    // Labels the detail writes on numbered children, and the row templates' classes.
    for (const engine::Ref<engine::Transform>& t :
         {pad->btn_upgrade->transform(), pad->restoreBtn->transform(), pad->chuanXieBtn->transform()})
        EXPECT_TRUE(t->GetChild(1)->gameObject()->GetComponent<UILabel>()) << t->gameObject()->name();
    // The counts are the least the panel's code needs. An attribute row shows its value on child
    // 2, as the detail test reads it, so three children are required.
    ASSERT_GE(pad->AttrPrefab->childCount(), 3);
    ASSERT_GE(pad->wingAttrPrefab->childCount(), 2);
    ASSERT_GE(pad->wingAttrAddPrefab->childCount(), 4);
    EXPECT_TRUE(pad->wingAttrAddPrefab->GetChild(3)->gameObject()->GetComponent<UILabel>());
    EXPECT_TRUE(pad->topEnd->GetComponentInChildren<UILabel>(true));
    EXPECT_TRUE(pad->fashion_show->toggle && pad->fashion_show->itemicon && pad->fashion_show->topicon);
    EXPECT_TRUE(pad->template_cabinet->btn_pick && pad->template_add->desc);
    EXPECT_EQ(Text(pad->PutLabel), "fashionButton.wear");
    EXPECT_EQ(Text(pad->baseAttrLab), "SuitProTip.BasePro");
    // Opening asks for the list.
    EXPECT_EQ(SentCount("C_FASHION_GET_LIST"), 1u);
}

TEST_F(FashionPanel, WarSpiritTabListsItsThreeTypesByOneSortKey) {
    bag[7004] = 1;  // wings 400 can be activated: its red dot
    Pad_Fashion* pad = Open();
    ASSERT_NE(pad, nullptr);
    // 1150 is worn and 800 owned. Neither is in the clothes tab, so the clothes below have no
    // record and stand in the order of their ids.
    List({{11, 1150, 1, 2, 0}, {12, 800, 1, 1, 0}});
    EXPECT_EQ(Ids(*pad), (std::vector<int32_t>{201, 202, 203, 250}));
    // Another tab takes weapon and shield off the model, hides the show toggles and clears them.
    pad->modelParent->_showWeaponStyle = pad->modelParent->_showDunStyle = 5;
    pad->_showWeapon = true;
    Select(0, 3);
    EXPECT_EQ(pad->Type, 11);
    EXPECT_EQ(pad->modelParent->_showWeaponStyle, 0);
    EXPECT_EQ(pad->modelParent->_showDunStyle, 0);
    EXPECT_FALSE(pad->_showWeapon);
    EXPECT_FALSE(pad->Tog->activeSelf());
    // Worn (-300), can be activated (-1), owned (id / 100), the rest by id; 1199 is another career's.
    EXPECT_EQ(Ids(*pad), (std::vector<int32_t>{1150, 400, 800, 1100}));
    // Traces the one key for each row, in ascending order: 1150 is worn, -300; 400 has no record
    // but its cost is in the bag, -1; 800 is owned, 800 / 100 = 8; 1100 has no record and nothing
    // to pay with, so it keeps its id.
    const std::vector<int32_t> keys = {data->GetSort(*pad->tmplist[0]), data->GetSort(*pad->tmplist[1]),
                                       data->GetSort(*pad->tmplist[2]), data->GetSort(*pad->tmplist[3])};
    EXPECT_EQ(keys, (std::vector<int32_t>{-300, -1, 8, 1100}));
    // In the preview tab the worn fashion of the tab is chosen; surplus rows are hidden, not destroyed.
    ASSERT_TRUE(pad->currentMsg);
    EXPECT_EQ(pad->currentMsg->FashionID, 1150);
    EXPECT_EQ(pad->show_list.size(), 4u);
    // The top-tab red dots stay off outside the upgrade tab; the upgrade tab's own dot shows.
    EXPECT_FALSE(pad->TopToggleReds[3]->activeSelf());
    EXPECT_TRUE(pad->LeftReds[1]->activeSelf());
    // Same top tab, now under the upgrade tab. Its dot is on because the wings can be activated;
    // the clothes tab's is off because the bag has none of 7001.
    Select(1, 3);
    EXPECT_TRUE(pad->TopToggleReds[3]->activeSelf());
    EXPECT_FALSE(pad->TopToggleReds[0]->activeSelf());
}

TEST_F(FashionPanel, ChooserOffersOnlyOwnedUnwornUnstoredStorableFashionsAboveLevelZero) {
    std::vector<int32_t> offered;
    // The chooser's rows: the fashion each offers, each for the slot it was opened for.
    const auto readRows = [&](Pad_Fashion* pad) {
        // Appends to offered, so the list is cleared before a second reading. An ASSERT in here
        // leaves only the lambda; the checks on offered after each call still run.
        for (int32_t i = 0; i < pad->TpisGrid->transform()->childCount(); ++i) {
            auto tip = pad->TpisGrid->transform()->GetChild(i)->gameObject()->GetComponent<cabinetTips>();
            ASSERT_TRUE(tip);
            ASSERT_TRUE(tip->_cabinetData);
            EXPECT_EQ(tip->CupBoardId, 1);
            offered.push_back(tip->_cabinetData->FashionID);
        }
    };
    Pad_Fashion* pad = Open();
    ASSERT_NE(pad, nullptr);
    // 201 offered; 202 level 0; 203 worn; 301 stored in slot 2; 1100 a type outside row 86.
    List({{1, 201, 1, 1, 0}, {2, 202, 0, 1, 0}, {3, 203, 1, 2, 0}, {4, 301, 1, 1, 0}, {5, 1100, 1, 1, 0}},
         {{1, 0}, {2, 4}});
    // Slot 2 holds 4, which is the player's own id of hair 301 and not its table id. Each of the
    // four fashions not offered fails exactly one rule, so a filter that stopped working would let
    // its fashion into the result.
    Select(2, 0);
    EXPECT_TRUE(pad->cabinet->activeSelf());
    // One row for each of the three entries in the wardrobe table.
    ASSERT_EQ(pad->cabinet_list.size(), 3u);
    pad->OpenCabinetTpisPanel(1);
    readRows(pad);
    EXPECT_EQ(offered, std::vector<int32_t>{201});
    EXPECT_EQ(pad->TpisGrid->transform()->childCount(), 1);
    EXPECT_FALSE(pad->cabinet_des->gameObject()->activeSelf());
    pad->ClseCabinetTpisPanel();
    // A frame passes before the count, to let the rows leave the grid.
    rt.Frames(1);
    EXPECT_EQ(pad->TpisGrid->transform()->childCount(), 0);
    EXPECT_FALSE(pad->cabinetTpis->activeSelf());
    // Without row 86 nothing is storable.
    Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n1,\"1\"\n");
    // The types parsed from row 86 are kept on the panel. Without this reset the chooser would go
    // on using 2 and 3 from the first opening.
    pad->CanPutInType.reset();
    offered.clear();
    pad->OpenCabinetTpisPanel(1);
    readRows(pad);
    EXPECT_TRUE(offered.empty());
    // The hint shows exactly when no fashion can be offered; with 201 on offer it was hidden.
    EXPECT_TRUE(pad->cabinet_des->gameObject()->activeSelf());
    EXPECT_EQ(Text(pad->cabinet_des), "fashionWardrobe.emptyselect");
}

TEST_F(FashionPanel, DetailStarsAttributesAndCosts) {
    Pad_Fashion* pad = Open();
    ASSERT_NE(pad, nullptr);
    List({{1, 201, 3, 1, 0}});
    Select(1, 0);
    ASSERT_EQ(pad->TopType, Pad_Fashion::kUpStarTab);
    pad->SetChoseShow(Record(201), true);
    // Level 3 with MULTI_PRO 150 on value 1000.
    ASSERT_GE(pad->AttrParent->childCount(), 1);
    engine::Ref<engine::Transform> row = pad->AttrParent->GetChild(0);
    // The bonus alone, not the total: 1000 * 150 / 1000 = 150. The same 150 reads as 15% in the
    // next check.
    EXPECT_EQ(Text(row->GetChild(2)->gameObject()->GetComponent<UILabel>()), "+150");
    EXPECT_EQ(Text(pad->curr_attr), "fashionUpgrade.attTip +15%");
    EXPECT_EQ(Text(pad->curr_stars), "3fashionUpgrade.stars");
    // The header's quality frame is a sprite of its atlas as the package ships it.
    ASSERT_TRUE(pad->item_show_bg);
    EXPECT_EQ(pad->item_show_bg->spriteName(), "紫");
    EXPECT_TRUE(pad->item_show_bg->GetAtlasSprite()) << pad->item_show_bg->DumpDetails();
    // The next star needs 5 of 7002 or of the common item 7003: the common item alone covers it.
    bag[7003] = 5;
    pad->RefreshCurPadGoldAndItem();
    // 0 means nothing is lacking. The field is worked out by the refresh, so it has to run after
    // each change of the bag and before the click that relies on it.
    EXPECT_EQ(pad->notEnoughItemId, 0);
    EXPECT_TRUE(pad->need_item_2->gameObject()->activeSelf());
    EXPECT_TRUE(pad->middle_text->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(pad->need_item_1_name->transform()->localPosition().x, -77.5f);
    sent.clear();
    pad->OnClickUpgrade();
    // The request names the player's own id, 1, and not the table id 201.
    EXPECT_EQ(sent, std::vector<std::string>{"Com.Message.C_FASHION_UPLEVEL PlayerFashionID: 1"});
    // Short of both: refused on the client, naming the needed item.
    bag[7003] = 2;
    pad->RefreshCurPadGoldAndItem();
    // Two of five are too few. The item reported is 7002, although it is 7003 the bag holds some
    // of.
    EXPECT_EQ(pad->notEnoughItemId, 7002);
    sent.clear();
    pad->OnClickUpgrade();
    EXPECT_TRUE(sent.empty());
    // The combat score is written only in the upgrade tab: 1000 and the stars' 150 at 0.5 each.
    EXPECT_EQ(Text(pad->ComptLabel), "(sq5)(sq7)(sq5)");
    Select(0, 0);
    // The fashion is chosen again after the change of tab, and the score then reads 0, as this tab
    // does not work it out.
    pad->SetChoseShow(Record(201), true);
    EXPECT_EQ(Text(pad->ComptLabel), "(sq0)");
    // Preview: an owned fashion shows "wear" and the put-on button.
    EXPECT_TRUE(pad->chuanXieBtn->activeSelf());
    EXPECT_EQ(Text(pad->chuanXieBtn->transform()->GetChild(1)->gameObject()->GetComponent<UILabel>()),
              "fashionButton.wear");
    EXPECT_TRUE(pad->PutBtn->gameObject()->activeSelf());
}

TEST_F(FashionPanel, ModelViewPartsAndShowToggles) {
    auto* glove = PadDataManager::Get<Pad_GloveData>("GloveData");
    auto* tail = PadDataManager::Get<Pad_TailData>("TailData");
    ASSERT_TRUE(glove && tail);
    glove->UpdateLevel("1");  // one gauntlet activated
    // One activated level of the tail system is what brings up both the tail toggle and the wing
    // toggle.
    tail->tailLevel = 1;
    Pad_Fashion* pad = Open();
    ASSERT_NE(pad, nullptr);
    // The gauntlet toggle follows the gauntlet system; the tail and wing toggles the tail.
    EXPECT_TRUE(pad->GloveTog->gameObject()->activeSelf());
    EXPECT_TRUE(pad->WingTog->gameObject()->activeSelf());
    // Another career than 2: no shield tab.
    EXPECT_FALSE(pad->TopToggles[4]->gameObject()->activeSelf());
    GuiModelBag& bag3d = *pad->modelParent;
    // A whole model, then a wings fashion: the character is built again without the wings.
    GameEvents::TriggerCheckEvent<int32_t, bool>(eGameEventTypes::ChangeFullFashionShowModel, 5001, false);
    EXPECT_EQ(pad->curFashionModelType(), Pad_Fashion::eFashionModelType::FullModel);
    GameEvents::TriggerCheckEvent<int32_t, int32_t>(eGameEventTypes::ChangeFashionEquip, 4, 4001);
    // A few frames for the character to be built again before its styles are read.
    rt.Frames(3);
    EXPECT_EQ(bag3d._showWingsStyle, 0);
    EXPECT_EQ(pad->curFashionModelType(), Pad_Fashion::eFashionModelType::FullModel);
    // A style with particle effects switches to the night background; another back to day.
    pad->CheckNightBg(2003);
    EXPECT_TRUE(pad->NightMainBg->gameObject()->activeSelf());
    EXPECT_FALSE(pad->MainBg->gameObject()->activeSelf());
    pad->CheckNightBg(2001);
    EXPECT_FALSE(pad->NightMainBg->gameObject()->activeSelf());
    EXPECT_TRUE(pad->TrendsObj->activeSelf());
    // A hidden gauntlet, tail or wings is set to style 0 every time, even when already off.
    pad->OnClickShowTog();
    rt.Frames(1);
    EXPECT_TRUE(pad->TogGridObj->activeSelf());
    // 9 is put on all three parts by hand, so each zero below is one that the toggle wrote.
    bag3d._showGloveStyle = 9;
    bag3d._showTailStyle = 9;
    bag3d._showWingsStyle = 9;
    // On first, so that the off that follows is a real change. Only the gauntlet's toggle is
    // touched, yet the tail and wings are reset too, because each change goes over all the parts.
    pad->GloveTog->Set(true, true);
    pad->GloveTog->Set(false, true);
    EXPECT_FALSE(pad->_showGlove);
    EXPECT_EQ(bag3d._showGloveStyle, 0);
    EXPECT_EQ(bag3d._showTailStyle, 0);
    EXPECT_EQ(bag3d._showWingsStyle, 0);
    // The weapon toggle restores the kept styles.
    pad->_showRightWeaponStyle = 1101;
    pad->WeaponTog->Set(true, true);
    EXPECT_EQ(pad->equipinf.RightWeaponStyle, 1101);
    EXPECT_EQ(bag3d._showWeaponStyle, 1101);
    pad->WeaponTog->Set(false, true);
    EXPECT_EQ(bag3d._showWeaponStyle, 0);
}

TEST_F(FashionPanel, RequestBytesAndTheStoredFashionRefusal) {
    std::vector<std::pair<std::string, std::string>> wire;
    // Catches each request before it is sent on and keeps its type name with its serialised bytes,
    // so both the choice of message and its exact encoding can be compared.
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [&](const google::protobuf::Message& m) {
        wire.emplace_back(m.GetDescriptor()->name(), m.SerializeAsString());
    };
    const struct {
        std::function<void()> send;
        const char* name;
        // Protobuf leaves out fields that are 0, so the wardrobe call with two zero arguments
        // gives four bytes and the one with none gives eight. The expected texts come from C
        // literals, which end at the first zero byte; none of these has one.
        std::string bytes;
    } cases[] = {
        {[] { CServicesFashion::SendFashionGetList(); }, "C_FASHION_GET_LIST", ""},
        {[] { CServicesFashion::SendFashionChuGui(0, 0, 3, 2); }, "C_FASHION_CUPBOARD", "\x08\x02\x20\x03"},
        {[] { CServicesFashion::SendFashionChuGui(5, 2, 1, 1); }, "C_FASHION_CUPBOARD", "\x08\x01\x10\x05\x18\x02\x20\x01"},
        {[] { CServicesFashion::SendFashionDue(7); }, "C_FASHION_DUE", "\x0A\x01\x07"},
        {[] { CServicesFashion::SendFashionDressUndress(6, 2); }, "C_FASHION_DRESS_UNDRESS", "\x08\x06\x10\x02"},
    };
    for (const auto& c : cases) {
        wire.clear();
        c.send();
        // Exactly one request for each call, asserted before wire[0] is read.
        ASSERT_EQ(wire.size(), 1u) << c.name;
        EXPECT_EQ(wire[0].first, c.name);
        EXPECT_EQ(wire[0].second, c.bytes) << c.name;
    }
    // A fashion in a wardrobe slot is neither put on nor taken off.
    List({{6, 201, 1, 1, 0}}, {{1, 6}});
    // Tries both putting on (2) and taking off (1). The last tip is cleared each time, or the
    // first refusal's tip would also pass for the second.
    for (int32_t state : {2, 1}) {
        wire.clear();
        tips->lastPopTip.clear();
        CServicesFashion::SendFashionDressUndress(6, state);
        EXPECT_TRUE(wire.empty()) << state;
        EXPECT_EQ(tips->lastPopTip, "fashionWardrobe.removefirst") << state;
    }
}

}  // namespace

namespace {

TEST_F(FashionPanel, CountdownOfATimeLimitedFashionOnTheFixedStep) {
    constexpr int64_t kNowMs = 1767225600000LL;
    // The clock is set before the list arrives, since the end times are compared with the server's
    // time. Those times are in seconds, so the milliseconds are divided by 1000, and the result
    // still fits in 32 bits.
    TimerManager::Main().SetServerTime(kNowMs);
    const int32_t now = int32_t(kNowMs / 1000);
    Pad_Fashion* pad = Open();
    ASSERT_NE(pad, nullptr);
    // 201 runs for another hour, a minute and a second; 202 ran out; 203 is permanent.
    List({{1, 201, 2, 1, now + 3661}, {2, 202, 1, 1, now - 5}, {3, 203, 1, 1, 0}});
    pad->SetChoseShow(Record(201), false);
    EXPECT_EQ(pad->_avoidtime, now + 3661);
    // Sixty steps of 0.02 make 1.2 seconds, enough for the label to be written. The time left goes
    // from 1:01:01 to about an hour, so only the start "01:0" is compared and a second more or
    // less does not matter.
    rt.Frames(60, 0.02f);
    EXPECT_EQ(Text(pad->TimeLeft).rfind("fashionWardrobe.ExperienceTime01:0", 0), 0u) << Text(pad->TimeLeft);
    // An end that has passed and no end at all are treated alike: both store 0. The label still
    // held 201's countdown, so the empty text shows that it was cleared.
    for (int32_t id : {202, 203}) {
        pad->SetChoseShow(Record(id), false);
        EXPECT_EQ(pad->_avoidtime, 0) << id;
        rt.Frames(60, 0.02f);
        EXPECT_EQ(Text(pad->TimeLeft), "") << id;
    }
    // A time-limited fashion shows its stars by level but counts as level 0 in its texts.
    Select(1, 0);
    pad->SetChoseShow(Record(201), true);
    // The record's level is 2, but the text counts from 0 and the button offers activation instead
    // of an upgrade, because a fashion with an end time is not yet owned for good.
    EXPECT_EQ(Text(pad->curr_stars), "0fashionUpgrade.stars");
    EXPECT_EQ(Text(pad->btn_upgrade->transform()->GetChild(1)->gameObject()->GetComponent<UILabel>()),
              "fashionButton.active");
}

}  // namespace
