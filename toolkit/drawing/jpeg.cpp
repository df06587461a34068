/*
 * Turns JPEG bytes into an RGB32 QImage through libjpeg, and loads picture files with a white
 * substitute when that fails. The library reports an error by jumping out of its call, so the
 * decoding sits in one plain function around a setjmp, and its result code and message are turned
 * into a null image and an error text outside it. Loading treats a file that does not open and one
 * that does not decode alike.
 */
#include "toolkit/drawing/jpeg.h"
#include "toolkit/drawing/jpegerrors.h"

#include <QFile>
#include <QLoggingCategory>

#include <cstdio>
#include <cstring>

// Silent unless switched on by a developer: the program itself logs nothing.
Q_LOGGING_CATEGORY(lcPictures, "hs.pictures", QtWarningMsg)

namespace tk {

namespace {

enum class DecodeResult { Ok, Failed, TooLarge };

// Plain C-style: nothing with a destructor lives between setjmp and longjmp.
DecodeResult decodeInto(const unsigned char *bytes, unsigned long size, QImage *out, char *errorText, size_t errorCap)
{
    jpeg_decompress_struct cinfo;
    JpegErrors err;
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = setUpJpegErrors(&err, JpegWarnings::Fail);

    // Control comes back here, with a non-zero value, when a libjpeg call below fails; err.message
    // is already formatted by then. It must stand before the first of those calls, or the jump has
    // nowhere to land.
    if (setjmp(err.jump)) {
        std::snprintf(errorText, errorCap, "%s", err.message);
        jpeg_destroy_decompress(&cinfo);
        return DecodeResult::Failed;
    }

    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes, size);
    jpeg_read_header(&cinfo, TRUE);
    // The header alone gives the size, so the limits are tested before the image is allocated.
    // 4096 x 4096 is 16777216, exactly kMaxJpegPixels, and passes; 4097 x 1 is refused for its
    // side.
    if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > unsigned(kMaxJpegSide)
        || cinfo.image_height > unsigned(kMaxJpegSide)
        || qint64(cinfo.image_width) * qint64(cinfo.image_height) > kMaxJpegPixels) {
        std::snprintf(
            errorText, errorCap, "picture of %ux%u pixels is too large", cinfo.image_width, cinfo.image_height);
        jpeg_destroy_decompress(&cinfo);
        return DecodeResult::TooLarge;
    }
    cinfo.out_color_space = JCS_EXT_BGRX; // the byte order of QImage::Format_RGB32
    cinfo.quantize_colors = FALSE;
    jpeg_start_decompress(&cinfo);

    // Allocated only once the size check above has passed; the scan lines
    // are written straight into it.
    *out = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
    if (out->isNull()) {
        std::snprintf(errorText, errorCap, "out of memory");
        jpeg_destroy_decompress(&cinfo);
        return DecodeResult::Failed;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out->scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return DecodeResult::Ok;
}

} // namespace

QImage decodeJpeg(const QByteArray &data, QString *error)
{
    if (data.isEmpty()) {
        if (error)
            *error = QStringLiteral("empty picture");
        return {};
    }
    QImage image;
    char text[JMSG_LENGTH_MAX + 64] = {};
    const DecodeResult result = decodeInto(reinterpret_cast<const unsigned char *>(data.constData()),
        static_cast<unsigned long>(data.size()), &image, text, sizeof text);
    // After a failure midway, image may hold some decoded rows; it is dropped here, so the caller
    // gets a whole picture or a null one.
    if (result != DecodeResult::Ok) {
        if (error)
            *error = QString::fromLocal8Bit(text);
        return {};
    }
    return image;
}

QImage loadPicture(const QString &resourcePath, QSize fallbackSize)
{
    QFile file(resourcePath);
    QString error;
    QImage image;
    if (!file.open(QIODevice::ReadOnly))
        error = file.errorString();
    else
        image = decodeJpeg(file.readAll(), &error);
    if (image.isNull()) {
        qCInfo(lcPictures) << "cannot show picture" << resourcePath << ":" << error;
        // The default fallbackSize is invalid, and then the null image itself goes back to the
        // caller.
        if (fallbackSize.isValid()) {
            image = QImage(fallbackSize, QImage::Format_RGB32);
            image.fill(Qt::white);
        }
    }
    return image;
}

} // namespace tk
