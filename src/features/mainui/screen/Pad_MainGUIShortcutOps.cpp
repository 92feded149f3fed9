// The main screen's shortcut buttons as methods of their own: each runs its row of the
// shortcut table (Pad_MainGUIShortcuts.cpp).
#include <span>

#include "features/mainui/Pad_MainGUI.h"
#include "hotfix/Hook.h"

void Pad_MainGUI::OnClickNotice() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickNotice_Void__Delegate", this);
    RunShortcut("OnClickNotice");
}

void Pad_MainGUI::OnClickZeroBuy() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickZeroBuy_Void__Delegate", this);
    RunShortcut("OnClickZeroBuy");
}

void Pad_MainGUI::OnClickTail() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickTail_Void__Delegate", this);
    RunShortcut("OnClickTail");
}

void Pad_MainGUI::OnClickHolyEquip() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickHolyEquip_Void__Delegate", this);
    RunShortcut("OnClickHolyEquip");
}

void Pad_MainGUI::OnClickLuckyBag() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickLuckyBag_Void__Delegate", this);
    RunShortcut("OnClickLuckyBag");
}

void Pad_MainGUI::OnClickFirstCharge() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickFirstCharge_Void__Delegate", this);
    RunShortcut("OnClickFirstCharge");
}

void Pad_MainGUI::OnClickAppNewServer() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickAppNewServer_Void__Delegate", this);
    RunShortcut("OnClickAppNewServer");
}

void Pad_MainGUI::OnClickAppBag() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickAppBag_Void__Delegate", this);
    RunShortcut("OnClickAppBag");
}

void Pad_MainGUI::OnClickLotteryNormal() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickLotteryNormal_Void__Delegate", this);
    RunShortcut("OnClickLotteryNormal");
}

void Pad_MainGUI::ShowPad_DriftingBottle() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_DriftingBottle_Void__Delegate", this);
    RunShortcut("ShowPad_DriftingBottle");
}

void Pad_MainGUI::ShowPad_Mail() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_Mail_Void__Delegate", this);
    RunShortcut("ShowPad_Mail");
}

void Pad_MainGUI::ShowPad_CollectWord() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_CollectWord_Void__Delegate", this);
    RunShortcut("ShowPad_CollectWord");
}

void Pad_MainGUI::ShowPad_TanBaoShop() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_TanBaoShop_Void__Delegate", this);
    RunShortcut("ShowPad_TanBaoShop");
}

void Pad_MainGUI::ShowPad_TanBao() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_TanBao_Void__Delegate", this);
    RunShortcut("ShowPad_TanBao");
}

void Pad_MainGUI::ShowPad_ShopMall() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_ShopMall_Void__Delegate", this);
    RunShortcut("ShowPad_ShopMall");
}

void Pad_MainGUI::ShowPad_DailyCharge() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_DailyCharge_Void__Delegate", this);
    RunShortcut("ShowPad_DailyCharge");
}

void Pad_MainGUI::ShowPad_Market() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_Market_Void__Delegate", this);
    RunShortcut("ShowPad_Market");
}

void Pad_MainGUI::ShowPad_Stronger() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_Stronger_Void__Delegate", this);
    RunShortcut("ShowPad_Stronger");
}

void Pad_MainGUI::ShowPad_BaBieTa() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_BaBieTa_Void__Delegate", this);
    RunShortcut("ShowPad_BaBieTa");
}

void Pad_MainGUI::ShowPad_Challenge() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_Challenge_Void__Delegate", this);
    RunShortcut("ShowPad_Challenge");
}

void Pad_MainGUI::ShowPad_Active() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_Active_Void__Delegate", this);
    RunShortcut("ShowPad_Active");
}

void Pad_MainGUI::ShowPad_Map() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_Map_Void__Delegate", this);
    RunShortcut("ShowPad_Map");
}

void Pad_MainGUI::ShowPad_PetFeed() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_PetFeed_Void__Delegate", this);
    RunShortcut("ShowPad_PetFeed");
}

void Pad_MainGUI::ShowPad_Wellfare() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_Wellfare_Void__Delegate", this);
    RunShortcut("ShowPad_Wellfare");
}

void Pad_MainGUI::ShowPad_WarLetter() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_WarLetter_Void__Delegate", this);
    RunShortcut("ShowPad_WarLetter");
}

void Pad_MainGUI::ShowPad_Divine() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_Divine_Void__Delegate", this);
    RunShortcut("ShowPad_Divine");
}

