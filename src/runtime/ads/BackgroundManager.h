#pragma once

#include "runtime/core/Vocabulary.h"

namespace Vantrel {

/// Held by any flow that covers the whole screen. No full-screen ad starts meanwhile.
class IBackgroundManager {
public:
    virtual ~IBackgroundManager() = default;

    virtual bool IsLocked() const = 0;
    /// Locks nest.
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

class BackgroundManager final : public IBackgroundManager {
public:
    /// Never locked.
    class EditorBackgroundManager final : public IBackgroundManager {
    public:
        bool IsLocked() const override { return false; }
        void Lock() override {}
        void Unlock() override {}
    };

    /// The lock of this run.
    static IBackgroundManager& Instance() { return Shared<BackgroundManager>(); }

    bool IsLocked() const override { return _counter > 0; }
    void Lock() override { ++_counter; }
    void Unlock() override { --_counter; }

private:
    int _counter = 0;
};

} // namespace Vantrel
