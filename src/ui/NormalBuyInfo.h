/*
 * Carries a purchase's numbers, texts and two callbacks as plain data; until a caller sets them,
 * the numbers are 0 and the callbacks empty.
 */
#pragma once
// The request of the quantity-buy tip.
#include <functional>
#include <string>

struct NormalBuyInfo {
    int CionType = 0;
    int UintPrice = 0;
    int OtherCionType = 0;
    int AddCnt = 0;
    std::function<void(int cnt)> BuyAct;
    std::function<void(int cnt, int type)> BuyTwoParaAct;
    int LimitBuyCnt = 0;
    int FixOneParam = 0;
    int FixTweParam = 0;
    std::string Tip;
    std::string DefaultTip;
    std::string BottomTip;
};
