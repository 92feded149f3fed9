#pragma once
// Requests of the word collection.
#include <cstdint>
#include <span>
#include <string>

class CServicesCollectWord {
public:
    static void SendYaoWord();
    static void SendCollectWord(int id);
};
