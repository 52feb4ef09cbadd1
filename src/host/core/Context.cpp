/*
 * Keeps one context alive at a time and takes its objects down from the last made to the first.
 * `Emplace` reaches the context through `Current`.
 */
#include "host/core/Context.h"

#include "host/core/Errors.h"
#include "host/core/TypeName.h"

namespace Host {
namespace {

Context* current = nullptr;

} // namespace

Context::Context() {
    if (current) {
        throw InvalidOperationError("Another context is still alive");
    }
    current = this;
}

Context::~Context() {
    while (!_entries.empty()) {
        // Off the list first: its destructor may ask for, and so make, another shared object.
        const Entry entry = std::move(_entries.back());
        // The slot is nulled while `entry` still holds the object, so `Find` gives null once its
        // destructor runs.
        _entries.pop_back();
        *entry.slot = nullptr;
    }
    // Cleared last, as a destructor run above may still call `Emplace`.
    current = nullptr;
}

Context& Context::Current(bool isSlotTaken) {
    if (!current) {
        throw InvalidOperationError("No application is running");
    }
    if (isSlotTaken) {
        throw InvalidOperationError("A shared object was made twice");
    }
    return *current;
}

void Context::RaiseMissing(const std::type_info& type) {
    throw InvalidOperationError("The application has no " + FullTypeName(type));
}

} // namespace Host
