#pragma once
// Requests of CServicesGlove: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesGlove {
public:
    static void SendQuantaoForge(int32_t Idx);
    // Inlays the rune of bag id bagid at slot position pos (counted across the rune pages).
    static void SendQuantaoInlay(int32_t id, int32_t bagid, int32_t pos);
    static void SendQuantaoOpenPage(int32_t Idx);
    static void SendQuantaoPutOn(int32_t Idx);
    // Puts the whole suit on rune page page of the gauntlet.
    static void SendQuantaoSuitChange(int32_t id, int32_t page, int32_t suit);
    static void SendQuantaoSuitUpgrade(int32_t Idx, int32_t Page);
    static void SendQuantaoSynThetize(const std::vector<int32_t>& BackpackIDList);
    static void SendQuantaoUnInlay(int32_t Idx, int32_t Pos);
    static void SendQuantaoUpgrade(int32_t Idx, int32_t ItemIdx);
};
