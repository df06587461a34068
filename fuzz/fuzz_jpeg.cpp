// Arbitrary bytes as a JPEG picture: the decoder answers with an error text or
// with a picture within the size limit, never crashes, and stays within the
// memory and time that libFuzzer allows (-rss_limit_mb, -timeout).

#include "toolkit/drawing/jpeg.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what, const QImage &image)
{
    std::fprintf(stderr, "%s (picture %dx%d, format %d)\n", what, image.width(), image.height(), int(image.format()));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const QImage image = tk::decodeJpeg(bytes, &error);
    if (image.isNull()) {
        if (error.isEmpty())
            fail("refused without an error text", image);
        return 0;
    }
    if (image.width() < 1 || image.height() < 1 || image.width() > tk::kMaxJpegSide || image.height() > tk::kMaxJpegSide
        || qint64(image.width()) * image.height() > tk::kMaxJpegPixels)
        fail("picture outside the size limit", image);
    if (image.format() != QImage::Format_RGB32)
        fail("picture not in RGB32", image);

    // Every scan line is addressable from its first byte to its last.
    unsigned sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        sum += line[0] + line[image.bytesPerLine() - 1];
    }
    static volatile unsigned sink;
    sink = sum;
    return 0;
}
