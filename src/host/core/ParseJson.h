#pragma once

#include "host/core/Errors.h"

#include <nlohmann/json.hpp>

#include <unordered_map>

namespace Host {

/// Builds a value from the events of the library's reader, as the library's own builder does, except that it finds
/// the members of a large object by their hash: the library looks each new name up among all the earlier ones, so
/// that an object of n members took n² steps to read. A name that comes again replaces the earlier member's value in
/// its place. Raises for nesting so deep that copying the value would overflow the stack.
class JsonBuilder {
public:
    using Json = nlohmann::ordered_json;

    explicit JsonBuilder(Json& root, bool raisesForBadSyntax = true)
        : _root(root), _raisesForBadSyntax(raisesForBadSyntax) {}

    /// Whether the text was refused, when that raised nothing.
    bool IsRefused() const { return _isRefused; }

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const std::string& /*text*/) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(std::move(value)); }
    bool start_object(std::size_t size);
    bool key(std::string& name);
    bool end_object() { return Close(); }
    bool start_array(std::size_t size);
    bool end_array() { return Close(); }

    template <class Exception>
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& error) {
        _isRefused = true;
        if (_raisesForBadSyntax) {
            throw error;
        }
        return false;
    }

private:
    struct Container {
        Json* value;
        /// The place of each member by its name, once the object has grown past a few.
        std::unordered_map<std::string, std::size_t> places;
    };

    /// Where a member is found by looking at each: most objects are smaller.
    static constexpr std::size_t MostMembersLookedThrough = 16;
    static constexpr std::size_t DeepestNesting = 100;

    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }
    Json& Place(Json value);
    void Open(Json value);
    bool Close();

    Json& _root;
    std::vector<Container> _open;
    /// Of the innermost object, for the value that follows its name.
    Json* _member = nullptr;
    bool _raisesForBadSyntax;
    bool _isRefused = false;
};

/// As the library's own parse, with the builder above.
nlohmann::ordered_json ParseJson(std::string_view text, bool raisesForBadSyntax = true);

} // namespace Host
