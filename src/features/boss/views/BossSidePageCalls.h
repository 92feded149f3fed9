#pragma once
// What the boss panel calls on its two side pages that other features own: the training page of
// page 0 and the Fuyin page of page 7. The panel holds them as plain behaviours (their classes
// live in the trials feature) and reaches them through these interfaces with a cast; a page that
// does not implement its interface is skipped.
class BossIns;

// The training page: the instance cards of the training instances.
struct BossTrainingPageCalls {
    virtual ~BossTrainingPageCalls() = default;
    virtual void ShowPad(bool isShow) = 0;
    virtual void SetCardDataByIndex(int index) = 0;
    virtual void OnReqInstanceData() = 0;
    virtual void RefreshCard() = 0;
    // The card shown now (the panel's back link carries it).
    virtual int CardIndex() const = 0;
};

// The Fuyin page: its floors, boss list and details.
struct BossFuyinPageCalls {
    virtual ~BossFuyinPageCalls() = default;
    virtual void ShowPage(bool isShow) = 0;
    virtual void UpdateDetail(BossIns& entry) = 0;
};
