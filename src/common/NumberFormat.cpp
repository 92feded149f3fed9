/*
 * Turns text into numbers and numbers into text without using the system locale for digits, points
 * or commas. Parsing trims the text, checks its form and gives nullopt when it is malformed or out
 * of range. Floating output goes through one decimal form: MakeDec cuts the value to a number of
 * significant digits, RoundDec rounds those digits, and the text builders lay them out. Format
 * reads the pattern and picks a standard layout or FormatCustom, and the integer overload falls
 * back on the floating one for patterns it does not handle itself. The helpers keep no state
 * between calls.
 */
#include "common/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "common/WrapInt.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"

namespace common {

namespace {

// The range from '\t' to '\r' takes in tab, line feed, vertical tab, form feed and carriage
// return.
bool IsNetWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Zero characters are dropped at the end only, in any mix with white space; one at the front stays
// and makes the parse fail. The result is a view into the caller's text.
std::string_view TrimWhite(std::string_view s) {
    while (!s.empty() && IsNetWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && (IsNetWhite(s.back()) || s.back() == '\0')) s.remove_suffix(1);
    return s;
}

// Sign and digits of an integer text; the magnitude must fit in 64 bits.
bool SplitInteger(std::string_view s, bool& neg, uint64_t& mag) {
    s = TrimWhite(s);
    neg = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        neg = s.front() == '-';
        s.remove_prefix(1);
    }
    // Blank text and a lone sign end here. mag is not set on this path, so callers must test the
    // result before reading it.
    if (s.empty()) return false;
    mag = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        unsigned d = unsigned(c - '0');
        // Tests for overflow before multiplying, since the product would wrap unnoticed. With mag
        // at 1844674407370955161 a next digit of 5 still fits and gives the largest 64-bit value,
        // while 6 is refused.
        if (mag > (std::numeric_limits<uint64_t>::max() - d) / 10) return false;
        mag = mag * 10 + d;
    }
    return true;
}

// A decimal value 0.d1d2d3... x 10^exp, digits without trailing zeros (empty for zero).
struct Dec {
    // 12.5 is held as digits "125" with exp 2, and 0.05 as "5" with exp -1. neg can stay true when
    // digits is empty, for -0.0 or a value rounded away, so writers check digits before they print
    // a minus.
    bool neg = false;
    std::string digits;
    int exp = 0;
};

// Expects a finite value; callers filter the others through NonFinite first. For 1234.5 at
// precision 15 the buffer holds "1.23450000000000e+03", which becomes digits "12345" and exp 4.
Dec MakeDec(double v, int precision) {
    Dec d;
    d.neg = std::signbit(v);
    v = std::fabs(v);
    if (v == 0) return d;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, v);
    std::string_view t(buf);
    size_t e = t.find('e');
    d.digits.push_back(t[0]);
    // At precision 1 the text has no point, so 'e' sits at index 1 and there is nothing more to
    // take.
    if (e > 2) d.digits.append(t.substr(2, e - 2));
    int ex = 0;
    // from_chars accepts a minus but not a leading plus, so the plus is stepped over.
    std::from_chars(t.data() + e + 1 + (t[e + 1] == '+' ? 1 : 0), t.data() + t.size(), ex);
    // The printed form has one digit before the point and Dec has none, hence the extra one.
    d.exp = ex + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.exp = 0;
    return d;
}

