// The expedition records: the 4 s tick's collect check (kept records ask again), the replies by
// type, the row query with its one-entry cache and the record queries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PetPartsFixture.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_pet_expedition.h"
#include "items/BagItem.h"
#include "features/pet/PadPetEvents.h"
#include "protocol/proto/pet_home.pb.h"

namespace {

using config_tables_test::Store;

// Rows 1 and 2 share map 10 and differ in time, while rows 1 and 3 share the time and differ in
// map. A query that ignored either filter would therefore return a wrong row.
constexpr const char* kRows =
    "EXPEDITION_ID,MAP_ID,EXPEDITION_TIME,EXPEDITION_NEED_ITEM,PUT_PET_ID,ADDEXP_PET_ID,ADDEXP,EXPEDITION_AWD_ITEM,"
    "COST_MONEY,COST_BIND_DIAMOND,CNT,COST_DIAMOND\n"
    "1,10,3600,,\"101,102\",,0,,0,0,1,0\n"
    "2,10,7200,,101,,0,,0,0,1,0\n"
    "3,20,3600,,101,,0,,0,0,1,0\n";

constexpr uint16_t kRefresh = uint16_t(PadPetEvents::RefreshExpectidion);
constexpr uint16_t kMapTitle = uint16_t(PadPetEvents::RefreshExpectidionMapTitle);
// Ticks compares whole entries with this text, so a request with any other content is not counted.
const std::string kCollect = "send C_PET_EXPEDITION 08 02";

class PetExpedition : public pettest::PetPartsFixture {
protected:
    // The base set-up has to run first: it clears the tables and creates `data`, so rows stored
    // earlier would be lost. The clock is then fixed at 100000 s, which makes an end time of 99000
    // finished and one of 200000 still running.
    void SetUp() override {
        PetPartsFixture::SetUp();
        Store<T_base_pet_expedition>("PetExpeditionContainer", kRows);
        texts["Pet.ExpeditionEnd"] = "ExpeditionEnd";
        Now(100000);
    }
    static Com::Message::S_PET_EXPEDITION Reply(int32_t type, int32_t id = 0, std::vector<int32_t> ids = {},
                                                int32_t expedition = 0, int32_t pet = 0, int32_t end = 0) {
        Com::Message::S_PET_EXPEDITION m;
        m.set_type(type);
        m.set_id(id);
        m.set_expeditionid(expedition);
        m.set_putpetid(pet);
        // The start is put 3600 s before the end whatever the expedition's row says. A record of
        // expedition 2 thus spans 3600 s although its row says 7200, which shows where a query
        // takes its time from.
        m.set_starttime(end - 3600);
        m.set_endtime(end);
        for (int32_t i : ids) m.add_idlist(i);
        return m;
    }
    // Records are added through a type 1 reply, the same entry point as the other replies, not by
    // writing to the list.
    void Start(int32_t id, int32_t expedition, int32_t pet, int32_t end) {
        data->ExpectidionRes(Reply(1, id, {}, expedition, pet, end));
    }
    // Clearing `calls` limits the count to these ticks, but the tick phase lives in `data` and
    // carries over. Ticks(6) followed by Ticks(1) therefore reaches the seventh tick.
    int Ticks(int n) {
        calls.clear();
        for (int i = 0; i < n; ++i) data->PanelHideTimer();
        return int(std::count(calls.begin(), calls.end(), kCollect));
    }
};

TEST_F(PetExpedition, EverySeventhTickAsksOncePerFinishedRecordUntilARemovesIt) {
    Start(1, 1, 7, 99000);   // finished
    Start(2, 3, 8, 99500);   // finished
    Start(3, 2, 9, 200000);  // running
    EXPECT_EQ(Ticks(6), 0);
    EXPECT_EQ(Ticks(1), 2);  // the 7th: one request per finished record, type 2 alone
    EXPECT_EQ(Ticks(6), 0);
    EXPECT_EQ(Ticks(1), 2);  // nothing removed them: asked again
    posted.ids.clear();
    calls.clear();
    data->ExpectidionRes(Reply(2, 0, {1, 2, 42}));
    EXPECT_EQ(calls, (std::vector<std::string>{"pop ExpeditionEnd", "pop ExpeditionEnd"}));  // 42 has no record
    // Removing two records still posts a single refresh, since the message belongs to the reply
    // and not to each id.
    EXPECT_EQ(posted.ids, (std::vector<uint16_t>{kRefresh}));
    ASSERT_TRUE(data->PetExpeditionMsgs);
    ASSERT_EQ(data->PetExpeditionMsgs->size(), 1u);
    // Any seven ticks in a row contain one collect check, so zero requests means that the
    // remaining record, which ends at 200000, is left alone.
    EXPECT_EQ(Ticks(7), 0);
}

TEST_F(PetExpedition, RepliesByType) {
    posted.ids.clear();
    Start(5, 1, 7, 200000);
    EXPECT_EQ(posted.ids, (std::vector<uint16_t>{kRefresh, kMapTitle}));
    ASSERT_TRUE(data->PetExpeditionMsgs);
    const auto& r = data->PetExpeditionMsgs->front();
    EXPECT_EQ(r.id(), 5);
    EXPECT_EQ(r.expeditionid(), 1);
    EXPECT_EQ(r.putpetid(), 7);
    EXPECT_EQ(r.starttime(), 200000 - 3600);
    EXPECT_EQ(r.endtime(), 200000);

    // A speed-up that ends the run is collected at once, without waiting for the tick.
    calls.clear();
    posted.ids.clear();
    // The new end, 99999, lies just before the fixed time of 100000, so the record counts as
    // finished as soon as the reply is stored. No map title message follows, unlike after a start.
    data->ExpectidionRes(Reply(4, 5, {}, 0, 0, 99999));
    EXPECT_EQ(data->PetExpeditionMsgs->front().endtime(), 99999);
    EXPECT_EQ(calls, (std::vector<std::string>{kCollect}));
    EXPECT_EQ(posted.ids, (std::vector<uint16_t>{kRefresh}));

    // The same id twice removes two records, each with its message; types 3 and 5 end runs too.
    Start(5, 2, 8, 300000);
    // Each round adds record 6 and ends it again, so the two records with id 5 are still there for
    // the reply after the loop.
    for (int type : {3, 5}) {
        Start(6, 3, 9, 300000);
        calls.clear();
        data->ExpectidionRes(Reply(type, 0, {6}));
        EXPECT_EQ(calls, (std::vector<std::string>{"pop ExpeditionEnd"})) << type;
    }
    calls.clear();
    data->ExpectidionRes(Reply(2, 0, {5, 5}));
    EXPECT_EQ(calls, (std::vector<std::string>{"pop ExpeditionEnd", "pop ExpeditionEnd"}));
    // The list object stays after its last record is gone. Empty and absent are different states,
    // and the next test covers the absent one.
    EXPECT_TRUE(data->PetExpeditionMsgs->empty());

    posted.ids.clear();
    data->ExpectidionRes(Reply(9, 5));
    EXPECT_TRUE(posted.ids.empty());
}

TEST_F(PetExpedition, WithoutARecordListNothingRunsAndNoReplyButAStartPosts) {
    EXPECT_FALSE(data->PetExpeditionMsgs);
    EXPECT_FALSE(data->IsExpedition(1));
    EXPECT_FALSE(data->IsExpeditionByMapId(10));
    EXPECT_FALSE(data->IsExpeditionByPetOnlyId(7));
    EXPECT_EQ(data->GetTimeByMapId(10), -1);
    EXPECT_EQ(data->GetExpeditionInfo(1), nullptr);
    EXPECT_EQ(Ticks(7), 0);
    posted.ids.clear();
    // The end time 1 is long past. If a type 4 reply created a record here, it would count as
    // finished and a collect request would show up in `calls`.
    for (int type : {2, 3, 4, 5}) data->ExpectidionRes(Reply(type, 1, {1}, 0, 0, 1));
    EXPECT_TRUE(posted.ids.empty());
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(data->PetExpeditionMsgs);
}

TEST_F(PetExpedition, RecordQueriesTakeTheFirstMatchingRecord) {
    Start(1, 2, 7, 99000);   // map 10, 7200 s, finished
    Start(2, 1, 8, 200000);  // map 10, 3600 s, running
    // A record whose expedition has no row must be passed over by the map queries, yet it still
    // answers queries by expedition or by pet.
    Start(3, 99, 9, 200000); // no row
    Start(4, 3, 9, 200000);  // map 20
    EXPECT_FALSE(data->IsExpeditionByMapId(10));  // the first record on map 10 is finished
    EXPECT_EQ(data->GetTimeByMapId(10), 7200);
    EXPECT_TRUE(data->IsExpeditionByMapId(20));
    EXPECT_EQ(data->GetTimeByMapId(20), 3600);
    EXPECT_EQ(data->GetTimeByMapId(30), -1);
    // The argument is an expedition id, not a record id. Expedition 2 is held by record 1, which
    // has ended, and expedition 1 by record 2, which still runs.
    EXPECT_FALSE(data->IsExpedition(2));
    EXPECT_TRUE(data->IsExpedition(1));
    EXPECT_TRUE(data->IsExpedition(99));
    EXPECT_FALSE(data->IsExpeditionByPetOnlyId(7));
    EXPECT_TRUE(data->IsExpeditionByPetOnlyId(9));
    ASSERT_NE(data->GetExpeditionInfo(3), nullptr);
    EXPECT_EQ(data->GetExpeditionInfo(3)->id(), 4);
}

TEST_F(PetExpedition, RowQueryMatchesMapAndTimeAndCachesOnePair) {
    // The ids are copied out at once because the query returns a list that the next query
    // overwrites.
    auto ids = [](const std::vector<const T_base_pet_expedition*>& rows) {
        std::vector<int32_t> out;
        for (const auto* r : rows) out.push_back(r->EXPEDITION_ID);
        return out;
    };
    // The very first (0, 0) is answered from the empty cache.
    EXPECT_TRUE(data->GetExpeditionData(0, 0).empty());
    struct Case { int32_t map, tm; std::vector<int32_t> rows; };
    // Only -1 means "no filter". A time of 0 is compared like any other value and matches no row,
    // so (10, 0) gives nothing while (10, -1) gives rows 1 and 2.
    const Case cases[] = {
        {-1, -1, {1, 2, 3}}, {10, -1, {1, 2}}, {-1, 3600, {1, 3}}, {10, 0, {}},
        {-1, 0, {}},         {20, 3600, {3}},  {30, -1, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ids(data->GetExpeditionData(c.map, c.tm)), c.rows) << c.map << " " << c.tm;
    const auto* first = &data->GetExpeditionData(10, -1);
    EXPECT_EQ(first, &data->GetExpeditionData(-1, -1));  // one reused list

    // Parts that are not numbers, and empty ones, become 0 and keep their place, so four parts
    // always give four entries.
    EXPECT_EQ(data->GetDataPetList("101,x,,7"), (std::vector<int32_t>{101, 0, 0, 7}));
}

TEST_F(PetExpedition, PetsThatMayGoAreEvolvedFreeAndOfTheOfferedKinds) {
    Store<T_base_item>("ItemContainer", "ITEM_ID,TYPE,SUB_TYPE\n1801,6000,1801\n1802,6000,1801\n900,1000,1\n");
    Own(1, 101);                   // bag
    Own(2, 101, 0, 3);             // bag, grade 3
    Own(3, 102);                   // bag, a kind not offered
    Own(4, 101);                   // bag, on a finished expedition
    Own(5, 101);                   // home
    Own(6, 101);                   // worn
    // Pet 4's run ended at 99000, but its record has not been collected. The record alone keeps
    // the pet off the list.
    Start(9, 1, 4, 99000);
    auto item = [](BagItemType kind, int32_t itemId, int32_t bagId, int32_t petId) {
        BagItemPtr b = BagItem::Create(kind, itemId);
        b->PlayerBackpackID = bagId;
        b->PetId = petId;
        return b;
    };
    BagPacks& bag = BagPacks::Instance();
    for (int32_t pet : {1, 2, 3, 4}) bag.BagItemPackIndexs.Set(10 + pet, item(BagItemType::Generic, 1801, 10 + pet, pet));
    // This item names pet 1 as well. If the item's type were not checked, pet 1 would be listed
    // twice.
    bag.BagItemPackIndexs.Set(20, item(BagItemType::Generic, 900, 20, 1));  // not a pet item
    bag.BagItemPackIndexs.Set(21, item(BagItemType::Generic, 1802, 21, 0));  // no pet in it
    data->HomePetList.Set(30, item(BagItemType::Generic, 1801, 30, 5));
    bag.EquipmentPackIndexs.Set(
        40, std::dynamic_pointer_cast<EquipmentItem>(item(BagItemType::Equement, 1802, 40, 6)));
    std::vector<int32_t> pets;
    for (const BagItemPtr& b : data->GetShowPetItems("101,105")) pets.push_back(b->PetId);
    // The result runs through the bag, then the home, then the worn items. Pet 2 fails on its
    // grade, pet 3 on its kind and pet 4 on its record.
    EXPECT_EQ(pets, (std::vector<int32_t>{1, 5, 6}));
    EXPECT_TRUE(data->GetShowPetItems("").empty());
}

}  // namespace
