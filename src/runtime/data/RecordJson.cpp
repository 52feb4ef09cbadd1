#include "runtime/data/RecordJson.h"

#include "host/core/Log.h"
#include "host/core/ParseJson.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

namespace Vantrel::RecordJson {
namespace {

class Builder final : public Host::JsonBuilder {
public:
    using JsonBuilder::JsonBuilder;

    /// Out of the float's range it stays a double, which a float member refuses.
    bool number_float(double value, const std::string& text) {
        float single = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), single);
        return JsonBuilder::number_float(error == std::errc{} ? single : value, text);
    }
};

/// Of a record's text in an error, which names the record and is logged.
constexpr std::size_t MostMessageBytes = 400;
constexpr std::size_t MostFoundBytes = 80;

} // namespace

Json Parse(std::string_view text) {
    Json json;
    Builder builder(json);
    try {
        Json::sax_parse(text, &builder);
    } catch (const Json::exception& error) {
        // The library quotes the last thing that it read, which may be a text of any length.
        throw Host::Error(Host::Log::Excerpt(error.what(), MostMessageBytes));
    }
    return json;
}

void Require(bool isMet, const Json& json, std::string_view expected) {
    if (!isMet) {
        const std::string found = json.is_structured() ? json.type_name() : json.dump();
        throw Host::Error(fmt::format("expected {} but found {}", expected, Host::Log::Excerpt(found, MostFoundBytes)));
    }
}

Json WriteFloat(float value) {
    const std::string digits = fmt::format("{}", value);
    double widened = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), widened);
    return widened;
}

float ReadFloat(const Json& json) {
    Require(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max(), json,
            "a number within range");
    return json.get<float>();
}

} // namespace Vantrel::RecordJson
