// The pet data object on small tables: loft tiers and box counts, the evolution draw, attribute
// sums, the replies and what they post, the init reply, the daily flag, sorts and the pet score,
// homes, the star summary, the handbook snapshot and the chain key.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "PetDataFixture.h"
#include "common/DateTime.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_systemopen.h"
#include "features/activity/BackStageAppData.h"
#include "features/bag/BagPacks.h"
#include "features/pet/PetHandBooksData.h"
#include "features/pet/PetLoftAllInfo.h"
#include "features/pet/PetUpStarInfo.h"
#include "features/pet/links/PetLinks.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "items/BagItem.h"
#include "items/BaseItemInfo.h"
#include "protocol/proto/bag.pb.h"
#include "protocol/proto/pet.pb.h"
#include "protocol/proto/pet_home.pb.h"
#include "ui/tips/TipServices.h"

namespace pettest {
namespace {

using Com::Message::PlayerExpeditionMsg;

class PetDataTest : public PetDataFixture {};

// Copies the attributes out in the map's own order, so comparing the result checks the order of
// the ids as well as their values.
std::vector<std::pair<int32_t, float>> Pairs(const PetData::AttMap& m) {
    std::vector<std::pair<int32_t, float>> out;
    for (const auto& [k, v] : m) out.emplace_back(k, v);
    return out;
}

using AttPairs = std::vector<std::pair<int32_t, float>>;

// The stars of all pets are added and the highest tier reached gives the boxes. 20 and 25 make 45,
// which passes 10 and 30 but not 60, so two boxes open. A tier counts when it is met exactly, as
// 10 stars and 60 stars show.
TEST_F(PetDataTest, LoftTiersCountBoxesByTotalStars) {
    struct Case {
        std::vector<int32_t> stars;
        int32_t boxes;
    };
    const Case cases[] = {{{20, 25}, 2}, {{9}, 0}, {{}, 0}, {{10}, 1}, {{30, 30}, 3}};
    for (const Case& c : cases) {
        // Each case starts without pets, or the stars of the case before would be added in.
        Data().PetInfos.clear();
        int32_t id = 1;
        for (int32_t s : c.stars) Own(id++, 3051, 305, s);
        EXPECT_EQ(Data().GetCanOpenedCount(), c.boxes) << "stars " << Data().GetAllMyPetStars();
    }
    EXPECT_EQ(Data().HomeOpenCount(), (std::vector<std::pair<int32_t, int32_t>>{{10, 1}, {30, 2}, {60, 3}}));

    // The next tier is read from the stored count, which is not recomputed by the query.
    const std::pair<int32_t, std::optional<std::vector<int32_t>>> next[] = {
        {0, std::vector<int32_t>{10, 1}}, {1, std::vector<int32_t>{30, 2}}, {2, std::vector<int32_t>{60, 3}},
        {3, std::nullopt}};
    for (const auto& [cur, want] : next) {
        // Written directly with no regard to the pets held, which still have the 60 stars of the
        // last case. With one box stored the answer is the 30-star tier, and with three there is
        // no further tier.
        Data().CurOpenedCount = cur;
        EXPECT_EQ(Data().GetNextOpenedData(), want) << "opened " << cur;
    }
}

// The first read stores the count for 45 stars. A second pet brings the total to 65, past the last
// tier, but GetCurOpenedCount goes on giving 2 until RefreshCurOpenedCount is called. Code that
// changes stars and wants the new count from it has to refresh first.
TEST_F(PetDataTest, CurrentBoxCountIsComputedOnceUntilRefreshed) {
    Own(1, 3051, 305, 45);
    EXPECT_EQ(Data().GetCurOpenedCount(), 2);
    Own(2, 3051, 305, 20);
    EXPECT_EQ(Data().GetCurOpenedCount(), 2) << "served from the stored count";
    EXPECT_EQ(Data().GetCanOpenedCount(), 3);
    Data().RefreshCurOpenedCount();
    EXPECT_EQ(Data().GetCurOpenedCount(), 3);
}

// The first table has no row for key 69, which gives no tiers, no boxes and no next tier. The
// empty answer is not kept, so a table stored later is read.
TEST_F(PetDataTest, MalformedTiersAreSkippedAndAMissingRowIsReadAgain) {
    config_tables_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n1,x\n");
    Own(1, 3051, 305, 45);
    EXPECT_TRUE(Data().HomeOpenCount().empty());
    EXPECT_EQ(Data().GetCanOpenedCount(), 0);
    EXPECT_EQ(Data().GetNextOpenedData(), std::nullopt);
    // An entry needs exactly two numbers. "20" has one and "40,2,9" has three, so both drop out,
    // and the 45 stars then reach the 44-star tier with its four boxes.
    config_tables_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n69,\"5,1;20;40,2,9;44,4\"\n");
    EXPECT_EQ(Data().HomeOpenCount(), (std::vector<std::pair<int32_t, int32_t>>{{5, 1}, {44, 4}}));
    EXPECT_EQ(Data().GetCanOpenedCount(), 4);
}

// The random number, from 0 to 1, marks a point along the summed weights, and the result is the
// index of the weight it falls in, or -1 when no weight can be picked.
TEST(PetChoose, WalksTheWeightsInOrder) {
    struct Case {
        std::vector<int32_t> weights;
        float random;
        int32_t index;
    };
    // With 300 and 700 the sum is 1000: 0.2 marks 200, inside the first weight, and 0.5 marks 500,
    // inside the second. 1.0 still gives the last index. A weight of zero is passed over even at
    // 0.0, so {0, 500} gives 1.
    const Case cases[] = {
        {{300, 700}, 0.2f, 0}, {{300, 700}, 0.5f, 1}, {{300, 700}, 1.0f, 1}, {{300, 700}, 0.0f, 0},
        {{0, 500}, 0.0f, 1},   {{1000}, 0.7f, 0},     {{}, 0.5f, -1},        {{0, 0}, 0.5f, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(PetData::Choose(c.weights, c.random), c.index) << c.random;
}

// The first draw for a pet is stored and sent to the server. Asking again at the same grade gives
// the stored row, so the choice cannot change between two looks at the page.
TEST_F(PetDataTest, EvolutionDrawIsKeptPerGradeAndReportedOnce) {
    const PetData::OrderRows targets{PetData::GetPetOrderData(2041), PetData::GetPetOrderData(2051)};
    PlayerPetPtr pet = Own(7, 1031, 103);
    ASSERT_EQ(pet->Grade, 1);
    const PetData::OrderRows first = Data().GetRandomList(*pet, targets);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(sent.size(), 1u);
    // The draw is random and may be 2041 or 2051, so the expected text is built from the row that
    // came out.
    EXPECT_EQ(sent[0], "C_PET_CHOSE ID: 7 Chose: " + std::to_string(first[0]->PET_ID));

    EXPECT_EQ(Data().GetRandomList(*pet, targets), first) << "the same grade keeps its draw";
    // Changing the grade by hand makes the stored draw stale. The new draw replaces it without a
    // second request, so sent stays at one line.
    pet->Grade = 2;
    EXPECT_EQ(Data().GetRandomList(*pet, targets).size(), 1u) << "a new grade draws again";
    EXPECT_EQ(sent.size(), 1u) << "without telling the server";

    // The server's stored choice is taken as it stands.
    PlayerPetPtr chosen = Own(8, 1031, 103);
    // A choice already on the pet wins over any draw: the matching row is returned and nothing is
    // sent.
    chosen->Chose = 2051;
    EXPECT_EQ(Data().GetRandomList(*chosen, targets), PetData::OrderRows{PetData::GetPetOrderData(2051)});
    EXPECT_EQ(sent.size(), 1u);
}

// With no candidates, or with none that has a positive rate, the result is empty. Such a draw must
// not be stored, or the pet would be stuck with an empty choice at this grade.
TEST_F(PetDataTest, ADrawOverNothingPicksAndSendsNothing) {
    PlayerPetPtr pet = Own(7, 1031, 103);
    EXPECT_TRUE(Data().GetRandomList(*pet, {}).empty());
    config_tables_test::Store<T_base_pet_order>("PetOrderContainer",
                                                "PET_ID,PET_BASE_ID,LEVEL_RATE\n1,1,0\n2,2,0\n3,3,-5\n");
    // Looked up after the new table is stored, so these are its rows. Rates of 0, 0 and -5 leave
    // nothing to pick.
    const PetData::OrderRows zero{PetData::GetPetOrderData(1), PetData::GetPetOrderData(2), PetData::GetPetOrderData(3)};
    EXPECT_TRUE(PetData::DoRandom(zero).empty());
    EXPECT_TRUE(Data().GetRandomList(*pet, zero).empty());
    EXPECT_TRUE(sent.empty());
    // Nothing was kept, so real candidates are drawn later.
    config_tables_test::Store<T_base_pet_order>("PetOrderContainer", "PET_ID,PET_BASE_ID,LEVEL_RATE\n1,1,10\n");
    EXPECT_EQ(Data().GetRandomList(*pet, {PetData::GetPetOrderData(1)}).size(), 1u);
    EXPECT_EQ(sent.size(), 1u);
}

// The share added is value times permillage, divided by 1000, on top of what is held, with a
// missing id starting from nothing. 500 of 3 is 1500 / 1000 = 1.5, and 1000 of 3 on a held 2 gives
// 5.
TEST(PetAttributes, ScaledAddsInSinglePrecisionMultiplyingFirst) {
    struct Case {
        int32_t permillage;
        float held;  // NAN: the id is not held yet
        float value;
        float want;
    };
    const Case cases[] = {
        {500, NAN, 3.0f, 1.5f},
        {1000, NAN, 3.0f, 3.0f},
        {1000, 2.0f, 3.0f, 5.0f},
        {155, NAN, 7.0f, (155.0f * 7.0f) / 1000.0f},
        {333, 0.25f, 0.1f, 0.25f + (333.0f * 0.1f) / 1000.0f},
    };
    for (const Case& c : cases) {
        PetData::AttMap atts;
        // NAN marks "not held" and has to be tested with isnan, since it does not compare equal
        // even to itself.
        if (!std::isnan(c.held)) atts.Set(1, c.held);
        PetData::AttMap add;
        add.Set(1, c.value);
        PetData::AddToAttDic(atts, add, c.permillage);
        ASSERT_NE(atts.Find(1), nullptr);
        // Compared exactly, not nearly: dividing before multiplying can round a float differently,
        // and the expected values use the same order of steps.
        EXPECT_EQ(*atts.Find(1), c.want) << c.permillage << " of " << c.value;
    }
}

// The three tables are reached in different ways: the order row by pet id, the level row by kind
// and level, the star row by star id. A row that is not found adds nothing and does not stop the
// others.
TEST_F(PetDataTest, AllAttributesSumOrderLevelAndStarRows) {
    PlayerPetPtr pet = Own(1, 3051, 305, 1, 1);
    // Star id 2 is the row for star 1, which gives 60 to attribute 1. With 100 from the order row
    // and 20 from the level row that makes 180.
    pet->StarId = 2;
    // Order 1:100 2:8, level 1:20 3:7, star 1:60 4:2; ids keep their first place.
    EXPECT_EQ(Pairs(PetData::GetPetAllAtt(*pet, 1000)), (AttPairs{{1, 180}, {2, 8}, {3, 7}, {4, 2}}));
    EXPECT_EQ(Pairs(PetData::GetPetAllAtt(*pet, 500)), (AttPairs{{1, 90}, {2, 4}, {3, 3.5f}, {4, 1}}));
    // Without a star id the kind's star-0 row counts; a missing level or order row drops out.
    pet->StarId = 0;
    // No row exists for level 9, so its 20 and attribute 3 go. What is left for attribute 1 is 100
    // from the order row and 30 from the star-0 row.
    pet->Level = 9;
    EXPECT_EQ(Pairs(PetData::GetPetAllAtt(*pet, 1000)), (AttPairs{{1, 130}, {2, 8}}));
    // Neither the pet id nor the kind is in the tables now, so all three lookups miss and the sum
    // is empty.
    pet->PetId = 1;
    pet->PetBaseId = 999;
    EXPECT_TRUE(PetData::GetPetAllAtt(*pet, 1000).empty());
}

// The last argument of RefreshSelfInfo is the reply type, which decides both the change and the
// messages. The arguments before it are the pet's id, its order row, the order level and the order
// experience.
TEST_F(PetDataTest, FeedRepliesChangeThePetAndPostByType) {
    auto display = InstallGetPetDisplay();
    PlayerPetPtr pet = Own(5, 1031, 103);
    struct Case {
        int32_t type;
        int32_t id;
        std::vector<uint16_t> posts;
    };
    // Types 1 and 3 say nothing about a pet that is not held, while type 4 posts even then. Types
    // 0 and 5 post nothing although pet 5 is held.
    const Case cases[] = {
        {1, 5, {39793}},         {2, 5, {39818}}, {1, 99, {}}, {3, 99, {}},
        {0, 5, {}},              {5, 5, {}},      {4, 99, {39792}},
    };
    for (const Case& c : cases) {
        ui.posts.clear();
        Data().RefreshSelfInfo(c.id, 1031, 2, 40, c.type);
        EXPECT_EQ(Ids(), c.posts) << "type " << c.type << " pet " << c.id;
    }
    EXPECT_EQ(pet->OrderLevel, 2);
    EXPECT_EQ(pet->OrderExp, 40);

    // Evolution: the new kind and grade, the model shown on the pet land, its close restores the background.
    ui.posts.clear();
    // Type 3 turns pet 5 from kind 103 into 305. The order of the posts is fixed: the flag message
    // with false, then the pet itself, then the message that type 1 also sends.
    Data().RefreshSelfInfo(5, 3051, 0, 0, 3);
    EXPECT_EQ(Ids(), (std::vector<uint16_t>{39806, 39215, 39793}));
    EXPECT_EQ(ui.posts[0].flag, false);
    EXPECT_EQ(ui.posts[1].pet, pet);
    EXPECT_EQ(pet->PetBaseId, 305);
    EXPECT_EQ(pet->Grade, 4);
    // 100 from the order row, 20 from the level-1 row and 30 from the star-0 row. The sum must be
    // rebuilt on evolution, as the old kind gave 10.
    EXPECT_EQ(Pairs(pet->AllLocalAtt).front(), (std::pair<int32_t, float>{1, 150})) << "attributes of the new kind";
    ASSERT_EQ(display->shows.size(), 1u);
    // 9003 is the STYLE value of order row 3051, not a pet id.
    EXPECT_EQ(display->shows[0], (FakeGetPet::ShowCall{9003, true, "petland"}));
    ui.posts.clear();
    ASSERT_TRUE(display->done);
    // Plays the closing of the display. The same message follows with true, so the pair must stay
    // together or the background would not come back.
    display->done();
    ASSERT_EQ(Ids(), (std::vector<uint16_t>{39806}));
    EXPECT_EQ(ui.posts[0].flag, true);

    // A consumed pet leaves the list.
    ui.posts.clear();
    Data().RefreshSelfInfo(5, 0, 0, 0, 4);
    EXPECT_EQ(Ids(), (std::vector<uint16_t>{39792}));
    EXPECT_EQ(Data().GetPetInfoById(5), nullptr);
}

TEST_F(PetDataTest, GrowthRepliesPostEvenForAPetNotHeldExceptTheStarReply) {
    // Starts at level 0 so that the reply's level 1 shows as a change.
    PlayerPetPtr pet = Own(5, 3051, 305, 0, 0);
    Com::Message::S_PET_UPGRADE_LEVEL level;
    level.set_id(5);
    level.set_level(1);
    level.set_exp(12);
    level.set_petid(3051);
    Data().GetPetUpLevelRes(level);
    EXPECT_EQ(pet->Level, 1);
    EXPECT_EQ(pet->Exp, 12);
    // Pet 6 is not held in this test. The aptitude reply for it posts with a null pet, so whoever
    // handles that message has to accept null.
    Com::Message::S_PET_UPGRADE_ZZ zz;
    zz.set_id(6);
    Data().GetPetZzRes(zz);
    // Six replies lead to four posts: the star reply and the transformation reply for pet 6 both
    // pass without a message.
    Com::Message::S_PET_UPGRADE_STAR star;
    star.set_id(6);
    Data().GetPetUpStarRes(star);
    star.set_id(5);
    star.set_starid(2);
    star.set_starlevel(1);
    star.set_petid(3051);
    Data().GetPetUpStarRes(star);
    Com::Message::S_PET_TRANSFORMATION tf;
    tf.set_id(6);
    // The same method name takes the transformation reply too, and the message type picks the
    // overload.
    Data().GetPetUpStarRes(tf);
    tf.set_id(5);
    tf.set_tfid(3);
    Data().GetPetUpStarRes(tf);
    EXPECT_EQ(Ids(), (std::vector<uint16_t>{39794, 39794, 39795, 39796}));
    EXPECT_EQ(ui.posts[0].pet, pet);
    EXPECT_EQ(ui.posts[1].pet, nullptr) << "the aptitude reply of a pet not held still posts";
    EXPECT_EQ(pet->StarLevel, 1);
    EXPECT_EQ(pet->TfId, 3);
}

// The init reply is the full state, not an addition: pet 1, held before, is gone afterwards.
TEST_F(PetDataTest, InitReplyReplacesPetsHomeItemsAndExpeditions) {
    Own(1, 1031, 103);
    Com::Message::S_PET_INIT init;
    auto* p = init.add_playerpetlist();
    p->set_id(2);
    p->set_petid(3051);
    p->set_petbaseid(305);
    auto* home = init.add_pethomelist();
    home->set_playerbackpackid(71);
    home->set_itemid(1801);
    home->set_newpetid(2);
    home->set_num(1);
    // Item 4444 is not in the item table, so this entry is left out while the one before it is
    // kept.
    auto* stray = init.add_pethomelist();
    stray->set_playerbackpackid(72);
    stray->set_itemid(4444);
    auto* e = init.add_petexpeditionlist();
    e->set_putpetid(2);
    e->set_expeditionid(3);
    Data().SetSelfInfo(init);
    ASSERT_EQ(Data().PetInfos.size(), 1u);
    EXPECT_EQ(Data().PetInfos[0]->Id, 2);
    EXPECT_EQ(Data().PetInfos[0]->Grade, 4);
    ASSERT_EQ(Data().HomePetList.size(), 1u) << "an item id outside the item table is skipped";
    // GetHomePet searches by the pet's id, 2 here, whereas HomePetList is keyed by the backpack
    // id, 71.
    const BagItemPtr item = Data().GetHomePet(2);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->PlayerBackpackID, 71);
    EXPECT_EQ(item->ItemId, 1801);
    EXPECT_NE(item->ItemConfig, nullptr);
    ASSERT_TRUE(Data().PetExpeditionMsgs);
    EXPECT_NE(Data().GetExpeditionInfoByOnlyId(2), nullptr);
    EXPECT_TRUE(ui.posts.empty());

    // The same backpack id with another item is a new item; the pets are replaced as a whole.
    init.clear_playerpetlist();
    // Backpack id 71 stays and its item changes from 1801 to 1802. An entry reused on the id alone
    // would still show the old item.
    init.mutable_pethomelist(0)->set_itemid(1802);
    Data().SetSelfInfo(init);
    EXPECT_TRUE(Data().PetInfos.empty());
    EXPECT_EQ(Data().HomePetList.Find(71)->get()->ItemId, 1802);
}

// One reply is played at different moments. The display depends on the init reply having arrived,
// on the pet being new, on its order row and on the lottery being closed, while the pet joins the
// list in all cases but the repeated one.
TEST_F(PetDataTest, GainedPetIsAddedOnceAndShown) {
    auto display = InstallGetPetDisplay();
    Com::Message::S_PET_SYN syn;
    syn.mutable_pet()->set_id(9);
    syn.mutable_pet()->set_petid(3051);
    syn.mutable_pet()->set_petbaseid(305);
    // Gained before the init reply: the pet starts the list and nothing is shown.
    Data().ActivePet(syn);
    ASSERT_EQ(Data().PetInfos.size(), 1u);
    EXPECT_EQ(Data().PetInfos[0]->Id, 9);
    EXPECT_TRUE(display->shows.empty()) << "no display before the pet list arrived";
    // Even an empty init reply counts as the arrival of the list, and from then on a gained pet is
    // shown.
    Data().SetSelfInfo(Com::Message::S_PET_INIT());
    EXPECT_TRUE(Data().PetInfos.empty()) << "the init reply replaces the list";
    Data().ActivePet(syn);
    Data().ActivePet(syn);
    EXPECT_EQ(Data().PetInfos.size(), 1u);
    EXPECT_EQ(display->shows, (std::vector<FakeGetPet::ShowCall>{{9003, true, "petland"}})) << "the second is held already";
    syn.mutable_pet()->set_id(10);
    // The kind stays 305 but row 77 does not exist, so there is no model to show. The pet is added
    // all the same.
    syn.mutable_pet()->set_petid(77);
    Data().ActivePet(syn);
    EXPECT_EQ(Data().PetInfos.size(), 2u);
    EXPECT_EQ(display->shows.size(), 1u) << "a pet id without an order row shows nothing";
    // While the operator lottery is open it shows its own result.
    PadDataManager::Get<BackStageAppData>("BackStageAppData")->IsOpenLottery = true;
    syn.mutable_pet()->set_id(11);
    syn.mutable_pet()->set_petid(3051);
    Data().ActivePet(syn);
    EXPECT_EQ(Data().PetInfos.size(), 3u);
    EXPECT_EQ(display->shows.size(), 1u);
}

// An empty string stands for "no bonus" in both refusals, a kind below grade 4 and a kind without
// a row. For 305 the wording is left open, and just the blank at its end is fixed.
TEST_F(PetDataTest, HelpBonusBetweenAptitudesOnlyForEvolvedKinds) {
    EXPECT_EQ(PetData::GetHelpPetAttBaseAndAdd(103, 1, 2), "") << "below grade 4";
    EXPECT_EQ(PetData::GetHelpPetAttBaseAndAdd(999, 1, 2), "") << "no order row";
    const std::string text = PetData::GetHelpPetAttBaseAndAdd(305, 1, 2);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), ' ');
}

