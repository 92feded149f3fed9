// Every panel template the openers load opens end to end and carries what its class reads.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include <functional>
#include <map>

#include "config/tables/T_base_common_reward.h"
#include "resources/BuiltinAssets.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIUtilityHost.h"
#include "features/lottery/Pad_TreasureData.h"
#include "features/guild/ClanData.h"
#include "engine/dump/ScreenDump.h"
#include "net/ClientHandler.h"
#include "features/pet/panel/Pad_Pet.h"
#include "features/pet/panel/PetLoft.h"
#include "features/pet/panel/PetSkill.h"
#include "features/pet/panel/PetWash.h"
#include "features/pet/panel/Pet_Book.h"
#include "features/pet/panel/Pet_Evo.h"
#include "features/pet/panel/Pet_EvoTwo.h"
#include "features/pet/panel/Pet_Expedition.h"
#include "features/pet/panel/Pet_Feed.h"
#include "features/pet/panel/Pet_HandBookList.h"
#include "features/pet/panel/Pet_Loft.h"
#include "features/pet/panel/Pet_UpLevel.h"
#include "features/pet/panel/Pet_UpStar.h"
#include "features/pet/panel/Pet_RightListControl.h"
#include "features/pet/panel/Pet_Right_Info.h"
#include "features/role/Pad_LookPlayerInfo.h"
#include "features/card/panel/Pad_Card.h"
#include "features/prestige/panel/BedPage.h"
#include "features/prestige/panel/Pad_Prestige.h"
#include "features/prestige/panel/PrestigePage.h"
#include "features/transfer/Pad_Transfer.h"
#include "features/transfer/TransferRequire.h"
#include "ui/PageBase.h"
#include "features/task/MissionData.h"
#include "features/tutorial/Pad_Chapter.h"
#include "features/tutorial/Pad_ChapterEffect.h"
#include "features/tutorial/Pad_ElfPredict.h"
#include "features/tutorial/Pad_ElfPredictData.h"
#include "engine/object/Transform.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/asset/AssetKind.h"
#include "engine/object/Objects.h"
#include "engine/template/Template.h"
#include "features/pet/PetConst.h"
#include "uikit/UIAtlas.h"
#include "ui/GuiModelBag.h"
#include "uikit/UIButton.h"
#include "uikit/UICamera.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "uikit/UIPanel.h"
#include "UiTestFixture.h"
#include "../config_tables/TableFixture.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_suit.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_modelshow.h"
#include "features/tail/panel/Pad_Tail.h"
#include "features/glove/panel/Pad_Glove.h"
#include "features/stronger/panel/Pad_Stronger.h"
#include "features/team/views/Pad_Team.h"
#include "features/social/panels/Pad_SocialInfo.h"
#include "features/social/panels/Pad_Chat.h"

