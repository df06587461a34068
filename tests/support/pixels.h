#pragma once

// The drawing surfaces read back by their pixels: the colours the stands
// draw with, counts of a colour, and a text compared with what a canvas
// writes.

#include "toolkit/drawing/canvas.h"

#include <QImage>
#include <QRect>
#include <QString>

namespace hstest {

inline const QRgb kBluePixel = qRgb(0, 0, 255);
inline const QRgb kRedPixel = qRgb(255, 0, 0);
inline const QRgb kBlackPixel = qRgb(0, 0, 0);
inline const QRgb kWhitePixel = qRgb(255, 255, 255);

// The pixels of one colour, in the whole image or within an area of it.
inline int countPixels(const QImage &image, QRgb color, const QRect &area = {})
{
    const QRect r = area.isNull() ? image.rect() : area & image.rect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if ((image.pixel(x, y) | 0xff000000u) == color)
                ++n;
        }
    }
    return n;
}

// Empty when the surface shows `text` at (x, y) exactly as a canvas writes
// it; pixels of a curve crossing the label are left out of the comparison.
inline QString labelMismatch(const QImage &image, int x, int y, const QString &text)
{
    tk::Canvas reference(image.width(), image.height());
    reference.textOut(x, y, text);
    const QRect box = QRect(QPoint(x, y), reference.textExtent(text)) & image.rect();
    if (box.isEmpty())
        return QStringLiteral("'%1' at (%2,%3): empty text box").arg(text).arg(x).arg(y);
    for (int py = box.top(); py <= box.bottom(); ++py) {
        for (int px = box.left(); px <= box.right(); ++px) {
            const QRgb shown = image.pixel(px, py) | 0xff000000u;
            if (shown == kBluePixel || shown == kRedPixel)
                continue;
            if (shown != reference.pixel(px, py))
                return QStringLiteral("'%1' at (%2,%3): pixel (%4,%5) differs").arg(text).arg(x).arg(y).arg(px).arg(py);
        }
    }
    return {};
}

} // namespace hstest