TEST_F(PetDataTest, DailyExpeditionFlagIsKeyedByDayAndRole) {
    // A zone offset of zero makes the local day equal the UTC day, so the date in the key does not
    // depend on the machine.
    Clock().SetTimeZoneOffsetSeconds(0);
    Clock().SetWallUtcMillis(common::DateTime::FromCivil(2026, 12, 29, 10, 30)->WallMillis());
    // The time of day, 10:30, is cut to midnight, so all reads on one day share one key. The role
    // id follows the date and keeps roles apart.
    EXPECT_EQ(PetData::DailyRedKey(), "2026/12/29 0:00:00F77__PetRed");
    // The open conditions are split at ';' and counted from 0, so condition 4 is "35,0", and its
    // first number is 35.
    config_tables_test::Store<T_base_systemopen>("systemOpenContainer",
                                                 "MENU_ID,OPENVALUE,PANELNAME\n1,\"1;2;3;4;35,0\",Pad_Pet\n");
    Data().Init();
    EXPECT_EQ(Data().ExpditionOpenLevel(), 35) << "the first number of open condition 4";
    EXPECT_TRUE(Data().OnlyRed()) << "a missing key reads as due";
    Data().SetOnlyRed(false);
    Data().WriteToPlayerpre();
    // The stored value is the reverse of the flag: "not due" is written as 1. The default of -1
    // shows that the key was really written.
    EXPECT_EQ(engine::Settings::GetInt("2026/12/29 0:00:00F77__PetRed", -1), 1);
    Data().Init();
    EXPECT_FALSE(Data().OnlyRed()) << "seen today";
    // One minute into the next day is enough to give a new key, with nothing having to clear the
    // old one.
    Clock().SetWallUtcMillis(common::DateTime::FromCivil(2026, 12, 30, 0, 1)->WallMillis());
    Data().Init();
    EXPECT_TRUE(Data().OnlyRed()) << "a new day, a new key";
    role.fighterId = "F78";
    // Back on the day that role F77 has already marked as seen, so a key made of the date alone
    // would give false here.
    Clock().SetWallUtcMillis(common::DateTime::FromCivil(2026, 12, 29, 23, 59)->WallMillis());
    Data().Init();
    EXPECT_TRUE(Data().OnlyRed()) << "another role";
}

