#pragma once
// Builders of bundle bytes for the tests: good bundles through the writer, and raw zips for
// the malformed cases the writer would never produce.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <zip.h>

#include "engine/asset/ImageCodec.h"
#include "engine/bundle/BundleWriter.h"

namespace bundletest {

using Bytes = std::vector<uint8_t>;

inline Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

inline Bytes Png(uint32_t w, uint32_t h) {
    engine::image::Image img{w, h, Bytes(size_t(w) * h * 4, 200)};
    std::string error;
    return engine::image::EncodePng(img, error);
}

// A bundle with one asset of most kinds; main asset "login".
inline Bytes SampleBundle(const std::string& name = "panel/login.prefab.corvpak") {
    engine::BundleWriter w(name);
    std::string error;
    w.Add("login.prefab.json", engine::AssetKind::Template, B(R"({"name":"login"})"), {}, error);
    w.Add("notes.txt", engine::AssetKind::Text, B("第一行\nline two"), {}, error);
    w.Add("icon.png", engine::AssetKind::Texture, Png(3, 2), {}, error);
    w.Add("ui.atlas.json", engine::AssetKind::Atlas, B(R"({"sprites":["a","b"]})"), {}, error);
    w.Add("Map.scene.json", engine::AssetKind::Scene, B(R"({"roots":[]})"), {}, error);
    w.SetMainAsset("login");
    return *w.Finish(error);
}

// A zip holding exactly these entries (no index added).
inline Bytes RawZip(const std::vector<std::pair<std::string, Bytes>>& entries) {
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &err);
    zip_source_keep(out);
    zip_t* za = zip_open_from_source(out, ZIP_TRUNCATE, &err);
    for (const auto& [path, data] : entries) {
        zip_source_t* s = zip_source_buffer(za, data.data(), data.size(), 0);
        zip_file_add(za, path.c_str(), s, ZIP_FL_ENC_UTF_8);
    }
    zip_close(za);
    Bytes bytes;
    zip_source_open(out);
    zip_source_seek(out, 0, SEEK_END);
    bytes.resize(size_t(zip_source_tell(out)));
    zip_source_seek(out, 0, SEEK_SET);
    zip_source_read(out, bytes.data(), bytes.size());
    zip_source_close(out);
    zip_source_free(out);
    zip_error_fini(&err);
    return bytes;
}

inline std::string Index(const std::string& assetsJson, const std::string& main = "") {
    return R"({"format":1,"name":"t.corvpak","main":")" + main + R"(","assets":)" + assetsJson + "}";
}

}  // namespace bundletest
