#pragma once

// JPEG decoding with libjpeg. A corrupt, truncated or oversized picture is an
// error, never a crash.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace tk {

// Largest side and area we decode; our pictures are far smaller.
inline constexpr int kMaxJpegSide = 4096;
inline constexpr qint64 kMaxJpegPixels = 4096LL * 4096LL;

// RGB32 image, or a null image with *error set.
QImage decodeJpeg(const QByteArray &data, QString *error = nullptr);

// A picture from the program's resources. A picture that cannot be decoded
// comes back as a blank (white) picture of fallbackSize; why is told on the
// logging category hs.pictures, silent unless a developer switches it on.
QImage loadPicture(const QString &resourcePath, QSize fallbackSize = QSize());

} // namespace tk
