/*
 * Release passes the whole object, not just this component, to the pool.
 */
#include "game/field/UnitBallBehavior.h"

#include "foundation/pool/ObjectPool.h"

void UnitBallBehavior::Release() {
    Tavik::ObjectPool::Recycle(object());
}
