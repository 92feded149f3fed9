#pragma once
// A row of the add-friend page: a recommended or found player with gender, a description and
// the add button (or the "already a friend" label).
#include <memory>

#include "features/social/panels/tempFriend.h"

class tempSearchFriend : public tempFriend {
public:
    engine::Ref<UILabel> Des;
    engine::Ref<engine::GameObject> FunBtn;
    engine::Ref<UILabel> HaveAddLab;
    std::shared_ptr<msg_buddy> Buddy;
    engine::Ref<UISprite> Sex;

    // At creation: nothing; the friend row's click bindings are left out.
    void Awake() override;
    void SetInfo(std::shared_ptr<msg_buddy> buddy, bool isSearch);
    void OnClickFunBtn();
};
