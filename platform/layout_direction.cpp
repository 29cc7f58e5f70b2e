/*
 * Holds one process-wide direction, left to right until set, in a function-local static that the
 * setter and getter share.
 */
#include "platform/layout_direction.h"

namespace ambrel::platform {
namespace {

LayoutDirection& DirectionInUse() {
    static LayoutDirection direction = LayoutDirection::LeftToRight;
    return direction;
}

} // namespace

void SetLayoutDirection(LayoutDirection direction) { DirectionInUse() = direction; }

LayoutDirection WindowLayoutDirection() { return DirectionInUse(); }

} // namespace ambrel::platform
