#pragma once
// Requests of the word collection.

class CServicesCollectWord {
public:
    static void SendYaoWord();
    static void SendCollectWord(int id);
};
