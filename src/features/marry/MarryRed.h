#pragma once
// The marriage red dots, as the last full evaluation left them; the marriage panel and its pages
// read them.
#include <array>
#include <memory>

class PartnerRed;

class MarryRed {
public:
    MarryRed();
    ~MarryRed();

    bool LockRed = false;
    bool ChairRed = false;
    // A new record on every clear: holders of the old one keep what they had.
    std::shared_ptr<PartnerRed> PartnerReds;
    bool CopyMapRed = false;
    bool DailyCopyMapRed = false;
    // 0: award takes left on the player's side; 1: a bought box whose daily award is not taken.
    std::shared_ptr<std::array<bool, 2>> BoxReds;

    void Clear();
    bool CheckRed() const;
    bool CheckCopyRed() const;
};