// Keeps `decimals` digits after the point, rounding half away from zero.
void RoundDec(Dec& d, int decimals) {
    // n is how many leading digits survive. 1.25 to one decimal has exp 1, so n is 2, the digit at
    // index 2 is '5', and "12" goes up to "13".
    int n = d.exp + decimals;
    if (d.digits.empty() || n >= int(d.digits.size())) return;
    // The first digit lies more than one place beyond the last kept one, so the value cannot round
    // up: 0.004 to one decimal gives n = -1 and becomes zero. With n = 0 it still can, as 0.06
    // gives 0.1.
    if (n < 0) {
        d.digits.clear();
        d.exp = 0;
        return;
    }
    bool up = d.digits[size_t(n)] >= '5';
    d.digits.resize(size_t(n));
    if (up) {
        int i = n - 1;
        while (i >= 0 && d.digits[size_t(i)] == '9') {
            d.digits[size_t(i)] = '0';
            --i;
        }
        // The carry ran through all kept digits, or none were kept. 9.99 to one decimal turns "99"
        // into "100" with exp 2, which is 10.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.exp += 1;
        } else {
            d.digits[size_t(i)] += 1;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.exp = 0;
}

// Pads with zeros up to the point, since trailing zeros are not stored: "12" with exp 4 gives
// "1200". The result is empty for values below 1, and callers decide whether to show a 0.
std::string IntegerDigits(const Dec& d) {
    std::string s;
    for (int i = 0; i < d.exp; ++i) s.push_back(i < int(d.digits.size()) ? d.digits[size_t(i)] : '0');
    return s;
}

// Positions outside the stored digits read as '0'. For 0.05, with exp -1, index -1 gives the zero
// after the point and index 0 the 5.
char DigitAt(const Dec& d, int idx) { return (idx >= 0 && idx < int(d.digits.size())) ? d.digits[size_t(idx)] : '0'; }

std::string Group(const std::string& intDigits) {
    std::string out;
    int n = int(intDigits.size());
    for (int i = 0; i < n; ++i) {
        // n - i is the number of digits still to write, so the commas count from the right:
        // "1234567" gets them with 6 and 3 digits left.
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(intDigits[size_t(i)]);
    }
    return out;
}

const char* NonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return nullptr;
}

// Rounds the decimal digits, not the binary value: 1.005 at precision 15 and two decimals gives
// "1.01". With grouping, 1234.567 gives "1,234.57".
std::string FixedText(double v, int decimals, int precision, bool group) {
    if (const char* nf = NonFinite(v)) return nf;
    Dec d = MakeDec(v, precision);
    RoundDec(d, decimals);
    std::string ip = IntegerDigits(d);
    if (ip.empty()) ip = "0";
    std::string out;
    // A value that rounds to zero loses its sign, so -0.001 to two decimals is "0.00".
    if (d.neg && !d.digits.empty()) out.push_back('-');
    out += group ? Group(ip) : ip;
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 0; i < decimals; ++i) out.push_back(DigitAt(d, d.exp + i));
    }
    return out;
}

std::string ExponentText(int e, int minDigits, bool plusSign) {
    std::string s = e < 0 ? "-" : (plusSign ? "+" : "");
    std::string n = std::to_string(e < 0 ? -e : e);
    while (int(n.size()) < minDigits) n.insert(n.begin(), '0');
    return s + n;
}

std::string GeneralText(double v, int precision) {
    if (const char* nf = NonFinite(v)) return nf;
    Dec d = MakeDec(v, precision);
    if (d.digits.empty()) return "0";
    std::string out = d.neg ? "-" : "";
    int sciExp = d.exp - 1;
    // Plain notation covers exponents from -4 to precision - 1. 0.0001 stays as it is and 0.00001
    // becomes "1E-05"; at precision 15, 1e15 becomes "1E+15".
    if (sciExp > -5 && sciExp < precision) {
        std::string ip = IntegerDigits(d);
        out += ip.empty() ? "0" : ip;
        if (int(d.digits.size()) > d.exp) {
            out.push_back('.');
            // Writes the zeros between the point and the first digit. For 0.001 exp is -2, so i
            // starts at -2 and two zeros precede the "1"; for a positive exp the loop does not
            // run.
            for (int i = std::max(d.exp, 0) - std::max(-d.exp, 0); i < 0; ++i) out.push_back('0');
            for (int i = std::max(d.exp, 0); i < int(d.digits.size()); ++i) out.push_back(d.digits[size_t(i)]);
        }
    } else {
        out.push_back(d.digits[0]);
        if (d.digits.size() > 1) {
            out.push_back('.');
            out.append(d.digits, 1);
        }
        out += "E" + ExponentText(sciExp, 2, true);
    }
    return out;
}

