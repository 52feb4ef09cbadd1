/*
 * Folds several receivers into one by averaging positions and sharing out the damage call.
 */
#include "runtime/combat/DamageReceiver.h"

namespace Vantrel {

Vector2 MultiDamageReceiver::Position() const {
    Vector2 sum;
    for (const IDamageReceiver* item : _items) {
        sum += item->Position();
    }
    return sum / static_cast<float>(_items.size());
}

bool MultiDamageReceiver::TakeDamage(IDamageCalculator& calculator) {
    bool isTaken = false;
    for (IDamageReceiver* item : _items) {
        // `|=` does not short-circuit, so later receivers are still hit.
        isTaken |= item->TakeDamage(calculator);
    }
    return isTaken;
}

} // namespace Vantrel
