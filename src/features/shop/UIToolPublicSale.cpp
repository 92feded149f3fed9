#include "features/shop/UIToolPublicSale.h"

#include "common/GameTexts.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/boss/AuctionInfo.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"

CORV_TYPE(UIToolPublicSale, engine::Behaviour, engine::Field("SaleLeftTime", &UIToolPublicSale::SaleLeftTime),
          engine::Field("SaleCalDes", &UIToolPublicSale::SaleCalDes), engine::Field("Progress", &UIToolPublicSale::Progress));

void UIToolPublicSale::StartCountDown(float cd) {
    curtime = cd;
    if (Progress) Progress->SetValue(1);
    CanCountDown = true;
}

void UIToolPublicSale::CountDownUpdate() {
    CORV_HOTFIX_HOOK(void, "__UIToolPublicSale__CountDownUpdate_Void__Delegate", this);
    const auto shown = [](const engine::Ref<UILabel>& l) { return l && l->gameObject()->activeSelf(); };
    const auto show = [](const engine::Ref<UILabel>& l, bool on) {
        if (l && l->gameObject()->activeSelf() != on) l->gameObject()->SetActive(on);
    };
    if (curtime > 0 && CanCountDown) {
        show(SaleLeftTime, true);
        show(SaleCalDes, false);
        curtime -= engine::Time().unscaledDeltaTime();
        if (Progress) Progress->SetValue(curtime / countdowntime);
        if (SaleLeftTime) {
            std::string text = common::GameTexts::Language("publicsale", "salelefttime");
            size_t at = text.find("{0}"), len = 3;
            if (at == std::string::npos) at = text.find("%s"), len = 2;
            if (at != std::string::npos) text.replace(at, len, std::to_string(int(curtime)));
            SaleLeftTime->SetText(text);
        }
        CanBid = true;
    } else if (curtime <= 0) {
        CanBid = false;
        CanCountDown = false;
        show(SaleLeftTime, false);
        if (SaleCalDes && !shown(SaleCalDes)) {
            SaleCalDes->SetText(common::GameTexts::Language("publicsale", "salecaldes"));
            show(SaleCalDes, true);
        }
    }
    const float now = engine::Time().time();
    if (shown(SaleCalDes) && curtime <= 0 && now - time >= 0.5f) {
        time = now;
        std::string text = SaleCalDes->text();
        if (const size_t at = text.find(" . . ."); at != std::string::npos)
            text.erase(at, 6);
        else
            text += " .";
        SaleCalDes->SetText(text);
    }
}

void UIToolPublicSale::ShowPanel(bool isShow) {
    if (gameObject()) gameObject()->SetActive(isShow);
}

void UIToolPublicSale::InitPublicSale(const std::vector<std::shared_ptr<AuctionInfo>>& list) {
    CORV_HOTFIX_HOOK(void, "__UIToolPublicSale__InitPublicSale_List_Void__Delegate", this, &list);
    auctions = list;
    current = nullptr;
    for (const auto& info : auctions)
        if (info && info->State == 1) {
            current = info;
            break;
        }
}