// One pet is lifted to the front whatever its score, and the rest follow from the highest score
// down. Pet 3 leads with 50 because it is the role's fighting pet, ahead of 90, 70 and 50.
TEST_F(PetDataTest, SortsPutTheFightingOrRecommendedPetFirstThenScore) {
    const struct {
        int32_t id, base, compt;
    } pets[] = {{1, 103, 50}, {2, 204, 90}, {3, 305, 50}, {4, 205, 70}};
    for (const auto& p : pets) Own(p.id, 1031, p.base)->Compt = p.compt;
    role.PetUseId = 3;
    std::vector<int32_t> order;
    for (const PlayerPetPtr& p : Data().GetAllMayPet()) order.push_back(p->Id);
    EXPECT_EQ(order, (std::vector<int32_t>{3, 2, 4, 1}));
    // The recommendations name kinds, not pet ids: 103 is the kind of pet 1, which now leads, and
    // pet 3 falls back to its place by score.
    const std::vector<int32_t> recs{103};
    order.clear();
    for (const PlayerPetPtr& p : Data().GetSuitPetWithoutGrade(&recs, 1)) order.push_back(p->Id);
    EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 4, 3})) << "equal scores keep their order";
}

TEST_F(PetDataTest, OwnedQueriesAndPetsFreeOfExpeditions) {
    PlayerPetPtr a = Own(1, 3051, 305, 2);
    PlayerPetPtr b = Own(2, 3051, 305, 5);
    PlayerPetPtr c = Own(3, 1031, 103);
    // Two pets of kind 305 are held, and the one with five stars is returned, not the one with
    // two.
    EXPECT_EQ(Data().GetOwnPetInfo(305), b);
    EXPECT_EQ(Data().GetPetInfoById(1), a);
    EXPECT_EQ(Data().GetOwnPetMaxStar(305), 5);
    // Five stars satisfy a need of five, so the limit is inclusive.
    EXPECT_TRUE(Data().CanActive(305, 5));
    EXPECT_FALSE(Data().CanActive(305, 6));
    EXPECT_EQ(Data().GetCanPutPetInfos().size(), 3u);
    // The expedition list is optional and has not been set up to here, which leaves all three pets
    // free. Once pet 2 is on an expedition it drops out.
    Data().PetExpeditionMsgs.emplace();
    Data().PetExpeditionMsgs->emplace_back().set_putpetid(2);
    EXPECT_EQ(Data().GetCanPutPetInfos(), (std::vector<PlayerPetPtr>{a, c}));
    // With true the grade 1 pet is left out as well. With false it counts again, and pet 2 stays
    // away in both.
    EXPECT_EQ(Data().GetSuitPet(true), (std::vector<PlayerPetPtr>{a}));
    EXPECT_EQ(Data().GetSuitPet(false).size(), 2u);

    // Follows the earlier-kind ids from 305 to 204 and on to 103. Kind 205, the other branch, is
    // not part of that chain.
    Data().AddOwned(305);
    EXPECT_EQ(Data().OwnedPet, (std::set<int32_t>{103, 204, 305})) << "the whole chain of earlier kinds";
}

