#pragma once
// Replays a fuzz target over a seed corpus folder and over truncations and byte flips of
// each seed, so CTest exercises the parser on malformed input without libFuzzer.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

inline void RunOne(const std::string& bytes) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// Returns the number of seeds replayed; corpusDir is relative to the source tree.
inline int ReplayCorpus(const std::string& corpusDir) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    if (!src) return 0;
    int seeds = 0;
    for (auto& e : std::filesystem::directory_iterator(std::filesystem::path(src) / corpusDir)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        RunOne(bytes);
        for (size_t cut = 0; cut < bytes.size(); cut += 1 + bytes.size() / 16) RunOne(bytes.substr(0, cut));
        uint32_t state = 2166136261u;
        for (int i = 0; i < 32 && !bytes.empty(); ++i) {
            std::string m = bytes;
            state = state * 16777619u + uint32_t(i);
            m[state % m.size()] = char(state >> 8);
            RunOne(m);
        }
        ++seeds;
    }
    return seeds;
}

}  // namespace fuzz
