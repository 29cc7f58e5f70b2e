// The pointing hand shown over the banners and the About window's link (cursor 165).
#pragma once

#include <QCursor>

namespace ambrel::res {

// Loaded from the program's images the first time it is asked for; the same cursor after.
const QCursor& HandCursor();

} // namespace ambrel::res