namespace {

class PanelTemplatesTest : public uitest::UiFixture {};

// What each panel class reads of its template beyond the base: class, child paths, fields.
using ClassCheck = std::function<void(PadBase&)>;
const std::map<std::string, ClassCheck, std::less<>>& ClassChecks() {
    static const std::map<std::string, ClassCheck, std::less<>> checks = {
        {"Pad_ElfPredict",
         [](PadBase& p) {
             auto* elf = dynamic_cast<Pad_ElfPredict*>(&p);
             ASSERT_NE(elf, nullptr);
             // The five pages, the help tip and the ready page's reward list.
             EXPECT_TRUE(elf->ElfPuzzle && elf->ElfAskTrust && elf->ElfReady && elf->ElfExam && elf->ElfFindDiff);
             EXPECT_TRUE(elf->TipPanel && elf->TipLab && elf->TipMask);
             EXPECT_TRUE(elf->RewardSv && elf->RewardGrid && elf->tempBagitem);
             EXPECT_TRUE(elf->ReadyCont && elf->RewardTitle && elf->FunBtnLab);
             ASSERT_TRUE(elf->ElfAskTrust);
             EXPECT_TRUE(elf->ElfAskTrust->Point && elf->ElfAskTrust->FunBtnLab && elf->ElfAskTrust->TrustValue &&
                         elf->ElfAskTrust->StartCont);
         }},
        {"Pad_Chapter",
         [](PadBase& p) {
             auto* c = dynamic_cast<Pad_Chapter*>(&p);
             ASSERT_NE(c, nullptr);
             EXPECT_TRUE(c->bossbg && c->title_index && c->title_num && c->title_name && c->itemParent && c->desc);
             EXPECT_TRUE(c->processbar && c->processbar_text && c->tempBagItem && c->awardInfo && c->downtext);
             EXPECT_TRUE(c->btn_get_bg && c->btn_get && c->got_bg && c->ModelParent);
         }},
        {"Pad_ChapterEffect",
         [](PadBase& p) {
             auto* e = dynamic_cast<Pad_ChapterEffect*>(&p);
             ASSERT_NE(e, nullptr);
             EXPECT_TRUE(e->ChapterName && e->ChapterInfo && e->ChapterTips && e->PointTrans && e->bgCloseEvent);
             EXPECT_TRUE(e->_bg && e->TweenScaleEffect && e->MainPanelObj && e->CloseTimeShow);
             EXPECT_EQ(e->CloseTimeShow->text(), "12s");
         }},
        {"Pad_Card",
         [](PadBase& p) {
             auto* card = dynamic_cast<Pad_Card*>(&p);
             ASSERT_NE(card, nullptr);
             EXPECT_EQ(card->Toggles.size(), 7u);
             EXPECT_EQ(card->ChildPanel.size(), 5u);
             EXPECT_TRUE(card->Card_FirstPage && card->Card_Role && card->Card_Activity);
         }},
        {"Pad_Prestige",
         [](PadBase& p) {
             auto* pr = dynamic_cast<Pad_Prestige*>(&p);
             ASSERT_NE(pr, nullptr);
             EXPECT_EQ(pr->Toggles.size(), 2u);
             EXPECT_EQ(pr->LeftReds.size(), 2u);
             ASSERT_TRUE(pr->PrestigePage && pr->BedPage);
             EXPECT_TRUE(pr->CloseButton && pr->TitleLabel && pr->SuccessEffect && pr->EffectMask && pr->EffectCont);
             EXPECT_TRUE(pr->PrestigePage->TweenChild && pr->PrestigePage->LeftTweenTransfrom &&
                         pr->PrestigePage->UpLevelBtn && pr->PrestigePage->RightPanel);
             EXPECT_EQ(pr->BedPage->LeftTogs.size(), 3u);
             EXPECT_EQ(pr->BedPage->CostItems.size(), 2u);
         }},
        {"Pad_Transfer",
         [](PadBase& p) {
             auto* t = dynamic_cast<Pad_Transfer*>(&p);
             ASSERT_NE(t, nullptr);
             ASSERT_EQ(t->Toggles.size(), 8u);
             for (const auto& tog : t->Toggles) EXPECT_TRUE(tog && tog->group == Pad_Transfer::kToggleGroup);
             EXPECT_EQ(t->TrasferPanelInfo.size(), 8u);
             EXPECT_TRUE(t->PageTransform && t->TransferPanel && t->TransferOverPanel && t->Mask && t->closeTips);
             EXPECT_TRUE(t->TransferRequirePanel && t->LeftCenterOnClild && t->normalTransferBg && t->mediumTransferBg);
             EXPECT_EQ(t->changeOverAwd.size(), 4u);
         }},
        {"Pad_Pet",
         [](PadBase& p) {
             auto* pet = dynamic_cast<Pad_Pet*>(&p);
             ASSERT_NE(pet, nullptr);
             ASSERT_EQ(pet->Toggles.size(), 5u);
             ASSERT_EQ(pet->LeftReds.size(), 5u);
             const char* tabs[] = {"Feed", "UpLevel", "UpStar", "Loft", "Expedition"};
             for (size_t i = 0; i < 5; ++i) {
                 ASSERT_TRUE(pet->Toggles[i] && pet->LeftReds[i]);
                 EXPECT_EQ(pet->Toggles[i]->gameObject()->name(), tabs[i]);
                 EXPECT_EQ(pet->Toggles[i]->group, Pad_Pet::kTabGroup);
                 // Two looks, each with its caption first.
                 engine::Ref<engine::Transform> t = pet->Toggles[i]->transform();
                 ASSERT_GE(t->childCount(), 2);
                 for (int c = 0; c < 2; ++c)
                     EXPECT_TRUE(t->GetChild(c)->childCount() > 0 &&
                                 t->GetChild(c)->GetChild(0)->gameObject()->GetComponent<UILabel>());
             }
             EXPECT_TRUE(pet->ModelBag && pet->ModelBag->transform()->parent() && pet->CloseBtn && pet->Combpt &&
                         pet->PetName && pet->EquipBtn && pet->Fixed_EquipLab && pet->LinkBtn &&
                         pet->Fixed_LinkBtnLab && pet->FamilyBtn && pet->Bg && pet->SpeicalBg && pet->SecondPanel);
             EXPECT_TRUE(pet->BookEnterBtn && pet->BookEnterBtnLab && pet->HelpBtn && pet->HelpRed &&
                         pet->HelpBtnLab && pet->HandBookRed && pet->bg);
             // The attention effect goes under the help button only while it holds at most one child.
             EXPECT_LE(pet->HelpBtn->transform()->childCount(), 2);
             // Every page node that carries its page is bound to the panel's field of it.
             const std::pair<const char*, PageBase*> pages[] = {
                 {"Feed", pet->Feed.get()},
                 {"UpLevel", pet->UpLevel.get()},
                 {"UpStar", pet->UpStar.get()},
                 {"Loft", pet->Loft.get()},
                 {"Expedition", pet->Expedition.get()},
                 {"Evo", pet->Evo.get()},
                 {"Evo2", pet->Evo2.get()},
                 {"HandBookList", pet->HandBookList.get()},
                 {"SecondPanel/Pet_Book", pet->Book.get()},
                 {"SecondPanel/PetSkill", pet->PetSkill.get()},
                 {"SecondPanel/PetLoft", pet->PetLoft.get()},
                 {"SecondPanel/PetWash", pet->PetWash.get()},
             };
             for (const auto& [path, bound] : pages) {
                 engine::Ref<engine::Transform> node = pet->transform()->Find(std::string("Pages/") + path);
                 ASSERT_TRUE(node) << path;
                 if (engine::Ref<PageBase> page = node->gameObject()->GetComponent<PageBase>())
                     EXPECT_EQ(bound, page.get()) << path;
             }
             ASSERT_TRUE(pet->RightControl);
             Pet_RightListControl& list = *pet->RightControl;
             EXPECT_TRUE(list.Father() == pet && list.Temp && list.NoPetLab && list.ScrollView && list.EquipTexture &&
                         list.SelectBg && list.Grid);
             for (Pet_Right_Info* e : {list.Temp.get(), list.RightLists.empty() ? nullptr : list.RightLists[0].get()}) {
                 if (!e) continue;
                 EXPECT_TRUE(e->FatherControl.get() == &list && e->PetIcon && e->LevelObj && e->PetLevelLab &&
                             e->PetName && e->UpStarObj && e->UpStarLab && e->UpStarTip && e->SelectPos &&
                             e->EquipPos && e->Red && e->SelectBtn);
                 // A copy's references point into the copy.
                 if (e != list.Temp.get()) EXPECT_EQ(e->PetName->transform()->parent(), e->transform());
             }
         }},
        {"Pad_Tail",
         [](PadBase& p) {
             auto* t = dynamic_cast<Pad_Tail*>(&p);
             ASSERT_NE(t, nullptr);
             EXPECT_TRUE(t->TailBless && t->TailXilian && t->TailEnchant && t->TempBagitem && t->tempUpPro);
             EXPECT_EQ(t->Toggles.size(), 4u);
             EXPECT_EQ(t->ChildPanel.size(), 4u);
         }},
        {"Pad_Glove",
         [](PadBase& p) {
             auto* g = dynamic_cast<Pad_Glove*>(&p);
             ASSERT_NE(g, nullptr);
             EXPECT_TRUE(g->Glove_Active && g->Glove_Upgrade && g->Glove_Forge && g->Glove_Talent && g->Glove_Rune &&
                         g->tempPro && g->Bg);
             EXPECT_EQ(g->Toggles.size(), 4u);
             EXPECT_EQ(g->ChildPanel.size(), 4u);
         }},
        {"Pad_Stronger",
         [](PadBase& p) {
             auto* s = dynamic_cast<Pad_Stronger*>(&p);
             ASSERT_NE(s, nullptr);
             EXPECT_TRUE(s->tempCategroy && s->StrongerItemPrefab && s->LeftTable && s->ItemScrollView &&
                         s->NowAppraise && s->NowAppraiseValue && s->NowAppraiseName && s->NextAppraise &&
                         s->NextAppraiseValue && s->NextAppraiseName && s->Content && s->AllTitleValueShow);
             EXPECT_EQ(s->TitleShowSprites.size(), 5u);
         }},
        {"Pad_Team",
         [](PadBase& p) {
             auto* t = dynamic_cast<Pad_Team*>(&p);
             ASSERT_NE(t, nullptr);
             EXPECT_TRUE(t->LeftToggleFather && t->Container && t->TeamTeamList && t->TeamTeamItem && t->MyTeamPlayer &&
                         t->SelectFbPanle && t->BuyPlayerObj && t->SelectInputFather);
             EXPECT_EQ(t->SlotCount(), 5);
             EXPECT_EQ(t->lables.size(), size_t(Pad_Team::kLableCount));
         }},
        {"Pad_Chat",
         [](PadBase& p) {
             auto* c = dynamic_cast<Pad_Chat*>(&p);
             ASSERT_NE(c, nullptr);
             EXPECT_TRUE(c->ChatTemplate && c->Input && c->SendBtn && c->Lvllimit && c->Horn && c->Bubble && c->Emoji &&
                         c->QustionPanel && c->CrossTable);
             EXPECT_EQ(c->Toggles.size(), 9u);
             EXPECT_EQ(c->ChatTables.size(), 9u);
         }},
        {"Pad_LookInfo",
         [](PadBase& p) {
             ASSERT_NE(dynamic_cast<Pad_LookPlayerInfo*>(&p), nullptr);
             ASSERT_EQ(p.Toggles.size(), 3u);
             for (const auto& t : p.Toggles) EXPECT_TRUE(t);
         }},
        {"Pad_SocialInfo",
         [](PadBase& p) {
             auto* s = dynamic_cast<Pad_SocialInfo*>(&p);
             ASSERT_NE(s, nullptr);
             EXPECT_TRUE(s->FriendTemplate && s->CurrentGrid && s->ContactsTable && s->ChatBg && s->TalkTable &&
                         s->TalkTemplate && s->AddFriendPanel && s->AddFriendGrid && s->SearchTemplate && s->PopList);
             EXPECT_EQ(s->Toggles.size(), 2u);
             EXPECT_EQ(s->ContactGroups.size(), 3u);
         }},
    };
    return checks;
}

// A panel whose code draws a sprite from one of its own atlases by name declares that atlas,
// and the package holds its bundle with the sprite the code draws: the tab red dot of the common
// atlas, the pet evolution's question mark of the pet atlas.
TEST_F(PanelTemplatesTest, PanelsDeclareTheAtlasesTheirCodeAsksForByName) {
    const char* bin = std::getenv("CORV_BINARY_DIR");
    ASSERT_NE(bin, nullptr);
    const std::filesystem::path package = std::filesystem::path(bin) / "package";
    struct Case {
        const char* panel;
        const char* atlas;
        const char* sprite;
    };
    const Case cases[] = {
        {"Pad_SystemSet", "Common_Atlas", "提示红点"}, {"Pad_WelFare", "Common_Atlas", "提示红点"},
        {"Pad_Stronger", "Common_Atlas", "提示红点"},  {"Pad_Transfer", "Common_Atlas", "提示红点"},
        {"Pad_Pet", PetConst::PET_ATLAS_NAME, PetConst::QUESTION_ICON_NAME},
    };
    for (const Case& c : cases) {
        auto t = engine::Template::Load(package / "UIPrefabs" / (std::string(c.panel) + ".json"));
        ASSERT_TRUE(t) << c.panel;
        engine::Ref<engine::GameObject> go = t->Instantiate();
        ASSERT_TRUE(go) << c.panel;
        engine::Ref<PadBase> pad = go->GetComponent<PadBase>();
        ASSERT_TRUE(pad) << c.panel;
        EXPECT_TRUE(pad->GetSelfUIAtlas(c.atlas)) << c.panel << " declares " << c.atlas;
        std::string lower;
        for (unsigned char ch : std::string_view(c.atlas)) lower.push_back(char(std::tolower(ch)));
        auto bundle = engine::AssetBundle::LoadFromFile(package / "assetbundles_android" / "texture" /
                                                        (lower + ".prefab.corvpak"));
        ASSERT_TRUE(bundle) << c.atlas;
        auto atlas = std::dynamic_pointer_cast<UIAtlas>(bundle->LoadAsset(lower, engine::AssetKind::Atlas));
        bundle->Unload(false);
        ASSERT_TRUE(atlas) << c.atlas;
        EXPECT_TRUE(atlas->GetSprite(c.sprite)) << c.atlas << " has " << c.sprite;
        engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    }
}

TEST_F(PanelTemplatesTest, EveryOpenerOpensItsTemplate) {
    // The build gathers every panel template into the package's UIPrefabs/.
    const char* bin = std::getenv("CORV_BINARY_DIR");
    ASSERT_NE(bin, nullptr);
    engine::paths::SetPackageFolder(std::filesystem::path(bin) / "package");
    // As in the client: a template's atlas and font references load from the package's bundles.
    InstallBuiltinAssets();
    // As in the client: panels that ask the server on show find their messages' ids.
    NetSocket::ClientHandler::InitMsgIdMaps();
    ui->SetCachePanelCount(1000);
    // As in the client: labels take their styles and presets, reward records make their items.
    UIUtility::InstallWidgetServices();
    const auto savedGetBagItem = UIUtilityHost::GetBagItem;
    UIUtilityHost::GetBagItem = [](const std::vector<std::string>& f, bool s) { return ClanData::GetBagItem(f, s); };
    // The chapter panel finds the player's main task (a missing one is a logged error).
    MissionData::Instance().GameTaskID = 90010;
    // The artifact panel's records read their daily attempts and zone values (a missing one is a logged error).
    config_tables_test::Store<T_base_common_constant>(
        "CommonConstantContainer", "KEY,VALUE,DESC\n1803,5,\n1804,5,\n1805,1500,\n1806,1200,\n1807,800,\n1808,10,\n"
                                   "1809,6,\n1810,3,\n1811,10,\n1812,6,\n1813,3,\n1819,1,\n"
                                   // The wing panel reads when its bless page is closed.
                                   "2371,10,\n2444,0,\n");
    // The tail panel shows its tabs by the tail levels that open them; with a general table the
    // elf panel's values are rows too (their missing-row fallback of 0).
    config_tables_test::Store<T_base_general>("generalContainer", "KEY,VALUE\ntail_openlevel,\"1,1,1,1\"\n"
                                                                  "elf_game1,0\nelf_game2,0\nelf_game3,0\n"
                                                                  "elfpercentbase,0\n");
    // The holy-suit panel's pages build their suit groups from the suit table and load their
    // slot glows through the effect spawner the world installs.
    config_tables_test::Store<T_base_suit>("SuitContainer",
                                           "SUIT_ID,SUIT_TYPE,NAME,STARS,UNIT_ID,PRO,SHENG_HUN\n"
                                           "1,1,s,0,\"160001\",\"2,1,50,0\",0\n"
                                           "301,3,f,0,\"150001\",\"2,1,50,0\",0\n");
    // The pet panel's red dots count the home boxes the pets' stars open.
    // The PvP panel's red dots read its box and merit rewards; the server lottery its highlighted slots.
    config_tables_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer",
                                                          "KEY,VALUE\n69,\"10,1;30,2\"\n"
                                                          "55,\"2501;2601;2701\"\n59,2511\n60,2611\n61,2711\n"
                                                          "110,\"3,1\"\n"
                                                          // The recharge-welfare hub's page windows.
                                                          "9,1\n10,7\n11,1\n12,1\n13,999\n14,1\n15,999\n16,1\n17,999\n"
                                                          "71,\"1,2,3\"\n72,\"2,4\"\n200,1\n201,999\n"
                                                          // The market's quality and level filters.
                                                          "39,\"2,3,4,5\"\n40,\"1,49;50\"\n");
    config_tables_test::Store<T_base_common_reward>("CommonRewardContainer",
                                                    "REWARD_ID,REWARD_TYPE,REQUIREMENT,REQUIREMENT_STR,REWARD\n"
                                                    "2501,21,1,1,\"1,1001,1\"\n2601,22,1,1,\"1,1001,1\"\n"
                                                    "2701,23,1,1,\"1,1001,1\"\n2511,24,100,100,\"1,1005,1\"\n"
                                                    "2611,25,100,100,\"1,1005,1\"\n2711,26,100,100,\"1,1005,1\"\n"
                                                    // The first-charge gift.
                                                    "3,1,0,0,\"1,1001,1\"\n");
    // The gauntlet activation page's description cells show their items.
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID\n1001\n1800100\n1800200\n1800300\n");
    // The secret treasure panel's model view shows its model-show row.
    config_tables_test::Store<T_base_modelshow>("ModelShowContainer", "ID,RESNAME,UISCALE\n190007,resname_1,100\n");
    // The secret treasure panel shows only while an act runs.
    Pad_TreasureData* treasure = Pad_TreasureData::Get();
    ASSERT_NE(treasure, nullptr);
    treasure->TrasureActs.emplace();
    TrasureAct running;
    running.Type = 1, running.StarTm = 0, running.EndTm = std::numeric_limits<int32_t>::max();
    treasure->TrasureActs->Set(1, running);
    const auto savedSpawner = PadHost::SpawnUIEffect;
    PadHost::SpawnUIEffect = [](const std::string&, engine::Ref<engine::Transform>, auto) { return 0; };
    for (auto [opener, templateName] : GUIManager::OpenerTemplates()) {
        SCOPED_TRACE(std::string(opener));
        engine::LogCapture cap;
        int done = 0;
        ui->RunOpener(opener, true, false, [&] { ++done; }, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0u);
        EXPECT_EQ(cap.Count(engine::LogLevel::Warning), 0u);  // no missing field, node or asset
        ASSERT_EQ(done, 1);
        engine::Ref<engine::Transform> node = ui->UIParent->Find(templateName);
        ASSERT_TRUE(node);
        PadBase* pad = node->gameObject()->GetComponent<PadBase>().get();
        ASSERT_NE(pad, nullptr);
        EXPECT_EQ(pad->gameObject()->name(), templateName);
        EXPECT_TRUE(pad->IsShow());
        EXPECT_TRUE(pad->IsDone);
        EXPECT_TRUE(pad->gameObject()->GetComponent<UIPanel>());
        // The panel's title, on its root or inside a part that goes with it (the quiz's). The
        // end panel has none of its own over its pages: each page shows its own.
        engine::Ref<engine::Transform> title = pad->transform()->Find("Title");
        if (std::string_view(templateName) == "pad_CopyEnd") {
            EXPECT_FALSE(title) << "a title of the end panel lies over every page";
        } else {
            if (!title) title = pad->transform()->FindDeep("Title");
            ASSERT_TRUE(title);
            EXPECT_TRUE(title->gameObject()->GetComponent<UILabel>());
        }
        EXPECT_EQ(pad->transform()->parent(), ui->UIParent);
        EXPECT_NE(engine::ScreenDump::Render().find(std::string(templateName)), std::string::npos);
        if (auto it = ClassChecks().find(templateName); it != ClassChecks().end()) it->second(*pad);
        // A close button the template gives the panel hides it.
        if (engine::Ref<engine::Transform> close = pad->transform()->Find("btn_close")) {
            ASSERT_TRUE(UICamera::TapObject(close->gameObject()));
            EXPECT_FALSE(pad->IsShow()) << "its btn_close leaves it open";
        }
    }
    PadHost::SpawnUIEffect = savedSpawner;
    UIUtilityHost::GetBagItem = savedGetBagItem;
    treasure->TrasureActs.reset();
    MissionData::Instance().GameTaskID = 0;
    LoadConfigManager::ResetTables();
}

}  // namespace
