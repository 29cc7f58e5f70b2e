// The order of sorted lists: without regard to letter case, accented letters beside their
// plain letters ("Pferdestärke" between "Pferdestarke" and "Pferdestb"), the same in every
// locale. Texts that differ after folding order by the code points of their folded forms.
#pragma once

#include <QList>
#include <QString>
#include <algorithm>

namespace ambrel::platform {

namespace detail {

// The text as it sorts first: case folded, accents dropped, the ligatures and letters
// Windows-1252 holds without a decomposition spelt out, superscripts as their digits.
inline QString PrimarySortKey(const QString& text) {
    QString key;
    key.reserve(text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit < 0x80) {
            key.append(unit >= u'A' && unit <= u'Z' ? QChar(unit + 0x20) : c);
            continue;
        }
        const QChar folded = c.toCaseFolded();
        switch (folded.unicode()) {
        case 0x00E6:
            key.append(u"ae");
            continue; // æ
        case 0x0153:
            key.append(u"oe");
            continue; // œ
        case 0x00DF:
            key.append(u"ss");
            continue; // ß
        case 0x00F0:
            key.append(u'd');
            continue; // ð
        case 0x00F8:
            key.append(u'o');
            continue; // ø
        case 0x00FE:
            key.append(u"th");
            continue; // þ
        default:
            break;
        }
        const QString parts = folded.decomposition();
        if (parts.isEmpty()) {
            key.append(folded);
            continue;
        }
        for (const QChar part : parts) {
            if (!part.isMark()) {
                key.append(part.toCaseFolded());
            }
        }
    }
    return key;
}

} // namespace detail

// True when `a` sorts strictly before `b`. Texts that differ only in accents sort plain
// before accented; texts that differ only in letter case are equal and keep their
// insertion order.
inline bool SortsBefore(const QString& a, const QString& b) {
    const QList<uint> keyA = detail::PrimarySortKey(a).toUcs4();
    const QList<uint> keyB = detail::PrimarySortKey(b).toUcs4();
    if (keyA != keyB) {
        // By code point: a character beyond U+FFFF sorts after every one below it.
        return std::lexicographical_compare(keyA.begin(), keyA.end(), keyB.begin(), keyB.end());
    }
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

} // namespace ambrel::platform