// Tenths are cut pet by pet and then added: 19 gives 1 and 29 gives 2, so 1234 becomes 1237.
// Adding first would give 48, a tenth of 4, and a total of 1238.
TEST_F(PetDataTest, PetScoreAddsEachHomePetsTenthTruncated) {
    PlayerPetPtr fighter = Own(1, 3051, 305);
    fighter->Compt = 1234;
    for (const auto& [id, compt, bag] : {std::tuple{2, 19, 71}, std::tuple{3, 29, 72}}) {
        Own(id, 3051, 305)->Compt = compt;
        BagItemPtr item = BagItem::Create(BagItemType::Generic, 1801);
        item->PetId = id;
        item->PlayerBackpackID = bag;
        Data().HomePetList.Set(bag, item);
    }
    role.PetUseId = 1;
    // The fighter counts with its full score, and home 1 is used although the role has no home
    // set.
    role.PetHomeId = 0;  // read as home 1
    EXPECT_EQ(Data().GetPetFightValue(), 1237);
}

// Home 1 describes itself and the step to home 2, so the next rate and the needed role level come
// from the second row. Two pets have home items, but the grade 1 pet is left out of the home's
// pets and its sums.
TEST_F(PetDataTest, HomeDataRatesBoxesAndPassedOnAttributes) {
    PlayerPetPtr pet = Own(2, 3051, 305);
    Own(3, 1031, 103);  // grade 1: no home pet
    for (const auto& [id, bag] : {std::pair{2, 71}, std::pair{3, 72}}) {
        BagItemPtr item = BagItem::Create(BagItemType::Generic, 1801);
        item->PetId = id;
        item->PlayerBackpackID = bag;
        Data().HomePetList.Set(bag, item);
    }
    role.HomePetNum = 1;
    std::unique_ptr<PetLoftAllInfo> home = Data().GetPetHomeData(1);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->Rate, "15.5%");
    EXPECT_EQ(home->NextPerStr, "15%");
    EXPECT_FALSE(home->IsMax);
    EXPECT_EQ(home->NextLevel, 2);
    EXPECT_EQ(home->NeedPlayerLevel, 40);
    // Two boxes from the home's row, one from the role's HomePetNum, and none from stars, as the
    // pets held have no stars.
    EXPECT_EQ(home->OpenPetBoxCount, 2 + 1 + 0);
    ASSERT_EQ(home->HomePets, (std::vector<PlayerPetPtr>{pet}));
    // The query also writes to the pet: it copies over the backpack id of the item that places it
    // in the home.
    EXPECT_EQ(pet->PlayerBackpackID, 71);
    ASSERT_EQ(home->AttsInfos.size(), 1u);
    EXPECT_EQ(Pairs(home->AllAttRate), (AttPairs{{1, 150}, {2, 8}, {3, 7}}));
    // Order 1:100 2:8, level 1:20 3:7, star 1:30, each at 155 per mille.
    const float one = (155.0f * 100) / 1000 + (155.0f * 20) / 1000 + (155.0f * 30) / 1000;
    EXPECT_EQ(Pairs(home->AttsInfos[0].HasAtt), (AttPairs{{1, one}, {2, (155.0f * 8) / 1000}, {3, (155.0f * 7) / 1000}}));
    EXPECT_EQ(Pairs(home->AllAtt), Pairs(home->AttsInfos[0].HasAtt));
    std::unique_ptr<PetLoftAllInfo> top = Data().GetPetHomeData(2);
    ASSERT_NE(top, nullptr);
    // Home 2 has no row after it, so it is the top and its next level reads 0. Home 3 has no row
    // at all and gives null.
    EXPECT_TRUE(top->IsMax);
    EXPECT_EQ(top->NextLevel, 0);
    EXPECT_EQ(Data().GetPetHomeData(3), nullptr);
}

