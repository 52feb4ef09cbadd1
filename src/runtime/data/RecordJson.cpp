#include "runtime/data/RecordJson.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

namespace Vantrel::RecordJson {
namespace {

class Builder final : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit Builder(Json& json) : json_sax_dom_parser(json) {}

    /// Out of the float's range it stays a double, which a float member refuses.
    bool number_float(double value, const std::string& text) {
        float single = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), single);
        return json_sax_dom_parser::number_float(error == std::errc{} ? single : value, text);
    }

    bool start_object(std::size_t size) { return Descend() && json_sax_dom_parser::start_object(size); }
    bool end_object() { return Ascend() && json_sax_dom_parser::end_object(); }
    bool start_array(std::size_t size) { return Descend() && json_sax_dom_parser::start_array(size); }
    bool end_array() { return Ascend() && json_sax_dom_parser::end_array(); }

private:
    /// So that copying the value cannot overflow the stack.
    static constexpr int DeepestNesting = 100;

    bool Descend() {
        if (++_depth > DeepestNesting) {
            throw Host::Error("it is nested too deeply");
        }
        return true;
    }

    bool Ascend() {
        --_depth;
        return true;
    }

    int _depth = 0;
};

} // namespace

Json Parse(std::string_view text) {
    Json json;
    Builder builder(json);
    Json::sax_parse(text, &builder);
    return json;
}

void Require(bool isMet, const Json& json, std::string_view expected) {
    if (!isMet) {
        const std::string found = json.is_structured() ? json.type_name() : json.dump();
        throw Host::Error(fmt::format("expected {} but found {}", expected, found));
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
