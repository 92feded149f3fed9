#pragma once
// A picture picker answers with a content address, not a file: the picture's path is the
// "_data" column of the content resolver's row behind it. Pickers of SDK level 19 and later
// answer documents of the media or downloads provider, which name their row indirectly; the
// older ones answer the image table's row itself. Every picker of the client resolves its
// answer here, so that the providers' rules live in one place.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::sdk {

// Up to this SDK level the picker answers the row itself; above it, provider documents.
inline constexpr int32_t kPickerDocumentsAbove = 18;
// The external image table, the downloads' public rows and the two document providers.
inline constexpr const char* kExternalImages = "content://media/external/images/media";
inline constexpr const char* kPublicDownloads = "content://downloads/public_downloads";
inline constexpr const char* kMediaDocuments = "com.android.providers.media.documents";
inline constexpr const char* kDownloadDocuments = "com.android.providers.downloads.documents";

// Which rule an address of the newer pickers falls under.
enum class PictureAddressKind {
    kMediaDocument,     // a document of the media provider: "_id=" + its row on the image table
    kDownloadDocument,  // a document of the downloads provider: its public row by number
    kOtherDocument,     // a document of any other provider: no path
    kContent,           // any other "content" address: looked up in itself
    kOtherScheme,       // any other scheme ("file", ...): no path
};

// Where the resolver is asked: an address and a selection ("" for none).
struct PictureLookup {
    std::string address, selection;
};

struct PictureDocument {
    PictureAddressKind kind = PictureAddressKind::kOtherScheme;
    // None for another provider or scheme, or a provider document whose id names no row.
    std::optional<PictureLookup> lookup;
    // Why a media or downloads document gives no lookup ("" otherwise).
    std::string error;
};

// The document rules of the pickers above level 18.
PictureDocument ResolvePictureDocument(std::string_view address);

// The "_data" of the resolver's first row for ADDRESS and SELECTION (it may be empty); none
// when there is no such row. Any thread (the picker answers on the Java side's thread).
std::optional<std::string> QueryPictureData(const std::string& address, const std::string& selection);

// The picked picture's path on a device of level SDKINT: the document rules above level 18,
// else the address looked up in itself without selection. None when no rule or row gives a
// path, or the row's "_data" is empty.
std::optional<std::string> PicturePathOf(std::string_view address, int32_t sdkInt);

// The picker's activity result as the phone layer sends it: "REQUEST,RESULT,SDK_INT,ADDRESS"
// (the address may be empty, and may hold commas).
struct PickerResult {
    int32_t requestCode = 0, resultCode = 0, sdkInt = 0;
    std::string address;
};
// None when the three codes are not all decimal 32-bit numbers.
std::optional<PickerResult> ParsePickerResult(std::string_view text);

}  // namespace engine::sdk
