#pragma once
// Replays a fuzz target over a seed corpus folder and over truncations and byte flips of
// each seed, so CTest exercises the parser on malformed input without libFuzzer.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

// Replays each seed whole, cut at `cuts` evenly spaced lengths, and `mutants` times with one to
// four byte flips drawn from a fixed generator; then every file of corpusDir (relative to the
// source tree, when it exists). Returns the number of inputs fed.
inline int ReplayBytes(const std::vector<std::vector<uint8_t>>& seeds, size_t cuts, int mutants, uint32_t seed,
                       const std::string& corpusDir) {
    using Bytes = std::vector<uint8_t>;
    auto feed = [](const Bytes& b) { LLVMFuzzerTestOneInput(b.data(), b.size()); };
    uint32_t state = seed;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    int runs = 0;
    for (const Bytes& s : seeds) {
        if (s.empty()) continue;
        feed(s);
        for (size_t cut = 0; cut < s.size(); cut += 1 + s.size() / cuts) {
            feed(Bytes(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(cut)));
            ++runs;
        }
        for (int i = 0; i < mutants; ++i) {
            Bytes m = s;
            for (int flips = 1 + int(next() % 4); flips > 0; --flips) m[next() % m.size()] ^= uint8_t(1 + next() % 255);
            feed(m);
            ++runs;
        }
    }
    if (const char* src = std::getenv("CORV_SOURCE_DIR")) {
        const std::filesystem::path dir = std::filesystem::path(src) / corpusDir;
        if (std::filesystem::is_directory(dir))
            for (auto& e : std::filesystem::directory_iterator(dir)) {
                std::ifstream in(e.path(), std::ios::binary);
                Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                feed(bytes);
                ++runs;
            }
    }
    return runs;
}

}  // namespace fuzz
