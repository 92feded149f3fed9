// Fuzz target: any bytes as the XML of a conversation record, and as a whole record file under a
// fixed key. Reading never crashes; a record read back is written and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/Log.h"
#include "features/social/ChatDataSaver.h"

namespace {

bool Same(const SaveChatData& a, const SaveChatData& b) {
    if (a.key != b.key || a.talkList.size() != b.talkList.size()) return false;
    for (size_t i = 0; i < a.talkList.size(); ++i) {
        const TalkData &x = a.talkList[i], &y = b.talkList[i];
        if (x.isMyTalk != y.isMyTalk || x.time != y.time || x.content != y.content) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::SetStderrLevel(engine::LogLevel(int(engine::LogLevel::Error) + 1));
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    constexpr std::string_view kKey = "01234567890123456789012345678901";
    if (auto record = ChatDataSaver::FromXml(text)) {
        auto again = ChatDataSaver::FromXml(ChatDataSaver::ToXml(*record));
        // pugixml keeps what it reads, but XML cannot carry some control characters back; only
        // records whose texts survive the trip are compared.
        if (again && !Same(*record, *again)) {
            bool printable = true;
            for (const TalkData& t : record->talkList)
                for (unsigned char c : t.content)
                    if (c < 0x20 && c != '\t' && c != '\n') printable = false;
            if (printable && record->key.find_first_of("\r") == std::string::npos) {
                std::fprintf(stderr, "chat records fuzz: a record changed on its way back\n");
                std::abort();
            }
        }
        auto sealed = ChatDataSaver::Encode(*record, kKey);
        if (!sealed || !ChatDataSaver::Decode(*sealed, kKey)) {
            std::fprintf(stderr, "chat records fuzz: a record could not be sealed and opened\n");
            std::abort();
        }
    }
    (void)ChatDataSaver::Decode(text, kKey);
    return 0;
}
