#pragma once

#include "host/core/Context.h"
#include "host/scene/Component.h"

#include <vector>

namespace Host {

template <class T>
class Listed;

/// The running components of one kind, in the order they started running: `Shared<Roster<T>>()`.
template <class T>
class Roster {
public:
    /// The visitor may start and stop components. Those that it starts are not visited in this walk.
    template <class Visit>
    void ForEach(Visit visit) {
        if (_walks == 0) {
            Compact();
        }
        const Walk walk(_walks);
        for (std::size_t index = 0, count = _members.size(); index < count; ++index) {
            if (_members[index]) {
                visit(static_cast<T&>(*_members[index]));
            }
        }
    }

private:
    friend class Listed<T>;

    struct Walk {
        explicit Walk(int& walks) : count(++walks) {}
        ~Walk() { --count; }

        int& count;
    };

    std::size_t Add(Listed<T>& member) {
        // A roster that nobody walks, as in a run that draws nothing, must not grow for ever.
        if (_walks == 0 && _holes > _members.size() / 2) {
            Compact();
        }
        _members.push_back(&member);
        return _members.size() - 1;
    }

    void Remove(std::size_t index) {
        _members[index] = nullptr;
        ++_holes;
    }

    void Compact() {
        if (_holes > 0) {
            std::erase(_members, nullptr);
            for (std::size_t index = 0; index < _members.size(); ++index) {
                _members[index]->_index = index;
            }
            _holes = 0;
        }
    }

    std::vector<Listed<T>*> _members;
    std::size_t _holes = 0;
    int _walks = 0;
};

/// A component that stands in `Roster<T>` while it runs. Overrides of the two callbacks call these.
template <class T>
class Listed : public Component {
protected:
    void OnActivated() override { _index = Shared<Roster<T>>().Add(*this); }
    void OnDeactivated() override { Shared<Roster<T>>().Remove(_index); }

private:
    friend class Roster<T>;

    std::size_t _index = 0;
};

} // namespace Host
