// Pictures and fonts in the Qt backend. The program's pictures are Qt resources named by their
// resource number: ":/icon/ID/", ":/cursor/ID/" and ":/bitmap/ID/" each hold every size of
// one picture as PNG files (a file named NAME@2x.png is the double-size drawing of NAME.png),
// and a pointer's folder holds its hot spot in the 32-pixel drawing as "hotspot" ("X Y").
#pragma once

#include <QCursor>
#include <QFont>
#include <QIcon>

#include "platform/win_types.h"

namespace ambrel::platform {

QIcon IconResource(int id);
QIcon BitmapResource(int id);
QCursor CursorResource(int id);

// What a handle of graphics.h holds; an empty icon, the default font and pointer for nullptr.
const QIcon& IconOf(HICON icon);
const QCursor& CursorOf(HCURSOR cursor);
const QFont& FontOf(HFONT font);

} // namespace ambrel::platform