void Pad_MainGUI::ShowPad_Question() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_Question_Void__Delegate", this);
    RunShortcut("ShowPad_Question");
}

void Pad_MainGUI::OnClickShengZhuang() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickShengZhuang_Void__Delegate", this);
    RunShortcut("OnClickShengZhuang");
}

void Pad_MainGUI::OnClickSkill() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickSkill_Void__Delegate", this);
    RunShortcut("OnClickSkill");
}

void Pad_MainGUI::OnClickWing() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickWing_Void__Delegate", this);
    RunShortcut("OnClickWing");
}

void Pad_MainGUI::OnClickCard() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickCard_Void__Delegate", this);
    RunShortcut("OnClickCard");
}

void Pad_MainGUI::OnClickCompose() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickCompose_Void__Delegate", this);
    RunShortcut("OnClickCompose");
}

void Pad_MainGUI::OnClickHeroTest() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickHeroTest_Void__Delegate", this);
    RunShortcut("OnClickHeroTest");
}

void Pad_MainGUI::OnClickAppRank() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickAppRank_Void__Delegate", this);
    RunShortcut("OnClickAppRank");
}

void Pad_MainGUI::OnClickAppClan() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickAppClan_Void__Delegate", this);
    RunShortcut("OnClickAppClan");
}

void Pad_MainGUI::OnClickApFashion() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickApFashion_Void__Delegate", this);
    RunShortcut("OnClickApFashion");
}

void Pad_MainGUI::ShowPad_SocialInfo() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_SocialInfo_Void__Delegate", this);
    RunShortcut("ShowPad_SocialInfo");
}

void Pad_MainGUI::ShowPad_Equip() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_Equip_Void__Delegate", this);
    RunShortcut("ShowPad_Equip");
}

void Pad_MainGUI::ShowPad_Transform() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_Transform_Void__Delegate", this);
    RunShortcut("ShowPad_Transform");
}

void Pad_MainGUI::ShowPad_Glove() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_Glove_Void__Delegate", this);
    RunShortcut("ShowPad_Glove");
}

void Pad_MainGUI::ShowPad_SystemSet() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_SystemSet_Void__Delegate", this);
    RunShortcut("ShowPad_SystemSet");
}

void Pad_MainGUI::ShowPad_CopyMap() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_CopyMap_Void__Delegate", this);
    RunShortcut("ShowPad_CopyMap");
}

void Pad_MainGUI::ShowPad_Boss() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_Boss_Void__Delegate", this);
    RunShortcut("ShowPad_Boss");
}

void Pad_MainGUI::ShowPad_Achievement() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_Achievement_Void__Delegate", this);
    RunShortcut("ShowPad_Achievement");
}

void Pad_MainGUI::ShowPad_Pet() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_Pet_Void__Delegate", this);
    RunShortcut("ShowPad_Pet");
}

void Pad_MainGUI::ShowPad_Mount() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_Mount_Void__Delegate", this);
    RunShortcut("ShowPad_Mount");
}

void Pad_MainGUI::OnClickBeStronger() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickBeStronger_Void__Delegate", this);
    RunShortcut("OnClickBeStronger");
}

void Pad_MainGUI::OnClickHpReserve() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickHpReserve_Void__Delegate", this);
    RunShortcut("OnClickHpReserve");
}

void Pad_MainGUI::LinkToUrl() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__LinkToUrl_Void__Delegate", this);
    RunShortcut("LinkToUrl");
}

void Pad_MainGUI::ShowPad_Haoli() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_Haoli_Void__Delegate", this);
    RunShortcut("ShowPad_Haoli");
}

void Pad_MainGUI::ShowPad_Prestige() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_Prestige_Void__Delegate", this);
    RunShortcut("ShowPad_Prestige");
}

void Pad_MainGUI::ShowPad_LoginGift() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_LoginGift_Void__Delegate", this);
    RunShortcut("ShowPad_LoginGift");
}

void Pad_MainGUI::ShowPad_Pvp() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_Pvp_Void__Delegate", this);
    RunShortcut("ShowPad_Pvp");
}

void Pad_MainGUI::ShowPad_Transfer() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_Transfer_Void__Delegate", this);
    RunShortcut("ShowPad_Transfer");
}

void Pad_MainGUI::OnClickVip() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickVip_Void__Delegate", this);
    RunShortcut("OnClickVip");
}

void Pad_MainGUI::OnClickClanLinkBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickClanLinkBtn_Void__Delegate", this);
    RunShortcut("OnClickClanLinkBtn");
}