std::string ScientificText(double v, int decimals, bool upper, int precision) {
    if (const char* nf = NonFinite(v)) return nf;
    Dec d = MakeDec(v, precision);
    int sciExp = d.digits.empty() ? 0 : d.exp - 1;
    if (!d.digits.empty()) {
        Dec r = d;
        // With exp at 1, RoundDec keeps one digit plus the decimals whatever the size of the
        // value. A carry moves exp to 2: 9.996 to two decimals becomes "1.00" and its exponent
        // rises by one.
        r.exp = 1;  // round relative to the first digit
        RoundDec(r, decimals);
        if (r.exp == 2) sciExp += 1;
        d.digits = r.digits;
    }
    std::string out = (d.neg && !d.digits.empty()) ? "-" : "";
    out.push_back(DigitAt(d, 0));
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 1; i <= decimals; ++i) out.push_back(DigitAt(d, i));
    }
    out += upper ? "E" : "e";
    out += ExponentText(sciExp, 3, true);
    return out;
}

// Digits after a standard format letter; -1 when absent, -2 when malformed.
int SpecDigits(std::string_view pattern) {
    // Callers need -1 and -2 apart: -1 selects the letter's default, -2 sends the whole pattern to
    // FormatCustom. The limit of 99 is tested after each digit, which also keeps n from
    // overflowing.
    if (pattern.size() == 1) return -1;
    int n = 0;
    for (char c : pattern.substr(1)) {
        if (c < '0' || c > '9') return -2;
        n = n * 10 + (c - '0');
        if (n > 99) return -2;
    }
    return n;
}

// A letter listed here is not yet supported for every type. For floating values C, D and X have no
// case in Format and end in its default branch, which logs an error.
bool IsStandardLetter(char c) {
    switch (c) {
        case 'C': case 'c': case 'D': case 'd': case 'E': case 'e': case 'F': case 'f':
        case 'G': case 'g': case 'N': case 'n': case 'P': case 'p': case 'R': case 'r':
        case 'X': case 'x':
            return true;
        default:
            return false;
    }
}

// What one section of a custom pattern asks for. "#,##0.0#" gives intPlaceholders 4, minInt 1,
// fracPlaceholders 2, fracMin 1 and group set.
struct Section {
    std::string prefix, suffix;
    int intPlaceholders = 0;
    int minInt = 0;        // placeholders from the first '0' of the integer part
    int fracPlaceholders = 0;
    int fracMin = 0;       // up to the last '0' of the fraction
    bool group = false;
    int scale = 0;         // powers of 1000 removed by trailing commas
    int percent = 0;
    bool hasPoint = false;
};

Section ParseSection(std::string_view p) {
    Section s;
    bool seenPlaceholder = false, inFrac = false, firstZero = false;
    bool pendingComma = false;
    int commaRun = 0;
    // Literal text goes to the prefix until the first placeholder, which turns lit to the suffix.
    std::string* lit = &s.prefix;
    for (size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        if (c == '\'' || c == '"') {
            size_t j = p.find(c, i + 1);
            // A quote that is not closed runs to the end of the section.
            if (j == std::string_view::npos) j = p.size();
            lit->append(p.substr(i + 1, j - i - 1));
            i = j;
            continue;
        }
        if (c == '\\' && i + 1 < p.size()) {
            lit->push_back(p[++i]);
            continue;
        }
        if (c == '0' || c == '#') {
            if (!inFrac) {
                // A comma means grouping only once another integer placeholder follows it. Commas
                // with none after them are left in commaRun and scale the value instead: "0,,"
                // sets scale to 2 and shows millions.
                if (pendingComma) s.group = true;
                pendingComma = false;
                commaRun = 0;
                ++s.intPlaceholders;
                if (c == '0') firstZero = true;
                if (firstZero) ++s.minInt;
            } else {
                ++s.fracPlaceholders;
                if (c == '0') s.fracMin = s.fracPlaceholders;
            }
            seenPlaceholder = true;
            lit = &s.suffix;
            continue;
        }
        if (c == '.' && !inFrac) {
            inFrac = true;
            s.hasPoint = true;
            s.scale += commaRun;
            pendingComma = false;
            commaRun = 0;
            continue;
        }
        // A comma before the first placeholder or in the fraction does not match here and is kept
        // as literal text.
        if (c == ',' && !inFrac && seenPlaceholder) {
            pendingComma = true;
            ++commaRun;
            continue;
        }
        // The sign both scales the value and is printed. Quoted or escaped it is only printed, as
        // those branches continue earlier.
        if (c == '%') ++s.percent;
        lit->push_back(c);
    }
    // With a point in the pattern, the commas before it were already added there.
    if (!inFrac) s.scale += commaRun;
    return s;
}

}  // namespace

