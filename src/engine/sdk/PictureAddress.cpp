/*
 * Turns the picture picker's answer into a file path. ParsePickerResult splits the reply text into
 * three numbers and an address. PicturePathOf takes an address and, above the SDK threshold, has
 * ResolvePictureDocument translate it into a table row first; QueryPictureData then asks the
 * process's JavaHelper for that row's path. Input that can't be used ends as an empty optional, or
 * as a document without a lookup.
 */
#include "engine/sdk/PictureAddress.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "engine/sdk/JavaHelper.h"

namespace engine::sdk {

namespace {

// The parts of a content address "scheme://authority/segment/...".
struct Address {
    std::string scheme, authority;
    std::vector<std::string> segments;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A path segment with its "%XX" escapes undone.
std::string Decoded(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text. "image%3A42" gives 3 and 10, so 58, which is ':';
        // a cut-off or non-hex escape is copied as it stands.
        const int hi = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1, lo = hi >= 0 ? HexDigit(text[i + 2]) : -1;
        if (text[i] == '%' && lo >= 0) {
            out += char(hi * 16 + lo);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Text without a usable scheme gives an empty Address, which the resolver reports as kOtherScheme.
// Without "//" after the colon just the scheme is filled in.
Address Parse(std::string_view text) {
    Address a;
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || text.substr(0, colon).find_first_of("/?#") != std::string_view::npos)
        return a;
    a.scheme = std::string(text.substr(0, colon));
    std::string_view rest = text.substr(colon + 1);
    // npos is the largest value, so min finds the earlier of the two marks, or keeps the whole
    // text when there is neither.
    rest = rest.substr(0, std::min(rest.find('?'), rest.find('#')));
    if (rest.substr(0, 2) != "//") return a;
    rest.remove_prefix(2);
    const size_t slash = rest.find('/');
    a.authority = std::string(rest.substr(0, slash));
    for (rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1); !rest.empty();) {
        const size_t next = rest.find('/');
        // Decoded after the split, so an escaped slash stays inside its segment. Empty segments
        // are dropped: "a//b" has two.
        if (const std::string_view seg = rest.substr(0, next); !seg.empty()) a.segments.push_back(Decoded(seg));
        rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
    }
    return a;
}

// A provider's document: "content://AUTHORITY/document/ID".
bool IsDocumentUri(const Address& a) {
    return a.scheme == "content" && a.segments.size() == 2 && a.segments[0] == "document";
}

// A row number as the downloads table numbers them: digits that fit a long.
std::optional<int64_t> RowNumber(const std::string& id) {
    // 18 digits stay below the int64_t maximum, so the loop can't overflow. Leading zeros vanish:
    // "042" becomes 42, which matches keys written with to_string.
    if (id.empty() || id.size() > 18) return std::nullopt;
    int64_t n = 0;
    for (const char c : id) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The whole text must be one number: a minus sign is taken, but a plus sign, spaces, trailing
// characters or a value out of range give nothing.
std::optional<int32_t> Int32(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

PictureDocument ResolvePictureDocument(std::string_view address) {
    PictureDocument doc;
    const Address a = Parse(address);
    if (IsDocumentUri(a)) {
        const std::string& id = a.segments[1];
        if (a.authority == kMediaDocuments) {
            doc.kind = PictureAddressKind::kMediaDocument;
            // "image:42": the second part of the id, split at ':', names the row. It goes into the
            // query's selection, so only a row number is taken.
            const size_t colon = id.find(':');
            // For "image:42:7" colon is 5 and end is 8, so the part is "42". With no second ':'
            // end is npos and substr stops at the end of the id.
            const size_t end = colon == std::string::npos ? colon : id.find(':', colon + 1);
            const std::string second = colon == std::string::npos ? std::string() : id.substr(colon + 1, end - colon - 1);
            if (const std::optional<int64_t> row = RowNumber(second))
                doc.lookup = PictureLookup{kExternalImages, "_id=" + std::to_string(*row)};
            else
                doc.error = "a media document id without a row number";
        } else if (a.authority == kDownloadDocuments) {
            doc.kind = PictureAddressKind::kDownloadDocument;
            if (const std::optional<int64_t> row = RowNumber(id))
                doc.lookup = PictureLookup{std::string(kPublicDownloads) + "/" + std::to_string(*row), ""};
            else
                doc.error = "a download document id that is no row number";
        } else {
            // No lookup is set for other providers, so PicturePathOf gives up on them.
            doc.kind = PictureAddressKind::kOtherDocument;
        }
    } else if (a.scheme == "content") {
        doc.kind = PictureAddressKind::kContent;
        doc.lookup = PictureLookup{std::string(address), ""};
    } else {
        doc.kind = PictureAddressKind::kOtherScheme;
    }
    return doc;
}

std::optional<std::string> QueryPictureData(const std::string& address, const std::string& selection) {
    return JavaHelper::Instance().QueryData(address, selection);
}

std::optional<std::string> PicturePathOf(std::string_view address, int32_t sdkInt) {
    PictureLookup lookup{std::string(address), ""};
    // At or below the threshold the picker hands out the table row itself, so the address is
    // queried unchanged.
    if (sdkInt > kPickerDocumentsAbove) {
        PictureDocument doc = ResolvePictureDocument(address);
        if (!doc.lookup) return std::nullopt;
        lookup = std::move(*doc.lookup);
    }
    std::optional<std::string> data = QueryPictureData(lookup.address, lookup.selection);
    // An empty path counts as not found, so callers get a non-empty path or nothing.
    if (!data || data->empty()) return std::nullopt;
    return data;
}

std::optional<PickerResult> ParsePickerResult(std::string_view text) {
    std::optional<int32_t> field[3];
    for (std::optional<int32_t>& f : field) {
        // A comma must follow each number, the third included: the cancel reply "7,0,29," parses
        // with an empty address, "7,0,29" fails.
        const size_t comma = text.find(',');
        if (comma == std::string_view::npos) return std::nullopt;
        f = Int32(text.substr(0, comma));
        if (!f) return std::nullopt;
        text.remove_prefix(comma + 1);
    }
    // What follows the third comma is taken whole, so an address may contain commas.
    return PickerResult{*field[0], *field[1], *field[2], std::string(text)};
}

}  // namespace engine::sdk
