/*
 * Turns the JSON reader's events into a value. `_open` holds the path of unfinished containers;
 * `key` leaves `_member` pointing at the slot that the next value fills, and `Place` puts a value
 * there, at the end of the innermost array or at the root.
 */
#include "host/core/ParseJson.h"

#include <algorithm>

namespace Host {

bool JsonBuilder::start_object(std::size_t /*size*/) {
    Open(Json::object());
    return true;
}

bool JsonBuilder::start_array(std::size_t /*size*/) {
    Open(Json::array());
    return true;
}

bool JsonBuilder::key(std::string& name) {
    Container& open = _open.back();
    auto& members = open.value->get_ref<Json::object_t&>();
    // The index is built once, when a name arrives at an object that already holds 16 members;
    // until then `places` stays empty.
    if (members.size() == MostMembersLookedThrough && open.places.empty()) {
        for (std::size_t place = 0; place < members.size(); ++place) {
            open.places.emplace((members.begin() + static_cast<std::ptrdiff_t>(place))->first, place);
        }
    }
    std::size_t place = members.size();
    if (open.places.empty()) {
        place = std::ranges::find(members, name, &Json::object_t::value_type::first) - members.begin();
    } else {
        // A new name is stored with the next free place; a repeated one gives back its earlier
        // place.
        place = open.places.try_emplace(name, place).first->second;
    }
    if (place == members.size()) {
        members.emplace_back(std::move(name), nullptr);
    }
    // Taken after the append, which may move the members.
    _member = &(members.begin() + static_cast<std::ptrdiff_t>(place))->second;
    return true;
}

JsonBuilder::Json& JsonBuilder::Place(Json value) {
    if (_open.empty()) {
        _root = std::move(value);
        return _root;
    }
    Json& container = *_open.back().value;
    if (container.is_array()) {
        auto& items = container.get_ref<Json::array_t&>();
        items.push_back(std::move(value));
        return items.back();
    }
    *_member = std::move(value);
    return *_member;
}

void JsonBuilder::Open(Json value) {
    if (_open.size() == DeepestNesting) {
        throw Error("it is nested too deeply");
    }
    Json& container = Place(std::move(value));
    // The pointer stays good while the container is open, since its parent gains nothing until it
    // closes.
    _open.push_back({&container, {}});
}

bool JsonBuilder::Close() {
    _open.pop_back();
    return true;
}

nlohmann::ordered_json ParseJson(std::string_view text, bool raisesForBadSyntax) {
    nlohmann::ordered_json json;
    JsonBuilder builder(json, raisesForBadSyntax);
    if (!nlohmann::ordered_json::sax_parse(text, &builder) || builder.IsRefused()) {
        return nlohmann::ordered_json::value_t::discarded;
    }
    return json;
}

} // namespace Host
