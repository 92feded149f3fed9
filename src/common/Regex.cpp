/*
 * Compiles a pattern once with PCRE2 and runs searches, splits and replacements over UTF-8 text
 * through one shared match loop. IsMatch, Split and Replace each hand ForEach a callback that gets
 * the byte offsets of a match and builds its own result from them. A pattern that fails to compile
 * leaves a null code, for which the loop does nothing, so Split then gives the whole text as one
 * part and Replace returns it unchanged.
 */
#include "common/Regex.h"

// Must come before pcre2.h: it maps the unsuffixed PCRE2 names to the 8-bit library, so offsets
// count bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "engine/Log.h"
#include "hotfix/Hook.h"

namespace common {

struct Regex::Impl {
    pcre2_code* code = nullptr;
    uint32_t groups = 0;
    ~Impl() {
        if (code) pcre2_code_free(code);
    }
    // Calls f(ovector) for each match up to count; returns nothing.
    template <class F>
    void ForEach(std::string_view text, int count, F f) const {
        if (!code) return;
        pcre2_match_data* md = pcre2_match_data_create_from_pattern(code, nullptr);
        size_t start = 0;
        int n = 0;
        // A start equal to the size is still tried, since an empty match can sit at the very end;
        // a negative count sets no limit.
        while (start <= text.size() && (count < 0 || n < count)) {
            int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), start, 0, md, nullptr);
            // Negative covers both "no match" and a matching error; either ends the loop quietly.
            if (rc < 0) break;
            PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
            // The offsets belong to md and the next match overwrites them, so f has to use them
            // before it returns.
            f(ov, rc);
            ++n;
            size_t next = ov[1];
            // Without this step an empty match would be found at the same place forever. With "x*"
            // on the two-byte "é", the match at 0 moves next to 1, a continuation byte, and then
            // on to 2.
            if (ov[1] == ov[0]) {
                next = ov[1] + 1;  // an empty match moves on by one byte (and past a whole character)
                while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
            }
            start = next;
        }
        pcre2_match_data_free(md);
    }
};

Regex::Regex(std::string_view pattern, bool ignoreCase) : impl_(std::make_unique<Impl>()) {
    int err = 0;
    PCRE2_SIZE off = 0;
    // The invalid-UTF option lets text with broken byte sequences be searched instead of failing
    // the match.
    uint32_t opts = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | (ignoreCase ? PCRE2_CASELESS : 0);
    impl_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), opts, &err, &off, nullptr);
    if (!impl_->code) {
        PCRE2_UCHAR msg[256];
        pcre2_get_error_message(err, msg, sizeof msg);
        engine::LogErrorF("regular expression \"{}\" is invalid at {}: {}", pattern, off, reinterpret_cast<char*>(msg));
        return;
    }
    pcre2_pattern_info(impl_->code, PCRE2_INFO_CAPTURECOUNT, &impl_->groups);
}

// Defaulted here rather than in the header because destroying the unique_ptr needs the complete
// Impl.
Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

bool Regex::Valid() const {
    CORV_HOTFIX_HOOK(bool, "__Regex__Valid_Boolean__Delegate", this);
    return impl_ && impl_->code;
}

bool Regex::IsMatch(std::string_view text) const {
    CORV_HOTFIX_HOOK(bool, "__Regex__IsMatch_String_Boolean__Delegate", this, text);
    bool found = false;
    impl_->ForEach(text, 1, [&](PCRE2_SIZE*, int) { found = true; });
    return found;
}

std::vector<std::string> Regex::Split(std::string_view text) const {
    CORV_HOTFIX_HOOK(std::vector<std::string>, "__Regex__Split_String_List__Delegate", this, text);
    std::vector<std::string> out;
    size_t last = 0;
    impl_->ForEach(text, -1, [&](PCRE2_SIZE* ov, int rc) {
        // Splitting "ab" on an empty pattern thus gives "a" and "b", with no empty parts around
        // them.
        if (ov[0] == ov[1] && (ov[0] == 0 || ov[0] == text.size())) return;  // empty match at an end
        out.emplace_back(text.substr(last, ov[0] - last));
        // rc is one more than the highest group that was set, and a lower group may still be
        // unset. "a1b" split on "([0-9])" gives "a", "1", "b".
        for (int g = 1; g < rc; ++g)
            if (ov[2 * g] != PCRE2_UNSET) out.emplace_back(text.substr(ov[2 * g], ov[2 * g + 1] - ov[2 * g]));
        last = ov[1];
    });
    out.emplace_back(text.substr(last));
    return out;
}

std::string Regex::Replace(std::string_view text, std::string_view rep, int count) const {
    CORV_HOTFIX_HOOK(std::string, "__Regex__Replace_String_String_Int32_String__Delegate", this, text, rep, count);
    std::string out;
    size_t last = 0;
    impl_->ForEach(text, count, [&](PCRE2_SIZE* ov, int rc) {
        out.append(text.substr(last, ov[0] - last));
        auto group = [&](int g) -> std::string_view {
            if (g >= rc || ov[2 * g] == PCRE2_UNSET) return {};
            return text.substr(ov[2 * g], ov[2 * g + 1] - ov[2 * g]);
        };
        for (size_t i = 0; i < rep.size(); ++i) {
            char c = rep[i];
            if (c != '$' || i + 1 >= rep.size()) {
                out.push_back(c);
                continue;
            }
            char d = rep[i + 1];
            if (d == '$') {
                out.push_back('$');
                ++i;
            } else if (d == '&') {
                out.append(group(0));
                ++i;
            } else if (d >= '0' && d <= '9') {
                size_t j = i + 1;
                int g = 0;
                // Takes digits only while the number names an existing group: with one group,
                // "$12" is group 1 followed by a literal "2", and "$0" is the whole match.
                while (j < rep.size() && rep[j] >= '0' && rep[j] <= '9' && g * 10 + (rep[j] - '0') <= int(impl_->groups)) {
                    g = g * 10 + (rep[j] - '0');
                    ++j;
                }
                if (j == i + 1) {
                    out.push_back(c);  // no such group: literal
                } else {
                    out.append(group(g));
                    // The loop's own ++i then lands on the first character after the digits.
                    i = j - 1;
                }
            } else if (d == '{') {
                size_t close = rep.find('}', i + 2);
                int g = -1;
                if (close != std::string_view::npos && close > i + 2) {
                    g = 0;
                    for (size_t k = i + 2; k < close; ++k) g = (rep[k] >= '0' && rep[k] <= '9' && g < 10000) ? g * 10 + (rep[k] - '0') : -1000000;
                }
                if (g >= 0 && g <= int(impl_->groups)) {
                    out.append(group(g));
                    i = close;
                } else {
                    out.push_back(c);
                }
            } else {
                out.push_back(c);
            }
        }
        last = ov[1];
    });
    out.append(text.substr(last));
    return out;
}

}  // namespace common
