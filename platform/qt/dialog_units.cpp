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

int MulDiv(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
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

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    // The average width of the 52 Latin letters, rounded as the dialog manager does.
    const int extent =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    avgCharWidth_ = (extent / 26 + 1) / 2;
    charHeight_ = metrics.height();
}

int DialogUnits::ToPixelsX(int du) const { return MulDiv(du, avgCharWidth_, 4); }
int DialogUnits::ToPixelsY(int du) const { return MulDiv(du, charHeight_, 8); }

QRect DialogUnits::ToPixels(int x, int y, int cx, int cy) const {
    const int left = ToPixelsX(x);
    const int top = ToPixelsY(y);
    // Edges are converted, not sizes, so neighbouring controls meet exactly.
    return QRect(left, top, ToPixelsX(x + cx) - left, ToPixelsY(y + cy) - top);
}

} // namespace ambrel::platform
