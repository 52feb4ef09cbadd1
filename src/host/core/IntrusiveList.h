#pragma once

namespace Host {

template <class T>
class IntrusiveList;

/// Makes a `T` a member of at most one `IntrusiveList<T>`, which it leaves when it is destroyed.
template <class T>
class ListLink {
public:
    ListLink() = default;
    ~ListLink() { Unlink(); }
    ListLink(const ListLink&) = delete;
    ListLink& operator=(const ListLink&) = delete;

    void Unlink() {
        _previous->_next = _next;
        _next->_previous = _previous;
        _previous = _next = this;
    }

private:
    friend class IntrusiveList<T>;

    ListLink* _previous = this;
    ListLink* _next = this;
};

/// A queue that owns nothing and allocates nothing. Draining it is safe whatever its members do to each
/// other meanwhile.
template <class T>
class IntrusiveList {
public:
    void PushBack(ListLink<T>& link) {
        link.Unlink();
        link._previous = _head._previous;
        link._next = &_head;
        _head._previous->_next = &link;
        _head._previous = &link;
    }

    /// Null when the list is empty.
    T* PopFront() {
        ListLink<T>* first = _head._next;
        if (first == &_head) {
            return nullptr;
        }
        first->Unlink();
        return static_cast<T*>(first);
    }

private:
    ListLink<T> _head;
};

} // namespace Host