std::optional<int64_t> NumberFormat::ParseInt64(std::string_view s) {
    CORV_HOTFIX_HOOK(std::optional<int64_t>, "__NumberFormat__ParseInt64_String_Int64__Delegate", nullptr, s);
    bool neg;
    uint64_t mag;
    if (!SplitInteger(s, neg, mag)) return std::nullopt;
    if (neg) {
        // The lowest value has a magnitude one above the highest, so the negative side allows one
        // more. The negation is done unsigned because that magnitude has no positive int64_t form.
        if (mag > uint64_t(INT64_MAX) + 1) return std::nullopt;
        return int64_t(0 - mag);
    }
    if (mag > uint64_t(INT64_MAX)) return std::nullopt;
    return int64_t(mag);
}

std::optional<uint64_t> NumberFormat::ParseUInt64(std::string_view s) {
    CORV_HOTFIX_HOOK(std::optional<uint64_t>, "__NumberFormat__ParseUInt64_String_UInt64__Delegate", nullptr, s);
    bool neg;
    uint64_t mag;
    if (!SplitInteger(s, neg, mag)) return std::nullopt;
    // "-0" is accepted as zero; other negative values are refused.
    if (neg && mag != 0) return std::nullopt;
    return mag;
}

std::optional<int32_t> NumberFormat::ParseInt32(std::string_view s) {
    CORV_HOTFIX_HOOK(std::optional<int32_t>, "__NumberFormat__ParseInt32_String_Int32__Delegate", nullptr, s);
    auto v = ParseInt64(s);
    // Parsing at 64 bits first lets the range test work on the exact value instead of a cut one.
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return int32_t(*v);
}

std::optional<uint32_t> NumberFormat::ParseUInt32(std::string_view s) {
    CORV_HOTFIX_HOOK(std::optional<uint32_t>, "__NumberFormat__ParseUInt32_String_UInt32__Delegate", nullptr, s);
    auto v = ParseUInt64(s);
    if (!v || *v > UINT32_MAX) return std::nullopt;
    return uint32_t(*v);
}

