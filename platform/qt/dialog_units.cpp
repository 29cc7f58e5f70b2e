/*
 * Picks an installed font for a dialog template and measures the units that lay the dialog out.
 * ResolveTemplateFont chooses and sizes the font, UnitsOf turns a font's metrics into DialogUnits,
 * and PixelRect applies those to a template rectangle. Measuring the resolved font makes the
 * layout follow a substitute face or a larger text size.
 */
#include "platform/qt/dialog_units.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <array>

#include "platform/qt/text_size.h"

namespace ambrel::platform {
namespace {

// Faces with the proportions of the fonts the templates name, nearest first.
QString FallbackFamily(const QString& wanted) {
    // clang-format off
    static const std::array<const char*, 4> kSansFaces = {
        "DejaVu Sans", "Liberation Sans", "Noto Sans", "FreeSans"};
    // clang-format on
    const QStringList installed = QFontDatabase::families();
    // Verdana is wide; DejaVu Sans shares its design. Other faces take Liberation Sans first.
    const bool wide = wanted.compare("Verdana", Qt::CaseInsensitive) == 0;
    std::array<const char*, 4> order = kSansFaces;
    // Swapping a copy leaves the shared list as it is for later calls: only Verdana tries DejaVu
    // Sans before Liberation Sans.
    if (!wide) {
        std::swap(order[0], order[1]);
    }
    for (const char* face : order) {
        if (installed.contains(QString::fromLatin1(face), Qt::CaseInsensitive)) {
            return QString::fromLatin1(face);
        }
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

} // namespace

QFont ResolveTemplateFont(std::string_view family, int pointSize) {
    const QString wanted = QString::fromUtf8(family.data(), qsizetype(family.size()));
    const bool installed = QFontDatabase::families().contains(wanted, Qt::CaseInsensitive);
    QFont font(installed ? wanted : FallbackFamily(wanted));
    font.setPointSizeF(ScaledToTextSize(pointSize));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

DialogUnits UnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    // The summed width of all 52 letters goes in, not an average.
    const int extent =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return DialogUnits(DialogUnits::AverageCharWidthOfLetters(extent), metrics.height());
}

QRect PixelRect(const DialogUnits& units, int x, int y, int cx, int cy) {
    const RECT edges = units.ToPixels(x, y, cx, cy);
    // QRect takes a width and height: edges 10 and 60 give width 50, while its right() reads 59.
    return QRect(edges.left, edges.top, edges.right - edges.left, edges.bottom - edges.top);
}

} // namespace ambrel::platform
