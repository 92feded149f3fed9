#pragma once
// The card panel (template "Pad_Card"): seven tabs on the left (the first page, the monster,
// equipment, pet and collectible pages, the role cards of kind 2 and of kind 1), the tab red
// dots and the masks over tabs the configuration does not open. It is the one receiver of the
// card data's UI messages and hands each to the page that shows what changed.
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/FeaturePadCalls.h"
#include "ui/PadBase.h"

class Card_Activity;
class Card_FirstPage;
class Card_Role;
class UITexture;
struct CardPageCalls;

class Pad_Card : public PadBase, public CardResourceCalls {
public:
    // Toggle group of the tab toggles.
    static constexpr int kTabGroup = 21;
    // Tabs; a tab's index is also the card data's page number.
    static constexpr int kRoleCardTab2 = 5, kRoleCardTab1 = 6, kTabCount = 7;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    // The equipment page's own resource set-up, before each opening.
    void InitResource() override;

    void UpdateTogRed();
    // The tab toggles' handler (bound in the template).
    void OnChangeLeftToggle();

    // --- bound in the template, in declaration order ---
    std::vector<engine::Ref<engine::GameObject>> TogMask;
    engine::Ref<UITexture> Bg;
    engine::Ref<engine::GameObject> SkillRed;
    // The card the role-card page selects when it opens; -1 selects its first card.
    int32_t _selectCard = -1;
    // The ability and collection pages are components of the template deriving from
    // CardPageCalls; any of them may be missing.
    engine::Ref<engine::Behaviour> Card_PlayerAbility;
    engine::Ref<::Card_FirstPage> Card_FirstPage;
    engine::Ref<engine::Behaviour> Card_Monster;
    engine::Ref<engine::Behaviour> Card_Equip;
    engine::Ref<engine::Behaviour> Card_Collect;
    engine::Ref<engine::Behaviour> Card_Pet;
    engine::Ref<::Card_Activity> Card_Activity;
    engine::Ref<::Card_Role> Card_Role;

    // The page of that field, or null when unset or not a card page.
    static CardPageCalls* Page(const engine::Ref<engine::Behaviour>& page);

private:
    void CheckTogMask();
    // Shows the role-card page of the tab (5: kind 2, 6: kind 1) and hides the child pages.
    void ShowRoleCards(int tab);
};