// Checks the form by hand and copies the accepted characters to clean, because from_chars takes no
// leading plus, white space or commas. Texts such as "NaN" and "Infinity" have no digits and are
// refused, so what NonFinite writes does not read back.
std::optional<double> NumberFormat::ParseDouble(std::string_view s) {
    CORV_HOTFIX_HOOK(std::optional<double>, "__NumberFormat__ParseDouble_String_Double__Delegate", nullptr, s);
    s = TrimWhite(s);
    std::string clean;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') clean.push_back('-');
        ++i;
    }
    int intDigits = 0, fracDigits = 0;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            clean.push_back(c);
            // Commas count as separators only after a first digit and before the point, and their
            // spacing is not checked: "1,2,3" reads as 123.
            ++intDigits;
        } else if (c == ',' && intDigits > 0) {
            continue;
        } else {
            break;
        }
    }
    if (i < s.size() && s[i] == '.') {
        clean.push_back('.');
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            clean.push_back(s[i]);
            ++fracDigits;
        }
    }
    // Digits on one side of the point are enough, so ".5" and "5." pass while "." does not.
    if (intDigits + fracDigits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::string ex = "e";
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ex.push_back(s[j++]);
        size_t start = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') ex.push_back(s[j++]);
        // An exponent letter needs at least one digit after it, so "1e" is refused as a whole.
        if (j == start) return std::nullopt;
        clean += ex;
        i = j;
    }
    if (i != s.size()) return std::nullopt;
    double v = 0;
    auto r = std::from_chars(clean.data(), clean.data() + clean.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is refused. The decimal magnitude tells them apart.
        long mag = 0;
        // mag estimates the power of ten from the count of integer digits, or from the zeros after
        // the point when there are none, plus the exponent. "1e400" gives 401 and is refused;
        // "1e-400" gives -399 and reads as 0.
        size_t k = clean[0] == '-' ? 1 : 0;
        while (k < clean.size() && clean[k] == '0') ++k;
        size_t sig = k;
        while (sig < clean.size() && clean[sig] >= '0' && clean[sig] <= '9') ++sig;
        mag = long(sig - k);
        if (mag == 0 && sig < clean.size() && clean[sig] == '.') {
            size_t z = sig + 1;
            while (z < clean.size() && clean[z] == '0') ++z;
            mag = -long(z - sig - 1);
        }
        if (size_t e = clean.find('e'); e != std::string::npos) mag += std::strtol(clean.c_str() + e + 1, nullptr, 10);
        if (mag > 0) return std::nullopt;
        return 0.0;
    }
    if (r.ec != std::errc() || r.ptr != clean.data() + clean.size() || std::isinf(v)) return std::nullopt;
    return v;
}

std::optional<float> NumberFormat::ParseFloat(std::string_view s) {
    CORV_HOTFIX_HOOK(std::optional<float>, "__NumberFormat__ParseFloat_String_Single__Delegate", nullptr, s);
    auto d = ParseDouble(s);
    if (!d) return std::nullopt;
    float f = float(*d);
    // A value such as 1e39 fits a double but not a float, so it needs its own test.
    if (std::isinf(f)) return std::nullopt;
    return f;
}

std::string NumberFormat::ToString(double v) {
    CORV_HOTFIX_HOOK(std::string, "__NumberFormat__ToString_Double_String__Delegate", nullptr, v);
    // 15 digits hide binary noise, so 0.1 + 0.2 prints "0.3"; the text need not read back to the
    // same value. The "R" pattern is the one that checks this.
    return GeneralText(v, 15);
}
std::string NumberFormat::ToString(float v) {
    CORV_HOTFIX_HOOK(std::string, "__NumberFormat__ToString_Single_String__Delegate", nullptr, v);
    // Widening a float exposes digits beyond its accuracy; cutting to 7 gives "0.1" for 0.1f.
    return GeneralText(double(v), 7);
}

std::string NumberFormat::FormatFixed(double v, int decimals, int precision) {
    CORV_HOTFIX_HOOK(std::string, "__NumberFormat__FormatFixed_Double_Int32_Int32_String__Delegate", nullptr, v,
                     decimals, precision);
    return FixedText(v, decimals, precision, false);
}

std::string NumberFormat::FormatInteger(int64_t v, int minDigits) {
    CORV_HOTFIX_HOOK(std::string, "__NumberFormat__FormatInteger_Int64_Int32_String__Delegate", nullptr, v, minDigits);
    // Negating as unsigned keeps the lowest int64_t valid. minDigits does not count the sign: -5
    // with 3 gives "-005".
    uint64_t mag = v < 0 ? 0 - uint64_t(v) : uint64_t(v);
    std::string n = std::to_string(mag);
    while (int(n.size()) < minDigits) n.insert(n.begin(), '0');
    return v < 0 ? "-" + n : n;
}