// The links must be installed first, as they join the bag's sync reply to the pet homes. The reply
// names an item by backpack id, and the item object itself moves, so the test compares pointers
// and not fields.
TEST_F(PetDataTest, BagPartSyncMovesItemsThroughTheHomes) {
    InstallPetLinks();
    BagPacks& bag = BagPacks::Instance();
    BagItemPtr item = BagItem::Create(BagItemType::Generic, 1801);
    item->PlayerBackpackID = 81;
    item->PetId = 2;
    bag.BagItemPackIndexs.Set(81, item);
    Com::Message::S_SYN_PLAYER_BACKPACK_PART part;
    part.set_from(FromConstant::BACKPACK_BAG_TO_PETHOME);
    part.add_pblist()->set_playerbackpackid(81);
    bag.OnBackBackPart(part);
    EXPECT_EQ(Data().GetHomePet(2), item);
    EXPECT_FALSE(bag.BagItemPackIndexs.ContainsKey(81));
    part.set_from(FromConstant::BACKPACK_PETHOME_TO_BAG);
    // The way back also carries the item's new place in the bag, which must be written to the
    // item.
    part.mutable_pblist(0)->set_itemindex(4);
    bag.OnBackBackPart(part);
    EXPECT_EQ(Data().GetHomePet(2), nullptr);
    ASSERT_TRUE(bag.BagItemPackIndexs.ContainsKey(81));
    EXPECT_EQ(bag.BagItemPackIndexs.Find(81)->get()->ItemIndex, 4);
    EXPECT_EQ(Ids(), (std::vector<uint16_t>{39798, 39798}));
    // The bag is a single shared object that the fixture does not reset, so the test takes its own
    // item out again.
    bag.BagItemPackIndexs.Remove(81);

    // Putting a held key or taking an absent one changes nothing and still posts.
    ui.posts.clear();
    Data().PetHomesChange(true, item);
    Data().PetHomesChange(true, item);
    Data().PetHomesChange(false, item);
    Data().PetHomesChange(false, item);
    // Five calls give four posts: a null item is the one case that posts nothing.
    Data().PetHomesChange(true, nullptr);
    EXPECT_EQ(Ids(), (std::vector<uint16_t>{39798, 39798, 39798, 39798}));
    EXPECT_TRUE(Data().HomePetList.empty());
}

