/*
 * Marks an object as expired, empties the handles to it through one shared flag, and then ends its
 * dependents.
 */
#include "host/core/Object.h"

#include "host/core/Errors.h"

namespace Host {

Object::~Object() {
    Expire();
}

const std::shared_ptr<bool>& Object::AliveFlag() const {
    if (!_isAlive) {
        // Made after expiry, the flag starts out false.
        _isAlive = std::make_shared<bool>(!_isExpired);
    }
    return _isAlive;
}

void Object::Expire() {
    _isExpired = true;
    if (_isAlive) {
        *_isAlive = false;
    }
    while (Dependent* dependent = _dependents.PopFront()) {
        dependent->OnOwnerExpired();
    }
}

void RaiseEmptyHandle() {
    throw InvalidOperationError("The object has been destroyed");
}

} // namespace Host
