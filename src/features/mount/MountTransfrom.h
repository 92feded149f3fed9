#pragma once
// The mount transformation page under the mount panel's second-level holder: up to three
// transformations of the selected mount side by side, each with its model, state, cost and
// attributes. The panel fills it when it opens it and when a transformation result arrives.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class MountInfo;
class Pad_Mount;
class MountTransfromInfo;
class MountTrasnformChild;
class UIButton;
class UILabel;

class MountTransfrom : public PageBase {
public:
    static constexpr size_t kShownEntries = 3;

    MountTransfrom();
    ~MountTransfrom() override;

    void InitLanguage() override;
    void InitUiEvents() override;
    // Showing the page fills it for the panel's selected mount.
    void ShowPage(bool isShow) override;

    // The panel's selected mount, as the last fill gave it.
    int32_t MountId() const;
    void SetTransfromInfo(const MountInfo& info);
    void OnClickClose();

    engine::Ref<Pad_Mount> Father;
    engine::Ref<UIButton> GreyBtn;
    engine::Ref<UILabel> CloseTip;
    std::vector<engine::Ref<MountTrasnformChild>> Childs;

private:
    int32_t _mountId = 0;
    bool _filling = false;
    // The records the entries show; the previous one goes (its cost items back to their pool)
    // only once the entries hold the new one.
    std::unique_ptr<MountTransfromInfo> _info;
};