// The tips' pet request before a pet piece is worn or taken off goes through the pet home's sender:
// the same request on the wire, and a patch of the sender's slot takes it over.
TEST_F(PetDataTest, TipsPetRequestGoesThroughThePetSenderAndItsSlot) {
    InstallPetLinks();
    // Taken once, before the patch exists, and used again after it. The slot is therefore looked
    // at on each call and not when the links are installed.
    const auto& feed = TipServices::Get().petPutFeed;
    ASSERT_TRUE(feed);
    feed(1, 9);
    feed(2, 12);
    EXPECT_EQ(sent, (std::vector<std::string>{"C_PET_PUTON Type: 1 ID: 9", "C_PET_PUTON Type: 2 ID: 12"}));

    // Writes down the arguments instead of sending. Invoke is const, so it adds to a list held by
    // pointer, outside the patch.
    struct Patch final : hotfix::TypedReplacement<void, int32_t, int32_t> {
        std::vector<std::pair<int32_t, int32_t>>* calls = nullptr;
        void Invoke(void*, const int32_t& type, const int32_t& id) const override { calls->emplace_back(type, id); }
    };
    // The slot is found by this exact text, so renaming it on one side makes the lookup return
    // null.
    hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find("__CServicesPet__SendPutFeedMsg_Int32_Int32_Void__Delegate");
    ASSERT_NE(slot, nullptr);
    std::vector<std::pair<int32_t, int32_t>> patched;
    auto* patch = new Patch;
    patch->calls = &patched;
    ASSERT_TRUE(slot->Publish(patch));
    sent.clear();
    feed(1, 7);
    // Emptied before the checks, so that later calls reach the real sender again and the patch no
    // longer writes to a local list.
    slot->Clear();
    EXPECT_EQ(patched, (std::vector<std::pair<int32_t, int32_t>>{{1, 7}}));
    EXPECT_TRUE(sent.empty()) << "the patch replaced the sender";
}

