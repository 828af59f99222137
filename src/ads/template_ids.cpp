/*
 * Downloads a JSON text and copies six of its values into the settings; a failed download changes
 * nothing.
 */
#include "ads/template_ids.h"

#include <nlohmann/json.hpp>

#include "platform/scene/fetch.h"
#include "platform/services/config.h"
#include "platform/services/settings.h"

namespace hm {
namespace {

void storeIdentifiers(const std::string& body) {
    // Writing a value out again recurses, so what is nested absurdly deep is left out.
    constexpr int kDeepest = 8;
    const auto shallow = [](int depth, auto, auto&) { return depth <= kDeepest; };
    // With exceptions off, malformed text yields a discarded value, which is not an object and so
    // ends at the next line.
    const auto file = nlohmann::json::parse(body, shallow, false);
    if (!file.is_object()) return;
    // A string is stored without its quotes and anything else as JSON text, so the number 12
    // becomes the string 12. A key the file lacks keeps its earlier setting.
    for (const char* key : {"ba", "ia", "ra", "bi", "ii", "ri"})
        if (const auto value = file.find(key); value != file.end())
            settings().setString(key, value->is_string() ? value->get<std::string>() : value->dump());
}

}  // namespace

void GTil::Init(Behaviour& behaviour) {
    const std::string url = addressOn(config().hosts.templateServer, "/games/mellow_tarn_analytic.txt");
    if (!url.empty()) behaviour.run(PushInfo(url));
}

Routine GTil::PushInfo(std::string url) {
    const HttpResponse reply = co_await fetch(url);
    if (reply.ok) storeIdentifiers(reply.body);
}

}  // namespace hm
