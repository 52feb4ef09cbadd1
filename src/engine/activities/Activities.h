/*
 * Wraps the schedule, input actions, entity updates and physics as activities, so that an entity
 * manager can run them as stages of its steps. Each class hands the step's delta on unchanged, and
 * the order among them is the order in which they are added to the manager.
 */
#pragma once

#include "engine/entity/ComponentList.h"
#include "engine/entity/IEntityManager.h"
#include "engine/entity/UpdateComponent.h"
#include "host/physics/Physics.h"
#include "runtime/input/InputAction.h"
#include "runtime/schedule/IScheduleManager.h"

namespace Vantrel {

class ScheduleActivity final : public IActivity {
public:
    explicit ScheduleActivity(std::shared_ptr<IScheduleManager> scheduleManager)
        : _scheduleManager(std::move(scheduleManager)) {}

    void ProcessUpdate(float delta) override { _scheduleManager->ProcessUpdate(delta); }

private:
    std::shared_ptr<IScheduleManager> _scheduleManager;
};

class InputActivity final : public IActivity {
public:
    explicit InputActivity(InputActions actions) : _actions(std::move(actions)) {}

    void ProcessUpdate(float delta) override {
        for (const auto& action : _actions) {
            action->ProcessUpdate(delta);
        }
    }

private:
    InputActions _actions;
};

/// Runs the entities' step callbacks, from the last listed component to the first.
class UpdateActivity final : public IActivity {
public:
    // Asked for once and kept. `EntityManager` always caches `UpdateComponent`, so this is its
    // live list, which follows later entities but must not be used after the manager is gone.
    explicit UpdateActivity(IEntityManager& manager) : _components(manager.FindComponents<UpdateComponent>()) {}

    void ProcessUpdate(float delta) override {
        for (auto component = _components.rbegin(); component != _components.rend(); ++component) {
            (*component)->ProcessUpdate(delta);
        }
    }

private:
    ComponentList<UpdateComponent> _components;
};

/// Every contact callback of the world runs inside this activity.
class Physics2DActivity final : public IActivity {
public:
    void ProcessUpdate(float delta) override { Shared<Host::Physics>().Step(delta); }
};

class PhysicsActivity final : public IActivity {
public:
    // Calls no `Step`, unlike the 2D activity: the work of this stage is whatever the listeners of
    // `Stepped` do.
    void ProcessUpdate(float delta) override { Shared<Host::Physics3D>().Stepped.Emit(delta); }
};

} // namespace Vantrel