// The summary takes the current row from the star id and the next step from the row one star
// higher. Star id 0 is read as the star-0 row, which gives 30 now and 60 after the step.
TEST_F(PetDataTest, StarSummaryNamesTheNextStepOrNoneAtTheTop) {
    PlayerPetPtr pet = Own(1, 3051, 305, 0);
    std::unique_ptr<PetUpStarInfo> star = Data().GetSelectPetStarInfo(pet.get());
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(Pairs(star->CurAtt), (AttPairs{{1, 30}}));
    EXPECT_FALSE(star->IsMax);
    EXPECT_EQ(star->MaxStar, 1);
    EXPECT_EQ(star->NextStar, 1);
    ASSERT_TRUE(star->NextAtt);
    EXPECT_EQ(Pairs(*star->NextAtt), (AttPairs{{1, 60}, {4, 2}}));
    // The universal item and the cost both belong to the next row, star 1, whose cost "7002,3"
    // asks for item 7002.
    EXPECT_EQ(star->CostComItemTpid, 7100);
    ASSERT_TRUE(star->CostItemInfos);
    ASSERT_EQ(star->CostItemInfos->size(), 1u);
    EXPECT_EQ((*star->CostItemInfos)[0]->tpid, 7002);

    // Star 1 is the last row for this kind, so there is no next step: NextAtt is unset and MaxStar
    // reads 0. Callers have to look at IsMax before using either.
    pet->StarId = 2;
    pet->StarLevel = 1;
    star = Data().GetSelectPetStarInfo(pet.get());
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(star->IsMax);
    EXPECT_EQ(star->MaxStar, 0);
    EXPECT_FALSE(star->NextAtt);
    EXPECT_EQ(Data().GetSelectPetStarInfo(nullptr), nullptr);
    pet->StarId = 0;
    // An unknown kind gives null, as a null pet does, so a caller has one result to check for
    // both.
    pet->PetBaseId = 999;
    EXPECT_EQ(Data().GetSelectPetStarInfo(pet.get()), nullptr);
}

