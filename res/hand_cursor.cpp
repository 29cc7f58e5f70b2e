/*
 * Supplies one shared cursor, built on demand.
 */
#include "res/hand_cursor.h"

#include "platform/services.h"
#include "res/images.h"

namespace ambrel::res {

// The first call needs an existing QGuiApplication; the local static is initialised once.
const QCursor& HandCursor() {
    static const QCursor cursor = platform::LoadCursorImage(kHandCursor, kHandCursorHotX, kHandCursorHotY);
    return cursor;
}

} // namespace ambrel::res
