// The bounded pools of the dynamic cache and the permanent object cache.
#include "ResFixture.h"

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "resources/caches/CacheBase.h"
#include "resources/caches/PermanentObejctCacheManager.h"

using namespace ObjectCaches;

namespace {

// Checks the bounded first-in-first-out pool with entries that count their Release calls, and the
// permanent cache with real game objects parked under a holder. For the pool, Ids shows the order
// of the entries and Errors gathers the logged error lines, so a refusal can be told from a silent
// no-op. For the permanent cache, Add hands an object over and returns a reference to it, through
// which the test later sees whether the cache has destroyed it. An object goes through being
// added, lent by a Spawn call and given back by ResetGameobjectProperty before it can be lent
// again.
struct Item : CacheBase {
    explicit Item(int i) { modelId = i; }
    int released = 0;
    void Release() override { ++released; }
};

std::vector<int> Ids(const DyCachePool<Item>& p) {
    std::vector<int> v;
    for (const auto& e : p.cachelist) v.push_back(e->modelId);
    return v;
}

// The sink captures this, so an Errors object must stay where it was made: a copy would not
// receive lines and would remove the same sink a second time.
struct Errors {
    std::vector<std::string> lines;
    int sink;
    Errors()
        : sink(engine::AddLogSink([this](engine::LogLevel l, std::string_view m, std::string_view) {
              if (l == engine::LogLevel::Error) lines.emplace_back(m);
          })) {}
    ~Errors() { engine::RemoveLogSink(sink); }
};

}  // namespace

TEST(CachePools, FirstInFirstOutBoundedAndRefusals) {
    DyCachePool<Item> pool(3);
    auto a = std::make_shared<Item>(1), b = std::make_shared<Item>(2), c = std::make_shared<Item>(3);
    Errors err;
    pool.AddToCach(a);
    pool.AddToCach(a);  // already held: unchanged
    pool.AddToCach(b);
    pool.AddToCach(c);
    EXPECT_EQ(Ids(pool), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(pool.CanAddToCache());
    EXPECT_TRUE(err.lines.empty());
    // A fourth entry in a pool of three is refused with one error and the three held entries stay;
    // nothing is pushed out to make room. Adding the same entry twice, as above, is refused
    // without an error.
    pool.AddToCach(std::make_shared<Item>(4));
    EXPECT_EQ(Ids(pool), (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(err.lines.size(), 1u);
    EXPECT_EQ(err.lines[0], "cache size is larger than maxsize");

    EXPECT_EQ(pool.GetObjWithIndex(1), b);
    // With three entries the valid indices are 0 to 2. Index 3 and index -1 each return null and
    // log one line, which makes three lines with the one from the refused add.
    EXPECT_EQ(pool.GetObjWithIndex(3), nullptr);
    EXPECT_EQ(pool.GetObjWithIndex(-1), nullptr);
    ASSERT_EQ(err.lines.size(), 3u);
    EXPECT_EQ(err.lines[1], "index unlegal3cout ==3");

    EXPECT_EQ(pool.LoadObjFromCache(), a);
    EXPECT_EQ(pool.LoadObjFromCache(), b);
    // Entries 1 and 2 have been taken out, so entry 1 goes back in behind 3 and the order is 3, 1.
    pool.AddToCach(a);
    EXPECT_EQ(Ids(pool), (std::vector<int>{3, 1}));
    pool.RemoveExceedTime(5);  // more than it holds: empties it, releases nothing
    EXPECT_EQ(pool.GetCacheListCount(), 0);
    EXPECT_EQ(pool.LoadObjFromCache(), nullptr);
    // Neither taking an entry out nor emptying the pool calls Release, and Dispose below doesn't
    // either. Whoever drops entries from the pool has to release them.
    EXPECT_EQ(a->released + b->released + c->released, 0);
    pool.AddToCach(b);
    pool.Dispose();
    EXPECT_EQ(pool.GetCacheListCount(), 0);
    EXPECT_EQ(b->released, 0);
}

class PermanentCache : public restest::ResFixture {
protected:
    void SetUp() override {
        ResFixture::SetUp();
        holder = engine::GameObject::Create("CacheManager");
        cache = std::make_unique<PermanentObejctCacheManager>(holder->transform());
    }
    CacheObject Add(const std::string& type, const std::string& name, int id, bool persist) {
        CacheObject o{engine::GameObject::Create(name), nullptr};
        cache->AddToGameobjectCacheDic(eCacheObjectType::GameObject, type, id, name, o, true, persist);
        return o;
    }
    // Declared before cache so that it is destroyed after it; the cache was built on this object's
    // transform.
    engine::Ref<engine::GameObject> holder;
    std::unique_ptr<PermanentObejctCacheManager> cache;
};

// Objects are lent in the order they were added, and a lent one is skipped until it is given back.
// A request for an unknown type returns an empty object and not an error.
TEST_F(PermanentCache, AddedEntriesWaitParkedAndAreLentFrontFirst) {
    EXPECT_TRUE(cache->SpawnByModeName("never", "x").empty());
    EXPECT_EQ(cache->objectCaches.count("never"), 1u);  // created empty on first request

    CacheObject first = Add("particle", "fx", 0, true);
    CacheObject second = Add("particle", "fx", 0, true);
    // Adding an object switches it off and moves it under the holder.
    EXPECT_FALSE(first.go->activeSelf());
    EXPECT_EQ(first.go->transform()->parent(), holder->transform());

    EXPECT_EQ(cache->SpawnByModeName("particle", "fx").go, first.go);
    EXPECT_EQ(cache->SpawnByModeName("particle", "fx").go, second.go);
    EXPECT_TRUE(cache->SpawnByModeName("particle", "fx").empty());
    EXPECT_TRUE(cache->ResetGameobjectProperty("particle", first));
    // Giving back succeeds just for an object that is lent out, so a second return and an empty
    // object are both refused.
    EXPECT_FALSE(cache->ResetGameobjectProperty("particle", first));  // idle already
    EXPECT_FALSE(cache->ResetGameobjectProperty("particle", CacheObject{}));
    EXPECT_EQ(cache->SpawnByModeName("particle", "fx").go, first.go);

    CacheObject model = Add("model", "", 1001, false);
    // Entries without a useful name are found by id: 1002 matches nothing, 1001 finds the model.
    EXPECT_TRUE(cache->SpawnByModelStyle("model", 1002).empty());
    EXPECT_EQ(cache->SpawnByModelStyle("model", 1001).go, model.go);
}

TEST_F(PermanentCache, MapChangeKeepsPersistentEntriesOfTheFourTypes) {
    CacheObject kept = Add("particle", "fx", 0, true);
    CacheObject gone = Add("model", "", 5, false);
    // Marked persistent, but its type is not one of the four groups that survive a map change, so
    // it is destroyed all the same.
    CacheObject otherType = Add("effect", "e", 0, true);
    cache->ClearMapReliedCaches();
    std::vector<std::string> keys;
    for (const auto& [k, list] : cache->objectCaches) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"audio", "model", "particle", "ui"}));
    ASSERT_EQ(cache->objectCaches["particle"].size(), 1u);
    EXPECT_TRUE(cache->objectCaches["model"].empty());
    EXPECT_TRUE(kept.go);
    EXPECT_FALSE(gone.go);
    EXPECT_FALSE(otherType.go);

    // Unlike a map change, OnDestroy also destroys the persistent entries.
    cache->OnDestroy();
    EXPECT_TRUE(cache->objectCaches.empty());
    EXPECT_FALSE(kept.go);
}