std::string NumberFormat::FormatCustom(double v, std::string_view pattern, int precision) {
    CORV_HOTFIX_HOOK(std::string, "__NumberFormat__FormatCustom_Double_String_Int32_String__Delegate", nullptr, v,
                     pattern, precision);
    if (const char* nf = NonFinite(v)) return nf;
    // Sections: positive;negative;zero.
    std::string_view sections[3];
    int count = 0;
    size_t start = 0;
    char quote = 0;
    // Runs one step past the end so that the last section is closed by the same code as one ended
    // by ';'. Semicolons in quotes or after a backslash do not split.
    for (size_t i = 0; i <= pattern.size() && count < 3; ++i) {
        if (i < pattern.size()) {
            char c = pattern[i];
            if (quote) {
                if (c == quote) quote = 0;
                continue;
            }
            if (c == '\'' || c == '"') {
                quote = c;
                continue;
            }
            if (c == '\\') {
                ++i;
                continue;
            }
            if (c != ';') continue;
        }
        sections[count++] = pattern.substr(start, std::min(i, pattern.size()) - start);
        start = i + 1;
    }
    std::string_view chosen = sections[0];
    bool explicitNeg = false;
    // The negative section supplies its own sign marks, so no minus is added: -5 with "0;(0)"
    // gives "(5)". An empty one falls back to the first section, with a minus.
    if (v < 0 && count >= 2 && !sections[1].empty()) {
        chosen = sections[1];
        explicitNeg = true;
    }
    Section s = ParseSection(chosen);
    double x = v;
    // Scaling comes before MakeDec so that rounding applies to the shown number: 0.25 with "0%"
    // becomes 25 and prints "25%".
    for (int i = 0; i < s.percent; ++i) x *= 100;
    for (int i = 0; i < s.scale; ++i) x /= 1000;
    Dec d = MakeDec(x, precision);
    RoundDec(d, s.fracPlaceholders);
    // Tested after rounding, so small values use the zero section too: -0.001 with
    // "0.00;(0.00);zero" gives "zero". The call passes that section alone, so count is 1 there and
    // it cannot recurse again.
    if (d.digits.empty() && count >= 3 && !sections[2].empty() && chosen != sections[2]) {
        return FormatCustom(0.0, sections[2], precision);
    }
    std::string ip = IntegerDigits(d);
    // A section of plain text has no placeholders and must print no digits.
    if (s.intPlaceholders == 0) ip.clear();
    while (int(ip.size()) < s.minInt) ip.insert(ip.begin(), '0');
    // Grouping follows the padding so that added zeros get commas too: 5 with "0,000" gives
    // "0,005".
    if (s.group) ip = Group(ip);
    std::string frac;
    // Fills every fraction place first; the zeros beyond fracMin are then dropped. 1.5 with
    // "0.0##" goes from "500" to "5".
    for (int i = 0; i < s.fracPlaceholders; ++i) frac.push_back(DigitAt(d, d.exp + i));
    while (int(frac.size()) > s.fracMin && frac.back() == '0') frac.pop_back();
    std::string out;
    // The minus goes before the prefix, so -5 with "$0" gives "-$5".
    if (d.neg && !d.digits.empty() && !explicitNeg) out.push_back('-');
    out += s.prefix;
    out += ip;
    // The point is printed only when fraction digits remain, so 2 with "0.##" is "2".
    if (!frac.empty()) out += "." + frac;
    out += s.suffix;
    return out;
}

std::string NumberFormat::Format(double v, std::string_view pattern, int precision) {
    CORV_HOTFIX_HOOK(std::string, "__NumberFormat__Format_Double_String_Int32_String__Delegate", nullptr, v, pattern,
                     precision);
    if (pattern.empty()) return GeneralText(v, precision);
    char letter = pattern[0];
    // -2 stands both for a first character that is no standard letter, as in "0.00", and for a
    // letter with unusable digits, as in "F100". Both are read as custom patterns.
    int n = IsStandardLetter(letter) ? SpecDigits(pattern) : -2;
    if (n == -2) return FormatCustom(v, pattern, precision);
    switch (letter) {
        case 'F': case 'f':
            return FixedText(v, n < 0 ? 2 : n, precision, false);
        case 'N': case 'n':
            return FixedText(v, n < 0 ? 2 : n, precision, true);
        case 'P': case 'p':
            // 0.1234 with "P1" gives "12.3 %".
            return FixedText(v * 100, n < 0 ? 2 : n, precision, true) + " %";
        case 'E': case 'e':
            return ScientificText(v, n < 0 ? 6 : n, letter == 'E', precision);
        case 'G': case 'g':
            return GeneralText(v, (n <= 0) ? precision : std::min(n, 17));
        case 'R': case 'r': {
            std::string t = GeneralText(v, precision);
            auto back = ParseDouble(t);
            // Precision 7 marks a value that came from a float, so the check is made at float
            // width. If the short text does not read back equal, 9 or 17 digits are used, which
            // are enough to identify a float or a double.
            if (precision == 7 ? (back && float(*back) == float(v)) : (back && *back == v)) return t;
            return GeneralText(v, precision == 7 ? 9 : 17);
        }
        default:
            engine::LogErrorF("format \"{}\" does not apply to a floating value", pattern);
            return GeneralText(v, precision);
    }
}