void Pad_MainGUI::OnClickMarry() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickMarry_Void__Delegate", this);
    RunShortcut("OnClickMarry");
}

void Pad_MainGUI::OnClickBuyFahison() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickBuyFahison_Void__Delegate", this);
    RunShortcut("OnClickBuyFahison");
}

void Pad_MainGUI::OnClickOtherChat() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickOtherChat_Void__Delegate", this);
    RunShortcut("OnClickOtherChat");
}

void Pad_MainGUI::OnClickStrong() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickStrong_Void__Delegate", this);
    RunShortcut("OnClickStrong");
}

void Pad_MainGUI::OnClickTaskIcon() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickTaskIcon_Void__Delegate", this);
    RunShortcut("OnClickTaskIcon");
}

void Pad_MainGUI::OnClickOfflineReward() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickOfflineReward_Void__Delegate", this);
    RunShortcut("OnClickOfflineReward");
}

void Pad_MainGUI::ShowVerifiedPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowVerifiedPanel_Void__Delegate", this);
    RunShortcut("ShowVerifiedPanel");
}

void Pad_MainGUI::OnClickShenQi() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickShenQi_Void__Delegate", this);
    RunShortcut("OnClickShenQi");
}

void Pad_MainGUI::ShowPad_RedPacket() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_RedPacket_Void__Delegate", this);
    RunShortcut("ShowPad_RedPacket");
}

void Pad_MainGUI::ShowPad_Chat(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_Chat_GameObject_Void__Delegate", this, go);
    RunShortcut("ShowPad_Chat");
}

void Pad_MainGUI::ShowPad_Emoticon() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_Emoticon_Void__Delegate", this);
    RunShortcut("ShowPad_Emoticon");
}

void Pad_MainGUI::ShowPreviewTips() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPreviewTips_Void__Delegate", this);
    RunShortcut("ShowPreviewTips");
}

void Pad_MainGUI::ShowPad_Treasure() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_Treasure_Void__Delegate", this);
    RunShortcut("ShowPad_Treasure");
}

void Pad_MainGUI::OnClickFishIcon() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickFishIcon_Void__Delegate", this);
    RunShortcut("OnClickFishIcon");
}

void Pad_MainGUI::OnClickMarketNotice() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickMarketNotice_Void__Delegate", this);
    RunShortcut("OnClickMarketNotice");
}