TEST_F(PetDataTest, HandbookStatesOfTheGroups) {
    config_tables_test::Store<T_base_pet_handbook>(
        "PetHandBookContainer",
        "HANDBOOK_ID,HANDBOOK_BASE_ID,HANDBOOK_LEVEL,HANDBOOK_A_ID,HANDBOOK_A_STAR_LEVEL,HANDBOOK_B_ID,"
        "HANDBOOK_B_STAR_LEVEL,PRO\n"
        "11,1,1,305,1,103,0,\"1,10\"\n12,1,2,305,3,103,1,\"1,20\"\n"   // active, next level met
        "21,2,1,305,1,205,0,\"2,5\"\n"                                  // not active, B not owned
        "31,3,1,305,2,103,0,\"3,7\"\n"                                  // not active, both met
        "41,4,1,305,0,103,0,\"4,1\"\n42,4,2,305,0,103,0,\"4,2\"\n");   // active at the top
    // Kind 305 is held at three stars and kind 103 at one, and the needs of all four groups are
    // measured against these two.
    Own(1, 3051, 305, 3);
    Own(2, 1031, 103, 1);
    // Pairs of group and learned book. Group 4 appears twice, with the higher book first, and the
    // lower one after it must not replace it.
    role.HandBookMap = {{1, 11}, {4, 42}, {4, 41}};
    std::shared_ptr<PetHandBooksData> books = Data().GetIllustratedData();
    ASSERT_NE(books, nullptr);
    ASSERT_EQ(books->BookInfos.size(), 4u);
    struct Want {
        int32_t group, bookId;
        bool active, canUp, canUpLevel, isMax, canActive;
        int32_t needA, needB;
    };
    // Needs come from the row to be reached next. Group 1 has learned 11, so row 12 sets them:
    // three stars of A and one of B, both met, hence canUp. Groups 2 and 3 are not learned and
    // show their own first row. Group 4 has no further row and shows zeros.
    const Want wants[] = {
        {1, 11, true, true, true, false, false, 3, 1},
        {2, 21, false, false, false, true, false, 1, 0},
        {3, 31, false, false, false, true, true, 2, 0},
        {4, 42, true, false, false, true, false, 0, 0},
    };
    for (const Want& w : wants) {
        const PetHandBookInfo* b = books->BookInfos.Find(w.group);
        ASSERT_NE(b, nullptr) << w.group;
        EXPECT_EQ(b->BookId, w.bookId) << w.group;
        EXPECT_EQ(b->IsActive, w.active) << w.group;
        EXPECT_EQ(b->CanUp, w.canUp) << w.group;
        EXPECT_EQ(b->CanUpLevel, w.canUpLevel) << w.group;
        EXPECT_EQ(b->IsMax, w.isMax) << w.group;
        EXPECT_EQ(b->CanActive, w.canActive) << w.group;
        EXPECT_EQ(b->BookANeedStarLevel, w.needA) << w.group;
        EXPECT_EQ(b->BookBNeedStarLevel, w.needB) << w.group;
    }
    EXPECT_EQ(books->BookInfos.Find(1)->OwnBookAStar, 3);
    EXPECT_EQ(Pairs(books->BookInfos.Find(1)->NextAtt), (AttPairs{{1, 20}}));
    EXPECT_FALSE(books->BookInfos.Find(2)->OwnBookB);
    EXPECT_TRUE(books->BookInfos.Find(4)->NextAtt.empty());
    // Group 1 adds 10 to attribute 1 and group 4 adds 2 to attribute 4. The unlearned groups 2 and
    // 3 add nothing, even though group 3 could be learned.
    EXPECT_EQ(Pairs(books->AllAtt), (AttPairs{{1, 10}, {4, 2}})) << "only learned groups";

    Com::Message::S_PET_HANDBOOK reply;
    auto* pair = reply.add_handbookmap();
    pair->set_key(2);
    pair->set_value(21);
    ui.posts.clear();
    Data().GetHandBookRes(reply);
    // The reply replaces the whole map, so groups 1 and 4 are gone from the role.
    EXPECT_EQ(role.HandBookMap, (std::vector<IntIntPair>{{2, 21}}));
    EXPECT_EQ(Ids(), (std::vector<uint16_t>{39797}));
    EXPECT_EQ(Data().PetHandBooks, books) << "the snapshot waits for its own rebuild";
}

TEST_F(PetDataTest, ChainKeysAndTheHandbookPagePets) {
    // The key starts with the row's own kind and goes back through the earlier ones, joined by
    // underscores: 3051 is kind 305, then 204, then 103.
    const std::pair<int32_t, const char*> keys[] = {{3051, "305_204_103"}, {2041, "204_103"}, {1031, "103"}};
    for (const auto& [id, key] : keys) EXPECT_EQ(PetData::GetBaseString(PetData::GetPetOrderData(id)), key) << id;
    const auto& book = Data().GetMaxGradeDataByGrade();
    ASSERT_EQ(book.size(), 1u);
    // The entries are keyed by the row's type. Row 3052 is grade 4 too, but its kind 305 is
    // already taken by 3051, so type 3 gets no entry.
    EXPECT_EQ(*book.Find(2), (PetData::OrderRows{PetData::GetPetOrderData(3051)})) << "the first grade-4 row of a kind";
}

}  // namespace
}  // namespace pettest
