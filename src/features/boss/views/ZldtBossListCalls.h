#pragma once
// What a boss-tower entry (TempZldtBoss) calls on the page that owns its list: the trials
// feature's Fuyin forbidden-ground page implements it, and the entry reaches it through its
// Parent behaviour reference with a cast (a parent that does not implement it is skipped).

struct ZldtBossListCalls {
    virtual ~ZldtBossListCalls() = default;
    // Clicks the list's entry at that index (from 0); past the last entry nothing happens.
    virtual void SearchNextBoss(int index) = 0;
};
