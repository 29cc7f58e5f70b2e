#include "platform/qt/graphics.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <cstdlib>
#include <map>

#include "platform/graphics.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/text_size.h"

namespace ambrel::platform {
namespace {

QIcon ImageSet(const QString& folder) {
    QIcon image;
    const QDir files(folder);
    for (const QString& name : files.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
        // QIcon finds the double-size drawing by its name.
        if (!name.contains(u'@')) {
            image.addFile(files.filePath(name));
        }
    }
    return image;
}

QString Folder(const char* kind, int id) { return QStringLiteral(":/%1/%2").arg(QLatin1String(kind)).arg(id); }

// Loaded pictures live for the whole run, as the handles given out for them do.
template <class Picture>
std::map<int, Picture>& Loaded() {
    static auto* pictures = new std::map<int, Picture>;
    return *pictures;
}

} // namespace

QIcon IconResource(int id) { return ImageSet(Folder("icon", id)); }

QIcon BitmapResource(int id) { return ImageSet(Folder("bitmap", id)); }

QCursor CursorResource(int id) {
    const QString folder = Folder("cursor", id);
    const QPixmap pixmap = ImageSet(folder).pixmap(QSize(32, 32), qApp->devicePixelRatio());
    QFile hotSpotFile(folder + QStringLiteral("/hotspot"));
    if (pixmap.isNull() || !hotSpotFile.open(QIODevice::ReadOnly)) {
        return QCursor(Qt::PointingHandCursor);
    }
    const QList<QByteArray> hotSpot = hotSpotFile.readAll().simplified().split(' ');
    const int hotX = hotSpot.value(0).toInt();
    const int hotY = hotSpot.value(1).toInt();
    // The hot spot is given in the 32-pixel drawing. Most window systems scale it with a
    // larger image; the X server takes it in the image's own pixels, so it is scaled here.
    const qreal scale = QGuiApplication::platformName() == QLatin1String("xcb") ? pixmap.devicePixelRatio() : 1.0;
    return QCursor(pixmap, qRound(hotX * scale), qRound(hotY * scale));
}

HICON LoadIcon(int id) {
    auto& icons = Loaded<QIcon>();
    auto found = icons.find(id);
    if (found == icons.end()) {
        found = icons.emplace(id, IconResource(id)).first;
    }
    return reinterpret_cast<HICON>(&found->second);
}

HCURSOR LoadCursor(int id) {
    auto& cursors = Loaded<QCursor>();
    auto found = cursors.find(id);
    if (found == cursors.end()) {
        found = cursors.emplace(id, CursorResource(id)).first;
    }
    return reinterpret_cast<HCURSOR>(&found->second);
}

const QIcon& IconOf(HICON icon) {
    static const QIcon none;
    return icon ? *reinterpret_cast<const QIcon*>(icon) : none;
}

const QCursor& CursorOf(HCURSOR cursor) {
    static const QCursor standard;
    return cursor ? *reinterpret_cast<const QCursor*>(cursor) : standard;
}

const QFont& FontOf(HFONT font) {
    static const QFont standard;
    return font ? *reinterpret_cast<const QFont*>(font) : standard;
}

CFont::~CFont() { delete reinterpret_cast<QFont*>(m_hObject); }

BOOL CFont::CreateFontIndirect(const LOGFONT* description) {
    if (m_hObject || !description) {
        return FALSE;
    }
    auto* font = new QFont(QStringOf(description->lfFaceName));
    if ((description->lfPitchAndFamily & 0xF0) == FF_SWISS) {
        font->setStyleHint(QFont::SansSerif); // the nearest installed sans face stands in
    }
    if (description->lfHeight != 0) {
        // Grows with the user's text size, as the templates' fonts do.
        font->setPixelSize(qRound(ScaledToTextSize(std::abs(description->lfHeight))));
    }
    font->setWeight(QFont::Weight(description->lfWeight));
    m_hObject = reinterpret_cast<HFONT>(font);
    return TRUE;
}

} // namespace ambrel::platform