std::string NumberFormat::Format(int64_t v, std::string_view pattern) {
    CORV_HOTFIX_HOOK(std::string, "__NumberFormat__Format_Int64_String_String__Delegate", nullptr, v, pattern);
    if (pattern.empty()) return std::to_string(v);
    char letter = pattern[0];
    int n = IsStandardLetter(letter) ? SpecDigits(pattern) : -2;
    // 19 is the largest number of digits an int64_t magnitude can have.
    if (n == -2) return FormatCustom(double(v), pattern, 19);
    switch (letter) {
        case 'D': case 'd':
            return FormatInteger(v, n < 0 ? 0 : n);
        case 'X': case 'x': {
            // Values in the 32-bit range print as 32-bit patterns, so -1 gives "FFFFFFFF" and not
            // sixteen digits.
            uint64_t u = (v >= INT32_MIN && v <= INT32_MAX) ? uint64_t(uint32_t(int32_t(v))) : uint64_t(v);
            char buf[32];
            std::snprintf(buf, sizeof buf, letter == 'X' ? "%llX" : "%llx", (unsigned long long)u);
            std::string s = buf;
            while (int(s.size()) < n) s.insert(s.begin(), '0');
            return s;
        }
        case 'G': case 'g':
            return std::to_string(v);
        default:
            // Letters such as F, N, P and E use the floating layouts: 1234567 with "N0" gives
            // "1,234,567".
            return Format(double(v), pattern, 19);
    }
}

// Ties are settled differently here than in the text functions: 0.125 to two digits gives 0.12,
// while FormatFixed writes "0.13" because RoundDec rounds half away from zero.
double NumberFormat::Round(double v, int digits) {
    CORV_HOTFIX_HOOK(double, "__NumberFormat__Round_Double_Int32_Double__Delegate", nullptr, v, digits);
    if (digits <= 0) return std::nearbyint(v);  // default rounding mode: half to even
    if (digits > 15) return v;
    double p = std::pow(10.0, digits);
    double scaled = v * p;
    // Doubles of this size have no fraction left to round, and scaling back could only add error,
    // so v is returned unchanged. Infinities leave here too.
    if (std::fabs(scaled) >= 1e16) return v;
    return std::nearbyint(scaled) / p;
}

int32_t NumberFormat::RoundToInt(float v) {
    CORV_HOTFIX_HOOK(int32_t, "__NumberFormat__RoundToInt_Single_Int32__Delegate", nullptr, v);
    // Ties go to the even neighbour in the default rounding mode: 0.5 gives 0 and 1.5 gives 2.
    return WrapInt::CastToInt32(std::nearbyint(double(v)));
}
int32_t NumberFormat::CeilToInt(float v) {
    CORV_HOTFIX_HOOK(int32_t, "__NumberFormat__CeilToInt_Single_Int32__Delegate", nullptr, v);
    // Rounds towards positive infinity, so -1.5 gives -1.
    return WrapInt::CastToInt32(std::ceil(double(v)));
}
int32_t NumberFormat::FloorToInt(float v) {
    CORV_HOTFIX_HOOK(int32_t, "__NumberFormat__FloorToInt_Single_Int32__Delegate", nullptr, v);
    // Rounds towards negative infinity, so -1.5 gives -2, where a plain cast would give -1.
    return WrapInt::CastToInt32(std::floor(double(v)));
}

}  // namespace common
