#pragma once
// Connection constants of the network layer (kept for scripts; the client reads none).
namespace NetSocket::NetConst {

inline constexpr int CONNECT_OK = 1;
inline constexpr int CONNECT_FAILED = 2;
inline constexpr int CONNECT_LOST = 3;
inline constexpr int CONNECT_ACCEPT = 4;
inline constexpr const char* URL_CONTENT_TYPE_BINARY = "application/octet-stream";
inline constexpr const char* URL_CONTENT_TYPE_TEXT = "text/plain";
inline constexpr const char* URL_CONTENT_TYPE_XML = "text/xml";
inline constexpr const char* URL_CONTENT_TYPE_URLENCODE = "application/x-www-form-urlencoded";
inline constexpr const char* URL_DATA_FORMAT_TEXT = "text";
inline constexpr const char* URL_DATA_FORMAT_BINARY = "binary";

}  // namespace NetSocket::NetConst