namespace {
constexpr Pad_MainGUI::ShortcutOp kOps[] = {
    {"OnClickNotice", &Pad_MainGUI::OnClickNotice},
    {"OnClickZeroBuy", &Pad_MainGUI::OnClickZeroBuy},
    {"OnClickTail", &Pad_MainGUI::OnClickTail},
    {"OnClickHolyEquip", &Pad_MainGUI::OnClickHolyEquip},
    {"OnClickLuckyBag", &Pad_MainGUI::OnClickLuckyBag},
    {"OnClickFirstCharge", &Pad_MainGUI::OnClickFirstCharge},
    {"OnClickAppNewServer", &Pad_MainGUI::OnClickAppNewServer},
    {"OnClickAppBag", &Pad_MainGUI::OnClickAppBag},
    {"OnClickLotteryNormal", &Pad_MainGUI::OnClickLotteryNormal},
    {"ShowPad_DriftingBottle", &Pad_MainGUI::ShowPad_DriftingBottle},
    {"ShowPad_Mail", &Pad_MainGUI::ShowPad_Mail},
    {"ShowPad_CollectWord", &Pad_MainGUI::ShowPad_CollectWord},
    {"ShowPad_TanBaoShop", &Pad_MainGUI::ShowPad_TanBaoShop},
    {"ShowPad_TanBao", &Pad_MainGUI::ShowPad_TanBao},
    {"ShowPad_ShopMall", &Pad_MainGUI::ShowPad_ShopMall},
    {"ShowPad_DailyCharge", &Pad_MainGUI::ShowPad_DailyCharge},
    {"ShowPad_Market", &Pad_MainGUI::ShowPad_Market},
    {"ShowPad_Stronger", &Pad_MainGUI::ShowPad_Stronger},
    {"ShowPad_BaBieTa", &Pad_MainGUI::ShowPad_BaBieTa},
    {"ShowPad_Challenge", &Pad_MainGUI::ShowPad_Challenge},
    {"ShowPad_Active", &Pad_MainGUI::ShowPad_Active},
    {"ShowPad_Map", &Pad_MainGUI::ShowPad_Map},
    {"ShowPad_PetFeed", &Pad_MainGUI::ShowPad_PetFeed},
    {"ShowPad_Wellfare", &Pad_MainGUI::ShowPad_Wellfare},
    {"ShowPad_WarLetter", &Pad_MainGUI::ShowPad_WarLetter},
    {"ShowPad_Divine", &Pad_MainGUI::ShowPad_Divine},
    {"ShowPad_Question", &Pad_MainGUI::ShowPad_Question},
    {"OnClickShengZhuang", &Pad_MainGUI::OnClickShengZhuang},
    {"OnClickSkill", &Pad_MainGUI::OnClickSkill},
    {"OnClickWing", &Pad_MainGUI::OnClickWing},
    {"OnClickCard", &Pad_MainGUI::OnClickCard},
    {"OnClickCompose", &Pad_MainGUI::OnClickCompose},
    {"OnClickHeroTest", &Pad_MainGUI::OnClickHeroTest},
    {"OnClickAppRank", &Pad_MainGUI::OnClickAppRank},
    {"OnClickAppClan", &Pad_MainGUI::OnClickAppClan},
    {"OnClickApFashion", &Pad_MainGUI::OnClickApFashion},
    {"ShowPad_SocialInfo", &Pad_MainGUI::ShowPad_SocialInfo},
    {"ShowPad_Equip", &Pad_MainGUI::ShowPad_Equip},
    {"ShowPad_Transform", &Pad_MainGUI::ShowPad_Transform},
    {"ShowPad_Glove", &Pad_MainGUI::ShowPad_Glove},
    {"ShowPad_SystemSet", &Pad_MainGUI::ShowPad_SystemSet},
    {"ShowPad_CopyMap", &Pad_MainGUI::ShowPad_CopyMap},
    {"ShowPad_Boss", &Pad_MainGUI::ShowPad_Boss},
    {"ShowPad_Achievement", &Pad_MainGUI::ShowPad_Achievement},
    {"ShowPad_Pet", &Pad_MainGUI::ShowPad_Pet},
    {"ShowPad_Mount", &Pad_MainGUI::ShowPad_Mount},
    {"OnClickBeStronger", &Pad_MainGUI::OnClickBeStronger},
    {"OnClickHpReserve", &Pad_MainGUI::OnClickHpReserve},
    {"LinkToUrl", &Pad_MainGUI::LinkToUrl},
    {"ShowPad_Haoli", &Pad_MainGUI::ShowPad_Haoli},
    {"ShowPad_Prestige", &Pad_MainGUI::ShowPad_Prestige},
    {"ShowPad_LoginGift", &Pad_MainGUI::ShowPad_LoginGift},
    {"ShowPad_Pvp", &Pad_MainGUI::ShowPad_Pvp},
    {"ShowPad_Transfer", &Pad_MainGUI::ShowPad_Transfer},
    {"OnClickVip", &Pad_MainGUI::OnClickVip},
    {"OnClickClanLinkBtn", &Pad_MainGUI::OnClickClanLinkBtn},
    {"OnClickMarry", &Pad_MainGUI::OnClickMarry},
    {"OnClickBuyFahison", &Pad_MainGUI::OnClickBuyFahison},
    {"OnClickOtherChat", &Pad_MainGUI::OnClickOtherChat},
    {"OnClickStrong", &Pad_MainGUI::OnClickStrong},
    {"OnClickTaskIcon", &Pad_MainGUI::OnClickTaskIcon},
    {"OnClickOfflineReward", &Pad_MainGUI::OnClickOfflineReward},
    {"ShowVerifiedPanel", &Pad_MainGUI::ShowVerifiedPanel},
    {"OnClickShenQi", &Pad_MainGUI::OnClickShenQi},
    {"ShowPad_RedPacket", &Pad_MainGUI::ShowPad_RedPacket},
    {"ShowPad_Emoticon", &Pad_MainGUI::ShowPad_Emoticon},
    {"ShowPreviewTips", &Pad_MainGUI::ShowPreviewTips},
    {"ShowPad_Treasure", &Pad_MainGUI::ShowPad_Treasure},
    {"OnClickFishIcon", &Pad_MainGUI::OnClickFishIcon},
    {"OnClickMarketNotice", &Pad_MainGUI::OnClickMarketNotice},
};
}  // namespace

const std::span<const Pad_MainGUI::ShortcutOp> Pad_MainGUI::kShortcutOps{kOps};
