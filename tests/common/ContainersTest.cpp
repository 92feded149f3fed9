/*
 * Pins down the contracts of the list, queue, singleton, keyed priority queue and ordered map,
 * above all where a caller could guess wrong. The list and queue tests centre on locking and on
 * the moment an enumerator takes its copy. The remaining tests look at construction across
 * threads, ordering and the handling of absent keys. Each container is local to its test, while
 * the singleton's construction counter lives as long as the process.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "common/KeyedPriorityQueue.h"
#include "common/Singleton.h"
#include "common/TList.h"
#include "common/TQueue.h"

using common::TList;
using common::TQueue;

TEST(TListTest, BehavesAsAListUnderItsLock) {
    TList<int> l{1, 2, 3};
    EXPECT_FALSE(l.AddIfNotExist(2));
    EXPECT_EQ(l.Count(), 3);
    l.Insert(3, 4);  // at the count: appends
    EXPECT_EQ(l.ToArray(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(l.BinarySearch(3), 2);
    // A miss returns the complement of the insertion point. 5 belongs after all four items, at
    // index 4, so the result is ~4, which is -5; a caller gets the index back with ~result.
    EXPECT_EQ(l.BinarySearch(5), ~4);
    EXPECT_THROW(l.ForEach([&](int&) { (void)l.Count(); }), std::logic_error);  // not re-entrant
    EXPECT_EQ(l.Count(), 4);                                                    // and still usable
    TList<int> empty;
    // With no items TrueForAll holds even for a predicate that is never true. Find returns a plain
    // 0 when nothing matches, so in a list of ints that result alone cannot be told from a found
    // 0.
    EXPECT_TRUE(empty.TrueForAll([](const int&) { return false; }));
    EXPECT_EQ(empty.Find([](const int&) { return true; }), 0);
    // Disposing sets the flag but neither empties nor closes the list: the four items stay and Add
    // still works, hence 4 + 1 = 5 below.
    l.Dispose();
    EXPECT_TRUE(l.Disposed());
    l.Add(5);
    EXPECT_EQ(l.Count(), 5);
}

TEST(TListTest, EnumerationCopiesAtTheFirstStep) {
    TList<int> l{1, 2};
    auto e = l.GetEnumerator();
    l.Add(3);  // before the first step: seen
    ASSERT_TRUE(e.MoveNext());
    l.Add(4);  // after it: not seen
    // The first MoveNext has already been spent above, so its item must be taken here or the loop
    // would skip it.
    std::vector<int> seen{e.Current()};
    while (e.MoveNext()) seen.push_back(e.Current());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    // An enumerator goes one way only; a second walk needs a new one.
    EXPECT_THROW(e.Reset(), std::logic_error);
}

TEST(TListTest, RangeFormsSearchAndReorderOnlyTheirRange) {
    //           0  1  2  3  4  5
    TList<int> l{5, 1, 5, 2, 5, 3};
    auto isFive = [](const int& v) { return v == 5; };
    struct Case {
        const char* what;
        int got, want;
    };
    // Backward forms count towards the front: LastIndexOf(5, 4, 2) looks at indices 4 and 3 and
    // finds 4, while LastIndexOf(5, 3, 1) sees only index 3, which holds 2. Forward forms count
    // up: FindIndex(1, 2) looks at 1 and 2. Results are indices of the whole list.
    for (const Case& c : {Case{"LastIndexOf(v, start)", l.LastIndexOf(5, 3), 2},
                          Case{"LastIndexOf(v, start) at start", l.LastIndexOf(5, 4), 4},
                          Case{"LastIndexOf(v, start, count) inside", l.LastIndexOf(5, 4, 2), 4},
                          Case{"LastIndexOf(v, start, count) misses", l.LastIndexOf(5, 3, 1), -1},
                          Case{"FindIndex(start, count)", l.FindIndex(1, 2, isFive), 2},
                          Case{"FindIndex(start, count) misses", l.FindIndex(3, 1, isFive), -1},
                          Case{"FindLastIndex(start)", l.FindLastIndex(3, isFive), 2},
                          Case{"FindLastIndex(start, count)", l.FindLastIndex(5, 2, isFive), 4},
                          Case{"FindLastIndex(start, count) misses", l.FindLastIndex(3, 1, isFive), -1}})
        EXPECT_EQ(c.got, c.want) << c.what;
    EXPECT_THROW(l.LastIndexOf(5, 6), std::out_of_range);
    EXPECT_THROW(l.LastIndexOf(5, 1, 3), std::out_of_range);  // would run past the front
    // 4 + 3 = 7 would pass the end of the six items; a range is refused, not shortened.
    EXPECT_THROW(l.FindIndex(4, 3, isFive), std::out_of_range);
    EXPECT_THROW(l.FindLastIndex(-1, isFive), std::out_of_range);
    // For an empty list -1 is an accepted start, being count - 1, and the search simply misses.
    // With items present the same start throws, as the line above shows.
    EXPECT_EQ(TList<int>().FindLastIndex(-1, isFive), -1);

    TList<int> r{9, 4, 3, 2, 1, 0};
    r.Reverse(1, 3);
    EXPECT_EQ(r.ToArray(), (std::vector<int>{9, 2, 3, 4, 1, 0}));
    // The second argument is a length, not an end: indices 2, 3 and 4 hold 3 4 1 and become 1 3 4,
    // while the 0 behind them stays put.
    r.Sort(2, 3, std::less<int>());
    EXPECT_EQ(r.ToArray(), (std::vector<int>{9, 2, 1, 3, 4, 0}));
    EXPECT_THROW(r.Reverse(4, 3), std::out_of_range);
    // Sorted range [2, 5): 1 3 4; the answer is an index of the whole list.
    EXPECT_EQ(r.BinarySearch(2, 3, 3, std::less<int>()), 3);
    // 2 would go between the 1 at index 2 and the 3 at index 3, so the complement is of 3.
    EXPECT_EQ(r.BinarySearch(2, 3, 2, std::less<int>()), ~3);
    EXPECT_EQ(r.BinarySearch(2, 3, 0, std::less<int>()), ~2);  // before the range, not before index 0
    // Past the range's last item the insertion point is 2 + 3 = 5, whatever the list holds at
    // index 5.
    EXPECT_EQ(r.BinarySearch(2, 3, 5, std::less<int>()), ~5);

    auto view = r.AsReadOnly();
    r.Add(7);
    EXPECT_EQ(view.Count(), 7) << "a view of the list, not a copy";
    EXPECT_EQ(view[6], 7);
    EXPECT_TRUE(view.Contains(9));
}

TEST(TQueueTest, EnumerationCopiesAtTheFirstStep) {
    TQueue<int> q(std::vector<int>{1, 2});
    auto e = q.GetEnumerator();
    q.Enqueue(3);  // before the first step: seen
    ASSERT_TRUE(e.MoveNext());
    q.Enqueue(4);  // after it: not seen
    // Removing 1 from the queue does not touch the enumerator's copy, so 1 is still seen below.
    q.Dequeue();
    std::vector<int> seen{e.Current()};
    while (e.MoveNext()) seen.push_back(e.Current());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(e.MoveNext());
    auto early = q.GetEnumerator();
    ASSERT_TRUE(early.MoveNext());
    early.Dispose();
    EXPECT_FALSE(early.MoveNext()) << "a disposed enumerator reports the end";
}

TEST(TQueueTest, CarriesItemsBetweenThreadsInOrder) {
    TQueue<int> q;
    // An empty queue throws from Dequeue and Peek, but DequeueAll hands back an empty list, so
    // draining needs no check beforehand.
    EXPECT_THROW(q.Dequeue(), std::out_of_range);
    EXPECT_THROW(q.Peek(), std::out_of_range);
    EXPECT_EQ(q.DequeueAll().Count(), 0);
    constexpr int kN = 20000;
    std::thread producer([&] {
        for (int i = 0; i < kN; ++i) q.Enqueue(i);
    });
    std::vector<int> got;
    // The consumer polls instead of blocking. Count followed by Dequeue is sound only because this
    // thread alone removes items; with a second consumer the queue could become empty between the
    // two calls and Dequeue would throw.
    while (int(got.size()) < kN) {
        while (q.Count() != 0) got.push_back(q.Dequeue());
    }
    producer.join();
    // ASSERT stops at the first item out of order instead of reporting up to 20000 failures.
    for (int i = 0; i < kN; ++i) ASSERT_EQ(got[size_t(i)], i);
    q.EnqueueAll(TList<int>{7, 8});
    EXPECT_EQ(q.DequeueAll().ToArray(), (std::vector<int>{7, 8}));
}

namespace {
// The counter is atomic because constructors would run on several threads at once if the singleton
// ever built more than one object.
struct Counted {
    static inline std::atomic<int> made{0};
    Counted() { ++made; }
};
}  // namespace

TEST(SingletonTest, CreatesExactlyOnceAcrossThreads) {
    std::vector<std::thread> ts;
    // Sized before the threads start, so each thread writes its own element without a lock; the
    // elements are read only after the joins.
    std::vector<Counted*> seen(8);
    for (int i = 0; i < 8; ++i) ts.emplace_back([&, i] { seen[size_t(i)] = &common::Singleton<Counted>::Instance(); });
    for (auto& t : ts) t.join();
    EXPECT_EQ(Counted::made.load(), 1);
    for (auto* p : seen) EXPECT_EQ(p, seen[0]);
}

TEST(KeyedPriorityQueueTest, OrdersTiesAndReportsHeadChanges) {
    MS::KeyedPriorityQueue<int, std::string, int> q;
    std::vector<std::pair<std::string, std::string>> events;
    q.AddFirstElementChanged([&](auto&, const auto& a) { events.emplace_back(a.OldFirstElement(), a.NewFirstElement()); });
    q.Enqueue(1, "A", 5);
    q.Enqueue(2, "B", 5);
    EXPECT_EQ(q.Peek(), "B");  // a newer entry climbs above an equal one
    EXPECT_EQ(q.Dequeue(), "B");
    EXPECT_EQ(q.Dequeue(), "A");
    // The two Enqueue calls each change the head. The two Dequeue calls add just one event, the
    // one with A as the new head; taking out the last entry raises none.
    EXPECT_EQ(events, (std::vector<std::pair<std::string, std::string>>{{"", "A"}, {"A", "B"}, {"", "A"}}));

    q.Enqueue(1, "p5", 5);
    q.Enqueue(2, "p3", 3);
    q.Enqueue(3, "p4", 4);
    // Keys come in heap order, not sorted by priority: the lowest number is on top, but key 1 with
    // priority 5 stands before key 3 with priority 4.
    EXPECT_EQ(q.Keys(), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(q.Remove(1), "p5");
    // Removing an unknown key does not throw, and neither does dequeuing from an empty queue
    // below.
    EXPECT_EQ(q.Remove(9), "");
    EXPECT_EQ(q.Dequeue(), "p3");
    EXPECT_EQ(q.Dequeue(), "p4");
    EXPECT_EQ(q.Dequeue(), "");
    q.Clear();
    q.Enqueue(4, "x", 1);
    EXPECT_EQ(q.Count(), 1);
}

TEST(KeyedPriorityQueueTest, RemovalsKeepPriorityOrder) {
    MS::KeyedPriorityQueue<int, int, int> q;
    // 101 is prime, so the 50 priorities are all different and arrive unsorted: 37, 74, 10 and so
    // on. The value equals the key, which lets the loop below work out the priority from what it
    // dequeues.
    for (int i = 1; i <= 50; ++i) q.Enqueue(i, i, (i * 37) % 101);
    // In a heap, the entry that fills a removed one's place may have to move up or down; the mixed
    // keys give both a chance to happen.
    for (int k : {7, 1, 50, 23, 24, 2, 49}) q.Remove(k);
    int last = -1;
    while (q.Count() > 0) {
        int v = q.Dequeue();
        int p = (v * 37) % 101;
        EXPECT_GE(p, last);
        last = p;
    }
}

#include "common/OrderedMap.h"

// The standard spellings keep the map's own order: insertion order, a freed slot taken by the
// next insertion.
TEST(OrderedMapTest, StandardSpellingsIterateInTableOrder) {
    common::OrderedMap<std::string, int> m;
    // The size is read before the insertion, so the values are z = 0, a = 1 and m = 2.
    for (const char* k : {"z", "a", "m"}) m.emplace(k, int(m.size()));
    EXPECT_FALSE(m.emplace("a", 9).second) << "an existing key is kept";
    EXPECT_EQ(m.find("a")->second, 1);
    EXPECT_EQ(m.count("m"), 1u);
    EXPECT_EQ(m.count("q"), 0u);
    EXPECT_TRUE(m.find("q") == m.end());
    m.erase(m.find("a"));
    m["b"] = 5;  // takes the slot "a" left
    m.emplace("c", 6);
    std::vector<std::string> order;
    for (const auto& [k, v] : m) order.push_back(k);
    EXPECT_EQ(order, (std::vector<std::string>{"z", "b", "m", "c"}));
    // Erasing by key returns how many entries went, so repeating it gives 0 and is no error.
    EXPECT_EQ(m.erase("z"), 1u);
    EXPECT_EQ(m.erase("z"), 0u);
    m.clear();
    EXPECT_TRUE(m.empty());
}
